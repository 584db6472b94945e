// FrmMvVadoza: the brand strip, the code search boxes' results, the F5 lookup (the command bar's
// "CONSULTAR" and F5), the header fields' focus and help, the picture of the current article line
// and the article grid's saved widths.
#include "sales/formulario/frmmvvadoza_consulta.h"
#include "platform/teclas_vb.h"
#include "sales/formulario/entrada_rapida_ui.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "lookup/geometria_twips.h"
#include "sales/arranque/anchos_grilla.h"
#include "sales/encabezado/servicios_encabezado.h"
#include "sales/formulario/ayuda_encabezado_ui.h"
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/marca_rapida_ui.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "sales/formulario/resultados_busqueda_ui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using TeclasVB::TeclaEnter;

} // namespace

// ---- The host ----------------------------------------------------------------------------------

AnfitrionConsultasVentas::AnfitrionConsultasVentas(FrmMvVadoza &form) : m_form(form)
{
}

AnfitrionConsultasVentas::~AnfitrionConsultasVentas()
{
    for (QLineEdit *t : m_form.txtfields)
        t->removeEventFilter(this);
}

Ventas::ModoConsultaF5 AnfitrionConsultasVentas::modo() const
{
    // The loan and on-behalf-of-third-parties launch modes are not among the form's launch flags.
    return Ventas::ModoDeConsulta(m_form.estado, false, false, ModGlobal::gUsuarioLogeado,
                                  m_form.m_entorno.cfg);
}

int AnfitrionConsultasVentas::indiceCampo(const QObject *objeto) const
{
    for (std::size_t i = 0; i < m_form.txtfields.size(); ++i)
        if (m_form.txtfields[i] == objeto)
            return int(i);
    return -1;
}

Ventas::ControlF5 *AnfitrionConsultasVentas::ControlActivo()
{
    QObject *activo = m_form.area.mCampoActivo;
    if (!activo)
        return nullptr;
    const int i = indiceCampo(activo);
    if (i >= 0)
        m_control = std::make_unique<Ventas::CampoF5>(m_form.estado, i);
    else
        m_control = std::make_unique<Ventas::ControlObjeto>(activo);
    return m_control.get();
}

Ventas::ControlF5 *AnfitrionConsultasVentas::Control(const QString &nombre)
{
    QObject *objeto = nullptr;
    if (nombre == u"txtReparto")
        objeto = m_form.txtReparto;
    else if (m_form.vistaMarca && nombre == u"TxtMarca_Nombre")
        objeto = &m_form.vistaMarca->marca.TxtMarca_Nombre;
    else if (m_form.vistaMarca && nombre == u"TxtMarca_CodArtProv")
        objeto = &m_form.vistaMarca->marca.TxtMarca_CodArtProv;
    if (!objeto)
        return nullptr;
    m_otros.push_back(std::make_unique<Ventas::ControlObjeto>(objeto));
    return m_otros.back().get();
}

AreaLineas *AnfitrionConsultasVentas::Lineas()
{
    return &m_form.area;
}

ClsCmnCptes *AnfitrionConsultasVentas::Cmn()
{
    return &m_form.cmn;
}

bool AnfitrionConsultasVentas::BusquedaCodigo1Visible()
{
    return m_form.BusquedaCodigo1->isVisible();
}

QString AnfitrionConsultasVentas::BusquedaCodigo1Texto()
{
    return m_form.BusquedaCodigo1->TxtBusqueda->text();
}

void AnfitrionConsultasVentas::OcultaBusquedaCodigo1()
{
    m_form.BusquedaCodigo1->hide();
}

void AnfitrionConsultasVentas::txtfields_KeyDown(int Index)
{
    std::int16_t enter = TeclaEnter;
    txtfields_KeyDown(Index, enter, 0);
}

void AnfitrionConsultasVentas::TxtAux1_KeyPress()
{
    // The lookup wrote the chosen code into the quick-entry code box.
    if (m_form.vistaRapida)
        m_form.vistaRapida->EnterCodigo(false);
}

void AnfitrionConsultasVentas::TxtMarca_Nombre_KeyDown()
{
    if (!m_form.vistaMarca)
        return;
    std::int16_t enter = TeclaEnter;
    m_form.vistaMarca->marca.TxtMarca_Nombre_KeyDown(enter, 0);
    m_form.vistaMarca->mostrar();
}

void AnfitrionConsultasVentas::TxtMarca_CodArtProv_KeyDown()
{
    if (!m_form.vistaMarca)
        return;
    std::int16_t enter = TeclaEnter;
    m_form.vistaMarca->marca.TxtMarca_CodArtProv_KeyDown(enter, 0);
    m_form.vistaMarca->mostrar();
}

std::optional<QString> AnfitrionConsultasVentas::SeleccionaFecha(const QString &actual)
{
    return FrmMvVadoza::SeleccionaFecha(actual, &m_form);
}

QString AnfitrionConsultasVentas::ConsultaComprobante(const QString &TC, const Condicion &Filtro)
{
    // The document picker of the form's document services; the complement and supplier it hands
    // back are not used by the lookups.
    QString respuesta;
    QString complemento;
    QString proveedor;
    m_form.cmn.ConsultaComprobante(TC, respuesta, Filtro, complemento, proveedor);
    return respuesta;
}

QStringList AnfitrionConsultasVentas::ListaCuentasEspeciales()
{
    // The special accounts of the customers subsystem the program installed.
    const Ventas::CuentasClientes &c = Ventas::cuentasClientes();
    return c.CuentasEspeciales ? c.CuentasEspeciales() : QStringList();
}

QString AnfitrionConsultasVentas::FNTC()
{
    return m_form.estado.FNTC();
}

void AnfitrionConsultasVentas::FijaCaption(const QString &caption)
{
    m_form.estado.Caption = caption;
    m_form.setWindowTitle(caption);
}

void AnfitrionConsultasVentas::FijaDescArticulo(const QString &texto)
{
    if (!m_form.vistaMarca)
        return;
    m_form.vistaMarca->marca.LblDescArticulo = texto;
    m_form.vistaMarca->mostrar();
}

bool AnfitrionConsultasVentas::ChkStockDeposito()
{
    return m_form.ChkStockDeposito->isChecked();
}

void AnfitrionConsultasVentas::FijaChkStockDeposito(bool tildado)
{
    m_form.ChkStockDeposito->setChecked(tildado);
}

QString AnfitrionConsultasVentas::ModificaFaturaDeOT()
{
    return m_form.m_entorno.cfg ? m_form.m_entorno.cfg(QStringLiteral("ModificaFaturaDeOT")).trimmed()
                                : QString();
}

void AnfitrionConsultasVentas::EventosPendientes()
{
    QCoreApplication::processEvents();
}

int AnfitrionConsultasVentas::PestanaActual()
{
    return m_form.SSTab1->currentIndex();
}

void AnfitrionConsultasVentas::FocoEnCampo(int Index)
{
    if (Index < 0 || std::size_t(Index) >= m_form.txtfields.size())
        return;
    m_form.area.mCampoActivo = m_form.txtfields[std::size_t(Index)];
    m_form.estado.mIndiceCampoActual = Index;
    m_form.txtfields[std::size_t(Index)]->setFocus();
}

void AnfitrionConsultasVentas::txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t Shift)
{
    m_form.mostrarCampos();
    if (m_form.txtfields_KeyDown)
        m_form.txtfields_KeyDown(Index, KeyCode, Shift);
}

void AnfitrionConsultasVentas::refrescar()
{
    m_form.mostrarCampos();
    if (m_form.vistaMarca)
        m_form.vistaMarca->mostrar();
    m_form.vistaLineas->sincronizar();
}

bool AnfitrionConsultasVentas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return false;
    const bool entra = evento->type() == QEvent::FocusIn;
    const int i = indiceCampo(objeto);
    if (i >= 0) {
        auto *campo = m_form.txtfields[std::size_t(i)];
        if (!entra) {
            VentasUi::FocoFueraDeCampo(campo, m_form.PicHelp);
            return false;
        }
        m_form.area.mCampoActivo = campo;
        const Ventas::FocoEncabezado f =
            VentasUi::FocoEnCampo(m_form.estado, i, campo, m_form.PicHelp, m_form.LblHelp);
        m_form.ConsultaHabilitada(f.ConsultaEnabled);
        return false;
    }
    if (!entra)
        return false;
    if (objeto == m_form.TxtAux1 && m_form.vistaRapida) {
        m_form.area.mCampoActivo = &m_form.vistaRapida->rapida.TxtAux1;
    } else if (objeto == m_form.TxtAux1 || objeto == m_form.txtReparto) {
        m_form.area.mCampoActivo = objeto;
    } else if (m_form.vistaMarca) {
        if (objeto == m_form.vistaMarca->TxtMarca_Nombre)
            m_form.area.mCampoActivo = &m_form.vistaMarca->marca.TxtMarca_Nombre;
        else if (objeto == m_form.vistaMarca->TxtMarca_CodArtProv)
            m_form.area.mCampoActivo = &m_form.vistaMarca->marca.TxtMarca_CodArtProv;
        else if (objeto == m_form.vistaMarca->TxtMarca_Cantidad)
            m_form.area.mCampoActivo = &m_form.vistaMarca->marca.TxtMarca_Cantidad;
    }
    return false;
}

// ---- The form ----------------------------------------------------------------------------------

void FrmMvVadoza::conectarConsultas()
{
    m_consultas = std::make_unique<AnfitrionConsultasVentas>(*this);

    // The brand strip, at the end of the tab order (tab indexes 131 to 134).
    GeometriaTwips::setGeometria(FrmMarca, 840, 2520, 8655, 855);
    vistaMarca = new FrmMarcaVista(FrmMarca, SSTab1->widget(1), area, cmn);
    // Its handlers use the line area and its filter sees the strip's boxes lose the focus as they
    // go: it goes first, with the form's other handlers.
    vistaMarca->setParent(&vida);
    vistaMarca->campoValida = [this](EditorCelda &c) { CampoValida(c); };
    vistaMarca->consultaHabilitada = [this](bool b) { ConsultaHabilitada(b); };
    vistaMarca->limpiaTxtAux = [this] { TxtAux1->clear(); };
    QStringList orden = m_orden.controles();
    orden << QStringLiteral("FrmMarca") << QStringLiteral("TxtMarca_Nombre")
          << QStringLiteral("TxtMarca_CodArtProv") << QStringLiteral("TxtMarca_Cantidad");
    m_orden = Ventas::OrdenTabulacion(orden);

    // The code search boxes hand their choice back to the field or the editor that opened them.
    resultadosBusqueda = std::make_unique<ResultadosBusquedaVista>(*m_consultas, estado, area,
                                                                   BusquedaCodigo1, BusquedaCodigo2);
    // Once the editor has validated the code chosen (this runs after the choice's own handling).
    connect(BusquedaCodigo2, &BusquedaCodigo::CodigoElegido, this, [this] { vistaLineas->trasValidar(); });

    // The header fields' help picture.
    PicHelp = new QFrame(FrmEnc);
    PicHelp->setObjectName(QStringLiteral("PicHelp"));
    PicHelp->setFrameStyle(QFrame::Box);
    PicHelp->setStyleSheet(QStringLiteral("QFrame#PicHelp { background: #ffffe1; }"));
    GeometriaTwips::setGeometria(PicHelp, 0, 0, 3600, 600);
    LblHelp = new QLabel(PicHelp);
    LblHelp->setObjectName(QStringLiteral("LblHelp"));
    LblHelp->setWordWrap(true);
    GeometriaTwips::setGeometria(LblHelp, 60, 30, 3480, 540);
    PicHelp->hide();

    // The controls the F5 lookup acts on.
    for (QLineEdit *t : txtfields)
        t->installEventFilter(m_consultas.get());
    for (QWidget *w :
         std::initializer_list<QWidget *>{TxtAux1, txtReparto, vistaMarca->TxtMarca_Nombre,
                                          vistaMarca->TxtMarca_CodArtProv, vistaMarca->TxtMarca_Cantidad})
        w->installEventFilter(m_consultas.get());
    estado.seams.CmdConsultar = [this](int campo) {
        if (campo >= 0 && std::size_t(campo) < txtfields.size()) {
            area.mCampoActivo = txtfields[std::size_t(campo)];
            estado.mIndiceCampoActual = campo;
        }
        CmdConsultar();
    };
    txtfields_KeyDown = [this](int Index, std::int16_t &KeyCode, std::int16_t) {
        if (KeyCode != TeclaEnter || Index < 0 || std::size_t(Index) >= txtfields.size())
            return;
        estado.mHayError = false;
        if (estado.seams.CampoValida)
            estado.seams.CampoValida(Index);
        mostrarCampos();
        if (estado.mHayError)
            return;
        // On to the next control that takes the focus.
        QWidget *w = txtfields[std::size_t(Index)]->nextInFocusChain();
        while (w && w != txtfields[std::size_t(Index)] &&
               (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this)))
            w = w->nextInFocusChain();
        if (w)
            w->setFocus(Qt::TabFocusReason);
    };

    // Closing the form saves the article grid's widths for this user (nothing without a database).
    pasosDescarga.GuardaAnchosGrilla = [this] {
        if (gDB_Dll().gOpenFlag)
            Ventas::GuardaAnchosGrilla(area.MSFlexGrid2, ModGlobal::gUsuarioLogeado);
    };
}

void FrmMvVadoza::MostrarMarcaCodArtProv(const QString &codigo)
{
    if (vistaMarca)
        vistaMarca->MostrarMarcaCodArtProv(codigo);
}

void FrmMvVadoza::CierraBusquedaCodigo()
{
    resultadosBusqueda->resultados.CierraBusquedaCodigo();
}

void FrmMvVadoza::CmdConsultar()
{
    Ventas::ConsultaF5 f5(*m_consultas, estado, m_consultas->modo());
    // Whatever the lookup did, the widgets show it (also when it failed half-way).
    struct Refresco {
        AnfitrionConsultasVentas &a;
        ~Refresco() { a.refrescar(); }
    } refresco{*m_consultas};
    f5.CmdConsultar();
}

void FrmMvVadoza::RestauraAnchosGrilla()
{
    Ventas::RestauraAnchosGrilla(area.MSFlexGrid1, area.MSFlexGrid2, area.MSFlexGrid3,
                                 ModGlobal::gUsuarioLogeado, EsModoTrabajoTPV(), area.mEditaGrillaArticulos);
    vistaLineas->sincronizar();
}

void FrmMvVadoza::keyPressEvent(QKeyEvent *ev)
{
    // Form_KeyDown sees the function keys, Esc, Enter and the arrows the controls leave.
    std::int16_t tecla = Ventas::CodigoTecla(ev->key());
    if (tecla != 0) {
        const Qt::KeyboardModifiers m = ev->modifiers();
        const std::int16_t shift =
            std::int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                         (m & Qt::AltModifier ? 4 : 0));
        Form_KeyDown(tecla, shift);
        ev->accept();
        return;
    }
    QWidget::keyPressEvent(ev);
}
