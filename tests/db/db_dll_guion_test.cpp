// The script cutter: statement by statement on the engine of this run.
#include "db/db_dll.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

// Feeds whole scripts to DivideScriptSQL and checks the row total, what is left of the text, the
// transaction level and the stored rows. SetUp creates T_G for each test, and filas() turns its
// contents into one string for comparison. The splitter consumes the caller's QString as it goes,
// so an empty string means everything was processed, and after a failure the remainder can be run
// again. OmiteSentencia is tested alone, without a database.
class Guion : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        db = &abierto();
        ejecutar(*db, QStringLiteral("CREATE TABLE T_G (n int NOT NULL PRIMARY KEY, v varchar(30) NULL)"));
    }
    QString filas()
    {
        QStringList r;
        for (auto rs = db->gCnn().Execute(QStringLiteral("SELECT n, v FROM T_G ORDER BY n")); !rs->Eof();
             rs->MoveNext())
            r << rs->Fields(0).Value().textoNoNulo() + u'=' + rs->Fields(1).Value().textoNoNulo();
        return r.join(u';');
    }
    DB_Dll *db = nullptr;
};

TEST_F(Guion, CortaEnSentenciasYUsaLasTransaccionesDeLaConexion)
{
    // The cases run in order on one table, so each starts from the rows the previous one left. In
    // the second, one inserted row plus two deleted ones gives 3, and the rollback restores the
    // rows without lowering that total.
    struct Caso {
        const char *guion;
        long afectados;
        const char *filas;
    } casos[] = {
        {"SET NOCOUNT ON\r\nINSERT INTO T_G VALUES (1, 'a')\r\nGO\r\nUPDATE T_G SET v = 'b'", 2, "1=b"},
        {"BEGIN TRANSACTION INSERT INTO T_G VALUES (2, 'x') DELETE FROM T_G ROLLBACK TRANSACTION", 3, "1=b"},
        {"  basura INSERT INTO T_G VALUES (2, 'c')\r\n", 1, "1=b;2=c"},
        {"IF NOT EXISTS (SELECT * FROM T_G WHERE n = 3) INSERT INTO T_G VALUES (3, 'd')", 1, "1=b;2=c;3=d"},
        {"SELECT * FROM T_G", 0, "1=b;2=c;3=d"},
        // Words inside quoted literals or longer words do not cut.
        {"begin trans INSERT INTO T_G VALUES (4, 'UPDATE COMMIT it''s DROP ') commit trans", 1,
         "1=b;2=c;3=d;4=UPDATE COMMIT it's DROP "},
        {"UPDATE T_G SET v = 'UNCOMMITTED' WHERE n = 1", 1,
         "1=UNCOMMITTED;2=c;3=d;4=UPDATE COMMIT it's DROP "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.guion);
        QString guion = QString::fromUtf8(c.guion);
        long afectados = 0;
        db->DivideScriptSQL(guion, afectados);
        EXPECT_TRUE(guion.isEmpty());
        EXPECT_EQ(afectados, c.afectados);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        EXPECT_EQ(filas(), QString::fromUtf8(c.filas));
    }
}

TEST_F(Guion, UnaFallaDejaElRestoDesdeLaSentenciaFallida)
{
    QString guion = QStringLiteral(
        "INSERT INTO T_G VALUES (8, 'a') INSERT INTO T_G VALUES (8, 'b') UPDATE T_G SET v = 'z'");
    long afectados = 0;
    // The second INSERT repeats key 8, so only the first one counts and the text keeps everything
    // from the failed statement on.
    EXPECT_THROW(db->DivideScriptSQL(guion, afectados), ErrorVB);
    EXPECT_EQ(guion, QStringLiteral("INSERT INTO T_G VALUES (8, 'b') UPDATE T_G SET v = 'z'"));
    EXPECT_EQ(afectados, 1);
    // Removes the row holding key 8; otherwise the retained INSERT would fail again on the same
    // duplicate.
    ejecutar(*db, QStringLiteral("DELETE FROM T_G"));
    db->DivideScriptSQL(guion, afectados);
    EXPECT_EQ(filas(), QStringLiteral("8=z"));
}

TEST(OmiteSentencia, SoloLasQueNoSeEnvian)
{
    for (auto [texto, queda] : {std::pair{"set nocount on", ""},
                                {"IF NOT EXISTS (SELECT 1)", ""},
                                {"if not exist", ""},
                                {"IF EXISTS (SELECT 1)", "IF EXISTS (SELECT 1)"},
                                {"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (1)"}}) {
        QString s = QString::fromUtf8(texto);
        EXPECT_EQ(DB_Dll::OmiteSentencia(s), QString::fromUtf8(queda));
        // The argument is changed in place as well as returned, so both must match.
        EXPECT_EQ(s, QString::fromUtf8(queda));
    }
}

} // namespace
