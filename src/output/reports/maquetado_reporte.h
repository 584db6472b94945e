#pragma once
// The pages of one report run, laid out without widgets: the template's bands filled with the
// formulas, the rows and the images of the run, placed in millimetres on pages of the template's
// size. Texts are measured through the injected measurer (the drawing side's font metrics; a fixed
// width per character in tests), so a wrapped text takes the lines its font needs.
//
//   Reportes::DatosReporte datos;
//   datos.formulas.insert(QStringLiteral("NOMBREEMPRESA"), QStringLiteral("L'Amour SA"));
//   datos.filas = ...;                                   // "TABLE.COLUMN" -> value, in order
//   Reportes::DocumentoReporte d = Reportes::MaquetaReporte(plantilla, datos,
//   Reportes::medidorFijoReporte()); d.paginas[0].elementos[0].texto                      // "L'Amour SA"
//
// A new document (TC and IdComprobante of the main table) starts a new page; each page repeats the
// heading of its document, and the footing closes the document's last page. A detail that goes on
// to another page closes the page with the template's carry-over band and opens the next one with
// it, under the heading. Rich-text values print as their text.

#include "output/reports/plantilla_reporte.h"
#include "platform/valor.h"

#include <functional>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace Reportes {

// The width in millimetres of a text in a font of that size (points), bold or not.
using MedidorReporte = std::function<double(const QString &texto, double tamano, bool negrita)>;
// Every character 0.2 mm per point of its size wide (a 10-point character is 2 mm).
MedidorReporte medidorFijoReporte();

struct ElementoPagina {
    QRectF caja; // millimetres from the page's top left corner
    QString texto;
    QByteArray imagen; // an image file's bytes (PNG, JPEG) instead of a text
    double tamano = 9;
    bool negrita = false;
    bool recuadro = false; // the box is drawn around (or without) the text
    Alineacion alineacion = Alineacion::Izquierda;
};

struct PaginaReporte {
    QList<ElementoPagina> elementos;
};

struct DocumentoReporte {
    double ancho = 210, alto = 297; // millimetres
    QString titulo;                 // the preview window's: the document printed, or the report's name
    QString archivo;                // the report file's name
    QList<PaginaReporte> paginas;
    // Every text of every page, in order (for the HTML export's and the tests' reading).
    QStringList textos() const;
};

// One row of the run: "TABLE.COLUMN" (upper case) -> value.
using FilaReporte = QHash<QString, Valor>;

struct DatosReporte {
    QHash<QString, QString> formulas; // by upper-case name
    QList<FilaReporte> filas;
    // The images of each document: "TC|IDCOMPROBANTE|COLUMN" (trimmed, upper case) -> bytes.
    QHash<QString, QByteArray> imagenes;
    QStringList subinformes; // the sub-report names of the run (upper case), in order
    // The rows of the sub-reports with rows of their own: by name, one list per row of `filas`.
    QHash<QString, QList<QList<FilaReporte>>> filasSubinformes;
};

DocumentoReporte MaquetaReporte(const PlantillaReporte &plantilla, const DatosReporte &datos,
                                const MedidorReporte &medidor);

// The text of a value as printed: a rich-text (RTF) value gives its plain text.
QString TextoImpreso(const Valor &valor);
// The plain text of an RTF text (read by Rtf::Leer; tabs as blanks, blanks around trimmed,
// "\par" a line break); any other text as it is.
QString TextoDeRtf(const QString &rtf);

// The key of a document's image in DatosReporte::imagenes.
QString ClaveImagen(const QString &tc, const QString &idComprobante, const QString &columna);

// A number as it prints: the regional decimal comma, no thousands separator, no trailing zeros
// ("10.5" and "10,50" give "10,5"); a text that is not a number stays as it is.
QString NumeroImpreso(const QString &texto);
// A date as a template's "formato": "fecha" prints it: dd/mm/yyyy, whatever form it is stored in
// ("2026-12-31" or "31/12/2026 08:00"); a text that is no date is printed as it is.
QString FechaImpresa(const QString &texto);

// The line height of a text of that size, in millimetres.
double AltoLinea(double tamano);

} // namespace Reportes
