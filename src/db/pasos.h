#pragma once
// Running a routine with an error trap step by step: when a step raises, the routine's handler
// decides whether that step runs again, the routine goes on with the next step, or it ends with
// what it holds. Only run-time errors (ErrorVB) are trapped.

#include "platform/errorvb.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace PasosDB {

enum class Reaccion { Repetir, Seguir, Terminar };

// A step returns false to end the routine there (a normal early end).
using Paso = std::function<bool()>;
using Manejador = std::function<Reaccion(const ErrorVB &error, std::size_t paso)>;

// Runs the steps in order. True when the routine went through its last step; false when a step
// ended it or the handler answered Terminar.
inline bool correr(std::initializer_list<Paso> lista, const Manejador &alFallar)
{
    const std::vector<Paso> pasos(lista);
    std::size_t i = 0;
    while (i < pasos.size()) {
        try {
            if (!pasos[i]())
                return false;
            ++i;
        } catch (const ErrorVB &e) {
            switch (alFallar(e, i)) {
            case Reaccion::Repetir:
                break;
            case Reaccion::Seguir:
                ++i;
                break;
            case Reaccion::Terminar:
                return false;
            }
        }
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
