// SQLite side of a table of literal rows in FROM, T-SQL's row constructor with its column names:
//
//   ... IN (SELECT codigo FROM (VALUES ('A1'), ('A2')) AS l(codigo))
//
// SQLite has the rows but names their columns column1, column2, ... and takes no column list after
// the alias, so the table becomes a SELECT that names them:
//
//   ... IN (SELECT codigo FROM (SELECT column1 AS codigo FROM (VALUES ('A1'), ('A2'))) AS l)
//
// PostgreSQL runs the T-SQL form as it is. A list of codes written this way is compared as a join
// (one hash of the codes), where an IN list or a chain of ORs compares each row with every code.

#include "platform/sql/sqldialecto_traductor.h"

namespace SqlDialecto::traductor {

using namespace lexico;

Tokens valoresSqlite(Tramo t)
{
    Tokens r;
    r.reserve(t.size() + 8);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // "(" VALUES ... ")" [AS] alias "(" names ")"
        if (t[i].esSimbolo("(") && i + 1 < t.size() && t[i + 1].es("VALUES")) {
            const std::size_t fin = cierre(t, i);
            std::size_t a = fin + 1;
            if (a < t.size() && t[a].es("AS"))
                ++a;
            if (a + 1 < t.size() && t[a].esNombre() && !esClave(t[a]) && t[a + 1].esSimbolo("(")) {
                const std::size_t finNombres = cierre(t, a + 1);
                const std::vector<Tramo> nombres = porComas(t.subspan(a + 2, finNombres - a - 2));
                bool simples = !nombres.empty();
                for (const Tramo &n : nombres)
                    simples = simples && n.size() == 1 && n[0].esNombre();
                if (simples) {
                    r.push_back(simbolo("(", t[i].espacio));
                    r.push_back(palabra(QStringLiteral("SELECT"), false));
                    for (std::size_t k = 0; k < nombres.size(); ++k) {
                        if (k > 0)
                            r.push_back(simbolo(","));
                        r.push_back(palabra(QStringLiteral("column%1").arg(k + 1)));
                        r.push_back(palabra(QStringLiteral("AS")));
                        Token n = nombres[k][0];
                        n.espacio = true;
                        r.push_back(n);
                    }
                    r.push_back(palabra(QStringLiteral("FROM")));
                    // The rows themselves may hold another such table.
                    agregar(r, valoresSqlite(t.subspan(i, fin - i + 1)), true);
                    r.push_back(simbolo(")"));
                    r.push_back(palabra(QStringLiteral("AS")));
                    Token alias = t[a];
                    alias.espacio = true;
                    r.push_back(alias);
                    i = finNombres;
                    continue;
                }
            }
        }
        r.push_back(t[i]);
    }
    return r;
}

} // namespace SqlDialecto::traductor
