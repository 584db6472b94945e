// The sales form's sale condition field offscreen, on the engine of this run: leaving it with Enter
// shows the condition's due date under it; a new blank document is not left on the fiscal printer.
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

// Keeps one sale condition of 30 days in the table, so the due date can be worked out by hand from
// the document date.
class CondicionEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The code is stored padded to four characters, while the test types it as plain 30; the
        // lookup has to bridge the two.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias, "
                                     "HabilitadoPara) VALUES ('  30', 'TREINTA DIAS', 30, 'V')"));
        prueba::abiertoPorOtraVentana(f, true);
    }
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
};

TEST_F(CondicionEnFormulario, EnterEnLaCondicionMuestraElVencimiento)
{
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    ASSERT_TRUE(Vadoza::encabezado(f).ramasCondicion);
    // The validation must hold the very object the form holds; otherwise the service replaced
    // below would not be the one that runs.
    EXPECT_EQ(Ventas::RamasCondicionLista::instaladas(*Vadoza::lineas(f).validacion),
              Vadoza::encabezado(f).ramasCondicion);
    // The check between condition and seller is answered yes, and the seller is left empty further
    // down, so only the condition decides the outcome.
    Vadoza::encabezado(f).ramasCondicion->servicios.CondicionVendedorValido = [] { return true; };
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("FECHA")))]
        .Text = QStringLiteral("10/03/2026");
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IdVendedor")))]
        .Text.clear();
    const int condicion = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("IDCOND_CPRA_VTA"));
    Vadoza::marco(f).estado.txtfields[std::size_t(condicion)].Text = QStringLiteral("30");
    // Wraps the state's field by its index, so validation works on the text set above and not on a
    // widget.
    Ventas::CampoTxtfields caja(Vadoza::marco(f).estado, condicion);
    Vadoza::lineas(f).ValidaControl(caja);
    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError) << dialogos->ultimo().texto.toStdString();
    ASSERT_TRUE(Vadoza::encabezado(f).lblDescVencimiento);
    // 10/03/2026 plus 30 days: 21 days reach 31/03 and the other 9 end on 09/04/2026.
    EXPECT_EQ(Vadoza::encabezado(f).lblDescVencimiento->text(), QStringLiteral("09/04/2026"));

    // Raised by hand, so that the check after Inicializa shows the new document clearing it and
    // not a flag that was never set.
    Vadoza::encabezado(f).ramasCondicion->estado.mEnControladorFiscal = true;
    Vadoza::marco(f).Inicializa();
    EXPECT_FALSE(Vadoza::encabezado(f).ramasCondicion->estado.mEnControladorFiscal);
}

} // namespace
