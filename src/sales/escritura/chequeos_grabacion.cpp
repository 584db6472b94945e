// The checks of a save before its statements are written.
#include "sales/escritura/chequeos_grabacion.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_cotizacion.h"
#include "payments/cierre_apertura_caja.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/validaciones_factura.h"
#include "sales/escritura/credito_factura.h"
#include "sales/escritura/datos_cpte.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// A key as the save takes it: point of sale, number and letter, each trimmed.
QString clave(const NumeroVenta &n)
{
    return n.sucursal.trimmed() + n.numero.trimmed() + n.letra.trimmed();
}

using AyudasVentas::igualRecortado;
using AyudasVentas::unoDeRecortado;

// One step of the checks under the save's trap: Retry runs it again; any other answer ends the
// save (nothing is written yet).
template <class F> bool paso(GrabacionVentas &g, F &&cuerpo)
{
    for (;;) {
        try {
            cuerpo();
            return true;
        } catch (const ErrorVB &e) {
            const auto r = gDB_Dll().TratamientoErrores(e, std::nullopt, QStringLiteral("ACTUALIZAR DATOS"));
            if (r == vbRetry)
                continue;
            g.mHayError = true;
            return false;
        }
    }
}

// The applied invoice's existence, by the invoice check's own look-up.
bool buscaFactura(QString &Mensaje, const QString &id)
{
    ADODB::Recordset rs;
    const bool existe = FacturaAplicadaExiste(Mensaje, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1), rs);
    if (rs.State() == ADODB::adStateOpen)
        rs.Close();
    return existe;
}

// The applied type of the label as the save takes it: "..." (nothing applied yet) reads as empty when
// the header names an applied key, so that the key is never stored with "..." as its type; without
// one the caption stands as it is.
QString tipoAplicado(const DocumentoVenta &d, const EstadoGrabacion &w)
{
    const QString &etiqueta = d.encabezado.tipoAplicado;
    return w.AP_IdComprobante.trimmed().isEmpty() ? etiqueta.trimmed() : TipoDeEtiqueta(etiqueta);
}

// The title of the date refusals' messages.
const QString TituloCampo = QStringLiteral("Aviso al operador");

} // namespace

bool BanderasDelTipo(const GrabacionVentas &g, const LectorAjuste &cfg, EstadoGrabacion &w)
{
    const BanderasLanzamiento &f = g.documento.banderas.lanzamiento;
    w.DescargaStock = true;
    w.AfectaLibroDeIVA = true;
    w.GeneraAsientoVadoza = false;
    w.EsDebito = false;
    const QString &TC = w.TC;
    const QString lblTC = tipoAplicado(g.documento, w);
    auto porVerSiDescarga = [&] {
        const EntornoDescargaStock e = g.descarga ? *g.descarga : EntornoDescargaStock{cfg};
        VerSiDescargaStock(g.documento, e, w.DescargaStock, w.FacturacionRemitos, w.FacturacionPedidos,
                           w.FacturacionOTS);
    };
    if (igualRecortado(TC, "RM")) {
        w.DescargaStock = !g.documento.banderas.descargaStockxReparto;
        if (f.mRemitosReparto || f.mRemitoTR)
            w.DescargaStock = false;
        if (w.DescargaStock)
            w.DescargaStock = igualRecortado(cfg(QStringLiteral("DescargaStockRemitos")), "SI");
        if (g.documento.banderas.devolucionEnComodato || f.mRemitoTransferencia || f.mDevolucionProveedores)
            w.DescargaStock = true;
        w.AfectaLibroDeIVA = false;
    } else if (unoDeRecortado(TC, {"FC", "TK", "TKFC"})) {
        porVerSiDescarga();
        w.GeneraAsientoVadoza = true;
        w.AP_TC = lblTC;
    } else if (igualRecortado(TC, "NCFP")) {
        w.GeneraAsientoVadoza = !g.mUsaFacturaProformaSinRegistracion;
        w.AfectaLibroDeIVA = false;
    } else if (unoDeRecortado(TC, {"NC", "ND"})) {
        w.GeneraAsientoVadoza = true;
    } else if (igualRecortado(TC, "FP")) {
        porVerSiDescarga();
        w.GeneraAsientoVadoza = !g.mUsaFacturaProformaSinRegistracion;
        w.AfectaLibroDeIVA = false;
        w.AP_TC = lblTC;
    } else if (unoDeRecortado(TC, {"NP", "PR", "REC"})) {
        w.DescargaStock = false;
        w.AfectaLibroDeIVA = false;
        w.AP_TC = lblTC;
    } else {
        QString tc = g.documento.encabezado.tipoBase;
        return DatosCpte(tc, w.GeneraAsientoVadoza, w.DescargaStock, w.AfectaLibroDeIVA, w.EsDebito);
    }
    return true;
}

namespace {

// The checks in their order, each a step over the save's working state. A step that returns false
// ended the save: it told the operator (or the shared error dialog did) and set mHayError.
class Chequeos {
public:
    Chequeos(GrabacionVentas &grabacion, EstadoGrabacion &trabajo)
        : g(grabacion), w(trabajo), s(grabacion.servicios), d(grabacion.documento),
          cfg(grabacion.descarga && grabacion.descarga->cfg ? grabacion.descarga->cfg : LectorCfg())
    {
    }

    bool correr()
    {
        w = EstadoGrabacion();
        return filtroCredito() && articulosExentos() && validacionesPrevias() && fechaCpte() &&
               monedaCpte() && datosCpte() && condicionFinal() && marcaGrabacion() && comprobanteAplicado() &&
               origen() && notaDentroDeFactura() && banderasDelTipo() && sinCierreZ() && compromisoReparto();
    }

private:
    // Step 1: the credit limit; the check tells the operator itself.
    bool filtroCredito()
    {
        if (s.chequeos && !s.chequeos->FiltroCreditoExcedido(g, w.SqlCreditoExcedido, g.mHayError)) {
            g.mErrorValidacion = true;
            g.mHayError = true;
            return false;
        }
        return true;
    }

    // Step 2: the exempt VAT-book column of the articles' non-taxed net.
    bool articulosExentos()
    {
        return paso(
            g, [&] { w.ArtExentoaNoGrav = igualRecortado(cfg(QStringLiteral("ArtExentoaNoGrav")), "SI"); });
    }

    // Step 3: the form's own checks.
    bool validacionesPrevias()
    {
        bool sigue = true;
        const bool corrio = paso(g, [&] {
            w.IdComprobante = clave(d.numero);
            QString mensaje;
            if (s.chequeos && !s.chequeos->ValidacionesPrevias(g, mensaje)) {
                g.Operador().Mensaje(mensaje, vbOKOnly, QString());
                sigue = false;
            }
        });
        if (!corrio || !sigue) {
            g.mHayError = true;
            return false;
        }
        return true;
    }

    // A value the field validation refuses: told with the field's message, the save ends.
    bool rechazo(const QString &mensaje)
    {
        g.Operador().Mensaje(mensaje, vbCritical + vbOKOnly, TituloCampo);
        g.mHayError = true;
        return false;
    }

    // Step 4: the document date must be a date (a day that the month lacks, or a year past 9999,
    // is none); the due date takes it when it shows none. The delivery date, when given, too.
    bool fechaCpte()
    {
        bool fecha = true;
        if (!paso(g, [&] {
                const std::optional<QDate> &dia = d.encabezado.fecha;
                fecha = dia.has_value();
                w.FechaCpte = fecha ? Regional::textoFecha(QDateTime(*dia, QTime(0, 0))) : QString();
                if (fecha && !d.encabezado.vencimiento)
                    d.encabezado.vencimiento = *dia;
            }))
            return false;
        if (!fecha)
            return rechazo(QStringLiteral("La Fecha Ingresada no es válida!!!"));
        // The delivery date: none is the document's; a text that holds no date is refused, never
        // replaced by the document's.
        return !d.entrega.fechaInvalida || rechazo(MensajeFechaEntregaInvalida);
    }

    // Step 5: the currency: the combo's at its rate of the document date with several currencies,
    // else the first at 1.
    bool monedaCpte()
    {
        return paso(g, [&] {
            if (ModGlobal::gUsaMultilesMonedas) {
                g.mMonedaCpte = QString::number(d.condiciones.indiceMoneda + 1);
                QString moneda = g.mMonedaCpte, fecha = w.FechaCpte;
                g.mCotizacionCpte = ModGlobal::CotizacionDelComprobante(
                    moneda, fecha,
                    unoDeRecortado(d.encabezado.tipoBase, {"NC", "ND", "NCFP", "NDFP"}) ? d.aplicado.clave()
                                                                                        : QString());
                if (g.mCotizacionCpte == Moneda())
                    g.mCotizacionCpte = Moneda::desdeTexto(QStringLiteral("1"));
                g.Cotiza = g.mCotizacionCpte;
                g.mMonedaCpte4 = ToziJix2::FormatoCodigo(g.mMonedaCpte, 4);
            } else {
                g.Cotiza = Moneda::desdeTexto(QStringLiteral("1"));
                g.mMonedaCpte4 = QStringLiteral("   1");
            }
        });
    }

    // Step 8: type, VAT condition, period, motive, account, sale condition and the two keys.
    bool datosCpte()
    {
        return paso(g, [&] {
            w.TC = ToziJix2::CodigoTipoComprobante(d.encabezado.tipoBase.trimmed());
            w.CondIVA = CondIvaGrabacion(d);
            w.gPeriodoEjercicio = s.chequeos ? s.chequeos->ObtienePeriodoEjercicio(w.FechaCpte) : 0;
            const QString motivo = d.encabezado.motivo.trimmed();
            w.IdMotivoVta = ToziJix2::FormatoCodigo(motivo, 4);
            const QString &tabla = d.encabezado.tablaMotivos;
            const QString columna = igualRecortado(tabla, "V_TA_MotivoCpra") ? QStringLiteral("IdMotivoCpra")
                                                                             : QStringLiteral("IdMotivoVta");
            w.DescMotivo =
                gDB_Dll().DatosTabla(tabla, motivo, QStringLiteral("DESCRIPCION"), columna).textoNoNulo();
            w.Cuenta = d.cliente.cuenta.trimmed();
            w.CondVta = d.condiciones.condicionVenta.trimmed();
            w.IdComprobante = clave(d.numero);
            w.AP_IdComprobante = d.aplicado.clave();
        });
    }

    // Step 9: the payments a sale condition asks for.
    bool condicionFinal()
    {
        if (!s.chequeos)
            return true;
        bool error = false;
        if (!s.chequeos->ValidaCondCpraFinal(d, w.TC, w.CondVta, error, g.Operador()) || error) {
            g.mHayError = true;
            return false;
        }
        return true;
    }

    // Step 10: the type and key of the document being saved.
    bool marcaGrabacion()
    {
        g.mCpteGrabacionTC = ToziJix2::CodigoTipoComprobante(w.TC);
        g.mCpteGrabacionId = w.IdComprobante;
        w.gCpteAsociado.clear();
        return true;
    }

    // Step 11: the invoice an electronic credit or debit note applies to: asked for when the
    // header names none (or another type), and looked for.
    bool comprobanteAplicado()
    {
        if (!gEsCpteElectronico || !unoDeRecortado(w.TC, {"NC", "ND"}))
            return true;
        QString aplicado = w.AP_IdComprobante;
        if (DebePedirComprobanteAplicado(w.TC, true, w.AP_IdComprobante, d.encabezado.tipoAplicado)) {
            bool hayError = false;
            aplicado = PideComprobanteAplicado(s.mostrarFiltroOCPend, hayError, g.Operador());
            if (hayError || aplicado.isEmpty()) {
                g.mHayError = true;
                return false;
            }
        }
        QString mensaje;
        g.mHayError = false;
        bool existe = true;
        if (!paso(g, [&] {
                if (s.chequeos) {
                    ADODB::Recordset rs;
                    existe = s.chequeos->ValidacionesFactura(mensaje, aplicado.mid(0, 4), aplicado.mid(4, 8),
                                                             aplicado.mid(12, 1), rs, true);
                } else {
                    existe = buscaFactura(mensaje, aplicado);
                }
            }))
            return false;
        if (!existe) {
            g.mHayError = true;
            g.Operador().Mensaje(mensaje, vbInformation, QStringLiteral("Aviso al operador"));
            return false;
        }
        w.gCpteAsociado = aplicado;
        return true;
    }

    // Step 12: the applied document's type and the origin flags.
    bool origen()
    {
        return paso(g, [&] {
            w.AP_TC = tipoAplicado(d, w);
            if (w.AP_TC.isEmpty())
                w.AP_TC = QStringLiteral("FC");
            VerTipoFc(d, w.FacturacionRemitos, w.FacturacionPedidos, w.FacturacionOTS, w.AP_IdComprobante);
        });
    }

    // A credit note never credits more than its invoice cost: its total, with its discounts, fits in
    // what the invoice's total leaves once the notes stored against it are taken off. Refused here,
    // before any number is taken or the agency is asked; the storing pass reads it again under the
    // invoice's lock (NotaDeCreditoExcedida).
    bool notaDentroDeFactura()
    {
        QString exceso;
        if (!paso(g, [&] { exceso = NotaDeCreditoExcedida(g, w, gDB_Dll().gCnn(), false); }))
            return false;
        if (exceso.isEmpty())
            return true;
        g.Operador().Mensaje(exceso, vbCritical + vbOKOnly, TituloCampo);
        g.mHayError = true;
        return false;
    }

    // Step 13: the flags of the document type; a type missing from the type table stops.
    bool banderasDelTipo()
    {
        bool existe = true;
        if (!paso(g, [&] { existe = BanderasDelTipo(g, cfg, w); }))
            return false;
        if (!existe) {
            g.Operador().Mensaje(QStringLiteral("Comprobante inexistente"), vbOKOnly, QString());
            g.mHayError = true;
            return false;
        }
        return true;
    }

    // The cash box's Z close of the document date: a document that enters the cash box (its sales
    // entry or the receipt of its payments, on the current cash box and the document date) is
    // refused once that day's Z is recorded, so nothing is left out of a printed Z. The storing
    // pass reads it again under the cash box day's lock.
    bool sinCierreZ()
    {
        QString cierre;
        if (!paso(g, [&] { cierre = CierreZDelDocumento(g, w, gDB_Dll().gCnn(), false); }))
            return false;
        return cierre.isEmpty() || rechazo(cierre);
    }

    // Step 14: the delivery-run commitment.
    bool compromisoReparto()
    {
        if (d.entrega.reparto != 1 || !igualRecortado(cfg(QStringLiteral("FijarEgresoPorReparto")), "SI") ||
            g.mDesdeRemitoReparto || !d.banderas.descargaStockxReparto)
            return true;
        if (g.Operador().Mensaje(
                QStringLiteral("El contenido del comprobante quedará en stock Comprometido para "
                               "repartos\r\n-Confirma??"),
                vbYesNo + vbQuestion, QStringLiteral("Atención")) != vbYes) {
            g.mHayError = true;
            return false;
        }
        return true;
    }

    GrabacionVentas &g;
    EstadoGrabacion &w;
    const ServiciosGrabacion &s;
    DocumentoVenta &d;
    const LectorAjuste cfg;
};

} // namespace

QString CondIvaGrabacion(const DocumentoVenta &d)
{
    return ToziJix2::FormatoCodigo(d.cliente.condicionIva.trimmed(), 4);
}

QString NotaDeCreditoExcedida(const GrabacionVentas &g, const EstadoGrabacion &w, ADODB::Connection &cn,
                              bool bloquear)
{
    if (!EsNotaDeCredito(w.TC))
        return QString();
    // The invoice the header names, or the one the applied-invoice prompt gave an electronic note.
    const bool pedida = w.AP_IdComprobante.trimmed().isEmpty();
    const QString factura = pedida ? w.gCpteAsociado : w.AP_IdComprobante;
    const QString tipo = pedida ? QStringLiteral("FC") : w.AP_TC;
    if (factura.trimmed().isEmpty() || !unoDeRecortado(tipo, {"FC", "TKFC", "TK", "FP"}))
        return QString();
    // A note being modified finds its own stored row, which the save replaces.
    const bool modificacion = AyudasVentas::enModificacion(g.documento.banderas.lanzamiento);
    if (bloquear)
        cn.bloquearClave(ClaveCreditoFactura(tipo, factura), true);
    const auto f = LeeCreditoFactura(cn, tipo, factura, modificacion ? w.TC : QString(),
                                     modificacion ? w.IdComprobante : QString());
    return f ? ExcesoDeNotaDeCredito(*f, g.documento.totales.total) : QString();
}

QString CierreZDelDocumento(const GrabacionVentas &g, const EstadoGrabacion &w, ADODB::Connection &cn,
                            bool bloquear)
{
    if (!w.GeneraAsientoVadoza && !g.documento.totales.tienePagos)
        return QString();
    const QDate dia = *g.documento.encabezado.fecha;
    if (bloquear)
        CierreAperturaCaja::CompartePorDia(cn, ModGlobal::gCaja, dia);
    if (!CierreAperturaCaja::CierreZDelDia(ModGlobal::gCaja, dia))
        return QString();
    return QStringLiteral("El cierre Z de la caja ") + ModGlobal::gCaja.trimmed() + QStringLiteral(" del ") +
           dia.toString(Regional::FormatoFechaCorta) +
           QStringLiteral(" ya fue realizado: no se pueden grabar comprobantes con esa fecha en "
                          "esta caja.\r\nIngrese en «Fecha» un día sin cierre Z de la caja.");
}

bool ChequeosGrabacion(GrabacionVentas &g, EstadoGrabacion &w)
{
    return Chequeos(g, w).correr();
}

bool ChequeosVenta::ValidacionesFactura(QString &Mensaje, const QString &Sucursal, const QString &Numero,
                                        const QString &Letra, ADODB::Recordset &, bool)
{
    return buscaFactura(Mensaje, Sucursal + Numero + Letra);
}

} // namespace Ventas
