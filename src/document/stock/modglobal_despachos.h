#pragma once
// The lots of a line as printed, and the customs dispatch of an imported lot: who controls it and
// where the goods come from, as the dispatch table STK_DESPACHOS keeps them. The stock movement of a
// lot stores both.
//
//   QString lotes = "|A17\u00FF|B02\u00FF|", cantidades = "|3|2|-|";
//   ModGlobal::Cuenta_Series_Lotes(lotes, cantidades);  // "A17 B02 " (lotes is now "|A17|B02|")
//   QStringList items;
//   ModGlobal::Cuenta_Series_Y_Lotes(QStringLiteral("|L1||L2|"), items);  // "L1", "", "L2", ""
//   QString controlado, origen;                    // empty: the lot has no dispatch data
//   ModGlobal::ObtieneDespachoLote(lote, controlado, origen);

#include <QString>
#include <QStringList>

namespace ModGlobal {

// The items of a "|" list (a leading "|" optional), each trimmed, empty ones included, and one empty
// element after them; the items end where the rest after a "|" is blank, so an empty list or a lone
// "|" gives the single empty element. Errors go to DB_Dll::TratamientoErrores under
// "Cuenta_Series_Y_Lotes%": Retry splits the list again; otherwise Items keeps what it was given so far.
void Cuenta_Series_Y_Lotes(const QString &Lista, QStringList &Items);

// The lots of a line that carry a quantity above zero, each followed by one blank, in list order.
// Both lists are "|" lists (a leading "|" optional, items trimmed); Lotes loses every CHR(255) (the
// caller's text changes). Each lot takes the quantity at its own position, read as an amount (the
// list's CHR(255) marks do not count); a lot without a quantity there, or with none above zero, is
// left out, so an empty quantity list gives "". Errors go to DB_Dll::TratamientoErrores under
// "Cuenta_Series_Lotes": Retry works the lists again, any other answer gives "".
QString Cuenta_Series_Lotes(QString &Lotes, const QString &Cantidades);

// Reads the dispatch row of the lot (its stored NroLote trimmed equals the lot trimmed; the lot goes
// in quoted). A row sets ControladoPor to its ControladoPor when that is not blank, and Origen to its
// IdOrigen when the row's Descripcion is not blank (both trimmed, null read as empty); otherwise both
// keep what the caller put in them. No trap: a database failure raises to the caller's.
void ObtieneDespachoLote(const QString &NroLote, QString &ControladoPor, QString &Origen);

} // namespace ModGlobal
