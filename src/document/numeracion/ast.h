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

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <QDateTime>

#include <cstdint>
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
// ---- Document books, next document number and number proposal ----------------------------------
// (ast_talonarios.cpp, ast_numeracion.cpp, ast_asientos.cpp)
//
//   QString suc, nro, letra = QStringLiteral("A");
//   bool modifica = false;
//   ast::Obtener_Nro_Comprobante(QStringLiteral("FC"), suc, nro, letra, modifica, true, QString(),
//                                gUnidadNegocio, false);
//   // suc "0001", nro "00000124", letra "A"; ast::gTalonarioActual names the book chosen
//   if (!ast::ProponeNumeroComprobante(tc, suc, letra, nro, false, gUnidadNegocio)) ...  // refused
//
// A document book is a row of V_TA_CPTE (type CODIGO, book TALONARIO); per letter L it holds the
// point of sale L_SUC_DEFAULT, the counter L_ULTIMO_NRO (the number that follows the last one
// recorded: it is handed out as it is), the bound L_NRO_HASTA and the expiry VenceL. Points of sale
// come back in four digits ("0001"), numbers and bounds in eight ("00000124"). Nothing here
// reserves a number: the save allocates it inside its transaction.

// The Talonario of the current book: set by the book choice (and the number validation) from the
// book they select, read by the recording of a used number. 0 until a book is first chosen.
extern std::int16_t gTalonarioActual;

// The suite's stock-movements program, under whose executable name (without folder and extension,
// compared without regard to case) the used-up message of the books is not shown. A value of the
// installation the program sets at start (hook "ast::ProgramaMovimientosStock"); where none was set,
// empty (no such program), and once hooks are required reading it is an error naming the hook.
QString ProgramaMovimientosStock();
void FijarProgramaMovimientosStock(const QString &nombre);

// The used-up message of the books of a type: "Todos los talonarios del comprobante <TC> se
// encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante <TC>" (OK only, no
// title of its own), TC as given; nothing in the stock-movements program.
void AvisoTalonariosUtilizados(const QString &TC);

// The type whose number sequence TC uses: the trimmed setting NUM_<trimmed TC> (group "DATOS"), or
// TC exactly as given when that is blank or missing. No trap: errors reach the caller. The routines
// below that take a database object read (and write) that one, the main one by default.
QString ObtieneTipoNumeracion(const QString &TC, DB_Dll &db = gDB_Dll());

// The point of sale, number and letter of the next document of type TC. The book choice gets the
// type whose sequence TC uses (TC itself with ConservaTC) and fills Sucursal, Numero, Letra and
// ModificaNumeracion; with VerificaUsados a number found already stored is moved past, looking at
// the documents of TC itself: trips ("VJ") and the stock types "AJP", "AJN", "VS", "IR", "TR" past
// the highest identifier of the series when the number is stored; a number with accounting lines
// past the highest entry of the series ("CBFP" also past its documents of V_MV_CPTE); an "OC"
// number that is stored past the highest purchase number below 99999999. A series with no room
// left gives an empty Numero and the used-up message. An empty TC returns at once. Fecha is not
// used. Errors go to the data layer's handler ("Obtener_Nro_Comprobante"): Retry runs the failed
// statement again, Ignore goes on, any other answer returns with the arguments as they stand.
// Types in none of the lists whose number has no accounting lines get the DELETE of the number's
// control row of V_MV_CTROL_CPTE, with its values bound, in *BorraControl (when given; an empty
// text otherwise): nothing runs it
// here, the save runs it inside its transaction.
void Obtener_Nro_Comprobante(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                             bool &ModificaNumeracion, bool VerificaUsados, const QString &Fecha,
                             const QString &UNegocio, bool ConservaTC,
                             ADODB::Sentencia *BorraControl = nullptr, DB_Dll &db = gDB_Dll());

// The book of type TC for the letter, point of sale and business unit, among the type's rows of
// V_TA_CPTE: the unit's books before those without unit, each by book number. A blank Sucursal of
// "OT", "FC", "NC" and "ND" takes the user's own (TA_USUARIOS.sucot, with letot as the letter); a
// leading "*" on Sucursal or Letra narrows the query to that point of sale or letter (the point of
// sale when both). A book that does not issue Letra gives its first letter (not for "OT"); a book
// whose counter reached its bound, or past its expiry for a non-empty Fecha, is passed over; for
// "FP", "FC", "NC", "ND", "OT" and "PR" a book of another point of sale too. The accepted book gives
// Sucursal, Numero (its counter, "00000001" for 0), NroHasta, ModificaNumeracion and
// gTalonarioActual. No book accepted: an empty Numero takes the last book passed over only for its
// point of sale (or empty texts), and the used-up message is shown when a book was used up. No row
// for the type: "1", "1", "X", nothing else changed, no message. Errors go to the data layer's
// handler ("Obtener_Nro_Comprobante_Contable"): Retry, Ignore, or leave as things stand.
void Obtener_Nro_Comprobante_Contable(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                                      bool &ModificaNumeracion, const QString &Fecha, const QString &UNegocio,
                                      QString &NroHasta, DB_Dll &db = gDB_Dll());

// Whether type TC has a book for the point of sale (compared as a number with the book's
// A_SUC_DEFAULT) that fits the business unit, and the number to propose: the book's counter for
// Letra as it is, or, with EsContable and accounting lines for that number, the next entry number of
// the series. True at once for an externally numbered type (EXTERNO); "9900" is true without a book.
// A unit given and no book of the point of sale for it or without unit: "La unidad de negocio actual
// es distinta al punto de venta utilizado" ("Aviso al operador") and false. A blank Letra, or one the
// book has no counter for, leaves Numero alone. A failing step is skipped (a query that cannot be
// read counts as returning no row); nothing is written.
bool ProponeNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Letra,
                              QString &Numero, bool EsContable, const QString &UNegocio);

// Whether MV_ASIENTOS holds lines of the document (type TC, point of sale, number, letter; of that
// CUENTA when one is given). Then Referencia gets the entry's month in two digits, " - " and its
// entry number in six ("03 - 000125"); otherwise it is left alone. Always false for "OC" (any case),
// without a query. SinBloqueo reads "with(nolock)". No trap: errors reach the caller.
bool ExisteAsientoComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                              const QString &Letra, QString &Referencia, const QString &Cuenta = QString(),
                              bool SinBloqueo = false, DB_Dll &db = gDB_Dll());

// ---- Number validation, recording a used number, and the number a save takes ---------------------
// (ast_validacion.cpp, ast_registro.cpp, ast_asignacion.cpp)
//
//   ADODB::Transaccion tx(gDB_Dll().gCnn());             // the save's transaction
//   const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(tc, suc, nro, letra, gUnidadNegocio, fecha);
//   if (!n.ok) { tx.rollback(); n.avisar(tc); return; }   // the message only once the lock is gone
//   ... the header and lines under n.Sucursal + n.Numero + n.Letra ...
//   QString letra = n.Letra, script, aviso;
//   if (ast::ActualizaUltimoNumero(tc, "VADOZA", n.Sucursal, siguiente, letra, true, script, false, false,
//                                  &aviso) == ast::Registro::Fallido) ...               // roll back
//   ... run script, tx.commit() ...

// Whether the text is one of the letters of the books, "A", "B", "C", "E", "R", "X" and "M", without
// regard to case (trimmed; an empty text is none).
bool LetraDeTalonario(const QString &letra);

// Whether the letter and number may stand for type TC and the point of sale. The letter must be one
// of "A,B,C,E,R,X,M" (any case; empty becomes "X" in Letra), else Mensaje is " La letra Informada no
// es Valida, la misma debe ser A,B,C,E,R,X,M". An external type (EXTERNO) is accepted, except "FCC",
// "NDC" and "NCC" with "R" or "X" (Mensaje left as it came). Otherwise the books of the point of sale
// whose range holds the number become the current book (gTalonarioActual; the last one read), and
// that book decides: none of that type "Debe configurar la numeracioN de Comprobantes"; a free book
// (both bounds 0, Modificanumeracion true) or an external one accepts any number; else the number
// must be above 0, the range not expired on Fecha (when given: "El rango de numeracion del
// comprobante ... se encuenta vencida...! ...") and between the bounds (both inclusive; messages
// added to Mensaje after a CR), and Mensaje ends with CR, CR and "Verifique los datos desde la TABLA
// DE COMPROBANTES y vuelta a Intentarlo". Accepted: Mensaje empty. Traps nothing.
bool ValidaNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                             QString &Letra, QString &Mensaje, const QString &Fecha, DB_Dll &db = gDB_Dll());

// What the recording of a used number did.
enum class Registro {
    Hecho,            // the counter was moved (or stood at or above the number already)
    NadaQueRegistrar, // a book of another point of sale, or a type numbered outside
    Fallido,          // a refused letter or number, no book configured, or an error: roll back
};

// Records a used number: the counter <L>_ULTIMO_NRO of the current book (after the validation of
// Numero picked it) of the type whose sequence TC uses takes Numero (the document's number plus one,
// digits only) unless it already holds as much; a counter never goes down. Found in V_TA_CPTE or, by
// CODIGO, SISTEMA (trimmed Sistema) and TALONARIO, in TA_COMPROBANTES. A book whose point of sale for
// the letter is not the document's records nothing. GeneraScript: nothing runs, ScriptSQL receives the
// counter statement and, for a type of system "Contable", with RegistraControl or for "OC", a CR LF,
// the control row of V_MV_CTROL_CPTE (the document's own number) and CR LF; SinContador leaves the
// counter statement out. Run now: the book row is updated at once on the database object's connection
// (inside the caller's transaction when one is open), its FechaHora_Modificacion the current time; no
// control row. An empty Letra becomes "X". A letter outside "A,B,C,E,R,X,M" or a Numero that is not
// digits records nothing and fails. A type with no book at all: "Error en grabacion del Comprobante,
// no se ha encontrado el comprobante configurado" (critical, "ATENCION"), into *Aviso instead when it
// is given. Errors go to the object's error treatment ("ActualizaUltimoNumero"); with Aviso given and
// a transaction open they are not shown but put into *Aviso, and the recording fails.
Registro ActualizaUltimoNumero(const QString &TC, const QString &Sistema, const QString &Sucursal,
                               const QString &Numero, QString &Letra, bool GeneraScript, QString &ScriptSQL,
                               bool RegistraControl, bool SinContador, QString *Aviso = nullptr,
                               DB_Dll &db = gDB_Dll());
// The same in script mode, with the statements' values bound: Script receives the same statements
// (the counter statement replaces what it held, the control row is added after it; an external type
// empties it), each with "?" markers in place of its values (number, code, book, system; the control
// row's type, point of sale, number and letter), for the save to run with Connection::Execute in its
// transaction. The counter statement's text is then the same for every number.
//
//   ADODB::Guion guion;
//   if (ast::ActualizaUltimoNumero(tc, "VADOZA", n.Sucursal, siguiente, letra, guion, false, false, &aviso)
//   ==
//       ast::Registro::Fallido) ...                                                    // roll back
//   gDB_Dll().gCnn().Execute(guion);
Registro ActualizaUltimoNumero(const QString &TC, const QString &Sistema, const QString &Sucursal,
                               const QString &Numero, QString &Letra, ADODB::Guion &Script,
                               bool RegistraControl, bool SinContador, QString *Aviso = nullptr,
                               DB_Dll &db = gDB_Dll());

// The number a save takes, inside its transaction.
struct NumeroAsignado {
    bool ok = false;
    QString Sucursal; // four digits
    QString Numero;   // eight digits
    QString Letra;
    bool ModificaNumeracion = false; // the book let the operator change the number
    // Refused: the message the save shows once it rolled back (the used-up message when agotado).
    QString Mensaje;
    bool agotado = false;
    // Taken, but the books' choice passed over a used-up book to reach it: the used-up message is due
    // after the commit.
    bool avisoAgotados = false;
    // Shows the refusal (after the rollback) or the used-up notice (after the commit), if any.
    void avisar(const QString &TC) const;
};

// The point of sale, number and letter of a document of type TC, taken inside the caller's open
// transaction on the database object, first thing in it. The books of the type whose sequence TC
// uses are locked for update until the transaction ends (a second station waits here); then the book
// choice and the checks of the next number run as for Obtener_Nro_Comprobante (with the used-number
// checks, the control row's DELETE run here), or, when the book lets the operator change the number
// and Numero is given, the typed number stays and passes ValidaNumeroComprobante. Refused: a letter
// or a typed number not of the right form (before any statement), the books used up (empty number), a
// number past the book's <L>_NRO_HASTA or 99999999, a typed number the validation refuses. Nothing
// is shown: the caller rolls back and then calls avisar(); a database error (the lock's wait running
// out included) is a refusal too, its description in Mensaje. The letter comes back in capitals; a
// type without books gives "0001", "00000001", "X". Raises ErrorVB only without an open transaction.
NumeroAsignado AsignaNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &UNegocio, const QString &Fecha,
                                       DB_Dll &db = gDB_Dll());

} // namespace ast
