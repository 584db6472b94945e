// The templates of a run (KD_PLANTILLAS) shared by its test processes: what one process builds or
// fails to build in the run's folder is what the next process that needs the template gets, without
// building it again; a template of another name (another schema's fingerprint) is built apart.
#include "support/base_prueba.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using prueba::BaseDePrueba;

class PlantillasDeLaCorrida : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        anterior = qgetenv("KD_PLANTILLAS");
        habia = qEnvironmentVariableIsSet("KD_PLANTILLAS");
        qputenv("KD_PLANTILLAS", carpeta.path().toUtf8());
    }
    void TearDown() override
    {
        // The templates this process holds of the test's folder go, as at the end of a process.
        prueba::liberarPlantillas();
        if (pruebaEnServidor()) {
            EXPECT_NO_THROW(prueba::borrarPlantillasDeLaCorrida(carpeta.path()));
        }
        if (habia)
            qputenv("KD_PLANTILLAS", anterior);
        else
            qunsetenv("KD_PLANTILLAS");
    }
    static bool pruebaEnServidor() { return prueba::pruebaEnPostgres(); }

    // Another process of the run: this one forgets the templates it holds.
    static void otroProceso() { prueba::liberarPlantillas(); }

    // The count of rows of T on a copy's database.
    static int filasDe(const BaseDePrueba &b)
    {
        ADODB::Connection cn;
        cn.Open(b.cadena());
        return cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T"))->Fields(0).Value().CInt();
    }

    QTemporaryDir carpeta;
    QByteArray anterior;
    bool habia = false;
};

const auto conFilas = [](int filas, int *construcciones) {
    return [filas, construcciones](ADODB::Connection &cn) {
        ++*construcciones;
        cn.Execute(QStringLiteral("CREATE TABLE T (N INT)"));
        for (int i = 0; i < filas; ++i)
            cn.Execute(QStringLiteral("INSERT INTO T (N) VALUES (?)"), {Valor(i)});
    };
};

TEST_F(PlantillasDeLaCorrida, OtroProcesoCopiaLaQueConstruyoElPrimero)
{
    int construcciones = 0;
    {
        auto copia = BaseDePrueba::copiaDe(QStringLiteral("dos-filas-v1"), conFilas(2, &construcciones));
        EXPECT_EQ(filasDe(*copia), 2);
    }
    otroProceso();
    int otras = 0;
    auto a = BaseDePrueba::copiaDe(QStringLiteral("dos-filas-v1"), conFilas(5, &otras));
    auto b = BaseDePrueba::copiaDe(QStringLiteral("dos-filas-v1"), conFilas(5, &otras));
    EXPECT_EQ(construcciones, 1);
    EXPECT_EQ(otras, 0);
    EXPECT_EQ(filasDe(*a), 2);
    EXPECT_EQ(filasDe(*b), 2);
    // Each copy is a database of its own.
    ADODB::Connection cn;
    cn.Open(a->cadena());
    cn.Execute(QStringLiteral("DELETE FROM T"));
    cn.Close();
    EXPECT_EQ(filasDe(*a), 0);
    EXPECT_EQ(filasDe(*b), 2);

    // Another fingerprint is another template, built by its own builder.
    int nuevas = 0;
    auto c = BaseDePrueba::copiaDe(QStringLiteral("dos-filas-v2"), conFilas(3, &nuevas));
    EXPECT_EQ(nuevas, 1);
    EXPECT_EQ(filasDe(*c), 3);
}

TEST_F(PlantillasDeLaCorrida, LaQueNoSePudoConstruirFallaEnCadaProcesoConSuMotivo)
{
    int construcciones = 0;
    const auto rota = [&construcciones](ADODB::Connection &) {
        ++construcciones;
        throw std::runtime_error("falta la tabla de monedas");
    };
    for (int proceso = 0; proceso < 2; ++proceso) {
        try {
            BaseDePrueba::copiaDe(QStringLiteral("rota"), rota);
            ADD_FAILURE() << "se copió una plantilla que no se construyó";
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find("falta la tabla de monedas"), std::string::npos) << e.what();
        }
        otroProceso();
    }
    EXPECT_EQ(construcciones, 1);
}

// A process that measures both engines (a benchmark) takes the same template name on each: two
// templates, each built by its own builder, not one taken for the other.
TEST_F(PlantillasDeLaCorrida, UnNombreEsUnaPlantillaEnCadaMotor)
{
    if (qEnvironmentVariableIsEmpty("KD_PG"))
        GTEST_SKIP() << "sin KD_PG no hay servidor PostgreSQL";
    using SqlDialecto::Motor;
    int enSqlite = 0, enPostgres = 0;
    const auto sqlite =
        prueba::plantillaEn(Motor::SQLite, QStringLiteral("ambos-v1"), conFilas(2, &enSqlite));
    const auto pg =
        prueba::plantillaEn(Motor::PostgreSQL, QStringLiteral("ambos-v1"), conFilas(3, &enPostgres));
    otroProceso();
    // Another process of the run finds both as they were left.
    int otras = 0;
    const auto sqlite2 = prueba::plantillaEn(Motor::SQLite, QStringLiteral("ambos-v1"), conFilas(7, &otras));
    const auto pg2 = prueba::plantillaEn(Motor::PostgreSQL, QStringLiteral("ambos-v1"), conFilas(7, &otras));
    EXPECT_EQ(enSqlite, 1);
    EXPECT_EQ(enPostgres, 1);
    EXPECT_EQ(otras, 0);
    EXPECT_EQ(sqlite2.archivo, sqlite.archivo);
    EXPECT_EQ(pg2.baseServidor, pg.baseServidor);

    const auto filas = [](const QString &cadena) {
        ADODB::Connection cn;
        cn.Open(cadena);
        return cn.Execute(QStringLiteral("SELECT COUNT(*) FROM T"))->Fields(0).Value().CInt();
    };
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("copia.db"));
    prueba::copiarArchivoDePlantilla(sqlite2, archivo);
    EXPECT_EQ(filas(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo)), 2);
    const QString base = QStringLiteral("kdt%1_ambos").arg(QCoreApplication::applicationPid());
    prueba::copiarBaseDePlantilla(pg2, base);
    EXPECT_EQ(filas(prueba::cadenaEnBase(base, prueba::esquemaDePlantilla())), 3);
    prueba::administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
    if (!pruebaEnServidor()) {
        EXPECT_NO_THROW(prueba::borrarPlantillasDeLaCorrida(carpeta.path()));
    }
}

} // namespace
