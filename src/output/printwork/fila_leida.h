#pragma once
// A row the print run read from the database: its values in the order of the statement's columns,
// with the upper-case column names shared by every row of the same read, so that a read of many
// rows builds one list of names and a list of values a row:
//
//   const QList<FilaLeida> filas = FilaLeida::leer(*rs);
//   for (const FilaLeida &f : filas)
//       total += f.campo("Importe").CDbl(); // the name in any case
//
// A column the row does not have reads as the empty value.

#include "platform/valor.h"

#include <memory>
#include <QList>
#include <QString>
#include <QStringList>

namespace ADODB {
class Recordset;
}

namespace PrintWork {

class FilaLeida {
public:
    FilaLeida() = default;

    // The value of the column `columna` (ASCII letters in any case); the empty value when the row
    // has no such column.
    Valor campo(QLatin1StringView columna) const;
    Valor campo(const char *columna) const { return campo(QLatin1StringView(columna)); }
    Valor campo(QStringView columna) const;
    // Whether the row has no columns at all.
    bool vacia() const { return m_valores.isEmpty(); }
    // The same columns in the same order, with the same values.
    friend bool operator==(const FilaLeida &a, const FilaLeida &b)
    {
        const QStringList sinNombres;
        return (a.m_nombres ? *a.m_nombres : sinNombres) == (b.m_nombres ? *b.m_nombres : sinNombres) &&
               a.m_valores == b.m_valores;
    }

    // The rows of `rs` from its current one to its end, without the column at `sinColumna` (none
    // when negative).
    static QList<FilaLeida> leer(ADODB::Recordset &rs, int sinColumna = -1);
    // The upper-case names of the columns of `rs`, without the one at `sinColumna`.
    static std::shared_ptr<const QStringList> nombresDe(ADODB::Recordset &rs, int sinColumna = -1);
    // The current row of `rs` under `nombres` (read by nombresDe with the same `sinColumna`).
    static FilaLeida actual(ADODB::Recordset &rs, const std::shared_ptr<const QStringList> &nombres,
                            int sinColumna = -1);

    // One row of the values `valores` under the names `nombres` (upper case, one a value).
    FilaLeida(std::shared_ptr<const QStringList> nombres, QList<Valor> valores)
        : m_nombres(std::move(nombres)), m_valores(std::move(valores))
    {
    }

private:
    std::shared_ptr<const QStringList> m_nombres;
    QList<Valor> m_valores;
};

} // namespace PrintWork
