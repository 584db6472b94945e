/*
 * Turns the command line and the stored settings into plain structs that a caller can keep,
 * without touching a window. Settings arrive through a LectorAjuste callback, so the same rules
 * run on the program's configuration or on any function that maps a key to a text. The launch text
 * takes two routes: ParametroAdicionalDeLinea cuts out the value that BanderasDeLanzamiento turns
 * into flags, while CpteDeLinea reads the document keys. The functions share no mutable state and
 * depend on one another only through their arguments.
 */
#include "sales/comun/arranque_ventas.h"

#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/formato.h"

namespace Ventas {

LectorAjuste LectorCfg()
{
    return [](const QString &clave) { return ModGlobal::Cfg(clave); };
}

// The stored text is compared untrimmed, so "si" gives true while "SI " and a single blank give
// false.
bool AjusteSi(const LectorAjuste &cfg, const QString &clave)
{
    return cfg(clave).compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

QString ParametroAdicionalDeLinea(const QString &linea)
{
    static const QString clave = QStringLiteral("@ParametroAdicional");
    const qsizetype p = linea.indexOf(clave, 0, Qt::CaseInsensitive);
    if (p < 0)
        return {};
    // The search starts at the key, so a ";" earlier in the line cannot cut the value.
    // "@TC=RM;@ParametroAdicional= RemitoTR ;X" leaves "= RemitoTR " as the raw part and returns
    // "RemitoTR". A key with no "=" before its ";" returns an empty text.
    const qsizetype fin = linea.indexOf(QLatin1Char(';'), p);
    const qsizetype desde = p + clave.size();
    const QString crudo = fin < 0 ? linea.mid(desde) : linea.mid(desde, fin - desde);
    const qsizetype igual = crudo.indexOf(QLatin1Char('='));
    return (igual < 0 ? QString() : crudo.mid(igual + 1)).trimmed();
}

// The value is compared untrimmed, so surrounding blanks would defeat the whole-value matches.
BanderasLanzamiento BanderasDeLanzamiento(const QString &parametro, LadoCuentas *lado)
{
    const auto es = [&](const char *palabra) {
        return parametro.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
    };
    const auto empieza = [&](const char *palabra) {
        return parametro.startsWith(QLatin1String(palabra), Qt::CaseInsensitive);
    };
    BanderasLanzamiento b;
    b.mRemitosReparto = es("RemitosReparto");
    b.mRemitoTR = es("RemitoTR");
    b.mModificacionRemitos = es("ModificacionRemitos");
    // Must follow the three flags it reads: each of those modes also implies the delivery-note
    // mode. "RemitoTR" therefore sets both mRemitoTR and mSoloRemitos.
    b.mSoloRemitos = es("SoloRemitos") || b.mRemitosReparto || b.mRemitoTR || b.mModificacionRemitos;
    b.mModificacionPedidos = es("ModificacionPedidos");
    b.mSoloNotasPedido = es("SoloNotasPedido") || b.mModificacionPedidos;
    b.mModificacionRecepcion = es("ModificacionRecepcion");
    b.mModificacionFacturas = es("ModificacionFacturas");
    b.mSoloNotasPedidoCD = es("SoloNotasPedidoCD");
    b.mRemitoTransferencia = es("RemitoTransferencia");
    b.mDevolucionProveedores = es("DevolucionProveedores");
    b.mEDebitosProveedores = empieza("EDebitosProveedores");
    // "EDebitosProveedores" does not begin with "DebitosProveedores", so the electronic flag has
    // to be added explicitly, and computed first.
    b.mDebitosProveedores = empieza("DebitosProveedores") || b.mEDebitosProveedores;

    LadoCuentas l;
    const auto proveedores = [&l] {
        l.mVistaCuentas = QStringLiteral("VT_Proveedores");
        l.mSistemaCpte = QStringLiteral("C");
        l.mTablaMotivos = QStringLiteral("V_TA_MotivoCpra");
    };
    if (b.mDevolucionProveedores) {
        b.mSoloRemitos = true;
        proveedores();
    }
    if (b.mDebitosProveedores) {
        b.mSoloRemitos = false;
        proveedores();
    }
    if (parametro.contains(QLatin1String("idform"), Qt::CaseInsensitive))
        b.mSoloNotasPedidoCD = true;
    // The whole struct is overwritten, with the sales defaults when no supplier mode applies, so
    // nothing the caller held there survives.
    if (lado)
        *lado = l;
    return b;
}

CpteLineaComando CpteDeLinea(const QString &linea)
{
    const auto valor = [&](const char *clave) {
        return ModGlobal::ExtraeValorEntre(linea, QLatin1String(clave), QStringLiteral("|"));
    };
    CpteLineaComando c;
    c.tipo = valor("@TC");
    // The marks are stripped before the type is compared below. "*FP" becomes type "FP" with
    // forced type "FP"; "#FP" becomes "FP" with forced type "TKFC". The "#" test runs on what the
    // first one left, so with "*#" both marks go and "TKFC" wins.
    if (c.tipo.startsWith(QLatin1Char('*'))) {
        c.tipo.remove(0, 1);
        c.tipoForzado = QStringLiteral("FP");
    }
    if (c.tipo.startsWith(QLatin1Char('#'))) {
        c.tipo.remove(0, 1);
        c.tipoForzado = QStringLiteral("TKFC");
    }
    c.sucursal = valor("@Sucursal");
    c.numero = valor("@Numero");
    c.letra = valor("@Letra");
    c.cliente = valor("@Cliente");
    // Trimmed and upper-cased for the comparisons only; c.tipo keeps its own spacing and case.
    const QString tipo = c.tipo.trimmed().toUpper();
    static const QStringList guardados{QStringLiteral("PR"), QStringLiteral("NP"), QStringLiteral("OT"),
                                       QStringLiteral("RM"), QStringLiteral("FP")};
    c.mCpteEnLineaComando = guardados.contains(tipo) && !c.sucursal.isEmpty() && !c.numero.isEmpty() &&
                            !c.letra.isEmpty() && !c.cliente.isEmpty();
    c.esRecepcion = tipo == QLatin1String("REC");
    c.descuentoFinanciero = valor("@EsDescuentoFinanciero").trimmed() == QLatin1String("1");
    // Without the flag the amount key is not read and importeAplicar keeps its default value.
    if (c.descuentoFinanciero)
        c.importeAplicar = ToziJix2::TextoAImporte(valor("@ImporteAplicarNCDF"));
    return c;
}

AjustesVentas LeeAjustesVentas(const LectorAjuste &cfg, std::int16_t condicionIvaEmpresa)
{
    const auto si = [&](const char *clave) { return AjusteSi(cfg, QLatin1String(clave)); };
    // Zero doubles as "not set": a stored "0" for VigenciaPresupuestos gives 15, while "30" gives
    // 30.
    const auto entero = [&](const char *clave, std::int32_t defecto) {
        const auto n = ToziJix2::TextoAEntero(cfg(QLatin1String(clave)));
        return n == 0 ? defecto : static_cast<std::int32_t>(n);
    };
    AjustesVentas a;
    // The test is inverted against the other switches: only "NO" turns grid editing off, so a
    // missing or unknown value leaves it on.
    a.mEditaGrillaArticulos =
        cfg(QStringLiteral("HabilitaGridTPV")).compare(QStringLiteral("NO"), Qt::CaseInsensitive) != 0;
    a.mVigenciaPresupuestos = entero("VigenciaPresupuestos", 15);
    a.gLenDescripcion = entero("LenDescripcion", 100);
    a.mMostrarStockEnConsultas = si("MostrarStockenConsultas");
    a.gTipoEAN = cfg(QStringLiteral("TIPOEAN"));
    a.gDecimalesEAN = cfg(QStringLiteral("DECIMALESEAN")).trimmed();
    a.mFacturacionPedidosQuenda = si("FacturacionPedidosQuenda");
    a.mNPSinAprobar = si("NPSinAprobar");
    a.mFacturaNPPreparadasV = si("FacturaNPPreparadas");
    a.mDescargaStockxReparto = si("DescargaStockxReparto");
    a.mMaestroArticuloCostoConIVA = si("MaestroArticuloCostoConIVA");
    a.mRevalorizaRemitos = si("RevalorizaRemitos");
    // Settings count from 1 and the array from 0: "Stk_Nivel1" goes to mStkNivel[0] and
    // "Stk_Nivel4" to mStkNivel[3].
    for (int i = 0; i < 4; ++i) {
        a.mStkNivel[i] = cfg(QStringLiteral("Stk_Nivel%1").arg(i + 1));
        if (a.mStkNivel[i].isEmpty())
            a.mStkNivel[i] = QStringLiteral("0");
    }
    a.mTransporteCombustibles = si("TRANSPORTECOMBUSTIBLES");
    a.mNoFacturaVencidos = si("NoFacturaVencidos");
    a.mMotivoStockDefault = cfg(QStringLiteral("MOTIVOSTOCKDEFAULT")).trimmed();
    a.mAsignacionAutomaticaDeLoteING = si("AsignacionAutomaticaDeLoteING");
    if (condicionIvaEmpresa != 5 && condicionIvaEmpresa != 7) {
        a.mPorcIVA = ToziJix2::TextoAImporte(cfg(QStringLiteral("PIVA"))).aDouble();
        a.mPorcIVARec = ToziJix2::TextoAImporte(cfg(QStringLiteral("PIVAREC"))).aDouble();
    }
    a.mChkStockDeposito = si("MuestraStockDeposito");
    // Same setting as mFacturaNPPreparadasV above; the two fields hold equal values when this
    // returns.
    a.mFacturaNPPreparadas = si("FacturaNPPreparadas");
    a.mLimiteCreditoSoloAviso = si("LimiteCreditoSoloAviso");
    a.mPideLugarEntrega = si("PideLugarEntrega");
    a.mVendedorObligatorio = si("VendedorObligatorio");
    a.mListaObligatorio = si("ListaObligatorio");
    a.mPFValidaNumeroAlGrabar = si("PFValidaNumeroAlGrabar");
    a.mSoloPedidosPreparados = si("V_SoloPedidosPreparados");
    a.mRecargoTJTSinIVA = si("cfgRecargoTJTSinIVA");
    a.mConsultaPorCodigo = si("ConsultaPorCodigo");
    return a;
}

CaptionsEmpresa CaptionsDeEmpresa(const LectorAjuste &cfg)
{
    const auto c = [&](const char *clave) { return cfg(QLatin1String(clave)); };
    CaptionsEmpresa e;
    e.nombre = c("nombre");
    // The separators are added unconditionally, so an empty part still leaves its blank and a
    // missing telephone still shows "Tel:".
    e.domicilio = c("calle") + QLatin1Char(' ') + c("numero") + QLatin1Char(' ') + c("localidad") +
                  QStringLiteral("\r\nTel:") + c("telefono");
    e.credito = QStringLiteral("Sistema de Gestión Comercial - gestión para la empresa\r\n"
                               "Soporte: soporte@gestion.local");
    return e;
}

QString FechaOperativa(const LectorAjuste &cfg, const QString &nombreMaquina,
                       const std::function<QDate()> &fechaServidor, const std::function<QString()> &dialogo)
{
    // The computer's name is normalised before the look-up: " caja1 " reads "ModoTpv_CAJA1". The
    // setting itself is trimmed too, so "p " counts as a point of sale.
    const QString modo = cfg(QStringLiteral("ModoTpv_") + nombreMaquina.toUpper().trimmed()).trimmed();
    if (modo.compare(QStringLiteral("P"), Qt::CaseInsensitive) != 0)
        return {};
    // fechaServidor is called on this path alone and is not checked first, so it must hold a
    // function; an empty std::function would throw.
    if (AjusteSi(cfg, QStringLiteral("FechaOperativaDiaria")))
        return fechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
    // Without a dialog the result is empty, which the caller cannot tell from a computer that is
    // no point of sale.
    return dialogo ? dialogo() : QString();
}

} // namespace Ventas
