// The statement translator on both engines: each T-SQL construct, rewritten by reescribir() and
// run instruction by instruction, gives the same rows on SQLite and PostgreSQL (when KD_PG is set).
#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_interno.h"
#include "support/conexion_cruda.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using SqlDialecto::Instruccion;
using SqlDialecto::Motor;
using Filas = QList<QStringList>;

// A bare connection prepared as the data layer prepares it (a SQLite file, or a fresh schema of
// the PostgreSQL test server), and a small runner of the instructions.
class Traduccion : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        m_cruda = std::make_unique<prueba::ConexionCruda>(motor(), QStringLiteral("kdt"));
        // The skip is decided before the error check below, because error() also carries the
        // reason for a skip. In the other order an engine that is merely not configured would be
        // reported as a failure.
        if (m_cruda->omitir())
            GTEST_SKIP() << m_cruda->error().toStdString();
        // A fatal failure here leaves SetUp() before crear() and keeps the test body from running.
        // TearDown() still runs in both early exits.
        ASSERT_TRUE(m_cruda->error().isEmpty()) << m_cruda->error().toStdString();
        m_esquema = m_cruda->esquema();
        // The tables are made through correr(), whose failures are not fatal: a broken CREATE or
        // INSERT is reported, and the body of the test still runs after it.
        crear();
    }

    void TearDown() override { m_cruda.reset(); }

    Motor motor() const { return GetParam(); }
    QSqlDatabase db() const { return m_cruda->db(); }

    void crudo(const QString &sql)
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            ADD_FAILURE() << "falló: " << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    }

    // Runs a T-SQL text as the data layer does; gives the rows of its first SELECT, each value as
    // text (NULL as "NULL", numbers in their shortest form). A failure fails the test.
    Filas correr(const char *tsql)
    {
        // Both results are cleared so that nothing from an earlier call is taken for this one. An
        // unset m_filas means that no SELECT has run yet, which sentencia() relies on to recognise
        // the first.
        m_filas.reset();
        m_error.clear();
        // reescribir() throws on a text it refuses. Here that becomes an ordinary message in
        // m_error, so a refusal by the translator and an error from the engine are reported in the
        // same way, beside the T-SQL text.
        try {
            instrucciones(SqlDialecto::reescribir(QString::fromUtf8(tsql), motor()));
        } catch (const std::exception &e) {
            m_error = QString::fromUtf8(e.what());
        }
        if (!m_error.isEmpty())
            ADD_FAILURE() << tsql << "\n" << m_error.toStdString();
        // A text without any SELECT gives an empty list, the same as a SELECT that finds no rows.
        // Callers that only run statements can ignore it.
        return m_filas.value_or(Filas());
    }

    // The engine's message for a text that must fail.
    QString error(const char *tsql)
    {
        m_filas.reset();
        m_error.clear();
        // There is no try here, unlike in correr(): an exception from reescribir() leaves this
        // function. It suits texts that translate well and are then rejected by the engine;
        // refusals by the translator are checked with EXPECT_THROW on reescribir() itself.
        instrucciones(SqlDialecto::reescribir(QString::fromUtf8(tsql), motor()));
        if (m_error.isEmpty())
            ADD_FAILURE() << "no falló: " << tsql;
        return m_error;
    }

    // Depth of open transactions. It outlives each call to correr(), so one text can open a
    // transaction and a later one can end it; GoogleTest builds a new fixture for each test, so it
    // starts again at 0.
    int nivelTx = 0;

private:
    // Runs a list in order and calls itself for the chosen branch of a condition. The first error
    // stops everything: m_error is looked at before each instruction, so an error inside a branch
    // also ends the lists around it.
    void instrucciones(const QList<Instruccion> &lista)
    {
        for (const Instruccion &p : lista) {
            if (!m_error.isEmpty())
                return;
            switch (p.tipo) {
            case Instruccion::Tipo::Sentencia:
                sentencia(p.sql);
                break;
            case Instruccion::Tipo::Condicional: {
                QSqlQuery q(db());
                if (!q.exec(p.guarda)) {
                    m_error = p.guarda + u'\n' + q.lastError().text();
                    return;
                }
                // The guard is true when it returns a row, and negada inverts that. With no row
                // and negada set, false != true selects entonces; with a row and negada set, true
                // != true selects sino. An absent ELSE is simply an empty list.
                instrucciones(q.next() != p.negada ? p.entonces : p.sino);
                break;
            }
            case Instruccion::Tipo::IniciarTransaccion:
                // Only the outermost level reaches the engine. Two nested starts send one BEGIN
                // and leave the depth at 2; the first confirmation lowers it to 1 and sends
                // nothing, and the second sends COMMIT.
                if (nivelTx++ == 0)
                    sentencia(QStringLiteral("BEGIN"));
                break;
            case Instruccion::Tipo::ConfirmarTransaccion:
                if (--nivelTx == 0)
                    sentencia(QStringLiteral("COMMIT"));
                break;
            case Instruccion::Tipo::DeshacerTransaccion:
                // A rollback undoes all the levels at once, as in T-SQL, so the depth goes
                // straight to 0 instead of down by one.
                nivelTx = 0;
                sentencia(QStringLiteral("ROLLBACK"));
                break;
            }
        }
    }

    // Runs one statement already in the engine's own dialect. On failure the message keeps the
    // translated SQL, which shows what the translator produced next to the engine's complaint.
    void sentencia(const QString &sql)
    {
        QSqlQuery q(db());
        // Asks for decimals as doubles. PostgreSQL's numeric values would otherwise arrive as
        // strings with their stored scale, skip the number formatting below and differ from the
        // SQLite rows.
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        if (!q.exec(sql)) {
            m_error = sql + u'\n' + q.lastError().text();
            return;
        }
        // Later SELECTs are still executed, so their errors count, but their rows are dropped. The
        // test is on whether m_filas is set, not on its size, so a first SELECT without rows also
        // closes the door to later ones.
        if (!q.isSelect() || m_filas)
            return;
        m_filas = Filas();
        while (q.next()) {
            QStringList fila;
            for (int i = 0; i < q.record().count(); ++i) {
                // NULL is tested before the type, since a null value can still carry a numeric
                // type and would print as 0. With 15 significant digits 10.5000 and 10.5 both give
                // "10.5", and an integer 7 and a double 7.0 both give "7".
                const QVariant v = q.value(i);
                if (v.isNull())
                    fila << QStringLiteral("NULL");
                else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
                         v.typeId() == QMetaType::Int)
                    fila << QString::number(v.toDouble(), 'g', 15);
                else if (v.typeId() == QMetaType::QDateTime)
                    fila << SqlDialecto::interno::textoFechaHora(v.toDateTime());
                else
                    fila << v.toString();
            }
            m_filas->append(fila);
        }
    }

    // Two small tables, made through the translator.
    void crear()
    {
        // The other tests count on these rows: Ids 1 to 3 in the order A1, B2, C3. B2 has no zone,
        // for outer joins; C3 has no name, for NULL handling, and takes Alta from its default. The
        // text also mixes GO lines, INSERT without INTO and two statements on one line with no
        // separator.
        correr(
            "CREATE TABLE [dbo].[TA_CLIENTES] ([Id] [int] IDENTITY(1,1) NOT NULL, [Codigo] [varchar](10) NOT "
            "NULL, "
            "[Nombre] varchar(50) NULL, Saldo money NOT NULL CONSTRAINT DF_S DEFAULT ((0)), Alta datetime "
            "NULL "
            "DEFAULT (getdate()), CONSTRAINT PK_TA_CLIENTES PRIMARY KEY CLUSTERED ([Id] ASC)) ON [PRIMARY]\n"
            "GO\n"
            "CREATE TABLE TA_ZONAS (Codigo varchar(10) NOT NULL PRIMARY KEY, Zona varchar(20) NULL)\n"
            "GO\n"
            "SET NOCOUNT ON\n"
            "INSERT INTO TA_CLIENTES (Codigo, Nombre, Saldo, Alta) VALUES ('A1', N'Ana', 10.5, '2024-01-31 "
            "10:00:00')\n"
            "INSERT TA_CLIENTES (Codigo, Nombre, Saldo, Alta) VALUES ('B2', 'Beto', 0, '2024-02-29 "
            "00:00:00')\n"
            "INSERT INTO TA_CLIENTES (Codigo, Nombre, Saldo) VALUES ('C3', NULL, 7)\n"
            "INSERT INTO TA_ZONAS VALUES ('A1', 'Norte') INSERT INTO TA_ZONAS VALUES ('C3', 'Sur')");
    }

    std::unique_ptr<prueba::ConexionCruda> m_cruda;
    QString m_esquema;
    // Unset until the first SELECT of the current text, then set even if it found nothing.
    std::optional<Filas> m_filas;
    // Empty while all goes well; once filled it stops instrucciones() and holds the first failure.
    QString m_error;
};

TEST_P(Traduccion, TopSubconsultasYSumas)
{
    EXPECT_EQ(correr("SELECT TOP 2 Codigo FROM TA_CLIENTES with(nolock) ORDER BY Codigo DESC"),
              Filas({{QStringLiteral("C3")}, {QStringLiteral("B2")}}));
    // TOP 1 sits inside a correlated subquery here, so the limit applies for each customer. B2 has
    // no zone and must still appear, with NULL.
    EXPECT_EQ(
        correr("SELECT c.Codigo, (SELECT TOP 1 z.Zona FROM TA_ZONAS z (NOLOCK) WHERE z.Codigo = c.Codigo "
               "ORDER BY z.Zona) AS Zona FROM [dbo].[TA_CLIENTES] c ORDER BY c.Codigo"),
        Filas({{QStringLiteral("A1"), QStringLiteral("Norte")},
               {QStringLiteral("B2"), QStringLiteral("NULL")},
               {QStringLiteral("C3"), QStringLiteral("Sur")}}));
    // The same + joins text and adds numbers, so the translation has to tell them apart.
    // Precedence must survive too: for A1, 10.5 + 1 * 2 is 12.5, and -1 + 10 - 1 is 8.
    EXPECT_EQ(correr("SELECT Codigo + '-' + ISNULL(Nombre, '?') AS T, Saldo + 1 * 2 AS S, -Id + 10 - 1 AS R "
                     "FROM TA_CLIENTES ORDER BY Id"),
              Filas({{QStringLiteral("A1-Ana"), QStringLiteral("12.5"), QStringLiteral("8")},
                     {QStringLiteral("B2-Beto"), QStringLiteral("2"), QStringLiteral("7")},
                     {QStringLiteral("C3-?"), QStringLiteral("9"), QStringLiteral("6")}}));
    // These calls follow SQL Server's rules: LEN leaves out trailing blanks, so 'ab  ' gives 2,
    // and CHARINDEX ignores case, so 'B' is found at position 2 of 'abc'.
    EXPECT_EQ(correr("SELECT LEN('ab  '), CHARINDEX('B', 'abc'), SUBSTRING('abcdef', 2, 3), LEFT('abc', 2), "
                     "RIGHT('abc', 2), REPLICATE('0', 3) + 'x', '[' + SPACE(2) + ']', ISNUMERIC('12.5'), "
                     "ROUND(2.345, 2), IIF(1 > 2, 'si', 'no')"),
              Filas({{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("bcd"), QStringLiteral("ab"),
                      QStringLiteral("bc"), QStringLiteral("000x"), QStringLiteral("[  ]"),
                      QStringLiteral("1"), QStringLiteral("2.35"), QStringLiteral("no")}}));
}

TEST_P(Traduccion, FechasYConversiones)
{
    // DATEDIFF counts day boundaries, not elapsed hours: from 31 January at 10:00 to 1 March 2024
    // is 29 boundaries up to 29 February plus one, 30, although less than 30 full days have
    // passed. Style 108 gives hh:mm:ss, and varchar(5) cuts it to 10:00.
    EXPECT_EQ(correr("SELECT CONVERT(varchar(10), Alta, 103), CONVERT(varchar(5), Alta, 108), "
                     "CONVERT(varchar(10), DATEADD(dd, 1, Alta), 103), DATEDIFF(day, Alta, '2024-03-01'), "
                     "DATEPART(month, Alta), YEAR(Alta), MONTH(Alta), DAY(Alta), "
                     "CONVERT(varchar(10), CONVERT(datetime, '25/12/2020', 103), 112), CAST(Saldo AS int), "
                     "CAST(Codigo AS varchar(1)) FROM TA_CLIENTES WHERE Codigo = 'A1'"),
              Filas({{QStringLiteral("31/01/2024"), QStringLiteral("10:00"), QStringLiteral("01/02/2024"),
                      QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("2024"), QStringLiteral("1"),
                      QStringLiteral("31"), QStringLiteral("20201225"), QStringLiteral("10"),
                      QStringLiteral("A")}}));
    // Days added to and taken from a date keep it a date.
    EXPECT_EQ(
        correr("SELECT CONVERT(varchar(10), Alta - 1, 103), CONVERT(varchar(10), Alta + 2, 103), 10 - 2 - 3 "
               "FROM TA_CLIENTES WHERE Codigo = 'A1'"),
        Filas({{QStringLiteral("30/01/2024"), QStringLiteral("02/02/2024"), QStringLiteral("5")}}));
    // The default of Alta is the present date and time.
    EXPECT_EQ(
        correr(
            "SELECT COUNT(*) FROM TA_CLIENTES WHERE Alta IS NOT NULL AND DATEDIFF(minute, Alta, GETDATE()) "
            "< 5"),
        Filas({{QStringLiteral("1")}}));
}

TEST_P(Traduccion, UpdateYDeleteConJoin)
{
    // The first UPDATE names its target by alias, the second by table name. Each must change only
    // the rows its join and WHERE select: A1 gets the new name and C3 goes from 7 to 107.
    correr("UPDATE c SET c.Nombre = c.Nombre + '/' + z.Zona FROM TA_CLIENTES c INNER JOIN TA_ZONAS z ON "
           "z.Codigo = "
           "c.Codigo WHERE z.Zona <> 'Sur'\r\n"
           "UPDATE TA_CLIENTES SET Saldo = Saldo + 100 FROM TA_CLIENTES JOIN TA_ZONAS ON TA_ZONAS.Codigo = "
           "TA_CLIENTES.Codigo WHERE TA_ZONAS.Zona = 'Sur' OR TA_ZONAS.Zona = 'Oeste'");
    // B2 has no zone, so the inner joins leave it alone. C3 keeps its NULL name because the first
    // WHERE excludes 'Sur'.
    EXPECT_EQ(correr("SELECT Codigo, Nombre, Saldo FROM TA_CLIENTES ORDER BY Codigo"),
              Filas({{QStringLiteral("A1"), QStringLiteral("Ana/Norte"), QStringLiteral("10.5")},
                     {QStringLiteral("B2"), QStringLiteral("Beto"), QStringLiteral("0")},
                     {QStringLiteral("C3"), QStringLiteral("NULL"), QStringLiteral("107")}}));
    // The LEFT JOIN with IS NULL selects customers without a zone, which is B2 alone. An inner
    // join in the translation would delete nothing. The steps that follow build on the rows left
    // here.
    correr("DELETE TA_CLIENTES FROM TA_CLIENTES LEFT JOIN TA_ZONAS z ON z.Codigo = TA_CLIENTES.Codigo WHERE "
           "z.Codigo "
           "IS NULL");
    EXPECT_EQ(correr("SELECT Codigo FROM TA_CLIENTES ORDER BY Codigo"),
              Filas({{QStringLiteral("A1")}, {QStringLiteral("C3")}}));
    correr("DELETE a FROM TA_CLIENTES a JOIN TA_ZONAS b ON a.Codigo = b.Codigo WHERE b.Zona = 'Sur'");
    EXPECT_EQ(correr("SELECT Codigo FROM TA_CLIENTES"), Filas({{QStringLiteral("A1")}}));
    correr("DELETE TA_ZONAS WHERE Codigo = 'C3'");
    EXPECT_EQ(correr("SELECT COUNT(*) FROM TA_ZONAS"), Filas({{QStringLiteral("1")}}));
}

TEST_P(Traduccion, MergeDeUnaFilaSumaOInserta)
{
    // The unique index covers the same two columns that the ON clauses below compare, so a pair of
    // Cuenta and Vendedor identifies at most one row.
    correr("CREATE TABLE TA_SALDOS (Cuenta varchar(15) NOT NULL, Vendedor varchar(4) NOT NULL, Saldo money "
           "NULL)\nGO\nCREATE UNIQUE INDEX UX_TA_SALDOS ON TA_SALDOS (Cuenta, Vendedor)");
    // The key compares as the text columns do (case and trailing blanks ignored); the source's values
    // go where the statement names them; a MERGE ends at its ";".
    correr("MERGE INTO TA_SALDOS WITH (HOLDLOCK) AS S USING (SELECT 'C''1' AS Cuenta, '' AS Vendedor, "
           "10.5 AS Saldo) AS N ON S.Cuenta = N.Cuenta AND N.Vendedor = S.Vendedor WHEN MATCHED THEN UPDATE "
           "SET S.Saldo = S.Saldo + N.Saldo WHEN NOT MATCHED THEN INSERT (Cuenta, Saldo, Vendedor) VALUES "
           "(N.Cuenta, N.Saldo, N.Vendedor);\r"
           "MERGE TA_SALDOS AS S USING (SELECT 'c''1  ' AS Cuenta, ' ' AS Vendedor, -(2 + 1) AS Saldo) AS N "
           "ON S.Cuenta = N.Cuenta AND S.Vendedor = N.Vendedor WHEN NOT MATCHED BY TARGET THEN INSERT "
           "(Cuenta, Saldo, Vendedor) VALUES (N.Cuenta, N.Saldo, N.Vendedor) WHEN MATCHED THEN UPDATE SET "
           "Saldo = Saldo + N.Saldo; MERGE TA_SALDOS S USING (SELECT 'C''1' AS Cuenta, 'V1' AS Vendedor, 4 "
           "AS Saldo) N ON S.Cuenta = N.Cuenta AND S.Vendedor = N.Vendedor WHEN MATCHED THEN UPDATE SET "
           "Saldo = S.Saldo + N.Saldo WHEN NOT MATCHED THEN INSERT (Cuenta, Saldo, Vendedor) VALUES "
           "(N.Cuenta, N.Saldo, N.Vendedor);\r"
           "UPDATE TA_SALDOS SET Saldo = Saldo * 2 WHERE Vendedor = 'V1'");
    // The first MERGE inserts 10.5; the second finds that row through 'c''1  ' and ' ' and adds
    // -3, giving 7.5 with the key still spelled as first stored. The third has a new Vendedor and
    // inserts 4, which the final UPDATE doubles to 8.
    EXPECT_EQ(correr("SELECT Cuenta, Vendedor, Saldo FROM TA_SALDOS ORDER BY Vendedor"),
              Filas({{QStringLiteral("C'1"), QString(), QStringLiteral("7.5")},
                     {QStringLiteral("C'1"), QStringLiteral("V1"), QStringLiteral("8")}}));
    // Without WHEN MATCHED a row already there stays as it is.
    correr("MERGE TA_SALDOS AS S USING (SELECT 'C''1' AS Cuenta, 'V1' AS Vendedor) AS N ON S.Cuenta = "
           "N.Cuenta AND S.Vendedor = N.Vendedor WHEN NOT MATCHED THEN INSERT (Cuenta, Vendedor, Saldo) "
           "VALUES (N.Cuenta, N.Vendedor, 0);");
    // 7.5 + 8 is 15.5. Had the existing V1 row been overwritten with the 0 of the INSERT, the sum
    // would be 7.5.
    EXPECT_EQ(correr("SELECT SUM(Saldo) FROM TA_SALDOS"), Filas({{QStringLiteral("15.5")}}));
    // Forms that are not one row merged on its key are refused.
    for (const char *otra :
         {"MERGE TA_SALDOS AS S USING TA_ZONAS AS N ON S.Cuenta = N.Codigo WHEN NOT MATCHED THEN INSERT "
          "(Cuenta, Vendedor) VALUES (N.Codigo, '');",
          "MERGE TA_SALDOS AS S USING (SELECT 'X' AS Cuenta) AS N ON S.Cuenta = N.Cuenta WHEN MATCHED THEN "
          "DELETE;",
          "MERGE TA_SALDOS AS S USING (SELECT 'X' AS Cuenta) AS N ON S.Cuenta LIKE N.Cuenta WHEN NOT MATCHED "
          "THEN INSERT (Cuenta, Vendedor) VALUES (N.Cuenta, '');"})
        EXPECT_THROW(SqlDialecto::reescribir(QString::fromUtf8(otra), motor()), std::invalid_argument)
            << otra;
}

TEST_P(Traduccion, IfElseYTransacciones)
{
    // QString::arg() fills in each %1, so one code goes into the guard and both branches.
    const char *upsert =
        "IF EXISTS (SELECT * FROM TA_ZONAS WHERE Codigo = '%1') UPDATE TA_ZONAS SET Zona = 'Este' "
        "WHERE Codigo = '%1' ELSE INSERT INTO TA_ZONAS VALUES ('%1', 'Este')";
    correr(QString::fromLatin1(upsert).arg(QStringLiteral("A1")).toUtf8().constData());
    correr(QString::fromLatin1(upsert).arg(QStringLiteral("Z9")).toUtf8().constData());
    // A1 existed and took the UPDATE branch; Z9 did not and took the INSERT branch. C3 shows that
    // neither touched other rows.
    EXPECT_EQ(correr("SELECT Codigo, Zona FROM TA_ZONAS ORDER BY Codigo"),
              Filas({{QStringLiteral("A1"), QStringLiteral("Este")},
                     {QStringLiteral("C3"), QStringLiteral("Sur")},
                     {QStringLiteral("Z9"), QStringLiteral("Este")}}));
    // No zone is 'Oeste' yet, so the whole first block must run, both inserts included. Running
    // the ELSE block as well would empty the table and the count below would be 0.
    correr(
        "IF NOT EXISTS (SELECT 1 FROM TA_ZONAS WHERE Zona = 'Oeste')\nBEGIN\n"
        "  INSERT INTO TA_ZONAS VALUES ('W1', 'Oeste')\n  INSERT INTO TA_ZONAS VALUES ('W2', 'Oeste')\nEND\n"
        "ELSE BEGIN DELETE FROM TA_ZONAS END");
    EXPECT_EQ(correr("SELECT COUNT(*) FROM TA_ZONAS WHERE Zona = 'Oeste'"), Filas({{QStringLiteral("2")}}));
    // A save batch undone: BEGIN and the statements in one text, ROLLBACK sent apart.
    correr("BEGIN TRANSACTION \r\r\rDELETE FROM TA_ZONAS\rINSERT INTO TA_ZONAS VALUES ('X', 'x')\r");
    // The text has no COMMIT, so the transaction stays open on the connection between two calls to
    // correr().
    EXPECT_EQ(nivelTx, 1);
    correr("ROLLBACK TRANSACTION");
    // The five rows from before are back: A1, C3, Z9, W1 and W2. Without the rollback only X would
    // be there.
    EXPECT_EQ(correr("SELECT COUNT(*) FROM TA_ZONAS"), Filas({{QStringLiteral("5")}}));
    correr("BEGIN TRAN\nUPDATE TA_ZONAS SET Zona = 'N' WHERE Codigo = 'A1'\nCOMMIT TRAN");
    EXPECT_EQ(correr("SELECT Zona FROM TA_ZONAS WHERE Codigo = 'A1'"), Filas({{QStringLiteral("N")}}));
}

TEST_P(Traduccion, TemporalesIdentidadYVaciado)
{
    correr("SELECT Codigo, Saldo INTO #saldos FROM TA_CLIENTES WHERE Saldo > 0\n"
           "INSERT INTO #saldos (Codigo, Saldo) VALUES ('T', 1)");
    // B2 is left out because its Saldo is 0. T comes from the second statement, which shows that
    // the temporary table outlives the statement that made it.
    EXPECT_EQ(correr("SELECT Codigo, Saldo FROM #saldos ORDER BY Codigo"),
              Filas({{QStringLiteral("A1"), QStringLiteral("10.5")},
                     {QStringLiteral("C3"), QStringLiteral("7")},
                     {QStringLiteral("T"), QStringLiteral("1")}}));
    correr("DROP TABLE #saldos");
    // D4 is the fourth customer, so its Id is 4. The INSERT returns no rows, and correr() gives
    // those of the SELECT written right after it.
    EXPECT_EQ(correr("INSERT INTO TA_CLIENTES (Codigo) VALUES ('D4') SELECT @@IDENTITY, SCOPE_IDENTITY()"),
              Filas({{QStringLiteral("4"), QStringLiteral("4")}}));
    // An identity column beside a key of other columns.
    correr("CREATE TABLE TA_USR (ID int IDENTITY(1,1) NOT NULL, NOMBRE varchar(10) NOT NULL, SISTEMA "
           "varchar(5) NOT "
           "NULL, CONSTRAINT PK_TA_USR PRIMARY KEY (NOMBRE, SISTEMA))\n"
           "INSERT INTO TA_USR (NOMBRE, SISTEMA) VALUES ('ana', 'S1') INSERT INTO TA_USR (NOMBRE, SISTEMA) "
           "VALUES ('ana', "
           "'S2')");
    EXPECT_EQ(correr("SELECT @@IDENTITY, MAX(ID) FROM TA_USR"),
              Filas({{QStringLiteral("2"), QStringLiteral("2")}}));
    // Differs from the stored ('ana', 'S1') only in case and a trailing blank, so the primary key
    // must reject it.
    EXPECT_FALSE(error("INSERT INTO TA_USR (NOMBRE, SISTEMA) VALUES ('ANA ', 's1')").isEmpty());
    // TRUNCATE also restarts the identity: the next row gets Id 1 again, not 5. Saldo comes from
    // the column's default of 0.
    correr("TRUNCATE TABLE TA_CLIENTES\nINSERT INTO TA_CLIENTES (Codigo) VALUES ('E5')");
    EXPECT_EQ(correr("SELECT Id, Codigo, Saldo FROM TA_CLIENTES"),
              Filas({{QStringLiteral("1"), QStringLiteral("E5"), QStringLiteral("0")}}));
}

TEST_P(Traduccion, DefinicionesYNombres)
{
    // Text keys and comparisons keep SQL Server's rules through the translated DDL.
    EXPECT_EQ(correr("SELECT Codigo FROM ta_clientes WHERE CODIGO = 'a1  '"),
              Filas({{QStringLiteral("A1")}}));
    // Equal to the stored 'A1' once case and the trailing blank are ignored, so the primary key
    // refuses it.
    EXPECT_FALSE(error("INSERT INTO TA_ZONAS VALUES ('a1 ', 'dup')").isEmpty());
    // Tables made while lengths were checked still name the check when a value is too long.
    EXPECT_TRUE(SqlDialecto::esErrorDeLargo(QStringLiteral("CHECK constraint failed: kdlen_Codigo")));
    // A failed check of another kind must not be taken for a value that is too long; the two
    // messages differ only in the constraint's name.
    EXPECT_FALSE(SqlDialecto::esErrorDeLargo(QStringLiteral("CHECK constraint failed: ck_saldo")));
    // One ALTER adds two columns, and the rows already present must receive the default 1 in the
    // NOT NULL column Activa.
    correr(
        "ALTER TABLE TA_ZONAS ADD Activa bit NOT NULL CONSTRAINT DF_ACT DEFAULT (1), Nota varchar(5) NULL\n"
        "GO\n"
        "CREATE VIEW V_ZONAS AS SELECT TOP 100 PERCENT Codigo + ':' + Zona AS Texto, Activa FROM TA_ZONAS "
        "ORDER BY "
        "Codigo\n"
        "GO\n"
        "CREATE UNIQUE INDEX IX_ZONA ON TA_ZONAS (Zona)");
    // This SELECT has no ORDER BY of its own; the expected order comes from the one inside the
    // view.
    EXPECT_EQ(correr("SELECT Texto, Activa FROM V_ZONAS"),
              Filas({{QStringLiteral("A1:Norte"), QStringLiteral("1")},
                     {QStringLiteral("C3:Sur"), QStringLiteral("1")}}));
    // Codigo 'Q' is new, so the error can only come from the unique index on Zona, where 'NORTE'
    // must equal the stored 'Norte'.
    EXPECT_FALSE(error("INSERT INTO TA_ZONAS (Codigo, Zona) VALUES ('Q', 'NORTE')").isEmpty());
    // Names that need quoting on the engines: with blanks, with a letter outside ASCII, and a
    // reserved word. The SELECT below then writes some of them in another case and must still find
    // them.
    correr("CREATE TABLE [Mis Datos] ([Año] int NULL, [Order] varchar(4) NULL, [Mi Texto] varchar(3) NULL)\n"
           "INSERT INTO [Mis Datos] VALUES (2024, '1', 'x')");
    EXPECT_EQ(correr("SELECT [Año], [order], [MI TEXTO] FROM [MIS DATOS]"),
              Filas({{QStringLiteral("2024"), QStringLiteral("1"), QStringLiteral("x")}}));
    // Four statements in a row with no separator, so the translator must find where each ends. The
    // view and the index go before the table is altered.
    correr("DROP VIEW V_ZONAS DROP INDEX IX_ZONA ON TA_ZONAS ALTER TABLE TA_ZONAS DROP COLUMN Nota "
           "DROP TABLE IF EXISTS [Mis Datos]");
    // Dropping a column must keep the rows and the values of the remaining columns.
    EXPECT_EQ(correr("SELECT COUNT(*) FROM TA_ZONAS WHERE Activa = 1"), Filas({{QStringLiteral("2")}}));
}

// Text compared through functions, CASE and concatenations ignores case and trailing blanks as
// the columns do; numbers and dates through functions keep comparing as numbers and dates.
TEST_P(Traduccion, ExpresionesDeTextoSinDistinguirMayusculas)
{
    // 'juan  ' is stored with its trailing blanks and in lower case, so a comparison with 'JUAN'
    // holds only if both differences are ignored.
    correr("CREATE TABLE TA_NOMBRES (Id int NOT NULL, Nombre varchar(20) NULL, Fecha datetime NULL)\n"
           "INSERT INTO TA_NOMBRES VALUES (1, 'juan  ', '2024-01-31 10:00:00')\n"
           "INSERT INTO TA_NOMBRES VALUES (2, 'Bartolomeo', '2024-02-29 00:00:00')");
    struct Caso {
        const char *condicion;
        Filas ids;
    };
    // An empty result is also what correr() gives on failure, but it then records a failure of its
    // own, so ninguno cannot hide an error.
    const Filas uno{{QStringLiteral("1")}}, dos{{QStringLiteral("2")}},
        ambos{{QStringLiteral("1")}, {QStringLiteral("2")}}, ninguno;
    // The values are picked so that a plain comparison gives other rows. By character code
    // 'Bartolomeo' > 'BB' holds, since 'a' comes after 'B', and row 2 would slip in; ignoring case
    // it does not. Likewise LEN(Nombre) > 9 compared as text would lose row 2, because '10' sorts
    // before '9'.
    const Caso casos[] = {
        {"LTRIM(RTRIM(Nombre)) = 'JUAN'", uno},
        {"UPPER(Nombre) = 'juan'", uno},
        {"SUBSTRING(Nombre, 1, 4) = 'JUAN'", uno},
        {"RTRIM(Nombre) + 'x' = 'JUANX'", uno},
        {"ISNULL(Nombre, '') <> 'JUAN'", dos},
        {"LTRIM(Nombre) > 'BB'", uno},
        {"LTRIM(Nombre) BETWEEN 'a' AND 'c'", dos},
        {"LTRIM(Nombre) NOT IN ('JUAN', 'x')", dos},
        // a list of trimmed codes, alone, negated, inside AND/OR, and against a subquery
        {"LTRIM(RTRIM(Nombre)) IN ('JUAN', 'x')", uno},
        {"RTRIM(TA_NOMBRES.Nombre) IN ('bartolomeo', 'juan')", ambos},
        {"NOT LTRIM(RTRIM(Nombre)) IN ('JUAN', 'x')", dos},
        {"Id = 2 OR LTRIM(RTRIM(Nombre)) IN ('JUAN') AND Id = 2", dos},
        {"(LTRIM(RTRIM(Nombre)) IN ('x', 'JUAN')) AND Id = 1", uno},
        {"LTRIM(RTRIM(Nombre)) IN (SELECT 'JUAN')", uno},
        {"LTRIM(Nombre) LIKE 'JU%'", uno},
        {"UPPER(Nombre) NOT LIKE 'ju%'", dos},
        {"CASE LTRIM(Nombre) WHEN 'JUAN' THEN 1 ELSE 0 END = 1", uno},
        {"(SELECT TOP 1 UPPER(n.Nombre) FROM TA_NOMBRES n WHERE n.Id = TA_NOMBRES.Id) = 'bartolomeo'", dos},
        {"'B' > 'a' AND 'a' = 'A '", ambos},
        // numbers from functions and casts
        {"LEN(Nombre) > 9", dos},
        {"CAST('10' AS int) > 9", ambos},
        {"LEN(Nombre) * 2 BETWEEN 8 AND 10", uno},
        // dates: the columns, and dates from functions against a date written as text
        {"Fecha > '2024-02-01'", dos},
        {"Fecha = '2024-02-29'", dos},
        {"DATEADD(day, 1, Fecha) = '2024-03-01'", dos},
        {"CONVERT(varchar(10), Fecha, 103) = '31/01/2024'", uno},
        {"GETDATE() < '2000-01-01'", ninguno},
    };
    for (const Caso &c : casos) {
        // ORDER BY Id fixes the order that ambos expects. The text is kept in a variable so that
        // the pointer given to correr() stays valid during the call.
        const QByteArray sql = QByteArray("SELECT Id FROM TA_NOMBRES WHERE ") + c.condicion + " ORDER BY Id";
        EXPECT_EQ(correr(sql.constData()), c.ids) << c.condicion;
    }
}

INSTANTIATE_TEST_SUITE_P(Motor, Traduccion, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor> &i) {
                             // GoogleTest needs a distinct name of letters and digits for each
                             // parameter. It ends the test's full name, as in
                             // Motor/Traduccion.FechasYConversiones/SQLite, so a filter can pick
                             // one engine.
                             return std::string(i.param == Motor::SQLite ? "SQLite" : "PostgreSQL");
                         });

} // namespace
