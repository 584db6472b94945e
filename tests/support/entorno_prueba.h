#pragma once
// EntornoFijado: environment variables set for the life of the object; the old values (or their
// absence) are put back afterwards.

#include <map>
#include <optional>
#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace prueba {

class EntornoFijado {
public:
    EntornoFijado() = default;
    EntornoFijado(const EntornoFijado &) = delete;
    EntornoFijado &operator=(const EntornoFijado &) = delete;

    // Sets the variable; a null value removes it.
    void fijar(const char *nombre, const QByteArray &valor)
    {
        if (!m_antes.count(nombre))
            m_antes[nombre] =
                qEnvironmentVariableIsSet(nombre) ? std::optional(qgetenv(nombre)) : std::nullopt;
        if (valor.isNull())
            qunsetenv(nombre);
        else
            qputenv(nombre, valor);
    }
    ~EntornoFijado()
    {
        for (const auto &[nombre, valor] : m_antes)
            valor ? qputenv(nombre.c_str(), *valor) : qunsetenv(nombre.c_str());
    }

private:
    std::map<std::string, std::optional<QByteArray>> m_antes;
};

} // namespace prueba
