#pragma once
// Per-user form layouts in TA_CONFIG_FORM: what the operator left in a form's controls, the widths
// of list and grid columns, and where the form stood, one row per stored property value, keyed by
// form (name + suffix), user, control type, control name, property and data field.
//
// A suffix containing "@" stores the layout for every user (empty user). Saving replaces the rows of
// the form and user (or of one control, given a filter) in one transaction: a failure leaves the
// layout stored before. Restoring is silent: a control whose value does not fit keeps its own.
//
// Kinds of control (by the classic type names of controles.h):
//   TextBox       "Text"      DATAFIELD the control's DataField
//   CheckBox      "Value"     DataField, or the Index of an array member; 0 clear, 1 ticked, 2 grey
//   OptionButton  "Value"     the control's name, or the Index of an array member; "Verdadero"/"Falso"
//   ComboBox      "ListIndex" DataField; restored only when above 0 ("CboPlantilla" never)
//   ListBox       "List", "Selected" per item, only with the lists flag; never restored
//   ListView      "ColWidth", then "ColPosition" per column header, DATAFIELD the header text;
//                 the widths are restored (unless the control's property "CheckBoxes" is true)
//   KDDBGRID      "PageSize", "CamposSel" (its properties) and "ColWidth" per column of its inner
//                 grid (the control itself or its first QTableView), the last one stored as "0"
//   the form      "Top", "Left", "Width", "Height" in twips, with an empty suffix only

#include "util/configform_reglas.h"
#include "util/controles.h"

#include <QString>

class QWidget;

namespace ModGlobal {

// Replaces the stored rows of the form and user (filtro empty) or those whose NOMBRE is filtro, and
// writes the rows of every control, or of the controls whose name or type name equals filtro.
void GuardaConfigForm(QWidget *formulario, const QString &sufijo, const QString &filtro, bool listas = false);
// Puts the stored state back into every control (filtro empty) or into the control named filtro; with
// an empty suffix the form's position and size too, whatever the filter (the size not for fixed
// borders 1, 3 and 4), then brought back on the screen.
void RecuperaConfigForm(QWidget *formulario, const QString &sufijo, const QString &filtro);

} // namespace ModGlobal
