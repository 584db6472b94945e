#pragma once
// Stock: the stock helpers the document core and the sales form use around a line. The quantities of
// a line in packages, cubic metres and kilograms are worked out here from the line's quantity and
// unit, converted by the article's unit equivalences (S_TA_EQUIV); the stock of an article comes from
// its balances by unit and warehouse (STK_SALDOS_UNIDADES, or STK_STOCK_UDKG in the kilogram mode).
//
//   g.setRow(g.Rows() - 1);
//   Stock::CalculaCantidadesBultosM3Kg(g);   // columns 65, 66 and 67 of the current row
//
//   double cajas = Stock::ConvierteCantidadUnidad(articulo, QStringLiteral("UN"), 100, QStringLiteral("CJ"));
//   double stock = 0;
//   Stock::ControlStock(QStringLiteral("   1"), articulo25, QStringLiteral("  UN"), stock);
//
// A test may put a conversion or a stock query of its own in place (fijarConvierteCantidadUnidad,
// fijarControlStock); each test starts with the real ones.

#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"

#include <functional>
#include <optional>
#include <QString>

namespace Stock {

// A quantity of an article in the from-unit expressed in the to-unit; 0 when there is no
// equivalence.
using ConversionCantidad = std::function<double(const QString &articulo, const QString &deUnidad,
                                                double cantidad, const QString &aUnidad)>;

// A quantity of the article in the from-unit expressed in the to-unit, by the article's equivalences
// (ConvierteCantidadPorEquivalencias, stock_insumos.h): 0 for 0; the quantity itself for the same
// unit (any case, untrimmed); else multiplied or divided by the coefficient and rounded half to even
// to four decimals; 0 without a usable equivalence.
double ConvierteCantidadUnidad(const QString &articulo, const QString &deUnidad, double cantidad,
                               const QString &aUnidad);
// Puts another conversion in place; an empty function brings the article's equivalences back.
// Returns the one in place before.
ConversionCantidad fijarConvierteCantidadUnidad(ConversionCantidad conversion);

// The inverse: a quantity of the other unit expressed in the base unit (a blank base: the article's
// own unit). 0 for 0; the quantity itself for the same unit, without an equivalence or with one whose
// coefficient is 0; else the coefficient's product or quotient, not rounded. A failed read raises.
double ConvierteCantidadUnidadBase(const QString &articulo, const QString &unidadBase, double cantidad,
                                   const QString &otraUnidad, DB_Dll &db = gDB_Dll());

// The stock of an article in a warehouse expressed in a unit (Stock.ControlStock): the balance of
// STK_SALDOS_UNIDADES for the article, unit and warehouse, summed over every warehouse for a blank
// one; in the kilogram mode (gUsaStockUdKg) the units of STK_STOCK_UDKG for the article and warehouse
// (summed likewise). No row, or a null balance, gives 0; a blank article leaves the stock as it came.
// Codes go in bound, in their stored forms. Errors go to DB_Dll::TratamientoErrores under
// "ControlStock"; a routine left by them leaves the stock as it came.
using ConsultaStock = std::function<void(const QString &deposito, const QString &articulo,
                                         const QString &unidad, double &stock)>;
void ControlStock(const QString &deposito, const QString &articulo, const QString &unidad, double &stock);
// Puts another query in place (empty: the balances again) and returns the one in place before.
ConsultaStock fijarControlStock(ConsultaStock consulta);
// The query of the balances itself, on a given database object.
void ControlStockDeSaldos(const QString &deposito, const QString &articulo, const QString &unidad,
                          double &stock, DB_Dll &db = gDB_Dll());

// The stock of an article in a warehouse and unit as a caller reads it (codes in their stored
// forms); nullopt leaves the line's cell as it is.
using StockDeLinea = std::function<std::optional<double>(const QString &deposito, const QString &articulo,
                                                         const QString &unidad)>;
// The available stock (column 34) of the article lines brought into the grid from a stored document
// whose cell is blank, as a typed line shows it: of the line's warehouse (column 6), else `deposito`
// (the document's), else the setting "DepositoDefault"; the code and the unit of column 44 in their
// stored forms. `consulta` unset: ControlStock.
void StockDeLineasTraidas(GrillaFlex &grilla, const QString &deposito, const StockDeLinea &consulta = {});

// The packages (column 66, left alone when column 97 is "-1"), cubic metres (65) and kilograms (67)
// of the grid's current row: the quantity of column 8 in the unit of column 5, converted into the
// units of the settings "UNIDADDEMEDIDA_BL", "UNIDADDEMEDIDA_M3" and "UNIDADDEMEDIDA_KG". When the
// equivalent unit of column 11 is that unit, column 12 is taken instead (for cubic metres and
// kilograms, column 8 when column 5 is that unit too). Written as number text.
void CalculaCantidadesBultosM3Kg(GrillaFlex &grilla);

} // namespace Stock
