#include "db/fila_sql.h"

void FilaSql::valor(const QString &columna, const Valor &v)
{
    m_columnas << columna;
    m_valores << v;
}

void FilaSql::textoONulo(const QString &columna, const QString &texto)
{
    valor(columna, texto.isEmpty() ? Valor::Null() : Valor(texto));
}

ADODB::Sentencia FilaSql::insercion(const QString &tabla) const
{
    QStringList marcas;
    for (qsizetype i = 0; i < m_columnas.size(); ++i)
        marcas << QStringLiteral("?");
    return {QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + m_columnas.join(u',') +
                QStringLiteral(") VALUES (") + marcas.join(u',') + u')',
            m_valores};
}

ADODB::Sentencia FilaSql::actualizacion(const QString &tabla, const QString &donde,
                                        const QList<Valor> &valoresDonde) const
{
    QStringList partes;
    for (const QString &c : m_columnas)
        partes << c + QStringLiteral(" = ?");
    return {QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + partes.join(u',') +
                QStringLiteral(" WHERE ") + donde,
            m_valores + valoresDonde};
}
