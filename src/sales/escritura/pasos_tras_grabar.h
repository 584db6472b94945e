#pragma once
// The steps that follow the commit of a sales document's save, in their order: an order note
// replayed on the point-of-sale server; a credit note's offer to free what the applied document had
// taken; the edit record of the document closed with its total; a transaction left open rolled back;
// the fiscal print (with the entry and the receipt brought to the printer's amounts when it printed
// others, and the annulment of the document when it refused it); the picked supplier's stock
// movement marked as controlled; the order copied to the central server; the discount coupons; the
// progress-certificate prices of a quote; then the clean-up and the printing of the document and its
// receipt, and the prepared order finished. Each step stands on its own: what fails here never
// undoes the stored document. An electronic document comes here only once authorised, and goes
// neither to the fiscal printer nor to the printing.
//
//   // in the save, once its transaction committed:
//   Ventas::PasosTrasGrabar(estado, grabacion, AP_TC, AP_SucNroLetra);
//   if (estado.mHayError) ...   // the fiscal printer refused it: the document was annulled
//
// What the steps read of the form is in GrabacionVentas::tras (EstadoTrasGrabar, tras_grabar.h):
// the fiscal flag, the trip, the picked movement, the totals object, the sale's entry and the
// receipt's payment totals; the routines of other subsystems are its services.

#include "platform/moneda.h"

#include <QString>
#include <QStringList>

namespace Ventas {

struct GrabacionVentas;
struct EstadoTrasGrabar;

// Runs the steps for the document g saved, under the number it took (g.documento.numero) and its
// base type. AP_TC and AP_SucNroLetra: the document it applied to, as the save wrote it. A step that
// raises goes to the shared error dialog ("ACTUALIZAR DATOS"): Retry runs it again, Ignore goes on,
// any other answer ends the steps; the save still counts as done. g.mHayError is set only by a
// fiscal refusal.
void PasosTrasGrabar(GrabacionVentas &g, const QString &AP_TC, const QString &AP_SucNroLetra);

// The discount handed to the fiscal printer: the general discount, or that discount with its taxes
// (DescuentoConIVA) for the types "TK", "TKFC", "FC", "NC", "ND" or the letter "B", when it is above
// 0 and the letter is not "A".
Moneda DescuentoFiscal(const QString &TC, const QString &Letra, Moneda Descuento, Moneda DescuentoConIVA);

// The statements that bring a saved document's entry and receipt to the amounts the fiscal printer
// printed, run as one transaction: the entry deleted and built again from the adjusted totals (the
// document's currency and rate); with a receipt, its customer line and its application grown by the
// difference of the totals and one rounding line on "CompraCuentaRedondeo" (else
// "CuentaDesCuentosOtorgados"), "D" for a positive difference, "H" for a negative one. False when
// the entry could not be built or the batch failed: nothing of it stays, the operator was told and
// the document has an "ER" action row.
bool AjustaImportesFiscales(GrabacionVentas &g, EstadoTrasGrabar &t, const QString &TC,
                            const QString &SucNroLetra, Moneda TotalAntes);

} // namespace Ventas
