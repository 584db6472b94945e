/*
 * Keeps a control's settings as an ordered list of name and value pairs and turns that list into
 * compact JSON and back. Writing, reading and the presence test lower the name first and search
 * from the front, so a name has one entry at most. Loading runs through WriteProperty too, which
 * gives loaded names the same lower case and the same replacement of duplicates.
 */
#include "controls/propertybag.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

bool esNumero(const Valor &v)
{
    switch (v.tipo()) {
    case Valor::Tipo::Integer:
    case Valor::Tipo::Long:
    case Valor::Tipo::Single:
    case Valor::Tipo::Double:
    case Valor::Tipo::Currency:
    case Valor::Tipo::Byte:
    case Valor::Tipo::LongLong:
    case Valor::Tipo::Decimal:
        return true;
    default:
        return false;
    }
}

bool iguales(const Valor &a, const Valor &b)
{
    // Numbers of different types compare as doubles, so an Integer 5 equals the Double 5 that
    // desdeTexto brings back.
    if (esNumero(a) && esNumero(b))
        return a.CDbl() == b.CDbl();
    return a == b;
}

} // namespace

void PropertyBag::WriteProperty(const QString &nombre, const Valor &valor, const Valor &porDefecto)
{
    const QString n = nombre.toLower();
    auto it = std::find_if(m_entradas.begin(), m_entradas.end(), [&](const auto &e) { return e.first == n; });
    // An empty default means none was named, and the value is then stored whatever it is. A value
    // equal to its default must also remove the earlier entry, or reading would return the old
    // setting.
    if (!porDefecto.esEmpty() && iguales(valor, porDefecto)) {
        if (it != m_entradas.end())
            m_entradas.erase(it);
        return;
    }
    if (it != m_entradas.end())
        it->second = valor;
    else
        m_entradas.emplace_back(n, valor);
}

Valor PropertyBag::ReadProperty(const QString &nombre, const Valor &porDefecto) const
{
    const QString n = nombre.toLower();
    for (const auto &[clave, valor] : m_entradas)
        if (clave == n)
            return valor;
    return porDefecto;
}

bool PropertyBag::contiene(const QString &nombre) const
{
    const QString n = nombre.toLower();
    return std::any_of(m_entradas.begin(), m_entradas.end(), [&](const auto &e) { return e.first == n; });
}

QStringList PropertyBag::nombres() const
{
    QStringList r;
    for (const auto &e : m_entradas)
        r << e.first;
    return r;
}

QByteArray PropertyBag::aTexto() const
{
    QJsonArray entradas;
    for (const auto &[nombre, valor] : m_entradas) {
        QJsonValue v;
        if (valor.tipo() == Valor::Tipo::Boolean)
            v = valor.CBool();
        else if (esNumero(valor))
            v = valor.CDbl();
        else
            v = valor.textoNoNulo();
        entradas.append(QJsonArray{nombre, v});
    }
    return QJsonDocument(entradas).toJson(QJsonDocument::Compact);
}

PropertyBag PropertyBag::desdeTexto(const QByteArray &texto)
{
    PropertyBag bolsa;
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    for (const QJsonValue &e : doc.array()) {
        const QJsonArray par = e.toArray();
        if (par.size() != 2 || !par[0].isString())
            continue;
        const QJsonValue v = par[1];
        Valor valor;
        if (v.isBool())
            valor = v.toBool();
        else if (v.isDouble())
            valor = v.toDouble();
        else
            valor = v.toString();
        // Without a default nothing is dropped; a name repeated in the text keeps its first place
        // and takes the last value.
        bolsa.WriteProperty(par[0].toString(), valor);
    }
    return bolsa;
}
