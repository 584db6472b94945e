// The sales form's credit limit check, card surcharge line and line checks joined to its state:
// the form's grids, totals object, document variables and line-area flags.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

class FrmMvVadozaCredito : public prueba::ConEsquema {};

TEST_F(FrmMvVadozaCredito, ReglasSobreElEstadoDelFormulario)
{
    FrmMvVadoza f;
    f.totales = std::make_shared<clsTotales>();
    f.totales->mTotal = Moneda(150);
    f.totales->mTotalCobrado = Moneda(20);
    f.serviciosCredito.ExisteCliPro = [this](const QString &, QString &, ADODB::Recordset &rs, bool, int) {
        rs.Open(QStringLiteral(
                    "SELECT 400 AS LIMITE_CREDITO, '' AS idvendedor1, 0 AS Limite_Credito1, "
                    "'' AS idvendedor2, 0 AS Limite_Credito2, '' AS idvendedor3, 0 AS Limite_Credito3, "
                    "'' AS idvendedor4, 0 AS Limite_Credito4, '' AS idvendedor5, 0 AS Limite_Credito5"),
                db->gCnn());
        return true;
    };
    f.serviciosCredito.ObtieneSaldoCuenta = [](QString &, const QString &) { return Moneda(300); };
    f.ajustesBlanco.mLimiteSinCheques = true;
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QString cuenta = QStringLiteral("C1");
        EXPECT_TRUE(f.CreditoExcedido(cuenta)); // 300 + 150 - 20 above 400
        EXPECT_TRUE(f.doc.mCreditoExcedidoAvisado);
        EXPECT_FALSE(f.CmdSaldo.isEmpty());
    }

    // The surcharge goes to the form's other-concepts grid and re-totals its engine. The form is not
    // loaded: its grids get the columns of their layouts here.
    GrillaFlex &g3 = f.area.MSFlexGrid3;
    g3.setCols(ColOtroConcepto::Columnas);
    g3.setRows(2);
    int retotales = 0;
    f.TotalizarRecargo = [&](clsTotales &t, Ventas::LlamadaTotalizar &l) {
        EXPECT_EQ(&t, f.totales.get());
        EXPECT_EQ(l.MSFlexGrid2, &f.area.MSFlexGrid2);
        ++retotales;
    };
    f.AgregoRegargo(Moneda(50));
    EXPECT_EQ(g3.TextMatrix(1, 0), QStringLiteral("Recargo"));
    EXPECT_EQ(retotales, 1);

    // The forced-price pass uses the line area's flags.
    GrillaFlex &g2 = f.area.MSFlexGrid2;
    g2.setCols(ColArticulo::Columnas); // entering the quantity cell reads the package unit, column 103
    g2.setRows(3);
    g2.setTextMatrix(1, 0, QStringLiteral("A1"));
    g2.setTextMatrix(1, 8, QStringLiteral("1"));
    f.AnalizaPrecioForzado = [&](QString &) { EXPECT_TRUE(f.area.mValidacionFinal); };
    EXPECT_TRUE(f.DatosValidos2());
    EXPECT_FALSE(f.area.mValidacionFinal);
    g2.setTextMatrix(1, 8, QStringLiteral("0"));
    f.LimpiarGrid();
    EXPECT_TRUE(g2.TextMatrix(1, 0).isEmpty());
}

} // namespace
