#pragma once
// E-mailing of a saved document: the recipients of an account for a kind of document, the e-mail
// trigger of a document event, the sending of a document's report exported as HTML, and the HTML
// footer of the messages the e-mail form composes.
//
// A trigger code ("PRA", "PRM", "OTA", "OTM") sends the document when a template of V_MA_EMAIL holds
// it in its activator text: the document's report is exported as HTML under the working folder,
// "E-MAILS/ENVIOS/<date>/<time>/<TC>-<IdComprobante>.html", and handed to the e-mail sender
// (EnviadorMail) with the template's number. The export is removed once its message was sent; a
// failed sending keeps it (the sender names it to the operator).
//
//   ModGlobal::DisparaEventoMail(QStringLiteral("PRA"), cuenta, QStringLiteral("PR"), idComprobante);
//   const QString para = ModGlobal::ObtieneMailsContactos(QStringLiteral("OT"), cuenta);
//   QString pie;
//   ModGlobal::GeneraArchivoPie(pie);   // <temporary folder>/PiePag.htm
//
// Every value reaches the database bound. Database, folder and report failures raise ErrorVB to the
// caller's error trap (the routine that raised the event); nothing is sent after one.

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

namespace ModGlobal {

// The recipients of the account's contacts who asked for that kind of document, joined by ";";
// without any, the account's own address (MA_CUENTASADIC.Mail). Never ends in ";". Only contacts
// flagged mailPGCB are read, whatever the kind.
QString ObtieneMailsContactos(const QString &TC, const QString &CuentaRel);

// The e-mail trigger: for one of the four activator codes (without regard to case) and a template
// whose activator text holds the code as written, sends the document with the first such template.
void DisparaEventoMail(const QString &CodigoActivador, const QString &Cuenta, const QString &TC,
                       const QString &IdComprobante);

// Exports the document's report ("TC-letter", through NombreReporte) as HTML into the dated folder,
// selected on V_MV_CPTE (C_MV_CPTE for "OC") with the company's name, address, locality, postal
// code and telephone, and hands it to the sender with the template's number.
void EnviaMailComprobante(const QString &Cuenta, const QString &TC, const QString &IdComprobante,
                          std::int32_t IdEvento);

// Writes "PiePag.htm" (the company's name, NOMBRE, as HTML text) in the system's temporary folder
// and gives its path in Ruta. Errors go to the general handler ("GeneraArchivoPie"); when the
// routine is left, Ruta stays as it was.
void GeneraArchivoPie(QString &Ruta);

// The activator codes that send a document.
bool EsCodigoActivadorMail(const QString &codigo);

// The hand-over to the e-mail sender: "@IdEvento:" + template number + "|@IAdjunto:" + the
// attachment's whole path + "|"; and its reading back (nullopt for a text of another form).
QString ParametroEnvioMail(std::int32_t IdEvento, const QString &Adjunto);
struct EnvioMail {
    std::int32_t IdEvento = 0;
    QString Adjunto;
};
std::optional<EnvioMail> LeeParametroEnvioMail(const QString &parametro);

// EnviadorMail: the suite's e-mail sender, in this program. Given the hand-over text it composes the
// template's message, attaches the file and sends it; true when the message was sent. It tells the
// operator itself why it was not. Installed by the program (hook "ModGlobal::EnviadorMail"); unset,
// "Opcion no Implementada!" and nothing is sent.
using EnviadorMail = std::function<bool(const QString &parametro)>;
EnviadorMail fijarEnviadorMail(EnviadorMail enviador);

} // namespace ModGlobal
