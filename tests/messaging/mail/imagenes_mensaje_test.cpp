// The pictures of a WhatsApp message, against the upload server on loopback with the server's clock
// fixed, on the engine of this run: a chosen or pasted picture stored, reduced, uploaded and linked
// from the message; what cannot be a picture; the viewer; and the mail of an HTML file to an account.
#include "messaging/mail/frmenviar.h"
#include "messaging/web/adjunto_web.h"

#include "articles/pictures/frmimgnew.h"
#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "messaging/servidor_subida_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the picture tests. The clock is fixed and the account code set before any picture is
// handled, because the expected file names and upload paths are built from both.
class ImagenesMensaje : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        // Goes first: the lines below use members the base class provides, such as base, programa
        // and configurar.
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        DB_Dll &e = gDB_DllEstadisticas();
        configurar(e);
        e.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(e.gOpenFlag);
        // The code comes back as a folder of the upload path, /Clientes/0012/.
        ModGlobal::GrabaCfgKD(u"FTP_CODIGOCTA"_s, Valor(u"0012"_s));
        // The stamp in the file names is this time written without padding: 2025, 3, 5, 9, 4, 7
        // gives 202535947. The upload folder pads the month instead: 202503.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2025, 3, 5), QTime(9, 4, 7)));
        // Left empty on purpose: the file only has to exist in the program folder.
        QFile zidod(QDir(programa.path()).filePath(u"zidod.exe"_s));
        ASSERT_TRUE(zidod.open(QIODevice::WriteOnly));
        zidod.close();
        // Sends the uploads to the loopback server and hands over the test authority's
        // certificate, which the https connection is checked against.
        Mensajeria::fijarServidorSubida(
            {srv.host(), u"/subir.php"_s, QString(), prueba::AutoridadBaseMaestra::get().ca, 5});
        // A fatal failure here or above makes gtest skip the test body, so f is not used while
        // still null. TearDown runs all the same.
        ASSERT_TRUE(elegidos.isValid());
        // f points at the shared form and does not own it. Once DescargaFrmEnviar has run, it must
        // be fetched again through gFrmEnviar().
        f = &gFrmEnviar();
        f->Ctl().txtMensajeWhatsapp->setPlainText(u"Pedido 12"_s);
    }
    void TearDown() override
    {
        // The form goes before the clock and the base fixture it was working with.
        DescargaFrmEnviar();
        servidor.reset();
        ConMensajeria::TearDown();
    }
    // Writes a plain coloured picture among the files to choose and returns its path. QImage::save
    // takes the format from the extension of the name, so "foto.png" is a real PNG.
    QString imagen(const QString &nombre, QSize medida)
    {
        QImage i(medida, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        const QString ruta = QDir(elegidos.path()).filePath(nombre);
        EXPECT_TRUE(i.save(ruta));
        return ruta;
    }
    // Writes the bytes as they come, whatever the extension says, which is how a text file gets a
    // .jpg name. The file is closed when a goes out of scope, before the caller uses the path.
    QString archivo(const QString &nombre, const QByteArray &bytes)
    {
        const QString ruta = QDir(elegidos.path()).filePath(nombre);
        QFile a(ruta);
        EXPECT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(bytes);
        return ruta;
    }
    QString enPrograma(const QString &relativo) { return QDir(programa.path()).filePath(relativo); }
    QString mensaje() { return f->Ctl().txtMensajeWhatsapp->toPlainText(); }
    // Destination paths in the order in which the server lists its requests.
    QStringList destinos()
    {
        QStringList r;
        for (const auto &p : srv.pedidos())
            r << QString::fromUtf8(p.rutaDestino);
        return r;
    }

    prueba::ServidorSubida srv;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    // Folder of the pictures and files to choose, kept apart from the program folder where the
    // form stores its copies. It is deleted with the fixture.
    QTemporaryDir elegidos;
    FrmEnviar *f = nullptr;
};

TEST_F(ImagenesMensaje, LaImagenElegidaSeReduceSeSubeYSeEnlaza)
{
    {
        // Its own scope ends this set of dialogs before the next one, with its scripted answers,
        // takes over.
        DialogosDePrueba dialogos;
        f->cmdAbrirImg_Click(); // no picture yet: nothing opens
    }
    DialogosDePrueba dialogos;
    dialogos->responderArchivo(imagen(u"foto.png"_s, QSize(2000, 1000)));
    f->CmdBuscar_Click();
    const QString miniatura = enPrograma(u"IMAGENES/thumbs5/202535947.bmp"_s);
    // Both sides shrink by the same factor, 0.55: 2000 x 1000 becomes 1100 x 550.
    EXPECT_EQ(QImage(miniatura).size(), QSize(1100, 550));
    EXPECT_TRUE(QFile::exists(enPrograma(u"IMAGENES/202535947.jpg"_s)));
    // The TMP_ name is a working copy that must be gone once the picture is stored.
    EXPECT_FALSE(QFile::exists(enPrograma(u"IMAGENES/TMP_202535947.jpg"_s)));
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(destinos().size(), 1);
    const QString destino = destinos()[0];
    // Client code, then year and month, then the file. The .bmp ending matches the thumbnail, not
    // the chosen .png.
    EXPECT_TRUE(destino.startsWith(u"/Clientes/0012/202503/DOCUMENTO_IMAGEN_"_s) &&
                destino.endsWith(u".bmp"_s))
        << destino.toStdString();
    EXPECT_EQ(mensaje(), u"Pedido 12\nLink del documento : "_s + srv.base() + destino);
    EXPECT_EQ(f->Campo(u"RutaImagen"_s), miniatura);

    // A second picture within the same second keeps the first one's files.
    dialogos->responderArchivo(imagen(u"otra.png"_s, QSize(300, 200)));
    // The clock has not moved, so the stamp is again 202535947 and the suffix _2 is what tells the
    // two pictures apart.
    f->CmdBuscar_Click();
    EXPECT_EQ(QImage(enPrograma(u"IMAGENES/thumbs5/202535947_2.bmp"_s)).size(), QSize(300, 200))
        << "never enlarged";
    EXPECT_EQ(QImage(miniatura).size(), QSize(1100, 550));
    // The second link is added below the first instead of replacing it.
    EXPECT_EQ(mensaje().count(u"Link del documento : "_s), 2);

    // «Abrir» shows the thumbnail in the picture viewer.
    QString vista;
    // Runs when a window is shown and returns at once, so the test does not block. If the window
    // is not the viewer, vista stays empty and the comparison below fails.
    dialogos->alMostrar([&vista](QWidget *w) {
        if (auto *v = dynamic_cast<FrmImgNew *>(w))
            vista = v->pImagen;
        return 0;
    });
    f->cmdAbrirImg_Click();
    // The last picture stored is the one opened, not the first.
    EXPECT_EQ(vista, enPrograma(u"IMAGENES/thumbs5/202535947_2.bmp"_s));
}

TEST_F(ImagenesMensaje, PegarLaImagenDelPortapapeles)
{
    QClipboard *portapapeles = QGuiApplication::clipboard();
    ASSERT_NE(portapapeles, nullptr);
    // The clipboard belongs to the whole process; setting text replaces any picture left on it.
    portapapeles->setText(u"sin imagen"_s);
    {
        DialogosDePrueba dialogos;
        // The notice is modal and needs an answer before cmdPegar_Click can return.
        dialogos->responder(vbOK);
        f->cmdPegar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, u"Imagen no válida"_s);
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso"_s);
    }
    EXPECT_EQ(mensaje(), u"Pedido 12"_s);
    EXPECT_TRUE(srv.pedidos().isEmpty());
    // Beyond the store's limits.
    QImage enorme(10001, 2, QImage::Format_RGB32);
    enorme.fill(Qt::blue);
    // 10001 x 2 is a small picture in pixels, so what gets it refused is the length of a side and
    // not its area.
    portapapeles->setImage(enorme);
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f->cmdPegar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, u"Imagen no válida"_s);
    }
    EXPECT_TRUE(srv.pedidos().isEmpty());

    QImage copiada(640, 480, QImage::Format_RGB32);
    copiada.fill(Qt::blue);
    portapapeles->setImage(copiada);
    DialogosDePrueba dialogos;
    f->cmdPegar_Click();
    // 640 x 480 needs no reduction and keeps its size.
    EXPECT_EQ(QImage(enPrograma(u"IMAGENES/thumbs5/202535947.bmp"_s)).size(), QSize(640, 480));
    // A single request in the whole test: the two refused pastes above sent nothing.
    ASSERT_EQ(srv.pedidos().size(), 1);
    EXPECT_TRUE(mensaje().startsWith(u"Pedido 12\nLink del documento : https://"_s))
        << mensaje().toStdString();
    // The waiting frame must be hidden again afterwards. isVisibleTo gives the frame's own state
    // even while the form itself is not on screen.
    EXPECT_FALSE(f->Ctl().frmEspera->isVisibleTo(f));
}

TEST_F(ImagenesMensaje, LoQueNoEsUnaImagenNoSeSube)
{
    // A valid PNG built in memory, so that half of its bytes can be written as a damaged file.
    QByteArray png;
    {
        QImage i(400, 300, QImage::Format_RGB32);
        i.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        i.save(&b, "PNG");
    }
    // Three ways to fail: text under a .jpg name, a PNG cut in half whose header is still good,
    // and a sound picture that is too wide.
    for (const QString &ruta :
         {archivo(u"texto.jpg"_s, "esto no es una imagen"),
          archivo(u"cortada.png"_s, png.left(png.size() / 2)), imagen(u"ancha.png"_s, QSize(10001, 2))}) {
        SCOPED_TRACE(ruta.toStdString());
        DialogosDePrueba dialogos;
        dialogos->responderArchivo(ruta);
        // Answers the error notice that follows the choice of the file.
        dialogos->responder(vbOK);
        f->CmdBuscar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, u"Error al subir la imagen. Intente nuevamente."_s);
    }
    // Checked after the loop, so it covers the three files: none reached the server and the
    // message kept its text.
    EXPECT_TRUE(srv.pedidos().isEmpty());
    EXPECT_EQ(mensaje(), u"Pedido 12"_s);

    // A refused upload: the line carries the upload's error text.
    srv.estado = 500;
    // The picture is valid this time and the server answers 500, so the failure comes from the
    // upload and the message does get a line.
    DialogosDePrueba dialogos;
    dialogos->responderArchivo(imagen(u"foto.png"_s, QSize(200, 100)));
    dialogos->responder(vbOK); // the upload's own notice
    f->CmdBuscar_Click();
    EXPECT_TRUE(mensaje().startsWith(u"Pedido 12\nLink del documento : ** Error al subir el archivo "_s))
        << mensaje().toStdString();
}

TEST_F(ImagenesMensaje, LaMedidaSeAjustaALaCaja)
{
    struct Caso {
        float w, h, ancho, alto;
    };
    // The box is 11295 x 4095 and the smaller of the two ratios rules. For 16000 x 8000 they are
    // 0.706 and 0.512, so the height decides: 8190 x 4095. For 20000 x 1000 the width decides:
    // 11295 x 564.75. 3000 x 2000 fits and is left alone.
    for (const Caso &c : {Caso{16000, 8000, 8190, 4095}, Caso{3000, 2000, 3000, 2000},
                          Caso{3000, 9000, 1365, 4095}, Caso{20000, 1000, 11295, 564.75F}}) {
        float ancho = 0, alto = 0;
        FrmEnviar::AjustarTamano(c.w, c.h, 11295, 4095, ancho, alto);
        EXPECT_FLOAT_EQ(ancho, c.ancho) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(alto, c.alto) << c.w << "x" << c.h;
    }
}

TEST_F(ImagenesMensaje, UnArchivoHtmlParaUnaCuenta)
{
    // The logged-in user's account; its address must turn up in the De field.
    usuario(u"ANA"_s, {u"Otro"_s, u"ana@empresa.com.ar"_s, cifrada(u"c"_s), u"127.0.0.1"_s, QString()});
    // The line breaks are there to be removed: the Mensaje field is expected to hold the same HTML
    // on one line.
    const QString html = archivo(u"diferencias.htm"_s, "<HTML>\r\n<BODY>Diferencias</BODY>\r\n</HTML>\r\n");
    f->EnviarMail_Especial(u"SINFILA"_s, html);
    EXPECT_TRUE(f->MostrarAntes);
    EXPECT_EQ(f->ArchivoWeb, html);
    EXPECT_EQ(f->Campo(u"Para"_s), QString());
    EXPECT_EQ(f->Campo(u"De"_s), u"ana@empresa.com.ar"_s);
    EXPECT_EQ(f->Campo(u"Mensaje"_s), u"<HTML><BODY>Diferencias</BODY></HTML>"_s);
    // The attachment list ends with a semicolon even with a single file.
    EXPECT_EQ(f->Ctl().txtAttach->text(), html + u';');
    // The style sheet is expected in the working folder, not beside the HTML file.
    EXPECT_TRUE(QFile::exists(QDir(trabajo.path()).filePath(u"Style_CtrlDIFF.css"_s)));
    EXPECT_TRUE(f->isVisible()) << "shown without waiting";

    // f is no longer valid from here on; the second half works on a new form, g.
    DescargaFrmEnviar();
    FrmEnviar &g = gFrmEnviar();
    g.EnviarMail_Especial(u"SINFILA"_s, QString());
    EXPECT_TRUE(g.MostrarAntes);
    EXPECT_EQ(g.Campo(u"De"_s), u"ana@empresa.com.ar"_s);
    // Without a file the form is prepared, sender included, but stays hidden.
    EXPECT_FALSE(g.isVisible());
}

} // namespace
