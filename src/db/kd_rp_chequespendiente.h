#pragma once
// The stored procedure kd_rp_chequespendiente as a routine of the data layer: the customer's values
// still pending at a date, the third-party cheques of the portfolio (V_ChequesEnCartera) that came
// from the customer (CuentaOrigen) and fall due after that date.
//
//   ADODB::Recordset rs;
//   kd_rp_chequespendiente(gDB_Dll().gCnn(), QStringLiteral("C001"), QStringLiteral("15/01/2026"), rs);
//   if (!rs.Eof() && !rs.Fields("Importe").Value().esNull()) saldo += rs.Fields("Importe").Value().CCur();

#include "platform/ado/ado.h"

#include <QString>

// Opens rs on one row with the column Importe: the sum of the pending cheques, Null when there are
// none. Cliente is compared trimmed; Fecha is "dd/mm/yyyy" (day first whatever the locale) and a
// text that is no such date raises ErrorVB 13. A missing view or a failing query raises the
// engine's error for the caller's trap; nothing is asked or shown.
void kd_rp_chequespendiente(ADODB::Connection &cn, const QString &Cliente, const QString &Fecha,
                            ADODB::Recordset &rs);
