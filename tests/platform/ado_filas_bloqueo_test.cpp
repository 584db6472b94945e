// On the engine of this run: a table of literal rows with column names joined to a text key, the
// writers' lock on a key that holds apostrophes and backslashes, and texts with backslashes stored and
// found as they are on a database whose sessions start without standard strings.
#include "platform/ado/ado.h"
#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <gtest/gtest.h>
#include <memory>
#include <QSqlQuery>
#include <QStringList>

using namespace ADODB;
using prueba::ConBase;

namespace {

class FilasYBloqueo : public ConBase {
protected:
    void SetUp() override
    {
        ConBase::SetUp();
        ejecutar(QStringLiteral("CREATE TABLE VT_ART (CODIGO varchar(10) NOT NULL, CUENTA varchar(10) NULL, "
                                "CONSTRAINT PK_VT_ART PRIMARY KEY (CODIGO))"));
        ejecutar(QStringLiteral("INSERT INTO VT_ART (CODIGO, CUENTA) VALUES ('    A1', '11301')"));
        ejecutar(QStringLiteral("INSERT INTO VT_ART (CODIGO, CUENTA) VALUES ('    b2', '11302')"));
        ejecutar(QStringLiteral("INSERT INTO VT_ART (CODIGO, CUENTA) VALUES ('   O''B', '11303')"));
        ejecutar(QStringLiteral("INSERT INTO VT_ART (CODIGO, CUENTA) VALUES ('    C3', NULL)"));
    }

    QStringList cuentas(const QString &sql)
    {
        QStringList r;
        auto rs = cn->Execute(sql);
        for (; !rs->Eof(); rs->MoveNext())
            r << rs->Fields(0).Value().textoNoNulo().trimmed() + u'=' + rs->Fields(1).Value().textoNoNulo();
        r.sort();
        return r;
    }
};

// The codes match as text columns compare (case and trailing blanks ignored), apostrophes included;
// a code that is not stored gives nothing, and so does a row of the table twice.
TEST_F(FilasYBloqueo, TablaDeFilasConNombresDeColumna)
{
    EXPECT_EQ(
        cuentas(QStringLiteral(
            "SELECT CODIGO, CUENTA FROM VT_ART WHERE CODIGO IN (SELECT codigo FROM (VALUES ('    a1 '), "
            "('    B2'), ('   O''B'), ('    ZZ'), ('    a1')) AS l(codigo)) AND NOT CUENTA IS NULL")),
        (QStringList{QStringLiteral("A1=11301"), QStringLiteral("O'B=11303"), QStringLiteral("b2=11302")}));
    // Two columns, joined, with a sum over the second.
    EXPECT_EQ(
        cuentas(QStringLiteral("SELECT a.CODIGO, SUM(v.n) FROM VT_ART a INNER JOIN (VALUES ('    A1', 2), "
                               "('    A1', 3), ('    C3', 1)) v(cod, n) ON a.CODIGO = v.cod GROUP BY "
                               "a.CODIGO")),
        (QStringList{QStringLiteral("A1=5"), QStringLiteral("C3=1")}));
}

// A key with an apostrophe and a backslash locks, the transaction goes on, and once it ends another
// connection takes the same key.
TEST_F(FilasYBloqueo, BloqueoDeUnaClaveConApostrofosYBarras)
{
    const QString clave = QStringLiteral("Asiento|O'Brien\\x|2024");
    {
        Transaccion t(*cn);
        cn->bloquearClave(clave);
        cn->Execute(QStringLiteral("UPDATE VT_ART SET CUENTA = '1' WHERE CODIGO = '    C3'"));
        t.commit();
    }
    Connection otra;
    otra.Open(base->cadena());
    Transaccion t(otra);
    EXPECT_NO_THROW(otra.bloquearClave(clave));
    t.commit();
    EXPECT_EQ(cuentas(QStringLiteral("SELECT CODIGO, CUENTA FROM VT_ART WHERE CODIGO = '    C3'")),
              QStringList{QStringLiteral("C3=1")});
}

// A key shared by two connections at once: neither waits for the other; a third that wants it whole
// waits while either holds it (its statement runs out of time), and takes it once both ended.
TEST_F(FilasYBloqueo, UnaClaveCompartidaNoEsperaYLaEnteraEsperaATodas)
{
    if (cn->motor() != SqlDialecto::Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL: en SQLite la transacción ya tiene el bloqueo de escritura";
    const QString clave = QStringLiteral("V_MV_CIERRECAJA    1 2027-01-02");
    Connection segunda, tercera;
    segunda.Open(base->cadena());
    tercera.Open(base->cadena());
    segunda.setCommandTimeout(2);
    tercera.setCommandTimeout(1);
    auto primeraTx = std::make_unique<Transaccion>(*cn);
    cn->compartirClave(clave);
    {
        Transaccion t(segunda);
        EXPECT_NO_THROW(segunda.compartirClave(clave));
        Transaccion t3(tercera);
        EXPECT_THROW(tercera.bloquearClave(clave), ErrorVB);
    }
    {
        Transaccion t3(tercera);
        EXPECT_THROW(tercera.bloquearClave(clave), ErrorVB); // the first still shares it
    }
    primeraTx->commit();
    primeraTx.reset();
    Transaccion t3(tercera);
    EXPECT_NO_THROW(tercera.bloquearClave(clave));
    t3.commit();
}

// PostgreSQL: a database (as a role could) whose sessions start with standard_conforming_strings off,
// where the driver would double every backslash it quotes. Texts bound to statements, written in
// them and used as lock keys are stored, found and locked exactly as given; SQLite runs the same
// cases on its file.
TEST(TextosConBarras, SeGuardanYSeEncuentranTalCual)
{
    prueba::BaseDePrueba base;
    const auto destino = base.otraBaseDelServidor();
    if (destino->motor() == SqlDialecto::Motor::PostgreSQL) {
        QString error;
        ASSERT_TRUE(prueba::abrirPostgres(QStringLiteral("kd_barras_admin"), &error)) << error.toStdString();
        {
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("kd_barras_admin")));
            ASSERT_TRUE(q.exec(QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off")
                                   .arg(destino->baseDatos())));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kd_barras_admin"));
    }
    Connection cn;
    cn.Open(destino->cadena());
    cn.Execute(QStringLiteral("CREATE TABLE VT_TEXTOS (ID int NOT NULL, TEXTO varchar(60) NULL, "
                              "CONSTRAINT PK_VT_TEXTOS PRIMARY KEY (ID))"));
    const QStringList textos = {
        QStringLiteral("a\\b"),
        QStringLiteral("C:\\T"),
        QStringLiteral("\\"),
        QStringLiteral("\\'; DROP TABLE VT_TEXTOS; --"),
        QStringLiteral("O'Brien\\x\\\\y"),
        QStringLiteral("50% de_x\\n"),
        QStringLiteral("Juan @Admin_Perez dbo.x with(nolock)"),
    };
    for (int i = 0; i < textos.size(); ++i)
        cn.Execute(QStringLiteral("INSERT INTO VT_TEXTOS (ID, TEXTO) VALUES (?, ?)"),
                   {Valor(std::int64_t(i)), Valor(textos[i])});
    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].toStdString());
        auto rs =
            cn.Execute(QStringLiteral("SELECT ID, TEXTO FROM VT_TEXTOS WHERE TEXTO = ?"), {Valor(textos[i])});
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Fields(0).Value().textoNoNulo(), QString::number(i));
        EXPECT_EQ(rs->Fields(1).Value().textoNoNulo(), textos[i]);
        Transaccion t(cn);
        EXPECT_NO_THROW(cn.bloquearClave(textos[i]));
        t.commit();
    }
    cn.Execute(QStringLiteral("INSERT INTO VT_TEXTOS (ID, TEXTO) VALUES (100, 'd\\e''f')"));
    auto rs = cn.Execute(QStringLiteral("SELECT TEXTO FROM VT_TEXTOS WHERE ID = 100"));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().textoNoNulo(), QStringLiteral("d\\e'f"));
}

} // namespace
