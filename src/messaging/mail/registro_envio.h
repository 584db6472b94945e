#pragma once
// The send log V_MA_EMAILMOV: one row for each message the send form sent or failed to send, by
// e-mail (the form's boxes) or by WhatsApp (the phone and the WhatsApp text), its values bound as
// typed. Status is "OK", the failure's text, or "ERROR AL ENVIAR: " for a failure without one.
//
//   Mensajeria::MensajeEnviado m;   // what the form holds
//   m.De = ...; m.Para = ...;
//   Mensajeria::RegistrarEnvio(m, true, QStringLiteral("No se pudo enviar el correo, ..."), {}, false);

#include <QString>

namespace Mensajeria {

struct MensajeEnviado {
    QString De, Para, Asunto, Mensaje, Adjunto; // the e-mail boxes
    QString ParaWhatsapp, MensajeWhatsapp;      // the WhatsApp frame's
    QString TC, IdComprobante, Cuenta;          // the form's members
    QString CuentaEmail;                        // the sending account's user
};

inline const QString StatusCorrecto = QStringLiteral("OK");
inline const QString StatusSinTexto = QStringLiteral("ERROR AL ENVIAR: ");

// Writes the row; a failing step goes to the general error handler (routine "RegistrarEnvio") and
// nothing reaches the caller.
void RegistrarEnvio(const MensajeEnviado &m, bool HayError, const QString &TextoError,
                    const QString &CodigoActivador, bool esWhatsapp);

// Marks every row of the received message UIDL as answered ("HTML") by the user; a blank UIDL
// changes nothing.
void ActualizaContestado(const QString &Usuario, const QString &UIDL, const QString &CuentaEmail);

} // namespace Mensajeria
