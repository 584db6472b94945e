#pragma once
// The pending supplier credit note of a return to a supplier: in the launch mode
// "DevolucionProveedores" the save command, after the totals and before the first save attempt,
// opens the pending-differences dialog FrmAsientoNDPRoNCPE on the returned amount and keeps the
// script it prepared with the note's key; the save transaction numbers the note and runs the script
// in the document's own batch.
//
//   Ventas::EntradaDevolucion d{estado, tasaPrimeraLinea, totales.get()};
//   d.Mostrar = [&](Ventas::FrmAsientoNDPRoNCPE &dlg) { ...modal... };
//   Ventas::NotaDevolucion nota;
//   Ventas::DatosDevolucionProveedores(d, nota);   // nota.mScriptNCPE blank: saved without a note
//
// The concept keeps the operator's texts as typed (apostrophes too): the dialog's statements carry
// their values bound.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "platform/valor.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/operador_grabacion.h"

#include <functional>
#include <QString>

namespace Ventas {

// FrmAsientoNDPRoNCPE, the pending-differences dialog of supplier notes, as the sales form uses it:
// the members set before it is shown, the call that fills the note, and what it leaves when it
// closes (SqlTemp empty when the operator left without confirming).
struct FrmAsientoNDPRoNCPE {
    QString TasaIVA, FechaFac, Tc_O, Cpte_O;
    Valor UnegFac; // the business unit to store: Null for the unit "Null"
    // GenerarNDPRoNCPE's arguments as it received them.
    bool NDPR = false;
    Moneda ImporteFCC, ImporteOC;
    QString Proveedor, concepto;
    // Filled by the dialog: the note's statements, their values bound; a text value that is (or holds)
    // "@NNNNNN@" stands for the note's number and one that is "@AAAAAA@" for its entry number, both
    // known only when the save numbers it.
    ADODB::Guion SqlTemp;
    QString Suc, Nro, Letra, Asiento;

    // The note's type, book and lines for the difference. Unset: the arguments are only kept.
    std::function<void(FrmAsientoNDPRoNCPE &)> Generar;
    void GenerarNDPRoNCPE(bool pNDPR, const Moneda &pImporteFCC, const Moneda &pImporteOC,
                          const QString &proveedor, const QString &pConcepto);
};

// The pending note the save transaction writes (the form's mScriptNCPE, mSucNCPE, mNroNCPE,
// mLetraNCPE and mAsientoNCPE).
struct NotaDevolucion {
    ADODB::Guion mScriptNCPE;
    QString mSucNCPE, mNroNCPE, mLetraNCPE, mAsientoNCPE;
};

// The header texts the note takes, as the boxes hold them: the supplier's account and name, the
// date, the returning delivery note's key and the caption of its type.
struct CabeceraDevolucion {
    QString Cuenta, Nombre, Fecha, Sucursal, Numero, Letra, TextoTC;
};

// What the routine reads of the form.
struct EntradaDevolucion {
    CabeceraDevolucion cabecera;
    QString TasaPrimeraLinea; // the VAT rate cell of the first article row as typed; empty: none
    TotalesVenta totales;     // the document's totals: the returned amount is its subtotals without VAT
    LectorAjuste cfg;         // unset: ModGlobal::Cfg
    QString gUnidadNegocio;   // unset (empty): ModGlobal::gUnidadNegocio
    // Shows the dialog modally. Unset: the operator leaves it without confirming.
    std::function<void(FrmAsientoNDPRoNCPE &)> Mostrar;
    // Prepares the dialog's note before it shows (FrmAsientoNDPRoNCPE::Generar).
    std::function<void(FrmAsientoNDPRoNCPE &)> Generar;
    // Who is told and asked (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};
KD_SERVICIOS(EntradaDevolucion, Mostrar, Generar)

// The program's pending-differences window (hook "Ventas::mostrarAsientoNDPRoNCPE"): a fresh window
// takes the members and the kept GenerarNDPRoNCPE arguments, is shown modally, and gives back SqlTemp,
// Suc, Nro, Letra and Asiento. None while it is not installed.
using MostrarAsientoNDPRoNCPE = std::function<void(FrmAsientoNDPRoNCPE &)>;
void fijarMostrarAsientoNDPRoNCPE(MostrarAsientoNDPRoNCPE mostrar);
MostrarAsientoNDPRoNCPE MostrarAsientoNDPRoNCPEDelPrograma();

// DatosDevolucionProveedores: the notice, the dialog pre-filled (rate of the first line
// or "PIVA", date, business unit as the value to store, the returned amount without VAT, the supplier
// and "Por Devolucion Remito: ..."), its note kept. Left without a note and with an amount, the
// operator is asked "Desea cancelar la emision de Nota de Credito pendiente? ": No starts again,
// Yes saves without a note.
void DatosDevolucionProveedores(EntradaDevolucion &d, NotaDevolucion &nota);

} // namespace Ventas
