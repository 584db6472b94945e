// The sales form's keys and header commands joined to its widgets: the header fields, the
// delivery-run box, the customer line, the type combo and the grid editors hand their key and focus
// events to Ventas::TeclasEncabezado and the commands of sales/comandos_encabezado.h.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "platform/servicios.h"

#include "controls/busquedacodigo.h"
#include "controls/rt_busquedacodigo.h"
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "lookup/geometria_twips.h"
#include "platform/teclas_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "sales/arranque/estados_combo.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/formulario/ayuda_encabezado_ui.h"
#include "sales/formulario/encabezado_ventas_ui.h"
#include "sales/formulario/frmmvvadoza_consulta.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/menuexes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using Ventas::sinError;

const QString kIniMaquina = QStringLiteral("HB316lk.INI");

// The key code a handler takes for a released or pressed key.
int codigoVB(const QKeyEvent *k)
{
    return TeclasVB::Codigo(k->key(), k->modifiers());
}

// A change of focus that belongs to another window (a message box, a menu, the window activated
// again) is no leaving and no entering of the field.
bool focoDeOtraVentana(const QEvent *e)
{
    const Qt::FocusReason r = static_cast<const QFocusEvent *>(e)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}

// The focus went into the search box laid over the field: the operator is still typing the field's
// code there, so the field is not left.
bool focoEnBusqueda(const BusquedaCodigo *caja)
{
    const QWidget *ahora = QApplication::focusWidget();
    return caja && ahora && (ahora == caja || caja->isAncestorOf(ahora));
}

// The account box of a blank document holds the title of the customers' (or suppliers') accounts,
// with the caret at its end. Whichever way the box is entered, the title is selected: what the
// operator types replaces it, so the box ends with the code typed and never the title joined to it;
// End (or a key that moves the caret) keeps it, to type the rest of a code after it. The default
// customer the type put in the box (porOmision) is selected the same way.
bool esTituloDeCuentas(const QString &texto, const QString &porOmision)
{
    const QString t = texto.trimmed();
    return !t.isEmpty() && (t == ModGlobal::gTituloClientes.trimmed() ||
                            t == ModGlobal::gTituloProveedores.trimmed() || t == porOmision.trimmed());
}

void seleccionaTitulo(QLineEdit *caja, const QString &porOmision)
{
    if (caja->hasFocus() && !caja->hasSelectedText() && esTituloDeCuentas(caja->text(), porOmision))
        caja->setSelection(0, int(caja->text().trimmed().size()));
}

void colorFondo(QWidget *w, const QString &fondo, const QString &letra = QString())
{
    w->setStyleSheet(letra.isEmpty() ? QStringLiteral("background-color: %1;").arg(fondo)
                                     : QStringLiteral("background-color: %1; color: %2;").arg(fondo, letra));
}

// The stock-card program with the whole start text: the warehouse code keeps its blanks ("   1"),
// which MenuExes would cut at the first one. A program that is not installed is told "Opcion no
// Implementada!".
void iniciaFichaStock(const QString &parametro)
{
    QString programa = QLatin1String(Ventas::ProgramaFichaStock);
    QString p = parametro;
    std::int32_t tarea = 0;
    ModGlobal::MenuExesSimple(programa, p, tarea, ModGlobal::AvisoProgramaNoIniciado(programa));
}

// The status box's colour (ABM_Varios.PintaColorEstado) and its text as the tool tip.
void pintaColorEstado(QComboBox *c)
{
    sinError([&] {
        if (const auto color = ABM_Varios::ColorEstado(c->currentText())) {
            const auto v = std::uint32_t(*color);
            colorFondo(c, QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)).name());
        }
    });
    c->setToolTip(c->currentText());
}

} // namespace

// The form's key and focus events of the boxes this file serves.
class FiltroTeclasVentas : public QObject {
public:
    explicit FiltroTeclasVentas(FrmMvVadoza &f) : QObject(&f.vida), m_f(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (ordenSoltada(o, e))
            return false;
        if (atajoDelMenu(o, e)) {
            // Not taken by the box: the menu's shortcut runs, and the key never reaches the box.
            e->ignore();
            return true;
        }
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            if (dentroDe(o, m_f.BusquedaCodigo1) || dentroDe(o, m_f.BusquedaCodigo2)) {
                focoDeCaja(o, static_cast<QFocusEvent *>(e));
                return false;
            }
        }
        const int i = campo(o);
        if (i >= 0)
            return campoEncabezado(i, e);
        if (o == m_f.txtReparto)
            return reparto(e);
        if (m_f.vistaEncabezado && o == m_f.vistaEncabezado->TxtCliente && e->type() == QEvent::KeyPress) {
            std::int16_t k = 1;
            Ventas::TeclasEncabezado::TxtCliente_KeyPress(k);
            return !static_cast<QKeyEvent *>(e)->text().isEmpty() && k == 0;
        }
        if (o == m_f.CmbTC && e->type() == QEvent::KeyPress)
            return combo(static_cast<QKeyEvent *>(e));
        if (o == m_f.CmbEstado && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
            if (e->type() == QEvent::FocusIn)
                colorFondo(m_f.CmbEstado, QStringLiteral("white"));
            else
                pintaColorEstado(m_f.CmbEstado);
            return false;
        }
        if (m_f.vistaEncabezado && o == m_f.vistaEncabezado->CmbMoneda) {
            if (e->type() == QEvent::FocusOut && !focoDeOtraVentana(e))
                sinError([&] { m_f.CargaMonedaCotizacion(); });
            else if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(e)->text().isEmpty())
                sinError([&] { m_f.area.FocoEnGrilla(m_f.area.MSFlexGrid2); });
            return false;
        }
        if (e->type() == QEvent::KeyRelease && m_f.vistaLineas)
            for (int j = 0; j < 3; ++j)
                if (o == m_f.vistaLineas->caja(j))
                    editorSuelta(j, static_cast<QKeyEvent *>(e));
        if (m_f.vistaLineas && o == m_f.vistaLineas->caja(1)) {
            if (e->type() == QEvent::KeyPress) {
                // The editor's own keys that validate and leave it: the focus they move away is
                // no leaving to validate again. Cleared once the key has been handled.
                const int codigo = codigoVB(static_cast<QKeyEvent *>(e));
                if (codigo == TeclasVB::TeclaEnter || codigo == TeclasVB::TeclaArriba ||
                    codigo == TeclasVB::TeclaAbajo || codigo == TeclasVB::TeclaEscape ||
                    codigo == TeclasVB::TeclaTab) {
                    m_teclaPropia = true;
                    QTimer::singleShot(0, this, [this] { m_teclaPropia = false; });
                }
            } else if (e->type() == QEvent::FocusOut) {
                dejaEditorArticulos(e);
            }
        }
        return false;
    }

private:
    // A key that an enabled command of the form's menu bar answers goes to that command from every
    // box of the form, before the box's own meaning of it (a line edit takes Ctrl+U for emptying
    // the line on X11, Ctrl+A for select-all, Ctrl+C for copy, Ctrl+Z for undo): the menu's keys
    // act alike in the header, the cell editors and the quick-entry box, and none of them edits or
    // erases what a box holds. Copying and selecting stay on the box's context menu and the mouse.
    bool atajoDelMenu(const QObject *o, const QEvent *e) const
    {
        if (e->type() != QEvent::ShortcutOverride || !m_f.menuBar)
            return false;
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || w->window() != m_f.menuBar->window())
            return false;
        const QKeySequence tecla(static_cast<const QKeyEvent *>(e)->keyCombination());
        return tieneAtajo(m_f.menuBar->actions(), tecla);
    }

    static bool tieneAtajo(const QList<QAction *> &acciones, const QKeySequence &tecla)
    {
        for (const QAction *a : acciones) {
            if (!a->isEnabled() || !a->isVisible())
                continue;
            if (a->menu() ? tieneAtajo(a->menu()->actions(), tecla) : a->shortcut() == tecla)
                return true;
        }
        return false;
    }

    // A key pressed with Ctrl or Alt is a command (a menu shortcut, a box's own chord), never
    // typing: its release opens no code search over a header field, whether the
    // modifier is still held or was let go first, and whichever box the command left the focus in.
    // True for such a release in a header field open to typing, which then goes on to the box as
    // it is (a read-only one drops it on its own road).
    bool ordenSoltada(QObject *o, QEvent *e)
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress &&
            e->type() != QEvent::KeyRelease)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const bool conModificador = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (e->type() != QEvent::KeyRelease) {
            if (conModificador)
                m_teclasDeOrden.insert(k->key());
            return false;
        }
        if (k->isAutoRepeat())
            return false;
        const bool deOrden = m_teclasDeOrden.remove(k->key()) || conModificador;
        if (!deOrden)
            return false;
        const int i = campo(o);
        return i >= 0 && !m_f.txtfields[std::size_t(i)]->isReadOnly();
    }

    static bool dentroDe(const QObject *o, const BusquedaCodigo *caja)
    {
        const auto *w = qobject_cast<const QWidget *>(o);
        return caja && w && (w == caja || caja->isAncestorOf(w));
    }

    // The search boxes laid over a header field or a cell editor. Entering one notes the field it
    // serves; the operator leaving it by a click or Tab for another control of the form confirms
    // what was typed there: the field gets that code (the highlighted line's when the box shows
    // it) and is validated as leaving it validates, so the field never keeps a half-typed text.
    // Esc, Enter, a line chosen and the F5 lookup leave the box through its own roads.
    void focoDeCaja(QObject *o, QFocusEvent *e)
    {
        BusquedaCodigo *caja = dentroDe(o, m_f.BusquedaCodigo1) ? m_f.BusquedaCodigo1 : m_f.BusquedaCodigo2;
        const bool cabecera = caja == m_f.BusquedaCodigo1;
        if (e->type() == QEvent::FocusIn) {
            if (cabecera)
                m_campoDeCaja = m_f.estado.mIndiceCampoActual;
            else
                m_pestanaDeCaja = m_f.SSTab1->currentIndex();
            return;
        }
        const Qt::FocusReason r = e->reason();
        QWidget *ahora = QApplication::focusWidget();
        if ((r != Qt::MouseFocusReason && r != Qt::TabFocusReason && r != Qt::BacktabFocusReason) || !ahora ||
            dentroDe(ahora, caja) || ahora->window() != caja->window() || !caja->isVisible() || m_ocupado)
            return;
        const QString codigo = caja->CodigoDelTexto();
        caja->hide();
        m_ocupado = true;
        sinError([&] {
            if (cabecera) {
                const int i = m_campoDeCaja;
                if (i < 0 || std::size_t(i) >= m_f.txtfields.size())
                    return;
                m_f.txtfields[std::size_t(i)]->setText(codigo);
                m_f.estado.txtfields[std::size_t(i)].Text = codigo;
                // As Enter validates it (the field's own leaving waits for the document's number,
                // which the account gives), without moving the focus from where the click put it.
                m_f.estado.mHayError = false;
                if (m_f.teclas->CampoValida)
                    m_f.teclas->CampoValida(i);
            } else {
                EditorCelda *editores[] = {&m_f.area.txtEdit, &m_f.area.txtEdit2, &m_f.area.txtEdit3};
                const int j = m_pestanaDeCaja;
                if (j < 0 || j > 2 || j != m_f.SSTab1->currentIndex() || !editores[j]->isVisible())
                    return;
                editores[j]->setText(codigo);
                m_f.vistaLineas->caja(j)->setText(codigo);
                m_f.CampoValida(*editores[j]);
                m_f.vistaLineas->sincronizar();
            }
        });
        m_ocupado = false;
    }

    int campo(QObject *o) const
    {
        for (std::size_t i = 0; i < m_f.txtfields.size(); ++i)
            if (m_f.txtfields[i] == o)
                return int(i);
        return -1;
    }

    bool campoEncabezado(int i, QEvent *e)
    {
        Ventas::TeclasEncabezado &t = *m_f.teclas;
        QLineEdit *caja = m_f.txtfields[std::size_t(i)];
        if (caja->isReadOnly())
            return soloLectura(i, e);
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!focoDeOtraVentana(e))
                t.txtfields_GotFocus(i);
            // Entered by a click: the release that ends it selects the text as Tab and Enter do.
            m_entradaPorClic =
                static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason ? caja : nullptr;
            if (i == m_f.estado.IndiceCampo(QStringLiteral("CUENTA"))) {
                // Entered by the operator, not back from its search box or a message.
                if (!focoDeOtraVentana(e) && !m_f.BusquedaCodigo1->isVisible())
                    m_f.estado.mCuentaAlEntrar = caja->text();
                // After the click that gave the focus has placed the caret.
                QPointer<QLineEdit> p(caja);
                QTimer::singleShot(0, this, [this, p] {
                    if (p)
                        seleccionaTitulo(p, m_f.panelAplicacion.CuentaPorOmision);
                });
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (m_entradaPorClic == caja) {
                // The click that entered the box: what it shows is selected, so that what the operator
                // types replaces it (a drag that selected part of it keeps that part). Later clicks in
                // the box place the caret.
                m_entradaPorClic = nullptr;
                if (caja->hasFocus() && !caja->hasSelectedText())
                    caja->setSelection(0, int(caja->text().trimmed().size()));
            }
            if (i == m_f.estado.IndiceCampo(QStringLiteral("CUENTA")))
                seleccionaTitulo(caja, m_f.panelAplicacion.CuentaPorOmision);
            return false;
        case QEvent::FocusOut:
            if (!focoDeOtraVentana(e) && !m_ocupado && !focoEnBusqueda(m_f.BusquedaCodigo1)) {
                bool cancel = false;
                m_ocupado = true;
                sinError([&] { t.txtfields_Validate(i, cancel); });
                m_ocupado = false;
            }
            if (i == m_f.estado.IndiceCampo(QStringLiteral("CodigoMant")))
                m_f.area.PctBLKG.Visible = false;
            return false;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            const int codigo = codigoVB(k);
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            if (codigo == TeclasVB::TeclaEnter || codigo == TeclasVB::TeclaArriba ||
                codigo == TeclasVB::TeclaAbajo) {
                std::int16_t kc = std::int16_t(codigo);
                m_ocupado = true;
                m_f.txtfields_KeyDown(i, kc, 0);
                m_ocupado = false;
                return true; // the Enter character is dropped after the filter
            }
            if (codigo != 0 && codigo != TeclasVB::TeclaRetroceso && codigo != TeclasVB::TeclaEspacio &&
                !(codigo >= 48 && codigo <= 105)) {
                std::int16_t kc = std::int16_t(codigo);
                m_f.teclas->txtfields_KeyDown(i, kc, 0); // notes the text before the key
                return false;
            }
            m_f.BusquedaCodigo1->CodigoAnt = caja->text();
            const QString texto = k->text();
            if (texto.size() != 1)
                return false;
            std::int16_t ascii = std::int16_t(texto.at(0).unicode());
            const std::int16_t antes = ascii;
            t.txtfields_KeyPress(i, ascii);
            if (ascii == antes)
                return false;
            if (ascii != 0)
                caja->insert(QString(QChar(ascii)));
            return true;
        }
        case QEvent::KeyRelease:
            buscaEncabezado(i, static_cast<QKeyEvent *>(e));
            return false;
        default:
            return false;
        }
    }

    // A header box shown but closed to typing (the account of a loaded customer): it holds the
    // focus a click gives it and is never validated again; Enter and the arrows go on to the next
    // box, other keys are dropped (they would search or edit its code).
    bool soloLectura(int i, QEvent *e)
    {
        if (e->type() == QEvent::KeyRelease)
            return true;
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const int codigo = codigoVB(k);
        if (codigo == TeclasVB::TeclaEnter || codigo == TeclasVB::TeclaAbajo) {
            ToziJix2::PasaFoco(m_f.txtfields[std::size_t(i)], 13);
            return true;
        }
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Left ||
            k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End ||
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
            (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12 && k->key() != Qt::Key_F5))
            return false;
        return true;
    }

    // The header search feed: the box works for the table in the field's Tag.
    void buscaEncabezado(int i, QKeyEvent *k)
    {
        int codigo = codigoVB(k);
        if (codigo == 0 || codigo == TeclasVB::TeclaEnter)
            return;
        QLineEdit *caja = m_f.txtfields[std::size_t(i)];
        BusquedaCodigo &b = *m_f.BusquedaCodigo1;
        const int cuenta = m_f.estado.IndiceCampo(QStringLiteral("CUENTA"));
        b.Cuenta = cuenta >= 0 ? m_f.txtfields[std::size_t(cuenta)]->text() : QString();
        b.Buscar = caja->text();
        sinError([&] { Rt_BusquedaCodigo::MuestraBusquedaCodigo(b, *caja, codigo, QStringLiteral("0")); });
    }

    void editorSuelta(int j, QKeyEvent *k)
    {
        int codigo = codigoVB(k);
        if (codigo == 0 || codigo == TeclasVB::TeclaEnter || codigo == TeclasVB::TeclaEscape)
            return;
        EditorCelda *editores[] = {&m_f.area.txtEdit, &m_f.area.txtEdit2, &m_f.area.txtEdit3};
        QLineEdit *caja = m_f.vistaLineas->caja(j);
        BusquedaCodigo &b = *m_f.BusquedaCodigo2;
        const auto buscar = [&] {
            caja->setProperty("Tag", editores[j]->Tag());
            b.Buscar = caja->text();
            Rt_BusquedaCodigo::MuestraBusquedaCodigo(b, *caja, codigo, QStringLiteral("0"));
        };
        if (j == 1) {
            const int lista = m_f.estado.IndiceCampo(QStringLiteral("IDLISTA"));
            b.idLista = lista >= 0 ? m_f.txtfields[std::size_t(lista)]->text() : QString();
        }
        if (j == 2) {
            QString tag = editores[2]->Tag();
            sinError([&] {
                Ventas::txtEdit3_KeyUp(tag, [&] {
                    editores[2]->setProperty("Tag", tag);
                    buscar();
                });
            });
            editores[2]->setProperty("Tag", tag);
            caja->setProperty("Tag", tag);
            return;
        }
        sinError(buscar);
    }

    // txtEdit2_Validate: leaving the open articles editor validates its text every time; an
    // editor its own Enter already closed is not validated again, and the search box opened over
    // the editor is no leaving (the code chosen there comes back through the editor's Enter).
    void dejaEditorArticulos(QEvent *e)
    {
        m_f.area.PicCalc.Visible = false;
        if (focoDeOtraVentana(e) || m_ocupado || m_teclaPropia || m_f.area.mMoviendoEditor ||
            !m_f.area.txtEdit2.isVisible() || focoEnBusqueda(m_f.BusquedaCodigo2))
            return;
        m_ocupado = true;
        sinError([&] {
            m_f.area.txtEdit2.setText(m_f.vistaLineas->caja(1)->text());
            m_f.CampoValida(m_f.area.txtEdit2);
            m_f.vistaLineas->sincronizar();
        });
        m_ocupado = false;
    }

    bool reparto(QEvent *e)
    {
        QLineEdit *r = m_f.txtReparto;
        switch (e->type()) {
        case QEvent::FocusIn:
            m_f.area.mCampoActivo = r;
            colorFondo(r, QStringLiteral("cyan"));
            r->setSelection(0, int(r->text().size()));
            return false;
        case QEvent::FocusOut:
            colorFondo(r, QStringLiteral("white"));
            return false;
        case QEvent::KeyPress: {
            const int codigo = codigoVB(static_cast<QKeyEvent *>(e));
            if (codigo != TeclasVB::TeclaEnter && codigo != TeclasVB::TeclaArriba &&
                codigo != TeclasVB::TeclaAbajo)
                return false;
            std::int16_t kc = std::int16_t(codigo);
            m_f.teclas->txtReparto_KeyDown(kc, 0);
            return true;
        }
        default:
            return false;
        }
    }

    bool combo(QKeyEvent *k)
    {
        const int codigo = codigoVB(k);
        std::int16_t kc = std::int16_t(codigo);
        m_f.CmbTC_KeyDown(kc, 0);
        if (kc == codigo && (codigo == TeclasVB::TeclaArriba || codigo == TeclasVB::TeclaAbajo))
            return false; // Up and Down move through the items
        // The tab cycle and the form's own keys are the window's, never the combo's.
        if (codigo == TeclasVB::TeclaTab || codigo == TeclasVB::TeclaEscape ||
            (codigo >= 112 && codigo <= 123))
            return false;
        // Left and Right move through the items as Up and Down do.
        if (kc == TeclasVB::TeclaIzquierda || kc == TeclasVB::TeclaDerecha) {
            const int i = m_f.CmbTC->currentIndex() + (kc == TeclasVB::TeclaIzquierda ? -1 : 1);
            if (i >= 0 && i < m_f.CmbTC->count())
                m_f.CmbTC->setCurrentIndex(i);
        }
        return true;
    }

    FrmMvVadoza &m_f;
    bool m_ocupado = false;
    bool m_teclaPropia = false;
    QSet<int> m_teclasDeOrden;            // keys pressed with Ctrl or Alt, until their release
    QPointer<QLineEdit> m_entradaPorClic; // the header box a click is entering, until its release
    int m_campoDeCaja = -1;               // the header field BusquedaCodigo1 serves
    int m_pestanaDeCaja = -1;             // the tab whose cell editor BusquedaCodigo2 serves
};

void FrmMvVadoza::conectarTeclas()
{
    teclas = std::make_unique<Ventas::TeclasEncabezado>(estado);
    teclas->CampoValida = [this](int Index) {
        if (estado.seams.CampoValida)
            estado.seams.CampoValida(Index);
    };
    teclas->PasaFoco = [this](int Index, int KeyCode) {
        ToziJix2::PasaFoco(txtfields[std::size_t(Index)], KeyCode);
    };
    teclas->FiltraTecla = [this](int Index, int &KeyAscii) {
        ToziJix2::FiltraTecla(txtfields[std::size_t(Index)], KeyAscii);
    };
    teclas->CodigoAnterior = [this](const QString &texto) { BusquedaCodigo1->CodigoAnt = texto; };
    teclas->PasaFocoReparto = [this](int KeyCode) { ToziJix2::PasaFoco(txtReparto, KeyCode); };
    // The delivery-run box goes through its IDREPARTO branch as an entry box of its own.
    teclas->CampoValidaReparto = [this] {
        EditorCelda caja(QStringLiteral("txtReparto"));
        caja.setProperty("DataField", QStringLiteral("IDREPARTO"));
        caja.setText(txtReparto->text());
        Ventas::ControlEditor control(caja);
        ValidaControl(control);
        txtReparto->setText(caja.text());
    };
    // The F5 lookup, the search boxes' choices and the load come in here as the Enter key does.
    txtfields_KeyDown = [this](int Index, std::int16_t &KeyCode, std::int16_t Shift) {
        teclas->txtfields_KeyDown(Index, KeyCode, Shift);
        mostrarCampos();
    };

    // The header and editor keys; the filter goes with `vida`.
    auto *filtro = new FiltroTeclasVentas(*this);
    for (QLineEdit *t : txtfields)
        t->installEventFilter(filtro);
    txtReparto->installEventFilter(filtro);
    CmbTC->installEventFilter(filtro);
    for (BusquedaCodigo *b : {BusquedaCodigo1, BusquedaCodigo2}) {
        b->TxtBusqueda->installEventFilter(filtro);
        b->LstBusqueda->installEventFilter(filtro);
    }
    if (vistaEncabezado && vistaEncabezado->TxtCliente)
        vistaEncabezado->TxtCliente->installEventFilter(filtro);
    if (TxtAux1)
        TxtAux1->installEventFilter(filtro);
    for (int j = 0; j < 3; ++j)
        if (vistaLineas && vistaLineas->caja(j))
            vistaLineas->caja(j)->installEventFilter(filtro);
    if (vistaLineas && vistaLineas->caja(1))
        connect(vistaLineas->caja(1), &QLineEdit::textChanged, this, [this] { txtEdit2_Change(); });

    // The header buttons of the articles tab.
    QWidget *articulos = SSTab1->widget(1);
    ChkUltimosDiez = new QCheckBox(QStringLiteral("10"), articulos);
    ChkUltimosDiez->setObjectName(QStringLiteral("ChkUltimosDiez"));
    GeometriaTwips::setGeometria(ChkUltimosDiez, 8100, 2700, 600, 255);
    chkDatosImg = new QCheckBox(QStringLiteral("Info"), articulos);
    chkDatosImg->setObjectName(QStringLiteral("chkDatosImg"));
    GeometriaTwips::setGeometria(chkDatosImg, 8750, 2700, 700, 255);
    connect(chkDatosImg, &QCheckBox::clicked, this, [this] { chkDatosImg_Click(); });
    const auto boton = [&](const char *caption, const char *nombre, int left, int width) {
        auto *b = new QPushButton(QLatin1String(caption), articulos);
        b->setObjectName(QLatin1String(nombre));
        b->setFocusPolicy(Qt::NoFocus);
        GeometriaTwips::setGeometria(b, left, 2660, width, 315);
        return b;
    };
    CmdFicha = boton("F.Stock", "CmdFicha", 9500, 900);
    CMdPesar = boton("Pesar", "CMdPesar", 10450, 800);
    CmdLista = boton("..", "CmdLista", 11300, 400);
    connect(CmdFicha, &QAbstractButton::clicked, this, [this] { CmdFicha_Click(); });
    connect(CMdPesar, &QAbstractButton::clicked, this, [this] { CMdPesar_Click(); });
    connect(CmdLista, &QAbstractButton::clicked, this, [this] { CmdLista_Click(); });

    // The article search mode: a button with its menu; the stored mode to start with.
    TBarTipoConsulta = new QToolButton(articulos);
    TBarTipoConsulta->setObjectName(QStringLiteral("TBarTipoConsulta"));
    TBarTipoConsulta->setText(QStringLiteral("?"));
    TBarTipoConsulta->setPopupMode(QToolButton::InstantPopup);
    TBarTipoConsulta->setFocusPolicy(Qt::NoFocus);
    GeometriaTwips::setGeometria(TBarTipoConsulta, 11750, 2660, 500, 315);
    auto *menu = new QMenu(TBarTipoConsulta);
    const char16_t *items[] = {u"Consulta de Artículos Standard", u"Selección Multiple de Artículos",
                               u"Búsqueda con Agrupación (Listas de Precios de Proveedores)",
                               u"Búsqueda con Agrupación (Según Articulos)",
                               u"Búsqueda c/Visualización de marcas"};
    for (int n = 0; n < 5; ++n) {
        QAction *a = menu->addAction(QString::fromUtf16(items[n]));
        connect(a, &QAction::triggered, this, [this, n] { TBarTipoConsulta_ButtonMenuClick(n + 1); });
    }
    TBarTipoConsulta->setMenu(menu);

    // The status and currency combos.
    CmbEstado->installEventFilter(filtro);
    connect(CmbEstado, &QComboBox::currentTextChanged, this, [this](const QString &texto) {
        colorFondo(CmbEstado, QStringLiteral("white"));
        CmbEstado->setToolTip(texto);
    });
    if (vistaEncabezado && vistaEncabezado->CmbMoneda)
        vistaEncabezado->CmbMoneda->installEventFilter(filtro);

    // The quick line-entry frame: by its check box, and its own close button (the box stays ticked).
    connect(ChkCodigoBarra, &QCheckBox::clicked, this, [this](bool marcado) { FrmCB->setVisible(marcado); });
    CmdCerrarAux = new QPushButton(QStringLiteral("X"), FrmCB);
    CmdCerrarAux->setObjectName(QStringLiteral("CmdCerrarAux"));
    CmdCerrarAux->setFocusPolicy(Qt::NoFocus);
    GeometriaTwips::setGeometria(CmdCerrarAux, 5600, 60, 315, 315);
    connect(CmdCerrarAux, &QAbstractButton::clicked, FrmCB, &QWidget::hide);

    // The restocking panel and its open button.
    frmInfoRep = new QFrame(m_cuerpo);
    frmInfoRep->setObjectName(QStringLiteral("frmInfoRep"));
    frmInfoRep->setFrameStyle(QFrame::StyledPanel);
    frmInfoRep->setAutoFillBackground(true);
    auto *titulo = new QLabel(QStringLiteral("  Información de Reposición"), frmInfoRep);
    GeometriaTwips::setGeometria(titulo, 0, 0, 7000, 255);
    cmdCerrarInfo = new QPushButton(QStringLiteral("X"), frmInfoRep);
    cmdCerrarInfo->setObjectName(QStringLiteral("cmdCerrarInfo"));
    GeometriaTwips::setGeometria(cmdCerrarInfo, 8200, 0, 315, 255);
    frmInfoRep->hide();
    cmdAbrirInfoRep = boton("Reposición", "cmdAbrirInfoRep", 12300, 1000);
    cmdAbrirInfoRep->hide(); // shown by the pending documents that fill the panel
    connect(cmdAbrirInfoRep, &QAbstractButton::clicked, this, [this] {
        cmdAbrirInfoRep->hide();
        GeometriaTwips::setGeometria(frmInfoRep, 690, 1200, 8580, 1605);
        frmInfoRep->show();
        frmInfoRep->raise();
    });
    connect(cmdCerrarInfo, &QAbstractButton::clicked, this, [this] {
        frmInfoRep->hide();
        cmdAbrirInfoRep->show();
    });

    // The balance and the consignment commission.
    CmdSaldoBoton = new QPushButton(FrmEnc);
    CmdSaldoBoton->setObjectName(QStringLiteral("CmdSaldo"));
    CmdSaldoBoton->setFocusPolicy(Qt::NoFocus);
    // Under the third column of boxes, clear of the orders toolbar beside it.
    GeometriaTwips::setGeometria(CmdSaldoBoton, 7710, 3400, 1650, 285);
    connect(CmdSaldoBoton, &QAbstractButton::clicked, this, [this] { CmdSaldo_Click(); });
    cmdRecalComision = new QPushButton(QStringLiteral("Recalcular"), FrmEnc);
    cmdRecalComision->setObjectName(QStringLiteral("cmdRecalComision"));
    cmdRecalComision->setFocusPolicy(Qt::NoFocus);
    GeometriaTwips::setGeometria(cmdRecalComision, 6360, 3400, 1290, 285);
    cmdRecalComision->hide();
    connect(cmdRecalComision, &QAbstractButton::clicked, this, [this] {
        if (CalculaComisionConsignacion)
            CalculaComisionConsignacion();
        else
            noImplementada();
    });

    // The menu commands served here.
    menus->servicios.CmdFicha_Click = [this] { CmdFicha_Click(); };
    menus->servicios.CMdPesar_Click = [this] { CMdPesar_Click(); };
    menus->servicios.ClienteAfip = [this] { MnuClienteAfip_Click(); };
    menus->servicios.HabilitaPesar = [this](bool si) { CMdPesar->setEnabled(si); };
}

bool FrmMvVadoza::UltimosDiez()
{
    return ChkUltimosDiez && ChkUltimosDiez->isChecked();
}

bool FrmMvVadoza::HayArticulos()
{
    return Ventas::HayArticulos(&area.MSFlexGrid2);
}

void FrmMvVadoza::CmbTC_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    Ventas::CmbTC_KeyDown(
        KeyCode, Shift, [this](int k) { ToziJix2::PasaFoco(CmbTC, k); },
        [this] {
            if (estado.seams.DetalleAplicacion)
                estado.seams.DetalleAplicacion();
        });
}

void FrmMvVadoza::CmdFicha_Click()
{
    const int deposito = estado.IndiceCampo(QStringLiteral("IDDEPOSITO"));
    const QString texto = deposito >= 0 ? estado.txtfields[std::size_t(deposito)].Text : QString();
    Ventas::CmdFicha_Click(area.MSFlexGrid2, texto, IniciaFichaStock ? IniciaFichaStock : &iniciaFichaStock);
}

void FrmMvVadoza::IniciaProgramaFichaStock(const QString &parametro)
{
    if (IniciaFichaStock)
        IniciaFichaStock(parametro);
    else
        iniciaFichaStock(parametro);
}

void FrmMvVadoza::CmdLista_Click()
{
    const int lista = estado.IndiceCampo(QStringLiteral("IdLista"));
    Ventas::CmdLista_Click(lista >= 0 ? estado.txtfields[std::size_t(lista)].Text : QString());
}

void FrmMvVadoza::CMdPesar_Click()
{
    Ventas::ServiciosPesar s;
    s.UsaBalanza = [] {
        return gDLL_Inis().LeerIni(QStringLiteral("V_MV_PESAJE_VADOZA"), QStringLiteral("PROPIEDADES"),
                                   QStringLiteral("USABALANZA"), Valor(QStringLiteral("NO")));
    };
    s.FrmPesaje = FrmPesaje ? FrmPesaje : [this] { noImplementada(); };
    s.frmProps = frmProps ? frmProps : [this] {
        const auto it = menus->formularios.find(QStringLiteral("frmProps"));
        std::unique_ptr<QWidget> w(it != menus->formularios.end() && it->second ? it->second(this) : nullptr);
        if (w)
            Dialogos::MostrarModal(w.get());
        else
            noImplementada();
    };
    Servicios::exigir("ServiciosPesar", sinLlenar(s));
    Ventas::CMdPesar_Click(s);
}

void FrmMvVadoza::chkDatosImg_Click()
{
    QWidget *ficha = nullptr;
    sinError([&] { ficha = frmDatosImagen ? frmDatosImagen() : nullptr; });
    if (!chkDatosImg->isChecked()) {
        sinError([&] {
            if (ficha)
                ficha->hide();
        });
        sinError([&] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)); });
        return;
    }
    if (!ficha)
        return;
    sinError([&] {
        // The maximised form's place, in twips (15 to the pixel).
        const QRect px = screen() ? screen()->availableGeometry() : geometry();
        const QRect disponible(px.left() * 15, px.top() * 15, px.width() * 15, px.height() * 15);
        const Ventas::PlazaInfo p = Ventas::PlazaDatosImagen(disponible, ficha->width() * 15);
        const auto pixeles = [](const QRect &t) {
            return QRect(qRound(t.left() / 15.0), qRound(t.top() / 15.0), qRound(t.width() / 15.0),
                         qRound(t.height() / 15.0));
        };
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(pixeles(p.formulario));
        // Beside the form as it came out (a form cannot go under its least width).
        QRect lugar = pixeles(p.ficha);
        lugar.moveLeft(geometry().left() + geometry().width() + qRound(20 / 15.0));
        ficha->setGeometry(lugar);
        ficha->show();
        ficha->update();
    });
}

void FrmMvVadoza::TipoConsultaInicial(bool UsaListasDePreciosProveedores)
{
    sinError([&] { TBarTipoConsulta->menu()->actions().at(2)->setVisible(UsaListasDePreciosProveedores); });
    sinError([&] {
        m_consultas->FijaTipoConsulta(gDLL_Inis().LeerIni(kIniMaquina, QStringLiteral("TipoConsulta"),
                                                          QStringLiteral("TipoConsultaFacturador"),
                                                          Valor(QStringLiteral("NAA"))));
    });
}

void FrmMvVadoza::TBarTipoConsulta_ButtonMenuClick(int Index)
{
    QString tag = m_consultas->TipoConsulta();
    QString tip = TBarTipoConsulta->toolTip();
    Ventas::TBarTipoConsulta_ButtonMenuClick(
        Index, tag, tip, [](const QString &seccion, const QString &clave, const QString &valor) {
            gDLL_Inis().GuardarIni(kIniMaquina, seccion, clave, valor);
        });
    m_consultas->FijaTipoConsulta(tag);
    TBarTipoConsulta->setToolTip(tip);
}

void FrmMvVadoza::CmdSaldo_Click()
{
    const auto it = menus->formularios.find(QStringLiteral("FrmDetalleSaldoAnterior"));
    std::unique_ptr<QWidget> w(it != menus->formularios.end() && it->second ? it->second(this) : nullptr);
    if (!w) {
        noImplementada();
        return;
    }
    const int cuenta = estado.IndiceCampo(QStringLiteral("CUENTA"));
    w->setProperty("pCuenta", cuenta >= 0 ? estado.txtfields[std::size_t(cuenta)].Text : QString());
    Dialogos::MostrarModal(w.get());
    // The detail read the account's balance as it stands now (another workstation may have moved
    // it since the account was taken): the button shows it from here on.
    refrescaSaldoCuenta();
    if (CmdSaldoBoton)
        CmdSaldoBoton->setText(CmdSaldo);
}

bool FrmMvVadoza::MnuClienteAfip_Click()
{
    if (!FrmCliEventual) {
        noImplementada();
        return false;
    }
    std::unique_ptr<Ventas::RegistroContribuyente> registro;
    sinError([&] { registro = FrmCliEventual(); });
    if (!registro)
        return false;
    Ventas::EntornoClienteAfip e;
    e.cfg = m_entorno.cfg;
    e.CampoValida = [this](int Index) {
        mostrarCampos();
        if (estado.seams.CampoValida)
            estado.seams.CampoValida(Index);
    };
    e.Foco = [this](int Index) {
        mostrarCampos();
        if (Index >= 0 && std::size_t(Index) < txtfields.size())
            txtfields[std::size_t(Index)]->setFocus();
    };
    e.AsignarNumeroComprobante = [this](bool Reasignar) {
        if (AsignarNumeroComprobante)
            AsignarNumeroComprobante(Reasignar);
    };
    Servicios::exigir("EntornoClienteAfip", sinLlenar(e));
    const bool aceptado = Ventas::MnuClienteAfip_Click(estado, *registro, e);
    registro.reset(); // the next use starts with a fresh form
    mostrarCampos();
    // The register form gone, the keys come back to this window, to the box the command left the
    // focus in (where no window manager hands the activation back, they would reach no window).
    if (isVisible() && QApplication::activeWindow() != window())
        window()->activateWindow();
    return aceptado;
}

void FrmMvVadoza::txtEdit2_Change()
{
    if (!menus || !menus->List3 || !vistaLineas)
        return;
    QListWidget *l = menus->List3;
    Ventas::ListaUltimos lista;
    lista.Visible = l->isVisible();
    for (int n = 0; n < l->count(); ++n)
        lista.items << l->item(n)->text();
    std::vector<Ventas::UltimoPrecio> filas;
    sinError([&] { filas = Ventas::LeeUltimosPrecios(area.rsUltimosDiez); });
    QLineEdit *caja = vistaLineas->caja(1);
    const int top = int((FrmCB && FrmCB->isVisible() ? GeometriaTwips::Height(FrmCB) : 0) +
                        GeometriaTwips::Height(FrmEnc)) +
                    area.txtEdit2.Top() + area.txtEdit2.Height();
    Ventas::txtEdit2_Change(UltimosDiez(), area.MSFlexGrid2.Col(), caja->text(), filas, top, lista);
    l->clear();
    l->addItems(lista.items);
    if (lista.Visible) {
        l->move(caja->mapTo(this, QPoint(0, caja->height())));
        l->resize(std::max(caja->width(), 400), 150);
        l->raise();
    }
    l->setVisible(lista.Visible);
}
