// Saving pictures into the store: the picture and its five reduced copies, the single scaled copy,
// the stored picture as its own source, and the sources and folders that are refused.
#include "articles/pictures/miniaturas_ui.h"

#include "util/archivos_base.h"

#include "articles/imagenes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

using ImagenesPrueba::Copia;

// Gives each test a program folder of its own, with an "origen" subfolder for source pictures kept
// apart from the store under "Imagenes/ImagenesWeb". The program folder is set through ModGlobal
// and not passed to the saves, so TearDown has to clear it, or a later test would resolve relative
// paths against a deleted directory.
class GuardaMiniaturas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        // The closing slash lets the helpers and tests append names directly. The store is
        // deliberately not created here, as a save has to be able to make it.
        base = QDir(programa.path()).absolutePath() + u'/';
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("origen")));
    }
    void TearDown() override { ModGlobal::FijarCarpetaPrograma(QString()); }

    QString origen(const QString &nombre) const { return base + QStringLiteral("origen/") + nombre; }
    // Without an argument this gives the store folder itself, closing slash included.
    QString web(const QString &archivo = {}) const
    {
        return base + QStringLiteral("Imagenes/ImagenesWeb/") + archivo;
    }
    // The five copies of A100 as written.
    std::array<Copia, 5> copias() const
    {
        std::array<Copia, 5> c;
        // Index i follows CajasMiniaturas, so c[2] is the copy in the third subfolder. The article
        // name is fixed: only a picture saved as A100 can be read back this way.
        for (std::size_t i = 0; i < 5; ++i)
            c[i] = ImagenesPrueba::lee(web(QLatin1String(Rt_ImgThumbs::CajasMiniaturas[i].subcarpeta) +
                                           QStringLiteral("/A100.bmp")));
        return c;
    }

    QTemporaryDir programa;
    QString base;
};

TEST_F(GuardaMiniaturas, ImagenYSusCincoCopias)
{
    // The expected sizes follow from the fit rule: 1000 x 900 cut to a width of 100 becomes 100 x
    // 90, while 30 x 30 is reduced for the first box only and keeps its size in the other four.
    struct CasoGuardado {
        const char *archivo;
        QSize medida;
        const char *formato;
        std::array<QSize, 5> copias;
    };
    const CasoGuardado casos[] = {
        {"grande.jpg", {1000, 900}, "jpg", {{{20, 18}, {60, 54}, {100, 90}, {200, 180}, {300, 270}}}},
        {"chica.png", {30, 30}, "png", {{{20, 20}, {30, 30}, {30, 30}, {30, 30}, {30, 30}}}},
    };
    // Both cases save under the same name, so the second pass also checks that existing files are
    // replaced. The listing after the loop can therefore expect a single picture.
    for (const CasoGuardado &c : casos) {
        const QString fuente = ImagenesPrueba::crea(origen(QLatin1String(c.archivo)), c.medida.width(),
                                                    c.medida.height(), c.formato);
        // Declared inside the loop because the save takes it by reference and returns it with a
        // closing backslash; each pass has to start from the form without one.
        QString carpeta = QStringLiteral("Imagenes\\ImagenesWeb"); // fresh installation: no folder yet
        QString destino;
        ASSERT_TRUE(
            Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, fuente, QStringLiteral(" A100 "), 0, destino))
            << c.archivo;
        EXPECT_EQ(carpeta, QStringLiteral("Imagenes\\ImagenesWeb\\"));
        // The spaces around the name are gone and number 0 adds nothing to it. The extension is
        // ".jpg" for the PNG source too.
        EXPECT_EQ(destino, QStringLiteral("Imagenes\\ImagenesWeb\\A100.jpg")); // relative stays relative
        // The stored picture is JPEG data: a JPEG source's own bytes, any other encoded.
        const Copia guardada = ImagenesPrueba::lee(web(QStringLiteral("A100.jpg")));
        EXPECT_EQ(guardada.formato, QByteArray("jpeg")) << c.archivo;
        EXPECT_EQ(guardada.medida, c.medida);
        if (QByteArray(c.formato) == "jpg") {
            // Equal bytes show that the JPEG was copied and not decoded and encoded again, which
            // would lose quality.
            EXPECT_EQ(ImagenesPrueba::bytes(web(QStringLiteral("A100.jpg"))), ImagenesPrueba::bytes(fuente));
        }
        const auto hechas = copias();
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(hechas[i].formato, QByteArray("bmp")) << c.archivo << " " << i;
            EXPECT_EQ(hechas[i].medida, c.copias[i]) << c.archivo << " " << i;
            EXPECT_EQ(hechas[i].bits, 24) << c.archivo << " " << i;
        }
    }
    // No temporary file is left beside the picture.
    EXPECT_EQ(QDir(web()).entryList(QDir::Files), QStringList{QStringLiteral("A100.jpg")});

    // An absolute folder gives an absolute target.
    QString carpeta = base + QStringLiteral("abs");
    QString destino;
    ASSERT_TRUE(Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, origen(QStringLiteral("grande.jpg")),
                                                        QStringLiteral("B1"), 0, destino));
    // The returned path keeps the backslash that joins folder and name, although the file itself
    // is found with forward slashes.
    EXPECT_EQ(destino, base + QStringLiteral("abs\\B1.jpg"));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("abs/thumbs4/B1.bmp")));
}

TEST_F(GuardaMiniaturas, LaImagenGuardadaComoOrigen)
{
    // A PNG stored by hand under the ".jpg" name: a copy would turn it into JPEG data.
    ASSERT_TRUE(QDir().mkpath(web()));
    ImagenesPrueba::crea(web(QStringLiteral("A100.jpg")), 1000, 900, "png");
    const QByteArray antes = ImagenesPrueba::bytes(web(QStringLiteral("A100.jpg")));
    // The same file in two spellings, relative with backslashes and absolute with slashes. Either
    // has to be recognised as the target itself.
    for (const QString &fuente :
         {QStringLiteral("Imagenes\\ImagenesWeb\\A100.jpg"), web(QStringLiteral("A100.jpg"))}) {
        // Removes the copy from the previous pass, so the size checked below can only come from a
        // copy made in this one.
        QDir(web(QStringLiteral("thumbs2"))).removeRecursively();
        QString carpeta = QStringLiteral("Imagenes\\ImagenesWeb\\");
        QString destino;
        ASSERT_TRUE(
            Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, fuente, QStringLiteral("A100"), 0, destino));
        // The picture stays PNG data, byte for byte, yet its reduced copies are still made from
        // it.
        EXPECT_EQ(ImagenesPrueba::bytes(web(QStringLiteral("A100.jpg"))), antes);
        EXPECT_EQ(copias()[2].medida, QSize(100, 90)) << fuente.toStdString();
    }
}

TEST_F(GuardaMiniaturas, OrigenFaltante)
{
    DialogosDePrueba dialogos;
    // The reply is set before the save, because the message is shown while the save is still
    // running.
    dialogos->responder(vbOK);
    QString carpeta = QStringLiteral("Imagenes\\ImagenesWeb\\");
    QString destino;
    const QString fuente = origen(QStringLiteral("no_esta.jpg"));
    EXPECT_FALSE(
        Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, fuente, QStringLiteral("A100"), 0, destino));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se pudo cargar la imagen ") + fuente +
                                            QStringLiteral("\r\nen Imagenes\\ImagenesWeb\\A100.jpg"));
    EXPECT_EQ(dialogos->ultimo().botones, vbOKOnly);
    // One message for the whole save, not one for each of the files that could not be made.
    EXPECT_EQ(dialogos->vistos().size(), 1);
    // The check holds whether a subfolder was never made or was made and left empty.
    for (const auto &caja : Rt_ImgThumbs::CajasMiniaturas)
        EXPECT_TRUE(QDir(web(QLatin1String(caja.subcarpeta))).isEmpty()) << caja.subcarpeta;
    EXPECT_FALSE(QFile::exists(web(QStringLiteral("A100.jpg"))));
}

TEST_F(GuardaMiniaturas, CopiaEscaladaDelCorreo)
{
    // 2200 x 1000 in a box of 1100 x 950: halving the width gives 1100 x 500, and that height
    // already fits.
    const QString fuente = ImagenesPrueba::crea(origen(QStringLiteral("foto.jpg")), 2200, 1000);
    QString destino;
    ASSERT_TRUE(Rt_ImgThumbs::GuardaImagenEscalada(QStringLiteral("IMAGENES\\"), fuente, QStringLiteral("F1"),
                                                   0, destino, 1100, 950));
    EXPECT_EQ(destino, QStringLiteral("IMAGENES\\F1.jpg"));
    // Only the copy in "thumbs5" is reduced; the stored picture keeps the source's bytes and full
    // size.
    EXPECT_EQ(ImagenesPrueba::bytes(base + QStringLiteral("IMAGENES/F1.jpg")), ImagenesPrueba::bytes(fuente));
    const Copia c = ImagenesPrueba::lee(base + QStringLiteral("IMAGENES/thumbs5/F1.bmp"));
    EXPECT_EQ(c.medida, QSize(1100, 500));
    EXPECT_EQ(c.bits, 24);
    EXPECT_FALSE(QDir(base + QStringLiteral("IMAGENES/thumbs0")).exists());
}

// Sources and places that are refused, each with the copy message; the article's stored files stay.
TEST_F(GuardaMiniaturas, RechazosSinTocarLoGuardado)
{
    const QByteArray jpeg =
        ImagenesPrueba::bytes(ImagenesPrueba::crea(origen(QStringLiteral("j.jpg")), 400, 300));
    const QByteArray bmp =
        ImagenesPrueba::bytes(ImagenesPrueba::crea(origen(QStringLiteral("b.bmp")), 400, 300, "bmp"));
    ImagenesPrueba::escribe(origen(QStringLiteral("texto.jpg")), "esto no es una imagen");
    // A cut file still begins with its format's signature, so recognising the format is not enough
    // to refuse it.
    ImagenesPrueba::escribe(origen(QStringLiteral("cortada.jpg")), jpeg.left(jpeg.size() / 2));
    ImagenesPrueba::escribe(origen(QStringLiteral("cortada.bmp")), bmp.left(bmp.size() * 9 / 10));
    // One pixel too wide but only one high, so the side limit is what refuses it, not the amount
    // of data.
    ImagenesPrueba::crea(origen(QStringLiteral("ancha.png")), Rt_ImgThumbs::LadoMaximo + 1, 1, "png");
    {
        // The block closes the file before the cases read it. Real JPEG data comes first and
        // resize only lengthens the file, so its size is the one thing that sets it apart from
        // "j.jpg".
        QFile enorme(origen(QStringLiteral("enorme.jpg")));
        ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
        enorme.write(jpeg);
        ASSERT_TRUE(enorme.resize(Rt_ImgThumbs::BytesMaximos + 1));
    }
    ImagenesPrueba::escribe(base + QStringLiteral("archivo"), "x"); // a file where a folder should be

    // What is stored for A100 before each attempt.
    ASSERT_TRUE(QDir().mkpath(web(QStringLiteral("thumbs3"))));
    // Plain text instead of pictures: a save that rewrote either file would change these bytes.
    // Only "thumbs3" gets a copy, which leaves "thumbs0" free to reveal one made by a refused
    // save.
    ImagenesPrueba::escribe(web(QStringLiteral("A100.jpg")), "guardada");
    ImagenesPrueba::escribe(web(QStringLiteral("thumbs3/A100.bmp")), "copia");

    struct CasoRechazo {
        const char *que;
        QString carpeta;
        QString fuente;
        QString nombre;
    };
    const QString w = QStringLiteral("Imagenes\\ImagenesWeb\\");
    const QString a100 = QStringLiteral("A100");
    // The name "..\ImagenesWeb\A100" leads back to the stored picture itself, so it is refused for
    // its form and not for where it ends. The last case needs a folder below a plain file, which
    // cannot be created.
    const CasoRechazo casos[] = {
        {"no es una imagen", w, origen(QStringLiteral("texto.jpg")), a100},
        {"jpeg cortado", w, origen(QStringLiteral("cortada.jpg")), a100},
        {"bmp cortado", w, origen(QStringLiteral("cortada.bmp")), a100},
        {"mas de 10000 pixeles de lado", w, origen(QStringLiteral("ancha.png")), a100},
        {"mas de 50 MB", w, origen(QStringLiteral("enorme.jpg")), a100},
        {"nombre que sale de la carpeta", w, origen(QStringLiteral("j.jpg")),
         QStringLiteral("..\\ImagenesWeb\\A100")},
        {"nombre con barra", w, origen(QStringLiteral("j.jpg")), QStringLiteral("thumbs3/A100")},
        {"carpeta imposible", base + QStringLiteral("archivo\\fotos\\"), origen(QStringLiteral("j.jpg")),
         a100},
    };
    for (const CasoRechazo &c : casos) {
        // A new recorder for each case, so ultimo() cannot return the message of an earlier one.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QString carpeta = c.carpeta;
        QString destino;
        EXPECT_FALSE(Rt_ImgThumbs::GuardaImagenConMiniaturas(carpeta, c.fuente, c.nombre, 0, destino))
            << c.que;
        // Only the start is compared, because the rest of the message names a target that differs
        // between cases.
        EXPECT_TRUE(
            dialogos->ultimo().texto.startsWith(QStringLiteral("No se pudo cargar la imagen ") + c.fuente))
            << c.que;
        EXPECT_EQ(ImagenesPrueba::bytes(web(QStringLiteral("A100.jpg"))), QByteArray("guardada")) << c.que;
        EXPECT_EQ(ImagenesPrueba::bytes(web(QStringLiteral("thumbs3/A100.bmp"))), QByteArray("copia"))
            << c.que;
        EXPECT_EQ(QDir(web()).entryList(QDir::Files), QStringList{QStringLiteral("A100.jpg")}) << c.que;
        EXPECT_FALSE(QFile::exists(web(QStringLiteral("thumbs0/A100.bmp")))) << c.que;
    }
}

} // namespace
