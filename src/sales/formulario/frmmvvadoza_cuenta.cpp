// The sales form's customer account field: the widget-free account branch joined to the form (its
// state, header routines, grids, numbering, perception rate and repricing). Routines of subsystems
// the program does not have (customer alerts, overdue documents, invoicing on behalf of others)
// stay unset and their steps are skipped.
#include "document/totales/modglobal_agentes.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmstatuspeticionrentas.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/totales_grillas.h"
#include "sales/percepcion/verifica_percepcion.h"
#include "startup/carga_configuracion.h"
#include "util/controles.h"

void FrmMvVadoza::conectarCuenta()
{
    ramaCuenta = Ventas::RamaCuenta::instalar(*validacion);
    Ventas::RamaCuenta &r = *ramaCuenta;
    Ventas::ServiciosCuenta &s = r.servicios;
    s.GrillasTienenDatos = [this] {
        return ModGlobal::GrillasTienenDatos({&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3});
    };
    s.DetalleOn = [this](bool Activar) { DetalleOn(Activar); };
    s.Blanquea_Encabezado = [this] { Blanquea_Encabezado(); };
    // The customer record starts here: the account's side as the branch decided it reaches the
    // form's code checks and customer defaults that run within it.
    s.AsignaDatosclienteTXT = [this](ADODB::Recordset &rs) {
        doc.mEsCuentaProveedor = ramaCuenta->estado.mEsProveedor;
        AsignaDatosclienteTXT(rs);
    };
    s.ConfirmaCondicionVenta = [this] { ConfirmaCondicionVenta(); };
    s.UsarDomicilioFiscal = [this](ADODB::Recordset &rs) { UsarDomicilioFiscal(rs); };
    s.OtrosDatos = [this] { OtrosDatos(); };
    s.MnuClienteAfip_Click = [this] { return MnuClienteAfip_Click(); };
    s.VerAutoFacturaAdicionales = [this] {
        if (serviciosLanzamiento.VerAutoFacturaAdicionales)
            serviciosLanzamiento.VerAutoFacturaAdicionales();
    };
    // The customer's chequebooks still to sell, through the toolbar's voucher books (button 5).
    s.VerBonosPendientes = [this] {
        if (Ventas::VerBonosPendientes(AyudasVentas::textoCampo(estado, "CUENTA")) && menus)
            menus->TbrCargaCpte(5);
    };
    s.VerificaAlicPerc = [this] {
        if (!verificadorPercepcion) {
            Ventas::VerificadorPercepcion::Servicios p;
            p.Cfg = [this](const QString &clave) {
                return m_entorno.cfg ? m_entorno.cfg(clave) : Ventas::LectorCfg()(clave);
            };
            p.EsAgenteRetPerc = [this] {
                return serviciosCarga.EsAgenteRetPerc ? serviciosCarga.EsAgenteRetPerc()
                                                      : ModGlobal::EsAgenteRetPerc();
            };
            p.StatusPeticionRentas = [cfg = p.Cfg]() -> std::unique_ptr<Ventas::frmStatusPeticionRentas> {
                return std::make_unique<Ventas::VentanaStatusRentas>(cfg(QStringLiteral("WSFE_URL")));
            };
            verificadorPercepcion = std::make_shared<Ventas::VerificadorPercepcion>(std::move(p));
        }
        verificadorPercepcion->VerificaAlicPerc(estado);
        mostrarEncabezado();
    };
    // A change of customer reprices through the grid totals, after asking.
    Ventas::unirRepreciosACuenta(r, totalesGrillas);
    // The overdue documents of the customer, with "NoFacturaVencidos".
    llenaFiltroVencidos(r.servicios);

    r.actualizaEstado = [this](Ventas::EstadoCuenta &e) {
        e.mCuentaAnterior = doc.mCuentaAnterior;
        e.mCuentaCtroDist = ajustesBlanco.mCuentaCtroDist;
        e.mUnidadNegocio = ModGlobal::gUnidadNegocio;
        e.mVendedorUsuario = derechos.mIdVendedorUsuario;
        e.mSaldoCliente = doc.mSaldoConValoresPendientesTexto;
        e.mEsProveedor = doc.mEsCuentaProveedor;
        e.mCreditoExcedido = doc.mCreditoExcedidoAvisado;
        e.gIdForm = gIdForm;
        e.mCuentaPrincipal = doc.mCuentaPrincipal;
        e.mNPCargada = doc.mNPCargada;
        e.AutoFacturaAdicionales = AutoFacturaAdicionales;
        // The customers look-up the program installs; unset: the form's view read directly.
        ramaCuenta->servicios.ExisteCliPro = nullptr;
        if (ExisteCliPro)
            ramaCuenta->servicios.ExisteCliPro = [this](const QString &vista, QString &cuenta, int sucursal,
                                                        ADODB::Recordset &rs) {
                return ExisteCliPro(vista, cuenta, sucursal, rs);
            };
    };
    r.devuelveEstado = [this](const Ventas::EstadoCuenta &e) {
        doc.mCuentaAnterior = e.mCuentaAnterior;
        doc.mSaldoConValoresPendientesTexto = e.mSaldoCliente;
        doc.mEsCuentaProveedor = e.mEsProveedor;
        doc.mCreditoExcedidoAvisado = e.mCreditoExcedido;
        doc.mCuentaPrincipal = e.mCuentaPrincipal;
        if (!estado.mValidacionFinal)
            refrescaSaldoCuenta();
        mostrarEncabezado();
    };
}
