#pragma once
// A small spell-check dictionary in a folder of its own, named as the installed Spanish ones are
// ("es_AR"), with DICPATH naming that folder for the life of the object.
//
//   prueba::DiccionarioDePrueba dic({QStringLiteral("Pantalla"), QStringLiteral("rota")});
//   ASSERT_TRUE(dic.listo());

#include "support/entorno_prueba.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace prueba {

class DiccionarioDePrueba {
public:
    explicit DiccionarioDePrueba(const QStringList &palabras)
    {
        escribir("es_AR.aff", "SET UTF-8\nTRY aeiounmrslt\n");
        escribir("es_AR.dic",
                 QByteArray::number(palabras.size()) + '\n' + palabras.join(u'\n').toUtf8() + '\n');
        m_entorno.fijar("DICPATH", QFile::encodeName(m_carpeta.path()));
    }
    bool listo() const { return m_listo; }

private:
    void escribir(const char *nombre, const QByteArray &datos)
    {
        QFile f(m_carpeta.filePath(QLatin1String(nombre)));
        m_listo = m_listo && f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    }

    QTemporaryDir m_carpeta;
    EntornoFijado m_entorno;
    bool m_listo = true;
};

} // namespace prueba
