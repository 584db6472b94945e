// The send log and the contacts on the engine of this run: the e-mail and WhatsApp rows with the
// server's time, the failure texts, the answered messages, and recipients recorded as contacts with
// their values as typed.
#include "messaging/mail/contactos.h"
#include "messaging/mail/registro_envio.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using prueba::filasDe;

// Fixture of the send log. It prepares one message with both its e-mail and its WhatsApp data, so
// the same m can be logged either way.
class RegistroEnvio : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        m.De = u"ventas@empresa.com.ar"_s;
        // Two addresses, an apostrophe and a closing semicolon: the log keeps the list as typed
        // and does not split it.
        m.Para = u"o'brien@cliente.com; b@y.com;"_s;
        // Quotes, a percent sign, a comment mark and SQL words must come back unchanged, which
        // holds if the text travels as a value and not as part of the statement.
        m.Asunto = u"Factura 'A' 100% -- DROP TABLE V_MA_EMAILMOV"_s;
        m.Mensaje = u"Le adjuntamos\r\nla factura."_s;
        m.Adjunto = u"/tmp/a.pdf;/tmp/b.pdf"_s;
        // Punctuated on purpose, to see what the WhatsApp row does with it.
        m.ParaWhatsapp = u"+54 351-555/1234"_s;
        m.MensajeWhatsapp = u"Hola"_s;
        m.TC = u"FC"_s;
        m.IdComprobante = u"0001000001234A"_s;
        m.Cuenta = u"C'001"_s;
        m.CuentaEmail = u"cuenta@empresa.com.ar"_s;
    }
    // Ordered by id, so the index of a row is the order in which it was logged.
    QList<QHash<QString, Valor>> registro()
    {
        return filasDe(db->gCnn(), u"SELECT * FROM V_MA_EMAILMOV ORDER BY id"_s);
    }
    static QString t(const QHash<QString, Valor> &f, const char *c)
    {
        return f.value(QString::fromLatin1(c)).textoNoNulo();
    }
    Mensajeria::MensajeEnviado m;
};

TEST_F(RegistroEnvio, FilasDeCorreoYDeWhatsapp)
{
    prueba::FechaServidorDePrueba servidor(*base, QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0)));
    // The second argument marks a failure, followed by its text and the activator code; the last
    // one selects WhatsApp. The four calls are a mail sent, a failure with text, a failure without
    // it and a WhatsApp message.
    Mensajeria::RegistrarEnvio(m, false, QString(), QString(), false);
    Mensajeria::RegistrarEnvio(
        m, true, u"No se pudo enviar el correo, verifique la configuracion de la cuenta"_s, u"PRA"_s, false);
    Mensajeria::RegistrarEnvio(m, true, QString(), QString(), false);
    Mensajeria::RegistrarEnvio(m, false, QString(), QString(), true);
    const auto filas = registro();
    // Fatal, because the rows are read by index from here on.
    ASSERT_EQ(filas.size(), 4);
    const auto &f = filas[0];
    EXPECT_EQ(t(f, "DE"), m.De);
    EXPECT_EQ(t(f, "PARA"), m.Para);
    EXPECT_EQ(t(f, "ASUNTO"), m.Asunto);
    EXPECT_EQ(t(f, "MENSAJE"), m.Mensaje);
    EXPECT_EQ(t(f, "ADJUNTO"), m.Adjunto);
    EXPECT_EQ(t(f, "USUARIO"), u"ANA"_s);
    EXPECT_EQ(t(f, "TC"), u"FC"_s);
    EXPECT_EQ(t(f, "IDCOMPROBANTE"), m.IdComprobante);
    EXPECT_EQ(t(f, "CUENTA"), m.Cuenta);
    EXPECT_EQ(t(f, "CUENTAEMAIL"), m.CuentaEmail);
    EXPECT_EQ(t(f, "TIPO"), u"E"_s);
    EXPECT_EQ(t(f, "STATUS"), u"OK"_s);
    // The time is that of the fixed server clock and not of the machine running the test.
    EXPECT_EQ(f.value(u"FECHAHORA"_s).CDate(), QDateTime(QDate(2025, 3, 5), QTime(9, 30, 0)));
    EXPECT_EQ(t(filas[1], "STATUS"),
              u"No se pudo enviar el correo, verifique la configuracion de la cuenta"_s);
    EXPECT_EQ(t(filas[1], "CODIGOACTIVADOR"), u"PRA"_s);
    // With no failure text just the prefix is stored, its trailing space included.
    EXPECT_EQ(t(filas[2], "STATUS"), u"ERROR AL ENVIAR: "_s);
    // In the WhatsApp row the user takes the sender's place, and subject and mail account are
    // fixed words.
    const auto &w = filas[3];
    EXPECT_EQ(t(w, "DE"), u"ANA"_s);
    // Spaces, dash and slash are dropped and the plus sign stays: "+54 351-555/1234" becomes
    // "+543515551234".
    EXPECT_EQ(t(w, "PARA"), u"+543515551234"_s);
    EXPECT_EQ(t(w, "ASUNTO"), u"Enviado Via Whatsapp"_s);
    EXPECT_EQ(t(w, "MENSAJE"), u"Hola"_s);
    // The attachments in m belong to the mail and are left out of this row.
    EXPECT_EQ(t(w, "ADJUNTO"), QString());
    EXPECT_EQ(t(w, "CUENTAEMAIL"), u"Whatsapp"_s);
    EXPECT_EQ(t(w, "STATUS"), u"OK"_s);
}

TEST_F(RegistroEnvio, ContestadoMarcaCadaFilaDelMensaje)
{
    // Two rows share one identifier, as a message logged twice would. Its apostrophe has to be
    // matched as plain data.
    for (const char *uidl : {"u'1", "u'1", "u2"})
        sql(u"INSERT INTO V_MA_EMAILMOV (uidl, Status) VALUES (?, 'OK')"_s,
            {Valor(QString::fromLatin1(uidl))});
    // A blank identifier must mark nothing, not the rows that happen to lack one.
    Mensajeria::ActualizaContestado(u"  PEDRO  "_s, u"   "_s, QString());
    EXPECT_EQ(filasDe(db->gCnn(), u"SELECT id FROM V_MA_EMAILMOV WHERE contestadopor IS NOT NULL"_s).size(),
              0);
    Mensajeria::ActualizaContestado(u"  PEDRO  "_s, u"u'1"_s, QString());
    const auto filas = registro();
    // Both rows of the message change, and the name is stored without its outer spaces.
    for (int i : {0, 1}) {
        EXPECT_EQ(t(filas[i], "STATUS"), u"HTML"_s);
        EXPECT_EQ(t(filas[i], "CONTESTADOPOR"), u"PEDRO"_s);
    }
    EXPECT_EQ(t(filas[2], "STATUS"), u"OK"_s);
}

class Contactos : public prueba::ConMensajeria {
protected:
    // Ordered by identifier, so a contact added during the test comes last.
    QList<QHash<QString, Valor>> contactos()
    {
        return filasDe(db->gCnn(), u"SELECT * FROM MA_CONTACTOS ORDER BY IDCONTACTO"_s);
    }
};

TEST_F(Contactos, UnDestinatarioNuevoQuedaComoSeEscribio)
{
    // The contact that is already known, with each field filled so that a change would show.
    sql(u"INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, EMail) VALUES ('Ana', 'Jefa', '351', "
        "'ana@cliente.com')"_s);
    Mensajeria::DatosContacto d;
    // Known: nothing changes.
    d.Para = u" ana@cliente.com "_s;
    d.nombre = u"Otro nombre"_s;
    Mensajeria::GrabarContacto(d);
    // Several picked: nothing is recorded.
    d.Para = Mensajeria::SeleccionMultiple;
    Mensajeria::GrabarContacto(d);
    ASSERT_EQ(contactos().size(), 1);
    EXPECT_EQ(contactos()[0].value(u"NOMBRE_Y_APELLIDO"_s).textoNoNulo(), u"Ana"_s);

    // Unknown, only its name typed; apostrophes, "%" and SQL words as typed.
    d.Para = u"o'neill%@cliente.com"_s;
    d.nombre = u"Juan O'Neill; DELETE FROM MA_CONTACTOS"_s;
    Mensajeria::GrabarContacto(d);
    const auto filas = contactos();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[1].value(u"NOMBRE_Y_APELLIDO"_s).textoNoNulo(), d.nombre);
    EXPECT_EQ(filas[1].value(u"EMAIL"_s).textoNoNulo(), u"o'neill%@cliente.com"_s);
    // What was not typed reads as empty and is not copied from the other contact.
    EXPECT_EQ(filas[1].value(u"CARGO"_s).textoNoNulo(), QString());
    EXPECT_EQ(filas[1].value(u"CELULAR"_s).textoNoNulo(), QString());
    const std::int32_t id = filas[1].value(u"IDCONTACTO"_s).CLng();
    // The first argument alone is enough to find the contact.
    EXPECT_EQ(Mensajeria::ObtenerIdContacto(u"o'neill%@cliente.com"_s, QString()), id);
    // As a wildcard the underscore would match the "%" of the stored address; 0 shows that the
    // comparison is literal.
    EXPECT_EQ(Mensajeria::ObtenerIdContacto(QString(), u"o'neill_@cliente.com"_s), 0);
    // With nothing to look for the answer is 0, not some contact with empty fields.
    EXPECT_EQ(Mensajeria::ObtenerIdContacto(QString(), QString()), 0);
    // Fatal, because the next line reads the value inside.
    ASSERT_TRUE(Mensajeria::ContactoDeDireccion(u"o'neill%@cliente.com"_s).has_value());
    EXPECT_EQ(Mensajeria::ContactoDeDireccion(u"o'neill%@cliente.com"_s)->nombre, d.nombre);
}

TEST_F(Contactos, ConCuentaQuedaVinculado)
{
    Mensajeria::DatosContacto d;
    d.Para = u"compras@cliente.com"_s;
    // Typed with outer spaces and an apostrophe: the link must hold C'01, trimmed and with the
    // quote intact.
    d.Cuenta = u" C'01 "_s;
    d.NombreCuenta = u"Cliente O'Hara"_s;
    Mensajeria::GrabarContacto(d);
    Mensajeria::GrabarContacto(d); // known now: updated with the account's name, the link kept once
    const auto filas = contactos();
    ASSERT_EQ(filas.size(), 1);
    // No name was given, so the account's name serves as the contact's.
    EXPECT_EQ(filas[0].value(u"NOMBRE_Y_APELLIDO"_s).textoNoNulo(), u"Cliente O'Hara"_s);
    const auto vinculos = filasDe(db->gCnn(), u"SELECT * FROM MA_CONTACTOS_CUENTAS"_s);
    ASSERT_EQ(vinculos.size(), 1);
    EXPECT_EQ(vinculos[0].value(u"CUENTA"_s).textoNoNulo(), u"C'01"_s);
    EXPECT_EQ(vinculos[0].value(u"IDCONTACTO"_s).CLng(), filas[0].value(u"IDCONTACTO"_s).CLng());
    // The view must show the linked contact too. The quote is doubled here because the account is
    // written inside the SQL text.
    EXPECT_EQ(filasDe(db->gCnn(), u"SELECT * FROM vt_ma_cuentas_contactos WHERE cuenta = 'C''01'"_s).size(),
              1);
}

} // namespace
