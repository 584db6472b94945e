// The sales form offscreen: its length cell recalculates a lumber-yard line through the form's line
// recalculation (price per piece of the new length) and gives the line its equivalent quantity.
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

TEST(LineaEnFormulario, ElLargoRecalculaPrecioYCantidadEquivalente)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    prueba::abiertoPorOtraVentana(f);
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    ModGlobal::gMaderera = true;
    ModGlobal::gMadTiras = QStringLiteral("TI");
    ModGlobal::gMadML = QStringLiteral("ML");
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    Vadoza::marco(f)
        .estado.txtfields.at(std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CONDICIONIVA"))))
        .Text = QStringLiteral("1"); // letter "A"
    GrillaFlex &g = prueba::lineaDeArticulos(f);
    // The starting line is 10 pieces of length 4 at 24 each, which is 6 per unit of length.
    const std::pair<int, const char *> celdas[] = {
        {ColArticulo::Codigo, "A1"},       {ColArticulo::Cantidad, "10"},      {ColArticulo::Unidad, "TI"},
        {ColArticulo::UnidadPrecio, "TI"}, {ColArticulo::ImporteUnidad, "24"}, {ColArticulo::Largo, "4"},
        {ColArticulo::TasaIVA, "21"},      {ColArticulo::Exento, "0"}};
    for (const auto &[col, texto] : celdas)
        g.setTextMatrix(1, col, QString::fromLatin1(texto));

    // The edit box serves several columns; its DataField property tells CampoValida which one is
    // being validated.
    Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QStringLiteral("LARGO"));
    Vadoza::lineas(f).area.txtEdit2.setText(QStringLiteral("3"));
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
    // The globals outlive the form, so they are put back before the checks.
    ModGlobal::gMaderera = false;
    ModGlobal::gMadTiras.clear();
    ModGlobal::gMadML.clear();

    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    // 24 / 4 × 3 gives 18 per piece.
    EXPECT_EQ(Moneda::desdeTexto(g.TextMatrix(1, ColArticulo::PrecioUnitario)), Moneda(18));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::CantidadEquiv), QStringLiteral("7,5")); // 10 / 4 × 3
    // 10 pieces × 18 make 180; the 21 % tax is not in this total.
    EXPECT_EQ(Moneda::desdeTexto(g.TextMatrix(1, ColArticulo::Total)), Moneda(180));
}

} // namespace
