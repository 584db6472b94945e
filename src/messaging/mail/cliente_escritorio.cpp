/*
 * Hands a mail to an external sending program and follows it to its end. EnviarDesdeOutLook checks
 * that the program exists, writes the body and opens a log in new private files, starts the
 * process, drains its streams while serving window events, and turns the exit code into the
 * caller's callbacks. Steps run through a local trap that lets the operator retry, ignore or
 * abandon; a time-out bypasses it and reaches the caller. The program path and the time limit are
 * shared globals, read when a send runs, so they must be set beforehand.
 */
#include "messaging/mail/cliente_escritorio.h"

#include "messaging/mail/email_aux.h"
#include "platform/bitacora.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "util/archivos_base.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <sys/types.h>
#include <unistd.h>

namespace Mensajeria {

namespace {

KD_GLOBAL(QString, g_programaEscritorio);
KD_GLOBAL(int, g_limiteEscritorio, 60000);

// The length in milliseconds of each wait for the process; window events are served between waits,
// so a longer value makes the window answer more slowly.
constexpr int Intervalo = 50;
// The operator left the routine in its error dialog.
struct Abandono {};
// What is kept of each stream for the log (the rest is read and dropped, so the program never blocks).
constexpr qsizetype MaximoSalida = 1 << 20;

// A new file of the road in the program's private folder (the user's own log folder, 0700), created
// exclusively (never one that exists, nor through a link planted in its place), readable and
// writable by its owner alone, holding `bytes`. The path, or empty when none could be made.
QString archivoPrivado(const QString &prefijo, const QString &extension, const QByteArray &bytes)
{
    // The folder text is joined to the prefix with no separator added, so it has to end with one.
    const QString carpeta = Bitacora::carpeta();
    // Only a name already taken leads to another try, with a new random number; any other failure
    // to open ends the search at once. After eight taken names the result is empty.
    for (int intento = 0; intento < 8; ++intento) {
        const QString ruta = carpeta + prefijo + u'_' +
                             Reloj::ahora().toString(QStringLiteral("yyyyMMdd_HHmmss")) + u'_' +
                             QString::number(QRandomGenerator::global()->bounded(1000000)) + u'.' + extension;
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (f.error() == QFileDevice::OpenError && QFileInfo::exists(ruta))
                continue; // taken: another name
            return QString();
        }
        // A short write removes the file, so a path that is returned never stands for a body known
        // to be cut.
        if (f.write(bytes) != bytes.size()) {
            f.close();
            QFile::remove(ruta);
            return QString();
        }
        return ruta;
    }
    return QString();
}

void registrar(const QString &log, const QString &entrada)
{
    // A line that cannot be written leaves the send as it is: the error dialog and the send-log rows
    // still tell the outcome.
    Bitacora::agregar(log, (Reloj::ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                            QStringLiteral(" | ") + entrada + QStringLiteral("\r\n"))
                               .toUtf8());
}

void leer(QProcess &p, QByteArray &salida, QByteArray &errores)
{
    // Both streams are emptied on each call, even when their kept part is full: a pipe nobody
    // reads fills up and would stop the program in its next write.
    const QByteArray o = p.readAllStandardOutput();
    const QByteArray e = p.readAllStandardError();
    // With 1048000 bytes kept and 4096 just read, 1048576 - 1048000 = 576 are added and the rest
    // dropped.
    if (salida.size() < MaximoSalida)
        salida += o.left(MaximoSalida - salida.size());
    if (errores.size() < MaximoSalida)
        errores += e.left(MaximoSalida - errores.size());
}

QString lineas(const QByteArray &bytes)
{
    QString t = QString::fromUtf8(bytes);
    // Pairs are reduced to a single "\n" first; otherwise the next step would turn an existing
    // "\r\n" into "\r\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

// The subject as the road writes it: lower case, its first character upper case, trimmed.
QString asunto(const QString &texto)
{
    // "FACTURA C001" becomes "Factura c001": capitals inside the text are lost too. The trim comes
    // last, so the capital goes to the first character before trimming, even if that is a blank.
    QString t = texto.toLower();
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t.trimmed();
}

} // namespace

void fijarProgramaEscritorio(const QString &programa)
{
    g_programaEscritorio = programa;
}

QString programaEscritorio()
{
    const QString p = g_programaEscritorio.trimmed();
    const QString nombre = p.isEmpty() ? QStringLiteral("enviar_pdf_outlook.exe") : p;
    // A relative name is resolved against the program folder, not the current directory, which can
    // change while the program runs.
    return QDir::isAbsolutePath(nombre) ? nombre : QDir(ModGlobal::CarpetaPrograma()).filePath(nombre);
}

void fijarLimiteEscritorio(int milisegundos)
{
    g_limiteEscritorio = milisegundos;
}

QString EntreComillas(const QString &texto)
{
    // The text a"b becomes "a""b". This serves the logged line only; the process receives its
    // arguments unquoted.
    return u'"' + QString(texto).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Returns normally after a success, a refusal, a missing program or an abandoned step, so the
// caller learns the outcome from the callbacks. They are called unchecked and all four must be
// set: an empty std::function throws when called.
void EnviarDesdeOutLook(const EnvioEscritorio &envio)
{
    const QString programa = programaEscritorio();
    // Tested before any file is written, so this exit leaves no body or log behind.
    if (!QFileInfo(programa).isFile()) {
        envio.MensajeTemporal(QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:\r\n") + programa +
                                  QStringLiteral("\r\nNECESARIO PARA EL ENVIO DE EMAIL POR OUTLOOK"),
                              vbCritical, QStringLiteral("AVISO AL OPERADOR"), 5);
        envio.RegistrarEnvio(true, QStringLiteral("NO SE ENCUENTRA EL ARCHIVO:") + programa);
        return;
    }
    const QString para = envio.Para.trimmed();
    const QString tema = asunto(envio.Asunto);
    QString mensaje = envio.Mensaje;
    const QString cuerpo = eMailAux::TextoAHtml(mensaje);
    const QString adjuntos = envio.Adjuntos.trimmed();
    QString log, archivoCuerpo;
    // The body is the client's to read while it runs: it goes once the road ends, whatever the end.
    struct BorraCuerpo {
        // A reference, because the path is still empty when the guard is built and is filled in
        // later. The path is declared before the guard and so outlives it, and the process,
        // declared inside the try, is destroyed before the body is removed.
        const QString &ruta;
        ~BorraCuerpo()
        {
            if (!ruta.isEmpty())
                QFile::remove(ruta);
        }
    } borraCuerpo{archivoCuerpo};
    int codigoSalida = 0;
    QByteArray salida, errores;

    // The routine's error trap: the step that failed, its retry or what follows it.
    const auto trampa = [&](const std::function<void()> &paso) -> bool {
        // Retry runs the whole step again, so a step must bear being repeated. Ignore returns as
        // if the step had worked and the code after it runs; any other answer leaves the routine
        // through Abandono.
        for (;;) {
            try {
                paso();
                return true;
            } catch (const ErrorVB &e) {
                // A time-out is not offered for retry here; it passes to the caller unlogged and
                // without a dialog.
                if (e.Number == ErrorTiempoEscritorio)
                    throw;
                // The log does not exist until the second step has made it, so an earlier failure
                // shows only in the dialog.
                if (!log.isEmpty())
                    registrar(
                        log,
                        QStringLiteral("ERROR EnviarDesdeOutLook: %1 - %2").arg(e.Number).arg(e.Description));
                const int r = ToziJix2::DialogoError(e, vbAbortRetryIgnore + vbCritical,
                                                     QStringLiteral("EnviarDesdeOutLook"));
                if (r == vbRetry)
                    continue;
                if (r == vbIgnore)
                    return true;
                throw Abandono{};
            }
        }
    };
    try {
        trampa([&] {
            if (para.isEmpty())
                throw ErrorVB(ErrorSinDestinatario, QStringLiteral("Destinatario vacío (--to)."));
        });
        trampa([&] {
            // The two emptiness tests make a retry resume: if the body was written but the log
            // failed, only the log is tried again and no second body is left behind.
            if (archivoCuerpo.isEmpty())
                archivoCuerpo = archivoPrivado(QStringLiteral("tozijix_mail_body"), QStringLiteral("html"),
                                               "\xEF\xBB\xBF" + cuerpo.toUtf8());
            if (archivoCuerpo.isEmpty())
                throw ErrorVB(75, QStringLiteral("No se pudo escribir el cuerpo del correo en ") +
                                      Bitacora::carpeta());
            if (log.isEmpty())
                log = archivoPrivado(QStringLiteral("tozijix_outlook_send"), QStringLiteral("log"), {});
            if (log.isEmpty())
                throw ErrorVB(75, QStringLiteral("No se pudo crear el registro del envío en ") +
                                      Bitacora::carpeta());
            registrar(log, QStringLiteral("INICIO - bodyFile=") + archivoCuerpo);
        });
        // The list is what the process gets, each element as one argument whatever blanks or
        // quotes it holds. The text built beside it is only for the log, so an option added to one
        // must be added to the other.
        QStringList argumentos{
            QStringLiteral("--to"),        para,          QStringLiteral("--subject"),  tema,
            QStringLiteral("--body-file"), archivoCuerpo, QStringLiteral("--log-file"), log,
            QStringLiteral("--html")};
        QString linea = EntreComillas(programa) + u' ' + QStringLiteral(" --to ") + EntreComillas(para) +
                        QStringLiteral(" --subject ") + EntreComillas(tema) +
                        QStringLiteral(" --body-file ") + EntreComillas(archivoCuerpo) +
                        QStringLiteral(" --log-file ") + EntreComillas(log) + QStringLiteral(" --html");
        if (!adjuntos.isEmpty()) {
            // All attachments travel as a single argument: "a.pdf;b.pdf" stays one text after
            // --attach.
            argumentos << QStringLiteral("--attach") << adjuntos;
            linea += QStringLiteral(" --attach ") + EntreComillas(adjuntos);
        }
        registrar(log, QStringLiteral("CMD=") + linea);
        QProcess p;
        p.setProgram(programa);
        // Runs in the child between fork and exec, where only async-signal-safe calls such as
        // setpgid are allowed. The child's group number becomes its own pid, which the time-out
        // relies on.
        p.setArguments(argumentos);
        // Its own process group: the time-out ends it and its children, nothing else.
        p.setChildProcessModifier([] { ::setpgid(0, 0); });
        trampa([&] {
            p.start();
            if (!p.waitForStarted(10000))
                throw ErrorVB(53, QStringLiteral("No se pudo iniciar %1: %2").arg(programa, p.errorString()));
        });
        QElapsedTimer reloj;
        reloj.start();
        while (p.state() != QProcess::NotRunning) {
            // Other window code can run inside this call, so the object behind envio must stay
            // alive until the routine returns.
            QCoreApplication::processEvents();
            leer(p, salida, errores);
            // Checked once per turn, so the wait can pass the limit by one interval plus the time
            // the events take.
            if (reloj.elapsed() > g_limiteEscritorio) {
                registrar(log, QStringLiteral("TIMEOUT esperando EXE. Se intenta taskkill."));
                const qint64 pid = p.processId();
                // A negative number signals the whole group. The test matters because a pid of 0
                // would send the signal to this program's own group.
                if (pid > 0)
                    ::kill(-pid_t(pid), SIGKILL);
                p.kill();
                // Gives the killed process up to five seconds to be collected before the body file
                // is removed.
                p.waitForFinished(5000);
                // Thrown outside the trap, so it leaves the routine; none of the callbacks has
                // been called by then, and the caller has to record the failure.
                throw ErrorVB(
                    ErrorTiempoEscritorio,
                    QStringLiteral("Timeout esperando envío por Outlook. Revisá Outlook (alertas / modal). "
                                   "Log: ") +
                        log);
            }
            p.waitForFinished(Intervalo);
        }
        // Takes what the program wrote between the last read and its end.
        leer(p, salida, errores);
        // After a crash the exit code means nothing, so -1 stands in and leads to the refusal
        // branch.
        codigoSalida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        registrar(log, QStringLiteral("ExitCode=") + QString::number(codigoSalida));
        if (!salida.isEmpty())
            registrar(log, QStringLiteral("STDOUT:\r\n") + lineas(salida));
        if (!errores.isEmpty())
            registrar(log, QStringLiteral("STDERR:\r\n") + lineas(errores));
        if (codigoSalida == 0) {
            envio.EnvioCorrecto();
            registrar(log, QStringLiteral("OK - enviado."));
        } else {
            envio.EnvioFallido();
            const QString codigo = QStringLiteral("EXE devolvió código ") + QString::number(codigoSalida);
            // The step does nothing but throw, to bring up the dialog. Retry therefore shows the
            // dialog again and does not resend; Ignore goes on to the second row, and abandoning
            // skips it.
            trampa([&] {
                throw ErrorVB(ErrorCodigoSalida, codigo + QStringLiteral("\r\nLog: ") + log +
                                                     QStringLiteral("\r\n") + lineas(errores));
            });
            envio.RegistrarEnvio(true, codigo);
        }
    } catch (const Abandono &) {
        // The operator left the routine from its error dialog, which showed and logged the failure.
    }
}

} // namespace Mensajeria
