#pragma once
// The balances the program reads, kept by the database itself from the rows they add up, so that
// every writer (a save, its annulment or deletion, a receipt, a reception, a script replayed on
// another company) moves them in its own statement's transaction:
//   - stock: STK_SALDOS_UNIDADES per article, unit and warehouse, the sum of the signed CANTIDAD of
//     the stock rows (V_MV_STOCK) not annulled, the row's unit being IDUNIDAD (IDUNIDADBASE when
//     it has none); STK_STOCK_UDKG per article and warehouse, the sum of their CANTIDADUD (the units
//     of the kilogram mode). Rows without article, warehouse or unit move nothing.
//   - open balances: V_MV_CPTE_SALDOS, one row per document (V_MV_CPTE, complement 0, not annulled,
//     with an account) whose type carries a balance (by its books' side in V_TA_CPTE: +1 for a
//     debit type "D", -1 for a credit type "H"): sign * (IMPORTE - what is applied to it - what it applies),
//     the applications (MV_APLICACION, by the parts of their keys) counting only between two documents whose
//     types carry a balance; so a link to a delivery note or an order moves nothing.
//   - daily sales: AC_VADOZADIARIA per business unit (blank when none), day and article, the
//     quantity (Consumo) and amount (ValorVenta) of the article lines (V_MV_CPTEINSUMOS) of the
//     documents not annulled whose type counts as a sale (+1 for a debit type that takes stock out
//     (ES "S"), -1 for a credit type that brings it in (ES "E"), as a credit note).
// The rules are triggers written per engine by the schema migration, which also computes every
// balance from the rows already stored. SQLite's triggers read the two signs of each document type
// from KD_LADOS_CPTE (one row per code as the codes compare: SALDO and VENTA, the signs above), kept
// from the rows of V_TA_CPTE by triggers of its own, which also keep KD_PARES_CPTE (one row per pair
// of codes, CODIGO and OTRO, whose types both carry a balance) and the sign of each open balance's
// type in its own row (V_MV_CPTE_SALDOS.LADO; a row written without it, NULL, has it looked up), so
// that an application's trigger asks one key whether it moves anything and reads each sign from the
// row it moves. The routines below recompute them from their rows.
//
//   const QStringList diferencias = Saldos::comprobar(cn);  // empty: every balance as its rows say
//   // e.g. "STK_SALDOS_UNIDADES A1|  UN|   1: 7 en la tabla, 5 por los movimientos"
//   Saldos::reconstruir(cn);                                  // every balance from its rows, one step

#include "platform/ado/ado.h"
#include "platform/sql/motor.h"

#include <QString>
#include <QStringList>

namespace Saldos {

// The engine's own statements of the rules: the key of the daily sales, the triggers (and on
// PostgreSQL their functions) and the computation of every balance from the stored rows. The rules
// make no view: a table they read can be dropped and made again.
// They follow Sql::saldosPorMovimientos() in the same migration.
// On SQLite `filas` says the form of the balance rows the schema has at the step that asks: the
// rules of a step before signoEnLasFilas() read each type's sign from KD_LADOS_CPTE alone. PostgreSQL
// has one form.
enum class FilasDeSaldo {
    SinSigno, // V_MV_CPTE_SALDOS without LADO
    ConSigno, // each row with its type's sign, and KD_PARES_CPTE
};
QStringList reglas(SqlDialecto::Motor motor, FilasDeSaldo filas = FilasDeSaldo::ConSigno);
// The engine's own statements that put the triggers of reglas() (and their functions) in place of
// the ones a database has, of this form or an earlier one; the balances stay as they are.
QStringList disparadores(SqlDialecto::Motor motor, FilasDeSaldo filas = FilasDeSaldo::ConSigno);
// SQLite's statements that give each open balance row its type's sign and the pairs of types that
// carry a balance, the index of the documents led by their number (the part that tells most of
// them apart), and the triggers of that form; the balances stay as they are.
QStringList signoEnLasFilas();
// SQLite's statements that make a statement on the applications that lacks one of their three
// required columns (TC, IdComprobante, IDCOMPLEMENTO) fail at that row, keeping the rows it wrote
// before, in place of undoing itself whole: a statement on a table with triggers that may undo
// itself copies every page it writes to a journal of its own, which cost more than the
// application it stores. A statement of one row fails before it writes anything either way, and a
// save undoes its whole transaction on any failure. The rows, their IDs, the next ID, the indexes
// and the triggers stay as they are.
QStringList aplicacionesSinCopiaPorSentencia();

// The engine's own statements that key the daily sales as the texts compare (on PostgreSQL 'A1 '
// beside 'A1' is one article): their rows computed again from the sales and their unique index made
// anew on that form. None on SQLite, whose columns compare so already.
QStringList ventasPorClaveComparada(SqlDialecto::Motor motor);

// Each difference between a kept balance and its recomputation from its rows, one text per key
// ("<table> <key>: <kept> en la tabla, <recomputed> por los movimientos"); a stock or daily-sales
// row of 0 stands for a missing one; an open balance must exist once per document that carries
// one, and on SQLite the signs of KD_LADOS_CPTE once per type code. Amounts compare to four decimals. The
// recomputations are read through temporary views of the connection, dropped afterwards. Raises ErrorVB when
// a read fails.
QStringList comprobar(ADODB::Connection &cn);

// Every balance computed again from its rows, in one transaction (joined when one is open).
void reconstruir(ADODB::Connection &cn);

} // namespace Saldos
