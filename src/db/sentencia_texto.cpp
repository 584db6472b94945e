// A statement shown as text, for display only.

#include "db/sentencia_texto.h"

#include "db/db_dll.h"
#include "platform/sql/sqldialecto.h"

#include <stdexcept>
#include <vector>

QString TextoSentencia(const ADODB::Sentencia &sentencia)
{
    const QString &sql = sentencia.texto;
    std::vector<qsizetype> marcas;
    try {
        marcas = SqlDialecto::marcadores(sql);
    } catch (const std::invalid_argument &) {
        return sql; // a text the tokenizer cannot read: as written
    }
    QString r;
    r.reserve(sql.size() + 16 * sentencia.valores.size());
    qsizetype desde = 0;
    // The loop stops at the shorter of the two lists: a marker left over stays in the tail as "?",
    // and a value left over is not shown.
    for (size_t i = 0; i < marcas.size() && qsizetype(i) < sentencia.valores.size(); ++i) {
        r += QStringView(sql).mid(desde, marcas[i] - desde);
        const Valor &v = sentencia.valores[qsizetype(i)];
        if (v.esEmpty() || v.esNull())
            r += QLatin1String("NULL"); // as it is bound
        else
            r += v.esTexto() || v.esFecha() ? DB_Dll::SQLValue(v) : DB_Dll::SQLValue(v, QString());
        // Steps over the marker's single character. In "A = ? AND B = ?" the markers stand at 4
        // and 14, so desde goes from 0 to 5 and then to 15, where the tail is empty.
        desde = marcas[i] + 1;
    }
    r += QStringView(sql).mid(desde);
    return r;
}

QString TextoGuion(const ADODB::Guion &guion, const QString &separador)
{
    QString r;
    for (const ADODB::Sentencia &s : guion)
        r += TextoSentencia(s) + separador;
    return r;
}
