#pragma once
// The stored procedure SP_CreaCpte_DesdeOtro as a routine of the data layer: a new document made from
// another one. The origin's header (complement 0), its article lines, task lines and notes are copied
// under the destination type and identifier; the header is dated the server's day, takes the point of
// sale, number and letter of the destination identifier, and leaves the state and link columns empty
// (not annulled, not finished, not locked, no work order, no quote, no finishing date). Every column
// the tables have is copied but the row's identity (their primary key), so columns added later travel
// too. Lines keep their order.
//
//   ADODB::Transaccion tx(gDB_Dll().gCnn());
//   SP_CreaCpte_DesdeOtro(gDB_Dll().gCnn(), "REC", "000100000015B", "OT", "000200000015B");
//   ... the links ...
//   tx.commit();
//
// The copy runs in one transaction of its own (or joins the caller's). Values are bound. An origin
// without a header, or a destination that already has one, raises (nothing is copied); a failing
// statement raises the engine's error for the caller's trap.

#include "platform/ado/ado.h"

#include <QString>
#include <vector>

void SP_CreaCpte_DesdeOtro(ADODB::Connection &cn, const QString &TCORIGEN, const QString &NROORIGEN,
                           const QString &TCDESTINO, const QString &NRODESTINO);

// The columns a copy of a table's rows writes: all of them in the table's order, with their ADO data
// types, but its primary key (the row's identity). Raises when the table has none.
struct ColumnaCopiable {
    QString nombre;
    int tipo = 0;
};
std::vector<ColumnaCopiable> ColumnasCopiables(ADODB::Connection &cn, const QString &tabla);
