// The engine side of the SQL dialect: what prepararSQLite() registers and preparacionPostgres()
// creates, run on both engines with the same cases (PostgreSQL when KD_PG is set), the column
// types and the ADO types read back.

#include "platform/sql/sqldialecto_interno.h"
#include "support/conexion_cruda.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {

using SqlDialecto::Motor;
using SqlDialecto::TipoAdo;
namespace interno = SqlDialecto::interno;

// Ends up as the suffix of each parameterized test's name through the generator at the suite's
// instantiation. GoogleTest accepts only letters, digits and underscores there and wants every
// name distinct, so keep the returned texts that plain.
const char *nombreMotor(Motor m)
{
    return m == Motor::SQLite ? "SQLite" : "PostgreSQL";
}

// One case of a table: SQL that comprobar() puts after SELECT, or that a test puts after WHERE,
// and the text valor() must return for it. Both are UTF-8 literals and go through
// QString::fromUtf8(), which the accented cases depend on.
struct ValorEsperado {
    const char *expresion;
    const char *esperado; // "NULL" for NULL
};

// A bare connection prepared as the data layer prepares it: SQLite in memory, or a fresh schema of
// the PostgreSQL test server.
class Motores : public ::testing::TestWithParam<Motor> {
protected:
    // A skip or a fatal failure here keeps the test body from running, so the tests can use db()
    // without checking the connection again.
    void SetUp() override
    {
        m_cruda = std::make_unique<prueba::ConexionCruda>(motor(), QStringLiteral("kdm"));
        // Asked before the assertion below because error() also holds the reason for a skip; in
        // the other order, an engine that is to be skipped would be reported as a failure.
        if (m_cruda->omitir())
            GTEST_SKIP() << m_cruda->error().toStdString();
        ASSERT_TRUE(m_cruda->error().isEmpty()) << m_cruda->error().toStdString();
        m_esquema = m_cruda->esquema();
    }

    // Runs after the test body has ended, when the QSqlQuery objects local to it are already gone,
    // so the connection is not closed beneath a live query.
    void TearDown() override { m_cruda.reset(); }

    Motor motor() const { return GetParam(); }
    bool pg() const { return motor() == Motor::PostgreSQL; }
    QSqlDatabase db() const { return m_cruda->db(); }

    // For statements that are expected to work. A failure is recorded with the SQL and the
    // driver's message but does not stop the test, so later checks may fail as a consequence; read
    // the first failure first.
    void ejecutar(const QString &sql)
    {
        QSqlQuery q(db());
        if (!q.exec(sql))
            ADD_FAILURE() << "falló: " << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    }

    // The engine's error for a statement that must fail; empty when it ran.
    QString error(const QString &sql)
    {
        // The wording differs between engines, so callers test only whether the text is empty and
        // do not compare the message.
        QSqlQuery q(db());
        return q.exec(sql) ? QString() : q.lastError().text();
    }

    // The first value of a query, as text: NULL, numbers in their shortest form, dates as SQLite
    // keeps them.
    QString valor(const QString &sql)
    {
        QSqlQuery q(db());
        // Set before exec() so that exact numerics arrive as doubles instead of text. They then
        // take the Double branch below, where trailing zeros drop out: 2.680 and 2.68 both read
        // "2.68".
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        // A failed statement and a query without rows both return a text that no case expects, so
        // the comparison in the caller fails and shows the driver's message.
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("ERROR: ") + q.lastError().text();
        const QVariant v = q.value(0);
        // Must come before the switch: a null QVariant can still carry a type, and would otherwise
        // be formatted as an empty text or a zero instead of "NULL".
        if (v.isNull())
            return QStringLiteral("NULL");
        // The engines hand back different C++ types for the same expression. SQLite gives dates as
        // text and comparisons as integers, which fall to the default branch, while PostgreSQL
        // gives QDateTime and bool. Each branch brings them to one spelling so that both engines
        // share a single expected value.
        switch (v.typeId()) {
        case QMetaType::QDateTime:
            return interno::textoFechaHora(v.toDateTime());
        case QMetaType::QDate:
            return v.toDate().toString(u"yyyy-MM-dd");
        case QMetaType::Double:
            // Fifteen significant digits hide the noise of binary fractions: a sum of 0.1 and 0.2
            // prints as 0.3, and a whole value such as 100.0 prints as 100.
            return QString::number(v.toDouble(), 'g', 15);
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        default:
            return v.toString();
        }
    }

    // CREATE TABLE with the engine's form of each T-SQL column type.
    void crearTabla(const QString &tabla, const QList<std::pair<QString, QString>> &columnas,
                    const QString &resto = {})
    {
        QStringList partes;
        for (const auto &[nombre, tipo] : columnas) {
            // Throws std::invalid_argument for a type it does not accept, which ends the test at
            // this point.
            const interno::ColumnaDdl c = interno::columnaDdl(tipo, nombre, motor());
            // These statements have to run before CREATE TABLE, since the column's type refers to
            // what they create. On PostgreSQL varchar(50) first needs SELECT
            // kd.asegurar_dominio('varchar', 50, 0) and then becomes kd.varchar_50; on SQLite the
            // tested types need none.
            for (const QString &p : c.previos)
                ejecutar(p);
            // Names are written without quotes, so callers must pass plain identifiers that are
            // not reserved words.
            partes << nombre + u' ' + c.tipo;
        }
        // Table constraints go after the columns they refer to, as SQL requires.
        if (!resto.isEmpty())
            partes << resto;
        ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, partes.join(QStringLiteral(", "))));
        // Has to follow the creation of the table, because it works from the indexes the table
        // already has, such as the one behind a primary key. An index created later needs another
        // call, as TextIndexesFollowTheConstraints makes.
        if (pg())
            ejecutar(interno::indicesTextoPg(tabla));
    }

    // Each expression selected alone gives the expected value.
    void comprobar(std::initializer_list<ValorEsperado> casos)
    {
        // EXPECT rather than ASSERT, so one wrong case does not hide the ones after it; the
        // expression is printed because all the cases share this line.
        for (const ValorEsperado &c : casos)
            EXPECT_EQ(valor(QStringLiteral("SELECT ") + QString::fromUtf8(c.expresion)),
                      QString::fromUtf8(c.esperado))
                << c.expresion;
    }

    // Owns the connection for the length of one test; a new one is made for each, so tables such
    // as "t" can be reused by name from test to test.
    std::unique_ptr<prueba::ConexionCruda> m_cruda;
    // Schema the connection works in; TextIndexesFollowTheConstraints removes it from the index
    // definitions so that they can be compared with fixed text.
    QString m_esquema;
};

TEST_P(Motores, TextFunctions)
{
    // kd_len ignores trailing blanks but counts leading ones, which is why kd_space(3) is measured
    // with length() instead. kd_left and kd_right count characters, not UTF-8 bytes. The third
    // argument of charindex is a start position from 1, while the result still counts from the
    // beginning of the text: from 3, the "b" found in 'abcb' is at 4. A start below 1 searches
    // from the beginning, and 0 means not found. kd_isnumeric returns 0 for NULL, not NULL.
    comprobar({
        {"kd_len('abc  ')", "3"},
        {"kd_len('  ab')", "4"},
        {"kd_len('')", "0"},
        {"kd_len(NULL)", "NULL"},
        {"kd_left('Ñandú', 2)", "Ña"},
        {"kd_right('Ñandú', 3)", "ndú"},
        {"kd_left('abc', 10)", "abc"},
        {"kd_right('abc', 0)", ""},
        {"kd_replicate('ab', 3)", "ababab"},
        {"kd_replicate('ab', -1)", "NULL"},
        {"length(kd_space(3))", "3"},
        {"kd_space(-1)", "NULL"},
        {"charindex('B', 'abcb')", "2"},
        {"charindex('b', 'abcb', 3)", "4"},
        {"charindex('ñ', 'AÑO')", "2"},
        {"charindex('', 'abc')", "0"},
        {"charindex(' ', 'a b')", "2"},
        {"charindex('x', 'abc')", "0"},
        {"charindex('a', 'abc', 9)", "0"},
        {"charindex('a', 'abc', -5)", "1"},
        {"charindex(NULL, 'abc')", "NULL"},
        {"kd_isnumeric('12')", "1"},
        {"kd_isnumeric(' 12.5 ')", "1"},
        {"kd_isnumeric('1e5')", "1"},
        {"kd_isnumeric('e5')", "0"},
        {"kd_isnumeric('1e')", "0"},
        {"kd_isnumeric('abc')", "0"},
        {"kd_isnumeric('')", "0"},
        {"kd_isnumeric('$')", "1"},
        {"kd_isnumeric('-')", "1"},
        {"kd_isnumeric('1,000')", "1"},
        {"kd_isnumeric('1.2.3')", "0"},
        {"kd_isnumeric(NULL)", "0"},
        {"kd_isnumeric(12)", "1"},
        {"kd_isnumeric(1.5)", "1"},
    });
}

TEST_P(Motores, RoundingIsHalfAwayFromZero)
{
    // 2.675 and 1.005 have no exact binary form and are stored slightly below the written value,
    // so rounding the raw double would give 2.67 and 1. The cases demand rounding of the decimal
    // digits as written. A negative digit count rounds to the left of the point: 1250 with -2
    // becomes 1300, and -1250 becomes -1300.
    comprobar({
        {"kd_redondear(2.675, 2)", "2.68"},
        {"kd_redondear(1.005, 2)", "1.01"},
        {"kd_redondear(-2.5, 0)", "-3"},
        {"kd_redondear(2.4, 0)", "2"},
        {"kd_redondear(0.5, 0)", "1"},
        {"kd_redondear(0.04, 1)", "0"},
        {"kd_redondear(12.3456, 3)", "12.346"},
        {"kd_redondear(99.96, 1)", "100"},
        {"kd_redondear(1234, -2)", "1200"},
        {"kd_redondear(1250, -2)", "1300"},
        {"kd_redondear(-1250, -2)", "-1300"},
        {"kd_redondear(17, 2)", "17"},
        {"kd_redondear(NULL, 1)", "NULL"},
    });
}

TEST_P(Motores, DateStyles)
{
    // The style fixes the order of day and month: '05/03/2024' under 103 and '03/05/2024' under
    // 101 are both 5 March. Two-digit years split at 50, so 49 is 2049 and 50 is 1950. An ISO text
    // is read as such even under style 103, and digits beyond the millisecond are dropped (.1234
    // becomes .123). A time without a date, or an empty text, falls on 1900-01-01.
    comprobar({
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 103)", "05/03/2024"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 3)", "05/03/24"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 112)", "20240305"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 108)", "14:07:09"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 120)", "2024-03-05 14:07:09"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 121)", "2024-03-05 14:07:09.120"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 23)", "2024-03-05"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 101)", "03/05/2024"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 1)", "03/05/24"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 102)", "2024.03.05"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 104)", "05.03.2024"},
        {"kd_texto_fecha('2024-03-05 14:07:09.120', 105)", "05-03-2024"},
        {"kd_texto_fecha('2024-03-05', 111)", "2024/03/05"},
        {"kd_texto_fecha(NULL, 103)", "NULL"},
        {"kd_fecha_texto('05/03/2024', 103)", "2024-03-05 00:00:00"},
        {"kd_fecha_texto(' 5/3/24 14:07 ', 103)", "2024-03-05 14:07:00"},
        {"kd_fecha_texto('05.03.49', 104)", "2049-03-05 00:00:00"},
        {"kd_fecha_texto('05-03-50', 105)", "1950-03-05 00:00:00"},
        {"kd_fecha_texto('03/05/2024 23:59:59.5', 101)", "2024-03-05 23:59:59.500"},
        {"kd_fecha_texto('20240305', 112)", "2024-03-05 00:00:00"},
        {"kd_fecha_texto('2024/03/05', 111)", "2024-03-05 00:00:00"},
        {"kd_fecha_texto('2024-03-05T10:11:12.1234', 103)", "2024-03-05 10:11:12.123"},
        {"kd_fecha_texto('14:07:09', 108)", "1900-01-01 14:07:09"},
        {"kd_fecha_texto('', 103)", "1900-01-01 00:00:00"},
        {"kd_fecha_texto('05/03/2024 10:00', 0)", "2024-03-05 10:00:00"},
        {"kd_fecha_texto(NULL, 103)", "NULL"},
    });
}

TEST_P(Motores, DateArithmeticCountsAsSqlServer)
{
    // kd_datediff counts the boundaries crossed, not the time elapsed: one second across New Year
    // is 1 year, and 10:59 to 11:00 is 1 hour. Weeks start on Sunday, so Saturday 2024-03-09 to
    // Sunday 03-10 is 1 week, while 03-10 to 03-16 is 0. kd_dateadd holds the day to the end of a
    // shorter month (31 January plus one month is 29 February) and cuts a fractional amount toward
    // zero, so -1.9 days moves back one.
    comprobar({
        {"kd_dateadd('month', 1, '2024-01-31')", "2024-02-29 00:00:00"},
        {"kd_dateadd('year', 1, '2024-02-29 08:00:00')", "2025-02-28 08:00:00"},
        {"kd_dateadd('quarter', -1, '2024-05-31')", "2024-02-29 00:00:00"},
        {"kd_dateadd('day', -1.9, '2024-03-01')", "2024-02-29 00:00:00"},
        {"kd_dateadd('week', 2, '2024-01-01')", "2024-01-15 00:00:00"},
        {"kd_dateadd('hour', 25, '2024-01-01')", "2024-01-02 01:00:00"},
        {"kd_dateadd('second', 30, '2024-01-01 23:59:45')", "2024-01-02 00:00:15"},
        {"kd_dateadd('millisecond', 500, '2024-01-01 00:00:00')", "2024-01-01 00:00:00.500"},
        {"kd_dateadd('day', NULL, '2024-01-01')", "NULL"},
        {"kd_datediff('month', '2024-01-31', '2024-02-01')", "1"},
        {"kd_datediff('year', '2024-12-31 23:59:59', '2025-01-01')", "1"},
        {"kd_datediff('quarter', '2024-03-31', '2024-04-01')", "1"},
        {"kd_datediff('day', '2024-01-01 23:59', '2024-01-02 00:01')", "1"},
        {"kd_datediff('day', '2024-03-10', '2024-03-01')", "-9"},
        {"kd_datediff('week', '2024-03-09', '2024-03-10')", "1"},
        {"kd_datediff('week', '2024-03-10', '2024-03-16')", "0"},
        {"kd_datediff('hour', '2024-01-01 10:59', '2024-01-01 11:00')", "1"},
        {"kd_datediff('minute', '2024-01-01 10:00:59', '2024-01-01 10:01:00')", "1"},
        {"kd_datediff('second', '2024-01-01 10:00:00.900', '2024-01-01 10:00:01.100')", "1"},
        {"kd_datediff('millisecond', '2024-01-01 10:00:00.900', '2024-01-01 10:00:01.100')", "200"},
        {"kd_datepart('year', '2024-03-05 14:07:09.123')", "2024"},
        {"kd_datepart('quarter', '2024-03-05 14:07:09.123')", "1"},
        {"kd_datepart('month', '2024-03-05 14:07:09.123')", "3"},
        {"kd_datepart('dayofyear', '2024-03-05 14:07:09.123')", "65"},
        {"kd_datepart('day', '2024-03-05 14:07:09.123')", "5"},
        {"kd_datepart('week', '2024-03-05 14:07:09.123')", "10"},
        {"kd_datepart('week', '2024-01-06')", "1"},
        {"kd_datepart('week', '2024-01-07')", "2"},
        {"kd_datepart('weekday', '2024-03-05 14:07:09.123')", "3"},
        {"kd_datepart('weekday', '2024-03-10')", "1"},
        {"kd_datepart('hour', '2024-03-05 14:07:09.123')", "14"},
        {"kd_datepart('minute', '2024-03-05 14:07:09.123')", "7"},
        {"kd_datepart('second', '2024-03-05 14:07:09.123')", "9"},
        {"kd_datepart('millisecond', '2024-03-05 14:07:09.123')", "123"},
    });
}

TEST_P(Motores, InvalidArgumentsFailLikeSqlServer)
{
    // Each of these must raise an error on both engines rather than return NULL or a guess. A
    // negative count for kd_left is therefore treated differently from one for kd_replicate or
    // kd_space, which TextFunctions expects to give NULL.
    for (const char *sql :
         {"SELECT kd_left('abc', -1)", "SELECT kd_right('abc', -1)",
          "SELECT kd_fecha_texto('31/02/2024', 103)", "SELECT kd_fecha_texto('05/03/2024', 7)",
          "SELECT kd_fecha_texto('ayer', 103)", "SELECT kd_fecha_texto('25:00', 108)",
          "SELECT kd_texto_fecha('2024-01-01', 999)", "SELECT kd_dateadd('fortnight', 1, '2024-01-01')",
          "SELECT kd_datediff('fortnight', '2024-01-01', '2024-01-02')", "SELECT kd_datepart('day', 'ayer')"})
        EXPECT_FALSE(error(QString::fromUtf8(sql)).isEmpty()) << sql;
}

// "+" of T-SQL: kd_sumar on SQLite, operators of kd on PostgreSQL.
TEST_P(Motores, PlusConcatenatesTextsAndAddsNumbers)
{
    // Two spellings of one operation: SQLite's "+" is always numeric and cannot be redefined, so
    // the sum is a function call there, while PostgreSQL lets operators be defined for more types.
    struct Suma {
        const char *sqlite, *postgres, *esperado;
    };
    // Two texts concatenate; a number on either side makes it arithmetic, so '1' and 1 give 2.
    // Adding 1 to a date moves it one day, from 31 January to 1 February with the hour kept.
    // SQLite has no date type and must recognise the date in the text, whereas PostgreSQL is told
    // by the timestamp literal. The cases with codigo cover a typed column on the left, on the
    // right and on both sides.
    const Suma casos[] = {
        {"kd_sumar('a', 'b')", "'a' + 'b'", "ab"},
        {"kd_sumar('1', 1)", "'1' + 1", "2"},
        {"kd_sumar(1, 2)", "1 + 2", "3"},
        {"kd_sumar(1.5, 1)", "1.5 + 1", "2.5"},
        {"kd_sumar(NULL, 'a')", "NULL + 'a'", "NULL"},
        {"kd_sumar('2024-01-31 10:00:00', 1)", "timestamp '2024-01-31 10:00:00' + 1", "2024-02-01 10:00:00"},
        {"kd_sumar(codigo, 'x')", "codigo + 'x'", "Abx"},
        {"kd_sumar('x', codigo)", "'x' + codigo", "xAb"},
        {"kd_sumar(codigo, codigo)", "codigo + codigo", "AbAb"},
        {"kd_sumar(kd_left(codigo, 1), '-')", "kd_left(codigo, 1) + '-'", "A-"},
    };
    crearTabla(QStringLiteral("t"), {{QStringLiteral("codigo"), QStringLiteral("varchar(10)")}});
    // Exactly one row, so each SELECT ... FROM t below returns a single value, with or without the
    // column in the expression.
    ejecutar(QStringLiteral("INSERT INTO t VALUES ('Ab')"));
    for (const Suma &c : casos) {
        const QString sql = QString::fromUtf8(pg() ? c.postgres : c.sqlite);
        EXPECT_EQ(valor(QStringLiteral("SELECT %1 FROM t").arg(sql)), QString::fromUtf8(c.esperado))
            << sql.toStdString();
    }
    // A text that is no number fails as SQL Server's conversion does; the result of "+" on
    // PostgreSQL still compares without regard to case.
    EXPECT_FALSE(
        error(pg() ? QStringLiteral("SELECT 'abc' + 1") : QStringLiteral("SELECT kd_sumar('abc', 1)"))
            .isEmpty());
    // The row holds 'Ab', so the sum is 'Abx'; it has to equal 'ABX  ' in spite of the case and
    // the two trailing blanks.
    if (pg()) {
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM t WHERE codigo + 'x' = 'ABX  '")), u"1");
    }
}

// Text columns compare without regard to case and ignore trailing blanks; accents count.
TEST_P(Motores, TextColumnsCompareAsSqlServer)
{
    crearTabla(QStringLiteral("t"), {{QStringLiteral("codigo"), QStringLiteral("varchar(10)")},
                                     {QStringLiteral("nota"), QStringLiteral("text")},
                                     {QStringLiteral("fecha"), QStringLiteral("datetime")}});
    // Six rows chosen to separate the rules: 'ABC  ' for case and trailing blanks, 'Ábc' for
    // accents, ' abc' for a leading blank, which does count, and 'A%C' for a literal percent sign.
    // Changing a row changes the expected counts below.
    ejecutar(
        QStringLiteral("INSERT INTO t (codigo, nota, fecha) VALUES ('abc', 'Ñandú', '2024-01-31 00:00:00'), "
                       "('ABC  ', 'ñandu', '2024-01-31 10:00:00'), ('Ábc', NULL, NULL), ('abd', NULL, NULL), "
                       "(' abc', NULL, NULL), ('A%C', NULL, NULL)"));
    // Each figure is the number of matching rows. Equality ignores trailing blanks but LIKE does
    // not: codigo = 'abc' finds 'abc' and 'ABC  ', while LIKE 'a%c' finds 'abc' and 'A%C' and
    // leaves out 'ABC  ', which ends in blanks. A date without a time means midnight, so fecha =
    // '2024-01-31' matches one of the two rows of that day. Rows with NULL match no condition on
    // that column.
    const ValorEsperado casos[] = {
        {"codigo = 'abc'", "2"},         {"codigo = 'ABC   '", "2"},
        {"'abc ' = codigo", "2"},        {"codigo <> 'abc'", "4"},
        {"codigo < 'abd'", "4"},         {"codigo >= 'ABD '", "2"},
        {"codigo IN ('ABC', 'x')", "2"}, {"codigo = 'ábc'", "1"},
        {"nota = 'ÑANDÚ'", "1"},         {"codigo LIKE 'ab%'", "3"},
        {"codigo LIKE 'á%'", "1"},       {"codigo LIKE '_bc'", "2"},
        {"codigo LIKE 'a%c'", "2"},      {"codigo LIKE 'a!%c' ESCAPE '!'", "1"},
        {"codigo NOT LIKE '%b%'", "1"},  {"nota LIKE '%ANDÚ'", "1"},
        {"fecha = '2024-01-31'", "1"},   {"fecha <= '2024-01-31'", "1"},
        {"fecha > '2024-01-31'", "1"},   {"fecha BETWEEN '2024-01-31' AND '2024-01-31 10:00'", "2"},
    };
    for (const ValorEsperado &c : casos)
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM t WHERE ") + QString::fromUtf8(c.expresion)),
                  QString::fromUtf8(c.esperado))
            << c.expresion;
}

TEST_P(Motores, SortOrderFoldsCaseByCodePoint)
{
    crearTabla(QStringLiteral("t"), {{QStringLiteral("codigo"), QStringLiteral("varchar(10)")}});
    ejecutar(QStringLiteral("INSERT INTO t VALUES ('b'), ('A'), (' c'), ('á'), ('Z'), ('  9')"));
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT codigo FROM t ORDER BY codigo")));
    QStringList orden;
    while (q.next())
        orden << q.value(0).toString();
    // Blanks come before digits and letters, so '  9' precedes ' c' at the second character. With
    // case folded, "b" goes before "Z", which plain byte order would reverse. The accented letter
    // follows the whole unaccented alphabet because its code point is higher; a linguistic
    // collation would place it next to "A".
    EXPECT_EQ(orden, QStringList({QStringLiteral("  9"), QStringLiteral(" c"), QStringLiteral("A"),
                                  QStringLiteral("b"), QStringLiteral("Z"), QStringLiteral("á")}));
}

TEST_P(Motores, SetsInLikePatternsOnSqlite)
{
    if (pg())
        GTEST_SKIP() << "LIKE de PostgreSQL no tiene conjuntos";
    // A bracket that is never closed stands for itself, so '[x' matches '[x'. The backslashes are
    // doubled for C++ only; SQL receives 'a\_c' ESCAPE '\', in which the underscore is literal and
    // no longer matches any character. A NULL pattern gives NULL, not 0.
    comprobar({
        {"'Bx' LIKE '[ab]%'", "1"},
        {"'cx' LIKE '[a-b]%'", "0"},
        {"'cx' LIKE '[^ab]x'", "1"},
        {"'[x' LIKE '[x'", "1"},
        {"'a_c' LIKE 'a\\_c' ESCAPE '\\'", "1"},
        {"'abc' LIKE 'a\\_c' ESCAPE '\\'", "0"},
        {"'abc' LIKE NULL", "NULL"},
    });
    // The escape must be a single character; a longer one is an error.
    EXPECT_FALSE(error(QStringLiteral("SELECT 'a' LIKE 'a' ESCAPE 'xy'")).isEmpty());
}

// A declared text length is metadata: a longer value is stored whole, never refused or cut.
TEST_P(Motores, LongerTextThanDeclaredIsStoredWhole)
{
    crearTabla(QStringLiteral("t"), {{QStringLiteral("codigo"), QStringLiteral("varchar(5)")},
                                     {QStringLiteral("letra"), QStringLiteral("nchar(1)")},
                                     {QStringLiteral("nota"), QStringLiteral("nvarchar(max)")}});
    // 'ñandú' fits varchar(5) exactly when counted in characters, though it takes seven bytes in
    // UTF-8. The 5000 characters exercise a column declared with max.
    ejecutar(QStringLiteral("INSERT INTO t VALUES ('ñandú', 'x', '%1')").arg(QString(5000, u'z')));
    ejecutar(QStringLiteral("INSERT INTO t (codigo, letra) VALUES ('123456', 'xy')"));
    // Checks both columns at once: had codigo been cut to '12345', the WHERE would find no row and
    // valor() would return its error text; had letra been cut, the result would be "x".
    EXPECT_EQ(valor(QStringLiteral("SELECT letra FROM t WHERE codigo = '123456'")), u"xy");
}

// A statement that fires a trigger keeps a journal of its own on SQLite: in memory, not in a file
// made and removed for each statement (which made every header or application cost several times
// its row).
TEST_P(Motores, StatementJournalsStayInMemoryOnSqlite)
{
    if (pg())
        GTEST_SKIP() << "PostgreSQL keeps no journal per statement";
    // SQLite reports 2 for MEMORY. The setting belongs to the connection and is not stored in the
    // database, so each connection has to be given it when it is prepared.
    EXPECT_EQ(valor(QStringLiteral("PRAGMA temp_store")), u"2");
}

// A text key: 'A1 ' and 'a1' are one key, and a lookup with trailing blanks still uses an index.
TEST_P(Motores, TextKeysIgnoreCaseAndTrailingBlanks)
{
    crearTabla(QStringLiteral("art"),
               {{QStringLiteral("codigo"), QStringLiteral("varchar(25)")},
                {QStringLiteral("nombre"), QStringLiteral("varchar(50)")}},
               QStringLiteral("CONSTRAINT pk_art PRIMARY KEY (codigo)"));
    ejecutar(QStringLiteral("INSERT INTO art VALUES ('A1', 'uno')"));
    // The primary key must refuse this row, because the new key differs from 'A1' only in case and
    // a trailing blank.
    EXPECT_FALSE(error(QStringLiteral("INSERT INTO art VALUES ('a1 ', 'otro')")).isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT nombre FROM art WHERE codigo = 'a1   '")), u"uno");
    // What follows reads a PostgreSQL query plan, so SQLite stops here.
    if (!pg())
        return;
    // With a single row the planner would read the whole table whatever indexes exist. Five
    // thousand rows and the ANALYZE after them make the index the cheaper choice. The keys are
    // numbers padded on the left to 25 characters, so their leading blanks are part of the key.
    ejecutar(
        QStringLiteral("INSERT INTO art SELECT lpad(g::text, 25), 'n' || g FROM generate_series(1, 5000) g"));
    ejecutar(QStringLiteral("ANALYZE art"));
    QSqlQuery q(db());
    // The width of 25 in arg() pads on the left exactly as lpad() did when the keys were inserted;
    // the three blanks after it are the trailing ones the comparison must ignore.
    ASSERT_TRUE(q.exec(QStringLiteral("EXPLAIN SELECT nombre FROM art WHERE codigo = '%1   '")
                           .arg(QStringLiteral("4321"), 25)));
    QString plan;
    while (q.next())
        plan += q.value(0).toString() + u'\n';
    // The index expected is the companion with the _kd suffix. The one behind the constraint holds
    // the raw column and cannot serve a comparison that ignores case and trailing blanks.
    EXPECT_TRUE(plan.contains(u"Index Scan using pk_art_kd")) << plan.toStdString();
    EXPECT_EQ(
        valor(
            QStringLiteral("SELECT nombre FROM art WHERE codigo = '%1   '").arg(QStringLiteral("4321"), 25)),
        u"n4321");
}

TEST_P(Motores, ExplicitCastsCutAndRound)
{
    struct Cast {
        const char *expresion, *tipo, *esperado;
    };
    // An explicit cast changes the value, unlike storing into a column: varchar(3) cuts 'abcdef'
    // to 'abc'. decimal and money round (2.675 to 2.68, 1234.56789 to four decimals), while int
    // drops the fraction toward zero, so -2.7 becomes -2 and not -3. '05/03/2024' is read with the
    // day first.
    const Cast casos[] = {
        {"'abcdef'", "varchar(3)", "abc"},
        {"12.5", "varchar(10)", "12.5"},
        {"2.675", "decimal(10,2)", "2.68"},
        {"1234.56789", "money", "1234.5679"},
        {"-2.7", "int", "-2"},
        {"'  12 '", "int", "12"},
        {"5", "bit", "1"},
        {"0", "bit", "0"},
        {"'2024-03-05 10:00:00'", "date", "2024-03-05"},
        {"'05/03/2024'", "datetime", "2024-03-05 00:00:00"},
        {"NULL", "varchar(5)", "NULL"},
    };
    for (const Cast &c : casos) {
        const QString sql =
            interno::expresionCast(QString::fromUtf8(c.expresion), QString::fromUtf8(c.tipo), motor());
        EXPECT_EQ(valor(QStringLiteral("SELECT ") + sql), QString::fromUtf8(c.esperado)) << sql.toStdString();
    }
    // Text cut by a cast still compares as text of the system does.
    EXPECT_EQ(valor(QStringLiteral("SELECT CASE WHEN %1 = 'ABC' THEN 1 ELSE 0 END")
                        .arg(interno::expresionCast(QStringLiteral("'abcdef'"), QStringLiteral("varchar(3)"),
                                                    motor()))),
              u"1");
}

// Every column type reads back as its ADO type, from what the engine reports for the column.
TEST_P(Motores, DeclaredTypesReadBackAsAdoTypes)
{
    struct Tipo {
        const char *tsql;
        TipoAdo ado;
    };
    // The position in this table names the column (c0, c1 and so on) and is used to find the
    // expected values again, so rows can be added anywhere. Text types report their declared
    // length and the numeric ones a fixed size: decimal(18, 4) and numeric(10,2) both give 19.
    const Tipo tipos[] = {
        {"varchar(50)", {200, 50}},
        {"nvarchar(20)", {202, 20}},
        {"char(4)", {129, 4}},
        {"nchar(3)", {130, 3}},
        {"text", {201, 2147483647}},
        {"ntext", {203, 1073741823}},
        {"varchar(max)", {201, 2147483647}},
        {"nvarchar(max)", {203, 1073741823}},
        {"int", {3, 4}},
        {"smallint", {2, 2}},
        {"tinyint", {17, 1}},
        {"bigint", {20, 8}},
        {"bit", {11, 2}},
        {"money", {6, 8}},
        {"smallmoney", {6, 4}},
        {"decimal(18, 4)", {131, 19}},
        {"numeric(10,2)", {131, 19}},
        {"float", {5, 8}},
        {"real", {4, 4}},
        {"datetime", {135, 16}},
        {"smalldatetime", {135, 16}},
        {"date", {133, 6}},
        {"image", {205, 2147483647}},
    };
    QList<std::pair<QString, QString>> columnas;
    // The number is taken from the list's size before the append, so the first column is c0.
    for (const Tipo &t : tipos)
        columnas.append({QStringLiteral("c%1").arg(columnas.size()), QString::fromUtf8(t.tsql)});
    crearTabla(QStringLiteral("tipos"), columnas);
    QSqlQuery q(db());
    // On PostgreSQL the type's name is read from the catalog, where a column over a domain shows
    // the domain's own name, and that name carries the length. attnum > 0 leaves out the system
    // columns every table has.
    ASSERT_TRUE(q.exec(
        pg() ? QStringLiteral("SELECT a.attname, t.typname FROM pg_attribute a JOIN pg_type t ON t.oid = "
                              "a.atttypid WHERE a.attrelid = 'tipos'::regclass AND a.attnum > 0")
             : QStringLiteral("SELECT name, type FROM pragma_table_info('tipos')")));
    // Counts the columns read, so that a query returning no rows cannot let the test pass without
    // comparing anything.
    int vistos = 0;
    while (q.next()) {
        // Takes the index from the column's name, "c7" giving 7, because the query does not ask
        // for any order.
        const int i = q.value(0).toString().mid(1).toInt();
        const TipoAdo t = SqlDialecto::tipoAdoDeclarado(q.value(1).toString(), motor());
        EXPECT_EQ(t.tipo, tipos[i].ado.tipo) << tipos[i].tsql << " → " << q.value(1).toString().toStdString();
        EXPECT_EQ(t.tamano, tipos[i].ado.tamano)
            << tipos[i].tsql << " → " << q.value(1).toString().toStdString();
        ++vistos;
    }
    EXPECT_EQ(vistos, int(std::size(tipos)));
}

TEST_P(Motores, GetdateReadsTheClock)
{
    if (pg()) { // the server's clock: the statement's time
        EXPECT_EQ(valor(QStringLiteral("SELECT kd_getdate() = LOCALTIMESTAMP(3)")), u"1");
        return;
    }
    // A fixed time with 250 ms on a leap day, which shows that the milliseconds reach the SQL
    // text.
    SqlDialecto::fijarRelojSQLite([] { return QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 250)); });
    EXPECT_EQ(valor(QStringLiteral("SELECT kd_getdate()")), u"2024-02-29 23:59:58.250");
    // An empty function removes the fixed time. Without this line the next reading would still be
    // 29 February instead of the time set by RelojFalso.
    SqlDialecto::fijarRelojSQLite({});
    RelojFalso reloj(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    EXPECT_EQ(valor(QStringLiteral("SELECT kd_getdate()")), u"2024-03-15 10:30:00");
}

// PostgreSQL: the operators that make plain text compare as the columns come before pg_catalog on
// the search_path; the types of pg_catalog still win over kd's domains of the same name.
TEST_P(Motores, CatalogTypesStayFirstOnPostgres)
{
    if (!pg())
        GTEST_SKIP() << "solo PostgreSQL";
    // comprobar() only puts SELECT in front, so an expression may bring its own FROM, as the last
    // one does. The boolean results read as "1" through valor().
    comprobar({
        {"pg_typeof(CAST('a' AS text)) = 'pg_catalog.text'::regtype", "1"},
        {"pg_typeof(CAST(1 AS money)) = 'pg_catalog.money'::regtype", "1"},
        {"rtrim('Ab  ') = 'aB' AND 'x' || 'Y' LIKE 'xy'", "1"},
        {"count(*) FROM pg_class WHERE relname = 'pg_class'", "1"},
    });
}

// PostgreSQL: what indicesTextoPg() does to the indexes of a table.
TEST_P(Motores, TextIndexesFollowTheConstraints)
{
    if (!pg())
        GTEST_SKIP() << "solo PostgreSQL";
    // crearTabla() already runs indicesTextoPg() once here, which covers pk_t and uq_t but not the
    // two indexes created below.
    crearTabla(QStringLiteral("t"),
               {{QStringLiteral("a"), QStringLiteral("varchar(10)")},
                {QStringLiteral("b"), QStringLiteral("int")},
                {QStringLiteral("c"), QStringLiteral("varchar(10)")}},
               QStringLiteral("CONSTRAINT pk_t PRIMARY KEY (a, b), CONSTRAINT uq_t UNIQUE (c)"));
    ejecutar(QStringLiteral("CREATE INDEX ix_t ON t (c DESC, b)"));
    ejecutar(QStringLiteral("CREATE INDEX ix_b ON t (b)"));
    ejecutar(interno::indicesTextoPg(QStringLiteral("t")));
    ejecutar(interno::indicesTextoPg(QStringLiteral("t"))); // a second run changes nothing
    // Lists name and definition in name order. The schema prefix is removed because it belongs to
    // this connection's own schema and would not match a constant text.
    auto indices = [this] {
        QSqlQuery q(db());
        q.exec(QStringLiteral(
            "SELECT indexname || ': ' || indexdef FROM pg_indexes WHERE schemaname = current_schema() "
            "AND tablename = 't' ORDER BY indexname"));
        QStringList r;
        while (q.next())
            r << q.value(0).toString().replace(m_esquema + u'.', QString());
        return r.join(u'\n').toStdString();
    };
    // An index that backs a constraint stays as it was and gains a unique companion ending in _kd
    // over the trimmed, case-insensitive value. A plain index with a text column, ix_t, keeps its
    // name and its DESC but has that column replaced by the expression. ix_b holds no text and is
    // left alone.
    EXPECT_EQ(indices(),
              "ix_b: CREATE INDEX ix_b ON t USING btree (b)\n"
              "ix_t: CREATE INDEX ix_t ON t USING btree (((rtrim((c)::text))::citext) DESC, b)\n"
              "pk_t: CREATE UNIQUE INDEX pk_t ON t USING btree (a, b)\n"
              "pk_t_kd: CREATE UNIQUE INDEX pk_t_kd ON t USING btree (((rtrim((a)::text))::citext), b)\n"
              "uq_t: CREATE UNIQUE INDEX uq_t ON t USING btree (c)\n"
              "uq_t_kd: CREATE UNIQUE INDEX uq_t_kd ON t USING btree (((rtrim((c)::text))::citext))");
    // Dropping the constraint takes uq_t with it, but not uq_t_kd, which is an index of its own;
    // the next run of indicesTextoPg() has to remove it, or it would go on refusing duplicates.
    ejecutar(QStringLiteral("ALTER TABLE t DROP CONSTRAINT uq_t"));
    ejecutar(interno::indicesTextoPg(QStringLiteral("t")));
    const std::string quedan = indices();
    // Searching for "uq_t" covers both names, since the companion's begins with it.
    EXPECT_EQ(quedan.find("uq_t"), std::string::npos) << quedan;
    EXPECT_NE(quedan.find("pk_t_kd"), std::string::npos) << quedan;
    // A domain asked for twice, or by two sessions, is created once.
    EXPECT_EQ(valor(QStringLiteral("SELECT kd.asegurar_dominio('varchar', 10, 0)")), u"kd.varchar_10");
    // A type name with anything else in it must raise an error, because the name becomes part of a
    // type's definition.
    EXPECT_FALSE(
        error(QStringLiteral("SELECT kd.asegurar_dominio('varchar; DROP TABLE t', 10, 0)")).isEmpty());
}

// Runs every TEST_P above once per engine. The suffix gives names such as
// Motor/Motores.DateStyles/SQLite, which can be used to filter by engine.
INSTANTIATE_TEST_SUITE_P(Motor, Motores, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor> &i) {
                             return std::string(nombreMotor(i.param));
                         });

// ---- Without an engine ------------------------------------------------------------------------

TEST(SqlDialectoTipos, ColumnsInEachEnginesDdl)
{
    struct Columna {
        const char *tsql, *sqlite, *postgres, *previo;
    };
    // Case, brackets and inner blanks do not matter, and a missing size takes a default: nchar
    // becomes 1 and decimal becomes 18,0. VARCHAR(MAX) is quoted for SQLite because its grammar
    // takes only numbers inside a type's parentheses. The last field is the statement PostgreSQL
    // needs beforehand, empty when the type has no size to create a domain for.
    const Columna casos[] = {
        {"varchar(50)", "VARCHAR(50) COLLATE KDCI", "kd.varchar_50",
         "SELECT kd.asegurar_dominio('varchar', 50, 0)"},
        {"[nchar]", "NCHAR(1) COLLATE KDCI", "kd.nchar_1", "SELECT kd.asegurar_dominio('nchar', 1, 0)"},
        {"NUMERIC (18, 4)", "NUMERIC(18,4)", "kd.numeric_18_4",
         "SELECT kd.asegurar_dominio('numeric', 18, 4)"},
        {"decimal", "DECIMAL(18,0)", "kd.decimal_18_0", "SELECT kd.asegurar_dominio('decimal', 18, 0)"},
        {"varchar(MAX)", "\"VARCHAR(MAX)\" COLLATE KDCI", "kd.text", ""},
        {"datetime", "DATETIME COLLATE KDFECHA", "kd.datetime", ""},
        {"float(24)", "REAL", "kd.real", ""},
        {"integer", "INT", "integer", ""},
        {"sysname", "NVARCHAR(128) COLLATE KDCI", "kd.nvarchar_128",
         "SELECT kd.asegurar_dominio('nvarchar', 128, 0)"},
    };
    for (const Columna &c : casos) {
        const auto lite =
            interno::columnaDdl(QString::fromUtf8(c.tsql), QStringLiteral("NOMBRE"), Motor::SQLite);
        EXPECT_EQ(lite.tipo, QString::fromUtf8(c.sqlite)) << c.tsql;
        EXPECT_TRUE(lite.previos.isEmpty());
        const auto pg =
            interno::columnaDdl(QString::fromUtf8(c.tsql), QStringLiteral("NOMBRE"), Motor::PostgreSQL);
        EXPECT_EQ(pg.tipo, QString::fromUtf8(c.postgres)) << c.tsql;
        EXPECT_EQ(pg.previos.join(u';'), QString::fromUtf8(c.previo)) << c.tsql;
        // The flag must mark text types only. datetime also carries a collation on SQLite, so the
        // presence of COLLATE would not be a valid test for it.
        EXPECT_EQ(lite.esTexto, pg.tipo.contains(u"char") || pg.tipo == u"kd.text") << c.tsql;
    }
    // The column's name does not enter its type.
    EXPECT_EQ(
        interno::columnaDdl(QStringLiteral("char(2)"), QStringLiteral("[Mi \"col\"]"), Motor::SQLite).tipo,
        QStringLiteral("CHAR(2) COLLATE KDCI"));
    // Refused on both engines: a zero length, a size on a type that takes none, an unknown type, a
    // precision that is too large, a scale above the precision and an unclosed parenthesis. They
    // throw instead of falling back to some other type.
    for (const char *malo :
         {"varchar(0)", "int(4)", "geometry", "decimal(40,2)", "decimal(5,6)", "money(2)", "varchar(50"})
        for (Motor m : {Motor::SQLite, Motor::PostgreSQL})
            EXPECT_THROW(interno::columnaDdl(QString::fromUtf8(malo), QStringLiteral("x"), m),
                         std::invalid_argument)
                << malo;
}

TEST(SqlDialectoTipos, EngineTypeNamesWithoutADomain)
{
    struct Declarado {
        Motor motor;
        const char *declarado;
        TipoAdo ado;
    };
    // {0, 0} means the type is not recognised, whereas {200, 0} is a known text type whose length
    // the name does not tell. A length comes only from a numeric suffix: kd.varchar_30 gives 30
    // and varchar_x is not recognised. Such names count on PostgreSQL only, so varchar_30 is
    // unknown on SQLite.
    const Declarado casos[] = {
        {Motor::PostgreSQL, "int2", {2, 2}},
        {Motor::PostgreSQL, "int4", {3, 4}},
        {Motor::PostgreSQL, "int8", {20, 8}},
        {Motor::PostgreSQL, "numeric", {131, 19}},
        {Motor::PostgreSQL, "float4", {4, 4}},
        {Motor::PostgreSQL, "float8", {5, 8}},
        {Motor::PostgreSQL, "citext", {202, 0}},
        {Motor::PostgreSQL, "varchar", {200, 0}},
        {Motor::PostgreSQL, "bpchar", {129, 0}},
        {Motor::PostgreSQL, "timestamp", {135, 16}},
        {Motor::PostgreSQL, "timestamptz", {135, 16}},
        {Motor::PostgreSQL, "date", {133, 6}},
        {Motor::PostgreSQL, "bool", {11, 2}},
        {Motor::PostgreSQL, "bytea", {205, 2147483647}},
        {Motor::PostgreSQL, "kd.varchar_30", {200, 30}},
        {Motor::PostgreSQL, "interval", {0, 0}},
        {Motor::PostgreSQL, "varchar_x", {0, 0}},
        {Motor::SQLite, "INTEGER", {3, 4}},
        {Motor::SQLite, "BLOB", {205, 2147483647}},
        {Motor::SQLite, "NUMERIC", {131, 19}},
        {Motor::SQLite, "DOUBLE", {5, 8}},
        {Motor::SQLite, "", {0, 0}},
        {Motor::SQLite, "GEOMETRY", {0, 0}},
        {Motor::SQLite, "varchar_30", {0, 0}},
    };
    for (const Declarado &c : casos) {
        const TipoAdo t = SqlDialecto::tipoAdoDeclarado(QString::fromUtf8(c.declarado), c.motor);
        EXPECT_EQ(t.tipo, c.ado.tipo) << c.declarado;
        EXPECT_EQ(t.tamano, c.ado.tamano) << c.declarado;
    }
}

TEST(SqlDialectoFechas, IsoTextAndUnits)
{
    // UTC keeps the additions below free of daylight saving changes, so the expected times do not
    // depend on the machine's zone.
    const QDateTime d(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    struct Iso {
        const char *texto;
        std::optional<QDateTime> fecha;
    };
    // Missing parts count as zero: a date alone is d less its 14 h 7 min 9 s, that is, midnight.
    // The reader is strict and takes ISO forms only. 30 February, hour 24, a day-first date, a
    // stray character at the end and an empty text all give nullopt, though kd_fecha_texto accepts
    // day-first and empty texts.
    const Iso casos[] = {
        {"2024-03-05 14:07:09", d},
        {"2024-03-05T14:07:09.000", d},
        {" 20240305 14:07:09 ", d},
        {"2024-03-05", d.addSecs(-(14 * 3600 + 7 * 60 + 9))},
        {"2024-03-05 14:07", d.addSecs(-9)},
        {"2024-03-05 14:07:09.5", d.addMSecs(500)},
        {"2024-02-30", std::nullopt},
        {"2024-03-05 24:00", std::nullopt},
        {"05/03/2024", std::nullopt},
        {"2024-03-05x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Iso &c : casos)
        EXPECT_EQ(interno::leerFechaIso(QString::fromUtf8(c.texto)), c.fecha) << c.texto;

    EXPECT_EQ(interno::textoFechaHora(d), u"2024-03-05 14:07:09");
    // Milliseconds are written only when they are not zero, padded to three digits, so 7 ms reads
    // .007 and not .7.
    EXPECT_EQ(interno::textoFechaHora(d.addMSecs(7)), u"2024-03-05 14:07:09.007");

    // Short names close to each other stand for different units: "m" is month but "mi" and "n" are
    // minute, and "d", "dy" and "dw" are three different ones. Case and surrounding blanks are
    // ignored, and an unknown name gives an empty text instead of an exception.
    const std::pair<const char *, const char *> unidades[] = {
        {"yyyy", "year"}, {"QQ", "quarter"},     {"m", "month"},   {"dy", "dayofyear"}, {"d", "day"},
        {"wk", "week"},   {"dw", "weekday"},     {"hh", "hour"},   {"mi", "minute"},    {"n", "minute"},
        {"ss", "second"}, {"ms", "millisecond"}, {" Day ", "day"}, {"fortnight", ""},
    };
    for (const auto &[alias, canonica] : unidades)
        EXPECT_EQ(interno::unidadFecha(QString::fromUtf8(alias)), QString::fromUtf8(canonica)) << alias;
}

} // namespace
