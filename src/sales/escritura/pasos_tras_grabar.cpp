// The steps after a sales document's save committed.
#include "sales/escritura/pasos_tras_grabar.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/escritura/anulacion_cpte.h"
#include "sales/escritura/asiento_venta_armado.h"
#include "sales/escritura/datos_cpte.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/pendientes_fiscales.h"
#include "sales/escritura/reservas_cpte.h"
#include "sales/escritura/tras_grabar.h"

#include "db/db_dll.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/acciones.h"
#include "util/errores.h"
#include "util/scripts.h"
#include "util/soporte.h"

namespace Ventas {

namespace {

// Carries out what follows a committed sale, as a chain of guarded steps in PasosTrasGrabar that
// share the save (g) and the state read from the form (t). The fiscal print is the central one:
// impresionFiscal sends the totals to the printer, copies back what was printed and, if the
// amounts changed, has AjustaImportesFiscales rewrite the entry and the receipt. A refusal leaves
// g.mHayError set, and the later coupons, document printing and closing of the prepared order are
// then skipped. The order of the steps matters, because the document's key and totals change along
// the way.
const QString RutinaActualizarDatos = QStringLiteral("ACTUALIZAR DATOS");

using AyudasVentas::ajuste;
using AyudasVentas::igualRecortado;
using AyudasVentas::unoDeRecortado;

using AyudasVentas::tipoAsiento;

// Stores a statement in the list's free last element and adds a new free one.
void agregaEnLineaLibre(ADODB::Guion &lista, ADODB::Sentencia sentencia)
{
    // The last element is empty again after each call, so successive calls keep their statements
    // in call order.
    if (lista.isEmpty() || !lista.last().texto.isEmpty())
        lista << ADODB::Sentencia{};
    lista.last() = std::move(sentencia);
    lista << ADODB::Sentencia{};
}

// The condition on a document's key, its values to bind after the statement's own.
const QString CondicionClave = QStringLiteral(" WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");

// Cuts the key by position, in the order of the placeholders of CondicionClave: "000100000123R"
// gives "0001", "00000123" and "R". The parts must therefore come with their full width.
QList<Valor> valoresClave(const QString &tc, const QString &clave)
{
    return {Valor(tc), Valor(clave.mid(0, 4)), Valor(clave.mid(4, 8)), Valor(clave.mid(12, 1))};
}

// The document's totals as the fiscal printer reads them.
TotalesImpresos totalesImpresos(const TotalesVenta &v)
{
    // A separate copy, so the document's totals change only where impresionFiscal copies the
    // printed amounts back.
    TotalesImpresos t;
    t.total = v.total;
    t.netoGravado = v.netoGravado;
    t.netoNoGravado = v.netoNoGravado;
    t.iva = v.iva.importe;
    t.iva2 = v.iva2.importe;
    t.iva3 = v.iva3.importe;
    t.alicuotaIva = v.iva.alicuota;
    t.alicuotaIva2 = v.iva2.alicuota;
    t.alicuotaIva3 = v.iva3.alicuota;
    t.ivaRecargo = v.ivaRecargo.importe;
    t.impuestoInterno = v.impuestoInterno;
    return t;
}

// The supplier's stock movement picked for the document, marked as controlled by it.
void marcaMovimientoControlado(const QString &movimiento, OperadorGrabacion &operador)
{
    const QString clave = movimiento.trimmed();
    if (clave.isEmpty())
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // Caught here so that the error does not reach the guard of PasosTrasGrabar: the operator gets
    // a plain message, with no offer to retry, and the next step follows.
    try {
        // The movement is one string of type (2 characters), identifier (13) and complement (the
        // rest): "RM000100000123R7" splits into "RM", "000100000123R" and 7.
        cn.Execute(
            QStringLiteral("UPDATE V_MV_STOCK SET CONTROLADOPOR = ? WHERE TC = ? AND IDCOMPROBANTE = ? "
                           "AND IDCOMPLEMENTO = ?"),
            {Valor(clave), Valor(clave.left(2)), Valor(clave.mid(2, 13)),
             Valor(static_cast<qint64>(Valor::Val(clave.mid(15))))});
    } catch (const ErrorVB &e) {
        cn.Errors().Clear(); // the failure is told here, none left for a later reader
        operador.Mensaje(e.Description, vbOKOnly, QString());
    }
}

// Prints the document on the fiscal printer and settles one of three outcomes: printed, and marked
// so; not confirmed, and left pending; refused, and annulled. The request is stored before the
// printer is called, since the outcome is known only afterwards.
void impresionFiscal(GrabacionVentas &g, EstadoTrasGrabar &t, const QString &TC, const QString &SucNroLetra,
                     const QString &AP_TC, const QString &AP_SucNroLetra)
{
    TotalesVenta &tot = g.documento.totales;
    ServiciosTrasGrabar &s = t.Servicios();
    s.PunteroOcupado(true);
    const QString letra = SucNroLetra.mid(12, 1);
    ImpresionFiscal d;
    d.TC = TC;
    d.Sucursal = SucNroLetra.mid(0, 4);
    d.Numero = SucNroLetra.mid(4, 8);
    d.Letra = letra;
    // The discount with its taxes is worked out only when there is a discount; DescuentoFiscal
    // then chooses between the two amounts.
    d.Descuento = DescuentoFiscal(TC, letra, tot.descuentos[0].importe,
                                  tot.descuentos[0].importe > Moneda() ? fnImpDtoConIVA(tot) : Moneda());
    d.FacturaAplicada = AP_SucNroLetra;
    // The number typed goes only into the print request; the annulment data below keeps
    // AP_SucNroLetra as it was received.
    if (unoDeRecortado(TC, {"NC", "NCFP"}) && AP_SucNroLetra.isEmpty())
        d.FacturaAplicada = g.Operador().Dato(QStringLiteral("INGRESE EL NRO FACTURA APLICADA:"),
                                              QStringLiteral("ATENCION"), QString());
    d.Efectivo = t.recibo.TotalEfectivo;
    d.Cheques = t.recibo.TotalCheques;
    d.Tarjetas = t.recibo.TotalTarjetas;
    d.NombreTarjeta = t.recibo.NombreTarjeta;
    const DocumentoVenta &documento = g.documento;
    DocumentoAnulado a;
    a.TC = TC;
    a.IdComprobante = SucNroLetra;
    a.Nombre = documento.cliente.nombre;
    a.lblTC = documento.encabezado.tipoAplicado;
    a.AP_Sucursal = documento.aplicadoComoSeEscribio.sucursal;
    a.AP_Numero = documento.aplicadoComoSeEscribio.numero;
    a.AP_Letra = documento.aplicadoComoSeEscribio.letra;
    a.AP_TC = AP_TC;
    a.AP_SucNroLetra = AP_SucNroLetra;
    a.Total = tot.total;
    a.TienePagos = tot.tienePagos;
    a.TotalCobrado = tot.cobrado;
    a.TipoRecibo = t.recibo.TC;
    a.ClaveRecibo = g.AstSuc + g.AstNro + g.AstLetra;
    // What printing it again or annulling it needs, kept with the waiting document.
    GuardaPedidoFiscal(TC, SucNroLetra, d, a);

    // Lowered first, so that what is read after the call tells of this print alone.
    g.mHayError = false;
    t.LblMsj = QStringLiteral("Imprimiendo en fiscal...");
    // Kept before the printed total overwrites tot.total; AjustaImportesFiscales needs both to
    // find the difference.
    const Moneda totalAntes = tot.total;
    bool apagada = false;
    QString respuesta;
    Rt_PrnFiscal &impresora = rtPrnFiscal();
    TotalesImpresos impresos = totalesImpresos(tot);
    impresora.IMPRIMIRCPTEFISCAL(g.mHayError, d, impresos, apagada, respuesta);
    // What the printer printed, as the document's totals: the entry built again reads them.
    tot.total = impresos.total;
    tot.netoGravado = impresos.netoGravado;
    tot.netoNoGravado = impresos.netoNoGravado;
    tot.iva.importe = impresos.iva;
    tot.iva2.importe = impresos.iva2;
    const CierreFiscalVentas cierre = impresora.UltimoCierreFiscal();
    t.LblMsj = QStringLiteral("Actualizando Servidor..");
    if (t.venta)
        t.venta->RehaciendoAsiento = false;
    // The result is not used here: the document has been printed, so it is marked as printed below
    // even when its entry could not be adjusted.
    if (respuesta == AjustarImportes && !g.mHayError)
        AjustaImportesFiscales(g, t, TC, SucNroLetra, totalAntes);
    s.PunteroOcupado(false);
    if (!g.mHayError) {
        MarcaImpresoFiscal(TC, SucNroLetra, cierre.numero);
        return;
    }
    // Lowering the flag in this branch also lets the later steps go on as they do for a printed
    // document.
    if (cierre.sinConfirmar) {
        // Maybe printed: neither annulled nor printed again here; it waits for the printer.
        g.mHayError = false;
        g.Operador().Mensaje(
            QStringLiteral("La impresora fiscal no confirmó la impresión del comprobante ") + TC.trimmed() +
                u' ' + SucNroLetra + QStringLiteral(".") + AyudasVentas::CRLF + AyudasVentas::CRLF +
                QStringLiteral("El comprobante queda grabado y pendiente: se verificará con la "
                               "impresora antes del próximo comprobante fiscal."),
            vbExclamation, QStringLiteral("AVISO AL OPERADOR"));
        return;
    }
    // The annulment data was filled before printing, and the total may have changed since.
    a.Total = tot.total;
    a.TienePagos = tot.tienePagos;
    a.TotalCobrado = tot.cobrado;
    // The pending document is marked annulled only if the annulment succeeded. g.mHayError stays
    // raised either way, which stops the later steps that look at it.
    if (AnulaPorErrorFiscal(a, g.Operador()))
        MarcaAnuladoFiscal(TC, SucNroLetra);
}

} // namespace

// With a discount of 100, or 121 with taxes, an "FC" with letter "B" gives 121 and an "FC" with
// letter "A" gives 100. Letter "B" is enough for any type, while letter "A" always keeps the plain
// amount.
Moneda DescuentoFiscal(const QString &TC, const QString &Letra, Moneda Descuento, Moneda DescuentoConIVA)
{
    if ((unoDeRecortado(TC, {"TK", "TKFC", "FC", "NC", "ND"}) || igualRecortado(Letra, "B")) &&
        Descuento > Moneda() && !igualRecortado(Letra, "A"))
        return DescuentoConIVA;
    return Descuento;
}

// Collects every change in a local list that runs only at the end, so each earlier return leaves
// the stored rows untouched. The shared entry state in t.venta does change on the way: it holds
// the sale's entry first and the receipt's afterwards.
bool AjustaImportesFiscales(GrabacionVentas &g, EstadoTrasGrabar &t, const QString &TC,
                            const QString &SucNroLetra, Moneda TotalAntes)
{
    const TotalesVenta &tot = g.documento.totales;
    const QString cuenta = g.documento.cliente.cuenta.trimmed();
    // Records the failure against the document and returns false, so each exit can be a single
    // return.
    const auto fallo = [&](const QString &detalle) {
        ModGlobal::RegistraAccionComprobante(TC, SucNroLetra, QStringLiteral("0"), false, false, false,
                                             QStringLiteral("ERROR: Ajuste de importes fiscales. ") + detalle,
                                             cuenta, true);
        return false;
    };
    if (!t.venta)
        return true; // the entry is not built here
    VentaAsiento &v = *t.venta;
    EstadoAsiento &s = v.s;
    DatosAsientoEnCurso &a = s.AsientoEnCurso;

    ADODB::Guion lista{ADODB::Sentencia{}};
    v.RehaciendoAsiento = true;
    // The balance check further down must count this rebuild alone, without amounts left from the
    // first entry.
    a.TotalDebe = a.TotalHaber = Moneda();
    // The deletion has to come first in the list: the rebuilt lines carry the same key and would
    // be removed by it if it ran later.
    agregaEnLineaLibre(lista, {QStringLiteral("DELETE FROM MV_ASIENTOS") + CondicionClave,
                               valoresClave(tipoAsiento(TC), SucNroLetra)});
    // The sale's entry again, from the document's totals as the printer adjusted them (its total,
    // nets and VAT), in the document's currency and rate (the receipt's step leaves those of its
    // payments behind it).
    s.mMonedaCpte4 = g.mMonedaCpte4;
    s.Cotiza = g.Cotiza;
    // Blank observations fall back to the description of the motive.
    const QString &concepto = g.documento.encabezado.observaciones;
    s.Concepto = concepto.trimmed().isEmpty() ? g.w.DescMotivo : concepto;
    v.SucNroLetra = SucNroLetra;
    const std::optional<ParadaAsiento> parada = ArmaAsientoVenta(v, lista);
    // Lowered before the result is looked at, so the failure exit leaves it down too.
    v.RehaciendoAsiento = false;
    if (parada) {
        g.Operador().Mensaje(parada->mensaje, vbCritical, QStringLiteral("Aviso al Operador!"));
        return fallo(parada->mensaje);
    }
    // The printer's totals may differ from the lines by rounding only: the rounding line closed it,
    // any other difference leaves the stored entry as it was.
    if (a.TotalDebe != a.TotalHaber) {
        const QString mensaje = MensajeAsientoNoBalancea(s);
        g.Operador().Mensaje(mensaje, vbCritical, QStringLiteral("Aviso al Operador!"));
        return fallo(mensaje);
    }

    // Without payments there is no receipt to bring into line, and only the sale's entry is
    // replaced.
    if (tot.tienePagos) {
        const QString clave = g.AstSuc + g.AstNro + g.AstLetra;
        // Signed, so one addition serves both ways. From 1000.00 to 1000.02 it is 0.02 and the
        // rounding line is "D" 0.02; from 1000.00 to 999.99 it is -0.01 and the line is "H" 0.01.
        const Moneda diferencia = tot.total - TotalAntes;
        const Valor importe(diferencia);
        const QString tipoRecibo = tipoAsiento(t.recibo.TC);
        // Values bind by position: the amount, the four parts of the key, then the account.
        agregaEnLineaLibre(
            lista, {QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = importe + ?") + CondicionClave +
                        QStringLiteral(" AND CUENTA = ?"),
                    QList<Valor>{importe} + valoresClave(tipoRecibo, clave) + QList<Valor>{Valor(cuenta)}});
        QString redondeo = ModGlobal::Cfg(QStringLiteral("CompraCuentaRedondeo")).trimmed();
        if (redondeo.isEmpty())
            redondeo = ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosOtorgados")).trimmed();
        // Starts from an empty line, so that nothing set for the sale's entry slips into the
        // rounding line.
        s.LineaAsiento = DatosLineaAsiento();
        s.LineaAsiento.Cuenta = redondeo;
        s.LineaAsiento.DebeHaber = diferencia > Moneda() ? QStringLiteral("D") : QStringLiteral("H");
        s.LineaAsiento.Importe = diferencia < Moneda() ? -diferencia : diferencia;
        // From here the entry in progress is the receipt's, with its own sequence, number and key.
        // This must stay after the rebuild and its balance check, which work on the sale's entry.
        a.Secuencia = t.recibo.Secuencia;
        a.NumeroAsiento = t.recibo.NumeroAsiento;
        a.TC = tipoRecibo;
        a.Sucursal = clave.mid(0, 4);
        a.Numero = clave.mid(4, 8);
        a.Letra = clave.mid(12, 1);
        a.Tipo_Reg = ast::ObtieneTipoRegCont(tipoRecibo);
        a.CabeceraGrabada = true; // the receipt's entry has its header line
        s.Concepto = QStringLiteral("Cob. ") +
                     ToziJix2::TextoClaveComprobante(ast::ObtieneTipoNumeracion(TC), SucNroLetra);
        AgregaLineaAsiento(s, v.d, lista);
        // The application row is found by the voucher type code, not by the entry type used for
        // MV_ASIENTOS above.
        agregaEnLineaLibre(lista, {QStringLiteral("UPDATE MV_APLICACION SET IMPORTE = importe + ?") +
                                       CondicionClave + QStringLiteral(" AND CUENTA = ?"),
                                   QList<Valor>{importe} +
                                       valoresClave(ToziJix2::CodigoTipoComprobante(t.recibo.TC), clave) +
                                       QList<Valor>{Valor(cuenta)}});
    }

    bool huboError = false;
    std::int32_t nativo = 0;
    QString lote, textoError;
    // Deletion, rebuilt entry and receipt changes go in one batch, so the old entry is not lost
    // without its replacement.
    ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, lote, textoError, true);
    if (huboError)
        return fallo(textoError.trimmed());
    return true;
}

void PasosTrasGrabar(GrabacionVentas &g, const QString &AP_TC, const QString &AP_SucNroLetra)
{
    // Stands in when the save brought no state, so that t always refers to something; it must
    // outlive the steps, which capture t by reference.
    EstadoTrasGrabar sinEstado;
    EstadoTrasGrabar &t = g.tras ? *g.tras : sinEstado;
    const TotalesVenta &tot = g.documento.totales;
    ServiciosTrasGrabar &s = t.Servicios();
    QString SucNroLetra = g.SucNroLetra;
    QString TC;
    ModGlobal::Trampa trampa(RutinaActualizarDatos, [](const ErrorVB &e, const std::optional<QString> &) {
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, RutinaActualizarDatos));
    });

    // TC is declared outside and filled in a step of its own, because the following steps choose
    // by it.
    trampa.paso([&] {
        TC = g.documento.encabezado.tipoBase;
        t.FNTC = TC;
    });
    trampa.paso([&] {
        if (igualRecortado(TC, "NP"))
            GrabaEnServerRemoto(t, g.Guion, g.Operador());
    });
    // A credit note with a trip set in t.mViaje frees nothing.
    trampa.paso([&] {
        if (unoDeRecortado(TC, {"NC", "NCFP"}) && t.mViaje.isEmpty())
            s.LiberaAplicacionesNotaCredito(AP_TC, AP_SucNroLetra, tot.total, SucNroLetra, TC);
    });
    // Runs ahead of the fiscal print, so the total recorded is the one saved, not one adjusted by
    // the printer.
    trampa.paso([&] {
        ModGlobal::RegistraEdicionComprobante(g.mCpteGrabacionTC, g.mCpteGrabacionId,
                                              Valor(tot.total).texto(), true, false);
    });
    // Comes before the fiscal step, so that no transaction stays open while the printer or the
    // operator is awaited.
    trampa.paso([] { ModGlobal::CierraTransaccionesAbiertas(); });
    // Rebuilds the key from the number the document finally took and gives the entry in progress
    // the same parts. It must precede the fiscal print, which cuts this key by position.
    trampa.paso([&] {
        const NumeroVenta &numero = g.documento.numero; // as the save took it
        const QString suc = numero.sucursal.trimmed(), nro = numero.numero.trimmed(),
                      letra = numero.letra.trimmed();
        if (t.venta) {
            DatosAsientoEnCurso &a = t.venta->s.AsientoEnCurso;
            a.Sucursal = suc;
            a.Numero = nro;
            a.Letra = letra;
        }
        SucNroLetra = suc + nro + letra;
    });
    trampa.paso([&] {
        if (t.mEnControladorFiscal && !gEsCpteElectronico)
            impresionFiscal(g, t, TC, SucNroLetra, AP_TC, AP_SucNroLetra);
    });
    trampa.paso([&] { marcaMovimientoControlado(t.mMovimientoAControlar, g.Operador()); });
    trampa.paso([&] { verificarEnvioRemoto(t, TC, SucNroLetra, g.Operador()); });
    // Coupons are left out when the fiscal printer refused the document.
    trampa.paso([&] {
        if (unoDeRecortado(TC, {"FC", "TK", "FP", "TKFC"}) && !g.mHayError)
            s.ImprimeCuponesDescuento(TC, SucNroLetra, false, g.Operador());
    });
    trampa.paso([&] {
        if (igualRecortado(TC, "PR") && ajuste(t, QStringLiteral("usaCertificadoAvance"))
                                                .trimmed()
                                                .compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0)
            s.ActualizaPreciosInsumos(TC, SucNroLetra, false, g.Operador());
    });

    // The clean-up: no transaction survives the save, whatever a step left.
    sinError([] { ModGlobal::CierraTransaccionesAbiertas(); });
    // The early return leaves only this step; the clearing of the complement and the last step
    // still run.
    trampa.paso([&] {
        if (g.mHayError || g.mErrorValidacion)
            return;
        if (!gEsCpteElectronico) {
            ImprimirCpte(t, SucNroLetra, g.AstSuc, g.AstNro, g.AstLetra);
        } else {
            // The electronic document prints itself once authorised; its receipt is printed here.
            QStringList lista1{QString()}, lista2{QString()};
            ImprimirReciboContado(t, g.AstSuc, g.AstNro, g.AstLetra, lista1, lista2);
        }
    });
    // Cleared whatever the outcome, so that this origin's complement is not carried on in g.
    g.mIdComplementoOrigen.clear();
    // The prepared order is finished last and only for a document that stands: a fiscal refusal
    // leaves the order as it was.
    trampa.paso([&] {
        if (!g.mHayError && g.reservas)
            VerificaFinNPPreparada(g.documento, AP_TC, TC, AP_SucNroLetra);
    });
}

} // namespace Ventas
