#pragma once
// The first steps of every request to the tax agency (the CAE request of a domestic or an export
// voucher, and the numbering check): the clients are created, the electronic-invoicing settings read,
// the issuer's CUIT, certificate and key chosen (from the business unit or from the settings), the
// test or production environment chosen, the access ticket obtained (the one kept in the company
// database while it lasts, else a login), the voucher client connected and the service's status
// asked. Each step adds its line to the message window. A failure ends the request with an answer
// whose Mensaje says why; the request itself then goes on with the voucher client.
//
//   clsCpteElect cpte = ...;
//   InicioSolicitud inicio = ModFacturacionElectronica::IniciaSolicitudCAE(cpte, gUnidadNegocio, false);
//   if (!inicio.conectado) return inicio.respuesta;     // Mensaje: the reason
//   inicio.wsfe->CompUltimoAutorizado(tipo, cpte.Sucursal) ...

#include "einvoice/componentes_afip.h"
#include "einvoice/registros_cpte.h"
#include "einvoice/ticket_acceso.h"

#include <memory>

namespace ModFacturacionElectronica {

// The export switch: requests go to the export service. Off at start; nothing turns it on yet.
extern bool gExportacion;

struct InicioSolicitud {
    ResCpteEleC respuesta;          // success false and Mensaje set when a step failed
    bool conectado = false;         // every step ran: the voucher client is connected
    std::shared_ptr<WSAA> wsaa;     // the access-ticket client of the road
    std::shared_ptr<WSFEv1> wsfe;   // domestic road
    std::shared_ptr<WSFEXv1> wsfex; // export road
    QString cuit;                   // the CUIT digits
    bool homologacion = false;      // the test environment
    ClaveTicket ticket;             // where the access ticket is kept
};

// The domestic road's first steps (with the export switch on: the export road's, with an empty
// business unit).
InicioSolicitud IniciaSolicitudCAE(clsCpteElect &cpte, const QString &UnidadNegocio, bool SoloConsulta);
// The export road's first steps.
InicioSolicitud IniciaSolicitudCAEExportacion(clsCpteElect &cpte, const QString &UnidadNegocio,
                                              bool SoloConsulta);

// The export voucher service's addresses (production and test).
inline constexpr const char *UrlWSFEXProduccion = "https://servicios1.afip.gov.ar/wsfexv1/service.asmx?WSDL";
inline constexpr const char *UrlWSFEXHomologacion = "https://wswhomo.afip.gov.ar/WSFEXv1/service.asmx?WSDL";

} // namespace ModFacturacionElectronica
