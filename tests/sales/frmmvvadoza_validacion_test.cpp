// The sales form offscreen: leaving a header field with Enter and committing a cell editor run the
// field validation, whose refusal keeps the flag set and shows its box.
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/tipos_documento.h"
#include "document/totales/clstotales.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

struct FormularioDeFacturas {
    FrmMvVadoza f;
    FormularioDeFacturas()
    {
        prueba::abiertoPorOtraVentana(f);
        f.Load(prueba::entornoDeFacturas());
    }
};

TEST(ValidacionEnFormulario, EnterEnLaCabeceraYEditorDeCelda)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    const int tipo = f.estado.IndiceCampo(QStringLiteral("DOCUMENTOTIPO"));
    const int numero = f.estado.IndiceCampo(QStringLiteral("DOCUMENTONUMERO"));
    // Type 1 is a CUIT here (no table is read).
    f.validacion->servicios.ValidaCuit = [](const QString &n, const QString &t) {
        return t.trimmed() != u"1" || ModGlobal::CuitValido(n);
    };
    f.estado.txtfields[std::size_t(tipo)].Text = QStringLiteral("1");
    f.estado.txtfields[std::size_t(numero)].Text = QStringLiteral("20-12345678-5");
    dialogos->responder(vbOK);
    std::int16_t tecla = 13;
    f.txtfields_KeyDown(numero, tecla, 0);
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));

    // The cell editors go through the same frame.
    f.ajustesBlanco.mCondIvaEmpresa.clear();
    f.area.txtEdit2.setProperty("DataField", QStringLiteral("Cantidad"));
    f.area.txtEdit2.setText(QStringLiteral("2"));
    dialogos->responder(vbOK);
    f.CampoValida(f.area.txtEdit2);
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se ha Informado la Condición de Iva")));
}

TEST(ValidacionEnFormulario, CeldaDeOtrosConceptos)
{
    FormularioDeFacturas x;
    FrmMvVadoza &f = x.f;
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    if (!f.totales)
        f.totales = std::make_shared<clsTotales>();
    GrillaFlex &g = f.area.MSFlexGrid3;
    if (g.Cols() < ColOtroConcepto::Columnas)
        g.setCols(ColOtroConcepto::Columnas);
    g.setRows(2);
    g.setRow(1);
    f.area.txtEdit3.setProperty("DataField", QStringLiteral("OCImporteSinIva"));
    f.area.txtEdit3.setText(QStringLiteral("100"));
    f.CampoValida(f.area.txtEdit3);
    EXPECT_FALSE(f.estado.mHayError);
    EXPECT_EQ(g.TextMatrix(1, ColOtroConcepto::Detalle), QStringLiteral("..."));
    EXPECT_FALSE(g.TextMatrix(1, ColOtroConcepto::Importe).isEmpty());
}

} // namespace
