#pragma once
// The search of the entry forms' lookup key (F5) in a box of articles, customers, suppliers,
// contacts, accounts, streets, localities, recipients, e-mail events, troops or technicians: one
// SELECT per table built from the table's saved mask, the search settings and the typed text, run
// through the lookup class; the chosen value comes back in Resultado.
//
// The typed text enters the statement only inside a quoted literal (apostrophes doubled); "%" and
// "_" keep their pattern meaning. The caller's condition (Filtro) is SQL from code.

#include "db/condicion.h"

#include <cstdint>
#include <QString>

namespace ModGlobal {

// Tabla: the table or view searched. TextoBuscado: what the operator typed; emptied when it equals
// the customers' or suppliers' title setting, and its blanks become "%" in a word search of
// articles. Resultado: the chosen value, trimmed ("" when the operator cancels). Reservado is not
// read. PorCodigo: articles are searched by their code. Filtro: the caller's condition without the
// word WHERE, or empty. Resultado2 and Resultado4: the recipient's branch and customer (Resultado2
// also the troop's id); Resultado3 is emptied by a recipient choice. Errors go to ManejaError.
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, std::int16_t Reservado,
                     bool PorCodigo, const QString &Filtro, QString &Resultado2, QString &Resultado3,
                     QString &Resultado4);
// The same for searches that give no further results.
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado,
                     std::int16_t Reservado = 0, bool PorCodigo = false, const QString &Filtro = QString());
// The same with a filter that carries its values, bound after those of the searched text.
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, bool PorCodigo,
                     const Condicion &Filtro);
void SubConsultaLike(const QString &Tabla, QString &TextoBuscado, QString &Resultado, bool PorCodigo,
                     const Condicion &Filtro, QString &Resultado2, QString &Resultado3, QString &Resultado4);

} // namespace ModGlobal
