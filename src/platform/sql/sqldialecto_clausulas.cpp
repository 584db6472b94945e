// The clauses of a T-SQL text found by its tokens, and the check of SQL pieces read from outside the
// program.

#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_lexico.h"
#include "platform/sql/sqldialecto_traductor.h"
#include "platform/textos.h"

#include <algorithm>
#include <optional>
#include <span>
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

std::vector<qsizetype> marcadores(QStringView sql)
{
    std::vector<qsizetype> r;
    // A text without a "?" needs no tokens.
    if (!sql.contains(u'?'))
        return r;
    for (const Token &t : tokenizar(sql))
        if (t.esSimbolo("?"))
            r.push_back(t.pos);
    return r;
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

QString renombraColumna(const QString &tsql, const char *nombre, const QString &nuevo)
{
    const Tokens t = tokenizar(tsql);
    QString r = tsql;
    // From the end, so the offsets of the tokens before stay valid.
    for (auto k = t.rbegin(); k != t.rend(); ++k) {
        if (k->clase != Clase::Palabra || k->texto.compare(QLatin1String(nombre), Qt::CaseInsensitive) != 0)
            continue;
        r.replace(k->pos, k->texto.size(), nuevo);
    }
    return r;
}

std::optional<QStringList> valoresDeLista(const QString &lista, ListaDeValores clase)
{
    Tokens t;
    bool comentarios = false;
    try {
        t = tokenizar(lista, &comentarios);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
    if (comentarios || t.empty() || t.size() % 2 == 0)
        return std::nullopt;
    QStringList valores;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (k % 2 == 1) {
            if (!t[k].esSimbolo(","))
                return std::nullopt;
            continue;
        }
        const Token &v = t[k];
        if (clase == ListaDeValores::Enteros) {
            if (v.clase != Clase::Numero || !Textos::todoDigitos(v.texto))
                return std::nullopt;
            valores << v.texto;
        } else {
            if (v.clase != Clase::Cadena || v.texto.size() < 2)
                return std::nullopt;
            valores << v.texto.mid(1, v.texto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        }
    }
    return valores;
}

namespace {

// The functions a piece read from outside may call: replacing a null, trimming and case, parts of a
// text, rounding, casts, date parts and, in a condition's subqueries, aggregates. None of them reads
// or changes anything but its arguments; any other call (set_config, pg_sleep, a routine of the
// database, ...) could, so it is refused.
const QSet<QString> &funcionesAdmitidas()
{
    static const QSet<QString> f =
        palabras("ISNULL COALESCE NULLIF LTRIM RTRIM UPPER LOWER LEFT RIGHT SUBSTRING LEN REPLACE ROUND ABS "
                 "CAST CONVERT GETDATE DATEADD DATEDIFF YEAR MONTH DAY COUNT MIN MAX SUM AVG");
    return f;
}

// The types written with a length or precision inside CAST (... AS varchar(10)) and as CONVERT's
// first argument (CONVERT(varchar(10), ...)).
bool esTipoConLargo(std::span<const Token> t, std::size_t k)
{
    static const QSet<QString> tipos = palabras("VARCHAR NVARCHAR CHAR NCHAR DECIMAL NUMERIC");
    if (!tipos.contains(t[k].texto.toUpper()) || k == 0)
        return false;
    return t[k - 1].es("AS") || (k >= 2 && t[k - 1].esSimbolo("(") && t[k - 2].es("CONVERT"));
}

// Whether the "(" at k opens the arguments of a call that is not admitted. A "(" after an operator,
// a comma, a keyword (IN, EXISTS, AND, ...) or another "(" only groups.
bool llamadaNoAdmitida(std::span<const Token> t, std::size_t k)
{
    if (k == 0)
        return false;
    const Token &antes = t[k - 1];
    if (antes.clase == Clase::Nombre)
        return true; // [set_config](...), "f"(...)
    if (antes.clase != Clase::Palabra)
        return false;
    if (k >= 2 && t[k - 2].esSimbolo("."))
        return true; // pg_catalog.set_config(...), dbo.f(...)
    if (funcionesAdmitidas().contains(antes.texto.toUpper()) || esTipoConLargo(t, k - 1))
        return false;
    return !traductor::esClave(antes);
}

// The index of the first token that makes the piece refused, t.size() when none does; -1 when
// nothing can be told (the parentheses are not closed).
std::ptrdiff_t primerRechazo(const Tokens &t, Fragmento fragmento)
{
    // The clauses that end a column list or a condition and begin another part of the statement.
    static const QSet<QString> clausulas =
        palabras("FROM INTO WHERE GROUP ORDER HAVING UNION EXCEPT INTERSECT OPTION");
    // The "(" still open, and whether each holds a subquery.
    std::vector<std::pair<std::size_t, bool>> abiertos;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Token &w = t[k];
        const auto rechazo = static_cast<std::ptrdiff_t>(k);
        // A bound value's marker would take the place of the statement's own values.
        if (w.esSimbolo(";") || w.esSimbolo("?"))
            return rechazo;
        if (w.esSimbolo("(")) {
            if (llamadaNoAdmitida(t, k))
                return rechazo - 1;
            const bool sub = fragmento == Fragmento::Condicion && k + 1 < t.size() && t[k + 1].es("SELECT");
            abiertos.emplace_back(k, sub || (!abiertos.empty() && abiertos.back().second));
            continue;
        }
        if (w.esSimbolo(")")) {
            if (abiertos.empty())
                return rechazo;
            abiertos.pop_back();
            continue;
        }
        if (w.clase != Clase::Palabra)
            continue;
        const bool enSubconsulta = !abiertos.empty() && abiertos.back().second;
        if (enSubconsulta) {
            if (iniciaSentencia(w) && !w.es("SELECT"))
                return rechazo;
            continue;
        }
        if (iniciaSentencia(w))
            return rechazo;
        if (abiertos.empty() && clausulas.contains(w.texto.toUpper()))
            return rechazo;
    }
    if (!abiertos.empty())
        return static_cast<std::ptrdiff_t>(abiertos.front().first);
    return static_cast<std::ptrdiff_t>(t.size());
}

} // namespace

std::optional<QString> piezaRechazada(const QString &sql, Fragmento fragmento)
{
    Tokens t;
    bool comentarios = false;
    try {
        t = tokenizar(sql, &comentarios);
    } catch (const std::invalid_argument &) {
        return sql.trimmed();
    }
    if (comentarios)
        return sql.trimmed();
    const std::ptrdiff_t r = primerRechazo(t, fragmento);
    if (r == static_cast<std::ptrdiff_t>(t.size()))
        return std::nullopt;
    if (fragmento == Fragmento::Condicion)
        return sql.trimmed();
    // The item between the commas outside parentheses that holds the refused token.
    qsizetype desde = 0;
    qsizetype hasta = sql.size();
    for (const Tramo &item : porComas(Tramo(t))) {
        const std::ptrdiff_t primero = item.data() - t.data();
        const std::ptrdiff_t fin = primero + static_cast<std::ptrdiff_t>(item.size());
        if (r < primero || r >= fin)
            continue;
        if (primero > 0)
            desde = t[std::size_t(primero - 1)].pos + 1; // after its comma
        if (fin < static_cast<std::ptrdiff_t>(t.size()))
            hasta = t[std::size_t(fin)].pos; // up to the next comma
        break;
    }
    const QString pieza = sql.mid(desde, hasta - desde).trimmed();
    return pieza.isEmpty() ? sql.trimmed() : pieza;
}

bool esFragmentoSimple(const QString &sql, Fragmento fragmento)
{
    return !piezaRechazada(sql, fragmento).has_value();
}

} // namespace SqlDialecto
