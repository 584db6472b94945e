// The program. It prepares the company database (the embedded demo database by default, created on
// first start), then opens its first window maximised: the document viewer "Visor de Comprobantes",
// or the window --ventana names (the sales form "Carga de Comprobantes" with «ventas»). Its load goes
// through the connect-and-login road (the connection keys of the command line, the user asked in the
// connection dialog when the line gives none, the settings and the access-log row); closing it writes
// the exit time and ends the program.
//
// Command line: the road's keys ("@Server=...;@DbName=...;@Usuario=...;@Caja=...;") as arguments;
// without "@Server" the database is the one of --conexion, KD_CONEXION or the demo. Passwords stay
// off the command line, where every local user sees them: the user's goes in KD_CLAVE, the server's
// in KD_CONEXION or is asked. A company database without users (a new one on a server) gets its
// administrator ADMIN, whose password is asked as for the demo company, and that workstation makes the
// installation key; "Demo=S;" in the connection string makes such a database the demo company.
// --crear-clave-instalacion makes that key on this workstation and ends.
#include "app/arranque_programa.h"
#include "platform/errorvb.h"
#include "platform/ui/dialogos.h"
#include "startup/conexion_programa.h"
#include "util/menuexes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QWidget>

#include <cstdio>

namespace {

int fallo(const QString &mensaje)
{
    std::fprintf(stderr, "%s\n", mensaje.toLocal8Bit().constData());
    Dialogos::MsgBox(mensaje, vbCritical, QStringLiteral("Aviso al operador"));
    return 1;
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
    Inicio::cargarTraducciones();
    if (!Inicio::instalarGanchos())
        return 1;

    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral("Gestión comercial"));
    opciones.addHelpOption();
    opciones.addOption(
        {QStringLiteral("conexion"),
         QStringLiteral("Cadena de conexión a la base de la empresa, sin la clave del servidor (por omisión, "
                        "la base de demostración). La cadena con la clave va en la variable KD_CONEXION; "
                        "sin ella, el programa la pide. Con \"Demo=S;\", una base nueva se crea como la "
                        "empresa de demostración."),
         QStringLiteral("cadena")});
    opciones.addOption({QStringLiteral("ventana"),
                        QStringLiteral("La ventana con que se inicia el programa: %1 (por omisión, visor).")
                            .arg(Inicio::nombresDeVentanas().join(QStringLiteral(", "))),
                        QStringLiteral("nombre")});
    opciones.addOption(
        {QStringLiteral("crear-clave-instalacion"),
         QStringLiteral("Crea la clave de la instalación en este puesto, el primero (si ya tiene "
                        "una, la deja), dice dónde quedó y termina. Las claves que guardan las "
                        "bases compartidas se cifran con ella: se copia a cada puesto.")});
    opciones.addPositionalArgument(
        QStringLiteral("claves"),
        QStringLiteral("Claves de conexión: \"@Server=...;@DbName=...;@Usuario=...;\"."));
    opciones.process(app);

    if (opciones.isSet(QStringLiteral("crear-clave-instalacion"))) {
        const Inicio::OrdenClave orden = Inicio::crearClaveInstalacion();
        std::fprintf(orden.ok ? stdout : stderr, "%s\n", orden.texto.toLocal8Bit().constData());
        return orden.ok ? 0 : 1;
    }

    const Inicio::Eleccion eleccion = Inicio::elegirVentana(opciones.value(QStringLiteral("ventana")));
    if (!eleccion.ventana)
        return fallo(eleccion.error);

    // Taken out of the environment at once, so that no program started later inherits it.
    const QString cadenaEntorno = ModGlobal::TomaConexionDelEntorno();
    QString cadena = opciones.value(QStringLiteral("conexion"));
    QString error;
    try {
        // A password given there is already in the process list: refused, so it is not kept there.
        error = ConexionPrograma::rechazoClaveEnLinea(cadena);
    } catch (const ErrorVB &e) {
        error = e.Description;
    }
    if (!error.isEmpty())
        return fallo(error);
    if (cadena.isEmpty())
        cadena = cadenaEntorno;
    const Inicio::Preparacion p = Inicio::prepararLinea(opciones.positionalArguments().join(u' '), cadena);
    if (!p.error.isEmpty())
        return fallo(p.error);
    if (p.cancelado)
        return 1;

    const std::unique_ptr<QWidget> ventana = Inicio::abrirVentana(*eleccion.ventana, p.linea);
    return app.exec();
}
