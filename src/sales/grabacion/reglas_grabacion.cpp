// The save's own rules joined to its writers.
#include "sales/grabacion/reglas_grabacion.h"

#include "document/contabilidad/ast_contraasiento.h"
#include "document/pendientes/aplicacion_cptes_origen.h"
#include "document/pendientes/mutuales.h"
#include "sales/grabacion/politicas.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/tareas_ot.h"

namespace Ventas {

void InstalaReglasGrabacion(ServiciosGrabacion &s, ServiciosArmado &sa)
{
    // The pre-save checks and the credit limit on the save's inputs; what they ask the operator
    // (the authorisation key, the credit exceeded) goes through the save's operator.
    if (!s.ValidacionesPrevias)
        s.ValidacionesPrevias = [](const GrabacionVentas &g, QString &Mensaje) {
            return ValidacionesPrevias(g, Mensaje);
        };
    // The payments a sale condition asks for, checked on the document.
    if (!s.ValidaCondCpraFinal)
        s.ValidaCondCpraFinal = [](const DocumentoVenta &d, const QString &TC, const QString &CondVta,
                                   bool &lHayError, OperadorGrabacion &operador) {
            return ValidaCondCpraFinal(d, TC, CondVta, lHayError, operador);
        };
    if (!s.FiltroCreditoExcedido)
        s.FiltroCreditoExcedido = [](GrabacionVentas &g, ADODB::Sentencia &sql, bool &error) {
            return FiltroCreditoExcedido(g, sql, error);
        };

    // The documents gathered by the consolidated pick, linked and finalised.
    if (!sa.AplicaCptesAgrupados)
        sa.AplicaCptesAgrupados = [](const DocumentoVenta &d, ADODB::Guion &lista, const QString &tc,
                                     const QString &id) {
            ActualizaAplicacionCptesOrigen(lista, tc, id, d.otrosConceptos, d.encabezado.tipoAplicado,
                                           d.cliente.cuenta);
        };
    // The mutual-aid vouchers of the other-concepts lines, marked with the document.
    if (!sa.ScriptMutualesFacturadas)
        sa.ScriptMutualesFacturadas = [](const DocumentoVenta &d, const QString &id, bool &tiene,
                                         QString &rechazo) {
            ADODB::Sentencia marca =
                Mutuales::ActualizaMutualesFacturadas(d.otrosConceptos, id.trimmed(), tiene, rechazo);
            return marca.texto.isEmpty() ? ADODB::Guion{} : ADODB::Guion{std::move(marca)};
        };
    // The received vouchers a credit note settles, the tasks and work orders an invoice bills.
    if (!sa.ScriptBonosNC)
        sa.ScriptBonosNC = [](const DocumentoVenta &d, const QString &id) {
            return ActualizaBonosNC(d.otrosConceptos, id);
        };
    if (!sa.ScriptTareasOTFacturadas)
        sa.ScriptTareasOTFacturadas = [](const DocumentoVenta &d, const QString &id, bool ambos) {
            return ActualizaTareasFacturadas(d.otrosConceptos, id, ambos);
        };
    if (!sa.ScriptAplicacionOT)
        sa.ScriptAplicacionOT = [](const DocumentoVenta &d, const QString &id, bool ambos) {
            return ActualizaOTFacturadas(d.otrosConceptos, id, d.cliente.cuenta, d.encabezado.tipoBase,
                                         ambos);
        };
    // The reconciliation of a pending supplier credit note reverses the note's entry.
    if (!sa.GeneraContraAsiento)
        sa.GeneraContraAsiento = [](const QString &tc, const QString &suc, const QString &nro,
                                    const QString &letra, const QString &tcContra, bool reaplica,
                                    const QString &tcOrigen, const QString &cpteOrigen) {
            return ast::GeneraContraAsiento(tc, suc, nro, letra, tcContra, reaplica, tcOrigen, cpteOrigen);
        };
}

} // namespace Ventas
