// The sales form's business-policy authorisations joined to its state: the authorisation window
// shown through the dialog service and driven as an operator drives it, the credit filter on the
// form's error flag and settings, and the overdue filter filling the account branch's seam.
#include "document/grilla/columnas_grilla.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmclaveautorizacion.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/autorizacion.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

class FrmMvVadozaPoliticas : public prueba::ConEsquema {
protected:
    void lineaCodificada(FrmMvVadoza &f)
    {
        GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
        g.setCols(ColArticulo::Columnas);
        g.setRows(2);
        g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        g.setTextMatrix(1, ColArticulo::Descripcion, QStringLiteral("Tornillo"));
        g.setTextMatrix(1, ColArticulo::CodError, QStringLiteral("00"));
    }
};

TEST_F(FrmMvVadozaPoliticas, LaVentanaEnviaLeeYAcepta)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    lineaCodificada(f);
    QString tc = QStringLiteral("FC"), id = QStringLiteral("000100000012A");
    {
        // Sent, answered outside the program, read, accepted.
        DialogosDePrueba dialogos;
        dialogos->alMostrar([this](QWidget *w) {
            auto *frm = dynamic_cast<FrmClaveAutorizacion *>(w);
            EXPECT_NE(frm, nullptr);
            if (!frm)
                return 0;
            EXPECT_EQ(frm->lblPIN->text(), frm->datos.PIN());
            EXPECT_EQ(frm->Lvw->topLevelItemCount(), 1);
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(3), QStringLiteral("STOCK BAJO EL MINIMO"));
            frm->cmdEnviar_Click();
            ConObjetoDB::ejecutar(*db,
                                  QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, USUARIO = 'JEFE'"));
            frm->CmdLeer_Click();
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(0), QStringLiteral("SI"));
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(8), QStringLiteral("JEFE"));
            EXPECT_FALSE(frm->datos.OK); // reading alone closes nothing
            frm->lblAceptar_Click();
            return int(frm->result());
        });
        dialogos->responder(vbOK); // "Solicitud de Autorizacion enviada...!"
        EXPECT_TRUE(Vadoza::grabacion(f).ClaveAutorizacion(tc, id));
    }
    {
        // Closed without an answer.
        DialogosDePrueba dialogos;
        dialogos->alMostrar([](QWidget *w) {
            if (auto *frm = dynamic_cast<FrmClaveAutorizacion *>(w))
                frm->reject();
            return 0;
        });
        id = QStringLiteral("000100000013A");
        EXPECT_FALSE(Vadoza::grabacion(f).ClaveAutorizacion(tc, id));
    }
}

TEST_F(FrmMvVadozaPoliticas, LaClaveManualEnLasTresCajas)
{
    ConObjetoDB::ejecutar(*db,
                          QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES "
                                         "('Jefa', 'HB316LK', 1)"));
    const QString idJefa = filas(QStringLiteral("SELECT ID FROM TA_USUARIOS WHERE NOMBRE = 'Jefa'"))
                               .value(0)
                               .value(QStringLiteral("ID"))
                               .texto()
                               .trimmed();
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    lineaCodificada(f);
    QString tc = QStringLiteral("FC"), id = QStringLiteral("000100000014A");
    QString primerPin;
    DialogosDePrueba dialogos;
    dialogos->alMostrar([&](QWidget *w) {
        auto *frm = dynamic_cast<FrmClaveAutorizacion *>(w);
        if (!frm)
            return 0;
        primerPin = frm->lblPIN->text();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(frm->txtFields[std::size_t(i)]->maxLength(), 4);
        // The drawn accept: green under the mouse, blue pressed, red over the form.
        QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(frm->lblAceptar, &entra);
        EXPECT_EQ(frm->Shape1->FillColor, QColor(0, 255, 0));
        QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frm->lblAceptar, &pulsa);
        EXPECT_EQ(frm->Shape1->FillColor, QColor(0, 0, 255));
        QMouseEvent mueve(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(frm, &mueve);
        EXPECT_EQ(frm->Shape1->FillColor, QColor(255, 0, 0));

        const QStringList codigo =
            ModGlobal::CalculaClaveAutorizacion(frm->datos.Grupo1(), frm->datos.Grupo2()).split(u'-');
        // A wrong code: the groups swapped, or, when both groups are the same, the first one
        // with its last character changed.
        QString malo = codigo.value(1);
        if (malo == codigo.value(0) && !malo.isEmpty())
            malo.back() = malo.back() == u'0' ? u'1' : u'0';
        frm->txtFields[0]->setText(idJefa);
        frm->txtFields[1]->setText(malo); // refused
        frm->txtFields[2]->setText(codigo.value(0));
        frm->lblAceptar_Click();
        EXPECT_FALSE(frm->datos.OK);
        EXPECT_EQ(frm->lblPIN->text(), primerPin);
        frm->txtFields[1]->setText(codigo.value(0));
        frm->txtFields[2]->setText(codigo.value(1));
        frm->lblAceptar_Click();
        EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(0), QStringLiteral("SI"));
        EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(8), QStringLiteral("Jefa"));
        return int(frm->result());
    });
    dialogos->responder(vbOK); // "Error en la Clave o faltan autorizaciones"
    EXPECT_TRUE(Vadoza::grabacion(f).ClaveAutorizacion(tc, id));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT * FROM MA_CLAVEPIN WHERE MENSAJE_2 = 'AUTORIZACION MANUAL'")).size(), 1);
}

TEST_F(FrmMvVadozaPoliticas, FiltrosSobreElEstadoDelFormulario)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.txtfields = Ventas::CamposEncabezado();
    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    Vadoza::marco(f).estado.ListIndex = 0;
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CUENTA")))]
        .Text = QStringLiteral("C1");
    Vadoza::lineas(f).serviciosCredito.ExisteCliPro = [this](const QString &, QString &, ADODB::Recordset &rs,
                                                             bool, int) {
        rs.Open(QStringLiteral(
                    "SELECT 1 AS LIMITE_CREDITO, '' AS idvendedor1, 0 AS Limite_Credito1, "
                    "'' AS idvendedor2, 0 AS Limite_Credito2, '' AS idvendedor3, 0 AS Limite_Credito3, "
                    "'' AS idvendedor4, 0 AS Limite_Credito4, '' AS idvendedor5, 0 AS Limite_Credito5"),
                db->gCnn());
        return true;
    };
    Vadoza::lineas(f).serviciosCredito.ObtieneSaldoCuenta = [](QString &, const QString &) {
        return Moneda(300);
    };
    Vadoza::marco(f).ajustesBlanco.mLimiteSinCheques = true;
    ModGlobal::gPideClaveLimiteCredito = false;
    Vadoza::marco(f).doc.mCreditoExcedidoAvisado = true; // an earlier refusal: the filter asks afresh
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK); // the credit check's own figures
        dialogos->responder(vbNo); // a condition of 0 days: go on?
        // The invoice being saved (its type and customer, the form's customer look-ups and cheques
        // setting, as the form hands them down), its operator the form's: the save's credit filter
        // as the form installed it.
        Ventas::GrabacionVentas g;
        g.documento.encabezado.tipoBase = QStringLiteral("FC");
        g.documento.cliente.cuenta = QStringLiteral("C1");
        g.credito = Vadoza::lineas(f).serviciosCredito;
        g.mLimiteSinCheques = Vadoza::marco(f).ajustesBlanco.mLimiteSinCheques;
        g.operador = Vadoza::grabacion(f).operador;
        ADODB::Sentencia sql;
        Ventas::EstadoVentas &estado = Vadoza::marco(f).estado;
        EXPECT_FALSE(Vadoza::grabacion(f).serviciosGrabacion.chequeos->FiltroCreditoExcedido(
            g, sql, estado.mHayError));
        EXPECT_TRUE(estado.mHayError);
        EXPECT_TRUE(sql.texto.isEmpty());
        ASSERT_TRUE(g.mCredito);
        EXPECT_TRUE(g.mCredito->excedido);
    }

    // The account branch's seam takes the form's overdue filter: off, it asks nothing.
    Ventas::ServiciosCuenta s;
    Vadoza::grabacion(f).llenaFiltroVencidos(s);
    ASSERT_TRUE(bool(s.FiltroCptesVencidos));
    Vadoza::marco(f).estado.mNoFacturaVencidos = false;
    EXPECT_FALSE(s.FiltroCptesVencidos());
}

} // namespace
