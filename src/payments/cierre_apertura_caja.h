#pragma once
// CierreAperturaCaja: the cash box days, one per cash box and operating date (V_MV_CIERRECAJA):
// found or opened, their closing recorded with the thirteen totals by payment means, and those totals
// computed from the sales VAT book, the collections and the entry lines of the date.
//
//   QString caja = QStringLiteral("1");
//   std::int32_t n = 0;
//   CierreAperturaCaja::VerificaApertura(caja, QDate(2024, 3, 15), n);   // caja is "   1" afterwards
//   CierreAperturaCaja::GrabaCierre(caja, QDate(2024, 3, 15), n);
//
// The cash box code is stored right-aligned in four characters; the date is a date value in every
// statement (callers refuse a text that holds no date before calling). Opening and closing run in a
// short transaction under a lock on the cash box and date, so two stations opening the same cash box
// day get one row and one number. Joined to a caller's open transaction, they commit with it.

#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <cstdint>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace CierreAperturaCaja {

// The cash box day number found or opened by the last VerificaApertura or ObtieneIdCierre.
extern std::int32_t IdCierreActual;

struct Totales {
    Moneda TotalVenta, TotalProforma, TotalCob, TotalCobP, TotalGastos, TotalTarjetas, TotalEfectivo, DifCaja,
        TotalEfectivoInformado, TotalOtros, CambioInicial, CambioFinal, TotalOtrosIngresos;
};

// The lock of a cash box day (code as stored) on the connection's open transaction.
void BloqueaDia(ADODB::Connection &cn, const QString &IdCaja, const QDate &Fecha);
// The same lock shared, as a document that enters the cash box day takes it inside its save: many
// such saves go on side by side, and the day's close (which takes BloqueaDia) waits until they end,
// as they wait for it.
void CompartePorDia(ADODB::Connection &cn, const QString &IdCaja, const QDate &Fecha);

// Finds the cash box day of the cash box and date or opens it (the highest number plus one, 1 for
// the first), as the logged-in user in the current business unit. The number goes into IdCierre
// and IdCierreActual; true when there is one. A failure goes to the general error handler (label
// "VerificaApertura"): Retry runs the opening again, any other answer leaves IdCierre as it was.
bool VerificaApertura(QString &IdCaja, const QDate &Fecha, std::int32_t &IdCierre);
// The number of the cash box day, 0 when there is none; also IdCierreActual.
std::int32_t ObtieneIdCierre(QString &IdCaja, const QDate &Fecha);
// When the Z close of the cash box day was recorded: none when the cash box and date have no cash
// box day or their day had no Z. The code is taken as typed or as stored. Raises ErrorVB when the
// query fails.
std::optional<QDateTime> CierreZDelDia(const QString &IdCaja, const QDate &Fecha);
// Records the closing: the server's time, the logged-in user and the thirteen totals, in one
// transaction under the day's lock. Nothing when the cash box day does not exist (false, IdCierre
// kept). A failure undoes the whole closing, is told to the operator and gives false.
bool GrabaCierre(QString &IdCaja, const QDate &Fecha, std::int32_t &IdCierre);
// The thirteen totals of the cash box and date; IdCaja is handed back right-aligned. Raises ErrorVB
// when a query fails.
Totales ObtieneTotalesCierre(QString &IdCaja, const QDate &Fecha);
// The declared cash: of the cash box day, or of every cash box of the date when IdCaja is empty.
Moneda ObtieneEfectivoInformado(const QString &IdCaja, const QDate &Fecha);
// The opening float: of the cash box day, or of the first cash box day of the date when IdCaja is
// empty.
Moneda ObtieneCambioInicial(const QString &IdCaja, const QDate &Fecha);

} // namespace CierreAperturaCaja
