#pragma once
// The drawing of a report's laid-out pages with Qt's print support: to a PDF file (QPdfWriter), to a
// system printer by name (QPrinter; a name the system does not know prints on its default printer;
// the port of the type's printer text is not used) and to a modal preview (QPrintPreviewDialog,
// shown through the dialog service). Texts are measured with the same fonts they are drawn in.
//
//   Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());   // OutputUi::instalar
//
// A printer that refuses the job raises ErrorVB 482 naming it. The printer itself is made by a factory
// (fijarFabricaImpresora), so a test can print to a PDF file in its place.

#include "output/reports/componente_reporte.h"

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace Reportes {

// The printer of a system printer's name (as ImpresoraDelSistema gives it).
using FabricaImpresora = std::function<std::unique_ptr<QPrinter>(const QString &nombre)>;
FabricaImpresora fijarFabricaImpresora(FabricaImpresora fabrica);

// The system printer a name stands for: the one of that name, else the default printer ("" when
// the system has none).
QString ImpresoraDelSistema(const QString &nombre);

// Draws one page on a painter whose device has `puntosPorMm` device pixels per millimetre.
void DibujaPagina(QPainter &p, const PaginaReporte &pagina, double puntosPorMm);

class SalidaReporteQt : public SalidaReporte {
public:
    void VistaPrevia(const DocumentoReporte &documento) override;
    void Imprimir(const DocumentoReporte &documento, const QString &impresora) override;
    bool EscribePdf(const DocumentoReporte &documento, const QString &ruta) override;
    MedidorReporte Medidor() const override;
};

} // namespace Reportes
