#pragma once
// The warehouse a new document of the logged-in user takes, and whether a warehouse may be used in a
// business unit. Both only read: the settings "DEPOSITO_CENTRODISTRIBUCION", "DepositoDefault" and
// "UNEGOCIO", the user's row of TA_USUARIOS, the business unit's row of V_TA_UnidadNegocio and the
// warehouses of V_TA_DEPOSITO. Codes are compared trimmed and without regard to case, and reach the
// database bound, in their stored form.
//
//   QString usuario = ModGlobal::gUsuarioLogeado, motivo;
//   bool noModifica = false;
//   const QString deposito = ModGlobal::ObtieneDepositosUsuario(usuario, false, motivo,
//   noModifica).trimmed(); if (!ModGlobal::DepositoPerteneceUnidadNegocio(unidad, deposito)) ...

#include "db/db_dll.h"

#include <QString>

namespace ModGlobal {

// The warehouse for the user (a name that is in no row reads an empty warehouse and unit). The unit
// is the user's, or the setting "UNEGOCIO" when the user has none. A unit whose DEPOSITOSASOCIADOS is
// not null answers it (IDDEPOSITODIF with Diferencias), and only then sets Motivo to its
// MOTIVOPARADIFERENCIAS and NoModifica to the negation of MODIFICADIFERENCIAS (true when that is
// null). Otherwise the unit's warehouses are walked in code order: the distribution centre wins, the
// user's own warehouse wins, the default warehouse is noted; without a winner the last one counts, and
// the default warehouse, when the unit holds it, replaces any answer but the distribution centre. An
// empty answer gives the user's own warehouse. The code comes back as stored (untrimmed).
QString ObtieneDepositosUsuario(const QString &Usuario, bool Diferencias, QString &Motivo, bool &NoModifica,
                                DB_Dll &db = gDB_Dll());

// False for a warehouse V_TA_DEPOSITO does not hold; true for one without business unit (it belongs
// to every unit); otherwise whether its unit is the one given.
bool DepositoPerteneceUnidadNegocio(const QString &UnidadNegocio, const QString &IdDeposito,
                                    DB_Dll &db = gDB_Dll());

} // namespace ModGlobal
