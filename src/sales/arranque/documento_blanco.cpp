// The blank document's rules, the header and detail switch and the point-of-sale set-up.
#include "sales/arranque/documento_blanco.h"

#include "db/db_dll.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/percepcion/verifica_percepcion.h"
#include "sales/totales/modelo_totales.h"
#include "startup/replica.h"

namespace Ventas {

namespace {

bool noSi(const LectorAjuste &cfg, const QString &clave)
{
    return !AjusteSi(cfg, clave);
}

using AyudasVentas::igual;

} // namespace

double MontoAjuste(const QString &texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

AjustesBlanco LeeAjustesBlanco(const LectorAjuste &cfg)
{
    const auto S = [&](const char *k) { return AjusteSi(cfg, QLatin1String(k)); };
    const auto T = [&](const char *k) { return cfg(QLatin1String(k)); };
    AjustesBlanco a;
    a.UsaItemDevoluciones = S("UsaItemDevoluciones");
    a.mUsaServicios = noSi(cfg, QStringLiteral("NoUsaServicios"));
    a.mUsaArticulos = noSi(cfg, QStringLiteral("NoUsaArticulos"));
    a.mUsaOtrosConceptos = noSi(cfg, QStringLiteral("NoUsaOtrosConceptos"));
    a.UsaListasDePreciosProveedores = S("UsaListasDePreciosProveedores");
    a.UsaListasDePrecios = S("UsaListasDePrecios");
    a.mRobaIvaProforma = S("RobaIvaProforma");
    a.mPideOrdenDeCompraFC = S("PideOrdenDeCompraFC");
    a.mAcotaLargoOCenFC = S("AcotaLargoOCenFC");
    a.mUsaTipoArtEnDescripcion = S("UsaTipoArtEnDescripcionDeArt");
    a.mUsaPresentacionEnDescripcion = !igual(T("UsaPresentacionEnDescripcionDeArt"), "NO");
    a.mClaveCancelarTPV = T("TPV_ClaveCancelar").trimmed();
    a.mPedirClaveNC = igual(T("TPV_PedirClaveNC").trimmed(), "SI");
    a.mUsaFacturaProformaSinRegistracion = S("UsaFacturaProformaSinRegistracion");
    a.mCondIvaEmpresa = T("CONDIVAEMPRESA");
    a.mConsultaArticulosNoSelectiva = igual(T("ConsultaArticulosSelectiva"), "NO");
    a.mLimiteSinCheques = S("LimiteSinCheques");
    a.gMaxDto = MontoAjuste(T("MaxDto"));
    a.gMaxDtoProforma = MontoAjuste(T("MaxDtoProforma"));
    a.mUsaCertificadoAvance = S("usaCertificadoAvance");
    a.ChkLote = S("AsignacionAutomaticaDeLote") ? 0 : 1;
    if (S("PideSerie")) {
        a.ChkLoteVisibleYMarcado = true;
        a.ChkLote = 1;
    }
    if (S("V_DescuentoPorArticulos")) {
        a.mDescuentoPorArticulos = true;
        a.mVadozaModificaDescuento = S("VadozaModificaDescuento");
    }
    a.mDescuentoRecAuto = S("DescuentoRecAuto");
    a.mVadozaModificaPrecio = S("VadozaModificaPrecio");
    a.mPideDepositoEnCptes = S("PideDepositoEnCptes");
    a.mListaPreciosPorItem = S("V_ListaPreciosPorItemArticulos");
    a.TbrCargaVisible = {!S("NoHabilitaPREnVadoza"), !S("NoHabilitaOTEnVadoza"), !S("NoHabilitaNPEnVadoza")};
    a.mNPReposicionFiltro = S("NPReposicionFiltro");
    a.mCuentaCtroDist = T("CuentaCtroDist").trimmed();
    a.mPideNroReparto = S("PideNroReparto");
    a.mConfirmaUDEquiv = S("ConfirmaUDEquiv");
    const QString clases = T("NombreClases");
    a.NombreClases = clases.trimmed().isEmpty() ? QStringLiteral("Clase Precio") : clases;
    const char *claves[3] = {"SolapaServicios", "SolapaArticulos", "SolapaOConceptos"};
    const QString defectos[3] = {QStringLiteral("Detalle de Servicios"),
                                 QStringLiteral("Detalle de Artículos"),
                                 QStringLiteral("Detalle de Otros Conceptos")};
    for (int i = 0; i < 3; ++i) {
        QString v = T(claves[i]).trimmed();
        a.TabCaption[std::size_t(i)] = NombrePropio(v.isEmpty() ? defectos[i] : v);
    }
    a.UsaSucursalCliente = S("UsaSucursalCliente");
    return a;
}

QString FechaBlanco(bool fijarFecha, const QString &fechaAnterior, const QDate &fechaServidor,
                    const QString &fechaOperativa)
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    QString r = fechaServidor.toString(formato);
    if (fijarFecha && !fechaAnterior.trimmed().isEmpty()) {
        const QDate d = QDate::fromString(fechaAnterior.trimmed(), formato);
        if (d.isValid())
            r = d.toString(formato);
    }
    if (!fechaOperativa.trimmed().isEmpty()) {
        const QDate d = QDate::fromString(fechaOperativa.trimmed(), formato);
        r = d.isValid() ? d.toString(formato) : fechaOperativa.trimmed();
    }
    return r;
}

QString CaptionBlanco(const QString &item)
{
    if (item.size() < 4)
        return QString();
    return QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
           item.left(item.size() - 4).trimmed().toUpper();
}

SalidaDetalle DetalleOn(EstadoVentas &f, const EntradaDetalle &e, bool mEncabezadoBloqueado)
{
    SalidaDetalle s;
    const auto habilita = [&](const char *campo, bool v) {
        const int i = f.IndiceCampo(QLatin1String(campo));
        if (i >= 0)
            f.txtfields[std::size_t(i)].Enabled = v;
    };
    if (e.Off) {
        s.PlanillaEnabled = true;
        for (auto &c : f.txtfields)
            c.Enabled = !mEncabezadoBloqueado;
        s.NuevoEnabled = false;
        s.CancelarEnabled = true;
        s.BorrarEnabled = false;
        s.GrabarEnabled = true;
        s.CerrarEnabled = false;
        for (const char *c : {"Fecha", "IdCond_Cpra_Vta", "Nombre", "DOMICILIO", "IDPROVINCIA",
                              "CODIGOPOSTAL", "LOCALIDAD", "TELEFONO", "CONDICIONIVA", "DOCUMENTONUMERO"})
            habilita(c, true);
    } else {
        for (auto &c : f.txtfields)
            c.Enabled = false;
        s.FrmEncEnabled = true;
        if (!f.txtfields.empty())
            f.txtfields[0].Enabled = true;
        s.NuevoEnabled = true;
        s.CerrarEnabled = true;
    }
    if (!e.mEnComodato)
        s.CmbTCEnabled = true;
    s.TbrCargaEnabled = e.Off;
    s.TbarImpEnabled = true;
    s.ReporteEnabled = false;
    const bool aplicado = e.fntc != QLatin1String("FC") && !e.mModificacionFacturas;
    for (const char *c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"})
        habilita(c, aplicado);
    if (!e.modoTPV)
        s.TbrCargaVisible = QStringList{QStringLiteral("FC"), QStringLiteral("NP"), QStringLiteral("TKFC"),
                                        QStringLiteral("RM"), QStringLiteral("FP")}
                                .contains(e.fntc);
    s.botones[4] = false;
    s.botones[5] = false;
    if (e.fntc == QLatin1String("RM")) {
        s.botones[1] = s.botones[2] = false;
    } else if (e.fntc == QLatin1String("FC")) {
        const int i = f.IndiceCampo(QStringLiteral("CUENTA"));
        const QString cuenta = i >= 0 ? f.txtfields[std::size_t(i)].Text : QString();
        if (cuenta.compare(e.mCuentaCtroDist, Qt::CaseInsensitive) == 0)
            s.botones[3] = false;
        s.botones[4] = s.botones[5] = true;
    } else if (e.fntc == QLatin1String("NP")) {
        s.botones[1] = s.botones[2] = s.botones[3] = false;
    } else {
        s.botones[2] = s.botones[3] = true;
    }
    if (e.mDebitosProveedores) {
        s.TbrCargaVisible = true;
        s.TbrCargaEnabled = true;
        s.botones[4] = true;
        s.botones[3] = s.botones[2] = s.botones[1] = s.botones[0] = false;
    }
    s.FrmDetalleEnabled = e.Off;
    s.FrmObservEnabled = e.Off;
    habilita("Concepto", true);
    if (e.fntc == QLatin1String("NCFP") || e.fntc == QLatin1String("FP"))
        s.exentos = !e.mRobaIvaProforma;
    if (e.mEsFacturaAnticipo) {
        s.TbrCargaVisible = false;
        s.tabs = {false, false, true};
    } else {
        s.tabs = {e.mUsaServicios, e.mUsaArticulos, e.mUsaOtrosConceptos};
    }
    habilita("PorcRecargo", e.mPermiteRecargos);
    habilita("CLASEPR", e.gModificaCPrecio);
    habilita("IDLISTA", e.mDevolucionProveedores || e.mModificaListaPrecios);
    habilita("IDCOND_CPRA_VTA", e.modificaCondicionVenta);
    return s;
}

bool EsModoTrabajoTPV(const LectorAjuste &cfg, const QString &nombreMaquina)
{
    const QString v = cfg(QStringLiteral("ModoTpv_") + nombreMaquina.toUpper().trimmed()).trimmed();
    if (igual(v, "P"))
        return true;
    if (igual(v, "N"))
        return false;
    return igual(cfg(QStringLiteral("ModoTPVConsFinal")), "SI");
}

QString FormatoSucursal(const QString &respuesta)
{
    const QString t = respuesta.trimmed();
    if (t.isEmpty())
        return QString();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0)
        return QString();
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void VerificaTPVenta(EstadoVentas &f, const EntornoTPV &e)
{
    if (!e.usaServidorTPV)
        return;
    QString pos = e.cfg(QStringLiteral("TPV_SUCURSAL")).trimmed();
    if (pos.isEmpty()) {
        std::optional<QString> r;
        if (e.InputBox)
            r = e.InputBox(QStringLiteral("Ingrese el Punto de Venta: "),
                           QStringLiteral("Configuración de Punto de Venta"));
        pos = FormatoSucursal(r.value_or(QString()));
        if (e.GrabaDfg)
            e.GrabaDfg(QStringLiteral("TPV_SUCURSAL"), pos);
        if (e.mEnControladorFiscal && e.ProximoNumeroFiscal) {
            const QString fiscal = FormatoSucursal(e.ProximoNumeroFiscal(e.fntc));
            if (!fiscal.isEmpty()) {
                pos = fiscal;
                if (e.GrabaDfg)
                    e.GrabaDfg(QStringLiteral("TPV_SUCURSAL"), pos);
            }
        }
    }
    const int i = f.IndiceCampo(QStringLiteral("sucursal"));
    if (i >= 0) {
        const QString cuatro = FormatoSucursal(pos);
        f.txtfields[std::size_t(i)].Text = cuatro.isEmpty() ? pos : cuatro;
    }
    if (e.cfg(QStringLiteral("TPV_PORINTERNET"))
            .trimmed()
            .compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0)
        return;
    DB_Dll &db = gDB_DllServidorTPV();
    if (db.gOpenFlag) {
        db.gCnn().Close();
        db.gOpenFlag = false;
    }
    const QString servidor = e.cfg(QStringLiteral("TPV_SERVER"));
    if (igual(servidor, "a") || e.cfg(QStringLiteral("TPV_DBNAME")).trimmed().isEmpty())
        return;
    bool reescribir = false;
    const QString guardada = e.cfg(QStringLiteral("TPV_PASSWORD"));
    const QString clave =
        ModGruposEmp::LeeSecretoCompartido(guardada, QStringLiteral("TPV_PASSWORD"), &reescribir);
    if (reescribir && e.GrabaDfg)
        e.GrabaDfg(QStringLiteral("TPV_PASSWORD"), ModGruposEmp::CifraSecretoCompartido(clave));
    db.gServidor = servidor;
    db.gDBName = e.cfg(QStringLiteral("TPV_DBNAME"));
    db.gUsuario = e.cfg(QStringLiteral("TPV_USUARIO"));
    db.gUserPassWord = clave;
    db.OpenServerADODB(false, 3, QString(), true, false);
    if (!db.gOpenFlag)
        return;
    db.gCnn().setDefaultDatabase(db.gDBName);
}

ResultadoBlanco DocumentoBlanco(EstadoVentas &f, VariablesDocumento &v, const EntornoBlanco &e,
                                AreaLineas *lineas)
{
    ResultadoBlanco r;
    const auto campo = [&](const char *nombre) -> CampoEncabezado * {
        const int i = f.IndiceCampo(QLatin1String(nombre));
        return i >= 0 ? &f.txtfields[std::size_t(i)] : nullptr;
    };
    const auto texto = [&](const char *nombre) {
        const CampoEncabezado *c = campo(nombre);
        return c ? c->Text : QString();
    };
    const bool grabando = v.mGrabando;
    const QString fechaAnterior = texto("FECHA");
    const QString cuentaAnterior = grabando ? texto("CUENTA") : v.mCuentaAnterior;
    v = VariablesDocumento();
    v.mGrabando = grabando;
    v.mFechaAnterior = fechaAnterior;
    v.mCuentaAnterior = cuentaAnterior;
    f.mDetalleBloqueado = false;
    if (lineas) {
        lineas->mDetalleBloqueado = false;
        lineas->mLineasBloqueadas = false;
        lineas->mCodigoBloqueado = false;
        lineas->mCpteDeReparto = false;
    }
    VaciaAlicuotaPercepcion();

    r.Caption = CaptionBlanco(f.TextoTC());
    f.Caption = r.Caption;
    r.ajustes = LeeAjustesBlanco(e.cfg);
    for (auto &c : f.txtfields)
        c.Text.clear();

    if (CampoEncabezado *c = campo("FECHA"))
        c->Text = FechaBlanco(e.fijarFecha, v.mFechaAnterior,
                              e.FechaServidor ? e.FechaServidor() : QDate::currentDate(), e.gFechaOperativa);
    if (f.mSoloNotasPedidoCD) {
        if (CampoEncabezado *c = campo("CUENTA"))
            c->Text = r.ajustes.mCuentaCtroDist;
        r.Caption = QStringLiteral("Nota de Pedido a: ");
        f.Caption = r.Caption;
    }
    // The distribution-centre order mode keeps its account; the others start with the title.
    if (CampoEncabezado *c = campo("CUENTA"); c && !f.mSoloNotasPedidoCD) {
        const bool proveedor = f.mDevolucionProveedores || f.mDebitosProveedores;
        c->Text = (proveedor ? e.gTituloProveedores : e.gTituloClientes).trimmed();
        r.SelStartCuenta = int(c->Text.size());
    }
    if (e.fijarCliente && !v.mCuentaAnterior.isEmpty() && v.mGrabando) {
        const int i = f.IndiceCampo(QStringLiteral("CUENTA"));
        if (i >= 0) {
            f.txtfields[std::size_t(i)].Text = v.mCuentaAnterior;
            if (f.seams.CampoValida)
                f.seams.CampoValida(i);
            r.SelStartCuenta = int(v.mCuentaAnterior.size());
        }
        r.foco = QStringLiteral("IDCOND_CPRA_VTA");
    }
    r.fijarFecha = e.fijarFecha;
    r.fijarCliente = e.fijarCliente;
    if (f.FNTC() == QLatin1String("NP")) {
        if (texto("CUENTA").trimmed().compare(r.ajustes.mCuentaCtroDist, Qt::CaseInsensitive) == 0) {
            r.fijarFecha = true;
            r.fijarCliente = true;
        } else {
            r.ReposicionEnabled = false;
        }
    }
    if (CampoEncabezado *c = campo("SUCURSAL");
        c && !e.mSucursalActual.trimmed().isEmpty() && c->Text.isEmpty())
        c->Text = e.mSucursalActual;
    if (CampoEncabezado *c = campo("IdDeposito"); c && e.ObtieneDepositosUsuario)
        c->Text = e.ObtieneDepositosUsuario().trimmed();
    v.mVentaContado = true;
    return r;
}

} // namespace Ventas
