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

// The text of the header field of a DataField (case ignored); a name no field has is an error.
const QString &campoCabecera(const EstadoVentas &f, const char *dataField)
{
    return f.TextoCampo(dataField, RutinaCabecera);
}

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
std::optional<QString> idReparto(EstadoCabecera &c, const QString &tc, bool DescargaStock)
{
    c.mEnViajeDeReparto = false;
    const bool enReparto = c.ChkReparto != 0 && (DescargaStock || igual(tc, "RM"));
    if (!enReparto) {
        if (c.mPideNroReparto)
            return QString::number(c.mIdReparto);
        return std::nullopt;
    }
    if (c.mRemitoEnReparto && unoDe(tc, {"FC", "TK", "TKFC", "FP"}))
        return std::nullopt;
    if (c.txtReparto.trimmed().size() == 13 && c.mIdReparto == 0 && c.mPideNroReparto) {
        c.mEnViajeDeReparto = true;
        return QStringLiteral("-2");
    }
    return QStringLiteral("-1");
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

void ActualizaDetalleComprobante(EstadoVentas &f, EstadoCabecera &c, const clsTotales &t,
                                 ADODB::Guion &ListaDeSentencias, QString &TC, QString &SucNroLetra,
                                 QString &CondIVA, QString &CondVta, QString &AP_SucNroLetra, QString AP_TC,
                                 Moneda &Cotiza, bool &DescargaStock, bool &EnComodato)
{
    FilaCabecera fila;
    const QString tc = ToziJix2::CodigoTipoComprobante(TC);
    QString tcOrigen = AP_TC;
    if (igual(tcOrigen, "RMS"))
        tcOrigen = QStringLiteral("RM");
    else if (igual(tcOrigen, "OTS"))
        tcOrigen = QStringLiteral("OT");
    else if (igual(tcOrigen, "PRS"))
        tcOrigen = QStringLiteral("PR");

    const auto fecha = Regional::leerFecha(campoCabecera(f, "FECHA"));
    if (!fecha)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), RutinaCabecera);
    fila.texto("Fecha", Valor(*fecha));
    if (const auto reparto = idReparto(c, tc, DescargaStock))
        fila.bruto("IdReparto", *reparto);
    fila.codigo("Chofer", c.mChofer);
    if (const auto vence = Regional::leerFecha(c.lblDescVencimiento.trimmed()))
        fila.texto("FechaEstFin", Valor(*vence));
    else
        fila.bruto("FechaEstFin", QStringLiteral("Null"));
    fila.texto("Recomendado_por", campoCabecera(f, "recomendado_por").trimmed());
    fila.texto("TC", tc);
    fila.texto("IdComprobante", SucNroLetra);
    fila.texto("IdComplemento", QStringLiteral("0"));
    fila.texto("Cuenta", campoCabecera(f, "CUENTA").trimmed());
    fila.numero("SucursalCuenta", campoCabecera(f, "SucursalCuenta").trimmed());
    fila.texto("Nombre", campoCabecera(f, "NOMBRE").trimmed());
    fila.texto("DOMICILIO", ToziJix2::CortaTexto(campoCabecera(f, "DOMICILIO").trimmed(), 50));
    fila.texto("Localidad", campoCabecera(f, "LOCALIDAD").trimmed());
    fila.texto("CodigoPostal", ToziJix2::CortaTexto(campoCabecera(f, "CODIGOPOSTAL").trimmed(), 7));
    fila.codigo("IDPROVINCIA", campoCabecera(f, "IDPROVINCIA").trimmed());
    fila.texto("Observaciones", campoCabecera(f, "CONCEPTO").trimmed());
    fila.texto("TELEFONO", campoCabecera(f, "TELEFONO").trimmed());
    fila.codigo("DOCUMENTOTIPO", campoCabecera(f, "DOCUMENTOTIPO").trimmed());
    fila.texto("DOCUMENTONUMERO", campoCabecera(f, "DOCUMENTONUMERO").trimmed());
    fila.codigo("CondicionIva", CondIVA.trimmed());
    fila.codigo("IDCOND_CPRA_VTA", CondVta.trimmed());
    fila.bruto("ClasePrecio", numeroPlano(Valor::Val(campoCabecera(f, "CLASEPR"))));
    fila.codigo("idmotivocpravta", campoCabecera(f, "IdMotivoVta").trimmed());
    fila.codigoONulo("IdVendedor", campoCabecera(f, "IdVendedor"));
    fila.codigoONulo("IdDeposito", campoCabecera(f, "IdDeposito"));
    fila.codigoONulo("IdLista", campoCabecera(f, "IdLista"));
    if (!AP_SucNroLetra.trimmed().isEmpty()) {
        fila.texto("TCOrigen", ToziJix2::CodigoTipoComprobante(tcOrigen));
        fila.texto("ComprobanteOrigen", AP_SucNroLetra);
    }
    fila.numero("ImporteServicios", t.mServiciosSinIVA);
    fila.numero("ImporteInsumos", t.mRepuestosSinIVA);
    fila.numero("ImporteOtrosConceptos", t.mOtrosSinIVA);
    fila.numero("Importe", t.mTotal);
    fila.numero("Importe_S_IVA", t.mServiciosSinIVA + t.mRepuestosSinIVA + t.mOtrosSinIVA);
    fila.numero("AlicIva", t.mAlicIVA);
    fila.numero("ImporteIVA", t.mImporteIVA);
    fila.numero("AlicIvaRec", t.mAlicIVARec);
    fila.numero("ImporteIVARec", t.mImporteIVARec);
    fila.numero("AlicIva2", t.mAlicIVA2);
    fila.numero("ImporteIVA2", t.mImporteIVA2);
    fila.numero("importeImpuestosInternos", t.mImpuestoInterno);
    fila.numero("ITC", t.mImpuestoITC);
    fila.numero("NetoGravado", t.mNetoGravado);
    fila.numero("NetoNoGravado", t.mNetoNoGravado);
    fila.numero("PorcRecargo", t.MPorcRecargo);
    // Each discount pair on its own: a zero first discount leaves the later pairs in.
    if (t.mDescuento != 0) {
        fila.numero("PorcDescuento1", t.mDescuento);
        fila.numero("ImpDescuento1", t.mImporteDescuento);
    }
    if (t.mDescuento1 != 0) {
        fila.numero("PorcDescuento2", t.mDescuento1);
        fila.numero("ImpDescuento2", t.mImporteDescuento1);
    }
    if (t.mDescuento2 != 0) {
        fila.numero("PorcDescuento3", t.mDescuento2);
        fila.numero("ImpDescuento3", t.mImporteDescuento2);
    }
    if (t.mDescuento3 != 0) {
        fila.numero("PorcDescuento4", t.mDescuento3);
        fila.numero("ImpDescuento4", t.mImporteDescuento3);
    }
    fila.bruto("ExentoIvaServicios", unoCero(f.ChkServiciosExentos == 1));
    fila.bruto("ExentoIvaArticulos", unoCero(f.ChkInsumosExentos == 1));
    fila.bruto("ExentoIvaOtros", unoCero(f.ChkOtrosExentos == 1));
    fila.bruto("Impreso", unoCero(c.TbarImp1 == 1));
    fila.bruto("Devoluciones", numeroPlano(ToziJix2::TextoANumero(campoCabecera(f, "Devoluciones"))));
    fila.texto("NroComprobanteAsociado", campoCabecera(f, "NroComprobanteAsociado"));
    fila.bruto("Anticipo", unoCero(f.mEsFacturaAnticipo));
    fila.numero("ImpAnticipo", t.mImporteFCAnticipo);
    fila.texto("NroAnticipo", c.mIdCpteAnticipo);
    fila.numero("RETGAN_Importe", 0);
    fila.numero("RETIBR_Importe", t.mPercepcionIBrutos);
    fila.numero("RETIVA_Importe", t.mPercepcionIVA);
    if (f.CmbMoneda.Visible) {
        fila.codigo("Moneda", c.mMoneda);
        fila.numero("Cotizacion", Cotiza);
    }
    fila.numero("M3", t.mTotalM3);
    fila.numero("BL", t.mTotalBL);
    fila.numero("KG", t.mTotalKG);

    // The delivery date: none becomes the document's, on the form too; a text that holds no date
    // (the save's checks refuse it first) is refused, never replaced.
    auto entrega = AyudasVentas::fechaEnRango(c.mFechaEntrega);
    if (c.mFechaEntrega.trimmed().isEmpty()) {
        entrega = QDateTime(fecha->date(), QTime(0, 0));
        c.mFechaEntrega = Regional::textoFecha(*entrega);
    } else if (!entrega) {
        throw ErrorVB(13, MensajeFechaEntregaInvalida, RutinaCabecera);
    }
    if (!igual(tc, "PR"))
        fila.texto("FechaEstInicio", Valor(*entrega));

    // The carrier: its supplier row when the code names one, else the delivery text.
    bool transporteLeido = false;
    if (!c.mTransporte.trimmed().isEmpty()) {
        fila.texto("TRANSPORTE", c.mTransporte);
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), c.mTransporte, QStringLiteral("CODIGO"), &rs,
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
        const QString nombre = ToziJix2::CortaTexto(c.mDatosTransporte, 100);
        fila.texto("TRANSPORTE_NOMBRE", nombre);
        fila.texto("TRANSPORTE_DOMICILIO", ToziJix2::CortaTexto(c.mDatosTransporte.mid(nombre.size()), 100));
    }
    fila.texto("IDPALM", f.mZona);
    const QString destino = gUnegocioDestino.trimmed();
    fila.codigo("UNEGOCIO_DESTINO", destino.isEmpty() ? ModGlobal::gUnidadNegocio : destino);
    fila.texto("USUARIO", ModGlobal::gUsuarioLogeado);
    fila.codigo("UNEGOCIO", ModGlobal::gUnidadNegocio);
    fila.texto("SUCURSAL", SucNroLetra.mid(0, 4));
    fila.texto("NUMERO", SucNroLetra.mid(4, 8));
    fila.texto("LETRA", SucNroLetra.mid(12, 1));
    fila.bruto("EnComodato", unoCero(EnComodato));
    if (c.mBloqueoMarkUp)
        fila.numero("BLOQUEADA", 1);
    if (c.mDevolucionEnComodato)
        fila.numero("FINALIZADA", 1);
    if (f.mDevolucionProveedores)
        fila.numero("Complementario", 1);
    if (f.mNPSinAprobar)
        fila.bruto("APROBADO", QStringLiteral("1"));
    fila.texto("AdicionalDMD", campoCabecera(f, "ADICIONALDMD"));
    fila.texto("SOLICITANTE", campoCabecera(f, "SOLICITANTE"));
    fila.texto("CODIGOMANT", campoCabecera(f, "CODIGOMANT"));
    fila.texto("FechaHora_Grabacion", Valor(ModGlobal::FechaServidor()));

    // The empty place goes into the free last element; a list without one (empty, or ending in a
    // statement) gets it added, so no statement already collected is overwritten.
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias << fila.insercion(QStringLiteral("V_MV_CPTE")) << ADODB::Sentencia{};

    SentenciasTrasCabecera(f, c, t, ListaDeSentencias, TC, SucNroLetra, AP_SucNroLetra, tcOrigen);
}

} // namespace Ventas
