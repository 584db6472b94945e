// A server restarted, or the program's connection ended from the server's side, while the program is
// open, on a PostgreSQL server of the test's own: at each point of a clerk's road (the customer and
// the article typed, the F5 lookup, the payment means typed in the totals dialog, the save before,
// inside and after its transaction, the viewer's list) the next action works on a new link without
// restarting the program, what the clerk reads is the right answer (never «no such row» for a read
// that lost its link), and no document is lost, doubled or half-written. On SQLite, the company file
// taken away (a removable or network disk) while the sales form is open.
#include "controls/busquedacodigo.h"
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/servidor_propio.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "util/errores.h"
#include "viewer/frmfcrmpendientes.h"

#include <functional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using namespace recorrido;

using servidorPropio::Corte;

// The three lines of the invoice of these roads, at 21 %.
constexpr std::pair<int, int> Lineas[] = {{3, 1500}, {2, 2500}, {1, 2100}};

class EnlaceVentas : public servidorPropio::TrasCadaCorte<VentasEnDemo> {
protected:
    // The link lost from inside the save: at the first row it writes, inside its transaction.
    void cortarAlEscribir()
    {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        const int backend = servidorPropio::backendDe(cn);
        cn.observarSentencias([this, &cn, backend](const QString &sql, const QList<QVariant> &) {
            if (cortado || cn.nivelTransaccion() == 0 ||
                !sql.trimmed().startsWith(u"INSERT", Qt::CaseInsensitive))
                return;
            cortado = true;
            if (GetParam() == Corte::Reinicio)
                servidorPropio::reiniciar();
            else
                servidorPropio::terminarBackend(backend);
        });
    }
    // What the company holds before the road: the counts and balances the saves move.
    struct Cuentas {
        int facturas = 0, recibos = 0, lineas = 0, huerfanas = 0, stock1003 = 0;
        Moneda asientos, cliente;
    };
    Cuentas cuentas()
    {
        Cuentas c;
        c.facturas = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng();
        c.recibos = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT'")).CLng();
        c.lineas = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC'")).CLng();
        c.huerfanas =
            valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS i WHERE NOT EXISTS (SELECT 1 "
                                 "FROM V_MV_CPTE c WHERE c.TC = i.TC AND c.IDCOMPROBANTE = "
                                 "i.IDCOMPROBANTE)"))
                .CLng();
        c.stock1003 =
            valor(QStringLiteral("SELECT COALESCE(-SUM(CANTIDAD), 0) FROM V_MV_STOCK WHERE TC = 'FC' "
                                 "AND LTRIM(IDARTICULO) = '1003'"))
                .CLng();
        c.asientos =
            importe(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE "
                                   "-IMPORTE END), 0) FROM MV_ASIENTOS"));
        c.cliente =
            importe(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE "
                                   "-IMPORTE END), 0) FROM MV_ASIENTOS WHERE CUENTA = 'C005'"));
        return c;
    }
    // Since `partida`, exactly `guardadas` invoices were stored, each whole with its cash receipt,
    // and nothing else: no line without its header, the books and the customer balanced.
    void sinRestos(const Cuentas &partida, int guardadas)
    {
        const Cuentas c = cuentas();
        EXPECT_EQ(c.facturas - partida.facturas, guardadas);
        EXPECT_EQ(c.recibos - partida.recibos, guardadas);
        EXPECT_EQ(c.lineas - partida.lineas, 3 * guardadas);
        EXPECT_EQ(c.huerfanas, partida.huerfanas);
        EXPECT_EQ(c.stock1003 - partida.stock1003, Lineas[0].first * guardadas);
        EXPECT_EQ(c.asientos, partida.asientos);
        EXPECT_EQ(c.cliente, partida.cliente);
    }
    // The invoice's header and lines, each step typed on a link the previous step left lost.
    void facturaTrasCortes()
    {
        elegirTipo(QStringLiteral("Factura"));
        cortar();
        elegirCliente(ClienteConsumidorFinal);
        EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
        cortar();
        lineaArticulo(1, "1003", Lineas[0].first);
        EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
                  QStringLiteral("1003"));
        lineaArticulo(2, "1007", Lineas[1].first);
        cortar();
        consultarArticulo(QStringLiteral("MECHA"));
        EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(3, ColArticulo::Codigo).trimmed(),
                  QStringLiteral("1004"));
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
    static Moneda total() { return totalAl21({Lineas[0], Lineas[1], Lineas[2]}); }

    bool cortado = false;
};

// The customer and article codes typed, the F5 lookup and the save, each on a link lost just before
// (the save's reads run before its transaction); then the link lost after the save: the next invoice
// is stored once, and the first one stays as it was.
TEST_P(EnlaceVentas, CadaPasoDeLaFacturaTrasUnCorte)
{
    f = &abrirVentas();
    const Cuentas partida = cuentas();
    facturaTrasCortes();
    cortar();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(
        importe(QStringLiteral("SELECT MAX(IMPORTE) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C005'")),
        total());
    sinRestos(partida, 1);

    cortar();
    facturaTrasCortes();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    sinRestos(partida, 2);
    EXPECT_EQ(terminaciones, 0);
}

// The link lost inside the save's transaction: nothing of the invoice is stored, the clerk is told it
// was not saved, and «Grabar» again stores it once.
TEST_P(EnlaceVentas, ElCorteDentroDeLaGrabacionNoDejaNadaYSeVuelveAGrabar)
{
    f = &abrirVentas();
    const Cuentas partida = cuentas();
    facturaTrasCortes();
    cortarAlEscribir();
    operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), pagarEnEfectivo);
    operador.espera(QStringLiteral("no se grabó"), mensajeCon(QStringLiteral("no se grabó")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    gDB_Dll().gCnn().observarSentencias({});
    EXPECT_TRUE(cortado);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_FALSE(operador.mensajes().isEmpty());
    EXPECT_TRUE(operador.mensajes().constLast().contains(QStringLiteral("Vuelva a grabarlo")))
        << operador.mensajes().constLast().toStdString();
    sinRestos(partida, 0);

    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    sinRestos(partida, 1);
    EXPECT_EQ(terminaciones, 0);
}

// The totals dialog open when the link goes: the payment means typed next («EF») is taken, the
// invoice is stored once, and the lost link is in the error log.
TEST_P(EnlaceVentas, ElMedioDePagoTecleadoEnLosTotalesTrasElCorte)
{
    f = &abrirVentas();
    const Cuentas partida = cuentas();
    facturaTrasCortes();
    QFile::remove(ModGlobal::ArchivoLogErrores());
    grabar([this](QWidget *w) {
        cortar();
        pagarConMedio(w, QStringLiteral("EF"));
        QTest::keyClick(w->focusWidget(), Qt::Key_F2);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.mensajes().filter(QStringLiteral("Tipo de Movimiento Incorrecto")).isEmpty())
        << operador.mensajes().join(u'|').toStdString();
    sinRestos(partida, 1);
    QFile log(ModGlobal::ArchivoLogErrores());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Repaired without a word: the line says so, and names no answer.
    const QString escrito = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(escrito.contains(
        QStringLiteral("Se perdió la conexión con el servidor: se volvió a conectar sin preguntar.")))
        << escrito.toStdString();
    EXPECT_FALSE(escrito.contains(QStringLiteral("Respondió"))) << escrito.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Enlace, EnlaceVentas, servidorPropio::LosCortes, servidorPropio::nombreCorte);

// The link lost while the clerk types an article code into its cell: the first key reads and brings
// up the question. An Enter typed ahead does not answer it; the link back and Enter for «Sí» once the
// question has been seen, the focus is where the key left it on a sound link (the cell's editor, or
// the code search laid over it) with the key it held, the rest of the code lands there and the
// article is read. The lost link is logged with the answer given.
template <class Recorrido> class CeldaTrasPregunta : public Recorrido {
protected:
    void codigoTrasLaPregunta(const QString &pregunta, const std::function<void()> &volver)
    {
        this->f = &this->abrirVentas();
        this->elegirTipo(QStringLiteral("Factura"));
        this->elegirCliente(ClienteConsumidorFinal);
        auto lineas = Vadoza::lineas(*this->f);
        lineas.SSTab1->setCurrentIndex(1);
        lineas.area.MSFlexGrid2.setRow(1);
        lineas.area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        lineas.vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
        QFile::remove(ModGlobal::ArchivoLogErrores());
        cortarEnlace();
        bool seguiaAbierta = false;
        this->operador.espera(QStringLiteral("conexión perdida"), mensajeCon(pregunta), [&](QWidget *w) {
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
            seguiaAbierta = w->isVisible();
            volver();
            // Once it has been seen, Enter takes its default «Sí».
            esperar(600);
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        });
        this->operador.ejecuta([&] { teclear(QApplication::focusWidget(), QStringLiteral("1")); });
        EXPECT_TRUE(this->operador.pendientes().isEmpty())
            << this->operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(seguiaAbierta);
        auto *foco = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(foco, nullptr) << (QApplication::focusWidget()
                                         ? QApplication::focusWidget()->objectName().toStdString()
                                         : std::string("ninguno"));
        EXPECT_TRUE(foco == lineas.vistaLineas->caja(1) || lineas.BusquedaCodigo2->isAncestorOf(foco))
            << foco->objectName().toStdString();
        EXPECT_EQ(foco->text(), QStringLiteral("1"));
        this->operador.ejecuta([&] {
            teclear(QApplication::focusWidget(), QStringLiteral("003"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
        });
        EXPECT_TRUE(this->operador.inesperadas().isEmpty())
            << this->operador.inesperadas().join(u'\n').toStdString();
        EXPECT_EQ(lineas.area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
                  QStringLiteral("1003"));
        EXPECT_EQ(this->terminaciones, 0);
        QFile log(ModGlobal::ArchivoLogErrores());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString escrito = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(escrito.contains(
            QStringLiteral("Se perdió la conexión con el servidor: se vuelve a conectar. Respondió : Sí")))
            << escrito.toStdString();
    }
    virtual void cortarEnlace() = 0;
};

// The server still away when the clerk types the customer: the program asks whether to reconnect,
// and on «Sí» shows the reconnection window while it waits; the server back, the customer is read.
class EnlaceServidorAusente : public servidorPropio::EnServidorPropio<VentasEnDemo> {};

TEST_F(EnlaceServidorAusente, PreguntaYEsperaConLaVentanaHastaQueVuelve)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    servidorPropio::pausar();
    bool ventanaVista = false;
    QTimer mirar;
    mirar.setInterval(20);
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("Intentando reconectar")))
                ventanaVista = true;
    });
    mirar.start();
    operador.espera(QStringLiteral("conexión perdida"),
                    mensajeCon(QStringLiteral("SE PERDIÓ LA CONEXION CON EL SERVIDOR")), [&](QWidget *w) {
                        // The server comes back while the window waits.
                        QTimer::singleShot(1200, [] { servidorPropio::volver(); });
                        boton(QStringLiteral("Sí"))(w);
                    });
    elegirCliente(ClienteConsumidorFinal);
    mirar.stop();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(ventanaVista);
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
    EXPECT_EQ(terminaciones, 0);
}

// The server away when the clerk clicks the account box and types a customer code: the first key's
// read (the code search over the box) brings up the question, and what is typed while it is up
// answers nothing. On «Sí», the server back, the clerk is where the first key left them on a sound
// link: the box holds it and the focus is in its code search, with it; the rest of the code and Enter
// read the customer.
TEST_F(EnlaceServidorAusente, TrasLaPreguntaLaCuentaSigueConLoTecleado)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    QLineEdit *cuenta = campo("CUENTA");
    servidorPropio::pausar();
    operador.espera(QStringLiteral("conexión perdida"),
                    mensajeCon(QStringLiteral("SE PERDIÓ LA CONEXION CON EL SERVIDOR")), [&](QWidget *w) {
                        teclear(w->focusWidget() ? w->focusWidget() : w, QStringLiteral("001"));
                        QTimer::singleShot(1200, [] { servidorPropio::volver(); });
                        boton(QStringLiteral("Sí"))(w);
                    });
    operador.ejecuta([&] {
        QTest::mouseClick(cuenta, Qt::LeftButton);
        esperar(20);
        QTest::keyClick(QApplication::focusWidget(), 'C');
        esperar(50);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(cuenta->text(), QStringLiteral("C"));
    auto *foco = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isAncestorOf(foco))
        << foco->objectName().toStdString();
    EXPECT_EQ(foco->text(), QStringLiteral("C"));
    operador.ejecuta([&] {
        teclear(QApplication::focusWidget(), QStringLiteral("001"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        esperar(20);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(cuenta->text().trimmed(), QStringLiteral("C001"));
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("A"));
    EXPECT_EQ(terminaciones, 0);
}

class EnlaceServidorPausado : public CeldaTrasPregunta<servidorPropio::EnServidorPropio<VentasEnDemo>> {
protected:
    void cortarEnlace() override { servidorPropio::pausar(); }
};

TEST_F(EnlaceServidorPausado, TrasLaPreguntaLaCeldaSigueConLoTecleado)
{
    codigoTrasLaPregunta(QStringLiteral("SE PERDIÓ LA CONEXION CON EL SERVIDOR"),
                         [] { servidorPropio::volver(); });
}

// The viewer's list loaded on a lost link lists every document, as on a sound one.
class EnlaceVisor : public servidorPropio::TrasCadaCorte<ProgramaEnDemo> {
protected:
    void cargar()
    {
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); });
    }
};

TEST_P(EnlaceVisor, LaListaTrasUnCorteEsLaMisma)
{
    FrmFCRmPendientes &v = abrirVisorActivo();
    cargar();
    const int antes = v.modeloLista->CantidadFilas();
    ASSERT_GT(antes, 0);
    cortar();
    cargar();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(v.modeloLista->CantidadFilas(), antes);
    EXPECT_EQ(terminaciones, 0);
}

INSTANTIATE_TEST_SUITE_P(Enlace, EnlaceVisor, servidorPropio::LosCortes, servidorPropio::nombreCorte);

// SQLite: the company file taken away (a removable or network disk) while the sales form is open.
// The next read asks by the file's name whether to try again; with the file back it goes on. A save
// whose file goes away inside its transaction stores nothing, and saves once when the file is back.
class EnlaceArchivo : public CeldaTrasPregunta<VentasEnDemo> {
protected:
    void SetUp() override
    {
        motorAntes = qgetenv("KD_MOTOR");
        qputenv("KD_MOTOR", "sqlite");
        CeldaTrasPregunta<VentasEnDemo>::SetUp();
    }
    void TearDown() override
    {
        CeldaTrasPregunta<VentasEnDemo>::TearDown();
        qputenv("KD_MOTOR", motorAntes);
    }
    QString archivo() const { return base->nombre(); }
    void quitar() { ASSERT_TRUE(QFile::rename(archivo(), archivo() + QStringLiteral(".fuera"))); }
    void devolver() { ASSERT_TRUE(QFile::rename(archivo() + QStringLiteral(".fuera"), archivo())); }
    void cortarEnlace() override { quitar(); }
    QByteArray motorAntes;
};

TEST_F(EnlaceArchivo, LaLecturaNombraElArchivoYSigueCuandoVuelve)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    quitar();
    QString pregunta;
    operador.espera(QStringLiteral("archivo perdido"),
                    mensajeCon(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO")), [&](QWidget *w) {
                        pregunta = textoDe(w);
                        devolver();
                        boton(QStringLiteral("Sí"))(w);
                    });
    elegirCliente(ClienteConsumidorFinal);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(pregunta.contains(QDir::toNativeSeparators(archivo()))) << pregunta.toStdString();
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
    EXPECT_EQ(terminaciones, 0);
}

TEST_F(EnlaceArchivo, TrasLaPreguntaLaCeldaSigueConLoTecleado)
{
    codigoTrasLaPregunta(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO"), [this] { devolver(); });
    if (!QFile::exists(archivo()))
        devolver();
}

TEST_F(EnlaceArchivo, LaGrabacionSinArchivoNoDejaNada)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1003", 3);
    const auto contar = [this](const char *tabla) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).CLng();
    };
    const long cptes = contar("V_MV_CPTE"), lineas = contar("V_MV_CPTEINSUMOS"),
               asientos = contar("MV_ASIENTOS");
    bool quitado = false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.observarSentencias([&](const QString &sql, const QList<QVariant> &) {
        if (!quitado && cn.nivelTransaccion() > 0 &&
            sql.trimmed().startsWith(u"INSERT", Qt::CaseInsensitive)) {
            quitado = true;
            quitar();
        }
    });
    operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), pagarEnEfectivo);
    // The save rolled back; the file is asked for by its name before the failure is told.
    operador.espera(QStringLiteral("archivo perdido"),
                    mensajeCon(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO")), [&](QWidget *w) {
                        devolver();
                        boton(QStringLiteral("Sí"))(w);
                    });
    operador.espera(QStringLiteral("no se grabó"), mensajeCon(QStringLiteral("no se grabó")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    cn.observarSentencias({});
    EXPECT_TRUE(quitado);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    if (!QFile::exists(archivo()))
        devolver();
    EXPECT_EQ(contar("V_MV_CPTE"), cptes);
    EXPECT_EQ(contar("V_MV_CPTEINSUMOS"), lineas);
    EXPECT_EQ(contar("MV_ASIENTOS"), asientos);

    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    // The invoice and its cash receipt, its one line.
    EXPECT_EQ(contar("V_MV_CPTE"), cptes + 2);
    EXPECT_EQ(contar("V_MV_CPTEINSUMOS"), lineas + 1);
}

} // namespace
