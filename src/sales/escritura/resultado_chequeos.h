#pragma once
// What the checks of a save derive once per run and the writers after them read as they left it: the
// fiscal period of the document date, the motive's description, the type's flags (entry, stock, VAT
// book), the applied document's type and the exempt VAT-book column of the articles' non-taxed net.
// The save's working state is one (EstadoGrabacion); the accounting stage (through its document,
// DocumentoAsiento::chequeos) and the receipt of a cash sale read the save's own, never a copy.

#include <QString>

namespace Ventas {

struct DocumentoVenta;

// The customer's VAT condition of the document as its rows and its entry are written: the code in
// four characters.
QString CondIvaGrabacion(const DocumentoVenta &d);

struct ResultadoChequeos {
    bool ArtExentoaNoGrav = false; // the articles' non-taxed net goes to the exempt VAT-book column
    QString DescMotivo;            // description of the sales motive
    QString AP_TC;                 // the applied document's type
    int gPeriodoEjercicio = 0;     // fiscal period of the document date
    bool DescargaStock = true, GeneraAsientoVadoza = false, AfectaLibroDeIVA = true;
};

} // namespace Ventas
