#pragma once
// The parts of the statement translator shared by its source files; not part of the module's
// interface.

#include "platform/sql/sqldialecto_lexico.h"

namespace SqlDialecto::traductor {

using lexico::Clase;
using lexico::Token;
using lexico::Tokens;
using lexico::Tramo;

// First pass over a batch: table hints (WITH (NOLOCK), (NOLOCK), ...) and the owner "dbo." go. A
// hint that locks the rows read for update (UPDLOCK, XLOCK) leaves a mark in its place, which the
// statement reader takes out again: on PostgreSQL a SELECT that had one ends with FOR UPDATE; on
// SQLite the transaction already holds the database's write lock from its beginning. (PostgreSQL
// refuses FOR UPDATE on a SELECT with aggregates, DISTINCT or GROUP BY, as it should: those read no
// rows to lock.)
// The tokens are taken over and compacted in place (a batch of many statements is not copied).
Tokens normalizar(Tokens lote);
Token marcaBloqueo();
bool esMarcaBloqueo(const Token &t);

// An expression, a clause or a whole DML statement in the engine's form: T-SQL functions, TOP,
// CONVERT/CAST, @@IDENTITY, ... rewritten; on SQLite every binary "+" becomes kd_sumar(a, b).
Tokens expresion(Tramo t, Motor motor);
QString textoExpresion(Tramo t, Motor motor);
// The "+" of SQLite alone: kd_sumar(a, b) for every binary "+", operands found with T-SQL's precedence.
Tokens sumasSqlite(Tramo t);
// SQLite, after the sums: comparisons where no column takes part (LTRIM(RTRIM(col)) = 'x', ...)
// get the collation of the text columns, or the one of dates when an operand is a date function.
Tokens colacionesSqlite(Tramo t);
// SQLite: a table of literal rows with column names, "(VALUES (...), ...) AS l(a, b)", as a SELECT
// that names the columns (sqldialecto_valores.cpp).
Tokens valoresSqlite(Tramo t);
// name(a1, a2, ...)
Tokens llamada(const QString &nombre, bool espacio, const std::vector<Tokens> &args);

// A T-SQL type as written ("varchar(50)", "numeric(18, 4)"), lower-cased; throws when the tokens
// are not one.
QString textoTipo(Tramo t);

// CREATE, ALTER and DROP statements.
void definicion(Tramo sentencia, Motor motor, QList<Instruccion> &instrucciones);

// SELECT (... INTO included), INSERT, UPDATE, DELETE, TRUNCATE and MERGE (of one row) statements.
void manipulacion(Tramo sentencia, Motor motor, QList<Instruccion> &instrucciones);

// Whether a word is a keyword of the statements (so it cannot be an alias or an operand).
bool esClave(const Token &t);

Instruccion sentencia(const QString &sql);

} // namespace SqlDialecto::traductor
