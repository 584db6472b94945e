#pragma once
// The save's own rules joined to its writers: the checks before the save (the policies, the
// payments a sale condition asks for, the credit limit) and the statements a document adds for what
// it gathers, bills or settles (the consolidated pick's documents, the mutual-aid vouchers, the
// received vouchers of a credit note, the work orders' tasks and orders, the reversal of a pending
// supplier note's entry). Each is a function of the document and the save's state; none reads a form.
// A check already set (a test's, or a subsystem's) is kept. The statements are the program's
// ServiciosArmado, one object for the program.
//
//   Ventas::ServiciosGrabacion s;
//   Ventas::InstalaReglasGrabacion(s);              // when the form loads
//   g.armado.servicios = &Ventas::reglasArmado();   // at each save

#include "sales/escritura/armado_script.h"
#include "sales/escritura/grabacion_cpte.h"

namespace Ventas {

void InstalaReglasGrabacion(ServiciosGrabacion &s);

// The statements a document adds for what it gathers, bills or settles: the consolidated pick's
// documents linked and finalised, the mutual-aid vouchers marked, the received vouchers a credit
// note settles, the tasks and work orders an invoice bills, and the reversal of a pending supplier
// note's entry (the accounting subsystem's, always there).
class ReglasArmado final : public ServiciosArmado {
public:
    void AplicaCptesAgrupados(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                              const QString &IdComprobante) override;
    ADODB::Guion ScriptMutualesFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                          bool &mTieneMutuales, QString &Rechazo) override;
    ADODB::Guion ScriptBonosNC(const DocumentoVenta &d, const QString &IdComprobante) override;
    ADODB::Guion ScriptTareasOTFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                          bool Ambos) override;
    ADODB::Guion ScriptAplicacionOT(const DocumentoVenta &d, const QString &IdComprobante,
                                    bool Ambos) override;
    bool HayContraAsiento() override { return true; }
    ADODB::Guion GeneraContraAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                     const QString &Letra, const QString &TCContra, bool Reaplica,
                                     const QString &TCNuevo, const QString &IdNuevo) override;
};
ReglasArmado &reglasArmado();

} // namespace Ventas
