#pragma once
// The pick list of the payment-means accounts that the logged-in user may take payments on (F5 in
// the account cell of the totals dialog's payment grid). MA_CUENTAS_USUARIOS lists the accounts
// allowed to a user key (gUsuarioLogeado); a user without rows there is not restricted and sees
// every account with a payment kind. Another list may be installed in place of this one
// (fijarConsultaCuentasMedioDePago); with none installed this one answers.
//
//   const QString corto = ModGlobal::ConsultaCuentasMedioDePago();   // "" when nothing was chosen

#include <functional>
#include <QString>

namespace ModGlobal {

// The chosen account's short code (CodigoOpcional), "" when the operator chose none. Database
// errors are not trapped here: they reach the caller.
QString ConsultaCuentasMedioDePago();

// The list this module builds, whatever is installed.
QString ConsultaCuentasMedioDePagoPropia();

// Installs another list (an empty function restores this module's); returns the one it replaces.
using ConsultaCuentasMP = std::function<QString()>;
ConsultaCuentasMP fijarConsultaCuentasMedioDePago(ConsultaCuentasMP consulta);

} // namespace ModGlobal
