#pragma once
// Templates of company databases, built once and copied by every test (and, in the test suite's
// smoke run, every benchmark) that needs the same starting content: SQLite copies the template's
// file; PostgreSQL makes a server database from the template database (CREATE DATABASE ...
// TEMPLATE), whose schema keeps the template's name (esquemaDePlantilla()).
//
// When KD_PLANTILLAS names a folder (scripts/test.sh makes one per run of the suite on an engine),
// a template is built once for the whole run: the first process that needs it builds it under a lock
// in that folder and the others wait for it and copy it; the run removes the folder and drops the
// server databases it names (the *.base files) at the end. A template's name says what builds it
// (the schema's fingerprint, the builder's name), so a folder never hands out a stale one; a name
// stands for one template on each engine.
//
//   const auto p = prueba::plantillaEn(Motor::SQLite, QStringLiteral("esquema-v3"), construir);
//   prueba::copiarArchivoDePlantilla(p, destino);

#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"

#include <functional>
#include <QString>

namespace prueba {

// Fills a template through a connection to it; throws (std::exception or ErrorVB) on failure.
using ConstruirPlantilla = std::function<void(ADODB::Connection &)>;

// Where a template is: SQLite its file, PostgreSQL its server database.
struct UbicacionDePlantilla {
    QString archivo;
    QString baseServidor;
};

// The schema of the company's tables in a PostgreSQL template and in its copies.
QString esquemaDePlantilla();

// The template `nombre` of engine `motor` of this process (of the run, with KD_PLANTILLAS), which
// `construir` builds on the first call for that name and engine (later calls reuse it and ignore
// theirs). A template that failed to build throws std::runtime_error with the reason, on that call
// and later ones (in every process of the run).
UbicacionDePlantilla plantillaEn(SqlDialecto::Motor motor, const QString &nombre,
                                 const ConstruirPlantilla &construir);

// The folder of this run's templates (KD_PLANTILLAS); empty when each process builds its own.
QString carpetaDeLaCorrida();

// The SQLite file `destino` made a copy of the template `p` (with its log, if one is left over);
// throws std::runtime_error when it cannot be written.
void copiarArchivoDePlantilla(const UbicacionDePlantilla &p, const QString &destino);
// The server database `nueva` (dropped first when it is there) made a copy of the template `p`;
// throws std::runtime_error with the server's reason.
void copiarBaseDePlantilla(const UbicacionDePlantilla &p, const QString &nueva);

// Runs one statement on the PostgreSQL test server (KD_PG) outside the objects under test (creating
// and dropping schemas and databases); throws std::runtime_error with the server's reason.
void administrar(const QString &sql);
// The server settings of the PostgreSQL run (from KD_PG), as the classic connection-string keys.
QString cadenaServidorPostgres();
// A connection string to the schema `esquema` of the server's database `baseServidor`.
QString cadenaEnBase(const QString &baseServidor, const QString &esquema);

// The program's cache folder (QStandardPaths::CacheLocation: what the program works out once and
// keeps, such as the spelling of the schema's columns on PostgreSQL) is shared by the run's processes
// through its folder (KD_PLANTILLAS), as the user's own cache folder serves every start of the
// program: traerCacheDeLaCorrida() copies what the run has into this process's cache folder (before
// its tests), dejarCacheEnLaCorrida() adds what this process made and the run has not yet (each file
// whole: written apart and renamed). Without KD_PLANTILLAS both do nothing.
void traerCacheDeLaCorrida();
void dejarCacheEnLaCorrida();

// Forgets this process's templates and drops the ones of its own (the test main calls it once the
// tests have run); the ones of the run (KD_PLANTILLAS) stay for the run's other processes.
void liberarPlantillas();
// Drops the server databases of the run's templates kept in `carpeta` (what scripts/test.sh does
// at the end of a run).
void borrarPlantillasDeLaCorrida(const QString &carpeta);

} // namespace prueba
