// The command bar widget on the offscreen platform: what it paints in each style, a large icon
// drawn at the icon size, and the mouse turned into choices and hover marks.
#include "barra_prueba.h"
#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "util/estilos.h"
#include "util/formato.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Grabs the real bar as a picture and compares its pixels with the colours and places the bar
// itself reports, then sends mouse and key input and watches the signals. The layout is in twips
// and the picture in pixels, 15 twips to each, so positions are divided by 15 before use. The
// layout follows the widget's size and items, so the tests settle those first and then read both
// for the same state. Colours come as one number with red in the lowest byte, and colorDe takes it
// apart for Qt.
QColor colorDe(ColorVB c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A point a few pixels inside the top left corner of a rectangle in twips.
QPoint dentro(const QRectF &twips, int margen = 3)
{
    // Whole pixels first, then the margin: a left edge at 150 twips gives 10 + 3 = 13. The step
    // inwards keeps the sample off the border.
    return QPoint(int(twips.left() / 15) + margen, int(twips.top() / 15) + margen);
}

QPoint centro(const QRectF &twips)
{
    return (twips.center() / 15).toPoint();
}

class UtilJixVentana : public prueba::ConBarra<UtilJix> {
protected:
    void SetUp() override
    {
        ConBarra::SetUp();
        // 76 pixels are 1140 twips, wider than the 1020 twips (68 pixels) where the items' colour
        // ends, so a strip of the panel stays visible at the right.
        barra->resize(76, 600);
    }
    QImage captura(const QString &nombre) const
    {
        const QImage imagen = barra->grab().toImage();
        // KD_CAPTURAS names a folder where the pictures are kept for a look.
        if (const QString destino = qEnvironmentVariable("KD_CAPTURAS"); !destino.isEmpty())
            imagen.save(QDir(destino).filePath(nombre + QStringLiteral(".png")));
        return imagen;
    }
};

TEST_F(UtilJixVentana, EachStylePaintsItsColours)
{
    // Set once, before the loop: the disabled and active states must survive each change of style.
    barra->SetItemEnabled(QStringLiteral("BORRAR"), false);
    barra->SetActive(QStringLiteral("GRABAR"));
    for (std::int16_t estilo = 1; estilo <= 5; ++estilo) {
        SCOPED_TRACE(estilo);
        barra->ApplyColorStyle(estilo);
        const QImage imagen = captura(QStringLiteral("utiljix_estilo%1").arg(estilo));
        ASSERT_EQ(imagen.size(), QSize(76, 600));
        const ColorVB normal = BarraUtilJix::ColoresDelEstilo(estilo).normal;
        // Read after the style is applied, so that the boxes belong to the picture just taken.
        const Disposicion d = barra->disposicionActual();
        ASSERT_FALSE(d.horizontal);
        ASSERT_EQ(d.items.size(), 7u);

        EXPECT_EQ(imagen.pixelColor(dentro(de(d, "NUEVO").caja)), colorDe(normal));
        EXPECT_EQ(imagen.pixelColor(dentro(de(d, "BORRAR").caja)),
                  colorDe(BarraUtilJix::AjustarColor(normal, -6)));
        // Only style 5 darkens the fill of the active item; in styles 1 to 4 it has the normal
        // colour.
        const ColorVB activo = estilo == 5 ? BarraUtilJix::AjustarColor(normal, -20) : normal;
        EXPECT_EQ(imagen.pixelColor(dentro(de(d, "GRABAR").caja)), colorDe(activo));
        // The panel beyond 1020 twips, lighter by 28.
        EXPECT_EQ(imagen.pixelColor(73, 590), colorDe(BarraUtilJix::AjustarColor(normal, 28)));
        // Same height as the sample above but left of pixel 68, below the last item: the column
        // keeps the normal colour down to the bottom.
        EXPECT_EQ(imagen.pixelColor(2, 590), colorDe(normal));
    }
}

TEST_F(UtilJixVentana, CaptionsBadgeAndHorizontalShape)
{
    barra->SetItemBadge(QStringLiteral("NUEVO"), 150);
    // Much wider than tall, which turns the layout horizontal; the 76 by 600 of SetUp gives the
    // vertical one.
    barra->resize(700, 90);
    const QImage imagen = captura(QStringLiteral("utiljix_horizontal"));
    const Disposicion d = barra->disposicionActual();
    ASSERT_TRUE(d.horizontal);
    const ItemDispuesto &nuevo = de(d, "NUEVO");
    // A margin of 1 samples the badge beside its corner, away from the number.
    EXPECT_EQ(imagen.pixelColor(dentro(nuevo.badge, 1)), QColor(0, 120, 215));
    // Some white caption text inside the caption label.
    const QRect titulo =
        QRectF(nuevo.titulo.topLeft() / 15, nuevo.titulo.size() / 15).toRect() & imagen.rect();
    // Glyph shapes depend on the font, so one light pixel anywhere in the caption is enough. The
    // flag stops both loops, and the rectangle was clipped to the picture so that no pixel is read
    // outside it.
    bool hayTexto = false;
    for (int y = titulo.top(); y <= titulo.bottom() && !hayTexto; ++y)
        for (int x = titulo.left(); x <= titulo.right() && !hayTexto; ++x)
            hayTexto = qGray(imagen.pixel(x, y)) > 200;
    EXPECT_TRUE(hayTexto);
}

TEST_F(UtilJixVentana, LargePngDrawnAtIconSize)
{
    // The two files lie on either side of the icon size, 256 and 16 pixels. They are written
    // before the folder is given to the bar, so it finds them when it looks.
    escribirPng(QStringLiteral("img"), QStringLiteral("GRABAR.png"), 256, QColor(255, 0, 0));
    escribirPng(QStringLiteral("img"), QStringLiteral("NUEVO.png"), 16, QColor(0, 255, 0));
    // 900 twips are 60 pixels, enough height for a 42 pixel icon.
    barra->ItemHeight(900);
    barra->ImageFolder(QDir(carpeta.path()).filePath(QStringLiteral("img")));
    const QImage imagen = captura(QStringLiteral("utiljix_iconos"));
    const Disposicion d = barra->disposicionActual();

    // Gives the smallest rectangle around the pixels of exactly this colour inside an item,
    // together with the item's own box. The rectangle starts null and the union then takes the
    // first match as it is; with no match it stays null and the size checks fail.
    auto area = [&](const ItemDispuesto &p, QRgb color) {
        const QRect caja = QRectF(p.caja.topLeft() / 15, p.caja.size() / 15).toRect();
        QRect r;
        for (int y = caja.top(); y <= caja.bottom(); ++y)
            for (int x = caja.left(); x <= caja.right(); ++x)
                if (imagen.pixel(x, y) == color)
                    r |= QRect(x, y, 1, 1);
        return std::pair(r, caja);
    };
    const auto [rojo, cajaGrabar] = area(de(d, "GRABAR"), qRgb(255, 0, 0));
    EXPECT_EQ(rojo.size(), QSize(42, 42));
    // The centres may differ by one pixel, because twips are rounded and an even size has no
    // middle pixel.
    EXPECT_NEAR(rojo.center().x(), cajaGrabar.center().x(), 1);
    EXPECT_NEAR(rojo.center().y(), cajaGrabar.center().y(), 1);
    const auto [verde, cajaNuevo] = area(de(d, "NUEVO"), qRgb(0, 255, 0));
    // An icon smaller than the icon size is not enlarged.
    EXPECT_EQ(verde.size(), QSize(16, 16));
    (void)cajaNuevo;
}

TEST_F(UtilJixVentana, MouseChoosesAndHovers)
{
    // Added before the layout is read, so that the item has a place to click.
    barra->AddItem(QStringLiteral("CONSULTAR_50"), QStringLiteral("Consultar"), QString(), true);
    QStringList clicks;
    QList<bool> checks;
    QObject::connect(barra.get(), &UtilJix::click, [&](QString &BTag) { clicks << BTag; });
    QObject::connect(barra.get(), &UtilJix::CheckClick,
                     [&](bool Checked, const QString &) { checks << Checked; });
    const Disposicion d = barra->disposicionActual();

    const QPoint sobreGrabar = centro(de(d, "GRABAR").caja);
    // No button is held, so this is a hover and not a drag. sendEvent delivers it within the call,
    // and the hover index can be read on the next line.
    QMouseEvent mover(QEvent::MouseMove, sobreGrabar, barra->mapToGlobal(sobreGrabar), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barra.get(), &mover);
    EXPECT_EQ(barra->indiceHover(), barra->BuscarItem(QStringLiteral("GRABAR")));
    QTest::mouseClick(barra.get(), Qt::LeftButton, {}, centro(de(d, "CONSULTAR_50").titulo));
    ASSERT_EQ(checks.size(), 1);
    EXPECT_TRUE(checks[0]);
    // The click signal carries "Consultar" for this item and not its key CONSULTAR_50.
    EXPECT_EQ(clicks, QStringList{QStringLiteral("Consultar")});
    // Near the bottom, below the items, no item is hit.
    EXPECT_EQ(barra->itemEn(QPoint(2, 595)), -1);
    // The checked mark is drawn in white on the item.
    const QImage imagen = captura(QStringLiteral("utiljix_marca"));
    // The layout is asked for again because the click has changed the item's state since the first
    // one was read.
    const QRectF marca = de(barra->disposicionActual(), "CONSULTAR_50").figuras.at(1).rect;
    const QPoint arriba = QPointF(marca.center().x() / 15, marca.top() / 15).toPoint();
    // The top edge of the mark may round to a neighbouring row, so the rows one above and one
    // below count too.
    bool borde = false;
    for (int dy = -1; dy <= 1; ++dy)
        borde = borde || imagen.pixelColor(arriba + QPoint(0, dy)) == QColor(238, 238, 238);
    EXPECT_TRUE(borde);

    std::int16_t esc = 27;
    barra->KeyAnalisis(esc);
    // Escape reaches the same click signal as the mouse, as a choice of CANCELAR.
    EXPECT_EQ(clicks, (QStringList{QStringLiteral("Consultar"), QStringLiteral("CANCELAR")}));
    EXPECT_EQ(UtilJix::codigoDeTecla(Qt::Key_F2), 113);
    EXPECT_EQ(UtilJix::codigoDeTecla(Qt::Key_Escape), 27);
}

// The form styles of the shared utilities reach the bars of a form once the program installed the
// bar's theme hook: the bar takes the theme of the user's style (no INI file: style 4).
TEST_F(UtilJixVentana, FormStyleSetsTheBarThemeThroughTheInstalledHook)
{
    QWidget formulario;
    // The form is the parent and deletes this bar; the test must not.
    auto *enForma = new UtilJix(&formulario);
    enForma->setObjectName(QStringLiteral("UtilJix1"));
    enForma->ApplyColorStyle(1);
    // This bar gets the expected theme by the direct route: the configured style, its theme, then
    // ApplyColorStyle.
    UtilJix esperada;
    esperada.ApplyColorStyle(std::int16_t(ModGlobal::TemaDeEstilo(
        ModGlobal::LeeConfigEstilo(ToziJix2::UsuarioWindows(), gDB_Dll().gDBName).estilo)));
    // Without a difference from the starting style 1, the last check would pass even if the hook
    // did nothing.
    ASSERT_NE(esperada.Theme(), 1);

    // The call returns the hook that was in place, kept to be put back. Emptying it first makes
    // sure that the change comes from the hook installed next.
    const auto antes = ModGlobal::fijarTemaBarra({});
    UtilJix::instalarTemaDeFormularios();
    ModGlobal::AplicaEstiloFormulario(&formulario, false);
    ModGlobal::fijarTemaBarra(antes);
    EXPECT_EQ(enForma->Theme(), esperada.Theme());
}

} // namespace
