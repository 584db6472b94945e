// The sales form's sale condition field offscreen, on the engine of this run: leaving it with Enter
// shows the condition's due date under it; a new blank document is not left on the fiscal printer.
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

// The form is built with the fixture, before SetUp runs, but is loaded only in the test, when the
// schema and the condition row exist. The base SetUp must come first, since the insert needs its
// database.
class CondicionEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The stored key is padded with blanks to four characters, while the test enters a plain
        // "30"; the lookup has to match the two.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias, "
                                     "HabilitadoPara) VALUES ('  30', 'TREINTA DIAS', 30, 'V')"));
        prueba::abiertoPorOtraVentana(f, true);
    }
    FrmMvVadoza f;
};

TEST_F(CondicionEnFormulario, EnterEnLaCondicionMuestraElVencimiento)
{
    f.Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    ASSERT_TRUE(f.ramasCondicion);
    // The validation must hold the very object the form holds, otherwise the service replaced on
    // the next line would not reach the check.
    EXPECT_EQ(Ventas::RamasCondicionLista::instaladas(*f.validacion), f.ramasCondicion);
    f.ramasCondicion->servicios.CondicionVendedorValido = [] { return true; };
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("FECHA")))].Text =
        QStringLiteral("10/03/2026");
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("IdVendedor")))].Text.clear();
    const int condicion = f.estado.IndiceCampo(QStringLiteral("IDCOND_CPRA_VTA"));
    f.estado.txtfields[std::size_t(condicion)].Text = QStringLiteral("30");
    Ventas::CampoTxtfields caja(f.estado, condicion);
    // The field is checked directly through its state, with no key event sent to the box.
    f.ValidaControl(caja);
    EXPECT_FALSE(f.estado.mHayError) << dialogos->ultimo().texto.toStdString();
    ASSERT_TRUE(f.lblDescVencimiento);
    // 10 March plus 30 days: 21 days reach 31 March and the other 9 give 9 April.
    EXPECT_EQ(f.lblDescVencimiento->text(), QStringLiteral("09/04/2026"));

    // Raised by hand, so that Inicializa has something to lower.
    f.ramasCondicion->estado.mEnControladorFiscal = true;
    f.Inicializa();
    EXPECT_FALSE(f.ramasCondicion->estado.mEnControladorFiscal);
}

} // namespace
