#pragma once
// Module ast: the register type (sub-journal) of an accounting document type and the next free
// entry number of a month, fiscal period and register type. Both read the main database object (or
// the one given) and write nothing.
//
//   ADODB::Transaccion tx(gDB_Dll().gCnn());                 // the save's transaction
//   const QString reg = ast::ObtieneTipoRegCont(QStringLiteral("RM"));   // "VTAS", or four blanks
//   if (reg.isEmpty()) ...                                    // the operator abandoned after an error
//   const std::int32_t nro = ast::ValidaTCRegistraciones(3, QStringLiteral("2024"), reg);
//   ... the entry lines under nro, run in tx ..., tx.commit();
//
// In an open transaction the numbering takes the entry-number lock of its month, period and register
// type and keeps it to the end of that transaction, so a second station numbering the same key waits
// there and then reads the number the first one stored.

#include "db/db_dll.h"

#include <cstdint>
#include <QString>

namespace ast {

// The register type of the accounting document type TC: its Subdiario in MA_SUBDIARIOSCOMPROBANTES
// when MA_SUBDIARIOS lists that sub-journal; four blanks when it is not configured. Errors go to the
// data layer's handler ("ObtieneTipoRegCont$"): Retry runs the step again, Ignore goes on, any other
// answer returns what is held so far (an empty text before the result was set).
QString ObtieneTipoRegCont(const QString &TC, DB_Dll &db = gDB_Dll());

// The first read of ObtieneTipoRegCont made beforehand, together with other reads: whether TC has a
// row in MA_SUBDIARIOSCOMPROBANTES, its Subdiario, and whether MA_SUBDIARIOS lists that sub-journal.
struct FilaTipoRegCont {
    bool hay = false;
    Valor subdiario;
    bool listado = false;
};
// The same with that read already made (none when `leida` is null): the first attempt of its step
// takes it instead of reading; its errors go to the same handler, and a Retry reads again.
QString ObtieneTipoRegCont(const QString &TC, DB_Dll &db, const FilaTipoRegCont *leida);

// The next free entry number of the month, period (a non-numeric period counts as 0) and register
// type (trimmed; blank: the general pool of the empty type and the code CHR(255) + "RS"): the largest
// [NUMERO ASIENTO] of MV_ASIENTOS plus one, 1 with none; a number taken by a cost-centre line of
// MV_ASIENTOSCCOSTO moves past the largest one there (once). Errors go to the data layer's handler
// ("ValidaTCRegistraciones"); an answer other than Retry or Ignore returns 0.
std::int32_t ValidaTCRegistraciones(int Mes, const QString &Periodo, const QString &TipoReg,
                                    DB_Dll &db = gDB_Dll());

// The key under which the numbering of a month, period and register type is serialised.
QString ClaveNumeroAsiento(int Mes, const QString &Periodo, const QString &TipoReg);

} // namespace ast
