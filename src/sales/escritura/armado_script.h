#pragma once
// The save script of a sales document, assembled in the order its batch runs, once the document's
// number is taken (inside the save's transaction): the credit-limit audit row; a pending supplier
// return note numbered (its number, entry number and counter taken in the transaction); the header,
// reservations, lines and tasks; the notes and chequebooks of the other concepts; the action row; the
// stock movements; the application to the applied document (or the reconciliation of a pending
// supplier credit note, or the picked documents gathered); what closes the origin documents; the
// accounting stage; the links that follow the entry; the proforma retired and the account balance;
// and, in a modification mode, the deletes of the stored document in front. Nothing is executed
// here; the routines of subsystems built apart come through ServiciosArmado (below).
//
//   ADODB::Guion lista;                                    // number taken, in the header boxes
//   if (const auto p = Ventas::ArmaScriptGrabacion(g, g.w, lista)) {
//       tx.rollback();
//       p->avisar();                                       // the message, once no lock is held
//       return;
//   }
//   // lista: "DELETE ...", <cost centres>, <credit row>, <note counter>, <note>, "INSERT INTO V_MV_CPTE ..."

#include "document/servicios/clscmncptes.h"
#include "platform/servicios.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/escritura/conciliacion_ncpe.h"
#include "sales/escritura/notas_cpte.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

namespace Ventas {

struct EstadoGrabacion;
struct GrabacionVentas;

// Routines of the subsystems built apart that the script calls: what a document adds for what it
// gathers, bills or settles. Their one implementation is the program's rules (Ventas::ReglasArmado,
// sales/grabacion/reglas_grabacion.h), which the sales form hands every save; an assembly with none
// (ArmadoScript::servicios null) appends nothing of them, and refuses the reconciliation of a pending
// supplier credit note before the transaction ("Opcion no Implementada!"). Tests script them with
// prueba::ArmadoDePrueba (tests/sales/armado_prueba.h).
//
//   g.armado.servicios = &Ventas::reglasArmado();   // Ventas::GrabacionVentas
//   Ventas::ArmaScriptGrabacion(g, g.w, lista);     // the picked documents' links among the statements
class ServiciosArmado {
public:
    virtual ~ServiciosArmado() = default;
    // AplicaCptesAgrupados: the applications of the sale to the picked delivery notes,
    // work orders or quotes of its "RMS", "OTS" and "PRS" lines, and their finalisation.
    virtual void AplicaCptesAgrupados(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias,
                                      const QString &TC, const QString &IdComprobante) = 0;
    // ScriptMutualesFacturadas: the update marking the document's mutual-society vouchers
    // invoiced, its values bound (none without "Mutual" lines); it raises mTieneMutuales when there are such
    // lines. A voucher that cannot be marked (invoiced meanwhile by another document) leaves its reason in
    // Rechazo: the save stops, rolled back.
    virtual ADODB::Guion ScriptMutualesFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                                  bool &mTieneMutuales, QString &Rechazo) = 0;
    // ScriptBonosNC: the vouchers received on the document's lines linked to the credit note.
    virtual ADODB::Guion ScriptBonosNC(const DocumentoVenta &d, const QString &IdComprobante) = 0;
    // ScriptTareasOTFacturadas: the work-order tasks of the document's lines take the invoice.
    // Ambos: both automatic flags of the notes are set (AutoFacturaAdicionales and AutoFacturaAgregaOT).
    virtual ADODB::Guion ScriptTareasOTFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                                  bool Ambos) = 0;
    // ScriptAplicacionOT: the invoice applied to the work orders of its lines, which are
    // finalised; Ambos as above.
    virtual ADODB::Guion ScriptAplicacionOT(const DocumentoVenta &d, const QString &IdComprobante,
                                            bool Ambos) = 0;
    // Whether the reversing entry below can be built (the accounting subsystem is there); false: the
    // reconciliation is refused before the transaction.
    virtual bool HayContraAsiento() = 0;
    // ast.GeneraContraAsiento (conciliacion_ncpe.h, GeneraContraAsientoFn).
    virtual ADODB::Guion GeneraContraAsiento(const QString &TC, const QString &Sucursal,
                                             const QString &Numero, const QString &Letra,
                                             const QString &TCContra, bool Reaplica, const QString &TCNuevo,
                                             const QString &IdNuevo) = 0;
};

// What the script reads of the form beyond the header state and the line grids.
struct ArmadoScript {
    // The other-concept notes, chequebooks and stock movements. Grids left null take the form's
    // (EstadoRenglones); the advance amount comes from the totals when it is 0 here.
    EstadoNotas notas;
    ClsCmnCptes *cmn = nullptr; // the form's, for the action row; null: a fresh one
    bool mTieneBonosNC = false; // the credit note received vouchers
    // The save writes the counterpart the save command generated: the applied document takes the
    // document just saved up.
    bool mAplicarAlCpteAsociado = false;
    // The routines above; null: none (nothing of them appended).
    ServiciosArmado *servicios = nullptr;
};

// What ended the assembly, shown once the transaction is rolled back.
struct ParadaScript {
    std::function<void()> avisar;
    // The accounting stage found the number taken already stored with its entry.
    bool numeroUsado = false;
};

// A script holds something to run (a statement whose text is not blank).
bool HaySentencias(const ADODB::Guion &script);

// Runs before the transaction, after the checks: the reconciliation question of a debit note applied
// to a pending supplier credit note ("ND" on "NCPE"). False: the save ends (mHayError set, nothing
// stored).
bool PreparaScriptGrabacion(GrabacionVentas &g, EstadoGrabacion &w);

// Appends the save script to ListaDeSentencias (the document's number as the save took it, its launch
// modes and applied type as the document holds them). A stop (the stock update's failure, the pending
// note's numbering refused, the accounting stage's stop) sets g.mHayError and returns what to show;
// the caller rolls back first. A writer's error is raised.
std::optional<ParadaScript> ArmaScriptGrabacion(GrabacionVentas &g, EstadoGrabacion &w,
                                                ADODB::Guion &ListaDeSentencias);

} // namespace Ventas
