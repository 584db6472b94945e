#pragma once
// The clock of the program. Everything that needs the time of day asks here, so tests can run on a
// fake clock that stands still until they move it.

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

namespace Reloj {

// The local date and time: the real clock, or the fake one while it is in use.
QDateTime ahora();
QDate hoy();
// Waits ms milliseconds letting pending Qt events run. On the fake clock the time moves on by ms at
// once and pending events run once.
void esperar(int ms);

// Switches to a fake clock that reads inicio until it is moved.
void usarFalso(const QDateTime &inicio);
// Moves the fake clock on (no effect on the real clock).
void avanzar(qint64 ms);
void usarReal();
bool esFalso();

} // namespace Reloj
