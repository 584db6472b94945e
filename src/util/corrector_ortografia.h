#pragma once
// The spell check of a note: each word the installed Spanish dictionary does not hold (Ortografia)
// is shown in "frmOrtografia" with the dictionary's suggestions, and the operator changes it, ignores
// it (its other occurrences too) or ends the check. A changed word is replaced in place, with the
// format of its first character, so the formatting around it stays.
//
//   if (!CorregirOrtografia(this, *txtNotas->document()))
//       Dialogos::MsgBox(QStringLiteral("No hay un diccionario..."), vbInformation, titulo);

class QTextDocument;
class QWidget;

// Runs the check over the whole document; false, with the document untouched, when no dictionary is
// installed.
bool CorregirOrtografia(QWidget *padre, QTextDocument &documento);
