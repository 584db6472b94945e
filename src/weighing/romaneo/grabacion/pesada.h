#pragma once
// The head row of a weighing: a new head, or the second half of the head of its sequence, written in
// one transaction under the lock of the sheet (whose heads the sequences number) and of the troop row;
// a half already weighed, or a sequence another troop of the sheet holds, is refused, never written
// over. A seized half holds 0.1 kg in place of its weight.
//
//   Romaneo::CabezaPesada c{41, 7, 1, 12, Moneda::desdeTexto(QStringLiteral("115,5")), {}, ...};
//   if (!Romaneo::GrabaCabeza(c))   // the failure was shown after the rollback
//       return;

#include "platform/moneda.h"

#include <QString>

namespace Romaneo {

// The grading of a bovine head (the dialog "Datos Adicionales"); an ovine head takes teeth 0 and the
// rest empty.
struct Clasificacion {
    int dientes = 0;
    QString conformacion;
    int contusiones = 0;
    int terminacion = 0;
};

struct CabezaPesada {
    int tropa = 0;
    double planilla = 0;
    int orden = 0;
    int secuencia = 0;
    Moneda kgd, kgi; // the half weighed (an ovine head: its weight left and 0.0001 right)
    QString categoria;
    Clasificacion clasificacion;
    bool congelado = false;
    bool decomisar = false;
};

// Writes the head row; false when the database refused it (nothing stays written and the failure's
// description was shown, titled "Aviso").
bool GrabaCabeza(const CabezaPesada &c);

} // namespace Romaneo
