#pragma once
// Discount coupons after a sale (ModPuntos). With "USA_CUPONES_DESCUENTO" exactly "SI", a stored
// document of an active campaign whose dates hold its date and one of whose brackets holds its
// amount (and, unless the campaign is for every document, that lists one of the document's article
// groups or articles) gets the bracket's number of coupons. Each coupon is registered in one
// transaction of its own (a numbered campaign's draw number taken and its counter advanced under
// the campaign row's lock, the coupon row with its random control number and bar code, the user's
// print-table row) and printed after the commit with the campaign's report template, to the
// campaign's printer or, for a test print, to the preview. One action-log row ("CUPO") records the
// count. A coupon that cannot be registered is not printed and the operator is told; a print that
// fails is told and its coupon stays.
//
//   ModPuntos::ImprimeCuponesDescuento(QStringLiteral("FC"), QStringLiteral("000300000012B"), false);
//
//   coupon 305, point of sale "0001", control 4711   -> bar code "0000030514711"
//   coupon 1234, point of sale "0012", control 99999999 -> "12341299999999" (never cut to a number)

#include "sales/escritura/operador_grabacion.h"

#include <cstdint>
#include <optional>
#include <QString>

namespace ModPuntos {

// The campaign found for a document.
struct Campania {
    std::int64_t id = 0;
    int cantidad = 0; // coupons due
    QString ruta_formulario;
    int opcion = 0; // 2: numbered
    QString impresora;
};

// The failures are told to `operador`.
void ImprimeCuponesDescuento(const QString &TC, const QString &IdComprobante, bool Prueba,
                             Ventas::OperadorGrabacion &operador = Ventas::operadorSinFormulario());

// The first campaign row (in the database's order) that applies to the stored document; none when
// no row does, or a numbered campaign has no draw number left for it.
std::optional<Campania> BuscaCampania(const QString &TC, const QString &IdComprobante);

// Registers one coupon in its own transaction and gives its identifier; none when a numbered
// campaign has no draw number left. Raises ErrorVB when the database refuses it (nothing stays).
std::optional<std::int64_t> RegistraCupon(const Campania &c, const QString &Sucursal, bool Prueba);

// The coupon's bar code: identifier, point of sale as a number and control number, joined as
// digits and padded with zeros on the left to 13.
QString CodigoBarraCupon(std::int64_t IdCupon, const QString &Sucursal, std::int64_t Control);

// The company logo ("LOGOEMPRESA" of TA_LOGOS) copied into the campaign's `logo`; a missing file
// leaves it as it was.
void ActualizaLogoCampania(std::int64_t IdCampania);

void RegistraAccionCupones(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                           const QString &TipoAccion, const QString &NumeroAsiento, const QString &Periodo);

} // namespace ModPuntos
