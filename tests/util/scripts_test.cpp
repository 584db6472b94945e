// Save scripts in one transaction, the editors' database message, the server's date and the guard
// against open transactions, on the engine of this run.
#include "log_prueba.h"
#include "schema/esquema.h"
#include "support/dialogos_prueba.h"
#include "support/enlace_prueba.h"
#include "support/esquema_prueba.h"
#include "support/reloj_prueba.h"
#include "util/ajustes.h"
#include "util/scripts.h"

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

// The fixture gives each test a T_ZONAS table with one row, code '   1' and zone 'Norte'. The
// counts expected below start from that row, and inserting the same code again is how the tests
// provoke a failing statement. The base set-up has to run first, because the table is created
// through the db it leaves ready.
class Scripts : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ejecutar(*db,
                 QStringLiteral(
                     "CREATE TABLE T_ZONAS (Codigo varchar(4) NOT NULL PRIMARY KEY, Zona varchar(30) NULL)"));
        ejecutar(*db, QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Norte')"));
        // This global outlives a test and FechaServidorYSusRespaldos changes it, so it is put back
        // at both ends.
        gUtilizarFechaDia = false;
    }
    void TearDown() override
    {
        gUtilizarFechaDia = false;
        // An empty reader replaces the lambda the date test installs, so its settings do not reach
        // the next test.
        Ajustes::instalar({});
        ConEsquema::TearDown();
    }

    // Reads the first column of the first row, so the query must return a row, as a COUNT(*) does
    // even when nothing matches.
    int contar(const QString &sql)
    {
        auto rs = db->gCnn().Execute(sql);
        return rs->Fields(0).Value().CLng();
    }

    CarpetaLogTemporal log;
};

const QString CR = QStringLiteral("\r");

TEST_F(Scripts, UnGuionCorreComoUnaTransaccion)
{
    DialogosDePrueba dialogos;
    const QString s1 = QStringLiteral("INSERT INTO T_ZONAS VALUES ('   2', 'Sur')");
    const QString s2 = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Centro' WHERE Codigo = '   1'");
    // The out values start at the opposite of what is expected, so the checks pass only if the
    // call writes them.
    bool hubo = true;
    std::int32_t nativo = -1;
    QString ejecutado, texto = QStringLiteral("sin tocar");
    GActualizarDatoScript({QString(), s1, QStringLiteral("   "), s2, QString()}, hubo, nativo, false, false,
                          ejecutado, texto);
    EXPECT_FALSE(hubo);
    EXPECT_EQ(nativo, 0);
    // The text handed back is the opening statement with three carriage returns, then each
    // statement followed by one. The blank entry between s1 and s2 leaves no trace, and the commit
    // is not part of the text.
    EXPECT_EQ(ejecutado, QStringLiteral("BEGIN TRANSACTION ") + CR + CR + CR + s1 + CR + s2 + CR);
    // The message text is left alone when the script succeeds.
    EXPECT_EQ(texto, QStringLiteral("sin tocar"));
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    // Two rows are expected: the inserted 'Sur' and row '   1', now 'Centro'. A lost statement
    // would leave one.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM T_ZONAS WHERE Zona IN ('Sur', 'Centro')")), 2);

    // Nothing to run: nothing sent, the out values kept.
    hubo = true;
    // The assignments inside the call set the variable and then pass that same variable by
    // reference, so 7 and "x" are what the function receives. The flag is the exception to keeping
    // values: it goes from true to false.
    GActualizarDatoScript({QString(), QStringLiteral("  ")}, hubo, nativo = 7, false, false,
                          ejecutado = QStringLiteral("x"), texto);
    EXPECT_FALSE(hubo);
    EXPECT_EQ(nativo, 7);
    EXPECT_EQ(ejecutado, QStringLiteral("x"));
}

TEST_F(Scripts, UnaFallaDeshaceTodoYQuedaRegistrada)
{
    // The first statement succeeds and the second repeats the key '   1'. A count of zero for
    // 'Cambiada' therefore shows that work already done was undone, not that it never ran.
    const QStringList guion{QStringLiteral("UPDATE T_ZONAS SET Zona = 'Cambiada'"),
                            QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Duplicada')")};
    // A box is expected when the failure is not tolerated and showing is on. Tolerating it
    // suppresses the box even with showing on, as the third case checks.
    struct Caso {
        bool tolerar, mostrar;
        int cajas;
    } casos[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}};
    // AUX_ERR is not emptied between cases, so the expected count runs 1, 2, 3. This also shows
    // that the record survives the script's rollback.
    int filasAux = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tolerar);
        DialogosDePrueba dialogos;
        // The answer is queued before the call, because the box opens and is answered while the
        // call runs.
        for (int i = 0; i < c.cajas; ++i)
            dialogos->responder(vbOK);
        bool hubo = false;
        std::int32_t nativo = 0;
        QString ejecutado, texto;
        GActualizarDatoScript(guion, hubo, nativo, c.tolerar, false, ejecutado, texto, c.mostrar);
        EXPECT_TRUE(hubo);
        // 2627 is SQL Server's number for a primary key violation.
        EXPECT_EQ(nativo, 2627);
        EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
        // The error collection must be empty afterwards, or a later statement could be blamed for
        // this failure.
        EXPECT_EQ(db->gCnn().Errors().Count(), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM T_ZONAS WHERE Zona = 'Cambiada'")), 0)
            << "rolled back";
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR")), ++filasAux);
        // Newest first, so the row read is the one this pass added.
        auto rs = db->gCnn().Execute(
            QStringLiteral("SELECT SQL, ERROR, DESCRIPCION FROM AUX_ERR ORDER BY ID DESC"));
        EXPECT_EQ(rs->Fields(0).Value().textoNoNulo(), ejecutado);
        EXPECT_EQ(rs->Fields(1).Value().CLng(), 2627);
        // A tolerated failure is still recorded with its number and SQL, but without a
        // description, and the text carries no number in front.
        if (c.tolerar) {
            EXPECT_TRUE(rs->Fields(2).Value().textoNoNulo().isEmpty());
            EXPECT_FALSE(texto.startsWith(QStringLiteral("2627")));
        } else {
            EXPECT_TRUE(texto.startsWith(QStringLiteral("2627 : "))) << texto.toStdString();
            // The recorded description is the message cut to 250 characters; a shorter message is
            // compared whole.
            EXPECT_EQ(rs->Fields(2).Value().textoNoNulo(), texto.left(250));
        }
        if (c.cajas) {
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador!"));
            EXPECT_EQ(dialogos->ultimo().texto, texto);
        }
    }
}

// The link breaks in the middle of a save script: nothing of it stays, the operator reads what
// happened, the failure is recorded once the link is back, and the database object works on.
TEST_F(Scripts, UnEnlaceQueSeCortaEnMedioDelGuion)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // The list that conCorte returns is the one to run, not the two statements given to it.
    const QStringList guion =
        prueba::conCorte(db->gCnn(),
                         {QStringLiteral("INSERT INTO T_ZONAS VALUES ('   2', 'Sur')"),
                          QStringLiteral("UPDATE T_ZONAS SET Zona = 'Centro' WHERE Codigo = '   1'")},
                         1);
    bool hubo = false;
    std::int32_t nativo = 0;
    QString ejecutado, texto;
    GActualizarDatoScript(guion, hubo, nativo, false, false, ejecutado, texto);
    EXPECT_TRUE(hubo);
    EXPECT_EQ(nativo, ADODB::Errores::NativoRedPerdida);
    // The message has the same shape as for a duplicate key: a number, " : " and the description.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("11 : Error general de red."))) << texto.toStdString();
    ASSERT_EQ(dialogos->vistos().size(), 1) << "no other box, none without its description";
    EXPECT_EQ(dialogos->ultimo().texto, texto);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_FALSE(db->gCnn().transaccionPerdida()) << "the script's rollback ended it";

    // The next statements reconnect and run.
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Oeste' WHERE Codigo = '   1'");
    long afectados = 0;
    db->EjecutaConsultaSQL(sql, afectados);
    EXPECT_EQ(afectados, 1);
    EXPECT_EQ(db->gCnn().Errors().Count(), 0);
    EXPECT_TRUE(db->gOpenFlag);
    // The count of 1 is the fixture's own row, so the insert of '   2' did not stay.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM T_ZONAS")), 1) << "nothing of the script stays";
    auto rs = db->gCnn().Execute(QStringLiteral("SELECT ERROR, SQL FROM AUX_ERR"));
    ASSERT_TRUE(rs && !rs->Eof()) << "the failure is recorded";
    EXPECT_EQ(rs->Fields(0).Value().CLng(), ADODB::Errores::NativoRedPerdida);
    // The recorded SQL equals the text the call handed back, although it was written after the
    // link had been lost.
    EXPECT_EQ(rs->Fields(1).Value().textoNoNulo(), ejecutado);
}

TEST_F(Scripts, UnTextoSoloDejaLaUltimaSentenciaEnviada)
{
    DialogosDePrueba dialogos;
    // The function takes this string by reference and overwrites it with the last statement it
    // sent, so a caller that still needs its SQL must keep a copy.
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Oeste'");
    bool hubo = true;
    std::int32_t nativo = -1;
    gActualizarDatosScript2(sql, hubo, nativo);
    EXPECT_FALSE(hubo);
    EXPECT_EQ(nativo, 0);
    EXPECT_EQ(sql, QStringLiteral("COMMIT TRANSACTION"));

    dialogos->responder(vbOK);
    // The flag and number still hold the values of the successful call, false and 0, so the
    // failure has to change both.
    sql = QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Otra')");
    gActualizarDatosScript2(sql, hubo, nativo);
    EXPECT_TRUE(hubo);
    EXPECT_EQ(nativo, 2627);
    EXPECT_EQ(sql, QStringLiteral("ROLLBACK TRANSACTION"));
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR")), 1);
}

TEST_F(Scripts, MensajeErrorADO)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // For this conversion error the second argument names the field, which goes after a blank line
    // at the end of the message.
    EXPECT_EQ(MensajeErrorADO(ErrorVB(3421, QStringLiteral("tipo")), Valor(QStringLiteral("Precio"))), 0);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Error en conversion de datos"));
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(QStringLiteral("\r\n\r\nEn el campo: Precio")));

    // A duplicate key left in the error collection.
    QString sql = QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Otra')");
    long afectados = 0;
    db->EjecutaConsultaSQL(sql, afectados);
    // The next call builds its message from this collection, so the test stops here if the failed
    // insert left nothing in it.
    ASSERT_GT(db->gCnn().Errors().Count(), 0);
    dialogos->responder(vbOK);
    EXPECT_EQ(MensajeErrorADO(ErrorVB(-2147217873, QStringLiteral("x")), Valor()), 0);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Clave Duplicada"));
    // The number shown comes from the collection, not from the error passed in, whose own text is
    // just "x".
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Descripcion del Error: 2627 - ")));
    // Showing the message also empties the collection.
    EXPECT_EQ(db->gCnn().Errors().Count(), 0);

    // Anything else: the general handler, whose answer comes back.
    dialogos->responder(vbRetry);
    EXPECT_EQ(MensajeErrorADO(ErrorVB(13, QStringLiteral("No coinciden los tipos")), Valor()), vbRetry);
}

TEST_F(Scripts, FechaServidorYSusRespaldos)
{
    // The fake time carries 700 milliseconds, so the check for zero below cannot pass by accident.
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30, 15, 700))};
    const QDateTime f = FechaServidor();
    EXPECT_EQ(f.time().msec(), 0);
    EXPECT_TRUE(log.contenido().isEmpty());

    // No server: the operating date when that mode is on and the setting is a date; else the clock.
    struct Caso {
        // The setting is read as day/month/year and gives midnight: "20/03/2024" becomes 20 March
        // 2024 at 00:00. A blank setting falls back to the clock even with the mode on, and with
        // the mode off the setting has no effect.
        bool modo;
        const char *fechaHasta;
        QDateTime esperada;
    } casos[] = {
        {true, "20/03/2024", QDateTime(QDate(2024, 3, 20), QTime(0, 0))},
        {true, " ", reloj.ahora()},
        {false, "20/03/2024", reloj.ahora()},
    };
    for (const Caso &c : casos) {
        reiniciarObjetosDB(); // a main object not connected
        gUtilizarFechaDia = c.modo;
        // The reader captures this string by value because it stays installed after the pass ends.
        const QString valor = QString::fromUtf8(c.fechaHasta);
        Ajustes::instalar([valor](const QString &clave, const QString &) -> std::optional<QString> {
            if (clave == u"FECHAOPERHASTA")
                return valor;
            return std::nullopt;
        });
        DialogosDePrueba dialogos;
        EXPECT_EQ(FechaServidor(), c.esperada);
    }
    // One line for each fallback and none for the first call, which found a server.
    EXPECT_EQ(log.lineas().size(), 3);
    EXPECT_TRUE(log.contenido().contains("FechaServidor"));
}

TEST_F(Scripts, UnaTransaccionAbiertaSeDeshaceYSeAnota)
{
    DialogosDePrueba dialogos;
    // With nothing open the guard writes no log line.
    CierraTransaccionesAbiertas();
    EXPECT_TRUE(log.contenido().isEmpty());

    ejecutar(*db, QStringLiteral("BEGIN TRANSACTION"));
    // The second BEGIN raises the nesting level to 2, so reaching 0 below shows that the guard
    // ends the whole nest and not just one level.
    ejecutar(*db, QStringLiteral("BEGIN TRANSACTION"));
    ejecutar(*db, QStringLiteral("UPDATE T_ZONAS SET Zona = 'Perdida'"));
    CierraTransaccionesAbiertas();
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM T_ZONAS WHERE Zona = 'Perdida'")), 0);
    EXPECT_TRUE(log.contenido().contains("CierraTransaccionesAbiertas"));
}

} // namespace
