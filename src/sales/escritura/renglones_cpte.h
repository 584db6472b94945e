#pragma once
// The line rows of a saved sales document: ActualizaInsumosComprobante turns each article line of
// the articles grid into one "INSERT INTO V_MV_CPTEINSUMOS (...) VALUES (...)", with the updates of
// the pending and prepared quantities of the order note or quote it came from; Actualiza_Tareas
// turns each task line into one "INSERT INTO V_MV_CPTETAREAS" and marks the applied document's task
// as invoiced. Both append to the save script right after the header row and execute nothing; the
// script runs later as one transaction. Values enter the text only through DB_Dll::SQLValue: texts
// as typed (apostrophes doubled), amounts with ".".
//
//   Ventas::EstadoRenglones r;                 // the form's grids, totals engine and flags
//   r.MSFlexGrid1 = &tareas; r.MSFlexGrid2 = &articulos; r.MSFlexGrid3 = &otros;
//   r.mTotales = [&] { return totales.get(); };
//   Moneda percep, porIva;
//   Ventas::ActualizaInsumosComprobante(f, r, script, tc, sucNroLetra, condIva, condVta, apSucNroLetra,
//                                       apTc, cotiza, descarga, percep, porIva, comodato);
//   // script: ..., "INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante,...) VALUES (...)", "", "", ...
//   Ventas::Actualiza_Tareas(r, script, tc, sucNroLetra, apTc, apNro);

#include "platform/moneda.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>
#include <QStringList>

class clsTotales;
class GrillaFlex;

namespace Ventas {

// What the line writers read of the sales form beyond EstadoVentas: its three line grids, its
// totals engine (made by the form when it has none) and the flags of its load.
struct EstadoRenglones {
    GrillaFlex *MSFlexGrid1 = nullptr; // tasks
    GrillaFlex *MSFlexGrid2 = nullptr; // articles
    GrillaFlex *MSFlexGrid3 = nullptr; // other concepts
    std::function<clsTotales *()> mTotales;
    double mPIVA = 0;                   // the company's VAT rate (0 for VAT conditions 5 and 7)
    bool mPreciosFinales = false;       // "PreciosFinales" = SI: grid prices include VAT
    bool mFacturaNPPreparadas = false;  // "FacturaNPPreparadas" = SI
    bool mDevolucionEnComodato = false; // launch mode "DevolucionEnComodato"
};

// Writes the article lines. Rows 1 to the last whose code cell (column 0, untrimmed) is not empty
// each give one INSERT (Secuencia = the grid row) with its values bound, then two empty elements; the
// origin's quantity updates follow, each into the last element and the list grown by one. ProporcionalPercep
// receives the perception share of one line (set even when no line is written); PorIVA the VAT rate of the
// last line written (0 with "Articulos" exempt). CondVta, Cotiza, DescargaStock and EnComodato are not read.
//
// Errors end it where they happen and reach the caller with the list as far as it got: a grid read
// outside the grid, a perception rate in V_TA_PERCEPCION or gAlicPercepcionIIBB that is not a
// number (13). Only the lote grouping traps its own steps (ManejaError, "AgruparLotes").
void ActualizaInsumosComprobante(EstadoVentas &f, const EstadoRenglones &r, ADODB::Guion &ListaDeSentencias,
                                 QString &TC, QString &SucNroLetra, QString &CondIVA, QString &CondVta,
                                 QString &AP_SucNroLetra, QString AP_TC, Moneda &Cotiza, bool &DescargaStock,
                                 Moneda &ProporcionalPercep, Moneda &PorIVA, bool &EnComodato);

// The lote list and the quantity list of an article line: the distinct lotes of column 24 (case
// ignored, written as first met) and the sums of their quantities of column 25, each "|"-separated
// and enclosed in "|" ("|A|B|" and "|3|1,5|"); "|" and "|" when the line asks for lotes or serials
// but names none; both empty when it asks for neither and has no lote text.
void AgruparLotes(const GrillaFlex &grilla, QString &Lotes, QString &Cantidades, int Fila);

// The final total of an article line: with final prices column 21; otherwise
// (P + P × IVA / 100 + taxes + ITC) × quantity + the perception share, rounded at each step.
Moneda SumaTotalLineaArticulo(const EstadoRenglones &r, int Fila, const Moneda &Percepcion);
// The unit amount stored for an article line: with final prices and a share, column 20 without the
// customer's gross-income perception; otherwise column 17.
Moneda ImporteUnitarioLineaPercepcion(const EstadoVentas &f, const EstadoRenglones &r, int Fila,
                                      const Moneda &Percepcion);
// The amount without the gross-income perception of the header's code: A × (1 + V/100) /
// (1 + (p + V)/100), V the company's VAT rate, p gAlicPercepcionIIBB or the code's rate; A itself
// without a code or a rate. ErrorVB 13 for a rate that is not a number.
Moneda DescuentaPercepcionImporte(const EstadoVentas &f, const EstadoRenglones &r, const Moneda &Importe);

// Writes the task lines: one INSERT per row of MSFlexGrid1 with a code (Secuencia = the grid row),
// and with an applied document type AP_TC an UPDATE of that document's row of the same task
// setting NROFACTURA to this document, each with its values bound and followed by an empty element.
void Actualiza_Tareas(const EstadoRenglones &r, ADODB::Guion &ListaDeSentencias, QString &TC,
                      QString &SucNroLetra, QString &AP_TC, QString &AP_Nro);

// The applied type the save passes to Actualiza_Tareas: lblTC trimmed ("..." as empty), brought to 4
// characters; an empty one becomes "FC" unless the document's type is FC, TK, TKFC, FP, NP, PR or REC.
QString TipoAplicadoTareas(const QString &tipoDocumento, const QString &lblTC);

} // namespace Ventas
