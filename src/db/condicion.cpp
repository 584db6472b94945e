// The filter that carries its text and its bound values together.
#include "db/condicion.h"

#include "db/db_dll.h"

#include <utility>

Valor Condicion::Ligado(const Valor &v)
{
    if (!v.esTexto())
        return v;
    QString t = v.texto();
    if (!t.contains(QChar(u'\0')))
        return v;
    t.replace(QChar(u'\0'), QChar(0xFFFD));
    return Valor(std::move(t));
}

Condicion::Condicion(QString texto, QList<Valor> valores) : m_texto(std::move(texto))
{
    m_valores.reserve(valores.size());
    for (const Valor &v : valores)
        m_valores << Ligado(v);
}

Condicion Condicion::Igual(const QString &columna, const Valor &valor)
{
    return Condicion(columna + QStringLiteral(" = ?"), {valor});
}

Condicion Condicion::Como(const QString &columna, const QString &texto, Forma forma, bool recortar)
{
    const QString t = recortar ? texto.trimmed() : texto;
    if (t.isEmpty())
        return {};
    const QString e = DB_Dll::TextoParaLike(t);
    switch (forma) {
    case Forma::Exacta:
        return Patron(columna, e);
    case Forma::Empieza:
        return Patron(columna, e + u'%');
    case Forma::Contiene:
        return Patron(columna, u'%' + e + u'%');
    case Forma::Termina:
        return Patron(columna, u'%' + e);
    }
    return {};
}

Condicion Condicion::Patron(const QString &columna, const QString &patron)
{
    if (patron.isEmpty())
        return {};
    return Condicion(columna + QStringLiteral(" LIKE ?") + DB_Dll::EscapeLike, {Valor(patron)});
}

Condicion Condicion::EnLista(const QString &columna, const QList<Valor> &valores)
{
    if (valores.isEmpty())
        return Condicion(QStringLiteral("1 = 0"));
    QString marcas;
    marcas.reserve(valores.size() * 2);
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas += i ? QStringLiteral(",?") : QStringLiteral("?");
    return Condicion(columna + QStringLiteral(" IN (") + marcas + u')', valores);
}

Condicion Condicion::grupo(Clase clase, const QList<Condicion> &miembros)
{
    Condicion c;
    c.m_clase = clase;
    for (const Condicion &m : miembros)
        if (!m.vacia())
            c.m_miembros << m;
    return c;
}

Condicion Condicion::Y(const QList<Condicion> &miembros)
{
    return grupo(Clase::Y, miembros);
}

Condicion Condicion::O(const QList<Condicion> &miembros)
{
    return grupo(Clase::O, miembros);
}

Condicion &Condicion::unir(Clase clase, const Condicion &otra)
{
    if (otra.vacia())
        return *this;
    if (vacia()) {
        *this = otra;
        return *this;
    }
    if (m_clase == clase) {
        m_miembros << otra;
        return *this;
    }
    *this = grupo(clase, {*this, otra});
    return *this;
}

Condicion &Condicion::y(const Condicion &otra)
{
    return unir(Clase::Y, otra);
}

Condicion &Condicion::o(const Condicion &otra)
{
    return unir(Clase::O, otra);
}

bool Condicion::vacia() const
{
    if (m_clase == Clase::Clausula)
        return m_texto.trimmed().isEmpty();
    return miembrosLlenos() == 0;
}

int Condicion::miembrosLlenos() const
{
    int n = 0;
    for (const Condicion &m : m_miembros)
        if (!m.vacia())
            ++n;
    return n;
}

void Condicion::escribir(QString &texto, QList<Valor> &valores, bool dentro) const
{
    if (m_clase == Clase::Clausula) {
        texto += m_texto;
        valores << m_valores;
        return;
    }
    const int llenos = miembrosLlenos();
    if (llenos == 0)
        return;
    if (llenos == 1) {
        for (const Condicion &m : m_miembros)
            if (!m.vacia())
                m.escribir(texto, valores, dentro);
        return;
    }
    const bool parentesis = dentro || m_clase == Clase::O;
    if (parentesis)
        texto += u'(';
    const QString palabra = m_clase == Clase::Y ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    bool primero = true;
    for (const Condicion &m : m_miembros) {
        if (m.vacia())
            continue;
        if (!primero)
            texto += palabra;
        primero = false;
        m.escribir(texto, valores, true);
    }
    if (parentesis)
        texto += u')';
}

QString Condicion::texto() const
{
    QString t;
    QList<Valor> v;
    escribir(t, v, false);
    return t;
}

QList<Valor> Condicion::valores() const
{
    QString t;
    QList<Valor> v;
    escribir(t, v, false);
    return v;
}

ADODB::Sentencia Condicion::anexada(const ADODB::Sentencia &base, const QString &union_) const
{
    if (vacia())
        return base;
    ADODB::Sentencia s = base;
    QString t;
    QList<Valor> v;
    escribir(t, v, false);
    s.texto += union_ + t;
    s.valores << v;
    return s;
}
