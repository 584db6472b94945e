#pragma once
// The maintenance schedule of a piece of equipment (V_MA_MANTENIMIENTOS) that follows a plan of
// numbered steps (MA_PROGRAMACION_MANTENIMIENTO): recording the maintenance a closed work order did
// (hour-meter reading, day, the plan step that applied and its text) and projecting the next three
// maintenances of the plan as three dates with their texts.
//
//   ABM_Varios::RegistraMantenimiento(QStringLiteral("EQ-0001"), QStringLiteral("10/06/2024"), 150,
//                                     false, texto);
//
// A step is a range step when HsDesde and HsHasta are filled, a mark step when Alas is, a periodic
// step when CadaHs or CadaMes is; the step values are texts read as the support library's null-safe
// number (a text that is not a number reads as 0). Hours become days at 24 a day, a month of CadaMes
// counts 720 hours. "Today" is the server's day. Dates go in and out as texts of the regional
// settings (day first) and are stored as dates. Equipment codes are compared trimmed and bound as
// values. Nothing is trapped here: a read that fails and a date text that cannot be read raise to
// the caller; a write that fails shows the database's text and the run goes on.

#include <cstdint>
#include <QString>

namespace V_MA_MANT {

// The hours as whole days: the number of the text divided by 24, halves to the even neighbour ("" 0).
QString HorasADias(const QString &Horas);
// True when the three texts are filled and Desde <= Valor <= Hasta as numbers.
bool HorasEnRango(const QString &Desde, const QString &Hasta, const QString &Valor);

} // namespace V_MA_MANT

namespace ABM_Varios {

// Records the maintenance of the equipment closed on FechaCierre (a date text; its time dropped)
// at the reading Lectura: the step that applies (BuscaSecuenciaMantenimiento, TextoUltimo its text
// when none does), the reading, the day, the step's sequence and text; with SoloSecuencia only the
// sequence. The recording is one transaction (or joins the caller's). A reading above 0 then
// projects the schedule.
void RegistraMantenimiento(const QString &Codigo, const QString &FechaCierre, std::int32_t Lectura,
                           bool SoloSecuencia, QString TextoUltimo);
// Projects the next three maintenances of the equipment by its plan (IdMantenimiento; looked up when
// empty) and writes their dates and texts together, in one transaction (or the caller's); dates the
// projection does not reach keep their values. Nothing happens without a plan, without the
// equipment in VT_MANTENIMIENTOS_PRO or without its hours there.
void ActualizaMantenimientoProgramado(const QString &Codigo, QString IdMantenimiento);
// The SECUENCIA of the plan step that applies to the equipment at the reading, and its text in
// TextoPaso: the first step in order whose range holds the reading, or the first periodic step when
// it is due (when it is not: "1" and an empty text), or a mark step the reading reached. "" with
// TextoPaso as it came when no step applies.
QString BuscaSecuenciaMantenimiento(const QString &Codigo, const QString &Lectura, QString &TextoPaso);
// The days to the step of the plan numbered Secuencia (or, without it, to the first periodic step
// after UltimaUsada, then to the first of the plan), with its text and hours; UltimaUsada becomes
// the sequence of the step used. Without any such step: 0 days, no hours, an empty text and
// UltimaUsada as it came.
QString CalculaDiasProximoMantenimiento(const QString &IdMantenimiento, const QString &Secuencia,
                                        QString &TextoPaso, const QString &HorasCorridas,
                                        QString &UltimaUsada, QString &HorasPaso);
// Whether a periodic step is due: the hours from the last date to today reach CadaHs, or else the
// calendar months (the day plays no part) reach CadaMes. False when the reading or the last date is
// empty, or the step has no period.
bool MantenimientoVencido(const QString &Lectura, const QString &FechaUltimo, const QString &CadaHs,
                          const QString &CadaMes);

} // namespace ABM_Varios
