// The command bar's items, keys, events and properties, without a widget.
#include "barra_prueba.h"

using prueba::BarraDePrueba;

namespace {

// Fixture with one bar per test, made by the base class. The test bar records the events it raises
// in eventos and its property notifications in propiedades, both in order, so the tests clear them
// before a step they want to see alone.
class Barra : public prueba::ConBarra<BarraDePrueba> {
protected:
    // Keys of the visible items in bar order, so a comparison checks the order as well as the set.
    QStringList visibles() const
    {
        QStringList r;
        for (int i = 0; i < barra->count(); ++i)
            if (barra->item(i).visible)
                r << barra->item(i).key;
        return r;
    }
    // The code is passed by value, so whatever KeyAnalisis does to it stays in this copy. A test
    // that needs the code after the call uses its own variable.
    void tecla(std::int16_t codigo) { barra->KeyAnalisis(codigo); }
};

TEST_F(Barra, DefaultItemSet)
{
    // An assertion that stops the test, because the item indexes used further down are only valid
    // when the bar has all its items.
    ASSERT_EQ(barra->count(), 19);
    EXPECT_EQ(visibles(),
              (QStringList{QStringLiteral("NUEVO"), QStringLiteral("BORRAR"), QStringLiteral("REPORTE"),
                           QStringLiteral("CONSULTAR"), QStringLiteral("CANCELAR"), QStringLiteral("GRABAR"),
                           QStringLiteral("CERRAR")}));
    // Key and caption differ here: the item shown as "Caja" has the key CAJERO. That is why a
    // lookup by the name Caja finds no item.
    EXPECT_EQ(barra->item(11).key, u"CAJERO");
    EXPECT_EQ(barra->item(11).caption, u"Caja");
    EXPECT_EQ(barra->item(14).caption, u"Procesar con I.A.");
    EXPECT_EQ(barra->item(2).tooltip, u"Abrir reportes / impresiones");
    for (int i = 0; i < barra->count(); ++i) {
        EXPECT_TRUE(barra->item(i).enabled);
        EXPECT_EQ(barra->item(i).badge, 0);
        EXPECT_TRUE(barra->item(i).iconoNormal.isEmpty());
    }
    EXPECT_EQ(barra->indiceActivo(), -1);
    // The capacity is the highest usable index and not a number of items: 19 items take indexes 0
    // to 18.
    EXPECT_EQ(barra->capacidad(), 18);
}

// Adding under an existing key updates that item where it stands and still returns true. Keys are
// compared trimmed and without regard to case, so " grabar " and "GRABAR" are one item.
TEST_F(Barra, AddItemReplacesByKeyAndKeepsPosition)
{
    barra->ClearItems();
    EXPECT_TRUE(barra->AddItem(QStringLiteral("NUEVO"), QStringLiteral("Nuevo"), QStringLiteral("n")));
    EXPECT_TRUE(barra->AddItem(QStringLiteral(" grabar "), QStringLiteral("Grabar"), QStringLiteral("g")));
    // Disabled before the second AddItem, so that the test can tell a kept flag from one reset to
    // enabled.
    barra->SetItemEnabled(QStringLiteral("GRABAR"), false);
    // The third text is only spaces, which counts as none: the tooltip then takes the caption.
    EXPECT_TRUE(barra->AddItem(QStringLiteral("GRABAR"), QStringLiteral("Texto"), QStringLiteral("  ")));
    ASSERT_EQ(barra->count(), 2);
    EXPECT_EQ(barra->item(1).key, u"GRABAR"); // the key as the last call gave it
    EXPECT_EQ(barra->item(1).caption, u"Texto");
    EXPECT_EQ(barra->item(1).tooltip, u"Texto");
    EXPECT_FALSE(barra->item(1).enabled); // an existing item keeps its enabled flag
    EXPECT_TRUE(barra->item(1).visible);

    // A key that is blank after trimming is refused, and no item is added for it.
    EXPECT_FALSE(barra->AddItem(QStringLiteral(" "), QStringLiteral("sep"), QString()));
    EXPECT_EQ(barra->count(), 2);
    EXPECT_FALSE(barra->SetItemIcon(QStringLiteral("GRABAR"), QStringLiteral("/x.png")));
}

TEST_F(Barra, CapacityGrowsByDoubling)
{
    barra->ClearItems();
    // K0 to K18 fill indexes 0 to 18, the last ones that fit without growing.
    for (int i = 0; i < 19; ++i)
        barra->AddItem(QStringLiteral("K%1").arg(i), QStringLiteral("c"), QString());
    EXPECT_EQ(barra->capacidad(), 18);
    // The twentieth item needs index 19, so the highest index goes from 18 to 2 * 18 + 1 = 37;
    // that is twice the slots, 19 to 38.
    barra->AddItem(QStringLiteral("K19"), QStringLiteral("c"), QString());
    EXPECT_EQ(barra->capacidad(), 37);
    EXPECT_EQ(barra->count(), 20);
}

TEST_F(Barra, MouseChoiceRaisesCheckClickThenClickWithCaption)
{
    barra->AddItem(QStringLiteral("CONSULTAR_50"), QStringLiteral("Consultar"), QString());
    // The fourth argument makes the item checkable, which is what brings the CheckClick event into
    // play.
    barra->AddItem(QStringLiteral("EMAIL"), QStringLiteral("Email"), QString(), true);
    const int consultar = barra->BuscarItem(QStringLiteral("consultar_50"));
    const int email = barra->BuscarItem(QStringLiteral("Email"));

    // A choice by mouse reports the caption, whereas a key press reports the item's key. A host
    // form has to handle both texts.
    barra->ElegirItem(consultar);
    barra->ElegirItem(email);
    barra->ElegirItem(email);
    // For a checkable item the check changes first and is announced with its new state, 1 and then
    // 0 on the second choice; the plain click follows each time. An item that is not checkable
    // raises the click alone.
    EXPECT_EQ(barra->eventos,
              (QStringList{QStringLiteral("click:Consultar"), QStringLiteral("CheckClick:1:Email"),
                           QStringLiteral("click:Email"), QStringLiteral("CheckClick:0:Email"),
                           QStringLiteral("click:Email")}));
    EXPECT_EQ(barra->indiceActivo(), email);

    // Hidden, disabled, out of range or a disabled bar: nothing.
    barra->eventos.clear();
    // PLANILLA exists but is hidden in the default set, so this covers the hidden case and not an
    // unknown key.
    barra->ElegirItem(barra->BuscarItem(QStringLiteral("PLANILLA")));
    barra->SetItemEnabled(QStringLiteral("NUEVO"), false);
    barra->ElegirItem(barra->BuscarItem(QStringLiteral("NUEVO")));
    barra->ElegirItem(-1);
    // One past the last valid index.
    barra->ElegirItem(barra->count());
    // Disabled last, because from here on the bar refuses a mouse choice of any item, which would
    // hide the reason of the earlier cases.
    barra->Enabled(false);
    barra->ElegirItem(consultar);
    EXPECT_TRUE(barra->eventos.isEmpty());
}

// The same failing host handler is reached by two ways. ElegirItem catches its error; KeyAnalisis
// lets it pass, so whoever forwards keys must be ready for it.
TEST_F(Barra, HostErrorsSwallowedOnMouseButReachTheKeyCaller)
{
    barra->alHacerClick = [](QString &) { throw ErrorVB(5, QStringLiteral("falla del formulario")); };
    EXPECT_NO_THROW(barra->ElegirItem(barra->BuscarItem(QStringLiteral("GRABAR"))));
    std::int16_t f2 = 113;
    EXPECT_THROW(barra->KeyAnalisis(f2), ErrorVB);
    // The key code is still there after the failure: it was not marked as used up.
    EXPECT_EQ(f2, 113);
}

TEST_F(Barra, KeysRaiseClickWithTheItemKey)
{
    // A key code with the item key it must report.
    struct Caso {
        std::int16_t codigo;
        const char *esperado; // "" nothing
    };
    // 117 raises nothing here only because its item, PLANILLA, is hidden by default; further down
    // the item is made visible and the same code works. 112 and 13 raise nothing with the default
    // items.
    const Caso casos[] = {{27, "CANCELAR"}, {113, "GRABAR"},    {114, "NUEVO"},
                          {115, "REPORTE"}, {116, "CONSULTAR"}, {117, ""},
                          {121, "BORRAR"},  {112, ""},          {13, ""}};
    for (const Caso &c : casos) {
        barra->eventos.clear();
        tecla(c.codigo);
        const QStringList esperado =
            *c.esperado ? QStringList{QStringLiteral("click:") + QString::fromUtf8(c.esperado)}
                        : QStringList{};
        EXPECT_EQ(barra->eventos, esperado) << c.codigo;
    }

    // Esc: "CERRAR" when "CANCELAR" cannot be chosen; nothing when neither can.
    barra->eventos.clear();
    // With CANCELAR hidden, the first press falls through to CERRAR. Once that is disabled too,
    // the second press adds nothing, so one event is expected for two presses.
    barra->SetItemVisible(QStringLiteral("CANCELAR"), false);
    tecla(27);
    barra->SetItemEnabled(QStringLiteral("CERRAR"), false);
    tecla(27);
    EXPECT_EQ(barra->eventos, QStringList{QStringLiteral("click:CERRAR")});

    // The bar's switch is not consulted; the item's own flags are; the key goes out in capitals.
    barra->eventos.clear();
    barra->Enabled(false);
    tecla(113);
    // Adding PLANILLA again makes the hidden item visible, and it enters the key in small letters
    // to show that the event still carries it in capitals.
    barra->AddItem(QStringLiteral("planilla"), QStringLiteral("Hoja"), QString());
    tecla(117);
    barra->SetItemEnabled(QStringLiteral("GRABAR"), false);
    tecla(113);
    EXPECT_EQ(barra->eventos,
              (QStringList{QStringLiteral("click:GRABAR"), QStringLiteral("click:PLANILLA")}));
    // Keys raise the click without marking the item as active, unlike a choice by mouse.
    EXPECT_EQ(barra->indiceActivo(), -1);
}

// The active and the hover mark are indexes, with -1 for none. An item that becomes hidden or
// disabled must lose its marks, otherwise the bar would keep pointing at something the user cannot
// choose.
TEST_F(Barra, ActiveAndHoverMarks)
{
    const int grabar = barra->BuscarItem(QStringLiteral("GRABAR"));
    barra->SetActive(QStringLiteral("GRABAR"));
    EXPECT_EQ(barra->indiceActivo(), grabar);
    barra->SetActive(QStringLiteral("PLANILLA")); // hidden: stays
    EXPECT_EQ(barra->indiceActivo(), grabar);
    barra->CambiarHover(grabar);
    EXPECT_EQ(barra->indiceHover(), grabar);
    // One call clears both marks, since both stand on this item.
    barra->SetItemEnabled(QStringLiteral("GRABAR"), false);
    EXPECT_EQ(barra->indiceActivo(), -1);
    EXPECT_EQ(barra->indiceHover(), -1);

    barra->CambiarHover(0);
    barra->CambiarHover(barra->count()); // out of range: cleared
    EXPECT_EQ(barra->indiceHover(), -1);
    barra->CambiarHover(0);
    // Disabling the whole bar drops the hover mark, and while it stays disabled a new one is
    // refused.
    barra->Enabled(false);
    EXPECT_EQ(barra->indiceHover(), -1);
    barra->CambiarHover(0);
    EXPECT_EQ(barra->indiceHover(), -1);

    // Needed before the next steps, so that a refusal by the disabled bar is not mistaken for the
    // effect of hiding the item.
    barra->Enabled(true);
    barra->SetActive(QStringLiteral("NUEVO"));
    barra->SetItemVisible(QStringLiteral("NUEVO"), false);
    EXPECT_EQ(barra->indiceActivo(), -1);
    barra->SetActive(QStringLiteral("BORRAR"));
    // Losing the focus ends the active mark even though the item itself is still visible and
    // enabled.
    barra->UserControl_LostFocus();
    EXPECT_EQ(barra->indiceActivo(), -1);
}

TEST_F(Barra, BadgeAndAttention)
{
    // A negative count is stored as 0. There is no upper limit on the stored number: 150 stays
    // 150, and only the text made from it is shortened.
    barra->SetItemBadge(QStringLiteral("GRABAR"), -5);
    EXPECT_EQ(barra->item(barra->BuscarItem(QStringLiteral("GRABAR"))).badge, 0);
    barra->SetItemBadge(QStringLiteral("GRABAR"), 150);
    EXPECT_EQ(barra->item(barra->BuscarItem(QStringLiteral("GRABAR"))).badge, 150);

    // Aviso and Attention are two names for one mark: what one sets, the other reads.
    barra->SetItemAviso(QStringLiteral("grabar"), true, ColorRGB(1, 2, 3));
    EXPECT_TRUE(barra->ItemAttention(QStringLiteral("GRABAR")));
    // A colour of -1 means no new colour, so the one given before stays.
    barra->SetItemAttention(QStringLiteral("GRABAR"), true, -1);
    EXPECT_EQ(barra->item(barra->BuscarItem(QStringLiteral("GRABAR"))).attentionColor, ColorRGB(1, 2, 3));
    // Asking about an unknown key answers false and raises no error.
    EXPECT_FALSE(barra->ItemAviso(QStringLiteral("NADA")));

    // The limit lies between 99, shown as it is, and 100, shown as "99+". Zero and negative counts
    // give no text.
    const std::pair<int, const char *> textos[] = {{0, ""},    {-3, ""},     {7, "7"},
                                                   {99, "99"}, {100, "99+"}, {150, "99+"}};
    for (auto [cuenta, texto] : textos)
        EXPECT_EQ(BarraUtilJix::TextoBadge(cuenta), QString::fromLatin1(texto)) << cuenta;
}

// The printer and share buttons have their own properties besides the general calls by key. Both
// ways work on the same state, so a change through one must be visible through the other.
TEST_F(Barra, CheckStateOfPrinterShareAndOwnItems)
{
    EXPECT_TRUE(barra->ItemCheckable(QStringLiteral("IMPRESORA")));
    barra->SetItemChecked(QStringLiteral("impresora"), true);
    EXPECT_TRUE(barra->ImpresoraChecked());
    // Taking away the checkable state also clears the check, so no item stays checked without
    // being checkable. The trailing space in the key is trimmed.
    barra->SetItemCheckable(QStringLiteral("Impresora "), false);
    EXPECT_FALSE(barra->ImpresoraCheckable());
    EXPECT_FALSE(barra->ImpresoraChecked());

    barra->ImpresoraChecked(true); // ignored while not checkable, no notification
    EXPECT_FALSE(barra->ImpresoraChecked());
    EXPECT_FALSE(barra->propiedades.contains(QStringLiteral("ImpresoraChecked")));

    barra->CompartirCheckable(true);
    barra->CompartirChecked(true);
    EXPECT_TRUE(barra->ItemChecked(QStringLiteral("COMPARTIR")));
    barra->CompartirCheckable(false);
    EXPECT_FALSE(barra->CompartirChecked());

    // AddItem resets the checkable state to its argument.
    barra->ImpresoraCheckable(true);
    // The argument is left out and defaults to false, so adding the item again undoes the
    // checkable state set just before.
    barra->AddItem(QStringLiteral("IMPRESORA"), QStringLiteral("Impresora"), QString());
    EXPECT_FALSE(barra->ImpresoraCheckable());

    barra->SetItemChecked(QStringLiteral("NUEVO"), true); // not checkable: nothing
    EXPECT_FALSE(barra->ItemChecked(QStringLiteral("NUEVO")));
    barra->SetItemCheckable(QStringLiteral("NUEVO"), true);
    barra->SetItemChecked(QStringLiteral("NUEVO"), true);
    EXPECT_TRUE(barra->ItemChecked(QStringLiteral("NUEVO")));
    // Changing a check from code raises neither CheckClick nor click; those belong to a choice by
    // the user.
    EXPECT_TRUE(barra->eventos.isEmpty());
    EXPECT_FALSE(barra->ItemCheckable(QStringLiteral("NADA")));
}

TEST_F(Barra, PropertyLimitsAliasesAndNotifications)
{
    barra->propiedades.clear();
    // Below the lower limit, so the setter stores 480.
    barra->ItemHeight(300);
    EXPECT_EQ(barra->ItemHeight(), 480);
    // One gap with three names: it is set through the Spanish one, held at -300, and read back the
    // same through all three.
    barra->SeparacionBotones(-500);
    EXPECT_EQ(barra->ItemGap(), -300);
    EXPECT_EQ(barra->ButtonGap(), -300);
    EXPECT_EQ(barra->SeparacionBotones(), -300);
    barra->TopBotones(25);
    EXPECT_EQ(barra->TopOffset(), 25);
    barra->GroupGap(-5);
    EXPECT_EQ(barra->GroupGap(), 0);
    barra->GroupBreakTag(QStringLiteral(" caja "));
    EXPECT_EQ(barra->GroupBreakAfterTag(), u"CAJA");
    EXPECT_EQ(barra->GroupBreakTag(), u"CAJA");
    // Takes a variant value, so the text "0" is converted to false.
    barra->ConTitulo(Valor(QStringLiteral("0")));
    EXPECT_FALSE(barra->ShowCaptions());
    EXPECT_FALSE(barra->MostrarTitulo());
    // An alias can notify twice, first under the main name and then under its own:
    // SeparacionBotones gives ButtonGap and SeparacionBotones, TopBotones gives TopOffset and
    // TopBotones. Six assignments therefore make eight entries.
    EXPECT_EQ(barra->propiedades,
              (QStringList{QStringLiteral("ItemHeight"), QStringLiteral("ButtonGap"),
                           QStringLiteral("SeparacionBotones"), QStringLiteral("TopOffset"),
                           QStringLiteral("TopBotones"), QStringLiteral("GroupGap"),
                           QStringLiteral("GroupBreakTag"), QStringLiteral("ConTitulo")}));

    barra->propiedades.clear();
    // A size of 0 is ignored and not even notified, while TamanoIcono with 0 below goes back to
    // the default of 42 pixels and does notify.
    barra->IconSize(0);
    EXPECT_TRUE(barra->propiedades.isEmpty());
    EXPECT_EQ(barra->IconPx(), 42);
    // 450 units at 15 per pixel make 30 pixels.
    barra->IconSize(450);
    EXPECT_EQ(barra->IconPx(), 30);
    barra->TamanoIcono(0);
    EXPECT_EQ(barra->IconPx(), 42);
    EXPECT_EQ(barra->IconSize(), 630);
    EXPECT_EQ(barra->propiedades, (QStringList{QStringLiteral("IconSize"), QStringLiteral("IconPx"),
                                               QStringLiteral("TamanoIcono")}));

    // Choosing a direction by hand switches the automatic orientation off; it has to be turned on
    // again explicitly.
    barra->ModoHorizontal(true);
    EXPECT_TRUE(barra->Horizontal());
    EXPECT_FALSE(barra->AutoOrientacion());
    barra->AutoOrientacion(true);
    EXPECT_TRUE(barra->AutoOrientacion());

    // Text that is no truth value raises an error and is not read as false.
    EXPECT_THROW(barra->Enabled(Valor(QStringLiteral("quizas"))), ErrorVB);
}

TEST_F(Barra, PerButtonProperties)
{
    // Empties the bar so that the next line can show that reading a button property fills it again
    // with the default items.
    barra->ClearItems();
    EXPECT_EQ(barra->NuevoEnabled(), Valor(true)); // loads the default items first
    EXPECT_EQ(barra->count(), 19);
    EXPECT_EQ(barra->PlanillaVisible(), Valor(false));

    // ConsultaVisible and consultarVisible are two properties over the single item CONSULTAR.
    barra->ConsultaVisible(false);
    EXPECT_EQ(barra->consultarVisible(), Valor(false));
    // Any number other than 0 is true, here -1.
    barra->consultarVisible(Valor(-1));
    EXPECT_TRUE(barra->ItemVisible(QStringLiteral("CONSULTAR")));

    barra->propiedades.clear();
    // No item has the key CAJA, so the property reads false. Setting it changes nothing and raises
    // no error, but the notification is still sent.
    EXPECT_EQ(barra->CajaEnabled(), Valor(false));
    barra->CajaEnabled(true);
    EXPECT_EQ(barra->CajaEnabled(), Valor(false));
    barra->GrabarEnabled(Valor(QStringLiteral("False")));
    EXPECT_FALSE(barra->ItemEnabled(QStringLiteral("GRABAR")));
    EXPECT_EQ(barra->propiedades,
              (QStringList{QStringLiteral("CajaEnabled"), QStringLiteral("GrabarEnabled")}));
}

TEST_F(Barra, StylesFromTableStoreAndTheme)
{
    // Each user has a section of their own, named after the user in capitals, with ANA as the
    // default one. The stored number plus 1 is the style: 0 gives 1 and 3 gives 4.
    escribirIni("[ANAStyles]\nStyles=0\n[BOBStyles]\nStyles=3\n");
    barra->Theme(3);
    EXPECT_EQ(barra->Theme(), 1); // the stored style of the context, not the value
    barra->Estilo(3);
    EXPECT_EQ(barra->Estilo(), 3);
    EXPECT_EQ(barra->NormalBackColor(), ColorRGB(160, 155, 135));
    // Numbers outside 1 to 5 fall back to style 2, both here with 9 and through ApplyColorStyle
    // with 0.
    barra->Estilo(9);
    EXPECT_EQ(barra->Estilo(), 2);
    barra->ApplyColorStyle(0);
    EXPECT_EQ(barra->Estilo(), 2);
    // Changing the user trims the name and applies that user's stored style at once, replacing the
    // one chosen by number above.
    barra->ContextUserName(QStringLiteral(" bob "));
    EXPECT_EQ(barra->ContextUserName(), u"bob");
    EXPECT_EQ(barra->Estilo(), 4);
    EXPECT_EQ(barra->ActiveBarColor(), ColorRGB(35, 75, 150));

    struct Fila {
        int estilo;
        ColorVB normal, activo, barraColor;
    };
    // The full colour table; a change to a style's colours has to be made here as well.
    const Fila tabla[] = {
        {1, ColorRGB(96, 138, 204), ColorRGB(20, 78, 170), ColorRGB(170, 205, 245)},
        {2, ColorRGB(42, 42, 42), ColorRGB(59, 59, 59), ColorRGB(204, 204, 204)},
        {3, ColorRGB(160, 155, 135), ColorRGB(130, 125, 105), ColorRGB(70, 70, 70)},
        {4, ColorRGB(135, 133, 150), ColorRGB(105, 103, 125), ColorRGB(35, 75, 150)},
        {5, ColorRGB(122, 122, 122), ColorRGB(88, 88, 88), ColorRGB(212, 212, 212)},
    };
    for (const Fila &f : tabla) {
        barra->ApplyColorStyle(std::int16_t(f.estilo));
        EXPECT_EQ(barra->NormalBackColor(), f.normal) << f.estilo;
        EXPECT_EQ(barra->ActiveBackColor(), f.activo) << f.estilo;
        EXPECT_EQ(barra->ActiveBarColor(), f.barraColor) << f.estilo;
        // The shadow is derived from the normal colour, 16 less in each channel: for style 2, 42
        // becomes 26.
        EXPECT_EQ(barra->SombraNormal(), BarraUtilJix::AjustarColor(f.normal, -16)) << f.estilo;
    }

    barra->EstiloVSCode(true);
    EXPECT_EQ(barra->NormalBackColor(), ColorRGB(52, 52, 52));
    EXPECT_EQ(barra->ItemHeight(), 520);
    EXPECT_EQ(barra->Estilo(), 5); // the style number stays
}

// Begin and end calls nest and are counted. While the count is above 0, changes only leave a
// layout pending.
TEST_F(Barra, UpdateDefersLayoutToOnePass)
{
    const int antes = barra->pasesDeDisposicion();
    barra->IniciarActualizacion();
    barra->IniciarActualizacion();
    barra->ItemHeight(700);
    barra->TopOffset(30);
    // The count goes from 2 to 1, so the two changes above still wait; the next end call brings it
    // to 0 and runs one pass for both.
    barra->TerminarActualizacion();
    EXPECT_EQ(barra->pasesDeDisposicion(), antes);
    barra->TerminarActualizacion();
    EXPECT_EQ(barra->pasesDeDisposicion(), antes + 1);
    // An end call too many must leave the count at 0, so that the following change is laid out
    // immediately and gives the second pass.
    barra->TerminarActualizacion(); // never below 0
    barra->TopOffset(40);
    EXPECT_EQ(barra->pasesDeDisposicion(), antes + 2);
}

TEST(AjustarColor, ClampsEachChannel)
{
    // Each channel is added to and clamped on its own: 10 + 28 = 38, 250 + 28 = 278 held at 255,
    // 128 + 28 = 156. With -20 the first channel would be -10 and stops at 0.
    EXPECT_EQ(BarraUtilJix::AjustarColor(ColorRGB(10, 250, 128), 28), ColorRGB(38, 255, 156));
    EXPECT_EQ(BarraUtilJix::AjustarColor(ColorRGB(10, 250, 128), -20), ColorRGB(0, 230, 108));
    // The three bytes packed into one number: 52 + 52 * 256 + 52 * 65536 = 3421236.
    EXPECT_EQ(ColorRGB(52, 52, 52), 3421236);
}

} // namespace
