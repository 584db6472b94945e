// The command bar's items, keys, events and properties.
#include "controls/barrautiljix.h"

#include "controls/modutiljixbar.h"
#include "platform/errorvb.h"
#include "platform/teclas_vb.h"

#include <limits>

namespace {

// The texts are read with fromLatin1, so characters added here must be Latin-1 bytes, not UTF-8
// sequences.
struct ItemPorDefecto {
    const char *clave;
    const char *caption;
    const char *tooltip;
};

// The position here becomes the index in the item table. The 19 entries take indexes 0 to 18,
// which exactly fits the starting capacity of 18. Entries that EsVisiblePorDefecto does not name
// are loaded but hidden until SetItemVisible shows them.
constexpr ItemPorDefecto kItemsPorDefecto[] = {
    {"NUEVO", "Nuevo", "Crear nuevo"},
    {"BORRAR", "Borrar", "Borrar actual"},
    {"REPORTE", "Reporte", "Abrir reportes / impresiones"},
    {"CONSULTAR", "Consultar", "Consultar"},
    {"PLANILLA", "Planilla", "Abrir planilla"},
    {"CANCELAR", "Cancelar", "Cancelar edicion en curso"},
    {"GRABAR", "Grabar", "Grabar cambios"},
    {"CERRAR", "Cerrar", "Cerrar formulario"},
    {"CLIENTE", "Cliente", "Seleccionar cliente"},
    {"PEDIDO", "Pedido", "Facturar desde pedido"},
    {"REMITO", "Remito", "Facturar desde remito"},
    {"CAJERO", "Caja", "Opciones de caja"},
    {"UNIDADNEGOCIO", "Unidad de Negocio", "Unidad de negocio"},
    {"IMPORTAR", "Importar", "Importar datos"},
    {"PROCESARIA", "Procesar con I.A.", "Procesar con inteligencia artificial"},
    {"PANTALLA", "Pantalla", "Enviar a pantalla"},
    {"IMPRESORA", "Impresora", "Imprimir"},
    {"COMPARTIR", "Compartir", "Compartir"},
    {"AJUSTES", "Ajustes", "Ajustes"},
};

// LoadDefaultItemsReportes walks this table with a fixed 5 and sets the count to 5, so both
// numbers must change with its length.
constexpr ItemPorDefecto kItemsReportes[] = {
    {"PANTALLA", "Pantalla", "Enviar a pantalla"}, {"IMPRESORA", "Impresora", "Imprimir"},
    {"CONSULTAR", "Consultar", "Consultar"},       {"COMPARTIR", "Compartir", "Compartir"},
    {"CERRAR", "Cerrar", "Cerrar formulario"},
};

constexpr ItemPorDefecto kMuestraVSCode[] = {
    {"FILES", "Files", "Explorador"},       {"SEARCH", "Search", "Busqueda"},
    {"GIT", "Source", "Control de codigo"}, {"RUN", "Run", "Run y debug"},
    {"EXT", "Ext", "Extensiones"},          {"AI", "AI", "Asistente"},
};

// IMPRESORA and COMPARTIR keep their check state in members of the bar instead of in their Item.
// This test and the next one choose the place to read or write.
bool esImpresora(const QString &clave)
{
    return clave.trimmed().compare(u"IMPRESORA", Qt::CaseInsensitive) == 0;
}

bool esCompartir(const QString &clave)
{
    return clave.trimmed().compare(u"COMPARTIR", Qt::CaseInsensitive) == 0;
}

} // namespace

BarraUtilJix::BarraUtilJix()
{
    // Capacity must exist before the properties are set, because the second call ends by filling
    // the item table.
    UserControl_Initialize();
    UserControl_InitProperties();
}

// ---- Item table ---------------------------------------------------------------------------------

void BarraUtilJix::LimpiarItem(Item &it) const
{
    it = Item{};
}

// n is the highest index needed, not a number of items. The bound grows by doubling plus one: from
// 18, asking for index 19 gives 37, and asking for 38 gives 75. A negative n, or one already
// covered, changes nothing.
void BarraUtilJix::AsegurarCapacidad(int n)
{
    if (n < 0)
        return;
    int cota = m_capacidad;
    // A negative capacity stands for a table not yet reserved, which starts at 18 or at n if that
    // is larger.
    if (cota < 0)
        cota = std::max(18, n);
    else
        while (n > cota)
            cota = cota * 2 + 1;
    // The bound must fit in 16 bits. Starting from 18, the last step that fits is 19455; the next
    // would be 38911 and raises the error. Nothing has been modified at this point, so the table
    // stays usable.
    if (cota > std::numeric_limits<std::int16_t>::max())
        throw ErrorVB(ErroresVB::Overflow, QStringLiteral("Overflow"), QStringLiteral("UtilJix"));
    if (cota == m_capacidad)
        return;
    m_capacidad = cota;
    // One slot more than the bound, since the bound is itself a valid index.
    m_items.resize(std::size_t(cota) + 1);
    // The tags grow with the items, so an item index is valid in both lists.
    while (m_tags.size() < cota + 1)
        m_tags << QString();
}

// Case and outer blanks of the key asked for do not matter: " grabar " finds GRABAR. Only the
// first m_count slots are searched, and the first match wins. An empty or unknown key gives -1,
// which the callers treat as no item.
int BarraUtilJix::BuscarItem(const QString &clave) const
{
    const QString k = clave.trimmed().toUpper();
    if (k.isEmpty())
        return -1;
    for (int i = 0; i < m_count; ++i)
        if (m_items[std::size_t(i)].key.toUpper() == k)
            return i;
    return -1;
}

bool BarraUtilJix::EsVisiblePorDefecto(const QString &clave)
{
    static const QStringList visibles = {QStringLiteral("NUEVO"),    QStringLiteral("BORRAR"),
                                         QStringLiteral("REPORTE"),  QStringLiteral("CONSULTAR"),
                                         QStringLiteral("CANCELAR"), QStringLiteral("GRABAR"),
                                         QStringLiteral("CERRAR")};
    return visibles.contains(clave.trimmed().toUpper());
}

void BarraUtilJix::AgregarItemBase(const QString &clave, const QString &caption, const QString &tooltip)
{
    // Must come before the reference to the item is taken, because growing the table may move its
    // elements. Passing m_count reserves the index about to be used.
    AsegurarCapacidad(m_count);
    const int i = m_count++;
    Item &it = m_items[std::size_t(i)];
    it.key = clave;
    const QString tag = m_tags[i].trimmed();
    it.caption = tag.isEmpty() ? caption : tag;
    it.tooltip = tooltip;
    // Keys outside the default list start hidden, unlike items added through AddItem, which start
    // visible.
    it.visible = EsVisiblePorDefecto(clave);
    it.enabled = true;
    it.badge = 0;
    m_tags[i] = caption;
}

// Wipes the whole reserved table, not just the slots in use, so a later item starts from a blank
// Item. Capacity is kept. The check state of IMPRESORA and COMPARTIR lives outside the table and
// survives.
void BarraUtilJix::ClearItems()
{
    for (Item &it : m_items)
        LimpiarItem(it);
    m_count = 0;
    // The active and hover values are indexes, so they would point at the wrong item once the
    // table is refilled.
    m_activo = -1;
    m_hover = -1;
    ReorganizarItems();
}

void BarraUtilJix::LoadDefaultItems()
{
    ClearItems();
    for (const ItemPorDefecto &d : kItemsPorDefecto)
        AgregarItemBase(QString::fromLatin1(d.clave), QString::fromLatin1(d.caption),
                        QString::fromLatin1(d.tooltip));
    m_activo = -1;
    ReorganizarItems();
}

void BarraUtilJix::LoadDefaultItemsReportes()
{
    for (Item &it : m_items)
        LimpiarItem(it);
    // Writes straight into the first five slots without reserving, relying on the capacity of 18
    // that the constructor has already secured.
    for (int i = 0; i < 5; ++i) {
        const ItemPorDefecto &d = kItemsReportes[i];
        Item &it = m_items[std::size_t(i)];
        it.key = QString::fromLatin1(d.clave);
        it.caption = QString::fromLatin1(d.caption);
        it.tooltip = QString::fromLatin1(d.tooltip);
        // The report bar shows its five buttons from the start; EsVisiblePorDefecto is not
        // consulted, and it would hide PANTALLA, IMPRESORA and COMPARTIR.
        it.visible = true;
        it.enabled = true;
        m_tags[i] = it.caption;
    }
    m_count = 5;
    m_activo = -1;
    m_hover = -1;
    ReorganizarItems();
}

void BarraUtilJix::LoadVSCodeSample()
{
    ClearItems();
    // Goes through AddItem, so these keys become visible although none is in the default list.
    for (const ItemPorDefecto &d : kMuestraVSCode)
        AddItem(QString::fromLatin1(d.clave), QString::fromLatin1(d.caption), QString::fromLatin1(d.tooltip));
}

// Adds an item or rewrites the one with the same key, so a repeated key creates no duplicate. The
// only refusal is a blank key, which returns false.
bool BarraUtilJix::AddItem(const QString &BTag, const QString &BCaption, const QString &BToolTip,
                           bool bCheckable)
{
    const QString clave = BTag.trimmed();
    if (clave.isEmpty())
        return false;
    int i = BuscarItem(clave);
    const bool nuevo = i < 0;
    if (nuevo) {
        AsegurarCapacidad(m_count);
        i = m_count++;
    }
    Item &it = m_items[std::size_t(i)];
    it.key = clave;
    it.caption = BCaption;
    // A blank tooltip falls back to the caption.
    it.tooltip = BToolTip.trimmed().isEmpty() ? BCaption : BToolTip;
    it.visible = true;
    // An existing item keeps its enabled state, badge and attention mark; only a new one is
    // enabled here.
    if (nuevo)
        it.enabled = true;
    CargarIconoItem(i, CarpetaIconos());
    ReorganizarItems();
    // Comes after the item is in the table, since it is found again by key. Passing false on an
    // existing item also removes its check mark.
    SetItemCheckable(clave, bCheckable);
    return true;
}

bool BarraUtilJix::SetItemIcon(const QString &, const QString &)
{
    return false;
}

void BarraUtilJix::SetItemBadge(const QString &BTag, std::int32_t nCount)
{
    const int i = BuscarItem(BTag);
    if (i < 0)
        return;
    // A negative count is stored as 0, so -3 and 0 leave the same badge.
    m_items[std::size_t(i)].badge = std::max<std::int32_t>(0, nCount);
    RefrescarItem(i);
}

void BarraUtilJix::SetItemAttention(const QString &BTag, bool bAttention, ColorVB nColor)
{
    const int i = BuscarItem(BTag);
    if (i < 0)
        return;
    Item &it = m_items[std::size_t(i)];
    it.attention = bAttention;
    // The colour -1 means keep the one already set, so attention can be switched on and off
    // without repeating it.
    if (nColor != -1)
        it.attentionColor = nColor;
    RefrescarItem(i);
}

bool BarraUtilJix::ItemAttention(const QString &BTag) const
{
    const int i = BuscarItem(BTag);
    return i >= 0 && m_items[std::size_t(i)].attention;
}

void BarraUtilJix::SetItemVisible(const QString &BTag, bool bVisible)
{
    const int i = BuscarItem(BTag);
    // An unchanged value ends here and saves a layout pass.
    if (i < 0 || m_items[std::size_t(i)].visible == bVisible)
        return;
    m_items[std::size_t(i)].visible = bVisible;
    // A hidden item cannot stay active. The full layout that follows is needed because
    // RefrescarItem skips hidden items.
    if (!bVisible && m_activo == i)
        m_activo = -1;
    ReorganizarItems();
}

bool BarraUtilJix::ItemVisible(const QString &BTag) const
{
    const int i = BuscarItem(BTag);
    return i >= 0 && m_items[std::size_t(i)].visible;
}

void BarraUtilJix::SetItemEnabled(const QString &BTag, bool bEnabled)
{
    const int i = BuscarItem(BTag);
    if (i < 0 || m_items[std::size_t(i)].enabled == bEnabled)
        return;
    m_items[std::size_t(i)].enabled = bEnabled;
    // A disabled item can be neither active nor under the mouse. Its place does not change, so
    // refreshing that one button is enough.
    if (!bEnabled) {
        if (m_activo == i)
            m_activo = -1;
        if (m_hover == i)
            m_hover = -1;
    }
    RefrescarItem(i);
}

bool BarraUtilJix::ItemEnabled(const QString &BTag) const
{
    const int i = BuscarItem(BTag);
    return i >= 0 && m_items[std::size_t(i)].enabled;
}

void BarraUtilJix::SetActive(const QString &BTag)
{
    const int i = BuscarItem(BTag);
    // An unknown, hidden or disabled key leaves the current active item as it was. Activating this
    // way raises no click event.
    if (i >= 0 && m_items[std::size_t(i)].visible && m_items[std::size_t(i)].enabled)
        m_activo = i;
    ReorganizarItems();
}

// ---- Check state --------------------------------------------------------------------------------

bool BarraUtilJix::ItemEsMarcable(int i) const
{
    // The range check accepts the -1 that BuscarItem returns, so ItemCheckable can pass its result
    // straight in and get false.
    if (i < 0 || i >= m_count)
        return false;
    const QString &k = m_items[std::size_t(i)].key;
    if (esImpresora(k))
        return m_impresoraCheckable;
    if (esCompartir(k))
        return m_compartirCheckable;
    return m_items[std::size_t(i)].checkable;
}

bool BarraUtilJix::ItemEstaMarcado(int i) const
{
    if (i < 0 || i >= m_count)
        return false;
    const QString &k = m_items[std::size_t(i)].key;
    if (esImpresora(k))
        return m_impresoraChecked;
    if (esCompartir(k))
        return m_compartirChecked;
    return m_items[std::size_t(i)].checked;
}

// Writes the mark without asking whether the item is checkable; SetItemChecked and ElegirItem test
// that before calling.
void BarraUtilJix::MarcarItem(int i, bool estado)
{
    if (i < 0 || i >= m_count)
        return;
    const QString &k = m_items[std::size_t(i)].key;
    if (esImpresora(k))
        m_impresoraChecked = estado;
    else if (esCompartir(k))
        m_compartirChecked = estado;
    else
        m_items[std::size_t(i)].checked = estado;
}

void BarraUtilJix::SetItemCheckable(const QString &BTag, bool bCheckable)
{
    const int i = BuscarItem(BTag);
    if (i < 0)
        return;
    // For the two special keys this changes the bar's own members, the same ones that
    // ImpresoraCheckable and CompartirCheckable set.
    const QString &k = m_items[std::size_t(i)].key;
    if (esImpresora(k))
        fijarMarcable(m_impresoraCheckable, m_impresoraChecked, bCheckable);
    else if (esCompartir(k))
        fijarMarcable(m_compartirCheckable, m_compartirChecked, bCheckable);
    else
        fijarMarcable(m_items[std::size_t(i)].checkable, m_items[std::size_t(i)].checked, bCheckable);
    RefrescarItem(i);
}

bool BarraUtilJix::ItemCheckable(const QString &BTag) const
{
    return ItemEsMarcable(BuscarItem(BTag));
}

void BarraUtilJix::SetItemChecked(const QString &BTag, bool bChecked)
{
    const int i = BuscarItem(BTag);
    // A mark on an item that is not checkable is ignored, even when the call would clear it.
    if (i < 0 || !ItemEsMarcable(i))
        return;
    MarcarItem(i, bChecked);
    RefrescarItem(i);
}

bool BarraUtilJix::ItemChecked(const QString &BTag) const
{
    return ItemEstaMarcado(BuscarItem(BTag));
}

// ---- Keys, mouse and events ---------------------------------------------------------------------

bool BarraUtilJix::ItemDisponible(const QString &clave) const
{
    const int i = BuscarItem(clave);
    return i >= 0 && m_items[std::size_t(i)].visible && m_items[std::size_t(i)].enabled;
}

// Turns a key code into the key of an item and raises its click if that item is visible and
// enabled. Code 114 gives NUEVO; code 117 gives PLANILLA, which does nothing while that item is
// hidden, as it is by default. Unlisted codes are ignored. The active item and check marks do not
// change here.
void BarraUtilJix::KeyAnalisis(std::int16_t &KeyCode)
{
    static const std::pair<std::int16_t, const char *> teclas[] = {{113, "GRABAR"},   {114, "NUEVO"},
                                                                   {115, "REPORTE"},  {116, "CONSULTAR"},
                                                                   {117, "PLANILLA"}, {121, "BORRAR"}};
    QString texto;
    if (KeyCode == TeclasVB::TeclaEscape) {
        // Escape prefers CANCELAR and falls back to CERRAR, so it closes only when cancelling is
        // not available.
        if (ItemDisponible(QStringLiteral("CANCELAR")))
            texto = QStringLiteral("CANCELAR");
        else if (ItemDisponible(QStringLiteral("CERRAR")))
            texto = QStringLiteral("CERRAR");
    } else {
        for (const auto &[codigo, clave] : teclas)
            if (codigo == KeyCode)
                texto = QString::fromLatin1(clave);
    }
    if (texto.isEmpty() || !ItemDisponible(texto))
        return;
    texto = texto.toUpper();
    // The handler receives the item's key here, such as GRABAR, while ElegirItem passes the
    // caption, such as Grabar. A handler has to recognise both.
    alClick(texto);
}

// Carries out the choice of an item by index: flips its mark if it has one, makes it active,
// repaints and then raises the click.
void BarraUtilJix::ElegirItem(int i)
{
    if (!m_enabled || i < 0 || i >= m_count)
        return;
    const Item &it = m_items[std::size_t(i)];
    if (!it.visible || !it.enabled)
        return;
    // Copied because a handler may change the item table, which could leave a reference into it
    // invalid.
    QString caption = it.caption;
    if (ItemEsMarcable(i)) {
        const bool nuevo = !ItemEstaMarcado(i);
        // The mark is stored before the event, so a handler that asks ItemChecked already sees the
        // new state.
        MarcarItem(i, nuevo);
        alCheckClick(nuevo, caption);
    }
    const int anterior = m_activo;
    m_activo = i;
    // The earlier index may be -1, which RefrescarItem ignores. If the same item is chosen again
    // it is repainted once.
    if (anterior != i)
        RefrescarItem(anterior);
    RefrescarItem(i);
    try {
        alClick(caption);
    } catch (...) {
        // The host's handler error ends here, as the bar has always done.
    }
}

// -1 means that no item is under the mouse. A disabled bar or an index out of range is treated the
// same way.
void BarraUtilJix::CambiarHover(int i)
{
    int destino = i;
    if (!m_enabled || i < -1 || i >= m_count)
        destino = -1;
    // Repeated mouse moves over the same button stop here without repainting.
    if (destino == m_hover)
        return;
    const int anterior = m_hover;
    m_hover = destino;
    // Both buttons are repainted: the one losing the highlight and the one gaining it.
    RefrescarItem(anterior);
    RefrescarItem(destino);
}

void BarraUtilJix::UserControl_LostFocus()
{
    m_activo = -1;
    m_hover = -1;
    ReorganizarItems();
}

void BarraUtilJix::fijarTamano(double ancho, double alto)
{
    // An unchanged size asks for no new layout pass.
    if (ancho == m_ancho && alto == m_alto)
        return;
    m_ancho = ancho;
    m_alto = alto;
    ReorganizarItems();
}

// ---- Refresh and update counter -----------------------------------------------------------------

void BarraUtilJix::RefrescarItem(int i)
{
    // Accepts indexes that no longer apply, including -1, so callers can pass a former active or
    // hover index without testing it.
    if (i < 0 || i >= m_count || !m_items[std::size_t(i)].visible)
        return;
    alRefrescarItem(i);
}

// Closes one level of a nested update. With the counter at 2 and three layouts requested
// meanwhile, the first call leaves 1 and does nothing more; the second reaches 0 and runs a single
// layout. An extra call does not take the counter below zero.
void BarraUtilJix::TerminarActualizacion()
{
    if (m_actualizando > 0)
        --m_actualizando;
    if (m_actualizando == 0 && m_disposicionPendiente) {
        // Cleared before the layout, so a request made during it is not wiped out afterwards.
        m_disposicionPendiente = false;
        ReorganizarItems();
    }
}

void BarraUtilJix::ReorganizarItems()
{
    // While an update is open the request is only noted, and TerminarActualizacion runs it later.
    // m_pases therefore counts layouts really done, not requests.
    if (m_actualizando >= 1) {
        m_disposicionPendiente = true;
        return;
    }
    ++m_pases;
    alDisponer();
}

// ---- Per-button properties ----------------------------------------------------------------------

void BarraUtilJix::AsegurarItemsPorDefecto()
{
    // The per-button properties call this first, so that their key can be found even on an empty
    // bar. A table with at least one item is left alone.
    if (m_count <= 0)
        LoadDefaultItems();
}

Valor BarraUtilJix::LeerEnabledItem(const QString &clave)
{
    AsegurarItemsPorDefecto();
    return ItemEnabled(clave);
}

Valor BarraUtilJix::LeerVisibleItem(const QString &clave)
{
    AsegurarItemsPorDefecto();
    return ItemVisible(clave);
}

void BarraUtilJix::GrabarEnabledItem(const QString &clave, const Valor &valor, const QString &propiedad)
{
    AsegurarItemsPorDefecto();
    SetItemEnabled(clave, valor.CBool());
    // The notice goes out even when the value was already the same or the key is unknown, as
    // SetItemEnabled reports neither.
    alCambiarPropiedad(propiedad);
}

void BarraUtilJix::GrabarVisibleItem(const QString &clave, const Valor &valor, const QString &propiedad)
{
    AsegurarItemsPorDefecto();
    SetItemVisible(clave, valor.CBool());
    alCambiarPropiedad(propiedad);
}

// ---- Layout and style properties ----------------------------------------------------------------

void BarraUtilJix::disponerYAvisar(const QString &nombre)
{
    // Layout comes before the notice, so a listener finds the bar already asked to adapt to the
    // new value.
    ReorganizarItems();
    alCambiarPropiedad(nombre);
}

void BarraUtilJix::Enabled(const Valor &v)
{
    m_enabled = v.CBool();
    // Disabling drops the hover but keeps the active item, which is still there when the bar is
    // enabled again.
    if (!m_enabled)
        m_hover = -1;
    disponerYAvisar(QStringLiteral("Enabled"));
}

// The name is a parameter so that the notice carries the property the caller actually set.
void BarraUtilJix::fijarTitulos(bool v, const QString &nombre)
{
    m_showCaptions = v;
    disponerYAvisar(nombre);
}

void BarraUtilJix::fijarHorizontal(bool v, const QString &nombre)
{
    m_horizontal = v;
    // Choosing an orientation by hand turns the automatic one off.
    m_autoOrientacion = false;
    disponerYAvisar(nombre);
}

void BarraUtilJix::AutoOrientacion(bool v)
{
    m_autoOrientacion = v;
    disponerYAvisar(QStringLiteral("AutoOrientacion"));
}

void BarraUtilJix::ItemHeight(float v)
{
    // Heights below 480 are raised to it: 300 is stored as 480, while 520 is kept.
    m_itemHeight = std::max(480.0f, v);
    disponerYAvisar(QStringLiteral("ItemHeight"));
}

void BarraUtilJix::fijarSeparacion(float v, const QString &nombre)
{
    // Negative gaps are accepted down to -300, so -500 is stored as -300.
    m_itemGap = std::max(-300.0f, v);
    disponerYAvisar(nombre);
}

void BarraUtilJix::SeparacionBotones(float v)
{
    ButtonGap(v);
    alCambiarPropiedad(QStringLiteral("SeparacionBotones"));
}

void BarraUtilJix::TopOffset(float v)
{
    m_topOffset = v;
    disponerYAvisar(QStringLiteral("TopOffset"));
}

void BarraUtilJix::TopBotones(float v)
{
    // One layout but two notices, TopOffset from this call and then TopBotones.
    TopOffset(v);
    alCambiarPropiedad(QStringLiteral("TopBotones"));
}

void BarraUtilJix::GroupGap(float v)
{
    m_groupGap = std::max(0.0f, v);
    disponerYAvisar(QStringLiteral("GroupGap"));
}

void BarraUtilJix::fijarCorteDeGrupo(const QString &v, const QString &nombre)
{
    // Stored trimmed and in upper case, the form in which BuscarItem compares keys.
    m_groupBreakAfterTag = v.trimmed().toUpper();
    disponerYAvisar(nombre);
}

// The size comes in twips and the pixel size is derived from it: 480 gives 32 pixels. Zero or a
// negative size is ignored without a notice, and one that converts to 0 pixels uses 42.
void BarraUtilJix::IconSize(float v)
{
    if (v <= 0)
        return;
    m_iconSize = v;
    const std::int16_t px = TwipsAPixeles(v);
    m_iconPx = px > 0 ? px : std::int16_t(42);
    disponerYAvisar(QStringLiteral("IconSize"));
}

// The reverse of IconSize: 32 pixels give 480 twips. Here zero or a negative value is not ignored
// but becomes 42, that is 630 twips.
void BarraUtilJix::IconPx(std::int16_t v)
{
    m_iconPx = v > 0 ? v : std::int16_t(42);
    m_iconSize = PixelesATwips(m_iconPx);
    disponerYAvisar(QStringLiteral("IconPx"));
}

void BarraUtilJix::TamanoIcono(std::int16_t v)
{
    IconPx(v);
    alCambiarPropiedad(QStringLiteral("TamanoIcono"));
}

void BarraUtilJix::ImageFolder(const QString &v)
{
    // The folder is stored with its closing separator before the icons are refreshed, so the
    // refresh works with the new folder.
    m_imageFolder = ConBarra(v);
    RefreshIcons();
    alCambiarPropiedad(QStringLiteral("ImageFolder"));
}

void BarraUtilJix::DebugMode(bool v)
{
    m_debugMode = v;
    alCambiarPropiedad(QStringLiteral("DebugMode"));
}

void BarraUtilJix::ContextUserName(const QString &v)
{
    // The name is stored before the style is looked up, because EstiloDelUsuario reads it from
    // this member. Colours set by hand before are replaced.
    m_contextUserName = v.trimmed();
    ApplyColorStyle(EstiloDelUsuario());
    alCambiarPropiedad(QStringLiteral("ContextUserName"));
}

void BarraUtilJix::ContextDbName(const QString &v)
{
    m_contextDbName = v.trimmed();
    ApplyColorStyle(EstiloDelUsuario());
    alCambiarPropiedad(QStringLiteral("ContextDbName"));
}

void BarraUtilJix::EstiloVSCode(bool v)
{
    m_estiloVSCode = v;
    // Turning the style on replaces colours, sizes and orientation. Turning it off changes just
    // the flag and restores none of them.
    if (v)
        AplicarEstiloVSCode(m_showCaptions, m_iconPx);
    disponerYAvisar(QStringLiteral("EstiloVSCode"));
}

void BarraUtilJix::Estilo(std::int16_t v)
{
    ApplyColorStyle(NormalizarEstilo(v));
    alCambiarPropiedad(QStringLiteral("Estilo"));
}

void BarraUtilJix::Theme(std::int16_t)
{
    // The argument is not used: setting this property looks up the user's style again and applies
    // that.
    ApplyColorStyle(EstiloDelUsuario());
    alCambiarPropiedad(QStringLiteral("Theme"));
}

void BarraUtilJix::NormalBackColor(ColorVB v)
{
    m_normalBackColor = v;
    // The shadow is derived from the normal colour and has to be recomputed whenever that colour
    // changes.
    m_sombraNormal = AjustarColor(v, -16);
    disponerYAvisar(QStringLiteral("NormalBackColor"));
}

void BarraUtilJix::ActiveBackColor(ColorVB v)
{
    m_activeBackColor = v;
    disponerYAvisar(QStringLiteral("ActiveBackColor"));
}

void BarraUtilJix::ActiveBarColor(ColorVB v)
{
    m_activeBarColor = v;
    disponerYAvisar(QStringLiteral("ActiveBarColor"));
}

// Keeps the rule that an item which is not checkable is not checked. Making it checkable again
// does not bring back the earlier mark.
void BarraUtilJix::fijarMarcable(bool &marcable, bool &marcado, bool v)
{
    marcable = v;
    if (!v)
        marcado = false;
}

void BarraUtilJix::ImpresoraCheckable(bool v)
{
    fijarMarcable(m_impresoraCheckable, m_impresoraChecked, v);
    disponerYAvisar(QStringLiteral("ImpresoraCheckable"));
}

void BarraUtilJix::ImpresoraChecked(bool v)
{
    // Ignored with neither layout nor notice while the item is not checkable, so
    // ImpresoraCheckable has to be set first.
    if (!m_impresoraCheckable)
        return;
    m_impresoraChecked = v;
    disponerYAvisar(QStringLiteral("ImpresoraChecked"));
}

void BarraUtilJix::CompartirCheckable(bool v)
{
    fijarMarcable(m_compartirCheckable, m_compartirChecked, v);
    disponerYAvisar(QStringLiteral("CompartirCheckable"));
}

void BarraUtilJix::CompartirChecked(bool v)
{
    // COMPARTIR starts out not checkable, so setting this to true has no effect until
    // CompartirCheckable(true) has been called.
    if (!m_compartirCheckable)
        return;
    m_compartirChecked = v;
    disponerYAvisar(QStringLiteral("CompartirChecked"));
}

// ---- Styles -------------------------------------------------------------------------------------

std::int16_t BarraUtilJix::NormalizarEstilo(int n)
{
    // Styles run from 1 to 5, and other numbers become 2: both 0 and 9 give 2.
    return n >= 1 && n <= 5 ? std::int16_t(n) : std::int16_t(2);
}

BarraUtilJix::ColoresEstilo BarraUtilJix::ColoresDelEstilo(int estilo)
{
    switch (NormalizarEstilo(estilo)) {
    case 1:
        return {ColorRGB(96, 138, 204), ColorRGB(20, 78, 170), ColorRGB(170, 205, 245)};
    case 3:
        return {ColorRGB(160, 155, 135), ColorRGB(130, 125, 105), ColorRGB(70, 70, 70)};
    case 4:
        return {ColorRGB(135, 133, 150), ColorRGB(105, 103, 125), ColorRGB(35, 75, 150)};
    case 5:
        return {ColorRGB(122, 122, 122), ColorRGB(88, 88, 88), ColorRGB(212, 212, 212)};
    // Because the number is normalised first, only style 2 arrives here.
    default:
        return {ColorRGB(42, 42, 42), ColorRGB(59, 59, 59), ColorRGB(204, 204, 204)};
    }
}

// Sets the three colours together with the derived shadow, so the styles cannot leave a shadow
// from the previous colour.
void BarraUtilJix::fijarColores(ColorVB normal, ColorVB activo, ColorVB barra)
{
    m_normalBackColor = normal;
    m_activeBackColor = activo;
    m_activeBarColor = barra;
    m_sombraNormal = AjustarColor(normal, -16);
}

// Stores the normalised number, applies its colours and asks for a layout. It sends no property
// notice; the property setters that call it do that under their own name.
void BarraUtilJix::ApplyColorStyle(std::int16_t nStyle)
{
    m_estilo = NormalizarEstilo(nStyle);
    const ColoresEstilo c = ColoresDelEstilo(m_estilo);
    fijarColores(c.normal, c.activo, c.barra);
    ReorganizarItems();
}

// Fixes the icon at 42 pixels whatever the second argument says. Rows are 520 high with captions
// and 600 without. The style number in m_estilo is not touched, though its colours are replaced.
void BarraUtilJix::AplicarEstiloVSCode(bool MostrarTitulos, std::int16_t)
{
    m_estiloVSCode = true;
    m_horizontal = false;
    m_showCaptions = MostrarTitulos;
    m_iconPx = 42;
    m_iconSize = PixelesATwips(42);
    m_itemHeight = MostrarTitulos ? 520 : 600;
    m_itemGap = 0;
    fijarColores(ColorRGB(52, 52, 52), ColorRGB(74, 74, 74), ColorRGB(255, 255, 255));
    ReorganizarItems();
}

std::int16_t BarraUtilJix::EstiloDelUsuario() const
{
    // The lookup starts from 2, the default style, and its result is normalised so that a stored
    // number out of range cannot get through.
    std::int16_t estilo = 2;
    ModUtilJixBar::ReadBarStyle(estilo, m_contextUserName, m_contextDbName);
    return NormalizarEstilo(estilo);
}

// Adds delta to red, green and blue separately, with red in the lowest byte. With -16, RGB(42, 42,
// 42) becomes RGB(26, 26, 26). Each channel is clamped, so 10 becomes 0 and does not borrow from
// its neighbour.
ColorVB BarraUtilJix::AjustarColor(ColorVB color, int delta)
{
    auto canal = [&](int desplazamiento) {
        return std::clamp(((color >> desplazamiento) & 0xFF) + delta, 0, 255);
    };
    return ColorRGB(canal(0), canal(8), canal(16));
}

// Uses a fixed 15 twips to the pixel, so 42 pixels are 630 twips. TwipsAPixeles must use the same
// factor for the two icon sizes to agree.
float BarraUtilJix::PixelesATwips(double px)
{
    return float(px * 15.0);
}

std::int16_t BarraUtilJix::TwipsAPixeles(double tw)
{
    return Valor(tw / 15.0).CInt();
}

QString BarraUtilJix::ConBarra(const QString &texto)
{
    const QString t = texto.trimmed();
    // An empty folder stays empty; adding the separator would turn it into the root of the drive.
    // A text such as img becomes img\.
    if (t.isEmpty() || t.endsWith(u'\\'))
        return t;
    return t + u'\\';
}

// ---- Creation and defaults ----------------------------------------------------------------------

void BarraUtilJix::AplicarFuenteTitulos()
{
    // The font entry depends on the default user and database, not on the context names of the
    // bar. User ana with database ventas gives ANA_VENTASFont.
    const QString usuario = ModUtilJixBar::DefaultUserName().toUpper();
    const QString base = ModUtilJixBar::DefaultDbName().toUpper();
    QString fuente;
    // A failed read is not an error for the bar: the name stays empty and Segoe UI is used, the
    // same as for a blank entry.
    try {
        fuente = ModUtilJixBar::ReadIniValue(QString::fromUtf16(ModUtilJixBar::ArchivoIni),
                                             usuario + u'_' + base + QStringLiteral("Font"),
                                             QStringLiteral("Font"))
                     .trimmed();
    } catch (...) {
    }
    m_fuenteTitulos = fuente.isEmpty() ? QStringLiteral("Segoe UI") : fuente;
}

// Can be run again at no cost to the items: the capacity does not shrink, so the effect is a fresh
// read of the caption font and a new layout.
void BarraUtilJix::UserControl_Initialize()
{
    AsegurarCapacidad(18);
    AplicarFuenteTitulos();
    ReorganizarItems();
}

void BarraUtilJix::ActualizarBotones()
{
    UserControl_Initialize();
}

// Sets the members directly instead of through the property setters, which would lay out the bar
// and send a notice for each one.
void BarraUtilJix::UserControl_InitProperties()
{
    AsegurarCapacidad(18);
    m_itemHeight = 520;
    m_itemGap = 0;
    m_topOffset = 10;
    m_groupGap = 0;
    m_groupBreakAfterTag.clear();
    m_iconPx = 42;
    m_iconSize = PixelesATwips(42);
    m_showCaptions = true;
    m_horizontal = false;
    m_autoOrientacion = true;
    m_activo = -1;
    m_hover = -1;
    ApplyColorStyle(EstiloDelUsuario());
    m_imageFolder.clear();
    m_debugMode = false;
    m_estiloVSCode = false;
    m_enabled = true;
    // IMPRESORA starts checkable but unmarked, while COMPARTIR starts as a plain button.
    m_impresoraCheckable = true;
    m_impresoraChecked = false;
    m_compartirCheckable = false;
    m_compartirChecked = false;
    // Loaded last, so the layout it asks for already works with the sizes, colours and flags set
    // above.
    LoadDefaultItems();
}
