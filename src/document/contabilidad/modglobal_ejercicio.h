#pragma once
// ModGlobal::ObtienePeriodoEjercicio: the fiscal period of a date, from the company's fiscal years
// (MV_EJERCICIOS: first day, last day and period of each).
//
//   const int periodo = ModGlobal::ObtienePeriodoEjercicio(QStringLiteral("15/04/2026"));
//   // the Periodo of the year from 01/01/2026 to 31/12/2026; 1 when no year holds the date
//
// The date is read as the operator types it, day first (dd/mm/yyyy); both bounds of a year belong
// to it. A text that is no date, or a date outside every year, gives 1, and *SinFila (when given)
// tells that case apart: true when no fiscal year holds the date. The date reaches the database as a
// bound value. A failed read raises ErrorVB.

#include <QString>

namespace ModGlobal {

int ObtienePeriodoEjercicio(const QString &fecha, bool *SinFila = nullptr);

} // namespace ModGlobal
