// Saving the command bar's settings in the host form's property bag and loading them back.
#include "barra_prueba.h"

using prueba::BarraDePrueba;

namespace {

// Fixture for the tests that go through a property bag: bolsa builds the stored entries, cargada
// turns them into a bar, and the tests then read the bar's properties. The ini file and the folder
// used by the style test come from the base class, so a test that depends on them writes the ini
// before it calls cargada.
class BolsaDeBarra : public prueba::ConCarpetaDeBarra {
protected:
    // A bag holding the given entries.
    static PropertyBag bolsa(std::initializer_list<std::pair<const char *, Valor>> entradas)
    {
        // Entries are written without a default value, so each one is stored even when it equals
        // what the bar would use anyway. Absence is tested by leaving the entry out of the list.
        PropertyBag b;
        for (const auto &[nombre, valor] : entradas)
            b.WriteProperty(QString::fromLatin1(nombre), valor);
        return b;
    }
    // A bar loaded from the bag.
    static std::unique_ptr<BarraDePrueba> cargada(const PropertyBag &b)
    {
        // The load runs on a fully constructed bar, so an entry missing from the bag is settled by
        // the load's own fallback, which can differ from the value the setter or the constructor
        // would give.
        auto barra = std::make_unique<BarraDePrueba>();
        barra->UserControl_ReadProperties(b);
        return barra;
    }
};

// Gives the expected names in the order in which the save writes them: 23 buttons, Enabled before
// Visible, 46 names in all, in lower case because the bag reports its names that way. The list is
// longer than the bar's 19 items: Caja, for instance, has entries but no item.
QStringList nombresDeBotones()
{
    QStringList r;
    for (const char *p : {"Nuevo",     "Borrar",        "Reporte",  "consultar",  "Planilla", "Cancelar",
                          "Grabar",    "Cerrar",        "Cliente",  "Pedido",     "Remito",   "Cajero",
                          "Caja",      "UnidadNegocio", "Importar", "ProcesarIA", "Pantalla", "Impresora",
                          "Compartir", "Ajustes",       "Cambiar",  "Change",     "Caus"})
        r << (QString::fromLatin1(p) + QStringLiteral("Enabled")).toLower()
          << (QString::fromLatin1(p) + QStringLiteral("Visible")).toLower();
    return r;
}

TEST_F(BolsaDeBarra, WriteDefaultsStoreOnlyTheButtonEntries)
{
    // The five setters below give the bar the values that the save treats as defaults. With any
    // other value an extra name would appear in the bag and the comparison of names would fail.
    BarraDePrueba barra;
    barra.IconPx(32);
    barra.Estilo(2);
    barra.NormalBackColor(ColorRGB(52, 52, 52));
    barra.ActiveBackColor(ColorRGB(64, 64, 64));
    barra.ActiveBarColor(ColorRGB(255, 255, 255));
    PropertyBag b;
    barra.UserControl_WriteProperties(b);
    // Compares ordered lists, so a changed order of writing fails here as well as a missing or
    // extra entry.
    EXPECT_EQ(b.nombres(), nombresDeBotones());
    EXPECT_EQ(b.ReadProperty(QStringLiteral("CajaEnabled")), Valor(false)); // no such item
    EXPECT_EQ(b.ReadProperty(QStringLiteral("CambiarVisible")), Valor(false));
    EXPECT_EQ(b.ReadProperty(QStringLiteral("NuevoEnabled")), Valor(true));

    const auto otra = cargada(b);
    EXPECT_EQ(otra->ItemHeight(), 600); // saved at 520, which stores nothing
    EXPECT_EQ(otra->ItemGap(), 0);
    EXPECT_EQ(otra->TopOffset(), 10);
    EXPECT_EQ(otra->IconPx(), 32);
    // The size follows from the pixels at 15 units each: 32 * 15 = 480.
    EXPECT_EQ(otra->IconSize(), 480);
    EXPECT_TRUE(otra->ShowCaptions());
    EXPECT_TRUE(otra->AutoOrientacion());
    EXPECT_EQ(otra->count(), 19);
}

TEST_F(BolsaDeBarra, LoadRulesOfGapsCaptionsHeightAndIcons)
{
    // One stored bag with the gap the loaded bar must report; porque is only the trace text that
    // names the failing case.
    struct Caso {
        PropertyBag b;
        float separacion;
        const char *porque;
    };
    // A single gap can be stored under three names. ButtonGap wins when present (20 against 50 and
    // 70), and the result is held at -300 or above, so -400 loads as -300. A stored ItemGap of 30
    // counts as not stored and falls through to 0.
    const Caso gaps[] = {
        {bolsa({{"SeparacionBotones", 45}}), 45, "the Spanish name alone"},
        {bolsa({{"ItemGap", 30}}), 0, "30 is the absent marker of ItemGap"},
        {bolsa({{"ItemGap", 50}}), 50, "ItemGap alone"},
        {bolsa({{"ButtonGap", -400}}), -300, "lower bound"},
        {bolsa({{"ItemGap", 50}, {"ButtonGap", 20}, {"SeparacionBotones", 70}}), 20, "ButtonGap first"},
        {bolsa({}), 0, "nothing stored"},
    };
    for (const Caso &c : gaps) {
        SCOPED_TRACE(c.porque);
        EXPECT_EQ(cargada(c.b)->ItemGap(), c.separacion);
    }

    // The setter would raise 300 to 480; loading takes the stored number as it is.
    EXPECT_EQ(cargada(bolsa({{"ItemHeight", 300.0}}))->ItemHeight(), 300); // no lower bound on loading
    // The same holds for the group gap: the setter turns a negative value into 0, while loading
    // keeps -50.
    EXPECT_EQ(cargada(bolsa({{"GroupGap", -50.0}}))->GroupGap(), -50);
    // ConTitulo decides over both ShowCaptions and MostrarTitulo when it is stored. MostrarTitulo
    // counts when it stands alone.
    EXPECT_FALSE(cargada(bolsa({{"ShowCaptions", true}, {"ConTitulo", false}}))->ShowCaptions());
    EXPECT_TRUE(cargada(bolsa({{"MostrarTitulo", false}, {"ConTitulo", true}}))->ShowCaptions());
    EXPECT_FALSE(cargada(bolsa({{"MostrarTitulo", false}}))->ShowCaptions());
    EXPECT_TRUE(cargada(bolsa({{"ModoHorizontal", true}}))->Horizontal());
    EXPECT_EQ(cargada(bolsa({{"TopBotones", 77.0}}))->TopOffset(), 77);
    // The tag is trimmed and put in capitals on loading, as the setter does, so it can be compared
    // with item keys.
    EXPECT_EQ(cargada(bolsa({{"GroupBreakTag", " caja "}}))->GroupBreakAfterTag(), u"CAJA");

    // A stored IconPx takes part even when it is 0: it becomes the default of 42 pixels, the
    // stored IconSize of 900 is passed over, and the size is worked out again as 42 * 15 = 630.
    auto iconos = cargada(bolsa({{"IconPx", 0}, {"IconSize", 900.0}}));
    EXPECT_EQ(iconos->IconPx(), 42);
    EXPECT_EQ(iconos->IconSize(), 630);
    // Without IconPx the size is converted back to pixels: 900 / 15 = 60.
    EXPECT_EQ(cargada(bolsa({{"IconSize", 900.0}}))->IconPx(), 60);
    // TamanoIcono overrides IconPx when both are stored.
    EXPECT_EQ(cargada(bolsa({{"IconPx", 20}, {"TamanoIcono", 24}}))->IconPx(), 24);

    // A checked flag is stored as read, even while its button is not checkable.
    EXPECT_TRUE(cargada(bolsa({{"CompartirChecked", true}}))->CompartirChecked());
}

TEST_F(BolsaDeBarra, StyleComesFromTheStoreNotTheForm)
{
    // Must be written before the bar is loaded, because the load takes the style and the system
    // path from this file. The stored number is one less than the style: Styles=2 gives Estilo 3.
    escribirIni("[ANAStyles]\nStyles=2\n[ToziGestion]\nPathSistema=/opt/sistema\n");
    const auto barra = cargada(bolsa({{"Estilo", 4},
                                      {"Theme", 4},
                                      {"NormalBackColor", int(ColorRGB(1, 2, 3))},
                                      {"ImageFolder", "/otra"},
                                      {"ContextUserName", "bob"}}));
    EXPECT_EQ(barra->Estilo(), 3); // the default user's style: the context is read afterwards
    // The colour of style 3. The bag's own Estilo, Theme and NormalBackColor leave no trace.
    EXPECT_EQ(barra->NormalBackColor(), ColorRGB(160, 155, 135));
    EXPECT_EQ(barra->ContextUserName(), u"bob");
    EXPECT_EQ(barra->ImageFolder(), u"/opt/sistema\\img_menu\\");

    // With no PathSistema in the ini, the image folder falls back to img_menu under the test's
    // folder.
    escribirIni("");
    EXPECT_EQ(cargada(PropertyBag())->ImageFolder(),
              ModUtilJixBar::WithTrailingSlash(carpeta.path()) + QStringLiteral("img_menu\\"));

    // EstiloVSCode is one style entry of the bag that does count: it replaces the colours. The
    // height still ends at the loading default of 600, whereas calling EstiloVSCode on a live bar
    // sets 520.
    const auto vs = cargada(bolsa({{"EstiloVSCode", true}, {"ConTitulo", false}}));
    EXPECT_EQ(vs->NormalBackColor(), ColorRGB(52, 52, 52));
    EXPECT_EQ(vs->ItemHeight(), 600);
}

TEST_F(BolsaDeBarra, ButtonEntries)
{
    // Read as "Consultar" in any case of the stored name, written as "consultar".
    const auto barra =
        cargada(bolsa({{"CONSULTARVISIBLE", false}, {"PlanillaVisible", true}, {"GrabarEnabled", false}}));
    EXPECT_FALSE(barra->ItemVisible(QStringLiteral("CONSULTAR")));
    EXPECT_TRUE(barra->ItemVisible(QStringLiteral("PLANILLA")));
    EXPECT_FALSE(barra->ItemEnabled(QStringLiteral("GRABAR")));
    EXPECT_TRUE(barra->ItemVisible(QStringLiteral("NUEVO"))); // absent: the default state
    EXPECT_FALSE(barra->ItemVisible(QStringLiteral("CLIENTE")));

    // Saving a bar that was loaded from an upper-case name must not leave two spellings behind:
    // the filter finds exactly one Enabled and one Visible entry for this button.
    PropertyBag b;
    barra->UserControl_WriteProperties(b);
    EXPECT_EQ(b.ReadProperty(QStringLiteral("consultarVisible")), Valor(false));
    EXPECT_EQ(b.nombres().filter(QStringLiteral("consulta")),
              (QStringList{QStringLiteral("consultarenabled"), QStringLiteral("consultarvisible")}));
}

// Each property is set away from its default, since a default value is not stored and would prove
// nothing about the round trip.
TEST_F(BolsaDeBarra, SaveAndLoadRoundTrip)
{
    BarraDePrueba barra;
    barra.Enabled(false);
    barra.ShowCaptions(false);
    // Also switches AutoOrientacion off, which is checked after loading although it is never set
    // here.
    barra.Horizontal(true);
    barra.ItemHeight(700);
    barra.ItemGap(-40);
    barra.TopOffset(25);
    barra.GroupGap(150);
    barra.GroupBreakAfterTag(QStringLiteral("grabar"));
    barra.IconPx(24);
    barra.ContextUserName(QStringLiteral("bob"));
    barra.ContextDbName(QStringLiteral("Vadoza"));
    barra.DebugMode(true);
    // Has to come before CompartirChecked: a check on a button that is not checkable is ignored.
    barra.CompartirCheckable(true);
    barra.CompartirChecked(true);
    barra.ImpresoraCheckable(false);
    barra.SetItemVisible(QStringLiteral("CLIENTE"), true);
    barra.SetItemEnabled(QStringLiteral("BORRAR"), false);
    barra.SetItemVisible(QStringLiteral("NUEVO"), false);

    PropertyBag b;
    barra.UserControl_WriteProperties(b);
    // Orientation and icon pixels are looked up under their Spanish names, in another case too, to
    // show that the save writes them there.
    EXPECT_EQ(b.ReadProperty(QStringLiteral("modohorizontal")), Valor(true));
    EXPECT_EQ(b.ReadProperty(QStringLiteral("TamanoIcono")).CInt(), 24);
    // Goes through the text form instead of handing the bag over directly, so the types of the
    // values must survive being written out and parsed as well.
    const auto otra = cargada(PropertyBag::desdeTexto(b.aTexto()));

    EXPECT_EQ(otra->Enabled(), Valor(false));
    EXPECT_FALSE(otra->ShowCaptions());
    EXPECT_TRUE(otra->Horizontal());
    EXPECT_FALSE(otra->AutoOrientacion());
    EXPECT_EQ(otra->ItemHeight(), 700);
    EXPECT_EQ(otra->ItemGap(), -40);
    EXPECT_EQ(otra->TopOffset(), 25);
    EXPECT_EQ(otra->GroupGap(), 150);
    EXPECT_EQ(otra->GroupBreakAfterTag(), u"GRABAR");
    EXPECT_EQ(otra->IconPx(), 24);
    EXPECT_EQ(otra->IconSize(), 360);
    EXPECT_EQ(otra->ContextUserName(), u"bob");
    EXPECT_EQ(otra->ContextDbName(), u"Vadoza");
    EXPECT_TRUE(otra->DebugMode());
    EXPECT_TRUE(otra->CompartirChecked());
    EXPECT_FALSE(otra->ImpresoraCheckable());
    EXPECT_TRUE(otra->ItemVisible(QStringLiteral("CLIENTE")));
    EXPECT_FALSE(otra->ItemEnabled(QStringLiteral("BORRAR")));
    EXPECT_FALSE(otra->ItemVisible(QStringLiteral("NUEVO")));

    // Loading lays the bar out once.
    EXPECT_EQ(otra->pasesDeDisposicion() - BarraDePrueba().pasesDeDisposicion(), 2); // the pass and the icons
}

TEST(PropertyBag, DefaultsNamesAndText)
{
    PropertyBag b;
    // A value equal to the given default is not stored, which leaves the bag empty.
    b.WriteProperty(QStringLiteral("ItemHeight"), 520.0f, 520.0f);
    EXPECT_TRUE(b.vacia());
    b.WriteProperty(QStringLiteral("ItemHeight"), 600.0f, 520.0f);
    b.WriteProperty(QStringLiteral("Nombre"), QStringLiteral("Ana"), QString());
    // With no default given even false is stored, and so it appears among the names below.
    b.WriteProperty(QStringLiteral("Flag"), false);
    // Names come back in lower case and in the order of their first writing.
    EXPECT_EQ(b.nombres(),
              (QStringList{QStringLiteral("itemheight"), QStringLiteral("nombre"), QStringLiteral("flag")}));
    EXPECT_EQ(b.ReadProperty(QStringLiteral("ITEMHEIGHT")).CDbl(), 600);
    // The second argument is returned when the name is absent.
    EXPECT_EQ(b.ReadProperty(QStringLiteral("falta"), 7), Valor(7));
    // The integer 520 counts as equal to the float default 520.0, so the comparison goes by value
    // and not by type. Writing a default also removes an earlier entry; otherwise the old 600
    // would come back on the next load.
    b.WriteProperty(QStringLiteral("itemHeight"), 520, 520.0f); // back to the default: removed
    EXPECT_FALSE(b.contiene(QStringLiteral("ItemHeight")));

    const PropertyBag leida = PropertyBag::desdeTexto(b.aTexto());
    EXPECT_EQ(leida.nombres(), b.nombres());
    EXPECT_EQ(leida.ReadProperty(QStringLiteral("nombre")), Valor(QStringLiteral("Ana")));
    EXPECT_EQ(leida.ReadProperty(QStringLiteral("flag")), Valor(false));
    // Text that cannot be parsed gives an empty bag and no exception, so a bar loaded from it
    // would get its defaults.
    EXPECT_TRUE(PropertyBag::desdeTexto("no es json").vacia());
}

} // namespace
