#pragma once
// Stock: the stock helpers the document core needs before the stock library exists. The quantities
// of a line in packages, cubic metres and kilograms are worked out here from the line's quantity and
// unit; the unit conversion under them is a hook of the program ("Stock::ConvierteCantidadUnidad"):
// the program installs the conversion by the article's equivalences
// (Stock::ConvierteCantidadPorEquivalencias, stock_insumos.h). Where none is installed (a test) the
// conversion knows only the unit itself (the quantity unchanged) and gives 0 for any other unit, as a
// missing equivalence does; once hooks are required that is an error naming the hook.
//
//   g.setRow(g.Rows() - 1);
//   Stock::CalculaCantidadesBultosM3Kg(g);   // columns 65, 66 and 67 of the current row
//
//   Stock::fijarConvierteCantidadUnidad([](const QString &art, const QString &de, double q,
//                                          const QString &a) { return ...; });
//
//   double stock = 0;
//   Stock::ControlStock(QStringLiteral("   1"), articulo25, QStringLiteral("  UN"), stock);

#include "document/grilla/grilla_flex.h"

#include <functional>
#include <QString>

namespace Stock {

// A quantity of an article in the from-unit expressed in the to-unit; 0 when there is no
// equivalence.
using ConversionCantidad = std::function<double(const QString &articulo, const QString &deUnidad,
                                                double cantidad, const QString &aUnidad)>;

// Runs the conversion in place. The built-in one: a quantity of 0 gives 0; the same unit (any case,
// untrimmed) gives the quantity rounded to four decimals; any other unit gives 0.
double ConvierteCantidadUnidad(const QString &articulo, const QString &deUnidad, double cantidad,
                               const QString &aUnidad);
// Puts another conversion in place; an empty function brings the built-in one back. Returns the one
// in place before.
ConversionCantidad fijarConvierteCantidadUnidad(ConversionCantidad conversion);

// The stock of an article in a warehouse expressed in a unit (Stock.ControlStock of the stock
// helpers): the balances by unit of the warehouse, of every warehouse for a blank one; it sets the
// stock given and leaves it alone for a blank article. A hook of the program
// ("Stock::ControlStock"); while the stock helpers are not built the program installs the one that
// leaves the stock as it came (a caller that starts at 0 gets 0). Where none is installed (a test)
// the same, and once hooks are required an error naming the hook.
using ConsultaStock = std::function<void(const QString &deposito, const QString &articulo,
                                         const QString &unidad, double &stock)>;
void ControlStock(const QString &deposito, const QString &articulo, const QString &unidad, double &stock);
// Puts another query in place (empty: none) and returns the one in place before.
ConsultaStock fijarControlStock(ConsultaStock consulta);
// The query the program installs while the stock helpers are not built: it sets nothing.
void ControlStockSinSaldos(const QString &deposito, const QString &articulo, const QString &unidad,
                           double &stock);

// The packages (column 66, left alone when column 97 is "-1"), cubic metres (65) and kilograms (67)
// of the grid's current row: the quantity of column 8 in the unit of column 5, converted into the
// units of the settings "UNIDADDEMEDIDA_BL", "UNIDADDEMEDIDA_M3" and "UNIDADDEMEDIDA_KG". When the
// equivalent unit of column 11 is that unit, column 12 is taken instead (for cubic metres and
// kilograms, column 8 when column 5 is that unit too). Written as number text.
void CalculaCantidadesBultosM3Kg(GrillaFlex &grilla);

} // namespace Stock
