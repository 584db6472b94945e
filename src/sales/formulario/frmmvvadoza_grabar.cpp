// FrmMvVadoza: the save command's road joined to the form: the routines the save needs, installed
// once when the form is built, the operator's questions answered by the form's windows, and the
// command bar's "GRABAR" handing the road the form's state.
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/intentos_formulario.h"

#include "platform/servicios.h"

#include "controls/utiljix.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/escritura/aplicaciones_cpte.h"
#include "sales/escritura/operador_grabacion.h"
#include "sales/formulario/dialogos_grabar_ui.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/intentos_grabar.h"
#include "sales/lineas/totales_grillas.h"
#include "startup/barra_estado_ui.h"
#include "util/errores.h"
#include "util/menuexes.h"
#include "util/msgboxtemporal.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

// How long the status line tells the document just stored.
constexpr int SegundosAvisoGrabado = 10;
// How long the notice of a command refused while another runs stays.
constexpr std::int16_t SegundosAvisoOcupado = 2;

// Starts the program again (without a shell) by the suite's launcher with the connection
// environment; a program that does not start is told.
void reinicia(const QString &programa, const QStringList &argumentos)
{
    try {
        if (ModGlobal::IniciaPrograma(programa, argumentos, ModGlobal::EntornoConexion()) != 0)
            return;
    } catch (const ErrorVB &) {
        // Told below, as a program that does not start.
    }
    Dialogos::MsgBox(QStringLiteral("No se pudo iniciar el programa ") + programa + u'.', vbCritical,
                     QStringLiteral("Atención"));
}

// The form's answers to the save's questions: its dialogs, the program's message boxes and its status
// line.
class OperadorVadoza final : public Ventas::OperadorGrabacion {
public:
    OperadorVadoza(FrmMvVadoza &forma, Ventas::EstadoVentas &estadoVentas, Ventas::EstadoGrabar &estadoGrabar,
                   BarraEstadoVentana *&barraEstado)
        : ventana(forma), estado(estadoVentas), grabacion(estadoGrabar), barra(barraEstado)
    {
    }
    // The form's authorisation window on the requests of the document being saved.
    bool ClaveAutorizacion(const Ventas::DocumentoVenta &d, const QString &tc, const QString &id) override
    {
        return ventana.ClaveAutorizacion(d, tc, id);
    }
    void EligeTransmision(Ventas::FrmSistemaDeTransmisionFacturaDeCredito &dialogo) override
    {
        FrmSistemaDeTransmisionVista v(dialogo, &ventana);
        Dialogos::MostrarModal(&v);
    }
    // The instance the menu "Datos de Entrega y Zona" may have left loaded is the one shown.
    void DatosEntrega(Ventas::FrmDatosReparto &) override
    {
        FrmDatosRepartoVista v(grabacion.datosReparto, &ventana);
        Dialogos::MostrarModal(&v);
    }
    // The engine totals the form's own grids.
    void Totales(clsTotales &t, Ventas::LlamadaTotalizar &l) override
    {
        l.MSFlexGrid1 = &ventana.area.MSFlexGrid1;
        l.MSFlexGrid2 = &ventana.area.MSFlexGrid2;
        l.MSFlexGrid3 = &ventana.area.MSFlexGrid3;
        Ventas::operadorSinFormulario().Totales(t, l);
    }
    void ComprobanteAplicado(Ventas::FiltroOCPend &filtro) override
    {
        Ventas::MuestraFiltroOCPendCargado(filtro);
    }
    int Mensaje(const QString &texto, int botones, const QString &titulo) override
    {
        return Dialogos::MsgBox(texto, botones, titulo);
    }
    QString Dato(const QString &pregunta, const QString &titulo, const QString &inicial) override
    {
        return Dialogos::InputBox(pregunta, titulo, inicial);
    }
    // Told on the status line, which holds neither the form nor the next sale's first key; the
    // panels come back when the notice's time is up.
    void Grabado(const QString &aviso) override
    {
        if (barra)
            barra->showMessage(aviso, SegundosAvisoGrabado * 1000);
    }

    // The number box emptied: the form shows it when the save returns.
    void DescartaNumero() override
    {
        const int i = estado.IndiceCampo(QStringLiteral("NUMERO"));
        if (i >= 0)
            estado.txtfields[std::size_t(i)].Text.clear();
    }

    void MuestraNumero(const Ventas::NumeroVenta &numero) override
    {
        ventana.MuestraNumeroRenumerado(numero);
    }

private:
    FrmMvVadoza &ventana;
    Ventas::EstadoVentas &estado;
    Ventas::EstadoGrabar &grabacion;
    BarraEstadoVentana *&barra;
};

} // namespace

void FrmMvVadoza::conectarGrabar()
{
    // The command bar's "GRABAR" runs the road; every command refreshes the caption.
    comandos->pasos.Grabar = [this](std::int16_t dias) { Grabar(dias); };
    // A second F2 while the save runs is told by a notice that goes by itself: the operator goes
    // on with the save under way without accepting it.
    if (!comandos->pasos.AvisoOcupado)
        comandos->pasos.AvisoOcupado = [](const QString &texto, const QString &titulo) {
            MsgBoxTemporal::MensajeTemporal(texto, vbInformation, titulo, SegundosAvisoOcupado);
        };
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
    operadorPropio = std::make_unique<OperadorVadoza>(*this, estado, grabacion, sbStatusBar);
    operadorGrabacion = operadorPropio.get();
}

// The form's answers to its save command: its settings, grids, checks, caption and the attempts of
// the run "GRABAR" started.
class GrabarFormulario final : public Ventas::ServiciosGrabar {
public:
    explicit GrabarFormulario(FrmMvVadoza &forma) : f(forma) {}
    QString Ajuste(const QString &clave) override
    {
        return f.m_entorno.cfg ? f.m_entorno.cfg(clave) : ModGlobal::Cfg(clave);
    }
    void GuardaAnchosGrilla() override
    {
        if (f.pasosDescarga.GuardaAnchosGrilla)
            f.pasosDescarga.GuardaAnchosGrilla();
    }
    bool HayArticulos() override { return f.HayArticulos(); }
    void CargaMonedaCotizacion() override { f.CargaMonedaCotizacion(); }
    bool DatosValidos() override { return f.DatosValidos(); }
    bool EsModoTrabajoTPV() override { return f.EsModoTrabajoTPV(); }
    // The consignment commission of an invoice on behalf of a third party.
    void CalculaComisionConsignacion() override
    {
        if (f.CalculaComisionConsignacion)
            f.CalculaComisionConsignacion();
    }
    // The card surcharge line out of a document the save refused, and the footer's total without it.
    void EliminaRecargo() override
    {
        if (!f.totalesGrillas)
            return;
        f.totalesGrillas->EliminaRecargo();
        if (f.totales)
            f.totalesGrillas->MuestraTotal();
    }
    void DecideFinalizaNP(Ventas::ComandoGrabar &cmd) override
    {
        Ventas::EntradaFinalizaNP en;
        en.lblTC = f.estado.lblTC;
        en.claveAplicado = cmd.mClaveAplicado;
        en.mModificacionPedidos = f.estado.mModificacionPedidos;
        en.mNPConPendientes = f.mDiferenciaConAplicado;
        en.mDivisionPorPresentacion = f.doc.mEnAnalisisPresentacion;
        en.mFacturaNPPreparadas = f.estado.mFacturaNPPreparadas;
        en.cfg = f.m_entorno.cfg;
        en.operador = &cmd.Operador();
        if (const auto d = Ventas::DecideFinalizaNP(en))
            f.grabacion.mFinalizaNP = *d;
    }
    void CaptionFormulario() override { f.CaptionComando(); }
    // The save attempts and what follows them: those of the run "GRABAR" started.
    std::optional<Ventas::ResultadoIntentos> Intentos(Ventas::ComandoGrabar &cmd) override
    {
        return f.intentosGrabar->Intentos(cmd);
    }
    void ColaComun(Ventas::ComandoGrabar &cmd) override { f.intentosGrabar->ColaComun(cmd); }

private:
    FrmMvVadoza &f;
};

void FrmMvVadoza::instalaServiciosGrabacion()
{
    grabarPropio = std::make_unique<GrabarFormulario>(*this);
    serviciosGrabar = grabarPropio.get();
    intentosPropios = std::make_unique<IntentosFormulario>(*this);
    serviciosIntentos = intentosPropios.get();
    instalaServiciosTransaccion();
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
    fo.operador = operadorGrabacion;

    // The save attempts of this run, on the form's flags as they stand now.
    Ventas::EstadoIntentos e;
    e.pAceptar = &pAceptar;
    e.pCancelar = &comandos->pCancelar;
    e.mGrabandoCpteGenerado = &comandos->mGrabandoCpteGenerado;
    e.mProcesando = &comandos->mProcesando;
    e.mLanzadoConCpte = estado.mCpteEnLineaComando;
    e.gAutorizacionNP = gAutorizacionNP;
    e.mDevolucionProveedores = estado.mDevolucionProveedores;
    e.mNCBonos = area.mNCDeBonos;
    e.tipoBase = estado.FNTC();
    e.textoTipo = estado.TextoTC();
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
    Ventas::IntentosGrabar intentos(e, *serviciosIntentos);
    intentos.lblTCInicial = estado.lblTC;
    struct EnCurso {
        Ventas::IntentosGrabar *&actual;
        Ventas::IntentosGrabar *antes;
        ~EnCurso() { actual = antes; }
    } enCurso{intentosGrabar, std::exchange(intentosGrabar, &intentos)};

    struct Grabando {
        bool &b;
        ~Grabando() { b = false; }
    } grabando{doc.mGrabando};
    doc.mGrabando = true;
    // What the document showed before the save: a save that leaves the document on the form gives
    // it back as it was, the header boxes as open or locked as they were (the numbering stays
    // locked) and each quantity in its cell's format.
    std::vector<bool> habilitados;
    for (const Ventas::CampoEncabezado &c : estado.txtfields)
        habilitados.push_back(c.Enabled);
    QStringList cantidades;
    const bool conCantidades = area.MSFlexGrid2.Cols() > ColArticulo::Cantidad;
    for (int i = 1; conCantidades && i < area.MSFlexGrid2.Rows(); ++i)
        cantidades << area.MSFlexGrid2.TextMatrix(i, ColArticulo::Cantidad);
    const int documento = m_documentosEnBlanco;
    Ventas::ComandoGrabar cmd(fo, *serviciosGrabar, DiasCondicion);
    cmd.Grabar();
    // What the attempts left for after the command.
    if (!intentos.mDespues.programa.isEmpty())
        reinicia(intentos.mDespues.programa, intentos.mDespues.argumentos);
    if (intentos.mDespues.ocultar)
        hide();
    if (intentos.mDespues.habilitaBarra && UtilJix1)
        UtilJix1->Enabled(Valor(true));
    if (m_descargado)
        return;
    if (documento == m_documentosEnBlanco) {
        for (std::size_t i = 0; i < habilitados.size() && i < estado.txtfields.size(); ++i)
            estado.txtfields[i].Enabled = habilitados[i];
        GrillaFlex &g = area.MSFlexGrid2;
        for (int i = 1; g.Cols() > ColArticulo::Cantidad && i < g.Rows() && i <= int(cantidades.size());
             ++i) {
            const QString antes = cantidades.at(i - 1);
            const QString ahora = g.TextMatrix(i, ColArticulo::Cantidad);
            if (antes != ahora && !antes.trimmed().isEmpty() &&
                ToziJix2::TextoADoble(antes) == ToziJix2::TextoADoble(ahora))
                g.setTextMatrix(i, ColArticulo::Cantidad, antes);
        }
    }
    // An exit that released the engine (the fiscal maximum): the form's routines use one.
    if (!totales) {
        totales = std::make_shared<clsTotales>();
        totales->Inicializa();
    }
    vistaLineas->sincronizar();
    mostrarEncabezado();
}
