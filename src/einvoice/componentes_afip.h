#pragma once
// The tax agency's web service clients: the access ticket (WSAA), the domestic vouchers (WSFEv1) and
// the export vouchers (WSFEXv1), with the members the e-invoice roads call. Each keeps the outcome of
// its last call in Excepcion, Traceback, XMLRequest and XMLResponse (ComponenteAFIP); with
// LanzarExcepciones false a failure only fills them, with it true it also raises ErrorVB to the
// caller. They speak SOAP over HTTPS through the transfer layer; the server is verified against the
// authority file given to Conectar. The login request is a CMS that OpenSSL signs with the
// certificate and key files, the signer's certificate included. A key file may hold the key in PEM
// or enciphered with Secretos; it is read only to sign. No token, sign or key is written anywhere.
//
//   auto wsaa = ModFacturacionElectronica::CreaWSAA();
//   const QString cms = wsaa->SignTRA(wsaa->CreateTRA(QStringLiteral("wsfe"), 36000), crt, key);
//   wsaa->Conectar({}, wsaaUrl, {}, {}, autoridad);
//   const QString ticket = wsaa->LoginCMS(cms);          // wsaa->token, wsaa->sign
//   auto wsfe = ModFacturacionElectronica::CreaWSFEv1();
//   wsfe->token = wsaa->token; wsfe->sign = wsaa->sign; wsfe->Cuit = QStringLiteral("20123456789");
//   wsfe->Conectar({}, wsfeUrl, {}, {}, autoridad);
//   wsfe->Dummy();                                        // wsfe->AppServerStatus ...

#include "einvoice/registro_excepcion.h"
#include "einvoice/soap_afip.h"
#include "platform/moneda.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace ModFacturacionElectronica {

// What the three clients share: the address and authority of Conectar, the time limit of a call and
// how a failure is reported.
class ClienteAFIP : public ComponenteAFIP {
public:
    bool LanzarExcepciones = true;
    // The seconds a call may take.
    int Timeout = 60;
    // The moment by which the caller needs every call done (a request's limit): a call gets what is
    // left of it when that is less than Timeout, and fails at once, as a service that did not answer
    // in time, once it has passed. None: Timeout alone.
    std::optional<std::chrono::steady_clock::time_point> Plazo;

    // The service address (cache, proxy and wrapper are not used); cacert: the authority file that
    // issued the server's certificate. True.
    bool Conectar(const QString &cache, const QString &wsdl, const QString &proxy = QString(),
                  const QString &wrapper = QString(), const QString &cacert = QString());

protected:
    // Runs a call: clears the last outcome, and on failure fills Excepcion and Traceback (the
    // operation's name) and raises when LanzarExcepciones is true. False when it failed. A call to
    // the service (servicio) fails at once when Conectar gave no address.
    bool correr(const char *operacion, const std::function<void()> &llamada, bool servicio = true);
    // Posts an operation of the service and gives its answer body; the request and answer texts
    // are kept in XMLRequest and XMLResponse. `hijos` says how the service's schema writes the
    // operation's children (see SoapAFIP::Hijos).
    SoapAFIP::Elemento invocar(const QString &espacio, const QString &accion,
                               const SoapAFIP::Elemento &operacion,
                               SoapAFIP::Hijos hijos = SoapAFIP::Hijos::Calificados);

    QString m_url;
    QString m_autoridad;
};

class WSAA : public ClienteAFIP {
public:
    WSAA() { LanzarExcepciones = false; }

    QString token;
    QString sign;

    // Takes in a ticket text (loginTicketResponse); false when it cannot be read.
    bool AnalizarXml(const QString &xml);
    // The ticket taken in has expired by the program's clock (or none was taken in).
    bool Expirado() const;
    // The text of that element of the ticket taken in ("token", "sign", "expirationTime").
    QString ObtenerTagXml(const QString &tag) const;
    // The access request for a service: generation a minute before now, expiry ttl seconds after it.
    QString CreateTRA(const QString &service, std::int32_t ttl = 2400);
    // The request signed as CMS (DER, base64) with the certificate and key files; "" when it cannot.
    QString SignTRA(const QString &tra, const QString &crt, const QString &key);
    // Logs in: the ticket text, taken in (token and sign set); "" on failure.
    QString LoginCMS(const QString &cms);

private:
    SoapAFIP::Elemento m_ticket;
};

// A voucher service's status and its errors, common to both voucher clients.
class ClienteComprobantes : public ClienteAFIP {
public:
    QString token;
    QString sign;
    QString Cuit;
    QString AppServerStatus;
    QString DbServerStatus;
    QString AuthServerStatus;

protected:
    SoapAFIP::Elemento autenticacion(const char *nombreToken, const char *nombreSign,
                                     const char *nombreCuit) const;
    // The service's status operation `operacion` in `espacio`: the three server statuses.
    bool estadoServicio(const QString &espacio, const QString &operacion);
};

// A voucher as the service holds it (the voucher query), and whether it is the voucher started
// with CrearFactura: same type, date, total (by value), currency and receiver.
struct ComprobanteAFIP {
    bool hallado = false;  // the service holds a voucher of that type, point of sale and number
    bool coincide = false; // and it is the one started
    QString tipo, puntoVta, numero, fecha, total, moneda, receptor, cae, vencimiento;
};

class WSFEv1 : public ClienteComprobantes {
public:
    // A voucher the service says it already holds (error 10016) is read back instead of refused: its
    // CAE is given when the service's record has the type, number, date, total and customer sent.
    bool Reprocesar = false;
    // The service errors of the last call ("code: message").
    QStringList ERRORES;
    // After CAESolicitar: the result ("A", "R", "P"), the CAE's due date and the observations
    // ("code: message", separated by "; ").
    QString Resultado;
    QString vencimiento;
    QString Obs;

    bool Dummy();
    // The last authorised number of a voucher type and point of sale; null on failure.
    std::optional<std::int32_t> CompUltimoAutorizado(std::int16_t tipoCbte, const QString &puntoVta);

    // Starts a voucher (amounts as texts with a decimal point, dates "YYYYMMDD"); the items added
    // next belong to it until CAESolicitar.
    bool CrearFactura(std::int16_t concepto, std::int16_t tipoDoc, const QString &nroDoc,
                      std::int16_t tipoCbte, const QString &puntoVta, std::int32_t cbtDesde,
                      std::int32_t cbtHasta, const QString &impTotal, const QString &impTotConc,
                      const QString &impNeto, const QString &impIva, const QString &impTrib,
                      const QString &impOpEx, const QString &fechaCbte, const QString &fechaVencPago,
                      const QString &fechaServDesde, const QString &fechaServHasta, const QString &monedaId,
                      const QString &monedaCtz, std::int16_t reservado = 0);
    // An associated voucher; the date only for a MiPyME credit invoice's notes.
    bool AgregarCmpAsoc(std::int16_t tipo, const QString &puntoVta, const QString &numero,
                        const QString &cuit, const QString &fecha = QString());
    bool AgregarOpcional(std::int16_t id, const QString &valor);
    bool AgregarIva(std::int16_t id, Moneda baseImp, Moneda importe);
    bool AgregarTributo(std::int16_t id, const QString &descripcion, Moneda baseImp, double alicuota,
                        Moneda importe);
    // "cancela_misma_moneda_ext" and "condicion_iva_receptor_id"; false for another name.
    bool EstablecerCampoFactura(const QString &campo, const QString &valor);
    // Sends the voucher; the CAE, "" when none was granted.
    QString CAESolicitar();
    // The service's record of the voucher started (FECompConsultar of its type, point of sale and
    // number), compared with it; ERRORES and Excepcion tell a failure (hallado false). A record
    // that does not say the number is not found.
    ComprobanteAFIP ConsultarFactura();

private:
    struct Factura {
        SoapAFIP::Elemento detalle{QStringLiteral("FECAEDetRequest"), {}, {}};
        QString tipoCbte, puntoVta, numero;
        QString canMisMonExt, condicionIva;
        QList<SoapAFIP::Elemento> asociados, tributos, ivas, opcionales;
    };
    SoapAFIP::Elemento consultar(const Factura &f);
    std::optional<Factura> m_factura;
};

class WSFEXv1 : public ClienteComprobantes {
public:
    // The service error of the last call: an error stands when ErrCode is not "0" and errMsg is not
    // empty.
    QString ErrCode;
    QString errMsg;

    // After Authorize: the result ("A" accepted), the observations, the CAE's due date; Version:
    // the client's version.
    QString Resultado;
    QString Obs;
    QString vencimiento;
    QString Version = QStringLiteral("1.10");

    bool Dummy();
    std::optional<std::int32_t> GetLastCMP(std::int16_t tipoCbte, const QString &puntoVta);
    // The last request identifier; null on failure.
    std::optional<std::int64_t> GetLastID();

    // Starts an export voucher; the items and the associated vouchers added next belong to it.
    bool CrearFactura(std::int16_t tipoCbte, const QString &puntoVta, std::int32_t numero,
                      const QString &fecha, const QString &impTotal, Moneda tipoExpo,
                      const QString &permisoExistente, Moneda paisDestino, const QString &cliente,
                      const QString &cuitPaisCliente, const QString &domicilioCliente,
                      const QString &idImpositivo, const QString &monedaId, const QString &monedaCtz,
                      const QString &obsComerciales, const QString &obs, const QString &formaPago,
                      const QString &incoterms, std::int16_t idiomaCbte, const QString &incotermsDs,
                      const QString &fechaPago);
    // One line: code, description, quantity, unit, unit price, line total and discount; false (and
    // Excepcion) when the quantity, the price, the total or the discount is not a number.
    bool AgregarItem(const QString &codigo, const QString &descripcion, const QString &cantidad,
                     const QString &unidad, const QString &precio, const QString &importe,
                     const QString &bonificacion);
    bool AgregarCmpAsoc(std::int16_t tipo, const QString &puntoVta, const QString &numero,
                        const QString &cuit);
    // "cancela_misma_moneda_ext" (the service's CanMisMonExt); false for another name.
    bool EstablecerCampoFactura(const QString &campo, const QString &valor);
    // Sends the voucher under the request identifier; the CAE, "" when none was granted.
    QString Authorize(std::int64_t id);
    // The service's record of the voucher started (FEXGetCMP of its type, point of sale and
    // number), compared with it (the receiver: its tax id and country id); ErrCode, errMsg and
    // Excepcion tell a failure (hallado false).
    ComprobanteAFIP ConsultarFactura();
    // Reads again the last answer ("XmlResponse") or request ("XmlRequest"); false when it is not XML.
    bool AnalizarXml(const QString &cual);

private:
    struct Factura {
        SoapAFIP::Elemento cmp{QStringLiteral("Cmp"), {}, {}};
        QList<SoapAFIP::Elemento> items, asociados;
        QString canMisMonExt, fechaPago;
    };
    std::optional<Factura> m_factura;
    SoapAFIP::Elemento m_analizado;
};

// The clients of one request, made anew each time (the new reference replaces the previous one).
std::shared_ptr<WSAA> CreaWSAA();
std::shared_ptr<WSFEv1> CreaWSFEv1();
std::shared_ptr<WSAA> CreaWSAAExportacion();
std::shared_ptr<WSFEXv1> CreaWSFEXv1();

} // namespace ModFacturacionElectronica
