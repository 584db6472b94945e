// Starting programs, opening documents, file tests, copies, full paths, file-to-field loads, and the
// grid and combo helpers.
#include "db/db_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/archivos.h"
#include "util/controles.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

using namespace ModGlobal;

namespace {

// Runs the helpers against real temporary files, child processes, Qt models and a database column,
// and compares the result left behind. Desktop openings are the exception: a replaceable opener
// records path and window mode in globals, which the AbrirConShell fixture clears before each test
// and unhooks afterwards. File tests share a generated byte pattern, written with escribir() and
// read back with leer(). The column tests send the same pattern through a recordset and read it
// again with a separate query.
QByteArray bytesDePrueba(qint64 largo)
{
    QByteArray b(largo, Qt::Uninitialized);
    // Since 7 is odd, 256 consecutive bytes starting at a multiple of 256 take every value once,
    // and i / 256 shifts each such run: byte 0 is 0, byte 256 is 1. Blocks copied twice, skipped
    // or swapped therefore show up in a comparison.
    for (qint64 i = 0; i < largo; ++i)
        b[i] = char((i * 7 + i / 256) & 0xFF);
    return b;
}

// Opening with WriteOnly truncates an existing file, and the QFile destructor flushes and closes
// it before the caller goes on. A failed ASSERT leaves this helper but not the calling test.
void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened and an empty one both give an empty array, so a test that must
    // tell them apart also checks that the file exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records what the open routines hand to the desktop instead of opening it.
struct Apertura {
    QString ruta;
    int modo = -1;
};
// The opener is a free function with no object of its own, so what it records and what it answers
// have to live in globals.
QList<Apertura> g_aperturas;
bool g_abrirResponde = true;
bool abridorDePrueba(const QString &ruta, int modo)
{
    g_aperturas << Apertura{ruta, modo};
    return g_abrirResponde;
}

class AbrirConShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_aperturas.clear();
        g_abrirResponde = true;
        ToziJix2::fijarAbridorShell(&abridorDePrueba);
    }
    // Taking the opener out again keeps later tests in this process from recording into these
    // globals.
    void TearDown() override { ToziJix2::fijarAbridorShell(nullptr); }
    DialogosDePrueba dialogos;
};

TEST(CopiaArchivo, CopiesInTheBlocksOfTheClassicCopy)
{
    // The odd remainder comes first and full blocks of 16384 follow: 40000 = 7232 + 2 × 16384. An
    // exact multiple has no remainder block, and a size of 0 gives no blocks at all.
    EXPECT_EQ(BloquesDeCopia(40000), (QList<qint64>{7232, 16384, 16384}));
    EXPECT_EQ(BloquesDeCopia(32768), (QList<qint64>{16384, 16384}));
    EXPECT_EQ(BloquesDeCopia(100), (QList<qint64>{100}));
    EXPECT_TRUE(BloquesDeCopia(0).isEmpty());

    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("origen.bin"));
    const QString destino = dir.filePath(QStringLiteral("destino.bin"));
    escribir(origen, bytesDePrueba(40000));
    escribir(destino, QByteArray(50000, 'x')); // a longer old destination is cut
    EXPECT_TRUE(CopiaArchivo(origen, destino));
    EXPECT_EQ(leer(destino), bytesDePrueba(40000));
}

TEST(CopiaArchivo, EmptySourceGivesEmptyDestinationMissingSourceTouchesNothing)
{
    QTemporaryDir dir;
    const QString vacio = dir.filePath(QStringLiteral("vacio.bin"));
    const QString destino = dir.filePath(QStringLiteral("destino.bin"));
    escribir(vacio, {});
    EXPECT_TRUE(CopiaArchivo(vacio, destino));
    // Needed beside the size check, because QFileInfo also reports size 0 for a file that does not
    // exist.
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_EQ(QFileInfo(destino).size(), 0);

    escribir(destino, "previo");
    // The copy must reject a bad source before it opens the destination, otherwise the old content
    // would already be truncated.
    EXPECT_FALSE(CopiaArchivo(dir.filePath(QStringLiteral("no_existe.bin")), destino));
    EXPECT_EQ(leer(destino), QByteArray("previo"));
    EXPECT_FALSE(CopiaArchivo(dir.path(), destino)); // a folder is no file
    EXPECT_EQ(leer(destino), QByteArray("previo"));
}

TEST(ExisteArchivo, QuotesRemovedOnlyByExisteArchivo)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("con blanco.txt"));
    escribir(ruta, "x");
    const QString entreComillas = u'"' + ruta + u'"';
    EXPECT_TRUE(ExisteArchivo(ruta));
    EXPECT_TRUE(ExisteArchivo(entreComillas));
    EXPECT_TRUE(PuedeAbrirArchivo(ruta));
    // PuedeAbrirArchivo takes the quotes as part of the name, so a quoted path must be unquoted
    // before it is passed there.
    EXPECT_FALSE(PuedeAbrirArchivo(entreComillas));
    EXPECT_FALSE(ExisteArchivo(dir.path()));
    EXPECT_FALSE(ExisteArchivo(dir.filePath(QStringLiteral("no_existe.txt"))));
    EXPECT_FALSE(ExisteArchivo(QString()));
}

TEST(RutaCompleta, FoldersAndFilesUnderTheProgramFolder)
{
    FijarCarpetaPrograma(QStringLiteral("/opt/gestion"));
    // A name with no extension counts as a folder and gets one closing slash, never two; ".config"
    // counts as a folder as well. Drive, network and rooted paths keep their own start, and
    // backslashes are left alone. The two-letter name and the empty one give an empty path.
    const struct {
        const char *nombre;
        const char *ruta;
    } casos[] = {
        {"Reportes", "/opt/gestion/Reportes/"},
        {"Reportes/", "/opt/gestion/Reportes/"},
        {".config", "/opt/gestion/.config/"},
        {"a.rpt", "/opt/gestion/a.rpt"},
        {"Reportes\\a.rpt", "/opt/gestion/Reportes\\a.rpt"},
        {"C:\\x\\a.rpt", "C:\\x\\a.rpt"},
        {"\\\\srv\\r\\a.rpt", "\\\\srv\\r\\a.rpt"},
        {"/var/informes/a.rpt", "/var/informes/a.rpt"},
        {"/var/informes", "/var/informes/"},
        {"C:\\Informes", "C:\\Informes/"},
        {"ab", ""},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RutaCompleta(QString::fromUtf8(c.nombre)), QString::fromUtf8(c.ruta)) << c.nombre;
    // An empty folder returns to the default, the executable's folder. It also undoes the setting
    // above, which would otherwise stay for later tests.
    FijarCarpetaPrograma({});
    EXPECT_EQ(RutaCompleta(QStringLiteral("a.rpt")),
              QCoreApplication::applicationDirPath() + QStringLiteral("/a.rpt"));
}

// Surrounding quotes and blanks are stripped, so the six calls must record the identical bare
// path.
TEST_F(AbrirConShell, PathsGoToTheDesktopBareWithTheirWindowMode)
{
    const QString ruta = QStringLiteral("C:\\Mis Documentos\\a.pdf");
    AbrirArchivo(ruta, false);
    AbrirArchivo(u'"' + ruta + u'"', true);
    ast::AbrirArchivoShell(QStringLiteral(" \"") + ruta + QStringLiteral("\" "), false);
    ast::AbrirArchivoShell(ruta, true);
    ast::AbrirConStart(ruta, true);
    ast::AbrirConStart(ruta, false);
    // Stops the test before the loop below could index past the recorded openings.
    ASSERT_EQ(g_aperturas.size(), 6);
    for (const Apertura &a : g_aperturas)
        EXPECT_EQ(a.ruta, ruta);
    // In call order. The flag does not work alike everywhere: for AbrirArchivo and
    // AbrirArchivoShell, false gives 1 and true gives 6, while for AbrirConStart true gives 2 and
    // false gives 6.
    const int modos[] = {1, 6, 1, 6, 2, 6}; // attachments (flag clear) open in a normal, visible window
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_aperturas[i].modo, modos[i]) << i;
    // A name that a shell would have run as a command is only a name for the desktop.
    AbrirArchivo(QStringLiteral("a.pdf & rm -rf x"), false);
    EXPECT_EQ(g_aperturas.constLast().ruta, QStringLiteral("a.pdf & rm -rf x"));
}

TEST_F(AbrirConShell, AbrirURLBlankAndFailedAddresses)
{
    // The answer is prepared before the call, because the box comes up inside AbrirURL.
    dialogos->responder(vbOK);
    AbrirURL(QStringLiteral("   "));
    // A blank address is refused before it reaches the opener.
    EXPECT_TRUE(g_aperturas.isEmpty());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("URL vacía"));
    EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);

    AbrirURL(QStringLiteral(" https://example.com/a "));
    ASSERT_EQ(g_aperturas.size(), 1);
    EXPECT_EQ(g_aperturas[0].ruta, QStringLiteral("https://example.com/a"));
    EXPECT_EQ(g_aperturas[0].modo, 1);

    // The opener reports just success or failure, so the 31 in the message is supplied on the
    // routine's side and not by this opener.
    g_abrirResponde = false;
    dialogos->responder(vbOK);
    AbrirURL(QStringLiteral("zzz://nada"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se pudo abrir la URL: zzz://nada\r\nCódigo: 31"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
}

TEST(EjecutaYEspera, WaitsForTheProgramWhileEventsRun)
{
    QTemporaryDir dir;
    const QString marca = dir.filePath(QStringLiteral("fin_de_espera"));
    bool eventoAtendido = false;
    // A zero timer fires only when events are processed, and nothing else in this test processes
    // them, so the flag proves that the wait keeps the event loop running.
    QTimer::singleShot(0, [&] { eventoAtendido = true; });
    QString mensaje;
    // The last thing the program does is to create the file: it is there once the wait is over.
    const QString linea = QStringLiteral("sh -c \"sleep 0.3; touch $0\" \"%1\"").arg(marca);
    EXPECT_TRUE(ast::EjecutaYEspera(linea, mensaje));
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_TRUE(eventoAtendido);
    EXPECT_TRUE(mensaje.isEmpty());
}

TEST(EjecutaYEspera, MissingProgramAndNoWait)
{
    QString mensaje;
    EXPECT_FALSE(ast::EjecutaYEspera(QStringLiteral("/no/existe/programa -x"), mensaje));
    EXPECT_EQ(mensaje, QStringLiteral("Archivo no encontrado"));
    mensaje.clear();
    // A blank command line is reported just like a program that does not exist.
    EXPECT_FALSE(ast::EjecutaYEspera(QStringLiteral("   "), mensaje));
    EXPECT_EQ(mensaje, QStringLiteral("Archivo no encontrado"));

    mensaje.clear();
    // With the third argument set the call returns without waiting, so true says nothing about how
    // the program ended.
    EXPECT_TRUE(ast::EjecutaYEspera(QStringLiteral("true"), mensaje, true));
    EXPECT_EQ(ast::MensajeErrorEjecucion(5), QStringLiteral("Acceso denegado"));
    EXPECT_EQ(ast::MensajeErrorEjecucion(0), QStringLiteral("Error desconocido"));
    EXPECT_EQ(ast::MensajeErrorEjecucion(32), QStringLiteral("DLL no encontrada"));
}

TEST(Grillas, ClearRowAndFindData)
{
    QStandardItemModel g(3, 4);
    QStandardItemModel vacia(1, 4);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            g.setData(g.index(f, c), QStringLiteral("%1-%2").arg(f).arg(c));
    // Clears row 1 from column 2 to the last column; the cell before the start column must
    // survive.
    LimpiaFilaGrilla(&g, 1, 2);
    EXPECT_EQ(g.index(1, 1).data().toString(), QStringLiteral("1-1"));
    EXPECT_EQ(g.index(1, 2).data().toString(), QString());
    EXPECT_EQ(g.index(1, 3).data().toString(), QString());

    vacia.setData(vacia.index(0, 0), QStringLiteral("Código")); // only the header row
    EXPECT_FALSE(GrillasTienenDatos({&vacia}));
    QStandardItemModel blancos(3, 2);
    blancos.setData(blancos.index(2, 0), QStringLiteral("   "));
    blancos.setData(blancos.index(2, 1), QStringLiteral("dato fuera de la primera columna"));
    // A grid has data when some row below the header has a non-blank first column. Blanks there do
    // not count, nor does text in other columns, and null grids are skipped.
    EXPECT_FALSE(GrillasTienenDatos({&vacia, nullptr, &blancos}));
    EXPECT_TRUE(GrillasTienenDatos({&vacia, nullptr, &g}));
}

TEST(SeleccionaEnCombo, WholeTextOrLastCharacters)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Central"), QStringLiteral("Depósito 12"), QStringLiteral("depósito 3 ")});
    combo.setCurrentIndex(0);
    // With the flag set the whole text must match, so "12" does not find "Depósito 12" and the
    // selection stays. With it clear, the last 2 characters of the item are compared.
    SeleccionaEnCombo(&combo, QStringLiteral("12"), true, 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    SeleccionaEnCombo(&combo, QStringLiteral(" 12"), false, 2);
    EXPECT_EQ(combo.currentIndex(), 1);
    // Whole-text matching ignores case, accented letters included, and the blank at the end of the
    // item.
    SeleccionaEnCombo(&combo, QStringLiteral("DEPÓSITO 3"), true, 0);
    EXPECT_EQ(combo.currentIndex(), 2);
    SeleccionaEnCombo(&combo, QStringLiteral("Norte"), true, 0);
    // A text that is not found keeps the previous selection instead of clearing it.
    EXPECT_EQ(combo.currentIndex(), 2);
}

// Loading files into a binary column, on the engine of this run.
class ArchivoEnCampo : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        // Points at an object the base fixture hands out by reference; this class does not own it.
        db = &abierto();
        ejecutar(*db,
                 QStringLiteral(
                     "CREATE TABLE T_ADJUNTOS (ID int NOT NULL PRIMARY KEY, DATOS varbinary(max) NULL)"));
        ejecutar(*db, QStringLiteral("INSERT INTO T_ADJUNTOS (ID, DATOS) VALUES (1, NULL)"));
    }
    // Runs the load on the row's DATOS and saves it; the bytes stored afterwards.
    QByteArray cargar(const std::function<void(ADODB::Field &)> &carga)
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT ID, DATOS FROM T_ADJUNTOS WHERE ID = 1");
        // The load changes a field in place, so the recordset is opened with a lock type that
        // allows updates.
        db->AbrirRecordset(sql, rs, nullptr, ADODB::adOpenDynamic, ADODB::adLockOptimistic);
        ADODB::Field campo = rs.Fields(QStringLiteral("DATOS"));
        carga(campo);
        rs.Update();
        rs.Close();
        // Read again with a new query, so the comparison sees what the database stored and not the
        // value still held by the recordset.
        auto leido = db->gCnn().Execute(QStringLiteral("SELECT DATOS FROM T_ADJUNTOS WHERE ID = 1"));
        const Valor v = leido->Fields(0).Value();
        // Null and a zero-length value both come back as an empty array, so the tests cannot tell
        // them apart.
        if (v.esNull())
            return {};
        const auto *b = std::get_if<QByteArray>(&v.dato());
        // When the value arrives as text, Latin-1 turns each character up to 255 back into a
        // single byte.
        return b ? *b : v.texto().toLatin1();
    }
    DB_Dll *db = nullptr;
    QTemporaryDir dir;
};

// The steps share one row, so each expected value depends on the load before it: Null, then 2500
// bytes, then 4548 after the append, then empty, then 2500 again.
TEST_F(ArchivoEnCampo, WholeFileAndFileInParts)
{
    const QString a = dir.filePath(QStringLiteral("a.bin"));
    const QString b = dir.filePath(QStringLiteral("b.bin"));
    escribir(a, bytesDePrueba(2500));
    escribir(b, bytesDePrueba(2048));
    EXPECT_EQ(cargar([&](ADODB::Field &f) { ArchivoACampo(f, a); }), bytesDePrueba(2500));
    // Appended to what the field holds.
    EXPECT_EQ(cargar([&](ADODB::Field &f) { ArchivoACampoPorPartes(f, b); }),
              bytesDePrueba(2500) + bytesDePrueba(2048));
    // A missing file empties the whole-file load and leaves the appending one unchanged.
    EXPECT_EQ(cargar([&](ADODB::Field &f) { ArchivoACampoPorPartes(f, dir.filePath(QStringLiteral("x"))); }),
              bytesDePrueba(2500) + bytesDePrueba(2048));
    EXPECT_TRUE(
        cargar([&](ADODB::Field &f) { ArchivoACampo(f, dir.filePath(QStringLiteral("x"))); }).isEmpty());
    // Appending to the field just emptied gives exactly the file, with nothing left of the earlier
    // 4548 bytes.
    EXPECT_EQ(cargar([&](ADODB::Field &f) { ArchivoACampoPorPartes(f, a); }), bytesDePrueba(2500));
}

} // namespace
