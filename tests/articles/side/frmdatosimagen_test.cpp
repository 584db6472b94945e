// The article card's window: the thumbnail shown or emptied without a word, "Ficha de Stock" and
// "Ver imagen", and its place beside the sales form.
#include "articles/side/frmdatosimagen_ui.h"

#include "platform/tozijix2.h"
#include "util/archivos_base.h"

#include "articles/imagenes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class VentanaFicha : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(programa.isValid());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        base = QDir(programa.path()).absolutePath() + u'/';
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("Fotos/thumbs3")));
        for (const char *codigo : {"A1", "A2"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                               "RutaImagen) VALUES (?, 'ART', 0, ?)"),
                {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25)),
                 Valor(QStringLiteral("Fotos\\%1.jpg").arg(QString::fromLatin1(codigo)))});
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) "
                                          "VALUES (?, 'SIN FOTO', 0)"),
                           {Valor(ToziJix2::CodigoFormateado(QStringLiteral("A3"), 25))});
        ImagenesPrueba::crea(base + QStringLiteral("Fotos/thumbs3/A1.bmp"), 200, 100, "bmp");
        ImagenesPrueba::escribe(base + QStringLiteral("Fotos/thumbs3/A2.bmp"), "no es una imagen");
        ficha.ficha.CarpetaImagenes = QStringLiteral("Fotos");
        ficha.IniciaFichaStock = [this](const QString &p) { lanzados << p; };
    }
    void TearDown() override
    {
        ModGlobal::FijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }

    QTemporaryDir programa;
    QString base;
    frmDatosImagen ficha;
    QStringList lanzados;
};

TEST_F(VentanaFicha, MiniaturaDelArticulo)
{
    DialogosDePrueba dialogos;
    ficha.cargarArticulo(QStringLiteral("A1"), QString(), false);
    EXPECT_EQ(ficha.Picture1.size(), QSize(200, 100));
    ASSERT_TRUE(ficha.PicImagen->dibujo().has_value());
    EXPECT_FLOAT_EQ(ficha.PicImagen->dibujo()->Ancho, 3000); // its own size in the 4455-twip box
    EXPECT_TRUE(ficha.TxtNotas->toPlainText().startsWith(QStringLiteral("ART\r\n")) ||
                ficha.TxtNotas->toPlainText().startsWith(QStringLiteral("ART\n")));
    // No picture, or a thumbnail that is none: the picture emptied, no message.
    for (const char *codigo : {"A2", "A3"}) {
        ficha.cargarArticulo(QStringLiteral("A1"), QString(), false);
        ficha.cargarArticulo(QString::fromLatin1(codigo), QString(), false);
        EXPECT_TRUE(ficha.Picture1.isNull()) << codigo;
        EXPECT_FALSE(ficha.PicImagen->dibujo().has_value()) << codigo;
    }
    // A code the view lacks leaves the picture as it was.
    ficha.cargarArticulo(QStringLiteral("A1"), QString(), false);
    ficha.cargarArticulo(QStringLiteral("NOHAY"), QString(), false);
    EXPECT_FALSE(ficha.Picture1.isNull());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(VentanaFicha, FichaDeStockYVerImagen)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    ficha.cmdFichaStock->click(); // nothing loaded yet
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar un articulo"));
    EXPECT_TRUE(lanzados.isEmpty());

    ficha.cargarArticulo(QStringLiteral(" a1 "), QString(), false);
    ficha.cmdFichaStock->click();
    EXPECT_EQ(lanzados, QStringList{QStringLiteral("@IDARTICULO= a1 ")}); // the code as passed
    // "Ficha de Stock" keeps the code after the card is emptied.
    ficha.Inicializa(nullptr);
    ficha.cmdFichaStock->click();
    EXPECT_EQ(lanzados.size(), 2);

    // "Ver imagen" opens the viewer on the stored path; without one it does nothing.
    QString visto;
    dialogos->alMostrar([&](QWidget *w) {
        visto = static_cast<FrmImgNew *>(w)->pImagen;
        return 0;
    });
    dialogos->responder(vbIgnore); // the full picture is not there: the viewer's load says so
    ficha.cargarArticulo(QStringLiteral("A1"), QString(), false);
    ficha.CmdVer->click();
    EXPECT_EQ(visto, QStringLiteral("Fotos\\A1.jpg"));
    const int antes = int(dialogos->vistos().size());
    ficha.cargarArticulo(QStringLiteral("A3"), QString(), false);
    ficha.CmdVer->click();
    EXPECT_EQ(int(dialogos->vistos().size()), antes);

    // A blank code: the stock card asks for an article again.
    dialogos->responder(vbOK);
    ficha.cargarArticulo(QStringLiteral("  "), QString(), false);
    ficha.cmdFichaStock->click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar un articulo"));
}

TEST_F(VentanaFicha, JuntoAlFormulario)
{
    QWidget ventas;
    ventas.setGeometry(100, 50, 600, 400);
    ficha.cargarArticulo(QStringLiteral("A1"), QString(), false);
    ficha.Inicializa(&ventas);
    EXPECT_EQ(ficha.geometry().left(), 100 + 600 + 1); // 20 twips
    EXPECT_EQ(ficha.geometry().top(), 0);
    EXPECT_EQ(ficha.geometry().height(), 400);
    EXPECT_EQ(ficha.ficha.MSFlexGrid1.Rows(), 2);
    EXPECT_TRUE(ficha.Picture1.isNull());
    EXPECT_TRUE(ficha.TxtNotas->toPlainText().isEmpty());
    EXPECT_TRUE(ficha.ficha.ArticuloMostrado.isEmpty());
}

} // namespace
