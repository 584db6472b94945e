// The sales form offscreen: leaving a header field with Enter and committing a cell editor run the
// field validation, whose refusal keeps the flag set and shows its box.
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/tipos_documento.h"
#include "document/totales/clstotales.h"
#include "sales/arranque/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// Marked as opened from another window before the load, in that order; each test starts from a
// form of its own.
struct FormularioDeFacturas {
    FrmMvVadoza f;
    FormularioDeFacturas()
    {
        prueba::abiertoPorOtraVentana(f);
        f.Load(prueba::entornoDeFacturas());
    }
};

// The same validation is reached by two ways, the Enter key on a header field and a cell editor's
// commit, and each refusal must set the flag and show its text.
TEST(ValidacionEnFormulario, EnterEnLaCabeceraYEditorDeCelda)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    // Given so that the number's own check is reached; the second half clears it to provoke the
    // refusal for the missing condition.
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    const int tipo = f.estado.IndiceCampo(QStringLiteral("DOCUMENTOTIPO"));
    const int numero = f.estado.IndiceCampo(QStringLiteral("DOCUMENTONUMERO"));
    // Type 1 is a CUIT here (no table is read).
    f.validacion->servicios.ValidaCuit = [](const QString &n, const QString &t) {
        // Other types pass unchecked; type 1 goes through the real check digit rule.
        return t.trimmed() != u"1" || ModGlobal::CuitValido(n);
    };
    f.estado.txtfields[std::size_t(tipo)].Text = QStringLiteral("1");
    // The last digit is wrong: the weighted sum of 2012345678 is 148, which leaves 5 over 11, so
    // the right digit would be 11 - 5 = 6.
    f.estado.txtfields[std::size_t(numero)].Text = QStringLiteral("20-12345678-5");
    dialogos->responder(vbOK);
    std::int16_t tecla = 13;
    f.txtfields_KeyDown(numero, tecla, 0);
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));

    // The cell editors go through the same frame.
    f.ajustesBlanco.mCondIvaEmpresa.clear();
    // The DataField property tells the validation which cell is being committed.
    f.area.txtEdit2.setProperty("DataField", QStringLiteral("Cantidad"));
    f.area.txtEdit2.setText(QStringLiteral("2"));
    dialogos->responder(vbOK);
    f.CampoValida(f.area.txtEdit2);
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se ha Informado la Condición de Iva")));
}

// An amount typed on an empty line is accepted, fills the missing detail with "..." and puts an
// amount in the line's total column.
TEST(ValidacionEnFormulario, CeldaDeOtrosConceptos)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    // The line's amounts need the totals object, so one is made if the load left none.
    if (!f.totales)
        f.totales = std::make_shared<clsTotales>();
    GrillaFlex &g = f.area.MSFlexGrid3;
    if (g.Cols() < ColOtroConcepto::Columnas)
        g.setCols(ColOtroConcepto::Columnas);
    // Row 0 is the heading; row 1 is the line the editor belongs to and must be current.
    g.setRows(2);
    g.setRow(1);
    f.area.txtEdit3.setProperty("DataField", QStringLiteral("OCImporteSinIva"));
    f.area.txtEdit3.setText(QStringLiteral("100"));
    f.CampoValida(f.area.txtEdit3);
    EXPECT_FALSE(f.estado.mHayError);
    EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("..."));
    EXPECT_FALSE(g.TextMatrix(1, ColOtroConcepto::Importe).isEmpty());
}

// The replenishment button of an order note follows its account; an invoice leaves both toolbars
// as they are.
TEST(ValidacionEnFormulario, ReposicionDeLaNotaDePedido)
{
    // The invoice comes first with the buttons switched off, so a change made for it would show.
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    f.ajustesBlanco.mCuentaCtroDist = QStringLiteral("CD01");
    QAction *reposicion = f.TBPedidosBotones[0];
    ASSERT_NE(reposicion, nullptr);
    const auto pulsados = [&f] {
        return f.TbarImpBotones[1]->isChecked() && f.TbarImpBotones[2]->isChecked();
    };
    const int cuenta = f.estado.IndiceCampo(QStringLiteral("CUENTA"));
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                      Ventas::ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP"))};
    f.estado.SeleccionaTC(0);
    f.TbarImpBotones[1]->setChecked(false);
    f.TbarImpBotones[2]->setChecked(false);
    reposicion->setEnabled(false);
    // Typed in lower case against the configured CD01: the comparison ignores case.
    f.estado.txtfields[std::size_t(cuenta)].Text = QStringLiteral("cd01");
    f.HabilitaReposicion();
    EXPECT_FALSE(reposicion->isEnabled());
    EXPECT_FALSE(f.TbarImpBotones[1]->isChecked() || f.TbarImpBotones[2]->isChecked());

    f.estado.SeleccionaTC(1);
    f.HabilitaReposicion();
    EXPECT_TRUE(reposicion->isEnabled());
    EXPECT_TRUE(pulsados());

    // Another account on the same order note takes the button away again.
    f.estado.txtfields[std::size_t(cuenta)].Text = QStringLiteral("C15");
    f.HabilitaReposicion();
    EXPECT_FALSE(reposicion->isEnabled());
}

} // namespace
