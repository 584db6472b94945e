// The account a message goes from, on the engine of this run: the user's row completed from the
// company's settings, the installation's default account, the From address, and the password kept
// enciphered (a clear one used and written back enciphered where it came from).
#include "messaging/mail/cuenta_correo.h"
#include "messaging/mail/estado_envio.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "platform/secretos/secretos.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Mensajeria::CargaCuentaCorreo;
using Mensajeria::ClaveParaEnviar;
using Mensajeria::CuentaCorreo;

// Stores a complete default account of the installation before each test, so that a case can show
// both when it is used and when it must stay out.
class CuentaCorreoTest : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        fijarHb316(Mensajeria::ClaveUsuarioPredeterminado, QStringLiteral("avisos@instalacion.com.ar"));
        fijarHb316(Mensajeria::ClaveClavePredeterminada, cifrada(QStringLiteral("predeterminada")));
        fijarHb316(Mensajeria::ClaveServidorPredeterminado, QStringLiteral("smtp.instalacion.com.ar"));
    }
};

TEST_F(CuentaCorreoTest, ElegidaComoDiceLaTabla)
{
    // A case gives what is stored (the user's row and the company's settings) and then the five
    // values expected from it. An empty list in fila means no row at all, which differs from a row
    // of five empty strings.
    struct Caso {
        QString nombre;
        QStringList fila; // server, user, password, other server, From; empty: no row
        QList<std::pair<QString, QString>> ajustes;
        QString servidor, usuario, clave, otro, de;
    };
    // In the first case the gaps are filled field by field: the password comes from the company,
    // while the row's own From wins over eMail_De. In the second no user is found in the row or
    // the settings, so server, user, password and other server change together to the
    // installation's account, and the company's Gmail and password are dropped. The From address
    // is chosen apart and still comes from the company. The apostrophes and "%1" of the last case
    // would show up careless quoting or placeholder replacement.
    const QList<Caso> casos = {
        {u"fila con usuario y sin clave: la clave de la empresa"_s,
         {u"Gmail"_s, u"ana@empresa.com.ar"_s, u""_s, u""_s, u"ana.perez@empresa.com.ar"_s},
         {{u"email_password"_s, cifrada(u"de la empresa"_s)}, {u"eMail_De"_s, u"ventas@empresa.com.ar"_s}},
         u"Gmail"_s,
         u"ana@empresa.com.ar"_s,
         u"de la empresa"_s,
         u""_s,
         u"ana.perez@empresa.com.ar"_s},
        {u"fila en blanco y sin usuario de la empresa: la cuenta predeterminada entera"_s,
         {u""_s, u""_s, u""_s, u""_s, u""_s},
         {{u"email_server"_s, u"Gmail"_s},
          {u"email_password"_s, cifrada(u"no va"_s)},
          {u"eMail_OtroServer"_s, u"smtp.x.com"_s},
          {u"eMail_De"_s, u"ventas@empresa.com.ar"_s}},
         u"Otro"_s,
         u"avisos@instalacion.com.ar"_s,
         u"predeterminada"_s,
         u"smtp.instalacion.com.ar"_s,
         u"ventas@empresa.com.ar"_s},
        {u"un usuario de blancos cuenta como faltante"_s,
         {u"Hotmail"_s, u"   "_s, u""_s, u""_s, u""_s},
         {{u"email_usuario"_s, u"caja@empresa.com.ar"_s}, {u"email_password"_s, cifrada(u"caja"_s)}},
         u"Hotmail"_s,
         u"caja@empresa.com.ar"_s,
         u"caja"_s,
         u""_s,
         u""_s},
        {u"sin fila: todo de la empresa"_s,
         {},
         {{u"email_server"_s, u"Otro"_s},
          {u"email_usuario"_s, u"o'brien@empresa.com.ar"_s},
          {u"email_password"_s, cifrada(u"%1"_s)},
          {u"eMail_OtroServer"_s, u"mail.empresa.com.ar"_s},
          {u"eMail_De"_s, u"o'brien@empresa.com.ar"_s}},
         u"Otro"_s,
         u"o'brien@empresa.com.ar"_s,
         u"%1"_s,
         u"mail.empresa.com.ar"_s,
         u"o'brien@empresa.com.ar"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre.toStdString());
        // Both tables are emptied for each case, because a row or setting left by the previous one
        // would fill a gap that this case expects to be filled from elsewhere.
        sql(QStringLiteral("DELETE FROM TA_USUARIOS"));
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        if (!c.fila.isEmpty())
            usuario(QStringLiteral("ANA"), c.fila);
        for (const auto &[clave, valor] : c.ajustes)
            ajuste(clave, valor);
        const CuentaCorreo cuenta = CargaCuentaCorreo(QStringLiteral("ANA"));
        EXPECT_EQ(cuenta.ServidorCorreo, c.servidor);
        EXPECT_EQ(cuenta.UsuarioCorreo, c.usuario);
        EXPECT_EQ(cuenta.ServidorOtro, c.otro);
        EXPECT_EQ(cuenta.CorreoDe, c.de);
        // Loading leaves the password enciphered, and the clear text appears when ClaveParaEnviar
        // is called. Checking both keeps the two steps apart.
        EXPECT_TRUE(Secretos::pareceCifrado(cuenta.ClaveCorreo)) << "la clave queda cifrada hasta el envío";
        EXPECT_EQ(ClaveParaEnviar(cuenta), c.clave);
    }
}

TEST_F(CuentaCorreoTest, UnaClaveEnClaroSeUsaYQuedaCifradaDondeEstaba)
{
    // The user's row.
    usuario(u"ANA"_s,
            {u"Otro"_s, u"ana@empresa.com.ar"_s, u"clave'en claro"_s, u"smtp.empresa.com.ar"_s, QString()});
    // Loading and asking for the password is what triggers the write back. The apostrophe in the
    // password also has to survive the update of the row.
    EXPECT_EQ(ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA"))), QStringLiteral("clave'en claro"));
    const QString guardada =
        prueba::filasDe(db->gCnn(), QStringLiteral("SELECT email_Password FROM TA_USUARIOS"))[0]
            .value(QStringLiteral("EMAIL_PASSWORD"))
            .textoNoNulo();
    ASSERT_TRUE(Secretos::pareceCifrado(guardada));
    EXPECT_EQ(Secretos::descifrar(guardada), QStringLiteral("clave'en claro"));
    // The second reading starts from the enciphered value now in the row and must give the same
    // clear text, so the write back has not changed the password.
    EXPECT_EQ(ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA"))), QStringLiteral("clave'en claro"));

    // The company's setting.
    sql(QStringLiteral("DELETE FROM TA_USUARIOS"));
    // With the user's row deleted the company's user and password are the ones chosen, and the
    // enciphered value must land in the setting and not in a row.
    ajuste(QStringLiteral("email_usuario"), QStringLiteral("ventas@empresa.com.ar"));
    ajuste(QStringLiteral("email_password"), QStringLiteral("de la empresa"));
    EXPECT_EQ(ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA"))), QStringLiteral("de la empresa"));
    EXPECT_EQ(Secretos::descifrar(ModGlobal::Cfg(QStringLiteral("email_password")).trimmed()),
              QStringLiteral("de la empresa"));

    // The installation's default account.
    sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    // Just the password is replaced by a clear one. The default user from SetUp remains, and with
    // both tables empty the whole default account is used.
    fijarHb316(Mensajeria::ClaveClavePredeterminada, QStringLiteral("predeterminada"));
    EXPECT_EQ(ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA"))), QStringLiteral("predeterminada"));
    EXPECT_EQ(Secretos::descifrar(hb316(Mensajeria::ClaveClavePredeterminada)),
              QStringLiteral("predeterminada"));
}

TEST_F(CuentaCorreoTest, NiUnaClaveVaciaNiUnaCifradaLleganAlServidor)
{
    // The row has a user but no password, and the company has none either. The default password
    // stored in SetUp must not step in, because it belongs to another user.
    usuario(u"ANA"_s, {u"Otro"_s, u"ana@empresa.com.ar"_s, QString(), u"smtp.empresa.com.ar"_s, QString()});
    try {
        // The result is dropped on purpose: the exception is what is expected, and the next line
        // is reached when none comes.
        ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA")));
        ADD_FAILURE() << "una cuenta sin clave no da clave";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, Secretos::ErrorSecreto);
        // The message names the account and, below, the setting to fill in, so the operator can
        // tell which password is missing.
        EXPECT_TRUE(e.Description.startsWith(QStringLiteral(
            "La cuenta de correo «ana@empresa.com.ar» no tiene clave configurada. Cárguela en ")))
            << e.Description.toStdString();
        EXPECT_TRUE(e.Description.contains(QStringLiteral("«email_password»")))
            << e.Description.toStdString();
    }
    // Enciphered under another installation's key.
    const QString ajena = cifrada(QStringLiteral("secreta"));
    Secretos::fijarArchivoClaveInstalacion(QDir(claves.path()).filePath(QStringLiteral("otra.key")));
    Secretos::crearClaveInstalacion();
    // The row added above is still there with its user and no password, so the undecipherable
    // value from the company's settings completes it.
    ajuste(QStringLiteral("email_password"), ajena);
    try {
        const QString clave = ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA")));
        // If a password does come back, the text tells whether the enciphered value was passed on
        // as if it were the password or something else was produced.
        ADD_FAILURE() << "se obtuvo una clave: " << (clave == ajena ? "la cifrada" : "otra");
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, Secretos::ErrorSecreto);
        EXPECT_TRUE(e.Description.startsWith(QStringLiteral("No se pudo descifrar la clave del correo")))
            << e.Description.toStdString();
        // The enciphered text must not leak into a message that ends up on screen or in a log.
        EXPECT_FALSE(e.Description.contains(ajena));
    }
    // Neither user nor password anywhere: no blank where the account's name goes.
    sql(QStringLiteral("DELETE FROM TA_USUARIOS"));
    sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    // SetUp stored a default account, which has to be blanked too, otherwise it would be chosen
    // once both tables are empty.
    fijarHb316(Mensajeria::ClaveUsuarioPredeterminado, QString());
    fijarHb316(Mensajeria::ClaveClavePredeterminada, QString());
    try {
        ClaveParaEnviar(CargaCuentaCorreo(QStringLiteral("ANA")));
        ADD_FAILURE() << "sin cuenta no hay clave";
    } catch (const ErrorVB &e) {
        EXPECT_TRUE(e.Description.startsWith(
            QStringLiteral("No hay una cuenta de correo configurada (ni usuario ni clave). Cárguela en ")))
            << e.Description.toStdString();
        // An empty account name put into the sentence would leave two blanks in a row, which is
        // what this looks for.
        EXPECT_FALSE(e.Description.contains(QStringLiteral("  "))) << e.Description.toStdString();
    }
}

} // namespace
