// The action row of a saved document (ClsCmnCptes::ActualizaBuchon): the statement handed back to
// the save transaction, and the row run at once, on the engine of this run.
#include "document/servicios/clscmncptes.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/reloj_prueba.h"
#include "util/acciones.h"
#include "util/constructores.h"
#include "util/globales.h"
#include "util/log_prueba.h"

#include <gtest/gtest.h>

namespace {

// Checks the action row (A, M or B) that the service builds for a document, both as SQL text left
// in the caller's string and as an insert run at once. The first test needs no schema; the others
// share the Acciones fixture, where registrar() calls the service and acciones() reads the table
// back in order. User and extra parameter are globals that must be set before a call, and the time
// comes from a fake clock fixed at this moment. Its 37 seconds make it visible that the row keeps
// only 17:45:00.
const QDateTime Momento(QDate(2024, 3, 5), QTime(17, 45, 37));

// Program name expected in SYSTEMUSER and at the start of Proceso; being a literal, it must match
// the name the service reports for the running test program.
QString ejecutable()
{
    return QStringLiteral("document_tests");
}

// With the statement handed back nothing touches the database: there is none open here.
TEST(ActualizaBuchon, SentenciaSinTocarLaBase)
{
    DialogosDePrueba dialogos;
    RelojFalso reloj(Momento);
    CarpetaLogTemporal log;
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    // Proceso is the program name, a blank and this parameter. With the parameter empty the blank
    // remains, which is why the expected text has '%2 ' with a space before the quote.
    ModGlobal::gParametroAdicional.clear();
    ClsCmnCptes cptes;
    QString sql = QStringLiteral("sin tocar");
    // The sixth argument, true, asks for the statement instead of running it. The type arrives as
    // " FC " and must come out as 'FC', while complement "0" is written as a number without
    // quotes.
    cptes.ActualizaBuchon(QStringLiteral(" FC "), QStringLiteral("000100000012A"), QStringLiteral("0"), true,
                          false, true, sql, QString(), QStringLiteral("C0001"), QString());
    EXPECT_EQ(sql,
              QStringLiteral(" INSERT INTO V_MV_CPTEACCIONES (TC,IdComprobante,IdComplemento,Tipo_accion,"
                             "FECHAHORA,Usuario,PC,SYSTEMUSER,Proceso,ProcesoLote,Cuenta) VALUES ('FC',"
                             "'000100000012A',0,'A','2024-03-05 17:45:00','ANA','%1','%2','%2 ','','C0001')")
                  .arg(ToziJix2::NombreMaquina(), ejecutable()));

    // Complement 2 goes bare; the user's apostrophe is doubled; the account cut to 15 and trimmed.
    ModGlobal::gUsuarioLogeado = QStringLiteral("O'NEIL");
    // The order of trimming and cutting matters. Without its outer blanks the account's first 15
    // characters are "ABCDEFGHIJKLMN ", and a second trim leaves 14 letters; cutting before the
    // first trim would lose the N.
    cptes.ActualizaBuchon(QStringLiteral("NC"), QStringLiteral("000100000003B"), QStringLiteral("2"), false,
                          true, true, sql, QString(), QStringLiteral("  ABCDEFGHIJKLMN OPQRST"), QString());
    EXPECT_TRUE(sql.contains(QStringLiteral("VALUES ('NC','000100000003B',2,'M',"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral(",'O''NEIL',"))) << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral(",'ABCDEFGHIJKLMN')"))) << sql.toStdString();
    EXPECT_TRUE(log.contenido().isEmpty());
    // The user is a process-wide global, so it is emptied here to keep this test's name out of
    // later ones.
    ModGlobal::gUsuarioLogeado.clear();
}

// Fixture for the tests that need the real table. The service, log, clock and dialogs are members,
// so each test gets new ones, while the globals have to be set and emptied by hand.
class Acciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The apostrophe is deliberate: each insert made through the fixture also tests that the
        // user name is escaped or bound properly.
        ModGlobal::gUsuarioLogeado = QStringLiteral("O'NEIL");
        ModGlobal::gParametroAdicional.clear();
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado.clear();
        ModGlobal::gParametroAdicional.clear();
        ConEsquema::TearDown();
    }

    // Tests pair row i with the i-th call, so they depend on ID growing in insertion order.
    QList<QHash<QString, Valor>> acciones()
    {
        return filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES ORDER BY ID"));
    }

    // Runs the row at once.
    void registrar(const QString &tc, const QString &id, const QString &complemento, bool alta,
                   bool modificacion, const QString &cuenta = QString(), const QString &lote = QString())
    {
        // A marker text rather than an empty string, so that any write to the output argument is
        // noticed.
        QString sql = QStringLiteral("sin tocar");
        cptes.ActualizaBuchon(tc, id, complemento, alta, modificacion, false, sql, QString(), cuenta, lote);
        // When the row is run at once the output string must stay as it was, even if the call
        // fails; this is checked on each use of the helper.
        EXPECT_EQ(sql, QStringLiteral("sin tocar"));
    }

    ClsCmnCptes cptes;
    CarpetaLogTemporal log;
    // Members are built before SetUp runs, so the clock is already fixed while the schema is being
    // prepared.
    RelojFalso reloj{Momento};
    DialogosDePrueba dialogos; // no box may show
};

TEST_F(Acciones, FilaDeCadaAccion)
{
    struct Caso {
        bool alta, modificacion;
        const char *accion;
    };
    // The add flag wins over the change flag: {true, true} still gives A. With neither flag set
    // the action is B.
    const Caso casos[] = {{true, false, "A"}, {true, true, "A"}, {false, true, "M"}, {false, false, "B"}};
    for (const Caso &c : casos)
        registrar(QStringLiteral("FC"), QStringLiteral("000100000012A"), QStringLiteral("0"), c.alta,
                  c.modificacion);
    const auto r = acciones();
    // A fatal check, because the loop below uses the row index on casos as well and would run past
    // its end if there were extra rows.
    ASSERT_EQ(r.size(), std::size(casos));
    for (qsizetype i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i][QStringLiteral("TIPO_ACCION")].texto(), QString::fromLatin1(casos[i].accion)) << i;
}

TEST_F(Acciones, LaFilaSeLeeComoSeEscribio)
{
    ModGlobal::gParametroAdicional = QStringLiteral("CAJA");
    // The batch is trimmed before it is cut: "LOTE-" plus 30 nines is stored as "LOTE-" plus 20,
    // 25 characters in all. Cutting first would have spent one of them on the leading blank.
    registrar(QStringLiteral(" F'C "), QStringLiteral("0001'0000012A"), QString(), true, false,
              QStringLiteral("  ABCDEFGHIJKLMNOPQRST  "), QStringLiteral(" LOTE-") + QString(30, u'9'));
    registrar(QStringLiteral("NC"), QStringLiteral("000100000003B"), QStringLiteral(" 2 "), false, false,
              QStringLiteral("C'01"));
    const auto r = acciones();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QStringLiteral("F'C"));
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("0001'0000012A"));
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0); // empty counts as 0
    EXPECT_EQ(r[0][QStringLiteral("FECHAHORA")].CDate(), QDateTime(QDate(2024, 3, 5), QTime(17, 45)));
    EXPECT_EQ(r[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'NEIL"));
    EXPECT_EQ(r[0][QStringLiteral("PC")].texto(), ToziJix2::NombreMaquina());
    EXPECT_EQ(r[0][QStringLiteral("SYSTEMUSER")].texto(), ejecutable());
    EXPECT_EQ(r[0][QStringLiteral("PROCESO")].texto(), ejecutable() + QStringLiteral(" CAJA"));
    EXPECT_EQ(r[0][QStringLiteral("PROCESOLOTE")].texto(), QStringLiteral("LOTE-") + QString(20, u'9'));
    EXPECT_EQ(r[0][QStringLiteral("CUENTA")].texto(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(r[1][QStringLiteral("IDCOMPLEMENTO")].CLng(), 2);
    EXPECT_EQ(r[1][QStringLiteral("TIPO_ACCION")].texto(), QStringLiteral("B"));
    EXPECT_EQ(r[1][QStringLiteral("CUENTA")].texto(), QStringLiteral("C'01"));
    EXPECT_TRUE(log.contenido().isEmpty());

    // The utilities' action rows write the type code the same way: one query finds both.
    ModGlobal::RegistraAccionComprobante(QStringLiteral(" F'C "), QStringLiteral("0001'0000012A"), QString(),
                                         false, true, false, QStringLiteral("detalle"), QString());
    // The two rows are the first one from registrar() and the one just added by
    // RegistraAccionComprobante. Had either kept the blanks around F'C, the count would be 1.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES WHERE TC = 'F''C' AND IdComprobante = "
                                   "'0001''0000012A'"))
                  .size(),
              2);
}

TEST_F(Acciones, EnUnaTransaccionDeshechaNoQuedaFila)
{
    {
        ADODB::Transaccion tx(db->gCnn());
        registrar(QStringLiteral("FC"), QStringLiteral("000100000012A"), QStringLiteral("0"), true, false);
        // Read on the same connection inside the open transaction, so the row is visible before
        // the rollback; this proves the insert ran and that the later empty result comes from
        // undoing it.
        EXPECT_EQ(acciones().size(), 1);
        tx.rollback();
    }
    EXPECT_TRUE(acciones().isEmpty());

    // The statement handed back, its values bound, runs in the caller's transaction: committed, it stays.
    const ADODB::Sentencia sentencia =
        cptes.SentenciaBuchon(QStringLiteral("FC"), QStringLiteral("000100000013A"), QStringLiteral("0"),
                              true, false, QStringLiteral("C'01"), QString());
    // The user name travels as a bound value, so it must not appear in the statement's text.
    EXPECT_FALSE(sentencia.texto.contains(QStringLiteral("O'NEIL")));
    // Building the statement writes nothing; the row appears only once the caller executes it.
    EXPECT_TRUE(acciones().isEmpty());
    {
        ADODB::Transaccion tx(db->gCnn());
        db->gCnn().Execute(ADODB::Guion{sentencia});
        tx.commit();
    }
    const auto r = acciones();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("000100000013A"));
    EXPECT_EQ(r[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'NEIL"));
    EXPECT_EQ(r[0][QStringLiteral("CUENTA")].texto(), QStringLiteral("C'01"));
}

// A complement that is no whole number builds no row and says why in KDERR.LOG; a failed run is
// written there too. Neither shows anything or reaches the caller.
TEST_F(Acciones, ComplementoQueNoEsNumeroYFallaDeLaBase)
{
    // Covers plain text, a fraction, a stray apostrophe, and a whole number too large for 32 bits.
    for (const char *malo : {"x", "1.5", "2'", "99999999999"}) {
        QString sql = QStringLiteral("sin tocar");
        cptes.ActualizaBuchon(QStringLiteral("FC"), QStringLiteral("1"), QString::fromUtf8(malo), true, false,
                              true, sql, QString(), QString(), QString());
        EXPECT_EQ(sql, QStringLiteral("sin tocar")) << malo;
        registrar(QStringLiteral("FC"), QStringLiteral("1"), QString::fromUtf8(malo), true, false);
    }
    EXPECT_TRUE(acciones().isEmpty());
    QStringList lineas = log.lineas();
    // Four bad texts, each tried once as a returned statement and once run at once, give 4 x 2 = 8
    // log lines.
    ASSERT_EQ(lineas.size(), 8);
    EXPECT_TRUE(
        lineas[0].contains(QStringLiteral(" Rutina: - ActualizaBuchon Mensaje Ha ocurrido el Siguiente Error "
                                          "(13) No coinciden los tipos: el complemento 'x'")))
        << lineas[0].toStdString();

    // Removing the table makes a well-formed insert fail in the database, a different path from
    // the complement check above.
    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_CPTEACCIONES"));
    EXPECT_NO_THROW(registrar(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("0"), true, false));
    lineas = log.lineas();
    // The log accumulates, so the database failure is the ninth line, at index 8.
    ASSERT_EQ(lineas.size(), 9);
    EXPECT_TRUE(lineas[8].contains(
        QStringLiteral(" Rutina: - ActualizaBuchon Mensaje Ha ocurrido el Siguiente Error")));
    // An answer of "Ignorar" is logged although no box was shown to anyone.
    EXPECT_TRUE(lineas[8].endsWith(QStringLiteral(" Respondió : Ignorar")));
}

} // namespace
