#pragma once
// The invoice a credit or debit note names in its header (AP_SUCURSAL, AP_NUMERO, AP_LETRA):
// ValidacionesFactura looks it up among the invoice types (FC, TKFC, TK, FP) and refuses a missing
// one, an annulled one and one of another customer. While the operator types the note it also brings
// the invoice into it: its type into lblTC, its general discount into the document and, when nothing
// was refused outside the pre-save pass, its lines into the three grids (a credit note keeps one lot
// per line and loses the card surcharge lines). With SoloValida only the invoice's existence counts.
//
//   Ventas::EntornoFactura e{estado, area.mCargaAutomatica, doc.mPorcDescuento[0]};
//   e.LblTotal = [&] { return LblTotal->text(); };
//   e.MSFlexGrid1 = &g1; e.MSFlexGrid2 = &g2; e.MSFlexGrid3 = &g3;
//   e.InicializaGrids = [&] { /* the grids laid out for the note's type */ };
//   QString mensaje;
//   ADODB::Recordset rs;
//   Ventas::ValidacionesFactura(e, mensaje, "0001", "00000001", "B", rs, false);
//   // estado.mHayError set: mensaje says why ("La Factura Informada no Existe!!!", ...)
//
// The key reaches the database only as a bound value.

#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "platform/ado/ado.h"
#include "platform/servicios.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>

namespace Ventas {

// What the check reads and writes of the form besides its state.
struct EntornoFactura {
    EntornoFactura(EstadoVentas &estado, bool &cargaAutomatica, double &descuento)
        : f(estado), mCargaAutomatica(cargaAutomatica), mPorcDescuento(descuento)
    {
    }
    EstadoVentas &f;
    bool &mCargaAutomatica; // lines entered by program: set while the invoice's lines come in
    double &mPorcDescuento; // the document's general discount (clsTotales::mDescuento at the save)
    // The caption of the note's total (LblTotal); unset: 0.
    std::function<QString()> LblTotal;
    GrillaFlex *MSFlexGrid1 = nullptr, *MSFlexGrid2 = nullptr, *MSFlexGrid3 = nullptr;
    // The three grids laid out anew for the note's type, with the user's widths; unset: left as
    // they are.
    std::function<void()> InicializaGrids;
    // The stored document's lines into the grids; unset: the document core's loader.
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobante;
};
KD_SERVICIOS(EntornoFactura, LblTotal, InicializaGrids, AsignarDatosComprobante)

// The look-up the invoice check starts with: the applied invoice of that key among the invoice types,
// opened in rs. None: false, and Mensaje says so ("La Factura Informada no Existe!!!").
bool FacturaAplicadaExiste(QString &Mensaje, const QString &AP_Sucursal, const QString &AP_Numero,
                           const QString &AP_Letra, ADODB::Recordset &rs);

// FrmMvVadoza.ValidacionesFactura. Refusals set f.mHayError (never cleared here) and write Mensaje;
// when several hold, the last one's message stays (annulled, then another customer). The pre-save
// pass (f.mValidacionFinal) only warns, with an information box, of an invoice for less than the
// note's total. LrcsTemp is closed on return; database errors go to the caller.
void ValidacionesFactura(EntornoFactura &e, QString &Mensaje, const QString &AP_Sucursal,
                         const QString &AP_Numero, const QString &AP_Letra, ADODB::Recordset &LrcsTemp,
                         bool SoloValida);

// The lines of an invoice as a credit note takes them back: each article line keeps the lot of its
// first positive quantity (column 24; columns 25, 39 and 40 emptied) and the "Recargo" lines of the
// other concepts lose their text and amounts. Header rows are left alone.
void LineasDeNotaDeCredito(GrillaFlex &MSFlexGrid2, GrillaFlex &MSFlexGrid3);

// A number as the articles grid shows a typed quantity or price: the program's decimals (1,00;
// 2100,00), more of them, up to four, when the value has more ("1,255"), never rounded.
QString NumeroDeGrilla(const Moneda &valor);
// The quantities and unit prices of the article lines brought in from a stored document, written as
// the operator's typed lines show them (NumeroDeGrilla).
void CifrasComoTecleadas(GrillaFlex &MSFlexGrid2);

} // namespace Ventas
