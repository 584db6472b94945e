#pragma once
// The database schema, written once in SQL Server's dialect and applied to either engine by
// version. The schema is a list of migrations, each with the version a database reaches once it
// has run. A database records the version it is at in KD_VERSION_ESQUEMA; opening it applies the
// migrations it lacks, each one together with its version bump in one transaction, so a failed
// migration leaves the database at the previous version. Each step runs under a lock of the
// database: a second program that opens it at the same time waits, then finds the steps done.
//
// After the migrations come the reference data every company needs (document types with their
// books, VAT conditions, provinces, units, the VAT rate, the cash payment means, ...): a list of steps
// of their own, each inserting only the rows the company lacks, versioned apart in KD_VERSION_DATOS.
// A step runs once per database, so a row the company deleted later does not come back; a new
// version of the data is a new step at the end of the list.

#include "platform/ado/ado.h"

#include <initializer_list>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Esquema {

// One change of the schema: the statements that bring a database from the previous version to
// `version`.
struct Migracion {
    int version = 0;
    QString descripcion;
    QString sql; // one or more statements; batches may be split on GO lines
    // On SQLite, statements in its own dialect that run instead of `sql`, for what T-SQL cannot say
    // there (a trigger); empty: `sql` runs on both engines.
    QStringList sqlite = {};
    // Statements in each engine's own dialect that run after the ones above, in the same step: the
    // triggers and functions that keep the balances (schema/saldos.h).
    QStringList trasSqlite = {};
    QStringList trasPostgres = {};
};

// Every migration of this program, in version order.
const QList<Migracion> &migraciones();
// The version a database built from every migration is at.
int versionFinal();

// Why a list of migrations cannot be applied, naming the two migrations at fault: a version that
// repeats or goes back from the one before it, or a first version below 1. Empty for a valid list.
QString comprobarOrden(const QList<Migracion> &lista);

// The version the database on `cn` is at: 0 for a database without the version table.
int versionActual(ADODB::Connection &cn);

struct Resultado {
    bool ok = true;
    int versionAnterior = 0;
    int version = 0;      // the version the database is at afterwards
    int versionDatos = 0; // the version of its reference data afterwards (aplicar() only)
    QString mensaje;      // on failure: which migration or reference step failed and why
};
// Applies the migrations the database lacks and then the reference data steps it lacks. A
// database newer than this program is left alone and reported as a failure; when a migration
// fails, no reference step runs.
Resultado aplicar(ADODB::Connection &cn);
// The same for a given list of migrations (aplicar() passes migraciones()). A list that
// comprobarOrden() rejects is reported as a failure with its message before the database is read
// or written (both versions of the result 0). Otherwise the migrations beyond the database's version run one
// by one, and a database beyond the list's last version is left alone and reported as a failure.
Resultado aplicarMigraciones(ADODB::Connection &cn, const QList<Migracion> &lista);

// The steps of the reference data, in version order, each with the version of the data a database
// reaches once it has run; same form as the migrations (datos_referencia.cpp).
const QList<Migracion> &datosDeReferencia();
// The reference data version the database on `cn` is at: 0 without the version table.
int versionDatosActual(ADODB::Connection &cn);
// Applies the reference data steps of `lista` beyond the database's data version, each one with its
// version bump in one transaction; a step that fails is undone whole and reported (the database
// stays at the data version before it). A database beyond the list's last version is left as it is.
// Needs the tables of the final schema. In `Resultado`, the versions are those of the data.
Resultado aplicarDatosDeReferencia(ADODB::Connection &cn,
                                   const QList<Migracion> &lista = datosDeReferencia());

// The spelling the schema gives a column of a table or view («Codigo» of V_MA_ARTICULOS), the names
// asked for in any case; empty for a column the schema does not name. The names as SQLite keeps
// them from the migrations' text, read from a database the migrations build in a temporary folder
// the first time this version of the schema is asked, and kept in the user's cache folder. Applying the
// schema to a PostgreSQL database hands it to the data layer, which shows the columns of that engine (folded
// to lower case there) by it.
QString ortografiaColumna(const QString &tabla, const QString &columna);
// Every column of the final schema's tables and views by "table.column" in lower case, with its
// spelling: read from `archivo` (a line "table.column<TAB>Name" each) when it holds them, otherwise
// read from the migrations and written there (no file: not kept).
QHash<QString, QString> nombresDeColumnas(const QString &archivo);

// A text as an SQL literal: between apostrophes, every apostrophe inside doubled.
QString literal(const QString &texto);

// The text of a migration made of several statements: each one trimmed, a GO line between them.
QString lotes(std::initializer_list<const char *> sentencias);

} // namespace Esquema
