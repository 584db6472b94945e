// The sales form offscreen: leaving a header field with Enter and committing a cell editor run the
// field validation, whose refusal keeps the flag set and shows its box.
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/tipos_documento.h"
#include "document/totales/clstotales.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// A loaded form with invoice types and no article lines. As in any such holder, the owning member
// comes before the reference because the reference is initialised from it.
struct FormularioDeFacturas {
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    FormularioDeFacturas()
    {
        prueba::abiertoPorOtraVentana(f);
        Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    }
};

// Two ways into the same validation: Enter on a header field and the commit of a cell editor. The
// first is refused by the rule of the field itself, the second by the company's missing VAT
// condition.
TEST(ValidacionEnFormulario, EnterEnLaCabeceraYEditorDeCelda)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    // Fields are found by their data name, so the test does not depend on their position in the
    // array.
    const int tipo = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("DOCUMENTOTIPO"));
    const int numero = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("DOCUMENTONUMERO"));
    // Type 1 is a CUIT here (no table is read).
    Vadoza::lineas(f).validacion->servicios.ValidaCuit = [](const QString &n, const QString &t) {
        // Only type 1 is put through the check digit; a number of any other type is accepted as it
        // is.
        return t.trimmed() != u"1" || ModGlobal::CuitValido(n);
    };
    Vadoza::marco(f).estado.txtfields[std::size_t(tipo)].Text = QStringLiteral("1");
    // The check digit is wrong by one. The usual weights 5,4,3,2,7,6,5,4,3,2 give a sum of 148;
    // 148 mod 11 is 5, and 11 - 5 = 6, so the number would have to end in 6.
    Vadoza::marco(f).estado.txtfields[std::size_t(numero)].Text = QStringLiteral("20-12345678-5");
    dialogos->responder(vbOK);
    // Code 13 is the Enter key.
    std::int16_t tecla = 13;
    Vadoza::encabezado(f).txtfields_KeyDown(numero, tecla, 0);
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));

    // The cell editors go through the same frame.
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa.clear();
    // The editor is shared by the columns of its grid; this property tells the validation which
    // column's rule applies.
    Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QStringLiteral("Cantidad"));
    Vadoza::lineas(f).area.txtEdit2.setText(QStringLiteral("2"));
    dialogos->responder(vbOK);
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    // The quantity 2 is not what is refused: the VAT condition was cleared above, and the text of
    // the box identifies that reason.
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se ha Informado la Condición de Iva")));
}

TEST(ValidacionEnFormulario, CeldaDeOtrosConceptos)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    // Totals the form already has are kept; new ones are made only when there are none.
    if (!Vadoza::totales(f).totales)
        Vadoza::totales(f).totales = std::make_shared<clsTotales>();
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid3;
    if (g.Cols() < ColOtroConcepto::Columnas)
        g.setCols(ColOtroConcepto::Columnas);
    g.setRows(2);
    // The validation writes to the grid's current row, so the data row has to be selected first;
    // row 0 is the heading.
    g.setRow(1);
    Vadoza::lineas(f).area.txtEdit3.setProperty("DataField", QStringLiteral("OCImporteSinIva"));
    Vadoza::lineas(f).area.txtEdit3.setText(QStringLiteral("100"));
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit3);
    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    // The line had no description, and accepting its amount fills in this placeholder.
    EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("..."));
    EXPECT_FALSE(g.TextMatrix(1, ColOtroConcepto::Importe).isEmpty());
}

// The replenishment button of an order note follows its account; an invoice leaves both toolbars
// as they are.
TEST(ValidacionEnFormulario, ReposicionDeLaNotaDePedido)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    Vadoza::marco(f).ajustesBlanco.mCuentaCtroDist = QStringLiteral("CD01");
    QAction *reposicion = Vadoza::menus(f).TBPedidosBotones[0];
    ASSERT_NE(reposicion, nullptr);
    // True only with both buttons pressed. The invoice case below tests for neither instead, since
    // the negation of this would also accept one of them pressed.
    const auto pulsados = [&f] {
        return Vadoza::menus(f).TbarImpBotones[1]->isChecked() &&
               Vadoza::menus(f).TbarImpBotones[2]->isChecked();
    };
    const int cuenta = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CUENTA"));
    // Replaces the loaded types, so that index 0 is the invoice and index 1 the order note.
    Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                                     Ventas::ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP"))};
    Vadoza::marco(f).estado.SeleccionaTC(0);
    Vadoza::menus(f).TbarImpBotones[1]->setChecked(false);
    Vadoza::menus(f).TbarImpBotones[2]->setChecked(false);
    // The buttons start released and the action disabled, so whatever changes later comes from
    // HabilitaReposicion.
    reposicion->setEnabled(false);
    // Lower case against the configured CD01: the comparison must ignore case for the order note
    // to match below.
    Vadoza::marco(f).estado.txtfields[std::size_t(cuenta)].Text = QStringLiteral("cd01");
    Vadoza::encabezado(f).HabilitaReposicion();
    EXPECT_FALSE(reposicion->isEnabled());
    EXPECT_FALSE(Vadoza::menus(f).TbarImpBotones[1]->isChecked() ||
                 Vadoza::menus(f).TbarImpBotones[2]->isChecked());

    Vadoza::marco(f).estado.SeleccionaTC(1);
    Vadoza::encabezado(f).HabilitaReposicion();
    EXPECT_TRUE(reposicion->isEnabled());
    EXPECT_TRUE(pulsados());

    // Still an order note, but for another account: the button has to be disabled again, not just
    // left as the earlier match set it.
    Vadoza::marco(f).estado.txtfields[std::size_t(cuenta)].Text = QStringLiteral("C15");
    Vadoza::encabezado(f).HabilitaReposicion();
    EXPECT_FALSE(reposicion->isEnabled());
}

} // namespace
