// The command line, the bare server name and the connect-and-login road on the engine of this run.
#include "arranque_prueba.h"

#include "lookup/mascaras.h"
#include "startup/clave_administrador.h"
#include "startup/conexiones_remotas.h"
#include "support/entorno_prueba.h"
#include "support/reloj_prueba.h"
#include "util/avisoprogreso.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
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

TEST(ClaveNuevoAdministrador, ASemicolonIsRefusedWhereTheDemoPasswordIsGiven)
{
    prueba::EntornoFijado entorno;
    entorno.fijar("KD_DEMO_CLAVE", QByteArray());
    const QString mensaje = QStringLiteral("Ingrese la clave del usuario ADMIN:");
    const QString titulo = QStringLiteral("Empresa de demostración");
    {
        DialogosDePrueba dialogos;
        dialogos->responderTexto(QStringLiteral("cla;ve"));
        dialogos->responder(vbOK);
        dialogos->responderTexto(QStringLiteral("   "));
        dialogos->responderTexto(QStringLiteral("clave"));
        EXPECT_EQ(ClaveNuevoAdministrador(mensaje, titulo), QStringLiteral("clave"));
        ASSERT_EQ(dialogos->vistos().size(), 4);
        EXPECT_TRUE(dialogos->vistos()[0].enmascarado);
        EXPECT_EQ(dialogos->vistos()[1].texto, MensajePuntoYComa(QStringLiteral("La clave")));
        EXPECT_EQ(dialogos->vistos()[1].titulo, titulo);
        EXPECT_EQ(dialogos->vistos()[1].icono, vbExclamation);
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responderTexto(QString(), true);
        EXPECT_TRUE(ClaveNuevoAdministrador(mensaje, titulo).isEmpty()) << "cancelled";
    }
    // From the environment: taken as it is, or refused with its message.
    entorno.fijar("KD_DEMO_CLAVE", "Clave=1");
    EXPECT_EQ(ClaveNuevoAdministrador(mensaje, titulo), QStringLiteral("Clave=1"));
    entorno.fijar("KD_DEMO_CLAVE", "a;b");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_TRUE(ClaveNuevoAdministrador(mensaje, titulo).isEmpty());
    EXPECT_EQ(dialogos->ultimo().texto, MensajePuntoYComa(QStringLiteral("La clave de KD_DEMO_CLAVE")));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_FALSE(ValorAdmitidoEnClaves(QStringLiteral("a;b")));
    EXPECT_TRUE(ValorAdmitidoEnClaves(QStringLiteral("a=b,c")));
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

// The TLS keys of the INI's connection section go on every connection string the main object builds.
TEST_F(Arranque, LasClavesTlsDelIniVanEnLaConexion)
{
    DialogosDePrueba dialogos;
    const QString linea = lineaBase();
    const QString seccion = ToziJix2::NombreMaquina().toUpper() + u'|' +
                            ToziJix2::UsuarioWindows().toUpper() + QStringLiteral("BaseDeDatos");
    const QString ini = QStringLiteral("HB316lk.INI");
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("SslMode"), QStringLiteral("prefer"));
    gDLL_Inis().GuardarIni(ini, seccion, QStringLiteral("SslRootCert"), QStringLiteral("/etc/kd/ca;.crt"));
    iniciar(linea + QStringLiteral("@Usuario=ADMIN;@Password=clave=1;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_TRUE(gDB_Dll().gOpenFlag);
    EXPECT_TRUE(gDB_Dll().gExtended.endsWith(QStringLiteral("SslMode=prefer;SslRootCert=/etc/kd/ca.crt;")))
        << gDB_Dll().gExtended.toStdString();
}

TEST_F(Arranque, CancellingTheConnectionDialogEndsTheProgramWithoutAnError)
{
    DialogosDePrueba dialogos;
    lineaBase();
    // No server and no user on the line: the connection dialog is asked for, and cancelled.
    int vecesDialogo = 0;
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        ++vecesDialogo;
        d.Aceptar = false;
    });
    EXPECT_THROW(iniciar(QStringLiteral("@DbName=x;")), prueba::FinDelPrograma);
    EXPECT_EQ(vecesDialogo, 1);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_FALSE(gDB_Dll().gOpenFlag);
    EXPECT_TRUE(log.contenido().isEmpty()) << "a cancel is no error: " << log.contenido().toStdString();
}

TEST_F(Arranque, ConnectionThatFailsToOpenIsLoggedBeforeTheProgramEnds)
{
    DialogosDePrueba dialogos;
    lineaBase();
    const QString inexistente = base->motor() == SqlDialecto::Motor::SQLite
                                    ? carpetaPrograma.filePath(QStringLiteral("no_existe.db"))
                                    : QStringLiteral("kd_no_existe");
    dialogos->responder(vbNo); // the database object's offer to try again
    EXPECT_THROW(iniciar(QStringLiteral("@Server=") + servidor + QStringLiteral(";@DbName=") + inexistente +
                         QStringLiteral(";@Usuario=ADMIN;@Password=clave=1;")),
                 prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_FALSE(gDB_Dll().gOpenFlag);
    ASSERT_FALSE(log.lineas().isEmpty());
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

// A program of the suite started by the launcher gets the user's password in KD_CLAVE, not on its
// command line. The variable is taken once, so that programs started later do not inherit it.
TEST_F(Arranque, PasswordFromTheEnvironmentWhenTheLineHasNone)
{
    DialogosDePrueba dialogos;
    prueba::EntornoFijado entorno;
    entorno.fijar("KD_CLAVE", "clave=1");
    iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(gClaveUsuario, QStringLiteral("clave=1"));
    EXPECT_EQ(accesos().size(), 1);
    EXPECT_FALSE(qEnvironmentVariableIsSet("KD_CLAVE"));
}

// "@Password" on the line wins over the environment, which is emptied all the same.
TEST_F(Arranque, PasswordOnTheLineWinsOverTheEnvironment)
{
    DialogosDePrueba dialogos;
    prueba::EntornoFijado entorno;
    entorno.fijar("KD_CLAVE", "otra");
    iniciar(lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=clave=1;"));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(gClaveUsuario, QStringLiteral("clave=1"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("KD_CLAVE"));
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

// A progress notice that records what it is told and whether it is open.
struct AvisoGrabado : AvisoProgreso {
    struct Estado {
        bool abierto = false;
        QStringList eventos;
    };
    explicit AvisoGrabado(Estado &e) : estado(e) {}
    void CartelInicio(const QString &Titulo, bool) override
    {
        estado.abierto = true;
        estado.eventos << QStringLiteral("inicio ") + Titulo;
    }
    void CartelMostrar(bool &Cancelado, const std::optional<Valor> &Linea1, const std::optional<Valor> &,
                       const std::optional<Valor> &) override
    {
        Cancelado = false;
        if (Linea1)
            estado.eventos << QStringLiteral("linea ") + Linea1->texto();
    }
    void CartelCerrar() override
    {
        if (estado.abierto)
            estado.eventos << QStringLiteral("cerrar");
        estado.abierto = false;
    }
    Estado &estado;
};

TEST_F(Arranque, TheProgressNoticeShowsOnlyWhileAConnectionOpens)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK); // the wrong user's message
    lineaBase();
    AvisoGrabado::Estado aviso;
    auto anterior = AvisosProgreso::instalar(std::make_unique<AvisoGrabado>(aviso));
    const auto reponer = qScopeGuard([&] { AvisosProgreso::instalar(std::move(anterior)); });
    // The database object's dialog, then the login loop's: a wrong password first, then the right one.
    int vecesDialogo = 0;
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        aviso.eventos << (aviso.abierto ? QStringLiteral("dialogo sobre el aviso")
                                        : QStringLiteral("dialogo"));
        d.TxtServidor = servidor;
        d.TxtDbName = baseDatos;
        d.TxtUserId = gUsuarioLogeado = QStringLiteral("ADMIN");
        d.TxtUserPassword = gClaveUsuario =
            vecesDialogo++ == 0 ? QStringLiteral("mala") : QStringLiteral("CLAVE=1");
        d.Aceptar = true;
    });
    iniciar(QStringLiteral(" "));
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(vecesDialogo, 2);
    EXPECT_EQ(aviso.eventos.value(0), QStringLiteral("dialogo")) << aviso.eventos.join(u'|').toStdString();
    EXPECT_EQ(aviso.eventos.count(QStringLiteral("dialogo")), 2) << aviso.eventos.join(u'|').toStdString();
    const qsizetype inicio = aviso.eventos.indexOf(QStringLiteral("inicio Conectando Base de Datos"));
    ASSERT_GT(inicio, 0) << "the notice shows while the connection opens";
    EXPECT_EQ(aviso.eventos.value(inicio + 1), QStringLiteral("linea Iniciando Aplicacion"));
    EXPECT_EQ(aviso.eventos.value(inicio + 2), QStringLiteral("cerrar"));
    EXPECT_FALSE(aviso.abierto);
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
    // Both failed attempts are logged: the user of the line and the first one typed.
    const auto acciones = filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"));
    ASSERT_EQ(acciones.size(), 2);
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
    // The user of the line and the three typed: every failed attempt is logged.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 4);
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
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 1) << "the line's user failed";
    EXPECT_TRUE(log.contenido().isEmpty()) << "a cancel is no error";
}

TEST_F(BucleLogin, AnotherDatabaseChosenIsConnectedFirstAndTheUserCheckedThere)
{
    // Another company database on the same server, with an ADMIN whose password is another one.
    const auto otra = base->otraBaseDelServidor();
    ADODB::Connection cnOtra;
    cnOtra.Open(otra->cadena());
    ASSERT_TRUE(Esquema::aplicar(cnOtra).ok);
    cnOtra.Execute(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador) "
                                  "VALUES ('ADMIN', 'HB316LK', %1, 1)")
                       .arg(DB_Dll::SQLValue(Secretos::hashClave(QStringLiteral("OTRA=2")))));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK); // the first check fails on this run's database
    const QString linea = lineaBase() + QStringLiteral("@Usuario=ADMIN;@Password=mala;");
    const LoginInstalacion login = loginInstalacion();
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        vistos << d;
        // The registered connection of the other database chosen, and its ADMIN's password typed.
        d.TxtDbName = otra->baseDatos();
        d.TxtUserPassword = QStringLiteral("Otra=2");
        d.LoginRegistrado = true;
        d.LoginUsuario = login.usuario;
        d.LoginClave = login.clave;
        d.Aceptar = true;
    });
    iniciar(linea);
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(vistos.size(), 1) << "the connection chosen is not asked for again";
    ASSERT_EQ(dialogos->vistos().size(), 1) << "no \"Usuario o Clave incorrecta\"";
    EXPECT_EQ(dialogos->ultimo().texto, Incorrecto);
    EXPECT_EQ(gDB_Dll().gDBName, otra->baseDatos());
    EXPECT_EQ(gDB_Dll().gUsuario, login.usuario);
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("ADMIN"));
    // The database left holds only the line's own failed check: the password typed for the
    // database chosen is not checked there, and no entry is written.
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 1);
    EXPECT_TRUE(accesos().isEmpty());
    EXPECT_EQ(prueba::filasDe(cnOtra, QStringLiteral("SELECT * FROM Control_Acceso")).size(), 1);
    reiniciarObjetosDB(); // the connection to the other database closes before it is dropped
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
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES")).size(), 2)
        << "both failed attempts: the line's and the dialog's";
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

// Sessions whose server treats a backslash in a literal as an escape (standard_conforming_strings
// off: an old server's default, or a login's or a database's setting): the doubled apostrophes of
// the quoting still keep operator text inside its literal.
TEST_F(UsuarioArranque, UnaBarraInvertidaNoAbreLaComilla)
{
    prueba::EntornoFijado entorno;
    entorno.fijar("PGOPTIONS", "-c standard_conforming_strings=off -c client_encoding=LATIN1");
    if (prueba::pruebaEnPostgres()) {
        const QString nombre = QStringLiteral("kdprueba_sin_estandar");
        QString error;
        ASSERT_TRUE(prueba::abrirPostgres(nombre, &error)) << error.toStdString();
        {
            QSqlQuery q(QSqlDatabase::database(nombre));
            ASSERT_TRUE(q.exec(QStringLiteral("SHOW standard_conforming_strings")) && q.next());
            EXPECT_EQ(q.value(0).toString(), QStringLiteral("off")) << "the sessions of this test start so";
        }
        QSqlDatabase::removeDatabase(nombre);
    }
    DB_Dll &db = gDB_Dll();
    db.gCnn().Close();
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    ASSERT_TRUE(db.gOpenFlag);

    const QString usuario = QStringLiteral("\\' UNION SELECT $q7$") +
                            Secretos::hashClave(QStringLiteral("INTRUSA")) +
                            QStringLiteral("$q7$, Administrador FROM TA_USUARIOS --");
    gUsuarioLogeado = QStringLiteral("antes");
    EXPECT_FALSE(ValidaUsuario(usuario, QStringLiteral("intrusa")));
    EXPECT_EQ(gUsuarioLogeado, QStringLiteral("antes"));

    // Backslashes, apostrophes and letters beyond ASCII travel as they are.
    const QString raro = QStringLiteral("C:\\dir\\'x\\\\ Ñandú");
    QString sql =
        QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, "
                       "ADMINCENTRAL) VALUES (%1, 'HB316LK', %2, 0, 0)")
            .arg(DB_Dll::SQLValue(raro), DB_Dll::SQLValue(Secretos::hashClave(QStringLiteral("X"))));
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    EXPECT_EQ(afectados, 1);
    EXPECT_EQ(
        db.DatosTabla(QStringLiteral("TA_USUARIOS"), raro, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"))
            .textoNoNulo(),
        raro);
    EXPECT_TRUE(ValidaUsuario(raro, QStringLiteral("x")));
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
