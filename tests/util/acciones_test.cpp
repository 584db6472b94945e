// The document action log and the error table, on the engine of this run.
#include "log_prueba.h"
#include "schema/esquema.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/reloj_prueba.h"
#include "util/acciones.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace ModGlobal;

namespace {

// Exercises the action and error routines by calling them and reading their rows back from a real
// test database. The open edit is state that outlives a call: RegistraEdicionComprobante leaves
// behind the identity of its row, edicionAbierta() shows it, and the next call refreshes, replaces
// or deletes that row, so the order of calls within a test matters. The fixture resets this state
// and the extra process text before and after each test. Failures are observed through the
// temporary log folder, because the routines do not throw them.
class Acciones : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // The last argument asks for a reset. Without it, an edit left open by an earlier test in
        // the same process would turn the first call of this test into a refresh instead of an
        // insert.
        RegistraEdicionComprobante({}, {}, {}, false, true);
        // The apostrophe is deliberate test data: a user name pasted unescaped into an SQL literal
        // would break the statement.
        gUsuarioLogeado = QStringLiteral("O'Brien");
        gParametroAdicional.clear();
    }
    void TearDown() override
    {
        // Reset before the base class tears down, so that no remembered row identity outlives the
        // database it belongs to.
        RegistraEdicionComprobante({}, {}, {}, false, true);
        gParametroAdicional.clear();
        ConEsquema::TearDown();
    }

    QList<QHash<QString, Valor>> acciones()
    {
        // Ordering by ID gives the order of insertion, which is what lets the tests address rows
        // as r[0] and r[1]. The result's keys are looked up in upper case, whatever spelling a
        // statement used.
        return filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES ORDER BY ID"));
    }

    CarpetaLogTemporal log;
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    DialogosDePrueba dialogos; // none of these routines may show a box
};

// A detail refreshed while the edit is open: the server's date and time, " $ " and the detail.
bool detalleRefrescado(const Valor &v, const QString &detalle)
{
    // Anchored at the start only; the caller's endsWith() checks the rest. The time is optional,
    // so both "15/03/2024 $ 1600" and "15/03/2024 10:30:00 $ 1600" pass, while the "$ 1600" of a
    // newly inserted edit does not.
    static const QRegularExpression forma(
        QStringLiteral("^\\d\\d/\\d\\d/\\d{4}( \\d\\d:\\d\\d:\\d\\d)? \\$ "));
    const QString s = v.textoNoNulo();
    return forma.match(s).hasMatch() && s.endsWith(QStringLiteral(" $ ") + detalle);
}

// The first call inserts a row and remembers its ID. The second passes neither type nor number and
// still reaches the same row, so the remembered ID alone must select it.
TEST_F(Acciones, EditRowInsertedOnceThenRefreshed)
{
    RegistraEdicionComprobante(QStringLiteral("FA"), QStringLiteral("0001-00001234A"),
                               QStringLiteral("1500"));
    auto r = acciones();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QStringLiteral("FA"));
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE")].texto(), QStringLiteral("0001-00001234A"));
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0);
    EXPECT_EQ(r[0][QStringLiteral("TIPO_ACCION")].texto(), QStringLiteral("IN"));
    EXPECT_EQ(r[0][QStringLiteral("SYSTEMUSER")].texto(), QStringLiteral("$ 1500"));
    EXPECT_EQ(r[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'Brien"));
    EXPECT_EQ(r[0][QStringLiteral("PC")].texto(), ToziJix2::NombreMaquina());
    // The trailing blank belongs to the value: the field is the program name, a blank and
    // gParametroAdicional, which is empty here.
    EXPECT_EQ(r[0][QStringLiteral("PROCESO")].texto(), QStringLiteral("util_tests "));
    EXPECT_EQ(r[0][QStringLiteral("CUENTA")].texto(), QString());
    EXPECT_TRUE(r[0][QStringLiteral("FECHAHORA")].CDate().isValid());
    // The stamp equals the fake clock on SQLite. On the other engine no exact time can be
    // expected, so the validity check above has to do.
    if (base->motor() == SqlDialecto::Motor::SQLite) {
        EXPECT_EQ(r[0][QStringLiteral("FECHAHORA")].CDate(), reloj.ahora());
    }

    const EdicionComprobante e = edicionAbierta();
    EXPECT_EQ(e.tc, QStringLiteral("FA"));
    EXPECT_EQ(e.documento, QStringLiteral("0001-00001234A"));
    EXPECT_FALSE(e.fechaHora.isEmpty());
    EXPECT_EQ(e.id, r[0][QStringLiteral("ID")].CLng());

    // Another workstation's edit of the same document at the same minute is not touched: the row
    // is found by its identity.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion, FECHAHORA, SYSTEMUSER) "
                      "SELECT TC, IdComprobante, Tipo_accion, FECHAHORA, 'ajena' FROM V_MV_CPTEACCIONES"));

    RegistraEdicionComprobante(QString(), QString(), QStringLiteral("1600"));
    r = acciones();
    ASSERT_EQ(r.size(), 2);
    // r[0] is the original row, since the copy was inserted later and sorts after it by ID. An
    // update that searched by type, number and time would have changed both.
    EXPECT_TRUE(detalleRefrescado(r[0][QStringLiteral("SYSTEMUSER")], QStringLiteral("1600")))
        << r[0][QStringLiteral("SYSTEMUSER")].texto().toStdString();
    EXPECT_EQ(r[1][QStringLiteral("SYSTEMUSER")].texto(), QStringLiteral("ajena"));
    EXPECT_TRUE(log.contenido().isEmpty());
}

// Follows one edit through its whole life: row lost, reopened, reset without deleting, opened
// again and closed. Each step starts from the state the previous one left.
TEST_F(Acciones, EditRowGoneResetAndClose)
{
    RegistraEdicionComprobante(QStringLiteral("FA"), QStringLiteral("1"), QStringLiteral("100"));
    // Someone else deleted the row: the next call opens a new edit with the new detail.
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    RegistraEdicionComprobante(QStringLiteral("FB"), QStringLiteral("2"), QStringLiteral("200"));
    auto r = acciones();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QStringLiteral("FB"));
    EXPECT_EQ(r[0][QStringLiteral("TIPO_ACCION")].texto(), QStringLiteral("IN"));
    // The replacement row is of type IN like any new edit, but its detail carries the date prefix
    // of a refresh, because the call began as a refresh and found no row.
    EXPECT_TRUE(detalleRefrescado(r[0][QStringLiteral("SYSTEMUSER")], QStringLiteral("200")));
    EXPECT_EQ(edicionAbierta().id, r[0][QStringLiteral("ID")].CLng());

    // A reset changes nothing in the table; the next call opens a new edit.
    RegistraEdicionComprobante(QString(), QString(), QString(), false, true);
    EXPECT_EQ(acciones().size(), 1);
    // An empty fechaHora is the sign that no edit is open.
    EXPECT_TRUE(edicionAbierta().fechaHora.isEmpty());
    RegistraEdicionComprobante(QStringLiteral("FC"), QStringLiteral("3"), QStringLiteral("300"));
    r = acciones();
    ASSERT_EQ(r.size(), 2);
    // After a reset the detail is back to the plain "$ " form, which shows this call was a true
    // opening and not a refresh of the FB row.
    EXPECT_EQ(r[1][QStringLiteral("SYSTEMUSER")].texto(), QStringLiteral("$ 300"));

    // Closing deletes the open edit's row only; closing with no edit open does nothing.
    RegistraEdicionComprobante(QString(), QString(), QString(), true);
    r = acciones();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QStringLiteral("FB"));
    EXPECT_TRUE(edicionAbierta().fechaHora.isEmpty());
    // A document is named here, yet with no edit open the closing call neither inserts a row for
    // it nor deletes the FB row.
    RegistraEdicionComprobante(QStringLiteral("FD"), QStringLiteral("4"), QString(), true);
    EXPECT_EQ(acciones().size(), 1);
    EXPECT_TRUE(log.contenido().isEmpty());
}

// Pins the precedence of the flags: error wins over everything, then new, then modification, and
// with none of them set the action is B. For example, {true, true, false} gives A and {true, true,
// true} gives ER.
TEST_F(Acciones, SingleActionsByTheirFlags)
{
    struct Caso {
        bool nuevo, modificacion, error;
        QString accion;
    };
    const Caso casos[] = {
        {true, false, false, QStringLiteral("A")}, {true, true, false, QStringLiteral("A")},
        {false, true, false, QStringLiteral("M")}, {false, false, false, QStringLiteral("B")},
        {true, true, true, QStringLiteral("ER")},  {false, false, true, QStringLiteral("ER")},
    };
    for (const Caso &c : casos)
        RegistraAccionComprobante(QStringLiteral("FA"), QStringLiteral("X"), QStringLiteral("2"), c.nuevo,
                                  c.modificacion, true, QStringLiteral("d"), QString(), c.error);
    const auto r = acciones();
    // The sizes must agree before the loop, which pairs row i with casos[i] purely by order of
    // insertion.
    ASSERT_EQ(r.size(), std::size(casos));
    for (qsizetype i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i][QStringLiteral("TIPO_ACCION")].texto(), casos[i].accion) << i;
        EXPECT_EQ(r[i][QStringLiteral("IDCOMPLEMENTO")].CLng(), 2);
    }
}

TEST_F(Acciones, SingleActionRowContents)
{
    gParametroAdicional = QStringLiteral("CAJA");
    // Empty type, number and complement do not stop the row from being written: the texts stay
    // empty and the complement becomes 0.
    RegistraAccionComprobante(QString(), QString(), QString(), true, false, false,
                              QStringLiteral("Intento de inicio de sesion fallido"), QString());
    RegistraAccionComprobante(QStringLiteral(" APMC "), QStringLiteral("0001-1"), QStringLiteral("abc"),
                              false, false, false, QStringLiteral("  O'Higgins ") + QString(300, u'x'),
                              QStringLiteral("  CLIENTE-0000000000012 "));
    const auto r = acciones();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("TC")].texto(), QString());
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPROBANTE")].texto(), QString());
    EXPECT_EQ(r[0][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0);
    EXPECT_EQ(r[0][QStringLiteral("SYSTEMUSER")].texto(),
              QStringLiteral("Intento de inicio de sesion fallido"));
    EXPECT_EQ(r[0][QStringLiteral("PROCESO")].texto(), QStringLiteral("util_tests CAJA"));
    EXPECT_EQ(r[0][QStringLiteral("PROCESOLOTE")].texto(), QString());
    EXPECT_EQ(r[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'Brien"));
    if (base->motor() == SqlDialecto::Motor::SQLite) {
        EXPECT_EQ(r[0][QStringLiteral("FECHAHORA")].CDate(), reloj.ahora());
    }

    EXPECT_EQ(r[1][QStringLiteral("TC")].texto(), QStringLiteral("APMC"));
    EXPECT_EQ(r[1][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0); // a complement that is no number
    const QString detalle = r[1][QStringLiteral("SYSTEMUSER")].texto();
    // The text is 2 blanks, "O'Higgins ", and 300 x, 312 characters. Cutting to 255 and then
    // dropping the 2 leading blanks leaves 253; trimming first would have left 255.
    EXPECT_EQ(detalle.size(), 253); // cut to 255, then trimmed
    EXPECT_TRUE(detalle.startsWith(QStringLiteral("O'Higgins x")));
    // Here the order is the reverse: trimmed first, then cut to 15 characters. Cutting first would
    // have lost two more zeros to the leading blanks.
    EXPECT_EQ(r[1][QStringLiteral("CUENTA")].texto(), QStringLiteral("CLIENTE-0000000"));
    EXPECT_TRUE(log.contenido().isEmpty());
}

// An empty process name is replaced by the program's name, also in the caller's variable; a given
// name is stored as it is.
TEST_F(Acciones, ErrorTableRows)
{
    QString proceso;
    const QString sql = QStringLiteral("UPDATE T SET A = 'x' WHERE B = 'O''Neil'");
    RegistraErrorAuxErr(sql, proceso, -2147217900, QString(300, u'd'));
    EXPECT_EQ(proceso, QStringLiteral("util_tests"));
    RegistraErrorAuxErr(QStringLiteral("Replica"), QStringLiteral("Replicacion"), 3021,
                        QStringLiteral("Sin fila"));

    const auto r = filas(QStringLiteral("SELECT * FROM AUX_ERR ORDER BY ID"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][QStringLiteral("PROCESO")].texto(), QStringLiteral("util_tests"));
    // Written as text from the program's clock, so the exact value holds on both engines, unlike
    // FECHAHORA in the action rows.
    EXPECT_EQ(r[0][QStringLiteral("FECHA")].texto(), QStringLiteral("15/03/24 10:30"));
    EXPECT_EQ(r[0][QStringLiteral("ERROR")].CLng(), -2147217900);
    // The description is cut from 300 to 250 characters, while the statement below must come back
    // whole, its doubled quotes included.
    EXPECT_EQ(r[0][QStringLiteral("DESCRIPCION")].texto(), QString(250, u'd'));
    EXPECT_EQ(r[0][QStringLiteral("SQL")].texto(), sql);
    EXPECT_EQ(r[0][QStringLiteral("PC")].texto(), ToziJix2::NombreMaquina());
    EXPECT_EQ(r[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("O'Brien"));
    EXPECT_EQ(r[1][QStringLiteral("PROCESO")].texto(), QStringLiteral("Replicacion"));
    EXPECT_EQ(r[1][QStringLiteral("ERROR")].CLng(), 3021);
}

TEST_F(Acciones, FailuresGoToTheLogWithoutABox)
{
    // Dropping the table makes the next two calls fail inside the database, each of which must end
    // as one log line.
    ejecutar(*db, QStringLiteral("DROP TABLE V_MV_CPTEACCIONES"));
    EXPECT_NO_THROW(RegistraAccionComprobante(QStringLiteral("FA"), QStringLiteral("1"), QString(), true,
                                              false, false, QStringLiteral("d"), QString()));
    EXPECT_NO_THROW(
        RegistraEdicionComprobante(QStringLiteral("FA"), QStringLiteral("1"), QStringLiteral("1")));
    const QStringList lineas = log.lineas();
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(lineas[0].contains(
        QStringLiteral(" Rutina: - RegistraAccionComprobante Mensaje Ha ocurrido el Siguiente Error (")));
    // The line records an answer even though no box was shown: the failure is logged as if it had
    // been ignored.
    EXPECT_TRUE(lineas[0].endsWith(QStringLiteral(" Respondió : Ignorar")));
    EXPECT_TRUE(lineas[1].contains(QStringLiteral(" Rutina: - RegistraEdicionComprobante ")));
    // The edit counts as open all the same; it has no row to address.
    EXPECT_FALSE(edicionAbierta().fechaHora.isEmpty());
    // An ID of 0 means that no row was inserted, although fechaHora already marks the edit as
    // open.
    EXPECT_EQ(edicionAbierta().id, 0);
}

} // namespace
