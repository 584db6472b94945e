#pragma once
// Key codes of the forms' key events (the run time's vbKey values) that handlers compare against.

#include <QtCore/qnamespace.h>

namespace TeclasVB {

inline constexpr int TeclaEnter = 13;
inline constexpr int TeclaEscape = 27;
inline constexpr int TeclaArriba = 38;
inline constexpr int TeclaAbajo = 40;

// The code of a field's moving keys for a Qt key: Enter (either key), Up and Down; 0 for any other.
constexpr int DeMovimiento(int teclaQt)
{
    switch (teclaQt) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TeclaEnter;
    case Qt::Key_Up:
        return TeclaArriba;
    case Qt::Key_Down:
        return TeclaAbajo;
    default:
        return 0;
    }
}

} // namespace TeclasVB
