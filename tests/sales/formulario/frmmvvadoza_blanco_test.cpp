// The sales form's blank document offscreen: tabs hidden by the settings and the totals tab
// selected, the tab captions, the setting read again at the next blank document, the header phase.
#include "controls/utiljix.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

namespace {

Ventas::EntornoCarga entornoCon(std::shared_ptr<QHash<QString, QString>> ajustes)
{
    return prueba::entornoDeFormulario(
        [ajustes](const QString &k) { return ajustes->value(k, QStringLiteral(" ")); }, {"FC", "NP"});
}

TEST(FrmMvVadozaBlanco, PestanasSegunAjustesLeidosEnCadaDocumento)
{
    auto ajustes = std::make_shared<QHash<QString, QString>>();
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).Load(entornoCon(ajustes));
    EXPECT_TRUE(Vadoza::lineas(f).SSTab1->isTabVisible(0) && Vadoza::lineas(f).SSTab1->isTabVisible(1) &&
                Vadoza::lineas(f).SSTab1->isTabVisible(2));
    // The caption with its Alt letter: «Detalle De &Artículos» shows as «Detalle De Artículos».
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->tabText(1), QStringLiteral("Detalle De &Artículos"));

    for (const char *k : {"NoUsaServicios", "NoUsaArticulos", "NoUsaOtrosConceptos"})
        ajustes->insert(QString::fromUtf8(k), QStringLiteral("SI"));
    Vadoza::marco(f).Inicializa();
    EXPECT_FALSE(Vadoza::lineas(f).SSTab1->isTabVisible(0) || Vadoza::lineas(f).SSTab1->isTabVisible(1) ||
                 Vadoza::lineas(f).SSTab1->isTabVisible(2));
    EXPECT_EQ(Vadoza::lineas(f).SSTab1->currentIndex(), 3);

    // Header phase: only the account of the header fields takes input; saving is not possible.
    const int cuenta = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CUENTA"));
    const int numero = Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("NUMERO"));
    EXPECT_TRUE(Vadoza::encabezado(f).txtfields[std::size_t(cuenta)]->isEnabled());
    EXPECT_FALSE(Vadoza::encabezado(f).txtfields[std::size_t(numero)]->isEnabled());
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->GrabarEnabled().CBool());
    EXPECT_TRUE(Vadoza::menus(f).UtilJix1->NuevoEnabled().CBool());

    Vadoza::marco(f).DetalleOn(true);
    EXPECT_TRUE(Vadoza::encabezado(f).txtfields[std::size_t(numero)]->isEnabled());
    EXPECT_TRUE(Vadoza::menus(f).UtilJix1->GrabarEnabled().CBool());
    EXPECT_FALSE(Vadoza::menus(f).UtilJix1->CerrarEnabled().CBool());
}

// A new document on a fiscal workstation clears what the printer holds open and then opens its
// port; a workstation without a fiscal printer does neither.
TEST(FrmMvVadozaBlanco, ElDocumentoNuevoLimpiaLaImpresoraFiscalYAbreSuPuerto)
{
    QStringList pasos;
    Ventas::Fiscal().CancelaComprobanteAbierto = [&pasos] { pasos << QStringLiteral("limpia"); };
    Ventas::Fiscal().AbrePuertoFiscal = [&pasos] { pasos << QStringLiteral("abre"); };
    for (const bool fiscal : {true, false}) {
        SCOPED_TRACE(fiscal);
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        Ventas::EntornoCarga e = entornoCon(std::make_shared<QHash<QString, QString>>());
        e.LeeImpresoraFiscal = [fiscal] { return fiscal; };
        Vadoza::marco(f).Load(std::move(e));
        pasos.clear();
        Vadoza::marco(f).Inicializa();
        EXPECT_EQ(pasos,
                  fiscal ? (QStringList{QStringLiteral("limpia"), QStringLiteral("abre")}) : QStringList());
    }
}

} // namespace
