#pragma once
// The progress notice as code without windows reaches it: the operations of the program's one notice
// (Dll_Display on gDisplay: CartelInicio, CartelMostrar, CartelCerrar) behind a holder. util_ui
// installs the window's notice (UtilUi::instalar); until then, and in tests that install none, the
// notice does nothing and never reports a cancel. In the program, which requires its hooks, reaching
// the notice while none is installed is an error naming the hook "AvisosProgreso::aviso".

#include "platform/valor.h"

#include <memory>
#include <optional>
#include <QString>

class AvisoProgreso {
public:
    virtual ~AvisoProgreso() = default;
    virtual void CartelInicio(const QString &Titulo, bool PermiteCancelar) = 0;
    // Writes the lines given (a line left out keeps its text), sets Cancelado and lets the interface
    // run pending events once.
    virtual void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1 = std::nullopt,
                               const std::optional<Valor> &Linea2 = std::nullopt,
                               const std::optional<Valor> &Linea3 = std::nullopt) = 0;
    virtual void CartelCerrar() = 0;
};

namespace AvisosProgreso {
// The notice in use: the installed one, or one that does nothing.
AvisoProgreso &actual();
// Installs a notice (nullptr: the one that does nothing) and returns the one installed before.
std::unique_ptr<AvisoProgreso> instalar(std::unique_ptr<AvisoProgreso> nuevo);
} // namespace AvisosProgreso
