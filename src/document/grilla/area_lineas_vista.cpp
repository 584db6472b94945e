// AreaLineasVista: the views and floating text boxes of the line area.

#include "document/grilla/area_lineas_vista.h"

#include "platform/teclas_vb.h"
#include "util/controles.h"
#include "util/posicion.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace {

QColor colorQt(ColorVB c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

AreaLineasVista::AreaLineasVista(AreaLineas &area, QWidget *formulario) : QObject(formulario), m_area(area)
{
    GrillaFlex *grillas[] = {&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3};
    EditorCelda *editores[] = {&area.txtEdit, &area.txtEdit2, &area.txtEdit3};
    for (int i = 0; i < 3; ++i) {
        GrillaFlex &g = *grillas[i];
        auto *v = new GrillaFlexVista(formulario);
        v->setObjectName(g.objectName());
        v->setGeometry(Controles::aPixeles(g.Left()), Controles::aPixeles(g.Top()),
                       Controles::aPixeles(g.Width()), Controles::aPixeles(g.Height()));
        v->setGrilla(&g);
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
        m_vistas[i] = v;

        auto *c = new QLineEdit(formulario);
        c->setObjectName(editores[i]->objectName());
        c->setFrame(false);
        c->hide();
        c->installEventFilter(this);
        EditorCelda *e = editores[i];
        connect(c, &QLineEdit::textEdited, this, [this, c, e](const QString &texto) {
            if (m_sincronizando)
                return;
            e->setText(texto);
            e->setSelStart(c->cursorPosition());
        });
        m_cajas[i] = c;
    }
    sincronizar();
}

int AreaLineasVista::indiceDe(const QObject *objeto) const
{
    for (int i = 0; i < 3; ++i)
        if (objeto == m_vistas[i] || objeto == m_vistas[i]->viewport() || objeto == m_cajas[i])
            return i;
    return -1;
}

QRect AreaLineasVista::celdaDelEditor(int i) const
{
    // The editor edits its grid's current cell (its Enter writes there). The grid's twips place it
    // from row heights and an editor height of their own, which the drawn header and rows do not
    // keep: laid from them, the box would stand over the foot of the row above and hide the tail of
    // its comma («1,00» read «1.00»). The box takes the cell as the view draws it instead.
    const GrillaFlex *grillas[] = {&m_area.MSFlexGrid1, &m_area.MSFlexGrid2, &m_area.MSFlexGrid3};
    const GrillaFlex &g = *grillas[i];
    GrillaFlexVista *v = m_vistas[i];
    QWidget *destino = m_cajas[i]->parentWidget();
    if (!destino || !v->isVisible() || g.Row() < g.FixedRows() || g.Row() >= g.Rows() || g.Col() < 0 ||
        g.Col() >= g.Cols())
        return {};
    const QRect celda = v->visualRect(g.index(g.Row(), g.Col())) & v->viewport()->rect();
    if (celda.isEmpty())
        return {};
    return QRect(destino->mapFromGlobal(v->viewport()->mapToGlobal(celda.topLeft())), celda.size());
}

void AreaLineasVista::sincronizar()
{
    m_sincronizando = true;
    EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
    for (int i = 0; i < 3; ++i) {
        const EditorCelda &e = *editores[i];
        QLineEdit *c = m_cajas[i];
        const QRect sobreCelda = e.isVisible() ? celdaDelEditor(i) : QRect();
        if (sobreCelda.isValid())
            c->setGeometry(sobreCelda);
        else
            c->setGeometry(Controles::aPixeles(e.Left()), Controles::aPixeles(e.Top()),
                           std::max(1, Controles::aPixeles(e.Width())),
                           std::max(1, Controles::aPixeles(e.Height())));
        Controles::FijaLargoMaximo(c, e.maxLength());
        if (c->text() != e.text()) {
            c->setText(e.text());
            c->setCursorPosition(e.SelStart());
        }
        QPalette p = c->palette();
        p.setColor(QPalette::Base, colorQt(e.BackColor));
        p.setColor(QPalette::Text, colorQt(e.ForeColor));
        c->setPalette(p);
        if (e.isVisible()) {
            c->show();
            c->raise();
        } else {
            c->hide();
        }
    }
    m_sincronizando = false;
}

void AreaLineasVista::darFoco(QObject *control)
{
    sincronizar();
    EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
    GrillaFlex *grillas[] = {&m_area.MSFlexGrid1, &m_area.MSFlexGrid2, &m_area.MSFlexGrid3};
    for (int i = 0; i < 3; ++i) {
        if (control == editores[i])
            m_cajas[i]->setFocus(Qt::OtherFocusReason);
        else if (control == grillas[i])
            m_vistas[i]->setFocus(Qt::OtherFocusReason);
    }
}

int AreaLineasVista::codigoTecla(int teclaQt)
{
    // The function keys and the modifier keys alone are the form's, not the grid's.
    const int codigo = TeclasVB::Codigo(teclaQt);
    return codigo >= TeclasVB::TeclaF1 || (codigo >= 16 && codigo <= 18) ? 0 : codigo;
}

bool AreaLineasVista::teclaEnGrilla(int i, QKeyEvent *evento)
{
    if (evento->matches(QKeySequence::Paste)) {
        // A code pasted on a cell is typed into it character by character, as the operator would
        // type it: the first opens the cell's editor, the others go on in the editor.
        const QString pegado = QGuiApplication::clipboard()->text().trimmed();
        for (const QChar c : pegado) {
            QWidget *destino = QApplication::focusWidget();
            if (!c.isPrint() || !destino)
                break;
            QKeyEvent abajo(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent arriba(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(destino, &abajo);
            QCoreApplication::sendEvent(destino, &arriba);
        }
        return true;
    }
    std::int16_t codigo = std::int16_t(codigoTecla(evento->key()));
    if (codigo != 0) {
        if (i == 0)
            m_area.MSFlexGrid1_KeyDown(codigo, 0);
        else if (i == 1)
            m_area.MSFlexGrid2_KeyDown(codigo, 0);
        else
            m_area.MSFlexGrid3_KeyDown(codigo, 0);
    }
    if (codigo == TeclasVB::TeclaRetroceso && evento->modifiers() == Qt::NoModifier)
        return retrocesoEnGrilla(i, evento);
    // Only a key that types a character opens the cell's editor with it: Delete carries the control
    // character 127 as its text, which is no character of a cell (the key removed the line already).
    const QString texto = evento->text();
    const bool esCaracter = !texto.isEmpty() && (texto[0].isPrint() || codigo == TeclasVB::TeclaEnter);
    if (!esCaracter) {
        sincronizar();
        // Arrows and paging move the current cell in the view.
        return codigo == TeclasVB::TeclaInsert || codigo == TeclasVB::TeclaSupr ||
               codigo == TeclasVB::TeclaFin;
    }
    std::int16_t ascii = codigo == TeclasVB::TeclaEnter ? 13 : std::int16_t(texto[0].unicode());
    caracterEnGrilla(i, ascii);
    sincronizar();
    return true;
}

void AreaLineasVista::caracterEnGrilla(int i, std::int16_t &ascii)
{
    if (i == 0)
        m_area.MSFlexGrid1_KeyPress(ascii);
    else if (i == 1)
        m_area.MSFlexGrid2_KeyPress(ascii);
    else
        m_area.MSFlexGrid3_KeyPress(ascii);
}

bool AreaLineasVista::retrocesoEnGrilla(int i, QKeyEvent *evento)
{
    // Backspace on a cell opens its editor with the cell's value and is then the editor's own key,
    // as in a text box holding that value: the grid shows its current cell selected, so the value
    // goes as a whole; a cell shown without selection loses its last character. The key opens the
    // editor as a key without a character does (the cell's text, never the key's control character).
    GrillaFlexVista *vista = m_vistas[i];
    const bool seleccionada =
        vista->selectionModel() && vista->selectionModel()->isSelected(vista->currentIndex());
    std::int16_t ascii = TeclasVB::TeclaRetroceso;
    caracterEnGrilla(i, ascii);
    sincronizar();
    EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
    auto *destino = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editores[i]->isVisible() || !destino)
        return true;
    if (seleccionada)
        destino->selectAll();
    else
        destino->end(false);
    const std::unique_ptr<QEvent> copia(evento->clone());
    QCoreApplication::sendEvent(destino, copia.get());
    return true;
}

void AreaLineasVista::trasValidar()
{
    sincronizar();
    if (!m_area.mHayError)
        return;
    for (QLineEdit *c : m_cajas)
        if (c->isVisible())
            c->selectAll();
}

bool AreaLineasVista::teclaEnCaja(int i, QKeyEvent *evento)
{
    EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
    EditorCelda &e = *editores[i];
    QLineEdit *c = m_cajas[i];
    e.setText(c->text());
    e.setSelStart(c->cursorPosition());
    const int codigo = codigoTecla(evento->key());
    // The keys that leave or commit the cell go to the editor's KeyDown.
    if (codigo == TeclasVB::TeclaEnter || codigo == TeclasVB::TeclaEscape ||
        codigo == TeclasVB::TeclaArriba || codigo == TeclasVB::TeclaAbajo || codigo == TeclasVB::TeclaTab ||
        codigo == TeclasVB::TeclaSupr) {
        std::int16_t k = std::int16_t(codigo);
        if (i == 0)
            m_area.txtEdit_KeyDown(k, 0);
        else if (i == 1)
            m_area.TxtEdit2_KeyDown(k, 0);
        else
            m_area.txtEdit3_KeyDown(k, 0);
        if (codigo == TeclasVB::TeclaEnter && e.isVisible()) {
            std::int16_t enter = 13;
            if (i == 0)
                m_area.txtEdit_KeyPress(enter);
            else if (i == 1)
                m_area.TxtEdit2_KeyPress(enter);
            else
                m_area.txtEdit3_KeyPress(enter);
        }
        trasValidar();
        return codigo != TeclasVB::TeclaSupr;
    }
    const QString texto = evento->text();
    if (texto.isEmpty())
        return false;
    std::int16_t ascii = std::int16_t(codigo == TeclasVB::TeclaRetroceso ? 8 : texto[0].unicode());
    const std::int16_t tecleado = ascii;
    const QString antes = e.text();
    if (i == 0)
        m_area.txtEdit_KeyPress(ascii);
    else if (i == 1)
        m_area.TxtEdit2_KeyPress(ascii);
    else
        m_area.txtEdit3_KeyPress(ascii);
    if (e.text() != antes) { // the handler rewrote the text itself
        sincronizar();
        return true;
    }
    if (ascii == 0)
        return true;
    if (ascii != tecleado && ascii >= 32) {
        c->insert(QString(QChar(char16_t(ascii))));
        e.setText(c->text());
        e.setSelStart(c->cursorPosition());
        return true;
    }
    return false;
}

bool AreaLineasVista::reenviarTecla(int i, QKeyEvent *evento)
{
    // A key that reaches the grid after its first key opened the cell editor belongs where the focus
    // went (the editor, or the search box laid over it), as the operator typed it there.
    EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
    QWidget *destino = QApplication::focusWidget();
    if (!editores[i]->isVisible() || !destino || destino == m_vistas[i] || destino == m_vistas[i]->viewport())
        return false;
    const std::unique_ptr<QEvent> copia(evento->clone());
    QCoreApplication::sendEvent(destino, copia.get());
    return true;
}

bool AreaLineasVista::eventFilter(QObject *objeto, QEvent *evento)
{
    const int i = indiceDe(objeto);
    if (i < 0 || m_sincronizando)
        return QObject::eventFilter(objeto, evento);
    const bool esCaja = objeto == m_cajas[i];
    const bool esVisor = objeto == m_vistas[i]->viewport();
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (esVisor)
            break;
        if (!esCaja && reenviarTecla(i, static_cast<QKeyEvent *>(evento)))
            return true;
        return esCaja ? teclaEnCaja(i, static_cast<QKeyEvent *>(evento))
                      : teclaEnGrilla(i, static_cast<QKeyEvent *>(evento));
    case QEvent::KeyRelease:
        if (!esCaja && !esVisor && reenviarTecla(i, static_cast<QKeyEvent *>(evento)))
            return true;
        break;
    case QEvent::FocusIn:
        if (esCaja) {
            if (i == 0)
                m_area.txtEdit_GotFocus();
            else if (i == 1)
                m_area.txtEdit2_GotFocus();
            else
                m_area.txtEdit3_GotFocus();
        } else if (!esVisor) {
            if (i == 0)
                m_area.MSFlexGrid1_GotFocus();
            else if (i == 1)
                m_area.MSFlexGrid2_GotFocus();
            else
                m_area.MSFlexGrid3_GotFocus();
        }
        sincronizar();
        break;
    case QEvent::FocusOut:
        if (esCaja) {
            EditorCelda *editores[] = {&m_area.txtEdit, &m_area.txtEdit2, &m_area.txtEdit3};
            if (i == 2) {
                m_area.txtEdit3_LostFocus();
            } else {
                editores[i]->BackColor = 16777215;
                editores[i]->ForeColor = 0;
            }
            sincronizar();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (esVisor) {
            if (i == 0)
                m_area.MSFlexGrid1_DblClick();
            else if (i == 1)
                m_area.MSFlexGrid2_DblClick();
            else
                m_area.MSFlexGrid3_DblClick();
            sincronizar();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (esVisor) {
            if (i == 0)
                m_area.MSFlexGrid1_Click();
            else if (i == 1)
                m_area.MSFlexGrid2_Click();
            else
                m_area.MSFlexGrid3_Click();
            sincronizar();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
