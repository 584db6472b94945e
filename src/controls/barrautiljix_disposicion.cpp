// The command bar's layout pass, item painting state, caption fitting and icon files.
#include "controls/barrautiljix.h"

#include "controls/modutiljixbar.h"
#include "platform/ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The design width of the item boxes and the caption line of the labels, in twips.
constexpr double kAnchoCaja = 840;
// Takes the place of ordinary blanks only after a caption has been fitted, so a label cannot break
// the line at a blank.
constexpr QChar kEspacioDuro(0x00A0);

// A path of the icon folder as a file of this system ("\" as separator, name in any case).
QString rutaExistente(const QString &ruta)
{
    // The result is empty when nothing is there or when the path names a folder; callers test for
    // emptiness instead of checking the disk again.
    const QString local = Ini::rutaLocal(ruta);
    return QFileInfo(local).isFile() ? local : QString();
}

// A folder without entries counts as absent, which lets the icon folder search go on to the next
// candidate. Any file or subfolder is enough; it need not be a picture.
bool existeCarpeta(const QString &carpeta)
{
    if (carpeta.isEmpty())
        return false;
    const QDir dir(Ini::rutaLocal(carpeta));
    return dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

QString BarraUtilJix::TextoBadge(std::int32_t cuenta)
{
    // 99 still gives "99" and 100 gives "99+"; zero and negative counts give an empty text.
    if (cuenta >= 100)
        return QStringLiteral("99+");
    if (cuenta < 1)
        return {};
    return QString::number(cuenta);
}

QString BarraUtilJix::AjustarTitulo(const QString &texto, double limite,
                                    const std::function<double(const QString &)> &ancho)
{
    QString s = texto;
    // Each character is replaced on its own, so a CR LF pair inside the text leaves two blanks,
    // which count in the measured width.
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    s = s.trimmed();
    if (s.isEmpty())
        return {};
    if (ancho(s) <= limite)
        return s;
    // Tries the longest prefix first. At 100 twips per character and a limit of 820, "CONSULTAR"
    // (900) is too wide; the loop stops at n = 5 with "CONSU..." (800).
    for (qsizetype n = s.size(); n >= 1; --n) {
        const QString corto = s.left(n) + QStringLiteral("...");
        if (ancho(corto) <= limite)
            return corto;
    }
    // Returned without a check against the limit, so the result can be wider than the space when
    // even the dots do not fit.
    return QStringLiteral("...");
}

bool BarraUtilJix::EsHorizontal(bool autoOrientacion, bool horizontal, double ancho, double alto)
{
    // A square bar counts as horizontal under automatic orientation, and so does a bar still at
    // its initial size of 0 by 0.
    return autoOrientacion ? ancho >= alto : horizontal;
}

QRect BarraUtilJix::AjustarIcono(QSize imagen, int lado, QSize caja)
{
    const int objetivoAncho = lado < 1 ? caja.width() : lado;
    const int objetivoAlto = lado < 1 ? caja.height() : lado;
    int w = imagen.width();
    int h = imagen.height();
    // The smaller factor wins, so both sides fit. A 64x32 image with lado 42 in a 56x35 box gets
    // factor 0.65625, becomes 42x21 and lands at (7, 7).
    if (w > objetivoAncho || h > objetivoAlto) {
        double factor = double(objetivoAncho) / w;
        factor = std::min(factor, double(objetivoAlto) / h);
        // The minimum of 1 keeps a very thin image from rounding away to nothing, such as a 200x1
        // image shrunk to 42 pixels.
        w = std::max(1, int(std::lround(w * factor)));
        h = std::max(1, int(std::lround(h * factor)));
    }
    // When the picture is larger than the box, the origin stays at 0 and the excess runs over the
    // right or bottom edge.
    const int x = std::max(0, (caja.width() - w) / 2);
    const int y = std::max(0, (caja.height() - h) / 2);
    return QRect(x, y, w, h);
}

int BarraUtilJix::IndiceIconoBase(const QString &clave)
{
    const QString k = clave.trimmed().toUpper();
    // The position in this list is the slot number returned, so inserting or reordering rows
    // renumbers the slots. Names in one row share a slot: " caja " and "CAJERO" both give 11. The
    // match is on the whole key, so "CAJAS" gives -1.
    static const QList<QStringList> ranuras = {
        {QStringLiteral("NUEVO")},
        {QStringLiteral("BORRAR")},
        {QStringLiteral("REPORTE")},
        {QStringLiteral("CONSULTAR")},
        {QStringLiteral("PLANILLA")},
        {QStringLiteral("CANCELAR")},
        {QStringLiteral("GRABAR")},
        {QStringLiteral("CERRAR")},
        {QStringLiteral("CLIENTE")},
        {QStringLiteral("PEDIDO")},
        {QStringLiteral("REMITO")},
        {QStringLiteral("CAJERO"), QStringLiteral("CAJA")},
        {QStringLiteral("UNIDADNEGOCIO"), QStringLiteral("UNIDAD DE NEGOCIO"), QStringLiteral("CAMBIAR"),
         QStringLiteral("CHANGE")},
        {QStringLiteral("IMPORTAR")},
        {QStringLiteral("PROCESARIA"), QStringLiteral("PROCESAR IA"), QStringLiteral("PROCESAR CON IA"),
         QStringLiteral("PROCESAR CON I.A.")},
        {QStringLiteral("PANTALLA")},
        {QStringLiteral("IMPRESORA")},
        {QStringLiteral("COMPARTIR")},
        {QStringLiteral("AJUSTES")},
    };
    for (int i = 0; i < ranuras.size(); ++i)
        if (ranuras[i].contains(k))
            return i;
    return -1;
}

// ---- Icons --------------------------------------------------------------------------------------

QString BarraUtilJix::CarpetaIconos() const
{
    const QString preferida = ConBarra(m_imageFolder);
    if (existeCarpeta(preferida))
        return preferida;
    const QString modulo = ModUtilJixBar::WithTrailingSlash(QCoreApplication::applicationDirPath());
    const QString programa = ModUtilJixBar::WithTrailingSlash(Ini::carpetaPrograma());
    // One root is gone through completely, its three subfolders first and then the root itself,
    // before the next is tried. Any entry in the first root therefore ends the search there.
    for (const QString &raiz : {modulo, programa}) {
        if (raiz.isEmpty())
            continue;
        for (const char *sub : {"img_menu", "imagenes\\img_menu", "images\\img_menu"}) {
            const QString carpeta = raiz + QString::fromLatin1(sub) + u'\\';
            if (existeCarpeta(carpeta))
                return carpeta;
        }
        if (existeCarpeta(raiz))
            return raiz;
    }
    // This last resort is not checked for existence. If it is missing, the file lookups in
    // CargarIconoItem come back empty and the items simply have no icon files.
    return programa + QStringLiteral("img_menu\\");
}

void BarraUtilJix::CargarIconoItem(int i, const QString &carpeta)
{
    Item &it = m_items[std::size_t(i)];
    // Cleared before anything is looked up, so that a change of folder leaves no path from the
    // previous one.
    it.iconoNormal.clear();
    it.iconoOver.clear();
    it.iconoDis.clear();
    it.iconoCargado = false;
    if (carpeta.isEmpty())
        return;
    const QString k = it.key.toUpper();
    // Key "nuevo" looks for NUEVO.png, NUEVO_over.png and NUEVO_dis.png. The normal file alone
    // decides iconoCargado: an item with only the other two counts as having no icon.
    it.iconoNormal = rutaExistente(carpeta + k + QStringLiteral(".png"));
    it.iconoOver = rutaExistente(carpeta + k + QStringLiteral("_over.png"));
    it.iconoDis = rutaExistente(carpeta + k + QStringLiteral("_dis.png"));
    // Only PNG files are looked up; anything else would show the base picture.
    it.iconoCargado =
        !it.iconoNormal.trimmed().isEmpty() && it.iconoNormal.endsWith(u".png", Qt::CaseInsensitive);
}

void BarraUtilJix::RefreshIcons()
{
    // The folder is resolved once for the whole set, and the layout pass runs after the loop
    // because it copies the icon paths into what is painted.
    const QString carpeta = CarpetaIconos();
    for (int i = 0; i < m_count; ++i)
        CargarIconoItem(i, carpeta);
    ReorganizarItems();
}

void BarraUtilJix::LoadIconsFromFolder(const QString &zFolder)
{
    // The folder is remembered even if it is missing or empty; RefreshIcons then takes the icons
    // from the fallback folders of CarpetaIconos.
    m_imageFolder = ConBarra(zFolder);
    RefreshIcons();
}

QString BarraUtilJix::RutaIconoEstado(int i) const
{
    const Item &it = m_items[std::size_t(i)];
    // Disabling the bar disables every item here without touching the items' own flags. A disabled
    // item without a "_dis" file shows the normal icon, even under the mouse.
    const bool habilitado = it.enabled && m_enabled;
    if (!it.iconoDis.isEmpty() && !habilitado)
        return it.iconoDis;
    if (!it.iconoOver.isEmpty() && habilitado && (i == m_hover || i == m_activo))
        return it.iconoOver;
    return it.iconoNormal;
}

bool BarraUtilJix::TieneIcono(int i) const
{
    const Item &it = m_items[std::size_t(i)];
    // A known key counts as having an icon even with no file loaded. The layout uses this only to
    // choose the caption's point size; whether an icon is drawn depends on iconoCargado.
    return it.iconoCargado || IndiceIconoBase(it.key) >= 0;
}

// ---- Layout pass --------------------------------------------------------------------------------

Disposicion BarraUtilJix::calcularDisposicion(const MedirTexto &medir) const
{
    // Nothing in the bar changes here: the result is built from the current size and state, with x
    // or y moving on after each visible item. The measuring function must be callable even for an
    // empty bar, since the line height is taken before the loop.
    Disposicion d;
    d.fondo = m_normalBackColor;
    const double anchoCaja = kAnchoCaja;
    const double h = m_itemHeight > 0 ? m_itemHeight : 720;
    d.horizontal = EsHorizontal(m_autoOrientacion, m_horizontal, m_ancho, m_alto);
    d.colorPanel = AjustarColor(m_normalBackColor, 28);
    // The panel covers what lies beyond the item strip: below 975 twips on a horizontal bar, right
    // of 1020 on a vertical one.
    if (d.horizontal && m_alto > 975) {
        d.hayPanel = true;
        d.panel = QRectF(QPointF(0, 975), QPointF(m_ancho, m_alto));
    } else if (!d.horizontal && m_ancho > 1020) {
        d.hayPanel = true;
        d.panel = QRectF(QPointF(1020, 0), QPointF(m_ancho, m_alto));
    }

    double x = 120;
    double y = d.horizontal ? m_topOffset - 60 : m_topOffset + 80;
    double separacion = m_itemGap; // the space below each item of a vertical bar
    if (m_showCaptions) {
        int n = 0;
        for (int i = 0; i < m_count; ++i)
            n += m_items[std::size_t(i)].visible ? 1 : 0;
        double s = 20;
        // The free height is shared among the gaps after 400 twips per caption, and s ends up
        // between 0 and 20. With TopOffset 10, height 520 and four items, a bar 3850 high gives 20
        // / 3 = 6.67, one 4000 high gives 20 and one 3800 high gives 0. The test for n > 1 also
        // avoids dividing by zero.
        if (n > 1) {
            const double a = (m_alto - 60 - (m_topOffset + 80) - n * h - n * 400.0) / (n - 1);
            if (a < 20)
                s = a;
            if (s < 0)
                s = 0;
        }
        separacion = 400 + s + m_itemGap;
    }

    const double altoLinea = medir(QStringLiteral("Ag"), m_puntosBase).height();
    for (int i = 0; i < m_count; ++i) {
        const Item &it = m_items[std::size_t(i)];
        if (!it.visible)
            continue;
        ItemDispuesto p;
        p.indice = i;
        // On a horizontal bar an item is as wide as its caption needs; a vertical bar's items keep
        // the bar's width and fit their captions to it.
        const double puntos = TieneIcono(i) ? m_puntosBase : m_puntosBase + 2;
        // Cleaned the same way as in AjustarTitulo, so both measure the same text. A 1000-twip
        // caption makes the item 1020 wide, and the later limit of w - 20 lets it through
        // unshortened.
        QString limpio = it.caption;
        limpio.replace(u'\r', u' ').replace(u'\n', u' ');
        const double w = d.horizontal && m_showCaptions
                             ? std::max(anchoCaja, medir(limpio.trimmed(), puntos).width() + 20)
                             : anchoCaja;
        p.caja = QRectF(x, y, w, h);
        p.tooltip = it.tooltip;

        // The item's state.
        const bool marcable = ItemEsMarcable(i);
        // A checkable item is never painted as active; its check box shows its state instead.
        const bool activo = i == m_activo && !marcable;
        const bool habilitado = it.enabled && m_enabled;
        ColorVB b = m_normalBackColor;
        if (m_estilo == 5 && activo)
            b = AjustarColor(m_normalBackColor, -20);
        // Comes after the style 5 shade and replaces it: a disabled active item is darkened by 6,
        // not by 20.
        if (!habilitado)
            b = AjustarColor(m_normalBackColor, -6);
        p.fondo = b;
        p.colorTitulo = !habilitado ? ColorRGB(138, 138, 138)
                        : activo    ? ColorRGB(250, 250, 250)
                                    : ColorRGB(255, 255, 255);
        p.puntosTitulo = puntos;
        p.textoBadge = TextoBadge(it.badge);
        // The attention colour reaches the badge only with a positive count; without one, the dot
        // at the end carries it.
        p.fondoBadge = it.attention && it.badge > 0 ? it.attentionColor : ColorRGB(0, 120, 215);
        p.colorBadge = habilitado ? ColorRGB(255, 255, 255) : ColorRGB(120, 120, 120);

        // Where its parts go.
        p.titulo = QRectF(x, y + h + 10, w, std::max(altoLinea + 45, 400.0));
        QString titulo =
            AjustarTitulo(it.caption, w - 20, [&](const QString &t) { return medir(t, puntos).width(); });
        p.textoTitulo = titulo.replace(u' ', kEspacioDuro);
        p.tituloVisible = m_showCaptions;
        if (it.attention && it.badge < 1)
            p.badge = QRectF(x + w - 210, y + 60, 180, 180);
        else
            p.badge = QRectF(x + w - 315, y + 75, 240, 225);
        p.badgeVisible = it.badge > 0;
        p.iconoVisible = it.iconoCargado;
        if (it.iconoCargado) {
            const QString estado = RutaIconoEstado(i);
            p.archivoIcono = estado.isEmpty() ? it.iconoNormal : estado;
        }

        // Check box at the top right of the surface.
        if (marcable) {
            const double x0 = x + std::max(0.0, w - 230 - 14);
            const double y0 = y + 14;
            using T = FiguraBarra::Tipo;
            // Order matters: this patch in the item's back colour covers what lies beneath, then
            // come the outline and the tick. With w = 840 the box starts at x + 596 and ends 14
            // twips short of the right edge.
            p.figuras.push_back(
                {T::Relleno, QRectF(QPointF(x0 - 4, y + 10), QPointF(x0 + 234, y + 248)), {}, b});
            p.figuras.push_back({T::Contorno, QRectF(x0, y0, 230, 230), {}, ColorRGB(238, 238, 238)});
            auto linea = [&](double x1, double y1, double x2, double y2, ColorVB c) {
                p.figuras.push_back({T::Linea, {}, QLineF(x0 + x1, y0 + y1, x0 + x2, y0 + y2), c});
            };
            if (ItemEstaMarcado(i)) {
                // The shadow goes first; the two white strokes, 2 twips apart, are drawn over it
                // to thicken the tick.
                const ColorVB sombra = AjustarColor(b, -55);
                const ColorVB blanco = ColorRGB(255, 255, 255);
                linea(45, 127, 85, 167, sombra);
                linea(85, 167, 179, 61, sombra);
                linea(44, 126, 84, 166, blanco);
                linea(84, 166, 178, 60, blanco);
                linea(46, 128, 86, 168, blanco);
                linea(86, 168, 180, 62, blanco);
            } else {
                // An unchecked box is not left empty: it shows the same tick in a shade slightly
                // lighter than the background.
                const ColorVB claro = AjustarColor(b, 34);
                linea(44, 126, 84, 166, claro);
                linea(84, 166, 178, 60, claro);
            }
        }
        // Attention dot without a count.
        if (it.attention && it.badge < 1) {
            // The shadow circle, 10 twips down and right, is added before the dot. On a checkable
            // item both lie over the check box, being later in the list.
            const double px = x + std::max(70.0, w - 98);
            const double py = y + 98;
            using T = FiguraBarra::Tipo;
            p.figuras.push_back(
                {T::Circulo, QRectF(px + 10 - 70, py + 10 - 70, 140, 140), {}, AjustarColor(b, -45)});
            p.figuras.push_back({T::Circulo, QRectF(px - 70, py - 70, 140, 140), {}, it.attentionColor});
        }
        d.items.push_back(std::move(p));

        if (d.horizontal)
            x += w + 120 + m_itemGap;
        else
            y += h + separacion;
        // The key is upper-cased but the stored tag is compared as it is, so it matches only in
        // upper case. A hidden item never gets this far, so hiding the break item also drops the
        // group gap.
        if (m_groupGap > 0 && !m_groupBreakAfterTag.isEmpty() && it.key.toUpper() == m_groupBreakAfterTag) {
            if (d.horizontal)
                x += m_groupGap;
            else
                y += m_groupGap;
        }
    }
    return d;
}
