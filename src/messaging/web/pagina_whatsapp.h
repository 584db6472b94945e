#pragma once
// The messaging service's web send page: the address that opens, in the operator's browser, a
// message to one phone. The host is the installation's (the service's public send page unless set);
// the phone and the message travel as the query keys "phone" and "text", percent-encoded from UTF-8
// in full, so that no character of the message can end the key or start another, and a line break
// (CR LF, CR or LF) travels as one "%0A".
//
//   const QString url = Mensajeria::DireccionWhatsapp(QStringLiteral("341 555-1234"),
//   QStringLiteral("Hola"));
//   // "https://api.whatsapp.com/send?phone=%2B5493415551234&text=Hola"

#include <QString>

namespace Mensajeria {

// The host of the send page ("" restores the default).
void fijarHostWhatsapp(const QString &host);
QString hostWhatsapp();

// The typed phone without blanks, "-", "/" and "+", normalised (ToziJix2::NormalizaTexto), given
// the country and mobile prefix "549" unless it begins with it, and "+" in front.
QString TelefonoWhatsapp(const QString &telefono);

// "https://" + host + "/send?phone=" + the encoded TelefonoWhatsapp + "&text=" + the encoded message.
QString DireccionWhatsapp(const QString &telefono, const QString &mensaje);

} // namespace Mensajeria
