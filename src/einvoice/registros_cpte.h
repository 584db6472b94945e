#pragma once
// The two records of one authorisation request to the tax agency: the request clsCpteElect (one
// electronic voucher: its identity, the customer's identity document, dates, currency, amounts by
// VAT rate, taxes, the associated voucher, the MiPyME credit-invoice data and the export data) and
// its answer ResCpteEleC. Plain data: a new record has every text empty, every number zero and every
// flag false. The sender creates the request and passes it by reference to the road, which may
// write into it; the road creates the answer and returns it.
//
//   clsCpteElect cpte;
//   cpte.TC = QStringLiteral("FC");
//   cpte.Letra = QStringLiteral("A");
//   cpte.importeTotal = Moneda::desdeTexto(QStringLiteral("1210"));
//   ResCpteEleC res = ModFacturacionElectronica::SolicitaCAE(cpte, ...);
//   if (res.success) ... res.Cae, res.vtoCae ... else ... res.Mensaje ...

#include "platform/moneda.h"

#include <cstdint>
#include <QString>

// The request, fields in the order the roads list them.
struct clsCpteElect {
    bool pEsMiPyMEsFCE = false;             // a MiPyME credit invoice or one of its notes
    QString CbuEmisor;                      // the issuer's CBU (MiPyME invoice)
    QString CbuAliasEmisor;                 // the issuer's CBU alias
    QString TC;                             // document-type code ("FC", "NC", "ND" ...)
    QString Sucursal;                       // point of sale, four digits
    QString Numero;                         // voucher number, eight digits
    QString Letra;                          // invoice letter ("A", "B", "C", "M", "E")
    QString TCAplicacion;                   // the associated voucher's type code
    QString SucursalAplicacion;             // its point of sale
    QString NumeroAplicacion;               // its number
    QString FechaAplicacion;                // its date, "YYYYMMDD"
    bool AplicacionMiPymeRechazado = false; // the note annuls a rejected MiPyME credit invoice
    QString SistemaDeTransmisionMiPymeFCE;  // "SCA" or "ADC"
    std::int16_t concepto = 0;              // 1 products, 2 services, 3 both
    QString idMonedaAFIP;                   // the tax agency's currency code ("PES", "DOL")
    QString cotizacionMonedaAFIP;           // exchange rate text
    QString tipoDocCliente;                 // the customer's identity-document type, system's code
    QString nroDocCliente;                  // the customer's identity-document number
    QString fechaComprobante;               // "YYYYMMDD"
    QString fechaVencimientoPago;           // "YYYYMMDD"
    QString fechaServicioDesde;             // "YYYYMMDD"
    QString fechaServicioHasta;             // "YYYYMMDD"
    Moneda importeNetoGravado;
    Moneda importeNetoNoGravado;
    Moneda importeNetoGravadoBI1; // VAT rate 1: base, VAT and rate (21 means 21 %)
    Moneda importeIva1;
    Moneda AlicIva1;
    Moneda importeNetoGravadoBI2;
    Moneda importeIva2;
    Moneda AlicIva2;
    Moneda importeNetoGravadoBI3;
    Moneda importeIva3;
    Moneda AlicIva3;
    Moneda importeNetoGravadoBI4; // the surcharge VAT rate
    Moneda importeIva4;
    Moneda AlicIva4;
    Moneda importePercepciones;         // gross-income perception, province of Buenos Aires
    Moneda importePercepcionesElegible; // gross-income perception, City of Buenos Aires
    Moneda importePercepcionesIVA;
    Moneda importeImpuestosInternos;
    Moneda importeImpuestoCombustibles; // the fuel tax (ITC), a national tax
    Moneda importeTributos;
    Moneda importeOperacionesExentas;
    Moneda importeTotal;
    QString CondIVACliente;   // the customer's VAT condition, system's code
    Moneda tipoExportacion;   // the tax agency's export type
    QString permisoExistente; // export permit (no road reads it)
    Moneda paisDestino;       // destination country, the tax agency's code
    QString NombreCliente;
    QString cuitPaisCliente;
    QString domicilioCliente;
    QString idImpositivo;
    QString incoterm;
    QString nombrePaisDestino;     // no road reads it
    QString nombreTipoExportacion; // no road reads it
    QString fechaPagoExportacion;
    QString itemsFactura; // export lines: each item followed by "@", seven fields separated by "|"
};

// The answer. One never filled reads as a failure with an empty message.
struct ResCpteEleC {
    bool success = false; // the road reached its successful end (a CAE came back)
    QString Mensaje;      // empty on success, else the reason
    QString DetalleError; // after a failure, the whole text of the message window
    QString Cae;
    QString vtoCae;       // the CAE's due date, as the service gives it
    QString UltimoNumero; // the last number the tax agency authorised, decimal digits
};
