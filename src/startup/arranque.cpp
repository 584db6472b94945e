// The connect-and-login road and the user check.

#include "startup/arranque.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "db/programa.h"
#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque_acceso.h"
#include "startup/carga_configuracion.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "util/acciones.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ModGlobal {

KD_GLOBAL(QString, gSeccionIni);
KD_GLOBAL(int, gEstiloBarra, 1);
KD_GLOBAL(bool, gUsuarioAdministrador, false);
KD_GLOBAL(QString, gConexionODBC);
KD_GLOBAL(QString, gArchivoAyuda);
KD_GLOBAL(std::int32_t, gColorFondoFoco, 0xFFFFFF);
KD_GLOBAL(std::int32_t, gColorLetraFoco, 0);

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Rutina = QStringLiteral("IniciarAplicacion");
// The connection INI file in the program folder.
const QString ArchivoIniConexion = QStringLiteral("HB316lk.INI");
// Isolation level read uncommitted of the main connection.
constexpr int LecturaSinConfirmar = 256;

// One key of the connection INI file.
QString leerIni(const QString &seccion, const QString &clave, const QString &defecto)
{
    return gDLL_Inis().LeerIni(ArchivoIniConexion, seccion, clave, Valor(defecto));
}

// The generic lookups: their connection string and the query mask file of the program folder, with
// the default masks when the file is missing.
void prepararConsultas(const QString &cadena)
{
    Lib_ClsCons3 &consultas = gLib_ClsCons3();
    consultas.gConnString = cadena;
    consultas.gUsarMascarasConsultas = true;
    consultas.gRutaMascaraConsultas =
        ToziJix2::CarpetaConBarra(Ini::carpetaPrograma()) + QStringLiteral("consultas.qzv");
    if (!ExisteArchivoMascaras(consultas.gRutaMascaraConsultas))
        GrabaMascarasConsultaDefault();
}

KD_GLOBAL(LoginInstalacion, g_login);

LoginInstalacion &login()
{
    return g_login;
}

bool mismoTexto(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "MACHINE|USER" of this machine and operating-system user, which the INI sections are named after.
QString maquinaYUsuario()
{
    return ToziJix2::NombreMaquina().toUpper() + u'|' + ToziJix2::UsuarioWindows().toUpper();
}

// The program's own folder, with its trailing separator.
QString carpetaPrograma()
{
    return ToziJix2::CarpetaConBarra(QCoreApplication::applicationDirPath());
}

// Ends the program at once. The reason goes to KDERR.LOG first, since no window will tell it.
[[noreturn]] void terminarArranque(const ErrorVB &motivo)
{
    AvisosProgreso::actual().CartelCerrar();
    AgregaLineaLog(ArchivoLogErrores(),
                   LineaLogErrores(Reloj::ahora(), Rutina, MensajeError(motivo), PalabraRespuesta(vbAbort)));
    Programa::terminarYa();
}

// The connection values of "HB316lk.INI" for this machine and user, as a command line.
QString lineaDesdeIni()
{
    const QString seccion = maquinaYUsuario() + QStringLiteral("BaseDeDatos");
    auto leer = [&](const QString &clave) { return leerIni(seccion, clave, QString()); };
    auto limpio = [](const QString &v) { return ToziJix2::QuitaCaracteres(v, u'|'); };
    const QString servidor = limpio(leer(QStringLiteral("Servidor")));
    const QString base = limpio(leer(QStringLiteral("DbName")));
    const QString usuario = limpio(ToziJix2::DescifraValor(leer(QStringLiteral("Usuario"))));
    const QString clave = limpio(ToziJix2::DescifraValor(leer(QStringLiteral("UserPassWord"))));
    return QStringLiteral("@Server=") + servidor + QStringLiteral(";@DbName=") + base +
           QStringLiteral(";@Usuario=") + usuario + QStringLiteral(";@Password=") + clave +
           QStringLiteral(";@ParametroAdicional=;@Caja=1;");
}

// The TLS keys of the connection section of "HB316lk.INI" for this machine and user (SslMode,
// SslRootCert), as keys of a connection string; empty when the section has none. A ";" would end the
// value inside the string: it is left out.
QString tlsDesdeIni()
{
    const QString seccion = maquinaYUsuario() + QStringLiteral("BaseDeDatos");
    ADODB::DatosConexion d;
    d.modoTls =
        ToziJix2::QuitaCaracteres(leerIni(seccion, QStringLiteral("SslMode"), QString()), u';').trimmed();
    d.autoridadTls =
        ToziJix2::QuitaCaracteres(leerIni(seccion, QStringLiteral("SslRootCert"), QString()), u';').trimmed();
    return ADODB::clavesTls(d);
}

// The user's password that the program that started this one left in the environment (never on the
// command line, where every local user sees it). Taken once: it is removed from the environment, so
// that no program started later inherits it.
std::optional<QString> claveDelEntorno()
{
    if (!qEnvironmentVariableIsSet(VariableClave))
        return std::nullopt;
    const QString clave = qEnvironmentVariable(VariableClave);
    qunsetenv(VariableClave);
    return clave;
}

// Shows the progress notice while a connection opens, for as long as it lives; the notice shown
// before is put back when it ends.
class AvisoDeApertura {
public:
    AvisoDeApertura()
        : m_anterior(VentanasDB::fijarAvisoApertura([](bool abriendo) {
              AvisoProgreso &aviso = AvisosProgreso::actual();
              if (!abriendo) {
                  aviso.CartelCerrar();
                  return;
              }
              aviso.CartelInicio(QStringLiteral("Conectando Base de Datos"), false);
              bool cancelado = false;
              aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Iniciando Aplicacion")),
                                  Valor(ToziJix2::NombreEjecutable()),
                                  Valor(QStringLiteral("Espere por favor")));
          }))
    {
    }
    ~AvisoDeApertura() { VentanasDB::fijarAvisoApertura(std::move(m_anterior)); }
    AvisoDeApertura(const AvisoDeApertura &) = delete;
    AvisoDeApertura &operator=(const AvisoDeApertura &) = delete;

private:
    VentanasDB::AvisoApertura m_anterior;
};

enum class SalidaLogin { Continuar, Reabrir };

// The login loop after a failed check: up to three attempts in the connection dialog.
SalidaLogin bucleLogin()
{
    // The user given (on the line or in the connection dialog) failed the check: a failed attempt too.
    RegistraIntentoFallido();
    Dialogos::MsgBox(QStringLiteral("El usuario o clave en la base de datos es incorrecto!") + CRLF +
                         QStringLiteral("Intentelo nuevamente"),
                     vbCritical, QStringLiteral("Atencion!"));
    DB_Dll &db = gDB_Dll();
    for (int intento = 0; intento < IntentosInicioSesion; ++intento) {
        DatosAcceso d;
        d.TxtDbName = db.gDBName;
        d.TxtServidor = db.gServidor;
        d.TxtUserId = gUsuarioLogeado;
        d.TxtUserPassword = gClaveUsuario;
        d.CboPlataformaDB = 0;
        VentanasDB::correrDialogoAcceso(d);
        if (!d.Aceptar)
            Programa::terminarYa();
        // What "Conectar" hands to the program.
        gUsuarioLogeado = d.TxtUserId;
        gClaveUsuario = d.TxtUserPassword;
        // Another database or server (a registered connection chosen, or typed): the program connects
        // to it first and checks the user there, never against the database still open.
        if (!mismoTexto(d.TxtDbName, db.gDBName) || !mismoTexto(d.TxtServidor, db.gServidor)) {
            db.gDBName = d.TxtDbName;
            db.gServidor = d.TxtServidor;
            if (d.LoginRegistrado) {
                db.gUsuario = d.LoginUsuario;
                db.gUserPassWord = d.LoginClave;
            }
            return SalidaLogin::Reabrir;
        }
        if (ValidaUsuario(gUsuarioLogeado, gClaveUsuario))
            return SalidaLogin::Continuar;
        Dialogos::MsgBox(QStringLiteral("Usuario o Clave incorrecta"), vbInformation,
                         QStringLiteral("Atencion"));
        RegistraIntentoFallido();
    }
    DemasiadosIntentos();
}

} // namespace

QString SeccionIniDelPuesto()
{
    const QString seccion = maquinaYUsuario();
    return seccion.trimmed().size() > 50 ? seccion.left(50) : seccion;
}

void fijarLoginInstalacion(const LoginInstalacion &l)
{
    login() = l;
}

const LoginInstalacion &loginInstalacion()
{
    return login();
}

void IniciarAplicacion(bool LeeIni, const QString &LineaComando, QString &ConnString, long lCursor)
{
    // One trap for the whole road: error 5 goes on with the next step (without the notice); any
    // other error ends the program at once.
    TrampaErrores t(Rutina, [](const ErrorVB &e, const std::optional<QString> &) -> int {
        AvisosProgreso::actual().CartelCerrar();
        if (e.Number == ErroresVB::InvalidProcedureCall)
            return vbIgnore;
        terminarArranque(e);
    });
    DB_Dll &db = gDB_Dll();
    QString linea;
    QString servidor; // the server text of the line
    QString usuario;  // the "@Usuario" value
    QString clave;    // the "@Password" value
    bool abrir = false;
    // The connection was given in the login loop's dialog: it is not asked for again.
    bool dadaEnElDialogo = false;

    // The progress notice shows only while a connection of the road is being opened, never behind
    // the connection dialog or a message.
    const AvisoDeApertura aviso;
    t.paso([&] { gArchivoAyuda = carpetaPrograma() + QStringLiteral("htmlhelp/devedaduzav.chm"); });
    t.paso([&] {
        gColorLetraFoco = 0;
        gColorFondoFoco = 0xFFFFFF;
    });
    t.paso([&] { linea = LineaComando.isEmpty() ? LineaComandoProceso() : LineaComando; });
    t.paso([&] {
        if (LeeIni && linea.trimmed().isEmpty())
            linea = lineaDesdeIni();
    });
    t.paso([&] { gSeccionIni = SeccionIniDelPuesto(); });
    t.paso([&] {
        gEstiloBarra =
            int(Valor::Val(leerIni(gSeccionIni, QStringLiteral("FlatToolbars"), QStringLiteral("1"))));
    });
    t.paso([&] { abrir = !db.gOpenFlag; });
    if (abrir) {
        t.paso([&] {
            const auto claves = LeerLineaComando(linea);
            gParametroAdicional = claves.ParametroAdicional.value_or(QString());
            servidor = claves.Server.value_or(QString());
            db.gDBName = claves.DbName.value_or(QString());
            usuario = claves.Usuario.value_or(QString());
            gUsuarioLogeado = claves.UsuarioLogeado.value_or(usuario);
            if (gUsuarioLogeado.trimmed().isEmpty())
                gUsuarioLogeado = usuario.trimmed();
            const std::optional<QString> deEntorno = claveDelEntorno();
            if (claves.Password) {
                clave = *claves.Password;
                gClaveUsuario = clave;
            } else if (deEntorno) {
                clave = *deEntorno;
                gClaveUsuario = clave;
            }
            gCaja = claves.Caja.value_or(QStringLiteral("1"));
        });
        bool oracle = false;
        t.paso([&] {
            if (servidor.trimmed().isEmpty() || !servidor.trimmed().startsWith(u'#'))
                return;
            oracle = true;
            servidor.remove(u'#');
            if (ConnString.isEmpty())
                ConnString = QStringLiteral("Provider=OraOLEDB.Oracle.1;Data Source=") + db.gDBName +
                             QStringLiteral(";User Id=") + usuario + QStringLiteral(";Password=") + clave +
                             QStringLiteral(";");
        });
        t.paso([&] {
            db.gUsuario = oracle ? usuario : login().usuario;
            db.gUserPassWord = oracle ? clave : login().clave;
            // The TLS keys the installation's connection string gave come first; the INI's follow.
            db.gExtended = login().extendido + tlsDesdeIni();
            db.gServidor = NombreServidor(servidor);
        });
    }
    for (;;) {
        if (abrir) {
            t.paso([&] {
                const bool pide =
                    !dadaEnElDialogo && (servidor.trimmed().isEmpty() || usuario.trimmed().isEmpty());
                db.OpenServerADODB(pide, lCursor, ConnString, true, true);
                if (!db.gOpenFlag && db.aperturaCancelada()) {
                    // The operator chose not to connect: nothing failed, nothing to log.
                    AvisosProgreso::actual().CartelCerrar();
                    Programa::terminarYa();
                }
                if (!db.gOpenFlag)
                    terminarArranque(ErrorVB(ADODB::Errores::ObjetoCerrado,
                                             QStringLiteral("No se abrió la conexión con la base de datos."),
                                             Rutina));
            });
            t.paso([&] { ConectaBaseEstadisticas(); });
            t.paso([&] {
                db.gCnn().setCommandTimeout(gTimeOut);
                db.gCnn().IsolationLevel = LecturaSinConfirmar;
            });
        }
        if (!db.gDBName.isEmpty()) {
            t.paso([&] {
                gConexionODBC = QStringLiteral("DSN=") + db.gDBName + QStringLiteral("; UID=") + db.gUsuario +
                                QStringLiteral("; PWD=") + db.gUserPassWord;
            });
            t.paso([&] { ToziJix2::FijarCarpetaInformes(carpetaPrograma()); });
            t.paso([&] { db.gCnn().setDefaultDatabase(db.gDBName); });
            t.paso([&] { prepararConsultas(db.gConnString); });
            t.paso([&] { CargaConfiguracion(); });
        }
        SalidaLogin salida = SalidaLogin::Continuar;
        t.paso([&] {
            if (!ValidaUsuario(gUsuarioLogeado, gClaveUsuario))
                salida = bucleLogin();
        });
        if (salida == SalidaLogin::Continuar)
            break;
        abrir = true;
        dadaEnElDialogo = true;
    }
    t.paso([&] { CargaPermisos(QString()); });
    t.paso([&] { AvisosProgreso::actual().CartelCerrar(); });
}

void RegistraIntentoFallido()
{
    RegistraAccionComprobante(QString(), QString(), QStringLiteral("0"), true, false, false,
                              QStringLiteral("Intento de inicio de sesion fallido"), QString());
}

void DemasiadosIntentos()
{
    Dialogos::MsgBox(QStringLiteral("Demasiados intentos para iniciar sesión!") + CRLF +
                         QStringLiteral("Comuniquese con el administrador de sistemas"),
                     vbCritical, QStringLiteral("Atencion!"));
    AvisosProgreso::actual().CartelCerrar();
    Programa::terminarYa();
}

bool ValidaUsuario(const QString &Usuario, const QString &Clave)
{
    // No user name holds a NUL: an invalid user, refused after the same hashing work as any other.
    if (Usuario.contains(QChar(u'\0')))
        return Secretos::verificarClaveFicticia(Clave.toUpper());
    const QString sistemas = mismoTexto(ToziJix2::NombreEjecutable(), QStringLiteral("KAVLOD"))
                                 ? QStringLiteral("'KAVLOD'")
                                 : QStringLiteral("'hb316lk', 'TOZI'");
    QString sql = QStringLiteral("SELECT PassWord, Administrador FROM TA_USUARIOS WHERE NOMBRE = ? AND "
                                 "SISTEMA IN (") +
                  sistemas + u')';
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(Usuario.trimmed())});
    bool valido = false;
    if (!rs.Eof()) {
        valido = ClaveUsuarioCoincide(
            ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("PassWord")).Value()).texto(), Clave);
        if (valido) {
            const Valor admin = rs.Fields(QStringLiteral("Administrador")).Value();
            gUsuarioLogeado = Usuario;
            gUsuarioAdministrador = BanderaUsuario(admin);
            db.gEsAdmin = gUsuarioAdministrador;
        }
    } else {
        // An unknown user takes the time of a known one: no answer tells which names exist.
        Secretos::verificarClaveFicticia(Clave.toUpper());
    }
    db.CierraRecordset(rs);
    return valido;
}

bool ClaveUsuarioCoincide(const QString &guardada, const QString &Clave)
{
    if (guardada.isEmpty()) {
        Secretos::verificarClaveFicticia(Clave.toUpper()); // the time of a stored hash's check
        return Clave.isEmpty();
    }
    return Secretos::verificarClave(Clave.toUpper(), guardada);
}

bool BanderaUsuario(const Valor &valor)
{
    return !valor.textoNoNulo().trimmed().isEmpty() && valor.CBool();
}

} // namespace ModGlobal
