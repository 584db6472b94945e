// The per-user style store of the command bar and the context helpers around it.
#include "barra_prueba.h"

using namespace ModUtilJixBar;
using prueba::ConCarpetaDeBarra;

namespace {

// Writes small INI files and checks which style the bar helpers read from them. ReadBarStyle goes
// through the possible sections in a fixed order, and the first usable index decides the style,
// from 1 to 5. The user, database and computer that form the section names come from the arguments
// or, when these are empty, from the session, the command line and the environment. That context
// is shared by the process, so the tests without the fixture put back what they change before they
// end.
class EstiloDeBarra : public ConCarpetaDeBarra {
protected:
    std::int16_t estilo(const QString &usuario, const QString &base)
    {
        // No style is -99, so a ReadBarStyle that left its output untouched would fail the
        // comparison.
        std::int16_t r = -99;
        ReadBarStyle(r, usuario, base);
        return r;
    }
};

TEST_F(EstiloDeBarra, WithoutIniFileStyleOne)
{
    EXPECT_EQ(estilo(QString(), QString()), 1);
    EXPECT_EQ(estilo(QStringLiteral("ana"), QStringLiteral("Vadoza")), 1);
}

TEST_F(EstiloDeBarra, SectionSearchAndIndexRules)
{
    struct Caso {
        const char *ini;
        const char *usuario;
        const char *base;
        int esperado;
        const char *porque;
    };
    // Indexes 0 to 4 give the style one higher, and other accepted indexes give style 2. Halves
    // round to the even number: 2.5 becomes 2, style 3, and 3.5 becomes 4, style 5. In the row
    // with 150 the value counts as absent, so the search moves to the next section and its 3 gives
    // style 4.
    const Caso casos[] = {
        {"[ANAStyles]\nStyles=2.5\n", "ana", "Vadoza", 3, "2.5 reads as index 2"},
        {"[ANAStyles]\nStyles=3.5\n", "ana", "Vadoza", 5, "3.5 rounds to the even 4"},
        {"[ANAStyles]\nStyles=7\n", "ana", "Vadoza", 2, "7 is a valid index outside 0 to 4"},
        {"[ANAStyles]\nStyles= 2abc\n", "ana", "Vadoza", 3, "leading number only"},
        {"[ana_vadozaStyles]\nStyles=3\n", "Ana", "vadoza", 4, "user and database in any case"},
        {"[ANAStyles]\nStyles=1\n[ANA_VADOZAStyles]\nStyles=3\n", "ana", "Vadoza", 2, "user section first"},
        {"[ANAStyles]\nStyles=150\n[ANA_VADOZAStyles]\nStyles=3\n", "ana", "Vadoza", 4, "150 is skipped"},
        {"[ANAStyles]\nStyles=\n[PC1|ANAStyles]\nStyles=3\n", "ana", "Vadoza", 4, "computer and user"},
        {"[PC1|ANA_VADOZAStyles]\nStyles=2\n", "ana", "Vadoza", 3, "computer, user and database"},
        {"[VADOZA_VADOZAStyles]\nStyles=4\n", "bob", "Vadoza", 5, "the database's own user"},
        {"[Otra]\nStyles=0\n[ZZStyles]\nStyles=3\n", "bob", "Vadoza", 4, "first section ending in STYLES"},
        {"[ZZstyles]\nStyles=150\n", "bob", "Vadoza", 2, "the first section's key is not checked"},
        {"[ANAStyles]\nStyles=99999\n", "ana", "Vadoza", 1, "an overflow ends the search; counts as 0"},
        {"[UtilJixBar_VADOZA]\nEstilo=3\n", "bob", "Vadoza", 1, "the session user's section answers 0 first"},
    };
    for (const Caso &c : casos) {
        // The check below serves all the rows, so the reason is what tells a failing row from the
        // others.
        SCOPED_TRACE(c.porque);
        escribirIni(c.ini);
        EXPECT_EQ(estilo(QString::fromLatin1(c.usuario), QString::fromLatin1(c.base)), c.esperado);
    }
}

TEST_F(EstiloDeBarra, EmptyContextTakesSessionUserAndCommandLineDatabase)
{
    escribirIni("[ANA_VADOZAStyles]\nStyles=2\n");
    // With both arguments empty, the session user ana and the quoted @DbName form the section
    // ANA_VADOZAStyles, whose index 2 gives style 3.
    fijarLineaDeComando(QStringLiteral("@Server=srv;@DbName=\"Vadoza\";@Usuario=x"));
    EXPECT_EQ(DefaultDbName(), u"Vadoza");
    EXPECT_EQ(estilo(QString(), QString()), 3);

    // An empty command line has no @DbName, so the name falls through to the environment, where
    // the outer blanks are trimmed.
    fijarLineaDeComando(QString());
    entorno.fijar("GDBNAME", " Vadoza ");
    EXPECT_EQ(DefaultDbName(), u"Vadoza");
    // GDBNAME is still set here, which shows that Zuk_DBNAME goes first.
    entorno.fijar("Zuk_DBNAME", "Primera");
    EXPECT_EQ(DefaultDbName(), u"Primera");
    entorno.fijar("Zuk_DBNAME", QByteArray());
    entorno.fijar("GDBNAME", QByteArray());
    // DEFAULT is the last resort, once the command line and both variables are empty.
    EXPECT_EQ(DefaultDbName(), u"DEFAULT");
}

TEST_F(EstiloDeBarra, FirstStylesSectionAndIndex)
{
    escribirIni("; comment\n[a]\n  [Otra]  \n[]\n[ventasSTYLES]\nStyles=12\n[XStyles]\n");
    // The suffix is matched in any case, but the name comes back as the file writes it.
    EXPECT_EQ(FirstStylesSection(QStringLiteral("hb316lk.ini")), u"ventasSTYLES");
    // The raw index is returned: 12 is not yet limited to the five styles.
    EXPECT_EQ(StylesIndexIn(QStringLiteral("hb316lk.ini"), QStringLiteral("VENTASstyles")), 12);
    // The section exists without a Styles key, so -1 marks "no index" and stays distinct from a
    // valid 0.
    EXPECT_EQ(StylesIndexIn(QStringLiteral("hb316lk.ini"), QStringLiteral("XStyles")), -1);
    EXPECT_EQ(StylesIndexIn(QStringLiteral("hb316lk.ini"), QStringLiteral("  ")), -1);
    EXPECT_EQ(FirstStylesSection(QStringLiteral("falta.ini")), QString());
}

TEST(StyleFromIndex, ZeroToFourSelectStyles)
{
    // Any index outside 0 to 4 in this table, negative ones included, gives style 2 and not style
    // 1.
    const std::pair<int, int> casos[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}, {-1, 2}, {99, 2}};
    for (auto [indice, estilo] : casos)
        EXPECT_EQ(StyleFromIndex(indice), estilo) << indice;
}

TEST(CommandLineValue, Cases)
{
    struct Caso {
        const char *linea;
        const char *clave;
        const char *esperado;
    };
    // The key is found in any case and with blanks around the equals sign, but it must be the
    // whole name: @dbname2 and "@dbname x" do not match. A pair of quotes is removed, while a
    // single quote is kept as the value.
    const Caso casos[] = {
        {"@dbname=\"Mi Base\";@Usuario=x", "@dbname", "Mi Base"},
        {"@Server=s; @DBNAME = Vadoza ; @Caja=1", "@dbname", "Vadoza"},
        {"@dbname2=x", "@dbname", ""},
        {"@dbname x=y", "@dbname", ""},
        {"@Caja=1", "@dbname", ""},
        {"@dbname=\"", "@dbname", "\""},
        {"@dbname=a", "  ", ""},
        {"", "@dbname", ""},
    };
    for (const Caso &c : casos) {
        fijarLineaDeComando(QString::fromLatin1(c.linea));
        EXPECT_EQ(CommandLineValue(QString::fromLatin1(c.clave)), QString::fromLatin1(c.esperado)) << c.linea;
    }
    // Drops the command line set by the last row, so that later tests do not read it.
    fijarLineaDeComando(std::nullopt);
}

TEST(ModUtilJixBarPaths, TrailingSlashAndIniPath)
{
    // A separator is added only when the trimmed path ends in neither kind of slash; a blank path
    // stays empty and does not become a root.
    EXPECT_EQ(WithTrailingSlash(QStringLiteral(" C:\\Prog ")), u"C:\\Prog\\");
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("C:\\Prog\\")), u"C:\\Prog\\");
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/opt/prog/")), u"/opt/prog/");
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("  ")), QString());

    // A bare file name is joined to this folder, while an absolute path ignores it. The folder is
    // cleared at the end because it is shared by the process.
    Ini::fijarCarpetaPrograma(QStringLiteral("/opt/prog"));
    EXPECT_EQ(IniFilePath(QStringLiteral("hb316lk.ini")), u"/opt/prog/hb316lk.ini");
    EXPECT_EQ(IniFilePath(QStringLiteral(" /etc/otro.ini ")), u"/etc/otro.ini");
    EXPECT_EQ(IniFilePath(QString()), QString());
    Ini::fijarCarpetaPrograma(QString());
}

TEST_F(EstiloDeBarra, ReadIniValueDefaultsAndLength)
{
    // An empty value counts as missing and takes the default; a long one is cut to 1023
    // characters.
    escribirIni("[S]\nVacia=\nLarga=" + QByteArray(1500, 'x') + "\n");
    EXPECT_EQ(ReadIniValue(QStringLiteral("hb316lk.ini"), QStringLiteral("S"), QStringLiteral("Vacia"),
                           QStringLiteral("d")),
              u"d");
    EXPECT_EQ(
        ReadIniValue(QStringLiteral("hb316lk.ini"), QStringLiteral("S"), QStringLiteral("Larga")).size(),
        1023);
    EXPECT_EQ(ReadIniValue(QString(), QStringLiteral("S"), QStringLiteral("Larga"), QStringLiteral("d")),
              u"d");
}

} // namespace
