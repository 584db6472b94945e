#pragma once
// The customs dispatch of an imported lot: who controls it and where the goods come from, as the
// dispatch table STK_DESPACHOS keeps them. The stock movement of a lot stores both.
//
//   QString controlado, origen;                    // empty: the lot has no dispatch data
//   ModGlobal::ObtieneDespachoLote(lote, controlado, origen);

#include <QString>

namespace ModGlobal {

// Reads the dispatch row of the lot (its stored NroLote trimmed equals the lot trimmed; the lot goes
// in quoted). A row sets ControladoPor to its ControladoPor when that is not blank, and Origen to its
// IdOrigen when the row's Descripcion is not blank (both trimmed, null read as empty); otherwise both
// keep what the caller put in them. No trap: a database failure raises to the caller's.
void ObtieneDespachoLote(const QString &NroLote, QString &ControladoPor, QString &Origen);

} // namespace ModGlobal
