#pragma once
// What a save does to the document its document was made from (the origin, or applied document):
// finalizaCpte closes it (FINALIZADA = 1 on its header row, so it is no longer offered as pending),
// and actualizaStockTransporte marks the stock rows of the delivery note a transport delivery note
// took as reviewed (REVISADO = 1, so it leaves the notes pending for transport). Both append to the
// save's statement list and execute nothing; values enter the text only through DB_Dll::SQLValue.
//
//   Ventas::SentenciasDelOrigen(f, complementoOrigen, script, tc, apTc, apSucNroLetra);
//   // an "NC" from the delivery note "000100000123R":
//   // script: ..., "UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE =
//   //          '000100000123R' AND V_MV_CPTE.TC = 'RM'", ""

#include "sales/comun/arranque_ventas.h"

#include <QString>
#include <QStringList>

namespace Ventas {

// Sets FINALIZADA = 1 on the header row of TC (trimmed) / SucNroLetra (as it is; an empty one
// changes no row). The statement goes into the list's free last element and the list grows by one;
// a list whose last element holds a statement (or an empty list) grows first, so nothing written
// before is lost.
void finalizaCpte(const QString &SucNroLetra, const QString &TC, ADODB::Guion &ListaDeSentencias);

// Sets REVISADO = 1 on every stock row of TC / SucNroLetra with the complement IdComplemento (a
// number; 0 when empty or not a number). The list grows by one element (the free one stays empty),
// takes the statement and grows again. Appends nothing when SucNroLetra is blank.
void actualizaStockTransporte(const QString &SucNroLetra, const QString &TC, const QString &IdComplemento,
                              ADODB::Guion &ListaDeSentencias);

// The origin's statements as the save calls them, after the writers of the document's own rows.
// TC is the document's type, AP_TC the origin's ("FC" when blank; "RMS", "OTS" and "PRS" as they
// are), AP_SucNroLetra its identifier; types compare trimmed, case ignored. The origin is finalised
// when an "NC" or "NCFP" comes from an "RM", when it is an "FP", or when an "RM" comes from an "RM"
// unless the setting "RemitoDeRemito" is "SI"; also when a "PR" comes from an "NP". With
// f.mRemitoTR the origin's stock rows of the complement mIdComplementoOrigen are marked reviewed.
void SentenciasDelOrigen(const BanderasLanzamiento &f, const QString &mIdComplementoOrigen,
                         ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                         const QString &AP_SucNroLetra);

// An invoice made from one delivery note finishes the note once it and the earlier invoices of the
// note (linked to it, not annulled) bill all of it: no line of the note has more than those
// invoices' lines of its article (this invoice's lines are already in the script). A note billed in
// part stays pending.
void finalizaRemitoFacturado(const QString &TC, const QString &SucNroLetra, const QString &AP_TC,
                             const QString &AP_SucNroLetra, ADODB::Guion &ListaDeSentencias);

} // namespace Ventas
