/*
 * Starts command lines and opens files or addresses, putting start failures into shell-style codes
 * and Spanish or English texts. EjecutaYEspera runs a program through QProcess and gives the
 * failure text back to its caller. The openers go through ToziJix2::AbrirConShell instead, and of
 * these only AbrirURL looks at the result and tells the user.
 */
#include "util/archivos.h"

#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The program and its arguments of a command line; nothing when it names no program.
QStringList partesComando(const QString &lineaComando)
{
    // Double quotes keep blanks inside one part: "my tool" -x, with its quotes, gives two parts,
    // my tool and -x.
    return QProcess::splitCommand(lineaComando.trimmed());
}

// The shell's code of a start failure of that program: 2 not found, 5 found but not runnable.
int codigoFallaInicio(const QString &programa)
{
    // A name with a slash is taken as a path; a bare name is searched for in PATH, and an empty
    // result there means not found.
    const QString ruta = programa.contains(u'/') ? programa : QStandardPaths::findExecutable(programa);
    const QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.exists())
        return 2;
    if (fi.isDir() || !fi.isExecutable())
        return 5;
    // The file looks runnable although the start failed; MensajeErrorEjecucion has no case for 0
    // and gives its default text.
    return 0;
}

// A text that names an address (a scheme of two or more letters) rather than a local path.
bool esDireccion(const QString &texto)
{
    const QUrl url(texto);
    // More than one letter is asked for so that a drive such as C: is not read as a scheme.
    return url.isValid() && url.scheme().size() > 1;
}

QString tituloPrograma()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace

namespace ast {

QString MensajeErrorEjecucion(int codigo)
{
    switch (codigo) {
    case 2:
        return QStringLiteral("Archivo no encontrado");
    case 3:
        return QStringLiteral("Carpeta no existe");
    case 5:
        return QStringLiteral("Acceso denegado");
    case 8:
        return QStringLiteral("Sin memoria");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("No association for file extension");
    case 32:
        return QStringLiteral("DLL no encontrada");
    default:
        return QStringLiteral("Error desconocido");
    }
}

// False means the program did not start, and only then is mensaje written. True says nothing about
// the program's exit code.
bool EjecutaYEspera(const QString &lineaComando, QString &mensaje, bool sinEsperar)
{
    QStringList partes = partesComando(lineaComando);
    if (partes.isEmpty()) {
        mensaje = MensajeErrorEjecucion(2);
        return false;
    }
    const QString programa = partes.takeFirst();
    if (sinEsperar) {
        // A detached program is not tied to this process, so nothing is known of it after the
        // start.
        if (QProcess::startDetached(programa, partes))
            return true;
        mensaje = MensajeErrorEjecucion(codigoFallaInicio(programa));
        return false;
    }
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(partes);
    // The child shares this program's input and output; otherwise its output would be held in the
    // QProcess object.
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    proceso.setInputChannelMode(QProcess::ForwardedInputChannel);
    // A quit given before exec is not remembered, so the loop is entered only while the process is
    // still running.
    QEventLoop espera;
    QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    // Other errors, such as a failed read or write, do not mean the program ended, so they keep
    // the wait going.
    QObject::connect(&proceso, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            espera.quit();
    });
    proceso.start();
    // With -1 there is no time limit on the start.
    if (!proceso.waitForStarted(-1)) {
        mensaje = MensajeErrorEjecucion(codigoFallaInicio(programa));
        return false;
    }
    // The started program runs on; window events keep running until it ends.
    if (proceso.state() != QProcess::NotRunning)
        espera.exec();
    return true;
}

void AbrirConStart(const QString &ruta, bool conFoco)
{
    ToziJix2::AbrirConShell(ModGlobal::RutaSinComillas(ruta),
                            conFoco ? VentanaMinimizadaConFoco : VentanaMinimizada);
}

void AbrirArchivoShell(const QString &rutaOUrl, bool minimizar)
{
    ToziJix2::AbrirConShell(ModGlobal::RutaSinComillas(rutaOUrl),
                            minimizar ? VentanaMinimizada : VentanaNormal);
}

} // namespace ast

namespace ModGlobal {

QString RutaSinComillas(const QString &ruta)
{
    QString s = ruta.trimmed();
    // The length test keeps a lone quote as it is, since that one character both starts and ends
    // the text. Only one pair is removed, and blanks inside it are trimmed too.
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"'))
        s = s.mid(1, s.size() - 2).trimmed();
    return s;
}

void AbrirArchivo(const QString &rutaOUrl, bool minimizar)
{
    ast::AbrirArchivoShell(rutaOUrl, minimizar);
}

void AbrirURL(const QString &url)
{
    const QString u = url.trimmed();
    if (u.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("URL vacía"), vbExclamation, tituloPrograma());
        return;
    }
    if (ToziJix2::AbrirConShell(u, ast::VentanaNormal))
        return;
    // AbrirConShell's result carries no code to show here, so one is chosen: a missing informe.pdf
    // gives 2, while an existing file or a text with a scheme gives 31.
    const int codigo = !esDireccion(u) && !QFileInfo::exists(u) ? 2 : 31;
    Dialogos::MsgBox(QStringLiteral("No se pudo abrir la URL: ") + u + QStringLiteral("\r\nCódigo: ") +
                         QString::number(codigo),
                     vbCritical, tituloPrograma());
}

} // namespace ModGlobal
