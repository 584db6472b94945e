#include "sales/arranque/carga_ventas.h"

#include "db/db_dll.h"
#include "db/programa.h"
#include "document/cargador/modglobal_busquedas.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "startup/empresa.h"
#include "util/globales.h"
#include "util/scripts.h"

#include <utility>

namespace Ventas {

namespace {

KD_GLOBAL(SeamFiscal, g_fiscal);
KD_GLOBAL(std::function<QString()>, g_frmFhOperativa);
constexpr const char *GanchoFhOperativa = "Ventas::FrmFhOperativa";
KD_GANCHO(GanchoFhOperativa, [] { return static_cast<bool>(g_frmFhOperativa); });
KD_GLOBAL(std::function<bool()>, g_verificaCptePedidoReposicion);

} // namespace

std::function<QString()> fijarFrmFhOperativa(std::function<QString()> ventana)
{
    return std::exchange(g_frmFhOperativa, std::move(ventana));
}

SeamFiscal &Fiscal()
{
    return g_fiscal;
}

void CancelaYAbrePuertoFiscal()
{
    if (Fiscal().CancelaComprobanteAbierto)
        Fiscal().CancelaComprobanteAbierto();
    if (Fiscal().AbrePuertoFiscal)
        Fiscal().AbrePuertoFiscal();
    if (Fiscal().RegularizaPendientesFiscales)
        Fiscal().RegularizaPendientesFiscales();
}

bool UsuarioModificaListaPrecios(const QString &nombre)
{
    const Valor v = gDB_Dll().DatosTabla(QStringLiteral("TA_USUARIOS"), nombre,
                                         QStringLiteral("ModificaListaPrecios"), QStringLiteral("NOMBRE"));
    if (v.textoNoNulo().trimmed().isEmpty())
        return false;
    try {
        return v.CBool();
    } catch (const ErrorVB &) {
        return false;
    }
}

EntornoCarga EntornoCarga::Programa(const QString &linea)
{
    EntornoCarga e;
    e.cfg = LectorCfg();
    e.tipos = FuenteTiposPrograma();
    e.nombreMaquina = ToziJix2::NombreMaquina();
    e.lineaProceso = linea.isEmpty() ? ModGlobal::LineaComandoProceso() : linea;
    e.IniciarAplicacion = [linea] {
        QString cadena;
        ModGlobal::IniciarAplicacion(false, linea, cadena, 3);
    };
    e.TomarSesion = [](EntornoCarga &x) {
        x.gCondicionIvaEmpresa = ModGlobal::gCondicionIvaEmpresa;
        x.gUsaFacturaProforma = ModGlobal::gUsaFacturaProforma;
        x.gEsMaderera = ModGlobal::gMaderera;
        x.gUnidadNegocio = ModGlobal::gUnidadNegocio;
        x.gUsuarioLogeado = ModGlobal::gUsuarioLogeado;
    };
    e.ExisteStockOferta = [] {
        return gDB_Dll().ExisteCampoDB(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("StockOferta"));
    };
    e.FechaServidor = [] { return ModGlobal::FechaServidor().date(); };
    e.LeeImpresoraFiscal = [] { return Fiscal().LeeImpresoraFiscal && Fiscal().LeeImpresoraFiscal(); };
    e.AbrePuertoFiscal = [] {
        if (Fiscal().AbrePuertoFiscal)
            Fiscal().AbrePuertoFiscal();
        if (Fiscal().RegularizaPendientesFiscales)
            Fiscal().RegularizaPendientesFiscales();
    };
    e.UsuarioModificaListaPrecios = Ventas::UsuarioModificaListaPrecios;
    // The operating-date window of a point of sale: the program's.
    e.FrmFhOperativa = [] {
        if (!g_frmFhOperativa) {
            EstadoGlobal::faltaGancho(GanchoFhOperativa);
            return QString();
        }
        return g_frmFhOperativa();
    };
    // Order notes sent to the central server: the replenishment type the program installed.
    e.VerificaCptePedidoReposicion = g_verificaCptePedidoReposicion;
    Servicios::sinSubsistema(e.VerificaCptePedidoReposicion, false);
    e.TomarSesion(e);
    return e;
}

void fijarVerificaCptePedidoReposicion(std::function<bool()> rutina)
{
    g_verificaCptePedidoReposicion = std::move(rutina);
}

ResultadoCarga CargaVentas(EstadoVentas &f, EntornoCarga &e, int tabActual)
{
    ResultadoCarga r;
    f.mValidarCuentaAlActivar = true;
    f.mMuestraAyuda = false;
    ModGlobal::gModoPruebaFiscal = false;
    r.lineaProceso = e.lineaProceso;
    f.mDetalleBloqueado = false;
    if (!f.pLlamadaInterna && e.IniciarAplicacion) {
        e.IniciarAplicacion();
        if (e.TomarSesion)
            e.TomarSesion(e);
    }

    if (e.ExisteStockOferta && !e.ExisteStockOferta()) {
        const int r1 = Dialogos::MsgBox(
            QStringLiteral(
                "Base de datos desactualizada, por favor comuniquese con el Administrador del sistema\r\n"
                "-Desea continuar"),
            vbCritical + vbYesNo, QStringLiteral("ATENCION"));
        if (r1 == vbNo)
            Programa::terminarYa();
        Dialogos::MsgBox(
            QStringLiteral("Si continua probablemente no podra ver los precios, le recomendamos salir de "
                           "esta opcion y comunicarse con el Administrador del sistema, Informar: Falta "
                           "el campo StockOferta"));
    }

    static_cast<AjustesVentas &>(f) = LeeAjustesVentas(e.cfg, e.gCondicionIvaEmpresa);
    gLenDescripcion = f.gLenDescripcion;
    ModGlobal::gTipoEAN = f.gTipoEAN;
    ModGlobal::gDecimalesEAN = f.gDecimalesEAN;
    gFechaOperativa = FechaOperativa(e.cfg, e.nombreMaquina, e.FechaServidor, e.FrmFhOperativa);
    f.mUnidadNegocioUsuario = e.gUnidadNegocio;
    r.empresa = CaptionsDeEmpresa(e.cfg);
    f.mModificaListaPrecios =
        e.UsuarioModificaListaPrecios && e.UsuarioModificaListaPrecios(e.gUsuarioLogeado);

    if (f.pLlamadaInterna) {
        ModGlobal::gParametroAdicional = ParametroAdicionalDeLinea(f.gLineaDeComando);
    } else {
        f.gLineaDeComando = e.lineaProceso;
    }
    r.lineaEfectiva = f.gLineaDeComando;
    LadoCuentas lado;
    static_cast<BanderasLanzamiento &>(f) = BanderasDeLanzamiento(ModGlobal::gParametroAdicional, &lado);
    static_cast<LadoCuentas &>(f) = lado;
    r.mRemitoTR = f.mRemitoTR;

    r.cpte = CpteDeLinea(r.lineaEfectiva);
    f.mCpteEnLineaComando = r.cpte.mCpteEnLineaComando;
    if (r.cpte.descuentoFinanciero)
        ModGlobal::gParametroAdicional = r.cpte.tipo;

    f.mTablaActiva = QStringLiteral("V_MV_CPTE");
    if (f.mSoloNotasPedidoCD && e.VerificaCptePedidoReposicion && e.VerificaCptePedidoReposicion())
        f.mSucursalActual = QStringLiteral("%1").arg(
            ToziJix2::TextoAEntero(e.cfg(QStringLiteral("TPV_CODIGO"))), 4, 10, QLatin1Char('0'));
    gUnegocioDestino.clear();

    ContextoTipos c;
    c.gUsaFacturaProforma = e.gUsaFacturaProforma;
    c.gEsMaderera = e.gEsMaderera;
    c.ejecutableVentasAparte = e.ejecutableVentasAparte;
    f.CmbTC = ListaTiposModo(f, c, e.tipos);
    f.mNoFacturaSinStock = AjusteSi(e.cfg, QStringLiteral("NoFacturaSinStock"));
    f.mRemitoYaDescargoStock = true;
    f.mTieneImpresoraFiscal = e.LeeImpresoraFiscal && e.LeeImpresoraFiscal();
    if (f.mTieneImpresoraFiscal && e.AbrePuertoFiscal)
        e.AbrePuertoFiscal();
    c.mTieneImpresoraFiscal = f.mTieneImpresoraFiscal;
    AgregaTiposTicketYElectronicos(f.CmbTC, f, c, e.tipos);
    const int seleccion = SeleccionInicialTC(f.CmbTC, f, c, e.tipos);
    if (seleccion < 0) {
        f.ListIndex = -1;
        Dialogos::MsgBox(QStringLiteral("No hay tipos de comprobante habilitados para este modo de trabajo"),
                         vbInformation, QStringLiteral("Aviso al operador"));
    } else {
        f.SeleccionaTC(seleccion);
    }

    r.posiciones = LeePosicionesTab(e.cfg);
    r.tabInicial = TabInicial(r.posiciones, tabActual);
    return r;
}

} // namespace Ventas
