#pragma once
// Small pieces the sources of the database object share: the line break of its messages and letting
// the interface breathe while it waits.

#include <QCoreApplication>
#include <QString>

namespace DbDllComun {

inline const QString CRLF = QStringLiteral("\r\n");

// Lets pending events run, when there is an application to run them.
inline void atenderEventos()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Lets the window repaint and the timers and queued calls run, but leaves the user's keys and
// mouse for when the handler that is working returns. A read runs inside a handler: the focus
// change of a mouse press, for one, validates the box it leaves before the press reaches the
// button, and a release taken in there would reach the button before its press and be lost.
inline void atenderEventosSinEntrada()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace DbDllComun
