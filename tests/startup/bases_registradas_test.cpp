// The registered connections file "BASES.TXT": its records, the appending of one, the lookup by
// description, and the connection test of the register command.
#include "db/db_prueba.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/bases_registradas.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace BasesRegistradas;

namespace {

class BasesTxt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(programa.path());
        Ini::fijarCarpetaUsuario(usuario.path());
        Secretos::fijarArchivoClave(usuario.filePath(QStringLiteral("clave.key")));
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma(QString());
        Ini::fijarCarpetaUsuario(QString());
        Secretos::fijarArchivoClave(QString());
    }
    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribir(const QByteArray &bytes) const
    {
        QFile f(archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir programa; // the program's folder, shared by every user of the machine
    QTemporaryDir usuario;  // the user's configuration folder, beside the user's cipher key
};

TEST_F(BasesTxt, ElRegistroAgregadoLlevaLaClaveCifradaYSeLeeDeVuelta)
{
    // Each user has their own list: its passwords are under the user's own key.
    EXPECT_EQ(archivo(), usuario.filePath(QStringLiteral("BASES.TXT")));
    LBM_Common::AgregaBaseRegistrada(QStringLiteral(" EMPRESA / SRV1 "), QStringLiteral(" empresa "),
                                     QStringLiteral(" kd "), QStringLiteral("s3cr,eta"),
                                     QStringLiteral(" srv1:5433 "), false);
    const QByteArray bytes = contenido();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("s3cr")) << "the password is never written in clear";
    const QList<QByteArray> campos = bytes.trimmed().split(',');
    ASSERT_EQ(campos.size(), 5) << bytes.constData();
    EXPECT_EQ(campos[0], "EMPRESA / SRV1");
    EXPECT_EQ(campos[1], "empresa");
    EXPECT_EQ(campos[2], "kd");
    EXPECT_EQ(campos[4], "srv1:5433");
    EXPECT_EQ(ToziJix2::DescifraValor(QString::fromUtf8(campos[3])), QStringLiteral("s3cr,eta"));

    const auto r = buscar(archivo(), QStringLiteral("  EMPRESA / SRV1 "));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->servidor, QStringLiteral("srv1:5433"));
    EXPECT_EQ(r->base, QStringLiteral("empresa"));
    EXPECT_EQ(r->usuario, QStringLiteral("kd"));
    EXPECT_EQ(r->clave, QStringLiteral("s3cr,eta"));
    // Descriptions compare with their letter case.
    EXPECT_FALSE(buscar(archivo(), QStringLiteral("empresa / srv1")).has_value());

    // Oracle marks the server; a server written with ",port" keeps the record at five fields.
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("ORA / X"), QStringLiteral("ora"), QString(), QString(),
                                     QStringLiteral("x"), true);
    LBM_Common::AgregaBaseRegistrada(descripcion(QStringLiteral("pg"), QStringLiteral("127.0.0.1,5432")),
                                     QStringLiteral("pg"), QString(), QString(),
                                     QStringLiteral("127.0.0.1,5432"), false);
    const QList<Registro> todos = leer(archivo());
    ASSERT_EQ(todos.size(), 3);
    EXPECT_EQ(todos[1].servidor, QStringLiteral("#x"));
    EXPECT_EQ(todos[2].descripcion, QStringLiteral("PG / 127.0.0.1"));
    EXPECT_EQ(todos[2].servidor, QStringLiteral("127.0.0.1:5432"));
}

TEST_F(BasesTxt, UnUltimoRegistroSinFinDeLineaRecibeUnCRDelante)
{
    escribir("A / S,a,,,s");
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("B / T"), QStringLiteral("b"), QString(), QString(),
                                     QStringLiteral("t"), false);
    const QByteArray bytes = contenido();
    EXPECT_TRUE(bytes.startsWith("A / S,a,,,s\rB / T,b,,")) << bytes.constData();
    const QList<Registro> r = leer(archivo());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].descripcion, QStringLiteral("A / S"));
    EXPECT_EQ(r[1].descripcion, QStringLiteral("B / T"));
    EXPECT_EQ(r[1].servidor, QStringLiteral("t"));

    // A file ending with its CR LF gets no prefix.
    const qsizetype antes = contenido().size();
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("C / U"), QStringLiteral("c"), QString(), QString(),
                                     QStringLiteral("u"), false);
    EXPECT_EQ(contenido().at(antes), 'C');
}

TEST_F(BasesTxt, RegistrosHechosAMano)
{
    escribir(" X / Y , x , u ,, y \r\n\r\nCORTO / Z,corto\r\nLARGO / W,l,u,,w,extra\r\n");
    const QList<Registro> r = leer(archivo());
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].descripcion, QStringLiteral("X / Y"));
    EXPECT_EQ(r[0].servidor, QStringLiteral("y"));
    EXPECT_EQ(r[1].base, QStringLiteral("corto"));
    EXPECT_TRUE(r[1].servidor.isEmpty());
    EXPECT_EQ(r[2].servidor, QStringLiteral("w"));
    // A password that is not this installation's cipher text never comes back as a password.
    escribir("P / Q,p,u,claveEnClaro,q\r\n");
    EXPECT_TRUE(buscar(archivo(), QStringLiteral("P / Q"))->clave.isEmpty());
    // No file: nothing.
    QFile::remove(archivo());
    EXPECT_TRUE(leer(archivo()).isEmpty());
    EXPECT_FALSE(buscar(archivo(), QStringLiteral("X / Y")).has_value());
}

TEST_F(BasesTxt, UnCampoConComaOSaltoDeLineaNoSeEscribe)
{
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("A / S"), QStringLiteral("a"), QStringLiteral("kd"),
                                     QStringLiteral("x,y"), QStringLiteral("s"), false);
    const QByteArray antes = contenido();
    struct Caso {
        const char *descripcion, *base, *usuario, *servidor;
    };
    const Caso casos[] = {
        {"B,X / S", "b,x", "kd", "s"},                // a comma in the database shifts the fields
        {"C / S", "c", "kd", "s\r\nFALSA / Z,f,,,z"}, // a line break forges a record
        {"D / S", "d", "k,d", "s"},                   // in the login too
        {"E / S", "e\nf", "kd", "s"},                 // a lone LF
        {"F / S", "f", "kd", "s,1,2"},                // a comma that is no port
        {"G\r / S", "g", "kd", "s"},                  // the description itself
    };
    for (const Caso &c : casos) {
        try {
            LBM_Common::AgregaBaseRegistrada(QString::fromUtf8(c.descripcion), QString::fromUtf8(c.base),
                                             QString::fromUtf8(c.usuario), QStringLiteral("clave"),
                                             QString::fromUtf8(c.servidor), false);
            ADD_FAILURE() << "written: " << c.descripcion;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, 5) << c.descripcion;
            EXPECT_EQ(e.Description, mensajeCampoNoGrabable());
        }
    }
    EXPECT_EQ(contenido(), antes);
    // The password is enciphered (no comma in the cipher text) and a port after a comma is kept.
    LBM_Common::AgregaBaseRegistrada(QStringLiteral("H / S"), QStringLiteral("h"), QStringLiteral("kd"),
                                     QStringLiteral("a,\r\nb"), QStringLiteral("s, 5433"), false);
    const QList<Registro> r = leer(archivo());
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].servidor, QStringLiteral("s:5433"));
    EXPECT_EQ(buscar(archivo(), QStringLiteral("H / S"))->clave, QStringLiteral("a,\r\nb"));
}

TEST(BasesRegistradasTexto, DescripcionYPuerto)
{
    EXPECT_EQ(descripcion(QStringLiteral(" Db1 "), QStringLiteral(" srv1\\sql2019:1450 ")),
              QStringLiteral("DB1 / SRV1\\SQL2019"));
    EXPECT_EQ(descripcion(QStringLiteral("DB1"), QStringLiteral("SRV")),
              descripcion(QStringLiteral("db1"), QStringLiteral("srv")));

    const ServidorPuerto conPuerto = separarPuerto(QStringLiteral("srv1\\sql2019:1450"));
    EXPECT_EQ(conPuerto.servidor, QStringLiteral("SRV1\\SQL2019"));
    EXPECT_EQ(conPuerto.puerto, QStringLiteral("1450"));
    const ServidorPuerto sinPuerto = separarPuerto(QStringLiteral("srv2"));
    EXPECT_EQ(sinPuerto.servidor, QStringLiteral("srv2"));
    EXPECT_FALSE(sinPuerto.puerto.has_value());
}

class PruebaConexion : public prueba::ConObjetoDB {};

TEST_F(PruebaConexion, LaPruebaUsaUnaConexionPropiaYNoTocaLaPrincipal)
{
    DB_Dll &db = abierto();
    DB_Dll datos;
    configurar(datos);
    // The database name as given: a path or a server's database name may hold lower case.
    const QString tls = prueba::clavesTlsPostgres();
    EXPECT_TRUE(ExisteBaseDeDatos(datos.gServidor, datos.gDBName, datos.gUsuario, datos.gUserPassWord,
                                  DB_Dll::pSQLOLEDB(), nullptr, tls));
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateOpen) << "the main connection stays open";
    QString motivo;
    EXPECT_FALSE(ExisteBaseDeDatos(datos.gServidor, datos.gDBName + QStringLiteral("_no_existe"),
                                   datos.gUsuario, datos.gUserPassWord, DB_Dll::pSQLOLEDB(), &motivo, tls));
    EXPECT_FALSE(motivo.isEmpty());
    if (!datos.gUserPassWord.isEmpty()) {
        EXPECT_FALSE(motivo.contains(datos.gUserPassWord));
    }
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateOpen);
    EXPECT_EQ(db.gCnn().Execute(QStringLiteral("SELECT 1 AS X"))->Fields(0).Value().CLng(), 1);
}

} // namespace
