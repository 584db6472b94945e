// The columns a sale's save writes for its lines, on the demo company of the engine of the run: an
// invoice B typed in the sales form with a line of three units at a price the operator typed below
// the list price, and a line at its list price. Each stock movement carries its line's sale price,
// quantity and equivalence; the entry lines carry the user and the day of the save.
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"

#include <QDate>

namespace {

using namespace recorrido;

class RecorridoColumnas : public VentasEnDemo {};

TEST_F(RecorridoColumnas, MovimientosDeStockComoSusLineas)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    lineaArticulo(1, "1003", 3);
    // The list price with VAT is 1815; the operator sells the three units at 1400 each.
    ASSERT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::PrecioUnitario),
              QStringLiteral("1815,00"));
    operador.ejecuta([&] {
        EXPECT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::PrecioUnitario,
                                                                 QStringLiteral("1400")));
    });
    lineaArticulo(2, "1007", 2);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();

    const QString clave = QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = '000100000001B'");
    const struct {
        const char *articulo;
        int cantidad;
        int precio; // the sale price with VAT, per unit
    } lineas[] = {{"1003", 3, 1400}, {"1007", 2, 3025}};
    for (const auto &l : lineas) {
        SCOPED_TRACE(l.articulo);
        const QString donde =
            clave + QStringLiteral(" AND LTRIM(IDARTICULO) = '%1'").arg(QString::fromLatin1(l.articulo));
        const auto linea = filas(
            QStringLiteral("SELECT CANTIDAD, EQUIV_UDBASE, IMPORTE FROM V_MV_CPTEINSUMOS WHERE ") + donde);
        ASSERT_EQ(linea.size(), 1);
        const auto &li = linea[0];
        EXPECT_EQ(li[QStringLiteral("CANTIDAD")].CLng(), l.cantidad);
        EXPECT_EQ(li[QStringLiteral("EQUIV_UDBASE")].CDbl(), 1);
        EXPECT_EQ(Moneda::desdeDouble(li[QStringLiteral("IMPORTE")].CDbl()), Moneda(l.precio));
        const auto stock =
            filas(QStringLiteral(
                      "SELECT CANTIDAD, CANTIDADUD, EQUIV_UDBASE, PRECIOVENTA, IMPORTE_UD FROM V_MV_STOCK "
                      "WHERE ") +
                  donde);
        ASSERT_EQ(stock.size(), 1);
        const auto &st = stock[0];
        // The goods leave: the line's quantity, and in the base unit the quantity by its equivalence.
        EXPECT_EQ(st[QStringLiteral("CANTIDAD")].CDbl(), -li[QStringLiteral("CANTIDAD")].CDbl());
        EXPECT_EQ(st[QStringLiteral("EQUIV_UDBASE")].CDbl(), li[QStringLiteral("EQUIV_UDBASE")].CDbl());
        EXPECT_EQ(st[QStringLiteral("CANTIDADUD")].CDbl(),
                  -li[QStringLiteral("CANTIDAD")].CDbl() * li[QStringLiteral("EQUIV_UDBASE")].CDbl());
        EXPECT_EQ(Moneda::desdeDouble(st[QStringLiteral("PRECIOVENTA")].CDbl()), Moneda(l.precio));
        EXPECT_EQ(Moneda::desdeDouble(st[QStringLiteral("IMPORTE_UD")].CDbl()), Moneda(l.precio));
    }

    // Every entry line of the save names the user who saved, in the right-aligned form of the
    // column, and the day of the save.
    const auto asientos =
        filas(QStringLiteral("SELECT USUARIO_LOGEADO, FECHAHORA_GRABACION FROM MV_ASIENTOS"));
    ASSERT_FALSE(asientos.isEmpty());
    for (const Fila &r : asientos) {
        EXPECT_EQ(r[QStringLiteral("USUARIO_LOGEADO")].textoNoNulo(),
                  QStringLiteral("ADMIN").rightJustified(50));
        EXPECT_EQ(r[QStringLiteral("FECHAHORA_GRABACION")].CDate().date(), QDate::currentDate());
    }
}

} // namespace
