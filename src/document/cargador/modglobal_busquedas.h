#pragma once
// The business lookups that the document core needs before the customers-and-lookups library is
// there: an article by its code and an account by its code. They keep the names and arguments
// under which the lookups library offers them, so that library completes them here (bar codes,
// supplier and price-list codes, quantity prefixes, scale labels) without touching the callers.
//
//   ADODB::Recordset art;
//   std::int16_t unidad = 0;
//   if (ModGlobal::BuscaArticuloPorCodigo(ToziJix2::CodigoFormateado(codigo, 25), art, true, false,
//                                         {}, {}, {}, {}, nullptr, nullptr, {}, {}, &unidad))
//       impuestos = art.Fields(QStringLiteral("Impuestos")).Value();   // the caller closes art
//
//   ADODB::Recordset cta;
//   if (ModGlobal::ExisteCuenta(QStringLiteral("4110 "), cta, true, false) &&
//       !cta.Fields(QStringLiteral("Titulo")).Value().CBool()) ...

#include "platform/ado.h"
#include "platform/moneda.h"

#include <cstdint>
#include <QString>

namespace ModGlobal {

// Whether the code names an article of V_MA_ARTICULOS; Rs is left open on its row (read-only,
// forward-only) for the caller to read and close. The code is compared as stored (article codes
// right-aligned in 25 characters). The two flags, the four texts, Cantidad, Importe and the text
// before the type belong to the lookup's other code forms and do not change this search; Cantidad
// and Importe are left alone.
// Business-unit rule: with the setting RazonSocialPorUneg on, in one of the sales programs
// (ModGlobal::programasVentas), for a TipoComprobante other than "FP", "NCFP" and "NP", an article
// whose idTipo (trimmed) is not the user's business unit (gUnidadNegocio, trimmed) is handled by
// *UnidadNegocio: 0 (or none given) shows "Este articulo pertenece a una unidad de negocio distinta
// a la seleccionada" (OK) and answers false; 1 becomes 2 and the answer is true; any other value
// answers true. Errors of the query reach the caller.
bool BuscaArticuloPorCodigo(const QString &Codigo, ADODB::Recordset &Rs, bool Opcion1 = true,
                            bool Opcion2 = false, const QString &Texto1 = QString(),
                            const QString &Texto2 = QString(), const QString &Texto3 = QString(),
                            const QString &Texto4 = QString(), double *Cantidad = nullptr,
                            Moneda *Importe = nullptr, const QString &Texto5 = QString(),
                            const QString &TipoComprobante = QString(),
                            std::int16_t *UnidadNegocio = nullptr);

// Whether the business-unit rule above applies to a lookup for a document of that type (the setting,
// the program and the type); when it does not, the lookup never changes *UnidadNegocio.
bool ReglaUnidadNegocioAplica(const QString &TipoComprobante);

// Whether MA_CUENTAS has a row whose Codigo (CodigoOpcional with PorCodigoOpcional, and then Codigo
// when no account has that short code) equals the code (trailing blanks and case ignored, as the
// database compares); Rs is left open on it for the caller, read-only with SoloLectura. Errors of
// the query reach the caller.
bool ExisteCuenta(const QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura = true,
                  bool PorCodigoOpcional = false);

} // namespace ModGlobal
