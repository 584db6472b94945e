// SQLite: every binary "+" of T-SQL becomes kd_sumar(a, b), which concatenates two texts and adds
// anything else (a date plus a number of days included), and every binary "-" becomes
// kd_sumar(a, -(b)), so a date minus days stays a date instead of the number SQLite would make of
// its text.

#include "platform/sqldialecto_traductor.h"

namespace SqlDialecto::traductor {

using namespace lexico;

namespace {

// The operands are found with T-SQL's precedence: "+" and "-" (and the bitwise
// & | ^) bind looser than * / %, tighter than comparisons, and group from the left.
class Sumas {
public:
    // Splits the tokens into runs of operands joined by additive operators and folds each run from
    // the left. What cannot start an operand (a keyword, a comma, a comparison) is copied as it is
    // and so separates the runs, which lets `t` be a whole statement as well as one expression.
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
            // An operator with no operand after it does not extend the run; the main loop copies
            // it unchanged.
            while (j < t.size() && esAditivo(t[j]) && iniciaFactor(t, j + 1)) {
                const std::size_t k = termino(t, j + 1);
                operadores.push_back(&t[j]);
                hayMas = hayMas || t[j].esSimbolo("+") || t[j].esSimbolo("-");
                terminos.push_back(t.subspan(j + 1, k - j - 1));
                j = k;
            }
            // A run with only & | ^ keeps its form, but plano still rewrites the sums inside its
            // parentheses and CASEs.
            if (!hayMas) {
                plano(t.subspan(i, j - i), out);
            } else {
                // `acc` holds all that is folded so far: a + b - c gives kd_sumar(a, b), then
                // kd_sumar(kd_sumar(a, b), -(c)).
                Tokens acc;
                plano(terminos[0], acc);
                for (std::size_t k = 0; k < operadores.size(); ++k) {
                    if (operadores[k]->esSimbolo("+") || operadores[k]->esSimbolo("-")) {
                        Tokens b;
                        if (operadores[k]->esSimbolo("-")) {
                            // The parentheses also keep a signed operand apart from this minus: a
                            // - -b gives -(-b), where "--" would begin a comment.
                            b = {simbolo("-", true), simbolo("(")};
                            plano(terminos[k + 1], b);
                            // Index 2 is the operand's first token, after "-" and "("; it exists
                            // because a term has at least one token.
                            b[2].espacio = false;
                            b.push_back(simbolo(")"));
                        } else {
                            plano(terminos[k + 1], b);
                        }
                        // The blank before the first operand moves to the call that now stands in
                        // its place.
                        const bool sp = acc.front().espacio;
                        acc.front().espacio = false;
                        acc = llamada(QStringLiteral("kd_sumar"), sp, {acc, b});
                    } else {
                        // Bitwise operators share the level of the sums, so a & b + c becomes
                        // kd_sumar(a & b, c).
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
    static bool esAditivo(const Token &t)
    {
        return t.esSimbolo("+") || t.esSimbolo("-") || t.esSimbolo("&") || t.esSimbolo("|") ||
               t.esSimbolo("^");
    }
    static bool esUnario(const Token &t) { return t.esSimbolo("+") || t.esSimbolo("-") || t.esSimbolo("~"); }

    // Of the keywords only NULL and CASE can begin an operand; of the symbols, only "(".
    static bool iniciaPrimario(const Token &t)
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

    // Signs are skipped first, so the minus of a = -1 belongs to its operand and is not taken as
    // binary. An index past the end gives false.
    static bool iniciaFactor(Tramo t, std::size_t i)
    {
        while (i < t.size() && esUnario(t[i]))
            ++i;
        return i < t.size() && iniciaPrimario(t[i]);
    }

    // Index of the END that closes the CASE at `i`. Nested CASEs are counted, and parentheses are
    // jumped whole.
    static std::size_t finCase(Tramo t, std::size_t i)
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

    // Index just past the operand at `i`: a parenthesis, a CASE, a literal, or a name with its
    // qualifiers, call arguments and OVER (...).
    static std::size_t primario(Tramo t, std::size_t i)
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

    // Needs iniciaFactor to hold at `i`, since the loop over the signs does not check the end.
    static std::size_t factor(Tramo t, std::size_t i)
    {
        while (esUnario(t[i]))
            ++i;
        return primario(t, i);
    }

    // Takes a * b / c as one term, so a + b * 2 becomes kd_sumar(a, b * 2).
    static std::size_t termino(Tramo t, std::size_t i)
    {
        std::size_t j = factor(t, i);
        while (j < t.size() && (t[j].esSimbolo("*") || t[j].esSimbolo("/") || t[j].esSimbolo("%")) &&
               iniciaFactor(t, j + 1))
            j = factor(t, j + 1);
        return j;
    }

    // Tokens of one operand, with what is inside parentheses and CASE handled as sequences.
    void plano(Tramo t, Tokens &out)
    {
        // Only the inside goes back to secuencia, without its delimiters, so each recursion gets a
        // shorter span and ends. Signs met at this level are unary and are copied.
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

} // namespace

// For example, a + f(b - 1) gives kd_sumar(a, f(kd_sumar(b, -(1)))).
Tokens sumasSqlite(Tramo t)
{
    return Sumas().secuencia(t);
}

} // namespace SqlDialecto::traductor
