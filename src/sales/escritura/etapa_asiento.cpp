// The accounting stage of a sales document's save.

#include "sales/escritura/etapa_asiento.h"

#include "sales/escritura/armado_script.h"

#include "document/numeracion/ast.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// The comparison is strict, so a difference equal to the tolerance, on either side, still counts
// as balanced. With a zero tolerance any difference at all is unbalanced.
bool desbalanceado(const DatosAsientoEnCurso &a, Moneda tolerancia)
{
    const Moneda diferencia = a.TotalDebe - a.TotalHaber;
    return diferencia != Moneda() && (diferencia < Moneda() ? -diferencia : diferencia) > tolerancia;
}

} // namespace

std::optional<ParadaAsiento> EtapaAsientoVenta(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                               bool Preparando)
{
    EstadoAsiento &s = e.venta.s;
    DatosAsientoEnCurso &a = s.AsientoEnCurso;
    // The entry state outlives a run, so each run starts from zero totals and no lines; otherwise
    // the storing run would start from what the preparing one left.
    a.TotalDebe = a.TotalHaber = Moneda();
    s.LineasEscritas.clear();
    s.Concepto.reset();
    if (Preparando) { // the storing run reuses what this one read of the configuration and the answers
        e.venta.leida.reset();
        e.recibo.ConfirmaDebitos.reset();
    }
    e.recibo.TC.clear();
    e.recibo.Sucursal.clear();
    e.recibo.Numero.clear();
    e.recibo.Letra.clear();
    if (!e.GeneraAsientoVadoza) {
        // No entry of the document's own: the receipt's starts from an empty key and register type.
        a.TC.clear();
        a.Sucursal.clear();
        a.Numero.clear();
        a.Letra.clear();
        a.Tipo_Reg.clear();
        a.NumeroAsiento = 0;
        a.Secuencia = 0;
        a.CabeceraGrabada = false;
    }

    if (e.GeneraAsientoVadoza) {
        if (!Preparando && e.venta.d.FacturaMutuales && e.servicios.AsientoMutuales)
            if (auto p = e.servicios.AsientoMutuales(ListaDeSentencias))
                return p;
        // Observations made only of blanks give way to DescMotivo; any other text becomes the
        // concept with its outer blanks kept.
        const QString &concepto = e.venta.d.venta.encabezado.observaciones;
        s.Concepto = concepto.trimmed().isEmpty() ? e.venta.d.chequeos.DescMotivo : concepto;
        e.venta.Preparando = Preparando;
        if (auto p = ArmaAsientoVenta(e.venta, ListaDeSentencias))
            return p;
        // The rounding line closed any rounding: a difference left is a fault of the entry.
        if (desbalanceado(a, Moneda()))
            return ParadaAsiento{MensajeAsientoNoBalancea(s)};
    }

    // The storing run keeps the type found while preparing and looks it up again only when it is
    // empty.
    if (Preparando || e.TCNumeracion.isEmpty())
        e.TCNumeracion = ToziJix2::CodigoFormateado(ast::ObtieneTipoNumeracion(e.venta.d.TC()).trimmed(), 4);

    if (e.mTienePagos) {
        s.TrazaAsiento.clear();
        s.Concepto =
            QStringLiteral("Cob. ") + ToziJix2::TextoClaveComprobante(e.TCNumeracion, e.IdComprobante);
        // The sale's entry was checked above, so the receipt is balanced on its own.
        // LineasEscritas is not cleared here: the cost-centre and reconciliation checks below need
        // the lines of both entries.
        a.TotalDebe = a.TotalHaber = Moneda();
        // A receipt service that is set takes precedence over the form's receipt. With neither,
        // both totals stay at zero and the balance check passes.
        if (e.servicios.ArmaAsientoCobranza) {
            if (auto p = e.servicios.ArmaAsientoCobranza(ListaDeSentencias))
                return p;
        } else if (e.recibo.documento) {
            if (auto p = ArmaAsientoCobranza(e, ListaDeSentencias, Preparando))
                return p;
        }
        if (desbalanceado(a, ToleranciaAsientoCobranza))
            return ParadaAsiento{
                QStringLiteral(
                    "Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!") +
                u'\r' + s.TrazaAsiento};
    }

    if (e.servicios.Vinculos)
        e.servicios.Vinculos(ListaDeSentencias);

    // Cost centres: the operator splits the lines before the transaction; the storing run writes
    // that split again for the lines as numbered then.
    e.SentenciasCCosto.clear();
    if (e.servicios.HayCuentasCC && e.servicios.HayCuentasCC(s.LineasEscritas)) {
        if (Preparando) {
            // Without a dialog service the split is an empty script, which goes on; only a missing
            // value means that the operator cancelled.
            const std::optional<ADODB::Guion> reparto =
                e.servicios.SCriptCCosto ? e.servicios.SCriptCCosto(s.LineasEscritas, true, ADODB::Guion{})
                                         : ADODB::Guion{};
            if (!reparto) {
                e.ScriptCCosto.clear();
                return ParadaAsiento{QStringLiteral("Grabación Cancelada por el Usuario")};
            }
            e.ScriptCCosto = *reparto;
        } else if (e.servicios.ReescribeCCosto) {
            // ScriptCCosto stays as the operator chose it; the rewritten copy goes to
            // SentenciasCCosto, matched to the lines this run has just numbered.
            e.SentenciasCCosto = e.servicios.ReescribeCCosto(e.ScriptCCosto, s.LineasEscritas);
        }
    } else {
        // No line needs a split now, so one kept from an earlier run must not be reused.
        e.ScriptCCosto.clear();
    }

    // Checked last, once the lines of every entry are known. The empty text tells the caller to
    // show nothing more.
    if (Preparando && e.servicios.ValidaCuentasConc &&
        !e.servicios.ValidaCuentasConc(s.LineasEscritas, e.Borrados))
        return ParadaAsiento{QString()};
    return std::nullopt;
}

std::optional<ParadaAsiento> EtapaDeGrabacion(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                              bool Preparando)
{
    const NumeroVenta &n = e.venta.d.venta.numero;
    // This key keeps the blanks of its parts, while IdComprobante drops them: "0001", "00000012"
    // and a blank letter give "000100000012 " here and "000100000012" there.
    e.venta.SucNroLetra = n.sucursal + n.numero + n.letra;
    e.IdComprobante = (n.sucursal.trimmed() + n.numero.trimmed() + n.letra.trimmed()).trimmed();
    if (auto p = EtapaAsientoVenta(e, ListaDeSentencias, Preparando))
        return p;
    // Done after the stage has succeeded, because the stage appends to the same list and these
    // statements must come before all of it.
    if (!Preparando && HaySentencias(e.SentenciasCCosto))
        ListaDeSentencias = e.SentenciasCCosto + ListaDeSentencias;
    return std::nullopt;
}

} // namespace Ventas
