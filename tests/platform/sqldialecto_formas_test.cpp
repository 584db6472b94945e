// Translations kept by the form of a statement: for every pair of texts that differ only in their
// values, the second one, translated through the form the first one left, gives exactly what its
// own plain translation gives, on both engines (no database needed).
#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_interno.h"

#include <gtest/gtest.h>

namespace {

using SqlDialecto::Instruccion;
using SqlDialecto::Motor;

QStringList camposDeInstrucciones(const QList<Instruccion> &lista)
{
    QStringList r;
    for (const Instruccion &i : lista) {
        r << QString::number(int(i.tipo)) + u'|' + i.sql + u'|' + QString::number(i.lectura) + u'|' +
                 i.guarda + u'|' + QString::number(i.negada);
        r << camposDeInstrucciones(i.entonces) << QStringLiteral("sino") << camposDeInstrucciones(i.sino);
    }
    return r;
}

// Every field, the marked translation and the values apart included.
QStringList todo(const QList<Instruccion> &lista)
{
    QStringList r;
    for (const Instruccion &i : lista) {
        r << QString::number(int(i.tipo)) + u'|' + i.sql + u'|' + QString::number(i.lectura) + u'|' +
                 i.guarda + u'|' + QString::number(i.negada) + u'|' + i.sqlMarcado + u'|' +
                 i.literales.join(u'\u0001');
        r << todo(i.entonces) << QStringLiteral("sino") << todo(i.sino);
    }
    return r;
}

class Formas : public ::testing::TestWithParam<Motor> {};

TEST_P(Formas, LosValoresDeUnaFormaDanLaMismaTraduccionQueElTextoSolo)
{
    const Motor m = GetParam();
    // Pairs with one form: the values change, including the ones whose place changes the translation
    // (CONVERT's style, DATEADD's unit, varchar's length, TOP), texts with apostrophes, N'...',
    // numbers with decimals, dates, LIKE patterns and a table of literal rows.
    const std::pair<const char *, const char *> pares[] = {
        {"INSERT INTO T (A, B, C, D) VALUES (1, N'x', 3.5, GETDATE())",
         "INSERT INTO T (A, B, C, D) VALUES (22, N'O''Brien', 14.25, GETDATE())"},
        {"SELECT CONVERT(varchar(10), F, 103) FROM T WHERE A = 'x'",
         "SELECT CONVERT(varchar(10), F, 112) FROM T WHERE A = 'y'"},
        {"SELECT DATEADD(day, 1, F) FROM T WHERE B >= '2024-01-01'",
         "SELECT DATEADD(month, 2, F) FROM T WHERE B >= '2024-02-01 10:00'"},
        {"SELECT CAST(A AS varchar(5)) FROM T WHERE C IN (1, 2, 3)",
         "SELECT CAST(A AS varchar(9)) FROM T WHERE C IN (4, 5, 6)"},
        {"SELECT TOP 5 A FROM T WHERE B LIKE 'a%' ORDER BY A",
         "SELECT TOP 7 A FROM T WHERE B LIKE '[b-c]_' ORDER BY A"},
        {"SELECT A + 'x', B + 1 FROM T WHERE C BETWEEN 1 AND 10",
         "SELECT A + 'y', B + 2 FROM T WHERE C BETWEEN 3 AND 4.5"},
        {"UPDATE T SET A = 'p', B = B - 1 WHERE C = 'q' AND D <> 2",
         "UPDATE T SET A = '', B = B - 100 WHERE C = 'r''s' AND D <> 3"},
        {"SELECT CASE WHEN A = 'a' THEN 1 ELSE 'b' END FROM T",
         "SELECT CASE WHEN A = 'zz' THEN 2 ELSE 'c' END FROM T"},
        {"SELECT A FROM T WHERE A IN (SELECT c FROM (VALUES ('a'), ('b')) AS l(c))",
         "SELECT A FROM T WHERE A IN (SELECT c FROM (VALUES ('d'), ('e')) AS l(c))"},
    };
    for (const auto &[primero, segundo] : pares) {
        const QString a = QString::fromUtf8(primero);
        const QString b = QString::fromUtf8(segundo);
        EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducirPorForma(a, m)),
                  camposDeInstrucciones(SqlDialecto::interno::traducir(a, m)))
            << primero;
        EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducirPorForma(b, m)),
                  camposDeInstrucciones(SqlDialecto::interno::traducir(b, m)))
            << segundo;
        // Once more, now that the form is known.
        EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducirPorForma(b, m)),
                  camposDeInstrucciones(SqlDialecto::interno::traducir(b, m)))
            << segundo;
    }
}

// On SQLite an INSERT, UPDATE or DELETE of a form also comes with its marked translation and its
// values apart, each value where a "?" stands; a statement with markers of its own, one where a number
// may be a place (ORDER BY, GROUP BY) and a read have none (PostgreSQL: see the next test).
TEST_P(Formas, LasEscriturasDeUnaFormaEnSQLiteTraenSusValoresAparte)
{
    const Motor m = GetParam();
    const auto una = [&](const char *sql) {
        const QList<Instruccion> r = SqlDialecto::interno::traducirPorForma(QString::fromUtf8(sql), m);
        EXPECT_EQ(r.size(), 1) << sql;
        return r.isEmpty() ? Instruccion() : r.constFirst();
    };
    for (int vez = 0; vez < 2; ++vez) {
        const Instruccion i = una("INSERT INTO TF (A, B, C) VALUES (N'O''Brien', -3, 12.5)");
        if (m == Motor::PostgreSQL) {
            EXPECT_TRUE(i.sqlMarcado.isEmpty());
            continue;
        }
        EXPECT_EQ(i.sqlMarcado.count(u'?'), 3) << i.sqlMarcado.toStdString();
        EXPECT_FALSE(i.sqlMarcado.contains(u"Brien"));
        EXPECT_EQ(i.literales,
                  (QStringList{QStringLiteral("'O''Brien'"), QStringLiteral("3"), QStringLiteral("12.5")}));
        EXPECT_EQ(una("UPDATE TF SET B = B + 1 WHERE A = 'x'").literales,
                  (QStringList{QStringLiteral("1"), QStringLiteral("'x'")}));
    }
    for (const char *sin :
         {"INSERT INTO TF (A, B) VALUES (?, 1)", "INSERT INTO TF (A) SELECT A FROM TG ORDER BY A, 1",
          "SELECT A FROM TF WHERE B = 1"}) {
        EXPECT_TRUE(una(sin).sqlMarcado.isEmpty()) << sin;
        EXPECT_TRUE(una(sin).literales.isEmpty()) << sin;
    }
}

// On PostgreSQL only an INSERT whose values are whole items of its VALUES rows comes with its marked
// translation (each marker then takes its column's type on the server); a signed number, an UPDATE,
// a DELETE, an INSERT of a SELECT and a read have none.
TEST_P(Formas, EnPostgresSoloLasAltasDeValoresSueltosTraenSusValoresAparte)
{
    const Motor m = GetParam();
    if (m != Motor::PostgreSQL)
        GTEST_SKIP() << "solo PostgreSQL";
    const auto una = [&](const char *sql) {
        const QList<Instruccion> r = SqlDialecto::interno::traducirPorForma(QString::fromUtf8(sql), m);
        EXPECT_EQ(r.size(), 1) << sql;
        return r.isEmpty() ? Instruccion() : r.constFirst();
    };
    for (int vez = 0; vez < 2; ++vez) {
        const Instruccion i = una("INSERT INTO TF (A, B, C) VALUES ('O''Brien', 3, 12.5)");
        EXPECT_EQ(i.sqlMarcado.count(u'?'), 3) << i.sqlMarcado.toStdString();
        EXPECT_EQ(i.literales,
                  (QStringList{QStringLiteral("'O''Brien'"), QStringLiteral("3"), QStringLiteral("12.5")}));
        const Instruccion filas = una("INSERT INTO TF (A, B) VALUES ('x', 1), ('y', 2)");
        EXPECT_EQ(filas.sqlMarcado.count(u'?'), 4) << filas.sqlMarcado.toStdString();
    }
    for (const char *sin :
         {"INSERT INTO TF (A, B) VALUES ('x', -3)", "UPDATE TF SET B = B + 1 WHERE A = 'x'",
          "DELETE FROM TF WHERE A = 'x'", "INSERT INTO TF (A, B) SELECT 'x', B FROM TG WHERE B = 2",
          "SELECT A FROM TF WHERE B = 1"}) {
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_TRUE(una(sin).sqlMarcado.isEmpty()) << sin;
            EXPECT_TRUE(una(sin).literales.isEmpty()) << sin;
        }
    }
}

// The statements of a script go through the forms as read from the script: each gives what it gives
// translated alone, whether its form was learnt from the script or from the statement alone, with an
// owner or a hint that the script's reading drops, with blanks around it.
TEST_P(Formas, LasSentenciasDeUnGuionDanLoMismoQueSolas)
{
    const Motor m = GetParam();
    const QStringList solas = {
        QStringLiteral("INSERT INTO dbo.TG (A, B) VALUES ('a', 1)"),
        QStringLiteral("INSERT INTO TG (A, B) VALUES (N'b''c', 2.5)"),
        QStringLiteral("UPDATE TG WITH (ROWLOCK) SET B = B + 3 WHERE A = 'x'"),
        QStringLiteral("DELETE FROM TG WHERE A = 'y' AND B <> 4"),
        QStringLiteral("INSERT INTO TG (A, B) VALUES ('d', 5)"),
    };
    const auto unaPorUna = [&](const QStringList &lista) {
        QStringList r;
        for (const QString &s : lista)
            r << camposDeInstrucciones(SqlDialecto::interno::traducir(s, m));
        return r;
    };
    // First the script (forms learnt from it), then each alone, then the script with other values
    // and its statements apart by blanks or ";".
    const QString guion = solas.join(QStringLiteral("\n"));
    EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducir(guion, m)), unaPorUna(solas));
    for (const QString &s : solas)
        EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducirPorForma(s, m)),
                  camposDeInstrucciones(SqlDialecto::interno::traducir(s, m)))
            << s.toStdString();
    QStringList otras = solas;
    for (QString &s : otras)
        s.replace(u'1', u'7').replace(QStringLiteral("'a'"), QStringLiteral("'z''z'"));
    EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducir(otras.join(QStringLiteral(" ;\n  ")), m)),
              unaPorUna(otras));
    EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducir(
                  QStringLiteral("  ") + otras.join(QStringLiteral("   ")) + QStringLiteral("  "), m)),
              unaPorUna(otras));
}

// A text of one line whose quick key leads to a known form gives, byte for byte, what reading its
// tokens gives through that form, and what its plain translation gives: texts, N'..' (either case)
// and apostrophes inside them, numbers, delimited names holding apostrophes and their own
// delimiters, temporary tables, guards, blanks of every kind, values kept in the form (a style, a
// unit's count, TOP n) that stay the same.
TEST_P(Formas, LaLecturaRapidaDaLoMismoQueLaDeLosTokens)
{
    const Motor m = GetParam();
    const std::pair<const char *, const char *> pares[] = {
        {"INSERT INTO RT (A, B, C, D) VALUES (1, N'x', 3.5, GETDATE())",
         "INSERT INTO RT (A, B, C, D) VALUES (22, N'O''Brien', 14.25, GETDATE())"},
        {"INSERT INTO V_MV_STOCK(TC,IdComprobante,Cantidad,Costo,Fecha) VALUES "
         "('FC','000100000012A',2.5,70,'2024-03-05')",
         "INSERT INTO V_MV_STOCK(TC,IdComprobante,Cantidad,Costo,Fecha) VALUES "
         "('NC','000100000013A',1.25,0,'2024-03-06')"},
        {"INSERT INTO RT (A) VALUES (n'uno')", "INSERT INTO RT (A) VALUES (n'ñandú ''dos''')"},
        {"SELECT CONVERT(varchar(10), F, 103) FROM RT WHERE A = 'x'",
         "SELECT CONVERT(varchar(10), F, 103) FROM RT WHERE A = 'y''z'"},
        {"SELECT DATEADD(day, 1, F) FROM RT WHERE B >= '2024-01-01'",
         "SELECT DATEADD(day, 1, F) FROM RT WHERE B >= '2024-02-01 10:00'"},
        {"SELECT TOP 5 A FROM RT WHERE B LIKE 'a%' ORDER BY A",
         "SELECT TOP 5 A FROM RT WHERE B LIKE '[b-c]_' ORDER BY A"},
        {"UPDATE RT SET A = 'p', B = B - 1 WHERE C = 'q' AND D <> 2",
         "UPDATE RT SET A = '', B = B - 100 WHERE C = 'r''s' AND D <> 3"},
        {"SELECT CASE WHEN A = 'a' THEN 1 ELSE 'b' END FROM RT",
         "SELECT CASE WHEN A = 'zz' THEN 2 ELSE 'c' END FROM RT"},
        {"DELETE FROM [Mi Tabla] WHERE [O'Neil]]s] = 'a' AND \"Otra\"\"c'\" = 5",
         "DELETE FROM [Mi Tabla] WHERE [O'Neil]]s] = 'b' AND \"Otra\"\"c'\" = 6"},
        {"INSERT INTO #pedidos (A, B) VALUES (1, 'a')", "INSERT INTO #pedidos (A, B) VALUES (2, 'b--c')"},
        {"IF NOT EXISTS (SELECT 1 FROM RT WHERE A = 'x') INSERT INTO RT (A, B) VALUES ('x', 1)",
         "IF NOT EXISTS (SELECT 1 FROM RT WHERE A = 'y/*') INSERT INTO RT (A, B) VALUES ('y', 2)"},
        {"SELECT A FROM RT\tWHERE B IN (1,2,3) AND C='x'", "SELECT A FROM RT\tWHERE B IN (7,8,9) AND C='\t'"},
        {"  UPDATE RT SET B = 007 WHERE A = 'x';  ", "  UPDATE RT SET B = 12 WHERE A = 'Año';  "},
        {"UPDATE RT SET A = ? WHERE B = 'x'", "UPDATE RT SET A = ? WHERE B = 'y'"},
    };
    for (const auto &[primero, segundo] : pares) {
        const QString a = QString::fromUtf8(primero);
        const QString b = QString::fromUtf8(segundo);
        // Unknown yet; the first text leaves its key.
        EXPECT_FALSE(SqlDialecto::interno::traducirPorAtajo(a, m)) << primero;
        SqlDialecto::interno::traducirPorForma(a, m);
        for (const QString &t : {a, b}) {
            const auto rapida = SqlDialecto::interno::traducirPorAtajo(t, m);
            ASSERT_TRUE(rapida) << t.toStdString();
            EXPECT_EQ(todo(*rapida), todo(SqlDialecto::interno::traducirPorFormaLeida(t, m)))
                << t.toStdString();
            EXPECT_EQ(camposDeInstrucciones(*rapida),
                      camposDeInstrucciones(SqlDialecto::interno::traducir(t, m)))
                << t.toStdString();
        }
    }
}

// What the quick reading is unsure of goes through the tokens, and gives what the tokens give: a
// comment, a line break, a number of another shape, a name that is not ASCII, a text without values;
// a value kept in the form (a style, a length, TOP n) that differs from the one the key was learnt
// with; a text or a name left open (refused as by its tokens).
TEST_P(Formas, LaLecturaRapidaDejaALosTokensLoQueNoSabeLeer)
{
    const Motor m = GetParam();
    const char *const declinadas[] = {
        "DELETE FROM RT WHERE A = 'x' -- nota",
        "DELETE FROM RT WHERE A = 'x' /* nota */",
        "DELETE FROM RT\nWHERE A = 'x'",
        "DELETE FROM RT\rWHERE A = 'x'",
        "SELECT A FROM RT WHERE B = 1e3 AND C = 'x'",
        "SELECT A FROM RT WHERE B = 0x1F AND C = 'x'",
        "SELECT A FROM RT WHERE B = .5 AND C = 'x'",
        "SELECT A FROM RT WHERE B = 1. AND C = 'x'",
        "SELECT Año FROM RT WHERE A = 'x'",
        "SELECT A FROM RT WHERE B = 'x'\u00a0",
        "SELECT A FROM RT",
    };
    for (const char *d : declinadas) {
        const QString t = QString::fromUtf8(d);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_FALSE(SqlDialecto::interno::traducirPorAtajo(t, m)) << d;
            EXPECT_EQ(todo(SqlDialecto::interno::traducirPorForma(t, m)),
                      todo(SqlDialecto::interno::traducirPorFormaLeida(t, m)))
                << d;
        }
    }
    const std::pair<const char *, const char *> otroFijo[] = {
        {"SELECT CONVERT(varchar(10), F, 103) FROM RT WHERE A = 'x' AND B = 1",
         "SELECT CONVERT(varchar(10), F, 112) FROM RT WHERE A = 'x' AND B = 1"},
        {"SELECT CAST(A AS varchar(5)) FROM RT WHERE C = 1",
         "SELECT CAST(A AS varchar(9)) FROM RT WHERE C = 1"},
        {"SELECT TOP 5 A FROM RT WHERE B = 'a'", "SELECT TOP 7 A FROM RT WHERE B = 'a'"},
    };
    for (const auto &[primero, segundo] : otroFijo) {
        const QString a = QString::fromUtf8(primero);
        const QString b = QString::fromUtf8(segundo);
        SqlDialecto::interno::traducirPorForma(a, m);
        ASSERT_TRUE(SqlDialecto::interno::traducirPorAtajo(a, m)) << primero;
        EXPECT_FALSE(SqlDialecto::interno::traducirPorAtajo(b, m)) << segundo;
        EXPECT_EQ(camposDeInstrucciones(SqlDialecto::interno::traducirPorForma(b, m)),
                  camposDeInstrucciones(SqlDialecto::interno::traducir(b, m)))
            << segundo;
    }
    for (const char *abierto : {"DELETE FROM RT WHERE A = 'x", "DELETE FROM [RT WHERE A = 'x'"}) {
        EXPECT_FALSE(SqlDialecto::interno::traducirPorAtajo(QString::fromUtf8(abierto), m)) << abierto;
        EXPECT_THROW(SqlDialecto::interno::traducirPorForma(QString::fromUtf8(abierto), m), std::exception)
            << abierto;
    }
}

// A text the translator refuses is refused through the forms too, every time.
TEST_P(Formas, UnTextoRechazadoSigueRechazado)
{
    const QString t = QStringLiteral("SELECT DATEADD(fortnight, 1, F) FROM T WHERE A = 'x'");
    EXPECT_THROW(SqlDialecto::interno::traducirPorForma(t, GetParam()), std::exception);
    EXPECT_THROW(SqlDialecto::interno::traducirPorForma(t, GetParam()), std::exception);
}

INSTANTIATE_TEST_SUITE_P(Motor, Formas, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         [](const auto &i) { return i.param == Motor::SQLite ? "SQLite" : "PostgreSQL"; });

} // namespace
