#pragma once
// ToziJix2 on a form's fields: the field finder by DataField, the one field-exit key test that
// the grid editors, the header fields and the form's key handler share, and the busy pointer.
//
//   int i = ToziJix2::BuscaCampo(QStringLiteral("sucursal"), dataFields); // finds "SUCURSAL"
//   {
//       ToziJix2::ConPunteroOcupado ocupado; // the hourglass until the end of the block
//       ...long loop...
//   }

#include <QString>
#include <QStringList>

namespace ToziJix2 {

// The index of the element of a control array whose DataField equals the name without regard to
// case; -1 when none has it.
int BuscaCampo(const QString &nombre, const QStringList &dataFields);
// Whether a key code ends the entry of a field: Enter (13), Up (38) and Down (40).
bool TeclaSalidaCampo(int codigoTecla);

// The busy pointer: shown while at least one caller keeps it on (calls nest; an "off" without an
// "on" does nothing). The program installs what shows it (platform_ui); without it only the count
// is kept. A hook of the program ("ToziJix2::MuestraPunteroOcupado"): missing once hooks are
// required, turning the pointer on is an error.
void PunteroOcupado(bool encendido);
bool PunteroOcupadoActivo();
using MuestraPunteroOcupado = void (*)(bool ocupado);
void fijarMuestraPunteroOcupado(MuestraPunteroOcupado muestra);
// On for the life of the object, off after it, also when an error leaves the block.
class ConPunteroOcupado {
public:
    ConPunteroOcupado() { PunteroOcupado(true); }
    ~ConPunteroOcupado() { PunteroOcupado(false); }
    ConPunteroOcupado(const ConPunteroOcupado &) = delete;
    ConPunteroOcupado &operator=(const ConPunteroOcupado &) = delete;
};

} // namespace ToziJix2
