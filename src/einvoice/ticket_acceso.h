#pragma once
// The tax agency's access ticket, kept in the company database so every user and workstation that
// signs with one certificate reuses it while it lasts: one row of TA_TICKETS_ACCESO_FE per ticket
// name (CUIT digits, environment and service: "20123456789_HOMO.xml") and certificate (the SHA-256 of
// its DER bytes), the ticket enciphered under the installation key. A login runs under a lock on that
// row, so two workstations never log in at once for one certificate (the agency refuses a second
// login while a ticket is valid): the second waits, then finds the first one's ticket.
//
//   const ClaveTicket clave{NombreTicket(cuit, homologacion, false), HuellaCertificado(crt)};
//   const QString ticket = TicketVigente(cn, clave, vigente, [&] { return wsaa->LoginCMS(cms); });

#include <functional>
#include <QString>

namespace ADODB {
class Connection;
}

namespace ModFacturacionElectronica {

struct ClaveTicket {
    QString nombre;
    QString huella;
};

// "<digits>.xml", "<digits>_HOMO.xml", "<digits>_EX.xml" or "<digits>_HOMO_EX.xml".
QString NombreTicket(const QString &cuitDigitos, bool homologacion, bool exportacion);
// The SHA-256 of the certificate's DER bytes, in lower-case hex; "" when the file is not a PEM
// certificate.
QString HuellaCertificado(const QString &crt);

// The stored ticket (its first line), deciphered; "" when there is none or it cannot be deciphered.
QString LeeTicket(ADODB::Connection &cn, const ClaveTicket &clave);
// The ticket to use: the stored one when vigente says it still serves; otherwise, under the row's
// lock, the stored one again (another workstation may have logged in meanwhile) and, when that does
// not serve either, login()'s ticket, stored when it is not empty. The login's failures pass to the
// caller (nothing is stored).
QString TicketVigente(ADODB::Connection &cn, const ClaveTicket &clave,
                      const std::function<bool(const QString &)> &vigente,
                      const std::function<QString()> &login);
// Deletes the stored ticket (a request interrupted by an error).
void BorraTicket(ADODB::Connection &cn, const ClaveTicket &clave);

} // namespace ModFacturacionElectronica
