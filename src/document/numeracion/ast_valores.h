#pragma once
// Module ast: payment means, cheques and the levels of the chart of accounts. Which accounts are
// payment means of which kind, the cheques held in the portfolio and those the company has drawn,
// the enabled cheque books, and the bank account that belongs to a bank code (and back). The totals
// dialog's payment grid, the receipt of a cash sale, the receipt print table and the weighing
// stations call them; they only read and keep nothing between calls, except the level digits below.
// None traps errors: a database error reaches the caller's error handler (the existence lookups of
// the data layer keep their own error box).
//
//   QString descripcion;
//   if (ast::EsMedioPagoEfectivo(QStringLiteral("01"), descripcion)) ...       // "Caja en pesos"
//   QString cuenta, desc;
//   if (ast::EsMedioPagoChequePropio(QStringLiteral("05"), cuenta, desc)) ...  // cuenta "11050007"
//   ADODB::Recordset ch;
//   if (ast::ExisteChequeEnCartera(banco, QStringLiteral("A-12345"), ch, Moneda()))
//       vence = ch.Fields(QStringLiteral("VENCIMIENTO")).Value();            // the caller closes ch
//   const QString cuentaBanco = ast::ObtieneCuentaBanco(QStringLiteral("7"), false, false);
//   if (!ast::ValidaNumeroChequera(banco, serie, numero, true)) ...           // message shown

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/valor.h"

#include <cstdint>
#include <QString>

namespace ast {

// ---- Levels of the chart of accounts (ast_plancuentas.cpp) -------------------------------------
// An account code is the digits of six levels written one after the other: chapter, sub-chapter,
// heading, sub-heading, account and sub-account. Their digit counts and end positions, 0 until a
// loader runs; users call both loaders right before reading them, so a changed setting counts at
// once.
extern std::int16_t gDigitosCapitulo;
extern std::int16_t gDigitosSubCapitulo;
extern std::int16_t gDigitosRubro;
extern std::int16_t gDigitosSubRubro;
extern std::int16_t gDigitosCuenta;
extern std::int16_t gDigitosSubCuenta;
extern std::int16_t gPosCapitulo;
extern std::int16_t gPosSubCapitulo;
extern std::int16_t gPosRubro;
extern std::int16_t gPosSubRubro;
extern std::int16_t gPosCuenta;
extern std::int16_t gPosSubCuenta;

// The digit counts, from the settings Digitos_Capitulo ... Digitos_SubCuenta (group "DATOS"): the
// number a setting's text begins with, rounded half to even; missing or not a number, 0. A count
// beyond the 16-bit range raises ErrorVB 6 with the levels before it already set.
void CargaDigitosPlanCuentas();
// The end positions: each level's setting (read under its upper-case key) plus the end position of
// the level before it, rounded as above. Overflow as above.
void CargaPosicionesPlanCuentas();
// The length of the codes a new customer or supplier takes, from the loaded levels: 0 when the
// chapter or the sub-chapter has no digits, else the end position of the level before the first one
// without digits (the sub-account's when all have them).
int LargoCodigoCuentaNueva();

// ---- Payment-means accounts (ast_mediospago.cpp) -----------------------------------------------
// An account of MA_CUENTAS is a payment means when its MedioDePago holds a kind: "EF" cash, "RI",
// "RG", "RB", "RO" withholdings (all five count as cash), "CH" cheque, "DC", "DB", "TJ" credit
// card. Kinds and every value handed back are read with a Null as empty text and trimmed; kinds
// are compared without regard to case. Lookups compare trimmed codes and take the first row.

// Shape A: by Codigo when Codigo is not empty (blanks count: they look up the empty code), else by
// the trimmed short code (empty: False). Found: Descripcion gets the account's description, also
// when the kind does not match; not found: Descripcion is left alone, except that
// EsMedioPagoEfectivo empties it at the start of every call.
// EsMedioPagoEfectivo looks the short code up through ModGlobal::ExisteCuenta, CodigoOpcional first
// and Codigo second; the other two by CodigoOpcional only.
bool EsMedioPagoEfectivo(const QString &CodigoOpcional, QString &Descripcion,
                         const QString &Codigo = QString());
bool EsMedioPagoCheque(const QString &CodigoOpcional, QString &Descripcion,
                       const QString &Codigo = QString());
bool EsMedioPagoTarjeta(const QString &CodigoOpcional, QString &Descripcion,
                        const QString &Codigo = QString());

// Shape B: by CodigoOpcional when the short code is not empty (blanks count), else by Codigo.
// Found: Codigo gets the account's code and Descripcion its description, whatever the answer; not
// found: both are left alone. EsMedioPagoChequePropio ("CH" on an account whose TipoVista is "BC",
// a bank account: a cheque the company draws) and EsMedioPagoDB answer False without a query when
// both codes are empty; EsMedioPagoDC looks up the empty code all the same.
bool EsMedioPagoChequePropio(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion);
bool EsMedioPagoDC(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion);
bool EsMedioPagoDB(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion);

// The payment-means accounts that have a short code, by short code: Lista gets one line per account
// ("<short code>: <description>" and CR LF), Codigos " , <code>" per account, and the result
// " , <short code>" per account; the values as stored. No such account: three empty texts.
QString ListaMediosDePago(QString &Lista, QString &Codigos);

// ---- Cheques in portfolio and cheque books (ast_cheques.cpp) -----------------------------------
// Bank codes are compared in their stored form, right-aligned in four characters; cheque numbers
// (series, "-" and number) trimmed. Every value reaches its query bound. The cheque-book reads of
// V_TA_CTRL_CHEQUERAS are ordered by series and first number.

// Whether V_ChequesEnCartera holds the cheque. Rs is (re)opened on the rows of that bank and number
// and, found, left on the chosen one for the caller to read and close: with an Importe above 0 and
// several rows, the first whose Importe equals it (none: the first row); otherwise the first row.
// ast.BuscaChequeEnCartera in the payment grid's validation.
bool ExisteChequeEnCartera(const QString &IdBanco, const QString &NroCheque, ADODB::Recordset &Rs,
                           Moneda Importe);

// The bank code of a bank account: a code (its text, a Null as empty) whose trimmed length is below
// the width of a bank number (see ObtieneCuentaBanco) is taken for a bank code and returned
// unchanged without a query; otherwise the IdBanco of the first cheque book whose CuentaBanco or
// CuentaBancoDiferido is the code, or the code unchanged when no book names it.
// ast.BancoChequera in the payment grid's validation (its two further arguments are not used).
QString ObtieneIdBanco(const Valor &Codigo);

// The bank account of a bank code. With SoloVerifica, or a trimmed code longer than the trimmed
// setting TituloBancos, the code is taken for an account: the code when a cheque book names it as
// either account, else an empty text. Otherwise the first cheque book of the bank gives its
// CuentaBanco (CuentaBancoDiferido with Diferido); a bank without books gets the bank title
// (TituloBancos, or TITULOBANCOSDIFERIDO with Diferido, as read) followed by the bank number: a
// numeric code left-padded with zeros to the width (its last width characters), any other code
// unchanged. The width is the digit count of the level that follows the one the title's length
// ends; a title that ends no level shows "Incoherencia en la configuracion del Total de Digitos del
// Plan de Cuentas!, detectado al intentar asignar la cuenta Banco" (critical, "Atencion"), and a
// bank without books then gets no account (empty text): a bare title is a heading account.
// ast.CuentaBanco in the payment grid's validation.
QString ObtieneCuentaBanco(const QString &Codigo, bool Diferido, bool SoloVerifica);

// Whether V_ChequesFirmados holds the cheque number (trimmed) drawn on the bank account (trimmed).
// ast.ChequeFirmado in the payment grid's validation.
bool ExisteChequeFirmado(const QString &Cuenta, const QString &NroCheque);

// Whether the number lies in an enabled cheque book of the bank (trimmed, four characters) and
// series (trimmed), both ends included. Refused inside the series' books: with MuestraMensaje,
// "Rangos Habilitados: " CR LF "Serie: <series as given> Desde: <first> Hasta: <last>" of the last
// book of the series. No book of that series: "Chequeras Habilitadas:" CR LF and one line per book
// of the bank ("Serie: <s> Desde: <first> Hasta: <last>" CR LF, the last read on top), or "No hay
// Chequeras Habilitadas " when the bank has none, whatever MuestraMensaje says. Messages with the
// information icon and the title "Atencion!".
bool ValidaNumeroChequera(const QString &IdBanco, const QString &Serie, double Numero, bool MuestraMensaje);

} // namespace ast
