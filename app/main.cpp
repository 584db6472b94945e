// The program. Until the main window exists, it opens the company database (the embedded demo
// database by default, created on first start) and shows a window that tells where it is
// connected.
#include "platform/ado.h"
#include "platform/dialogos.h"
#include "platform/dialogos_qt.h"
#include "schema/demo.h"
#include "schema/esquema.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QString archivoDemo()
{
    return QDir(ADODB::carpetaBasesLocales()).filePath(QStringLiteral("empresa-demo.db"));
}

// The administrator's password of a new demo company: the KD_DEMO_CLAVE setting of the
// environment, or asked to the operator. Empty when the operator cancels.
QString claveDemo()
{
    const QString deEntorno = qEnvironmentVariable("KD_DEMO_CLAVE");
    if (!deEntorno.isEmpty())
        return deEntorno;
    for (;;) {
        bool cancelado = false;
        const QString clave = Dialogos::InputBox(
            QStringLiteral("Se creará la empresa de demostración.\r\nIngrese la clave del usuario ADMIN:"),
            QStringLiteral("Empresa de demostración"), QString(), true, &cancelado);
        if (cancelado)
            return QString();
        if (!clave.trimmed().isEmpty())
            return clave;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Gestion"));
    QCoreApplication::setApplicationName(QStringLiteral("gestion"));
    Dialogos::instalarQt();

    QCommandLineParser opciones;
    opciones.setApplicationDescription(QStringLiteral("Gestión comercial"));
    opciones.addHelpOption();
    opciones.addOption({QStringLiteral("conexion"),
                        QStringLiteral("Cadena de conexión a la base de la empresa (por omisión, la base de demostración)."),
                        QStringLiteral("cadena")});
    opciones.process(app);

    QString cadena = opciones.value(QStringLiteral("conexion"));
    if (cadena.isEmpty())
        cadena = qEnvironmentVariable("KD_CONEXION");
    if (cadena.isEmpty()) {
        const QString archivo = archivoDemo();
        if (!QFileInfo::exists(archivo)) {
            const QString clave = claveDemo();
            if (clave.isEmpty())
                return 1;
            const QString error = Demo::crearBaseDemo(archivo, QStringLiteral("ADMIN"), clave);
            if (!error.isEmpty()) {
                Dialogos::MsgBox(error, vbCritical, QStringLiteral("Aviso al operador"));
                return 1;
            }
        }
        cadena = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(archivo);
    }

    ADODB::Connection cn;
    try {
        cn.Open(cadena);
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("No se pudo abrir la base de datos:\r\n%1").arg(e.Description), vbCritical,
                         QStringLiteral(" Error de Conexion a Base de Datos"));
        return 1;
    }
    const Esquema::Resultado esquema = Esquema::aplicar(cn);
    if (!esquema.ok) {
        Dialogos::MsgBox(esquema.mensaje, vbCritical, QStringLiteral("Aviso al operador"));
        return 1;
    }

    const ADODB::DatosConexion datos = ADODB::leerCadenaConexion(cadena);
    const bool embebida = datos.motor == SqlDialecto::Motor::SQLite;
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Gestión - %1").arg(QFileInfo(datos.baseDatos).fileName()));
    auto *centro = new QWidget(&ventana);
    auto *capas = new QVBoxLayout(centro);
    auto *titulo = new QLabel(embebida ? QStringLiteral("Conectado a la base embebida:\n%1").arg(datos.baseDatos)
                                       : QStringLiteral("Conectado al servidor %1, base %2").arg(datos.servidor, datos.baseDatos),
                              centro);
    titulo->setWordWrap(true);
    capas->addWidget(titulo);
    capas->addWidget(new QLabel(QStringLiteral("Tablas de la base de datos:"), centro));
    auto *lista = new QListWidget(centro);
    auto tablas = cn.OpenSchema(ADODB::adSchemaTables);
    for (; !tablas->Eof(); tablas->MoveNext())
        lista->addItem(tablas->Fields(QStringLiteral("TABLE_NAME")).Value().texto());
    capas->addWidget(lista);
    ventana.setCentralWidget(centro);
    ventana.statusBar()->showMessage(QStringLiteral("Esquema versión %1").arg(esquema.version));
    ventana.resize(640, 480);
    ventana.show();
    return app.exec();
}
