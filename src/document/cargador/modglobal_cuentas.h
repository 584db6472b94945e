#pragma once
// The account lookups of a document being entered: a customer or supplier by its code (or its
// alternative code, or its branch), an account of the chart, a customer or supplier by its identity
// document number, whether the logged-in user's group may use an account, a customer's delivery
// recipient and the plate of an account's latest document.
//
//   QString cuenta = QStringLiteral("ALT1");                 // typed as the alternative code
//   ADODB::Recordset rs;
//   if (ModGlobal::ExisteCliPro(QStringLiteral("vt_clientes"), cuenta, rs, true, 0))
//       limite = rs.Fields(QStringLiteral("LimiteCredito")).Value(); // cuenta now the account's code
//   gDB_Dll().CierraRecordset(rs);

#include "platform/ado/ado.h"

#include <QString>

namespace ModGlobal {

// Whether the customer or supplier exists, with its row left open in Rs (forward-only and read-only
// with SoloLectura, else writable; closed when nothing is found). A branch of 1 or more reads only
// MA_CUENTASSUC by code and branch, whatever Vista names. Otherwise Vista ("vt_clientes",
// "VT_PROVEEDORES", or "MA_CUENTASSUC", which reads MA_CUENTAS) is read by the trimmed code; for the
// customers' view, a code of more than three characters under the customers' title (gTituloClientes)
// whose account has no view type yet is marked "CL" and read again; last, the view is read by
// CODIGOOPCIONAL, and a row found so gives Codigo its account's own code. A failing step goes to the
// error handler under "ExisteCliPro": Retry runs it again, Ignore goes on, anything else answers
// false with Rs closed. Vista is a name from code: one that is no plain name finds nothing.
bool ExisteCliPro(const QString &Vista, QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura = true,
                  int Sucursal = 0);

// Whether MA_CUENTAS has the account, with its row left open in Rs. PorCodigoOpcional true reads
// CodigoOpcional first and then Codigo; false reads Codigo first and then CodigoOpcional, and an
// account found by the latter turns PorCodigoOpcional true. Codigo receives the row's Codigo when
// the first read, or the second of the flag off, finds it. Codes compare as the database does
// (trailing blanks and case ignored). A failing step goes to the error handler under
// "ExisteCuenta" (Retry, Ignore, else false with Rs closed).
bool ExisteCuenta(QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool &PorCodigoOpcional);
// The same for callers that keep their code and flag.
bool ExisteCuenta(const QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura = true,
                  bool PorCodigoOpcional = false);

// The code of the customer (EsCliente) or supplier whose NUMERO_DOCUMENTO is the number: as typed,
// without the separators "-", "/", "\", "." and blanks, and (more than six characters left) with
// each of those separators after the first two characters and before the last one. Empty when none.
// Once the first two tries fail, Numero holds the cleaned, trimmed number. Errors reach the caller.
QString BuscaCuentaPorDocumento(QString &Numero, bool EsCliente);

// Whether the user's group may use the account: always with the reservation off (gBloqueoActivo),
// for a user of no group, for an account reserved to that group or to none (MA_CUENTAS_USUARIOS).
// Errors reach the caller.
bool CuentaHabilitadaUsuario(const QString &Usuario, const QString &Cuenta);

// The delivery recipient of the customer (keys in their widths 4, 16 and 6), else the one of that
// code and branch shared by every customer ("*"), left open in Rs. Errors reach the caller.
bool ObtieneDestinatario(const QString &Cliente, const QString &Codigo, const QString &Sucursal,
                         ADODB::Recordset &Rs);

// The plate of the account's latest document that carries one; empty text when none does. Errors
// reach the caller.
QString UltimaMatriculaCuenta(const QString &Cuenta);

} // namespace ModGlobal
