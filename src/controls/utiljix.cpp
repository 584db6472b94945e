/*
 * Paints the command bar and passes mouse, focus, size and tooltip events to the BarraUtilJix
 * base. The base works in twips, so the widget's size goes in multiplied by the twips per pixel
 * and each rectangle comes back divided by it. Painting and hit testing both ask disposicionActual
 * for a fresh layout, so what is drawn and what answers the mouse have the same positions.
 */
#include "controls/utiljix.h"

#include "util/controles.h"
#include "util/estilos.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr double kTwipsPorPixel = Controles::TwipsPorPixel;

QColor colorDe(ColorVB c)
{
    // The lowest byte is red and the third is blue: 0x0000FF gives red, 0xFF0000 blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QRectF aPixeles(const QRectF &r)
{
    return QRectF(r.x() / kTwipsPorPixel, r.y() / kTwipsPorPixel, r.width() / kTwipsPorPixel,
                  r.height() / kTwipsPorPixel);
}

QPointF aPixeles(const QPointF &p)
{
    return p / kTwipsPorPixel;
}

} // namespace

void UtilJix::instalarTemaDeFormularios()
{
    ModGlobal::fijarTemaBarra([](QWidget *barra, int tema) {
        // The cast picks out the bars; another kind of widget, or null, is passed over.
        if (auto *b = qobject_cast<UtilJix *>(barra)) {
            b->Theme(std::int16_t(tema));
            b->ApplyColorStyle(std::int16_t(tema));
        }
    });
}

UtilJix::UtilJix(QWidget *parent) : QWidget(parent)
{
    // Without tracking Qt sends moves only while a button is held, and the hover mark would not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Qt then no longer erases the background, so paintEvent has to cover the whole widget, which
    // its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fijarTamano(width() * kTwipsPorPixel, height() * kTwipsPorPixel);
}

std::int16_t UtilJix::codigoDeTecla(int teclaQt)
{
    if (teclaQt == Qt::Key_Escape)
        return 27;
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12)
        return std::int16_t(112 + (teclaQt - Qt::Key_F1));
    // Qt's codes for these keys are the characters themselves (A is 65, 0 is 48), so they pass
    // unchanged.
    if ((teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) || (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9))
        return std::int16_t(teclaQt);
    return 0;
}

QSize UtilJix::sizeHint() const
{
    return QSize(76, 500);
}

MedirTexto UtilJix::medidor() const
{
    const QString familia = fuenteTitulos();
    return [familia](const QString &texto, double puntos) {
        QFont f(familia);
        f.setPointSizeF(puntos);
        const QFontMetricsF m(f);
        return QSizeF(m.horizontalAdvance(texto) * kTwipsPorPixel, m.height() * kTwipsPorPixel);
    };
}

Disposicion UtilJix::disposicionActual() const
{
    return calcularDisposicion(medidor());
}

int UtilJix::itemEn(QPoint punto) const
{
    const Disposicion d = disposicionActual();
    // Where areas overlap, the first item in layout order wins; a hidden caption or badge does not
    // count.
    for (const ItemDispuesto &p : d.items) {
        if (aPixeles(p.caja).contains(punto) || (p.tituloVisible && aPixeles(p.titulo).contains(punto)) ||
            (p.badgeVisible && aPixeles(p.badge).contains(punto)))
            return p.indice;
    }
    return -1;
}

void UtilJix::paintEvent(QPaintEvent *)
{
    const Disposicion d = disposicionActual();
    QPainter pintor(this);
    pintor.fillRect(rect(), colorDe(d.fondo));
    if (d.hayPanel)
        pintor.fillRect(aPixeles(d.panel), colorDe(d.colorPanel));

    for (const ItemDispuesto &p : d.items) {
        const QRectF caja = aPixeles(p.caja);
        pintor.fillRect(caja, colorDe(p.fondo));

        if (p.iconoVisible && !p.archivoIcono.isEmpty()) {
            // Read from disk at every paint, like the icon files always were.
            const QImage imagen(p.archivoIcono);
            if (!imagen.isNull()) {
                const QSize cajaPx(qRound(caja.width()), qRound(caja.height()));
                const QRect destino = AjustarIcono(imagen.size(), IconPx(), cajaPx)
                                          .translated(qRound(caja.x()), qRound(caja.y()));
                // Saved and restored around the image so that smoothing does not reach the plain
                // fills and one-pixel lines drawn afterwards.
                pintor.save();
                pintor.setRenderHint(QPainter::SmoothPixmapTransform);
                pintor.setRenderHint(QPainter::Antialiasing);
                pintor.drawImage(destino, imagen);
                pintor.restore();
            }
        }

        // Figures go over the icon in list order, so a later one covers an earlier one.
        for (const FiguraBarra &f : p.figuras) {
            const QColor c = colorDe(f.color);
            switch (f.tipo) {
            case FiguraBarra::Tipo::Relleno:
                pintor.fillRect(aPixeles(f.rect), c);
                break;
            case FiguraBarra::Tipo::Contorno:
                pintor.setPen(QPen(c, 1));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(aPixeles(f.rect));
                break;
            case FiguraBarra::Tipo::Linea:
                pintor.setPen(QPen(c, 1));
                pintor.drawLine(aPixeles(f.linea.p1()), aPixeles(f.linea.p2()));
                break;
            case FiguraBarra::Tipo::Circulo:
                pintor.save();
                pintor.setRenderHint(QPainter::Antialiasing);
                pintor.setPen(Qt::NoPen);
                pintor.setBrush(c);
                pintor.drawEllipse(aPixeles(f.rect));
                pintor.restore();
                break;
            }
        }

        if (p.tituloVisible) {
            const QRectF titulo = aPixeles(p.titulo);
            // Filled again with the item's colour, so an icon or figure reaching into the
            // caption's area does not show behind the text.
            pintor.fillRect(titulo, colorDe(p.fondo));
            QFont fuente(fuenteTitulos());
            fuente.setPointSizeF(p.puntosTitulo);
            pintor.setFont(fuente);
            pintor.setPen(colorDe(p.colorTitulo));
            pintor.drawText(titulo, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, p.textoTitulo);
        }

        if (p.badgeVisible) {
            const QRectF badge = aPixeles(p.badge);
            pintor.fillRect(badge, colorDe(p.fondoBadge));
            // The badge's 8.25-point font, made smaller when "99+" would not fit the badge here.
            QFont fuente(QStringLiteral("MS Sans Serif"));
            fuente.setPointSizeF(8.25);
            // The size goes down by half points from 8.25 to 7.75, 7.25 and so on, and stops at
            // 4.75 at the latest, even if the text is still too wide.
            while (fuente.pointSizeF() > 5 &&
                   QFontMetricsF(fuente).horizontalAdvance(p.textoBadge) > badge.width())
                fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
            pintor.setFont(fuente);
            pintor.setPen(colorDe(p.colorBadge));
            pintor.drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, p.textoBadge);
        }
    }
}

void UtilJix::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fijarTamano(width() * kTwipsPorPixel, height() * kTwipsPorPixel);
}

void UtilJix::mouseMoveEvent(QMouseEvent *event)
{
    const int i = itemEn(event->position().toPoint());
    // A hidden or disabled item counts as none, so moving onto it takes the mark off the previous
    // item.
    const bool disponible = i >= 0 && item(i).visible && item(i).enabled;
    CambiarHover(disponible ? i : -1);
    QWidget::mouseMoveEvent(event);
}

void UtilJix::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The item under the pointer at release is the one chosen, whichever item the press was
        // on.
        const int i = itemEn(event->position().toPoint());
        if (i >= 0)
            ElegirItem(i);
    }
    QWidget::mouseReleaseEvent(event);
}

void UtilJix::leaveEvent(QEvent *event)
{
    CambiarHover(-1);
    QWidget::leaveEvent(event);
}

void UtilJix::focusOutEvent(QFocusEvent *event)
{
    UserControl_LostFocus();
    QWidget::focusOutEvent(event);
}

bool UtilJix::event(QEvent *event)
{
    // Tips belong to items, not to the widget, so the request is answered here; over an item
    // without a tip, one still showing is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto *ayuda = static_cast<QHelpEvent *>(event);
        const int i = itemEn(ayuda->pos());
        if (i >= 0 && !item(i).tooltip.isEmpty())
            QToolTip::showText(ayuda->globalPos(), item(i).tooltip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
