// The save's own rules joined to its writers.
#include "sales/grabacion/reglas_grabacion.h"

#include "document/contabilidad/ast_contraasiento.h"
#include "document/contabilidad/modglobal_ejercicio.h"
#include "document/pendientes/aplicacion_cptes_origen.h"
#include "document/pendientes/mutuales.h"
#include "sales/grabacion/politicas.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/tareas_ot.h"

namespace Ventas {

void InstalaReglasGrabacion(ServiciosGrabacion &s)
{
    if (!s.chequeos)
        s.chequeos = &reglasGrabacion();
}

// The pre-save checks and the credit limit on the save's inputs; what they ask the operator (the
// authorisation key, the credit exceeded) goes through the save's operator.
bool ReglasGrabacion::FiltroCreditoExcedido(GrabacionVentas &g, ADODB::Sentencia &SqlCreditoExcedido,
                                            bool &mErrorValidacion)
{
    return Ventas::FiltroCreditoExcedido(g, SqlCreditoExcedido, mErrorValidacion);
}

bool ReglasGrabacion::ValidacionesPrevias(const GrabacionVentas &g, QString &Mensaje)
{
    return Ventas::ValidacionesPrevias(g, Mensaje);
}

// The payments a sale condition asks for, checked on the document.
bool ReglasGrabacion::ValidaCondCpraFinal(const DocumentoVenta &d, const QString &TC, const QString &CondVta,
                                          bool &lHayError, OperadorGrabacion &operador)
{
    return Ventas::ValidaCondCpraFinal(d, TC, CondVta, lHayError, operador);
}

// Every save files its entry under the period of the document date.
int ReglasGrabacion::ObtienePeriodoEjercicio(const QString &Fecha)
{
    return ModGlobal::ObtienePeriodoEjercicio(Fecha);
}

ReglasGrabacion &reglasGrabacion()
{
    static ReglasGrabacion reglas;
    return reglas;
}

// The documents gathered by the consolidated pick, linked and finalised.
void ReglasArmado::AplicaCptesAgrupados(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias,
                                        const QString &TC, const QString &IdComprobante)
{
    ActualizaAplicacionCptesOrigen(ListaDeSentencias, TC, IdComprobante, d.otrosConceptos,
                                   d.encabezado.tipoAplicado, d.cliente.cuenta);
}

// The mutual-aid vouchers of the other-concepts lines, marked with the document.
ADODB::Guion ReglasArmado::ScriptMutualesFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                                    bool &mTieneMutuales, QString &Rechazo)
{
    ADODB::Sentencia marca = Mutuales::ActualizaMutualesFacturadas(d.otrosConceptos, IdComprobante.trimmed(),
                                                                   mTieneMutuales, Rechazo);
    return marca.texto.isEmpty() ? ADODB::Guion{} : ADODB::Guion{std::move(marca)};
}

// The received vouchers a credit note settles, the tasks and work orders an invoice bills.
ADODB::Guion ReglasArmado::ScriptBonosNC(const DocumentoVenta &d, const QString &IdComprobante)
{
    return ActualizaBonosNC(d.otrosConceptos, IdComprobante);
}

ADODB::Guion ReglasArmado::ScriptTareasOTFacturadas(const DocumentoVenta &d, const QString &IdComprobante,
                                                    bool Ambos)
{
    return ActualizaTareasFacturadas(d.otrosConceptos, IdComprobante, Ambos);
}

ADODB::Guion ReglasArmado::ScriptAplicacionOT(const DocumentoVenta &d, const QString &IdComprobante,
                                              bool Ambos)
{
    return ActualizaOTFacturadas(d.otrosConceptos, IdComprobante, d.cliente.cuenta, d.encabezado.tipoBase,
                                 Ambos);
}

// The reconciliation of a pending supplier credit note reverses the note's entry.
ADODB::Guion ReglasArmado::GeneraContraAsiento(const QString &TC, const QString &Sucursal,
                                               const QString &Numero, const QString &Letra,
                                               const QString &TCContra, bool Reaplica, const QString &TCNuevo,
                                               const QString &IdNuevo)
{
    return ast::GeneraContraAsiento(TC, Sucursal, Numero, Letra, TCContra, Reaplica, TCNuevo, IdNuevo);
}

ReglasArmado &reglasArmado()
{
    static ReglasArmado reglas;
    return reglas;
}

} // namespace Ventas
