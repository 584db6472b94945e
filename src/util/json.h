#pragma once
// JSON: a lenient reader of JSON texts into nested containers, with readable error lines about the
// parts it could not read instead of failing. It accepts "//" and "/* */" comments, single-quoted
// strings and unquoted keys; members need no separating comma. There is no writer.
//
//   JSON::Nodo r = JSON::InterpretaJSON(texto);
//   if (JSON::ErroresJSON().isEmpty()) ... r.objeto()->valor("data") ...
//
// An object becomes a Diccionario (keys compared exactly, members in text order, a repeated key an
// error); an array a Coleccion (1-based); a string a text, a number a Decimal, true and false a
// flag, null the null value.

#include "platform/decimal.h"

#include <memory>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace JSON {

class Diccionario;
class Coleccion;

// One value of a JSON text. The empty value (Vacio) is what a missing member reads as.
class Nodo {
public:
    enum class Tipo { Vacio, Nulo, Booleano, Numero, Texto, Objeto, Arreglo };

    Nodo() = default;
    static Nodo Nulo();
    Nodo(bool b) : m_d(b) {}
    Nodo(const Decimal &d) : m_d(d) {}
    Nodo(const QString &s) : m_d(s) {}
    Nodo(const char *s) : m_d(QString::fromUtf8(s)) {}
    Nodo(std::shared_ptr<Diccionario> d) : m_d(std::move(d)) {}
    Nodo(std::shared_ptr<Coleccion> c) : m_d(std::move(c)) {}

    Tipo tipo() const { return Tipo(m_d.index()); }
    bool esVacio() const { return tipo() == Tipo::Vacio; }
    bool esNulo() const { return tipo() == Tipo::Nulo; }
    bool esObjeto() const { return tipo() == Tipo::Objeto; }
    bool esArreglo() const { return tipo() == Tipo::Arreglo; }

    // The value of its kind; false, 0, "" or nullptr for a value of another kind.
    bool booleano() const;
    Decimal numero() const;
    QString texto() const;
    Diccionario *objeto() const;
    Coleccion *arreglo() const;

    // A member of an object by its key (exact); the empty value when this is no object or lacks it.
    Nodo operator[](const QString &clave) const;
    Nodo operator[](const char *clave) const { return (*this)[QString::fromUtf8(clave)]; }
    // An element of an array, 1-based; the empty value when this is no array or out of range.
    Nodo operator[](int indice) const;

private:
    struct NuloTag {};
    std::variant<std::monostate, NuloTag, bool, Decimal, QString, std::shared_ptr<Diccionario>,
                 std::shared_ptr<Coleccion>>
        m_d;
};

// A dictionary with its keys in the order they were added, compared exactly (case included).
class Diccionario {
public:
    int Count() const { return int(m_claves.size()); }
    bool Exists(const QString &clave) const { return indice(clave) >= 0; }
    // Adds a member; a key already there raises ErrorVB 457.
    void Add(const QString &clave, const Nodo &valor);
    // The member's value; the empty value when the key is not there.
    Nodo valor(const QString &clave) const;
    // Replaces the member's value, or adds the member.
    void fijar(const QString &clave, const Nodo &valor);
    const QStringList &Keys() const { return m_claves; }
    const QList<Nodo> &Items() const { return m_valores; }

private:
    int indice(const QString &clave) const { return int(m_claves.indexOf(clave)); }
    QStringList m_claves;
    QList<Nodo> m_valores;
};

// A list read back by 1-based index.
class Coleccion {
public:
    int Count() const { return int(m_items.size()); }
    void Add(const Nodo &valor) { m_items.append(valor); }
    // 1-based; ErrorVB 9 out of range.
    const Nodo &Item(int indice) const;
    const QList<Nodo> &Items() const { return m_items; }

private:
    QList<Nodo> m_items;
};

// Reads a JSON text: a Diccionario when its first significant character is "{", a Coleccion when it
// is "[". Otherwise the empty value, and the error text becomes "Invalid JSON". What follows the
// top-level value is ignored. Never raises; what could not be read is told by ErroresJSON.
Nodo InterpretaJSON(const QString &texto);
// The error lines of the last InterpretaJSON, each ending in CR LF; empty after a clean parse.
QString ErroresJSON();

} // namespace JSON
