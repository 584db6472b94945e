#pragma once
// ToziJix2 on a form's fields: the field finder by DataField and the one field-exit key test that
// the grid editors, the header fields and the form's key handler share.
//
//   int i = ToziJix2::BuscaCampo(QStringLiteral("sucursal"), dataFields); // finds "SUCURSAL"

#include <QString>
#include <QStringList>

namespace ToziJix2 {

// The index of the element of a control array whose DataField equals the name without regard to
// case; -1 when none has it.
int BuscaCampo(const QString &nombre, const QStringList &dataFields);
// Whether a key code ends the entry of a field: Enter (13), Up (38) and Down (40).
bool TeclaSalidaCampo(int codigoTecla);

} // namespace ToziJix2
