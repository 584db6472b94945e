// The quantities of an article line in packages, cubic metres and kilograms, and the unit conversion
// they go through.

#include "document/stock/stock.h"
#include "document/stock/stock_insumos.h"

#include "document/grilla/columnas_grilla.h"
#include "document/servicios/textos_documento.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

namespace Stock {

namespace {

// A test's own conversion or stock query; none at the start of each test (the real ones then).
KD_GLOBAL(ConversionCantidad, g_conversion);
KD_GLOBAL(ConsultaStock, g_controlStock);

using TextosDocumento::igual;

} // namespace

double ConvierteCantidadUnidad(const QString &articulo, const QString &deUnidad, double cantidad,
                               const QString &aUnidad)
{
    // A replacement gets the arguments untouched, zero quantities and equal units included, since
    // those shortcuts belong to the real conversion.
    if (g_conversion)
        return g_conversion(articulo, deUnidad, cantidad, aUnidad);
    return ConvierteCantidadPorEquivalencias(articulo, deUnidad, cantidad, aUnidad);
}

ConversionCantidad fijarConvierteCantidadUnidad(ConversionCantidad conversion)
{
    // Moved out before the new one goes in, so the caller can hand the result back later to
    // restore it; an empty result means the real conversion was in place.
    ConversionCantidad anterior = std::move(g_conversion);
    g_conversion = std::move(conversion);
    return anterior;
}

void ControlStock(const QString &deposito, const QString &articulo, const QString &unidad, double &stock)
{
    // Either query writes straight into the caller's variable, so one that sets nothing leaves the
    // earlier value there.
    if (g_controlStock)
        g_controlStock(deposito, articulo, unidad, stock);
    else
        ControlStockDeSaldos(deposito, articulo, unidad, stock);
}

ConsultaStock fijarControlStock(ConsultaStock consulta)
{
    ConsultaStock anterior = std::move(g_controlStock);
    g_controlStock = std::move(consulta);
    return anterior;
}

void StockDeLineasTraidas(GrillaFlex &grilla, const QString &deposito, const StockDeLinea &consulta)
{
    // Settled once for all rows; the setting is read only when the document brings no warehouse.
    QString documento = deposito.trimmed();
    if (documento.isEmpty())
        documento = ModGlobal::Cfg(QStringLiteral("DepositoDefault")).trimmed();
    const StockDeLinea stockDe =
        consulta ? consulta : [](const QString &d, const QString &a, const QString &u) {
            // Starts at 0 because ControlStock may leave its argument as it came. This default
            // query always returns a number, so only a caller's own query can leave a cell blank.
            double stock = 0;
            ControlStock(d, a, u, stock);
            return std::optional<double>(stock);
        };
    for (int r = 1; r < grilla.Rows(); ++r) {
        const QString codigo = grilla.TextMatrix(r, ColArticulo::Codigo).trimmed();
        // Only a blank cell is filled: one that already reads "0" counts as known stock and stays.
        if (codigo.isEmpty() || !grilla.TextMatrix(r, ColArticulo::StockDisponible).trimmed().isEmpty())
            continue;
        const QString linea = grilla.TextMatrix(r, ColArticulo::Deposito).trimmed();
        const std::optional<double> stock =
            stockDe(ToziJix2::CodigoFormateado(linea.isEmpty() ? documento : linea),
                    ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo),
                    ToziJix2::CodigoFormateado(grilla.TextMatrix(r, ColArticulo::UnidadBase)));
        if (stock)
            grilla.setNumero(r, ColArticulo::StockDisponible, *stock);
    }
}

void CalculaCantidadesBultosM3Kg(GrillaFlex &grilla)
{
    // Works on the grid's current row, so the caller must select the row first. None of the three
    // cells written here is among the inputs, so running it again starts from the same values.
    const int fila = grilla.Row();
    const auto celda = [&](int col) { return grilla.TextMatrix(fila, col); };
    const QString equivalente = celda(ColArticulo::UnidadEquiv);
    const QString unidad = celda(ColArticulo::Unidad);
    const auto convertida = [&](const QString &a) {
        // The quantity passes through an amount, so it enters the conversion with four decimals at
        // most.
        const double cantidad = ToziJix2::TextoAImporte(celda(ColArticulo::Cantidad)).aDouble();
        return GrillaFlex::TextoNumero(
            ConvierteCantidadUnidad(celda(ColArticulo::Codigo), unidad.trimmed(), cantidad, a));
    };
    // 1. Packages, unless the line asks for its equivalence.
    if (celda(ColArticulo::PideEquivalencia) != u"-1") {
        const QString bl = ModGlobal::gUnidadMedidaBL.trimmed();
        // With a quantity of 100 and an equivalent of 5 already in the package unit, the 5 is
        // copied as text and nothing is converted.
        grilla.setTextMatrix(fila, ColArticulo::Bultos,
                             igual(equivalente, bl) ? celda(ColArticulo::CantidadEquiv) : convertida(bl));
    }
    // 2 and 3. Cubic metres and kilograms.
    const auto medida = [&](int col, const QString &u) {
        // Three cases: another equivalent unit converts column 8; an equivalent in this unit
        // copies column 12; when the line's own unit is the same too, column 8 is copied. So 100
        // with an equivalent of 250 in kilograms gives 250, but 100 if the line itself is in
        // kilograms.
        if (!igual(equivalente, u))
            grilla.setTextMatrix(fila, col, convertida(u));
        else
            grilla.setTextMatrix(
                fila, col,
                celda(igual(equivalente, unidad) ? ColArticulo::Cantidad : ColArticulo::CantidadEquiv));
    };
    medida(ColArticulo::CantidadM3, ModGlobal::gUnidadMedidaM3.trimmed());
    medida(ColArticulo::CantidadKg, ModGlobal::gUnidadMedidaKG.trimmed());
}

} // namespace Stock
