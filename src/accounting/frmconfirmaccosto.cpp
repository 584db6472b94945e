/*
 * Shows the cost-centre confirmation form over a model that belongs to the caller and must outlive
 * the window. An action normally runs through paso: the three box texts are copied into the model,
 * one model routine runs, and mostrar redraws the widgets from the result. The model makes its own
 * requests through state that mostrar reads, such as the name of the widget to focus or the flag
 * that closes the dialog. Key presses pass an event filter that turns them into the key numbers
 * the model's handlers take. While m_mostrando is set, focus and selection events count as effects
 * of the redraw and are not passed on.
 */
#include "accounting/frmconfirmaccosto.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "util/controles.h"
#include "util/estilos.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Sizes are in twips, 15 to a pixel at 96 dpi: the dialog's 7305 by 4965 becomes 487 by 331
// pixels.
constexpr int pxCC(int twips)
{
    return twips / 15;
}

// In twips, and given to both the grid view and the model's grid, so the two agree on where the
// grid stands in the dialog.
constexpr int TopGrillaCC = 1380;
// The model's handlers work with Windows virtual key codes, which differ from the Qt::Key values;
// the key routines below translate from one to the other.
constexpr int CodigoEnterVentanaCC = 13;
constexpr int CodigoEscapeVentanaCC = 27;
constexpr int CodigoFinVentanaCC = 35;
constexpr int CodigoArribaVentanaCC = 38;
constexpr int CodigoAbajoVentanaCC = 40;
constexpr int CodigoInsertVentanaCC = 45;
constexpr int CodigoSuprimirVentanaCC = 46;
constexpr int CodigoF2VentanaCC = 113;
constexpr int CodigoF5VentanaCC = 116;

bool esEnterCC(const QKeyEvent *tecla)
{
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

QString fondoCC(ColorVB fondo)
{
    return QStringLiteral("background-color: %1;").arg(Controles::ColorQt(fondo).name());
}

} // namespace

VentanaConfirmaCCosto::VentanaConfirmaCCosto(Contabilidad::FrmConfirmaCCosto &modelo, QWidget *parent)
    : QDialog(parent), m_modelo(modelo)
{
    setObjectName(QStringLiteral("FrmConfirmaCCosto"));
    setWindowTitle(QStringLiteral("Confirmación de Centros de Costo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(pxCC(7305), pxCC(4965));

    const auto etiqueta = [this](const char *nombre, int left, int top, int ancho, int alto) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        l->setGeometry(pxCC(left), pxCC(top), pxCC(ancho), pxCC(alto));
        return l;
    };
    LblTitulo = etiqueta("LblTitulo", 15, 30, 7260, 300);
    lblCuenta = etiqueta("lblCuenta", 15, 375, 5685, 300);
    lblImporte = etiqueta("lblImporte", 5715, 375, 1545, 285);
    for (QLabel *l : {lblCuenta, lblImporte}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setFrameShape(QFrame::Box);
        l->setStyleSheet(fondoCC(Contabilidad::ColorAmarilloCC));
    }
    lblImporte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cboTablasDist = new QComboBox(this);
    cboTablasDist->setObjectName(QStringLiteral("cboTablasDist"));
    cboTablasDist->setGeometry(pxCC(15), pxCC(720), pxCC(7260), pxCC(315));

    // The object name matters beyond styling: mostrar finds the widget to focus by the name the
    // model gives, so renaming a box here would break that request.
    const auto caja = [this](const char *nombre, int left, int ancho, const char *dataField) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QLatin1String(nombre));
        c->setProperty("DataField", QLatin1String(dataField));
        c->setGeometry(pxCC(left), pxCC(1080), pxCC(ancho), pxCC(285));
        c->installEventFilter(this);
        return c;
    };
    txtCCosto = caja("txtCCosto", 0, 4575, "");
    txtPorcentaje = caja("txtPorcentaje", 4680, 1215, "Porcentaje");
    TxtImporte = caja("TxtImporte", 6000, 1215, "Inicio");
    txtPorcentaje->setAlignment(Qt::AlignRight);
    TxtImporte->setAlignment(Qt::AlignRight);

    FgCCosto = new GrillaFlexVista(this);
    FgCCosto->setObjectName(QStringLiteral("FgCCosto"));
    FgCCosto->setGeometry(pxCC(0), pxCC(TopGrillaCC), pxCC(7380), pxCC(2235));
    m_modelo.FgCCosto.setLeft(0);
    m_modelo.FgCCosto.setTop(TopGrillaCC);
    // The view works directly on the model's grid, so mostrar copies no cells.
    FgCCosto->setGrilla(&m_modelo.FgCCosto);
    FgCCosto->installEventFilter(this);

    // One floating box serves as editor for the grid's cells. It stays hidden until the model's
    // own editor is visible, and mostrar then lays it over the cell.
    txtEdit2 = new QLineEdit(this);
    txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
    txtEdit2->setFrame(false);
    txtEdit2->setVisible(false);
    txtEdit2->installEventFilter(this);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    // The list starts at the same height as the grid and covers its left part while it is shown.
    list->setGeometry(pxCC(0), pxCC(1380), pxCC(2655), pxCC(1815));
    list->setVisible(false);
    list->installEventFilter(this);

    etiqueta("Label2", 3600, 3720, 600, 285)->setText(QStringLiteral("Resto:"));
    etiqueta("Label1", 3600, 4080, 600, 285)->setText(QStringLiteral("Saldo:"));
    lblRestoPorc = etiqueta("lblRestoPorc", 4200, 3720, 1455, 285);
    lblRestoImporte = etiqueta("lblRestoImporte", 5760, 3720, 1455, 285);
    lblSaldoPorc = etiqueta("lblSaldoPorc", 4200, 4080, 1455, 285);
    lblSaldoImporte = etiqueta("lblSaldoImporte", 5760, 4080, 1455, 285);
    for (QLabel *l : {lblRestoPorc, lblRestoImporte, lblSaldoPorc, lblSaldoImporte})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto boton = [this](const char *nombre, const char *texto, int left, int top) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nombre));
        // QDialog makes its push buttons auto-default, and Enter in a text box would then press
        // one of them.
        b->setAutoDefault(false);
        b->setGeometry(pxCC(left), pxCC(top), pxCC(1455), pxCC(375));
        return b;
    };
    CmdAceptar = boton("CmdAceptar", "[F2]  Aceptar", 15, 3720);
    cmdConsultar = boton("cmdConsultar", "[F5]  Consultar", 1560, 3720);
    CmdCancelar = boton("CmdCancelar", "[ESC] Cancelar", 15, 4140);
    // Cancel causes no validation: it never takes the focus from the cell editor.
    CmdCancelar->setFocusPolicy(Qt::NoFocus);
    connect(CmdAceptar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdAceptar_Click(); }); });
    connect(CmdCancelar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdCancelar_Click(); }); });
    connect(cmdConsultar, &QPushButton::clicked, this,
            [this] { paso([this] { m_modelo.CmdConsultar_Click(); }); });
    // activated comes only from a choice by the user, so setting the index during a redraw does
    // not run the model's routine.
    connect(cboTablasDist, &QComboBox::activated, this,
            [this](int i) { paso([this, i] { m_modelo.cboTablasDist_Click(i); }); });
    // currentRowChanged also fires for changes made by code, hence the test; the arrow keys reach
    // the model by this route just as a click does.
    connect(list, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!m_mostrando)
            paso([this, i] { m_modelo.list_Click(i); });
    });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this] { paso([this] { m_modelo.list_DblClick(list->currentRow()); }); });
    connect(FgCCosto, &QAbstractItemView::clicked, this,
            [this] { paso([this] { m_modelo.FgCCosto_Click(); }); });
    connect(FgCCosto, &QAbstractItemView::doubleClicked, this,
            [this] { paso([this] { m_modelo.FgCCosto_DblClick(); }); });
    // The grid can emit this while a model routine is still running. The handler is called without
    // paso, because paso would first copy the boxes' old texts over those the routine has just
    // written. Using the window as context ends the connection when the window is destroyed,
    // although the grid lives on.
    connect(&m_modelo.FgCCosto, &GrillaFlex::EnterCell, this, [this] {
        if (!m_mostrando)
            m_modelo.FgCCosto_EnterCell();
    });

    ToziJix2::PreparaFormulario(this);
    ModGlobal::AplicaIconoFormulario(this);
    mostrar();
}

// The cell editor is left out: teclaEditor hands its typing to the model key by key, and the
// model's editor holds the text.
void VentanaConfirmaCCosto::tomarTextos()
{
    m_modelo.txtCCosto.Text = txtCCosto->text();
    m_modelo.txtPorcentaje.Text = txtPorcentaje->text();
    m_modelo.TxtImporte.Text = TxtImporte->text();
}

// The texts are taken first so that the routine works with what is on screen. Without that step,
// mostrar would put the model's older text back over the user's typing.
void VentanaConfirmaCCosto::paso(const std::function<void()> &accion)
{
    tomarTextos();
    accion();
    mostrar();
}

// Redraws from the model in an order that matters: contents first, then the cell editor, then the
// focus, and closing last.
void VentanaConfirmaCCosto::mostrar()
{
    m_mostrando = true;
    const Contabilidad::FrmConfirmaCCosto &m = m_modelo;
    LblTitulo->setText(m.LblTitulo);
    lblCuenta->setText(m.lblCuenta);
    lblImporte->setText(m.lblImporte);
    const std::pair<QLineEdit *, const Contabilidad::FrmConfirmaCCosto::Caja *> cajas[] = {
        {txtCCosto, &m.txtCCosto}, {txtPorcentaje, &m.txtPorcentaje}, {TxtImporte, &m.TxtImporte}};
    for (const auto &[widget, c] : cajas) {
        // An equal text is not written again, since setText would move the caret to the end in the
        // middle of typing.
        if (widget->text() != c->Text)
            widget->setText(c->Text);
        widget->setStyleSheet(fondoCC(c->BackColor));
    }
    const std::pair<QLabel *, const Contabilidad::FrmConfirmaCCosto::Etiqueta *> etiquetas[] = {
        {lblRestoPorc, &m.lblRestoPorc},
        {lblRestoImporte, &m.lblRestoImporte},
        {lblSaldoPorc, &m.lblSaldoPorc},
        {lblSaldoImporte, &m.lblSaldoImporte}};
    for (const auto &[widget, e] : etiquetas) {
        widget->setText(e->Caption);
        widget->setStyleSheet(QStringLiteral("color: %1;").arg(Controles::ColorQt(e->ForeColor).name()));
    }
    {
        const QSignalBlocker b(cboTablasDist);
        QStringList actuales;
        for (int i = 0; i < cboTablasDist->count(); ++i)
            actuales << cboTablasDist->itemText(i);
        // The full contents are compared and the list is rebuilt only when they differ. The index
        // is set afterwards, because filling an empty combo box selects its first item.
        if (actuales != m.cboTablasDist) {
            cboTablasDist->clear();
            cboTablasDist->addItems(m.cboTablasDist);
        }
        cboTablasDist->setCurrentIndex(m.cboTablasDistIndex);
    }
    {
        const QSignalBlocker b(list);
        QStringList actuales;
        for (int i = 0; i < list->count(); ++i)
            actuales << list->item(i)->text();
        if (actuales != m.list) {
            list->clear();
            list->addItems(m.list);
        }
        list->setCurrentRow(m.listIndex);
        list->setVisible(m.listVisible);
        if (m.listVisible)
            list->raise();
    }
    const EditorCelda &e = m.txtEdit2;
    if (e.isVisible()) {
        txtEdit2->setGeometry(pxCC(e.Left()), pxCC(e.Top()), pxCC(e.Width()), pxCC(e.Height()));
        if (txtEdit2->text() != e.text())
            txtEdit2->setText(e.text());
        // Comes after setText, which leaves the caret at the end. With the text "12.5" and a start
        // of 2, the caret ends up before the point.
        txtEdit2->setCursorPosition(e.SelStart());
        txtEdit2->setStyleSheet(fondoCC(e.BackColor));
        txtEdit2->raise();
    }
    // Shown only once it is in place. If it is hidden while it has the focus, Qt moves the focus
    // on, and m_mostrando keeps that move from the model.
    txtEdit2->setVisible(e.isVisible());
    if (!m.Foco.isEmpty()) {
        // The request is emptied as it is read, so it acts once; otherwise each later redraw would
        // pull the focus back. It comes after the editor is shown, because a hidden widget cannot
        // take the focus. A name that matches no widget is ignored.
        const QString foco = std::exchange(m_modelo.Foco, QString());
        if (QWidget *w = findChild<QWidget *>(foco)) {
            w->setFocus(Qt::OtherFocusReason);
            // Ordinary boxes get their text selected so that typing replaces it. The cell editor
            // is excepted to keep the caret position set above.
            if (auto *c = qobject_cast<QLineEdit *>(w); c && c != txtEdit2)
                c->selectAll();
        }
    }
    m_mostrando = false;
    // The flag is already cleared and nothing is drawn after this. The result tells a cancelled
    // form from an accepted one.
    if (m.Oculto)
        done(m.gCancelar ? QDialog::Rejected : QDialog::Accepted);
}

// Returns true when the key was one of the three form keys and has been handled. F2 (113) runs
// Form_KeyDown; Down (40) gives false, and the caller goes on.
bool VentanaConfirmaCCosto::teclaDeFormulario(int tecla)
{
    if (tecla != CodigoF2VentanaCC && tecla != CodigoF5VentanaCC && tecla != CodigoEscapeVentanaCC)
        return false;
    paso([this, tecla] { m_modelo.Form_KeyDown(tecla); });
    return true;
}

bool VentanaConfirmaCCosto::teclaGrilla(QKeyEvent *tecla)
{
    const int clave = tecla->key();
    if (clave == Qt::Key_Delete || clave == Qt::Key_End || clave == Qt::Key_Insert) {
        const int codigo = clave == Qt::Key_Delete ? CodigoSuprimirVentanaCC
                           : clave == Qt::Key_End  ? CodigoFinVentanaCC
                                                   : CodigoInsertVentanaCC;
        // MsflexKey answers whether the focus should leave the grid. The move waits until paso has
        // finished its redraw, so the next widget's focus event is not suppressed by m_mostrando.
        bool siguiente = false;
        paso([&] { siguiente = m_modelo.MsflexKey(codigo); });
        if (siguiente)
            focusNextChild();
        return true;
    }
    // Enter and Backspace carry control characters, which isPrint rejects, so they have branches
    // of their own. The character "5" is passed as 53. A value of 0, as for the arrow keys, leaves
    // the key to the grid view.
    int ascii = 0;
    if (esEnterCC(tecla))
        ascii = CodigoEnterVentanaCC;
    else if (clave == Qt::Key_Backspace)
        ascii = 8;
    else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
        ascii = tecla->text().at(0).unicode();
    if (ascii == 0)
        return false;
    paso([&] { m_modelo.FgCCosto_KeyPress(ascii); });
    return true;
}

bool VentanaConfirmaCCosto::teclaEditor(QKeyEvent *tecla)
{
    const int clave = tecla->key();
    int codigo = 0;
    if (esEnterCC(tecla))
        codigo = CodigoEnterVentanaCC;
    else if (clave == Qt::Key_Up)
        codigo = CodigoArribaVentanaCC;
    else if (clave == Qt::Key_Down)
        codigo = CodigoAbajoVentanaCC;
    if (codigo != 0) {
        paso([&] { m_modelo.txtEdit2_KeyDown(codigo); });
        return true;
    }
    QString texto;
    if (clave == Qt::Key_Backspace)
        texto = QStringLiteral("\b");
    else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
        texto = tecla->text();
    if (texto.isEmpty())
        return false; // the caret keys are the box's
    // The user may have moved the caret with the mouse or the arrow keys without the model
    // knowing. The position is copied first, so that the character goes in where the caret is
    // seen.
    m_modelo.txtEdit2.setSelStart(txtEdit2->cursorPosition());
    paso([&] { m_modelo.Escribir(texto); });
    return true;
}

bool VentanaConfirmaCCosto::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const int clave = tecla->key();
        const int codigo = clave == Qt::Key_F2       ? CodigoF2VentanaCC
                           : clave == Qt::Key_F5     ? CodigoF5VentanaCC
                           : clave == Qt::Key_Escape ? CodigoEscapeVentanaCC
                                                     : 0;
        // The form keys are tested before the widget is looked at, so they work the same in the
        // grid, the list, the cell editor and the boxes.
        if (codigo != 0 && teclaDeFormulario(codigo))
            return true;
        if (objeto == FgCCosto)
            return teclaGrilla(tecla);
        if (objeto == txtEdit2)
            return teclaEditor(tecla);
        if (objeto == txtPorcentaje && esEnterCC(tecla)) {
            paso([this] { m_modelo.txtPorcentaje_Enter(); });
            return true;
        }
        if (objeto == TxtImporte && esEnterCC(tecla)) {
            paso([this] { m_modelo.TxtImporte_Enter(); });
            return true;
        }
        if (objeto == txtCCosto && (esEnterCC(tecla) || clave == Qt::Key_Down)) {
            const int k = clave == Qt::Key_Down ? CodigoAbajoVentanaCC : CodigoEnterVentanaCC;
            paso([this, k] { m_modelo.txtCCosto_KeyDown(k); });
            return true;
        }
        if (objeto == list && esEnterCC(tecla)) {
            paso([this] { m_modelo.list_Enter(list->currentRow()); });
            return true;
        }
    } else if (tipo == QEvent::KeyRelease && objeto == txtCCosto) {
        // By the time the key is released the box has already taken the character, so paso hands
        // the model the new text.
        paso([this] { m_modelo.txtCCosto_KeyUp(); });
    } else if (tipo == QEvent::FocusIn && !m_mostrando) {
        if (objeto == txtCCosto)
            paso([this] { m_modelo.txtCCosto_GotFocus(); });
        else if (objeto == txtPorcentaje)
            paso([this] { m_modelo.txtPorcentaje_GotFocus(); });
        else if (objeto == TxtImporte)
            paso([this] { m_modelo.TxtImporte_GotFocus(); });
        else if (objeto == FgCCosto)
            paso([this] { m_modelo.FgCCosto_GotFocus(); });
        else if (objeto == txtEdit2)
            paso([this] { m_modelo.txtEdit2_GotFocus(); });
    } else if (tipo == QEvent::FocusOut && !m_mostrando) {
        if (objeto == txtCCosto)
            paso([this] { m_modelo.txtCCosto_LostFocus(); });
        else if (objeto == txtPorcentaje)
            paso([this] { m_modelo.txtPorcentaje_LostFocus(); });
        else if (objeto == TxtImporte)
            paso([this] { m_modelo.TxtImporte_LostFocus(); });
        else if (objeto == txtEdit2)
            paso([this] { m_modelo.txtEdit2_LostFocus(); });
    }
    // Focus and key-release events also go on to the widget, which needs them for its caret and
    // selection.
    return QDialog::eventFilter(objeto, evento);
}

// Serves widgets without the event filter, such as the buttons and the combo box, and keys that a
// filtered widget did not use.
void VentanaConfirmaCCosto::keyPressEvent(QKeyEvent *evento)
{
    const int clave = evento->key();
    const int codigo = clave == Qt::Key_F2       ? CodigoF2VentanaCC
                       : clave == Qt::Key_F5     ? CodigoF5VentanaCC
                       : clave == Qt::Key_Escape ? CodigoEscapeVentanaCC
                                                 : 0;
    if (codigo != 0 && teclaDeFormulario(codigo))
        return;
    if (esEnterCC(evento))
        return; // no default button
    QDialog::keyPressEvent(evento);
}

void VentanaConfirmaCCosto::reject()
{
    // The close box: as Cancel.
    if (!m_modelo.Oculto)
        m_modelo.CmdCancelar_Click();
    QDialog::reject();
}

// The window lives only for this call, while the model stays with the caller. The dialog's result
// is not passed on; the outcome is read from the model, for example from gCancelar.
void mostrarFrmConfirmaCCosto(Contabilidad::FrmConfirmaCCosto &f)
{
    VentanaConfirmaCCosto ventana(f);
    Dialogos::MostrarModal(&ventana);
}
