#pragma once
// Storing an edited romaneo ("Confirmar Modificacion"): the weights and categories of the grid of
// weighed heads go back into the romaneo, the troop stock of the troop and sheet is rebuilt for every
// half that no delivery note took (under the troop's OrdenPlanilla), and its IR document is written
// anew for all its halves in troop stock; a troop whose complete heads reach its declared heads is
// reopened and closed again, and its end time brought into line.
//
// One transaction: the troop row is locked first, the closing joins it, and the edit is stored whole
// or not at all; a failure is shown after the rollback (critical, "Aviso"). The progress notice
// shows the rows as they are written; the caller closes it.
//
//   Romaneo::DatosModificacion d{txtTropa, PlanillaActual, cabezas, TipoMatadero, filasDeLaGrilla};
//   if (Romaneo::ConfirmaModificacion(d).grabado) ...   // "Modificado correctamente!"

#include <QList>
#include <QString>

namespace Romaneo {

// One row of the grid of weighed heads as its cells hold it.
struct FilaEditada {
    QString sec;       // "Sec"; empty on a row added by Insert
    QString categoria; // the code, " - " and the description
    QString kgi, kgd;  // "kg. I" and "kg. D"
};

struct DatosModificacion {
    QString tropa;             // the troop number box, as typed
    double planilla = 0;       // the loaded troop's sheet
    int cabezasDeclaradas = 0; // the heads label
    QString tipoMatadero;      // the article type of a category the closing creates
    QList<FilaEditada> filas;
};

struct ResultadoModificacion {
    bool grabado = false;
    bool cerradaOtraVez = false; // the troop was complete: its end time was cleared and it was closed
    QString numeroIR;            // the edit's IR document (empty without halves in troop stock)
    QString falla;               // the first error's description; nothing was written
};

ResultadoModificacion ConfirmaModificacion(const DatosModificacion &d);

} // namespace Romaneo
