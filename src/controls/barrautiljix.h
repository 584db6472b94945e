#pragma once
// BarraUtilJix: the command bar UtilJix without its widget. It holds the item table (keys, captions,
// badges, attention marks, check state, icon files), the keyboard mapping and the events, the
// layout and style settings with their limits and alias names, the saving and loading of those
// settings in the host form's PropertyBag, and the layout computation the widget paints from.
//
// Units: positions and sizes in twips (15 per pixel); icon edges in pixels. Colours are RGB longs
// as the forms store them (red in the low byte: ColorRGB).
//
// The widget (UtilJix, controls_ui) derives from this class: it supplies the bar's size, measures
// caption texts, paints from calcularDisposicion() and turns mouse input into ElegirItem and
// CambiarHover. The protected hooks tell it when to repaint and carry the events to the host.

#include "controls/propertybag.h"
#include "platform/color_vb.h"
#include "platform/valor.h"

#include <cstdint>
#include <functional>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

// Width and line height, in twips, of a text in the caption font at the given point size.
using MedirTexto = std::function<QSizeF(const QString &texto, double puntos)>;

// One drawing step on an item's surface, in bar twips.
struct FiguraBarra {
    enum class Tipo { Relleno, Linea, Contorno, Circulo };
    Tipo tipo = Tipo::Relleno;
    QRectF rect;  // Relleno, Contorno, Circulo (filled, its bounding square)
    QLineF linea; // Linea
    ColorVB color = 0;
};

// One visible item as the layout pass places and paints it.
struct ItemDispuesto {
    int indice = -1;
    QRectF caja;       // item box; the icon box lies over it with the same rectangle
    ColorVB fondo = 0; // back colour of the box, the icon box and the caption
    QString tooltip;
    QRectF titulo;       // caption label
    QString textoTitulo; // fitted, blanks as non-breaking spaces
    bool tituloVisible = true;
    double puntosTitulo = 0;
    ColorVB colorTitulo = 0;
    QRectF badge;
    bool badgeVisible = false;
    QString textoBadge;
    ColorVB fondoBadge = 0;
    ColorVB colorBadge = 0;
    bool iconoVisible = false;        // an icon file is loaded and drawn
    QString archivoIcono;             // the file for the item's state
    std::vector<FiguraBarra> figuras; // check box and attention dot, in drawing order
};

struct Disposicion {
    bool horizontal = false;
    ColorVB fondo = 0; // the bar's background
    bool hayPanel = false;
    QRectF panel;
    ColorVB colorPanel = 0;
    std::vector<ItemDispuesto> items;
};

class BarraUtilJix {
public:
    // One item of the table.
    struct Item {
        QString key;
        QString caption;
        QString tooltip;
        QString iconoNormal; // icon files, empty when none
        QString iconoOver;
        QString iconoDis;
        bool visible = false;
        bool enabled = true;
        std::int32_t badge = 0;
        bool attention = false;
        ColorVB attentionColor = ColorRGB(220, 64, 64);
        bool checkable = false;
        bool checked = false;
        bool iconoCargado = false;
    };

    // The creation step and the defaults of a bar placed anew (UserControl_Initialize, then
    // UserControl_InitProperties). A saved bar is then loaded with UserControl_ReadProperties.
    BarraUtilJix();
    virtual ~BarraUtilJix() = default;
    BarraUtilJix(const BarraUtilJix &) = delete;
    BarraUtilJix &operator=(const BarraUtilJix &) = delete;

    // ---- Items ---------------------------------------------------------------------------------
    void ApplyColorStyle(std::int16_t nStyle);
    // Dark vertical look; the icon edge becomes 42 pixels whatever TamIconoPx says.
    void AplicarEstiloVSCode(bool MostrarTitulos, std::int16_t TamIconoPx);
    void LoadDefaultItems();
    void LoadDefaultItemsReportes();
    void ClearItems();
    // Adds the item, or updates the item of that key in place; False for a blank key.
    bool AddItem(const QString &BTag, const QString &BCaption, const QString &BToolTip,
                 bool bCheckable = false);
    // Icons come from the icon folder only: does nothing, returns False.
    bool SetItemIcon(const QString &BTag, const QString &zFile);
    void SetItemBadge(const QString &BTag, std::int32_t nCount);
    // nColor -1 keeps the item's attention colour.
    void SetItemAttention(const QString &BTag, bool bAttention, ColorVB nColor);
    bool ItemAttention(const QString &BTag) const;
    void SetItemAviso(const QString &BTag, bool bAviso, ColorVB nColor)
    {
        SetItemAttention(BTag, bAviso, nColor);
    }
    bool ItemAviso(const QString &BTag) const { return ItemAttention(BTag); }
    void SetItemVisible(const QString &BTag, bool bVisible);
    bool ItemVisible(const QString &BTag) const;
    void SetItemEnabled(const QString &BTag, bool bEnabled);
    bool ItemEnabled(const QString &BTag) const;
    void SetActive(const QString &BTag);
    // Esc and the function keys raise click with the key of the item they stand for.
    void KeyAnalisis(std::int16_t &KeyCode);
    void LoadVSCodeSample();
    void LoadIconsFromFolder(const QString &zFolder);
    void RefreshIcons();
    void SetItemCheckable(const QString &BTag, bool bCheckable);
    bool ItemCheckable(const QString &BTag) const;
    void SetItemChecked(const QString &BTag, bool bChecked);
    bool ItemChecked(const QString &BTag) const;
    // The creation step again: capacity, caption font, layout.
    void ActualizarBotones();

    // ---- Mouse and focus (the widget calls these) ------------------------------------------
    // A click on item i (its box, icon, caption or badge).
    void ElegirItem(int i);
    // The mouse over item i, or -1 over the free area.
    void CambiarHover(int i);
    void UserControl_LostFocus();
    // The bar's size in twips; a change lays the bar out (UserControl_Resize).
    void fijarTamano(double ancho, double alto);

    // ---- Per-button properties: Variant flags of one fixed key each -------------------------
#define KD_UTILJIX_BOTON(Nombre, Clave)                                                                      \
    Valor Nombre##Enabled()                                                                                  \
    {                                                                                                        \
        return LeerEnabledItem(QStringLiteral(Clave));                                                       \
    }                                                                                                        \
    void Nombre##Enabled(const Valor &v)                                                                     \
    {                                                                                                        \
        GrabarEnabledItem(QStringLiteral(Clave), v, QStringLiteral(#Nombre "Enabled"));                      \
    }                                                                                                        \
    Valor Nombre##Visible()                                                                                  \
    {                                                                                                        \
        return LeerVisibleItem(QStringLiteral(Clave));                                                       \
    }                                                                                                        \
    void Nombre##Visible(const Valor &v)                                                                     \
    {                                                                                                        \
        GrabarVisibleItem(QStringLiteral(Clave), v, QStringLiteral(#Nombre "Visible"));                      \
    }
    KD_UTILJIX_BOTON(Nuevo, "NUEVO")
    KD_UTILJIX_BOTON(Borrar, "BORRAR")
    KD_UTILJIX_BOTON(Reporte, "REPORTE")
    KD_UTILJIX_BOTON(Consulta, "CONSULTAR")
    KD_UTILJIX_BOTON(consultar, "CONSULTAR")
    KD_UTILJIX_BOTON(Planilla, "PLANILLA")
    KD_UTILJIX_BOTON(Cancelar, "CANCELAR")
    KD_UTILJIX_BOTON(Grabar, "GRABAR")
    KD_UTILJIX_BOTON(Cerrar, "CERRAR")
    KD_UTILJIX_BOTON(Cliente, "CLIENTE")
    KD_UTILJIX_BOTON(Pedido, "PEDIDO")
    KD_UTILJIX_BOTON(Remito, "REMITO")
    KD_UTILJIX_BOTON(Cajero, "CAJERO")
    KD_UTILJIX_BOTON(Caja, "CAJA")
    KD_UTILJIX_BOTON(UnidadNegocio, "UNIDADNEGOCIO")
    KD_UTILJIX_BOTON(Importar, "IMPORTAR")
    KD_UTILJIX_BOTON(ProcesarIA, "PROCESARIA")
    KD_UTILJIX_BOTON(Pantalla, "PANTALLA")
    KD_UTILJIX_BOTON(Impresora, "IMPRESORA")
    KD_UTILJIX_BOTON(Compartir, "COMPARTIR")
    KD_UTILJIX_BOTON(Ajustes, "AJUSTES")
    KD_UTILJIX_BOTON(Cambiar, "CAMBIAR")
    KD_UTILJIX_BOTON(Change, "CHANGE")
    KD_UTILJIX_BOTON(Caus, "CAUS")
#undef KD_UTILJIX_BOTON

    // ---- Layout and style properties: reading gives the one value behind every alias; writing
    // applies the limit, lays the bar out and notifies the name written. ------------------------
    Valor Enabled() const
    {
        return m_enabled;
    }
    void Enabled(const Valor &v);
    bool ShowCaptions() const
    {
        return m_showCaptions;
    }
    void ShowCaptions(bool v)
    {
        fijarTitulos(v, QStringLiteral("ShowCaptions"));
    }
    bool MostrarTitulo() const
    {
        return m_showCaptions;
    }
    void MostrarTitulo(bool v)
    {
        fijarTitulos(v, QStringLiteral("MostrarTitulo"));
    }
    Valor ConTitulo() const
    {
        return m_showCaptions;
    }
    void ConTitulo(const Valor &v)
    {
        fijarTitulos(v.CBool(), QStringLiteral("ConTitulo"));
    }
    bool Horizontal() const
    {
        return m_horizontal;
    }
    void Horizontal(bool v)
    {
        fijarHorizontal(v, QStringLiteral("Horizontal"));
    }
    bool ModoHorizontal() const
    {
        return m_horizontal;
    }
    void ModoHorizontal(bool v)
    {
        fijarHorizontal(v, QStringLiteral("ModoHorizontal"));
    }
    bool AutoOrientacion() const
    {
        return m_autoOrientacion;
    }
    void AutoOrientacion(bool v);
    float ItemHeight() const
    {
        return m_itemHeight;
    }
    void ItemHeight(float v);
    float ItemGap() const
    {
        return m_itemGap;
    }
    void ItemGap(float v)
    {
        fijarSeparacion(v, QStringLiteral("ItemGap"));
    }
    float ButtonGap() const
    {
        return m_itemGap;
    }
    void ButtonGap(float v)
    {
        fijarSeparacion(v, QStringLiteral("ButtonGap"));
    }
    float SeparacionBotones() const
    {
        return m_itemGap;
    }
    void SeparacionBotones(float v);
    float TopOffset() const
    {
        return m_topOffset;
    }
    void TopOffset(float v);
    float TopBotones() const
    {
        return m_topOffset;
    }
    void TopBotones(float v);
    float GroupGap() const
    {
        return m_groupGap;
    }
    void GroupGap(float v);
    QString GroupBreakAfterTag() const
    {
        return m_groupBreakAfterTag;
    }
    void GroupBreakAfterTag(const QString &v)
    {
        fijarCorteDeGrupo(v, QStringLiteral("GroupBreakAfterTag"));
    }
    QString GroupBreakTag() const
    {
        return m_groupBreakAfterTag;
    }
    void GroupBreakTag(const QString &v)
    {
        fijarCorteDeGrupo(v, QStringLiteral("GroupBreakTag"));
    }
    float IconSize() const
    {
        return m_iconSize;
    }
    void IconSize(float v);
    std::int16_t IconPx() const
    {
        return m_iconPx;
    }
    void IconPx(std::int16_t v);
    std::int16_t TamanoIcono() const
    {
        return m_iconPx;
    }
    void TamanoIcono(std::int16_t v);
    QString ImageFolder() const
    {
        return m_imageFolder;
    }
    void ImageFolder(const QString &v);
    bool DebugMode() const
    {
        return m_debugMode;
    }
    void DebugMode(bool v);
    QString ContextUserName() const
    {
        return m_contextUserName;
    }
    void ContextUserName(const QString &v);
    QString ContextDbName() const
    {
        return m_contextDbName;
    }
    void ContextDbName(const QString &v);
    bool EstiloVSCode() const
    {
        return m_estiloVSCode;
    }
    void EstiloVSCode(bool v);
    std::int16_t Estilo() const
    {
        return m_estilo;
    }
    void Estilo(std::int16_t v);
    // Reading gives the style number; writing ignores the value and applies the stored style.
    std::int16_t Theme() const
    {
        return m_estilo;
    }
    void Theme(std::int16_t v);
    ColorVB NormalBackColor() const
    {
        return m_normalBackColor;
    }
    void NormalBackColor(ColorVB v);
    ColorVB ActiveBackColor() const
    {
        return m_activeBackColor;
    }
    void ActiveBackColor(ColorVB v);
    ColorVB ActiveBarColor() const
    {
        return m_activeBarColor;
    }
    void ActiveBarColor(ColorVB v);
    bool ImpresoraCheckable() const
    {
        return m_impresoraCheckable;
    }
    void ImpresoraCheckable(bool v);
    bool ImpresoraChecked() const
    {
        return m_impresoraChecked;
    }
    void ImpresoraChecked(bool v);
    bool CompartirCheckable() const
    {
        return m_compartirCheckable;
    }
    void CompartirCheckable(bool v);
    bool CompartirChecked() const
    {
        return m_compartirChecked;
    }
    void CompartirChecked(bool v);
    // The shade of the normal background kept for painting (both shades are the colour less 16).
    ColorVB SombraNormal() const
    {
        return m_sombraNormal;
    }

    // ---- Saving with the host form --------------------------------------------------------
    void UserControl_Initialize();
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const PropertyBag &PropBag);
    void UserControl_WriteProperties(PropertyBag &PropBag) const;
    void WriteItemStates(PropertyBag &PropBag) const;
    void WriteItemState(PropertyBag &PropBag, const QString &prefijo, const QString &clave) const;
    void ReadItemStates(const PropertyBag &PropBag);
    void ReadItemState(const PropertyBag &PropBag, const QString &prefijo, const QString &clave);

    // ---- State for the widget and the tests ---------------------------------------------
    int count() const
    {
        return m_count;
    }
    int capacidad() const
    {
        return m_capacidad;
    }
    int indiceActivo() const
    {
        return m_activo;
    }
    int indiceHover() const
    {
        return m_hover;
    }
    const Item &item(int i) const
    {
        return m_items.at(std::size_t(i));
    }
    QString fuenteTitulos() const
    {
        return m_fuenteTitulos;
    }
    double puntosBaseTitulos() const
    {
        return m_puntosBase;
    }
    double ancho() const
    {
        return m_ancho;
    }
    double alto() const
    {
        return m_alto;
    }
    // How many layout passes ran (an open update defers them).
    int pasesDeDisposicion() const
    {
        return m_pases;
    }

    // The layout pass as the widget paints it: boxes, captions, badges, icons and marks of the
    // visible items for the bar's size and state.
    Disposicion calcularDisposicion(const MedirTexto &medir) const;

    // ---- Plain rules of the layout ------------------------------------------------------
    // Each of red, green and blue plus delta, kept within 0 to 255. (Also named ShadeColor.)
    static ColorVB AjustarColor(ColorVB color, int delta);
    // n when 1 to 5, else 2. (Also named ClampStyle.)
    static std::int16_t NormalizarEstilo(int n);
    struct ColoresEstilo {
        ColorVB normal, activo, barra;
    };
    // The three colours of a style 1 to 5 (others: style 2).
    static ColoresEstilo ColoresDelEstilo(int estilo);
    // "99+" from 100, "" below 1, else the count.
    static QString TextoBadge(std::int32_t cuenta);
    // The text trimmed (line breaks as blanks) when it fits the limit, else its longest left part
    // followed by "..." that fits, else "...".
    static QString AjustarTitulo(const QString &texto, double limite,
                                 const std::function<double(const QString &)> &ancho);
    // The orientation rule: with automatic orientation, horizontal when the bar is at least as
    // wide as high; otherwise the Horizontal setting.
    static bool EsHorizontal(bool autoOrientacion, bool horizontal, double ancho, double alto);
    // Where an image of the given pixel size goes in a box: shrunk to fit the lado-pixel square
    // (the box's size when lado < 1) keeping its proportions, never enlarged, centred.
    static QRect AjustarIcono(QSize imagen, int lado, QSize caja);
    // The base picture slot of a key (trimmed, any case), -1 when none.
    static int IndiceIconoBase(const QString &clave);
    static bool EsVisiblePorDefecto(const QString &clave);
    // Twips and pixels at the screen's 15 twips per pixel. (Also named PixelsToTwips,
    // TwipsToPixels.)
    static float PixelesATwips(double px);
    static std::int16_t TwipsAPixeles(double tw);
    // Trimmed with "\" appended; empty stays empty. (Also named NormalizeFolder.)
    static QString ConBarra(const QString &texto);
    // The icon folder: ImageFolder, then img_menu folders beside the program and in the folder
    // of the program's INI files, then those folders themselves (first one not empty).
    QString CarpetaIconos() const;
    // The style stored for the bar's context (Part of the style store). (Also named StoredStyle.)
    std::int16_t EstiloDelUsuario() const;

    // Index of the first item in use with the key (trimmed, any case); -1 when none. (Also named
    // FindItem.)
    int BuscarItem(const QString &clave) const;
    // Opens and closes an update: layout passes inside it only mark a layout as pending; the
    // last close runs one. (Also named BeginUpdate, EndUpdate.)
    void IniciarActualizacion()
    {
        ++m_actualizando;
    }
    void TerminarActualizacion();
    // The layout pass. (Also named LayoutBar.)
    void ReorganizarItems();

protected:
    // The host's events. A click handler's escaping error is swallowed on a mouse choice and
    // reaches the caller of KeyAnalisis.
    virtual void alClick(QString &BTag)
    {
        (void)BTag;
    }
    virtual void alCheckClick(bool Checked, const QString &BTag)
    {
        (void)Checked, (void)BTag;
    }
    // The container's property-changed notification.
    virtual void alCambiarPropiedad(const QString &nombre)
    {
        (void)nombre;
    }
    // A layout pass ran or one item changed: the widget repaints.
    virtual void alDisponer()
    {
    }
    virtual void alRefrescarItem(int i)
    {
        (void)i;
    }

private:
    void LimpiarItem(Item &it) const;
    void AsegurarCapacidad(int n);
    void AgregarItemBase(const QString &clave, const QString &caption, const QString &tooltip);
    bool ItemDisponible(const QString &clave) const;
    bool ItemEsMarcable(int i) const;
    bool ItemEstaMarcado(int i) const;
    void MarcarItem(int i, bool estado);
    void RefrescarItem(int i);
    void AsegurarItemsPorDefecto();
    Valor LeerEnabledItem(const QString &clave);
    Valor LeerVisibleItem(const QString &clave);
    void GrabarEnabledItem(const QString &clave, const Valor &valor, const QString &propiedad);
    void GrabarVisibleItem(const QString &clave, const Valor &valor, const QString &propiedad);
    void CargarIconoItem(int i, const QString &carpeta);
    QString RutaIconoEstado(int i) const;
    bool TieneIcono(int i) const;
    void AplicarFuenteTitulos();
    void fijarColores(ColorVB normal, ColorVB activo, ColorVB barra);

    // A property write that lays the bar out, then its notification.
    void disponerYAvisar(const QString &nombre);
    // A checkable flag; clearing it clears its checked flag too.
    static void fijarMarcable(bool &marcable, bool &marcado, bool v);
    void fijarTitulos(bool v, const QString &nombre);
    void fijarHorizontal(bool v, const QString &nombre);
    void fijarSeparacion(float v, const QString &nombre);
    void fijarCorteDeGrupo(const QString &v, const QString &nombre);

    std::vector<Item> m_items;
    QStringList m_tags; // the Tag of each item box, kept across item sets
    int m_count = 0;
    int m_capacidad = -1;
    int m_activo = -1;
    int m_hover = -1;
    int m_actualizando = 0;
    bool m_disposicionPendiente = false;
    int m_pases = 0;
    double m_ancho = 0;
    double m_alto = 0;

    bool m_enabled = true;
    bool m_showCaptions = true;
    bool m_horizontal = false;
    bool m_autoOrientacion = true;
    float m_itemHeight = 520;
    float m_itemGap = 0;
    float m_topOffset = 10;
    float m_groupGap = 0;
    QString m_groupBreakAfterTag;
    std::int16_t m_iconPx = 42;
    float m_iconSize = 630;
    QString m_imageFolder;
    bool m_debugMode = false;
    QString m_contextUserName;
    QString m_contextDbName;
    bool m_estiloVSCode = false;
    std::int16_t m_estilo = 2;
    ColorVB m_normalBackColor = ColorRGB(42, 42, 42);
    ColorVB m_activeBackColor = ColorRGB(59, 59, 59);
    ColorVB m_activeBarColor = ColorRGB(204, 204, 204);
    ColorVB m_sombraNormal = ColorRGB(26, 26, 26);
    bool m_impresoraCheckable = true;
    bool m_impresoraChecked = false;
    bool m_compartirCheckable = false;
    bool m_compartirChecked = false;
    QString m_fuenteTitulos = QStringLiteral("Segoe UI");
    double m_puntosBase = 8.25;
};
