// The clauses of a T-SQL text found by its tokens, and the check of SQL pieces read from outside the
// program.

#include "platform/sqldialecto.h"
#include "platform/sqldialecto_lexico.h"

#include <stdexcept>

namespace SqlDialecto {

using namespace lexico;

qsizetype posicionClausula(const QString &tsql, std::initializer_list<const char *> palabras)
{
    const Tokens t = tokenizar(tsql);
    int nivel = 0;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].esSimbolo("("))
            ++nivel;
        else if (t[k].esSimbolo(")"))
            --nivel;
        if (nivel != 0 || k + palabras.size() > t.size())
            continue;
        bool igual = true;
        std::size_t j = k;
        for (const char *p : palabras) {
            if (!t[j++].es(p)) {
                igual = false;
                break;
            }
        }
        if (igual)
            return t[k].pos;
    }
    return -1;
}

bool calificaCon(const QString &tsql, const char *tabla)
{
    const Tokens t = tokenizar(tsql);
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        const bool nombre = t[k].clase == Clase::Palabra || t[k].clase == Clase::Nombre;
        if (nombre && t[k].texto.compare(QLatin1String(tabla), Qt::CaseInsensitive) == 0 &&
            t[k + 1].esSimbolo("."))
            return true;
    }
    return false;
}

bool esFragmentoSimple(const QString &sql, Fragmento fragmento)
{
    // The clauses that end a column list or a condition and begin another part of the statement.
    static const QSet<QString> clausulas =
        palabras("FROM INTO WHERE GROUP ORDER HAVING UNION EXCEPT INTERSECT OPTION");
    Tokens t;
    bool comentarios = false;
    try {
        t = tokenizar(sql, &comentarios);
    } catch (const std::invalid_argument &) {
        return false;
    }
    if (comentarios)
        return false;
    // The depth of each open parenthesis and whether it holds a subquery.
    std::vector<bool> subconsultas;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Token &w = t[k];
        // A bound value's marker would take the place of the statement's own values.
        if (w.esSimbolo(";") || w.esSimbolo("?"))
            return false;
        if (w.esSimbolo("(")) {
            const bool sub = fragmento == Fragmento::Condicion && k + 1 < t.size() && t[k + 1].es("SELECT");
            subconsultas.push_back(sub || (!subconsultas.empty() && subconsultas.back()));
            continue;
        }
        if (w.esSimbolo(")")) {
            if (subconsultas.empty())
                return false;
            subconsultas.pop_back();
            continue;
        }
        if (w.clase != Clase::Palabra)
            continue;
        const bool enSubconsulta = !subconsultas.empty() && subconsultas.back();
        if (enSubconsulta) {
            if (iniciaSentencia(w) && !w.es("SELECT"))
                return false;
            continue;
        }
        if (iniciaSentencia(w))
            return false;
        if (subconsultas.empty() && clausulas.contains(w.texto.toUpper()))
            return false;
    }
    return subconsultas.empty();
}

} // namespace SqlDialecto
