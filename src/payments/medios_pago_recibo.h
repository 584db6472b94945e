#pragma once
// The payment means of the receipt applied to a cash invoice or a proforma, summed by kind for the
// footer of its print ("Su pago: ..."): cash, card, cheque and any other kind, each with the
// description of the accounts used.
//
//   Moneda efectivo, tarjeta, otros, cheque;
//   QString dEfectivo, dTarjeta, dOtros, dCheque;
//   IMP_Recibos::ObtieneMediosDePagoRecibo(QStringLiteral("FC"), QStringLiteral("000100000042B"), efectivo,
//                                        tarjeta, dEfectivo, dTarjeta, dOtros, otros, dCheque, cheque);

#include "platform/moneda.h"

#include <QString>

namespace IMP_Recibos {

// The receipt is the "CBFP" (for an "FP") or "CBCT" (any other type) applied to the document; of
// several, the application with the lowest key. Its entry lines on accounts with a payment kind add
// on the debit side and subtract on the credit side: "EF" cash, "TJ" card, "CH" cheque, any other
// kind other. A kind's description is that of its last line's account when it matches (case
// ignored) the kind's first description, else "EFECTIVO", "TARJETA", "CHEQUE" or "OTROS". No
// receipt: zeros and empty descriptions. A failing read raises to the caller.
void ObtieneMediosDePagoRecibo(const QString &TC, const QString &IdComprobante, Moneda &Efectivo,
                               Moneda &Tarjeta, QString &DescEfectivo, QString &DescTarjeta,
                               QString &DescOtros, Moneda &Otros, QString &DescCheque, Moneda &Cheque);

} // namespace IMP_Recibos
