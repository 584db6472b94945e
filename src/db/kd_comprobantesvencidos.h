#pragma once
// The stored procedure KD_ComprobantesVencidos as a routine of the data layer: the documents of an
// account that still owe something (a balance above 0 in the balance view VE_CPTES_SALDOS_TODOS_UNEG)
// and whose due date (FechaEstFin of the header row) is before the day given, oldest due first.
//
//   ADODB::Recordset rs;
//   KD_ComprobantesVencidos(gDB_Dll().gCnn(), QStringLiteral("FC"), cuenta, vendedor, condicion,
//                           ModGlobal::FechaServidor().date(), rs);
//   for (; !rs.Eof(); rs.MoveNext()) ... rs.Fields("TC"), "Sucursal", "Numero", "Letra", "Importe"
//
// The type, the seller and the sale condition are accepted as the callers pass them and select
// nothing: every overdue document of the account is listed.

#include "platform/ado/ado.h"

#include <QDate>
#include <QString>

// Opens rs (forward-only, read-only) on the columns TC, Sucursal, Numero, Letra and Importe (the
// open balance). The account is compared without its trailing blanks; every value is bound. A
// failing query raises the engine's error for the caller's trap; nothing is asked or shown.
void KD_ComprobantesVencidos(ADODB::Connection &cn, const QString &TC, const QString &Cuenta,
                             const QString &Vendedor, const QString &CondicionVenta, const QDate &Hoy,
                             ADODB::Recordset &rs);
