#pragma once
// The domestic invoice the e-invoice tests and benchmarks send to the loopback agency.
#include "einvoice/registros_cpte.h"
#include "platform/moneda.h"

namespace prueba {

// The domestic invoice A the request tests send: 0002-00000042 of 20/04/2025 in pesos to a customer
// with a CUIT (document type "1", registered for VAT), 100 taxed at 21 %.
inline clsCpteElect facturaDePrueba()
{
    clsCpteElect c;
    c.TC = QStringLiteral("FC");
    c.Sucursal = QStringLiteral("0002");
    c.Numero = QStringLiteral("00000042");
    c.Letra = QStringLiteral("A");
    c.concepto = 1;
    c.idMonedaAFIP = QStringLiteral("PES");
    c.cotizacionMonedaAFIP = QStringLiteral("1.000");
    c.tipoDocCliente = QStringLiteral("1");
    c.nroDocCliente = QStringLiteral("30-71234567-1");
    c.fechaComprobante = QStringLiteral("20250420");
    c.importeNetoGravado = Moneda(100);
    c.importeNetoGravadoBI1 = Moneda(100);
    c.importeIva1 = Moneda(21);
    c.AlicIva1 = Moneda(21);
    c.importeTotal = Moneda(121);
    c.CondIVACliente = QStringLiteral("1");
    return c;
}

} // namespace prueba
