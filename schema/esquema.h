#pragma once
// The database schema, written once in SQL Server's dialect and applied to either engine by
// version. A database records the version it is at in KD_VERSION_ESQUEMA; opening it applies the
// steps it lacks, each step together with its version bump in one transaction, so a failed step
// leaves the database at the previous version.

#include "platform/ado.h"

#include <initializer_list>
#include <QList>
#include <QString>

namespace Esquema {

struct Paso {
    int version = 0;
    QString descripcion;
    QString sql; // one or more statements; batches may be split on GO lines
};

// Every step, in version order.
const QList<Paso> &pasos();
// The version a database built from every step is at.
int versionFinal();

// The version the database on `cn` is at: 0 for a database without the version table.
int versionActual(ADODB::Connection &cn);

struct Resultado {
    bool ok = true;
    int versionAnterior = 0;
    int version = 0; // the version the database is at afterwards
    QString mensaje; // on failure: which step failed and why
};
// Applies the steps the database lacks. A database newer than this program is left alone and
// reported as a failure.
Resultado aplicar(ADODB::Connection &cn);
// The same for a given list of steps in version order (aplicar() passes pasos()): the steps beyond
// the database's version run one by one, and a database beyond the list's last version is left
// alone and reported as a failure.
Resultado aplicarPasos(ADODB::Connection &cn, const QList<Paso> &lista);

// The text of a step made of several statements: each one trimmed, a GO line between them.
QString lotes(std::initializer_list<const char *> sentencias);

// Steps of each group of tables (one function per source file of steps).
QList<Paso> pasosBase();
QList<Paso> pasosUtil();
QList<Paso> pasosSinonimos();
QList<Paso> pasosConsultas();
QList<Paso> pasosBusqueda();
QList<Paso> pasosEmpresa();
QList<Paso> pasosFormularios();
QList<Paso> pasosVentanasConsulta();

} // namespace Esquema
