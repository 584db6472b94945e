// A statement shown as text, for display only.

#include "db/sentencia_texto.h"

#include "db/db_dll.h"

QString TextoSentencia(const ADODB::Sentencia &sentencia)
{
    const QString &sql = sentencia.texto;
    const qsizetype largo = sql.size();
    QString r;
    r.reserve(largo + 16 * sentencia.valores.size());
    qsizetype siguiente = 0;
    qsizetype i = 0;
    auto copiarHasta = [&](qsizetype fin) {
        r += QStringView(sql).mid(i, fin - i);
        i = fin;
    };
    while (i < largo) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar cierre = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < largo) {
                if (sql[j] == cierre) {
                    if (j + 1 < largo && sql[j + 1] == cierre) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            copiarHasta(qMin(j + 1, largo));
        } else if (c == u'-' && i + 1 < largo && sql[i + 1] == u'-') {
            const qsizetype fin = sql.indexOf(u'\n', i);
            copiarHasta(fin < 0 ? largo : fin);
        } else if (c == u'/' && i + 1 < largo && sql[i + 1] == u'*') {
            const qsizetype fin = sql.indexOf(QLatin1String("*/"), i + 2);
            copiarHasta(fin < 0 ? largo : fin + 2);
        } else if (c == u'?' && siguiente < sentencia.valores.size()) {
            const Valor &v = sentencia.valores[siguiente++];
            if (v.esEmpty() || v.esNull())
                r += QLatin1String("NULL"); // as it is bound
            else
                r += v.esTexto() || v.esFecha() ? DB_Dll::SQLValue(v) : DB_Dll::SQLValue(v, QString());
            ++i;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

QString TextoGuion(const ADODB::Guion &guion, const QString &separador)
{
    QString r;
    for (const ADODB::Sentencia &s : guion)
        r += TextoSentencia(s) + separador;
    return r;
}
