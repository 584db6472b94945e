#pragma once
// What the numbering sources of module ast share: number texts, type-code lists and the used-up
// rule of an eight-digit series.

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/trampa.h"
#include "platform/valor.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <QString>

namespace AstInterno {

// The line break of the operator messages.
inline const QChar CR = u'\r';

// The largest number an eight-digit series holds.
inline constexpr double UltimoNumeroSerie = 99999999;

// The trimmed code is one of the codes, without regard to case.
bool esUno(const QString &tc, std::initializer_list<const char *> codigos);

// The numeric value of a column's text: 0 for a null, an empty text or a text that is not a number.
double numeroDe(const Valor &v);

// A whole number written with leading zeros to `ancho` digits ("0003", "00000057"); a negative one
// keeps its sign in front ("-0001").
QString conCeros(double n, int ancho);

// The number that follows `ultimo` in an eight-digit series, as its text; an empty text, after the
// used-up message for TC, when the series has no room left.
QString siguienteNumero(double ultimo, const QString &TC);

// The value in the form SQL compares a number with: the numeric value of the text (Val), written
// with "." as decimal point; 0 for a text whose number is beyond a double's range.
QString numeroSql(const QString &texto);

// While one lives, the numbering asks nothing of the operator (the allocation of a number runs it
// under the lock of its books): the used-up message is not shown but noted, and a failed step of a
// routine leaves that routine at once, its error kept for the allocation to hand back.
class SinDialogos {
public:
    SinDialogos();
    ~SinDialogos();
    SinDialogos(const SinDialogos &) = delete;
    SinDialogos &operator=(const SinDialogos &) = delete;
    static bool activo();
    // The used-up message would have been shown.
    bool agotados() const { return m_agotados; }
    // The first error that left a routine.
    const std::optional<ErrorVB> &error() const { return m_error; }

    // For the routines: the message was held back; an error left a routine.
    static void notarAgotados();
    static void notarError(const ErrorVB &e);

private:
    SinDialogos *m_anterior = nullptr;
    bool m_agotados = false;
    std::optional<ErrorVB> m_error;
};

// The error trap of a numbering routine on a database object: failed steps go to that object's error
// treatment under the routine's label (no step runs again while its connection has a transaction
// open); under SinDialogos they leave the routine without a word.
ModGlobal::TrampaErrores trampa(const QString &rutina, DB_Dll &db);

// The columns of a book row the book choice reads, for every letter (a book may give its own).
QString columnasEleccion();

// Obtener_Nro_Comprobante_Contable. `libros`, when given, holds the rows of columnasEleccion() of every
// book of the type, in book order, already read (and locked) by the caller: the choice reads them in
// place of its own statement when neither a business unit nor a narrowing ("*") applies.
void eleccionLibro(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                   bool &ModificaNumeracion, const QString &Fecha, const QString &UNegocio, QString &NroHasta,
                   DB_Dll &db, ADODB::Recordset *libros);

// Obtener_Nro_Comprobante, with the type whose sequence TC uses already known (TipoNumeracion; read
// from the settings when null); `libros` as for eleccionLibro.
void numeroSiguiente(const QString &TC, const QString *TipoNumeracion, QString &Sucursal, QString &Numero,
                     QString &Letra, bool &ModificaNumeracion, bool VerificaUsados, const QString &Fecha,
                     const QString &UNegocio, bool ConservaTC, ADODB::Sentencia *BorraControl, DB_Dll &db,
                     ADODB::Recordset *libros = nullptr);

// The DELETE of the control row of V_MV_CTROL_CPTE of a number, with its values bound.
ADODB::Sentencia borradoControl(const QString &TC, const QString &Sucursal, const QString &Numero,
                                const QString &Letra);

// What ValidaNumeroComprobante does to the current book (and to an empty Letra), without the checks
// of the number against that book: the recording of a used number needs only the book.
// `libros`, when given, is left holding the rows of every book of the type the choice read (when it
// read them: a type numbered outside reads none, and leaves it closed), with the columns
// Talonario, <L>_SUC_DEFAULT, <L>_ULTIMO_NRO and Sistema among others.
// `bloqueados`, when given with `libros`, receives the rows the allocation of the number read under
// its lock when the choice took them in place of its own read (see librosBloqueados); `libros` is
// then left closed.
void eligeLibro(const QString &TC, const QString &Sucursal, const QString &Numero, QString &Letra, DB_Dll &db,
                ADODB::Recordset *libros = nullptr, std::shared_ptr<ADODB::Recordset> *bloqueados = nullptr);

// Moves to the row of book `talonario` (a non-null Talonario equal to it); false when there is none.
bool filaDelLibro(ADODB::Recordset &rs, int talonario);

// The type whose books the allocation of a number locked for TC (its mapping by the "NUM_" setting),
// remembered while db's transaction lasts: the recording of the number in that transaction moves the
// counter of the same books without reading the setting again.
void recordarTipoNumeracion(const QString &TC, const QString &tipo, DB_Dll &db);
// The type remembered for TC in db's open transaction; nothing outside that transaction.
std::optional<QString> tipoRecordado(const QString &TC, DB_Dll &db);

// The books of a type as the allocation of a number read them under its lock, with every column the
// book choice of the recording reads for any letter (columnasBloqueo), remembered while db's
// transaction lasts and nothing that may change the database is sent on its connection: the
// recording of the number picks its book from these rows instead of reading them again. `codigo` is
// the type's code as the books store it.
void recordarLibrosBloqueados(const QString &codigo, std::shared_ptr<ADODB::Recordset> libros, DB_Dll &db);
// The rows remembered for `codigo` that still hold what the books hold; null otherwise.
std::shared_ptr<ADODB::Recordset> librosBloqueados(const QString &codigo, DB_Dll &db);
// The columns of that read: those of columnasEleccion(), Externo, Sistema and <L>_NRO_DESDE of every
// letter, and KD_EXTERNO, the expression externoDelTipo() (its marker bound to the trimmed code).
QString columnasBloqueo();
// The Externo of the first book row of the type whose trimmed code is bound to its "?" marker, as an
// expression.
QString externoDelTipo();

// The letter is one of the letters of the books, "A", "B", "C", "E", "R", "X" and "M", without regard
// to case (trimmed; an empty letter is not one).
bool letraValida(const QString &letra);

} // namespace AstInterno
