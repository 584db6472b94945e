#pragma once
// Fixtures of the command bar tests: a program folder of its own for hb316lk.ini and the icons, a
// known session (user "ana", computer "PC1", no database in the environment or on the command
// line), and a bar that records its events, notifications and repaints.

#include "controls/barrautiljix.h"
#include "controls/modutiljixbar.h"
#include "platform/ini.h"
#include "support/entorno_prueba.h"

#include <gtest/gtest.h>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <stdexcept>

namespace prueba {

class ConCarpetaDeBarra : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        for (const char *v : {"USER", "USERNAME", "LOGNAME"})
            entorno.fijar(v, "ana");
        entorno.fijar("COMPUTERNAME", "PC1");
        for (const char *v : {"Zuk_DBNAME", "GDBNAME", "DBNAME"})
            entorno.fijar(v, QByteArray());
        ModUtilJixBar::fijarLineaDeComando(QString());
    }
    void TearDown() override
    {
        ModUtilJixBar::fijarLineaDeComando(std::nullopt);
        Ini::fijarCarpetaPrograma(QString());
    }
    // Writes hb316lk.ini in the program folder.
    void escribirIni(const QByteArray &texto) const
    {
        QFile f(QDir(carpeta.path()).filePath(QStringLiteral("hb316lk.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // A PNG of one colour in the given subfolder of the program folder; its path.
    QString escribirPng(const QString &subcarpeta, const QString &nombre, int lado, QColor color) const
    {
        QDir dir(carpeta.path());
        dir.mkpath(subcarpeta);
        QImage imagen(lado, lado, QImage::Format_ARGB32);
        imagen.fill(color);
        const QString ruta = QDir(dir.filePath(subcarpeta)).filePath(nombre);
        EXPECT_TRUE(imagen.save(ruta, "PNG"));
        return ruta;
    }
    QTemporaryDir carpeta;
    EntornoFijado entorno;
};

// A bar whose events go to lists.
class BarraDePrueba : public BarraUtilJix {
public:
    QStringList eventos;                         // "click:<text>", "CheckClick:<0|1>:<text>"
    QStringList propiedades;                     // names notified
    int refrescos = 0;                           // single-item repaints
    std::function<void(QString &)> alHacerClick; // the host's handler (may throw)

protected:
    void alClick(QString &BTag) override
    {
        eventos << QStringLiteral("click:") + BTag;
        if (alHacerClick)
            alHacerClick(BTag);
    }
    void alCheckClick(bool Checked, const QString &BTag) override
    {
        eventos << QStringLiteral("CheckClick:%1:%2").arg(Checked ? 1 : 0).arg(BTag);
    }
    void alCambiarPropiedad(const QString &nombre) override { propiedades << nombre; }
    void alRefrescarItem(int) override { ++refrescos; }
};

// A fresh bar of type B (the plain bar or the widget) for each test, in the fixture's folder.
template <typename B> class ConBarra : public ConCarpetaDeBarra {
protected:
    void SetUp() override
    {
        ConCarpetaDeBarra::SetUp();
        barra = std::make_unique<B>();
    }
    void TearDown() override
    {
        barra.reset();
        ConCarpetaDeBarra::TearDown();
    }
    // The laid-out item of the key.
    const ItemDispuesto &de(const Disposicion &d, const char *clave) const
    {
        const int i = barra->BuscarItem(QString::fromLatin1(clave));
        for (const ItemDispuesto &p : d.items)
            if (p.indice == i)
                return p;
        throw std::runtime_error(clave);
    }
    std::unique_ptr<B> barra;
};

// Captions measured at 100 twips a character and 200 twips a line, whatever the size.
inline QSizeF medidaFija(const QString &texto, double)
{
    return QSizeF(100.0 * texto.size(), 200.0);
}

} // namespace prueba
