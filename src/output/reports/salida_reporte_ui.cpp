/*
 * Paints laid-out pages, whose boxes are in millimetres, onto a printer, a preview or a PDF file.
 * The three outputs share DibujaPagina and differ only in the device and in its dots per
 * millimetre, so a page looks alike on each. The measurer handed to the layout uses the same font
 * function as the drawing; changing one without the other would make texts miss their boxes.
 */
#include "output/reports/salida_reporte_ui.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintPreviewDialog>
#include <QScreen>

namespace Reportes {

namespace {

// While empty, printers are made from the system's printer information.
KD_GLOBAL(FabricaImpresora, g_fabricaImpresora);

QFont fuente(double tamano, bool negrita)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(tamano);
    f.setBold(negrita);
    return f;
}

std::unique_ptr<QPrinter> impresora(const QString &nombre)
{
    if (g_fabricaImpresora)
        return g_fabricaImpresora(nombre);
    const QPrinterInfo info = QPrinterInfo::printerInfo(nombre);
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Zero margins and full-page mode put the origin at the paper's corner, so box positions count
// from there. Must run before a painter begins on the printer.
void prepararPagina(QPrinter &p, const DocumentoReporte &d)
{
    p.setPageSize(QPageSize(QSizeF(d.ancho, d.alto), QPageSize::Millimeter));
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    p.setFullPage(true);
    p.setDocName(d.titulo);
}

bool dibujar(QPrinter &p, const DocumentoReporte &d)
{
    QPainter pintor;
    if (!pintor.begin(&p))
        return false;
    // Dots per inch over 25.4: a 1200 dpi printer gives about 47.2 dots per millimetre.
    const double porMm = double(p.resolution()) / 25.4;
    for (qsizetype i = 0; i < d.paginas.size(); ++i) {
        // Beginning the painter already opens the first page, so a new one is asked for only from
        // the second on.
        if (i > 0)
            p.newPage();
        DibujaPagina(pintor, d.paginas[i], porMm);
    }
    return pintor.end();
}

} // namespace

// Returns the factory that was in place, so that a caller can put it back afterwards.
FabricaImpresora fijarFabricaImpresora(FabricaImpresora fabrica)
{
    std::swap(g_fabricaImpresora, fabrica);
    return fabrica;
}

QString ImpresoraDelSistema(const QString &nombre)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nombre.trimmed());
    if (!nombre.trimmed().isEmpty() && !info.isNull())
        return info.printerName();
    return QPrinterInfo::defaultPrinterName();
}

void DibujaPagina(QPainter &p, const PaginaReporte &pagina, double puntosPorMm)
{
    for (const ElementoPagina &e : pagina.elementos) {
        const QRectF caja(e.caja.x() * puntosPorMm, e.caja.y() * puntosPorMm, e.caja.width() * puntosPorMm,
                          e.caja.height() * puntosPorMm);
        // An image excludes the box and the text of the same element. Data that cannot be decoded
        // draws nothing and the page goes on.
        if (!e.imagen.isEmpty()) {
            const QImage imagen = QImage::fromData(e.imagen);
            if (!imagen.isNull())
                p.drawImage(caja, imagen);
            continue;
        }
        // The pen and brush are restored so that they do not carry over to the texts drawn next.
        // The line is 0.3 mm thick on any device.
        if (e.recuadro) {
            p.save();
            p.setPen(QPen(Qt::black, 0.3 * puntosPorMm));
            p.setBrush(Qt::NoBrush);
            p.drawRect(caja);
            p.restore();
            if (e.texto.isEmpty())
                continue;
        }
        p.setFont(fuente(e.tamano, e.negrita));
        const Qt::Alignment alineacion = e.alineacion == Alineacion::Centro    ? Qt::AlignHCenter
                                         : e.alineacion == Alineacion::Derecha ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
        // There is no word wrap here, so a text breaks only at line breaks it already contains.
        // One longer than its box runs over the edge instead of being cut.
        p.drawText(caja, int(alineacion | Qt::AlignVCenter | Qt::TextDontClip), e.texto);
    }
}

void SalidaReporteQt::VistaPrevia(const DocumentoReporte &documento)
{
    QPrinter printer(QPrinter::HighResolution);
    prepararPagina(printer, documento);
    QPrintPreviewDialog dialogo(&printer);
    dialogo.setWindowTitle(documento.titulo);
    // The dialog may ask for painting several times, so the pages are drawn afresh on each
    // request. Capturing by reference holds because the dialog is destroyed before the document.
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested,
                     [&documento](QPrinter *p) { dibujar(*p, documento); });
    Dialogos::MostrarModal(&dialogo);
}

void SalidaReporteQt::Imprimir(const DocumentoReporte &documento, const QString &nombre)
{
    std::unique_ptr<QPrinter> p = impresora(ImpresoraDelSistema(nombre));
    prepararPagina(*p, documento);
    if (!dibujar(*p, documento))
        throw ErrorVB(482, QStringLiteral("No se puede imprimir en la impresora %1").arg(p->printerName()));
}

bool SalidaReporteQt::EscribePdf(const DocumentoReporte &documento, const QString &ruta)
{
    QPdfWriter w(ruta);
    w.setResolution(300);
    w.setPageSize(QPageSize(QSizeF(documento.ancho, documento.alto), QPageSize::Millimeter));
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    w.setTitle(documento.titulo);
    QPainter pintor;
    if (!pintor.begin(&w))
        return false;
    const double porMm = 300.0 / 25.4;
    for (qsizetype i = 0; i < documento.paginas.size(); ++i) {
        if (i > 0)
            w.newPage();
        DibujaPagina(pintor, documento.paginas[i], porMm);
    }
    // end() completes the file, so its existence is checked only after it succeeds.
    return pintor.end() && QFile::exists(ruta);
}

// Gives widths in millimetres: the advance in pixels over the screen's dots per inch, times 25.4,
// so 96 pixels at 96 dpi are 25.4 mm. The resolution is copied into the function, which can
// therefore outlive this object.
MedidorReporte SalidaReporteQt::Medidor() const
{
    double dpi = 96;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        dpi = s->logicalDotsPerInch();
    return [dpi](const QString &texto, double tamano, bool negrita) {
        return QFontMetricsF(fuente(tamano, negrita)).horizontalAdvance(texto) * 25.4 / dpi;
    };
}

} // namespace Reportes
