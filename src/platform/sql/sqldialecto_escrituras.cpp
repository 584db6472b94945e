// The row writes of a T-SQL text, read from its tokens.
#include "platform/sql/sqldialecto_escrituras.h"

#include "platform/sql/sqldialecto_lexico.h"

namespace SqlDialecto {

using namespace lexico;

namespace {

// Variables and temporary names count as name parts, so they can be read as tables and are
// accepted in a column list too.
bool esParteDeNombre(const Token &t)
{
    return t.clase == Clase::Palabra || t.clase == Clase::Nombre || t.clase == Clase::Variable ||
           t.clase == Clase::Temporal;
}

// The table named from `k` (owner parts dropped); k is left after the name. Empty when none stands there.
QString leerTabla(const Tokens &t, std::size_t fin, std::size_t &k)
{
    QString tabla;
    while (k < fin && esParteDeNombre(t[k])) {
        // Each part overwrites the one before, so the last one wins: for dbo.MV_ASIENTOS the
        // result goes from "dbo" to "MV_ASIENTOS" and k ends three tokens further on.
        tabla = t[k].texto;
        ++k;
        if (k + 1 < fin && t[k].esSimbolo(".") && esParteDeNombre(t[k + 1]))
            ++k;
        else
            break;
    }
    return tabla;
}

// The token must still carry both apostrophes, because one character is cut from each end before
// the doubled ones are joined: 'O''Higgins' gives O'Higgins.
QString textoDeCadena(const Token &t)
{
    return t.texto.mid(1, t.texto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// `primero` is the index of the value's first token in the whole text, not in `v`, because marcaDe
// is indexed that way.
ValorEscrito leerValor(Tramo v, std::size_t primero, const std::vector<int> &marcaDe)
{
    ValorEscrito r;
    if (v.size() == 1) {
        const Token &a = v[0];
        if (a.clase == Clase::Cadena) {
            r.clase = ValorEscrito::Clase::Texto;
            r.texto = textoDeCadena(a);
            return r;
        }
        if (a.clase == Clase::Numero) {
            r.clase = ValorEscrito::Clase::Numero;
            r.texto = a.texto;
            return r;
        }
        if (a.clase == Clase::Palabra && a.es("NULL")) {
            r.clase = ValorEscrito::Clase::Nulo;
            return r;
        }
        if (a.esSimbolo("?")) {
            r.clase = ValorEscrito::Clase::Marca;
            r.marca = marcaDe[primero];
            return r;
        }
    }
    // A sign is a token of its own, so a signed number takes two. The minus is kept and the plus
    // dropped: - 5 gives "-5" and + 5 gives "5".
    if (v.size() == 2 && (v[0].esSimbolo("-") || v[0].esSimbolo("+")) && v[1].clase == Clase::Numero) {
        r.clase = ValorEscrito::Clase::Numero;
        r.texto = (v[0].esSimbolo("-") ? QStringLiteral("-") : QString()) + v[1].texto;
        return r;
    }
    // What is left keeps the default class Otra and marca -1. Its tokens are joined with single
    // spaces, so GETDATE() reads "GETDATE ( )", and a "?" inside an expression shows only in
    // `texto`.
    QStringList partes;
    for (const Token &p : v)
        partes << p.texto;
    r.texto = partes.join(u' ');
    return r;
}

} // namespace

std::vector<EscrituraLeida> leerEscrituras(const QString &tsql)
{
    const Tokens t = tokenizar(tsql);
    const std::size_t n = t.size();
    // Runs parallel to the tokens: -1 for a token that is no marker, otherwise its place.
    // Numbering the whole text before splitting it keeps the places counting across statements.
    std::vector<int> marcaDe(n, -1);
    int marcas = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (t[k].esSimbolo("?"))
            marcaDe[k] = marcas++;

    std::vector<EscrituraLeida> r;
    std::size_t i = 0;
    while (i < n) {
        if (t[i].esSimbolo(";")) {
            ++i;
            continue;
        }
        // The statement runs up to the next keyword that starts one, or ";", outside parentheses.
        std::size_t fin = i + 1;
        for (int nivel = 0; fin < n; ++fin) {
            if (t[fin].esSimbolo("("))
                ++nivel;
            else if (t[fin].esSimbolo(")"))
                --nivel;
            else if (nivel <= 0 && (t[fin].esSimbolo(";") || iniciaSentencia(t[fin])))
                break;
        }
        // A view into `t`, where sentencia[k] is t[i + k]; `t` must not change while it is in use.
        const Tramo sentencia(t.data() + i, fin - i);
        std::size_t k = 1;
        if (t[i].es("INSERT")) {
            if (k < sentencia.size() && sentencia[k].es("INTO"))
                ++k;
            // leerTabla counts from the start of the text, so k is shifted by i for the call and
            // shifted back after it.
            std::size_t abs = i + k;
            const QString tabla = leerTabla(t, fin, abs);
            k = abs - i;
            QStringList columnas;
            bool valida = !tabla.isEmpty();
            if (valida && k < sentencia.size() && sentencia[k].esSimbolo("(")) {
                const std::size_t c = cierre(sentencia, k);
                for (Tramo col : porComas(sentencia.subspan(k + 1, c - k - 1))) {
                    // One item that is not a single name discards the whole insertion, with all
                    // its rows.
                    if (col.size() != 1 || !esParteDeNombre(col[0])) {
                        valida = false;
                        break;
                    }
                    columnas << col[0].texto;
                }
                k = c + 1;
            }
            if (valida && k < sentencia.size() && sentencia[k].es("VALUES")) {
                ++k;
                while (k < sentencia.size() && sentencia[k].esSimbolo("(")) {
                    const std::size_t c = cierre(sentencia, k);
                    EscrituraLeida e;
                    e.clase = EscrituraLeida::Clase::Insercion;
                    e.tabla = tabla;
                    e.columnas = columnas;
                    // Follows the first token of each value, stepping over its tokens and the
                    // comma. In (1, -2, ?) with "(" at k it takes k+1, k+3 and k+6, the last being
                    // the "?" itself.
                    std::size_t desde = k + 1;
                    for (Tramo v : porComas(sentencia.subspan(k + 1, c - k - 1))) {
                        e.valores << leerValor(v, i + desde, marcaDe);
                        desde += v.size() + 1;
                    }
                    r.push_back(std::move(e));
                    k = c + 1;
                    if (k + 1 < sentencia.size() && sentencia[k].esSimbolo(",") &&
                        sentencia[k + 1].esSimbolo("("))
                        ++k;
                    else
                        break;
                }
            }
        } else if (t[i].es("DELETE")) {
            if (k < sentencia.size() && sentencia[k].es("FROM"))
                ++k;
            std::size_t abs = i + k;
            EscrituraLeida e;
            e.clase = EscrituraLeida::Clase::Borrado;
            e.tabla = leerTabla(t, fin, abs);
            if (!e.tabla.isEmpty()) {
                // The condition is cut from the original text, not rebuilt from tokens, so its
                // inner spacing survives. With nothing after the table both ends coincide and it
                // is empty.
                const qsizetype desde = abs < fin ? t[abs].pos : (fin < n ? t[fin].pos : tsql.size());
                const qsizetype hasta = fin < n ? t[fin].pos : tsql.size();
                e.condicion = tsql.mid(desde, hasta - desde).trimmed();
                for (std::size_t m = abs; m < fin; ++m)
                    if (marcaDe[m] >= 0)
                        e.marcas << marcaDe[m];
                r.push_back(std::move(e));
            }
        }
        // `fin` is at least i + 1, so each pass moves forward even over a statement that gives
        // nothing.
        i = fin;
    }
    return r;
}

} // namespace SqlDialecto
