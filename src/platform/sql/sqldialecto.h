#pragma once
// The SQL dialect. Every SQL text of the system is written in SQL Server's dialect (T-SQL); this
// module turns it into what SQLite (the embedded engine) or PostgreSQL (the server) run, and
// prepares each engine with what the T-SQL texts expect of it: functions the engine lacks, text
// comparison without regard to case with trailing blanks ignored, the column types.
//
// The data access layer calls reescribir() at execution time and runs the instructions it returns in
// order, one statement at a time.

#include "platform/sql/motor.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

struct sqlite3;
class QDateTime;

namespace SqlDialecto {

// One instruction of a rewritten text: a statement, a guarded branch or a transaction command.
struct Instruccion {
    enum class Tipo {
        Sentencia,   // run `sql`
        Condicional, // IF [NOT] EXISTS (...) guard: run `guarda` (a SELECT in the engine's
                     // dialect); when it returns a row (no row, with `negada`), run the instructions
                     // of `entonces`, otherwise those of `sino`
        IniciarTransaccion,
        ConfirmarTransaccion,
        DeshacerTransaccion,
    };
    Tipo tipo = Tipo::Sentencia;
    QString sql;
    // Where the rewrite moved or repeated the "?" markers of the statement's values: the value each
    // marker of `sql` takes, in the markers' order, by its place among the values of the text
    // (from 0). Empty: each marker takes the next value.
    QList<int> marcas;
    // A statement that only reads (a SELECT without INTO): running it again changes nothing.
    bool lectura = false;
    QString guarda;
    bool negada = false;
    QList<Instruccion> entonces;
    QList<Instruccion> sino;
    // A statement of a form that repeats with other values (see the translations by form): the same
    // translation with a "?" marker in place of each value written in it, and those values as the
    // translation writes them (a quoted text, digits or digits.digits), in the markers' order. Empty
    // when there is none (then the statement runs only as `sql`). An engine that keeps its statements
    // compiled runs this form with the values bound to it, so every statement of the form shares one
    // compiled statement; both forms mean the same on that engine. A server engine compiles the form
    // once per session and runs it with the values as written here.
    QString sqlMarcado;
    QStringList literales;
};

// Rewrites a T-SQL text: one statement, several separated by ";" or new lines, or batches split on
// GO lines. Statements with no effect on these engines (SET NOCOUNT ON and the like) give no instruction.
// Throws std::invalid_argument for a construct it cannot translate (the caller reports it like an
// error of the engine).
QList<Instruccion> reescribir(const QString &tsql, Motor motor);

// Registers on a freshly opened SQLite connection the functions and the collation the rewritten
// texts use, and keeps its temporary files (a statement's own journal among them) in memory.
// Returns false and fills *error when the engine refuses one.
bool prepararSQLite(sqlite3 *db, QString *error);

// Where GETDATE() on SQLite takes the date and time from (the test clock can replace it).
void fijarRelojSQLite(std::function<QDateTime()> reloj);

// PostgreSQL's text columns are domains over the extension citext. The program installs it in schema
// kdext, and moves it there from where it was installed before when its login owns it; one that an
// administrator installed (another role owns it) is used where it is. extensionCitextPostgres():
// the statements that do so, before the preparation; consultaEsquemaCitextPostgres(): a query of
// citext's schema and whether this login may use it (no row: not installed).
QStringList extensionCitextPostgres();
QString consultaEsquemaCitextPostgres();
// Whether citext in `esquemaCitext` serves the company in `esquema` (empty: public): its schema
// must come after kd on the search_path, so that kd's operators (which ignore trailing blanks) hide
// citext's own, and be named in lower case.
bool esquemaCitextUtilizable(const QString &esquema, const QString &esquemaCitext);
// Statements that prepare a PostgreSQL database once (idempotent: safe to run on every open), with
// citext in `esquemaCitext`: the schema of helper objects, functions and operators.
QStringList preparacionPostgres(const QString &esquemaCitext = QStringLiteral("kdext"));
// The search_path a connection must use so the helper objects are found (after `esquema`, the
// schema of the company's tables, when one is given). It names pg_catalog, after the schema of the
// operators that compare plain text without regard to case, so that those come first; citext's
// schema comes after kd.
QString searchPathPostgres(const QString &esquema = QString(),
                           const QString &esquemaCitext = QStringLiteral("kdext"));

// An ADO field type and defined size, from a column's declared type: the type text SQLite keeps
// for a column ("VARCHAR(50)", "MONEY", "DATETIME", ...) or the name of the PostgreSQL type or
// domain of the column. {200 (adVarChar), 50}, {6 (adCurrency), 8}, ... ; {0, 0} when unknown.
struct TipoAdo {
    int tipo = 0;
    int tamano = 0;
};
TipoAdo tipoAdoDeclarado(const QString &tipoDeclarado, Motor motor);

// Splits a text into its batches at the lines that hold only GO (any case, optionally followed by a
// count, which is ignored). Batches with nothing but blanks are left out.
QStringList dividirLotes(const QString &tsql);

// The prefix of the name of the CHECK constraints that enforced the length of text columns
// (varchar(n), nvarchar(n), char(n), nchar(n)) in SQLite tables made before lengths became metadata
// only. Such a table names the constraint in the error text of a value that is too long: SQLite
// "CHECK constraint failed: kdlen_<column>" (PostgreSQL domains lose theirs when the database is
// prepared). SQL Server reports it as 8152.
inline constexpr char prefijoRestriccionLargo[] = "kdlen_";
// Whether an engine's error text is such a length failure.
bool esErrorDeLargo(const QString &mensajeMotor);

// ---- The clauses of a T-SQL text, read from its tokens: a word inside a literal, a comment or a
// delimited name is never taken for a keyword. Texts the tokenizer cannot read (an unterminated
// literal or comment, a character no token starts with) make the first two throw
// std::invalid_argument.

// The offset in `tsql` where the first occurrence of the keyword sequence `palabras` (such as
// {"ORDER", "BY"}) outside parentheses begins, that is a clause of the statement itself and not of
// a subquery; -1 when there is none.
//   posicionClausula("SELECT a FROM t WHERE b = 'x order by y' ORDER BY a", {"ORDER", "BY"}) == 41
qsizetype posicionClausula(const QString &tsql, std::initializer_list<const char *> palabras);

// `tsql` with every plain word `nombre` (any case; a column or table name, never a word inside a
// literal, a comment or a delimited name) written as `nuevo`; the rest of the text as it was.
//   renombraColumna("ltrim(IdRubro) in ('IDRUBRO')", "IDRUBRO", "RUBRO") == "ltrim(RUBRO) in ('IDRUBRO')"
QString renombraColumna(const QString &tsql, const char *nombre, const QString &nuevo);

// The offsets in `sql` of the "?" markers of bound values, in order, found by the text's tokens: a
// "?" inside a literal, a delimited name or a comment is text. Reads T-SQL and the texts the rewrite
// gives for the engines alike; throws std::invalid_argument for a text the tokenizer cannot read.
//   marcadores("SELECT ? FROM t WHERE a = '?' AND b = ? -- ?") == {7, 38}
std::vector<qsizetype> marcadores(QStringView sql);

// Whether `tsql` qualifies a column with the name `tabla` ("tabla.columna"), at any depth.
bool calificaCon(const QString &tsql, const char *tabla);

// The values of a list written for an IN (...) of T-SQL: whole numbers without sign, or quoted texts
// (each value without its apostrophes, an inner doubled one read as one), separated by commas.
// nullopt when the text holds anything else (a comment too) or no value at all (a text the tokenizer cannot
// read too), so a caller binds the values it gets and never puts the text into a statement.
//   valoresDeLista("12, 15", ListaDeValores::Enteros) == QStringList{"12", "15"}
//   valoresDeLista("'0001A', 'D''A'", ListaDeValores::Textos) == QStringList{"0001A", "D'A"}
enum class ListaDeValores { Enteros, Textos };
std::optional<QStringList> valoresDeLista(const QString &lista, ListaDeValores clase);

// What a piece of SQL read from outside the program (a query mask file) stands for where it is put
// into a statement: the column list of a SELECT, or a condition (without its WHERE).
enum class Fragmento {
    Columnas,  // columns or plain expressions over columns, separated by commas
    Condicion, // a condition; it may hold subqueries (SELECT inside parentheses)
};
// Whether such a piece only adds to the statement it goes into and cannot change what that statement
// or the session does: no statement separator, no comment, no keyword that starts a statement (a
// condition's subqueries aside), parentheses balanced, outside parentheses none of the clauses that
// would end the list or the condition (FROM, INTO, WHERE, GROUP BY, ORDER BY, HAVING, UNION, EXCEPT,
// INTERSECT, OPTION), and no call but of a few functions that only compute from their arguments
// (ISNULL, COALESCE, NULLIF, LTRIM, RTRIM, UPPER, LOWER, LEFT, RIGHT, SUBSTRING, LEN, REPLACE, ROUND,
// ABS, CAST, CONVERT, GETDATE, DATEADD, DATEDIFF, YEAR, MONTH, DAY, COUNT, MIN, MAX, SUM, AVG), never
// qualified or delimited: set_config(...), pg_catalog.upper(...) and [upper](...) are refused. A
// text the tokenizer cannot read is not one.
bool esFragmentoSimple(const QString &sql, Fragmento fragmento);
// The part of a piece that makes it refused, as written and trimmed; nullopt when the piece is
// simple. Of a column list, the item between the commas outside parentheses that holds the first
// refused token (the whole list when it cannot be read or holds a comment); of a condition, all of it.
//   piezaRechazada("A, set_config('x', 'y', false) AS B, C", Fragmento::Columnas)
//       == "set_config('x', 'y', false) AS B"
std::optional<QString> piezaRechazada(const QString &sql, Fragmento fragmento);

// The SQLite collation every column of the rewritten DDL carries (case folded, trailing blanks
// ignored); prepararSQLite() registers it.
inline constexpr char colacionSQLite[] = "KDCI";

} // namespace SqlDialecto
