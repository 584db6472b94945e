#include "util/json.h"
#include "platform/estado_global.h"

#include "platform/errorvb.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "util/cstringbuilder.h"

#include <optional>

namespace JSON {

// ---- Values and containers ----------------------------------------------------------------------

Nodo Nodo::Nulo()
{
    Nodo n;
    n.m_d = NuloTag{};
    return n;
}

bool Nodo::booleano() const
{
    const bool *b = std::get_if<bool>(&m_d);
    return b && *b;
}

Decimal Nodo::numero() const
{
    const Decimal *d = std::get_if<Decimal>(&m_d);
    return d ? *d : Decimal();
}

QString Nodo::texto() const
{
    const QString *s = std::get_if<QString>(&m_d);
    return s ? *s : QString();
}

Diccionario *Nodo::objeto() const
{
    const auto *d = std::get_if<std::shared_ptr<Diccionario>>(&m_d);
    return d ? d->get() : nullptr;
}

Coleccion *Nodo::arreglo() const
{
    const auto *c = std::get_if<std::shared_ptr<Coleccion>>(&m_d);
    return c ? c->get() : nullptr;
}

Nodo Nodo::operator[](const QString &clave) const
{
    const Diccionario *d = objeto();
    return d ? d->valor(clave) : Nodo();
}

Nodo Nodo::operator[](int indice) const
{
    const Coleccion *c = arreglo();
    return c && indice >= 1 && indice <= c->Count() ? c->Item(indice) : Nodo();
}

void Diccionario::Add(const QString &clave, const Nodo &valor)
{
    if (Exists(clave))
        throw ErrorVB(457, QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"),
                      QStringLiteral("Scripting.Dictionary"));
    m_claves.append(clave);
    m_valores.append(valor);
}

Nodo Diccionario::valor(const QString &clave) const
{
    const int i = indice(clave);
    return i >= 0 ? m_valores[i] : Nodo();
}

void Diccionario::fijar(const QString &clave, const Nodo &valor)
{
    const int i = indice(clave);
    if (i >= 0)
        m_valores[i] = valor;
    else
        Add(clave, valor);
}

const Nodo &Coleccion::Item(int indice) const
{
    if (indice < 1 || indice > Count())
        throw ErrorVB(ErroresVB::SubscriptOutOfRange, QStringLiteral("El subíndice está fuera del intervalo"),
                      QStringLiteral("Collection"));
    return m_items[indice - 1];
}

// ---- The reader ---------------------------------------------------------------------------------

namespace {

KD_GLOBAL(QString, g_textoErrores);

// Reads one text; positions are 1-based, as the error lines give them.
class Lector {
public:
    explicit Lector(const QString &texto) : t(texto) {}

    Nodo documento()
    {
        if (std::optional<Nodo> n = contenedor())
            return *n;
        g_textoErrores = QStringLiteral("Invalid JSON");
        return {};
    }

private:
    bool alFinal() const { return pos > t.size(); }
    QChar actual() const { return alFinal() ? QChar() : t[pos - 1]; }
    // Mid(texto, pos[, n]).
    QString desde(qsizetype n = -1) const { return alFinal() ? QString() : t.mid(pos - 1, n); }
    static void agregarError(const QString &linea) { g_textoErrores += linea + QStringLiteral("\r\n"); }

    // Blanks, "(" and ")", and comments: "//" to the end of the line, "/*" to a "/" after an arming
    // "*". A lone "/" or "*" between tokens counts as a blank.
    void saltaBlancos()
    {
        bool armado = false, enComentario = false, largo = false;
        for (; !alFinal(); ++pos) {
            const QChar c = actual();
            if (c == u'\r' || c == u'\n') {
                if (!largo)
                    armado = enComentario = false;
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/' && !largo) {
                if (armado) {
                    armado = false;
                    enComentario = true;
                } else {
                    armado = true;
                    enComentario = largo = false;
                }
            } else if (c == u'/') {
                if (armado)
                    armado = enComentario = largo = false;
            } else if (c == u'*') {
                if (armado) {
                    armado = false;
                    enComentario = largo = true;
                } else {
                    armado = true;
                }
            } else if (!enComentario) {
                return;
            }
        }
    }

    // After blanks and comments: the object or array that starts here, if one does.
    std::optional<Nodo> contenedor()
    {
        saltaBlancos();
        if (actual() == u'{')
            return objeto();
        if (actual() == u'[')
            return arreglo();
        return std::nullopt;
    }

    Nodo valor()
    {
        if (std::optional<Nodo> n = contenedor())
            return *n;
        const QChar c = actual();
        if (c == u'"' || c == u'\'')
            return cadena();
        if (c == u't' || c == u'f')
            return booleano();
        if (c == u'n')
            return nulo();
        return numero();
    }

    // The members of an object or the elements of an array, after its opening character: blanks,
    // the closing character, an optional comma, the end of the text, then one member read by `miembro`,
    // which returns false when the container ends there.
    template <typename Miembro> void contenido(QChar cierre, Miembro miembro)
    {
        ++pos;
        for (;;) {
            saltaBlancos();
            if (actual() == cierre) {
                ++pos;
                return;
            }
            if (actual() == u',') {
                ++pos;
                saltaBlancos();
            }
            if (alFinal()) {
                agregarError(QStringLiteral("Missing '%1': ").arg(cierre) + t.right(20));
                return;
            }
            if (!miembro())
                return;
        }
    }

    Nodo objeto()
    {
        auto d = std::make_shared<Diccionario>();
        if (actual() != u'{') {
            agregarError(QStringLiteral("Invalid Object at position %1 : %2").arg(pos).arg(desde()));
            return d;
        }
        contenido(u'}', [&] {
            const QString k = clave();
            try {
                d->Add(k, valor());
            } catch (const ErrorVB &e) {
                agregarError(e.Description + QStringLiteral(": ") + k);
                return false;
            }
            return true;
        });
        return d;
    }

    Nodo arreglo()
    {
        auto c = std::make_shared<Coleccion>();
        if (actual() != u'[') {
            agregarError(QStringLiteral("Invalid Array at position %1 : %2").arg(pos).arg(desde(20)));
            return c;
        }
        contenido(u']', [&] {
            const qsizetype antes = pos;
            try {
                c->Add(valor());
            } catch (const ErrorVB &e) {
                agregarError(e.Description + QStringLiteral(": ") + desde(20));
                return false;
            }
            // A word that is neither true, false nor null is not consumed (its line is written):
            // the array ends there rather than reading it again forever.
            return pos != antes;
        });
        return c;
    }

    // The characters before the colon; quotes toggle and are dropped, blanks dropped everywhere.
    QString clave()
    {
        QString k;
        bool dobles = false, simples = false;
        while (!alFinal()) {
            const QChar c = actual();
            if (c == u'"' || c == u'\'') {
                bool &comillas = c == u'"' ? dobles : simples;
                comillas = !comillas;
                ++pos;
                if (!comillas) {
                    saltaBlancos();
                    if (actual() != u':') {
                        agregarError(QStringLiteral("Invalid Key at position %1 : %2").arg(pos).arg(k));
                        return k;
                    }
                }
            } else if (c == u':' && !dobles && !simples) {
                ++pos;
                return k;
            } else {
                if (c != u'\r' && c != u'\n' && c != u'\t' && c != u' ')
                    k += c;
                ++pos;
            }
        }
        return k;
    }

    Nodo cadena()
    {
        const QChar comilla = actual();
        ++pos;
        cStringBuilder sb;
        while (!alFinal()) {
            const QChar c = actual();
            if (c == comilla) {
                ++pos;
                break;
            }
            if (c != u'\\') {
                sb.Append(QString(c));
                ++pos;
                continue;
            }
            ++pos;
            if (alFinal())
                break;
            const QChar e = actual();
            switch (e.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
            case u'\'':
                sb.Append(QString(e));
                break;
            case u'b':
                sb.Append(QStringLiteral("\b"));
                break;
            case u'f':
                sb.Append(QStringLiteral("\f"));
                break;
            case u'n':
                sb.Append(QStringLiteral("\n"));
                break;
            case u'r':
                sb.Append(QStringLiteral("\r"));
                break;
            case u't':
                sb.Append(QStringLiteral("\t"));
                break;
            case u'u': {
                ++pos;
                const double unidad = ::Valor::Val(QStringLiteral("&H") + desde(4));
                sb.Append(QString(QChar(char16_t(std::int64_t(unidad) & 0xFFFF))));
                pos += 3;
                break;
            }
            default:
                continue; // the backslash is dropped; the character is read as an ordinary one
            }
            ++pos;
        }
        return sb.toString();
    }

    Nodo numero()
    {
        static const QString Caracteres = QStringLiteral("+-0123456789.eE");
        const qsizetype inicio = pos;
        while (!alFinal() && Caracteres.contains(actual()))
            ++pos;
        if (alFinal())
            return {}; // only in a text already missing its closing bracket
        return Decimal::desdeInvariante(QStringView(t).mid(inicio - 1, pos - inicio));
    }

    Nodo booleano()
    {
        if (desde(4) == u"true") {
            pos += 4;
            return true;
        }
        if (desde(5) == u"false") {
            pos += 5;
            return false;
        }
        agregarError(QStringLiteral("Invalid Boolean at position %1 : %2").arg(pos).arg(desde()));
        return false;
    }

    Nodo nulo()
    {
        if (desde(4) == u"null") {
            pos += 4;
            return Nodo::Nulo();
        }
        agregarError(QStringLiteral("Invalid null value at position %1 : %2").arg(pos).arg(desde()));
        return {};
    }

    const QString &t;
    qsizetype pos = 1;
};

} // namespace

Nodo InterpretaJSON(const QString &texto)
{
    g_textoErrores.clear();
    try {
        return Lector(texto).documento();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        throw;
    } catch (...) {
        const ErrorVB e = ModGlobal::errorDeExcepcion(std::current_exception());
        g_textoErrores += e.Description + QStringLiteral("\r\n");
        return {};
    }
}

QString ErroresJSON()
{
    return g_textoErrores;
}

} // namespace JSON
