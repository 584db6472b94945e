// The accounting entry of a sales document, line by line.

#include "sales/escritura/asiento_venta_armado.h"

#include "document/contabilidad/ast_cuentasiva.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "document/contabilidad/ast_registracion.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"
#include "util/constructores.h"

namespace {

// One constant names the hook in its registration and in the error raised when no routine is
// installed, so both speak of the same hook.
constexpr char GanchoConvierteAsiento[] = "Ventas::ConvierteAsientoMoneda";
// Empty until fijarConvierteAsientoMoneda installs a routine.
KD_GLOBAL(Ventas::ConvierteAsiento, g_convierteAsiento, {});
KD_GANCHO(GanchoConvierteAsiento, [] { return bool(g_convierteAsiento); });

} // namespace

namespace Ventas {

// Hands back the routine it displaces, so that a caller who installs one for a while can put the
// former one back.
ConvierteAsiento fijarConvierteAsientoMoneda(ConvierteAsiento f)
{
    return std::exchange(g_convierteAsiento, std::move(f));
}

// Returns a copy of the installed routine: replacing it later does not change a service already
// handed to a save.
ConvierteAsiento ConvierteAsientoMonedaDelPrograma()
{
    if (g_convierteAsiento)
        return g_convierteAsiento;
    return [](const QString &, const QString &, const QString &, const QString &, int, std::int64_t,
              const QString &, const QString &, const QString &, Moneda) {
        EstadoGlobal::faltaGancho(GanchoConvierteAsiento);
        Servicios::avisoNoImplementada();
        return ADODB::Sentencia{};
    };
}

namespace {

using AyudasVentas::CR;
const QString MensajeDescuentos =
    QStringLiteral("No se ha informado la cuenta para imputar los Descuentos, corrija "
                   "esto desde configuración y vuelva a intentarlo");
const QString MensajeImpInternos =
    QStringLiteral("No se ha informado la cuenta para imputar los impuestos internos, "
                   "corrija esto desde configuración y vuelva a intentarlo");
const QString MensajeITC =
    QStringLiteral("No se ha informado la cuenta para imputar los impuestos ITC, corrija "
                   "esto desde configuración y vuelva a intentarlo");

// Keeps the script in the form the line writer works with, a blank last element that the next
// statement fills: {"A", ""} plus B gives {"A", "B", ""}. A list that is empty or ends in a
// statement gets its blank element first, so no statement is overwritten.
void agregaSentencia(ADODB::Guion &lista, ADODB::Sentencia sentencia)
{
    if (lista.isEmpty() || !lista.last().texto.isEmpty())
        lista << ADODB::Sentencia{};
    lista.last() = std::move(sentencia);
    lista << ADODB::Sentencia{};
}

// An account made of spaces counts as missing, since settings and rows may carry padded texts.
bool vacia(const QString &cuenta)
{
    return cuenta.trimmed().isEmpty();
}

// One run of the build.
class Armado {
public:
    // Keeps references to the save's state and script, so both must outlive the run; s is the same
    // object as v.s.
    Armado(VentaAsiento &venta, ADODB::Guion &lista) : v(venta), s(venta.s), script(lista) {}

    std::optional<ParadaAsiento> armar();

private:
    // The configuration's accounts, checked, and the entry type (the checks before the entry's key).
    std::optional<ParadaAsiento> leerConfiguracion(std::int16_t cond, VentaAsiento::Configuracion &k);

    // The side of a line given for a debit document.
    QString lado(bool debe) const { return debe == EsDebito ? QStringLiteral("D") : QStringLiteral("H"); }

    // Hands a line to the writer and traces it; an amount without an account stops instead.
    std::optional<ParadaAsiento> linea(const QString &cuenta, const QString &dh, Moneda importe,
                                       const QString &traza, const QString &sinCuenta)
    {
        // Traced before the check, so the trace ends with the line that caused a stop. Lines of
        // amount 0 are traced as well, although the writer then writes nothing for them.
        s.TrazaAsiento += traza;
        // A blank account stops the build only when there is an amount to post. With amount 0 the
        // line goes on to the writer, which skips it, so a tax the document does not use needs no
        // account.
        if (importe != Moneda() && vacia(cuenta))
            return ParadaAsiento{sinCuenta};
        // Starts from an empty line, because the state is shared by the whole save and bank, card
        // or cheque values of an earlier line would otherwise be written on this one.
        s.LineaAsiento = DatosLineaAsiento();
        s.LineaAsiento.Cuenta = cuenta;
        s.LineaAsiento.DebeHaber = dh;
        s.LineaAsiento.Importe = importe;
        AgregaLineaAsiento(s, v.d, script);
        return std::nullopt;
    }
    // The customer, VAT, discount, tax and perception lines: traced with their label.
    std::optional<ParadaAsiento> lineaFija(const char *etiqueta, const QString &cuenta, bool debe,
                                           Moneda importe, const QString &sinCuenta = QString())
    {
        const QString dh = lado(debe);
        const QString e = QString::fromUtf8(etiqueta);
        // The label without its padding names the missing account when the caller gives no message
        // of its own: "IVA " ends up as "... para imputar IVA, corrija ...".
        QString que = e.trimmed();
        return linea(cuenta, dh, importe,
                     CR + e + cuenta + QStringLiteral("  ") + dh + u' ' + importe.texto(),
                     sinCuenta.isEmpty() ? MensajeSinCuenta(que) : sinCuenta);
    }
    // The entries of CuentasVenta with an amount: on their side, a negative one on the other.
    std::optional<ParadaAsiento> lineasVenta(bool debe)
    {
        // Works on whatever the member cuentas holds at the moment, so the caller must load the
        // advance's or the document's accounts first.
        for (const CuentaVenta &c : cuentas) {
            if (c.Importe == Moneda())
                continue;
            // For an invoice's sales lines (debe false) an amount of -50.00 is written as "D"
            // 50.00, not as "H" -50.00. lineaFija does not do this: its amounts keep their sign
            // and side.
            const bool negativo = c.Importe < Moneda();
            const Moneda importe = negativo ? -c.Importe : c.Importe;
            const QString dh = lado(negativo ? !debe : debe);
            if (auto p = linea(c.Cuenta, dh, importe,
                               CR + QStringLiteral(" Cuenta de Vadoza  (") + c.Cuenta +
                                   QStringLiteral(")  ") + dh + u' ' + importe.texto(),
                               MensajeSinCuentasMotivo))
                return p;
        }
        return std::nullopt;
    }
    // Splits the document's net among the sales accounts of the motive and leaves them in the
    // member cuentas, for lineasVenta to write. The account code of the whole document and the two
    // exempt boxes come from the header.
    std::optional<ParadaAsiento> repartir(const QString &motivo, bool anticipo)
    {
        const DocumentoVenta &venta = v.d.venta;
        DocumentoCuentasVenta dc(venta);
        dc.CodigoImputacion = venta.encabezado.codigoImputacion;
        dc.ChkServiciosExentos = venta.encabezado.exentoServicios;
        dc.ChkInsumosExentos = venta.encabezado.exentoArticulos;
        return CuentasVentaPorMotivo(dc, motivo, v.CondIva(), anticipo, cuentas, *db);
    }

    VentaAsiento &v;
    EstadoAsiento &s;
    ADODB::Guion &script;
    // Set at the start of armar(); the other methods rely on it being set.
    DB_Dll *db = nullptr;
    // Decided in armar() before the first line; lado() turns each line's side over when it is
    // false.
    bool EsDebito = true;
    // Shared by two uses in turn: the accounts of the advance while that is written, then those of
    // the document's own motive.
    std::vector<CuentaVenta> cuentas;
};

// Fills k with the accounts and the entry type, and stops on what can be known before any line is
// written. The register type and the sales accounts are added to k later, by armar().
std::optional<ParadaAsiento> Armado::leerConfiguracion(std::int16_t cond, VentaAsiento::Configuracion &k)
{
    const TotalesVenta &t = v.d.venta.totales;
    const QHash<QString, QString> leidos =
        ModGlobal::CfgVarios({QStringLiteral("CuentaDesCuentosOtorgados-servicios"),
                              QStringLiteral("CuentaDesCuentosOtorgados-insumos"),
                              QStringLiteral("CuentaDesCuentosOtorgados-otrosc")});
    const auto cfg = [&leidos](const char *clave) {
        return ModGlobal::CfgDe(leidos, QString::fromLatin1(clave)).trimmed();
    };
    k.dtoServicios = cfg("CuentaDesCuentosOtorgados-servicios");
    k.dtoInsumos = cfg("CuentaDesCuentosOtorgados-insumos");
    k.dtoOtros = cfg("CuentaDesCuentosOtorgados-otrosc");
    QString percGan;
    // The two routines return the accounts in a different order: the first gives internal tax and
    // discount before the perceptions, the second after them. All are plain strings, so a swapped
    // pair would compile and post to the wrong account.
    if (v.mEsCuentaYOrden)
        ast::CuentaIVACF(cond, k.iva, k.ivaRec, k.impInt, k.dto, k.percIva, k.percIB, percGan,
                         s.AsientoEnCurso.IdMotivo, k.itc, *db);
    else
        ast::CuentaIVADF(cond, k.iva, k.ivaRec, k.percIva, k.percIB, k.impInt, k.dto,
                         s.AsientoEnCurso.IdMotivo, k.itc, *db);
    // Trimmed here so that the isEmpty() tests below also catch accounts made of spaces.
    for (QString *c : {&k.iva, &k.ivaRec, &k.percIva, &k.percIB, &k.impInt, &k.dto, &k.itc})
        *c = c->trimmed();
    // A discount by kind without an account of its own falls back to the general discount account.
    // If that is blank too, the build stops at the discount's line with MensajeDescuentos.
    if (k.dtoServicios.isEmpty() && t.descuentos[1].importe != Moneda())
        k.dtoServicios = k.dto;
    if (k.dtoInsumos.isEmpty() && t.descuentos[2].importe != Moneda())
        k.dtoInsumos = k.dto;
    if (k.dtoOtros.isEmpty() && t.descuentos[3].importe != Moneda())
        k.dtoOtros = k.dto;

    // A blank account passes this check, as the document may not use that tax; linea() stops later
    // if it has an amount. A code that is filled in must exist in the table, whether or not this
    // document uses it.
    for (const QString &c : {k.iva, k.ivaRec, k.percIva, k.percIB})
        if (!c.isEmpty() &&
            !ModGlobal::AbreTablaPorCampo(QStringLiteral("ma_cuentas"), c, QStringLiteral("Codigo")))
            return ParadaAsiento{QStringLiteral("No existe la cuenta ") + c +
                                 QStringLiteral(" Informada en la Configuracion de IVA")};
    // Caught here as well as in linea(), so the build stops before it looks for a stored entry or
    // takes an entry number.
    if (t.impuestoInterno != Moneda() && k.impInt.isEmpty())
        return ParadaAsiento{MensajeImpInternos};
    if (t.itc != Moneda() && k.itc.isEmpty())
        return ParadaAsiento{MensajeITC};
    if (t.descuentos[0].importe != Moneda() && k.dto.isEmpty())
        return ParadaAsiento{MensajeDescuentos};
    k.tipoAsiento = ast::ObtieneEquivalenciaContable(v.d.TC());
    if (k.tipoAsiento.isEmpty())
        return ParadaAsiento{
            QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable")};
    return std::nullopt;
}

// The order matters: configuration and type first, then the search for a stored entry, which needs
// the type, then the register type, which the entry number needs, and last the lines, which carry
// all of these.
std::optional<ParadaAsiento> Armado::armar()
{
    db = v.db ? v.db : &gDB_Dll();
    const TotalesVenta &t = v.d.venta.totales;
    const DocumentoVenta &venta = v.d.venta;
    DatosAsientoEnCurso &a = s.AsientoEnCurso;

    // The sequence and the trace start over here, but the totals do not: amounts left in them from
    // an earlier run would show up as a difference in the rounding step at the end.
    a.Secuencia = 0;
    s.TrazaAsiento.clear();
    const std::optional<QDate> &fecha = venta.encabezado.fecha;
    const int mes = fecha ? fecha->month() : 0;
    const QString tc = v.d.TC().trimmed().toUpper();
    // An order-and-account invoice is the one credit document among these types. The name has 26
    // characters and the first 30 of the caption are compared, so the four that follow it must be
    // blank: "Factura por Cuenta y Orden    A" matches, while with one space before the "A" it
    // does not.
    if (tc == u"FC" || tc == u"ND" || tc == u"FP" || tc == u"TK" || tc == u"TKFC")
        EsDebito =
            !(venta.encabezado.tipoBase.trimmed().compare(QStringLiteral("FC"), Qt::CaseInsensitive) == 0 &&
              venta.encabezado.textoTipo.left(30).trimmed().compare(
                  QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive) == 0);
    else if (tc == u"NC" || tc == u"NCFP")
        EsDebito = false;
    else
        EsDebito = v.EsDebitoTipo;
    const std::int16_t cond = std::int16_t(Valor::Val(v.CondIva()));
    // Decided once, before v.leida is filled below, so that the three steps that depend on it
    // agree within a run.
    const bool releer = !v.leida;
    VentaAsiento::Configuracion k;
    if (releer) {
        if (auto p = leerConfiguracion(cond, k))
            return p;
    } else {
        k = *v.leida;
    }
    a.TC = k.tipoAsiento;
    a.Periodo = QString::number(v.d.chequeos.gPeriodoEjercicio).trimmed();
    a.Sucursal = venta.numero.sucursal.trimmed();
    a.Numero = venta.numero.numero.trimmed();
    a.Letra = venta.numero.letra.trimmed();

    // The same document's entry already stored (a rebuild replaces its own). Checked on the number
    // the save takes, not on the one the header proposed before it.
    if (!v.mModificacionFacturas && !v.RehaciendoAsiento && !v.Preparando) {
        QString referencia;
        if (ast::ExisteAsientoComprobante(k.tipoAsiento, a.Sucursal, a.Numero, a.Letra, referencia, QString(),
                                          true, *db)) {
            QString m = QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + referencia;
            if (v.mEnControladorFiscal)
                m = QStringLiteral(
                        "POR FAVOR, PONGASE EN CONTACTO CON EL ADMINISTRADOR DEL SISTEMA\r\n\r\n") +
                    m;
            // A fiscal-printer document's number is the printer's: the administrator is called.
            ParadaAsiento p{m};
            p.numeroUsado = !v.mEnControladorFiscal;
            return p;
        }
    }
    if (releer) {
        // Asked after the search for a stored entry, so a document already entered is reported as
        // such even when its register type is not configured.
        k.tipoReg = ast::ObtieneTipoRegCont(k.tipoAsiento, *db);
        if (k.tipoReg.trimmed().isEmpty())
            return ParadaAsiento{
                QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, "
                               "corrija esto desde configuración y vuelva a intentarlo")};
    }
    a.Tipo_Reg = k.tipoReg;
    // Taken on every run, also when the configuration is reused. A result of 0 means that no
    // number could be obtained.
    a.NumeroAsiento = ast::ValidaTCRegistraciones(mes, a.Periodo, a.Tipo_Reg, *db);
    // No entry number: the save stops with the failure's own message (kept by the data layer inside
    // the transaction, to be told once everything is rolled back).
    if (a.NumeroAsiento == 0) {
        const auto falla = db->tomarFallaEnTransaccion();
        return ParadaAsiento{falla ? falla->Description
                                   : QStringLiteral("No se pudo obtener el número de asiento.")};
    }
    if (releer) {
        if (auto p = repartir(a.IdMotivo, false))
            return p;
        // Stored once all the reading checks and the split have passed. A build stopped before
        // this point leaves v.leida unset, and the next one reads everything again; a stop at a
        // line further down leaves it set.
        k.cuentas = cuentas;
        v.leida = k;
    }
    // For a document outside the VAT book the flag starts raised, so the writer adds no header
    // copy to any line. Otherwise the first line with an amount carries it, normally the
    // customer's.
    a.CabeceraGrabada = !v.d.chequeos.AfectaLibroDeIVA;

    // The lines.
    if (auto p = lineaFija("Cliente ", v.d.CuentaCpte(), true, t.total))
        return p;
    // The advance taken back goes to the customer's side, using the accounts of the advance's
    // motive. a.IdMotivo holds that motive while its lines are written.
    if (t.anticipo > Moneda()) {
        const QString motivo = a.IdMotivo;
        a.IdMotivo = ModGlobal::Cfg(QStringLiteral("MotivoVadozaAnticipo"));
        auto p = repartir(a.IdMotivo, true);
        if (!p)
            p = lineasVenta(true);
        // Restored before the stop is looked at, so the state keeps the document's motive on
        // either path.
        a.IdMotivo = motivo;
        if (p)
            return p;
    }
    // Replaces the accounts the advance left in the member. When the configuration is reused, this
    // is also what loads the document's accounts, since the split was not run.
    cuentas = k.cuentas;
    // The three VAT amounts go to one account as one line: 210.00 + 105.00 + 0 gives 315.00. The
    // surcharge line exists for conditions 2 and 6 alone, and outside 1 to 8 neither line is
    // written.
    if (cond >= 1 && cond <= 8) {
        if (auto p = lineaFija("IVA ", k.iva, false, t.iva.importe + t.iva2.importe + t.iva3.importe))
            return p;
        if (cond == 2 || cond == 6)
            if (auto p = lineaFija("IVAREC ", k.ivaRec, false, t.ivaRecargo.importe))
                return p;
    }
    // Credit side for a debit document. An invoice of 1210.00 with 210.00 of VAT gives customer
    // "D" 1210.00, VAT "H" 210.00 and sales "H" 1000.00; a credit note gives the same lines with
    // the sides exchanged.
    if (auto p = lineasVenta(false))
        return p;
    // Discounts go to the side opposite the sales accounts. The four lines are handed on without
    // testing the amount, so each leaves its trace even at 0, unlike the taxes and perceptions
    // below.
    if (auto p = lineaFija("Descuentos Otorgados  ", k.dto, true, t.descuentos[0].importe, MensajeDescuentos))
        return p;
    if (auto p = lineaFija("Descuentos Otorgados  (Servicios)", k.dtoServicios, true, t.descuentos[1].importe,
                           MensajeDescuentos))
        return p;
    if (auto p = lineaFija("Descuentos Otorgados  (Insumos)", k.dtoInsumos, true, t.descuentos[2].importe,
                           MensajeDescuentos))
        return p;
    if (auto p = lineaFija("Descuentos Otorgados  (Otros Conceptos)", k.dtoOtros, true,
                           t.descuentos[3].importe, MensajeDescuentos))
        return p;
    if (t.impuestoInterno != Moneda())
        if (auto p = lineaFija("IMPUESTO INTERNO ", k.impInt, false, t.impuestoInterno, MensajeImpInternos))
            return p;
    if (t.itc != Moneda())
        if (auto p = lineaFija("IMPUESTO ITC", k.itc, false, t.itc, MensajeITC))
            return p;
    // The perceptions the document carries (its header's amounts: the typed perception lines and
    // the computed ones together), each credited once; the sales accounts leave those lines out.
    if (t.percepcionIB != Moneda())
        if (auto p = lineaFija("Percepcion Ing. Brutos ", k.percIB, false, t.percepcionIB))
            return p;
    if (t.percepcionIva != Moneda())
        if (auto p = lineaFija("Percepcion IVA ", k.percIva, false, t.percepcionIva))
            return p;

    if (v.servicios.GeneraAsientoStock) {
        // "000100000123A" is cut into "0001", "00000123" and "A" by position, so v.SucNroLetra
        // must come padded to its 13 characters.
        const QString suc = v.SucNroLetra.mid(0, 4), nro = v.SucNroLetra.mid(4, 8),
                      letra = v.SucNroLetra.mid(12, 1);
        const QString fechaTexto = fecha ? Regional::textoFecha(QDateTime(*fecha, QTime(0, 0))) : QString();
        ADODB::Guion cmv =
            v.servicios.GeneraAsientoStock(v.mEsCuentaYOrden, LineasStock(venta), a.IdMotivo,
                                           venta.encabezado.tipoBase, suc, nro, letra, fechaTexto);
        // These statements go straight to the script without passing through linea(), so they
        // leave no trace line. Empty ones are dropped.
        for (ADODB::Sentencia &sentencia : cmv)
            if (!sentencia.texto.isEmpty())
                agregaSentencia(script, std::move(sentencia));
    }
    // Index 0 or a hidden currency box means no conversion. The statement identifies the entry by
    // the type, number, period and register type set above, and the entry number is a whole number
    // held in a double, so the cast loses nothing.
    if (venta.encabezado.monedaVisible && venta.condiciones.indiceMoneda > 0 &&
        v.servicios.ConvierteAsientoMoneda)
        agregaSentencia(script, v.servicios.ConvierteAsientoMoneda(a.TC, a.Sucursal, a.Numero, a.Letra, mes,
                                                                   std::int64_t(a.NumeroAsiento), a.Tipo_Reg,
                                                                   a.Periodo, s.mMonedaCpte4, s.Cotiza));
    // A balanced entry needs no rounding line (nor its settings read); one that needs it and has no
    // account stops the save (the run before the transaction meets it first).
    if (a.TotalDebe != a.TotalHaber && !AgregaAjusteRedondeo(s, v.d, script))
        return ParadaAsiento{MensajeSinCuentaRedondeo};
    return std::nullopt;
}

} // namespace

QString MensajeSinCuenta(const QString &que)
{
    return QStringLiteral("No se ha informado la cuenta para imputar ") + que +
           QStringLiteral(", corrija esto desde configuración y vuelva a intentarlo");
}

std::function<ADODB::Guion(bool, const QList<LineaStock> &, const QString &, const QString &, const QString &,
                           const QString &, const QString &, const QString &)>
AsientoStockDe(ClsCmnCptes &cmn)
{
    return [&cmn](bool debitoProveedor, const QList<LineaStock> &lineas, const QString &motivo,
                  const QString &tc, const QString &suc, const QString &nro, const QString &letra,
                  const QString &fecha) {
        // Set on the shared object at each call and left there afterwards, so other users of cmn
        // see the value of the last call.
        cmn.DebitoProveedor = debitoProveedor;
        ClsCmnCptes::PedidoAsientoStock pedido;
        pedido.motivo = motivo;
        pedido.tc = tc;
        pedido.suc = suc;
        pedido.nro = nro;
        pedido.letra = letra;
        pedido.fecha = fecha;
        pedido.tipoMov = 99;
        return cmn.GeneraAsientoStock(lineas, false, pedido);
    };
}

std::optional<ParadaAsiento> ArmaAsientoVenta(VentaAsiento &v, ADODB::Guion &ListaDeSentencias)
{
    // A new builder for each call: between two builds just v.leida and the save's state carry
    // over, not the side or the list of accounts.
    return Armado(v, ListaDeSentencias).armar();
}

QString VentaAsiento::CondIva() const
{
    // Worked out from the document at each call; the VAT lines and the split by motive both take
    // it from here, so they use the same condition.
    return CondIvaGrabacion(d.venta);
}

} // namespace Ventas
