// A company database the program itself makes the demo company: a new database named by a connection
// string with "Demo=S;" (the way a company on a server is created as the demo), on the engine of the
// run. The program brings the schema, creates the demo company with its administrator and makes this
// workstation its fiscal one; the first invoice of the demo road (cash invoice B to the final
// consumer) saves with its receipt, its stock movement and its entries, a registered taxpayer gets
// letter A and the exempt customer letter B, the letter's box naming the condition that gave it. A database
// that already holds a company of its own is never filled with the demo: the operator is told, only the
// administrator is created, and the start says that the company's VAT condition is missing rather than issue
// letter C in silence.
#include "agencia/agencia_simulada.h"
#include "document/grilla/columnas_grilla.h"
#include "einvoice/frmdisplayfacturacionelectronica.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/agencia_local.h"
#include "platform/correo_local.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/moneda.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "schema/esquema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class EmpresaDemoCreada : public VentasEnDemo {
protected:
    void SetUp() override
    {
        // The workstation's settings files go to a program folder of the test.
        Ini::fijarCarpetaPrograma(carpeta.path());
        VentasEnDemo::SetUp();
        clavesConexion = QStringLiteral(";Demo=S;");
    }
    void TearDown() override
    {
        VentasEnDemo::TearDown();
        Ini::fijarCarpetaPrograma({});
    }
    // A new database: nothing in it, the program prepares it all.
    Partida partida() const override { return Partida::Vacia; }

    QTemporaryDir carpeta;
};

TEST_F(EmpresaDemoCreada, LaPrimeraFacturaBDeContado)
{
    f = &abrirVentas();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    // The demo company, made by the program: its name, one administrator, this workstation's fiscal
    // printer on the simulator.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'")).textoNoNulo(),
        QStringLiteral("EMPRESA DEMO S.A."));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS")).CLng(), 1);
    QFile ini(QDir(carpeta.path()).filePath(QStringLiteral("HB316lk.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("Simulador=S"));

    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    lineaArticulo(1, "1003", 3);
    lineaArticulo(2, "1007", 2);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_EQ(id, QStringLiteral("000100000001B"));

    const Moneda total = totalAl21({{3, 1500}, {2, 2500}});
    EXPECT_EQ(importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                     "AND CUENTA = '%2'")
                          .arg(id, ClienteConsumidorFinal)),
              total);
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = "
                                   "'%1' AND LTRIM(IDARTICULO) = '1003'")
                        .arg(id))
                  .CLng(),
              -3);
    const QString venta =
        QStringLiteral("TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'B'");
    EXPECT_EQ(saldo(venta), Moneda());
    EXPECT_EQ(saldo(ClienteConsumidorFinal, venta), total);
    esperaReciboAplicado(id, total);
    EXPECT_EQ(saldo(ClienteConsumidorFinal, QStringLiteral("1 = 1")), Moneda());

    // The next document, to the registered taxpayer: letter A.
    elegirCliente(QStringLiteral("C001"));
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("A"));
    EXPECT_EQ(campo("LETRA")->toolTip().toStdString(),
              "Letra A por la condición de IVA del cliente: 1 RESPONSABLE INSCRIPTO");
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
}

// The exempt customer gets letter B, and the letter's box says which condition gave it.
TEST_F(EmpresaDemoCreada, ElClienteExentoRecibeLaLetraB)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C004"));
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
    EXPECT_EQ(campo("LETRA")->toolTip().toStdString(),
              "Letra B por la condición de IVA del cliente: 4 EXENTO");
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
}

class EmpresaPropiaConDemo : public EmpresaDemoCreada {
protected:
    // A company that entered a customer of its own before its first start.
    Partida partida() const override { return Partida::Aplicada; }
    void llenarBase(ADODB::Connection &cn) override
    {
        cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('C100', "
                                  "'GARCIA ROBERTO', 'CL')"));
    }
};

TEST_F(EmpresaPropiaConDemo, NoSeLlenaConLaDemoYAvisaLaCondicionDeIvaQueFalta)
{
    operador.espera(QStringLiteral("sin demostración"),
                    mensajeCon(QStringLiteral("ya tiene datos de una empresa")), pulsar(Qt::Key_Return));
    operador.espera(QStringLiteral("condición de IVA"), mensajeCon(QStringLiteral("«CONDIVAEMPRESA»")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { f = &abrirVentas(); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS")).CLng(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS WHERE TIPOVISTA = 'CL'")).CLng(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'")).esNull());
}

// «Nuevo» in the sale-condition lookup of the sales form's header (F5 in «Cond.Venta:») starts the
// suite's tables program; where it is not installed, the operator reads where sale conditions are
// created, and the lookup stays open for a choice.
class NuevaCondicionDeVenta : public VentasEnDemo {};

TEST_F(NuevaCondicionDeVenta, SinElProgramaDeTablasDiceDondeSeCrean)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    bool abierta = false;
    operador.espera(QStringLiteral("consulta de condiciones"), ventanaDe("Lib_FrmCons3"), [&](QWidget *w) {
        auto *nuevo = w->findChild<QPushButton *>(QStringLiteral("CmdNuevo"));
        ASSERT_NE(nuevo, nullptr);
        nuevo->click();
        abierta = w->isVisible();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    operador.espera(QStringLiteral("dónde se crean"),
                    mensajeCon(QStringLiteral("Las condiciones de venta se crean en el programa de tablas")),
                    pulsar(Qt::Key_Return));
    QLineEdit *condicion = campo("IDCOND_CPRA_VTA");
    ASSERT_NE(condicion, nullptr);
    QTest::mouseClick(condicion, Qt::LeftButton);
    operador.ejecuta([&] { QTest::keyClick(condicion, Qt::Key_F5); });
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    for (const QString &m : operador.mensajes())
        EXPECT_FALSE(m.contains(QStringLiteral("Opcion no Implementada"))) << m.toStdString();
}

// Another company database of this installation with the same CUIT (the embedded demo beside this
// one) recorded a granted code for a sale it never stored: this company opens without that warning.
TEST_F(EmpresaDemoCreada, UnCaeOtorgadoAOtraBaseConElMismoCuitNoSeAvisa)
{
    const QString registro = ModFacturacionElectronica::ArchivoAutorizacionesOtorgadas();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(registro).path()));
    {
        QFile archivo(registro);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QStringList campos{QStringLiteral("30712345671"),
                                 QStringLiteral("FC"),
                                 QStringLiteral("000200000001B"),
                                 QStringLiteral("6"),
                                 QStringLiteral("0002"),
                                 QStringLiteral("00000001"),
                                 QStringLiteral("20260105"),
                                 QStringLiteral("121.00"),
                                 QStringLiteral("PES"),
                                 QStringLiteral("96 28765432"),
                                 QStringLiteral("7512345678901"),
                                 QStringLiteral("20260115"),
                                 QStringLiteral("2026-01-05 10:00:00"),
                                 QStringLiteral("sqlite:/otra/carpeta/empresa-demo.db")};
        archivo.write((campos.join(u'\t') + u'\n').toUtf8());
    }
    f = &abrirVentas();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u',').toStdString();
    for (const QString &m : operador.mensajes())
        EXPECT_FALSE(m.contains(QStringLiteral("AFIP otorgó"))) << m.toStdString();
    EXPECT_TRUE(ModFacturacionElectronica::AutorizacionesSinComprobante().isEmpty());
}

// The demo company made on a new database ("Demo=S;", the way a server's company is created) invoices
// electronically with the simulated agency as the embedded one does: its e-invoice B goes to the
// electronic point of sale 0002 with the agency's CAE. Where the agency cannot be reached, the
// operator reads why, and nothing is saved.
class EFacturaEnEmpresaDemoCreada : public EmpresaDemoCreada {
protected:
    void SetUp() override
    {
        EmpresaDemoCreada::SetUp();
        ASSERT_EQ(agenciaPrueba.instalar(carpeta.path(), false, false), QString());
    }
    void TearDown() override
    {
        agenciaPrueba.detener();
        EmpresaDemoCreada::TearDown();
        agenciaPrueba.retirar();
    }
    // The company the program made points at this test's agency (its port and certificates).
    void apuntarALaAgencia(int puerto, const QString &certificado = {})
    {
        ADODB::Connection cn;
        cn.Open(base->cadena());
        agenciaPrueba.apuntar(cn, puerto, certificado);
    }
    // E-Factura to C005 with one disc, paid in cash, saved with F2 as a clerk does.
    void facturaElectronicaB()
    {
        elegirTipo(QStringLiteral("E-Factura"));
        elegirCliente(QStringLiteral("C005"));
        lineaArticulo(1, "1003", 1);
        grabar(pagarEnEfectivo);
    }
    long guardadas()
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C005'"))
            .CLng();
    }

    AgenciaEnRecorrido agenciaPrueba;
    agencia::AgenciaSimulada &simulada = agenciaPrueba.simulada;
};

TEST_F(EFacturaEnEmpresaDemoCreada, LaFacturaBSeAutorizaYQuedaEnElPuntoDeVentaElectronico)
{
    f = &abrirVentas();
    apuntarALaAgencia(simulada.puerto());
    facturaElectronicaB();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const auto a = simulada.comprobantes(QStringLiteral("30712345671"), 6, 2);
    ASSERT_EQ(a.size(), 1);
    const QString id = QStringLiteral("0002%1B").arg(a[0].numero, 8, 10, QChar(u'0'));
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                        .arg(id))
                  .textoNoNulo()
                  .trimmed(),
              a[0].cae);
    EXPECT_EQ(guardadas(), 1);
}

// The agency stopped, or a signing certificate that is not where the settings say: the message window
// «FACTURACION ELECTRONICA» stays with the reason, and the document is not saved.
TEST_F(EFacturaEnEmpresaDemoCreada, SinConexionConLaAgenciaDicePorQueYNoGraba)
{
    f = &abrirVentas();
    const int puerto = simulada.puerto();
    const struct {
        const char *caso;
        bool detenida;
        QString certificado;
        const char *motivo;
    } casos[] = {
        {"certificado que no está", false, carpeta.filePath(QStringLiteral("no-esta.crt")), "no-esta.crt"},
        {"agencia detenida", true, QString(), "no se pudo conectar"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.detenida)
            simulada.detener();
        apuntarALaAgencia(puerto, c.certificado);
        ModFacturacionElectronica::DescargaVentanaMensajes();
        facturaElectronicaB();
        const QString texto = ModFacturacionElectronica::VentanaMensajes().Texto();
        EXPECT_TRUE(texto.contains(QLatin1String(c.motivo))) << texto.toStdString();
        EXPECT_EQ(guardadas(), 0);
        EXPECT_TRUE(simulada.comprobantes(QStringLiteral("30712345671"), 6, 2).isEmpty());
    }
}

// The agency the company points at is not there from the start: the numbering check of the load
// fails and its report stays open; the invoice saved while that report is still open behind the form
// fails the same way, and its report comes in front, the keyboard on it. Nothing is saved.
class AgenciaAusenteEnVentas : public VentasEnDemo {
protected:
    void SetUp() override
    {
        ASSERT_EQ(agenciaPrueba.instalar(programa.path(), true, true), QString());
        agenciaPrueba.simulada.detener();
        VentasEnDemo::SetUp();
    }
    void TearDown() override
    {
        agenciaPrueba.detener();
        VentasEnDemo::TearDown();
        agenciaPrueba.retirar();
        Ini::fijarCarpetaPrograma({});
    }
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        agenciaPrueba.apuntar(cn);
    }
    // The report of the e-invoice window, open with its «Cerrar»; the window the operator has in
    // front when `activa`.
    static QString informe(bool activa)
    {
        esperar(50);
        FrmDisplayFacturacionElectronica *w = nullptr;
        for (QWidget *o : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<FrmDisplayFacturacionElectronica *>(o); v && v->isVisible())
                w = v;
        if (!w)
            return QStringLiteral("(no está abierta)");
        if (activa && QApplication::activeWindow() != w)
            return QStringLiteral("(al frente: %1)")
                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                  : QStringLiteral("ninguna"));
        return w->cmdCerrar->isVisible() ? w->txtDisplay->toPlainText() : QStringLiteral("(sin «Cerrar»)");
    }

    QTemporaryDir programa;
    AgenciaEnRecorrido agenciaPrueba;
};

TEST_F(AgenciaAusenteEnVentas, ElInformeDeLaFallaQuedaAlFrente)
{
    f = &abrirVentas();
    const QString alCargar = informe(false);
    EXPECT_TRUE(alCargar.contains(QLatin1String("* ERROR: ")) &&
                alCargar.contains(QLatin1String("no se pudo conectar")))
        << alCargar.toStdString();

    // The operator goes back to the form, on the «E-Factura» it starts with, and leaves the report
    // open behind it (choosing a paper type on the way would close it).
    ventana->activateWindow();
    esperar(50);
    ASSERT_EQ(QApplication::activeWindow(), ventana.get());
    elegirCliente(ClienteConsumidorFinal);
    ASSERT_NE(informe(false), QStringLiteral("(no está abierta)"));
    lineaArticulo(1, "1003", 1);
    grabar(pagarEnEfectivo);
    const QString alGrabar = informe(true);
    EXPECT_TRUE(alGrabar.contains(QLatin1String("* ERROR: ")) &&
                alGrabar.contains(QLatin1String("no se pudo conectar")))
        << alGrabar.toStdString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C005'")).CLng(),
        0);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// The demo's peers on the ports this user's scripts/run.sh found free and handed over: the program
// points the demo company at them, so another user's agency and mail server, on the usual ports,
// never get this user's invoices and mail.
class DemoConPuertosPropios : public VentasEnDemo {
protected:
    void SetUp() override
    {
        qputenv("KD_AGENCIA_PUERTO", "45123");
        qputenv("KD_CORREO_PUERTO", "2626");
        VentasEnDemo::SetUp();
        clavesConexion = QStringLiteral(";Demo=S;");
    }
    void TearDown() override
    {
        VentasEnDemo::TearDown();
        qunsetenv("KD_AGENCIA_PUERTO");
        qunsetenv("KD_CORREO_PUERTO");
    }
    QString ajuste(const char *clave)
    {
        return valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = '%1'")
                         .arg(QLatin1String(clave)))
            .textoNoNulo()
            .trimmed();
    }
};

TEST_F(DemoConPuertosPropios, LaDemoUsaLosPuertosDeSusServicios)
{
    ASSERT_EQ(ajuste("EMAIL_PUERTO"), QString::number(CorreoLocal::PuertoPredeterminado));
    f = &abrirVentas();
    EXPECT_EQ(ajuste("WSAA_URL"), AgenciaLocal::urlLogin(45123));
    EXPECT_EQ(ajuste("WSFE_URL"), AgenciaLocal::urlFacturas(45123));
    EXPECT_EQ(ajuste("WSFEX_URL"), AgenciaLocal::urlExportacion(45123));
    EXPECT_EQ(ajuste("WSSRPADRON_A5_URL"), AgenciaLocal::urlPadron(45123));
    EXPECT_EQ(ajuste("EMAIL_PUERTO"), QStringLiteral("2626"));
}

// The embedded demo, the one `scripts/run.sh` opens without a connection string, is a demo company
// too: created at the first start and opened again at a later one, each start points it at the
// ports handed over then.
class DemoEmbebidaConPuertosPropios : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(carpeta.path());
        Secretos::fijarArchivoClaveInstalacion(carpeta.filePath(QStringLiteral("instalacion.key")));
        qputenv("KD_DEMO_CLAVE", "clave-embebida");
        archivo = QDir(ADODB::carpetaBasesLocales()).filePath(QStringLiteral("empresa-demo.db"));
        borrarDemo();
        ASSERT_TRUE(Inicio::instalarGanchos());
    }
    void TearDown() override
    {
        borrarDemo();
        qunsetenv("KD_DEMO_CLAVE");
        qunsetenv("KD_AGENCIA_PUERTO");
        qunsetenv("KD_CORREO_PUERTO");
        EstadoGlobal::reiniciarTodo();
        Secretos::fijarArchivoClaveInstalacion(QString());
        Ini::fijarCarpetaPrograma(QString());
    }
    void borrarDemo()
    {
        for (const char *sufijo : {"", "-journal", "-wal", "-shm"})
            QFile::remove(archivo + QLatin1String(sufijo));
    }
    // A start of the program without a connection string, with the peers on these ports.
    void iniciar(int agencia, int correo)
    {
        qputenv("KD_AGENCIA_PUERTO", QByteArray::number(agencia));
        qputenv("KD_CORREO_PUERTO", QByteArray::number(correo));
        const Inicio::Preparacion p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), QString());
        ASSERT_EQ(p.error.toStdString(), "");
        ASSERT_FALSE(p.cancelado);
    }
    QString ajuste(const char *clave)
    {
        ADODB::Connection cn;
        cn.Open(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo));
        const auto rs =
            cn.Execute(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = ?"),
                       {Valor(QString::fromLatin1(clave))});
        return rs && !rs->Eof() ? rs->Fields(0).Value().textoNoNulo().trimmed() : QString();
    }

    QTemporaryDir carpeta;
    QString archivo;
};

TEST_F(DemoEmbebidaConPuertosPropios, CadaInicioLaApuntaASusServicios)
{
    const struct {
        const char *inicio;
        int agencia;
        int correo;
    } inicios[] = {{"el que la crea", 45123, 2626}, {"uno posterior", 45200, 2727}};
    for (const auto &i : inicios) {
        SCOPED_TRACE(i.inicio);
        iniciar(i.agencia, i.correo);
        EXPECT_EQ(ajuste("WSAA_URL").toStdString(), AgenciaLocal::urlLogin(i.agencia).toStdString());
        EXPECT_EQ(ajuste("WSFE_URL").toStdString(), AgenciaLocal::urlFacturas(i.agencia).toStdString());
        EXPECT_EQ(ajuste("WSFEX_URL").toStdString(), AgenciaLocal::urlExportacion(i.agencia).toStdString());
        EXPECT_EQ(ajuste("WSSRPADRON_A5_URL").toStdString(),
                  AgenciaLocal::urlPadron(i.agencia).toStdString());
        EXPECT_EQ(ajuste("RUTACERTIFICADOAUTCERTIFICANTEFE").toStdString(),
                  AgenciaLocal::autoridad().toStdString());
        EXPECT_EQ(ajuste("EMAIL_PUERTO").toStdString(), std::to_string(i.correo));
    }
}

} // namespace
