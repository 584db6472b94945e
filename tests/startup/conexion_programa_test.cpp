// The company database given to the program as a connection string: no password on the command
// line, and the server password asked when the string carries none.
#include "platform/errorvb.h"
#include "startup/conexion_programa.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>

namespace {

// It carries no password, so a test can append one. The blank before an equals sign, the mixed
// case of the keys and the port after a comma are there for the parser to cope with.
const QString Servidor =
    QStringLiteral("PROVIDER=SQLOLEDB;Server=srv01,5433;Database =empresa;UId=puesto;Connect Timeout=5;");

TEST(ConexionPrograma, UnaClaveEnLaLineaDeComandosSeRechaza)
{
    // The result is the text of the refusal, and an empty one means the string is accepted.
    EXPECT_FALSE(ConexionPrograma::rechazoClaveEnLinea(Servidor + QStringLiteral("Pwd=clave;")).isEmpty());
    EXPECT_FALSE(
        ConexionPrograma::rechazoClaveEnLinea(Servidor + QStringLiteral("Password = clave;")).isEmpty());
    EXPECT_EQ(ConexionPrograma::rechazoClaveEnLinea(Servidor), QString());
    EXPECT_EQ(ConexionPrograma::rechazoClaveEnLinea(QStringLiteral("Provider=SQLite;Data Source=/tmp/e.db;")),
              QString());
}

TEST(ConexionPrograma, LaClaveDeLaCadenaOLaBaseEmbebidaNoPreguntanNada)
{
    DialogosDePrueba dialogos;
    // The value itself contains an equals sign, so the pair must be split at the first one;
    // otherwise part of the password would be lost.
    EXPECT_EQ(ConexionPrograma::claveServidor(Servidor + QStringLiteral("Pwd=de=la;")),
              QStringLiteral("de=la"));
    EXPECT_EQ(ConexionPrograma::claveServidor(QStringLiteral("Provider=SQLite;Data Source=/tmp/e.db;")),
              QString());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST(ConexionPrograma, SinClaveSePideEnmascaradaYSinPuntoYComa)
{
    DialogosDePrueba dialogos;
    // The replies are used in order: the first password is refused for its semicolon, vbOK closes
    // the message, and the third reply answers the repeated question.
    dialogos->responderTexto(QStringLiteral("a;b"));
    dialogos->responder(vbOK);
    dialogos->responderTexto(QStringLiteral("s3creta"));
    EXPECT_EQ(ConexionPrograma::claveServidor(Servidor), QStringLiteral("s3creta"));
    const QList<DialogoVisto> &vistos = dialogos->vistos();
    // The checks below index the list, so the test has to stop here if a dialog is missing.
    ASSERT_EQ(vistos.size(), 3);
    EXPECT_EQ(vistos[0].clase, DialogoVisto::Entrada);
    EXPECT_TRUE(vistos[0].enmascarado);
    EXPECT_EQ(vistos[0].titulo, QStringLiteral("Conexión con el servidor"));
    EXPECT_EQ(vistos[0].texto,
              QStringLiteral("Clave del usuario puesto en el servidor srv01:5433, base empresa:"));
    EXPECT_EQ(vistos[1].clase, DialogoVisto::Mensaje);
    EXPECT_TRUE(vistos[1].texto.contains(QStringLiteral("\";\"")));
    EXPECT_EQ(vistos[2].clase, DialogoVisto::Entrada);

    // An empty answer goes on without a password (a server that needs none); cancelling stops.
    dialogos->responderTexto(QString());
    EXPECT_EQ(ConexionPrograma::claveServidor(Servidor), QString());
    dialogos->responderTexto(QString(), true);
    // Cancelling gives no value at all, which callers must tell apart from the empty password
    // above.
    EXPECT_EQ(ConexionPrograma::claveServidor(Servidor), std::nullopt);
}

} // namespace
