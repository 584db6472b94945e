#pragma once
// The tax agency's access ticket, kept in the company database so every user and workstation that
// signs with one certificate reuses it while it lasts: one row of TA_TICKETS_ACCESO_FE per ticket
// name (CUIT digits, environment and service: "20123456789_HOMO.xml") and certificate (the SHA-256 of
// its DER bytes), the ticket enciphered under the installation key. A login runs under a lock on that
// row, so two workstations never log in at once for one certificate (the agency refuses a second
// login while a ticket is valid): the second waits, then finds the first one's ticket.
//
// A new ticket is committed at once, whatever becomes of the transaction the request runs in: a
// save rolled back after the login must not take the ticket with it (the agency would refuse every
// login until that ticket expired). With no transaction open on the connection, the locked read, the
// login and the update are a transaction of their own on it. With one open (a login in the middle of
// a save), on PostgreSQL they run on a second connection made with the same connection string, which
// commits at once; on SQLite a second connection could not write while the save holds the
// database's write lock, and that lock already keeps every other workstation out of the login, so
// the ticket is kept in memory (and used from there) and written by GuardaTicketsPendientes once
// the save's transaction has ended, committed or rolled back. The sales save makes sure of a valid
// ticket before its transaction opens, so a login inside it is rare (a ticket that expired in
// between, or one the agency refused).
//
//   const ClaveTicket clave{NombreTicket(cuit, homologacion, false), HuellaCertificado(crt)};
//   const QString ticket = TicketVigente(cn, clave, vigente, [&] { return wsaa->LoginCMS(cms); });
//   // the agency refused its token (error 600): log in again unless another one stored a new one
//   const QString otro = TicketVigente(cn, clave, vigente, login, ticket);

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

// The stored ticket (its first line), deciphered; "" when there is none. A ticket still waiting in
// memory for its write (SQLite, see above) is the one given. A ticket under the installation key
// that this workstation cannot decipher (no copy of the key file here, a refused one, or one that is
// not the installation's) raises ErrorVB (Secretos::ErrorSecreto) whose description says where the
// key file goes; one under another key, or damaged, reads as none.
QString LeeTicket(ADODB::Connection &cn, const ClaveTicket &clave);
// The ticket to use: the stored one when vigente says it still serves and it is not `rechazado`
// (a ticket whose token the agency refused); otherwise, under the row's lock, the stored one again
// (another workstation may have logged in meanwhile) and, when that does not serve either,
// login()'s ticket, committed at once when it is not empty. The login's failures pass to the caller
// (nothing is stored). No login is made on a workstation that could not read the stored ticket or
// keep the new one for lack of the installation key: ErrorVB (Secretos::ErrorSecreto) says where
// the key file goes (the agency refuses a second login while the first ticket is valid).
QString TicketVigente(ADODB::Connection &cn, const ClaveTicket &clave,
                      const std::function<bool(const QString &)> &vigente,
                      const std::function<QString()> &login, const QString &rechazado = QString());
// Writes the tickets kept in memory during a transaction (SQLite) on cn, each committed at once;
// nothing when cn still has a transaction open. A failure to write leaves them in memory.
void GuardaTicketsPendientes(ADODB::Connection &cn);

} // namespace ModFacturacionElectronica
