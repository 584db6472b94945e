#pragma once
// The applications of a saved sales document (MV_APLICACION): which document takes up which, and for
// what amount. SeleccionAplicacion decides, from the document's type and the applied one, what the
// save writes; AgregaAplicaciones writes it (the document takes up the applied document of its
// header, or, for the counterpart the save command generates, the applied document takes it up);
// AgregaAplicacionRecibo writes a cash sale's receipt against the sale. Each row goes into the save
// script through the column-value list; nothing is executed. PideComprobanteAplicado asks the
// operator for the invoice an electronic credit or debit note cancels, before anything is collected.
//
//   Ventas::DatosAplicacion d = Ventas::DatosAplicacionDe(documento);
//   d.mAplicarAlCpteAsociado = mAplicarAlCpteAsociado;
//   const auto caso = Ventas::AgregaAplicaciones(v, d, script);
//   // an "FC" of the delivery note 000100000123R: script: ..., "INSERT INTO MV_APLICACION (CUENTA,TC,
//   //   SUCURSAL,...,IMPORTE,IDCOMPROBANTE,IDCOMPROBANTE_ORIGEN) VALUES ('C1','FC','0001',...)", "", ""
//
//   bool hayError = false;
//   const QString ap = Ventas::PideComprobanteAplicado(mostrarFiltro, hayError); // "" and hayError: stop

#include "db/condicion.h"
#include "platform/moneda.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/notas_cpte.h"
#include "sales/escritura/operador_grabacion.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace Ventas {

// What the application steps read beyond the save's working values.
struct DatosAplicacion {
    QString lblTC;                       // caption of the applied type label, as it stands
    QString AP_SucNroLetra;              // AP_SUCURSAL, AP_NUMERO and AP_LETRA, each trimmed, joined
    Moneda mTotal;                       // the document total
    Moneda NetoSinIVA;                   // mServiciosSinIVA + mRepuestosSinIVA + mOtrosSinIVA
    bool mAplicarAlCpteAsociado = false; // the save writes the counterpart of the document just saved
    bool mDevolucionEnComodato = false;  // launch mode "DevolucionEnComodato"
    // The open balance of a document (ast::ObtieneSaldoComprobante); unset: that one.
    std::function<Moneda(const QString &Cuenta, const QString &TC, const QString &Sucursal,
                         const QString &Numero, const QString &Letra)>
        ObtieneSaldoComprobante;
};
// The values above as the document holds them: its applied type and document, and its totals.
DatosAplicacion DatosAplicacionDe(const DocumentoVenta &d);

// The applied type as the save decides with it: the label's caption trimmed, "FC" when empty or
// "..."; the rows take the label's type ("..." as empty).
QString TipoAplicadoGrabacion(const QString &lblTC);

// The cases of a document type (TC) and the applied type, the first that holds:
enum class CasoAplicacion {
    Ninguno,           // no application step
    ConciliaNCPE,      // 1: "ND" on "NCPE": the supplier-return note's reconciliation (not here)
    Aplicado,          // 2, 3, 4, 6: the document takes up the applied one
    RemitoDePedido,    // 5: "RM" from "NP" or "PR": taken up, then the save's own statements
    RemitoDeRemito,    // 7: "RM" from "RM": taken up only in the comodato-return mode
    DocumentosPicados, // 8: "RMS", "OTS", "PRS": the save links the picked documents (not here)
    Inversa,           // 9: with mAplicarAlCpteAsociado, the applied document takes this one up
};
// Types compare trimmed, case ignored; AP_TC is the applied type as TipoAplicadoGrabacion gives it.
CasoAplicacion SeleccionAplicacion(const QString &TC, const QString &AP_TC, bool mAplicarAlCpteAsociado);

// Runs the case's step and returns the case, so that the save adds its own statements for cases 1, 5
// and 8. Case 7 writes only in the comodato-return mode.
CasoAplicacion AgregaAplicaciones(const ValoresGrabacion &v, const DatosAplicacion &d,
                                  ADODB::Guion &ListaDeSentencias);

// The document takes up the applied one. Nothing without an applied identifier. An "NC" on an "FC":
// the invoice's open balance, at most the total (times the rate in a foreign currency); any other
// pair: the net of the three tabs (times the rate in a foreign currency).
void AgregaAplicacionAplicado(const ValoresGrabacion &v, const DatosAplicacion &d,
                              ADODB::Guion &ListaDeSentencias);
// The applied document takes this one up for the net of the three tabs, without rate. Nothing
// without an applied identifier.
void AgregaAplicacionInversa(const ValoresGrabacion &v, const DatosAplicacion &d,
                             ADODB::Guion &ListaDeSentencias);
// A receipt and the sale it collects: the consuming key takes up the origin key for Importe, at most
// the document total mTotal. The row is printed with the receipt ("CBCT" or "CBFP", on either side):
// its TC_PRINT and IDCOMPROBANTE_PRINT are the receipt's type and key.
void AgregaAplicacionRecibo(const ValoresGrabacion &v, const Moneda &mTotal, const QString &TC,
                            const QString &Sucursal, const QString &Numero, const QString &Letra,
                            const QString &TCOrigen, const QString &SucursalOrigen,
                            const QString &NumeroOrigen, const QString &LetraOrigen, Moneda Importe,
                            ADODB::Guion &ListaDeSentencias);

// The form FrmFiltroOCPend without its window: the number of one document (point of sale, number,
// letter and, asking for the applied document, its type) in four boxes. The order search sets
// DesdeVadoza and appends Whr to its conditions; the save sets the caption
// CaptionComprobanteAplicado and reads the boxes (an empty number is a cancelled request).
//
//   Ventas::FiltroOCPend f;
//   f.DesdeVadoza = true;
//   Ventas::MuestraFiltroOCPend(f);            // the window; its close box counts as Cancel
//   consulta = f.Whr.anexada(consulta, QStringLiteral(" AND ")); // "SUBSTRING(IDCOMPROBANTE,5,8) = ?"
struct FiltroOCPend {
    enum Campo { SUCURSAL = 0, NUMERO = 1, LETRA = 2, TC = 3 };
    QString Caption = QStringLiteral("Filtro de OCs Pendientes");
    QString TxtFields[4];       // by Campo; longest texts 4, 8, 1 and 4
    Condicion Whr;              // the conditions built on OK, their values bound (AND)
    bool DesdeVadoza = false;   // the order search: its caption, no type
    bool esExportacion = false; // only the types of export documents
    QString lblTitulo[5];       // 0 the type's label, 1 the hint, 4 the number's label
    bool TipoVisible = true;    // the type box and the labels 0 and 1
    bool Oculto = false;        // OK or Cancel hid the dialog
    // Who is told of a refused OK; null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;

    FiltroOCPend();
    // Loading: Whr empty; the caption of the order search, or "FC" in the type box and its hint.
    void Form_Load();
    // Each time the window becomes the active one: asking for the applied document the type box
    // gets "FC" again; otherwise the type box and its labels are hidden.
    void Form_Activate();
    // Enter in a box: a number in the point of sale or number box is filled with zeros to its width.
    // The window then moves the focus on.
    void txtFields_Enter(int Index);
    // OK: the type checked, the letter asked for, then Whr built and the dialog hidden. A refusal is
    // told ("Atencion") and leaves the dialog open.
    void cmdOK_Click();
    // Cancel (and the close box): Whr and the three number boxes emptied, the dialog hidden.
    void cmdCancel_Click();
};
inline const QString CaptionComprobanteAplicado = QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO");
// Shows a fresh form with the caption and the texts given, modally, and leaves its texts back in f.
using MostrarFiltroOCPend = std::function<void(FiltroOCPend &f)>;
// The program's form (sales_ui installs it, SalesUi::instalar); returns the one it replaces. Unset,
// the prompt shows nothing and reads blank fields. A hook of the program
// ("Ventas::MostrarFiltroOCPend"): missing once hooks are required, it is an error.
MostrarFiltroOCPend fijarMostrarFiltroOCPend(MostrarFiltroOCPend mostrar);

// Loads f and shows it through the installed form; with none installed (or a form closed by its
// box) it counts as cancelled.
void MuestraFiltroOCPend(FiltroOCPend &f);
// The same with f already loaded (its caption and boxes set).
void MuestraFiltroOCPendCargado(FiltroOCPend &f);

// Whether the save asks for the applied invoice: an electronic "NC" or "ND" whose applied identifier
// is empty or whose label does not show "FC".
bool DebePedirComprobanteAplicado(const QString &TC, bool esElectronico, const QString &AP_SucNroLetra,
                                  const QString &lblTC);
// Asks with the caption "INGRESE EL NUMERO DE COMPROBANTE APLICADO" (through mostrar, or the
// installed form when it is unset) and returns point of sale, number
// and letter as the form left them (trimmed and joined; its OK fills the numbers with zeros). Blank: "Deberá
// informar la factura que anula para continuar" (information icon, "Aviso"), mHayError set, "" returned; the
// save ends.
QString PideComprobanteAplicado(const MostrarFiltroOCPend &mostrar, bool &mHayError,
                                OperadorGrabacion &operador = operadorSinFormulario());

} // namespace Ventas
