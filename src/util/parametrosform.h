#pragma once
// Form parameter files: what the operator left in a form's entry controls, and where the form stood,
// kept per form (not per user) in a file of fixed records on this machine.
//
// The file is the working folder + the form's name + the caller's suffix + ".PRM". Records of 281
// bytes, one byte per character (Latin-1): a 25-byte key and a 254-byte value, both left-aligned and
// padded with blanks, and CR LF. Text boxes keep their text, check boxes 0/1/2, option buttons
// "Verdadero"/"Falso", combo boxes their selected position; a member of a control array is keyed by
// its name followed by its index. With an empty suffix four records "Top", "Left", "Width",
// "Height" keep the form's position and size in twips.

#include "util/controles.h"
#include "util/parametrosform_reglas.h"

#include <QString>

class QWidget;

namespace ModGlobal {

// The file of a form.
QString ArchivoParametrosForm(const QWidget *formulario, const QString &sufijo);
// Writes the file anew from the form's controls (and, with an empty suffix, its position and size).
// A failure ends the save silently, keeping the records written so far.
void GuardaParametrosForm(QWidget *formulario, const QString &sufijo);
// Puts the stored values back: every control found in the file (filtro empty) or only the control
// whose key equals filtro; with an empty suffix the form's position, and its size unless its border
// is a fixed dialog (3), whatever the filter, then brought back on the screen. A missing file is
// created empty. A failure ends the restore silently.
void LeeParametrosForm(QWidget *formulario, const QString &sufijo, const QString &filtro);

} // namespace ModGlobal
