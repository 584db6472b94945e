// The passes that work on the operands of SQLite's expressions.
//
// Every binary "+" of T-SQL becomes kd_sumar(a, b), which concatenates two texts and adds anything
// else (a date plus a number of days included), and every binary "-" becomes kd_sumar(a, -(b)), so
// a date minus days stays a date instead of the number SQLite would make of its text.
//
// Comparisons of text follow the columns' collation (KDCI: case folded, trailing blanks ignored)
// where no column takes part: LTRIM(RTRIM(NOMBRE)) = 'juan' compares the function's result, which
// has no collation of its own, so the comparison gets COLLATE KDCI (KDFECHA when an operand is a
// date function); a bound value ("?") counts as such an operand. SQLite applies a collation only
// when both values are text, so numbers keep comparing as numbers.

#include "platform/sql/sqldialecto_interno.h"
#include "platform/sql/sqldialecto_traductor.h"

namespace SqlDialecto::traductor {

using namespace lexico;

namespace {

// Operands, found with T-SQL's precedence: "+" and "-" (and the bitwise & | ^) bind looser than
// * / %, tighter than comparisons, and group from the left.

bool esAditivo(const Token &t)
{
    return t.esSimbolo("+") || t.esSimbolo("-") || t.esSimbolo("&") || t.esSimbolo("|") || t.esSimbolo("^");
}
bool esUnario(const Token &t)
{
    return t.esSimbolo("+") || t.esSimbolo("-") || t.esSimbolo("~");
}

bool iniciaPrimario(const Token &t)
{
    switch (t.clase) {
    case Clase::Palabra:
        return t.es("NULL") || t.es("CASE") || !esClave(t);
    case Clase::Simbolo:
        return t.esSimbolo("(");
    default:
        return true;
    }
}

bool iniciaFactor(Tramo t, std::size_t i)
{
    while (i < t.size() && esUnario(t[i]))
        ++i;
    return i < t.size() && iniciaPrimario(t[i]);
}

std::size_t finCase(Tramo t, std::size_t i)
{
    int nivel = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k].esSimbolo("("))
            k = cierre(t, k);
        else if (t[k].es("CASE"))
            ++nivel;
        else if (t[k].es("END") && --nivel == 0)
            return k;
    }
    fallar(QStringLiteral("CASE sin END"), t[i]);
}

std::size_t primario(Tramo t, std::size_t i)
{
    if (t[i].esSimbolo("("))
        return cierre(t, i) + 1;
    if (t[i].es("CASE"))
        return finCase(t, i) + 1;
    std::size_t j = i + 1;
    if (!t[i].esNombre())
        return j;
    while (j + 1 < t.size() && t[j].esSimbolo(".") && (t[j + 1].esNombre() || t[j + 1].esSimbolo("*")))
        j += 2;
    if (j < t.size() && t[j].esSimbolo("(")) {
        j = cierre(t, j) + 1;
        if (j + 1 < t.size() && t[j].es("OVER") && t[j + 1].esSimbolo("("))
            j = cierre(t, j + 1) + 1;
    }
    return j;
}

std::size_t factor(Tramo t, std::size_t i)
{
    while (esUnario(t[i]))
        ++i;
    return primario(t, i);
}

std::size_t termino(Tramo t, std::size_t i)
{
    std::size_t j = factor(t, i);
    while (j < t.size() && (t[j].esSimbolo("*") || t[j].esSimbolo("/") || t[j].esSimbolo("%")) &&
           iniciaFactor(t, j + 1))
        j = factor(t, j + 1);
    return j;
}

class Sumas {
public:
    Tokens secuencia(Tramo t)
    {
        Tokens out;
        out.reserve(t.size());
        std::size_t i = 0;
        while (i < t.size()) {
            if (!iniciaFactor(t, i)) {
                out.push_back(t[i++]);
                continue;
            }
            std::vector<Tramo> terminos;
            std::vector<const Token *> operadores;
            std::size_t j = termino(t, i);
            terminos.push_back(t.subspan(i, j - i));
            bool hayMas = false;
            while (j < t.size() && esAditivo(t[j]) && iniciaFactor(t, j + 1)) {
                const std::size_t k = termino(t, j + 1);
                operadores.push_back(&t[j]);
                hayMas = hayMas || t[j].esSimbolo("+") || t[j].esSimbolo("-");
                terminos.push_back(t.subspan(j + 1, k - j - 1));
                j = k;
            }
            if (!hayMas) {
                plano(t.subspan(i, j - i), out);
            } else {
                Tokens acc;
                plano(terminos[0], acc);
                for (std::size_t k = 0; k < operadores.size(); ++k) {
                    if (operadores[k]->esSimbolo("+") || operadores[k]->esSimbolo("-")) {
                        Tokens b;
                        if (operadores[k]->esSimbolo("-")) {
                            b = {simbolo("-", true), simbolo("(")};
                            plano(terminos[k + 1], b);
                            b[2].espacio = false;
                            b.push_back(simbolo(")"));
                        } else {
                            plano(terminos[k + 1], b);
                        }
                        const bool sp = acc.front().espacio;
                        acc.front().espacio = false;
                        acc = llamada(QStringLiteral("kd_sumar"), sp, {acc, b});
                    } else {
                        acc.push_back(*operadores[k]);
                        plano(terminos[k + 1], acc);
                    }
                }
                agregar(out, acc);
            }
            i = j;
        }
        return out;
    }

private:
    // Tokens of one operand, with what is inside parentheses and CASE handled as sequences.
    void plano(Tramo t, Tokens &out)
    {
        for (std::size_t i = 0; i < t.size();) {
            if (t[i].esSimbolo("(")) {
                const std::size_t j = cierre(t, i);
                out.push_back(t[i]);
                agregar(out, secuencia(t.subspan(i + 1, j - i - 1)));
                out.push_back(t[j]);
                i = j + 1;
            } else if (t[i].es("CASE")) {
                const std::size_t j = finCase(t, i);
                out.push_back(t[i]);
                agregar(out, secuencia(t.subspan(i + 1, j - i - 1)));
                out.push_back(t[j]);
                i = j + 1;
            } else {
                out.push_back(t[i++]);
            }
        }
    }
};

// ---- Collations of comparisons --------------------------------------------------------------

// The collation this pass adds after an operand.
bool esColacion(const Token &t)
{
    return t.clase == Clase::Texto && t.texto.startsWith(QLatin1String("COLLATE "));
}

// Where the operand that starts at `i` ends: terms joined by the operators of the sums' level (once
// the sums are made, & | ^ are left), and a collation added before.
std::size_t finOperando(Tramo t, std::size_t i)
{
    std::size_t j = termino(t, i);
    while (j < t.size() && esAditivo(t[j]) && iniciaFactor(t, j + 1))
        j = termino(t, j + 1);
    while (j < t.size() && esColacion(t[j]))
        ++j;
    return j;
}

bool esComparacion(const Token &t)
{
    for (const char *o : {"=", "<>", "!=", "<", "<=", ">", ">="})
        if (t.esSimbolo(o))
            return true;
    return false;
}

enum class Operando : std::uint8_t {
    Columna,   // a bare column, in parentheses or not: it brings its own collation
    Constante, // a number or NULL: no text to collate
    Colacion,  // it carries an explicit collation already
    Fecha,     // the result of a date function
    Texto,     // anything else: a function, CASE, a subquery, a literal text, ...
};

Operando clase(Tramo o)
{
    while (o.size() >= 2 && o.front().esSimbolo("(") && cierre(o, 0) == o.size() - 1)
        o = o.subspan(1, o.size() - 2);
    if (o.empty())
        return Operando::Texto;
    if (esColacion(o.back()) ||
        (o.size() == 1 && o[0].clase == Clase::Texto && o[0].texto.contains(QLatin1String(" COLLATE "))))
        return Operando::Colacion;
    std::size_t k = 0;
    while (k < o.size() && esUnario(o[k]))
        ++k;
    if (k + 1 == o.size() && (o[k].clase == Clase::Numero || o[k].es("NULL")))
        return Operando::Constante;
    if (o[0].esNombre() && !esClave(o[0])) {
        std::size_t j = 1;
        while (j + 1 < o.size() && o[j].esSimbolo(".") && o[j + 1].esNombre())
            j += 2;
        if (j == o.size())
            return Operando::Columna;
    }
    if (k == 0 && primario(o, 0) == o.size()) {
        for (const char *f : {"kd_getdate(", "kd_dateadd", "kd_fecha_texto", "substr(kd_fecha_texto("})
            if (o[0].texto.startsWith(QLatin1String(f), Qt::CaseInsensitive))
                return Operando::Fecha;
    }
    return Operando::Texto;
}

// The collation a comparison of `a` with `b` takes; nullptr when the engine's own choice stands
// (a column's collation, or numbers).
const char *colacion(Operando a, Operando b)
{
    for (Operando o : {a, b})
        if (o == Operando::Columna || o == Operando::Constante || o == Operando::Colacion)
            return nullptr;
    if (a == Operando::Fecha || b == Operando::Fecha)
        return interno::colacionFechaSQLite;
    return colacionSQLite;
}

// The comparisons of one level: a = b, a <> b, ... (the left operand takes the collation),
// a [NOT] BETWEEN b AND c (each bound takes it, as SQLite compares a with each on its own),
// a [NOT] IN (...) (the collation of `a` is the one used) and the value of CASE a WHEN ...
class Colaciones {
public:
    Tokens secuencia(Tramo t, bool cuerpoCase = false)
    {
        std::vector<Elemento> e;
        for (std::size_t i = 0; i < t.size();) {
            // A bound value ("?") is an operand too: LTRIM(RTRIM(CODIGO)) = ? compares texts.
            const bool es = iniciaFactor(t, i) || t[i].esSimbolo("?");
            const std::size_t j = es ? finOperando(t, i) : i + 1;
            e.push_back({i, j, es});
            i = j;
        }
        auto operando = [&](std::size_t k) { return k < e.size() && e[k].operando; };
        auto palabraEn = [&](std::size_t k, const char *w) {
            return k < e.size() && !e[k].operando && t[e[k].desde].es(w);
        };
        auto claseDe = [&](std::size_t k) { return clase(t.subspan(e[k].desde, e[k].hasta - e[k].desde)); };
        auto marcar = [&](std::size_t k, const char *c) {
            if (c)
                e[k].colacion = c;
        };
        // The operand before a keyword, past a NOT.
        auto antes = [&](std::size_t k) -> std::size_t {
            if (k >= 2 && palabraEn(k - 1, "NOT"))
                return k - 2;
            return k >= 1 ? k - 1 : e.size();
        };
        for (std::size_t k = 0; k < e.size(); ++k) {
            if (e[k].operando)
                continue;
            const Token &x = t[e[k].desde];
            if (esComparacion(x) && k > 0 && operando(k - 1) && operando(k + 1)) {
                marcar(k - 1, colacion(claseDe(k - 1), claseDe(k + 1)));
            } else if (x.es("BETWEEN")) {
                const std::size_t a = antes(k);
                if (operando(a) && operando(k + 1) && palabraEn(k + 2, "AND") && operando(k + 3)) {
                    marcar(k + 1, colacion(claseDe(a), claseDe(k + 1)));
                    marcar(k + 3, colacion(claseDe(a), claseDe(k + 3)));
                }
            } else if (x.es("IN")) {
                const std::size_t a = antes(k);
                if (operando(a) && operando(k + 1))
                    marcar(a, colacion(claseDe(a), Operando::Texto));
            }
        }
        if (cuerpoCase && operando(0) && palabraEn(1, "WHEN"))
            marcar(0, colacion(claseDe(0), Operando::Texto));

        Tokens out;
        out.reserve(t.size() + 4);
        for (const Elemento &x : e) {
            const Tramo o = t.subspan(x.desde, x.hasta - x.desde);
            if (!x.colacion) {
                plano(o, out);
                continue;
            }
            Tokens r;
            plano(o, r);
            if (primario(o, 0) != o.size()) {
                const bool sp = r.front().espacio;
                r.front().espacio = false;
                r.insert(r.begin(), simbolo("(", sp));
                r.push_back(simbolo(")"));
            }
            r.push_back(texto(QStringLiteral("COLLATE ") + QLatin1String(x.colacion), true));
            agregar(out, r);
        }
        return out;
    }

private:
    struct Elemento {
        std::size_t desde, hasta;
        bool operando;
        const char *colacion = nullptr;
    };

    // Tokens of one operand, with what is inside parentheses and CASE handled as sequences.
    void plano(Tramo t, Tokens &out)
    {
        for (std::size_t i = 0; i < t.size();) {
            if (t[i].esSimbolo("(")) {
                const std::size_t j = cierre(t, i);
                out.push_back(t[i]);
                agregar(out, secuencia(t.subspan(i + 1, j - i - 1)));
                out.push_back(t[j]);
                i = j + 1;
            } else if (t[i].es("CASE")) {
                const std::size_t j = finCase(t, i);
                out.push_back(t[i]);
                agregar(out, secuencia(t.subspan(i + 1, j - i - 1), true));
                out.push_back(t[j]);
                i = j + 1;
            } else {
                out.push_back(t[i++]);
            }
        }
    }
};

} // namespace

Tokens sumasSqlite(Tramo t)
{
    return Sumas().secuencia(t);
}

Tokens colacionesSqlite(Tramo t)
{
    return Colaciones().secuencia(t);
}

} // namespace SqlDialecto::traductor
