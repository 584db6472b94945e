// The database object: values as SQL literals and the classes of column types; and the literals
// read back through both engines.
#include "db/db_dll.h"
#include "db_prueba.h"

#include <gtest/gtest.h>

using prueba::ConObjetoDB;

namespace {

// Each case goes through both SQLValue and SQLValue2, so the two must give the same literal for
// the same value and tipo. The tipo picks the form: "'" wraps the text in quotes and doubles the
// inner ones, "@" reads the value as an amount, and an empty tipo writes it bare, so x'y comes out
// with its quote single.
TEST(SQLValue, Literales)
{
    // Month, day and hour are chosen to show the padding: 5 March has to come out as 03-05, with
    // the hour in 24-hour form.
    const QDateTime fecha(QDate(2024, 3, 5), QTime(14, 30, 15));
    // Null and an empty Valor part ways by tipo: Null is the bare word NULL even when quotes are
    // asked for, the empty one is '' or nothing, and both are 0 as an amount. In "1.234,5" the
    // point is dropped as grouping and the comma becomes the decimal mark, giving 1234.5, while in
    // "-12.75" the lone point is the decimal mark. An amount keeps four decimals, so 1.23456789 is
    // rounded to 1.2346.
    struct Caso {
        Valor valor;
        const char *tipo, *literal;
    } casos[] = {
        {Valor(QStringLiteral("O'Brien")), "'", "'O''Brien'"},
        {Valor::Null(), "'", "NULL"},
        {Valor::Null(), "", "NULL"},
        {Valor::Null(), "@", "0"},
        {Valor(), "'", "''"},
        {Valor(), "", ""},
        {Valor(), "@", "0"},
        // An amount typed with the regional comma: "." for the amount, as typed for a text.
        {Valor(QStringLiteral("1234,5")), "@", "1234.5"},
        {Valor(QStringLiteral("1.234,5")), "@", "1234.5"},
        {Valor(QStringLiteral("1234,5")), "'", "'1234,5'"},
        {Valor(QStringLiteral("-12.75")), "@", "-12.75"},
        {Valor(QStringLiteral("abc")), "@", "0"},
        {Valor(1.23456789), "@", "1.2346"},
        // Numbers with "." whatever the regional separator; integers as digits.
        {Valor(1234.5), "'", "'1234.5'"},
        {Valor(1234.5), "#", "1234.5"},
        {Valor(-7), "", "-7"},
        {Valor(Moneda::desdeTexto(QStringLiteral("99,9"))), "", "99.9"},
        // Dates in ISO form, booleans as a bit stores them.
        {Valor(fecha), "'", "'2024-03-05 14:30:15'"},
        {Valor(QDate(2024, 3, 5)), "", "2024-03-05 00:00:00"},
        {Valor(true), "", "1"},
        {Valor(false), "'", "'0'"},
        {Valor(QStringLiteral("x'y")), "", "x'y"},
    };
    for (const Caso &c : casos) {
        const QString tipo = QString::fromUtf8(c.tipo);
        EXPECT_EQ(DB_Dll::SQLValue(c.valor, tipo), QString::fromUtf8(c.literal))
            << c.tipo << " " << c.literal;
        EXPECT_EQ(DB_Dll::SQLValue2(c.valor, tipo), QString::fromUtf8(c.literal))
            << c.tipo << " " << c.literal;
    }
    EXPECT_EQ(DB_Dll::SQLValue(Valor(QStringLiteral("a'b"))), QStringLiteral("'a''b'"))
        << "the default is quoted text";
    // Text that is no number, like "abc" above, quietly becomes 0, but a number too large for an
    // amount raises ErrorVB instead of being cut down.
    EXPECT_THROW(DB_Dll::SQLValue(Valor(1e300), QStringLiteral("@")), ErrorVB) << "beyond an amount";
}

// The five class functions are asked about each type number, not just the one expected to say yes,
// so a number falling into two classes fails. The last four rows belong to no class and must get
// false from all five.
TEST(TiposDeColumna, Clases)
{
    struct Caso {
        int tipo;
        bool fecha, texto, numero, moneda, booleano;
    } casos[] = {
        {7, true, false, false, false, false},    {64, true, false, false, false, false},
        {133, true, false, false, false, false},  {135, true, false, false, false, false},
        {137, true, false, false, false, false},  {8, false, true, false, false, false},
        {129, false, true, false, false, false},  {203, false, true, false, false, false},
        {2, false, false, true, false, false},    {18, false, false, true, false, false},
        {21, false, false, true, false, false},   {131, false, false, true, false, false},
        {6, false, false, false, true, false},    {11, false, false, false, false, true},
        {139, false, false, false, false, false}, {72, false, false, false, false, false},
        {12, false, false, false, false, false},  {205, false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(DB_Dll::adodate(c.tipo), c.fecha) << c.tipo;
        EXPECT_EQ(DB_Dll::ADOText(c.tipo), c.texto) << c.tipo;
        EXPECT_EQ(DB_Dll::ADONumeric(c.tipo), c.numero) << c.tipo;
        EXPECT_EQ(DB_Dll::ADOCurrency(c.tipo), c.moneda) << c.tipo;
        EXPECT_EQ(DB_Dll::ADOBoolean(c.tipo), c.booleano) << c.tipo;
        // The quote follows from the class: dates and texts get "'", and numbers, amounts,
        // booleans and unclassified types get an empty string. Those are two of the tipo values
        // that SQLValue takes, so the two functions have to agree on them.
        EXPECT_EQ(DB_Dll::ADOComilla(c.tipo), c.fecha || c.texto ? QStringLiteral("'") : QString()) << c.tipo;
    }
}

class LiteralesEnLaBase : public ConObjetoDB {};

// What SQLValue writes is stored and read back as the value it came from, on either engine.
TEST_F(LiteralesEnLaBase, SeGuardanYLeenIgual)
{
    DB_Dll &db = abierto();
    // Each column exercises one form of literal, and each accepts NULL, so the same INSERT can
    // carry a Null as its last value.
    ejecutar(db,
             QStringLiteral(
                 "CREATE TABLE T_VALORES (Nombre varchar(20) NULL, Importe money NULL, Cantidad float NULL, "
                 "Alta datetime NULL, Activo bit NULL, Nota varchar(5) NULL)"));
    // Whole seconds keep the later equality on Alta independent of how finely an engine stores
    // fractions.
    const QDateTime alta(QDate(2024, 12, 31), QTime(23, 59, 58));
    // The six literals go in through a single arg call, which replaces the markers in one pass, so
    // a percent sign inside a value could not be taken for a later marker. The text, the date and
    // the Null use the default quoted form, the amount uses "@", and the float and the bit go
    // bare.
    QString sql = QStringLiteral("INSERT INTO T_VALORES VALUES (%1, %2, %3, %4, %5, %6)")
                      .arg(DB_Dll::SQLValue(Valor(QStringLiteral("D'Angelo"))),
                           DB_Dll::SQLValue(Valor(QStringLiteral("1.234,56")), QStringLiteral("@")),
                           DB_Dll::SQLValue(Valor(0.125), QString()), DB_Dll::SQLValue(Valor(alta)),
                           DB_Dll::SQLValue(Valor(true), QString()), DB_Dll::SQLValue(Valor::Null()));
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    // A failed statement is reported through the connection's error collection, so its first entry
    // is printed when there is one. The test stops here because the reads below need the row.
    ASSERT_EQ(afectados, 1) << (db.gCnn().Errors().Count()
                                    ? db.gCnn().Errors().Item(0).Description.toStdString()
                                    : "");

    ADODB::Recordset rs;
    // The name is searched in lower case although it was stored as D'Angelo, so the row is found
    // only if the text comparison of the engine ignores case. The date literal has to match the
    // stored datetime exactly.
    QString consulta =
        QStringLiteral("SELECT * FROM T_VALORES WHERE Alta = %1 AND Nombre = %2")
            .arg(DB_Dll::SQLValue(Valor(alta)), DB_Dll::SQLValue(Valor(QStringLiteral("d'angelo"))));
    db.AbrirRecordset(consulta, rs);
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[QStringLiteral("Nombre")].Value().texto(), QStringLiteral("D'Angelo"));
    // The amount left as "1.234,56", travelled as 1234.56 and is compared as Moneda, not as a
    // double, so no binary rounding can hide a difference.
    EXPECT_EQ(rs[QStringLiteral("Importe")].Value().CCur(), Moneda::desdeTexto(QStringLiteral("1234,56")));
    // 0.125 is a power of two, held exactly in a double, so it can come back unchanged.
    EXPECT_DOUBLE_EQ(rs[QStringLiteral("Cantidad")].Value().CDbl(), 0.125);
    EXPECT_EQ(rs[QStringLiteral("Alta")].Value().CDate(), alta);
    EXPECT_TRUE(rs[QStringLiteral("Activo")].Value().CBool());
    EXPECT_TRUE(rs[QStringLiteral("Nota")].Value().esNull());
}

// A NUL in a text would end the statement's text where it stands (and no engine keeps one in text):
// the literal carries U+FFFD in its place, the statement runs whole, and the value finds no other row.
TEST_F(LiteralesEnLaBase, UnNuloEnElTextoNoCortaLaSentencia)
{
    DB_Dll &db = abierto();
    ejecutar(db, QStringLiteral("CREATE TABLE T_NOMBRES (Nombre varchar(20) NULL, Nota varchar(5) NULL)"));
    // This row is the one that must not be found: its name is what would remain if the NUL were
    // simply dropped from the value below.
    ejecutar(db, QStringLiteral("INSERT INTO T_NOMBRES VALUES ('ADMIN', 'a')"));
    // Six characters with the NUL in third place. Cut there, the value would read AD; with the NUL
    // removed, it would read ADMIN.
    const QString conNulo = QStringLiteral("AD") + QChar(u'\0') + QStringLiteral("MIN");
    EXPECT_EQ(DB_Dll::SQLValue(Valor(conNulo)), QStringLiteral("'AD\uFFFDMIN'"));
    long afectados = 0;
    QString sql =
        QStringLiteral("INSERT INTO T_NOMBRES VALUES (%1, 'b')").arg(DB_Dll::SQLValue(Valor(conNulo)));
    db.EjecutaConsultaSQL(sql, afectados);
    // One row stored shows that the engine also received the text after the name, the note and the
    // closing parenthesis included.
    EXPECT_EQ(afectados, 1);
    ADODB::Recordset rs;
    // The same value gives the same literal, so the search matches what the INSERT stored. The
    // note tells the rows apart: 'b' for this one, 'a' for ADMIN.
    QString consulta =
        QStringLiteral("SELECT Nota FROM T_NOMBRES WHERE Nombre = %1").arg(DB_Dll::SQLValue(Valor(conNulo)));
    db.AbrirRecordset(consulta, rs);
    ASSERT_EQ(rs.State(), ADODB::adStateOpen);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs[QStringLiteral("Nota")].Value().texto(), QStringLiteral("b"));
    // One step must reach the end. A second row would mean that the replaced character had been
    // ignored in the comparison and ADMIN had matched too.
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

} // namespace
