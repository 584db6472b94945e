// Another company on this computer signs with the same certificate and holds the agency's ticket: the
// agency refuses the demo's login ("coe.alreadyAuthenticated"), so the numbering check of the sales
// form's load fails. Its report, the «FACTURACION ELECTRONICA» window, concerns electronic documents
// only: the operator who chooses a paper invoice has it taken out of the way, and a form that starts
// on a paper invoice does not show it (the report stays in the window, the agency was asked).
#include "agencia/agencia_simulada.h"
#include "einvoice/componentes_afip.h"
#include "einvoice/frmdisplayfacturacionelectronica.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

namespace {

using namespace recorrido;

const QString Rechazo = QStringLiteral("* ERROR: coe.alreadyAuthenticated");

class RecorridoTicketOcupado : public ConAgencia<VentasEnDemo> {
protected:
    // The other company's login, with the demo's certificate: the agency gives it the ticket.
    void otraEmpresaIngresa()
    {
        ModFacturacionElectronica::WSAA wsaa;
        wsaa.Conectar(QString(), agenciaPrueba.simulada.url("/homo/ws/services/LoginCms"), QString(),
                      QString(), agenciaPrueba.certificados.ca);
        wsaa.LoginCMS(wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000),
                                   agenciaPrueba.certificados.firmante,
                                   agenciaPrueba.certificados.firmanteKey));
        ASSERT_FALSE(wsaa.token.isEmpty()) << wsaa.Excepcion.toStdString();
    }
    // The text of the e-invoice window the operator sees, or that none is open.
    static QString ventanaAbierta()
    {
        esperar(50);
        for (QWidget *o : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<FrmDisplayFacturacionElectronica *>(o); v && v->isVisible())
                return v->txtDisplay->toPlainText();
        return QStringLiteral("(no está abierta)");
    }
    QString tipoActual() { return Vadoza::encabezado(*f).CmbTC->currentText(); }
};

TEST_F(RecorridoTicketOcupado, AlElegirLaFacturaDePapelSeCierraElInformeElectronico)
{
    otraEmpresaIngresa();
    f = &abrirVentas();
    ASSERT_TRUE(tipoActual().startsWith(QStringLiteral("E-Factura "))) << tipoActual().toStdString();
    const QString alCargar = ventanaAbierta();
    ASSERT_TRUE(alCargar.contains(Rechazo)) << alCargar.toStdString();
    EXPECT_EQ(agenciaPrueba.simulada.ingresosRechazados(), 1);

    // The paper-invoice clerk goes back to the form and chooses «Factura».
    ventana->activateWindow();
    esperar(50);
    elegirTipo(QStringLiteral("Factura"));
    EXPECT_EQ(ventanaAbierta().toStdString(), "(no está abierta)");
    // The paper invoice is saved as always, and nothing asks the agency.
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    grabar(pagarEnEfectivo);
    EXPECT_EQ(ventanaAbierta().toStdString(), "(no está abierta)");
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = 'C005'")).CLng(),
        1);
    EXPECT_EQ(agenciaPrueba.simulada.ingresosRechazados(), 1);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

class RecorridoTicketOcupadoEnPapel : public RecorridoTicketOcupado {
protected:
    // This computer's default type: the paper invoice.
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoTicketOcupado::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (CLAVE, VALOR) VALUES (?, 'FC')"),
                   {Valor(Ventas::ClaveCpteDefault(ToziJix2::NombreMaquina()))});
    }
};

TEST_F(RecorridoTicketOcupadoEnPapel, LaCargaEnFacturaDePapelNoMuestraElInforme)
{
    otraEmpresaIngresa();
    f = &abrirVentas();
    ASSERT_TRUE(tipoActual().startsWith(QStringLiteral("Factura "))) << tipoActual().toStdString();
    EXPECT_EQ(ventanaAbierta().toStdString(), "(no está abierta)");
    // The check was made, and its report kept.
    EXPECT_EQ(agenciaPrueba.simulada.ingresosRechazados(), 1);
    const QString informe = ModFacturacionElectronica::VentanaMensajes().Texto();
    EXPECT_TRUE(informe.contains(Rechazo)) << informe.toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
