#include "einvoice/ticket_acceso.h"

#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/sql/motor.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QCryptographicHash>
#include <QFile>

namespace ModFacturacionElectronica {

namespace {

// Tickets of logins made while a transaction held the SQLite database's write lock, waiting for
// their write once it ends: ticket name and fingerprint, and the ticket.
struct TicketPendiente {
    ClaveTicket clave;
    QString ticket;
};
KD_GLOBAL(QList<TicketPendiente>, g_ticketsPendientes);

TicketPendiente *pendiente(const ClaveTicket &clave)
{
    for (TicketPendiente &p : g_ticketsPendientes)
        if (p.clave.nombre == clave.nombre && p.clave.huella == clave.huella)
            return &p;
    return nullptr;
}

bool enTransaccion(ADODB::Connection &cn)
{
    return cn.State() == ADODB::adStateOpen && (cn.nivelTransaccion() > 0 || cn.transaccionPerdida());
}

const QString LecturaTicket =
    QStringLiteral("SELECT TICKET FROM TA_TICKETS_ACCESO_FE WHERE NOMBRE = ? AND HUELLA = ?");
const QString LecturaBloqueada = QStringLiteral(
    "SELECT TICKET FROM TA_TICKETS_ACCESO_FE WITH (UPDLOCK, ROWLOCK) WHERE NOMBRE = ? AND HUELLA = ?");

QString primeraLinea(const QString &texto)
{
    const qsizetype cr = texto.indexOf(u'\r');
    return cr < 0 ? texto : texto.left(cr);
}

// The stored ticket, deciphered. One under the installation key that this workstation cannot read
// (its copy of the key missing, refused, or not the installation's) is not taken for none: a login
// would be refused while that ticket is valid, and a new one could not be kept for the others, so
// the reason is raised (ErrorSecreto), naming the key file.
QString descifrado(const Valor &v, const ClaveTicket &clave)
{
    const QString guardado = v.textoNoNulo();
    if (guardado.isEmpty())
        return {};
    if (Secretos::ambitoDe(guardado) == Secretos::Ambito::Instalacion)
        return primeraLinea(Secretos::descifrarOFallar(
            guardado,
            QStringLiteral("el ticket de acceso de AFIP que la empresa guarda (%1)").arg(clave.nombre)));
    return primeraLinea(Secretos::descifrar(guardado).value_or(QString()));
}

// A login's ticket is kept under the installation key: without a usable one here, no login is made
// (the agency would give a ticket that no workstation could use, and refuse the next login while it
// lasts). Raises ErrorSecreto with where the key file goes.
void exigeClaveParaGuardar()
{
    const QString motivo = Secretos::motivoSinClaveInstalacion();
    if (!motivo.isEmpty())
        throw ErrorVB(Secretos::ErrorSecreto,
                      QStringLiteral("No se pudo guardar un ticket de acceso de AFIP nuevo: ") + motivo,
                      QStringLiteral("TicketVigente"));
}

// The row exists, so the lock has a row to hold (a row another workstation added at the same
// moment is as good).
void asegurarFila(ADODB::Connection &cn, const ClaveTicket &clave)
{
    auto rs = cn.Execute(LecturaTicket, {Valor(clave.nombre), Valor(clave.huella)});
    if (rs && !rs->Eof())
        return;
    try {
        cn.Execute(QStringLiteral("INSERT INTO TA_TICKETS_ACCESO_FE (NOMBRE, HUELLA) VALUES (?, ?)"),
                   {Valor(clave.nombre), Valor(clave.huella)});
    } catch (const ErrorVB &) {
        auto otra = cn.Execute(LecturaTicket, {Valor(clave.nombre), Valor(clave.huella)});
        if (!otra || otra->Eof())
            throw;
    }
}

} // namespace

QString NombreTicket(const QString &cuitDigitos, bool homologacion, bool exportacion)
{
    return cuitDigitos + (homologacion ? QStringLiteral("_HOMO") : QString()) +
           (exportacion ? QStringLiteral("_EX") : QString()) + QStringLiteral(".xml");
}

QString HuellaCertificado(const QString &crt)
{
    QFile f(crt);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pem = f.readAll();
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509 *x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!x509)
        return {};
    unsigned char *der = nullptr;
    const int largo = i2d_X509(x509, &der);
    X509_free(x509);
    if (largo <= 0)
        return {};
    const QByteArray huella =
        QCryptographicHash::hash(QByteArrayView(der, largo), QCryptographicHash::Sha256).toHex();
    OPENSSL_free(der);
    return QString::fromLatin1(huella);
}

namespace {

QString leeGuardado(ADODB::Connection &cn, const ClaveTicket &clave)
{
    auto rs = cn.Execute(LecturaTicket, {Valor(clave.nombre), Valor(clave.huella)});
    if (!rs || rs->Eof())
        return {};
    return descifrado(rs->Fields(QStringLiteral("TICKET")).Value(), clave);
}

void escribe(ADODB::Connection &cn, const ClaveTicket &clave, const QString &ticket)
{
    cn.Execute(
        QStringLiteral(
            "UPDATE TA_TICKETS_ACCESO_FE SET TICKET = ?, FECHA_HORA = ? WHERE NOMBRE = ? AND HUELLA = ?"),
        {Valor(Secretos::cifrar(ticket + QStringLiteral("\r\n"), Secretos::Ambito::Instalacion)),
         Valor(Reloj::ahora()), Valor(clave.nombre), Valor(clave.huella)});
}

// A stored ticket that serves: not the refused one, and still valid.
bool sirve(const QString &ticket, const std::function<bool(const QString &)> &vigente,
           const QString &rechazado)
{
    return !ticket.isEmpty() && ticket != rechazado && vigente(ticket);
}

// The locked read, the login and the update as one transaction of cn, committed at once (cn has
// no transaction open).
QString ingresoBloqueado(ADODB::Connection &cn, const ClaveTicket &clave,
                         const std::function<bool(const QString &)> &vigente,
                         const std::function<QString()> &login, const QString &rechazado)
{
    asegurarFila(cn, clave);
    ADODB::Transaccion tx(cn);
    auto rs = cn.Execute(LecturaBloqueada, {Valor(clave.nombre), Valor(clave.huella)});
    const QString otro =
        rs && !rs->Eof() ? descifrado(rs->Fields(QStringLiteral("TICKET")).Value(), clave) : QString();
    rs.reset();
    if (sirve(otro, vigente, rechazado)) {
        tx.commit();
        return otro;
    }
    exigeClaveParaGuardar();
    const QString nuevo = login();
    if (!nuevo.isEmpty())
        escribe(cn, clave, nuevo);
    tx.commit();
    return nuevo;
}

} // namespace

QString LeeTicket(ADODB::Connection &cn, const ClaveTicket &clave)
{
    if (const TicketPendiente *p = pendiente(clave))
        return p->ticket;
    return leeGuardado(cn, clave);
}

QString TicketVigente(ADODB::Connection &cn, const ClaveTicket &clave,
                      const std::function<bool(const QString &)> &vigente,
                      const std::function<QString()> &login, const QString &rechazado)
{
    GuardaTicketsPendientes(cn);
    const QString guardado = LeeTicket(cn, clave);
    if (sirve(guardado, vigente, rechazado))
        return guardado;
    if (!enTransaccion(cn))
        return ingresoBloqueado(cn, clave, vigente, login, rechazado);
    if (cn.motor() == SqlDialecto::Motor::SQLite) {
        // The transaction holds the database's write lock: no other workstation is logging in.
        exigeClaveParaGuardar();
        const QString nuevo = login();
        if (!nuevo.isEmpty()) {
            if (TicketPendiente *p = pendiente(clave))
                p->ticket = nuevo;
            else
                g_ticketsPendientes.append({clave, nuevo});
        }
        return nuevo;
    }
    ADODB::Connection propia;
    propia.ConnectionTimeout = cn.ConnectionTimeout;
    propia.setCommandTimeout(cn.CommandTimeout());
    propia.Open(cn.ConnectionString);
    const QString nuevo = ingresoBloqueado(propia, clave, vigente, login, rechazado);
    propia.Close();
    return nuevo;
}

void GuardaTicketsPendientes(ADODB::Connection &cn)
{
    if (g_ticketsPendientes.isEmpty() || cn.State() != ADODB::adStateOpen || enTransaccion(cn))
        return;
    while (!g_ticketsPendientes.isEmpty()) {
        const TicketPendiente p = g_ticketsPendientes.first();
        asegurarFila(cn, p.clave);
        ADODB::Transaccion tx(cn);
        cn.Execute(LecturaBloqueada, {Valor(p.clave.nombre), Valor(p.clave.huella)});
        escribe(cn, p.clave, p.ticket);
        tx.commit();
        g_ticketsPendientes.removeFirst();
    }
}

} // namespace ModFacturacionElectronica
