#pragma once
// The operating date of a point of sale, without windows: the proposal with its day row, the date
// rules with their refusals and warnings, and the window's three members that last the whole run.
// The window FrmFhOperativa (payments/frmfhoperativa.h) calls these; the accepted date goes into
// Ventas::gFechaOperativa through the window's opener.
//
//   const QDate propuesta = FechaOperativa::UltimaFecha();   // writes the open day row when missing
//   if (FechaOperativa::ValidaFhOperativa(QStringLiteral("15/03/2024"))) ...
//
// Day rows (V_MV_COMANDACAB, one per operating day) are matched and written with the date as a date
// value. The row of a new day is inserted in its own short transaction under a lock on the date, so
// two stations proposing the same day leave one row.

#include <functional>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace FechaOperativa {

// The window's members that keep their values while the window is unloaded and loaded again, for as
// long as the program runs.
struct EstadoVentana {
    bool rechazada = false; // the checks refused the date; read and cleared by the handlers
    bool aceptada = false;  // a date was accepted in the window; never cleared
    int indiceFoco = 0;     // the text box that last got the focus
};
EstadoVentana &estadoVentana();

// The date a typed text holds (dd/mm/yyyy, dd/mm/yy or ISO); nullopt for a text that holds no date.
std::optional<QDate> fechaDeTexto(const QString &texto);

// The proposed operating date: the last day of a ticket, ticket-invoice, proforma or invoice (the
// server's day when there is none), the next day when that one is closed (once); its open day row is
// inserted when missing. A row that cannot be written is told to the operator and the proposal is
// still given. Read failures raise ErrorVB.
QDate UltimaFecha();

// Inserts the open day row of `dia` unless a row of that day exists, in its own transaction under a
// lock on the date. True when it inserted. Raises ErrorVB when it cannot.
bool AseguraDiaAbierto(const QDate &dia);

// Hour boundaries crossed from `desde` to `hasta`, as a calendar difference in hours.
long long horasCruzadas(const QDateTime &desde, const QDateTime &hasta);

// The date rules on a text that holds a date: the closed sales period (CIERREVADOZA) and a closed day
// refuse it (false, with their message, estadoVentana().rechazada set); an earlier open day and a
// cash close older than 24 hours only warn. A read that fails is told and refuses the date.
bool ValidaFhOperativa(const QString &texto);

// The end of the program when the window closes without a date ever accepted: the closing routine,
// then the end of the event loop. The program installs it (hook "FechaOperativa::finDelPrograma");
// tests record it. Returns the one installed before.
using FinDelPrograma = std::function<void()>;
FinDelPrograma fijarFinDelPrograma(FinDelPrograma fin);
void TerminarPrograma();

} // namespace FechaOperativa
