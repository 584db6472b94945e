// The packing window's box grid under the mouse and the keyboard, its cell editor and the lookups
// of its fields.
#include "weighing/empaque/edicion_empaque_ventana.h"

#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "weighing/empaque/frmempaque2024.h"

#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Connects the window's Qt widgets to the rules in edicion. The event filter sorts keys, focus and
// double clicks, and accion wraps most rules: field texts go into the station, the rule runs, and
// mostrar brings the result back. The cell editor exists twice, as the visible line edit and as
// edicion's EditorCelda, so typed text is copied to the second before a rule reads it and mostrar
// copies changes back. Focus moves by request: a rule leaves a control's name in vista.foco and
// mostrar carries it out.
int codigoDeTecla(const QKeyEvent *k)
{
    return AreaLineasVista::codigoTecla(k->key());
}

// The character a key press types, 0 for none (control keys type nothing).
int caracterEscrito(const QKeyEvent *k)
{
    // Only a single character of 32 or above, other than 127, counts: "A" gives 65, while Enter,
    // Delete and Ctrl or Alt combinations give 0.
    if (k->text().size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        k->text().at(0).unicode() >= 32 && k->text().at(0).unicode() != 127)
        return k->text().at(0).unicode();
    return 0;
}

} // namespace

EdicionEmpaqueVentana::EdicionEmpaqueVentana(frmEmpaque2024 &ventana)
    : QObject(&ventana.vida), edicion(ventana.estacion), f(ventana)
{
    GrillaFlexVista *grilla = f.MSFlexGrid5;
    // A child of the viewport, so the cell rectangle from visualRect can be used directly as its
    // geometry.
    txtEdit = new QLineEdit(grilla->viewport());
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    txtEdit->setFrame(false);
    txtEdit->setStyleSheet(QStringLiteral("background-color: #FFFFD0;"));
    txtEdit->setFont(QFont(QStringLiteral("Arial"), 12));
    txtEdit->hide();
    // textEdited does not fire for setText, so the text mostrar writes is not sent back to the
    // model.
    connect(txtEdit, &QLineEdit::textEdited, this, [this](const QString &t) { edicion.txtEdit.setText(t); });
    // The viewport is filtered as well as the grid because a scroll area's mouse events arrive
    // there, while its keys and focus arrive at the grid.
    for (QObject *o : {static_cast<QObject *>(grilla), static_cast<QObject *>(grilla->viewport()),
                       static_cast<QObject *>(txtEdit), static_cast<QObject *>(&f)})
        o->installEventFilter(this);
    for (QLineEdit *e : f.txtfields)
        e->installEventFilter(this);
    connect(grilla, &QAbstractItemView::clicked, this,
            [this] { accion([this] { edicion.MSFlexGrid5_Click(); }); });
    // "Consultar" runs the lookup of the field that last had the focus.
    disconnect(f.CmdConsulta, &QPushButton::clicked, nullptr, nullptr);
    connect(f.CmdConsulta, &QPushButton::clicked, this, [this] { ConsultaCampo(); });
}

template <typename F> void EdicionEmpaqueVentana::accion(F regla)
{
    // The two arrays run in parallel by index. Without this copy the rule would work on the texts
    // of the last exchange and not on what has just been typed.
    for (std::size_t i = 0; i < f.txtfields.size(); ++i)
        f.estacion.vista.txtfields[i].Text = f.txtfields[i]->text();
    regla();
    mostrar();
}

void EdicionEmpaqueVentana::ConsultaCampo()
{
    accion([this] { edicion.ConsultaCampo(); });
}

void EdicionEmpaqueVentana::mostrar()
{
    f.mostrar();
    const EditorCelda &ed = edicion.txtEdit;
    if (ed.isVisible()) {
        const GrillaFlex &g = f.estacion.MSFlexGrid5;
        txtEdit->setGeometry(f.MSFlexGrid5->visualRect(g.index(g.Row(), g.Col())));
        // Written only when different, because setText moves the cursor to the end and would
        // disturb someone typing in the middle.
        if (txtEdit->text() != ed.text()) {
            txtEdit->setText(ed.text());
            txtEdit->setCursorPosition(ed.SelStart());
        }
    }
    txtEdit->setVisible(ed.isVisible());
    f.MSFlexGrid5->viewport()->update();
    QString &foco = f.estacion.vista.foco;
    if (foco == QStringLiteral("txtEdit") && txtEdit->isVisible()) {
        // The request is cleared before setFocus. For the grid, setFocus can lead through the
        // focus event straight back into mostrar, which would otherwise find the same request
        // again.
        foco.clear();
        txtEdit->setFocus();
    } else if (foco == QStringLiteral("MSFlexGrid5")) {
        foco.clear();
        f.MSFlexGrid5->setFocus();
    }
}

bool EdicionEmpaqueVentana::teclaEnGrilla(QKeyEvent *k)
{
    const int caracter = caracterEscrito(k);
    accion([&] {
        // Key down runs before key press, so Insert and Delete are handled even though they type
        // no character.
        edicion.MSFlexGrid5_KeyDown(codigoDeTecla(k));
        if (caracter != 0)
            edicion.MSFlexGrid5_KeyPress(caracter);
    });
    // A typed character is consumed, which keeps the view's own keyboard search from moving the
    // row; arrows and other keys go on to the view.
    return caracter != 0;
}

bool EdicionEmpaqueVentana::teclaEnEditor(QKeyEvent *k)
{
    const int codigo = codigoDeTecla(k);
    edicion.txtEdit.setText(txtEdit->text());
    if (codigo == 13 || codigo == 27 || codigo == 38 || codigo == 40) {
        // These keys are consumed even when the value is refused, so the line edit does not act on
        // them itself.
        accion([&] { edicion.txtEdit_KeyDown(codigo); });
        return true;
    }
    const int caracter = caracterEscrito(k);
    // Keys that type nothing, such as Backspace, are left to the line edit; textEdited then
    // updates the model.
    if (caracter == 0)
        return false;
    const int queda = edicion.txtEdit_KeyPress(caracter);
    // Three outcomes: an unchanged character is left for the line edit to insert, 0 drops it, and
    // a different one is inserted here in its place.
    if (queda == caracter)
        return false;
    if (queda != 0)
        txtEdit->insert(QString(QChar(queda)));
    edicion.txtEdit.setText(txtEdit->text());
    return true;
}

bool EdicionEmpaqueVentana::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F5) {
        // The window sees every key first: F5 is the lookup wherever the focus is.
        ConsultaCampo();
        return true;
    }
    // The position in txtfields is used directly as the Campo value, so both must keep the same
    // order. The event is not consumed, and the field takes the focus as usual.
    for (std::size_t i = 0; i < f.txtfields.size(); ++i)
        if (objeto == f.txtfields[i] && tipo == QEvent::FocusIn)
            edicion.ControlActual = Empaque::Campo(i);
    GrillaFlexVista *grilla = f.MSFlexGrid5;
    if (objeto == grilla && tipo == QEvent::FocusIn)
        accion([this] { edicion.MSFlexGrid5_GotFocus(); });
    else if (objeto == grilla && tipo == QEvent::KeyPress)
        return teclaEnGrilla(static_cast<QKeyEvent *>(evento));
    else if (objeto == grilla->viewport() && tipo == QEvent::MouseButtonDblClick) {
        accion([this] { edicion.MSFlexGrid5_DblClick(); });
        // Consumed so that the view does not also react to the double click.
        return true;
    } else if (objeto == txtEdit && tipo == QEvent::FocusIn)
        edicion.txtEdit_GotFocus();
    else if (objeto == txtEdit && tipo == QEvent::KeyPress)
        return teclaEnEditor(static_cast<QKeyEvent *>(evento));
    return QObject::eventFilter(objeto, evento);
}
