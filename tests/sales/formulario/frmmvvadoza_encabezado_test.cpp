// The sales form's header widgets offscreen: the currency combo settles the currency through the
// header routine and goes back on a refused re-pricing; the customer line and the exempt boxes
// follow the routines.
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Builds a real form with two routines replaced by stubs: one counts re-pricings, the other quotes
// a rate derived from the currency code. The single test then works the header in both directions,
// putting values in the state and reading the widgets, and operating widgets and reading the state
// and document. The stubs are installed before the form is created, and the previous routines are
// put back once the scope holding the form has closed.
struct PreciosContados : Ventas::PreciosLineasVentas {
    int *veces;
    explicit PreciosContados(int *v) : veces(v) {}
    void TotalizarDetalleArticulos(bool, int, const QString &) override { ++*veces; }
};

// The rate of every currency: its code times 100.
struct CotizacionFija : Ventas::ClientesVentas {
    Moneda ObtieneCotizacion(QString &CodMoneda, QString &, bool *SinFila) override
    {
        // The flag is an optional output, so it is written only when the caller passed a pointer.
        // This stub never reports a missing row.
        if (SinFila)
            *SinFila = false;
        // Code "1" gives 100 and "2" gives 200, the two figures the tooltips must show. A code
        // that is not a number would give 0, because toInt returns 0 on failure.
        return Moneda(CodMoneda.trimmed().toInt() * 100);
    }
};

TEST(FrmMvVadozaEncabezado, MonedaClienteYExentos)
{
    int repreciados = 0;
    // The stub keeps a pointer to the counter, so the counter is declared first and outlives it.
    auto anterior = Ventas::fijarPreciosLineas(std::make_unique<PreciosContados>(&repreciados));
    auto anteriorClientes = Ventas::fijarClientesVentas(std::make_unique<CotizacionFija>());
    {
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Vadoza::marco(f).estado.CmbMoneda.List =
            QStringList{QStringLiteral("Pesos"), QStringLiteral("Dolares")};
        Vadoza::encabezado(f).EncabezadoBlanco();
        EncabezadoVentasVista &v = *Vadoza::encabezado(f).vistaEncabezado;
        EXPECT_EQ(v.CmbMoneda->count(), 2);
        EXPECT_EQ(v.CmbMoneda->currentIndex(), 0);
        EXPECT_EQ(Vadoza::marco(f).doc.mMoneda, QStringLiteral("1"));
        EXPECT_EQ(Vadoza::marco(f).estado.mMonedaAnterior, QStringLiteral("1"));
        EXPECT_EQ(v.CmbMoneda->toolTip(),
                  QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: 100"));

        // With an article line, a refused change puts the combo back on the currency of the lines.
        Vadoza::lineas(f).area.MSFlexGrid2.setRows(std::max(2, Vadoza::lineas(f).area.MSFlexGrid2.Rows()));
        // Row 1 is sure to exist: the line above grows the grid to at least two rows and keeps a
        // larger count if there is one.
        Vadoza::lineas(f).area.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("A1"));
        {
            DialogosDePrueba dialogos;
            dialogos->responder(vbNo);
            v.CmbMoneda->setCurrentIndex(1);
            // QComboBox emits activated only for a choice made by the user, so setCurrentIndex
            // alone would not run the handler under test.
            emit v.CmbMoneda->activated(1);
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion!"));
        }
        EXPECT_EQ(v.CmbMoneda->currentIndex(), 0);
        EXPECT_EQ(Vadoza::marco(f).doc.mMoneda, QStringLiteral("1"));
        EXPECT_EQ(repreciados, 0);
        {
            DialogosDePrueba dialogos;
            dialogos->responder(vbYes);
            v.CmbMoneda->setCurrentIndex(1);
            emit v.CmbMoneda->activated(1);
        }
        EXPECT_EQ(v.CmbMoneda->currentIndex(), 1);
        EXPECT_EQ(Vadoza::marco(f).doc.mMoneda, QStringLiteral("2"));
        // The count is still 1 after both attempts, so the refused change re-priced nothing and
        // the accepted one re-priced once.
        EXPECT_EQ(repreciados, 1);
        EXPECT_EQ(v.CmbMoneda->toolTip(),
                  QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: 200"));

        Vadoza::marco(f).estado.TxtCliente = QStringLiteral("C001 TALLER");
        Vadoza::encabezado(f).Blanquea_Encabezado();
        EXPECT_EQ(v.TxtCliente->text(), QStringLiteral("..."));
        Vadoza::encabezado(f).ChkCambiar(1);
        EXPECT_TRUE(v.ChkInsumosExentos->isChecked() && v.ChkServiciosExentos->isChecked() &&
                    v.ChkOtrosExentos->isChecked());
        // This goes from widget to state, the opposite of the ChkCambiar call above.
        v.ChkOtrosExentos->setChecked(false);
        EXPECT_EQ(Vadoza::marco(f).estado.ChkOtrosExentos, 0) << "the operator's tick reaches the state";
        Vadoza::encabezado(f).NumerosEnabled(false);
        EXPECT_FALSE(
            Vadoza::encabezado(f)
                .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("NUMERO")))]
                ->isEnabled());

        // Only the state is written here; mostrarEncabezado has to carry the text to the label
        // with the same index.
        Vadoza::marco(f).estado.LblDesc[Ventas::LblDescIdLista] = QStringLiteral("Lista mayorista");
        Vadoza::encabezado(f).mostrarEncabezado();
        EXPECT_EQ(v.LblDesc[Ventas::LblDescIdLista]->text(), QStringLiteral("Lista mayorista"));
    }
    // The form is already destroyed here, so the stubs can go without leaving it a dangling
    // routine.
    Ventas::fijarPreciosLineas(std::move(anterior));
    Ventas::fijarClientesVentas(std::move(anteriorClientes));
}

} // namespace
