#pragma once
// Texts written in a test as char strings (UTF-8): a list of them, and a table of key-value pairs.
//
//   EXPECT_EQ(pasos, prueba::lista({"Validar", "Grabar"}));
//   const QHash<QString, QString> ajustes = prueba::textosPorClave({{"PV_Letra", "A"}});

#include <initializer_list>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>

namespace prueba {

inline QStringList lista(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromUtf8(t);
    return r;
}

inline QHash<QString, QString>
textosPorClave(std::initializer_list<std::pair<const char *, const char *>> pares)
{
    QHash<QString, QString> r;
    for (const auto &[clave, valor] : pares)
        r.insert(QString::fromUtf8(clave), QString::fromUtf8(valor));
    return r;
}

} // namespace prueba
