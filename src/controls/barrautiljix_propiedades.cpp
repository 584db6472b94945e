// Saving the command bar's settings with the host form and loading them back.
#include "controls/barrautiljix.h"

#include "controls/modutiljixbar.h"
#include "platform/ini.h"

namespace {

// The standard buttons in the order of their saved entries: the prefix written, the prefix read
// and the item key.
struct BotonGuardado {
    const char *escrito;
    const char *leido;
    const char *clave;
};

// Both WriteItemStates and ReadItemStates walk this table, so a button without a row here neither
// saves nor loads its state. The 23 rows give 46 entries, an Enabled and a Visible one per button.
constexpr BotonGuardado kBotones[] = {
    {"Nuevo", "Nuevo", "NUEVO"},
    {"Borrar", "Borrar", "BORRAR"},
    {"Reporte", "Reporte", "REPORTE"},
    {"consultar", "Consultar", "CONSULTAR"},
    {"Planilla", "Planilla", "PLANILLA"},
    {"Cancelar", "Cancelar", "CANCELAR"},
    {"Grabar", "Grabar", "GRABAR"},
    {"Cerrar", "Cerrar", "CERRAR"},
    {"Cliente", "Cliente", "CLIENTE"},
    {"Pedido", "Pedido", "PEDIDO"},
    {"Remito", "Remito", "REMITO"},
    {"Cajero", "Cajero", "CAJERO"},
    {"Caja", "Caja", "CAJA"},
    {"UnidadNegocio", "UnidadNegocio", "UNIDADNEGOCIO"},
    {"Importar", "Importar", "IMPORTAR"},
    {"ProcesarIA", "ProcesarIA", "PROCESARIA"},
    {"Pantalla", "Pantalla", "PANTALLA"},
    {"Impresora", "Impresora", "IMPRESORA"},
    {"Compartir", "Compartir", "COMPARTIR"},
    {"Ajustes", "Ajustes", "AJUSTES"},
    {"Cambiar", "Cambiar", "CAMBIAR"},
    {"Change", "Change", "CHANGE"},
    {"Caus", "Caus", "CAUS"},
};

// A gap entry that is absent.
constexpr float kSinSeparacion = 32767;

} // namespace

// Several settings are saved under more than one name, with the same value and default, so
// UserControl_ReadProperties gets the same value whichever name it ends up using. An alias changed
// here has to match the chain of reads there.
void BarraUtilJix::UserControl_WriteProperties(PropertyBag &PropBag) const
{
    auto escribir = [&](const char *nombre, const Valor &valor, const Valor &porDefecto) {
        PropBag.WriteProperty(QString::fromLatin1(nombre), valor, porDefecto);
    };
    escribir("Enabled", m_enabled, true);
    escribir("ShowCaptions", m_showCaptions, true);
    escribir("MostrarTitulo", m_showCaptions, true);
    escribir("ConTitulo", m_showCaptions, true);
    escribir("Horizontal", m_horizontal, false);
    escribir("ModoHorizontal", m_horizontal, false);
    escribir("AutoOrientacion", m_autoOrientacion, true);
    escribir("ItemHeight", m_itemHeight, 520.0f);
    escribir("ItemGap", m_itemGap, 0.0f);
    escribir("ButtonGap", m_itemGap, 0.0f);
    escribir("SeparacionBotones", m_itemGap, 0.0f);
    escribir("TopOffset", m_topOffset, 10.0f);
    escribir("TopBotones", m_topOffset, 10.0f);
    escribir("GroupGap", m_groupGap, 0.0f);
    escribir("GroupBreakAfterTag", m_groupBreakAfterTag, QString());
    escribir("GroupBreakTag", m_groupBreakAfterTag, QString());
    escribir("IconSize", m_iconSize, 480.0f);
    escribir("IconPx", m_iconPx, std::int16_t(32));
    escribir("TamanoIcono", m_iconPx, std::int16_t(32));
    // The load does not read Estilo, Theme, the three colours below or ImageFolder: it takes the
    // style from EstiloDelUsuario and builds the image folder again from the ini entry.
    escribir("Estilo", m_estilo, std::int16_t(2));
    escribir("Theme", m_estilo, std::int16_t(2));
    escribir("NormalBackColor", Valor(int(m_normalBackColor)), Valor(int(ColorRGB(52, 52, 52))));
    escribir("ActiveBackColor", Valor(int(m_activeBackColor)), Valor(int(ColorRGB(64, 64, 64))));
    escribir("ActiveBarColor", Valor(int(m_activeBarColor)), Valor(int(ColorRGB(255, 255, 255))));
    escribir("ImageFolder", m_imageFolder, QString());
    escribir("ContextUserName", m_contextUserName, QString());
    escribir("ContextDbName", m_contextDbName, QString());
    escribir("DebugMode", m_debugMode, false);
    escribir("EstiloVSCode", m_estiloVSCode, false);
    escribir("ImpresoraCheckable", m_impresoraCheckable, true);
    escribir("ImpresoraChecked", m_impresoraChecked, false);
    escribir("CompartirCheckable", m_compartirCheckable, false);
    escribir("CompartirChecked", m_compartirChecked, false);
    WriteItemStates(PropBag);
}

void BarraUtilJix::WriteItemStates(PropertyBag &PropBag) const
{
    for (const BotonGuardado &b : kBotones)
        WriteItemState(PropBag, QString::fromLatin1(b.escrito), QString::fromLatin1(b.clave));
}

void BarraUtilJix::WriteItemState(PropertyBag &PropBag, const QString &prefijo, const QString &clave) const
{
    PropBag.WriteProperty(prefijo + QStringLiteral("Enabled"), ItemEnabled(clave));
    PropBag.WriteProperty(prefijo + QStringLiteral("Visible"), ItemVisible(clave));
}

void BarraUtilJix::ReadItemStates(const PropertyBag &PropBag)
{
    // Has to come before the loop, because ReadItemState uses each item's current state as the
    // default of its entry.
    AsegurarItemsPorDefecto();
    for (const BotonGuardado &b : kBotones)
        ReadItemState(PropBag, QString::fromLatin1(b.leido), QString::fromLatin1(b.clave));
}

void BarraUtilJix::ReadItemState(const PropertyBag &PropBag, const QString &prefijo, const QString &clave)
{
    // An absent entry yields the item's current state, so a bag with nothing about a button leaves
    // it as it was.
    SetItemEnabled(clave,
                   PropBag.ReadProperty(prefijo + QStringLiteral("Enabled"), ItemEnabled(clave)).CBool());
    SetItemVisible(clave,
                   PropBag.ReadProperty(prefijo + QStringLiteral("Visible"), ItemVisible(clave)).CBool());
}

void BarraUtilJix::UserControl_ReadProperties(const PropertyBag &PropBag)
{
    auto leer = [&](const char *nombre, const Valor &porDefecto) {
        return PropBag.ReadProperty(QString::fromLatin1(nombre), porDefecto);
    };
    // Paired with TerminarActualizacion below: the fields, the style and the items change between
    // the two calls, and RefreshIcons runs after the pair is closed.
    IniciarActualizacion();
    m_enabled = leer("Enabled", true).CBool();
    // Each read takes the previous result as its default, so the last name present wins:
    // ShowCaptions true, MostrarTitulo false and no ConTitulo give false. The Horizontal pair
    // works the same way.
    m_showCaptions = leer("ShowCaptions", true).CBool();
    m_showCaptions = leer("MostrarTitulo", m_showCaptions).CBool();
    m_showCaptions = leer("ConTitulo", m_showCaptions).CBool();
    m_horizontal = leer("Horizontal", false).CBool();
    m_horizontal = leer("ModoHorizontal", m_horizontal).CBool();
    m_autoOrientacion = leer("AutoOrientacion", true).CBool();
    m_itemHeight = float(leer("ItemHeight", 600.0).CDbl());

    const float a = float(leer("ItemGap", 30.0).CDbl());
    // ButtonGap comes first, and SeparacionBotones is asked for only when it is absent. 32767 is
    // exact in float, so the equality test still recognises the marker after the trip through
    // double.
    float b = float(leer("ButtonGap", double(kSinSeparacion)).CDbl());
    if (b == kSinSeparacion)
        b = float(leer("SeparacionBotones", double(kSinSeparacion)).CDbl());
    // Either of those two names beats ItemGap, whose 30 counts as no gap. With no entries the gap
    // is 0; ItemGap 45 alone gives 45; ButtonGap 30 gives 30, since only ItemGap has that rule.
    float separacion = b != kSinSeparacion ? b : (a == 30 ? 0.0f : a);
    // Negative gaps are kept down to -300, so -500 becomes -300; there is no upper limit.
    m_itemGap = std::max(-300.0f, separacion);

    // Read first to be the default of TopOffset, so here the main name wins over the alias, the
    // reverse of the captions. GroupBreakTag and GroupBreakAfterTag follow this order too.
    const float topBotones = float(leer("TopBotones", 10.0).CDbl());
    m_topOffset = float(leer("TopOffset", topBotones).CDbl());
    m_groupGap = float(leer("GroupGap", 0.0).CDbl());
    const QString corte = leer("GroupBreakTag", QString()).textoNoNulo();
    m_groupBreakAfterTag = leer("GroupBreakAfterTag", corte).textoNoNulo().trimmed().toUpper();

    const float iconSize = float(leer("IconSize", 480.0).CDbl());
    // IconSize counts only when both pixel names are absent; if both are present, TamanoIcono wins
    // over IconPx.
    std::int16_t px = leer("IconPx", TwipsAPixeles(iconSize)).CInt();
    px = leer("TamanoIcono", px).CInt();
    // Zero or a negative size becomes 42 pixels. The size in twips is then derived from the final
    // pixel count, so both fields describe the same icon.
    m_iconPx = px < 1 ? std::int16_t(42) : px;
    m_iconSize = PixelesATwips(m_iconPx);

    // The style is the one stored for the default user and database: the context names are read
    // below.
    ApplyColorStyle(EstiloDelUsuario());

    // Used twice: as the default of the ini entry, and again when the entry exists but is blank.
    const QString programa = Ini::carpetaPrograma();
    const QString sistema =
        ModUtilJixBar::ReadIniValue(QString::fromUtf16(ModUtilJixBar::ArchivoIni),
                                    QStringLiteral("ToziGestion"), QStringLiteral("PathSistema"), programa);
    m_imageFolder = ModUtilJixBar::WithTrailingSlash(sistema.trimmed().isEmpty() ? programa : sistema) +
                    QStringLiteral("img_menu\\");

    m_contextUserName = leer("ContextUserName", QString()).textoNoNulo();
    m_contextDbName = leer("ContextDbName", QString()).textoNoNulo();
    m_debugMode = leer("DebugMode", false).CBool();
    m_estiloVSCode = leer("EstiloVSCode", false).CBool();
    m_impresoraCheckable = leer("ImpresoraCheckable", true).CBool();
    m_impresoraChecked = leer("ImpresoraChecked", false).CBool();
    m_compartirCheckable = leer("CompartirCheckable", false).CBool();
    m_compartirChecked = leer("CompartirChecked", false).CBool();
    // Comes after the captions and the icon size are settled, because it takes both as arguments,
    // and after ApplyColorStyle, so that call cannot overwrite what this one sets.
    if (m_estiloVSCode)
        AplicarEstiloVSCode(m_showCaptions, m_iconPx);
    ReadItemStates(PropBag);
    ReorganizarItems();
    TerminarActualizacion();
    RefreshIcons();
}
