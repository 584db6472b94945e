#pragma once
// The pieces of CREATE TABLE and ALTER TABLE: column definitions and table constraints. Shared by
// the DDL source files of the translator; not part of the module's interface.

#include "platform/sql/sqldialecto_traductor.h"

namespace SqlDialecto::traductor::ddl {

// Tokens written back with no blank before the first.
QString unirSin(Tramo t, Motor motor);
// The name at `i` (possibly qualified); gives the index after it.
std::size_t nombre(Tramo s, std::size_t i);
// CLUSTERED / NONCLUSTERED (meaningless here) skipped from *i.
void saltarAgrupamiento(Tramo s, std::size_t *i);
// Storage options that mean nothing to these engines: WITH (FILLFACTOR = ...), ON [PRIMARY],
// TEXTIMAGE_ON x. Gives whether everything from `i` was such.
bool soloAlmacenamiento(Tramo s, std::size_t i);
// The column names of "(a [ASC], b DESC)", without the order.
std::vector<const Token *> columnasDe(Tramo grupo);
// "(a, b)" in the engine's form.
QString listaColumnas(const std::vector<const Token *> &cols, Motor motor);
// The extent of the expression after DEFAULT at `i`.
std::size_t finDefecto(Tramo d, std::size_t i);
// DEFAULT value: a literal as it is, anything else in parentheses; `soloLiteral` refuses the rest.
QString textoDefecto(Tramo v, Motor motor, bool soloLiteral);

struct Columna {
    const Token *nombre = nullptr;
    Tramo tipo;
    bool identidad = false;
    QString semilla = QStringLiteral("1"), incremento = QStringLiteral("1");
    int nulo = 0; // -1 NOT NULL, 1 NULL, 0 not said
    Tramo defecto;
    bool clave = false;
    QString nombreClave; // CONSTRAINT name of its PRIMARY KEY, in the engine's form
    bool unica = false;
    QStringList otras; // UNIQUE, CHECK and REFERENCES constraints, in the engine's form
};
Columna leerColumna(Tramo d, Motor motor);
// A column definition in the engine's DDL. `enClave`: the table's PRIMARY KEY constraint names it
// (SQLite lets key columns hold NULL unless told). `agregada`: ALTER TABLE ADD. The statements
// that must run first (PostgreSQL domains) are added to *previos.
QString textoColumna(const Columna &c, Motor motor, bool enClave, bool agregada, QStringList *previos);

// A table constraint: [CONSTRAINT n] PRIMARY KEY | UNIQUE (cols) | FOREIGN KEY (cols) REFERENCES ...
// | CHECK (expr) | DEFAULT v FOR col.
struct Restriccion {
    QString clase; // PRIMARY, UNIQUE, FOREIGN, CHECK, DEFAULT
    QString nombre;
    std::vector<const Token *> columnas;
    QString cuerpo; // what follows CONSTRAINT n, in the engine's form
    Tramo valor;    // DEFAULT v FOR col: v
};
bool esRestriccion(Tramo d);
Restriccion leerRestriccion(Tramo d, Motor motor);
// [CONSTRAINT n] cuerpo
QString conNombre(const Restriccion &r);
bool mismaColumna(const Token *a, const Token *b);

} // namespace SqlDialecto::traductor::ddl
