#pragma once
// DatosValidos: the check of a whole sales document when the operator saves it, without the form's
// widgets. In a fixed order: the account validated, an applied document of the same account, the
// letter against the customer's VAT condition, the bank account of electronic credit documents, the
// electronic points of sale, every header field again through the field validation, a document
// without lines, at most three VAT rates, every article line again (unit, quantity, lote origins,
// mark-up, discount), the amounts of the other concepts, the printable line limit, the number and
// the letter, and a total that is not negative.
//
//   Ventas::EntradaDatosValidos e(estado, area.MSFlexGrid1, area.MSFlexGrid2, area.MSFlexGrid3,
//                                 area.txtEdit2, cmn);
//   e.cfg = Ventas::LectorCfg();
//   e.mCuentaValidada = validacion->mCuentaValidada;
//   e.CampoValidaEncabezado = [&](int i) { ... };     // the field validation of txtfields(i)
//   e.CampoValidaEditor = [&](EditorCelda &ed) { ... }; // the same on the articles-grid editor
//   if (!Ventas::DatosValidos(e, doc.mBloqueoMarkUp, mDiferenciaConAplicado)) return; // refused
//
// The flags of the form are the state's: mHayError is the refusal flag (mErrorValidacion) and
// mValidacionFinal the bulk-pass flag (mValidandoDocumento) the field validation reads to enforce
// the mandatory fields. What a run changes on the way stays after a refusal: the province taken from
// the customer, a foreign applied document removed, the delivery-run box cleared for a trip, red
// rows, lote-origin lines, "01" policy codes, other-concept amounts and the padded point of sale and
// number. A run-time error shows "Error en DatosValidos", is written to KDERR.LOG, leaves the flags
// as they were and gives false. Every value reaches SQL quoted or bound by the data layer.

#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/escritura/operador_grabacion.h"

#include <functional>
#include <QString>

class ClsCmnCptes;
class EditorCelda;
class GrillaFlex;
class clsTotales;

namespace Ventas {

struct EntradaDatosValidos {
    EntradaDatosValidos(EstadoVentas &estado, GrillaFlex &g1, GrillaFlex &g2, GrillaFlex &g3,
                        EditorCelda &editor, ClsCmnCptes &cmnCptes)
        : f(estado), MSFlexGrid1(g1), MSFlexGrid2(g2), MSFlexGrid3(g3), txtEdit2(editor), cmn(cmnCptes)
    {
    }

    EstadoVentas &f;               // header fields, types, launch flags, mHayError and mValidacionFinal
    GrillaFlex &MSFlexGrid1;       // tasks
    GrillaFlex &MSFlexGrid2;       // articles
    GrillaFlex &MSFlexGrid3;       // other concepts
    EditorCelda &txtEdit2;         // the articles grid's cell editor the lines are validated through
    ClsCmnCptes &cmn;              // the form's document object (editor properties, line limit)
    clsTotales *totales = nullptr; // the form's totals engine; null: a fresh one (total 0)

    LectorAjuste cfg;                  // group "DATOS"; unset: the program's settings
    QString mCuentaValidada;           // CUENTA as it stood at the last field check
    QString TextoCmbTC;                // the text of the type combo as the operator sees it
    bool mNoFacturaSinStock = false;   // the form's copy of "NoFacturaSinStock"
    bool mMarkUpBase = false;          // the form's copy of "MarkUpBase"
    bool gPideClaveMarkUpBase = false; // the program's flag of "PideClave_MarkUpBase"
    QString mViaje;                    // the trip key of the command line ("@VIAJE="); empty: none
    // The delivery-run box "&Incluir en Reparto" (0 unchecked) and whether it is enabled; null: none.
    int *ChkReparto = nullptr;
    bool *ChkRepartoHabilitado = nullptr;
    int ChkOtrosExentos = 0; // "Otros Conceptos" under "EXENTO DE IVA EN": 0 unchecked

    // The field validation of header field txtfields(indice) (it sets f.mHayError when it refuses).
    std::function<void(int indice)> CampoValidaEncabezado;
    // The field validation of the articles-grid editor on the grid's current row.
    std::function<void(EditorCelda &editor)> CampoValidaEditor;
    // Brings the operator back to the CUENTA field; unset: nothing.
    std::function<void()> RegresaACuenta;
    // ModGlobal::GrillasTienenDatos on the three line grids; unset: no lines.
    std::function<bool()> GrillasTienenDatos;
    // This computer works in point-of-sale mode; unset: it does not.
    std::function<bool()> EsModoTrabajoTPV;
    // Who is told and asked (operador_grabacion.h); null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;
};
KD_SERVICIOS(EntradaDatosValidos, CampoValidaEncabezado, CampoValidaEditor, RegresaACuenta,
             GrillasTienenDatos, EsModoTrabajoTPV)

// FrmMvVadoza.DatosValidos: true when the document may be saved. mBloqueoMarkUp (an order note is
// stored locked for a line under its family's base mark-up) is reset and set here; so is
// mDiferenciaConAplicado (some line's quantity differs from its quantity still to apply).
bool DatosValidos(EntradaDatosValidos &e, bool &mBloqueoMarkUp, bool &mDiferenciaConAplicado);

// The first value of the form that the field validation would refuse, as its message, or "" when
// none: a returns box (Devoluciones) or an article line's quantity that is not a number a line can
// carry (Ventas::NumeroDeCampo), an amount cell of such a line (price, discounts, amount per unit,
// totals, taxes) holding a number too large for it (Ventas::ImporteQueNoCabe; the field and the line
// are named), a header box or a cell of a line of the three grids holding a control character (the
// box or the line is named), an applied document's box longer than it admits. The form checks the
// text as typed at each save block, before the document is built from it: a value that did not
// come through the field validation (an article's record, a copied document, a program's load).
QString ValorDeCampoInvalido(const EstadoVentas &f, const GrillaFlex *articulos,
                             const GrillaFlex *tareas = nullptr, const GrillaFlex *otros = nullptr);

// The other-concept line that tells a lote's customs origin: NroLote, " Ent.", fecha, " Ad. ",
// ControladoPor, " Orig. " and Descripcion of the lote's first dispatch with an origin, each value
// as text (null as empty); empty when the lote has none. The lote is bound as a value.
QString LineaOrigenLote(const QString &lote);

} // namespace Ventas
