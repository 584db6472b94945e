// The picture panel's rules: the pictures folder and the thumbnail path, and which picture the
// current line shows.
#include "sales/arranque/imagen_articulo.h"

#include "util/archivos_base.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Accion = Ventas::ImagenArticulo::Accion;

TEST(ImagenArticulo, RutaDeMiniatura)
{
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
