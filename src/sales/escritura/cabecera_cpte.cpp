// The header row of a saved sales document.

#include "sales/escritura/cabecera_cpte.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/escritura/sentencias_cabecera.h"

#include "db/db_dll.h"
#include "db/fila_sql.h"
#include "db/modglobal_sesion.h"
#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/carga_configuracion.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <initializer_list>
#include <optional>

namespace Ventas {

const QString MensajeFechaEntregaInvalida =
    QStringLiteral("La Fecha Ingresada no es válida!!! (FechaEntrega)");

namespace {

const QString RutinaCabecera = QStringLiteral("ActualizaDetalleComprobante");

using AyudasVentas::igual;
using AyudasVentas::unoDe;

// The columns of the row with their values while it is built.
class FilaCabecera {
public:
    // Q: a text, or a date as a date.
    void texto(const char *columna, const Valor &v) { m_fila.valor(columna, v); }
    // N: an amount (a null as 0; a text read as the operator wrote it).
    void numero(const char *columna, const Valor &v)
    {
        const Moneda importe = v.esNull()    ? Moneda()
                               : v.esTexto() ? ToziJix2::TextoAImporte(v.texto())
                               : v.esEmpty() ? Moneda()
                                             : v.CCur();
        m_fila.valor(columna, Valor(importe));
    }
    // R: a number written as text, or the word Null.
    void bruto(const char *columna, const QString &v)
    {
        if (v.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0)
            m_fila.valor(columna, Valor::Null());
        else if (bool entero = false; v.toLongLong(&entero), entero)
            m_fila.valor(columna, Valor(std::int64_t(v.toLongLong())));
        else
            m_fila.valor(columna, Valor(v.toDouble()));
    }
    // C: the code in its four-character stored form.
    void codigo(const char *columna, const QString &v)
    {
        texto(columna, Valor(ToziJix2::FormatoCodigo(v, 4)));
    }
    // QN: Null for a blank text, else the code.
    void codigoONulo(const char *columna, const QString &v)
    {
        if (v.trimmed().isEmpty())
            bruto(columna, QStringLiteral("Null"));
        else
            codigo(columna, v.trimmed());
    }
    ADODB::Sentencia insercion(const QString &tabla) const { return m_fila.insercion(tabla); }

private:
    FilaSql m_fila;
};

// A number as plain text: the invariant form with "." and no grouping.
QString numeroPlano(double v)
{
    return QString::number(v, 'g', 15);
}

QString unoCero(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

// The delivery-run column: "-1" / "-2" for a document that goes into deliveries, the run number,
// or nothing (nullopt).
// The document goes into the trip named by the 13 characters of the box when it is "-2".
std::optional<QString> idReparto(const EntregaVenta &e, const QString &tc, bool DescargaStock)
{
    const bool enReparto = e.reparto != 0 && (DescargaStock || igual(tc, "RM"));
    if (!enReparto) {
        if (e.pideNroReparto)
            return QString::number(e.idReparto);
        return std::nullopt;
    }
    if (e.remitoEnReparto && unoDe(tc, {"FC", "TK", "TKFC", "FP"}))
        return std::nullopt;
    if (e.viajeReparto.trimmed().size() == 13 && e.idReparto == 0 && e.pideNroReparto)
        return QStringLiteral("-2");
    return QStringLiteral("-1");
}

QDateTime diaDe(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// Street, number and locality of a carrier row ("" for a null), two blanks before the locality.
QString domicilioTransporte(ADODB::Recordset &rs)
{
    auto texto = [&rs](const char *columna) {
        return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).textoNoNulo().trimmed();
    };
    return ToziJix2::CortaTexto(
        texto("Calle") + u' ' + texto("Numero") + QStringLiteral("  ") + texto("Localidad"), 100);
}

} // namespace

void ActualizaDetalleComprobante(const DocumentoVenta &d, ADODB::Guion &ListaDeSentencias, const QString &TC,
                                 const QString &SucNroLetra, const QString &CondIVA, const QString &CondVta,
                                 const QString &AP_SucNroLetra, const QString &AP_TC, const Moneda &Cotiza,
                                 bool DescargaStock, bool EnComodato)
{
    const EncabezadoVenta &h = d.encabezado;
    const ClienteVenta &k = d.cliente;
    const EntregaVenta &e = d.entrega;
    const TotalesVenta &t = d.totales;
    const BanderasVenta &b = d.banderas;
    FilaCabecera fila;
    const QString tc = ToziJix2::CodigoTipoComprobante(TC);
    QString tcOrigen = AP_TC;
    if (igual(tcOrigen, "RMS"))
        tcOrigen = QStringLiteral("RM");
    else if (igual(tcOrigen, "OTS"))
        tcOrigen = QStringLiteral("OT");
    else if (igual(tcOrigen, "PRS"))
        tcOrigen = QStringLiteral("PR");

    if (!h.fecha)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaCabecera);
    const QDate fecha = *h.fecha;
    fila.texto("Fecha", Valor(diaDe(fecha)));
    const auto reparto = idReparto(e, tc, DescargaStock);
    if (reparto)
        fila.bruto("IdReparto", *reparto);
    fila.codigo("Chofer", e.chofer);
    if (h.vencimiento)
        fila.texto("FechaEstFin", Valor(diaDe(*h.vencimiento)));
    else
        fila.bruto("FechaEstFin", QStringLiteral("Null"));
    fila.texto("Recomendado_por", h.recomendadoPor.trimmed());
    fila.texto("TC", tc);
    fila.texto("IdComprobante", SucNroLetra);
    fila.texto("IdComplemento", QStringLiteral("0"));
    fila.texto("Cuenta", k.cuenta.trimmed());
    fila.numero("SucursalCuenta", k.sucursalCuenta);
    fila.texto("Nombre", k.nombre.trimmed());
    fila.texto("DOMICILIO", ToziJix2::CortaTexto(k.domicilio.trimmed(), 50));
    fila.texto("Localidad", k.localidad.trimmed());
    fila.texto("CodigoPostal", ToziJix2::CortaTexto(k.codigoPostal.trimmed(), 7));
    fila.codigo("IDPROVINCIA", k.provincia.trimmed());
    fila.texto("Observaciones", h.observaciones.trimmed());
    fila.texto("TELEFONO", k.telefono.trimmed());
    fila.codigo("DOCUMENTOTIPO", k.documentoTipo.trimmed());
    fila.texto("DOCUMENTONUMERO", k.documentoNumero.trimmed());
    fila.codigo("CondicionIva", CondIVA.trimmed());
    fila.codigo("IDCOND_CPRA_VTA", CondVta.trimmed());
    fila.bruto("ClasePrecio", numeroPlano(h.clasePrecio));
    fila.codigo("idmotivocpravta", h.motivo.trimmed());
    fila.codigoONulo("IdVendedor", h.vendedor);
    fila.codigoONulo("IdDeposito", h.deposito);
    fila.codigoONulo("IdLista", h.lista);
    if (!AP_SucNroLetra.trimmed().isEmpty()) {
        fila.texto("TCOrigen", ToziJix2::CodigoTipoComprobante(tcOrigen));
        fila.texto("ComprobanteOrigen", AP_SucNroLetra);
    }
    fila.numero("ImporteServicios", t.servicios);
    fila.numero("ImporteInsumos", t.articulos);
    fila.numero("ImporteOtrosConceptos", t.otros);
    fila.numero("Importe", t.total);
    // The net of the sale, after the discounts and the advance applied, as its entry and its VAT book
    // carry it: the lines' subtotals before the discounts are the three columns above.
    fila.numero("Importe_S_IVA", t.netoGravado + t.netoNoGravado);
    fila.numero("AlicIva", t.iva.alicuota);
    fila.numero("ImporteIVA", t.iva.importe);
    fila.numero("AlicIvaRec", t.ivaRecargo.alicuota);
    fila.numero("ImporteIVARec", t.ivaRecargo.importe);
    fila.numero("AlicIva2", t.iva2.alicuota);
    fila.numero("ImporteIVA2", t.iva2.importe);
    fila.numero("importeImpuestosInternos", t.impuestoInterno);
    fila.numero("ITC", t.itc);
    fila.numero("NetoGravado", t.netoGravado);
    fila.numero("NetoNoGravado", t.netoNoGravado);
    fila.numero("PorcRecargo", t.porcRecargo);
    // Each discount pair on its own: a zero first discount leaves the later pairs in.
    static const char *const porcentajes[] = {"PorcDescuento1", "PorcDescuento2", "PorcDescuento3",
                                              "PorcDescuento4"};
    static const char *const importes[] = {"ImpDescuento1", "ImpDescuento2", "ImpDescuento3",
                                           "ImpDescuento4"};
    for (std::size_t i = 0; i < t.descuentos.size(); ++i)
        if (t.descuentos[i].porcentaje != 0) {
            fila.numero(porcentajes[i], t.descuentos[i].porcentaje);
            fila.numero(importes[i], t.descuentos[i].importe);
        }
    fila.bruto("ExentoIvaServicios", unoCero(h.exentoServicios));
    fila.bruto("ExentoIvaArticulos", unoCero(h.exentoArticulos));
    fila.bruto("ExentoIvaOtros", unoCero(h.exentoOtros));
    fila.bruto("Impreso", unoCero(b.imprimir));
    fila.bruto("Devoluciones", numeroPlano(h.devoluciones));
    fila.texto("NroComprobanteAsociado", h.cpteAsociado);
    fila.bruto("Anticipo", unoCero(h.esFacturaAnticipo));
    fila.numero("ImpAnticipo", t.anticipo);
    fila.texto("NroAnticipo", b.cpteAnticipo);
    fila.numero("RETGAN_Importe", 0);
    fila.numero("RETIBR_Importe", t.percepcionIB);
    fila.numero("RETIVA_Importe", t.percepcionIva);
    if (h.monedaVisible) {
        fila.codigo("Moneda", b.moneda);
        fila.numero("Cotizacion", Cotiza);
    }
    fila.numero("M3", t.m3);
    fila.numero("BL", t.bultos);
    fila.numero("KG", t.kilos);

    // The delivery date: none is the document's; a text that held no date (the save's checks refuse
    // it first) is refused, never replaced.
    if (e.fechaInvalida)
        throw ErrorVB(13, MensajeFechaEntregaInvalida, RutinaCabecera);
    const QDate entrega = e.fecha.value_or(fecha);
    if (!igual(tc, "PR"))
        fila.texto("FechaEstInicio", Valor(diaDe(entrega)));

    // The carrier: its supplier row when the code names one, else the delivery text.
    bool transporteLeido = false;
    if (!e.transporte.trimmed().isEmpty()) {
        fila.texto("TRANSPORTE", e.transporte);
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), e.transporte, QStringLiteral("CODIGO"), &rs,
                             Valor(8), QString(), true)) {
            fila.texto(
                "TRANSPORTE_NOMBRE",
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("razon_social")).Value()).textoNoNulo());
            fila.texto("TRANSPORTE_DOMICILIO", domicilioTransporte(rs));
            transporteLeido = true;
        }
        db.CierraRecordset(rs);
    }
    if (!transporteLeido) {
        // Name and address share one text: the address follows where the name was cut.
        const QString nombre = ToziJix2::CortaTexto(e.datosTransporte, 100);
        fila.texto("TRANSPORTE_NOMBRE", nombre);
        fila.texto("TRANSPORTE_DOMICILIO", ToziJix2::CortaTexto(e.datosTransporte.mid(nombre.size()), 100));
    }
    fila.texto("IDPALM", h.zona);
    const QString destino = gUnegocioDestino.trimmed();
    fila.codigo("UNEGOCIO_DESTINO", destino.isEmpty() ? ModGlobal::gUnidadNegocio : destino);
    fila.texto("USUARIO", ModGlobal::gUsuarioLogeado);
    fila.codigo("UNEGOCIO", ModGlobal::gUnidadNegocio);
    fila.texto("SUCURSAL", SucNroLetra.mid(0, 4));
    fila.texto("NUMERO", SucNroLetra.mid(4, 8));
    fila.texto("LETRA", SucNroLetra.mid(12, 1));
    fila.bruto("EnComodato", unoCero(EnComodato));
    if (b.bloqueoMarkUp)
        fila.numero("BLOQUEADA", 1);
    if (b.devolucionEnComodato)
        fila.numero("FINALIZADA", 1);
    if (h.devolucionProveedores)
        fila.numero("Complementario", 1);
    if (h.npSinAprobar)
        fila.bruto("APROBADO", QStringLiteral("1"));
    fila.texto("AdicionalDMD", h.adicionalDmd);
    fila.texto("SOLICITANTE", h.solicitante);
    fila.texto("CODIGOMANT", h.codigoMant);
    fila.texto("FechaHora_Grabacion", Valor(ModGlobal::FechaServidor()));

    // The empty place goes into the free last element; a list without one (empty, or ending in a
    // statement) gets it added, so no statement already collected is overwritten.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias << fila.insercion(QStringLiteral("V_MV_CPTE")) << ADODB::Sentencia{};

    SentenciasTrasCabecera(d, ListaDeSentencias, TC, SucNroLetra, AP_SucNroLetra, tcOrigen,
                           reparto && *reparto == u"-2", entrega);
}

} // namespace Ventas
