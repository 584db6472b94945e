#pragma once
// Pieces of the SQL dialect shared by its source files; not part of the module's interface.

#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_lexico.h"

#include <optional>
#include <QDateTime>

namespace SqlDialecto::interno {

// Rewrites without the cache (reescribir() adds it).
QList<Instruccion> traducir(const QString &tsql, Motor motor);
// The same through the translations kept by the form of a statement, where texts that differ only
// in their values share one translation (sqldialecto_formas.cpp). *porAtajo, when given, tells
// whether the quick reading of a text of one line found its form.
QList<Instruccion> traducirPorForma(const QString &tsql, Motor motor, bool *porAtajo = nullptr);
// The same without the quick reading: the text's tokens are always read (it learns no quick key).
QList<Instruccion> traducirPorFormaLeida(const QString &tsql, Motor motor);
// The quick reading alone: the translation of a text of one line whose quick key leads to a form
// already known; none when the reading declines the text or the key leads nowhere yet.
std::optional<QList<Instruccion>> traducirPorAtajo(const QString &tsql, Motor motor);
// The same for a statement of a batch already read into tokens: `tsql` is its text (from its first
// token to its end) and `tokens` its tokens as the batch's reading gave them, so that a statement of
// a known form is not read again.
QList<Instruccion> traducirPorForma(QStringView tsql, lexico::Tramo tokens, Motor motor);

// The styles of CONVERT between dates and text that both engines implement.
struct EstiloFecha {
    int estilo;
    const char *formatoQt; // for QDateTime::toString
    const char *formatoPg; // for to_char
    char orden;            // order of the date fields when reading text: 'D' dmy, 'M' mdy, 'Y' ymd,
                           // 'T' a time alone (on 1900-01-01)
};
const EstiloFecha *estiloFecha(int estilo);
const EstiloFecha *estilosFecha(int *cuantos);

// Reads a date in ISO form ("yyyy-MM-dd[ HH:mm[:ss[.zzz]]]", "T" between date and time allowed, or
// "yyyyMMdd[ HH:mm:ss]").
std::optional<QDateTime> leerFechaIso(QStringView texto);
// Reads a date written as the style says (dd/mm/yyyy for 103, ...), with an optional time. Any of
// "/", "-", "." separates the date fields; a year of two digits is 19xx from 50 on, else 20xx; a
// first field of four digits is always the year. Style 0: ISO, else day-month-year (the order
// the PostgreSQL sessions use). Blank text is 1900-01-01, as SQL Server reads it.
// Dates read here and below are plain calendar dates and times (Qt::UTC, no zone meant).
std::optional<QDateTime> leerFechaEstilo(QStringView texto, int estilo);
// The text SQLite keeps for a date and time: "yyyy-MM-dd HH:mm:ss", with ".zzz" when the
// milliseconds are not 0.
QString textoFechaHora(const QDateTime &fecha);

// Canonical unit of DATEADD/DATEDIFF/DATEPART ("day", "month", ...); empty when unknown.
QString unidadFecha(QStringView unidad);

} // namespace SqlDialecto::interno

namespace SqlDialecto::interno {

// ---------------------------------------------------------------------------------------------
// What the translated texts may call. Every function below exists on both engines with the same
// name and meaning: registered on each SQLite connection by prepararSQLite(), created in schema
// "kd" (which is on the search_path) by preparacionPostgres(). NULL in gives NULL out unless said.
//   kd_getdate()                      the present local date and time (SQLite: from the clock set
//                                     with fijarRelojSQLite, as 'yyyy-MM-dd HH:mm:ss.zzz')
//   charindex(buscado, texto[, desde]) 1-based position, 0 when absent; without regard to case
//   kd_len(x)                         length without trailing blanks (SQL Server LEN)
//   kd_left(x, n), kd_right(x, n)     the first / last n characters
//   kd_replicate(x, n), kd_space(n)   repetitions; n blanks
//   kd_texto_fecha(fecha, estilo)     CONVERT(varchar, fecha, estilo) for the styles of estiloFecha()
//   kd_fecha_texto(texto, estilo)     CONVERT(datetime, texto, estilo)
//   kd_dateadd(unidad, n, fecha)      DATEADD; unidad canonical as unidadFecha() gives it
//   kd_datediff(unidad, desde, hasta) DATEDIFF (boundaries crossed, as SQL Server counts them)
//   kd_datepart(unidad, fecha)        DATEPART / YEAR() / MONTH() / DAY()
//   kd_isnumeric(x)                   ISNUMERIC: 1 or 0
//   kd_sumar(a, b)                    SQLite only: "+" of T-SQL: both operands text → concatenation,
//                                     otherwise numeric addition (PostgreSQL gets operators "+"
//                                     between texts instead, so "+" stays as written there)
//   kd_redondear(x, n)                ROUND(x, n) half away from zero, as SQL Server
// ---------------------------------------------------------------------------------------------

// A column of a CREATE TABLE or ALTER TABLE ... ADD, in the engine's DDL: the type (with the
// collation and the length check of text columns) and the statements that must run before the
// DDL (PostgreSQL: creating the domain the type names when it is missing).
struct ColumnaDdl {
    QString tipo;        // what follows the column name, e.g. SQLite: VARCHAR(50) COLLATE KDCI
                         // CONSTRAINT kdlen_NOMBRE CHECK (length(NOMBRE) <= 50); PostgreSQL: kd.varchar_50
    QStringList previos; // e.g. PostgreSQL: SELECT kd.asegurar_dominio('varchar', 50, 0)
    bool esTexto = false;
};
// `tipoTsql` as written in the T-SQL DDL ("varchar(50)", "money", "numeric(18, 4)", "int", ...).
// Identity columns are handled by the statement translator, not here.
ColumnaDdl columnaDdl(const QString &tipoTsql, const QString &nombreColumna, Motor motor);

// The engine's form of a T-SQL type in CAST(x AS t) / CONVERT(t, x).
QString tipoCast(const QString &tipoTsql, Motor motor);

} // namespace SqlDialecto::interno

namespace SqlDialecto::interno {

// ---------------------------------------------------------------------------------------------
// More of the engine side, for the statement translator.
// ---------------------------------------------------------------------------------------------

// CAST(x AS t) / CONVERT(t, x) whole, where a type name alone falls short: SQL Server cuts text to
// the n of varchar(n)/char(n) (30 when not given), rounds decimal(p, s) and money to the scale,
// truncates toward zero for the integer types and makes any non-zero value a bit 1; on SQLite
// dates are read from text (ISO, else day-month-year). `expresion` is already in the engine's
// dialect. Throws std::invalid_argument for a type it does not know, like columnaDdl().
QString expresionCast(const QString &expresion, const QString &tipoTsql, Motor motor);

// SQLite: the collation of the date columns (DATETIME, SMALLDATETIME, DATE) that columnaDdl()
// gives. It compares ISO texts as dates: '2024-01-31' equals '2024-01-31 00:00:00.000' and sorts
// before '2024-01-31 10:00'. prepararSQLite() registers it.
inline constexpr char colacionFechaSQLite[] = "KDFECHA";

// PostgreSQL: text columns are citext domains. "=", "<>", "<", "<=", ">", ">=" between texts
// resolve to operators of schema kd (which precedes the citext extension's schema, kdext or where an
// administrator installed it, on the search_path) that ignore case and trailing blanks; between plain texts
// (rtrim(col), upper(col),
// ...) to the same comparisons in schema kdtexto, where LIKE is ILIKE. They stand for a comparison of
// rtrim(col::text)::citext, so an index serves them only when built on that expression
// (PostgreSQL lets only a superuser create an operator class). A PRIMARY KEY or UNIQUE constraint
// cannot be on an expression, and CREATE INDEX may not know which columns are text, so the DDL
// states constraints and indexes as written and then runs indicesTextoPg(table), which
//   - adds to each PRIMARY KEY / UNIQUE constraint with a text column a unique index on the
//     expression ("<constraint>_kd"), so 'A1 ' and 'a1' are duplicates and lookups by key stay
//     indexed; the constraint itself stays for foreign keys and the schema look-ups;
//   - rebuilds, under the same name, each other index with a text column on the expression;
//   - drops what it added for constraints that are gone.
// Run it after CREATE TABLE, ALTER TABLE (constraints) and CREATE INDEX on the table.
// "col IN ('a', 'b')" compares right but uses no index (PostgreSQL does not expand the operator
// inside = ANY); "(col = 'a' OR col = 'b')" does.
// "SELECT kd.asegurar_indices_texto('<tablaSql>')": `tablaSql` as it stands in the translated
// DDL (an identifier, optionally schema-qualified or in double quotes).
QString indicesTextoPg(const QString &tablaSql);

} // namespace SqlDialecto::interno
