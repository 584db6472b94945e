#pragma once
// The finished status of the status catalogue (V_TA_STATUS): the code of the status whose type is
// "F", the one a closed work order and its task lines get.
//
//   const QString finalizado = ModGlobal::ObtieneEstadoFinalizado(); // e.g. "   3"; "" when none

#include <QString>

namespace ModGlobal {

// The code, trimmed, of the first catalogue row whose type, trimmed, is "F"; "" when none is. A
// failed read raises ErrorVB to the caller.
QString ObtieneEstadoFinalizado();

} // namespace ModGlobal
