// The widgets of the sales form's line-entry pieces, offscreen: the picture panel drawing the logo
// and the thumbnails from real files, the brand strip driven by keys, and the search boxes' results.
#include "sales/formulario/marca_rapida_ui.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "sales/formulario/resultados_busqueda_ui.h"

#include "controls/busquedacodigo.h"
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "util/archivos_base.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ASSERT_TRUE guards the dereferences below it. As a fatal failure it returns from this helper
// alone, so the calling test goes on with its next check.
void esperaDibujo(const CajaImagen &caja, Rt_ImgThumbs::Dibujo d)
{
    ASSERT_TRUE(caja.dibujo().has_value());
    EXPECT_FLOAT_EQ(caja.dibujo()->X, d.X);
    EXPECT_FLOAT_EQ(caja.dibujo()->Y, d.Y);
    EXPECT_FLOAT_EQ(caja.dibujo()->Ancho, d.Ancho);
    EXPECT_FLOAT_EQ(caja.dibujo()->Alto, d.Alto);
}

// Members are destroyed in reverse order: the panel goes before the form it was given, the form
// then deletes its child labels, and the temporary folder goes after both.
class Panel : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(301, 300);
        for (int i = 0; i < 3; ++i) {
            etiquetas[std::size_t(i)] = new QLabel(&form);
            // Label 0 starts at x = 100 and the other two at x = 10, so finding all three at 100
            // later proves that the panel moved them.
            etiquetas[std::size_t(i)]->setGeometry(i == 0 ? 100 : 10, 10 + 20 * i, 50, 18);
        }
        panel = std::make_unique<PanelImagenVentas>(&form, etiquetas);
        panel->reglas.mRutaImagenes = dir.path();
        // QImage::save does not create folders, so the thumbnail folder must exist before a test
        // writes into it.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("thumbs3")));
    }
    // A picture file of the size given in pixels (15 twips each).
    void imagen(const QString &nombre, int ancho, int alto, const char *formato)
    {
        QImage img(ancho, alto, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(dir.path() + u'/' + nombre, formato));
    }

    DialogosDePrueba dialogos; // no message at all
    QTemporaryDir dir;
    QWidget form;
    std::array<QLabel *, 3> etiquetas{};
    std::unique_ptr<PanelImagenVentas> panel;
};

TEST_F(Panel, LogoYMiniaturas)
{
    // The picture is taller than the box in proportion, so the height limits it: 3495 / 6000 =
    // 0.5825, the width becomes 3000 x 0.5825 = 1747.5, and centring leaves (2815 - 1747.5) / 2 =
    // 533.75 on the left.
    imagen(QStringLiteral("logo.jpg"), 200, 400, "JPG");         // 3000 x 6000 twips
    imagen(QStringLiteral("thumbs3/000123.bmp"), 60, 48, "BMP"); // 900 x 720 twips
    panel->DatosEmpresaPantalla();
    // The labels as wide as the form from label 0 on; the logo box 200 twips narrower.
    for (QLabel *l : etiquetas) {
        EXPECT_EQ(l->x(), 100);
        EXPECT_EQ(l->width(), 201);
    }
    // The labels end at 201 pixels, the 301 of the form less the 100 where label 0 starts. That is
    // 3015 twips, and 200 less gives 2815.
    EXPECT_EQ(panel->PicEmpre->WidthTw(), 2815);
    EXPECT_EQ(panel->PicEmpre->HeightTw(), 3495);
    EXPECT_FALSE(panel->PicEmpre->isHidden());
    esperaDibujo(*panel->PicEmpre, {533.75f, 0, 1747.5f, 3495});
    EXPECT_EQ(panel->PicLogo->LeftTw(), panel->PicEmpre->LeftTw());

    // The counter is compared with its value after the logo was loaded, so the check covers just
    // the two calls that follow. Trailing spaces in the code do not make it a different picture,
    // and asking again for the one already shown does not read the file a second time.
    const int antes = panel->lecturas;
    panel->MostrarImagen(QStringLiteral("000123  "), false, false, false);
    panel->MostrarImagen(QStringLiteral("000123"), false, false, false);
    EXPECT_EQ(panel->lecturas, antes + 1);
    EXPECT_FALSE(panel->PicLogo->isHidden());
    // A picture smaller than the box keeps its size and is centred: (2815 - 900) / 2 = 957.5 and
    // (3495 - 720) / 2 = 1387.5.
    esperaDibujo(*panel->PicLogo, {957.5f, 1387.5f, 900, 720});

    // A picture that cannot be read leaves the previous one.
    QFile roto(dir.path() + QStringLiteral("/thumbs3/000555.bmp"));
    // The file exists but holds plain text, which separates a failed decode from a missing
    // thumbnail. It is closed first so that its content is on disk when the panel reads it.
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("no es una imagen");
    roto.close();
    panel->MostrarImagen(QStringLiteral("000555"), false, false, false);
    esperaDibujo(*panel->PicLogo, {957.5f, 1387.5f, 900, 720});

    // Loading by program changes nothing; a missing thumbnail or "Info" bring the logo back.
    panel->MostrarImagen(QStringLiteral("000999"), false, true, false);
    EXPECT_FALSE(panel->PicLogo->isHidden());
    // Same code as the call before, now without the flag: the missing file takes effect and the
    // thumbnail box is hidden.
    panel->MostrarImagen(QStringLiteral("000999"), false, false, false);
    EXPECT_TRUE(panel->PicLogo->isHidden());
    esperaDibujo(*panel->PicEmpre, {533.75f, 0, 1747.5f, 3495});
    // 000123 does have a thumbnail, so here it is the last argument that brings the logo back, not
    // a missing file.
    panel->MostrarImagen(QStringLiteral("000123"), false, false, true);
    EXPECT_TRUE(panel->PicLogo->isHidden());

    // Without "logo.jpg" the logo boxes are hidden.
    ASSERT_TRUE(QFile::remove(dir.path() + QStringLiteral("/logo.jpg")));
    // The logo is looked up again by this call, so it must be repeated after the file is removed.
    panel->DatosEmpresaPantalla();
    EXPECT_TRUE(panel->PicEmpre->isHidden());
    EXPECT_TRUE(panel->ImgEmpre.Picture.isNull());
    EXPECT_FALSE(panel->PicEmpre->dibujo().has_value());
}

// Stands in for the form around the line area: it answers with fixed values and notes each
// validated editor as "name=text", so a test can tell which editor was used and with what content.
struct AreaPrueba : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        validados << editor.objectName() + u'=' + editor.text();
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura                                 FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
    QStringList validados;
};

class Vistas : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        area = std::make_unique<AreaLineas>(anfitrionArea, cmn);
        // The grids and editors are passed by address and belong to the area, so the area must
        // exist before this call.
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
    }
    void TearDown() override
    {
        // The window and its child widgets go first, then the area, and the base fixture's
        // TearDown runs last, mirroring the order of SetUp.
        ventana.reset();
        area.reset();
        ConDocumento::TearDown();
    }
    AreaPrueba anfitrionArea;
    ClsCmnCptes cmn;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<QWidget> ventana = std::make_unique<QWidget>();
};

TEST_F(Vistas, TiraDeMarcaConTeclas)
{
    // The type keys are padded on the left to four characters, and the article's idTipo carries
    // the same padding so that the two match.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   5', 'PACA')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) "
                      "VALUES ('000123', 'Martillo', '   2', 'X-1')"));
    auto *frame = new QFrame(ventana.get());
    FrmMarcaVista vista(frame, ventana.get(), *area, cmn);
    // Replaces the real validation with a plain copy of the code and the quantity into the current
    // grid row; the cell checks below read what this writes.
    vista.campoValida = [this](EditorCelda &c) {
        GrillaFlex &g = area->MSFlexGrid2;
        if (c.DataField() == u"IdArticulo")
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, c.text());
        else if (c.DataField() == u"Cantidad")
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, c.text());
    };
    QTest::keyClicks(vista.TxtMarca_Nombre, QStringLiteral("acm"));
    EXPECT_EQ(vista.TxtMarca_Nombre->text(), QStringLiteral("acm"));
    // The window is never shown in this test, so isVisible would be false for its children.
    // isHidden looks at the widget's own state instead.
    EXPECT_FALSE(vista.ListBuscaTextual->isHidden());
    // PACA does not contain "acm" and is still counted, so the list is not narrowed to the whole
    // typed text.
    ASSERT_EQ(vista.ListBuscaTextual->count(), 2);
    EXPECT_EQ(vista.ListBuscaTextual->toolTip(), QStringLiteral("MARCA"));
    QTest::keyClick(vista.ListBuscaTextual, Qt::Key_Return);
    EXPECT_EQ(vista.TxtMarca_Nombre->text(), QStringLiteral("ACME"));
    EXPECT_TRUE(vista.ListBuscaTextual->isHidden());

    QTest::keyClicks(vista.TxtMarca_CodArtProv, QStringLiteral("X-1"));
    QTest::keyClicks(vista.TxtMarca_Cantidad, QStringLiteral("2"));
    QTest::keyClick(vista.TxtMarca_Cantidad, Qt::Key_Return);
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo), QStringLiteral("000123"));
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("2"));
    // The first entry sits in row 1, and a further row is left after it for the next one.
    EXPECT_EQ(area->MSFlexGrid2.Rows(), 3);
    EXPECT_EQ(vista.TxtMarca_Nombre->text(), QString());
    EXPECT_EQ(vista.TxtMarca_Cantidad->text(), QString());
    vista.CmdAceptarMarca->click(); // an empty strip adds nothing
    EXPECT_EQ(area->MSFlexGrid2.Rows(), 3);

    // The opposite direction: from an article code the strip fills in its brand and description.
    vista.MostrarMarcaCodArtProv(QStringLiteral("000123"));
    EXPECT_EQ(vista.TxtMarca_Nombre->text(), QStringLiteral("ACME"));
    EXPECT_EQ(vista.LblDescArticulo->text(), QStringLiteral("Martillo"));
}

TEST_F(Vistas, SalirDeLaCantidadAgregaUnaVez)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idTipo, CodigoArtProveedor) "
                      "VALUES ('000123', 'Martillo', '   2', 'X-1')"));
    auto *frame = new QFrame(ventana.get());
    FrmMarcaVista vista(frame, ventana.get(), *area, cmn);
    // Counts validations of the quantity, one for each entry added, so a double add would show
    // here as well as in the row count.
    int validaciones = 0;
    vista.campoValida = [&](EditorCelda &c) {
        GrillaFlex &g = area->MSFlexGrid2;
        if (c.DataField() == u"IdArticulo")
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, c.text());
        else if (c.DataField() == u"Cantidad")
            ++validaciones;
    };
    ventana->show();
    ventana->activateWindow();
    // Focus changes reach the widgets only in an active window. Without this wait, the hasFocus
    // check and the leave-the-box step below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));

    // Enter in the quantity box: the focus goes back to the brand box (a real focus change, whose
    // validation of the quantity box must not add the entry again).
    vista.TxtMarca_Nombre->setText(QStringLiteral("ACME"));
    vista.TxtMarca_CodArtProv->setText(QStringLiteral("X-1"));
    vista.TxtMarca_Cantidad->setFocus();
    vista.TxtMarca_Cantidad->setText(QStringLiteral("2"));
    QTest::keyClick(vista.TxtMarca_Cantidad, Qt::Key_Return);
    EXPECT_TRUE(vista.TxtMarca_Nombre->hasFocus());
    EXPECT_EQ(validaciones, 1);
    EXPECT_EQ(area->MSFlexGrid2.Rows(), 3);

    // Leaving a filled quantity box adds the entry once.
    vista.TxtMarca_Nombre->setText(QStringLiteral("ACME"));
    vista.TxtMarca_CodArtProv->setText(QStringLiteral("X-1"));
    vista.TxtMarca_Cantidad->setFocus();
    vista.TxtMarca_Cantidad->setText(QStringLiteral("5"));
    // Moving the focus away is the sole trigger here, with no Enter pressed. The count goes from 1
    // to 2 and the new entry lands in row 2.
    vista.TxtMarca_CodArtProv->setFocus();
    EXPECT_EQ(validaciones, 2);
    EXPECT_EQ(area->MSFlexGrid2.Rows(), 4);
    EXPECT_EQ(area->MSFlexGrid2.TextMatrix(2, ColArticulo::Codigo), QStringLiteral("000123"));
    EXPECT_EQ(vista.TxtMarca_Cantidad->text(), QString());
}

// Reports tab 1 as current and records each key sent to a header field as "index:key".
struct Encabezado : Ventas::AnfitrionResultados {
    int PestanaActual() override { return 1; }
    void txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t) override
    {
        teclas << QStringLiteral("%1:%2").arg(Index).arg(KeyCode);
    }
    QStringList teclas;
};

TEST_F(Vistas, CajasDeBusqueda)
{
    auto *b1 = new BusquedaCodigo(ventana.get());
    auto *b2 = new BusquedaCodigo(ventana.get());
    Encabezado form;
    Ventas::EstadoVentas estado;
    // The first search box writes its choice to the field with this index, so it is set before
    // anything is chosen.
    estado.mIndiceCampoActual = 0;
    ResultadosBusquedaVista r(form, estado, *area, b1, b2);
    b1->show();
    // The spaces around the code are trimmed while its leading zeros stay. The field then receives
    // key 13, Enter, as if the code had been typed and confirmed.
    b1->Codigo = QStringLiteral("  0015 ");
    emit b1->CodigoElegido();
    EXPECT_EQ(estado.txtfields[0].Text, QStringLiteral("0015"));
    EXPECT_EQ(form.teclas, QStringList{QStringLiteral("0:13")});
    EXPECT_TRUE(b1->isHidden());

    // The second box feeds the line area instead: the choice goes into txtEdit2 and through
    // CampoValida, which the recorded text shows.
    b2->show();
    b2->Codigo = QStringLiteral("A1");
    emit b2->CodigoElegido();
    EXPECT_EQ(anfitrionArea.validados, QStringList{QStringLiteral("txtEdit2=A1")});
    EXPECT_TRUE(b2->isHidden());

    // Both boxes are hidden by now, so one is reopened to give the closing call something to do.
    b2->show();
    r.resultados.CierraBusquedaCodigo();
    EXPECT_TRUE(b1->isHidden());
    EXPECT_TRUE(b2->isHidden());
}

} // namespace
