#pragma once
// The e-mail sender of this program: what the suite's sender program did for a document that an
// e-mail trigger exported. Given the hand-over text ("@IdEvento:n|@IAdjunto:path|") it reads the
// template n of V_MA_EMAIL (De, Para, Asunto and Mensaje as HTML), attaches the file and sends the
// message by SMTP from the company's mail account: the settings "eMail_OtroServer" (the server),
// "email_puerto" (465: TLS from the start; any other port: STARTTLS, required), "email_usuario"
// and "email_password" (kept enciphered under the installation key; one stored before that is
// taken as it is). The server's certificate is checked against the system's authorities, or the
// authority file given. A template without recipients sends nothing; a failure is told to the
// operator with the server's answer and where the export stays. The password is never shown.
//
//   ModGlobal::fijarEnviadorMail(ModGlobal::EnviadorSmtp());   // the program's installer

#include "output/mail/correo_comprobante.h"

#include <QString>

namespace ModGlobal {

EnviadorMail EnviadorSmtp(QString autoridad = {});

} // namespace ModGlobal
