// The sales form offscreen, on the engine of this run: the grid totals and the list-change question reach the
// form's grids, label and dialogs through the validation's seams.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/instalar_ui.h"
#include "sales/lineas/totales_grillas.h"
#include "sales/totales/estado_totales.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

// The totals engine reads the company's settings and perceptions: a database of this run's engine.
class TotalesGrillasEnFormulario : public prueba::ConEsquema {};

// A loaded form with one article line. Members are initialised in the order declared, so the owner
// must stay ahead of the reference taken from it. The reference is valid only while this object
// lives.
struct FormularioConLineaDeArticulos {
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    FormularioConLineaDeArticulos()
    {
        prueba::abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC"}));
        // With this value blank, field validation refuses with the missing VAT condition message,
        // so the tests that need validation to proceed fill it in.
        Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        prueba::lineaDeArticulos(f);
    }
};

TEST_F(TotalesGrillasEnFormulario, OtrosConceptosMuestranElTotal)
{
    FormularioConLineaDeArticulos x;
    FrmMvVadoza &f = x.f;
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid3;
    // Row 0 is the heading, so two rows leave one line for data.
    g.setRows(2);
    g.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
    g.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("250"));
    // With a rate of -1 no tax is added: the 250 without VAT must come out as an amount of 250.
    g.setTextMatrix(1, ColOtroConcepto::TasaIVA, QStringLiteral("-1"));
    // The service is a function object that the form has to connect; calling an empty one would
    // throw.
    ASSERT_TRUE(Vadoza::lineas(f).validacion->servicios.TotalizarDetalleOtrosConceptos);
    Vadoza::lineas(f).validacion->servicios.TotalizarDetalleOtrosConceptos(QStringLiteral("1"),
                                                                           QStringLiteral("4"));
    EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Importe), QStringLiteral("250"));
    // Only the start is compared, which leaves the decimals of the label open.
    EXPECT_TRUE(Vadoza::totales(f).LblTotal->text().startsWith(QStringLiteral("250")))
        << Vadoza::totales(f).LblTotal->text().toStdString();

    Vadoza::totales(f).totalesGrillas->EliminaRecargo(); // no surcharge row: nothing blanked
    EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
}

// The program hands the totals dialog the open form's other-concepts grid: its card-surcharge rows
// reach the totals; with the form closed there is no grid.
TEST_F(TotalesGrillasEnFormulario, ElDialogoDeTotalesVeElRecargoDelFormularioAbierto)
{
    // Done before any form exists, as the program does at start-up; the lookup of the open form's
    // grid is checked after it.
    SalesUi::instalar();
    {
        // The inner block destroys the form at its end, so the last check runs with no form open.
        FormularioConLineaDeArticulos x;
        GrillaFlex &g = Vadoza::lineas(x.f).area.MSFlexGrid3;
        g.setRows(3);
        // A line that must not count as surcharge. If it did, the totals would be 121 + 60,5 =
        // 181,5 with tax and 100 + 50 = 150 without, instead of 121 and 100.
        g.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
        g.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("50"));
        g.setTextMatrix(1, ColOtroConcepto::Importe, QStringLiteral("60,5"));
        g.setTextMatrix(2, ColOtroConcepto::Detalle, QStringLiteral("Recargo"));
        g.setTextMatrix(2, ColOtroConcepto::ImporteSinIVA, QStringLiteral("100"));
        g.setTextMatrix(2, ColOtroConcepto::Importe, QStringLiteral("121"));
        ASSERT_EQ(Ventas::MSFlexGrid3(), &g);
        // The totals state is handed no grid here; it has to find the open form's one by itself.
        Ventas::EstadoTotales t;
        t.CalcularTotales(true, true);
        EXPECT_EQ(t.mImporteRecargoTJT, Moneda(121));
        EXPECT_EQ(t.mImporteRecargoTJTSinIVA, Moneda(100));
    }
    EXPECT_EQ(Ventas::MSFlexGrid3(), nullptr);
}

// Answering No must leave the line untouched. The price 55 is typed in by the test, so any
// recalculation from a price list would be likely to show as a different value.
TEST_F(TotalesGrillasEnFormulario, CambioDeListaPreguntaPorElFormulario)
{
    FormularioConLineaDeArticulos x;
    FrmMvVadoza &f = x.f;
    Vadoza::lineas(f).area.MSFlexGrid2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    Vadoza::lineas(f).area.MSFlexGrid2.setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("55"));
    ASSERT_TRUE(Vadoza::encabezado(f).ramasCondicion->servicios.ValidoSiRecalculaArticulos);
    DialogosDePrueba dialogos;
    // Queued before the call, which does not return until the question has been answered.
    dialogos->responder(vbNo);
    Vadoza::encabezado(f).ramasCondicion->servicios.ValidoSiRecalculaArticulos(true);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::PrecioUnitario),
              QStringLiteral("55"));
    // The flag that marks a walk over the grid must be down again after a refusal as well, not
    // only after a full recalculation.
    EXPECT_FALSE(Vadoza::lineas(f).banderasLineas.mRecorriendoGrilla);
}

} // namespace
