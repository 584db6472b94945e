// The receipt of a document paid on the spot: its number, its collection entry, its application and
// its document row, inside the save of the document.

#include "sales/escritura/recibo_contado.h"

#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/cabecera_cpte.h"
#include "sales/escritura/chequeos_grabacion.h"
#include "sales/escritura/etapa_asiento.h"
#include "sales/escritura/grabacion_cpte.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/contabilidad/ast_cuentasiva.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"

namespace Ventas {

namespace {

const QChar RetornoDeCarro = u'\r';

using AyudasVentas::igualRecortado;

// The document date as the books take it ("dd/mm/yyyy"); empty for a document without one.
QString textoFechaDe(const DocumentoVenta &d)
{
    const auto &f = d.encabezado.fecha;
    return f ? Regional::textoFecha(QDateTime(*f, QTime(0, 0))) : QString();
}

// The month of the document date; a document without a date is a conversion error.
int mesDe(const DocumentoVenta &d)
{
    if (!d.encabezado.fecha)
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("ArmaAsientoCobranza"));
    return d.encabezado.fecha->month();
}

// The number that follows the highest stored receipt of the type, point of sale and letter, in eight
// digits; "00000001" when there is none.
QString siguienteDeLosGuardados(DB_Dll &db, const QString &tipo, const QString &sucursal,
                                const QString &letra)
{
    QString sql = QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO From V_MV_CPTE WHERE TC = ? AND "
                                 "SUBSTRING(IDCOMPROBANTE, 1, 4)= ? AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(tipo), Valor(sucursal), Valor(letra)});
    Valor ultimo = Valor::Null();
    try {
        if (rs.State() == ADODB::adStateOpen && !rs.Eof())
            ultimo = rs.Fields(QStringLiteral("ULTIMO")).Value();
    } catch (...) {
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    if (ultimo.esNull() || ultimo.esEmpty())
        return QStringLiteral("00000001");
    const double n = Valor::Val(ultimo.textoNoNulo().mid(4, 8)) + 1;
    return QStringLiteral("%1").arg(qint64(n), 8, 10, QLatin1Char('0'));
}

// A document of that type and key is stored.
bool guardado(DB_Dll &db, const QString &tipo, const QString &IdComprobante)
{
    QString sql =
        QStringLiteral("SELECT TOP 1 IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    db.AbrirRecordsetConParametros(sql, rs, {Valor(tipo), Valor(IdComprobante.trimmed())});
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

// One run of the receipt.
class Recibo {
public:
    Recibo(EtapaAsiento &etapa, ADODB::Guion &lista, bool preparando)
        : e(etapa), r(etapa.recibo), s(etapa.venta.s), a(etapa.venta.s.AsientoEnCurso),
          documento(*etapa.recibo.documento), t(documento.totales), script(lista), Preparando(preparando),
          db(etapa.venta.db ? *etapa.venta.db : gDB_Dll())
    {
    }

    std::optional<ParadaAsiento> armar();

private:
    // The receipt's number, under the lock of its books (storing run).
    std::optional<ParadaAsiento> numerar(const QString &tipo);

    EtapaAsiento &e;
    ReciboContado &r;
    EstadoAsiento &s;
    DatosAsientoEnCurso &a;
    const DocumentoVenta &documento; // the sale
    const TotalesVenta &t;           // its totals
    ADODB::Guion &script;
    const bool Preparando;
    DB_Dll &db;
};

std::optional<ParadaAsiento> Recibo::numerar(const QString &tipo)
{
    const ast::NumeroAsignado n = ast::AsignaNumeroComprobante(
        tipo, a.Sucursal, QString(), a.Letra, ModGlobal::gUnidadNegocio, textoFechaDe(documento), db);
    if (!n.ok)
        return ParadaAsiento{n.Mensaje, QStringLiteral("Aviso al operador")};
    a.Sucursal = n.Sucursal;
    a.Letra = n.Letra;
    QString numero = n.Numero;
    // A receipt of that key already stored: the one after the highest stored key.
    if (guardado(db, tipo, a.Sucursal + numero + a.Letra))
        numero = siguienteDeLosGuardados(db, tipo, a.Sucursal, a.Letra);
    // Entry lines already stored under that key: the same rule.
    QString referencia;
    if (ast::ExisteAsientoComprobante(tipo, a.Sucursal, numero, a.Letra, referencia, QString(), true, db))
        numero = siguienteDeLosGuardados(db, tipo, a.Sucursal, a.Letra);
    a.Numero = numero;

    // The book records the number used, in the same script.
    QString letra = a.Letra, aviso;
    ADODB::Guion contador;
    const QString siguiente = QString::number(a.Numero.toLongLong() + 1);
    if (ast::ActualizaUltimoNumero(tipo, QStringLiteral("Vadoza"), a.Sucursal, siguiente, letra, contador,
                                   false, false, &aviso, db) == ast::Registro::Fallido)
        return ParadaAsiento{
            aviso.trimmed().isEmpty() ? QStringLiteral("Error en grabacion del Comprobante ") + tipo : aviso,
            QStringLiteral("ATENCION")};
    if (!contador.isEmpty()) {
        if (script.isEmpty() || !script.last().texto.isEmpty())
            script << ADODB::Sentencia{};
        script.removeLast();
        script << contador << ADODB::Sentencia{};
    }
    return std::nullopt;
}

std::optional<ParadaAsiento> Recibo::armar()
{
    const DocumentoAsiento &d = e.venta.d;
    // What the preparing run changes of the entry's currency it gives back: it is a trial.
    const Moneda cotizaDocumento = s.Cotiza;
    const QString monedaDocumento = s.mMonedaCpte4;

    a.Periodo = QString::number(e.venta.d.chequeos.gPeriodoEjercicio).trimmed();
    a.Secuencia = 0;
    r.Pagos = TotalesMediosPago();
    const QString tipo = igualRecortado(e.TCNumeracion, "FP") || igualRecortado(e.TCNumeracion, "NCFP")
                             ? QStringLiteral("CBFP")
                             : QStringLiteral("CBCT");
    const NumeroVenta &venta = documento.numero; // the sale's key, as the save took it
    a.Letra = venta.letra.trimmed();
    a.TotalDebe = a.TotalHaber = Moneda();
    const QString &base = documento.encabezado.tipoBase;
    const bool esNotaCredito = igualRecortado(base, "NC") || igualRecortado(base, "NCFP");

    QString retIva, retIB, retGan, descuento;
    ast::CuentasRetencionesCobrosPagos(retIva, retIB, retGan, descuento, true, db);
    if (descuento.trimmed().isEmpty() && t.descuentosCobro != Moneda())
        return ParadaAsiento{MensajeSinCuenta(QStringLiteral("los Descuentos"))};
    if (retIva.trimmed().isEmpty())
        return ParadaAsiento{QStringLiteral("No se ha informado la Cuenta Retenciones Percepciones")};
    if (retIB.trimmed().isEmpty())
        return ParadaAsiento{QStringLiteral("No se ha informado la Cuenta Retención Ingresos Brutos")};
    if (retGan.trimmed().isEmpty())
        return ParadaAsiento{QStringLiteral("No se ha informado la Cuenta Retención de Ganancias")};

    a.TC = ast::ObtieneEquivalenciaContable(tipo);
    if (a.TC.isEmpty())
        return ParadaAsiento{
            QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable")};
    const QString regRecibo = ast::ObtieneTipoRegCont(a.TC, db);

    if (!Preparando)
        if (auto p = numerar(tipo))
            return p;
    if (a.Tipo_Reg.trimmed().isEmpty())
        a.Tipo_Reg = regRecibo;

    // Debits above what was collected: the operator confirms that the application is cut down.
    const Moneda cobrado = t.cobrado, creditos = t.creditos, debitos = t.debitos;
    if (cobrado + creditos != debitos && debitos > cobrado + creditos) {
        if (Preparando)
            r.ConfirmaDebitos =
                (r.operador ? *r.operador : operadorSinFormulario())
                    .Mensaje(QStringLiteral("La suma de Debitos Supera el Total Cobrado, El sistema "
                                            "ajustará los Importes a Aplicar, - Confirma???"),
                             vbYesNo + vbInformation, QStringLiteral("Atención!")) == vbYes;
        if (!r.ConfirmaDebitos.value_or(false))
            return ParadaAsiento{QStringLiteral("La suma de los Debitos supera el Total Cobrado!")};
    }

    // The entry number, in the storing run under the lock of its month, period and register type.
    const std::int32_t libre = ast::ValidaTCRegistraciones(mesDe(documento), a.Periodo, regRecibo, db);
    if (regRecibo.trimmed() == a.Tipo_Reg.trimmed()) {
        a.NumeroAsiento = double(libre) + 1;
    } else {
        a.NumeroAsiento = libre;
        a.Tipo_Reg = regRecibo;
    }
    a.CabeceraGrabada = true;

    // The customer.
    DatosLineaAsiento &l = s.LineaAsiento;
    l = DatosLineaAsiento();
    l.Cuenta = d.CuentaCpte();
    l.SucursalCuenta = QString::number(documento.cliente.sucursalCuenta.aDouble(), 'g', 15);
    l.DebeHaber = esNotaCredito ? QStringLiteral("D") : QStringLiteral("H");
    l.Importe = cobrado;
    s.TrazaAsiento += RetornoDeCarro + QStringLiteral("Cliente ") + l.Cuenta + QStringLiteral("  ") +
                      l.DebeHaber + u' ' + l.Importe.texto();
    if (l.Importe > Moneda())
        AgregaLineaAsiento(s, d, script);

    // The payment rows.
    l.SucursalCuenta = QStringLiteral("0");
    if (auto p = ArmaLineasMediosDePago(e, esNotaCredito, script))
        return p;

    // The discount granted, a debit whatever the document.
    l.DebeHaber = QStringLiteral("D");
    l.Cuenta = descuento;
    l.Importe = t.descuentosCobro;
    l.IdBanco.clear();
    l.EsTarjeta = false;
    if (l.Importe > Moneda())
        AgregaLineaAsiento(s, d, script);

    if (Preparando) {
        s.Cotiza = cotizaDocumento;
        s.mMonedaCpte4 = monedaDocumento;
        return std::nullopt;
    }

    // The application: the receipt takes up the sale; a credit note refunded on the spot takes up
    // the receipt. Never more than was collected.
    const QString suc = venta.sucursal.trimmed(), nro = venta.numero.trimmed(), letra = venta.letra.trimmed();
    Moneda aplicar = t.total;
    if (creditos + t.total > cobrado + creditos)
        aplicar = cobrado;
    ValoresGrabacion v;
    v.Cuenta = d.CuentaCpte();
    if (tipo == u"CBCT" && igualRecortado(base, "NC"))
        AgregaAplicacionRecibo(v, t.total, base, suc, nro, letra, tipo, a.Sucursal, a.Numero, a.Letra,
                               aplicar, script);
    else
        AgregaAplicacionRecibo(v, t.total, tipo, a.Sucursal, a.Numero, a.Letra, base, suc, nro, letra,
                               aplicar, script);

    // The receipt's document row, with what was written for the document's own.
    QString tc = tipo, clave = a.Sucursal + a.Numero + a.Letra, condIva = CondIvaGrabacion(documento),
            condVta = documento.condiciones.condicionVenta.trimmed(), ap = documento.aplicado.clave();
    Moneda cotiza = s.Cotiza;
    bool descarga = r.chequeos->DescargaStock, comodato = r.EnComodato;
    ActualizaDetalleComprobante(documento, script, tc, clave, condIva, condVta, ap, r.chequeos->AP_TC, cotiza,
                                descarga, comodato);

    r.TC = tipo;
    r.Sucursal = a.Sucursal;
    r.Numero = a.Numero;
    r.Letra = a.Letra;
    return std::nullopt;
}

} // namespace

std::optional<ParadaAsiento> ArmaAsientoCobranza(EtapaAsiento &e, ADODB::Guion &ListaDeSentencias,
                                                 bool Preparando)
{
    if (!e.recibo.documento || !e.recibo.chequeos)
        throw ErrorVB(91, QStringLiteral("Variable de objeto no establecida"),
                      QStringLiteral("ArmaAsientoCobranza"));
    return Recibo(e, ListaDeSentencias, Preparando).armar();
}

std::optional<ParadaAsiento> EtapaDeGrabacion(EtapaAsiento &e, GrabacionVentas &g,
                                              ADODB::Guion &ListaDeSentencias, bool Preparando)
{
    const EstadoGrabacion &w = g.w;
    ReciboContado &r = e.recibo;
    r.documento = &g.documento;
    r.chequeos = &w;
    r.EnComodato = g.mEnComodato;
    r.operador = &g.Operador();
    e.GeneraAsientoVadoza = w.GeneraAsientoVadoza;
    e.mTienePagos = g.documento.totales.tienePagos;
    e.venta.s.Cotiza = g.Cotiza;
    e.venta.s.mMonedaCpte4 = g.mMonedaCpte4;
    g.AstSuc.clear();
    g.AstNro.clear();
    g.AstLetra.clear();
    auto p = EtapaDeGrabacion(e, ListaDeSentencias, Preparando);
    if (!p && !Preparando && !r.TC.isEmpty()) {
        g.AstSuc = r.Sucursal;
        g.AstNro = r.Numero;
        g.AstLetra = r.Letra;
    }
    if (!p && !Preparando && g.tras) {
        // What the steps after the commit read: the sale's entry, rebuilt when the fiscal
        // printer changes the amounts, and the receipt's payments and entry, which follow it.
        EstadoTrasGrabar &t = *g.tras;
        t.venta = &e.venta;
        t.recibo = ReciboTrasGrabar();
        if (!r.TC.isEmpty()) {
            const DatosAsientoEnCurso &a = e.venta.s.AsientoEnCurso;
            t.recibo.TC = r.TC;
            t.recibo.TotalEfectivo = r.Pagos.Efectivo;
            t.recibo.TotalCheques = r.Pagos.Cheques;
            t.recibo.TotalTarjetas = r.Pagos.Tarjetas;
            t.recibo.NombreTarjeta = r.Pagos.NombreTarjeta;
            t.recibo.NumeroAsiento = a.NumeroAsiento;
            t.recibo.Secuencia = a.Secuencia;
        }
    }
    return p;
}

} // namespace Ventas
