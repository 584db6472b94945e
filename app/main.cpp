// The program. It prepares the company database (the embedded demo database by default, created on
// first start), then opens its first window, the document viewer "Visor de Comprobantes", maximised:
// its load goes through the connect-and-login road (the connection keys of the command line, the user
// asked in the connection dialog when the line gives none, the settings and the access-log row);
// closing it writes the exit time and ends the program.
//
// Command line: the road's keys ("@Server=...;@DbName=...;@Usuario=...;@Caja=...;") as arguments;
// without "@Server" the database is the one of --conexion, KD_CONEXION or the demo. Passwords stay
// off the command line, where every local user sees them: the user's goes in KD_CLAVE, the server's
// in KD_CONEXION or is asked. A company database without users (a new one on a server) gets its
// administrator ADMIN, whose password is asked as for the demo company.
#include "app/ganchos_programa.h"
#include "db/modglobal_sesion.h"
#include "platform/ado.h"
#include "platform/dialogos.h"
#include "platform/estado_global.h"
#include "schema/demo.h"
#include "schema/esquema.h"
#include "startup/arranque.h"
#include "startup/arranque_acceso.h"
#include "startup/barra_estado_ui.h"
#include "startup/clave_administrador.h"
#include "startup/conexion_programa.h"
#include "startup/configuracion.h"
#include "startup/frmacceso.h"
#include "viewer/frmfcrmpendientes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

QString archivoDemo()
{
    return QDir(ADODB::carpetaBasesLocales()).filePath(QStringLiteral("empresa-demo.db"));
}

// The administrator's password of a new company (the demo company, or a database without users):
// the KD_DEMO_CLAVE setting of the environment, or asked to the operator with the notice given; a ";"
// is refused. Empty when the operator cancels.
QString claveAdministrador(const QString &aviso, const QString &titulo)
{
    return ModGlobal::ClaveNuevoAdministrador(
        aviso + QStringLiteral("\r\nIngrese la clave del usuario ADMIN:"), titulo);
}

QString claveDemo()
{
    return claveAdministrador(QStringLiteral("Se creará la empresa de demostración."),
                              QStringLiteral("Empresa de demostración"));
}

// Opens the company database once to bring its schema up to date and, when it has no user yet,
// to create its administrator. The message when it fails; `cancelado` when the operator gave no
// password for the administrator.
QString prepararBase(const QString &cadena, const QString &clave, bool &cancelado)
{
    ADODB::Connection cn;
    try {
        cn.Open(cadena, QString(), clave);
    } catch (const ErrorVB &e) {
        return QStringLiteral("No se pudo abrir la base de datos:\r\n%1").arg(e.Description);
    }
    const Esquema::Resultado esquema = Esquema::aplicar(cn);
    if (!esquema.ok)
        return esquema.mensaje;
    const QString base = ADODB::leerCadenaConexion(cadena).baseDatos;
    cancelado = !Demo::asegurarAdministrador(cn, QStringLiteral("ADMIN"), [&] {
        return claveAdministrador(
            QStringLiteral("La base %1 no tiene usuarios: se creará el usuario ADMIN, administrador.")
                .arg(base),
            QStringLiteral("Nueva empresa"));
    });
    return QString();
}

// Installs the hooks; from then on, reaching a hook that nothing installed is an error that names
// it, also after the global state is put back to its start (which uninstalls them: they come back).
// False, after telling the operator which hooks are missing, when any is.
bool instalarGanchos()
{
    instalarGanchosDelPrograma();
    const QStringList faltan = EstadoGlobal::ganchosSinInstalar();
    if (!faltan.isEmpty()) {
        const QString texto =
            QStringLiteral("El programa no instaló: %1.").arg(faltan.join(QStringLiteral(", ")));
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
        Dialogos::MsgBox(texto, vbCritical, QStringLiteral("Aviso al operador"));
        return false;
    }
    EstadoGlobal::exigirGanchos(true);
    EstadoGlobal::despuesDeReiniciar("ganchosDelPrograma", [] {
        instalarGanchosDelPrograma();
        EstadoGlobal::exigirGanchos(true);
    });
    return true;
}

// The server and database keys of the road for a connection string, and the installation's login
// (with the server password given apart from the string).
QString clavesDeConexion(const QString &cadena, const QString &clave)
{
    const ADODB::DatosConexion datos = ADODB::leerCadenaConexion(cadena);
    if (datos.motor == SqlDialecto::Motor::SQLite)
        return QStringLiteral("@Server=%1;@DbName=%2;").arg(frmAcceso::servidorEmbebido(), datos.baseDatos);
    ModGlobal::LoginInstalacion login;
    login.usuario = login.usuarioEstadisticas = datos.usuario;
    login.clave = login.claveEstadisticas = clave;
    if (!datos.esquema.isEmpty())
        login.extendido = QStringLiteral("Schema=%1;").arg(datos.esquema);
    ModGlobal::fijarLoginInstalacion(login);
    return QStringLiteral("@Server=%1,%2;@DbName=%3;")
        .arg(datos.servidor)
        .arg(datos.puerto)
        .arg(datos.baseDatos);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Gestion"));
    QCoreApplication::setApplicationName(QStringLiteral("gestion"));
#ifdef KD_VERSION
    QCoreApplication::setApplicationVersion(QStringLiteral(KD_VERSION));
#endif
    if (!instalarGanchos())
        return 1;

    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral("Gestión comercial"));
    opciones.addHelpOption();
    opciones.addOption(
        {QStringLiteral("conexion"),
         QStringLiteral("Cadena de conexión a la base de la empresa, sin la clave del servidor (por omisión, "
                        "la base de demostración). La cadena con la clave va en la variable KD_CONEXION; "
                        "sin ella, el programa la pide."),
         QStringLiteral("cadena")});
    opciones.addPositionalArgument(
        QStringLiteral("claves"),
        QStringLiteral("Claves de conexión: \"@Server=...;@DbName=...;@Usuario=...;\"."));
    opciones.process(app);
    QString linea = opciones.positionalArguments().join(u' ');

    if (!ModGlobal::ValorClaveLinea(linea, QStringLiteral("@Server"))) {
        QString cadena = opciones.value(QStringLiteral("conexion"));
        QString error;
        try {
            // A password given there is already in the process list: refused, so it is not kept there.
            error = ConexionPrograma::rechazoClaveEnLinea(cadena);
        } catch (const ErrorVB &e) {
            error = e.Description;
        }
        if (!error.isEmpty()) {
            Dialogos::MsgBox(error, vbCritical, QStringLiteral("Aviso al operador"));
            return 1;
        }
        if (cadena.isEmpty())
            cadena = qEnvironmentVariable("KD_CONEXION");
        if (cadena.isEmpty()) {
            const QString archivo = archivoDemo();
            if (!QFileInfo::exists(archivo)) {
                const QString clave = claveDemo();
                if (clave.isEmpty())
                    return 1;
                const QString fallo = Demo::crearBaseDemo(archivo, QStringLiteral("ADMIN"), clave);
                if (!fallo.isEmpty()) {
                    Dialogos::MsgBox(fallo, vbCritical, QStringLiteral("Aviso al operador"));
                    return 1;
                }
            }
            cadena = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo);
        }
        QString claves;
        bool cancelado = false;
        try {
            const std::optional<QString> clave = ConexionPrograma::claveServidor(cadena);
            cancelado = !clave;
            if (clave) {
                claves = clavesDeConexion(cadena, *clave);
                error = prepararBase(cadena, *clave, cancelado);
            }
        } catch (const ErrorVB &e) {
            error = e.Description;
        }
        if (!error.isEmpty()) {
            Dialogos::MsgBox(error, vbCritical, QStringLiteral("Aviso al operador"));
            return 1;
        }
        if (cancelado)
            return 1;
        linea = claves + linea;
    }

    // The first window: its load goes through the connect-and-login road with the line prepared here;
    // closing it records the exit time and ends the program.
    FrmFCRmPendientes visor;
    visor.LineaComando = linea;
    visor.Form_Load();
    visor.showMaximized();
    return app.exec();
}
