// The sales form's business-policy authorisations joined to its state: the authorisation window
// shown through the dialog service and driven as an operator drives it, the credit filter on the
// form's error flag and settings, and the overdue filter filling the account branch's seam.
#include "document/grilla/columnas_grilla.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmclaveautorizacion.h"
#include "sales/formulario/frmmvvadoza.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QTreeWidget>

namespace {

class FrmMvVadozaPoliticas : public prueba::ConEsquema {
protected:
    void lineaCodificada(FrmMvVadoza &f)
    {
        GrillaFlex &g = f.area.MSFlexGrid2;
        g.setCols(ColArticulo::Columnas);
        g.setRows(2);
        g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        g.setTextMatrix(1, ColArticulo::Descripcion, QStringLiteral("Tornillo"));
        g.setTextMatrix(1, ColArticulo::CodError, QStringLiteral("00"));
    }
};

TEST_F(FrmMvVadozaPoliticas, LaVentanaEnviaLeeYCierra)
{
    FrmMvVadoza f;
    lineaCodificada(f);
    QString tc = QStringLiteral("FC"), id = QStringLiteral("000100000012A");
    {
        // Sent, answered outside the program, read: authorised.
        DialogosDePrueba dialogos;
        dialogos->alMostrar([this](QWidget *w) {
            auto *frm = dynamic_cast<FrmClaveAutorizacion *>(w);
            EXPECT_NE(frm, nullptr);
            if (!frm)
                return 0;
            EXPECT_EQ(frm->Lvw->topLevelItemCount(), 1);
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(3), QStringLiteral("STOCK BAJO EL MINIMO"));
            frm->CmdEnviar_Click();
            ConObjetoDB::ejecutar(*db,
                                  QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, USUARIO = 'JEFE'"));
            frm->CmdLeer_Click();
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(0), QStringLiteral("SI"));
            EXPECT_EQ(frm->Lvw->topLevelItem(0)->text(8), QStringLiteral("JEFE"));
            return int(frm->result());
        });
        dialogos->responder(vbOK); // "Solicitud de Autorizacion enviada...!"
        EXPECT_TRUE(f.ClaveAutorizacion(tc, id));
    }
    {
        // Closed without the answer.
        DialogosDePrueba dialogos;
        dialogos->alMostrar([](QWidget *w) {
            auto *frm = dynamic_cast<FrmClaveAutorizacion *>(w);
            if (frm)
                frm->CmdCerrar_Click();
            return 0;
        });
        id = QStringLiteral("000100000013A");
        EXPECT_FALSE(f.ClaveAutorizacion(tc, id));
    }
}

TEST_F(FrmMvVadozaPoliticas, FiltrosSobreElEstadoDelFormulario)
{
    FrmMvVadoza f;
    f.estado.txtfields = Ventas::CamposEncabezado();
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
    f.estado.ListIndex = 0;
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("CUENTA")))].Text =
        QStringLiteral("C1");
    f.serviciosCredito.ExisteCliPro = [this](const QString &, QString &, ADODB::Recordset &rs, bool, int) {
        rs.Open(QStringLiteral(
                    "SELECT 1 AS LIMITE_CREDITO, '' AS idvendedor1, 0 AS Limite_Credito1, "
                    "'' AS idvendedor2, 0 AS Limite_Credito2, '' AS idvendedor3, 0 AS Limite_Credito3, "
                    "'' AS idvendedor4, 0 AS Limite_Credito4, '' AS idvendedor5, 0 AS Limite_Credito5"),
                db->gCnn());
        return true;
    };
    f.serviciosCredito.ObtieneSaldoCuenta = [](QString &, const QString &) { return Moneda(300); };
    f.ajustesBlanco.mLimiteSinCheques = true;
    ModGlobal::gPideClaveLimiteCredito = false;
    f.doc.mCreditoExcedidoAvisado = true; // an earlier refusal: the filter asks afresh
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK); // the credit check's own figures
        dialogos->responder(vbNo); // a condition of 0 days: go on?
        QString sql;
        EXPECT_FALSE(f.FiltroCreditoExcedido(sql));
        EXPECT_TRUE(f.estado.mHayError);
        EXPECT_TRUE(sql.isEmpty());
    }

    // The account branch's seam takes the form's overdue filter: off, it asks nothing.
    Ventas::ServiciosCuenta s;
    f.llenaFiltroVencidos(s);
    ASSERT_TRUE(bool(s.FiltroCptesVencidos));
    f.estado.mNoFacturaVencidos = false;
    EXPECT_FALSE(s.FiltroCptesVencidos());
}

} // namespace
