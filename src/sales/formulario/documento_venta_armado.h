#pragma once
// The sales document built once from the form when the operator saves: the header boxes, the three
// line grids and the totals engine read here, each date and number once, into the typed document
// the save hands to its writers (sales/comun/documento_venta.h).
//
//   Ventas::DocumentoVenta d = Ventas::armaDocumentoVenta(form);          // the form's
//   Ventas::DocumentoVenta d = Ventas::armaDocumentoVenta(estado, cabecera, tareas, articulos, otros,
//                                                         totales);     // its parts, as a test holds them

#include "sales/comun/documento_venta.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <QString>

class clsTotales;
class FrmMvVadoza;
class GrillaFlex;

namespace Ventas {

// The form's delivery panel and switches, as the form holds them (the texts as shown).
struct EstadoCabecera {
    int ChkReparto = 0;                   // "&Incluir en Reparto": 0 unchecked, 1 checked, 2 grey
    QString txtReparto;                   // the delivery-run box (a run number or a trip's identifier)
    bool mPideNroReparto = false;         // setting "PideNroReparto" = SI: txtReparto is shown
    std::int16_t mIdReparto = 0;          // the run number of txtReparto or of a picked document
    bool mRemitoEnReparto = false;        // a picked delivery note already belongs to a run
    bool mRepartoPorRemito = false;       // the applied delivery note waits for a run
    QString mChofer;                      // driver code of the delivery
    QString mFechaEntrega;                // delivery date ("dd/mm/yyyy"); blank: the document's
    QString mDatosTransporte;             // carrier name in characters 1-100, address in 101-200
    QString mTransporte;                  // carrier code (a supplier code); empty for none
    QString lblDescVencimiento;           // caption of the due date under the sale condition
    int TbarImp1 = 0;                     // the print switch of the type pressed (1) or not (0)
    int TbarImp5 = 0;                     // the e-mail switch of the type pressed (1) or not (0)
    bool mModoFacturaElectronica = false; // the electronic-invoice launch mode
    bool mEnControladorFiscal = false;    // the sale condition's check sent it to the fiscal printer
    QString mIdCpteAnticipo;              // identifier of the advance invoice applied
    bool mBloqueoMarkUp = false;          // the order note is stored locked until approval
    bool mDevolucionEnComodato = false;
    QString mMoneda;                     // currency code of the document
    QString mViaje;                      // the trip key of "@VIAJE=" on the command line
    bool mDiferenciaConAplicado = false; // some line's quantity differs from its quantity to apply
    bool mFinalizarNP = false;           // finalise the origin order note although lines stay pending
    double mPIVA = 0;                    // the company's VAT rate (0 for VAT conditions 5 and 7)
    bool mPreciosFinales = false;        // "PreciosFinales" = SI: grid prices include VAT
    bool mFacturaNPPreparadas = false;   // "FacturaNPPreparadas" = SI
};

// The delivery date as the document holds it: none for a blank text, refused for a text that holds
// no date or one outside the years 1900 to 9999.
void fijaFechaEntrega(EntregaVenta &e, const QString &texto);

// The document from the form's parts. A header box the state lacks raises error 340 as the writers
// did; the perceptions' share comes from the totals engine over the three grids.
DocumentoVenta armaDocumentoVenta(EstadoVentas &f, const EstadoCabecera &c, GrillaFlex &tareas,
                                  GrillaFlex &articulos, GrillaFlex &otros, clsTotales &t);

// The totals of the document as the totals engine left them; percepcionPorLinea: each line's share
// of the perceptions and withholding shared among the lines.
void armaTotales(const clsTotales &t, Moneda percepcionPorLinea, TotalesVenta &v);

// The document of the form as it stands.
DocumentoVenta armaDocumentoVenta(FrmMvVadoza &form);

// The article lines of the grid (the rows with a code) with what the policy check reads of them, as
// the document holds them: row, code, description and policy code. For the check run while a price
// is typed, before any document is built.
QList<LineaArticuloVenta> lineasConPolitica(const GrillaFlex &articulos);

// The lote list and the quantity list of an article line: the distinct lotes of column 24 (case
// ignored, written as first met) and the sums of their quantities of column 25, each "|"-separated
// and enclosed in "|" ("|A|B|" and "|3|1,5|"); "|" and "|" when the line asks for lotes or serials
// but names none; both empty when it asks for neither and has no lote text.
void AgruparLotes(const GrillaFlex &grilla, QString &Lotes, QString &Cantidades, int Fila);

// The document's key shown in the header boxes SUCURSAL, NUMERO and LETRA: what the form does with
// the number taken once the save has returned, the one place it reaches the boxes. A box the state
// lacks raises error 340.
void MuestraNumero(EstadoVentas &f, const NumeroVenta &numero);

} // namespace Ventas
