#pragma once
// PropertyBag: the named values a host form keeps for one of its user controls. The control writes
// its settings into it when the form is saved and reads them back when the form is loaded.
// Names are matched without regard to case and kept in lower case; a value equal to the default
// the writer names is not stored, so a name absent on reading gives the reader's default.

#include "platform/valor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class PropertyBag {
public:
    // Stores the value under the name, or removes the name when the value equals porDefecto
    // (numbers compared by value, texts exactly, flags as flags).
    void WriteProperty(const QString &nombre, const Valor &valor, const Valor &porDefecto = Valor());
    // The stored value, or porDefecto when the name is absent.
    Valor ReadProperty(const QString &nombre, const Valor &porDefecto = Valor()) const;

    bool contiene(const QString &nombre) const;
    // The stored names, lower case, in the order first written.
    QStringList nombres() const;
    bool vacia() const { return m_entradas.empty(); }

    // The form storage of the entries (JSON: flags, numbers and texts) and back; an unreadable
    // text gives an empty bag.
    QByteArray aTexto() const;
    static PropertyBag desdeTexto(const QByteArray &texto);

private:
    std::vector<std::pair<QString, Valor>> m_entradas;
};
