// The picture panel's rules: the size and place a picture is drawn at, the pictures folder and the
// thumbnail path, and which picture the current line shows.
#include "sales/arranque/imagen_articulo.h"

#include "util/archivos_base.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Accion = Ventas::ImagenArticulo::Accion;

TEST(ImagenArticulo, TamanoYLugarDelDibujo)
{
    struct Caso {
        float w, h;
        Ventas::Dibujo esperado;
    };
    // In a 2815 x 3495 box.
    const Caso casos[] = {
        {6000, 3000, {0, 1043.75f, 2815, 1407.5f}}, // the width reduced, then fits
        {3000, 6000, {533.75f, 0, 1747.5f, 3495}},  // the height reduced, then fits
        {1000, 800, {907.5f, 1347.5f, 1000, 800}},  // fits: never enlarged, centred
        {2815, 3495, {0, 0, 2815, 3495}},           // exactly the box
        {5630, 13980, {703.75f, 0, 1407.5f, 3495}}, // height first, then fits
        {8000, 8000, {0, 340, 2815, 2815}},         // square: width first, then fits
        {0, 5000, {1407.5f, 0, 0, 3495}},           // no width: only the height is cut
    };
    for (const Caso &c : casos) {
        const Ventas::Dibujo d = Ventas::DibujoCentrado(c.w, c.h, 2815, 3495);
        EXPECT_FLOAT_EQ(d.Ancho, c.esperado.Ancho) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.Alto, c.esperado.Alto) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.X, c.esperado.X) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(d.Y, c.esperado.Y) << c.w << "x" << c.h;
    }
    // A reduction taken apart: the side lowered, the other in proportion.
    float lado = 6000, otro = 3000, cantidad = 3185;
    Ventas::ReduceLadoProporcional(lado, otro, cantidad);
    EXPECT_FLOAT_EQ(lado, 2815);
    EXPECT_FLOAT_EQ(otro, 1407.5f);
}

TEST(ImagenArticulo, CarpetaYMiniatura)
{
    QTemporaryDir programa;
    ModGlobal::FijarCarpetaPrograma(programa.path());
    const QString base = QDir(programa.path()).absolutePath() + u'/';
    EXPECT_EQ(Rt_ImgThumbs::ResuelveRuta(QStringLiteral("Imagenes\\ImagenesWeb\\")),
              base + QStringLiteral("Imagenes/ImagenesWeb/"));
    EXPECT_EQ(Rt_ImgThumbs::ResuelveRuta(QStringLiteral("fotos")), base + QStringLiteral("fotos/"));
    EXPECT_EQ(Rt_ImgThumbs::ResuelveRuta(QStringLiteral("/srv/fotos")), QStringLiteral("/srv/fotos/"));
    EXPECT_EQ(Rt_ImgThumbs::ResuelveRuta(QStringLiteral("ab")), QString());
    ModGlobal::FijarCarpetaPrograma(QString());

    EXPECT_EQ(Ventas::RutaMiniatura(QStringLiteral("/f/"), QStringLiteral(" 000123  ")),
              QStringLiteral("/f/thumbs3/000123.bmp"));
    // A code that would leave the pictures folder has no picture.
    for (const char *codigo : {"../logo", "a/b", "a\\b", "..", ""})
        EXPECT_EQ(Ventas::RutaMiniatura(QStringLiteral("/f/"), QString::fromLatin1(codigo)), QString())
            << codigo;
    EXPECT_EQ(Ventas::RutaMiniatura(QString(), QStringLiteral("000123")), QString());
    EXPECT_EQ(Ventas::RutaImagenes(QStringLiteral("  ")), QStringLiteral("Imagenes\\ImagenesWeb\\"));
    EXPECT_EQ(Ventas::RutaImagenes(QStringLiteral(" D:\\fotos ")), QStringLiteral("D:\\fotos"));
}

class Miniatura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("thumbs3")));
        QFile f(dir.path() + QStringLiteral("/thumbs3/000123.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM");
        img.mRutaImagenes = dir.path();
    }
    QTemporaryDir dir;
    Ventas::ImagenArticulo img;
};

TEST_F(Miniatura, QueMuestraCadaLinea)
{
    const QString archivo = QDir(dir.path()).absolutePath() + QStringLiteral("/thumbs3/000123.bmp");
    auto r = img.MostrarImagen(QStringLiteral("000123   "), false, false, false);
    EXPECT_EQ(r.accion, Accion::Archivo);
    EXPECT_EQ(r.archivo, archivo);
    // The same article again (any case, any blanks): nothing.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral(" 000123"), false, false, false).accion, Accion::Nada);
    // No thumbnail: the company; returning to it does nothing, so the company stays.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000999"), false, false, false).accion, Accion::Empresa);
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000999"), false, false, false).accion, Accion::Nada);
    // Back to the first article: shown again.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000123"), false, false, false).accion, Accion::Archivo);
    // "Info" ticked: the company, and the code is remembered.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000777"), false, false, true).accion, Accion::Empresa);
    EXPECT_EQ(img.mUltimoArticuloImagen, QStringLiteral("000777"));
    // Lines checked or loaded by program: nothing, nothing remembered.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000123"), false, true, false).accion, Accion::Nada);
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("000123"), true, false, false).accion, Accion::Nada);
    EXPECT_EQ(img.mUltimoArticuloImagen, QStringLiteral("000777"));
    // An empty code is remembered and shows nothing; a code leaving the folder shows the company.
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("  "), false, false, false).accion, Accion::Nada);
    EXPECT_EQ(img.MostrarImagen(QStringLiteral("../thumbs3/000123"), false, false, false).accion,
              Accion::Empresa);
}

} // namespace
