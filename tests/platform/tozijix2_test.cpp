/*
 * Exercises the support library's conversions, text helpers, value cipher, dialogs and path
 * splitting, mostly through tables of inputs and expected results. The dialog tests share one
 * pattern: a DialogosDePrueba is created, an answer is queued with responder or responderArchivo,
 * the library function runs, and ultimo() tells what would have been shown. Some settings outlive
 * the call that makes them, namely the key file given to Secretos and the shell opener, so they
 * are set before the call that depends on them.
 */
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <tuple>

using namespace ToziJix2;

namespace {

// Null turns into a text value, not just something that reads as blank, while Empty stays Empty
// and is not made text. Numbers and texts come back unchanged, and the blanks around " a " show
// that nothing is trimmed.
TEST(ToziJix2, ValorNoNuloReadsNullAsEmptyText)
{
    const Valor nulo = ValorNoNulo(Valor::Null());
    EXPECT_TRUE(nulo.esTexto());
    EXPECT_EQ(nulo.texto(), QString());
    EXPECT_TRUE(ValorNoNulo(Valor()).esEmpty());
    EXPECT_EQ(ValorNoNulo(Valor(42)), Valor(42));
    EXPECT_EQ(ValorNoNulo(Valor(QStringLiteral(" a "))), Valor(QStringLiteral(" a ")));
}

TEST(ToziJix2, TextoAImporte)
{
    // The raw amount counts ten-thousandths, so "12,5" is 12.5 × 10000 = 125000. With a comma
    // present the point groups thousands: "1.234,5678" is 1234.5678, raw 12345678. Empty, blank or
    // non-numeric text gives 0 instead of an error.
    const std::pair<QString, std::int64_t> casos[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("12,5"), 125000},
        {QStringLiteral("1.234,5678"), 12345678},
        {QStringLiteral("-3"), -30000},
    };
    for (const auto &[texto, crudo] : casos)
        EXPECT_EQ(TextoAImporte(texto).crudo(), crudo) << texto.toStdString();
}

TEST(ToziJix2, TextoANumeroYTextoAEntero)
{
    // The number is read from the start of the text and the rest is ignored, so " -3.75x" is
    // -3.75. A lone point is decimal, but in "1.234,5 kg" it groups thousands and the comma is
    // decimal. The whole number rounds halves to the even neighbour: 12.5 gives 12, 13.5 gives 14
    // and 1234.5 gives 1234.
    const std::tuple<QString, double, qint64> casos[] = {
        {QString(), 0, 0},
        {QStringLiteral("abc"), 0, 0},
        {QStringLiteral("-"), 0, 0},
        {QStringLiteral("12.5"), 12.5, 12}, // "." as the decimal point; 12.5 rounds to even
        {QStringLiteral("12,5"), 12.5, 12},
        {QStringLiteral("13.5"), 13.5, 14},
        {QStringLiteral("1.234,5 kg"), 1234.5, 1234},
        {QStringLiteral(" -3.75x"), -3.75, -4},
        {QStringLiteral("1e400"), 1, 1}, // too large for a double: its leading number
    };
    for (const auto &[texto, numero, entero] : casos) {
        EXPECT_DOUBLE_EQ(TextoANumero(texto), numero) << texto.toStdString();
        EXPECT_EQ(TextoAEntero(texto), entero) << texto.toStdString();
    }
}

TEST(ToziJix2, TextHelpers)
{
    // Padding is stripped from the right end only, and it may mix blanks, NULs and character 255.
    // The leading blank of " A B " is kept.
    EXPECT_EQ(TextoCampo(QStringLiteral("ABC  ") + QChar(0) + QChar(255)), QStringLiteral("ABC"));
    EXPECT_EQ(TextoCampo(QStringLiteral(" A B ")), QStringLiteral(" A B"));
    EXPECT_EQ(SustituyeTexto(QStringLiteral("a|b"), QStringLiteral("|"), QStringLiteral("-")),
              QStringLiteral("a-b"));

    EXPECT_EQ(ReemplazaTexto(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+")),
              QStringLiteral("a+b+c"));
    // The quotes put in are not searched again; if they were, doubling a quote would never end.
    EXPECT_EQ(ReemplazaTexto(QStringLiteral("O'Neil"), QStringLiteral("'"), QStringLiteral("''")),
              QStringLiteral("O''Neil"));
    // Matches are taken left to right without overlapping: the first two letters of "aaa" become
    // "b" and the last "a" is left, giving "ba".
    EXPECT_EQ(ReemplazaTexto(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")),
              QStringLiteral("ba"));
    // An empty search text matches nothing, so the text comes back as it was.
    EXPECT_EQ(ReemplazaTexto(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));

    EXPECT_EQ(QuitaCaracteres(QStringLiteral("20-12.345/6"), u'-', u'.', u'/'), QStringLiteral("20123456"));
    // Just the listed characters go. A tab is not treated as a blank here.
    EXPECT_EQ(QuitaCaracteres(QStringLiteral("a b\tc"), u' '), QStringLiteral("ab\tc"));

    // A length beyond the text returns it whole, and a zero or negative length returns an empty
    // text, so callers need not check the length first.
    EXPECT_EQ(CortaTexto(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(CortaTexto(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    EXPECT_EQ(CortaTexto(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(CortaTexto(QStringLiteral("ab"), -1), QString());

    // Words are counted as runs between white space, so repeated, leading and trailing blanks add
    // nothing, and tabs and line breaks separate words too.
    const std::pair<QString, int> palabras[] = {
        {QString(), 0},
        {QStringLiteral("   "), 0},
        {QStringLiteral("uno"), 1},
        {QStringLiteral("  uno   dos tres  "), 3},
        {QStringLiteral("uno\tdos\nTres"), 3},
    };
    for (const auto &[texto, n] : palabras)
        EXPECT_EQ(CantidadPalabras(texto), n) << texto.toStdString();
}

TEST(ToziJix2, CodigoFormateado)
{
    struct Caso {
        QString codigo;
        int ancho;
        QString esperado;
    };
    // The code is trimmed first and then aligned to the right: " 12 " becomes "12", and two blanks
    // in front fill the width of 4. "ART-01" has 6 characters, so 19 blanks bring it to 25.
    const Caso casos[] = {
        {QStringLiteral("1"), 4, QStringLiteral("   1")},
        {QStringLiteral(" 12 "), 4, QStringLiteral("  12")},
        {QStringLiteral("1234"), 4, QStringLiteral("1234")},
        {QStringLiteral("12345"), 4, QStringLiteral("12345")}, // longer than the width: kept whole
        {QString(), 4, QStringLiteral("    ")},
        {QStringLiteral("ART-01"), 25, QString(19, u' ') + QStringLiteral("ART-01")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CodigoFormateado(c.codigo, c.ancho), c.esperado)
            << c.codigo.toStdString() << " " << c.ancho;
    // With no width given, the result is 4 characters wide.
    EXPECT_EQ(CodigoFormateado(QStringLiteral("7")), QStringLiteral("   7"));
}

TEST(ToziJix2, RellenaCeros)
{
    // As with CodigoFormateado, blanks around the text are trimmed before filling and a longer
    // text is not cut. An empty text becomes zeros alone.
    const std::tuple<QString, int, QString> casos[] = {
        {QStringLiteral("3"), 4, QStringLiteral("0003")},
        {QStringLiteral(" 12 "), 4, QStringLiteral("0012")},
        {QStringLiteral("12345"), 4, QStringLiteral("12345")},
        {QString(), 2, QStringLiteral("00")},
    };
    for (const auto &[texto, ancho, esperado] : casos)
        EXPECT_EQ(RellenaCeros(texto, ancho), esperado) << texto.toStdString();
}

TEST(ToziJix2, CarpetaConBarra)
{
    // Trailing separators of either kind, however many, collapse into one "/". An empty folder
    // stays empty, since adding a bar would turn it into the root folder.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("/tmp"), QStringLiteral("/tmp/")},
        {QStringLiteral("/tmp/"), QStringLiteral("/tmp/")},
        {QStringLiteral("/tmp//"), QStringLiteral("/tmp/")},
        {QStringLiteral("datos\\"), QStringLiteral("datos/")},
        {QStringLiteral("datos\\/"), QStringLiteral("datos/")},
        {QStringLiteral("/"), QStringLiteral("/")},
        {QString(), QString()},
    };
    for (const auto &[carpeta, esperado] : casos)
        EXPECT_EQ(CarpetaConBarra(carpeta), esperado) << carpeta.toStdString();
}

TEST(ToziJix2, ValueCipherRoundTripsAndRejectsWhatItDidNotCipher)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Must come before the first CifraValor, so that ciphering and deciphering use a key file
    // inside the temporary folder.
    Secretos::fijarArchivoClave(dir.filePath(QStringLiteral("clave.key")));
    const QString plano = QStringLiteral("Provider=x;Password=a,b");
    const QString cifrado = CifraValor(plano);
    EXPECT_FALSE(cifrado.contains(u','));
    EXPECT_NE(cifrado, plano);
    EXPECT_EQ(DescifraValor(cifrado), plano);
    // Plain text found where a cipher text should be is never passed on.
    EXPECT_EQ(DescifraValor(QStringLiteral("sa")), QString());
    EXPECT_EQ(DescifraValor(QString()), QString());
    // The temporary folder is deleted when the test ends, so its key file path must not stay set
    // for later tests.
    Secretos::fijarArchivoClave(QString());
}

TEST(ToziJix2, DialogoErrorShowsTheErrorAndAnswersTheButton)
{
    DialogosDePrueba dialogos;
    // The answer is queued before the call, because the dialog returns it in place of an
    // operator's click.
    dialogos->responder(vbRetry);
    const ErrorVB e(3709, QStringLiteral("  La conexión está cerrada. "), QStringLiteral("DB_Dll"));
    EXPECT_EQ(DialogoError(e, vbAbortRetryIgnore + vbCritical, QStringLiteral("AsegurarConexion")), vbRetry);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (3709) La conexión está cerrada."));
    // Titled by the operator's window; the routine and the answer are in the error log.
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    // The buttons and the icon travel as one sum: vbAbortRetryIgnore is 2 and vbCritical is 16, so
    // the code is 18.
    EXPECT_EQ(dialogos->ultimo().codigo, 18);
    EXPECT_TRUE(
        prueba::ultimaLineaDe(Bitacora::carpeta() + QStringLiteral("KDERR.LOG"))
            .contains(QStringLiteral(
                "Rutina: - AsegurarConexion Mensaje Ha ocurrido el Siguiente Error (3709) La conexión está "
                "cerrada. Respondió : Reintentar")))
        << prueba::ultimaLineaDe(Bitacora::carpeta() + QStringLiteral("KDERR.LOG")).toStdString();

    dialogos->responder(vbOK);
    EXPECT_EQ(
        DialogoError(ErrorVB(-2147467259, QStringLiteral("Error no especificado"), QStringLiteral("ADO")),
                     vbOKOnly),
        vbOK);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (-2147467259) Error no especificado"));
    // With an active window its name goes before the usual title, joined by " - ".
    dialogos->ventanaActiva = QStringLiteral("Carga de FC");
    dialogos->responder(vbOK);
    DialogoError(ErrorVB(5, QStringLiteral("X")), vbOKOnly);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Carga de FC - Aviso al operador"));
}

TEST(ToziJix2, DialogoArchivoSetsTheFileNameOrTheCancelledFlag)
{
    DialogosDePrueba dialogos;
    DialogoArchivo dlg;
    dlg.Titulo = QStringLiteral("Base de datos");
    dlg.Filtro = QStringLiteral("Base de datos|*.db");
    dialogos->responderArchivo(QStringLiteral("/datos/empresa.db"));
    dlg.ShowOpen();
    EXPECT_FALSE(dlg.Cancelado);
    EXPECT_EQ(dlg.FileName, QStringLiteral("/datos/empresa.db"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Base de datos"));
    EXPECT_EQ(dialogos->ultimo().filtro, QStringLiteral("Base de datos|*.db"));

    // No file stands for a cancelled dialog. The same object is used again on purpose: the path
    // chosen earlier must be cleared, or a caller could take it for a new choice.
    dialogos->responderArchivo(std::nullopt);
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.Cancelado);
    EXPECT_EQ(dlg.FileName, QString());
}

TEST(ToziJix2, AbrirConShellWithoutAnOpenerOpensNothing)
{
    fijarAbridorShell(nullptr);
    EXPECT_FALSE(AbrirConShell(QStringLiteral("https://example.com"), 1));
}

TEST(ToziJix2, NormalizaTextoYSeparaRuta)
{
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and "B" is one. Control characters, 0x7f and 0xff are dropped, while tabs, line breaks and
    // "ñ" stay.
    const QString sucio = QStringLiteral("A\x01"
                                         "B\r\nC\tD") +
                          QChar(0x7f) + QChar(0xff) + QStringLiteral("ñ\x1b");
    EXPECT_EQ(NormalizaTexto(sucio), QStringLiteral("AB\r\nC\tDñ"));
    // The folder keeps its final separator, so carpeta + archivo gives the path back, and the
    // extension comes without its point. In "/a.b/c" the point belongs to the folder, so there is
    // no extension.
    for (const auto &[ruta, carpeta, archivo, extension] :
         {std::tuple{"/tmp/envios/Factura.pdf", "/tmp/envios/", "Factura.pdf", "pdf"},
          std::tuple{"C:\\Temp\\index.html", "C:\\Temp\\", "index.html", "html"},
          std::tuple{"sin_extension", "", "sin_extension", ""}, std::tuple{"/a.b/c", "/a.b/", "c", ""}}) {
        const PartesRuta p = SeparaRuta(QString::fromUtf8(ruta));
        EXPECT_EQ(p.carpeta, QString::fromUtf8(carpeta)) << ruta;
        EXPECT_EQ(p.archivo, QString::fromUtf8(archivo)) << ruta;
        EXPECT_EQ(p.extension, QString::fromUtf8(extension)) << ruta;
    }
}

} // namespace
