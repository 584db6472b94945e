// The road through the desktop mail client's sending program, with a fake program (a script that
// records its arguments and the body it was given, then exits 0, exits 1 with a line on its error
// stream, floods its output or never ends): the log, the arguments one by one, the body file, the
// send-log rows, the error dialog, the time-out that ends only its own process, and a missing program.
#include "messaging/mail/cliente_escritorio.h"
#include "messaging/mail/frmenviar.h"

#include "db/modglobal_sesion.h"
#include "messaging/mensajeria_prueba.h"
#include "platform/bitacora.h"
#include "support/dialogos_prueba.h"
#include "support/log_errores_prueba.h"
#include "util/msgboxtemporal.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// printf ends the arguments with NUL instead of a line break, so an argument holding blanks,
// quotes or CRLF can be read back whole. The body is copied because the file behind --body-file is
// gone once the send ends. With exec the sleep takes over the script's own process id, so ending
// that process leaves no child behind. A mode without a branch, such as the "ok" from SetUp, drops
// through to exit 0.
const char *const Falso = R"(#!/bin/bash
printf '%s\0' "$@" > "$KD_FALSO_ARGS"
while [ $# -gt 0 ]; do
  if [ "$1" = "--body-file" ]; then cp "$2" "$KD_FALSO_CUERPO"; fi
  shift
done
case "$KD_FALSO_MODO" in
  falla) echo "Outlook no responde" >&2; exit 1 ;;
  cuelga) exec sleep 1000 ;;
  inunda) while true; do echo "linea de salida que no termina nunca de escribirse"; done ;;
esac
exit 0
)";

class ClienteEscritorio : public prueba::ConMensajeria {
protected:
    void SetUp() override
    {
        ConMensajeria::SetUp();
        ModGlobal::gUsuarioLogeado = u"ANA"_s;
        ASSERT_TRUE(falsos.isValid());
        programa_ = QDir(falsos.path()).filePath(u"enviar_pdf_outlook.exe"_s);
        QFile f(programa_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Falso);
        // Closing flushes the script to disk, and Linux refuses to start an executable that is
        // still open for writing.
        f.close();
        // A newly created file has no execute bit, so the script could not be started without
        // ExeOwner.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Mensajeria::fijarProgramaEscritorio(programa_);
        args = QDir(falsos.path()).filePath(u"args"_s);
        cuerpo = QDir(falsos.path()).filePath(u"cuerpo"_s);
        // The script gets its output paths and its mode through the environment, which a child
        // process inherits. A test changes the mode with another qputenv before it sends.
        qputenv("KD_FALSO_ARGS", args.toLocal8Bit());
        qputenv("KD_FALSO_CUERPO", cuerpo.toLocal8Bit());
        qputenv("KD_FALSO_MODO", "ok");
        FrmEnviar &form = gFrmEnviar();
        form.FijarCampo(u"Para"_s, u"a@x.com;b@y.com"_s);
        form.FijarCampo(u"Asunto"_s, u"presupuesto \"urgente\""_s);
        form.FijarCampo(u"Mensaje"_s, u"Hola\r\nAdjunto"_s);
    }
    void TearDown() override
    {
        qunsetenv("KD_FALSO_MODO");
        // The limit is kept outside the fixture, so the 2500 set by the time-out test would
        // otherwise still hold in the tests that run after it.
        Mensajeria::fijarLimiteEscritorio(60000);
        ConMensajeria::TearDown();
    }
    // Reads the arguments of the latest run, since the script's redirection overwrites the file at
    // each start. A test that compares two runs must copy what it needs before the second one. An
    // unreadable file gives an empty list.
    QStringList argumentos() const
    {
        QFile f(args);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(QChar(0));
        // The arguments end in NUL and are not merely separated by it, so splitting leaves an
        // empty piece at the end: "--to", NUL, "x", NUL gives "--to", "x" and "".
        r.removeLast();
        return r;
    }
    // Gives the argument after the first occurrence of the option, or a null string when the
    // option is absent or stands last. An expectation on a real value therefore also proves that
    // the option was passed.
    QString argumento(const QString &opcion) const
    {
        const QStringList a = argumentos();
        const qsizetype i = a.indexOf(opcion);
        return i >= 0 && i + 1 < a.size() ? a[i + 1] : QString();
    }
    static QString leer(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // One status for each row of the send log, in id order, so a comparison with a list checks the
    // number of rows as well as their text and order.
    QStringList estados()
    {
        QStringList r;
        for (const auto &f : prueba::filasDe(db->gCnn(), u"SELECT Status FROM V_MA_EMAILMOV ORDER BY id"_s))
            r << f.value(u"STATUS"_s).textoNoNulo();
        return r;
    }

    // The road's body and log in the private folder (0700), the log there with mode 0600, the body
    // removed.
    static void privados(const QString &body, const QString &log)
    {
        // absolutePath gives a folder without a trailing separator, while carpeta() ends in one,
        // as its joining with a bare file name further down shows. cleanPath removes it so that
        // the two compare equal.
        const std::string carpeta = QDir::cleanPath(Bitacora::carpeta()).toStdString();
        // This works on the path's text alone, so the folder of the body can still be checked
        // although the body itself has been removed.
        EXPECT_EQ(QFileInfo(body).absolutePath().toStdString(), carpeta);
        EXPECT_EQ(QFileInfo(log).absolutePath().toStdString(), carpeta);
        EXPECT_FALSE(QFileInfo::exists(body));
        const auto ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_EQ(QFileInfo(QString::fromStdString(carpeta)).permissions() & ajenos, 0);
        // The permissions of a missing file read as none at all, which would satisfy the mask
        // check below, so the log must first be shown to exist.
        ASSERT_TRUE(QFileInfo(log).isFile());
        EXPECT_EQ(QFileInfo(log).permissions() & (ajenos | QFileDevice::ExeOwner), 0);
    }

    QTemporaryDir falsos;
    QString programa_, args, cuerpo;
};

TEST_F(ClienteEscritorio, SalidaCeroEsUnEnvioCorrecto)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *) { return 0; }); // "Mensaje Enviado correctamente"
    gFrmEnviar().EnviarDesdeOutLook();
    const QStringList a = argumentos();
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a.first(), u"--to"_s);
    EXPECT_EQ(argumento(u"--to"_s), u"a@x.com;b@y.com"_s);
    // The form was given "presupuesto" in lower case: the subject reaches the program with its
    // first letter raised and its quotes untouched.
    EXPECT_EQ(argumento(u"--subject"_s), u"Presupuesto \"urgente\""_s);
    EXPECT_EQ(a.last(), u"--html"_s) << "no attachment";
    const QString log = argumento(u"--log-file"_s);
    const QString body = argumento(u"--body-file"_s);
    const QString texto = leer(log);
    EXPECT_TRUE(texto.contains(u" | INICIO - bodyFile="_s + body + u"\r\n"_s)) << texto.toStdString();
    // The log shows a command line in which quotes inside a value are doubled, while the argument
    // checked above arrived with single ones. The doubling belongs to the logged text and not to
    // what the program receives.
    EXPECT_TRUE(texto.contains(u" | CMD=\""_s + programa_ +
                               u"\"  --to \"a@x.com;b@y.com\" --subject \"Presupuesto \"\"urgente\"\"\""_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(u" | ExitCode=0\r\n"_s));
    EXPECT_TRUE(texto.contains(u" | OK - enviado.\r\n"_s));
    // The script prints nothing in this mode, and a stream without output gets no heading in the
    // log.
    EXPECT_FALSE(texto.contains(u"STDOUT:"_s));
    EXPECT_FALSE(texto.contains(u"STDERR:"_s));
    EXPECT_FALSE(QFileInfo::exists(body));
    QFile copia(cuerpo);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The body starts with the three bytes of the UTF-8 byte order mark, and the message's CRLF
    // has become a BR tag and a bare line feed. The comparison is on raw bytes because decoding as
    // text could hide the mark.
    EXPECT_EQ(copia.readAll(), "\xEF\xBB\xBF<HTML><BODY>Hola<BR>\nAdjunto</BODY></HTML>");
    EXPECT_EQ(estados(), QStringList{u"OK"_s});
    // Both files in the program's private folder, never in the shared temporary one: the log stays,
    // readable by its owner alone, the body is gone.
    privados(body, log);

    // An attachment: "--attach" and the paths after "--html"; recipients and subject with line breaks
    // and quotes each reach it as one argument.
    gFrmEnviar().FijarCampo(u"Para"_s, u"a@x.com\r\n\"b\"@y.com"_s);
    gFrmEnviar().Ctl().txtAttach->setText(u"/tmp/a b.pdf;/tmp/c.pdf"_s);
    dialogos->alMostrar([](QWidget *) { return 0; });
    gFrmEnviar().EnviarDesdeOutLook();
    // The last three arguments are compared together, which fixes their order and shows that the
    // path list stays one argument despite its blank and semicolon.
    EXPECT_EQ(argumentos().mid(argumentos().size() - 3),
              (QStringList{u"--html"_s, u"--attach"_s, u"/tmp/a b.pdf;/tmp/c.pdf"_s}));
    EXPECT_EQ(argumento(u"--to"_s), u"a@x.com\r\n\"b\"@y.com"_s);
}

TEST_F(ClienteEscritorio, SalidaUnoEsUnRechazoConSuDialogo)
{
    qputenv("KD_FALSO_MODO", "falla");
    DialogosDePrueba dialogos;
    // Ignore lets the routine carry on after the failure, and the expected log then holds two
    // rows: the general refusal first, the exit code second.
    dialogos->responder(vbIgnore);
    gFrmEnviar().EnviarDesdeOutLook();
    const DialogoVisto d = dialogos->ultimo();
    EXPECT_TRUE(d.texto.contains(u"EXE devolvió código 1"_s)) << d.texto.toStdString();
    const QString log = argumento(u"--log-file"_s);
    EXPECT_TRUE(d.texto.contains(u"Log: "_s + log));
    EXPECT_TRUE(d.texto.contains(u"Outlook no responde"_s));
    // The routine goes to the error log (the failure's text runs over several lines there).
    QFile errores(Bitacora::carpeta() + u"KDERR.LOG"_s);
    ASSERT_TRUE(errores.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(errores.readAll()).contains(u"Rutina: - EnviarDesdeOutLook"_s));
    EXPECT_EQ(estados(),
              (QStringList{u"No se pudo enviar el correo, verifique la configuracion de la cuenta"_s,
                           u"EXE devolvió código 1"_s}));
    const QString texto = leer(log);
    EXPECT_TRUE(texto.contains(u"ExitCode=1\r\n"_s));
    EXPECT_TRUE(texto.contains(u"STDERR:\r\nOutlook no responde\r\n"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"ERROR EnviarDesdeOutLook: "_s));
    privados(argumento(u"--body-file"_s), log);

    // Leaving from the error dialog takes the body away too.
    dialogos->responder(vbAbort);
    gFrmEnviar().EnviarDesdeOutLook();
    privados(argumento(u"--body-file"_s), argumento(u"--log-file"_s));
    // The variable still holds the first send's log path, while the argument file has been
    // overwritten by the second send.
    EXPECT_NE(argumento(u"--log-file"_s), log) << "a new log for each send";
}

TEST_F(ClienteEscritorio, ElTiempoVencidoTerminaSoloSuProceso)
{
    qputenv("KD_FALSO_MODO", "cuelga");
    // The script in this mode sleeps for 1000 seconds, so the limit is lowered to have it expire
    // within the test.
    Mensajeria::fijarLimiteEscritorio(2500);
    // Another process of the same program, started by someone else (its own record of arguments,
    // written before the road's program starts).
    QProcess otro;
    // The copy is taken after the mode was set to "cuelga", so the other process hangs as well. It
    // gets its own argument file, otherwise the two processes would write to the same one.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    const QString argsOtro = QDir(falsos.path()).filePath(u"args_otro"_s);
    entorno.insert(u"KD_FALSO_ARGS"_s, argsOtro);
    otro.setProcessEnvironment(entorno);
    otro.start(programa_, {});
    ASSERT_TRUE(otro.waitForStarted(5000));
    // waitForStarted tells that the process began, not that the script reached its first command.
    // The loop waits for the argument file, at most 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !QFileInfo::exists(argsOtro); ++i)
        QThread::msleep(10);
    // A silent process and one that writes without pause are both tried: the limit has to expire
    // even while output keeps arriving.
    for (const char *modo : {"cuelga", "inunda"}) {
        SCOPED_TRACE(modo);
        qputenv("KD_FALSO_MODO", modo);
        try {
            gFrmEnviar().EnviarDesdeOutLook();
            // Reached when the send returns normally. Here the expiry is expected to leave the
            // form as an ErrorVB, unlike an exit code of 1, which ends in a dialog.
            ADD_FAILURE() << "sin tiempo vencido";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, Mensajeria::ErrorTiempoEscritorio);
            const QString log = argumento(u"--log-file"_s);
            EXPECT_EQ(e.Description,
                      u"Timeout esperando envío por Outlook. Revisá Outlook (alertas / modal). Log: "_s +
                          log);
            EXPECT_TRUE(leer(log).contains(u" | TIMEOUT esperando EXE. Se intenta taskkill.\r\n"_s));
            privados(argumento(u"--body-file"_s), log);
        }
    }
    // Both processes run the same file, so ending them by program name would have stopped this one
    // too. It is checked after the two time-outs and before the test ends it.
    EXPECT_EQ(otro.state(), QProcess::Running);
    EXPECT_TRUE(estados().isEmpty());
    otro.kill();
    otro.waitForFinished(5000);
}

TEST_F(ClienteEscritorio, SinElProgramaAvisaYDejaUnaFila)
{
    // The configured path stays as it was and just the file goes, so the send has to notice the
    // absence by itself.
    QFile::remove(programa_);
    DialogosDePrueba dialogos;
    QString mensaje, titulo;
    int espera = 0;
    dialogos->alMostrar([&](QWidget *w) {
        // static_cast does no check at run time: the handler relies on this notice being a
        // FrmMsgBox. The values are copied out while the box is being shown, for comparison after
        // the send.
        auto *box = static_cast<FrmMsgBox *>(w);
        mensaje = box->Mensaje;
        titulo = box->Titulo;
        espera = box->Espera;
        return 0;
    });
    gFrmEnviar().EnviarDesdeOutLook();
    EXPECT_EQ(mensaje, u"NO SE ENCUENTRA EL ARCHIVO:\r\n"_s + programa_ +
                           u"\r\nNECESARIO PARA EL ENVIO DE EMAIL POR OUTLOOK"_s);
    EXPECT_EQ(titulo, u"AVISO AL OPERADOR"_s);
    EXPECT_EQ(espera, 5);
    // The row has the path directly after the colon, where the box puts a line break.
    EXPECT_EQ(estados(), QStringList{u"NO SE ENCUENTRA EL ARCHIVO:"_s + programa_});
}

} // namespace
