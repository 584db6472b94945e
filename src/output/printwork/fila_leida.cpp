#include "output/printwork/fila_leida.h"

#include "platform/ado/ado.h"

namespace PrintWork {

namespace {

// The position in `nombres` (upper case) of `columna`, its ASCII letters in any case; -1 when absent.
// The lists are short (the columns of one statement): a pass comparing lengths first costs less than
// building an upper-case key to hash.
template <typename Texto> qsizetype posicion(const QStringList &nombres, Texto columna)
{
    const qsizetype n = columna.size();
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        const QString &nombre = nombres[i];
        if (nombre.size() != n)
            continue;
        qsizetype j = 0;
        for (; j < n; ++j) {
            char16_t c = QChar(columna[j]).unicode();
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - (u'a' - u'A'));
            if (nombre[j].unicode() != c)
                break;
        }
        if (j == n)
            return i;
    }
    return -1;
}

} // namespace

Valor FilaLeida::campo(QLatin1StringView columna) const
{
    const qsizetype i = m_nombres ? posicion(*m_nombres, columna) : -1;
    return i < 0 ? Valor() : m_valores[i];
}

Valor FilaLeida::campo(QStringView columna) const
{
    const qsizetype i = m_nombres ? posicion(*m_nombres, columna) : -1;
    return i < 0 ? Valor() : m_valores[i];
}

std::shared_ptr<const QStringList> FilaLeida::nombresDe(ADODB::Recordset &rs, int sinColumna)
{
    auto nombres = std::make_shared<QStringList>();
    nombres->reserve(rs.FieldCount());
    for (int c = 0; c < rs.FieldCount(); ++c)
        if (c != sinColumna)
            nombres->append(rs.Fields(c).Name().toUpper());
    return nombres;
}

FilaLeida FilaLeida::actual(ADODB::Recordset &rs, const std::shared_ptr<const QStringList> &nombres,
                            int sinColumna)
{
    QList<Valor> valores;
    valores.reserve(nombres->size());
    for (int c = 0; c < rs.FieldCount(); ++c)
        if (c != sinColumna)
            valores.append(rs.Fields(c).Value());
    return FilaLeida(nombres, std::move(valores));
}

QList<FilaLeida> FilaLeida::leer(ADODB::Recordset &rs, int sinColumna)
{
    QList<FilaLeida> filas;
    const auto nombres = nombresDe(rs, sinColumna);
    for (; !rs.Eof(); rs.MoveNext())
        filas.append(actual(rs, nombres, sinColumna));
    return filas;
}

} // namespace PrintWork
