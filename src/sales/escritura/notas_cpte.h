#pragma once
// The satellite rows of a saved sales document that follow its header and lines in the save script:
// the notes of the other-concept lines (V_MV_CPTE_OBSERV, kind "OC") with the advance invoice's note,
// the chequebooks sold on the document marked as used (v_mv_bonos), the document's action row
// (V_MV_CPTEACCIONES) and its stock movements. Each step appends to the save's statement list and
// executes nothing; values enter the text only through the column-value list or DB_Dll::SQLValue.
// SalidaConMensaje is the common stop of a save refused with a message.
//
//   Ventas::ValoresGrabacion v;                       // the save's working values
//   v.TC = QStringLiteral("FC"); v.IdComprobante = QStringLiteral("000100000045A");
//   Ventas::EstadoNotas e;
//   e.conceptos = documento.otrosConceptos; e.mImporteFCAnticipo = totales.mImporteFCAnticipo;
//   Ventas::AgregaObservacionesConceptos(v, e, script);
//   // script: ..., "INSERT INTO V_MV_CPTE_OBSERV (TC,IdComprobante,...,secuencia) VALUES ('FC',...,1)",
//   //          "", "", ...
//   Ventas::AgregaAccionComprobante(v, documento, cmn, script);
//   if (!Ventas::AgregaMovimientosStock(v, documento, estado, e, script)) return; // estado.mHayError is set

#include "document/servicios/clscmncptes.h"
#include "platform/moneda.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/operador_grabacion.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace Ventas {

// The working values of one save that its statement steps share; the save prepares them once.
struct ValoresGrabacion {
    QString TC;                                   // the document type code ("FC", "NC")
    QString IdComprobante;                        // point of sale (4), number (8), letter (1)
    QString IdComplemento = QStringLiteral("0");  // the document itself
    QString Cuenta;                               // the header field CUENTA, trimmed
    Moneda Cotiza = Moneda(1);                    // exchange rate; 1 in the local currency
    QString mMonedaCpte = QStringLiteral("   1"); // currency code in its stored form
    bool lEsAlta = false;                         // the save adds a new document
    bool lEsModificacion = false;                 // the save rewrites a stored one
};

// What the note, voucher and stock steps read of the sales form beyond its header.
struct EstadoNotas {
    QList<ConceptoVenta> conceptos;      // the other-concept lines (the notes and vouchers)
    Moneda mImporteFCAnticipo;           // the advance invoice's amount discounted (totals)
    QString mIdCpteAnticipo;             // that advance invoice's identifier; empty when none
    bool AutoFacturaAdicionales = false; // invoiced automatically from a work order's extra tasks
    bool AutoFacturaAgregaOT = false;    // the work order is added to the invoice
    int ChkReparto = 0;                  // "&Incluir en Reparto": 0 cleared, 1 ticked, 2 grey
    bool mDevolucionEnComodato = false;  // launch mode "DevolucionEnComodato"
    bool mDescargaStockxReparto = false; // "DescargaStockxReparto" = SI
    QString mMotivoStockDefault;         // the form's default stock motive
    // The import dispatch data of the lot entered on an incoming line (the quantity cell's).
    QString mLoteDespacho, mLoteAduana, mLoteOrigen;

    // The stock update in statement mode; unset: ClsCmnCptes::ActualizaStock of a fresh instance.
    std::function<void(ClsCmnCptes::ArgumentosStock &a)> ActualizaStock;
    // Where the stock update's messages go (text, title, icon); the save sets it so that they are
    // shown at the right moment. Unset: a message box at once.
    std::function<void(const QString &texto, const QString &titulo, int icono)> AvisoStock;
};

// The note rows and voucher updates of the other-concept lines. For each line: a note when its detail
// is not empty, then the voucher update when its free text, trimmed, is neither empty nor "0" nor a
// received voucher's key ("IDBONO|date"), its class is not "MUTUAL" and neither automatic-invoicing
// flag is set. After the lines, with an advance amount above 0, the advance invoice's note, numbered
// one past the last line's row (1 without lines).
void AgregaObservacionesConceptos(const ValoresGrabacion &v, const EstadoNotas &e,
                                  ADODB::Guion &ListaDeSentencias);

// One note row (Tipo_Obs "OC", secuencia = the line's row) with its values bound, then two empty
// elements. Observacion is the detail trimmed (apostrophes kept; the word NULL in any case is a Null),
// Importe and Importe_S_IVA the line's amounts. IdTipoBono and IdBono are Null for a line marked
// "MUTUAL", "RMS", "OTS" or "PRS" (case ignored) or without a voucher type / number; IdBono is left out
// under an automatic-invoicing flag, and of a received voucher's key only the number before "|" is kept.
void AgregaObservacionConcepto(const ValoresGrabacion &v, const EstadoNotas &e, const ConceptoVenta &c,
                               ADODB::Guion &ListaDeSentencias);

// The advance invoice's note "** Factura de Anticipo: <id> Importe: <amount>", numbered Fila, amounts
// 0, both voucher columns Null.
void AgregaObservacionAnticipo(const ValoresGrabacion &v, const EstadoNotas &e, int Fila,
                               ADODB::Guion &ListaDeSentencias);

// Marks the chequebook of line c as sold on this document: "UPDATE v_mv_bonos SET TC=<type> ,
// IDCOMPROBANTE=<identifier>  WHERE IDTIPOBONO=<its class in the code form> AND IDBONO=<its free text>",
// every value bound: the type as a quoted text, the number as a whole number (a number that is not
// one compares with Null and marks no chequebook). Appended into the list's last element, the list
// grown by one.
void AgregaImputacionBono(const ValoresGrabacion &v, const ConceptoVenta &c, ADODB::Guion &ListaDeSentencias);

// The document's action row ('A' new, 'M' rewritten) as ClsCmnCptes::ActualizaBuchon hands it back,
// with the customer's account as typed (untrimmed); appended like a voucher update.
void AgregaAccionComprobante(const ValoresGrabacion &v, const DocumentoVenta &d, ClsCmnCptes &cmn,
                             ADODB::Guion &ListaDeSentencias);

// The stock movements, when the save moves stock. Nothing is appended with "&Incluir en Reparto" not
// cleared and "DescargaStockxReparto" on, except in the comodato-return mode. Warehouse: the header
// the document's warehouse trimmed, else the setting "DEPOSITODEFAULT"; date: the document's; seller:
// the document's in the code form ("5" is "   5"); an "NC" or "NCFP" hands over the import lot data, other
// types three empty texts. Each statement of the update's Sentencias goes as an element of its own with its
// values, with an empty element before the first and after the last. Returns false when the update reported a
// failure: nothing was appended and the save ends (the message went to e.AvisoStock).
bool AgregaMovimientosStock(const ValoresGrabacion &v, const DocumentoVenta &d, const EstadoNotas &e,
                            ADODB::Guion &ListaDeSentencias);

// Shows Mensaje with the critical icon, an OK button and the title "Atención!!!" and sets mHayError;
// the caller ends the save, dropping what it collected.
void SalidaConMensaje(const QString &Mensaje, bool &mHayError,
                      OperadorGrabacion &operador = operadorSinFormulario());

} // namespace Ventas
