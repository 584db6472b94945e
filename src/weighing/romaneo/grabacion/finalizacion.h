#pragma once
// The finished state of a troop's romaneo and the frozen mark of a head:
//   - MensajeFinalizado: what the station shows for the troop (the "FAENA FINALIZADA" notice with
//     the end time and remnant, the end-time button, the automatic reading);
//   - ModificaFinalizacion: after an edited romaneo, the end time set when the complete heads reach
//     the declared ones and none is stored, cleared when they fall short;
//   - MarcaCongelado: a head marked frozen or not in its romaneo row and both its troop stock halves.

#include "platform/ado/ado.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace Romaneo {

// What the station applies after MensajeFinalizado; nothing changes when the troop row is missing.
struct EstadoFinalizado {
    bool hayTropa = false; // the troop row exists: apply the rest
    bool finalizada = false;
    bool avisoVisible = false;   // LblFinalizada
    QString aviso;               // its caption
    bool detenerTimer = false;   // Timer1 off
    bool botonVisible = false;   // CmdModifcarFechaFinRomaneo shown (edit mode)
    bool habilitarBoton = false; // ... and enabled (a finished troop in edit mode)
};

EstadoFinalizado MensajeFinalizado(const QString &tropa, double planilla, bool edita);

// The troop's complete heads compared with its declared heads; a failed update shows its error.
void ModificaFinalizacion(const QString &tropa, double planilla, int cabezasDeclaradas);
// The same inside the caller's transaction, `ahora` as the end time set; raises ErrorVB.
void AjustaFinalizacion(ADODB::Connection &cn, int tropa, double planilla, int cabezasDeclaradas,
                        const QDateTime &ahora);

// Marks the head of that sequence; each of the two updates shows its own error and the second runs
// after a failed first one. A troop number that is not a number changes nothing.
void MarcaCongelado(const QString &tropa, double planilla, double secuencia, bool congelado);

} // namespace Romaneo
