#include "einvoice/ticket_acceso.h"

#include "platform/ado.h"
#include "platform/reloj.h"
#include "platform/secretos.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <QCryptographicHash>
#include <QFile>

namespace ModFacturacionElectronica {

namespace {

const QString LecturaTicket =
    QStringLiteral("SELECT TICKET FROM TA_TICKETS_ACCESO_FE WHERE NOMBRE = ? AND HUELLA = ?");
const QString LecturaBloqueada = QStringLiteral(
    "SELECT TICKET FROM TA_TICKETS_ACCESO_FE WITH (UPDLOCK, ROWLOCK) WHERE NOMBRE = ? AND HUELLA = ?");

QString primeraLinea(const QString &texto)
{
    const qsizetype cr = texto.indexOf(u'\r');
    return cr < 0 ? texto : texto.left(cr);
}

QString descifrado(const Valor &v)
{
    const QString guardado = v.textoNoNulo();
    if (guardado.isEmpty())
        return {};
    return primeraLinea(Secretos::descifrar(guardado).value_or(QString()));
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

QString LeeTicket(ADODB::Connection &cn, const ClaveTicket &clave)
{
    auto rs = cn.Execute(LecturaTicket, {Valor(clave.nombre), Valor(clave.huella)});
    if (!rs || rs->Eof())
        return {};
    return descifrado(rs->Fields(QStringLiteral("TICKET")).Value());
}

QString TicketVigente(ADODB::Connection &cn, const ClaveTicket &clave,
                      const std::function<bool(const QString &)> &vigente,
                      const std::function<QString()> &login)
{
    const QString guardado = LeeTicket(cn, clave);
    if (!guardado.isEmpty() && vigente(guardado))
        return guardado;
    asegurarFila(cn, clave);
    ADODB::Transaccion tx(cn);
    auto rs = cn.Execute(LecturaBloqueada, {Valor(clave.nombre), Valor(clave.huella)});
    const QString otro =
        rs && !rs->Eof() ? descifrado(rs->Fields(QStringLiteral("TICKET")).Value()) : QString();
    rs.reset();
    if (!otro.isEmpty() && vigente(otro)) {
        tx.commit();
        return otro;
    }
    const QString nuevo = login();
    if (!nuevo.isEmpty())
        cn.Execute(
            QStringLiteral(
                "UPDATE TA_TICKETS_ACCESO_FE SET TICKET = ?, FECHA_HORA = ? WHERE NOMBRE = ? AND HUELLA = ?"),
            {Valor(Secretos::cifrar(nuevo + QStringLiteral("\r\n"), Secretos::Ambito::Instalacion)),
             Valor(Reloj::ahora()), Valor(clave.nombre), Valor(clave.huella)});
    tx.commit();
    return nuevo;
}

void BorraTicket(ADODB::Connection &cn, const ClaveTicket &clave)
{
    cn.Execute(QStringLiteral("DELETE FROM TA_TICKETS_ACCESO_FE WHERE NOMBRE = ? AND HUELLA = ?"),
               {Valor(clave.nombre), Valor(clave.huella)});
}

} // namespace ModFacturacionElectronica
