#pragma once
// Running a routine of the data layer with an error trap step by step, on the one trap of the
// system (ModGlobal::TrampaErrores): when a step raises, the routine's handler decides whether that
// step runs again, the routine goes on with the next step, or it ends with what it holds.

#include "platform/trampa.h"

#include <cstddef>
#include <functional>
#include <initializer_list>

namespace PasosDB {

enum class Reaccion { Repetir, Seguir, Terminar };

// A step returns false to end the routine there (a normal early end).
using Paso = std::function<bool()>;
using Manejador = std::function<Reaccion(const ErrorVB &error, std::size_t paso)>;

// Runs the steps in order. True when the routine went through its last step; false when a step
// ended it or the handler answered Terminar.
inline bool correr(std::initializer_list<Paso> pasos, const Manejador &alFallar)
{
    std::size_t actual = 0;
    ModGlobal::TrampaErrores trampa(std::nullopt, [&](const ErrorVB &e, const std::optional<QString> &) {
        switch (alFallar(e, actual)) {
        case Reaccion::Repetir:
            return 4;
        case Reaccion::Seguir:
            return 5;
        case Reaccion::Terminar:
            break;
        }
        return 3;
    });
    for (const Paso &p : pasos) {
        bool sigue = true;
        trampa.paso([&] { sigue = p(); });
        if (trampa.abandonada() || !sigue)
            return false;
        ++actual;
    }
    return true;
}

// The reaction to a button of the error dialogs: Retry runs the step again, Ignore goes on, any
// other answer ends the routine.
inline Reaccion segunBoton(int boton)
{
    return boton == 4 ? Reaccion::Repetir : boton == 5 ? Reaccion::Seguir : Reaccion::Terminar;
}

} // namespace PasosDB
