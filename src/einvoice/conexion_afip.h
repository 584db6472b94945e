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
//   InicioSolicitud inicio;
//   inicio.plazo = std::chrono::steady_clock::now() + limite;
//   ModFacturacionElectronica::IniciaSolicitudCAE(inicio, cpte, gUnidadNegocio, false, trampa);
//   if (!inicio.conectado) ...                           // inicio.respuesta.Mensaje: the reason
//   inicio.wsfe->CompUltimoAutorizado(tipo, cpte.Sucursal) ...

#include "einvoice/componentes_afip.h"
#include "einvoice/registros_cpte.h"
#include "einvoice/ticket_acceso.h"
#include "platform/trampa.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ModFacturacionElectronica {

// The export switch: requests go to the export service. Off at start; SolicitaCAE turns it on for
// the request of an export voucher (letter "E"), and back off after it.
extern bool gExportacion;

struct InicioSolicitud {
    ResCpteEleC respuesta;          // success false and Mensaje set when a step ended the request
    bool conectado = false;         // the steps ran to their end: the voucher client is connected
    bool terminado = false;         // a step ended the request (respuesta.Mensaje says why)
    std::shared_ptr<WSAA> wsaa;     // the access-ticket client of the road
    std::shared_ptr<WSFEv1> wsfe;   // domestic road
    std::shared_ptr<WSFEXv1> wsfex; // export road
    QString cuitElegido;            // the CUIT as the unit or the settings hold it
    QString cuit;                   // its digits
    QString certificado, clave;     // the certificate and key files
    bool homologacion = false;      // the test environment
    ClaveTicket ticket;             // where the access ticket is kept
    QString ticketTexto;            // the ticket in use, and its token and sign
    QString token, sign;
    bool soloTicket = false; // set by the caller: the steps end once the ticket is obtained
    // The ticket step ended the request because this workstation cannot read the stored ticket or
    // keep a new one: it lacks a usable installation key (respuesta.Mensaje names its file).
    bool sinClaveInstalacion = false;
    // The ticket step as the request ran it, to run again when the agency refuses the token (the
    // refused ticket given): it sets ticketTexto, token and sign; false when the login failed (the
    // request ended with its text).
    std::function<bool(InicioSolicitud &, const QString &rechazado)> ingreso;
    QString archivoLog; // the export road's log file
    // Set by the caller: every call to the services is done by then (the clients' Plazo).
    std::optional<std::chrono::steady_clock::time_point> plazo;

    // Ends the request with a failure text.
    void termina(const QString &mensaje)
    {
        respuesta.success = false;
        respuesta.Mensaje = mensaje;
        terminado = true;
    }
};

// The domestic road's first steps into r (with the export switch on: the export road's, with an
// empty business unit), each one a step of the road's error trap: a run-time error goes to its
// handler, whose answer runs the step again, goes on with the next one or leaves the request.
void IniciaSolicitudCAE(InicioSolicitud &r, clsCpteElect &cpte, const QString &UnidadNegocio,
                        bool SoloConsulta, ModGlobal::TrampaErrores &trampa);
void IniciaSolicitudCAEExportacion(InicioSolicitud &r, clsCpteElect &cpte, const QString &UnidadNegocio,
                                   bool SoloConsulta, ModGlobal::TrampaErrores &trampa);
// The same steps alone: a run-time error ends them with its text. The kept ticket stays: a ticket
// is given up only when the agency refuses its token (ReingresaTicket).
InicioSolicitud IniciaSolicitudCAE(clsCpteElect &cpte, const QString &UnidadNegocio, bool SoloConsulta);

// The issuer's CUIT digits a request of that business unit signs with (the unit's, else the
// settings' WSFE_CUIT, else CUIT).
QString CuitEmisor(const QString &UnidadNegocio);

// The agency refused the token of the request's ticket (error 600, a ticket it no longer takes,
// for instance after the clocks drifted apart): the ticket is given up, a new login made (unless
// another workstation stored a new ticket meanwhile) and the voucher client given its token and
// sign. False when no new ticket came (the request then ended with the login's failure).
bool ReingresaTicket(InicioSolicitud &r);

// The export voucher service's built-in addresses (production and test), where the setting
// WSFEX_URL names none.
inline constexpr const char *UrlWSFEXProduccion = "https://servicios1.afip.gov.ar/wsfexv1/service.asmx?WSDL";
inline constexpr const char *UrlWSFEXHomologacion = "https://wswhomo.afip.gov.ar/WSFEXv1/service.asmx?WSDL";

} // namespace ModFacturacionElectronica
