// FrmMvVadoza: the save command's road joined to the form's routines and state.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"

#include "document/grilla/area_lineas_vista.h"
#include "document/totales/clstotales.h"
#include "platform/dialogos.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/dialogos_grabar_ui.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/lineas/totales_grillas.h"

void FrmMvVadoza::conectarGrabar()
{
    // The command bar's "GRABAR" runs the road; every command refreshes the caption.
    comandos->pasos.Grabar = [this](std::int16_t dias) { Grabar(dias); };
    if (!comandos->pasos.CaptionFormulario)
        comandos->pasos.CaptionFormulario = [this] { CaptionComando(); };
    // Shown without waiting by the menu; the save finds what was typed in it.
    menus->formularios[QStringLiteral("FrmDatosReparto")] = [this](QWidget *padre) -> QWidget * {
        if (!grabacion.datosReparto)
            grabacion.datosReparto = std::make_shared<Ventas::FrmDatosReparto>();
        auto *w = new FrmDatosRepartoVista(grabacion.datosReparto, padre);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    };
}

void FrmMvVadoza::Grabar(std::int16_t DiasCondicion)
{
    Ventas::FormularioGrabar fo(estado, doc, grabacion, totales);
    if (ramaCuenta) {
        fo.mLugarEntrega = &ramaCuenta->estado.mLugarEntrega;
        fo.ChkRepartoVisible = ramaCuenta->estado.ChkRepartoDisponible;
        fo.ChkReparto = ramaCuenta->estado.ChkReparto;
    }
    fo.mCuentaPrincipal = doc.mCuentaPrincipal;
    fo.mUsaProformaSinRegistracion = ajustesBlanco.mUsaFacturaProformaSinRegistracion;
    fo.gAutorizacionNP = gAutorizacionNP;
    fo.pCerrar = pCerrar;
    fo.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
    fo.mImporteAnticipo = anticipos.mImporteFacturaAnticipo;
    fo.MSFlexGrid1 = &area.MSFlexGrid1;
    fo.MSFlexGrid2 = &area.MSFlexGrid2;
    fo.MSFlexGrid3 = &area.MSFlexGrid3;

    Ventas::ServiciosGrabar s = serviciosGrabar;
    if (!s.cfg && m_entorno.cfg)
        s.cfg = m_entorno.cfg;
    if (!s.GuardaAnchosGrilla)
        s.GuardaAnchosGrilla = [this] {
            if (pasosDescarga.GuardaAnchosGrilla)
                pasosDescarga.GuardaAnchosGrilla();
        };
    if (!s.MostrarTransmision)
        s.MostrarTransmision = [this](Ventas::FrmSistemaDeTransmisionFacturaDeCredito &d) {
            FrmSistemaDeTransmisionVista v(d, this);
            Dialogos::MostrarModal(&v);
        };
    if (!s.MostrarDatosReparto)
        s.MostrarDatosReparto = [this](Ventas::FrmDatosReparto &) {
            FrmDatosRepartoVista v(grabacion.datosReparto, this);
            Dialogos::MostrarModal(&v);
        };
    if (!s.HayArticulos)
        s.HayArticulos = [this] { return HayArticulos(); };
    if (!s.CargaMonedaCotizacion)
        s.CargaMonedaCotizacion = [this] { CargaMonedaCotizacion(); };
    if (!s.DatosValidos)
        s.DatosValidos = [this] { return DatosValidos(); };
    if (!s.EsModoTrabajoTPV)
        s.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    // The consignment commission of an invoice on behalf of a third party.
    if (!s.CalculaComisionConsignacion)
        s.CalculaComisionConsignacion = [this] {
            if (CalculaComisionConsignacion)
                CalculaComisionConsignacion();
        };
    if (!s.EliminaRecargo)
        s.EliminaRecargo = [this] {
            if (totalesGrillas)
                totalesGrillas->EliminaRecargo();
        };

    // The save attempts and what follows them, for this run.
    Ventas::EstadoIntentos e;
    e.pAceptar = &pAceptar;
    e.pCancelar = &comandos->pCancelar;
    e.mGrabandoCpteGenerado = &comandos->mGrabandoCpteGenerado;
    e.mProcesando = &comandos->mProcesando;
    e.mRecorriendoGrilla = &banderasLineas.mRecorriendoGrilla;
    e.mLanzadoConCpte = estado.mCpteEnLineaComando;
    e.gAutorizacionNP = gAutorizacionNP;
    e.mDevolucionProveedores = estado.mDevolucionProveedores;
    e.mNCBonos = area.mNCDeBonos;
    e.mDivisionPorPresentacion = doc.mEnAnalisisPresentacion;
    e.mPreciosFinales = opciones.mPreciosFinales;
    e.mAlicuotaIVA = estado.mPorcIVA;
    e.mModoFacturaElectronica = lanzamiento.mModoFacturaElectronica;
    e.gModoAutomatico = Ventas::gModoAutomatico;
    e.mEsSolicitudCredito = &doc.mEsSolicitudCredito;
    e.mCuotasSolicitudCredito = &doc.mCuotasSolicitudCredito;
    e.LimiteMemFac = opciones.mLimiteMemFac;
    e.gLineaDeComando = estado.gLineaDeComando;
    e.NPP_Cliente = cmn.NPP_Cliente;
    e.NPP_IDCpte = cmn.NPP_IDCpte;
    Ventas::ServiciosIntentos si = serviciosDeIntentos();
    Ventas::IntentosGrabar intentos(e, si);
    intentos.lblTCInicial = estado.lblTC;
    if (!s.Intentos)
        s.Intentos = [&intentos](Ventas::ComandoGrabar &cmd) { return intentos.Intentos(cmd); };
    if (!s.ColaComun)
        s.ColaComun = [&intentos](Ventas::ComandoGrabar &cmd) { intentos.ColaComun(cmd); };
    if (!s.CaptionFormulario)
        s.CaptionFormulario = [this] { CaptionComando(); };
    if (!s.DecideFinalizaNP)
        s.DecideFinalizaNP = [this](Ventas::ComandoGrabar &cmd) {
            Ventas::EntradaFinalizaNP en;
            en.lblTC = estado.lblTC;
            en.claveAplicado = cmd.mClaveAplicado;
            en.mModificacionPedidos = estado.mModificacionPedidos;
            en.mNPConPendientes = mDiferenciaConAplicado;
            en.mDivisionPorPresentacion = doc.mEnAnalisisPresentacion;
            en.mFacturaNPPreparadas = estado.mFacturaNPPreparadas;
            en.cfg = m_entorno.cfg;
            if (const auto d = Ventas::DecideFinalizaNP(en))
                grabacion.mFinalizaNP = *d;
        };

    Servicios::exigir("ServiciosGrabar", sinLlenar(s));

    struct Grabando {
        bool &b;
        ~Grabando() { b = false; }
    } grabando{doc.mGrabando};
    doc.mGrabando = true;
    Ventas::ComandoGrabar cmd(fo, s, DiasCondicion);
    cmd.Grabar();
    if (m_descargado)
        return;
    // An exit that released the engine (the fiscal maximum): the form's routines use one.
    if (!totales) {
        totales = std::make_shared<clsTotales>();
        totales->Inicializa();
    }
    vistaLineas->sincronizar();
    mostrarEncabezado();
}
