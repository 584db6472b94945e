// The picture store's rules: paths, the fit rule and the size of each reduced copy, names, the plan
// of a save, the removal and the whole-picture check.
#include "articles/pictures/rt_imgthumbs.h"

#include "util/archivos_base.h"

#include "articles/imagenes_prueba.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A program folder of the test's own.
class CarpetaProgramaImgThumbs : public ::testing::Test {
protected:
    // Relative folders in the tests resolve below this temporary directory, so saves and removals
    // work on files of the test's own. Expected paths are built from base, which ends in a slash.
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        base = QDir(programa.path()).absolutePath() + u'/';
    }
    void TearDown() override { ModGlobal::FijarCarpetaPrograma(QString()); }
    QTemporaryDir programa;
    QString base;
};

// Text of two characters or fewer resolves to nothing. Otherwise backslashes become slashes, a
// relative path goes below the program folder, and a closing slash is added unless the text is
// taken for a file. A dot anywhere after the first character makes it a file, even when the dot
// belongs to a folder, as in "Fotos.2024\A100".
TEST_F(CarpetaProgramaImgThumbs, ResuelveRuta)
{
    struct CasoRuta {
        const char *ruta;
        // A null and an empty QString compare equal, so the QString() cases accept either.
        QString esperado;
    };
    const CasoRuta casos[] = {
        {"", QString()},
        {"ab", QString()},
        {"Imagenes\\ImagenesWeb", base + QStringLiteral("Imagenes/ImagenesWeb/")},
        {"Imagenes\\ImagenesWeb\\", base + QStringLiteral("Imagenes/ImagenesWeb/")},
        {"Imagenes\\ImagenesWeb\\A100.jpg", base + QStringLiteral("Imagenes/ImagenesWeb/A100.jpg")},
        {".\\Fotos", base + QStringLiteral("./Fotos/")},                // a dot first: a folder
        {"Fotos.2024\\A100", base + QStringLiteral("Fotos.2024/A100")}, // a dot after: a file
        {"C:\\Fotos", QStringLiteral("C:/Fotos/")},                     // a drive: never under the program
        {"\\\\server\\fotos\\A100.jpg", QStringLiteral("//server/fotos/A100.jpg")}, // a share
        {"/srv/fotos", QStringLiteral("/srv/fotos/")},
    };
    for (const CasoRuta &c : casos)
        EXPECT_EQ(Rt_ImgThumbs::ResuelveRuta(QString::fromLatin1(c.ruta)), c.esperado) << c.ruta;
}

// A picture larger than its box is reduced in proportion and then centred. For 6000 x 3000 the
// width drops to 2815, the height to 3000 * 2815 / 6000 = 1407.5, and Y is (3495 - 1407.5) / 2 =
// 1043.75. A picture that fits keeps its size and is only centred: 1000 x 800 gets X = (2815 -
// 1000) / 2 = 907.5.
TEST(ImgThumbsAjuste, DibujoCentradoEnSuCaja)
{
    struct CasoDibujo {
        float w, h;
        Rt_ImgThumbs::Dibujo esperado;
    };
    // In a 2815 x 3495 box.
    const CasoDibujo casos[] = {
        {6000, 3000, {0, 1043.75f, 2815, 1407.5f}}, // the width reduced, then fits
        {3000, 6000, {533.75f, 0, 1747.5f, 3495}},  // the height reduced, then fits
        {1000, 800, {907.5f, 1347.5f, 1000, 800}},  // fits: never enlarged, centred
        {2815, 3495, {0, 0, 2815, 3495}},           // exactly the box
        {5630, 13980, {703.75f, 0, 1407.5f, 3495}}, // height first, then fits
        {8000, 8000, {0, 340, 2815, 2815}},         // square: width first, then fits
        {0, 5000, {1407.5f, 0, 0, 3495}},           // no width: only the height is cut
    };
    for (const CasoDibujo &c : casos) {
        const Rt_ImgThumbs::Dibujo d = Rt_ImgThumbs::DibujoCentrado(c.w, c.h, 2815, 3495);
        // The float comparison allows for rounding in the last places, which the proportional
        // division can bring.
        EXPECT_FLOAT_EQ(d.Ancho, c.esperado.Ancho) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.Alto, c.esperado.Alto) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.X, c.esperado.X) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.Y, c.esperado.Y) << c.w << "x" << c.h;
    }
    // The viewer's examples: 12000 x 6000 and 3000 x 2000 twips in 7575 x 7215.
    Rt_ImgThumbs::Dibujo d = Rt_ImgThumbs::DibujoCentrado(12000, 6000, 7575, 7215);
    EXPECT_FLOAT_EQ(d.Ancho, 7575);
    EXPECT_FLOAT_EQ(d.Alto, 3787.5f);
    // Half of what the height leaves free: (7215 - 3787.5) / 2.
    EXPECT_FLOAT_EQ(d.Y, 1713.75f);
    d = Rt_ImgThumbs::DibujoCentrado(3000, 2000, 7575, 7215);
    // The picture fits, so both margins come from its own size: (7575 - 3000) / 2 here and (7215 -
    // 2000) / 2 below.
    EXPECT_FLOAT_EQ(d.X, 2287.5f);
    EXPECT_FLOAT_EQ(d.Y, 2607.5f);
    // A reduction taken apart: the side lowered, the other in proportion.
    float lado = 6000, otro = 3000;
    // The third argument is the amount to take off, not the new length: 6000 - 3185 = 2815. The
    // other side follows as 3000 * 2815 / 6000 = 1407.5. Both sides are changed in place, so the
    // order of the first two arguments decides which one is cut by the amount.
    Rt_ImgThumbs::ReduceProporcional(lado, otro, 3185);
    EXPECT_FLOAT_EQ(lado, 2815);
    EXPECT_FLOAT_EQ(otro, 1407.5f);
}

// The same fit rule in whole pixels. 900 x 1000 cut to a width of 60 gives a height of 66.7,
// stored as 67, so sides are rounded and not truncated. A half such as 12.5 goes to 12, where
// qRound would give 13.
TEST(ImgThumbsAjuste, MedidaDeCadaCopia)
{
    struct CasoMedida {
        QSize imagen;
        std::array<QSize, 5> copias; // thumbs0 .. thumbs4
    };
    // In the last case 2 * 20 / 3000 is about 0.01 and even the widest box gives only 0.2. Without
    // the minimum of 1 the copy would have no height and could not be made as an image.
    const CasoMedida casos[] = {
        {{1000, 900}, {{{20, 18}, {60, 54}, {100, 90}, {200, 180}, {300, 270}}}},
        {{900, 1000}, {{{20, 22}, {60, 67}, {100, 111}, {200, 222}, {300, 333}}}},
        {{30, 30}, {{{20, 20}, {30, 30}, {30, 30}, {30, 30}, {30, 30}}}}, // never enlarged
        {{40, 25}, {{{20, 12}, {40, 25}, {40, 25}, {40, 25}, {40, 25}}}}, // 12.5 rounds to 12
        {{10, 8}, {{{10, 8}, {10, 8}, {10, 8}, {10, 8}, {10, 8}}}},
        {{3000, 2}, {{{20, 1}, {60, 1}, {100, 1}, {200, 1}, {300, 1}}}}, // a side rounding to 0 is 1
    };
    for (const CasoMedida &c : casos)
        for (std::size_t i = 0; i < Rt_ImgThumbs::CajasMiniaturas.size(); ++i) {
            // The expected sizes are indexed in the order of the boxes, so a change to the order
            // or number of CajasMiniaturas has to be carried into copias as well.
            const auto &caja = Rt_ImgThumbs::CajasMiniaturas[i];
            EXPECT_EQ(Rt_ImgThumbs::MedidaMiniatura(c.imagen, QSize(caja.ancho, caja.alto)), c.copias[i])
                << c.imagen.width() << "x" << c.imagen.height() << " " << caja.subcarpeta;
        }
}

// Dots become underscores, except the last one when a recognised extension follows it:
// "foto.2024.jpg" keeps only its second dot. The extension is matched in lower case, so "foto.JPG"
// loses its dot, and so does "x.tiff".
TEST(ImgThumbsNombres, NormalizaNombreImagen)
{
    const std::pair<const char *, const char *> casos[] = {
        {"A.B.C", "A_B_C"},         {"foto.2024.jpg", "foto_2024.jpg"},
        {"foto.jpeg", "foto.jpeg"}, {"foto.png", "foto.png"},
        {"foto.JPG", "foto_JPG"},   {"x.tiff", "x_tiff"},
        {"A100", "A100"},           {"a.b.gif", "a_b.gif"},
    };
    for (const auto &[nombre, esperado] : casos)
        EXPECT_EQ(Rt_ImgThumbs::NormalizaNombreImagen(QString::fromLatin1(nombre)),
                  QString::fromLatin1(esperado))
            << nombre;
}

TEST(ImgThumbsNombres, NombresQueNoNombranArchivos)
{
    // Separators of both kinds, control characters and blank names are refused. Two dots together
    // are refused even in the middle, as in "A..1", while the single dot of "PÑ.1" below is
    // accepted.
    for (const char *nombre : {"", "   ", "../A100", "..", "a/b", "a\\b", "A..1", "a\tb"})
        EXPECT_FALSE(Rt_ImgThumbs::NombreAdmitido(QString::fromLatin1(nombre))) << nombre;
    // Each character is valid here; the length alone is the reason.
    EXPECT_FALSE(Rt_ImgThumbs::NombreAdmitido(QString(250, u'A')));
    // Spaces at the ends are admitted because the operations trim them. The conversion has to be
    // fromUtf8, since fromLatin1 would turn the two bytes of "Ñ" into two characters.
    for (const char *nombre : {"A100", " A100  ", "A-1 B", "PÑ.1"})
        EXPECT_TRUE(Rt_ImgThumbs::NombreAdmitido(QString::fromUtf8(nombre))) << nombre;
    // Zero means no number. A positive one has a space where the minus sign would stand, so 2
    // gives "_ 2", and that space is part of the file name.
    EXPECT_EQ(Rt_ImgThumbs::ParteNumero(0), QString());
    EXPECT_EQ(Rt_ImgThumbs::ParteNumero(2), QStringLiteral("_ 2"));
    EXPECT_EQ(Rt_ImgThumbs::ParteNumero(-2), QStringLiteral("_-2"));
}

// The test creates none of the sources it names: the plan is worked out from the texts given and
// the program folder. It holds the target both as the caller wrote it and resolved to a full path.
TEST_F(CarpetaProgramaImgThumbs, PlanDeUnGuardado)
{
    auto p = Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("Imagenes\\ImagenesWeb"),
                                                   QStringLiteral("/tmp/foto.png"), QStringLiteral(" A100 "),
                                                   0, true);
    ASSERT_TRUE(p.admitido);
    EXPECT_EQ(p.carpeta, QStringLiteral("Imagenes\\ImagenesWeb\\"));
    // With the last argument true the target is ".jpg" even for a PNG source; the call with false
    // further down keeps ".png".
    EXPECT_EQ(p.destino, QStringLiteral("Imagenes\\ImagenesWeb\\A100.jpg"));
    EXPECT_EQ(p.destinoResuelto, base + QStringLiteral("Imagenes/ImagenesWeb/A100.jpg"));
    EXPECT_FALSE(p.mismoArchivo);
    const QString web = base + QStringLiteral("Imagenes/ImagenesWeb/");
    // The comparison covers the order too: the parent folder comes before its subfolders.
    EXPECT_EQ(p.carpetas, (QStringList{web, web + QStringLiteral("thumbs0/"),
                                       web + QStringLiteral("thumbs1/"), web + QStringLiteral("thumbs2/"),
                                       web + QStringLiteral("thumbs3/"), web + QStringLiteral("thumbs4/")}));
    // Stops the test here if the count is wrong, so that the indexing below stays within the list.
    ASSERT_EQ(p.copias.size(), 5);
    EXPECT_EQ(p.copias[3].archivo, web + QStringLiteral("thumbs3/A100.bmp"));
    // This is the box the copy has to fit, not the size it will have, which depends on the
    // picture.
    EXPECT_EQ(p.copias[3].caja, QSize(200, 240));

    // The source's own extension, the number; the stored picture named either way is the same file.
    p = Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("Fotos\\"), QStringLiteral("/x/y.png"),
                                              QStringLiteral("A1"), 3, false);
    EXPECT_EQ(p.destino, QStringLiteral("Fotos\\A1_ 3.png"));
    // The second spelling is absolute, in another letter case, with mixed separators and spaces at
    // both ends. Missing the match would make a save treat its own target as a separate source.
    for (const QString &fuente :
         {QStringLiteral("Imagenes\\ImagenesWeb\\A100.jpg"),
          QStringLiteral(" ") + base.toLower() + QStringLiteral("imagenes\\imagenesweb\\a100.JPG ")})
        EXPECT_TRUE(Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("Imagenes\\ImagenesWeb\\"), fuente,
                                                          QStringLiteral("A100"), 0, true)
                        .mismoArchivo)
            << fuente.toStdString();

    // The single scaled copy: under the program folder, in "thumbs5", the source's extension.
    p = Rt_ImgThumbs::PlanGuardaEscalada(QStringLiteral("IMAGENES\\"), QStringLiteral("/x/foto.png"),
                                         QStringLiteral("F1"), 0, QSize(1100, 950));
    // No flag here: the source's extension is kept, and the returned path stays relative as given.
    EXPECT_EQ(p.destino, QStringLiteral("IMAGENES\\F1.png"));
    EXPECT_EQ(p.destinoResuelto, base + QStringLiteral("IMAGENES/F1.png"));
    ASSERT_EQ(p.copias.size(), 1);
    EXPECT_EQ(p.copias[0].archivo, base + QStringLiteral("IMAGENES/thumbs5/F1.bmp"));

    // A name that would leave the folder plans nothing.
    p = Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("Fotos\\"), QStringLiteral("/x/y.png"),
                                              QStringLiteral("../A1"), 0, true);
    // A refusal is a plan with admitido false and empty lists, so it names nothing to create.
    EXPECT_FALSE(p.admitido);
    EXPECT_TRUE(p.carpetas.isEmpty());
    EXPECT_TRUE(p.copias.isEmpty());
    // The name is good here; the folder is the reason, as "F" is too short to resolve.
    EXPECT_FALSE(Rt_ImgThumbs::PlanGuardaConMiniaturas(QStringLiteral("F"), QStringLiteral("/x/y.png"),
                                                       QStringLiteral("A1"), 0, true)
                     .admitido);
}

// Removal works from exact names. The picture is looked for with its number and under five
// extensions, the reduced copies without the number in "thumbs4" down to "thumbs0".
TEST_F(CarpetaProgramaImgThumbs, BorraImagenConSusCopias)
{
    const QString f = base + QStringLiteral("Fotos/");
    QStringList quedan;
    for (const char *sub : {"thumbs0", "thumbs1", "thumbs2", "thumbs3", "thumbs4", "thumbs5"})
        ASSERT_TRUE(QDir().mkpath(f + QLatin1String(sub)));
    // The list is in the order PlanBorrado returns it, because the two are compared element by
    // element.
    const QStringList borrados = {
        f + QStringLiteral("A100_ 3.jpg"),      f + QStringLiteral("A100_ 3.jpeg"),
        f + QStringLiteral("A100_ 3.bmp"),      f + QStringLiteral("A100_ 3.gif"),
        f + QStringLiteral("A100_ 3.png"),      f + QStringLiteral("thumbs4/A100.bmp"),
        f + QStringLiteral("thumbs3/A100.bmp"), f + QStringLiteral("thumbs2/A100.bmp"),
        f + QStringLiteral("thumbs1/A100.bmp"), f + QStringLiteral("thumbs0/A100.bmp")};
    // Three near misses that have to survive: the copy in "thumbs5", the picture without the
    // number, and a longer name that begins the same way. A removal by pattern such as "A100*"
    // would take them.
    quedan << f + QStringLiteral("thumbs5/A100.bmp") << f + QStringLiteral("A100.jpg")
           << f + QStringLiteral("A1000.jpg");
    for (const QString &a : borrados + quedan)
        ImagenesPrueba::escribe(a, "x");
    EXPECT_EQ(Rt_ImgThumbs::PlanBorrado(QStringLiteral("Fotos\\"), QStringLiteral("A100"), 3), borrados);

    // The name is given with spaces around it, yet the files of "A100" are the ones removed.
    Rt_ImgThumbs::BorraImagen(QStringLiteral("Fotos\\"), QStringLiteral(" A100 "), 3);
    for (const QString &a : borrados)
        EXPECT_FALSE(QFile::exists(a)) << a.toStdString();
    for (const QString &a : quedan)
        EXPECT_TRUE(QFile::exists(a)) << a.toStdString();

    // Names that would reach other files delete nothing.
    ImagenesPrueba::escribe(base + QStringLiteral("X.jpg"), "x");
    // With an extension added, "..\X" would reach the file just written one level above "Fotos",
    // and "thumbs5/A100" the copy that was kept above.
    for (const char *nombre : {"..\\X", "../X", "thumbs5/A100", ".."})
        Rt_ImgThumbs::BorraImagen(QStringLiteral("Fotos\\"), QString::fromLatin1(nombre), 0);
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("X.jpg")));
    EXPECT_TRUE(QFile::exists(f + QStringLiteral("thumbs5/A100.bmp")));
    EXPECT_TRUE(Rt_ImgThumbs::PlanBorrado(QStringLiteral("Fotos\\"), QStringLiteral("../X"), 0).isEmpty());
    // Nor does a folder too short to name one (the files would be looked for where the program runs).
    EXPECT_TRUE(Rt_ImgThumbs::PlanBorrado(QStringLiteral("F\\"), QStringLiteral("A100"), 0).isEmpty());
}

TEST(ImgThumbsDatos, ImagenesCortadas)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    // JPEG data closes with an end marker and a BMP header states the file's size, so in both
    // formats a cut can be told from the bytes.
    for (const char *formato : {"jpeg", "bmp"}) {
        QByteArray datos;
        QBuffer b(&datos);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(img.save(&b, formato));
        EXPECT_TRUE(Rt_ImgThumbs::DatosCompletos(datos, formato)) << formato;
        // The 0.9 cut matters most: the header and most of the picture are there and only the tail
        // is lost.
        for (double parte : {0.9, 0.5, 0.1})
            EXPECT_FALSE(Rt_ImgThumbs::DatosCompletos(datos.left(int(datos.size() * parte)), formato))
                << formato << " " << parte;
    }
    // A GIF ends in its trailer.
    EXPECT_TRUE(Rt_ImgThumbs::DatosCompletos(QByteArray("GIF89a...;"), "gif"));
    // The same bytes as above without the final ";", which is the GIF trailer.
    EXPECT_FALSE(Rt_ImgThumbs::DatosCompletos(QByteArray("GIF89a..."), "gif"));
    // Formats without a mark of their end are taken whole (their readers refuse a cut file).
    EXPECT_TRUE(Rt_ImgThumbs::DatosCompletos(QByteArray("x"), "png"));
}

} // namespace
