#pragma once
// ModSolicitudCredito: a sales document saved as a credit application, paid in instalments. After the
// sale's commit the save command hands over the instalment count, the document's identifier and its
// type; the count is stored on the document (ADICIONALDMD) and each instalment becomes a voucher of
// type "SC": an accounting entry of two lines in MV_ASIENTOS, the customer debited and the account of
// the setting "CtaSolicitudCredito" credited, dated on the instalment's due date (30, 60, 90 ... days
// after the document's FECHAESTFIN).
//
//   ModSolicitudCredito::GeneraSolicitudCredito(3, QStringLiteral("000100000042B"), QStringLiteral("FC"));
//
// The count and every voucher are written in one transaction: each voucher's book number (under the
// lock of the "SC" books) and entry number (under the lock of its month, period and register type),
// its lines and the book's counter. Any refusal rolls it all back and is shown ("Aviso al Usuario",
// critical); the sale stands. Every value reaches the database bound.

#include "platform/moneda.h"
#include "sales/escritura/operador_grabacion.h"

#include <cstdint>
#include <QList>
#include <QString>

namespace ModSolicitudCredito {

// A failure is told to `operador`.
void GeneraSolicitudCredito(std::int16_t Cuotas, const QString &IdComprobante, const QString &TC,
                            Ventas::OperadorGrabacion &operador = Ventas::operadorSinFormulario());

// The instalment amounts of a total: the total divided by the count, rounded half to even to four
// decimals; the last takes what is left, so they add up to the total. Empty for a count below 1.
QList<Moneda> ImportesCuotas(Moneda Total, int Cuotas);

} // namespace ModSolicitudCredito
