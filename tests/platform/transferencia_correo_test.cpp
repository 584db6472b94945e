// The SMTP transfer against a loopback aiosmtpd server: STARTTLS and TLS from the start, the login,
// the message as the server's mail parser reads it, and what is refused before or by the server.
#include "platform/correo_local.h"
#include "platform/red/transferencia.h"

#include "support/servidor_smtp_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using prueba::ServidorSmtpPrueba;

// Builds a message that the test server accepts, so that a test can change one field and put the
// outcome down to that change. The attachment lives in the temporary folder, so this object must
// outlive the send.
struct CorreoPrueba {
    QTemporaryDir carpeta;
    QString adjunto;
    CorreoPrueba()
    {
        // The folder must exist before the file is opened, because QFile does not create missing
        // folders. Its name has a blank so that the attachment's path is tried with one.
        QDir(carpeta.path()).mkpath(QStringLiteral("con blancos"));
        adjunto = QDir(carpeta.path()).filePath(QStringLiteral("con blancos/OT-0001000000012X.html"));
        QFile f(adjunto);
        if (f.open(QIODevice::WriteOnly))
            f.write("<html><body>Orden 12 ñandú</body></html>");
    }
    Transferencia::Correo para(const ServidorSmtpPrueba &s) const
    {
        Transferencia::Correo m;
        m.servidor = QStringLiteral("127.0.0.1");
        m.puerto = s.puerto();
        // The authority that the server's certificate is checked against; without it the send
        // fails with a certificate error.
        m.autoridad = s.autoridad();
        m.usuario = ServidorSmtpPrueba::Usuario;
        m.clave = ServidorSmtpPrueba::Clave;
        m.de = QStringLiteral("taller@empresa.com.ar");
        m.para = {QStringLiteral("ana@cliente.com"), QStringLiteral("luis@cliente.com")};
        // Characters outside ASCII have to be encoded in a mail header, so this subject tests the
        // encoding as well as the text.
        m.asunto = QStringLiteral("Orden de trabajo Nº 12 — Pérez & Hijos");
        m.html = QStringLiteral("<p>Estimado cliente: adjuntamos su orden.</p>");
        m.adjuntos = {adjunto};
        m.segundos = 20;
        return m;
    }
};

TEST(TransferenciaCorreo, ElMensajeLlegaConStarttlsYConTlsDesdeElPrincipio)
{
    for (const bool implicito : {false, true}) {
        SCOPED_TRACE(implicito ? "TLS implícito" : "STARTTLS");
        // Each round has its own server and message, so exactly one message is expected. The
        // server's mode and tlsImplicito must agree, since one side would otherwise start TLS
        // while the other waits for plain text.
        ServidorSmtpPrueba smtp(implicito);
        CorreoPrueba c;
        Transferencia::Correo m = c.para(smtp);
        m.tlsImplicito = implicito;
        Transferencia::enviarCorreo(m);
        const QList<QJsonObject> recibidos = smtp.mensajes();
        ASSERT_EQ(recibidos.size(), 1);
        const QJsonObject &r = recibidos[0];
        EXPECT_EQ(r[u"de"].toString(), QStringLiteral("taller@empresa.com.ar"));
        EXPECT_EQ(r[u"para"].toVariant().toStringList(),
                  (QStringList{QStringLiteral("ana@cliente.com"), QStringLiteral("luis@cliente.com")}));
        // The recipients are checked both as a list and as the header's text, where they are
        // joined by a comma and a blank.
        EXPECT_EQ(r[u"cabeceraPara"].toString(), QStringLiteral("ana@cliente.com, luis@cliente.com"));
        EXPECT_EQ(r[u"asunto"].toString(), m.asunto);
        // Trimmed because the body may gain a line break at its end on the way.
        EXPECT_EQ(r[u"html"].toString().trimmed(), m.html);
        EXPECT_TRUE(r[u"autenticado"].toBool());
        const QJsonArray adjuntos = r[u"adjuntos"].toArray();
        ASSERT_EQ(adjuntos.size(), 1);
        // The attachment is named by its file alone; the local folder is not sent.
        EXPECT_EQ(adjuntos[0][u"nombre"].toString(), QStringLiteral("OT-0001000000012X.html"));
        EXPECT_EQ(adjuntos[0][u"tipo"].toString(), QStringLiteral("text/html"));
        EXPECT_EQ(adjuntos[0][u"texto"].toString(),
                  QStringLiteral("<html><body>Orden 12 ñandú</body></html>"));
    }
}

// A subject's line breaks become blanks; a reply-to that is not one address (a final line break would
// end the headers early) is left out.
TEST(TransferenciaCorreo, UnAsuntoOUnResponderAConSaltosNoAgreganCabeceras)
{
    ServidorSmtpPrueba smtp;
    CorreoPrueba c;
    Transferencia::Correo m = c.para(smtp);
    // The carriage return and the line feed become one blank each, hence the two blanks in the
    // expected subject. "Bcc:" stays inside the subject as plain text, and the count of two
    // recipients shows that nobody was added.
    m.asunto = QStringLiteral("Hola\r\nBcc: espia@otro.com");
    m.responderA = QStringLiteral("ventas@empresa.com.ar\n");
    m.adjuntos.clear();
    Transferencia::enviarCorreo(m);
    const QList<QJsonObject> recibidos = smtp.mensajes();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_EQ(recibidos[0][u"asunto"].toString(), QStringLiteral("Hola  Bcc: espia@otro.com"));
    EXPECT_TRUE(recibidos[0][u"responderA"].isNull());
    EXPECT_EQ(recibidos[0][u"para"].toArray().size(), 2);
}

// What one mail address is: a mailbox, without anything that could end a command or a header.
TEST(TransferenciaCorreo, TablaDeDirecciones)
{
    // Accented letters are accepted, so the test cannot be a plain ASCII check. The refused rows
    // go beyond CR and LF: NUL, tab, 0x7f and the Unicode line breaks 0x85 and 0x2028 count too,
    // at the end of the address as well as inside it.
    const struct {
        QString direccion;
        bool es;
    } casos[] = {
        {QStringLiteral("ana@cliente.com"), true},
        {QStringLiteral("ana.perez+ventas@cliente.com.ar"), true},
        {QStringLiteral("ñandú@correo.com.ar"), true},
        {QStringLiteral("a@b.com\n"), false},
        {QStringLiteral("a@b.com\r\n"), false},
        {QStringLiteral("a@b.com\r"), false},
        {QStringLiteral("a@b.com") + QChar(0) + u'x', false},
        {QStringLiteral("a@b.com") + QChar(0), false},
        {QStringLiteral("\na@b.com"), false},
        {QStringLiteral("a@b.com\tx"), false},
        {QStringLiteral("a@b.com") + QChar(0x2028), false},
        {QStringLiteral("a@b.com") + QChar(0x85), false},
        {QStringLiteral("a@b.com") + QChar(0x7f), false},
        {QStringLiteral("a b@c.com"), false},
        {QStringLiteral("a@b@c.com"), false},
        {QStringLiteral("<a@b.com>"), false},
        {QStringLiteral("a@b.com>\r\nRCPT TO:<espia@otro.com"), false},
        {QStringLiteral("@b.com"), false},
        {QStringLiteral("a@"), false},
        {QString(), false},
    };
    // Percent-encoding makes the invisible characters readable when a row fails.
    for (const auto &c : casos)
        EXPECT_EQ(Transferencia::esDireccionCorreo(c.direccion), c.es)
            << c.direccion.toUtf8().toPercentEncoding().toStdString();
}

// One way to spoil a valid message: cambio alters the fixture's message in place, and motivo must
// then appear in the error raised.
struct CasoCorreoRechazado {
    const char *nombre;
    std::function<void(Transferencia::Correo &)> cambio;
    const char *motivo; // a piece of the error's text
};

TEST(TransferenciaCorreo, LoQueNoSeEnviaSeDiceYNadaLlega)
{
    // "535" is the SMTP reply code for a failed login, so that refusal comes from the server. The
    // address rows repeat forms from the table above to show that enviarCorreo itself applies the
    // check, to the sender as well as to the recipients.
    const std::vector<CasoCorreoRechazado> casos = {
        {"clave equivocada", [](Transferencia::Correo &m) { m.clave = QStringLiteral("otra"); }, "535"},
        {"autoridad que no emitió el certificado", [](Transferencia::Correo &m) { m.autoridad.clear(); },
         "certificado"},
        {"destinatario con un comando detrás",
         [](Transferencia::Correo &m) { m.para = {QStringLiteral("a@b.com>\r\nRCPT TO:<espia@otro.com")}; },
         "no es una dirección"},
        {"destinatario con un salto de línea al final",
         [](Transferencia::Correo &m) { m.para = {QStringLiteral("a@b.com\n")}; }, "no es una dirección"},
        {"destinatario con un NUL",
         [](Transferencia::Correo &m) { m.para = {QStringLiteral("a@b.com") + QChar(0) + u'x'}; },
         "no es una dirección"},
        {"remitente con un salto de línea al final",
         [](Transferencia::Correo &m) { m.de = QStringLiteral("taller@empresa.com.ar\n"); },
         "no es una dirección"},
        {"remitente vacío", [](Transferencia::Correo &m) { m.de.clear(); }, "remitente"},
        {"sin destinatarios", [](Transferencia::Correo &m) { m.para.clear(); }, "no hay destinatarios"},
        {"adjunto que no existe",
         [](Transferencia::Correo &m) { m.adjuntos = {m.adjuntos[0] + QStringLiteral(".no")}; }, "adjunto"},
        {"servidor con una ruta",
         [](Transferencia::Correo &m) { m.servidor = QStringLiteral("127.0.0.1/x@y"); }, "no es un servidor"},
    };
    // One server serves all the cases, so the final check that it holds no message covers every
    // attempt.
    ServidorSmtpPrueba smtp;
    CorreoPrueba c;
    for (const CasoCorreoRechazado &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Transferencia::Correo m = c.para(smtp);
        caso.cambio(m);
        try {
            Transferencia::enviarCorreo(m);
            // Reached only if enviarCorreo returns, since a refusal is reported by throwing
            // ErrorVB.
            ADD_FAILURE() << "enviado";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Transferencia::ErrorTransferencia);
            EXPECT_TRUE(e.Description.contains(QString::fromUtf8(caso.motivo)))
                << e.Description.toStdString();
            // The fixture's password must not appear in the error's text, whichever case raised
            // it.
            EXPECT_FALSE(e.Description.contains(ServidorSmtpPrueba::Clave)) << e.Description.toStdString();
        }
    }
    EXPECT_TRUE(smtp.mensajes().isEmpty());
}

// The local test mail server's certificate (in its folder of the user's data) verifies a server on
// this machine only, and only when the installation names no authority; a send to it goes through.
TEST(TransferenciaCorreo, ElCertificadoDelServidorDePruebaSoloValeEnEsteEquipo)
{
    ServidorSmtpPrueba smtp;
    // The certificate is kept outside the test's temporary folder, so one left by an earlier run
    // would spoil the first row, which expects none.
    QFile::remove(CorreoLocal::certificado());
    const struct {
        const char *servidor, *autoridad;
        bool conCertificado;
        const char *esperada; // "local": the local server's certificate
    } casos[] = {
        {"127.0.0.1", "", false, ""},
        {"127.0.0.1", "", true, "local"},
        {"localhost", "", true, "local"},
        {" 127.0.0.9 ", "", true, "local"},
        {"::1", "", true, "local"},
        {"smtp.empresa.com.ar", "", true, ""},
        {"127.0.0.1.empresa.com.ar", "", true, ""},
        {"10.0.0.1", "", true, ""},
        {"127.0.0.1", "/etc/kd/correo.crt", true, "/etc/kd/correo.crt"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.servidor);
        // Copied once, for the first row that needs it; QFile::copy fails if the target already
        // exists.
        if (c.conCertificado && !QFile::exists(CorreoLocal::certificado())) {
            ASSERT_TRUE(QDir().mkpath(CorreoLocal::carpeta()));
            ASSERT_TRUE(QFile::copy(smtp.autoridad(), CorreoLocal::certificado()));
        }
        const QString esperada = QString::fromLatin1(c.esperada) == u"local"
                                     ? CorreoLocal::certificado()
                                     : QString::fromLatin1(c.esperada);
        EXPECT_EQ(
            CorreoLocal::autoridadPara(QString::fromLatin1(c.servidor), QString::fromLatin1(c.autoridad)),
            esperada);
    }
    CorreoPrueba c;
    Transferencia::Correo m = c.para(smtp);
    // The file chosen is a copy of this same server's authority, so the certificate check passes
    // without the installation naming one.
    m.autoridad = CorreoLocal::autoridadPara(m.servidor, QString());
    Transferencia::enviarCorreo(m);
    EXPECT_EQ(smtp.mensajes().size(), 1);
    // Removed so that later tests and runs do not find a local certificate they did not install.
    QFile::remove(CorreoLocal::certificado());
}

} // namespace
