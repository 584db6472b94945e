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

} // namespace DbDllComun
