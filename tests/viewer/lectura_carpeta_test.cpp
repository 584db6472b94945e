// Reading a folder for the file list: entries and their order, icon keys and type look-ups, sizes,
// dates and attribute marks; the parent of a ".." path; what may be opened and where.
#include "viewer/lectura_carpeta.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using ::testing::ElementsAre;
using namespace Visor;

// Records the look-ups a read makes.
class FuenteContada : public FuenteArchivos {
public:
    // The answer carries the suffix, so a test can tell that an entry's type came from this
    // look-up: informe.docx gives "Tipo docx".
    QString TipoDe(const QFileInfo &archivo) override
    {
        tipos << archivo.fileName();
        return QStringLiteral("Tipo ") + archivo.suffix();
    }
    // Keeps repeated keys, which lets a test count how often an icon was loaded.
    void AgregarIconos(const QString &key, const QFileInfo *) override { iconos << key; }
    void LimpiarIconos() override { ++limpiezas; }

    QStringList tipos;
    QStringList iconos;
    int limpiezas = 0;
};

// Makes a file of exactly the given size: the opening bytes first, then x as filler, so 16 bytes
// starting with "MZ" get 14 of them. The size must not be smaller than the opening. A failed
// ASSERT leaves only this helper, and the test goes on.
void escribir(const QString &ruta, qint64 bytes, const QByteArray &inicio = {})
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    QByteArray datos = inicio;
    datos.append(QByteArray(bytes - inicio.size(), 'x'));
    f.write(datos);
}

QStringList nombres(const std::vector<EntradaCarpeta> &e)
{
    QStringList r;
    for (const EntradaCarpeta &x : e)
        r << x.name;
    return r;
}

// Each test gets its own folder and its own source, so the counts of look-ups start from zero.
class LecturaCarpeta : public ::testing::Test {
protected:
    QString ruta(const QString &nombre) const { return dir.filePath(nombre); }
    QTemporaryDir dir;
    FuenteContada fuente;
};

TEST_F(LecturaCarpeta, FoldersFirstThenFilesEachByNameWithSizeTypeAndDate)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("fotos")));
    escribir(ruta(QStringLiteral("informe.docx")), 5000);
    escribir(ruta(QStringLiteral("Acta.pdf")), 0);
    {
        // The file must be open for its time to be set, and the inner block closes it before the
        // folder is read.
        QFile f(ruta(QStringLiteral("informe.docx")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2023, 11, 9), QTime(18, 30, 5), Qt::UTC),
                                  QFileDevice::FileModificationTime));
    }
    // The folder given with a trailing separator or without reads the same.
    for (const QString &carpeta : {dir.path(), dir.path() + u'/'}) {
        const auto e = LeerCarpeta(carpeta, QStringLiteral("*.*"), fuente);
        // An ASSERT, because the checks below index into the entries. The folder "fotos" precedes
        // "Acta.pdf" although its name sorts after it.
        ASSERT_THAT(nombres(e), ElementsAre(u"..", u"fotos", u"Acta.pdf", u"informe.docx"));
        EXPECT_EQ(e[1].type, u"Carpeta de Archivos");
        EXPECT_EQ(e[1].key, u"carpeta");
        EXPECT_EQ(TextoTamano(e[0]), u"");
        EXPECT_EQ(TextoTamano(e[1]), u"");
        EXPECT_EQ(TextoTamano(e[2]), u"1 KB");
        EXPECT_EQ(TextoTamano(e[3]), u"5 KB");
        EXPECT_EQ(e[3].type, u"Tipo docx");
        EXPECT_EQ(e[3].key, u"zdocx");
        EXPECT_EQ(TextoFecha(e[3].written), u"09.11.2023 18:30:05");
        EXPECT_EQ(LetrasAtributo(e[3].attributes), u"");
    }
    // A trailing slash or backslash is accepted as it stands on any platform; the platform's own
    // separator is added only when neither is there.
    EXPECT_EQ(ConSeparador(QStringLiteral("C:\\Datos\\")), u"C:\\Datos\\");
    EXPECT_EQ(ConSeparador(QStringLiteral("/srv/rec/")), u"/srv/rec/");
    EXPECT_EQ(ConSeparador(QStringLiteral("/srv/rec")), QStringLiteral("/srv/rec") + QDir::separator());
}

TEST_F(LecturaCarpeta, OneTypeLookupPerExtensionAndOwnIconsForPrograms)
{
    escribir(ruta(QStringLiteral("a.pdf")), 10);
    escribir(ruta(QStringLiteral("B.PDF")), 10);
    escribir(ruta(QStringLiteral("a.exe")), 10);
    escribir(ruta(QStringLiteral("b.exe")), 10);
    escribir(ruta(QStringLiteral("LEEME")), 10);
    const auto e = LeerCarpeta(dir.path(), QStringLiteral("*.*"), fuente);
    // The order ignores case: by character code "B.PDF" would come before "a.exe".
    ASSERT_THAT(nombres(e), ElementsAre(u"..", u"a.exe", u"a.pdf", u"b.exe", u"B.PDF", u"LEEME"));
    // Programs get numbered keys because each may have an icon of its own, while other files share
    // one key per extension in lower case. A file without an extension uses its whole name, so
    // LEEME becomes zleeme.
    EXPECT_EQ(e[1].key, u"zexe0");
    EXPECT_EQ(e[3].key, u"zexe1");
    EXPECT_EQ(e[1].type, u"Aplicación");
    EXPECT_EQ(e[2].key, u"zpdf");
    EXPECT_EQ(e[4].key, u"zpdf");
    EXPECT_EQ(e[5].key, u"zleeme");
    // The programs never ask for a type; the two PDF files ask once.
    EXPECT_EQ(fuente.tipos.count(), 2);
    // Either of the two PDF files may be the one asked about, so the filter ignores case.
    EXPECT_EQ(fuente.tipos.filter(QStringLiteral(".pdf"), Qt::CaseInsensitive).count(), 1);
    EXPECT_TRUE(fuente.tipos.contains(u"LEEME"));
    EXPECT_EQ(fuente.iconos.count(u"zpdf"), 1);
    EXPECT_TRUE(fuente.iconos.contains(u"zexe0"));
    EXPECT_TRUE(fuente.iconos.contains(u"zexe1"));
    EXPECT_TRUE(fuente.iconos.contains(u"carpeta"));
    // The icons are cleared once for the whole read, not once per entry.
    EXPECT_EQ(fuente.limpiezas, 1);
}

TEST_F(LecturaCarpeta, MissingOrEmptyFolders)
{
    // A folder that can't be read gives no entries at all, not even "..", which sets it apart from
    // the empty folder below. An empty path counts as missing and not as the current folder.
    EXPECT_TRUE(LeerCarpeta(ruta(QStringLiteral("no-existe")), QStringLiteral("*.*"), fuente).empty());
    EXPECT_TRUE(LeerCarpeta(QString(), QStringLiteral("*.*"), fuente).empty());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vacia")));
    const auto e = LeerCarpeta(ruta(QStringLiteral("vacia")), QStringLiteral("*.*"), fuente);
    ASSERT_THAT(nombres(e), ElementsAre(u".."));
    EXPECT_EQ(e[0].type, u"Carpeta de Archivos");
    EXPECT_EQ(TextoTamano(e[0]), u"");
}

TEST_F(LecturaCarpeta, ReadOnlyAndHiddenMarks)
{
    escribir(ruta(QStringLiteral("solo.txt")), 1);
    escribir(ruta(QStringLiteral(".oculto")), 1);
    // Leaves read permission only. The other file needs no such step, since on Unix the leading
    // dot is what hides it.
    QFile::setPermissions(ruta(QStringLiteral("solo.txt")), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const auto e = LeerCarpeta(dir.path(), QStringLiteral("*.*"), fuente);
    ASSERT_THAT(nombres(e), ElementsAre(u"..", u".oculto", u"solo.txt"));
    EXPECT_EQ(LetrasAtributo(e[0].attributes), u"");
    EXPECT_EQ(LetrasAtributo(e[1].attributes), u"H");
    EXPECT_EQ(LetrasAtributo(e[2].attributes), u"R");
    EXPECT_EQ(LetrasAtributo(AtributoSoloLectura | AtributoOculto), u"RH");
}

TEST(TamanoArchivo, WholeKilobytesPlusOne)
{
    // The size is divided by 1024 without remainder and one is added: 5000 gives 4 + 1, and
    // exactly 1024 gives 1 + 1. The last case, 6442450944 bytes, doesn't fit in 32 bits and gives
    // 6291456 + 1.
    const std::pair<qint64, const char *> casos[] = {
        {0, "1 KB"}, {1023, "1 KB"}, {1024, "2 KB"}, {5000, "5 KB"}, {3LL << 31, "6291457 KB"}};
    for (const auto &[bytes, texto] : casos) {
        EntradaCarpeta e;
        e.size = bytes;
        EXPECT_EQ(TextoTamano(e), QLatin1String(texto)) << bytes;
    }
    // The hour goes without a leading zero.
    EXPECT_EQ(TextoFecha(QDateTime(QDate(2024, 3, 5), QTime(7, 4, 9), Qt::UTC)), u"05.03.2024 7:04:09");
}

TEST(DirectorioAnterior, ParentOfADotDotPath)
{
    // The ".." and the folder before it are dropped and the separator in front stays:
    // C:\Datos\REC\.. gives C:\Datos\. A path that doesn't end in "..", or has nothing before it,
    // gives an empty text.
    const std::pair<const char *, const char *> casos[] = {
        {"C:\\Datos\\REC\\..", "C:\\Datos\\"},
        {"C:\\Datos\\REC\\..\\", "C:\\Datos\\"},
        {"/srv/rec/000100000012A/..", "/srv/rec/"},
        {"/srv/rec/000100000012A/../", "/srv/rec/"},
        {"/srv/rec/000100000012A", ""},
        {"..", ""},
    };
    for (const auto &[url, padre] : casos)
        EXPECT_EQ(DirectorioAnterior(QLatin1String(url)), QLatin1String(padre)) << url;
}

TEST_F(LecturaCarpeta, ProgramsAndScriptsAreNeverOpened)
{
    struct Caso {
        const char *nombre;
        QByteArray inicio;
        bool ejecutable;
    };
    // The verdict rests on the extension in any case and on the first bytes, so a name like
    // foto.jpg isn't enough when the content starts as a script.
    const Caso casos[] = {
        {"Acta.pdf", "%PDF", false},
        {"informe.docx", "PK", false},
        {"LEEME", "hola", false},
        {"arranque.cmd", "echo", true},
        {"ARRANQUE.BAT", "echo", true},
        {"setup.exe", "MZ", true},
        {"script.sh", "echo", true},
        {"macro.vbs", "x", true},
        {"foto.jpg", "#!/bin/sh\n", true}, // a script under a document's name
        {"programa",
         "\x7f"
         "ELF",
         true},
    };
    for (const Caso &c : casos) {
        escribir(ruta(QLatin1String(c.nombre)), 16, c.inicio);
        EXPECT_EQ(EsEjecutable(QFileInfo(ruta(QLatin1String(c.nombre)))), c.ejecutable) << c.nombre;
    }
    // The executable mark alone refuses a file.
    escribir(ruta(QStringLiteral("marcado.txt")), 4);
    // Its extension and its filler content are those of a plain document, so only the permission
    // can make the answer true.
    QFile::setPermissions(ruta(QStringLiteral("marcado.txt")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(EsEjecutable(QFileInfo(ruta(QStringLiteral("marcado.txt")))));
}

TEST_F(LecturaCarpeta, PathsInsideAFolder)
{
    QTemporaryDir fuera;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("doc")));
    escribir(ruta(QStringLiteral("doc/a.pdf")), 1);
    escribir(fuera.filePath(QStringLiteral("secreto.pdf")), 1);
    ASSERT_TRUE(
        QFile::link(fuera.filePath(QStringLiteral("secreto.pdf")), ruta(QStringLiteral("doc/enlace.pdf"))));
    EXPECT_TRUE(DentroDeCarpeta(ruta(QStringLiteral("doc/a.pdf")), dir.path()));
    EXPECT_TRUE(DentroDeCarpeta(ruta(QStringLiteral("doc")), dir.path() + u'/'));
    EXPECT_TRUE(DentroDeCarpeta(dir.path(), dir.path()));
    // The link lies inside the folder but its target doesn't, so the path has to be resolved
    // before it is compared.
    EXPECT_FALSE(DentroDeCarpeta(ruta(QStringLiteral("doc/enlace.pdf")), dir.path()));
    EXPECT_FALSE(DentroDeCarpeta(ruta(QStringLiteral("doc/../..")), dir.path()));
    // A path that doesn't exist is refused even though its text lies under the folder.
    EXPECT_FALSE(DentroDeCarpeta(ruta(QStringLiteral("no-existe.pdf")), dir.path()));
    // A sibling whose name starts with the folder's is not inside it.
    QDir(fuera.path()).mkdir(QStringLiteral("rec"));
    // Comparing the bare text would accept rec2 as starting with rec; the match has to end at a
    // separator.
    QDir(fuera.path()).mkdir(QStringLiteral("rec2"));
    EXPECT_FALSE(
        DentroDeCarpeta(fuera.filePath(QStringLiteral("rec2")), fuera.filePath(QStringLiteral("rec"))));

    // Blanks around an identifier are tolerated, but one made only of blanks is refused below, as
    // is anything with a separator or a parent step.
    for (const char *id : {"000100000001X", " 000100000001X "})
        EXPECT_TRUE(IdentificadorDeCarpeta(QLatin1String(id))) << id;
    for (const char *id : {"", "   ", "../000100000001X", "a/b", "a\\b", ".."})
        EXPECT_FALSE(IdentificadorDeCarpeta(QLatin1String(id))) << id;
}

} // namespace
