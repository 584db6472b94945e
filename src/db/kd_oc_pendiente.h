#pragma once
// The stored procedure KD_OC_PENDIENTE as a routine of the data layer: what the lines of an
// article's purchase orders ("OC", neither finished nor annulled) still lack in a warehouse. A line
// lacks its quantity less what was taken from it (Cantidadpreparada); its base-unit share is the
// line's base quantity (Equiv_UDBase, else its quantity) in the same proportion.
//
//   ADODB::Recordset rs;
//   KD_OC_PENDIENTE(gDB_Dll().gCnn(), ToziJix2::CodigoFormateado(articulo, 25),
//                   ToziJix2::CodigoFormateado(deposito, 4), rs);
//   if (!rs.Eof()) ... rs.Fields("IdUnidad"), "SUMACANTIDAD", "IdUnidadBase", "SUMACANTIDADud"
//
// At most one row: none when no line of an open order lacks anything. The units are those of the
// lines (an article's purchase lines carry its purchase unit and base unit).

#include "platform/ado/ado.h"

#include <QString>

// Opens rs (forward-only, read-only). The article and the warehouse are compared in their stored
// fixed-width forms, bound. A failing query raises the engine's error for the caller's trap.
void KD_OC_PENDIENTE(ADODB::Connection &cn, const QString &IdArticulo, const QString &IdDeposito,
                     ADODB::Recordset &rs);
