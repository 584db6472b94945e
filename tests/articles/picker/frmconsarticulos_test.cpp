// The article picker's window on both engines: the opening contract of the sales form (flags, then
// boxes, then the show), the first-window start-up road, the caption with the row limit, the empty
// list of the load, the picture folder written when missing, and the catalogue's thumbnails.
#include "articles/picker/frmconsarticulos.h"

#include "document/grilla/grilla_flex_vista.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/listview_reporte.h"

#include "articles/imagenes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Opens the window in the ways the program does and checks what it shows. Its environment counts
// the program start-ups asked for, and the row limit is fixed at 250 so that the caption can be
// compared.
class VentanaConsArticulos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        topAntes = ModGlobal::gTopDefault;
        // The value that must turn up in the window's caption. It is shared by the whole process,
        // so TearDown puts the earlier one back.
        ModGlobal::gTopDefault = QStringLiteral("250");
        // Handed to every window of the tests. It counts instead of starting anything, so a test
        // can tell zero start-ups from one or two.
        entorno.IniciarAplicacion = [this] { ++arranques; };
    }
    void TearDown() override
    {
        ModGlobal::gTopDefault = topAntes;
        ModGlobal::FijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    void articulo(const char *codigo)
    {
        // Every article gets the same description and the padded category '   1', which the
        // searches below ask for as plain "1".
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, idRubro) "
                           "VALUES (?, 'ART', 0, '   1')"),
            {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25))});
    }
    // Finds the row by its code, so the tests need not rely on the list's order. The comparison is
    // exact, without padding; -1 means the code is not listed.
    int fila(const FrmConsArticulos &w, const char *codigo) const
    {
        for (int i = 0; i < w.consulta.ListView1.CantidadFilas(); ++i)
            if (w.consulta.ListView1.texto(i, 0) == QLatin1String(codigo))
                return i;
        return -1;
    }

    FrmConsArticulos::Entorno entorno;
    int arranques = 0;
    QString topAntes;
};

TEST_F(VentanaConsArticulos, AperturaDesdeElFormularioDeVentas)
{
    DialogosDePrueba dialogos;
    // The caller's price list, class and condition, validated at the show.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, NOMBRE) VALUES ('2', 'LISTA DOS')"));
    // Both the padded key and the spaces around the name are deliberate: the window is given "4"
    // and must show "CONTADO" trimmed.
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, PorcRecargo) "
                                      "VALUES ('   4', ' CONTADO ', 10)"));
    // The name of price class 3 comes from this setting and is what the label beside the class box
    // must show.
    ModGlobal::GrabaDfg(QStringLiteral("NOM_PCLASE3"), Valor(QStringLiteral("MAYORISTA")), QString(), false,
                        QStringLiteral("DATOS"), true, false);
    FrmConsArticulos w(nullptr, entorno);
    // The sales form's order: flags, then the boxes (the first box loads the window), then the show.
    w.setProperty("DesdeForm", true);
    w.setProperty("EsCompras", false);
    w.setProperty("EsVadoza", true);
    w.setProperty("jDeposito", QStringLiteral("1"));
    // The flags alone must not load the window; they have to be in place before the load, which
    // reads them.
    EXPECT_FALSE(w.cargada());
    w.setProperty("IDLISTA", QStringLiteral("2"));
    EXPECT_TRUE(w.cargada());
    // Written after the load, which is why the list's price title further down still says "Precio
    // 1" and not the title of class 3.
    w.setProperty("CLASEPR", QStringLiteral("3"));
    w.setProperty("IDCOND_CPRA_VTA", QStringLiteral("4"));
    w.show();
    // Opened from another form, the window must not start the program again.
    EXPECT_EQ(arranques, 0);
    EXPECT_TRUE(w.DesdeForm());
    EXPECT_EQ(w.jDeposito(), QStringLiteral("1"));
    EXPECT_EQ(w.txtFields[7]->text(), QStringLiteral("2"));
    // The name is given with spaces around it and still finds its box.
    EXPECT_EQ(w.campo(QStringLiteral(" clase "))->text(), QStringLiteral("3"));
    EXPECT_EQ(w.LblDescLPrecios->text(), QStringLiteral("LISTA DOS"));
    EXPECT_EQ(w.LblDescClasePrecio->text(), QStringLiteral("MAYORISTA"));
    EXPECT_EQ(w.LblDescCondicionVenta->text(), QStringLiteral("CONTADO (Recargo: 10)"));
    // The surcharge is also kept as an amount, not just as part of the label's text.
    EXPECT_EQ(w.consulta.PorcRecargo, Moneda(10));
    EXPECT_FALSE(w.consulta.CampoConError);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Consulta de Articulos (Se muestran hasta 250 registros)"));
    // The empty list of the load, its price header from the class box as it stood then.
    const ModeloListView &lista = w.consulta.ListView1;
    EXPECT_EQ(lista.CantidadColumnas(), 11);
    EXPECT_EQ(lista.CantidadFilas(), 0);
    EXPECT_EQ(lista.columna(3).texto, QStringLiteral("Precio 1"));
    EXPECT_EQ(lista.columna(8).texto, QStringLiteral("Cantidad seleccionada "));
    EXPECT_TRUE(w.OptSearch[1]->isChecked());
    EXPECT_FALSE(w.OptSearch[0]->isChecked());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.SSTab2->currentIndex(), 0);
    EXPECT_EQ(w.SSTab2->tabText(1), QStringLiteral("Borrador "));
    EXPECT_EQ(w.consulta.MSFlexGrid2.Rows(), 2);
    // The picture folder, missing, is written with its default.
    EXPECT_EQ(w.consulta.RutaImg, QStringLiteral("Imagenes\\ImagenesWeb\\"));
    // The default must reach the stored setting too, not just the window's own copy.
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("RutaImagenes")), QStringLiteral("Imagenes\\ImagenesWeb\\"));
    // Columns sized to the tab, none narrower than its title: the hidden third one stays hidden.
    EXPECT_EQ(w.ListView1->columnWidth(2), 0);
    const QString titulo = w.ListView1->model()->headerData(1, Qt::Horizontal).toString().trimmed();
    // The second column takes 22% of the tab's width, or its title's width plus both margins and 4
    // pixels if that is more. The fonts and style in use decide which one wins, so both are
    // computed here, with one pixel left for rounding.
    EXPECT_NEAR(
        w.ListView1->columnWidth(1),
        std::max(w.SSTab2->width() * 0.22,
                 double(w.ListView1->header()->fontMetrics().horizontalAdvance(titulo) +
                        2 * w.ListView1->header()->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4)),
        1.0);
    w.close();
}

// Without the DesdeForm flag, the show itself starts the program and loads the window. Writing a
// box afterwards must not start it a second time.
TEST_F(VentanaConsArticulos, PrimeraVentanaArrancaElPrograma)
{
    DialogosDePrueba dialogos;
    FrmConsArticulos w(nullptr, entorno);
    w.show();
    EXPECT_EQ(arranques, 1);
    EXPECT_TRUE(w.cargada());
    w.setProperty("IDLISTA", QStringLiteral("1"));
    EXPECT_EQ(arranques, 1);
    w.close();
}

// A1 has a good thumbnail, A2 a file that is no picture and A3 none at all. Only A1 may get an
// icon; the other two must still be listed.
TEST_F(VentanaConsArticulos, CatalogoConMiniaturas)
{
    DialogosDePrueba dialogos;
    QTemporaryDir fotos;
    ASSERT_TRUE(fotos.isValid());
    // An absolute path ending in a slash, unlike the relative default, so the thumbnails are read
    // from the temporary folder.
    const QString raiz = QDir(fotos.path()).absolutePath() + u'/';
    ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("thumbs3")));
    ImagenesPrueba::crea(raiz + QStringLiteral("thumbs3/A1.bmp"), 20, 24, "bmp");
    ImagenesPrueba::escribe(raiz + QStringLiteral("thumbs3/A2.bmp"), "no es una imagen");
    // Written before the window exists, since loading it reads the folder into the search.
    ModGlobal::GrabaDfg(QStringLiteral("RutaImagenes"), Valor(raiz));
    for (const char *c : {"A1", "A2", "A3"})
        articulo(c);

    FrmConsArticulos w(nullptr, entorno);
    w.setProperty("EsVadoza", true);
    w.setProperty("IDLISTA", QString());
    // Turns the catalogue on before the search: the thumbnails are read while the list is filled.
    w.chkImagenes->setChecked(true);
    QString where;
    w.consulta.cargarArticulos(QStringLiteral("1"), {}, {}, {}, where, false, false);
    ASSERT_EQ(w.consulta.ListView1.CantidadFilas(), 3);
    // Keys are "ART_" plus the code and are found in any letter case.
    EXPECT_TRUE(w.existeEnImage(QStringLiteral("art_a1")));
    EXPECT_FALSE(w.existeEnImage(QStringLiteral("ART_A2")));
    EXPECT_EQ(w.ImageArticulos.cantidad(), 1);
    // The icon is the picture's position in ImageArticulos counted from 1, so 0 stands for an
    // article without one.
    EXPECT_EQ(w.consulta.ListView1.fila(fila(w, "A1")).icono, 1);
    EXPECT_EQ(w.consulta.ListView1.fila(fila(w, "A2")).icono, 0);
    EXPECT_EQ(w.consulta.ListView1.fila(fila(w, "A3")).icono, 0);
    EXPECT_EQ(w.ImageArticulos.imagen(1).size(), QSize(20, 24));

    // A second search reads no file again: the copy replaced on disk keeps its first picture.
    ImagenesPrueba::crea(raiz + QStringLiteral("thumbs3/A1.bmp"), 40, 48, "bmp");
    w.consulta.cargarArticulos(QStringLiteral("1"), {}, {}, {}, where, false, false);
    EXPECT_EQ(w.ImageArticulos.cantidad(), 1);
    EXPECT_EQ(w.ImageArticulos.imagen(1).size(), QSize(20, 24));
    EXPECT_TRUE(w.consulta.listaCatalogo());

    // List mode again: the list's own small pictures.
    w.chkImagenes->setChecked(false);
    w.consulta.cargarArticulos(QStringLiteral("1"), {}, {}, {}, where, false, false);
    EXPECT_FALSE(w.consulta.listaCatalogo());
    EXPECT_EQ(w.consulta.ListView1.fila(fila(w, "A1")).icono, ConsArticulos::IconoArticulo);
}

// Shows one article after another in the same window, so each check also proves that nothing of
// the previous article was left on screen.
TEST_F(VentanaConsArticulos, DetalleConSusImagenesYDepositos)
{
    DialogosDePrueba dialogos;
    QTemporaryDir fotos;
    ASSERT_TRUE(fotos.isValid());
    const QString raiz = QDir(fotos.path()).absolutePath() + u'/';
    for (const char *sub : {"thumbs3", "thumbs4"})
        ASSERT_TRUE(QDir().mkpath(raiz + QLatin1String(sub)));
    // The two copies differ in size, which tells the folders apart: 20 x 24 comes from thumbs3 for
    // the list's pane and 30 x 36 from thumbs4 for the catalogue's.
    ImagenesPrueba::crea(raiz + QStringLiteral("thumbs3/P1.bmp"), 20, 24, "bmp");
    ImagenesPrueba::crea(raiz + QStringLiteral("thumbs4/P1.bmp"), 30, 36, "bmp");
    ModGlobal::GrabaDfg(QStringLiteral("RutaImagenes"), Valor(raiz));
    for (const char *c : {"P1", "P2", "P3"})
        articulo(c);
    // P1 and P2 get a picture path and P3 keeps none. P2 has no thumbnail file, so the two ways of
    // lacking a picture are both covered.
    db->gCnn().Execute(
        QStringLiteral("UPDATE V_MA_ARTICULOS SET RutaImagen = 'foto.jpg' WHERE IDARTICULO <> ?"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("P3"), 25))});
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')"));
    int consultasStock = 0;
    // Replaces the stock calculation for the whole process: every warehouse has 3, and the calls
    // are counted.
    Stock::fijarControlStock([&](const QString &, const QString &, const QString &, double &s) {
        ++consultasStock;
        s = 3;
    });
    // Undone by a destructor because the lambda refers to a local counter: it must go even when a
    // failed ASSERT leaves the test early. The window, declared later, is destroyed before it.
    struct Restituye {
        ~Restituye() { Stock::fijarControlStock({}); }
    } restituye;

    FrmConsArticulos w(nullptr, entorno);
    w.setProperty("EsVadoza", true);
    w.setProperty("IDLISTA", QString());
    // The 5 is there to be overwritten: showing any article, even an unknown one, must set the
    // quantity back to 1.
    auto mostrar = [&](const char *codigo) {
        w.txtCatcantidad->setText(QStringLiteral("5"));
        w.MostrarDetalleArticulo(QString::fromLatin1(codigo));
        EXPECT_EQ(w.txtCatcantidad->text(), QStringLiteral("1")) << codigo;
    };
    mostrar("P1");
    EXPECT_EQ(w.PctImagen->pixmap().size(), QSize(20, 24));
    EXPECT_EQ(w.TxtOculto->text(), QStringLiteral("P1"));
    EXPECT_EQ(w.LblDescripcion->text(), QStringLiteral("ART"));
    EXPECT_TRUE(w.TxtNotas->toPlainText().startsWith(QStringLiteral("ART")));
    // The warehouse's padded number and its name are joined as "1-Central"; the 3 beside it comes
    // from the replaced calculation.
    EXPECT_EQ(w.consulta.MSFlexGrid3.TextMatrix(1, 1), QStringLiteral("1-Central"));
    EXPECT_EQ(w.consulta.MSFlexGrid3.TextMatrix(1, 2), QStringLiteral("3"));
    mostrar("P2");
    // The picture of P1 must go, although P2 has a path recorded.
    EXPECT_TRUE(w.PctImagen->pixmap().isNull());
    w.chkImagenes->setChecked(true);
    // With the catalogue on, the larger picture goes to the other box and the list's one stays
    // empty.
    mostrar("P1");
    EXPECT_EQ(w.PctImagenCat->pixmap().size(), QSize(30, 36));
    EXPECT_TRUE(w.PctImagen->pixmap().isNull());
    w.chkImagenes->setChecked(false);
    // Shown again just to put a picture on screen, so that the empty boxes after P3 mean they were
    // cleared.
    mostrar("P1");
    mostrar("P3");
    EXPECT_TRUE(w.PctImagen->pixmap().isNull());
    EXPECT_TRUE(w.PctImagenCat->pixmap().isNull());
    const int antes = consultasStock;
    // An unknown code with an apostrophe, which would break a query that joined it into its text
    // unescaped. The pane is emptied, but the stock is still asked for and the warehouses stay
    // listed.
    mostrar("NO'HAY");
    EXPECT_TRUE(w.TxtOculto->text().isEmpty());
    EXPECT_TRUE(w.TxtNotas->toPlainText().isEmpty());
    EXPECT_GT(consultasStock, antes);
    EXPECT_EQ(w.consulta.MSFlexGrid3.Rows(), 3);
    EXPECT_EQ(w.consulta.MSFlexGrid3.TextMatrix(1, 2), QStringLiteral("3"));

    // Showing the detail does not put the thumbnail into the catalogue's pictures; it has to be
    // added under its key first.
    EXPECT_FALSE(w.existeEnImage(QStringLiteral("ART_P1")));
    ASSERT_TRUE(w.ImageArticulos.agregar(QStringLiteral("ART_P1"), raiz + QStringLiteral("thumbs3/P1.bmp")));
    EXPECT_TRUE(w.existeEnImage(QStringLiteral("art_p1")));
    EXPECT_FALSE(w.existeEnImage(QStringLiteral("ART_P2")));
}

TEST_F(VentanaConsArticulos, SimilaresYDisposicionDeLaVentana)
{
    DialogosDePrueba dialogos;
    for (const char *c : {"A", "B", "SOLO"})
        articulo(c);
    // A is stored as the first of the pair and B as the second; the test asks from A's side and
    // must get B.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES (?, ?)"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("A"), 25)),
         Valor(ToziJix2::CodigoFormateado(QStringLiteral("B"), 25))});
    FrmConsArticulos w(nullptr, entorno);
    w.setProperty("EsVadoza", true);
    w.setProperty("IDLISTA", QString());
    w.setProperty("IDCOND_CPRA_VTA", QString());
    w.show();
    w.resize(900, 600);
    // The article without equivalents comes first, so the strip seen afterwards was made visible
    // by A.
    w.CargaArticulosSimilares(QStringLiteral("SOLO"));
    EXPECT_FALSE(w.consulta.TieneSimilares);
    EXPECT_FALSE(w.MSFlexGrid1->isVisible());
    w.CargaArticulosSimilares(QStringLiteral("A"));
    EXPECT_TRUE(w.consulta.TieneSimilares);
    EXPECT_TRUE(w.MSFlexGrid1->isVisible());
    EXPECT_TRUE(w.LblSimilares->isVisible());
    ASSERT_EQ(w.consulta.MSFlexGrid1.Rows(), 3);
    EXPECT_EQ(w.consulta.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("B"));
    // A resize and a switch of the catalogue keep the strip's rows.
    w.resize(1000, 700);
    w.chkImagenes->setChecked(true);
    EXPECT_EQ(w.consulta.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("B"));
    EXPECT_TRUE(w.frmImgCatalogo->isVisible());
    // The places of the pass, at 15 twips a pixel.
    const ConsArticulos::Geometria &g = w.geometria().at(QStringLiteral("SSTab2"));
    EXPECT_EQ(w.SSTab2->width(), qRound(g.Width / 15));
    EXPECT_EQ(w.SSTab2->height(), qRound(g.Height / 15));
    EXPECT_EQ(w.ListView1->x(), qRound(w.geometria().at(QStringLiteral("ListView1")).Left / 15));
    w.chkImagenes->setChecked(false);
    EXPECT_FALSE(w.frmImgCatalogo->isVisible());
    // With the catalogue off, the list goes back to 100 twips from the left: 100 / 15 is 6.67, so
    // pixel 7.
    EXPECT_EQ(w.ListView1->x(), qRound(100.0 / 15));
    // A window smaller than its regions: no crash, every size kept non-negative.
    w.resize(100, 80);
    // The casts give the three different widget classes one common type, which the braced list
    // needs.
    for (QWidget *c : {static_cast<QWidget *>(w.SSTab2), static_cast<QWidget *>(w.FrmDetalle),
                       static_cast<QWidget *>(w.ListView1)}) {
        EXPECT_GE(c->width(), 0);
        EXPECT_GE(c->height(), 0);
    }
    w.close();
}

} // namespace
