// The picture viewer: the picture fitted and centred in its box at load and at every resize, never
// enlarged; the caption; a file that cannot be read; the openers' road.
#include "articles/pictures/frmimgnew.h"

#include "util/archivos_base.h"

#include "articles/imagenes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

class VisorImagen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        base = QDir(programa.path()).absolutePath() + u'/';
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("Imagenes/ImagenesWeb")));
        foto = ImagenesPrueba::crea(base + QStringLiteral("Imagenes/ImagenesWeb/A100.png"), 200, 100, "png");
    }
    void TearDown() override { ModGlobal::FijarCarpetaPrograma(QString()); }

    static void esperaDibujo(const FrmImgNew &f, Rt_ImgThumbs::Dibujo d)
    {
        const auto hecho = f.Picture1->dibujo();
        ASSERT_TRUE(hecho.has_value());
        EXPECT_FLOAT_EQ(hecho->X, d.X);
        EXPECT_FLOAT_EQ(hecho->Y, d.Y);
        EXPECT_FLOAT_EQ(hecho->Ancho, d.Ancho);
        EXPECT_FLOAT_EQ(hecho->Alto, d.Alto);
    }

    QTemporaryDir programa;
    QString base;
    QString foto;
};

TEST_F(VisorImagen, AjustadaYCentradaAlCambiarDeTamano)
{
    FrmImgNew f;
    f.pImagen = QStringLiteral("Imagenes\\ImagenesWeb\\A100.png"); // relative to the program folder
    f.show();
    EXPECT_EQ(f.windowTitle(), f.pImagen);
    EXPECT_EQ(f.Picture1->WidthTw(), 7575);
    EXPECT_EQ(f.Picture1->HeightTw(), 7215);
    esperaDibujo(f, {2287.5f, 2857.5f, 3000, 1500}); // its own size, centred

    // Painted in the box: the picture in the middle, white around it.
    const QImage pintada = f.Picture1->grab().toImage();
    const QColor centro(pintada.pixel(pintada.width() / 2, pintada.height() / 2));
    const QColor original(f.Image1.pixel(100, 50));
    EXPECT_NEAR(centro.red(), original.red(), 4);
    EXPECT_NEAR(centro.green(), original.green(), 4);
    EXPECT_NEAR(centro.blue(), original.blue(), 4);
    EXPECT_EQ(QColor(pintada.pixel(20, 20)), QColor(Qt::white));

    f.resize(800, 700); // larger: never enlarged
    esperaDibujo(f, {(799 * 15 - 3000) / 2.0f, (700 * 15 - 1500) / 2.0f, 3000, 1500});
    f.resize(120, 60); // smaller than the picture: shrunk with its proportions
    esperaDibujo(f, {0, 3.75f, 1785, 892.5f});

    // Coming back to the window does not change its size.
    const QSize antes = f.size();
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&f, &activa);
    EXPECT_EQ(f.size(), antes);
}

TEST_F(VisorImagen, ArchivoQueNoSeLee)
{
    ImagenesPrueba::escribe(base + QStringLiteral("roto.jpg"), "no es una imagen");
    for (const QString &ruta : {base + QStringLiteral("falta.jpg"), base + QStringLiteral("roto.jpg")}) {
        for (int respuesta : {vbIgnore, vbAbort}) {
            DialogosDePrueba dialogos;
            dialogos->responder(respuesta);
            FrmImgNew f;
            f.pImagen = ruta;
            f.Form_Load();
            EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Load")))
                << ruta.toStdString();
            EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
            EXPECT_TRUE(f.Image1.isNull());
            EXPECT_FALSE(f.Picture1->dibujo().has_value());
            EXPECT_EQ(f.windowTitle(), ruta);
        }
    }
    // A path of one or two characters: a blank window, no message.
    DialogosDePrueba dialogos;
    FrmImgNew f;
    f.pImagen = QStringLiteral("ab");
    f.Form_Load();
    EXPECT_TRUE(f.Image1.isNull());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(VisorImagen, LosQueLoAbren)
{
    DialogosDePrueba dialogos;
    FrmImgNew::VerImagen(QString()); // nothing for an empty path
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    QSize vista;
    QString titulo;
    dialogos->alMostrar([&](QWidget *w) {
        auto *f = static_cast<FrmImgNew *>(w);
        vista = f->Image1.size();
        titulo = f->windowTitle();
        return 0;
    });
    FrmImgNew::VerImagen(foto);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmImgNew"));
    EXPECT_EQ(vista, QSize(200, 100));
    EXPECT_EQ(titulo, foto);
}

} // namespace
