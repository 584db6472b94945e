// The sales form offscreen with a launch mode: the load runs the launch modes and the trip of the
// command line, and the controls show what they set.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"

#include "sales/entorno_formulario_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// Loading the form with a launch mode and a trip in its command line must leave both visible in
// the controls. The configuration and the command line are set before Load, because that one call
// reads them and carries the result into the header, lines, totals and launch state.
TEST(FrmMvVadozaLanzamiento, ModoElectronicoYViajeDeLaLineaDeComando)
{
    // A key missing from this table is answered with one space, not with an empty text.
    const QHash<QString, QString> ajustes = {{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("SI")},
                                             {QStringLiteral("PV_eFactura"), QStringLiteral("3")}};
    Ventas::EntornoCarga e = prueba::entornoDeFormulario(
        [ajustes](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); }, {"FC"});

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    // The semicolon separates the two parameters and the bar ends the trip, so mViaje becomes
    // 0001000000027R.
    Vadoza::marco(f).estado.gLineaDeComando =
        QStringLiteral("@ParametroAdicional=FacturaElectronica;@VIAJE=0001000000027R|");
    Vadoza::marco(f).Load(e);
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->count(), 3);
    EXPECT_EQ(Vadoza::encabezado(f).CmbTC->currentIndex(), 0);
    EXPECT_TRUE(Vadoza::encabezado(f).CmbTC->currentText().endsWith(QStringLiteral("EFC")));
    // The configured point of sale "3" is shown padded to four digits.
    EXPECT_EQ(Vadoza::encabezado(f)
                  .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("SUCURSAL")))]
                  ->text(),
              QStringLiteral("0003"));
    EXPECT_TRUE(Vadoza::marco(f).lanzamiento.mModoFacturaElectronica);
    EXPECT_TRUE(Vadoza::lineas(f).cmn.esElectronica);
    EXPECT_TRUE(Vadoza::totales(f).LblTotal->styleSheet().contains(QStringLiteral("#0000ff")));
    EXPECT_EQ(Vadoza::marco(f).lanzamiento.mViaje, QStringLiteral("0001000000027R"));
    EXPECT_TRUE(Vadoza::encabezado(f).txtReparto->isEnabled());
    // The load leaves this global set, and it would reach the next form loaded.
    ModGlobal::gParametroAdicional.clear();
}

} // namespace
