#pragma once
// ModGlobal::gAlicuotaPercepcionIB: the gross-income perception rate of the current customer, as
// the sales form obtained it (the online query or the register files), as text; empty when there is
// none. When it is not empty the totals engine takes it, read as an amount ("2,5" is 2.5 percent),
// in place of the rate of the customer's perception code in V_TA_PERCEPCION.
//
//   ModGlobal::gAlicuotaPercepcionIB = QStringLiteral("2,5");   // the customer's rate
//
// The customer conditions of the sales form keep it up to date (some call it gAlicuotaPercepcionIIBB).

#include <QString>

namespace ModGlobal {

extern QString gAlicuotaPercepcionIB;

} // namespace ModGlobal
