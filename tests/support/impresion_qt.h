#pragma once
// PrintTo: QString in test failure messages, as its text between quotes.

#include <ostream>
#include <QString>

inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
