// FrmMvVadoza: the header code checks, the user's rights, the activation, the keys, the close
// request, the line tabs, the status bar's item detail and the print toolbar.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"

#include "controls/busquedacodigo.h"
#include "controls/utiljix.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/pestanas_documento.h"
#include "platform/tozijix2_campos.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "startup/arranque.h"
#include "startup/barra_estado_ui.h"
#include "startup/configuracion.h"
#include "startup/frm_loginv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

using Ventas::sinError;

// The form's events that have no handler of their own: the window becoming active, a double click
// on a status-bar panel, the tab control getting the focus.
class FiltroMarco : public QObject {
public:
    explicit FiltroMarco(FrmMvVadoza &f) : QObject(&f.vida), m_f(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The form sees Shift with a field-exit key before the control that has the focus (an
        // editor would take it as the end of its entry): the tab cycle.
        if (e->type() == QEvent::KeyPress && o != &m_f && o->isWidgetType() &&
            m_f.isAncestorOf(static_cast<QWidget *>(o))) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (const int paso = pasoDePestana(k)) {
                m_f.PasaPestana(paso);
                return true;
            }
            std::int16_t tecla = Ventas::CodigoTecla(k->key());
            if (k->modifiers() == Qt::ShiftModifier && tecla != 0 && ToziJix2::TeclaSalidaCampo(tecla)) {
                m_f.Form_KeyDown(tecla, 1);
                return true;
            }
        }
        if (o == &m_f && e->type() == QEvent::WindowActivate)
            m_f.Form_Activate();
        else if (e->type() == QEvent::MouseButtonDblClick)
            for (int p = 1; m_f.StatB && m_f.StatB->etiqueta(p); ++p)
                if (o == m_f.StatB->etiqueta(p))
                    m_f.StatB_PanelDblClick(p);
        if (e->type() == QEvent::FocusIn && m_f.SSTab1 && (o == m_f.SSTab1 || o == m_f.SSTab1->tabBar()))
            m_f.SSTab1_GotFocus();
        // A line grid that takes the focus behind another tab (Enter on the last header box goes on
        // to the articles grid) brings its tab to the front: the operator types where it shows.
        if (e->type() == QEvent::FocusIn && m_f.SSTab1 && m_f.vistaLineas && !m_f.estado.mValidacionFinal)
            for (int i = 0; i < 3; ++i)
                if (o == m_f.vistaLineas->vista(i) && m_f.SSTab1->currentIndex() != i &&
                    m_f.SSTab1->isTabVisible(i)) {
                    m_f.SSTab1->setCurrentIndex(i);
                    break;
                }
        // A document starts on the type list, and the style marks a list's focus only once the
        // keyboard has moved it: without the mark the keys typed before any click seem lost, taken
        // by a list that shows no focus.
        if (e->type() == QEvent::FocusIn && o == m_f.CmbTC)
            m_f.window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }

private:
    // The keys that move through the line tabs from anywhere in the form: Ctrl+Tab and Ctrl+PgDn
    // forward, Ctrl+Shift+Tab and Ctrl+PgUp back; 0 for any other key.
    static int pasoDePestana(const QKeyEvent *k)
    {
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        if (m == Qt::ControlModifier && (k->key() == Qt::Key_Tab || k->key() == Qt::Key_PageDown))
            return 1;
        if (m == Qt::ControlModifier && k->key() == Qt::Key_PageUp)
            return -1;
        if (m == (Qt::ControlModifier | Qt::ShiftModifier) &&
            (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Tab))
            return -1;
        return 0;
    }

    FrmMvVadoza &m_f;
};

} // namespace

void FrmMvVadoza::conectarMarco()
{
    // One filter on the application: the form's activation, the key preview, the double clicks
    // on the status bar's panels, the tab control and the type list getting the focus.
    QCoreApplication::instance()->installEventFilter(new FiltroMarco(*this));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    // A click on a tab gives the tab control the focus, the tab already open too: its got-focus
    // handler takes it on to the tab's grid, and no key typed next lands in the box left behind.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    for (int i : {0, 4})
        connect(TbarImpBotones[std::size_t(i)], &QAction::triggered, this,
                [this, i] { TbarImp_ButtonClick(i + 1); });
    TbarImpBotones[3]->disconnect(this);
    connect(TbarImpBotones[3], &QAction::triggered, this, [this] { TbarImp_ButtonClick(4); });
}

Ventas::ResultadoCodigo FrmMvVadoza::ValidaCodigoTabla(int Index, bool lHayError)
{
    const Ventas::CampoEncabezado &c = estado.txtfields.at(std::size_t(Index));
    Ventas::LadoValidacion lado;
    lado.mDebitosProveedores = estado.mDebitosProveedores;
    lado.mEsCuentaProveedor = doc.mEsCuentaProveedor;
    lado.mEnComodato = mEnComodato;
    ADODB::Recordset rs;
    const QString texto =
        std::size_t(Index) < txtfields.size() ? txtfields[std::size_t(Index)]->text() : c.Text;
    Ventas::ResultadoCodigo r = Ventas::ValidaCodigoTabla(c.DataField, texto, c.Tag, lado, rs, lHayError);
    if (std::size_t(Index) < txtfields.size())
        txtfields[std::size_t(Index)]->setToolTip(r.ToolTipText);
    return r;
}

void FrmMvVadoza::DatosUsuario()
{
    const QString usuario = ModGlobal::gUsuarioLogeado;
    Ventas::ResultadoDatosUsuario r;
    sinError([&] { r = Ventas::DatosUsuario(usuario, derechos, ModGlobal::gCaja); });
    sinError([&] {
        TbarImpBotones[3]->setToolTip(r.ToolTipUsuario);
        TbarImpBotones[3]->setEnabled(r.BotonUsuarioHabilitado);
    });
    area.mModificaPrecio = derechos.mModificaPrecio;
    area.mPermiteDescuentos = derechos.mPermiteDescuentos;
    mPermiteRecargos = derechos.mPermiteRecargos;
    if (r.existe) {
        area.mEditaGrillaArticulos = derechos.mEditaGrillaArticulos;
        sinError([&] {
            const int i = estado.IndiceCampo(QStringLiteral("IdDeposito"));
            if (!r.IdDeposito.isEmpty() && i >= 0) {
                estado.txtfields[std::size_t(i)].Text = r.IdDeposito;
                mostrarCampos();
            }
        });
        sinError([&] {
            if (!r.AbrirCajon)
                return;
            // "Abrir Cajon " (Ctrl+J) of the menus, when the form has it.
            if (auto *cajon = findChild<QAction *>(QStringLiteral("MnuComprobante6")))
                cajon->setEnabled(*r.AbrirCajon);
        });
        sinError([&] {
            sbStatusBar->barra().Panels(QStringLiteral("SERVER")).Text.clear();
            QString mensaje;
            ModGlobal::ActualizaBarraEstado(sbStatusBar->barra(), mensaje);
            sbStatusBar->refrescar();
        });
    }
    sinError([&] {
        const int i = estado.IndiceCampo(QStringLiteral("PorcRecargo"));
        if (i >= 0) {
            estado.txtfields[std::size_t(i)].Enabled = mPermiteRecargos;
            mostrarCampos();
        }
    });
}

void FrmMvVadoza::LimpioPantalla()
{
    TbrCargaCpte->setVisible(false);
    for (const char *nombre : {"TBPedidos", "TBarTipoConsulta"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(nombre)))
            w->setVisible(false);
    for (const char *nombre : {"ChkUltimosDiez", "chkDatosImg", "CMdPesar"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(nombre)))
            w->setVisible(false);
    if (auto *ficha = findChild<QAbstractButton *>(QStringLiteral("CmdFicha")))
        ficha->setChecked(false);
    TbarImpBotones[1]->setVisible(false);
    TbarImpBotones[2]->setVisible(false);
}

void FrmMvVadoza::Form_Activate()
{
    Ventas::PasosActivacion p;
    p.InfoMarcado = [this] {
        auto *info = findChild<QCheckBox *>(QStringLiteral("chkDatosImg"));
        return info && info->isChecked();
    };
    p.InicializaDatosImagen = InicializaDatosImagen;
    p.DatosEmpresaPantalla = [this] { DatosEmpresaPantalla(); };
    p.Cuenta = [this] {
        const int i = estado.IndiceCampo(QStringLiteral("Cuenta"));
        return i >= 0 && std::size_t(i) < txtfields.size() ? txtfields[std::size_t(i)]->text() : QString();
    };
    p.EsModoTrabajoTPV = [this] { return EsModoTrabajoTPV(); };
    p.LimpioPantalla = [this] { LimpioPantalla(); };
    p.DetalleAplicacion = [this] {
        if (estado.seams.DetalleAplicacion)
            estado.seams.DetalleAplicacion();
    };
    p.ValidaCuenta = [this] {
        txtfields.at(0)->setFocus();
        estado.mIndiceCampoActual = 0;
        if (estado.seams.CampoValida)
            estado.seams.CampoValida(0);
    };
    p.FocoCodigoBarra = [this] {
        ChkCodigoBarra->setChecked(true);
        TxtAux1->setFocus();
        RestauraAnchosGrilla();
    };
    Servicios::exigir("PasosActivacion", sinLlenar(p));
    Ventas::Activar(p, estado.mValidarCuentaAlActivar);
}

bool FrmMvVadoza::Form_QueryUnload()
{
    Ventas::PasosCierre p;
    p.DescargaDisplayFE = DescargaDisplayFE;
    p.Inicializa = [this] { Inicializa(); };
    p.Unload = [this] {
        if (!m_descargado)
            Form_Unload();
    };
    p.Cerrar = ComandoCerrar;
    p.HayError = [this] { return estado.mHayError; };
    // The unload that follows ends the program for a form no other window opened.
    p.TerminaPrograma = [this] {
        if (!m_descargado)
            Form_Unload();
    };
    Servicios::exigir("PasosCierre", sinLlenar(p));
    const bool silencioso = EsModoSilencioso && EsModoSilencioso();
    return Ventas::QueryUnload(p, silencioso, estado.pLlamadaInterna);
}

void FrmMvVadoza::Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    const bool b1 = BusquedaCodigo1->isVisible(), b2 = BusquedaCodigo2->isVisible();
    switch (Ventas::AccionDeTecla(KeyCode, Shift, b1, b2, ToziJix2::TeclaSalidaCampo)) {
    case Ventas::AccionTecla::CicloPestanas: {
        KeyCode = 0;
        const int t = Ventas::SiguientePestanaVisible(
            SSTab1->currentIndex(),
            {SSTab1->isTabVisible(0), SSTab1->isTabVisible(1), SSTab1->isTabVisible(2)});
        if (t < 0)
            return;
        SSTab1->setCurrentIndex(t);
        sinError([&] {
            GrillaFlex &g = t == 0 ? area.MSFlexGrid1 : t == 1 ? area.MSFlexGrid2 : area.MSFlexGrid3;
            g.fijarCeldaActual(1, 0);
            DarFoco(&g);
        });
        return;
    }
    case Ventas::AccionTecla::BarraComandos:
        UtilJix1->KeyAnalisis(KeyCode);
        return;
    case Ventas::AccionTecla::F5Encabezado:
        sinError([&] {
            const int i = estado.mIndiceCampoActual;
            const QString texto = BusquedaCodigo1->TxtBusqueda->text();
            if (i >= 0 && std::size_t(i) < txtfields.size()) {
                txtfields[std::size_t(i)]->setText(texto);
                estado.txtfields[std::size_t(i)].Text = texto;
            }
        });
        UtilJix1->KeyAnalisis(KeyCode);
        return;
    case Ventas::AccionTecla::F5Linea:
        area.txtEdit2.setText(BusquedaCodigo2->TxtBusqueda->text());
        UtilJix1->KeyAnalisis(KeyCode);
        return;
    case Ventas::AccionTecla::Ninguna:
        return;
    }
}

void FrmMvVadoza::SSTab1_Click()
{
    const int tab = SSTab1->currentIndex();
    if (tab >= 0 && tab <= 2) {
        GrillaFlex &g = tab == 0 ? area.MSFlexGrid1 : tab == 1 ? area.MSFlexGrid2 : area.MSFlexGrid3;
        sinError([&] { g.fijarCeldaActual(1, 0); });
        sinError([&] { DarFoco(&g); });
        sinError([&] { lblDetalle->clear(); });
        if (!estado.mValidacionFinal)
            sinError([&] {
                if (tab == 0)
                    cmn.MuestraDetalleTareas(area.MSFlexGrid1, StatB->barra());
                else if (tab == 1)
                    cmn.MuestraDetalleArticulos(&area.MSFlexGrid2, &StatB->barra(), 4);
                else
                    cmn.MuestraDetalleOtrosConceptos(area.MSFlexGrid3, StatB->barra());
            });
    } else if (tab == 3) {
        sinError([&] {
            PestanasDocumento p;
            for (int i = 0; i < SSTab1->count(); ++i)
                p.Tabs << PestanasDocumento::Pestana{QString(SSTab1->tabText(i)).remove(u'&'),
                                                     SSTab1->isTabVisible(i)};
            cmn.TotalizadorControl(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &MSFlexGrid4, p,
                                   true, false);
        });
    }
    if (!estado.mValidacionFinal)
        sinError([&] {
            std::int32_t tareas = 0, articulos = 0, otros = 0;
            const std::int32_t n = cmn.CuentaItems(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3,
                                                   tareas, articulos, otros, area.mTotalUnidades);
            StatB->barra().Panels(2).Text = QStringLiteral("Items:  ") + QString::number(n);
            StatB->barra().Panels(3).Text =
                QStringLiteral("Uds: ") + Valor(area.mTotalUnidades).textoNoNulo();
        });
    StatB->refrescar();
}

void FrmMvVadoza::PasaPestana(int paso)
{
    const int n = SSTab1->count();
    int tab = SSTab1->currentIndex();
    for (int vuelta = 0; vuelta < n; ++vuelta) {
        tab = (tab + paso + n) % n;
        if (SSTab1->isTabVisible(tab) && SSTab1->isTabEnabled(tab))
            break;
    }
    if (tab == SSTab1->currentIndex())
        return;
    SSTab1->setCurrentIndex(tab); // the tab's click handler gives its grid the focus
    // The control tab has no entry grid: the focus goes to its first control (the totals), never
    // staying behind on the tab left or in the header.
    QWidget *pagina = SSTab1->currentWidget();
    QWidget *foco = QApplication::focusWidget();
    if (!pagina || (foco && pagina->isAncestorOf(foco) && foco->isVisible()))
        return;
    for (QWidget *w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain())
        if (pagina->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void FrmMvVadoza::SSTab1_GotFocus()
{
    const int tab = SSTab1->currentIndex();
    sinError([&] {
        if (tab == 0) {
            area.MSFlexGrid1.fijarCeldaActual(1, 0);
            DarFoco(&area.MSFlexGrid2);
        } else if (tab == 1) {
            area.MSFlexGrid2.setCol(0);
            DarFoco(&area.MSFlexGrid2);
        } else if (tab == 2) {
            area.MSFlexGrid3.fijarCeldaActual(1, 0);
            DarFoco(&area.MSFlexGrid3);
        }
    });
    sinError([&] {
        std::int16_t enter = 13;
        area.MSFlexGrid2_KeyDown(enter, 0);
    });
}

void FrmMvVadoza::StatB_PanelDblClick(int Panel)
{
    if (Panel != 2)
        return;
    std::int32_t tareas = 0, articulos = 0, otros = 0;
    double unidades = 0;
    cmn.CuentaItems(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, tareas, articulos, otros,
                    unidades);
    const QString texto = Ventas::MensajeCantidadItems(
        {SSTab1->tabText(0), SSTab1->tabText(1), SSTab1->tabText(2)}, {tareas, articulos, otros});
    Dialogos::MsgBox(texto, vbQuestion + vbOKOnly, Ventas::TituloCantidadItems);
}

void FrmMvVadoza::TbarImp_ButtonClick(int Index)
{
    if (Index == 4) {
        MostrarFrm_LoginV(this);
        DatosUsuario();
        return;
    }
    const QAction *b = TbarImpBotones.at(std::size_t(Index - 1));
    Ventas::GuardaBotonImpresion(Index, b->isChecked() ? 1 : 0, ModGlobal::gSeccionIni, estado.FNTC(),
                                 [](const QString &a, const QString &s, const QString &k, const QString &v) {
                                     gDLL_Inis().GuardarIni(a, s, k, v);
                                 });
}
