// The command bar's layout pass, item colours, caption fitting and icon files, computed without
// painting.
#include "barra_prueba.h"

#include <QCoreApplication>

using prueba::BarraDePrueba;

namespace {

// Every test gets a new bar from ConBarra in a temporary folder, so sizes, styles and items set in
// one test do not reach the next.
class Disposicion_ : public prueba::ConBarra<BarraDePrueba> {
protected:
    // A layout is a snapshot returned by value, so a test has to call this again after changing
    // the bar. medidaFija takes the font out of the result: a caption of 8 characters measures 800
    // twips at any point size.
    Disposicion disponer() const { return barra->calcularDisposicion(prueba::medidaFija); }
};

TEST_F(Disposicion_, OrientationRule)
{
    barra->fijarTamano(9585, 4830);
    Disposicion d = disponer();
    EXPECT_TRUE(d.horizontal);
    // No item was added here: a new bar already holds these seven.
    ASSERT_EQ(d.items.size(), 7u);
    barra->fijarTamano(900, 4000);
    d = disponer();
    EXPECT_FALSE(d.horizontal);
    EXPECT_EQ(d.items[0].caja.top(), barra->TopOffset() + 80);
    EXPECT_EQ(d.items[0].caja.left(), 120);

    // The bar is still 900 by 4000, which gave a vertical layout a moment ago.
    barra->Horizontal(true); // automatic orientation off: the setting decides
    EXPECT_TRUE(disponer().horizontal);
    // One unit taller than wide is already vertical; the square in the next check counts as
    // horizontal.
    EXPECT_FALSE(BarraUtilJix::EsHorizontal(true, true, 100, 101));
    EXPECT_TRUE(BarraUtilJix::EsHorizontal(true, false, 100, 100));
}

TEST_F(Disposicion_, HorizontalPositionsCaptionsAndPanel)
{
    barra->fijarTamano(9585, 1500);
    barra->ItemGap(30);
    const Disposicion d = disponer();
    ASSERT_TRUE(d.horizontal);
    // Read from the bar because the test leaves the item height at its default; the caption's top
    // depends on it.
    const double h = barra->ItemHeight();
    // Each item 840 wide, or as wide as its caption when that needs more (shown whole), then the
    // gap of 120 and the bar's 30.
    double x = 120;
    // Without this flag the loop would also pass if all items stayed 840 wide, and the widening
    // case would go untested.
    bool ensanchado = false;
    for (std::size_t k = 0; k < d.items.size(); ++k) {
        const double w = d.items[k].caja.width();
        EXPECT_GE(w, 840) << k;
        ensanchado = ensanchado || w > 840;
        // With two items of 840 the lefts are 120 and 120 + 840 + 120 + 30 = 1110. The top stays
        // at -50 for all of them.
        EXPECT_EQ(d.items[k].caja, QRectF(x, -50, w, h)) << k;
        EXPECT_EQ(d.items[k].titulo, QRectF(x, -50 + h + 10, w, 400)) << k;
        EXPECT_FALSE(d.items[k].textoTitulo.endsWith(QLatin1String("..."))) << k;
        x += w + 120 + 30;
    }
    EXPECT_TRUE(ensanchado);
    EXPECT_TRUE(d.hayPanel);
    // The panel spans the full width and the last 525 twips of the height: 1500 - 525 = 975.
    EXPECT_EQ(d.panel, QRectF(QPointF(0, 975), QPointF(9585, 1500)));
    EXPECT_EQ(d.colorPanel, BarraUtilJix::AjustarColor(barra->NormalBackColor(), 28));
}

TEST_F(Disposicion_, VerticalStepsShrinkToFitAndGroupGap)
{
    // The default items go first, so that the count and the place of GRABAR, third of five, are
    // known to the sums below.
    barra->ClearItems();
    for (const char *k : {"A", "B", "GRABAR", "C", "D"})
        barra->AddItem(QString::fromLatin1(k), QString::fromLatin1(k), QString());
    // The first item starts 80 below this offset, which gives the 90 that all the expected tops
    // start from.
    barra->TopOffset(10);
    barra->ItemHeight(520);

    // 3000 high: no room for the 20-twip spacing, so each step is h + 400 + gap.
    barra->fijarTamano(900, 3000);
    // Five steps of 520 + 400 need 4600 twips, more than the 3000 available. The spacing then
    // stops at 0 instead of going negative, and the last items run past the bottom.
    Disposicion d = disponer();
    ASSERT_FALSE(d.horizontal);
    EXPECT_FALSE(d.hayPanel);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(d.items[k].caja.top(), 90 + k * 920) << k;

    // Plenty of room: 20 twips; then 200 more after "GRABAR" only.
    barra->fijarTamano(1500, 20000);
    // The tag is written in lower case and still matches the key GRABAR.
    barra->GroupBreakAfterTag(QStringLiteral("grabar"));
    barra->GroupGap(200);
    d = disponer();
    EXPECT_TRUE(d.hayPanel);
    // In a vertical bar the panel takes the right side, from 1020 to 1500; at 900 wide there was
    // none.
    EXPECT_EQ(d.panel, QRectF(QPointF(1020, 0), QPointF(1500, 20000)));
    // The tops come to 90, 1030, 1970, 3110 and 4050: the group gap shifts C and everything after
    // it, once.
    const double tops[] = {90, 90 + 940, 90 + 2 * 940, 90 + 3 * 940 + 200, 90 + 4 * 940 + 200};
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(d.items[k].caja.top(), tops[k]) << k;

    // Tight room: the spacing becomes what is left.
    barra->GroupGap(0);
    barra->fijarTamano(900, 4790);
    d = disponer();
    // Five items have four spaces between them, and 40 twips are left over, so each space gets 10.
    // That lies between the limits of 0 and 20 seen above, and the step becomes 930.
    const double a = (4790 - 60 - 90 - 5 * 520 - 5 * 400) / 4.0; // 10
    EXPECT_EQ(d.items[1].caja.top() - d.items[0].caja.top(), 520 + 400 + a);

    // Without captions the step is the gap alone.
    barra->ShowCaptions(false);
    barra->ItemGap(15);
    d = disponer();
    // The step drops from 930 to 535: the 400 of the caption and the shared-out spacing both go.
    EXPECT_EQ(d.items[1].caja.top() - d.items[0].caja.top(), 520 + 15);
    EXPECT_FALSE(d.items[0].tituloVisible);
}

TEST_F(Disposicion_, CaptionFitting)
{
    const auto ancho = [](const QString &t) { return 100.0 * t.size(); };
    EXPECT_EQ(BarraUtilJix::AjustarTitulo(QStringLiteral("  Grabar \r\n"), 820, ancho), u"Grabar");
    // The 17 characters need 1700. Five of them plus the three dots take 800, and a sixth would
    // make 900, over the 820 allowed.
    EXPECT_EQ(BarraUtilJix::AjustarTitulo(QStringLiteral("Unidad de Negocio"), 820, ancho), u"Unida...");
    // CR and LF turn into one space each, hence the two spaces. The result measures exactly 1000,
    // so a caption equal to the limit fits.
    EXPECT_EQ(BarraUtilJix::AjustarTitulo(QStringLiteral("Dos\r\nlineas"), 1000, ancho), u"Dos  li...");
    // The dots alone measure 300 and are returned even though the limit is 250.
    EXPECT_EQ(BarraUtilJix::AjustarTitulo(QStringLiteral("Largo"), 250, ancho), u"...");
    EXPECT_EQ(BarraUtilJix::AjustarTitulo(QStringLiteral(" "), 820, ancho), QString());

    barra->fijarTamano(900, 9000);
    // Taken by value: de() returns a reference into the layout passed to it, and this temporary
    // one is gone after the statement.
    const ItemDispuesto p = de(disponer(), "NUEVO");
    EXPECT_EQ(p.textoTitulo, u"Nuevo");
    barra->AddItem(QStringLiteral("UNIDADNEGOCIO"), QStringLiteral("Unidad de Negocio"), QString());
    // A vertical bar shortens a long caption, where the horizontal one widens the item.
    EXPECT_EQ(de(disponer(), "UNIDADNEGOCIO").textoTitulo, QStringLiteral("Unida..."));
    barra->AddItem(QStringLiteral("X"), QStringLiteral("a b"), QString());
    // In the layout the inner space becomes a no-break space, so the caption cannot be split
    // there.
    EXPECT_EQ(de(disponer(), "X").textoTitulo, QStringLiteral("a\u00A0b"));
}

TEST_F(Disposicion_, ItemStateColours)
{
    barra->fijarTamano(900, 9000);
    barra->ApplyColorStyle(5);
    // Read after the style is applied, because the style sets this colour and the expected values
    // are offsets from it.
    const ColorVB normal = barra->NormalBackColor();
    barra->SetActive(QStringLiteral("GRABAR"));
    barra->SetItemEnabled(QStringLiteral("BORRAR"), false);
    Disposicion d = disponer();
    EXPECT_EQ(d.fondo, normal);
    EXPECT_EQ(de(d, "NUEVO").fondo, normal);
    EXPECT_EQ(de(d, "NUEVO").colorTitulo, ColorRGB(255, 255, 255));
    EXPECT_EQ(de(d, "GRABAR").fondo, BarraUtilJix::AjustarColor(normal, -20));
    EXPECT_EQ(de(d, "GRABAR").colorTitulo, ColorRGB(250, 250, 250));
    EXPECT_EQ(de(d, "BORRAR").fondo, BarraUtilJix::AjustarColor(normal, -6));
    EXPECT_EQ(de(d, "BORRAR").colorTitulo, ColorRGB(138, 138, 138));

    // Other styles do not darken the active item; a disabled bar dims every item.
    barra->ApplyColorStyle(3);
    barra->Enabled(false);
    d = disponer();
    // GRABAR is still the active item, so the disabled look is what shows here; enabling the bar
    // again brings back the plain background.
    EXPECT_EQ(de(d, "GRABAR").fondo, BarraUtilJix::AjustarColor(barra->NormalBackColor(), -6));
    barra->Enabled(true);
    EXPECT_EQ(de(disponer(), "GRABAR").fondo, barra->NormalBackColor());

    // A caption without an icon or a base picture is two points larger.
    barra->AddItem(QStringLiteral("OTRO"), QStringLiteral("Otro"), QString());
    d = disponer();
    EXPECT_EQ(de(d, "OTRO").puntosTitulo, barra->puntosBaseTitulos() + 2);
    EXPECT_EQ(de(d, "NUEVO").puntosTitulo, barra->puntosBaseTitulos());
}

TEST_F(Disposicion_, BadgeAndAttentionPlaces)
{
    barra->fijarTamano(900, 9000);
    barra->SetItemBadge(QStringLiteral("NUEVO"), 150);
    barra->SetItemAttention(QStringLiteral("BORRAR"), true, ColorRGB(200, 0, 0));
    barra->SetItemAttention(QStringLiteral("GRABAR"), true, ColorRGB(0, 200, 0));
    barra->SetItemBadge(QStringLiteral("GRABAR"), 3);
    barra->SetItemEnabled(QStringLiteral("GRABAR"), false);
    // Kept in a variable because the references below point into its items.
    const Disposicion d = disponer();

    const ItemDispuesto &nuevo = de(d, "NUEVO");
    EXPECT_TRUE(nuevo.badgeVisible);
    // A count of 150 is shown as 99+.
    EXPECT_EQ(nuevo.textoBadge, u"99+");
    // The badge starts 525 twips from the item's left edge and ends at 765, which leaves 75 free
    // at the right, the same as at the top.
    EXPECT_EQ(nuevo.badge, QRectF(nuevo.caja.left() + 840 - 315, nuevo.caja.top() + 75, 240, 225));
    EXPECT_EQ(nuevo.fondoBadge, ColorRGB(0, 120, 215));
    EXPECT_EQ(nuevo.colorBadge, ColorRGB(255, 255, 255));
    EXPECT_TRUE(nuevo.figuras.empty());

    // Attention without a count: a dot at the top right, its shadow first.
    const ItemDispuesto &borrar = de(d, "BORRAR");
    EXPECT_FALSE(borrar.badgeVisible);
    ASSERT_EQ(borrar.figuras.size(), 2u);
    EXPECT_EQ(borrar.figuras[1].tipo, FiguraBarra::Tipo::Circulo);
    EXPECT_EQ(borrar.figuras[1].rect.center(), QPointF(borrar.caja.left() + 742, borrar.caja.top() + 98));
    EXPECT_EQ(borrar.figuras[1].color, ColorRGB(200, 0, 0));
    // The shadow is the same dot moved 10 twips right and down. It has to come first in the list
    // so that the dot is painted over it.
    EXPECT_EQ(borrar.figuras[0].rect.center(), QPointF(borrar.caja.left() + 752, borrar.caja.top() + 108));
    EXPECT_EQ(borrar.figuras[0].color, BarraUtilJix::AjustarColor(borrar.fondo, -45));

    // Attention with a count colours the badge instead.
    const ItemDispuesto &grabar = de(d, "GRABAR");
    EXPECT_TRUE(grabar.figuras.empty());
    EXPECT_EQ(grabar.fondoBadge, ColorRGB(0, 200, 0));
    // GRABAR is disabled, which dims the number; the attention colour behind it stays as given.
    EXPECT_EQ(grabar.colorBadge, ColorRGB(120, 120, 120));
}

TEST_F(Disposicion_, CheckBoxMarks)
{
    barra->fijarTamano(900, 9000);
    barra->AddItem(QStringLiteral("EMAIL"), QStringLiteral("Email"), QString(), true);
    ItemDispuesto p = de(disponer(), "EMAIL");
    ASSERT_EQ(p.figuras.size(), 4u); // erase, outline, two light strokes
    // The box is 230 wide and starts 244 before the right edge, leaving a margin of 14 there and
    // at the top.
    const double x0 = p.caja.left() + 840 - 244;
    EXPECT_EQ(p.figuras[1].rect, QRectF(x0, p.caja.top() + 14, 230, 230));
    EXPECT_EQ(p.figuras[2].color, BarraUtilJix::AjustarColor(p.fondo, 34));

    barra->SetItemChecked(QStringLiteral("EMAIL"), true);
    barra->SetActive(QStringLiteral("EMAIL"));
    // Style 5 is the one that darkens an active item, so the background check at the end would
    // prove nothing under style 3.
    barra->ApplyColorStyle(5);
    p = de(disponer(), "EMAIL");
    ASSERT_EQ(p.figuras.size(), 8u); // erase, outline, two shadow and four white strokes
    EXPECT_EQ(p.figuras[2].color, BarraUtilJix::AjustarColor(p.fondo, -55));
    EXPECT_EQ(p.figuras[7].color, ColorRGB(255, 255, 255));
    EXPECT_EQ(p.fondo, barra->NormalBackColor()); // never shown active
}

TEST_F(Disposicion_, IconFilesAndTheirStates)
{
    const QString iconos = QDir(carpeta.path()).filePath(QStringLiteral("iconos"));
    // The files are written before ImageFolder is called, since setting the folder is what loads
    // the icons of the existing items.
    const QString normal = escribirPng(QStringLiteral("iconos"), QStringLiteral("GRABAR.png"), 8, Qt::red);
    const QString dis = escribirPng(QStringLiteral("iconos"), QStringLiteral("grabar_dis.png"), 8, Qt::gray);
    barra->fijarTamano(900, 9000);
    barra->ImageFolder(iconos);
    EXPECT_EQ(barra->ImageFolder(), iconos + u'\\');
    EXPECT_EQ(barra->CarpetaIconos(), iconos + u'\\');

    const int i = barra->BuscarItem(QStringLiteral("GRABAR"));
    EXPECT_TRUE(barra->item(i).iconoCargado);
    EXPECT_EQ(barra->item(i).iconoNormal, normal);
    EXPECT_EQ(barra->item(i).iconoDis, dis); // found whatever the case of the name
    EXPECT_TRUE(barra->item(i).iconoOver.isEmpty());
    EXPECT_FALSE(barra->item(barra->BuscarItem(QStringLiteral("NUEVO"))).iconoCargado);

    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, normal);
    barra->CambiarHover(i); // no hover file yet
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, normal);
    barra->Enabled(false);
    // The hover set above has no say here: a disabled bar uses the _dis file.
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, dis);
    barra->Enabled(true);

    const QString over =
        escribirPng(QStringLiteral("iconos"), QStringLiteral("GRABAR_over.png"), 8, Qt::blue);
    // The hover file was created after the icons were loaded, so it has to be looked up again
    // before it can be used.
    barra->RefreshIcons();
    barra->CambiarHover(i);
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, over);
    barra->CambiarHover(-1);
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, normal);
    barra->SetActive(QStringLiteral("GRABAR"));
    // An active item takes the hover file without the pointer on it; disabling it then puts the
    // _dis file ahead of that.
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, over);
    barra->SetItemEnabled(QStringLiteral("GRABAR"), false);
    EXPECT_EQ(de(disponer(), "GRABAR").archivoIcono, dis);

    // An added item looks its icon up at once.
    escribirPng(QStringLiteral("iconos"), QStringLiteral("EXTRA.png"), 8, Qt::green);
    barra->AddItem(QStringLiteral("extra"), QStringLiteral("Extra"), QString());
    EXPECT_TRUE(barra->item(barra->BuscarItem(QStringLiteral("EXTRA"))).iconoCargado);
}

TEST_F(Disposicion_, IconFolderOrder)
{
    // An empty preferred folder is passed over: the program's own folder comes next.
    QDir(carpeta.path()).mkpath(QStringLiteral("vacia"));
    barra->ImageFolder(QDir(carpeta.path()).filePath(QStringLiteral("vacia")));
    EXPECT_EQ(barra->CarpetaIconos(),
              ModUtilJixBar::WithTrailingSlash(QCoreApplication::applicationDirPath()));
    escribirPng(QStringLiteral("vacia"), QStringLiteral("X.png"), 4, Qt::red);
    // ImageFolder is not called again: the folder is examined on each request, and one PNG is
    // enough even though no item is called X.
    EXPECT_EQ(barra->CarpetaIconos(), QDir(carpeta.path()).filePath(QStringLiteral("vacia")) + u'\\');
}

TEST(AjustarIcono, ShrinksLargeImagesAndCentres)
{
    // 256 shrinks to the limit of 42 and is centred across: (56 - 42) / 2 = 7. The area is just 35
    // high, so the top stays at 0 instead of going negative.
    EXPECT_EQ(BarraUtilJix::AjustarIcono(QSize(256, 256), 42, QSize(56, 35)), QRect(7, 0, 42, 42));
    // An image below the limit keeps its size and is just centred.
    EXPECT_EQ(BarraUtilJix::AjustarIcono(QSize(16, 16), 42, QSize(56, 40)), QRect(20, 12, 16, 16));
    // The longer side is brought to 40 and the proportion kept, which gives 40 by 20.
    EXPECT_EQ(BarraUtilJix::AjustarIcono(QSize(200, 100), 40, QSize(60, 60)), QRect(10, 20, 40, 20));
    // With a limit of 0 the area decides: its shorter side, 30, becomes the size.
    EXPECT_EQ(BarraUtilJix::AjustarIcono(QSize(100, 100), 0, QSize(50, 30)), QRect(10, 0, 30, 30));
}

TEST(IndiceIconoBase, KeysAndAliases)
{
    // Outer blanks and case are ignored. A key that is not known gives -1, as the last check
    // shows.
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral(" nuevo ")), 0);
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral("CAJA")), 11);
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral("Change")), 12);
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral("procesar con i.a.")), 14);
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral("AJUSTES")), 18);
    EXPECT_EQ(BarraUtilJix::IndiceIconoBase(QStringLiteral("CAUS")), -1);
}

} // namespace
