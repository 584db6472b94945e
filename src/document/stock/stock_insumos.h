#pragma once
// Stock: the helpers of the production input discharge. The inputs (recipe) of a produced article,
// the lots of an article that cover a quantity in a warehouse, the unit equivalences of an article
// and the number of a stock document of its own ("PE", the production report of a document). Every
// value reaches its statement bound, never as text; failed reads raise ErrorVB to the caller's
// error trap (the stock update's), so its Retry / Ignore / Abort answers them.
//
//   std::vector<Stock::ItemStock> insumos, lotes;
//   if (Stock::IdArticuloTieneInsumos(QStringLiteral("KIT"), insumos, false))
//       for (const Stock::ItemStock &i : insumos)
//           if (!ModGlobal::LimpiaTextoFijo(i.Codigo).isEmpty() &&
//               Stock::ArticuloTieneLotes(ModGlobal::LimpiaTextoFijo(i.Codigo), deposito, lotes, 6))
//               ...   // lotes: (lot, quantity taken from it) in lot order, then what no lot covers
//   QString suc = QStringLiteral("0001");
//   const QString id = Stock::AsignarNumeroComprobante(QStringLiteral("PE"), suc, QStringLiteral("X"));

#include "db/db_dll.h"

#include <optional>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

namespace Stock {

// One element of an inputs or lots list. Codigo (the input article, or the lot) is a fixed-length
// text of 25 characters and IdUnidad (the input's unit; blank for lots) one of 4: left-aligned and
// padded with blanks, longer texts cut. Read them through ModGlobal::LimpiaTextoFijo.
struct ItemStock {
    QString Codigo = QString(25, u' ');
    QString IdUnidad = QString(4, u' ');
    double Cantidad = 0;
    static ItemStock de(const QString &codigo, const QString &unidad, double cantidad);
};

// Whether the article (any code form) has inputs in V_MA_INSUMOS. Unless SoloVerifica, the list
// gets one element per input (article, unit, quantity per unit of the article; nulls as blank and
// 0) in the order read, and one blank element after them; with SoloVerifica, or without inputs, it
// holds one blank element.
bool IdArticuloTieneInsumos(const QString &Articulo, std::vector<ItemStock> &Insumos, bool SoloVerifica,
                            DB_Dll &db = gDB_Dll());

// The lots with stock (STK_SERIES_Y_LOTES, CANTIDAD above 0, a lot given) of the article in the
// warehouse (a plain code, any form), in lot order: lot and stock.
QList<std::pair<QString, double>> LotesConStock(const QString &Articulo, const QString &Deposito,
                                                DB_Dll &db = gDB_Dll());
// Shares the quantity wanted out among the lots, in their order: each lot whole, the last one used
// only for what is still missing. When the lots fall short, a blank element with 0 and one with the
// rest follow them; when they cover it exactly, a blank element with 0 closes the list. Without
// lots: a blank element with the whole quantity, and a second one when it is above 0. True when
// there was at least one lot.
bool RepartirEnLotes(const QList<std::pair<QString, double>> &Lotes, double Cantidad,
                     std::vector<ItemStock> &Elementos);
// Both of the above. A warehouse "ELDELGRID" (each line's own, any case) returns false at once and
// leaves the list alone.
bool ArticuloTieneLotes(const QString &Articulo, const QString &Deposito, std::vector<ItemStock> &Lotes,
                        double Cantidad, DB_Dll &db = gDB_Dll());

// The unit of the article in V_MA_ARTICULOS, trimmed; empty when there is no such article.
QString ObtieneUnidadBase(const QString &Articulo, DB_Dll &db = gDB_Dll());
// The equivalence of S_TA_EQUIV between the asked unit and the base unit (empty: the article's own
// unit, written back into UnidadBase). From base to asked: operator "/" and its coefficient; from
// asked to base: "*". For the kilogram unit (gUnidadMedidaKG) without a direct row, two rows through
// the article's own unit: base to own unit times kilogram to own unit, "/". Coeficiente starts at 0;
// SinUnidadBase comes back true when the base unit is blank (and the answer false). A null
// coefficient raises.
bool IdArticuloTieneEquivalencias(const QString &Articulo, const QString &Unidad, QString &Operador,
                                  QString &UnidadBase, double &Coeficiente, bool &SinUnidadBase,
                                  DB_Dll &db = gDB_Dll());

// A quantity of the article in the from-unit expressed in the to-unit, by the article's
// equivalences: 0 for a quantity of 0; the quantity unchanged when both units are the same (any
// case, untrimmed); else the equivalence IdArticuloTieneEquivalencias finds with the to-unit asked and
// the from-unit as base (a blank from-unit: the article's own): operator "*" divides by the
// coefficient, "/" multiplies; rounded half to even to four decimals. No equivalence, or one with a
// coefficient of 0, gives 0. A read that fails raises to the caller. A result beyond the range of
// amounts is not rounded. The conversion behind Stock::ConvierteCantidadUnidad.
double ConvierteCantidadPorEquivalencias(const QString &Articulo, const QString &DeUnidad, double Cantidad,
                                         const QString &AUnidad, DB_Dll &db = gDB_Dll());

// The identifier (point of sale, 8-digit number, letter) of a new stock document of type TC. The
// number is the document book's: allocated under the book's lock when a transaction is open on the
// database object (a second station waits for this one to end), else only proposed. When V_MV_STOCK
// holds that identifier already, one above the highest stored of the type, point of sale and letter
// ("00000001" with none). Sucursal may come back changed by the book. A refused allocation raises.
QString AsignarNumeroComprobante(const QString &TC, QString &Sucursal, const QString &Letra,
                                 DB_Dll &db = gDB_Dll());

} // namespace Stock

namespace ModGlobal {

// The text without the characters 0, 255 and line feed, trimmed: the value of a fixed-length field.
QString LimpiaTextoFijo(const QString &Texto);

// The suite's production-order program, under whose executable name (without folder and extension,
// compared without regard to case) a document with "CargaInsumosProduccion" discharges no inputs: the
// program loads them itself. A value of the installation the program sets at start (hook
// "ModGlobal::ProgramaOrdenesProduccion"); where none was set, empty (no such program), and once
// hooks are required reading it is an error naming the hook.
QString ProgramaOrdenesProduccion();
void FijarProgramaOrdenesProduccion(const QString &nombre);

} // namespace ModGlobal
