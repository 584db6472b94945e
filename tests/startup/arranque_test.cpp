// The command line, the bare server name and the connect-and-login road on the engine of this run.
#include "arranque_prueba.h"

#include "lookup/mascaras.h"
#include "startup/conexiones_remotas.h"
#include "support/reloj_prueba.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ModGlobal;

namespace {

// ---- Command line --------------------------------------------------------------------------------

TEST(LineaComandoArranque, EveryKeyReadWithoutRegardToCaseInAnyOrder)
{
    const LineaComando c = LeerLineaComando(QStringLiteral(
        " @usuariologeado = Pedro ; @CAJA=  3 ;@Usuario=ADMIN;@server=tcp/srv01:1433; @dbname=Empresa;"
        "@Password=a=b;@ParametroAdicional=MODO=2;@Menu=x;"));
    EXPECT_EQ(c.UsuarioLogeado, QStringLiteral("Pedro"));
    EXPECT_EQ(c.Usuario, QStringLiteral("ADMIN")); // not read inside "@UsuarioLogeado"
    EXPECT_EQ(c.Caja, QStringLiteral("3"));
    EXPECT_EQ(c.Server, QStringLiteral("tcp/srv01:1433"));
    EXPECT_EQ(c.DbName, QStringLiteral("Empresa"));
    EXPECT_EQ(c.Password, QStringLiteral("a=b")); // only the "=" after the key is dropped
    EXPECT_EQ(c.ParametroAdicional, QStringLiteral("MODO=2"));
    EXPECT_EQ(c.Menu, QStringLiteral("x"));
}

TEST(LineaComandoArranque, ItemsAndAbsentKeys)
{
    struct Caso {
        const char *linea;
        const char *clave;
        std::optional<QString> valor;
    };
    const Caso casos[] = {
        {"@Caja=;", "@Caja", QString()},                        // present and empty
        {"@Usuario=ana", "@Caja", std::nullopt},                // absent
        {"@Usuario=ana;@Caja=7", "@Caja", QStringLiteral("7")}, // last item without ";"
        {"@ParametroAdicional=uno dos", "@ParametroAdicional", QStringLiteral("uno dos")},
        {"@Caja", "@Caja", QString()},                               // a key alone
        {"@Password=x@Caja;@Caja=2;", "@Caja", QStringLiteral("2")}, // only at the start of an item
        {"@Cajas=9;", "@Caja", std::nullopt},                        // a longer key is another key
        {"@Caja=1;@Caja=2;", "@Caja", QStringLiteral("1")},          // the first item wins
        {"", "@Server", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ValorClaveLinea(QString::fromUtf8(c.linea), QString::fromUtf8(c.clave)), c.valor)
            << c.linea << " / " << c.clave;
}

TEST(NombreServidorArranque, BareServerName)
{
    const std::pair<const char *, const char *> casos[] = {
        {"tcp/srv01:1433", "srv01"}, {"a/b/c", "b/c"},   {"srv01", "srv01"}, {"srv01:1450", "srv01"},
        {"tcp/srv01", "srv01"},      {" Srv ", " Srv "}, {"", ""},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(NombreServidor(QString::fromUtf8(texto)), QString::fromUtf8(esperado)) << texto;
}

// ---- The road ------------------------------------------------------------------------------------

class Arranque : public prueba::ConArranque {
protected:
    static QString gSeccionIniEsperada()
    {
        return (ToziJix2::NombreMaquina().toUpper() + u'|' + ToziJix2::UsuarioWindows().toUpper()).left(50);
    }
    RelojFalso reloj{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
};

TEST_F(Arranque, CommandLineWithValidUserOpensLoadsAndWritesTheAccessRow)
{
    DialogosDePrueba dialogos; // no box, no dialog
    iniciar(lineaBase() + QStringLiteral("@Usuario=admin;@Password=clave=1;@ParametroAdicional=VENTAS"));
    EXPECT_EQ(terminaciones, 0);
    DB_Dll &db = gDB_Dll();
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gServidor, servidor);
    EXPECT_EQ(db.gDBName, baseDatos);
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("admin"));
    EXPECT_EQ(gClaveUsuario, QStringLiteral("clave=1"));
    EXPECT_TRUE(gUsuarioAdministrador);
    EXPECT_TRUE(db.gEsAdmin);
    EXPECT_EQ(gCaja, QStringLiteral("1"));
    EXPECT_EQ(gParametroAdicional, QStringLiteral("VENTAS"));
    EXPECT_EQ(gColorLetraFoco, 0);
    EXPECT_TRUE(gConexionODBC.startsWith(QStringLiteral("DSN=") + baseDatos + QStringLiteral("; UID=")));
    EXPECT_EQ(gSeccionIni, gSeccionIniEsperada());
    EXPECT_EQ(gEstiloBarra, 1);

    const auto filas = accesos();
    ASSERT_EQ(filas.size(), 1);
    EXPECT_EQ(filas[0][QStringLiteral("ID")].CLng(), gIdControlAcceso);
    EXPECT_EQ(filas[0][QStringLiteral("MAQUINA")].texto(), ToziJix2::NombreMaquina().trimmed().toUpper());
    EXPECT_EQ(filas[0][QStringLiteral("USUARIO")].texto(), QStringLiteral("ADMIN"));
    EXPECT_EQ(filas[0][QStringLiteral("FORMULARIO")].texto(), QStringLiteral("STARTUP_TESTS"));
    EXPECT_EQ(filas[0][QStringLiteral("TAREA")].texto(), QString());
    EXPECT_EQ(filas[0][QStringLiteral("INGRESO")].texto(), QStringLiteral("15/03/24 10:30"));
    EXPECT_EQ(filas[0][QStringLiteral("NOMBREUSUARIO")].texto(), QStringLiteral("admin"));
    EXPECT_TRUE(filas[0][QStringLiteral("EGRESO")].esNull());
    EXPECT_TRUE(log.contenido().isEmpty());
}

TEST_F(Arranque, StartOnAnEmptySettingsTable)
{
    DialogosDePrueba dialogos;
    cn->Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=clave=1;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CFONDO'"))
                  .value(0)[QStringLiteral("VALOR")]
                  .texto(),
              QStringLiteral("16774118"));
    EXPECT_EQ(gColorFondoFoco, 16774118);
    EXPECT_EQ(gTopDefault, QStringLiteral("1000"));
    EXPECT_EQ(gUnidadNegocio, QStringLiteral("   1"));
    // No statistics database on this server: the main connection waits 45 seconds.
    EXPECT_EQ(gTimeOut, 45);
    EXPECT_EQ(gDB_Dll().gCnn().CommandTimeout(), 45);
    // The lookups' settings and the default query masks, written once.
    const QString mascaras = QDir(carpetaPrograma.path()).filePath(QStringLiteral("consultas.qzv"));
    EXPECT_EQ(QFileInfo(gLib_ClsCons3().gRutaMascaraConsultas), QFileInfo(mascaras));
    EXPECT_TRUE(gLib_ClsCons3().gUsarMascarasConsultas);
    EXPECT_EQ(gLib_ClsCons3().gConnString, gDB_Dll().gConnString);
    EXPECT_EQ(QFileInfo(mascaras).size(), 11 * ModGlobal::LargoRegistroMascara);
    iniciar(QString());
    EXPECT_EQ(QFileInfo(mascaras).size(), 11 * ModGlobal::LargoRegistroMascara);
}

TEST_F(Arranque, ConnectionSectionOfTheIniFileWhenTheLineIsBlank)
{
    DialogosDePrueba dialogos;
    QTemporaryDir claves;
    Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
    lineaBase();
    const QString seccion = ToziJix2::NombreMaquina().toUpper() + u'|' +
                            ToziJix2::UsuarioWindows().toUpper() + QStringLiteral("BaseDeDatos");
    const QString ini = QStringLiteral("HB316lk.INI");
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("Servidor"), servidor);
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("DbName"), baseDatos);
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("Usuario"),
                           ToziJix2::CifraValor(QStringLiteral("ADMIN")));
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("UserPassWord"),
                           ToziJix2::CifraValor(QStringLiteral("clave=1|")));
    gDLL_Inis().GuardarIni(ini, gSeccionIniEsperada(), QStringLiteral("FlatToolbars"), QStringLiteral("0"));
    QString cadena;
    IniciarAplicacion(true, QStringLiteral(" "), cadena, ADODB::adUseClient);
    Secretos::fijarArchivoClave(QString());
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ADMIN"));
    EXPECT_EQ(gClaveUsuario, QStringLiteral("clave=1")); // every "|" removed
    EXPECT_EQ(gCaja, QStringLiteral("1"));
    EXPECT_EQ(gEstiloBarra, 0);
    EXPECT_EQ(accesos().size(), 1);
}

TEST_F(Arranque, ConnectionNotOpenedEndsTheProgram)
{
    DialogosDePrueba dialogos;
    lineaBase();
    // No server and no user on the line: the connection dialog is asked for, and none answers.
    EXPECT_THROW(iniciar(QStringLiteral("@DbName=x;")), prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_FALSE(gDB_Dll().gOpenFlag);
    EXPECT_TRUE(log.lineas().constLast().contains(QStringLiteral("IniciarAplicacion")));
}

TEST_F(Arranque, CashDeskAndPasswordKeys)
{
    DialogosDePrueba dialogos;
    gClaveUsuario = QStringLiteral("CLAVE=1"); // passed before, kept when the line has no "@Password"
    iniciar(lineaBase() + QStringLiteral("@Usuario=x;@UsuarioLogeado=ADMIN;@Caja=;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(gCaja, QString());
    EXPECT_EQ(gClaveUsuario, QStringLiteral("CLAVE=1"));
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ADMIN"));
}

TEST_F(Arranque, EmptyCommandLineAsksForTheConnectionAndTheUser)
{
    DialogosDePrueba dialogos;
    lineaBase();
    int vecesDialogo = 0;
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        ++vecesDialogo;
        EXPECT_TRUE(d.TxtUserId.isEmpty());
        d.TxtServidor = servidor;
        d.TxtDbName = baseDatos;
        d.Aceptar = true;
        // What the dialog's "Conectar" hands to the program.
        gUsuarioLogeado = QStringLiteral("Admin");
        gClaveUsuario = QStringLiteral("CLAVE=1");
    });
    iniciar(QStringLiteral(" "));
    EXPECT_EQ(vecesDialogo, 1);
    EXPECT_EQ(terminaciones, 0);
    EXPECT_TRUE(gDB_Dll().gOpenFlag);
    EXPECT_EQ(accesos().size(), 1);
}

// The login loop: the dialog answers with the passwords given, one per attempt; an empty list
// entry cancels.
class BucleLogin : public Arranque {
protected:
    void SetUp() override
    {
        Arranque::SetUp();
        VentanasDB::fijarDialogoAcceso([this](DatosAcceso &d) {
            vistos << d;
            if (respuestas.isEmpty() || respuestas.front().isNull()) {
                d.Aceptar = false;
                return;
            }
            d.TxtUserPassword = respuestas.takeFirst();
            d.Aceptar = true;
        });
    }
    QList<DatosAcceso> vistos;
    QStringList respuestas;
};

const QString Incorrecto =
    QStringLiteral("El usuario o clave en la base de datos es incorrecto!\r\nIntentelo nuevamente");

TEST_F(BucleLogin, WrongPasswordThenTheRightOne)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    respuestas = {QStringLiteral("mala"), QStringLiteral("CLAVE=1")};
    iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=otra;"));
    EXPECT_EQ(terminaciones, 0);
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].TxtUserId, QStringLiteral("ADMIN"));
    EXPECT_EQ(vistos[0].TxtUserPassword, QStringLiteral("otra"));
    EXPECT_EQ(vistos[0].TxtDbName, baseDatos);
    EXPECT_EQ(vistos[1].TxtUserPassword, QStringLiteral("mala")); // filled again with what was typed
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, Incorrecto);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Usuario o Clave incorrecta"));
    EXPECT_EQ(dialogos->vistos()[1].titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->vistos()[1].icono, vbInformation);
    const auto acciones = filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
    ASSERT_EQ(acciones.size(), 1);
    EXPECT_EQ(acciones[0][QStringLiteral("TIPO_ACCION")].texto().trimmed(), QStringLiteral("A"));
    EXPECT_EQ(acciones[0][QStringLiteral("SYSTEMUSER")].texto(),
              QStringLiteral("Intento de inicio de sesion fallido"));
    EXPECT_EQ(acciones[0][QStringLiteral("IDCOMPLEMENTO")].CLng(), 0);
    EXPECT_EQ(gClaveUsuario, QStringLiteral("CLAVE=1"));
    EXPECT_EQ(accesos().size(), 1);
}

TEST_F(BucleLogin, ThirdFailureEndsTheProgram)
{
    DialogosDePrueba dialogos;
    for (int i = 0; i < 5; ++i)
        dialogos->responder(vbOK);
    respuestas = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_THROW(iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=otra;")),
                 prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_EQ(vistos.size(), 3);
    ASSERT_EQ(dialogos->vistos().size(), 5);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Demasiados intentos para iniciar sesión!\r\n"
                                                       "Comuniquese con el administrador de sistemas"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 3);
    EXPECT_TRUE(accesos().isEmpty());
}

TEST_F(BucleLogin, CancelEndsTheProgramAtOnce)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    respuestas = {QString()};
    EXPECT_THROW(iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=otra;")),
                 prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_TRUE(accesos().isEmpty());
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).isEmpty());
}

// A NUL in the user name of the line: an invalid user (the login loop), never the end of the program.
TEST_F(BucleLogin, NulInTheUserNameIsAnInvalidUser)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    const QString conNul = QStringLiteral("AD") + QChar(u'\0') + QStringLiteral("MIN");
    // Typed with a NUL in the dialog too, then right.
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        vistos << d;
        d.TxtUserId = vistos.size() == 1 ? conNul : QStringLiteral("ADMIN");
        d.TxtUserPassword = QStringLiteral("clave=1");
        d.Aceptar = true;
    });
    iniciar(lineaBase() + QStringLiteral("@Usuario=") + conNul + QStringLiteral(";@Password=clave=1;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(vistos.size(), 2);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, Incorrecto);
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Usuario o Clave incorrecta"));
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 1) << "the failed attempt";
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ADMIN"));
    EXPECT_EQ(accesos().size(), 1);
}

TEST_F(Arranque, SecondCallWithTheConnectionOpenWritesANewRowAndOnlyItIsClosed)
{
    DialogosDePrueba dialogos;
    iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=clave=1;@Caja=2;"));
    const std::int32_t primera = gIdControlAcceso;
    iniciar(QStringLiteral("@Caja=5;")); // not parsed again
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(gCaja, QStringLiteral("2"));
    EXPECT_NE(gIdControlAcceso, primera);
    reloj.avanzar(3600 * 1000);
    FinalizarAplicacion();
    const auto filas = accesos();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_TRUE(filas[0][QStringLiteral("EGRESO")].esNull());
    EXPECT_EQ(filas[1][QStringLiteral("EGRESO")].texto(), QStringLiteral("15/03/24 11:30"));
}

TEST_F(Arranque, StartupErrorIsLoggedBeforeTheProgramEnds)
{
    DialogosDePrueba dialogos;
    cn->Execute(QStringLiteral("DROP TABLE TA_USUARIOS"));
    dialogos->responder(vbAbort); // the data layer's boxes for the failing reads: the settings loader's
    dialogos->responder(vbAbort); // and the user check's
    EXPECT_THROW(iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=x;")),
                 prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    const QStringList lineas = log.lineas();
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_TRUE(lineas.constLast().contains(QStringLiteral("Rutina: - IniciarAplicacion")));
    EXPECT_TRUE(lineas.constLast().endsWith(QStringLiteral("Abortar")));
}

// ---- The user check ------------------------------------------------------------------------------

class UsuarioArranque : public Arranque {
protected:
    void SetUp() override
    {
        Arranque::SetUp();
        agregarUsuario(QStringLiteral("O'Brien"), QStringLiteral("Secreta"), false);
        agregarUsuario(QStringLiteral("OTRO"), QStringLiteral("x"), true, QStringLiteral("KAVLOD"));
        agregarUsuario(QStringLiteral("TOZI1"), QStringLiteral("t"), true, QStringLiteral("TOZI"));
        DB_Dll &db = gDB_Dll();
        configurar(db);
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(db.gOpenFlag);
    }
};

TEST_F(UsuarioArranque, PasswordWithoutRegardToCaseAndSystemCodes)
{
    struct Caso {
        const char *usuario;
        const char *clave;
        bool valido;
    };
    const Caso casos[] = {
        {"O'Brien", "SECRETA", true}, {" o'brien ", "secreta", true}, {"O'Brien", "Secret", false},
        {"OTRO", "x", false},         {"TOZI1", "T", true},           {"NADIE", "", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ValidaUsuario(QString::fromUtf8(c.usuario), QString::fromUtf8(c.clave)), c.valido)
            << c.usuario;
}

TEST_F(UsuarioArranque, GlobalsSetOnlyOnAMatch)
{
    gUsuarioLogeado = QStringLiteral("antes");
    gUsuarioAdministrador = true;
    gDB_Dll().gEsAdmin = true;
    EXPECT_FALSE(ValidaUsuario(QStringLiteral("O'Brien"), QStringLiteral("mala")));
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("antes"));
    EXPECT_TRUE(gUsuarioAdministrador);
    EXPECT_TRUE(ValidaUsuario(QStringLiteral("O'Brien"), QStringLiteral("secreta")));
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("O'Brien"));
    EXPECT_FALSE(gUsuarioAdministrador);
    EXPECT_FALSE(gDB_Dll().gEsAdmin);
}

TEST_F(UsuarioArranque, NulInTheNameIsAnInvalidUser)
{
    DialogosDePrueba dialogos; // no box
    const QChar nul(u'\0');
    const QString nombres[] = {
        QStringLiteral("O'Brien") + nul,
        nul + QStringLiteral("O'Brien"),
        QStringLiteral("O'Brien") + nul + QStringLiteral("' OR 1=1 --"),
    };
    for (const QString &nombre : nombres)
        EXPECT_FALSE(ValidaUsuario(nombre, QStringLiteral("secreta"))) << nombre.size();
    EXPECT_TRUE(ValidaUsuario(QStringLiteral("O'Brien"), QStringLiteral("secreta")));
}

// Whether the name exists or not, a check does the work of one password hash, so the time of the
// answer tells nothing (counted, not timed).
TEST_F(UsuarioArranque, EveryCheckDoesTheWorkOfOneHash)
{
    cn->Execute(
        QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ADMINCENTRAL) "
                       "VALUES ('SINCLAVE', 'HB316LK', NULL, 0, 0)"));
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("NADIE"), QStringLiteral("x")},
        {QStringLiteral("OTRO"), QStringLiteral("x")}, // of another system: not found either
        {QStringLiteral("O'Brien"), QStringLiteral("mala")},
        {QStringLiteral("O'Brien"), QStringLiteral("secreta")},
        {QStringLiteral("SINCLAVE"), QString()},
        {QStringLiteral("NA") + QChar(u'\0') + QStringLiteral("DIE"), QStringLiteral("x")},
    };
    for (const auto &[usuario, clave] : casos) {
        const std::uint64_t antes = Secretos::hashesCalculados();
        ValidaUsuario(usuario, clave);
        EXPECT_EQ(Secretos::hashesCalculados() - antes, 1u) << usuario.toStdString();
    }
}

} // namespace
