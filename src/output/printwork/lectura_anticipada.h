#pragma once
// The rows of a look-up by one trimmed text key, read for all the keys of a document in one statement
// (in groups of 200 keys) instead of one statement a key:
//
//   LecturaAnticipada despachos(db,
//       "SELECT NROLOTE, CONTROLADOPOR FROM STK_DESPACHOS WHERE LTRIM(RTRIM(NROLOTE)) IN (%1)",
//       "NROLOTE", lotes);
//   auto filas = despachos.filas(lote, [&] { return unaPorUna(lote); });
//
// A key gets the first row read for it, without the key column, as the single look-up's first row;
// the single look-up runs instead where the read-ahead cannot answer as the database would: a key
// that was not asked for, or whose group failed, and a text with other characters than printable
// ASCII (whose comparison of case and accents is the database's own). The database compares the
// trimmed column to the key ignoring case and trailing blanks, and so does the read-ahead.

#include "output/printwork/fila_leida.h"
#include "platform/valor.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class DB_Dll;

namespace PrintWork {

class LecturaAnticipada {
public:
    // A row read, without the key column.
    using Fila = FilaLeida;

    // Reads nothing: every key is looked up on its own.
    LecturaAnticipada() = default;
    // Reads the rows of `claves` (each trimmed): `sql` is a SELECT of `columna` (the key) and the
    // columns of the single look-up, whose WHERE takes "%1" for the keys' markers. A group that fails
    // leaves its keys to the single look-up; nothing is counted or shown.
    LecturaAnticipada(DB_Dll &db, const QString &sql, const char *columna, const QStringList &claves);

    // The first row of `clave` (trimmed), none when it has none; `unaPorUna` gives the rows of the
    // single look-up where the read-ahead cannot answer.
    QList<Fila> filas(const QString &clave, const std::function<QList<Fila>()> &unaPorUna) const;
    // Whether the read-ahead answers for `clave` without the single look-up.
    bool responde(const QString &clave) const;

private:
    QHash<QString, Fila> m_filas; // by compared key: the first row read
    QSet<QString> m_leidas;       // the compared keys whose group was read
    bool m_soloAscii = true;      // every row read had a printable-ASCII key
};

} // namespace PrintWork
