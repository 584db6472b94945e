// SELECT ... INTO, INSERT, UPDATE ... FROM, DELETE ... FROM, TRUNCATE and MERGE of one row.
//
// Both engines accept UPDATE ... FROM but not the updated table inside its FROM, and neither has
// DELETE ... FROM ... JOIN, so the T-SQL forms that join the target are reshaped: the target leaves
// the FROM list and the join conditions move to WHERE (UPDATE), or the joins go into an EXISTS
// subquery (DELETE); joins that keep unmatched rows of the target are refused for UPDATE and go
// through the row identity for DELETE.

#include "platform/sql/sqldialecto_traductor.h"

namespace SqlDialecto::traductor {

using namespace lexico;

namespace {

// Temporary tables are compared under the name nombreTemporal gives them, so a comparison sees the
// same spelling on both sides; other names are taken as written.
QString claveNombre(const Token &t)
{
    return t.clase == Clase::Temporal ? nombreTemporal(t.texto) : t.texto;
}

// Only the first argument goes through claveNombre. The second must already have been through it,
// as buscarObjetivo and esDe do, or a temporary name would not match itself.
bool mismoNombre(const Token &a, const QString &b)
{
    return claveNombre(a).compare(b, Qt::CaseInsensitive) == 0;
}

// A table of a FROM list: name [[AS] alias] or (subquery) [AS] alias.
struct Referencia {
    // The Tramo members are views and alias is a pointer into the token sequence that was parsed,
    // so a Referencia is valid only while those tokens live and stay in place.
    Tramo tokens; // all of it, as written
    Tramo tabla;  // the name (possibly qualified) or the parenthesised subquery
    const Token *alias = nullptr;
    bool subconsulta = false;
    // The name by which the rest of the statement refers to this table: the alias, or the last
    // part of a qualified name, so dbo.t is exposed as t. For a subquery without alias the last
    // token is its closing parenthesis, not a name.
    const Token &expuesto() const { return alias ? *alias : tabla.back(); }
};

// One step of the FROM list after its first table. The type is normalised for comparisons (a bare
// JOIN is stored as INNER, and LEFT OUTER as LEFT), while palabras keeps the source words so the
// join can be written out again. The condition stays empty for a comma and for CROSS.
struct Union {
    QString tipo;   // ",", INNER, LEFT, RIGHT, FULL, CROSS
    Tramo palabras; // the join keywords as written
    Referencia ref;
    Tramo on;
};

// There is one more reference than joins. The UPDATE and DELETE code relies on this pairing when
// it takes refs[1] together with the condition of uniones[0].
struct Origen {
    std::vector<Referencia> refs; // refs[0] is the first table; refs[k] came with uniones[k - 1]
    std::vector<Union> uniones;
};

// Tells where an ON condition ends, because nothing else closes it: the next comma or join word
// does.
bool esPalabraDeUnion(Tramo f, std::size_t i)
{
    const Token &t = f[i];
    if (t.esSimbolo(","))
        return true;
    // LEFT and RIGHT followed by a parenthesis are the string functions. In ON LEFT(a.c, 3) = b.c
    // the condition must not be cut at its first word.
    if (t.es("LEFT") || t.es("RIGHT"))
        return !(i + 1 < f.size() && f[i + 1].esSimbolo("("));
    return t.es("JOIN") || t.es("INNER") || t.es("FULL") || t.es("CROSS") || t.es("OUTER");
}

// Reads one table starting at *i and leaves *i on the first token after it. For dbo.t AS x the
// name covers tokens 0 to 2, the alias is token 4, and the index advances by 5.
Referencia leerReferencia(Tramo f, std::size_t *i)
{
    Referencia r;
    const std::size_t inicio = *i;
    std::size_t j = inicio;
    if (j >= f.size())
        fallar(QStringLiteral("falta una tabla en FROM"));
    if (f[j].esSimbolo("(")) {
        j = cierre(f, j) + 1;
        r.subconsulta = true;
    } else if (f[j].esNombre() && !esClave(f[j])) {
        ++j;
        // Each round takes a dot and the name after it, so names with one or several qualifiers
        // are read whole.
        while (j + 1 < f.size() && f[j].esSimbolo(".") && f[j + 1].esNombre())
            j += 2;
    } else {
        fallar(QStringLiteral("tabla no reconocida en FROM"), f[j]);
    }
    r.tabla = f.subspan(inicio, j - inicio);
    if (j < f.size() && f[j].es("AS")) {
        if (j + 1 >= f.size() || !f[j + 1].esNombre())
            fallar(QStringLiteral("falta el alias"), f[j]);
        r.alias = &f[j + 1];
        j += 2;
    } else if (j < f.size() && f[j].esNombre() && !esClave(f[j])) {
        // A name directly after the table is an alias unless esClave claims it; without that test
        // the word that starts the next join or its ON could be swallowed as an alias.
        r.alias = &f[j];
        ++j;
    }
    r.tokens = f.subspan(inicio, j - inicio);
    *i = j;
    return r;
}

// Parses the list from left to right: one reference, then pairs of join and reference until the
// tokens run out. An ON must directly follow the table it belongs to, so nested forms such as a
// JOIN b JOIN c ON ... ON ... end in an error.
Origen leerOrigen(Tramo f)
{
    Origen o;
    std::size_t i = 0;
    o.refs.push_back(leerReferencia(f, &i));
    while (i < f.size()) {
        Union u;
        const std::size_t p0 = i;
        const Token &k = f[i];
        if (k.esSimbolo(",")) {
            u.tipo = QStringLiteral(",");
            ++i;
        } else {
            if (k.es("INNER") || k.es("LEFT") || k.es("RIGHT") || k.es("FULL") || k.es("CROSS")) {
                u.tipo = k.texto.toUpper();
                ++i;
                // OUTER is optional and adds nothing to the type; it survives in palabras.
                if (i < f.size() && f[i].es("OUTER"))
                    ++i;
                if (i < f.size() && f[i].es("APPLY"))
                    fallar(QStringLiteral("APPLY no se admite"), f[i]);
            } else if (k.es("OUTER")) {
                fallar(QStringLiteral("OUTER APPLY no se admite"), k);
            } else if (k.es("JOIN")) {
                // The index is not advanced here, because the shared check below expects to find
                // JOIN at it and consumes it for both spellings.
                u.tipo = QStringLiteral("INNER");
            } else {
                fallar(QStringLiteral("FROM no reconocido"), k);
            }
            if (i >= f.size() || !f[i].es("JOIN"))
                fallar(QStringLiteral("falta JOIN"), k);
            ++i;
        }
        u.palabras = f.subspan(p0, i - p0);
        u.ref = leerReferencia(f, &i);
        // A comma and CROSS JOIN carry no condition; the other types must have one.
        if (u.tipo != u"," && u.tipo != u"CROSS") {
            if (i >= f.size() || !f[i].es("ON"))
                fallar(QStringLiteral("JOIN sin ON"), u.palabras[0]);
            // Join words and commas end the condition only outside parentheses. In ON a.x =
            // COALESCE(b.x, 0) JOIN c the comma is at level 1 and is passed over, and the
            // condition stops at JOIN.
            const std::size_t c0 = ++i;
            int nivel = 0;
            for (; i < f.size(); ++i) {
                if (f[i].esSimbolo("("))
                    ++nivel;
                else if (f[i].esSimbolo(")"))
                    --nivel;
                else if (nivel == 0 && esPalabraDeUnion(f, i))
                    break;
            }
            u.on = f.subspan(c0, i - c0);
        }
        o.refs.push_back(u.ref);
        o.uniones.push_back(u);
    }
    return o;
}

// The reference of the FROM list that is the statement's target, as SQL Server picks it: by alias,
// by unaliased name, or the only reference to that table.
int buscarObjetivo(const Origen &o, const Token &objetivo)
{
    // The three passes run in order of precedence, so an alias wins over a table of the same name
    // elsewhere in the list. Names are compared by their last part, without qualifiers. The result
    // is an index into refs, or -1 when nothing matches.
    const QString n = claveNombre(objetivo);
    for (std::size_t k = 0; k < o.refs.size(); ++k)
        if (o.refs[k].alias && mismoNombre(*o.refs[k].alias, n))
            return int(k);
    for (std::size_t k = 0; k < o.refs.size(); ++k)
        if (!o.refs[k].alias && !o.refs[k].subconsulta && mismoNombre(o.refs[k].tabla.back(), n))
            return int(k);
    int encontrada = -1;
    for (std::size_t k = 0; k < o.refs.size(); ++k) {
        if (!o.refs[k].subconsulta && mismoNombre(o.refs[k].tabla.back(), n)) {
            // Two references to the table under different aliases leave no way to choose: UPDATE t
            // ... FROM t a JOIN t b gives -1, and the callers then treat the target as a table
            // outside the list.
            if (encontrada >= 0)
                return -1;
            encontrada = int(k);
        }
    }
    return encontrada;
}

// Decides the route in UPDATE and DELETE. Without outer joins, the ON conditions can move to WHERE
// and the tables can change order with the same result; with one, a moved condition would drop the
// rows that the join keeps.
bool hayExterna(const Origen &o)
{
    for (const Union &u : o.uniones)
        if (u.tipo == u"LEFT" || u.tipo == u"RIGHT" || u.tipo == u"FULL")
            return true;
    return false;
}

bool tieneOr(Tramo t)
{
    return buscarPalabra(t, "OR") < t.size();
}

// c1 AND c2 AND ..., each in parentheses when it has an OR of its own.
void condiciones(const std::vector<Tramo> &conds, Tokens &out)
{
    bool primera = true;
    for (Tramo c : conds) {
        // Commas, CROSS joins and an absent WHERE contribute empty conditions; skipping them here
        // avoids a dangling AND.
        if (c.empty())
            continue;
        if (!primera)
            out.push_back(palabra(QStringLiteral("AND")));
        // AND binds tighter than OR. Joining a.id = b.id OR a.x = b.x with b.y = 1 needs (a.id =
        // b.id OR a.x = b.x) AND b.y = 1, or the last test would apply to the second alternative
        // alone.
        if (tieneOr(c) && conds.size() > 1) {
            out.push_back(simbolo("(", true));
            agregar(out, c, false);
            out.push_back(simbolo(")"));
        } else {
            agregar(out, c, true);
        }
        primera = false;
    }
}

// Asked before a WHERE is written, since condiciones may produce nothing and the keyword would be
// left without an expression.
bool hayCondiciones(const std::vector<Tramo> &conds)
{
    for (Tramo c : conds)
        if (!c.empty())
            return true;
    return false;
}

// The target's name and alias as the UPDATE/DELETE of the engines take them: tabla [AS alias].
void objetivoConAlias(const Referencia &r, Tokens &out)
{
    // Both callers pick the reference with buscarObjetivo, whose alias pass may select a subquery,
    // so the refusal has to be made here.
    if (r.subconsulta)
        fallar(QStringLiteral("la tabla a modificar no puede ser una subconsulta"), r.tabla[0]);
    agregar(out, r.tabla, true);
    if (r.alias) {
        out.push_back(palabra(QStringLiteral("AS")));
        out.push_back(*r.alias);
        out.back().espacio = true;
    }
}

// The name at `i` (possibly qualified); gives the index after it.
std::size_t nombreEn(Tramo s, std::size_t i)
{
    // When the index is past the end, the error points at the last token, so the span must have at
    // least one.
    if (i >= s.size() || !s[i].esNombre() || esClave(s[i]))
        fallar(QStringLiteral("falta el nombre de la tabla"), s[i < s.size() ? i : s.size() - 1]);
    std::size_t j = i + 1;
    while (j + 1 < s.size() && s[j].esSimbolo(".") && s[j + 1].esNombre())
        j += 2;
    return j;
}

void emitir(const Tokens &t, Motor motor, QList<Instruccion> &out)
{
    out << sentencia(textoExpresion(t, motor));
}

void seleccion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    const std::size_t into = buscarPalabra(s, "INTO");
    const std::size_t desde = buscarPalabra(s, "FROM");
    const std::size_t union_ = std::min(buscarPalabra(s, "UNION"), buscarPalabra(s, "EXCEPT"));
    // INTO counts only when it stands before the first FROM and before any UNION or EXCEPT;
    // buscarPalabra gives the size when a word is absent, so these comparisons also hold for a
    // SELECT without FROM.
    if (into >= s.size() || into > desde || into > union_) {
        Tokens t(s.begin(), s.end());
        emitir(t, motor, out);
        // Marks the plain query as a read. SELECT ... INTO creates a table and leaves by the other
        // path without this mark.
        out.last().lectura = true;
        return;
    }
    // SELECT ... INTO t FROM ... → CREATE [TEMP] TABLE t AS SELECT ... FROM ...
    const std::size_t fin = nombreEn(s, into + 1);
    Tokens t{palabra(QStringLiteral("CREATE"), false)};
    if (s[into + 1].clase == Clase::Temporal)
        t.push_back(palabra(QStringLiteral("TEMP")));
    t.push_back(palabra(QStringLiteral("TABLE")));
    agregar(t, s.subspan(into + 1, fin - into - 1), true);
    t.push_back(palabra(QStringLiteral("AS")));
    // The query is the source with INTO and the name cut out: SELECT a INTO #x FROM t becomes
    // SELECT a FROM t. The two pieces are not contiguous, so they are copied into a sequence of
    // their own.
    Tokens consulta(s.begin(), s.begin() + std::ptrdiff_t(into));
    consulta.insert(consulta.end(), s.begin() + std::ptrdiff_t(fin), s.end());
    // Only the query goes through expresion; the CREATE ... AS in front is already in its final
    // form and is just joined to it.
    agregar(t, expresion(consulta, motor), true);
    out << sentencia(unir(t, motor));
}

void insercion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    if (s.size() > 1 && s[1].es("TOP"))
        fallar(QStringLiteral("INSERT TOP no se admite"), s[1]);
    Tokens t{s[0]};
    // T-SQL allows INSERT t without INTO, which the engines require, so the word is added when the
    // source leaves it out.
    if (s.size() < 2 || !s[1].es("INTO"))
        t.push_back(palabra(QStringLiteral("INTO")));
    agregar(t, s.subspan(1));
    emitir(t, motor, out);
}

// col = v, t.col = v → col = v: neither engine takes a qualified column on the left of SET.
void listaSet(Tramo set, Tokens &out)
{
    bool primera = true;
    for (Tramo item : porComas(set)) {
        if (item.empty())
            fallar(QStringLiteral("SET incompleto"));
        // Assignments such as SET @v = col store into a variable instead of a column and have no
        // counterpart in the UPDATE that is written.
        if (item[0].clase == Clase::Variable)
            fallar(QStringLiteral("SET de variables no se admite"), item[0]);
        if (!primera)
            out.push_back(simbolo(","));
        // The first item always needs a space after SET; the later ones keep the spacing they had
        // after their comma.
        const bool sp = primera ? true : item[0].espacio;
        // Four tokens are needed to recognise t . col =, and dropping the first two leaves col =
        // v. The right side is not touched, so qualified columns there stay qualified.
        if (item.size() >= 4 && item[0].esNombre() && item[1].esSimbolo(".") && item[2].esNombre() &&
            item[3].esSimbolo("="))
            item = item.subspan(2);
        agregar(out, item, sp);
        primera = false;
    }
}

// Cuts the statement into target, SET list, FROM list and WHERE, then rebuilds it in that order.
// Conditions taken out of the joins gather in conds and the remaining tables in from, which stays
// empty when the target was the only table.
void actualizacion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    if (s.size() > 1 && s[1].es("TOP"))
        fallar(QStringLiteral("UPDATE TOP no se admite"), s[1]);
    const std::size_t finObjetivo = nombreEn(s, 1);
    if (finObjetivo >= s.size() || !s[finObjetivo].es("SET"))
        fallar(QStringLiteral("falta SET"), s[0]);
    if (buscarPalabra(s, "OUTPUT") < s.size())
        fallar(QStringLiteral("OUTPUT no se admite"), s[buscarPalabra(s, "OUTPUT")]);
    const Tramo objetivo = s.subspan(1, finObjetivo - 1);
    const std::size_t desde = buscarPalabra(s, "FROM", finObjetivo);
    // WHERE is looked for after FROM when there is one, so the part between the two is exactly the
    // table list.
    const std::size_t donde = buscarPalabra(s, "WHERE", desde < s.size() ? desde : finObjetivo);
    // An absent word is at s.size(), so the minimum ends SET at whichever comes first. In UPDATE t
    // SET a = 1 WHERE b = 2, finObjetivo is 2, desde is 10 and donde is 6, which gives 3 tokens
    // from index 3: a = 1.
    const Tramo set = s.subspan(finObjetivo + 1, std::min(desde, donde) - finObjetivo - 1);
    const Tramo where = donde < s.size() ? s.subspan(donde + 1) : Tramo();

    Tokens t{s[0]};
    std::vector<Tramo> conds;
    Tokens from;
    if (desde >= s.size()) {
        agregar(t, objetivo, true);
    } else {
        const Tramo lista = s.subspan(desde + 1, donde - desde - 1);
        const Origen o = leerOrigen(lista);
        const int k = buscarObjetivo(o, objetivo.back());
        if (k < 0) {
            // The target is not in FROM: T-SQL joins it as the engines do.
            agregar(t, objetivo, true);
            agregar(from, lista, true);
        } else {
            objetivoConAlias(o.refs[std::size_t(k)], t);
            // With inner, cross and comma joins the target can be lifted out from any position:
            // UPDATE a SET x = b.x FROM t a JOIN u b ON a.id = b.id WHERE b.y = 1 becomes UPDATE t
            // AS a SET x = b.x FROM u b WHERE a.id = b.id AND b.y = 1.
            if (!hayExterna(o)) {
                bool primera = true;
                for (std::size_t r = 0; r < o.refs.size(); ++r) {
                    if (int(r) == k)
                        continue;
                    if (!primera)
                        from.push_back(simbolo(","));
                    agregar(from, o.refs[r].tokens, true);
                    primera = false;
                }
                for (const Union &u : o.uniones)
                    conds.push_back(u.on);
            } else {
                // The target can be lifted out of a list with outer joins only if it comes first
                // and its own join is not outer. uniones[0] exists here, because hayExterna found
                // at least one join.
                if (k != 0 || o.uniones[0].tipo == u"LEFT" || o.uniones[0].tipo == u"RIGHT" ||
                    o.uniones[0].tipo == u"FULL")
                    fallar(QStringLiteral(
                               "UPDATE ... FROM con la tabla actualizada en una unión externa no se admite"),
                           s[0]);
                // The list now starts at the second table, whose condition moves to WHERE. The
                // later joins keep their words and their ON: FROM t a JOIN u b ON c1 LEFT JOIN v c
                // ON c2 leaves FROM u b LEFT JOIN v c ON c2, with c1 in WHERE.
                agregar(from, o.refs[1].tokens, true);
                conds.push_back(o.uniones[0].on);
                for (std::size_t u = 1; u < o.uniones.size(); ++u) {
                    const Union &un = o.uniones[u];
                    agregar(from, un.palabras, un.palabras[0].esSimbolo(",") ? false : true);
                    agregar(from, un.ref.tokens, true);
                    if (!un.on.empty()) {
                        from.push_back(palabra(QStringLiteral("ON")));
                        agregar(from, un.on, true);
                    }
                }
            }
        }
    }
    t.push_back(s[finObjetivo]);
    listaSet(set, t);
    // A non-empty list implies that the source had FROM, so s[desde] is a valid token here. When
    // the target was the only table, no FROM is written.
    if (!from.empty()) {
        t.push_back(s[desde]);
        agregar(t, from);
    }
    // Added last so that the join conditions come first, in the order of the source. It is empty
    // when there was no WHERE.
    conds.push_back(where);
    if (hayCondiciones(conds)) {
        // A WHERE may be needed for join conditions alone, when the source has no such word to
        // reuse.
        t.push_back(donde < s.size() ? s[donde] : palabra(QStringLiteral("WHERE")));
        condiciones(conds, t);
    }
    emitir(t, motor, out);
}

void borrado(Tramo s, Motor motor, QList<Instruccion> &out)
{
    std::size_t i = 1;
    if (i < s.size() && s[i].es("TOP"))
        fallar(QStringLiteral("DELETE TOP no se admite"), s[i]);
    Token palabraFrom = palabra(QStringLiteral("FROM"));
    // T-SQL lets the first FROM be left out. The source token is reused when there is one, and a
    // new one is written otherwise.
    if (i < s.size() && s[i].es("FROM"))
        palabraFrom = s[i++];
    Token palabraWhere = palabra(QStringLiteral("WHERE"));
    const std::size_t finObjetivo = nombreEn(s, i);
    const Tramo objetivo = s.subspan(i, finObjetivo - i);
    i = finObjetivo;
    Tramo lista, where;
    if (i < s.size() && s[i].es("FROM")) {
        const std::size_t donde = buscarPalabra(s, "WHERE", i);
        // Without a WHERE, donde is s.size() and the list runs to the end of the statement.
        lista = s.subspan(i + 1, donde - i - 1);
        if (donde < s.size()) {
            where = s.subspan(donde + 1);
            palabraWhere = s[donde];
        }
    } else if (i < s.size() && s[i].es("WHERE")) {
        where = s.subspan(i + 1);
        palabraWhere = s[i];
    } else if (i < s.size()) {
        fallar(QStringLiteral("DELETE no reconocido"), s[i]);
    }

    Tokens t{s[0], palabraFrom};
    t.back().espacio = true;
    // Appends to t at the moment it is called, so the branches that open a subquery call it before
    // closing the parenthesis: there the WHERE belongs to the subquery, not to the DELETE.
    auto whereFinal = [&](const std::vector<Tramo> &conds) {
        if (hayCondiciones(conds)) {
            t.push_back(palabraWhere);
            t.back().espacio = true;
            condiciones(conds, t);
        }
    };
    if (lista.empty()) {
        agregar(t, objetivo, true);
        whereFinal({where});
        return emitir(t, motor, out);
    }
    const Origen o = leerOrigen(lista);
    const int k = buscarObjetivo(o, objetivo.back());
    // The target stays visible inside the subquery as an outer table: DELETE t FROM u WHERE u.id =
    // t.id becomes DELETE FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.id = t.id).
    if (k < 0) {
        // DELETE t FROM u WHERE ...: t joined with the FROM list.
        agregar(t, objetivo, true);
        t.push_back(palabra(QStringLiteral("WHERE")));
        t.push_back(palabra(QStringLiteral("EXISTS")));
        t.push_back(simbolo("(", true));
        t.push_back(palabra(QStringLiteral("SELECT"), false));
        t.push_back(texto(QStringLiteral("1")));
        t.push_back(palabra(QStringLiteral("FROM")));
        agregar(t, lista, true);
        whereFinal({where});
        t.push_back(simbolo(")"));
        return emitir(t, motor, out);
    }
    const Referencia &ref = o.refs[std::size_t(k)];
    if (hayExterna(o)) {
        // Through the row identity: DELETE FROM t WHERE rowid IN (SELECT a.rowid FROM <the joins> WHERE w)
        if (ref.subconsulta)
            fallar(QStringLiteral("la tabla a modificar no puede ser una subconsulta"), ref.tabla[0]);
        // Both names are built-in columns that identify a row of a table, so no primary key is
        // needed to say which rows to delete.
        const QString fila = motor == Motor::SQLite ? QStringLiteral("rowid") : QStringLiteral("ctid");
        // Written without its alias, because the whole list, target included, is repeated inside
        // the subquery. DELETE a FROM t a LEFT JOIN u b ON a.id = b.id WHERE b.id IS NULL deletes
        // from t where the identity is IN (SELECT a.rowid FROM t a LEFT JOIN u b ...).
        agregar(t, ref.tabla, true);
        t.push_back(palabra(QStringLiteral("WHERE")));
        t.push_back(palabra(fila));
        t.push_back(palabra(QStringLiteral("IN")));
        t.push_back(simbolo("(", true));
        t.push_back(palabra(QStringLiteral("SELECT"), false));
        // The identity must be qualified, since the other tables of the join may have a column of
        // that name too. Rows that a RIGHT or FULL join yields without a target row give NULL
        // here, which IN matches to nothing.
        t.push_back(ref.expuesto());
        t.back().espacio = true;
        t.push_back(simbolo("."));
        t.push_back(palabra(fila, false));
        t.push_back(palabra(QStringLiteral("FROM")));
        agregar(t, lista, true);
        whereFinal({where});
        t.push_back(simbolo(")"));
        return emitir(t, motor, out);
    }
    // The alias stays on the outer table so that the moved conditions can refer to it: DELETE a
    // FROM t a JOIN u b ON a.id = b.id becomes DELETE FROM t AS a WHERE EXISTS (SELECT 1 FROM u b
    // WHERE a.id = b.id).
    objetivoConAlias(ref, t);
    std::vector<Tramo> conds;
    Tokens otros;
    for (std::size_t r = 0; r < o.refs.size(); ++r) {
        if (int(r) == k)
            continue;
        if (!otros.empty())
            otros.push_back(simbolo(","));
        agregar(otros, o.refs[r].tokens, true);
    }
    for (const Union &u : o.uniones)
        conds.push_back(u.on);
    conds.push_back(where);
    // With the target as the only table there is nothing to put in a subquery, and the conditions
    // go straight to the DELETE.
    if (otros.empty()) {
        whereFinal(conds);
        return emitir(t, motor, out);
    }
    t.push_back(palabra(QStringLiteral("WHERE")));
    t.push_back(palabra(QStringLiteral("EXISTS")));
    t.push_back(simbolo("(", true));
    t.push_back(palabra(QStringLiteral("SELECT"), false));
    t.push_back(texto(QStringLiteral("1")));
    t.push_back(palabra(QStringLiteral("FROM")));
    agregar(t, otros);
    whereFinal(conds);
    t.push_back(simbolo(")"));
    emitir(t, motor, out);
}

// TRUNCATE TABLE t: PostgreSQL has it (and restarts the identity, as SQL Server does); SQLite
// deletes the rows and forgets the table's last AUTOINCREMENT value.
void vaciado(Tramo s, Motor motor, QList<Instruccion> &out)
{
    if (s.size() < 3 || !s[1].es("TABLE"))
        fallar(QStringLiteral("TRUNCATE no reconocido"), s[0]);
    const std::size_t fin = nombreEn(s, 2);
    // The name must end the statement; options after it, such as a partition list, are refused.
    if (fin != s.size())
        fallar(QStringLiteral("TRUNCATE no reconocido"), s[fin]);
    const Tramo tabla = s.subspan(2);
    if (motor == Motor::PostgreSQL) {
        // RESTART IDENTITY has to be spelled out, because PostgreSQL keeps the sequences running
        // by default.
        out << sentencia(QStringLiteral("TRUNCATE TABLE ") + unir(conEspacio(tabla, false), motor) +
                         QStringLiteral(" RESTART IDENTITY"));
        return;
    }
    out << sentencia(QStringLiteral("DELETE FROM ") + unir(conEspacio(tabla, false), motor));
    // The reset below goes through sqlite_master, which lists the main database and not the
    // temporary tables.
    if (tabla.back().clase == Clase::Temporal)
        return;
    QString nombre = claveNombre(tabla.back());
    // The name goes into a quoted literal, so its apostrophes are doubled: d'a is written d''a.
    nombre.replace(u'\'', QStringLiteral("''"));
    // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, and a DELETE on it before
    // that would fail. The guard query makes the step conditional on the table being there.
    Instruccion p;
    p.tipo = Instruccion::Tipo::Condicional;
    p.guarda =
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'");
    // Both sides are lowered because SQLite stores the name as the table was created, while the
    // statement may write it in another case.
    p.entonces << sentencia(
        QStringLiteral("DELETE FROM sqlite_sequence WHERE lower(name) = lower('%1')").arg(nombre));
    out << p;
}

// MERGE of one row given as a SELECT of values, on the key of a unique index of the target:
//   MERGE [INTO] t [AS] d USING (SELECT v1 AS c1, ...) [AS] o ON d.k1 = o.c1 [AND ...]
//   WHEN MATCHED THEN UPDATE SET ... WHEN NOT MATCHED [BY TARGET] THEN INSERT (...) VALUES (...);
// becomes the engines' insert-or-update of that row, atomic against another transaction inserting
// the same key: INSERT INTO t AS d (...) VALUES (...) ON CONFLICT (k1, ...) DO UPDATE SET ..., each
// o.c written as its value. The key columns must be those of a unique index of t; on PostgreSQL a
// key whose value is a text literal names the index expression of a text column (case and trailing
// blanks ignored). Other forms of MERGE are refused.
void fusion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    // The statement is read from left to right with i as a shared cursor: target, USING, ON and
    // the WHEN clauses. Nothing is written until the whole of it has been recognised, and the
    // parts are kept as views into s.
    std::size_t i = 1;
    if (i < s.size() && s[i].es("INTO"))
        ++i;
    const std::size_t finObjetivo = nombreEn(s, i);
    const Tramo objetivo = s.subspan(i, finObjetivo - i);
    i = finObjetivo;
    // Reads an optional alias at the cursor and moves past it. The word expected next is passed in
    // so that it is not taken for an alias in case esClave does not count it as a keyword.
    auto alias = [&](const char *siguiente) -> const Token * {
        if (i < s.size() && s[i].es("AS"))
            ++i;
        if (i < s.size() && s[i].esNombre() && !esClave(s[i]) && !s[i].es(siguiente))
            return &s[i++];
        return nullptr;
    };
    const Token *destino = alias("USING");
    // The name that qualifies the target's columns in ON and SET: the alias if there is one,
    // otherwise the last part of the table name.
    const Token &nombreDestino = destino ? *destino : objetivo.back();
    if (i >= s.size() || !s[i].es("USING") || i + 1 >= s.size() || !s[i + 1].esSimbolo("("))
        fallar(QStringLiteral("MERGE sin USING (SELECT ...)"), s[0]);
    const std::size_t finUsing = cierre(s, i + 1);
    const Tramo usando = s.subspan(i + 2, finUsing - i - 2);
    // A SELECT without FROM gives the single row of values that one INSERT ... VALUES can carry.
    if (usando.empty() || !usando[0].es("SELECT") || buscarPalabra(usando, "FROM") < usando.size())
        fallar(QStringLiteral("MERGE admite solo USING (SELECT valor AS columna, ...)"), s[i]);
    // The source's columns and their values.
    std::vector<std::pair<QString, Tramo>> fuente;
    for (Tramo item : porComas(usando.subspan(1))) {
        // The last two tokens are AS and the column; what precedes them is the value. CAST(? AS
        // int) AS id has 8 tokens, and its first 6 are kept as the value of id.
        if (item.size() < 3 || !item[item.size() - 2].es("AS") || !item.back().esNombre())
            fallar(QStringLiteral("MERGE: cada valor de USING lleva AS columna"), usando[0]);
        fuente.emplace_back(item.back().texto, item.first(item.size() - 2));
    }
    i = finUsing + 1;
    const Token *origen = alias("ON");
    if (!origen)
        fallar(QStringLiteral("MERGE: falta el alias de USING"), s[finUsing]);
    if (i >= s.size() || !s[i].es("ON"))
        fallar(QStringLiteral("MERGE sin ON"), s[0]);
    const std::size_t finOn = buscarPalabra(s, "WHEN", i + 1);
    const auto valorDe = [&](const Token &columna) -> Tramo {
        for (const auto &[nombre, valor] : fuente)
            if (nombre.compare(columna.texto, Qt::CaseInsensitive) == 0)
                return valor;
        fallar(QStringLiteral("MERGE: columna que USING no da"), columna);
    };
    // Recognises a.columna at position k. The bound on k + 2 comes first, so it can be called at
    // any position, even near the end of the span.
    const auto esDe = [](Tramo t, std::size_t k, const Token &a) {
        return k + 2 < t.size() && t[k].esNombre() && mismoNombre(t[k], claveNombre(a)) &&
               t[k + 1].esSimbolo(".") && t[k + 2].esNombre();
    };
    // The key: d.k = o.c joined by AND.
    std::vector<std::pair<Token, Tramo>> claves;
    {
        const Tramo on = s.subspan(i + 1, finOn - i - 1);
        std::size_t k = 0;
        while (k < on.size()) {
            std::size_t fin = buscarPalabra(on, "AND", k);
            const Tramo c = on.subspan(k, fin - k);
            // A comparison d.k = o.c is exactly 7 tokens with the equals sign at index 3, so
            // expressions or longer qualified names in the key are refused.
            if (c.size() != 7 || !c[3].esSimbolo("="))
                fallar(QStringLiteral("MERGE: ON admite destino.columna = origen.columna unidas por AND"),
                       on.empty() ? s[i] : on[std::min(k, on.size() - 1)]);
            const bool directo = esDe(c, 0, nombreDestino) && esDe(c, 4, *origen);
            const bool inverso = esDe(c, 0, *origen) && esDe(c, 4, nombreDestino);
            if (!directo && !inverso)
                fallar(QStringLiteral("MERGE: ON admite destino.columna = origen.columna"), c[0]);
            // The sides may come in either order. In d.id = o.c the column is token 2 and the
            // source column token 6; in o.c = d.id they are swapped.
            claves.emplace_back(c[directo ? 2 : 6], valorDe(c[directo ? 6 : 2]));
            k = fin + 1;
        }
        if (claves.empty())
            fallar(QStringLiteral("MERGE sin clave"), s[i]);
    }
    // o.c written as its value, in parentheses unless it is one token.
    const auto conValores = [&](Tramo t) {
        Tokens r;
        for (std::size_t k = 0; k < t.size(); ++k) {
            // A preceding dot means that the alias text is a middle part of a longer name, not the
            // start of a source column.
            if (esDe(t, k, *origen) && !(k > 0 && t[k - 1].esSimbolo("."))) {
                const Tramo v = valorDe(t[k + 2]);
                if (v.size() == 1) {
                    r.push_back(v[0]);
                    r.back().espacio = t[k].espacio;
                } else {
                    // The parentheses keep the value together: with a + b as the value of o.c, o.c
                    // * 2 must become (a + b) * 2.
                    r.push_back(simbolo("(", t[k].espacio));
                    agregar(r, v, false);
                    r.push_back(simbolo(")"));
                }
                // Together with the loop's own increment this skips the three tokens of o.c.
                k += 2;
                continue;
            }
            r.push_back(t[k]);
        }
        return r;
    };
    Tramo set, columnas, valores;
    bool conUpdate = false, conInsert = false;
    // Each round takes one clause, from its WHEN up to the next one or to the end.
    for (i = finOn; i < s.size();) {
        if (!s[i].es("WHEN"))
            fallar(QStringLiteral("MERGE no reconocido"), s[i]);
        const std::size_t fin = buscarPalabra(s, "WHEN", i + 1);
        const Tramo w = s.subspan(i, fin - i);
        // The position of THEN is fixed, so WHEN MATCHED AND ... falls through to the refusal, as
        // does a second UPDATE clause.
        if (w.size() > 5 && w[1].es("MATCHED") && w[2].es("THEN") && w[3].es("UPDATE") && w[4].es("SET") &&
            !conUpdate) {
            set = w.subspan(5);
            conUpdate = true;
        } else if (w.size() > 4 && w[1].es("NOT") && w[2].es("MATCHED") && !conInsert) {
            std::size_t k = 3;
            if (w[k].es("BY") && k + 1 < w.size() && w[k + 1].es("TARGET"))
                k += 2;
            // BY SOURCE also ends here: k was not moved past BY, so THEN is not found.
            if (k + 2 >= w.size() || !w[k].es("THEN") || !w[k + 1].es("INSERT") || !w[k + 2].esSimbolo("("))
                fallar(QStringLiteral("MERGE: WHEN NOT MATCHED THEN INSERT (...) VALUES (...)"), w[0]);
            const std::size_t finColumnas = cierre(w, k + 2);
            columnas = w.subspan(k + 3, finColumnas - k - 3);
            if (finColumnas + 2 >= w.size() || !w[finColumnas + 1].es("VALUES") ||
                !w[finColumnas + 2].esSimbolo("(") || cierre(w, finColumnas + 2) != w.size() - 1)
                fallar(QStringLiteral("MERGE: WHEN NOT MATCHED THEN INSERT (...) VALUES (...)"), w[0]);
            // In WHEN NOT MATCHED THEN INSERT (id) VALUES (o.id) there are 14 tokens and the
            // column list closes at 7, which gives 14 - 7 - 4 = 3 tokens from index 10: o.id. The
            // 4 covers VALUES, both parentheses and the offset from index to count.
            valores = w.subspan(finColumnas + 3, w.size() - finColumnas - 4);
            conInsert = true;
        } else {
            fallar(QStringLiteral("MERGE: solo WHEN MATCHED THEN UPDATE y WHEN NOT MATCHED THEN INSERT"),
                   w[0]);
        }
        i = fin;
    }
    // The result always begins as an INSERT, so a MERGE that just updates cannot be expressed: it
    // would add the row when there is no match.
    if (!conInsert)
        fallar(QStringLiteral("MERGE sin WHEN NOT MATCHED THEN INSERT"), s[0]);

    Tokens t{palabra(QStringLiteral("INSERT"), false), palabra(QStringLiteral("INTO"))};
    agregar(t, objetivo, true);
    if (destino) {
        t.push_back(palabra(QStringLiteral("AS")));
        t.push_back(*destino);
        t.back().espacio = true;
    }
    t.push_back(simbolo("(", true));
    agregar(t, columnas, false);
    t.push_back(simbolo(")"));
    t.push_back(palabra(QStringLiteral("VALUES")));
    t.push_back(simbolo("(", true));
    agregar(t, conValores(valores), false);
    t.push_back(simbolo(")"));
    // A text key: a text literal, or a value cast to a text type (CAST(? AS varchar(15)): a bound
    // value says nothing of its type in the text).
    const auto esTexto = [](Tramo v) {
        if (v.size() == 1)
            return v[0].clase == Clase::Cadena;
        if (v.size() < 6 || !v[0].es("CAST") || !v[1].esSimbolo("(") || cierre(v, 1) != v.size() - 1)
            return false;
        // Looks inside the parentheses of the CAST. For CAST(? AS varchar(15)), 9 tokens, AS is at
        // 1 of the inner span and the type at 2 + 1 + 1 = 4. Without AS the search returns size -
        // 3, and the next check rejects it.
        const std::size_t as = buscarPalabra(v.subspan(2, v.size() - 3), "AS");
        if (as + 3 >= v.size() - 1)
            return false;
        const Token &tipo = v[2 + as + 1];
        return tipo.es("VARCHAR") || tipo.es("NVARCHAR") || tipo.es("CHAR") || tipo.es("NCHAR") ||
               tipo.es("TEXT") || tipo.es("NTEXT");
    };
    QStringList objetivoConflicto;
    for (const auto &[columna, valor] : claves) {
        const QString n = unir(Tramo(&columna, 1), motor);
        const bool texto = esTexto(valor);
        // PostgreSQL picks the unique index by matching the conflict target against its
        // expressions, so this text has to agree with the one the index was created with.
        objetivoConflicto << (motor == Motor::PostgreSQL && texto
                                  ? QStringLiteral("(pg_catalog.rtrim(%1::text)::citext)").arg(n)
                                  : n);
    }
    // The values' markers as the row's values and SET repeat them.
    Tokens marcadas = t;
    QString sql = textoExpresion(t, motor) + QStringLiteral(" ON CONFLICT (") +
                  objetivoConflicto.join(QStringLiteral(", ")) + u')';
    if (conUpdate) {
        // A plain column on the right of SET is the target's (PostgreSQL would also see the
        // proposed row's column of that name there).
        const auto calificar = [&](Tramo d) {
            Tokens r;
            for (std::size_t k = 0; k < d.size(); ++k) {
                // A name is a bare column unless it is a keyword, is already qualified, follows AS
                // as the type of a CAST does, or is itself a qualifier or a function name. With
                // target d, n + ISNULL(m, 0) becomes d.n + ISNULL(d.m, 0).
                const bool columna =
                    d[k].esNombre() && !esClave(d[k]) && !(k > 0 && d[k - 1].esSimbolo(".")) &&
                    !(k > 0 && d[k - 1].es("AS")) &&
                    !(k + 1 < d.size() && (d[k + 1].esSimbolo(".") || d[k + 1].esSimbolo("(")));
                if (columna) {
                    r.push_back(nombreDestino);
                    r.back().espacio = d[k].espacio;
                    r.push_back(simbolo("."));
                    r.push_back(d[k]);
                    r.back().espacio = false;
                } else {
                    r.push_back(d[k]);
                }
            }
            return r;
        };
        Tokens calificado;
        for (Tramo item : porComas(set)) {
            std::size_t igual = 0;
            // The first equals sign is the assignment; later ones belong to the expression on the
            // right.
            while (igual < item.size() && !item[igual].esSimbolo("="))
                ++igual;
            if (igual + 1 >= item.size())
                fallar(QStringLiteral("SET incompleto"), item.empty() ? s[0] : item[0]);
            if (!calificado.empty())
                calificado.push_back(simbolo(","));
            // The left side is copied as it is, because qualifying it would go against what the
            // engines accept in SET.
            agregar(calificado, item.first(igual + 1), !calificado.empty());
            const Tokens derecha = conValores(item.subspan(igual + 1));
            agregar(calificado, calificar(derecha), true);
        }
        Tokens u;
        // listaSet removes a qualifier from the left sides and refuses variables, as in a plain
        // UPDATE.
        listaSet(calificado, u);
        sql += QStringLiteral(" DO UPDATE SET ") + textoExpresion(conEspacio(u, false), motor);
        agregar(marcadas, u);
    } else {
        // Without an UPDATE clause an existing row is left as it is, which is what MERGE does when
        // it has no WHEN MATCHED.
        sql += QStringLiteral(" DO NOTHING");
    }
    Instruccion r = sentencia(sql);
    // Relates the markers of the written statement to those of the source, since substitution can
    // repeat them or change their order. It needs marcadas complete, with the SET tokens already
    // added.
    r.marcas = ordenMarcas(marcadas, s);
    out << r;
}

} // namespace

// Chooses the translation by the first word and appends the result to out. The statement must have
// at least one token, because s[0] is read unchecked.
void manipulacion(Tramo s, Motor motor, QList<Instruccion> &out)
{
    const Token &k = s[0];
    if (k.es("SELECT"))
        return seleccion(s, motor, out);
    if (k.es("INSERT"))
        return insercion(s, motor, out);
    if (k.es("UPDATE"))
        return actualizacion(s, motor, out);
    if (k.es("DELETE"))
        return borrado(s, motor, out);
    if (k.es("TRUNCATE"))
        return vaciado(s, motor, out);
    if (k.es("MERGE"))
        return fusion(s, motor, out);
    // A statement that begins with another word keeps its structure and goes through
    // textoExpresion alone.
    Tokens t(s.begin(), s.end());
    emitir(t, motor, out);
}

} // namespace SqlDialecto::traductor
