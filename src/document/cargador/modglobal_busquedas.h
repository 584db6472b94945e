#pragma once
// The business lookups of the document core: an article by whatever an operator types or scans for
// it (its code, bar codes, supplier codes, quantity and lot prefixes, scale labels) and an account by
// its code.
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

#include "document/cargador/modglobal_cuentas.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <cstdint>
#include <QString>

namespace ModGlobal {

// The scale-label layout (the setting "TIPOEAN" as stored, one blank when missing) and the decimals
// of label amounts and quantities ("DECIMALESEAN", trimmed): the sales form stores them when it
// loads; both are empty until then.
extern QString gTipoEAN;
extern QString gDecimalesEAN;

// Turns what an operator typed or scanned into an article's row of V_MA_ARTICULOS: its article
// code (stored right-aligned in 25 characters), one of its bar codes (codigobarra, CODIGOBARRADUN,
// CODIGOBARRA1 to CODIGOBARRA4, compared as scanned), a supplier's code of it (with a supplier
// account: through the purchase list given, else CodigoArtProveedor), a quantity before "*"
// ("3*12345", read as the operator's numbers are), a lot before the letter "A" ("12A345", with the
// automatic lots on) and the scale labels of the layout gTipoEAN (code, then weight, quantity or
// amount). True when found: Codigo holds the article's IdArticulo (trimmed) and Rs is left on its
// row, which carries IDUNIDAD a second time as UDBASE and, last, the unit of the bar code that
// matched (or the article's own) under the name IDUNIDAD. Codigo, Cantidad, Importe and Lote keep
// what the prefixes and the label made of them even when nothing is found; UdBase is the row's
// UDBASE; Descripcion is set only from a row. CodigoPrimero (the form's "Cod.Barra" box) tries the
// code as article code and main bar code before reading it as a label, and comes back false for a
// code of three characters or fewer. A blank code answers false and touches nothing.
// Business-unit rule: with the setting RazonSocialPorUneg on, in one of the sales programs
// (ModGlobal::programasVentas), for a TipoComprobante other than "FP", "NCFP" and "NP", an article
// whose idTipo (trimmed) is not the user's business unit (gUnidadNegocio, trimmed) is handled by
// UnidadNegocio: 0 shows "Este articulo pertenece a una unidad de negocio distinta a la
// seleccionada" (OK) and answers false; 1 becomes 2 and the answer is true; any other value answers
// true. A failing query goes to the error handler under "ExisteArticulo": Retry runs it again,
// Ignore goes on, anything else answers false. SoloLectura false opens the rows writable.
bool BuscaArticuloPorCodigo(QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool &CodigoPrimero,
                            QString &Descripcion, const QString &CuentaProveedor, QString &UdBase,
                            const QString &ListaPrecios, double &Cantidad, Moneda &Importe, QString &Lote,
                            const QString &TipoComprobante, std::int16_t &UnidadNegocio);

// The same for callers that hand a stored code and read only the row: Opcion1 is SoloLectura, Texto2
// the supplier account and Texto4 the price list; the code is always tried code-first (Opcion2 is
// kept for the callers), so a stored code with the shape of a scale label still names its article.
// Cantidad and Importe (when given) receive what the code carried; *UnidadNegocio as above (0 when
// none is given).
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

} // namespace ModGlobal
