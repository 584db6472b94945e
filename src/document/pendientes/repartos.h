#pragma once
// The delivery runs of the sales form: the trip typed in txtReparto (DataField IDREPARTO) and
// whether the delivery note named in the applied-document fields is included in the runs. What an
// article of such a document still has to go out on the runs is ClsCmnCptes::CantRepartoPend.
//
//   QString mensaje;
//   bool error = false;
//   if (!Repartos::ValidaReparto(texto, mensaje, error, mIdReparto)) ...   // refused with mensaje
//   if (Repartos::RepartoPorRemito(anfitrion)) ...                         // the remito is in the runs
//
// The typed text and the document key reach the database only as bound values.

#include <cstdint>
#include <QString>

class AnfitrionCargaCpte;

namespace Repartos {

// The message of a trip that cannot stand.
inline const QString MensajeRepartoInvalido =
    QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");

// FrmMvVadoza.ValidaReparto: an empty text stands and leaves IdReparto alone. Otherwise the trimmed
// text must name a trip of type "VJ" in MV_VIAJES that is not annulled: a 13-character key gives the
// run number 0, a whole number gives that number. Anything else (an unknown or annulled trip, a text
// that is neither a key nor a whole number) sets lHayError and Mensaje and answers false. A failing
// query raises to the caller.
bool ValidaReparto(const QString &Campo, QString &Mensaje, bool &lHayError, std::int16_t &IdReparto);

// FrmMvVadoza.RepartoPorRemito: the delivery note whose key is in the header fields "ap_sucursal",
// "ap_numero" and "ap_letra" exists and its IdReparto is -1 or -2 (included in the runs). A missing
// note, or a null IdReparto, answers false without a word.
bool RepartoPorRemito(AnfitrionCargaCpte &anfitrion);

} // namespace Repartos
