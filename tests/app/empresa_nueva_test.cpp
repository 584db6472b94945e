// Several workstations start the program at once on a new company database: each brings the schema
// up to date and finds no user, so each asks for the administrator's password. One creates the
// administrator with its password; the others wait for it, find it, say so and go on to the login.
#include "app/arranque_programa.h"
#include "platform/ado/ado.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "support/base_prueba.h"
#include "support/hijo_prueba.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(EmpresaNueva, TresProgramasQueArrancanALaVezCreanUnSoloAdministrador)
{
    prueba::BaseDePrueba base;
    std::array<std::unique_ptr<prueba::HijoConcurrente>, 3> programas;
    for (auto &p : programas)
        p = std::make_unique<prueba::HijoConcurrente>(base.cadena(), QStringList(),
                                                      QStringLiteral("kd_hijo_empresa"));
    // All three have found the company without users before any of them answers.
    for (auto &p : programas)
        ASSERT_TRUE(p->esperarLinea(QStringLiteral("clave")));
    for (std::size_t i = 0; i < programas.size(); ++i)
        programas[i]->escribir(QStringLiteral("clave-%1").arg(i + 1));

    const QString otroPuesto = QStringLiteral("mensaje Otro puesto creó el usuario ADMIN");
    QStringList claveCreada;
    int avisados = 0;
    for (std::size_t i = 0; i < programas.size(); ++i) {
        const QStringList lineas = programas[i]->terminar();
        SCOPED_TRACE(lineas.join(u'\n').toStdString());
        EXPECT_EQ(lineas.constLast().toStdString(), "preparada 0") << "no failure, no cancel";
        const bool avisado = std::any_of(lineas.cbegin(), lineas.cend(),
                                         [&](const QString &l) { return l.startsWith(otroPuesto); });
        avisados += avisado ? 1 : 0;
        if (!avisado)
            claveCreada << QStringLiteral("clave-%1").arg(i + 1);
    }
    EXPECT_EQ(avisados, 2);
    ASSERT_EQ(claveCreada.size(), 1);

    ADODB::Connection cn;
    cn.Open(base.cadena());
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT NOMBRE, PassWord FROM TA_USUARIOS"), cn);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo(), QStringLiteral("ADMIN"));
    // The administrator's password is the one of the program that created it.
    EXPECT_TRUE(Secretos::verificarClave(claveCreada[0].toUpper(),
                                         rs.Fields(QStringLiteral("PassWord")).Value().textoNoNulo()));
    rs.Close();
    cn.Close();
}

// Two workstations start at once on a new database with "Demo=S;": one fills it with the demo company,
// the other waits for it, finds its administrator and fills nothing more.
TEST(EmpresaNueva, DosProgramasQueArrancanALaVezCreanUnaSolaEmpresaDeDemostracion)
{
    QTemporaryDir carpeta;
    qputenv("KD_HIJO_CARPETA", carpeta.path().toUtf8());
    prueba::BaseDePrueba base;
    std::array<std::unique_ptr<prueba::HijoConcurrente>, 2> programas;
    for (auto &p : programas)
        p = std::make_unique<prueba::HijoConcurrente>(base.cadena() + QStringLiteral(";Demo=S;"),
                                                      QStringList(), QStringLiteral("kd_hijo_empresa"));
    for (auto &p : programas)
        ASSERT_TRUE(p->esperarLinea(QStringLiteral("clave")));
    for (std::size_t i = 0; i < programas.size(); ++i)
        programas[i]->escribir(QStringLiteral("clave-%1").arg(i + 1));
    int avisados = 0;
    for (auto &p : programas) {
        const QStringList lineas = p->terminar();
        SCOPED_TRACE(lineas.join(u'\n').toStdString());
        EXPECT_EQ(lineas.constLast().toStdString(), "preparada 0");
        avisados += std::count_if(lineas.cbegin(), lineas.cend(), [](const QString &l) {
            return l.startsWith(QStringLiteral("mensaje Otro puesto creó el usuario ADMIN"));
        });
    }
    qunsetenv("KD_HIJO_CARPETA");
    EXPECT_EQ(avisados, 1);

    ADODB::Connection cn;
    cn.Open(base.cadena());
    const auto contar = [&](const char *sql) {
        const auto rs = cn.Execute(QString::fromLatin1(sql));
        return rs->Fields(0).Value().CLng();
    };
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TA_USUARIOS"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TA_CONFIGURACION WHERE CLAVE = 'NOMBRE'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MA_CUENTAS WHERE CODIGO = 'C005'"), 1);
    // The demo company's articles: the sales ones (1001..1012), the repair shop's two parts and the
    // meat plant's packing cuts.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM V_MA_ARTICULOS"), 28);
    cn.Close();
}

// The workstation that creates a company makes the installation key (the administrator copies it to
// the others); a workstation that opens a company with users makes none, and gets it from the
// administrator's command, which keeps a key that is there.
TEST(EmpresaNueva, ElPuestoQueCreaLaEmpresaHaceLaClaveDeLaInstalacion)
{
    QTemporaryDir dir;
    const QString primero = dir.filePath(QStringLiteral("puesto1/instalacion.key"));
    const QString segundo = dir.filePath(QStringLiteral("puesto2/instalacion.key"));
    Secretos::fijarArchivoClaveInstalacion(primero);
    qputenv("KD_DEMO_CLAVE", "clave-nueva");
    prueba::BaseDePrueba base;
    Inicio::Preparacion p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base.cadena());
    EXPECT_EQ(p.error.toStdString(), "");
    EXPECT_FALSE(p.cancelado);
    EXPECT_TRUE(QFileInfo::exists(primero));

    Secretos::fijarArchivoClaveInstalacion(segundo);
    p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base.cadena());
    EXPECT_EQ(p.error.toStdString(), "");
    EXPECT_FALSE(QFileInfo::exists(segundo));
    qunsetenv("KD_DEMO_CLAVE");

    const Inicio::OrdenClave orden = Inicio::crearClaveInstalacion();
    EXPECT_TRUE(orden.ok);
    EXPECT_TRUE(orden.texto.startsWith(QStringLiteral("Se creó la clave de la instalación: ") + segundo))
        << orden.texto.toStdString();
    ASSERT_TRUE(QFileInfo::exists(segundo));
    QFile f(segundo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray clave = f.readAll();
    f.close();
    const Inicio::OrdenClave otraVez = Inicio::crearClaveInstalacion();
    EXPECT_TRUE(otraVez.ok);
    EXPECT_TRUE(otraVez.texto.startsWith(QStringLiteral("Este puesto ya tiene la clave de la instalación: ") +
                                         segundo))
        << otraVez.texto.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), clave);
    f.close();
    Secretos::fijarArchivoClaveInstalacion(QString());
}

// The demo company, which the program creates at its first start, is a company of this workstation
// too: the workstation makes the installation key its e-invoicing keeps the agency's ticket under.
TEST(EmpresaNueva, LaEmpresaDeDemostracionHaceLaClaveDeLaInstalacion)
{
    QTemporaryDir dir;
    const QString clave = dir.filePath(QStringLiteral("puesto/instalacion.key"));
    Secretos::fijarArchivoClaveInstalacion(clave);
    Ini::fijarCarpetaPrograma(dir.path());
    const QString demo = QDir(ADODB::carpetaBasesLocales()).filePath(QStringLiteral("empresa-demo.db"));
    ASSERT_FALSE(QFileInfo::exists(demo));
    qputenv("KD_DEMO_CLAVE", "clave-nueva");
    const Inicio::Preparacion p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), QString());
    qunsetenv("KD_DEMO_CLAVE");
    EXPECT_EQ(p.error.toStdString(), "");
    EXPECT_TRUE(QFileInfo::exists(demo));
    EXPECT_TRUE(QFileInfo::exists(clave));
    for (const char *sufijo : {"", "-journal", "-wal", "-shm"})
        QFile::remove(demo + QLatin1String(sufijo));
    Ini::fijarCarpetaPrograma(QString());
    Secretos::fijarArchivoClaveInstalacion(QString());
}

} // namespace
