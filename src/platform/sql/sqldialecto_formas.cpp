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
//
// A text of one line is first read quickly, in one pass over its characters and without tokens:
// words, variables and delimited names are passed over, and its texts ('..', N'..') and plain
// numbers (digits, digits.digits) taken out; the rest, with a mark of each one's class in its place,
// is the text's quick key. The first time a key is met, the text goes through its form as above,
// and the key is recorded as leading to that form when the values the quick reading took out stand
// exactly where the form's holes are (the rest of them, such as TOP n or a CONVERT style, are kept
// with the key and must be the same in a later text). A later text of the key fills the form's
// holes with its values at once. Whatever the quick reading is unsure of (a comment, a line break, a
// number of another shape, a character that is not ASCII outside a text or a name, an unterminated
// text) goes through the tokens.

#include "platform/sql/sqldialecto_interno.h"
#include "platform/sql/sqldialecto_traductor.h"
#include "platform/textos.h"

#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <QHash>
#include <string>

namespace SqlDialecto::interno {

namespace {

using namespace lexico;

// A text of the translation cut at the holes: pieces[0] hole[0] pieces[1] ... pieces[n].
struct Molde {
    QStringList piezas;
    std::vector<int> huecos;
    qsizetype largoPiezas = 0; // the pieces' characters, in all

    QString llenar(const QStringList &valores) const
    {
        if (huecos.empty())
            return piezas.front();
        qsizetype largo = largoPiezas;
        for (const int h : huecos)
            largo += valores[h].size();
        QString r;
        r.reserve(largo);
        r += piezas.front();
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
        m.largoPiezas += pieza.size();
        m.piezas << pieza;
        pieza.clear();
        m.huecos.push_back(cual);
        i += marcas[cual].size();
    }
    m.largoPiezas += pieza.size();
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

// 'i' digits, 'd' digits.digits, 0 any other number (kept in the form).
char claseNumero(const QString &s)
{
    if (Textos::todoDigitos(s))
        return 'i';
    const qsizetype p = s.indexOf(u'.');
    if (p > 0 && Textos::todoDigitos(QStringView(s).left(p)) &&
        Textos::todoDigitos(QStringView(s).mid(p + 1)))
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

// The quick reading of a text of one line (see the top of this file).
struct LecturaRapida {
    QString clave;
    QStringList valores;                                 // as the translation writes them (no N)
    std::vector<std::pair<qsizetype, qsizetype>> tramos; // where each is written (its N included)
    std::vector<char> clases;                            // 'S' text, 'N' N'..', 'i' / 'd' number
};

bool digitoAscii(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool letraAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Reads `s` quickly; false when it declines the text or finds no value in it.
bool leerRapido(QStringView s, LecturaRapida &l)
{
    const qsizetype n = s.size();
    const auto en = [&](qsizetype k) { return k < n ? s[k].unicode() : char16_t(0); };
    l.clave.reserve(n);
    l.valores.reserve(32);
    l.tramos.reserve(32);
    l.clases.reserve(32);
    qsizetype copiado = 0; // the text up to here is in the key
    const auto valor = [&](qsizetype inicio, qsizetype fin, char clase) {
        l.clave += s.mid(copiado, inicio - copiado);
        l.clave += u'\u0001';
        l.clave += QChar(char16_t(clase));
        copiado = fin;
        const qsizetype desde = clase == 'N' ? inicio + 1 : inicio;
        l.valores << s.mid(desde, fin - desde).toString();
        l.tramos.emplace_back(inicio, fin - inicio);
        l.clases.push_back(clase);
    };
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = s[i].unicode();
        if (c == u' ' || c == u'\t') {
            ++i;
            continue;
        }
        // Line breaks and other controls (the key's mark among them), and what is not ASCII outside a
        // text or a name.
        if (c < 0x20 || c >= 0x7f)
            return false;
        if ((c == u'-' && en(i + 1) == u'-') || (c == u'/' && en(i + 1) == u'*'))
            return false;
        if (c == u'\'' || ((c == u'N' || c == u'n') && en(i + 1) == u'\'')) {
            qsizetype k = i + (c == u'\'' ? 1 : 2);
            for (;;) {
                if (k >= n)
                    return false;
                if (s[k] == u'\'') {
                    if (en(k + 1) == u'\'') {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            valor(i, k + 1, c == u'\'' ? 'S' : 'N');
            i = k + 1;
            continue;
        }
        if (c == u'[' || c == u'"') {
            const char16_t fin = c == u'[' ? u']' : u'"';
            qsizetype k = i + 1;
            for (;;) {
                if (k >= n)
                    return false;
                if (s[k] == fin) {
                    if (en(k + 1) == fin) {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            i = k + 1;
            continue;
        }
        if (digitoAscii(c)) {
            qsizetype k = i;
            while (k < n && digitoAscii(s[k].unicode()))
                ++k;
            char clase = 'i';
            if (en(k) == u'.') {
                if (!digitoAscii(en(k + 1)))
                    return false;
                ++k;
                while (k < n && digitoAscii(s[k].unicode()))
                    ++k;
                clase = 'd';
            }
            // Only what cannot go on a number may follow it (not an exponent, a hexadecimal's x, ...).
            static constexpr char16_t tras[] = u" \t,)+-*/%=<>!;";
            if (k < n && !std::char_traits<char16_t>::find(tras, std::size(tras) - 1, s[k].unicode()))
                return false;
            valor(i, k, clase);
            i = k;
            continue;
        }
        if (c == u'.' && digitoAscii(en(i + 1)))
            return false;
        if (letraAscii(c) || c == u'_' || c == u'@' || c == u'#') {
            qsizetype k = i + 1;
            while (k < n) {
                const char16_t d = s[k].unicode();
                if (!(letraAscii(d) || digitoAscii(d) || d == u'_' || d == u'@' || d == u'#' || d == u'$'))
                    break;
                ++k;
            }
            i = k;
            continue;
        }
        ++i;
    }
    if (l.valores.isEmpty())
        return false;
    l.clave += s.mid(copiado);
    return true;
}

class Formas {
    struct Aprendida;

public:
    QList<Instruccion> traducir(const QString &tsql, Motor motor, bool rapida, bool *porAtajo)
    {
        LecturaRapida l;
        rapida = rapida && textoConForma(tsql) && leerRapido(tsql, l);
        if (rapida) {
            if (auto r = conAtajo(l, motor)) {
                if (porAtajo)
                    *porAtajo = true;
                return std::move(*r);
            }
        }
        Forma f;
        if (!leerForma(tsql, f))
            return interno::traducir(tsql, motor);
        std::shared_ptr<Aprendida> usada;
        QList<Instruccion> r = traducir(
            f, [&] { return tsql; }, motor, rapida ? &usada : nullptr);
        if (usada)
            recordar(l, f, usada, motor);
        return r;
    }

    std::optional<QList<Instruccion>> atajo(const QString &tsql, Motor motor)
    {
        LecturaRapida l;
        if (!textoConForma(tsql) || !leerRapido(tsql, l))
            return std::nullopt;
        return conAtajo(l, motor);
    }

    // `texto` gives the statement's text, asked for only when its form is not known yet. `usada`, when
    // given, receives the form learnt or met, when it has a mold.
    template <class Texto>
    QList<Instruccion> traducir(const Forma &f, Texto texto, Motor motor,
                                std::shared_ptr<Aprendida> *usada = nullptr)
    {
        const Clave clave{f.clave, motor};
        bool sinMolde = false;
        {
            std::shared_ptr<Aprendida> conocida;
            {
                std::lock_guard lock(m_mutex);
                const auto it = m_indice.constFind(clave);
                if (it != m_indice.constEnd()) {
                    m_orden.splice(m_orden.begin(), m_orden, *it);
                    conocida = (*it)->second;
                    sinMolde = !conocida;
                }
            }
            if (conocida) {
                if (usada)
                    *usada = conocida;
                return llenar(conocida->molde, f.valores);
            }
        }
        const QString tsql = texto();
        // Translated outside the lock: the statements inside this one go through the forms too.
        if (sinMolde)
            return interno::traducir(tsql, motor);
        // Learn the form: the text as written, then with marks in place of its values.
        QList<Instruccion> real = interno::traducir(tsql, motor);
        std::shared_ptr<Aprendida> aprendida;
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
                aprendida = std::make_shared<Aprendida>();
                aprendida->molde = std::move(m);
            }
        } catch (const std::exception &) {
            // A text whose form cannot be learned runs as it came: only the shortcut is lost.
        }
        std::lock_guard lock(m_mutex);
        if (!m_indice.contains(clave)) {
            m_orden.emplace_front(clave, aprendida);
            m_indice.insert(clave, m_orden.begin());
            if (aprendida) {
                aprendida->donde = m_orden.begin();
                if (usada)
                    *usada = aprendida;
            }
            if (m_orden.size() > kCapacidad) {
                if (const auto &vieja = m_orden.back().second)
                    vieja->vigente = false;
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
    // A form with its mold, kept by the index and by the quick keys that lead to it.
    using Entrada = std::pair<Clave, std::shared_ptr<Aprendida>>; // none: translated every time
    struct Aprendida {
        std::vector<InstruccionMolde> molde;
        // Under the lock: its place in the index, while it is there.
        std::list<Entrada>::iterator donde;
        bool vigente = true;
    };
    // Where a quick key leads: per value of the quick reading, the form's hole it fills, or -1 for a
    // value kept with the key (`fijos`, in their order).
    struct Atajo {
        std::shared_ptr<Aprendida> forma;
        std::vector<int> destino;
        QStringList fijos;
        qsizetype huecos = 0;
    };
    using EntradaAtajo = std::pair<Clave, std::shared_ptr<const Atajo>>;

    // The translation of a text of a known quick key; none when the key is not known or a value kept
    // with it differs.
    std::optional<QList<Instruccion>> conAtajo(const LecturaRapida &l, Motor motor)
    {
        std::shared_ptr<const Atajo> a;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_atajos.constFind(Clave{l.clave, motor});
            if (it == m_atajos.constEnd())
                return std::nullopt;
            const auto donde = *it;
            if (!donde->second->forma->vigente) {
                m_atajos.erase(it);
                m_ordenAtajos.erase(donde);
                return std::nullopt;
            }
            m_ordenAtajos.splice(m_ordenAtajos.begin(), m_ordenAtajos, donde);
            a = donde->second;
            m_orden.splice(m_orden.begin(), m_orden, a->forma->donde);
        }
        QStringList valores(a->huecos);
        qsizetype fijo = 0;
        for (std::size_t j = 0; j < a->destino.size(); ++j) {
            const int h = a->destino[j];
            if (h >= 0)
                valores[h] = l.valores[qsizetype(j)];
            else if (l.valores[qsizetype(j)] != a->fijos[fijo++])
                return std::nullopt;
        }
        return llenar(a->forma->molde, valores);
    }

    // Records the quick key of `l` as leading to `forma`, the form `f` of the same text, when the
    // values of the quick reading stand where the form's holes are.
    void recordar(const LecturaRapida &l, const Forma &f, const std::shared_ptr<Aprendida> &forma,
                  Motor motor)
    {
        auto a = std::make_shared<Atajo>();
        a->forma = forma;
        a->huecos = f.valores.size();
        a->destino.assign(l.tramos.size(), -1);
        std::size_t h = 0;
        for (std::size_t j = 0; j < l.tramos.size(); ++j) {
            if (h < f.tramos.size() && f.tramos[h] == l.tramos[j]) {
                const char c = f.clases[h], lc = l.clases[j];
                if (!(c == lc || (c == 'S' && lc == 'N')) ||
                    f.valores[qsizetype(h)] != l.valores[qsizetype(j)])
                    return;
                a->destino[j] = int(h++);
            } else {
                a->fijos << l.valores[qsizetype(j)];
            }
        }
        if (h != f.tramos.size())
            return;
        const Clave clave{l.clave, motor};
        std::lock_guard lock(m_mutex);
        if (!forma->vigente || m_atajos.contains(clave))
            return;
        m_ordenAtajos.emplace_front(clave, std::move(a));
        m_atajos.insert(clave, m_ordenAtajos.begin());
        if (m_ordenAtajos.size() > kCapacidadAtajos) {
            m_atajos.remove(m_ordenAtajos.back().first);
            m_ordenAtajos.pop_back();
        }
    }

    static constexpr std::size_t kCapacidad = 256;
    static constexpr std::size_t kCapacidadAtajos = 512;
    std::mutex m_mutex;
    std::list<Entrada> m_orden;
    QHash<Clave, std::list<Entrada>::iterator> m_indice;
    std::list<EntradaAtajo> m_ordenAtajos;
    QHash<Clave, std::list<EntradaAtajo>::iterator> m_atajos;
};

Formas &formas()
{
    static Formas f;
    return f;
}

} // namespace

QList<Instruccion> traducirPorForma(const QString &tsql, Motor motor, bool *porAtajo)
{
    if (porAtajo)
        *porAtajo = false;
    return formas().traducir(tsql, motor, true, porAtajo);
}

QList<Instruccion> traducirPorFormaLeida(const QString &tsql, Motor motor)
{
    return formas().traducir(tsql, motor, false, nullptr);
}

std::optional<QList<Instruccion>> traducirPorAtajo(const QString &tsql, Motor motor)
{
    return formas().atajo(tsql, motor);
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
