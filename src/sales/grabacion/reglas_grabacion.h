#pragma once
// The save's own rules joined to its writers: the checks before the save (the policies, the
// payments a sale condition asks for, the credit limit) and the statements a document adds for what
// it gathers, bills or settles (the consolidated pick's documents, the mutual-aid vouchers, the
// received vouchers of a credit note, the work orders' tasks and orders, the reversal of a pending
// supplier note's entry). Each is a function of the document and the save's state; none reads a form.
// The checks are the program's ChequeosVenta (installed unless a caller set others) and the
// statements its ServiciosArmado, one object each for the program.
//
//   Ventas::ServiciosGrabacion s;
//   Ventas::InstalaReglasGrabacion(s);              // when the form loads
//   g.armado.servicios = &Ventas::reglasArmado();   // at each save

#include "sales/escritura/armado_script.h"
#include "sales/escritura/grabacion_cpte.h"

namespace Ventas {

void InstalaReglasGrabacion(ServiciosGrabacion &s);

// The checks before the save: the pre-save policies, the payments a sale condition asks for and the
// credit limit, each on the document and the save's state and asking through the save's operator;
// the applied invoice by the invoice check's own look-up; the period of the company's fiscal years.
class ReglasGrabacion final : public ChequeosVenta {
public:
    bool FiltroCreditoExcedido(GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido,
                               bool &mErrorValidacion) override;
    bool ValidacionesPrevias(const GrabacionVentas &g, QString &Mensaje) override;
    bool ValidaCondCpraFinal(const DocumentoVenta &d, const QString &TC, const QString &CondVta,
                             bool &lHayError, OperadorGrabacion &operador) override;
    int ObtienePeriodoEjercicio(const QString &Fecha) override;
};
ReglasGrabacion &reglasGrabacion();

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
