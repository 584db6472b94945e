#pragma once
// Fixture of the scale tests (over another fixture when given): the program folder in a temporary
// folder, a pseudo-terminal whose slave
// side is the workstation's COM7 (HB316lk.INI, [Instalacion]) and the sales weighing's settings file
// on that port. The test holds the master side: it reads the requests and writes the scale's frames.

#include "output/fiscal/linea_fiscal.h"
#include "platform/ini.h"
#include "support/dialogos_prueba.h"
#include "util/log_prueba.h"
#include "weighing/scale/ajustes_balanza.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace prueba {

template <class Base = ::testing::Test> class ConBalanzaSobre : public Base {
protected:
    static constexpr int Puerto = 7;

    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(carpetaBalanza.isValid());
        ASSERT_GE(pt.maestro, 0) << "sin pseudoterminal";
        Ini::fijarCarpetaPrograma(carpetaBalanza.path());
        ::fcntl(pt.maestro, F_SETFL, ::fcntl(pt.maestro, F_GETFL) | O_NONBLOCK);
        Ini::escribir(QDir(carpetaBalanza.path()).filePath(QStringLiteral("HB316lk.INI")),
                      QStringLiteral("Instalacion"), QStringLiteral("COM%1").arg(Puerto), pt.esclavo);
        clave(QStringLiteral("CommPort"), QString::number(Puerto));
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        Base::TearDown();
    }

    void clave(const QString &k, const QString &v, const QString &archivo = Balanza::ArchivoVadoza)
    {
        Ini::escribir(QDir(carpetaBalanza.path()).filePath(archivo), Balanza::SeccionPropiedades, k, v);
    }
    // What the program wrote on the port within ms milliseconds (events running meanwhile).
    QByteArray pedidos(int ms = 150)
    {
        QByteArray r;
        QElapsedTimer t;
        t.start();
        do {
            char b[256];
            for (ssize_t n; (n = ::read(pt.maestro, b, sizeof b)) > 0;)
                r.append(b, int(n));
            QTest::qWait(10);
        } while (t.elapsed() < ms);
        return r;
    }
    // What the port wrote until it holds at least `esperado`'s bytes, or the limit passes (a loaded
    // machine may fire a short timer late: the limit is a bound, not the expected wait).
    QByteArray pedidosHasta(const QByteArray &esperado, int limiteMs = 10000)
    {
        QByteArray r;
        QElapsedTimer t;
        t.start();
        while (r.size() < esperado.size() && t.elapsed() < limiteMs) {
            char b[256];
            for (ssize_t n; (n = ::read(pt.maestro, b, sizeof b)) > 0;)
                r.append(b, int(n));
            QTest::qWait(10);
        }
        return r;
    }
    // The scale sends.
    void envia(const QByteArray &bytes)
    {
        ASSERT_EQ(::write(pt.maestro, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    // The scale goes away (its device hangs up).
    void desconecta()
    {
        ::close(pt.maestro);
        pt.maestro = -1;
    }

    QTemporaryDir carpetaBalanza;
    Pseudoterminal pt;
    CarpetaLogTemporal log;
};

using ConBalanza = ConBalanzaSobre<>;

} // namespace prueba
