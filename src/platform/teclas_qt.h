#pragma once
// The state of the modifier keys of a Qt key event as the forms' key handlers read it.

#include <QKeyEvent>

// Shift 1, Ctrl 2, Alt 4.
inline int EstadoShiftVB(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}
