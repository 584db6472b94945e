#pragma once
// Key codes of the forms' key events (the run time's vbKey values) that handlers compare against.

#include <QtCore/qnamespace.h>

namespace TeclasVB {

inline constexpr int TeclaRetroceso = 8;
inline constexpr int TeclaTab = 9;
inline constexpr int TeclaEnter = 13;
inline constexpr int TeclaShift = 16;
inline constexpr int TeclaControl = 17;
inline constexpr int TeclaAlt = 18;
inline constexpr int TeclaEscape = 27;
inline constexpr int TeclaEspacio = 32;
inline constexpr int TeclaRePag = 33;
inline constexpr int TeclaAvPag = 34;
inline constexpr int TeclaFin = 35;
inline constexpr int TeclaInicio = 36;
inline constexpr int TeclaIzquierda = 37;
inline constexpr int TeclaArriba = 38;
inline constexpr int TeclaDerecha = 39;
inline constexpr int TeclaAbajo = 40;
inline constexpr int TeclaInsert = 45;
inline constexpr int TeclaSupr = 46;
inline constexpr int TeclaF1 = 112;
inline constexpr int TeclaF2 = 113;
inline constexpr int TeclaF3 = 114;
inline constexpr int TeclaF4 = 115;
inline constexpr int TeclaF5 = 116;
inline constexpr int TeclaF6 = 117;
inline constexpr int TeclaF7 = 118;
inline constexpr int TeclaF8 = 119;
inline constexpr int TeclaF9 = 120;
inline constexpr int TeclaF10 = 121;
inline constexpr int TeclaF11 = 122;
inline constexpr int TeclaF12 = 123;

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

// The key code of a Qt key as a key handler reads it: letters 65-90 whatever the case, digits 48-57
// (96-105 on the keypad), F1-F24 112-135, Backspace 8, Tab 9 (Shift+Tab too), Enter 13 (either key),
// Shift 16, Control 17, Alt 18, Escape 27, Space 32, Page Up 33, Page Down 34, End 35, Home 36, the
// arrows 37-40, Insert 45 and Delete 46. Every other key is 0: a punctuation key's Qt code is its
// character's, and read as a key code "." would be Delete, "-" Insert and "(" the down arrow.
//   Codigo(Qt::Key_A) == 65; Codigo(Qt::Key_5, Qt::KeypadModifier) == 101; Codigo(Qt::Key_Period) == 0
constexpr int Codigo(int teclaQt, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z)
        return teclaQt;
    if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9)
        return (modificadores & Qt::KeypadModifier) ? 96 + (teclaQt - Qt::Key_0) : teclaQt;
    if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F24)
        return TeclaF1 + (teclaQt - Qt::Key_F1);
    switch (teclaQt) {
    case Qt::Key_Backspace:
        return TeclaRetroceso;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return TeclaTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TeclaEnter;
    case Qt::Key_Shift:
        return TeclaShift;
    case Qt::Key_Control:
        return TeclaControl;
    case Qt::Key_Alt:
        return TeclaAlt;
    case Qt::Key_Escape:
        return TeclaEscape;
    case Qt::Key_Space:
        return TeclaEspacio;
    case Qt::Key_PageUp:
        return TeclaRePag;
    case Qt::Key_PageDown:
        return TeclaAvPag;
    case Qt::Key_End:
        return TeclaFin;
    case Qt::Key_Home:
        return TeclaInicio;
    case Qt::Key_Left:
        return TeclaIzquierda;
    case Qt::Key_Up:
        return TeclaArriba;
    case Qt::Key_Right:
        return TeclaDerecha;
    case Qt::Key_Down:
        return TeclaAbajo;
    case Qt::Key_Insert:
        return TeclaInsert;
    case Qt::Key_Delete:
        return TeclaSupr;
    default:
        return 0;
    }
}

} // namespace TeclasVB
