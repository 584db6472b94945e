/*
 * Checks reading and writing of INI files against real files in a temporary folder. The fixture
 * points the program folder there before a test and back to its default afterwards, so relative
 * names resolve inside it. Tests put raw bytes on disk, go through Ini::leer and Ini::escribir,
 * and compare the returned text or the exact bytes left behind. Bytes are compared because line
 * endings, encoding and untouched lines are part of what a write must keep.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The program folder is state of the whole process, while dir belongs to one test object. TearDown
// runs before dir is destroyed, so the setting does not outlive the folder it names.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and googletest then skips the test body, so nothing
        // runs against a folder that was not created.
        ASSERT_TRUE(dir.isValid());
        Ini::fijarCarpetaPrograma(dir.path());
    }
    void TearDown() override { Ini::fijarCarpetaPrograma({}); }

    QString ruta(const QString &nombre = QStringLiteral("prueba.ini")) const { return dir.filePath(nombre); }
    void escribirBytes(const QByteArray &bytes, const QString &nombre = QStringLiteral("prueba.ini")) const
    {
        // Opened without QIODevice::Text, so "\r\n" and "\n" reach the disk exactly as given.
        // WriteOnly truncates an earlier file, and f closes on return, which flushes the bytes
        // before Ini reads them.
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes(const QString &nombre = QStringLiteral("prueba.ini")) const
    {
        QFile f(ruta(nombre));
        // A file that cannot be opened gives the same empty array as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(IniTest, ReadsWithTheWindowsRules)
{
    // "Repetida" stands only under the second "[conexion]", so getting the default for it shows
    // that sections of the same name are not merged. "[ Otra ]" has blanks inside the brackets and
    // is still found as "otra".
    escribirBytes("; comentario\r\n"
                  "clave=fuera de seccion\r\n"
                  "[Conexion]\r\n"
                  "  Servidor  =   srv01   \r\n"
                  "Comillas=\"  con blancos  \"\r\n"
                  "Simples='x'\r\n"
                  "UnaComilla=\"abierta\r\n"
                  "Vacia=\r\n"
                  "Igual=a=b\r\n"
                  ";Comentada=no\r\n"
                  "[ Otra ]\r\n"
                  "Servidor=otro\r\n"
                  "[conexion]\r\n"
                  "Repetida=segunda seccion\n");
    struct Caso {
        const char *seccion, *clave, *esperado;
    };
    const Caso casos[] = {
        {"Conexion", "Servidor", "srv01"},
        {"CONEXION", "servidor", "srv01"},           // section and key without regard to case
        {"Conexion", "Comillas", "  con blancos  "}, // quotes dropped, blanks inside them kept
        {"Conexion", "Simples", "x"},
        {"Conexion", "UnaComilla", "\"abierta"},
        {"Conexion", "Vacia", "def"}, // an empty value gives the default
        {"Conexion", "Igual", "a=b"},
        {"Conexion", "Comentada", "def"},
        {"Conexion", "Falta", "def"},
        {"Conexion", "clave", "def"}, // lines before the first section belong to none
        {"otra", "Servidor", "otro"},
        {"Falta", "Servidor", "def"},
        {"Conexion", "Repetida", "def"}, // the first section of a name holds
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Ini::leer(ruta(), QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave),
                            QStringLiteral("def")),
                  QString::fromUtf8(c.esperado))
            << c.seccion << "/" << c.clave;
    }
    EXPECT_EQ(Ini::leer(ruta(QStringLiteral("no.ini")), QStringLiteral("Conexion"),
                        QStringLiteral("Servidor"), QStringLiteral("def")),
              QStringLiteral("def"));
}

TEST_F(IniTest, ValueIsCutToTheBuffer)
{
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("S"), QStringLiteral("K"), QString(300, u'x')));
    // The size counts one place more than the text returned: 11 gives 10 characters, and the
    // default gives 254. The cut happens on reading, with 300 characters passed to the write.
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("S"), QStringLiteral("K")), QString(254, u'x'));
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("S"), QStringLiteral("K"), {}, 11), QString(10, u'x'));
}

TEST_F(IniTest, PathsWithBackslashesAndRelativeNamesGoToTheProgramFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    escribirBytes("[S]\r\nK=v\r\n", QStringLiteral("sub/HB316lk.INI"));
    EXPECT_EQ(Ini::leer(QStringLiteral("sub\\HB316lk.INI"), QStringLiteral("S"), QStringLiteral("K")),
              QStringLiteral("v"));
    // The same file again, now as an absolute path with backslashes and another mix of case. Where
    // the file system tells case apart, Ini has to find the real name itself.
    QString conBarras = dir.path() + QStringLiteral("/sub/hb316LK.ini");
    conBarras.replace(u'/', u'\\');
    EXPECT_EQ(Ini::leer(conBarras, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("v"));
    // The name matched without regard to case is the file written, not a second one.
    ASSERT_TRUE(Ini::escribir(QStringLiteral("sub\\hb316lk.ini"), QStringLiteral("S"), QStringLiteral("K"),
                              QStringLiteral("w")));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub"))).entryList(QDir::Files),
              QStringList{QStringLiteral("HB316lk.INI")});
    EXPECT_EQ(bytes(QStringLiteral("sub/HB316lk.INI")), QByteArray("[S]\r\nK=w\r\n"));
}

TEST_F(IniTest, WritingKeepsEveryOtherLine)
{
    const QByteArray original = "; cabecera\r\n"
                                "[Uno]\r\n"
                                "  Clave = viejo \r\n"
                                "Otra=1\r\n"
                                "\r\n"
                                "[Dos]\r\n"
                                "X=2";
    escribirBytes(original);
    // Only what follows the equals sign is replaced: the indentation, the key's own spelling and
    // the blank before the sign stay, giving "  Clave =nuevo".
    ASSERT_TRUE(
        Ini::escribir(ruta(), QStringLiteral("UNO"), QStringLiteral("clave"), QStringLiteral("nuevo")));
    // A new key goes after the last line with content in its section, so the blank line before
    // "[Dos]" remains below it.
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("Uno"), QStringLiteral("Tercera"), QStringLiteral("3")));
    // The file ends in "X=2" with no line break. One has to be added first, or the result would be
    // "X=2Y=4".
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("Dos"), QStringLiteral("Y"), QStringLiteral("4")));
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("Nueva"), QStringLiteral("Z"), QStringLiteral("5")));
    EXPECT_EQ(bytes(), QByteArray("; cabecera\r\n"
                                  "[Uno]\r\n"
                                  "  Clave =nuevo\r\n"
                                  "Otra=1\r\n"
                                  "Tercera=3\r\n"
                                  "\r\n"
                                  "[Dos]\r\n"
                                  "X=2\r\n"
                                  "Y=4\r\n"
                                  "[Nueva]\r\n"
                                  "Z=5\r\n"));
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("uno"), QStringLiteral("CLAVE")), QStringLiteral("nuevo"));
}

TEST_F(IniTest, NewFilesAndUnixLineEndings)
{
    // A file that did not exist starts with CRLF line endings and UTF-8 without a byte-order mark.
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("año")));
    EXPECT_EQ(bytes(), QByteArray("[S]\r\nK=a\xC3\xB1o\r\n"));

    // An existing file that uses bare "\n" keeps it for the added line, so endings are not mixed.
    escribirBytes("[S]\nA=1\n");
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2")));
    EXPECT_EQ(bytes(), QByteArray("[S]\nA=1\nB=2\n"));

    // The folder "falta" does not exist; the write reports false and does not create it.
    EXPECT_FALSE(Ini::escribir(dir.filePath(QStringLiteral("falta/x.ini")), QStringLiteral("S"),
                               QStringLiteral("K"), QStringLiteral("v")));
}

// The literals are split after \xED because a hex escape takes in as many hex digits as follow,
// and the "a" of "Compañía" would be read as one of them.
TEST_F(IniTest, AnsiFilesAreReadAndWrittenInTheirOwnEncoding)
{
    // "Compañía" and "€" in Windows-1252.
    escribirBytes("[Empresa]\r\nNombre=Compa\xF1\xED"
                  "a\r\nMoneda=\x80\r\n");
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("Empresa"), QStringLiteral("Nombre")),
              QStringLiteral("Compañía"));
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("Empresa"), QStringLiteral("Moneda")), QStringLiteral("€"));
    // "ó" exists in Windows-1252 and becomes the byte F3, while "漢" does not and is written as
    // "?". The bytes already there must not be converted to UTF-8 by the write.
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("Empresa"), QStringLiteral("Ciudad"),
                              QStringLiteral("Córdoba 漢")));
    EXPECT_EQ(bytes().toHex().toStdString(), QByteArray("[Empresa]\r\nNombre=Compa\xF1\xED"
                                                        "a\r\nMoneda=\x80\r\nCiudad=C\xF3rdoba ?\r\n")
                                                 .toHex()
                                                 .toStdString());

    // UTF-8 with its byte-order mark keeps the mark.
    escribirBytes("\xEF\xBB\xBF[E]\r\nN=\xC3\xB1\r\n");
    // The mark comes right before "[E]"; if it were taken as part of that line, the section would
    // not be found.
    EXPECT_EQ(Ini::leer(ruta(), QStringLiteral("E"), QStringLiteral("N")), QStringLiteral("ñ"));
    ASSERT_TRUE(Ini::escribir(ruta(), QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("ü")));
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF[E]\r\nN=\xC3\xBC\r\n"));
}

TEST_F(IniTest, ProgramFolderCanBePointedElsewhereAndBack)
{
    EXPECT_EQ(Ini::carpetaPrograma(), dir.path());
    // The default folder is not fixed by the test, since it depends on where the program runs; it
    // only has to be non-empty and different from dir. TearDown repeats this call harmlessly.
    Ini::fijarCarpetaPrograma({});
    const QString porDefecto = Ini::carpetaPrograma();
    EXPECT_FALSE(porDefecto.isEmpty());
    EXPECT_NE(porDefecto, dir.path());
}

} // namespace
