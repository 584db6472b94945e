// Translations by the form of a statement: texts that differ only in the values written in them
// (INSERT INTO T (A, B) VALUES (1, 'x'), then (2, 'y'), ...) translate alike, so the translation of
// the first one is kept with holes where its values go, and the next ones fill the holes with
// theirs instead of being translated again.
//
// Only values whose place cannot change the translation are taken out of the form: a text or a
// plain number (digits, or digits.digits) that follows "(", ",", a comparison, "+", "-", LIKE,
// BETWEEN/AND, THEN or ELSE, with no parenthesis of a call or a type around it (the style of
// CONVERT, the unit of DATEADD, the length of varchar(n) and TOP n stay part of the form). A form is
// learnt from the statement itself: translated once as written and once with marks in place of its
// values; the marks' translation becomes the form only when filling it with the statement's own
// values gives exactly the translation as written, otherwise the form is remembered as one to
// translate every time. Texts with a line break (GO, several statements) or a comment are left to
// the plain translation.
//
// On SQLite an INSERT, UPDATE or DELETE of a form also gets its marked translation: "?" where each
// value goes, with the values apart (Instruccion::sqlMarcado and literales), so that the engine
// compiles the form once and binds each statement's values. It is given only where every hole of
// the translation stands as a token of its own (a value can stand there as well as be bound), and
// not to a statement with markers of its own or an ORDER BY or GROUP BY (where a number is a place).
// On PostgreSQL, whose server gives each marker the type of the place it stands in, only an INSERT
// whose holes are all whole items of its VALUES rows gets it: each marker then takes its column's
// type, and the value written for it is converted to that type as the column converts it.

#include "platform/sqldialecto_interno.h"
#include "platform/sqldialecto_traductor.h"

#include <list>
#include <mutex>
#include <QHash>

namespace SqlDialecto::interno {

namespace {

using namespace lexico;

// A text of the translation cut at the holes: pieces[0] hole[0] pieces[1] ... pieces[n].
struct Molde {
    QStringList piezas;
    std::vector<int> huecos;

    QString llenar(const QStringList &valores) const
    {
        QString r = piezas.front();
        for (std::size_t i = 0; i < huecos.size(); ++i) {
            r += valores[huecos[i]];
            r += piezas[qsizetype(i) + 1];
        }
        return r;
    }
};

struct InstruccionMolde {
    Instruccion::Tipo tipo = Instruccion::Tipo::Sentencia;
    Molde sql;
    // The translation with "?" in its holes; empty when the statement is not run with bound values.
    QString marcado;
    bool lectura = false;
    Molde guarda;
    bool negada = false;
    std::vector<InstruccionMolde> entonces;
    std::vector<InstruccionMolde> sino;
};

constexpr int MaxValores = 999;

// The mark of value `i` as written in the text and as the translation writes it.
QString marcaTexto(int i)
{
    return QStringLiteral("'kd\u0002%1\u0003'").arg(i, 3, 10, QChar(u'0'));
}
QString marcaNumero(int i, bool decimal)
{
    return QStringLiteral("97531864%1").arg(i, 3, 10, QChar(u'0')) +
           (decimal ? QStringLiteral(".5") : QString());
}

Molde cortar(const QString &s, const QStringList &marcas)
{
    Molde m;
    QString pieza;
    qsizetype i = 0;
    while (i < s.size()) {
        int cual = -1;
        for (int k = 0; k < marcas.size(); ++k) {
            const QString &mk = marcas[k];
            if (QStringView(s).mid(i).startsWith(mk) &&
                !(i + mk.size() < s.size() && s[i + mk.size()].isDigit()) && !(i > 0 && s[i - 1].isDigit())) {
                cual = k;
                break;
            }
        }
        if (cual < 0) {
            pieza += s[i++];
            continue;
        }
        m.piezas << pieza;
        pieza.clear();
        m.huecos.push_back(cual);
        i += marcas[cual].size();
    }
    m.piezas << pieza;
    return m;
}

std::vector<InstruccionMolde> moldes(const QList<Instruccion> &lista, const QStringList &marcas)
{
    std::vector<InstruccionMolde> r;
    r.reserve(std::size_t(lista.size()));
    for (const Instruccion &i : lista)
        r.push_back({i.tipo, cortar(i.sql, marcas), QString(), i.lectura, cortar(i.guarda, marcas), i.negada,
                     moldes(i.entonces, marcas), moldes(i.sino, marcas)});
    return r;
}

QList<Instruccion> llenar(const std::vector<InstruccionMolde> &lista, const QStringList &valores)
{
    QList<Instruccion> r;
    r.reserve(qsizetype(lista.size()));
    for (const InstruccionMolde &m : lista) {
        Instruccion i;
        i.tipo = m.tipo;
        i.sql = m.sql.llenar(valores);
        if (!m.marcado.isEmpty()) {
            i.sqlMarcado = m.marcado;
            i.literales.reserve(qsizetype(m.sql.huecos.size()));
            for (const int h : m.sql.huecos)
                i.literales << valores[h];
        }
        i.lectura = m.lectura;
        i.guarda = m.guarda.llenar(valores);
        i.negada = m.negada;
        i.entonces = llenar(m.entonces, valores);
        i.sino = llenar(m.sino, valores);
        r.push_back(std::move(i));
    }
    return r;
}

bool iguales(const QList<Instruccion> &a, const QList<Instruccion> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const Instruccion &x = a[i];
        const Instruccion &y = b[i];
        if (x.tipo != y.tipo || x.sql != y.sql || x.lectura != y.lectura || x.guarda != y.guarda ||
            x.negada != y.negada || !iguales(x.entonces, y.entonces) || !iguales(x.sino, y.sino))
            return false;
    }
    return true;
}

bool soloDigitos(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// 'i' digits, 'd' digits.digits, 0 any other number (kept in the form).
char claseNumero(const QString &s)
{
    if (soloDigitos(s))
        return 'i';
    const qsizetype p = s.indexOf(u'.');
    if (p > 0 && soloDigitos(QStringView(s).left(p)) && soloDigitos(QStringView(s).mid(p + 1)))
        return 'd';
    return 0;
}

bool antesDeValor(const Token &t)
{
    if (t.clase == Clase::Simbolo) {
        static const char *const simbolos[] = {"(", ",", "=", "<>", "!=", "<", ">", "<=", ">=", "+", "-"};
        for (const char *s : simbolos)
            if (t.esSimbolo(s))
                return true;
        return false;
    }
    return t.es("LIKE") || t.es("BETWEEN") || t.es("AND") || t.es("THEN") || t.es("ELSE") || t.es("WHEN");
}

// A parenthesis that groups, lists values or holds a subquery (not a call's or a type's).
bool parentesisDeValores(Tramo t, std::size_t i)
{
    if (i == 0)
        return true;
    const Token &a = t[i - 1];
    if (a.clase == Clase::Simbolo)
        return !a.esSimbolo(")");
    return a.es("VALUES") || a.es("IN") || a.es("AND") || a.es("OR") || a.es("NOT") || a.es("WHERE") ||
           a.es("ON") || a.es("EXISTS") || a.es("WHEN") || a.es("THEN") || a.es("ELSE") || a.es("SELECT") ||
           a.es("HAVING") || a.es("SET");
}

struct Forma {
    QString clave;
    QStringList valores;                                 // as the translation writes them
    std::vector<std::pair<qsizetype, qsizetype>> tramos; // where each value is written in the text
    std::vector<char> clases;                            // 'S' text, 'i' / 'd' number
    // An INSERT, UPDATE or DELETE without "?" markers of its own and without ORDER BY or GROUP BY.
    bool enlazable = false;
    // Of those, an INSERT.
    bool insercion = false;
};

// The marked translation of `m` ("?" in its holes), when each hole is a token of its own there.
QString marcado(const Molde &m)
{
    if (m.huecos.empty())
        return {};
    QString r = m.piezas.front();
    for (qsizetype i = 1; i < m.piezas.size(); ++i) {
        r += u'?';
        r += m.piezas[i];
    }
    try {
        std::size_t marcas = 0;
        for (const Token &k : tokenizar(r))
            if (k.esSimbolo("?"))
                ++marcas;
        if (marcas != m.huecos.size())
            return {};
    } catch (const std::exception &) {
        return {};
    }
    return r;
}

// Whether every marker of the marked translation `r` of an INSERT is a whole item of its VALUES
// rows, and nothing but those rows follows VALUES.
bool marcasEnValores(const QString &r)
{
    Tokens t;
    try {
        t = tokenizar(r);
    } catch (const std::exception &) {
        return false;
    }
    if (t.empty() || !t[0].es("INSERT"))
        return false;
    int nivel = 0;
    bool enValores = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token &k = t[i];
        if (k.esSimbolo("(")) {
            ++nivel;
        } else if (k.esSimbolo(")")) {
            --nivel;
        } else if (nivel == 0 && k.es("VALUES")) {
            if (enValores)
                return false;
            enValores = true;
        } else if (k.esSimbolo("?")) {
            if (!enValores || nivel != 1 || i == 0 || i + 1 >= t.size())
                return false;
            const Token &antes = t[i - 1], &despues = t[i + 1];
            if (!(antes.esSimbolo("(") || antes.esSimbolo(",")) ||
                !(despues.esSimbolo(")") || despues.esSimbolo(",")))
                return false;
        } else if (enValores && nivel == 0 && !k.esSimbolo(",") && !k.esSimbolo(";")) {
            return false;
        }
    }
    return enValores && nivel == 0;
}

// The form of the statement of tokens `t`, read from a text whose first token stands at `base`
// (the positions of the values are counted from there) with a blank before it or not (`espacio`);
// false when it has no value to take out.
bool formaDeTokens(Tramo t, qsizetype base, bool espacio, Forma &f)
{
    std::vector<bool> pila; // per open parenthesis: whether values inside it may be taken out
    f.clave.reserve(qsizetype(t.size()) * 8 + 16);
    f.enlazable = !t.empty() && (t[0].es("INSERT") || t[0].es("UPDATE") || t[0].es("DELETE"));
    f.insercion = f.enlazable && t[0].es("INSERT");
    for (std::size_t i = 0; f.enlazable && i < t.size(); ++i)
        if (t[i].esSimbolo("?") || t[i].es("BY"))
            f.enlazable = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token &k = t[i];
        if (k.esSimbolo("(")) {
            pila.push_back(parentesisDeValores(t, i) && (pila.empty() || pila.back()));
        } else if (k.esSimbolo(")") && !pila.empty()) {
            pila.pop_back();
        }
        char clase = 0;
        if (k.clase == Clase::Cadena)
            clase = 'S';
        else if (k.clase == Clase::Numero)
            clase = claseNumero(k.texto);
        const bool hueco = clase != 0 && i > 0 && antesDeValor(t[i - 1]) && (pila.empty() || pila.back()) &&
                           int(f.valores.size()) < MaxValores;
        f.clave += QChar(u'A' + int(k.clase));
        if (i == 0 ? espacio : k.espacio)
            f.clave += u' ';
        if (hueco) {
            f.clave += u'\u0001';
            f.clave += QChar(char16_t(clase));
            if (k.unicode)
                f.clave += u'N';
            f.valores << k.texto;
            const qsizetype largo = k.texto.size() + (k.unicode ? 1 : 0);
            f.tramos.emplace_back(qsizetype(k.pos) - base, largo);
            f.clases.push_back(clase);
        } else {
            f.clave += k.texto;
        }
        f.clave += u'\u001f';
    }
    return !f.valores.isEmpty();
}

// Whether `tsql` may have a form: not a text of lines or comments, nor a long one.
bool textoConForma(QStringView tsql)
{
    return tsql.size() <= 16 * 1024 && !tsql.contains(u'\n') && !tsql.contains(u'\r');
}

// The form of `tsql`; false when it has no value to take out or is left to the plain translation.
bool leerForma(const QString &tsql, Forma &f)
{
    if (!textoConForma(tsql))
        return false;
    Tokens t;
    bool comentarios = false;
    try {
        t = tokenizar(tsql, &comentarios);
    } catch (const std::exception &) {
        return false;
    }
    if (comentarios || t.empty())
        return false;
    return formaDeTokens(t, 0, t.front().espacio, f);
}

class Formas {
public:
    QList<Instruccion> traducir(const QString &tsql, Motor motor)
    {
        Forma f;
        if (!leerForma(tsql, f))
            return interno::traducir(tsql, motor);
        return traducir(
            f, [&] { return tsql; }, motor);
    }

    // `texto` gives the statement's text, asked for only when its form is not known yet.
    template <class Texto> QList<Instruccion> traducir(const Forma &f, Texto texto, Motor motor)
    {
        const Clave clave{f.clave, motor};
        bool sinMolde = false;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_indice.constFind(clave);
            if (it != m_indice.constEnd()) {
                m_orden.splice(m_orden.begin(), m_orden, *it);
                const auto &molde = (*it)->second;
                if (molde)
                    return llenar(*molde, f.valores);
                sinMolde = true;
            }
        }
        const QString tsql = texto();
        // Translated outside the lock: the statements inside this one go through the forms too.
        if (sinMolde)
            return interno::traducir(tsql, motor);
        // Learn the form: the text as written, then with marks in place of its values.
        QList<Instruccion> real = interno::traducir(tsql, motor);
        std::optional<std::vector<InstruccionMolde>> molde;
        QString conMarcas = tsql;
        QStringList marcas;
        for (qsizetype i = qsizetype(f.tramos.size()) - 1; i >= 0; --i) {
            const auto [desde, largo] = f.tramos[std::size_t(i)];
            const char c = f.clases[std::size_t(i)];
            const QString enTexto =
                c == 'S' ? (f.valores[i].size() + 1 == largo ? QStringLiteral("N") : QString()) +
                               marcaTexto(int(i))
                         : marcaNumero(int(i), c == 'd');
            conMarcas.replace(desde, largo, enTexto);
        }
        for (qsizetype i = 0; i < qsizetype(f.tramos.size()); ++i) {
            const char c = f.clases[std::size_t(i)];
            marcas << (c == 'S' ? marcaTexto(int(i)) : marcaNumero(int(i), c == 'd'));
        }
        try {
            auto m = moldes(interno::traducir(conMarcas, motor), marcas);
            // (The marked translations of statements inside this one are not part of the comparison.)
            if (iguales(llenar(m, f.valores), real)) {
                bool marcada = false;
                const bool marcar =
                    f.enlazable && (motor == Motor::SQLite || (motor == Motor::PostgreSQL && f.insercion));
                if (marcar)
                    for (InstruccionMolde &i : m)
                        if (i.tipo == Instruccion::Tipo::Sentencia) {
                            i.marcado = marcado(i.sql);
                            if (motor == Motor::PostgreSQL && !marcasEnValores(i.marcado))
                                i.marcado.clear();
                            marcada = marcada || !i.marcado.isEmpty();
                        }
                if (marcada)
                    real = llenar(m, f.valores); // the same, with its marked translation
                molde = std::move(m);
            }
        } catch (const std::exception &) {
        }
        std::lock_guard lock(m_mutex);
        if (!m_indice.contains(clave)) {
            m_orden.emplace_front(clave, std::move(molde));
            m_indice.insert(clave, m_orden.begin());
            if (m_orden.size() > kCapacidad) {
                m_indice.remove(m_orden.back().first);
                m_orden.pop_back();
            }
        }
        return real;
    }

private:
    struct Clave {
        QString forma;
        Motor motor;
        bool operator==(const Clave &o) const { return motor == o.motor && forma == o.forma; }
    };
    friend size_t qHash(const Clave &c, size_t semilla) { return qHash(c.forma, semilla) ^ size_t(c.motor); }
    using Entrada = std::pair<Clave, std::optional<std::vector<InstruccionMolde>>>;

    static constexpr std::size_t kCapacidad = 256;
    std::mutex m_mutex;
    std::list<Entrada> m_orden;
    QHash<Clave, std::list<Entrada>::iterator> m_indice;
};

Formas &formas()
{
    static Formas f;
    return f;
}

} // namespace

QList<Instruccion> traducirPorForma(const QString &tsql, Motor motor)
{
    return formas().traducir(tsql, motor);
}

QList<Instruccion> traducirPorForma(QStringView tsql, lexico::Tramo tokens, Motor motor)
{
    Forma f;
    // The text starts at its first token: read alone, no blank stands before it.
    if (tokens.empty() || !textoConForma(tsql) || !formaDeTokens(tokens, tokens.front().pos, false, f))
        return interno::traducir(tsql.toString(), motor);
    return formas().traducir(
        f, [&] { return tsql.toString(); }, motor);
}

} // namespace SqlDialecto::interno
