#pragma once
// The one rule for the texts the program writes: a NUL or another control character (but tab, CR
// and LF) cannot be stored as typed (an engine would refuse it or take another character in its
// place), so every text box that writes refuses it with one message.
//
//   if (ModGlobal::TieneCaracterDeControl(caja.Text))
//       rechazar(ModGlobal::MensajeCaracterDeControl);

#include <QString>

namespace ModGlobal {

// True when the text holds a control character (U+0000 to U+001F, U+007F to U+009F) other than tab,
// CR and LF.
bool TieneCaracterDeControl(const QString &texto);

// The refusal the operator reads.
extern const QString MensajeCaracterDeControl;

} // namespace ModGlobal
