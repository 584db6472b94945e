// A second workstation of a company, with a home folder of its own, started before the administrator
// copied the installation key to it: the start says where the key file goes, and an electronic
// invoice saved there is not saved and says so, without asking the agency for a ticket it would
// refuse (the first workstation's is still valid). With the copy in place the invoice is saved with
// the ticket the first workstation stored.
#include "agencia/agencia_simulada.h"
#include "einvoice/frmdisplayfacturacionelectronica.h"
#include "einvoice/ventana_mensajes.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "support/entorno_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoSegundoPuesto : public ConAgencia<VentasEnDemo> {
protected:
    // The program ends; this process goes on as the second workstation: its own home folder and
    // program folder, the installation key looked for where the program looks by itself.
    void segundoPuesto()
    {
        ventana.reset();
        const QString home = hogar.path();
        entorno.fijar("HOME", QFile::encodeName(home));
        for (const auto &[variable, carpeta] :
             {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
              std::pair{"XDG_STATE_HOME", ".local/state"}}) {
            const QString ruta = QDir(home).filePath(QString::fromLatin1(carpeta));
            ASSERT_TRUE(QDir().mkpath(ruta));
            entorno.fijar(variable, QFile::encodeName(ruta));
        }
        ASSERT_EQ(agenciaPrueba.instalar(QDir(home).filePath(QStringLiteral("programa")), false, true),
                  QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
    }

    QTemporaryDir hogar;
    prueba::EntornoFijado entorno;
};

TEST_F(RecorridoSegundoPuesto, SinLaCopiaDeLaClaveSeAvisaDondeVaYNoSePideOtroTicket)
{
    const QString claveDelPrimero = Secretos::archivoClaveInstalacion();
    f = &abrirVentas();
    facturaElectronica();
    ASSERT_EQ(agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2).size(), 1);
    ASSERT_EQ(agenciaPrueba.simulada.ingresos(), 1);

    segundoPuesto();
    const QString clave = Secretos::archivoClaveInstalacion();
    ASSERT_TRUE(clave.startsWith(hogar.path())) << clave.toStdString();
    ASSERT_FALSE(QFileInfo::exists(clave));
    const QString falta = QStringLiteral("falta el archivo de la clave de la instalación (%1)").arg(clave);
    QString alIniciar;
    operador.espera(QStringLiteral("aviso de la clave al iniciar"), mensajeCon(falta), [&](QWidget *w) {
        alIniciar = textoDe(w);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    f = &abrirVentas();
    EXPECT_TRUE(alIniciar.contains(QStringLiteral("Clave de la instalación"))) << alIniciar.toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u'|').toStdString();
    // The numbering check of the form's load says the same in the agency's window.
    const QString mensajes = ModFacturacionElectronica::VentanaMensajes().Texto();
    EXPECT_TRUE(mensajes.contains(falta)) << mensajes.toStdString();
    EXPECT_FALSE(mensajes.contains(QStringLiteral("alreadyAuthenticated"))) << mensajes.toStdString();

    QString alGrabar;
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), pagarEnEfectivo);
    operador.espera(QStringLiteral("la factura no se grabó"), mensajeCon(falta), [&](QWidget *w) {
        alGrabar = textoDe(w);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u'|').toStdString();
    EXPECT_TRUE(alGrabar.contains(QStringLiteral("El comprobante electrónico no se grabó")))
        << alGrabar.toStdString();
    EXPECT_EQ(agenciaPrueba.simulada.ingresos(), 1);
    EXPECT_EQ(agenciaPrueba.simulada.ingresosRechazados(), 0);
    EXPECT_EQ(agenciaPrueba.simulada.solicitudesCae(), 1);
    EXPECT_EQ(agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(clave)) << "a workstation never makes the installation key itself";

    // The administrator copies the key; the program started again says nothing of it, and the
    // invoice is saved with the ticket the first workstation stored.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(clave).path()));
    ASSERT_TRUE(QFile::copy(claveDelPrimero, clave));
    ASSERT_TRUE(QFile::setPermissions(clave, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ventana.reset();
    f = &abrirVentas();
    facturaElectronica();
    const QList<agencia::AgenciaSimulada::Comprobante> a =
        agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[1].numero, 2);
    EXPECT_EQ(agenciaPrueba.simulada.ingresos(), 1);
    EXPECT_EQ(agenciaPrueba.simulada.ingresosRechazados(), 0);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// The second workstation's scripts/run.sh started an agency of its own and handed its port over: the
// company signs with the first workstation's agency, which keeps its vouchers, numbers and ticket,
// so its addresses stay and the start says how to start this workstation; the invoice is authorised
// by the company's agency with the ticket it gave.
TEST_F(RecorridoSegundoPuesto, ConUnaAgenciaPropiaLaEmpresaSigueConLaDelPrimerPuesto)
{
    const QString claveDelPrimero = Secretos::archivoClaveInstalacion();
    f = &abrirVentas();
    facturaElectronica();
    ASSERT_EQ(agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2).size(), 1);
    const QString login = valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = "
                                               "'WSAA_URL'"))
                              .textoNoNulo()
                              .trimmed();

    segundoPuesto();
    const QString clave = Secretos::archivoClaveInstalacion();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(clave).path()));
    ASSERT_TRUE(QFile::copy(claveDelPrimero, clave));
    ASSERT_TRUE(QFile::setPermissions(clave, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    entorno.fijar("KD_AGENCIA_PUERTO", "45123");
    clavesConexion = QStringLiteral(";Demo=S;");
    QString alIniciar;
    operador.espera(QStringLiteral("aviso de la agencia del primer puesto"),
                    mensajeCon(QStringLiteral("KD_SIN_AGENCIA=1")), [&](QWidget *w) {
                        alIniciar = textoDe(w);
                        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
                    });
    f = &abrirVentas();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u'|').toStdString();
    EXPECT_TRUE(alIniciar.contains(QStringLiteral("45123"))) << alIniciar.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = 'WSAA_URL'"))
                  .textoNoNulo()
                  .trimmed()
                  .toStdString(),
              login.toStdString());
    facturaElectronica();
    const QList<agencia::AgenciaSimulada::Comprobante> a =
        agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[1].numero, 2);
    EXPECT_EQ(agenciaPrueba.simulada.ingresos(), 1);
    EXPECT_EQ(agenciaPrueba.simulada.tokensRechazados(), 0);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// The second workstation without its copy of the key proposes the «E-Factura»: the load's check
// fails in the agency's window. The clerk who chooses a paper invoice or credit note has that window
// taken out of the way, no request starts for the paper type, and the keys go to the form's rows.
TEST_F(RecorridoSegundoPuesto, SinLaClaveElPapelNoPideNadaALaAgencia)
{
    f = &abrirVentas();
    facturaElectronica();
    ASSERT_EQ(agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 6, 2).size(), 1);
    segundoPuesto();
    const QString falta = QStringLiteral("falta el archivo de la clave de la instalación");
    operador.espera(QStringLiteral("aviso de la clave al iniciar"), mensajeCon(falta), [](QWidget *w) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    });
    f = &abrirVentas();
    ASSERT_TRUE(Vadoza::encabezado(*f).CmbTC->currentText().startsWith(QStringLiteral("E-Factura ")));
    // What a request started since the window was last taken away wrote in it.
    const auto informe = [] {
        esperar(50);
        return ModFacturacionElectronica::HayVentanaMensajes()
                   ? ModFacturacionElectronica::VentanaMensajes().Texto()
                   : QString();
    };
    const auto abierta = [] {
        for (QWidget *o : QApplication::topLevelWidgets())
            if (qobject_cast<FrmDisplayFacturacionElectronica *>(o) && o->isVisible())
                return true;
        return false;
    };
    ASSERT_TRUE(informe().contains(falta)) << informe().toStdString();
    const int ingresos = agenciaPrueba.simulada.ingresos();
    const auto facturas = [this] {
        return valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C005'"))
            .CLng();
    };
    const int antes = facturas();
    const int solicitudes = agenciaPrueba.simulada.solicitudesCae();

    for (const QString tipo : {QStringLiteral("Factura"), QStringLiteral("Nota de Crédito")}) {
        SCOPED_TRACE(tipo.toStdString());
        ventana->activateWindow();
        elegirTipo(tipo);
        EXPECT_FALSE(abierta());
        EXPECT_FALSE(informe().contains(QStringLiteral("Obteniendo Token y Firma")))
            << informe().toStdString();
    }
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    grabar(pagarEnEfectivo);
    EXPECT_FALSE(abierta());
    EXPECT_EQ(facturas(), antes + 1);
    EXPECT_EQ(agenciaPrueba.simulada.ingresos(), ingresos);
    EXPECT_EQ(agenciaPrueba.simulada.solicitudesCae(), solicitudes);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
