#pragma once
// The published interface of the tax agency's services as this agency checks it: for each
// operation of the login (LoginCms), the domestic voucher service (WSFEv1) and the export voucher
// service (WSFEXv1) the elements of its request, in their sequence, with their kind (text, whole
// number of a width, decimal, or a group of elements) and whether the service requires them. A
// request that the service could not read (an unknown element, one out of its place, a required
// one missing, a number that is not one) is answered as the service answers it: a SOAP fault.
//
//   const QString falla = agencia::interfaz::verificar(operacion, agencia::interfaz::Servicio::Facturas);
//   if (!falla.isEmpty()) return "FAULT:" + falla.toStdString();

#include "einvoice/soap_afip.h"

#include <QString>

namespace agencia::interfaz {

enum class Servicio { Ingreso, Facturas, Exportacion };

// "" when the operation's request follows the service's interface; else the service's fault text
// naming the element at fault. An operation the service does not have is a fault too.
QString verificar(const SoapAFIP::Elemento &operacion, Servicio servicio);

} // namespace agencia::interfaz
