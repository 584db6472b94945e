#pragma once
// The code proposed for a new customer account: the prefix, then one more than the highest number
// that follows the prefix among the customer codes that begin with it, with leading zeros up to
// the length of a full account code of the chart of accounts (the settings "Digitos_Capitulo" to
// "Digitos_SubCuenta"; the first level without digits ends the code there).
//
//   QString codigo = Ventas::UltimoClienteProveedor(QStringLiteral("CL")); // "CL000042"
//
// The prefix reaches the database only as a value, its LIKE wildcards escaped: "%", "_" and "["
// in it match themselves.

#include <QString>

namespace Ventas {

// FrmMvVadoza.UltimoClienteProveedor: the next customer code for the prefix Titulo (kept as
// passed; its trimmed length counts as the prefix's). Errors (a prefix longer than the code, a
// failed query) go to the general error handler under "UltimoClienteProveedor" (Retry, Ignore,
// Abort); the result is "" unless the last step completed.
QString UltimoClienteProveedor(const QString &Titulo);

} // namespace Ventas
