// FrmMvVadoza: the load, the type combo's click and the type shortcuts, the tab order and what the
// form does for its line area.
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas/totales_grillas.h"

#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/panel_imagen_ui.h"
#include "startup/arranque.h"
#include "startup/barra_estado_ui.h"
#include "startup/configuracion.h"
#include "util/globales.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

Ventas::ResultadoCarga FrmMvVadoza::Load(const Ventas::EntornoCarga &e)
{
    ToziJix2::ConPunteroOcupado ocupado;
    m_entorno = e;
    if (!estado.seams.DetalleOn)
        estado.seams.DetalleOn = [this](bool Off) { DetalleOn(Off); };
    // In the program every routine the form hands its parts is decided: one left unset stops it here,
    // with its name, as a hook the program did not install does.
    if (EstadoGlobal::ganchosExigidos())
        Servicios::exigir("FrmMvVadoza", serviciosSinLlenar());
    if (!m_entorno.cfg)
        m_entorno.cfg = [](const QString &) { return QStringLiteral(" "); };
    // One trap covers the whole load; the first half is one step of it.
    ModGlobal::TrampaErrores t = Ventas::TrampaFormLoad();
    Ventas::ResultadoCarga r;
    t.paso([&] { r = Ventas::CargaVentas(estado, m_entorno, SSTab1->currentIndex()); });
    if (t.abandonada())
        return r;
    area.mEditaGrillaArticulos = estado.mEditaGrillaArticulos;
    area.mTransporteCombustibles = estado.mTransporteCombustibles;
    area.mDetalleBloqueado = estado.mDetalleBloqueado;

    // Command bar and search boxes.
    UtilJix1->NuevoVisible(Valor(false));
    UtilJix1->BorrarVisible(Valor(false));
    UtilJix1->ReporteEnabled(Valor(false));
    BusquedaCodigo1->hide();
    BusquedaCodigo2->hide();

    // The company panel and the stock check box.
    LblEmpresa[0]->setText(r.empresa.nombre);
    LblEmpresa[1]->setText(r.empresa.domicilio);
    LblEmpresa[2]->setText(r.empresa.credito);
    ChkStockDeposito->setChecked(estado.mChkStockDeposito);

    // Launch flags on the menus and toolbars.
    mLanzamientoRemitoTR = r.mRemitoTR;
    panelAplicacion.EntregasVisible = r.mRemitoTR;
    mnuFacturasTr->setVisible(r.mRemitoTR);
    TbrCargaCpteBotones[7]->setVisible(r.mRemitoTR);
    if (estado.mDebitosProveedores)
        TbrCargaCpteBotones[4]->setToolTip(QStringLiteral("Notas de Credito Pendiente"));

    // Reception controls.
    Label9->setVisible(r.cpte.esRecepcion);
    CmbEstado->setVisible(r.cpte.esRecepcion);
    lblDetalle->setVisible(!r.cpte.esRecepcion);

    // The type list with the first half's choice; the forced type or this computer's default is
    // chosen by the second half.
    m_cargando = true;
    CmbTC->clear();
    CmbTC->addItems(estado.CmbTC);
    CmbTC->setCurrentIndex(estado.ListIndex);
    m_cargando = false;

    m_posiciones = r.posiciones;
    ObtieneTabIndex(false);
    StatB->refrescar();
    CargaOpciones(r, t);
    return r;
}

void FrmMvVadoza::CmbTC_Click()
{
    const auto ini = [](const QString &seccion, const QString &clave) {
        return gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), seccion, clave);
    };
    const auto r = estado.CmbTC_Click(CmbTC->currentIndex(), m_entorno.cfg, ini, ModGlobal::gSeccionIni);
    Ventas::sinError([&] { UtilJix1->ConsultaEnabled(Valor(r.ConsultaEnabled)); });
    TbarImpBotones[0]->setChecked(r.TbarImp1 == 1);
    TbarImpBotones[4]->setChecked(r.TbarImp5 == 1);
    lblTC->setText(estado.lblTC);
    setWindowTitle(estado.Caption);
    mostrarCampos();
}

void FrmMvVadoza::BuscaCpteDefault()
{
    const int indice = estado.BuscaCpteDefault(m_entorno.cfg, m_entorno.nombreMaquina);
    if (indice < 0)
        return;
    if (CmbTC->currentIndex() == indice)
        CmbTC_Click();
    else
        CmbTC->setCurrentIndex(indice);
}

void FrmMvVadoza::ObtieneTabIndex(bool Leer)
{
    if (Leer && m_entorno.cfg)
        Ventas::sinError([&] { m_posiciones = Ventas::LeePosicionesTab(m_entorno.cfg); });
    Ventas::AplicaPosicionesTab(m_posiciones, estado.txtfields, m_orden);
    aplicarOrdenTab();
    // A hidden line tab is never opened: the tab the form is on stays.
    const int tab = Ventas::TabInicial(m_posiciones, SSTab1->currentIndex());
    if (SSTab1->isTabVisible(tab))
        SSTab1->setCurrentIndex(tab);
}

void FrmMvVadoza::MnuComprobante1_Click(int Index)
{
    const int antes = estado.ListIndex;
    estado.MnuComprobante1_Click(Index, m_entorno.cfg, m_entorno.nombreMaquina,
                                 m_entorno.gUsaFacturaProforma);
    if (estado.ListIndex != antes && estado.ListIndex >= 0) {
        m_cargando = true;
        CmbTC->setCurrentIndex(estado.ListIndex);
        m_cargando = false;
        CmbTC_Click();
    }
    mostrarCampos();
    Ventas::sinError([&] {
        if (TxtAux1->isVisible())
            TxtAux1->setFocus();
    });
}

void FrmMvVadoza::mostrarCampos()
{
    for (std::size_t i = 0; i < txtfields.size() && i < estado.txtfields.size(); ++i) {
        const Ventas::CampoEncabezado &c = estado.txtfields[i];
        if (txtfields[i]->text() != c.Text) {
            txtfields[i]->setText(c.Text);
            // A box the operator is not typing in shows the start of a text longer than it.
            if (!txtfields[i]->hasFocus())
                txtfields[i]->setCursorPosition(0);
        }
        // The account box of a loaded customer takes no typing, yet a click on it still takes the
        // focus there (a disabled box would leave it, and the keys, in the box the operator left).
        const bool cuenta = c.DataField.compare(QLatin1String("CUENTA"), Qt::CaseInsensitive) == 0;
        if (!c.Ayuda.isEmpty())
            txtfields[i]->setToolTip(c.Ayuda);
        txtfields[i]->setEnabled(c.Enabled || cuenta);
        txtfields[i]->setReadOnly(cuenta && !c.Enabled);
    }
    // The balance button beside them shows the customer's balance as the header's checks left it.
    if (CmdSaldoBoton)
        CmdSaldoBoton->setText(CmdSaldo);
}

void FrmMvVadoza::MensajeMedio(const QString &Mensaje)
{
    const auto m =
        Ventas::MensajeMedio(Mensaje, estado.mFacturacionPedidosQuenda, ModGlobal::gParametroAdicional);
    lblquenda->setText(m.caption);
    const auto color = [](unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); };
    lblquenda->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2").arg(color(m.fondo), color(m.letra)));
    lblquenda->setVisible(m.visible);
}

void FrmMvVadoza::noImplementada()
{
    Dialogos::MsgBox(QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                     vbCritical, QStringLiteral("Atención"));
}

// ---- The host of the line area ------------------------------------------------------------------

void FrmMvVadoza::CampoValida(EditorCelda &editor)
{
    Ventas::ControlEditor control(editor);
    ValidaControl(control);
    StatB->refrescar();
}

void FrmMvVadoza::RefrescaTotal()
{
    // The total of the three grids as they stand (a line removed, a cell left), on the status bar
    // and the total label; the totals engine keeps it for the totals dialog.
    if (totalesGrillas)
        totalesGrillas->MuestraTotal();
    StatB->refrescar();
}

QString FrmMvVadoza::TextoCmbTC()
{
    return CmbTC->currentText();
}

QString FrmMvVadoza::Letra()
{
    const int i = estado.IndiceCampo(QStringLiteral("LETRA"));
    return i >= 0 ? txtfields[std::size_t(i)]->text() : QString();
}

bool FrmMvVadoza::CodigoBarra()
{
    return ChkCodigoBarra->isChecked();
}

void FrmMvVadoza::DarFoco(QObject *control)
{
    if (vistaBultos) {
        vistaBultos->mostrar();
        if (QLineEdit *caja = vistaBultos->cajaDe(control)) {
            caja->setFocus(Qt::OtherFocusReason);
            StatB->refrescar();
            return;
        }
    }
    vistaLineas->darFoco(control);
    StatB->refrescar();
}

bool FrmMvVadoza::Marca()
{
    return ChkMarca->isChecked();
}

bool FrmMvVadoza::DatosImagen()
{
    return chkDatosImg && chkDatosImg->isChecked();
}

void FrmMvVadoza::CargarArticulo(const QString &codigo, bool validacionFinal)
{
    if (banderasLineas.mRecorriendoGrilla || !llenadoArticulo || !llenadoArticulo->servicios.cargarArticulo)
        return;
    llenadoArticulo->servicios.cargarArticulo(codigo, validacionFinal);
}

void FrmMvVadoza::ConsultaHabilitada(bool habilitada)
{
    UtilJix1->ConsultaEnabled(Valor(habilitada));
}

void FrmMvVadoza::FocoEnTxtAux1()
{
    if (TxtAux1->isVisible())
        TxtAux1->setFocus();
}
