#pragma once
// The one synchronous transfer layer of the program, over libcurl: an HTTPS (or HTTP) request and
// its whole answer. TLS peers are verified against the authority file the caller names (or the
// system's authorities when it names none), host name included. A failure of the transfer (no
// connection, a peer the authority did not issue, a link closed mid-answer, silence past the time
// allowed) raises ErrorVB 440 with a text that says which; an HTTP error status is an answer like
// any other, for the caller to judge. Nothing of the request or answer bodies is logged.
//
//   Transferencia::Peticion p;
//   p.url = QStringLiteral("https://wsaahomo.afip.gov.ar/ws/services/LoginCms");
//   p.cuerpo = sobre.toUtf8();
//   p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}};
//   p.autoridad = QStringLiteral("/opt/gestion/afip_ca_info.crt");
//   const Transferencia::Respuesta r = Transferencia::enviar(p);   // r.estado 200, r.cuerpo ...

#include <chrono>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Transferencia {

inline constexpr long ErrorTransferencia = 440;

struct Peticion {
    QString url;
    QByteArray cuerpo;                              // sent with POST; empty: GET
    QList<QPair<QByteArray, QByteArray>> cabeceras; // name, value
    QString autoridad;                              // authority file (PEM); empty: the system's
    std::chrono::milliseconds limite{60000};        // the whole transfer's time limit
};

struct Respuesta {
    long estado = 0; // HTTP status
    QByteArray cuerpo;
};

Respuesta enviar(const Peticion &peticion);

} // namespace Transferencia
