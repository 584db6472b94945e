// The article picker's picture tools on both engines: the bulk assignment from the folder's bitmaps
// behind its password, the download by bar code from a loopback image server (pictures, refusals,
// bodies that are no picture, links closed midway, silence past the time limit), the picture box's
// scaling, the Excel export read back, and the stock-card and article-master commands.
#include "articles/picker/frmconsarticulos.h"

#include "articles/imagenes_prueba.h"
#include "articles/picker/herramientas_imagenes.h"
#include "articles/pictures/frmimgnew.h"
#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/avisoprogreso.h"
#include "util/listview_reporte.h"
#include "util/menuexes.h"

#include "support/compuerta_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <thread>

namespace {

// The notice's lines, recorded.
struct AvisoHerramientas : AvisoProgreso {
    // Borrowed from the fixture and dereferenced unchecked, so it must be set before the notice is
    // installed. The list must also outlive the notice, which is why TearDown uninstalls the
    // notice first.
    QStringList *llamadas = nullptr;
    // The flag is recorded as a digit: a title "Cargando" that may not be cancelled gives "Inicio
    // Cargando 0", the text the tests look for.
    void CartelInicio(const QString &Titulo, bool PermiteCancelar) override
    {
        *llamadas << QStringLiteral("Inicio %1 %2").arg(Titulo).arg(PermiteCancelar);
    }
    // Lines that are absent drop out instead of leaving an empty place. Two given lines become
    // "Mostrar Cargando|B2", three become "Mostrar Descargando|1 de 6|7790001".
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1,
                       const std::optional<Valor> &Linea2, const std::optional<Valor> &Linea3) override
    {
        // An out parameter: answering false each time lets the job under test run to its end.
        Cancelado = false;
        QStringList l;
        for (const auto &v : {Linea1, Linea2, Linea3})
            if (v)
                l << v->textoNoNulo();
        *llamadas << QStringLiteral("Mostrar ") + l.join(u'|');
    }
    void CartelCerrar() override { *llamadas << QStringLiteral("Cerrar"); }
};

// A loopback image server: pictures by file name under "/UPC/", a body that stops midway
// ("CORTADO.png"), one that keeps the line open past any limit ("LENTO.png"), 404 for the rest.
class ServidorImagenesConsulta {
public:
    // Returns only once the server accepts connections, so a test may use base() straight away.
    // The handler below runs on the server's own threads, not on the test's.
    ServidorImagenesConsulta()
    {
        // The route is matched against the decoded path, so the captured name may hold spaces,
        // slashes or question marks, and "(.*)" lets a slash through.
        m_srv.Get(R"(/UPC/(.*))", [this](const httplib::Request &req, httplib::Response &res) {
            {
                // Held for the append alone. Kept any longer, the slow picture would block the
                // other requests and pedidos() while it waits.
                std::lock_guard<std::mutex> l(m_mutex);
                // The target is kept as it came over the wire, with its percent escapes, so that a
                // test can check how the bar code was escaped.
                m_pedidos << QString::fromStdString(req.target);
            }
            const std::string nombre = req.matches[1];
            if (nombre == "CORTADO.png") {
                // Announces 100000 bytes. The first call, at offset 0, sends 8 of them; the second
                // comes with offset 8 and returns false, which makes the server drop the
                // connection with the body incomplete.
                res.set_content_provider(100000, "image/png",
                                         [](size_t offset, size_t, httplib::DataSink &sink) {
                                             if (offset > 0)
                                                 return false; // the link closes with most of the body unsent
                                             // The eight bytes are the PNG signature, so the body
                                             // starts like a real picture and what gives it away
                                             // is its missing rest.
                                             sink.write("\x89PNG\r\n\x1a\n", 8);
                                             return true;
                                         });
                return;
            }
            if (nombre == "LENTO.png") {
                // Chunked, so no length is announced beforehand: the client cannot tell from the
                // headers how much is still to come.
                res.set_chunked_content_provider("image/png", [this](size_t, httplib::DataSink &sink) {
                    sink.write("\x89PNG", 4);
                    // Must outlast the one-second limit set by the fixture. The ten seconds are an
                    // upper bound, so the thread comes back even if nobody releases the gate.
                    m_lento.esperar(std::chrono::seconds(10)); // silent until the test is done
                    return false;
                });
                return;
            }
            // The map is read here without the lock, so tests have to add their pictures before
            // the first request goes out.
            const auto it = m_imagenes.find(nombre);
            if (it == m_imagenes.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        // The system picks a free port, so runs side by side do not collide. It is known before
        // the thread starts, and base() depends on it.
        m_puerto = m_srv.bind_to_any_port("127.0.0.1");
        // This call blocks until the server is stopped, hence a thread of its own.
        m_hilo = std::thread([this] { m_srv.listen_after_bind(); });
        // stop() acts on a server that is already running. Without this wait, a server destroyed
        // at once could miss its stop and the destructor would hang in the join.
        while (!m_srv.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServidorImagenesConsulta()
    {
        // The order matters: the gate opens first so that a handler still waiting on the slow
        // picture returns. Otherwise the server could not finish its threads until the ten seconds
        // had run out.
        m_lento.soltar();
        m_srv.stop();
        // A std::thread destroyed while still joinable ends the whole process.
        if (m_hilo.joinable())
            m_hilo.join();
    }
    // Ends in a slash and leaves out "UPC/": the program under test adds that part, the escaped
    // bar code and ".png".
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_puerto); }
    // The name is the decoded one with its extension, such as "7 9/1?x.png". Adding the same name
    // again replaces the picture.
    void agregar(const std::string &nombre, const QByteArray &datos)
    {
        m_imagenes[nombre] = datos.toStdString();
    }
    // Returns a copy taken under the lock, so the caller can go through it while requests are
    // still arriving.
    QStringList pedidos()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_pedidos;
    }

private:
    httplib::Server m_srv;
    std::thread m_hilo;
    int m_puerto = 0;
    std::map<std::string, std::string> m_imagenes;
    // Guards m_pedidos alone, which the server's threads write and the test's thread reads.
    std::mutex m_mutex;
    QStringList m_pedidos;
    prueba::Compuerta m_lento;
};

// The texts of the first sheet of a workbook, by cell reference ("A1").
QMap<QString, QString> celdasDelLibro(const QString &xlsx)
{
    // Unpacks one part of the workbook to standard output, so the command "unzip" must be on the
    // path. If it fails, the output is empty, no cells are found and the caller's comparisons
    // fail.
    auto parte = [&](const char *nombre) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QString::fromLatin1(nombre)});
        p.waitForFinished(30000);
        return p.readAllStandardOutput();
    };
    // The workbook keeps its texts once in this table and the cells refer to them by position from
    // 0. The position is right as long as each entry holds a single "t" element.
    QStringList compartidos;
    QXmlStreamReader s(parte("xl/sharedStrings.xml"));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            compartidos << s.readElementText();
    QMap<QString, QString> celdas;
    QXmlStreamReader x(parte("xl/worksheets/sheet1.xml"));
    // The reference and the kind come with the "c" element and the content with the "v" inside it,
    // so both are carried from one turn of the loop to the next.
    QString ref;
    bool texto = false;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"c") {
            ref = x.attributes().value(QLatin1String("r")).toString();
            texto = x.attributes().value(QLatin1String("t")) == u"s";
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            // A cell of kind "s" holding 4 yields the fifth shared text; any other kind keeps its
            // raw content. A cell without "v" gets no entry, so contains() tells whether something
            // was written there.
            celdas[ref] = texto ? compartidos.value(v.toInt()) : v;
        }
    }
    return celdas;
}

// Global because the shell opener is a plain function pointer: its lambda can capture nothing and
// needs a place to leave the paths it was asked to open.
QStringList g_abiertosConsulta;

// Gives each test a temporary program folder with "Fotos" inside as the picture folder, a
// recording notice and a one-second download limit. Tests insert articles, open the window with
// abrir(), run a command and then look at files, rows and notice lines.
class ImagenesConsulta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        // Ends in a slash, so the helpers below append file names directly.
        fotos = QDir(programa.path()).absolutePath() + QStringLiteral("/Fotos/");
        ASSERT_TRUE(QDir().mkpath(fotos));
        topAntes = ModGlobal::gTopDefault;
        ModGlobal::gTopDefault = QStringLiteral("1000");
        // Relative on purpose: pictures land under the program folder, while the rows record
        // "Fotos\\B1.jpg" and not the full path.
        ajuste("RutaImagenes", QStringLiteral("Fotos"));
        // The two program names are those expected in the launch test. The one-second limit keeps
        // the silent picture from holding up the download test.
        ConsArticulos::fijarInstalacionHerramientas(
            {QStringLiteral("FichaStock.exe"), QStringLiteral("ArtMaestro.exe"), std::chrono::seconds(1)});
        auto a = std::make_unique<AvisoHerramientas>();
        // Set while the pointer is still at hand: after the move below, the notice belongs to the
        // registry and this pointer is empty.
        a->llamadas = &aviso;
        AvisosProgreso::instalar(std::move(a));
        entorno.IniciarAplicacion = [] {};
    }
    // The notice goes first because it writes into this fixture's list. The row limit and the
    // program folder are shared by the whole process, so they are put back for the tests that
    // follow.
    void TearDown() override
    {
        AvisosProgreso::instalar(nullptr);
        ModGlobal::gTopDefault = topAntes;
        ModGlobal::FijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    static void ajuste(const char *clave, const QString &valor)
    {
        ModGlobal::GrabaDfg(QString::fromLatin1(clave), Valor(valor), QString(), false,
                            QStringLiteral("DATOS"), false);
    }
    void articulo(const char *codigo, const char *barra, bool suspendido = false, bool suspendidoV = false)
    {
        // The code is padded to the column's width, as the lookups below do. A null bar code
        // passes a null text and "" an empty one. The null path and the 0 are the state
        // esperaIntacto later takes for untouched.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                           "codigobarra, RutaImagen, DESDETRIGGER) VALUES (?, ?, ?, ?, ?, NULL, 0)"),
            {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo)),
             Valor(QStringLiteral("ART ") + QLatin1String(codigo)), Valor(suspendido), Valor(suspendidoV),
             barra ? Valor(QString::fromLatin1(barra)) : Valor(QString())});
    }
    // The article's picture columns: RutaImagen ("" for null) and desdetrigger.
    QPair<QString, bool> columnas(const char *codigo)
    {
        const auto f = prueba::filasDe(
            db->gCnn(),
            QStringLiteral("SELECT RutaImagen, DESDETRIGGER FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
            {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo))});
        // A made-up path, so that a missing row fails the comparison instead of passing for an
        // article without a picture.
        if (f.isEmpty())
            return {QStringLiteral("<sin fila>"), false};
        return {f[0][QStringLiteral("RUTAIMAGEN")].textoNoNulo(),
                f[0][QStringLiteral("DESDETRIGGER")].CBool()};
    }
    bool existe(const QString &relativo) const { return QFile::exists(fotos + relativo); }
    // Stored: *code*.jpg, its five copies, and the row recording it.
    void esperaGuardada(const char *codigo)
    {
        // Adds the article's code to each failure; otherwise they would all point at the same
        // lines of this helper.
        SCOPED_TRACE(codigo);
        const QString c = QString::fromLatin1(codigo);
        EXPECT_TRUE(existe(c + QStringLiteral(".jpg")));
        // For B1, these are thumbs0/B1.bmp to thumbs4/B1.bmp.
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(existe(QStringLiteral("thumbs%1/").arg(i) + c + QStringLiteral(".bmp"))) << i;
        // The path is recorded with a backslash whatever the platform, although the file itself is
        // looked up with a slash.
        EXPECT_EQ(columnas(codigo), qMakePair(QStringLiteral("Fotos\\") + c + QStringLiteral(".jpg"), true));
    }
    // The opposite of esperaGuardada: no picture file, and both columns as articulo() inserted
    // them.
    void esperaIntacto(const char *codigo)
    {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(existe(QString::fromLatin1(codigo) + QStringLiteral(".jpg")));
        EXPECT_EQ(columnas(codigo), qMakePair(QString(), false));
    }
    // The window deletes itself when closed, so callers keep it in a QPointer and must not touch
    // it after close(). The flags are set before IDLISTA, because writing that box is what loads
    // the window.
    FrmConsArticulos *abrir()
    {
        auto *w = new FrmConsArticulos(nullptr, entorno);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setProperty("DesdeForm", true);
        w->setProperty("EsVadoza", true);
        w->setProperty("IDLISTA", QString());
        w->setProperty("IDCOND_CPRA_VTA", QString());
        w->show();
        return w;
    }

    QTemporaryDir programa;
    QString fotos;
    QString topAntes;
    // What the installed notice writes into; it grows over the whole test, so the commands run in
    // a test share one record.
    QStringList aviso;
    FrmConsArticulos::Entorno entorno;
};

// B1 alone can succeed. Three runs follow on one window: without a password, with a wrong one and
// with the right one. The first two must leave everything as it was for the last.
TEST_F(ImagenesConsulta, AsignacionMasivaDesdeLosBitmaps)
{
    articulo("B1", nullptr);
    articulo("B2", nullptr);       // no bitmap
    articulo("B3", nullptr, true); // suspended
    articulo("B4", nullptr, false, true);
    articulo("B5", nullptr); // a bitmap that is no picture
    for (const char *c : {"B1", "B3", "B4"})
        ImagenesPrueba::crea(fotos + QLatin1String(c) + QStringLiteral(".bmp"), 80, 60, "bmp");
    // The file exists and begins like a bitmap, so the failure comes from reading it and not from
    // a missing file.
    ImagenesPrueba::escribe(fotos + QStringLiteral("B5.bmp"), QByteArray("BM no es un bitmap"));
    QPointer<FrmConsArticulos> w = abrir();

    {
        // No password set: told, nothing asked or done.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        w->cmdAsignarImagenes_Click();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("ClaveAsignacionImagenes")));
        EXPECT_TRUE(existe(QStringLiteral("B1.bmp")));
    }
    // Written with the window already open, so the command has to read the setting at the click
    // and not at the load.
    ajuste("ClaveAsignacionImagenes", QStringLiteral("Secreta"));
    {
        // A wrong password ends without a word; the prompt is masked and has no default.
        DialogosDePrueba dialogos;
        dialogos->responderTexto(QStringLiteral("otra"));
        w->cmdAsignarImagenes_Click();
        // One dialog seen means the prompt alone: no refusal message came after it.
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Ingrese la clave"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Clave"));
        EXPECT_TRUE(dialogos->ultimo().enmascarado);
        EXPECT_TRUE(dialogos->ultimo().porDefecto.isEmpty());
        EXPECT_TRUE(existe(QStringLiteral("B1.bmp")));
        esperaIntacto("B1");
        // The clear value was replaced by its hash at this first use.
        EXPECT_TRUE(
            ModGlobal::Cfg(QStringLiteral("ClaveAsignacionImagenes")).startsWith(QStringLiteral("pbkdf2")));
    }
    {
        // The right one in other letter case runs; the bitmap that is no picture goes to the error
        // handler, whose Ignore goes on with the next article.
        DialogosDePrueba dialogos;
        // Neither the spaces around it nor the letter case count, even though the stored password
        // is already a hash by now.
        dialogos->responderTexto(QStringLiteral(" sECRETA "));
        // The answers are queued in the order of the dialogs: first the error on B5, then the
        // closing message.
        dialogos->responder(vbIgnore);
        dialogos->responder(vbOK);
        w->cmdAsignarImagenes_Click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Finalizado"));
    }
    esperaGuardada("B1");
    // Once stored as a picture, the source bitmap is removed; those of the suspended articles and
    // the unreadable one stay where they were.
    EXPECT_FALSE(existe(QStringLiteral("B1.bmp")));
    esperaIntacto("B2");
    for (const char *c : {"B3", "B4", "B5"}) {
        esperaIntacto(c);
        EXPECT_TRUE(existe(QLatin1String(c) + QStringLiteral(".bmp"))) << c;
    }
    EXPECT_TRUE(aviso.contains(QStringLiteral("Inicio Cargando 0")));
    // B2 has no bitmap and still gets its line: the notice follows the articles, not the files
    // found.
    EXPECT_TRUE(aviso.contains(QStringLiteral("Mostrar Cargando|B2")));
    EXPECT_EQ(aviso.last(), QStringLiteral("Cerrar"));
    EXPECT_FALSE(w->PicLogo->isVisible());
    w->close();
}

// With nothing but a suspended article, the command still asks for the password and reports its
// end, but the notice is never opened.
TEST_F(ImagenesConsulta, AsignacionSinArticulosActivos)
{
    articulo("B3", nullptr, true);
    ajuste("ClaveAsignacionImagenes", QStringLiteral("Secreta"));
    QPointer<FrmConsArticulos> w = abrir();
    DialogosDePrueba dialogos;
    dialogos->responderTexto(QStringLiteral("secreta"));
    dialogos->responder(vbOK);
    w->cmdAsignarImagenes_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Finalizado"));
    EXPECT_FALSE(aviso.contains(QStringLiteral("Inicio Cargando 0")));
    w->close();
}

// D1 to D6 are requested and just D1 and D4 end up stored. D7 is suspended and D8 has no bar code,
// so neither may reach the server.
TEST_F(ImagenesConsulta, DescargaPorCodigoDeBarras)
{
    ServidorImagenesConsulta servidor;
    const QString png = QDir(programa.path()).absolutePath() + QStringLiteral("/origen.png");
    ImagenesPrueba::crea(png, 64, 32, "png");
    const QByteArray datos = ImagenesPrueba::bytes(png);
    servidor.agregar("7790001.png", datos);
    // Registered under its plain name, because the server compares after decoding; the escaped
    // form is checked further down on the recorded requests.
    servidor.agregar("7 9/1?x.png", datos);
    servidor.agregar("BASURA.png", QByteArray("no es una imagen"));
    articulo("D1", "7790001");
    articulo("D2", "7790404"); // the server does not know it
    articulo("D3", "BASURA");  // a body that is no picture
    articulo("D4", "7 9/1?x"); // escaped as one path segment
    articulo("D5", "CORTADO"); // the link closes midway
    articulo("D6", "LENTO");   // silent past the time limit
    // Shares its bar code with D1, so a request for it would not show by name, only in the total
    // of six.
    articulo("D7", "7790001", true);
    articulo("D8", "");
    QPointer<FrmConsArticulos> w = abrir();

    {
        // No server address: told, nothing fetched.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        w->cmdDescargar_Click();
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("URLDescargaImagenes")));
        EXPECT_TRUE(servidor.pedidos().isEmpty());
    }
    ajuste("URLDescargaImagenes", servidor.base());
    {
        // No answer is queued: four failed downloads must pass without a dialog and, unlike the
        // bulk assignment, there is no closing message either.
        DialogosDePrueba dialogos; // nothing is shown
        w->cmdDescargar_Click();
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    esperaGuardada("D1");
    esperaGuardada("D4");
    for (const char *c : {"D2", "D3", "D5", "D6", "D7"})
        esperaIntacto(c);
    // The refused and broken downloads must not leave their temporary files behind in the picture
    // folder.
    EXPECT_TRUE(QDir(fotos).entryList({QStringLiteral("TMP_*")}, QDir::Files).isEmpty());
    const QStringList pedidos = servidor.pedidos();
    // The space becomes %20, the slash %2F and the question mark %3F. Unescaped, the slash would
    // split the name and the question mark would start a query.
    EXPECT_TRUE(pedidos.contains(QStringLiteral("/UPC/7%209%2F1%3Fx.png")))
        << pedidos.join(u' ').toStdString();
    // One request for each of the six, which also shows that a failed download is not tried again.
    EXPECT_EQ(pedidos.size(), 6) << pedidos.join(u' ').toStdString();
    // One notice line per article, numbered over the six, with its bar code.
    EXPECT_EQ(aviso.first(), QStringLiteral("Inicio Cargando 0"));
    QStringList esperadas;
    for (const char *b : {"7790001", "7790404", "BASURA", "7 9/1?x", "CORTADO", "LENTO"})
        esperadas << QString::fromLatin1(b);
    // The order of the articles is left open: line i may carry any of the bar codes, but removeOne
    // takes each out once, so a repeated or foreign one fails.
    for (int i = 1; i <= 6; ++i) {
        const QString prefijo = QStringLiteral("Mostrar Descargando|%1 de 6|").arg(i);
        const auto linea = std::find_if(aviso.cbegin(), aviso.cend(),
                                        [&](const QString &l) { return l.startsWith(prefijo); });
        // Fatal, because the iterator is dereferenced just below.
        ASSERT_NE(linea, aviso.cend()) << i;
        EXPECT_TRUE(esperadas.removeOne(linea->mid(prefijo.size()))) << linea->toStdString();
    }
    EXPECT_EQ(aviso.last(), QStringLiteral("Cerrar"));
    w->close();
}

// The address is set here, so the silence comes from having no article with a bar code and not
// from a missing setting.
TEST_F(ImagenesConsulta, DescargaSinArticulosNoMuestraNada)
{
    ServidorImagenesConsulta servidor;
    ajuste("URLDescargaImagenes", servidor.base());
    articulo("D8", "");
    QPointer<FrmConsArticulos> w = abrir();
    DialogosDePrueba dialogos;
    w->cmdDescargar_Click();
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(servidor.pedidos().isEmpty());
    EXPECT_FALSE(aviso.contains(QStringLiteral("Inicio Cargando 0")));
    w->close();
}

TEST_F(ImagenesConsulta, EscalaEnLaCajaDisenada)
{
    QPointer<FrmConsArticulos> w = abrir();
    CajaImagenAjustada &caja = *w->PicLogo;
    // Every expected number below is worked out for a box of 2655 x 2535 twips, so another size
    // has to stop the test here.
    ASSERT_EQ(caja.WidthTw(), 2655);
    ASSERT_EQ(caja.HeightTw(), 2535);
    // The store's rule for a size that is no whole number of pixels.
    const Rt_ImgThumbs::Dibujo chica = Rt_ImgThumbs::DibujoCentrado(1000, 500, 2655, 2535);
    // Smaller than the box, so it is centred and not enlarged: (2655 - 1000) / 2 = 827.5 across
    // and (2535 - 500) / 2 = 1017.5 down.
    EXPECT_FLOAT_EQ(chica.X, 827.5f);
    EXPECT_FLOAT_EQ(chica.Y, 1017.5f);
    EXPECT_FLOAT_EQ(chica.Ancho, 1000);
    EXPECT_FLOAT_EQ(chica.Alto, 500);
    struct CasoEscalaConsulta {
        int w, h; // pixels, 15 twips each
        float x, y, ancho, alto;
    };
    // First case: 5310 is twice the box's width, so both sides are halved and y is (2535 - 1267.5)
    // / 2 = 633.75. Second: 2535 / 6000 turns 3000 into 1267.5, with x at 693.75. Third: fitting
    // the width gives 2655 x 2655, still too high, so it shrinks to 2535 x 2535 and x is 60.
    const CasoEscalaConsulta casos[] = {
        {354, 169, 0, 633.75f, 2655, 1267.5f}, // 5310 x 2535
        {200, 400, 693.75f, 0, 1267.5f, 2535}, // 3000 x 6000: by its height first
        {400, 400, 60, 0, 2535, 2535},         // 6000 x 6000: by its width, then its height
    };
    for (const CasoEscalaConsulta &c : casos) {
        SCOPED_TRACE(c.w);
        FrmConsArticulos::Escalar_Imagen(QImage(c.w, c.h, QImage::Format_RGB32), caja);
        const auto d = caja.dibujo();
        ASSERT_TRUE(d.has_value());
        EXPECT_FLOAT_EQ(d->X, c.x);
        EXPECT_FLOAT_EQ(d->Y, c.y);
        EXPECT_FLOAT_EQ(d->Ancho, c.ancho);
        EXPECT_FLOAT_EQ(d->Alto, c.alto);
    }
    // An empty picture leaves the box as it was.
    FrmConsArticulos::Escalar_Imagen(QImage(), caja);
    ASSERT_TRUE(caja.dibujo().has_value());
    // 60 is the x of the last case above, so the earlier drawing is still in place.
    EXPECT_FLOAT_EQ(caja.dibujo()->X, 60);
    w->close();
}

// The programs are not really started: the launcher is replaced by one that records the file name
// and the arguments of each call.
TEST_F(ImagenesConsulta, FichaStockYMaestro)
{
    articulo("F1", nullptr);
    articulo("F2", nullptr);
    QStringList lanzados;
    auto anterior =
        ModGlobal::fijarIniciadorProgramas([&](const QString &programaLanzado, const QStringList &argumentos,
                                               const ModGlobal::EntornoPrograma &) {
            // Just the file name is kept, so the folder the program is started from does not
            // matter to the checks.
            lanzados << QFileInfo(programaLanzado).fileName() + u'|' + argumentos.join(u' ');
            return std::int64_t(4321);
        });
    QPointer<FrmConsArticulos> w = abrir();
    {
        // Nothing listed and no article in the pane.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        w->CmdFichaStock_Click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Cargue los articulos para continuar"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_TRUE(lanzados.isEmpty());
    }
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|")));
    ASSERT_EQ(w->consulta.ListView1.CantidadFilas(), 2);
    // The second row is F2, while the pane will hold F1, so the launched code shows which of the
    // two was used.
    w->ListView1->setCurrentIndex(w->consulta.ListView1.index(1, 0));
    // The pane's article goes before the list's selected row.
    w->TxtOculto->setText(QStringLiteral(" F1 "));
    w->CmdFichaStock_Click();
    w->CmdMaestroart_Click();
    // With the pane emptied, the same command falls back to the selected row, F2.
    w->TxtOculto->clear();
    w->CmdFichaStock_Click();
    // Put back before the checks that follow: the lambda refers to the local list, and a failed
    // ASSERT would leave the function with it still installed.
    ModGlobal::fijarIniciadorProgramas(std::move(anterior));
    ASSERT_EQ(lanzados.size(), 3);
    EXPECT_TRUE(lanzados[0].startsWith(QStringLiteral("FichaStock.exe|"))) << lanzados[0].toStdString();
    // The two programs get the parameter's name in different letter case, and the comparison is
    // exact. The code arrives without the spaces typed around it.
    EXPECT_TRUE(lanzados[0].contains(QStringLiteral("@ParametroAdicional=@IDARTICULO=F1;")));
    EXPECT_TRUE(lanzados[1].startsWith(QStringLiteral("ArtMaestro.exe|")));
    EXPECT_TRUE(lanzados[1].contains(QStringLiteral("@ParametroAdicional=@IdArticulo=F1;")));
    EXPECT_TRUE(lanzados[2].contains(QStringLiteral("@ParametroAdicional=@IDARTICULO=F2;")));
    w->close();
}

TEST_F(ImagenesConsulta, ExportaLaListaEntera)
{
    for (const char *c : {"E1", "E2", "E3"})
        articulo(c, nullptr);
    // The list is global, so paths left by an earlier run in the same process are dropped first.
    g_abiertosConsulta.clear();
    // The plus sign turns the lambda into a plain function pointer, which is what the opener
    // takes.
    ToziJix2::fijarAbridorShell(+[](const QString &ruta, int) {
        g_abiertosConsulta << ruta;
        return true;
    });
    QPointer<FrmConsArticulos> w = abrir();
    w->TreeView1_NodeClick(FrmConsArticulos::nodo(w->TreeView1, QStringLiteral("D|")));
    ASSERT_EQ(w->consulta.ListView1.CantidadFilas(), 3);
    w->CmdExpExcel_Click();
    ToziJix2::fijarAbridorShell(nullptr);
    ASSERT_EQ(g_abiertosConsulta.size(), 1);
    const QMap<QString, QString> celdas = celdasDelLibro(g_abiertosConsulta[0]);
    // Removed as soon as its cells are read, so that a failed comparison below leaves no file
    // behind.
    QFile::remove(g_abiertosConsulta[0]);
    const ModeloListView &m = w->consulta.ListView1;
    EXPECT_EQ(celdas.value(QStringLiteral("A1")), m.columna(0).texto);
    EXPECT_EQ(celdas.value(QStringLiteral("B1")), m.columna(1).texto);
    // The titles are in row 1 and the data begins in row 3: list row 0 is A3 and row 2 is A5, so
    // A6 must not exist.
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(celdas.value(QStringLiteral("A%1").arg(f + 3)).trimmed(), m.texto(f, 0).trimmed()) << f;
        EXPECT_EQ(celdas.value(QStringLiteral("B%1").arg(f + 3)), m.texto(f, 1)) << f;
    }
    EXPECT_FALSE(celdas.contains(QStringLiteral("A6")));
    w->close();
}

} // namespace
