#pragma once
// fh: a date and time written as its numbers, for the tables of cases of the platform tests.

#include <QDateTime>

namespace prueba {

inline QDateTime fh(int a, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(a, m, d), QTime(h, mi, s, ms));
}

} // namespace prueba
