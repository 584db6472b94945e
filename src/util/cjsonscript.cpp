#include "util/cjsonscript.h"

#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"
#include "util/cstringbuilder.h"

using JSON::Nodo;

namespace {

[[noreturn]] void objetoRequerido()
{
    throw ErrorVB(424, QStringLiteral("Se requiere un objeto"), QStringLiteral("cJSONScript"));
}

// The text of a value as it stands, without running anything: what names, cases and placeholder
// arguments take.
QString textoPlano(const Nodo &v)
{
    switch (v.tipo()) {
    case Nodo::Tipo::Nulo:
        return QStringLiteral("null");
    case Nodo::Tipo::Booleano:
        return v.booleano() ? QStringLiteral("true") : QStringLiteral("false");
    case Nodo::Tipo::Numero:
        return v.numero().textoInvariante();
    case Nodo::Tipo::Texto:
        return v.texto();
    default:
        return {};
    }
}

bool condicion(const QString &tipo, const QString &v1, const QString &v2)
{
    if (tipo == u"eq")
        return v1.compare(v2, Qt::CaseInsensitive) == 0;
    const int c = v1.compare(v2, Qt::CaseSensitive);
    if (tipo == u"gt")
        return c > 0;
    if (tipo == u"lt")
        return c < 0;
    if (tipo == u"gte")
        return c >= 0;
    if (tipo == u"lte")
        return c <= 0;
    return false;
}

} // namespace

QString cJSONScript::Eval(const QString &sJSON)
{
    const Nodo script = JSON::InterpretaJSON(sJSON);
    if (script.esVacio() || !JSON::ErroresJSON().isEmpty()) {
        Dialogos::MsgBox(JSON::ErroresJSON(), vbExclamation, QStringLiteral("Parser Error"));
        return {};
    }
    cStringBuilder salida;
    if (const JSON::Diccionario *d = script.objeto()) {
        // A script must be an array: read by position, an object holds no element 1.
        if (d->Count() > 0)
            objetoRequerido();
        return {};
    }
    for (const Nodo &elemento : script.arreglo()->Items()) {
        switch (elemento.tipo()) {
        case Nodo::Tipo::Nulo:
            salida.Append(QStringLiteral("null"));
            break;
        case Nodo::Tipo::Texto:
            salida.Append(elemento.texto());
            break;
        case Nodo::Tipo::Objeto:
        case Nodo::Tipo::Arreglo:
            salida.Append(ExecCommand(elemento));
            break;
        default:
            objetoRequerido();
        }
    }
    return salida.toString();
}

QString cJSONScript::ExecCommand(const Nodo &valor)
{
    if (m_depth > ProfundidadMaxima)
        return NivelExcedido;
    struct Nivel {
        int &d;
        explicit Nivel(int &depth) : d(depth) { ++d; }
        ~Nivel() { --d; }
    } nivel(m_depth);

    switch (valor.tipo()) {
    case Nodo::Tipo::Vacio:
        return {};
    case Nodo::Tipo::Arreglo: {
        QString texto;
        for (const Nodo &e : valor.arreglo()->Items())
            texto += ExecCommand(e);
        return texto;
    }
    case Nodo::Tipo::Objeto:
        return comandos(*valor.objeto());
    default:
        return textoPlano(valor);
    }
}

JSON::Diccionario &cJSONScript::vars()
{
    if (!m_vars)
        m_vars = std::make_shared<JSON::Diccionario>();
    return *m_vars;
}

QString cJSONScript::comandos(const JSON::Diccionario &objeto)
{
    cStringBuilder salida;
    Nodo P; // the parameter object of the last command that had one
    for (int i = 0; i < objeto.Count(); ++i) {
        const QString clave = objeto.Keys()[i];
        const QString comando = clave.toLower();
        const Nodo &miembro = objeto.Items()[i];
        if (miembro.esObjeto() || miembro.esArreglo())
            P = miembro;
        else if (miembro.tipo() != Nodo::Tipo::Texto)
            objetoRequerido();

        const bool conParametros = comando == u"alert" || comando == u"input" || comando == u"switch" ||
                                   comando == u"set" || comando == u"get" || comando == u"if";
        if (conParametros && P.esVacio())
            objetoRequerido(); // a text in place of the parameters, with no earlier ones to read
        auto evaluado = [&](const char *nombre) { return ExecCommand(P[nombre]); };

        if (comando == u"alert") {
            Dialogos::MsgBox(evaluado("message"), vbInformation, evaluado("title"));
        } else if (comando == u"input") {
            salida.Append(Dialogos::InputBox(evaluado("prompt"), evaluado("title"), evaluado("default")));
        } else if (comando == u"switch") {
            const QString caso = evaluado("case").toLower();
            std::optional<QString> elegido;
            if (const JSON::Coleccion *items = P["items"].arreglo()) {
                for (const Nodo &item : items->Items()) {
                    if (textoPlano(item["case"]).toLower() == caso) {
                        elegido = ExecCommand(item["return"]);
                        break;
                    }
                }
            }
            salida.Append(elegido ? *elegido : evaluado("default"));
        } else if (comando == u"set") {
            vars().fijar(textoPlano(P["name"]), evaluado("value"));
        } else if (comando == u"get") {
            const QString nombre = textoPlano(P["name"]);
            QString texto;
            if (vars().Exists(nombre))
                texto = ExecCommand(vars().valor(nombre));
            else
                vars().Add(nombre, Nodo());
            salida.Append(texto.isEmpty() ? evaluado("default") : texto);
        } else if (comando == u"if") {
            const QString v1 = evaluado("value1");
            const QString v2 = evaluado("value2");
            const bool cumple = condicion(textoPlano(P["type"]).toLower(), v1, v2);
            salida.Append(evaluado(cumple ? "true" : "false"));
        } else if (comando == u"return") {
            salida.Append(textoPlano(miembro));
        } else {
            QStringList argumentos;
            if (miembro.esObjeto())
                for (const Nodo &v : miembro.objeto()->Items())
                    argumentos << textoPlano(v);
            else if (miembro.esArreglo())
                for (const Nodo &v : miembro.arreglo()->Items())
                    argumentos << textoPlano(v);
            else
                argumentos << miembro.texto();
            salida.Append(QStringLiteral("<%") + clave.toUpper() + u'(' + argumentos.join(u',') +
                          QStringLiteral(")%>"));
        }
    }
    return salida.toString();
}
