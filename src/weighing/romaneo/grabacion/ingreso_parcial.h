#pragma once
// The partial intake of a troop still being weighed ("Ingreso Parcial"): every half carcass weighed
// so far that is not yet in the troop stock goes there under a new orden, those halves become one IR
// entry document (a row per category), and the troop is closed with the heads still unweighed as its
// remnant and the end time set; no live weight is written. Nothing weighed: the operator is asked
// whether to record the whole remnant ("rebaja") alone.
//
// One transaction: the troop row is locked first, then the troop stock, the IR document and the
// remnant are written together or not at all. A failure is shown after the rollback ("Aviso", or
// "Error" for the IR rows).
//
//   Romaneo::DatosIngresoParcial d{txtTropa, PlanillaActual, TotalRemanenteTropaPlanilla(...)};
//   if (Romaneo::IngresoParcial(d).grabado) ...

#include <QString>

namespace Romaneo {

struct DatosIngresoParcial {
    QString tropa;       // the troop number box, as typed
    double planilla = 0; // the loaded troop's sheet
    int remanente = 0;   // heads declared less the troop's romaneo rows; may be 0 or negative
};

struct ResultadoIngreso {
    bool grabado = false; // the remnant was stored, with the stock of the halves when there were any
    int orden = 0;        // the orden of the halves added (0 when none was)
    int medias = 0;       // the halves added to the troop stock under that orden
    QString numeroIR;     // empty when no half was added
    QString falla;        // the first error's description; nothing was written
};

ResultadoIngreso IngresoParcial(const DatosIngresoParcial &d);

} // namespace Romaneo
