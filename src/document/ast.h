#pragma once
// Module ast of the document core: the numbering, letter, date and lookup helpers that the entry
// forms, the save path and the tax code share. Plain functions over the main database object; they
// keep no state of their own unless a block below says so. Each block lives in its own source file
// (ast_<area>.cpp).
//
//   const QString letra = ast::LetraComprobante(condIvaEmpresa, condIvaCliente);     // "A", "B", "C"
//   if (!ast::ValidaFechaOperativa(fecha)) ...                                     // outside the window
//   ADODB::Recordset rs;
//   if (ast::ExisteComprobante(QStringLiteral("RM"), idRemito, &rs))
//       reparto = rs.Fields(QStringLiteral("IdReparto")).Value();                  // the caller closes rs
//   const Moneda saldo = ast::ObtieneSaldoComprobante(cuenta, QStringLiteral("FC"), suc, nro, letra);

#include "platform/ado.h"
#include "platform/moneda.h"

#include <QDateTime>
#include <QString>

namespace ast {

// ---- Invoice letter, operating dates, document existence and open balance -----------------------
// (ast_letra.cpp, ast_fechas.cpp, ast_comprobantes.cpp)

// The cut-over from which a customer under the monotributo regime (VAT condition 5) receives an
// "A" invoice: 1 July 2021 at 00:00:00, on the database server's clock.
QDateTime CorteMonotributoLetraA();

// The invoice letter from the company's and the customer's VAT-condition codes, each read as the
// number its leading characters hold (blanks skipped, "." the decimal point, none: 0): a company
// that is not exactly 1 gives "C"; then a customer 1 gives "A"; a customer 5 gives "A" from the
// cut-over on and "B" before it (the only case that asks the server's clock, once); any other
// customer gives "B". Raises nothing and shows nothing.
QString LetraComprobante(const QString &CondIvaEmpresa, const QString &CondIvaCliente);

// Whether the date lies inside the operating-date window: the settings FECHAOPERDESDE and
// FECHAOPERHASTA (group "DATOS"), read at every call, day first whatever the machine's locale, each
// at 00:00:00 or at the time of day its text holds; both bounds belong to the window. A setting
// that is not a date is reported in a message box ("AVISO AL OPERADOR") and counts as the zero date
// (30/12/1899 00:00): no lower limit, or no date after it allowed. Raises nothing.
bool ValidaFechaOperativa(const QDateTime &Fecha);

// Whether the sales document (TC and the 13-character identifier, both as given, untrimmed) is in
// V_MV_CPTE. With Cabecera, that recordset (closed first when open) is left open, forward-only and
// read-only, on the document's header rows for the caller to read and close; empty when there is
// none. The query goes straight to the main connection, outside the data layer's handling of lost
// links. Errors show their description ("Aviso al Operador", Abort, Retry, Ignore): Retry runs the
// failed step again, Ignore goes on, Abort gives the answer reached so far.
bool ExisteComprobante(const QString &TC, const QString &IdComprobante, ADODB::Recordset *Cabecera = nullptr);

// The open balance of one document of one account, from VE_CPTES_SALDOS_TODOS_UNEG, read on the
// point-of-sale server's database object while its connection is open, else on the main one; 0
// when there is none. The side of the type (DebeHaber of its "VADOZA" row of V_TA_CPTE) decides:
// "D" only a positive balance, matched on the point of sale, number and letter as given; "H" any
// balance other than 0, matched on their trimmed forms ("CBCT" and "CBFP" then try the untrimmed,
// positive form too); no side, the trimmed form and then the untrimmed one. Traps nothing: the data
// layer reports its own failures, anything else reaches the caller.
Moneda ObtieneSaldoComprobante(const QString &Cuenta, const QString &TC, const QString &Sucursal,
                               const QString &Numero, const QString &Letra);

} // namespace ast
