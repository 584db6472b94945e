#pragma once
// The customer-specific order split ("FacturacionPedidosQuenda"): a picked-up order is turned, by
// the customer's classification or a forced type, into an electronic invoice ("eFC") and a proforma
// ("FP"), or into one of them, each saved by the form's save command; or the type list is only set
// to "eFC" and locked. Every article line is divided between the documents by its presentation
// code (articles grid column 63), and its VAT rate and exempt mark follow the pass. The line rules
// are a table; the passes work on the articles grid and reach the form through ServiciosQuenda.
//
//   Ventas::ServiciosQuenda s;
//   s.MSFlexGrid2 = &area.MSFlexGrid2;
//   s.getClasificacionCliente = [&] { return Ventas::getClasificacionCliente(estado); };
//   s.Grabar = [&] { form.Grabar(); };                 // the command bar's "GRABAR"
//   Ventas::AnalisisQuenda q(estado, doc.mEnAnalisisPresentacion, s);
//   q.TrasRecogida(true, ModGlobal::gParametroAdicional); // classification 2: invoice, then proforma
//
// Errors inside a pass go to ModGlobal::ManejaError under "AnalizarArticulosSegunPresentacion":
// Retry runs the failed step again, Ignore goes on with the next one, anything else leaves the
// pass with the form as it is. mEnAnalisisPresentacion is cleared on every way out of a pass, so
// a later save by the operator asks its usual questions. No window event runs during a pass.

#include "document/grilla/grilla_flex.h"
#include "document/servicios/clscmncptes.h"
#include "platform/servicios.h"
#include "platform/trampa.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>

namespace Ventas {

// ---- Line rules ------------------------------------------------------------------------------------

// The passes whose line rules differ.
enum class PasadaQuenda {
    FacturaDivision,  // the electronic-invoice pass of the full split
    ProformaDivision, // the proforma pass of the full split
    ConversionFP,     // the whole document into one proforma (rules by classification)
    ConversionFC,     // the whole document into one electronic invoice
};

// What a rule does to a line.
enum class AccionQuenda {
    Ninguna,
    Cero,        // quantity, units quantity and equivalent quantity (8, 77, 12) "0"
    Mitad,       // halved (MitadLineaQuenda)
    MitadIva105, // halved, then VAT rate 10.5
    Iva105,      // VAT rate (36) 10.5
    Iva525,      // VAT rate 5.25
    Exenta,      // VAT rate "0", exempt mark (19) "1"
};

// The action of a pass on a presentation code (trimmed, any case; "" and unknown codes: Ninguna).
// The proforma conversion reads the classification's number (2, 4 or any other).
AccionQuenda AccionLineaQuenda(const QString &presentacion, PasadaQuenda pasada, double clasificacion);

// The classification's number: its leading numeric value, 0 for a blank or non-numeric text.
double NumeroClasificacion(const QString &clasificacion);

// Applies the pass's rule to one article line (row of the articles grid).
void ReglaLineaQuenda(GrillaFlex &g, int fila, PasadaQuenda pasada, double clasificacion);

// Halves a line's quantity (8) and units quantity (77): an even quantity (rounded half to even)
// is halved exactly, the units halved when above 1 or else made equal to the new quantity; an odd
// one gives (q - 1) / 2 and (u - 1) / 2, and 1 gives "0" on 8, 77 and 12. Column 12 then follows 8.
// The units are read as an amount (blank: 0); a quantity that is not a number raises error 13
// before any cell is written.
void MitadLineaQuenda(GrillaFlex &g, int fila);

// ---- The passes --------------------------------------------------------------------------------------

// What the passes need of the form; unset functions do nothing unless said.
struct ServiciosQuenda {
    GrillaFlex *MSFlexGrid1 = nullptr; // tasks
    GrillaFlex *MSFlexGrid2 = nullptr; // articles: required
    GrillaFlex *MSFlexGrid3 = nullptr; // other concepts
    // The customer's classification (FrmMvVadoza.getClasificacionCliente).
    std::function<QString()> getClasificacionCliente;
    // Selects the item at a position of the type list, its click running; unset: the state's
    // selection.
    std::function<void(int indice)> SeleccionaTC;
    // The type list enabled (true) or locked.
    std::function<void(bool habilitado)> HabilitaTC;
    // The grids laid out afresh for the selected type and emptied, the user's widths put back
    // (ClsCmnCptes.InicializaGrids and RestauraAnchosGrilla).
    std::function<void()> InicializaGrids;
    // The stored-document loader (ClsCmnCptes.AsignarDatosComprobante).
    std::function<void(ClsCmnCptes::ArgumentosCarga &)> AsignarDatosComprobante;
    // The grid's current row.
    std::function<void(int fila)> FilaActual;
    // The save command ("GRABAR"); it sets mHayError when the save did not complete.
    std::function<void()> Grabar;
    // The blank document.
    std::function<void()> Inicializa;
    // The header state changed (the form shows it).
    std::function<void()> MuestraEncabezado;
};
KD_SERVICIOS(ServiciosQuenda, getClasificacionCliente, SeleccionaTC, HabilitaTC, InicializaGrids,
             AsignarDatosComprobante, FilaActual, Grabar, Inicializa, MuestraEncabezado)

class AnalisisQuenda {
public:
    AnalisisQuenda(EstadoVentas &estado, bool &mEnAnalisisPresentacion, ServiciosQuenda &servicios)
        : f(estado), m_enAnalisis(mEnAnalisisPresentacion), s(servicios)
    {
    }

    // The last steps of the pending-documents pick-up: with the split on, the entry by the launch
    // parameter ("FP" forces the proforma; "FacturaElectronica" with a base type "FC" forces the
    // invoice; no parameter with "FC" or "FP" decides by the classification); then, unless the
    // parameter holds "FP", "eFC" selected and the type list locked.
    void TrasRecogida(bool mFacturacionPedidosQuenda, const QString &parametro);

    // The entry: a forced "FP" or "FC" (any case) converts the whole document; otherwise the
    // classification decides: 2 the full split, 3 "eFC" selected and locked, 4 the proforma with
    // "FP" locked, anything else nothing. No trap of its own: errors reach the caller.
    void Quenda_AnalizaComprobante(const QString &CpteForzado);
    // The electronic-invoice pass on the lines as loaded, then the proforma pass on what the order
    // still has pending; a blank document at the end unless a save failed.
    void Quenda_AnalizarArticulosSegunPresentacion(const QString &clasificacion_cliente);
    void Quenda_AnalizarArticulosSegunPresentacionFP(const QString &clasificacion_cliente);
    void Quenda_AnalizarArticulosSegunPresentacionFC(const QString &clasificacion_cliente);

private:
    enum class FinPasada { SinCantidad, Grabada, Abandonada };
    FinPasada pasada(ModGlobal::TrampaErrores &t, const QString &tipo, bool recargar, PasadaQuenda reglas,
                     double clasificacion);
    void conversion(const QString &tipo, PasadaQuenda reglas, const QString &clasificacion_cliente);
    // Selects a type code; the applied document's type (lblTC) stays.
    void seleccionaTC(const QString &codigo);
    void habilitaTC(bool habilitado);
    QString campo(const QString &dataField) const;
    void setCampo(const QString &dataField, const QString &texto);
    void muestra();

    EstadoVentas &f;
    bool &m_enAnalisis;
    ServiciosQuenda &s;
};

} // namespace Ventas
