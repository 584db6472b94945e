#pragma once
// The fiscal documents a workstation stored and has not settled with its fiscal printer yet. The
// save writes the document as waiting for its print (MV_CPTE_FISCAL, ESTADO "P", in the save's own
// transaction); the step after the commit keeps there what the print needs, and marks it printed
// with the printer's number ("I") or annulled ("A"). A crash between the commit and the print, or a
// close the printer never confirmed, leaves it waiting: before the next fiscal document of the
// workstation (and when the sales form loads) each waiting one is settled against the printer's
// last number of its series: a number the printer already passed is recorded as printed without a
// question; otherwise the operator chooses to print it again, to annul it, or to decide later.
//
//   agrega(lista, Ventas::ScriptPendienteFiscal(tc, id));        // in the save's script
//   Ventas::GuardaPedidoFiscal(tc, id, impresion, anulacion);    // just before the print
//   Ventas::MarcaImpresoFiscal(tc, id, 12);                      // the printer printed it
//   Ventas::RegularizaPendientesFiscales();                      // before the next document
//
// Values reach the database bound; the writes are plain statements on MV_CPTE_FISCAL only.

#include "platform/ado/ado.h"
#include "sales/escritura/operador_grabacion.h"

#include <optional>
#include <QString>

namespace Ventas {

struct ImpresionFiscal;
struct DocumentoAnulado;

// This workstation as the rows name it: the machine's name.
QString EquipoFiscal();

// The save script's statements for a fiscal document of this workstation: a row of a former save
// of the same key deleted, and the document waiting for its print.
ADODB::Guion ScriptPendienteFiscal(const QString &TC, const QString &IdComprobante);

// Keeps in the waiting row what printing it again and annulling it need: the print's request and
// the annulment's receipt and applied document. Nothing when the row is not there.
void GuardaPedidoFiscal(const QString &TC, const QString &IdComprobante, const ImpresionFiscal &d,
                        const DocumentoAnulado &a);
// The document printed: the printer's number, else the document's own.
void MarcaImpresoFiscal(const QString &TC, const QString &IdComprobante, std::optional<qint64> numero);
// The document annulled because it was not printed.
void MarcaAnuladoFiscal(const QString &TC, const QString &IdComprobante);

// Settles every waiting document of this workstation with its printer (nothing in the fiscal test
// mode). A printer that cannot say its last number leaves them waiting, told once
// ("Impresora fiscal"). For a number not reached the operator is asked, per document, titled
// "Comprobante fiscal pendiente": Yes prints it again (printed: recorded; refused: annulled;
// unconfirmed: still waiting), No annuls it, Cancel leaves it waiting. Never raises.
void RegularizaPendientesFiscales(OperadorGrabacion &operador = operadorSinFormulario());

} // namespace Ventas
