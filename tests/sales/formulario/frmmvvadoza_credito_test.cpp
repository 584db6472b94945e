// The sales form's credit limit check, card surcharge line and line checks joined to its state:
// the form's grids, totals object, document variables and line-area flags.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

class FrmMvVadozaCredito : public prueba::ConEsquema {};

TEST_F(FrmMvVadozaCredito, ReglasSobreElEstadoDelFormulario)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::totales(f).totales = std::make_shared<clsTotales>();
    Vadoza::totales(f).totales->mTotal = Moneda(150);
    Vadoza::totales(f).totales->mTotalCobrado = Moneda(20);
    Vadoza::lineas(f).serviciosCredito.ExisteCliPro = [this](const QString &, QString &, ADODB::Recordset &rs,
                                                             bool, int) {
        rs.Open(QStringLiteral(
                    "SELECT 400 AS LIMITE_CREDITO, '' AS idvendedor1, 0 AS Limite_Credito1, "
                    "'' AS idvendedor2, 0 AS Limite_Credito2, '' AS idvendedor3, 0 AS Limite_Credito3, "
                    "'' AS idvendedor4, 0 AS Limite_Credito4, '' AS idvendedor5, 0 AS Limite_Credito5"),
                db->gCnn());
        return true;
    };
    Vadoza::lineas(f).serviciosCredito.ObtieneSaldoCuenta = [](QString &, const QString &) {
        return Moneda(300);
    };
    Vadoza::marco(f).ajustesBlanco.mLimiteSinCheques = true;
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QString cuenta = QStringLiteral("C1");
        EXPECT_TRUE(Vadoza::lineas(f).CreditoExcedido(cuenta)); // 300 + 150 - 20 above 400
        EXPECT_TRUE(Vadoza::marco(f).doc.mCreditoExcedidoAvisado);
        EXPECT_FALSE(Vadoza::encabezado(f).CmdSaldo.isEmpty());
    }

    // The surcharge goes to the form's other-concepts grid and re-totals its engine. The form is not
    // loaded: its grids get the columns of their layouts here.
    GrillaFlex &g3 = Vadoza::lineas(f).area.MSFlexGrid3;
    g3.setCols(ColOtroConcepto::Columnas);
    g3.setRows(2);
    int retotales = 0;
    Vadoza::totales(f).TotalizarRecargo = [&](clsTotales &t, Ventas::LlamadaTotalizar &l) {
        EXPECT_EQ(&t, Vadoza::totales(f).totales.get());
        EXPECT_EQ(l.MSFlexGrid2, &Vadoza::lineas(f).area.MSFlexGrid2);
        ++retotales;
    };
    Vadoza::totales(f).AgregoRegargo(Moneda(50));
    EXPECT_EQ(g3.TextMatrix(1, 0), QStringLiteral("Recargo"));
    EXPECT_EQ(retotales, 1);

    // The forced-price pass uses the line area's flags.
    GrillaFlex &g2 = Vadoza::lineas(f).area.MSFlexGrid2;
    g2.setCols(ColArticulo::Columnas); // entering the quantity cell reads the package unit, column 103
    g2.setRows(3);
    g2.setTextMatrix(1, 0, QStringLiteral("A1"));
    g2.setTextMatrix(1, 8, QStringLiteral("1"));
    Vadoza::lineas(f).AnalizaPrecioForzado = [&](QString &) {
        EXPECT_TRUE(Vadoza::lineas(f).area.mValidacionFinal);
    };
    EXPECT_TRUE(Vadoza::grabacion(f).DatosValidos2());
    EXPECT_FALSE(Vadoza::lineas(f).area.mValidacionFinal);
    g2.setTextMatrix(1, 8, QStringLiteral("0"));
    Vadoza::lineas(f).LimpiarGrid();
    EXPECT_TRUE(g2.TextMatrix(1, 0).isEmpty());
}

} // namespace
