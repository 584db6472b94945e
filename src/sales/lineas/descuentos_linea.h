#pragma once
// The discount of an article line: the recall of the discount the customer got for the same article
// in an earlier document, and the discount limits in force set from the seller's record, the sale
// condition's limit and the settings. The limits are program-wide (ModGlobal::gMaxDto,
// gMaxDtoProforma, gDtoMaximoVendedor, gDtoMaximoCondicion); the forced-price check enforces them.
//
//   Ventas::establecerDescuento(g2, true, Ventas::validaDescuentoArticulo(gDB_Dll(), cuenta, "A1"));
//   Ventas::validaDescVendedor(rsVendedor, f.mValidacionFinal, f.FNTC(), cfg);

#include "sales/comun/arranque_ventas.h"

#include <QString>

class DB_Dll;
class GrillaFlex;
namespace ADODB {
class Recordset;
}

namespace Ventas {

// The customer's (account, trimmed) oldest stored line of the article (code, written to the width
// of article codes) with a discount, of any document type; within one date the line written last.
// Its discount, 0 when there is none.
double validaDescuentoArticulo(DB_Dll &db, const QString &cuenta, const QString &idArt);

// With the recall on (mDescuentoPorArticulos), a recalled discount D other than 0 goes into column
// 14 of the current row of MSFlexGrid2; 0 leaves the line's own discount.
void establecerDescuento(GrillaFlex &MSFlexGrid2, bool mDescuentoPorArticulos, double D);

// The limits from the seller's row (dto_maximo of V_TA_VENDEDORES): a Null leaves them as they are;
// a seller's limit lowers both limits only below a larger sale-condition limit; with neither limit
// gMaxDto goes back to "MaxDto". While the lines are validated again by program (revalidando) the
// settings cap the limits ("MaxDtoProforma" only on a proforma "FP"). cfg is the group "DATOS".
void validaDescVendedor(ADODB::Recordset &RsTmp, bool revalidando, const QString &FNTC,
                        const LectorAjuste &cfg);

} // namespace Ventas
