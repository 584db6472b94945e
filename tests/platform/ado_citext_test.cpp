// A company database on PostgreSQL whose extension citext was installed before the program first
// opened it: by the server's administrator (a superuser owns it) or by the company's own login. The
// company opens with its own login, which is no superuser, as an installation does.

#include "platform/ado/ado.h"
#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class CitextInstalada : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!prueba::pruebaEnPostgres())
            GTEST_SKIP() << "sólo en la corrida sobre PostgreSQL";
        const qint64 pid = QCoreApplication::applicationPid();
        base = QStringLiteral("kdcx%1").arg(pid);
        rol = QStringLiteral("kdcx%1_empresa").arg(pid);
        prueba::administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        prueba::administrar(QStringLiteral("DROP ROLE IF EXISTS %1").arg(rol));
        prueba::administrar(
            QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER PASSWORD '%2'").arg(rol, QLatin1String(kClave)));
        prueba::administrar(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(base, rol));
    }
    void TearDown() override
    {
        if (base.isEmpty())
            return;
        QSqlDatabase::removeDatabase(QStringLiteral("citext_admin"));
        prueba::administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        prueba::administrar(QStringLiteral("DROP ROLE IF EXISTS %1").arg(rol));
    }

    // Runs `sql` in the company's database as the test server's superuser (or, with
    // SET ROLE, as the company's login); gives the first column of the first row.
    QString enLaBase(const QString &sql)
    {
        QString error;
        QString r;
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("citext_admin"), false);
            if (!db.isValid() && !prueba::abrirPostgres(QStringLiteral("citext_admin"), &error, base)) {
                ADD_FAILURE() << error.toStdString();
                return r;
            }
            db = QSqlDatabase::database(QStringLiteral("citext_admin"));
            QSqlQuery q(db);
            if (!q.exec(sql))
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            else if (q.next())
                r = q.value(0).toString();
        }
        return r;
    }
    QString esquemaDeCitext()
    {
        return enLaBase(QStringLiteral("SELECT n.nspname FROM pg_extension e JOIN pg_namespace n ON n.oid = "
                                       "e.extnamespace WHERE e.extname = 'citext'"));
    }

    // The installation's connection string: the company's login, its schema (empty: public).
    QString cadena(const QString &esquema) const
    {
        const auto ci = prueba::conninfoPostgres();
        QString c =
            prueba::cadenaEnBase(base, esquema)
                .replace(QStringLiteral("UId=%1;Pwd=%2;")
                             .arg(ci.value(QStringLiteral("user")), ci.value(QStringLiteral("password"))),
                         QStringLiteral("UId=%1;Pwd=%2;").arg(rol, QLatin1String(kClave)));
        return esquema.isEmpty() ? c.replace(QStringLiteral("Schema=;"), QString()) : c;
    }

    // Opens the company and compares texts as the program does: case and trailing blanks ignored,
    // on a column and on an indexed key.
    void abreYCompara(const QString &esquema)
    {
        ADODB::Connection cn;
        try {
            cn.Open(cadena(esquema));
            cn.Execute(
                QStringLiteral("CREATE TABLE PRUEBA_CITEXT (CODIGO varchar(10) PRIMARY KEY, NOMBRE text)"));
            cn.Execute(
                QStringLiteral("INSERT INTO PRUEBA_CITEXT (CODIGO, NOMBRE) VALUES ('Ab1  ', 'Tornillo')"));
            auto rs = cn.Execute(QStringLiteral(
                "SELECT COUNT(*) FROM PRUEBA_CITEXT WHERE CODIGO = 'aB1' AND NOMBRE = 'TORNILLO  ' AND "
                "NOMBRE LIKE 'torn%'"));
            EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("1"));
            EXPECT_THROW(cn.Execute(QStringLiteral("INSERT INTO PRUEBA_CITEXT (CODIGO) VALUES ('AB1')")),
                         ErrorVB);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << e.Description.toStdString();
        }
    }

    static constexpr char kClave[] = "clave-de-la-empresa";
    QString base;
    QString rol;
};

TEST_F(CitextInstalada, LaDelAdministradorSeUsaDondeEstaCuandoLaEmpresaTieneSuEsquema)
{
    enLaBase(QStringLiteral("CREATE EXTENSION citext"));
    abreYCompara(QStringLiteral("empresa"));
    EXPECT_EQ(esquemaDeCitext(), QStringLiteral("public"));
    // Opened again, prepared: the same.
    ADODB::Connection cn;
    cn.Open(cadena(QStringLiteral("empresa")));
    auto rs = cn.Execute(QStringLiteral("SELECT NOMBRE FROM PRUEBA_CITEXT WHERE CODIGO = 'AB1 '"));
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("Tornillo"));
}

TEST_F(CitextInstalada, LaDelAdministradorEnElEsquemaDeLaEmpresaPideMoverlaYMovidaAbre)
{
    enLaBase(QStringLiteral("CREATE EXTENSION citext"));
    {
        ADODB::Connection cn;
        try {
            cn.Open(cadena(QString()));
            ADD_FAILURE() << "abrió con citext en public, delante de los operadores del programa";
        } catch (const ErrorVB &e) {
            EXPECT_TRUE(e.Description.contains(QStringLiteral("«ALTER EXTENSION citext SET SCHEMA kdext;»")))
                << e.Description.toStdString();
            EXPECT_FALSE(e.Description.contains(QStringLiteral("must be owner")))
                << e.Description.toStdString();
        }
    }
    // What the message asks the administrator to run.
    enLaBase(QStringLiteral("ALTER EXTENSION citext SET SCHEMA kdext"));
    abreYCompara(QString());
}

TEST_F(CitextInstalada, LaQueInstaloLaEmpresaFueraDeKdextSeUsaDondeEsta)
{
    // Installed as trusted by the company's login: the extension is its own, its type the
    // bootstrap superuser's, so it cannot move it.
    enLaBase(QStringLiteral("SET ROLE %1; CREATE EXTENSION citext; RESET ROLE").arg(rol));
    abreYCompara(QStringLiteral("empresa"));
    EXPECT_EQ(esquemaDeCitext(), QStringLiteral("public"));
}

TEST_F(CitextInstalada, LaDelAdministradorEnUnEsquemaAparteSirveTambienALaEmpresaEnPublic)
{
    enLaBase(QStringLiteral("CREATE SCHEMA extensiones"));
    enLaBase(QStringLiteral("GRANT USAGE ON SCHEMA extensiones TO %1").arg(rol));
    enLaBase(QStringLiteral("CREATE EXTENSION citext SCHEMA extensiones"));
    abreYCompara(QString());
    EXPECT_EQ(esquemaDeCitext(), QStringLiteral("extensiones"));
}

} // namespace
