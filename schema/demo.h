#pragma once
// The demo company: a small, coherent set of rows that lets the program start and be tried on a
// database it has just created.

#include "platform/ado.h"

#include <QString>

namespace Demo {

// Fills a database that is at the final schema version with the demo company: the administrator
// user (name `usuario`, password `clave`, stored as a salted hash), the settings rows the start-up
// reads, a cash desk and a point of sale. Raises ErrorVB when a statement fails.
void crearEmpresaDemo(ADODB::Connection &cn, const QString &usuario, const QString &clave);

// Creates the SQLite file `archivo` (its folder too), applies the schema and fills the demo
// company. The file is readable and writable by its owner only, and a folder created for it only its
// owner can enter. Returns an empty text, or the reason it failed (the half-made file is removed).
QString crearBaseDemo(const QString &archivo, const QString &usuario, const QString &clave);

} // namespace Demo
