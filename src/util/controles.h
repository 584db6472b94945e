#pragma once
// How the shared utilities see a form and its controls: the classic control type names of Qt
// widgets, the controls of a form in order, names, data fields and indexes of control arrays,
// twips, the form's border style, and the row and combo helpers of grids and combo boxes.
//
// A control is a widget inside the form with an object name (Qt's own inner widgets, named "qt_..."
// or unnamed, are not controls). Its type name is the dynamic property "TipoControl" when set
// (outside controls such as "KDDBGRID" or the command bar "UtilJix" carry it), else the classic name
// of its Qt class: QLineEdit, QTextEdit, QPlainTextEdit "TextBox"; QCheckBox "CheckBox"; QRadioButton
// "OptionButton"; QComboBox "ComboBox"; QListWidget and QListView "ListBox"; QTreeWidget and QTreeView
// "ListView"; QTableWidget and QTableView "MSFlexGrid"; QPushButton and QToolButton "CommandButton";
// QLabel "Label"; QTabWidget "SSTab"; QGroupBox "Frame"; otherwise the Qt class name.

#include "platform/color_vb.h"
#include "util/posicion.h"

#include <initializer_list>
#include <QColor>
#include <QKeyEvent>
#include <QList>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace Controles {

// The classic type name of a control (see above); "" for no control.
QString TipoDeControl(const QObject *control);
// The controls of a form in the form's order (depth first, in creation order), frames and tabs
// included.
QList<QWidget *> ControlesDe(QWidget *formulario);
// The control's name (its object name) and its data field (the dynamic property "DataField").
QString NombreDe(const QObject *control);
QString DataFieldDe(const QObject *control);

// A form's position and size in twips (util/posicion.h), and the screen's size in twips.
Posicion PosicionDe(const QWidget *formulario);
void FijaPosicion(QWidget *formulario, const Posicion &p);
Pantalla PantallaDe(const QWidget *formulario);

// The form's border style: the dynamic property "BorderStyle" when set; else 4 (fixed tool window)
// for a tool window of fixed size, 3 (fixed dialog) for a dialog of fixed size, 1 (fixed single) for
// any other window of fixed size, 2 (sizable) otherwise.
int BordeDe(const QWidget *formulario);

// The values of the entry controls. Text boxes: their text. Check boxes: 0 clear, 1 ticked, 2 grey.
// Option buttons: checked or not. Combo boxes: the selected position (-1 none, 0 the first item).
// Reading a control of another kind gives "", 0, false or -1; setting one does nothing.
QString TextoDe(const QWidget *control);
void FijaTexto(QWidget *control, const QString &texto);
int ValorCheck(const QWidget *control);
void FijaValorCheck(QWidget *control, int valor);
bool ValorOpcion(const QWidget *control);
void FijaValorOpcion(QWidget *control, bool valor);
int ListIndex(const QWidget *control);
void FijaListIndex(QWidget *control, int indice);

// Gives a text box its greatest length (0 or less: no limit of its own) only when it changes. A text
// box given its length sets its text again, which drops the selection and moves the caret to the
// end: a box refreshed while the operator types in it would append to a text offered selected.
void FijaLargoMaximo(QLineEdit *caja, int largo);
// Gives a text box the width that shows `muestra` whole at its font, its frame and margins counted:
// at least that width (a box that may grow with its layout) or just that (`fijo`: a short value's).
void AnchoParaTexto(QLineEdit *caja, const QString &muestra, bool fijo = false);

// A stored colour (red in the low byte, then green, then blue) as the widgets paint it.
inline QColor ColorQt(ColorVB c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The modifier keys of a key event as the forms' key handlers read them: Shift 1, Ctrl 2, Alt 4.
inline int EstadoShift(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace Controles

namespace ModGlobal {

// Empties the cells of a grid's row from the first column given to the last (columns from 0). The
// grid is the item model of the flex grid, row 0 being its header row.
void LimpiaFilaGrilla(QAbstractItemModel *grilla, int fila, int primeraColumna);
// True at the first grid (in order; null ones skipped) with a row from 1 on whose first cell,
// trimmed, is not empty; false when none has one.
bool GrillasTienenDatos(std::initializer_list<const QAbstractItemModel *> grillas);
// Selects the first item of the combo box whose trimmed text (textoEntero) or the trimmed last n
// characters of it match the trimmed value without regard to case; no match keeps the selection.
void SeleccionaEnCombo(QComboBox *combo, const QString &valor, bool textoEntero, int n);

} // namespace ModGlobal
