// The general error handler, its log and the error trap of routines.
#include "log_prueba.h"
#include "platform/ado/ado.h"
#include "support/dialogos_prueba.h"
#include "support/entorno_prueba.h"
#include "support/reloj_prueba.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <stdexcept>

using namespace ModGlobal;

namespace {

ErrorVB error53()
{
    // The description has a space on each side on purpose: the texts expected below show it
    // trimmed, as "(53) X".
    return ErrorVB(53, QStringLiteral(" X "), QStringLiteral("Gestion"));
}

TEST(ManejaError, ShowsTheErrorAndLogsTheAnswer)
{
    CarpetaLogTemporal log;
    // The fixed clock makes the log line comparable as a whole. Its stamp puts the month first: 5
    // March 2024 is written 03-05-2024.
    RelojFalso reloj(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    DialogosDePrueba dialogos;
    // The answer is set before the call, because ManejaError asks for it while it runs.
    dialogos->responder(vbAbort);

    EXPECT_EQ(ManejaError(error53(), BotonesError, QStringLiteral("MenuExes")), vbAbort);

    const DialogoVisto visto = dialogos->ultimo();
    EXPECT_EQ(visto.texto, QStringLiteral("Ha ocurrido el Siguiente Error (53) X"));
    // The box is titled by the operator's window; the routine is in the log line.
    EXPECT_EQ(visto.titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(visto.codigo, vbAbortRetryIgnore + vbCritical);
    EXPECT_EQ(
        QString::fromUtf8(log.contenido()),
        QStringLiteral("03-05-2024 09:07:03 Rutina: - MenuExes Mensaje Ha ocurrido el Siguiente Error (53) X "
                       "Respondió : Abortar\r\n"));
}

TEST(ManejaError, TheBoxIsTitledByTheOperatorsWindow)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    // The title of the active window goes before the fixed title, joined by " - ".
    dialogos->ventanaActiva = QStringLiteral("Carga de FC");
    dialogos->responder(vbAbort);
    ManejaError(error53(), BotonesError, QStringLiteral("GrabarVentas"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Carga de FC - Aviso al operador"));
    ASSERT_FALSE(log.lineas().isEmpty());
    EXPECT_TRUE(log.lineas().constLast().contains(QStringLiteral("Rutina: - GrabarVentas")));
}

TEST(ManejaError, AnswerWordsAndRoutineLabels)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    struct Caso {
        int botones;
        int respuesta;
        // Absent and empty are different here: no label logs "Rutina: ", an empty one logs
        // "Rutina: -".
        std::optional<QString> rutina;
        QString finDeLinea;
        // Left empty in the cases that do not check the title.
        QString titulo;
    };
    // Starts with a space that separates it from the label. It ends after the colon because each
    // case adds its answer word; vbOK has none, so those lines end here.
    const QString mensaje = QStringLiteral(" Mensaje Ha ocurrido el Siguiente Error (53) X Respondió : ");
    const Caso casos[] = {
        {vbRetryCancel, vbRetry, QStringLiteral("R"),
         QStringLiteral("Rutina: - R") + mensaje + QStringLiteral("Reintentar"),
         QStringLiteral("Aviso al operador")},
        {vbRetryCancel,
         vbCancel,
         QStringLiteral("R"),
         QStringLiteral("Rutina: - R") + mensaje + QStringLiteral("Cancelar"),
         {}},
        {BotonesError,
         vbIgnore,
         QStringLiteral("R"),
         QStringLiteral("Rutina: - R") + mensaje + QStringLiteral("Ignorar"),
         {}},
        {vbYesNo,
         vbYes,
         QStringLiteral("R"),
         QStringLiteral("Rutina: - R") + mensaje + QStringLiteral("Sí"),
         {}},
        {vbYesNo,
         vbNo,
         QStringLiteral("R"),
         QStringLiteral("Rutina: - R") + mensaje + QStringLiteral("No"),
         {}},
        {vbOKOnly, vbOK, std::nullopt, QStringLiteral("Rutina: ") + mensaje,
         QStringLiteral("Aviso al operador")},
        // A label given empty still counts as given.
        {vbOKOnly, vbOK, QString(), QStringLiteral("Rutina: -") + mensaje,
         QStringLiteral("Aviso al operador")},
    };
    for (const Caso &c : casos) {
        dialogos->responder(c.respuesta);
        EXPECT_EQ(ManejaError(error53(), c.botones, c.rutina), c.respuesta);
        EXPECT_EQ(dialogos->ultimo().codigo, c.botones);
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(dialogos->ultimo().titulo, c.titulo);
        }
        // constLast may not be called on an empty list, so a missing line must end the test first.
        ASSERT_FALSE(log.lineas().isEmpty());
        EXPECT_TRUE(log.lineas().constLast().endsWith(c.finDeLinea))
            << log.lineas().constLast().toStdString();
    }
    // Each case adds exactly one line.
    EXPECT_EQ(log.lineas().size(), std::size(casos));
    EXPECT_TRUE(log.lineas().constFirst().endsWith(
        QStringLiteral(" Rutina: - R Mensaje Ha ocurrido el Siguiente Error (53) X Respondió : Reintentar")));
    // Index 5 is the case without a label: the space after "Rutina:" and the one before "Mensaje"
    // meet, so two are expected.
    EXPECT_TRUE(log.lineas()[5].contains(QStringLiteral(" Rutina:  Mensaje ")));

    // The routine label as a plain text overload, and a negative number with its sign.
    dialogos->responder(vbAbort);
    ManejaError(ErrorVB(-2147467259, QStringLiteral("Sin conexión")), QStringLiteral("Abrir"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (-2147467259) Sin conexión"));
}

TEST(ManejaError, ErrorZeroShowsNothingButCreatesTheLog)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    // Number 0 means no error: the result is 0, which is none of the button answers, and no answer
    // is prepared because no box may open.
    EXPECT_EQ(ManejaError(ErrorVB(0, QStringLiteral("nada")), BotonesError, QStringLiteral("R")), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(log.archivo()));
    EXPECT_TRUE(log.contenido().isEmpty());
}

QFileDevice::Permissions modo(const QString &ruta)
{
    // permissions() also reports what the current user may do, in flags of its own. The mask keeps
    // the owner, group and other bits, so the result can be compared with an exact mode.
    return QFileInfo(ruta).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

constexpr QFileDevice::Permissions SoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The owner's execute bit is what allows entering a folder; without it the log inside could not be
// opened.
constexpr QFileDevice::Permissions CarpetaDueno = SoloDueno | QFileDevice::ExeOwner;

TEST(ManejaError, LogFolder)
{
    DialogosDePrueba dialogos;
    prueba::EntornoFijado entorno;
    QTemporaryDir compartida;
    // A shared temporary folder is offered through both variables; it must still be empty after
    // the error is logged.
    entorno.fijar("TEMP", compartida.path().toUtf8());
    entorno.fijar("TMPDIR", compartida.path().toUtf8());

    // The user's own folder, created 0700, whatever the temporary folders of the environment say; the
    // log in it is created 0600.
    const QString carpeta = CarpetaLogErrores();
    EXPECT_FALSE(carpeta.startsWith(compartida.path())) << carpeta.toStdString();
    EXPECT_TRUE(carpeta.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)))
        << carpeta.toStdString();
    EXPECT_EQ(ArchivoLogErrores(), carpeta + QStringLiteral("KDERR.LOG"));
    dialogos->responder(vbAbort);
    ManejaError(error53(), QStringLiteral("R"));
    EXPECT_EQ(modo(carpeta), CarpetaDueno);
    EXPECT_EQ(modo(ArchivoLogErrores()), SoloDueno);
    EXPECT_TRUE(QDir(compartida.path()).isEmpty());

    // A folder and a log found open to others are tightened before the line is written.
    QFile::setPermissions(carpeta, CarpetaDueno | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The folder is now 0705 and the log 0644; one more logged line must bring them back to 0700
    // and 0600.
    QFile::setPermissions(ArchivoLogErrores(), SoloDueno | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Writes the line without showing a box, so no answer is prepared for it.
    RegistraErrorEnLog(error53(), QStringLiteral("R"));
    EXPECT_EQ(modo(carpeta), CarpetaDueno);
    EXPECT_EQ(modo(ArchivoLogErrores()), SoloDueno);
    QFile f(ArchivoLogErrores());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One line comes from ManejaError and one from RegistraErrorEnLog, which shows that both
    // append to the same file and that tightening its mode does not empty it.
    EXPECT_EQ(f.readAll().count("\r\n"), 2);
}

TEST(ManejaError, ElLogNoSigueUnEnlacePlantado)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    QTemporaryDir otra;
    const QString victima = QDir(otra.path()).filePath(QStringLiteral("ajeno.txt"));
    {
        QFile f(victima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    // The path of the log is now a link to another file. Opening it in the usual way would append
    // the line to that file, whose content must stay "intacto".
    ASSERT_TRUE(QFile::link(victima, log.archivo()));
    dialogos->responder(vbIgnore);
    // The operator's answer comes back even though no line can be written.
    EXPECT_EQ(ManejaError(error53(), QStringLiteral("R")), vbIgnore);
    // The direct call tells the same refusal by returning false.
    EXPECT_FALSE(AgregaLineaLog(log.archivo(), QStringLiteral("linea")));
    QFile f(victima);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("intacto"));

    // A folder that cannot be made: the box and the answer as usual, no line, no further box.
    Bitacora::fijarCarpeta(victima + QStringLiteral("/no/existe"));
    dialogos->responder(vbRetry);
    EXPECT_EQ(ManejaError(error53(), QStringLiteral("R")), vbRetry);
    // One box for each ManejaError call; failing to write the log adds none.
    EXPECT_EQ(dialogos->vistos().size(), 2);
}

// A step that fails the first `veces` times it runs.
struct PasoQueFalla {
    int veces = 1;
    // Counts every run, the failed ones included.
    int corridas = 0;
    void operator()()
    {
        // The counter is compared before it goes up: with veces = 1 the first run tests 0 < 1 and
        // throws, the second tests 1 < 1 and passes.
        if (corridas++ < veces)
            throw ErrorVB(3021, QStringLiteral("Fin de archivo"), QStringLiteral("Datos"));
    }
};

TEST(Trampa, RetryRunsTheFailedStepAgainIgnoreGoesOnAnythingElseLeaves)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;

    {
        dialogos->responder(vbRetry);
        Trampa t(QStringLiteral("Guardar"));
        PasoQueFalla falla{1};
        int siguientes = 0;
        // std::ref gives the trap this very object, so the runs can be read from falla afterwards;
        // a copy would keep the count to itself.
        EXPECT_TRUE(t.paso(std::ref(falla)));
        t.paso([&] { ++siguientes; });
        EXPECT_EQ(falla.corridas, 2);
        EXPECT_EQ(siguientes, 1);
        EXPECT_TRUE(t.ok());
        // The failure is counted although the second run of the step succeeded.
        EXPECT_EQ(t.fallas(), 1);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    }
    {
        dialogos->responder(vbIgnore);
        Trampa t(QStringLiteral("Guardar"));
        PasoQueFalla falla{5};
        int siguientes = 0;
        // An ignored step returns false, yet ok() stays true and the next step runs: the result
        // speaks of the step, ok() of the routine.
        EXPECT_FALSE(t.paso(std::ref(falla)));
        t.paso([&] { ++siguientes; });
        EXPECT_EQ(falla.corridas, 1);
        EXPECT_EQ(siguientes, 1);
        EXPECT_TRUE(t.ok());
        EXPECT_EQ(t.respuesta(), vbIgnore);
    }
    // Abort, Cancel and OK each leave the routine, whichever set of buttons offered them.
    for (const auto &[botones, respuesta] :
         {std::pair{BotonesError, vbAbort}, {vbRetryCancel, vbCancel}, {vbOKOnly, vbOK}}) {
        dialogos->responder(respuesta);
        Trampa t(QStringLiteral("Guardar"), botones);
        PasoQueFalla falla{5};
        int siguientes = 0;
        EXPECT_FALSE(t.paso(std::ref(falla)));
        // Once the routine is left, paso returns false without running its step, so later steps
        // need no check of their own.
        EXPECT_FALSE(t.paso([&] { ++siguientes; }));
        EXPECT_EQ(siguientes, 0);
        EXPECT_FALSE(t.ok());
        // The skipped step does not replace the error that ended the routine.
        EXPECT_EQ(t.ultimoError().Number, 3021);
    }
    // One line from the Retry block, one from the Ignore block and three from the loop.
    EXPECT_EQ(log.lineas().size(), 5);
}

TEST(Trampa, TheIgnoringTrapPassesOverEveryFailedStepWithoutAWord)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    // This trap passes over failures with neither box nor log line. They can still be seen through
    // the result of paso and through fallas().
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Exportar"));
    PasoQueFalla falla{5};
    int siguientes = 0;
    EXPECT_FALSE(t.paso(std::ref(falla)));
    EXPECT_TRUE(t.paso([&] { ++siguientes; }));
    // An exception that is not an ErrorVB is passed over and counted in the same way.
    EXPECT_FALSE(t.paso([] { throw std::runtime_error("otra"); }));
    EXPECT_EQ(falla.corridas, 1);
    EXPECT_EQ(siguientes, 1);
    EXPECT_TRUE(t.ok());
    EXPECT_EQ(t.fallas(), 2);
    EXPECT_EQ(t.respuesta(), vbIgnore);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(log.lineas().isEmpty());
}

TEST(Trampa, OtherExceptionsAreError5AndNoneCrossesTheTrap)
{
    DialogosDePrueba dialogos;
    CarpetaLogTemporal log;
    // Two answers are prepared, one for each of the failing steps given to t.
    dialogos->responder(vbIgnore);
    dialogos->responder(vbIgnore);
    Trampa t(QStringLiteral("R"));
    // A standard exception becomes error 5 with its what() as the text.
    EXPECT_NO_THROW(t.paso([] { throw std::runtime_error("sin memoria"); }));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Ha ocurrido el Siguiente Error (5) sin memoria"));
    // A thrown int carries no text, so a fixed one is shown.
    EXPECT_NO_THROW(t.paso([] { throw 42; }));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (5) Error desconocido"));

    // A handler that fails itself leaves the routine.
    Trampa u(QStringLiteral("R"),
             [](const ErrorVB &, const std::optional<QString> &) -> int { throw std::logic_error("x"); });
    EXPECT_NO_THROW(u.paso([] { throw ErrorVB(1, QStringLiteral("a")); }));
    // No answer came from the handler, so the trap treats the routine as left instead of letting
    // the logic_error out.
    EXPECT_TRUE(u.abandonada());

    // Ending the program is not an error of the routine: it passes through, from a step or from
    // the handler.
    struct Fin : ModGlobal::InterrupcionDePrograma {};
    // A handler given to the constructor takes the place of the usual box and returns the button
    // chosen.
    Trampa v(QStringLiteral("R"),
             [](const ErrorVB &, const std::optional<QString> &) -> int { throw Fin{}; });
    EXPECT_THROW(v.paso([] { throw Fin{}; }), Fin);
    // Here the step raises an ordinary error and it is the handler that throws Fin, which must
    // leave paso as well.
    EXPECT_THROW(v.paso([] { throw ErrorVB(1, QStringLiteral("a")); }), Fin);
}

TEST(Trampa, NoStepRunsAgainWhileATransactionIsOpen)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    QTemporaryDir dir;
    QFile archivo(dir.filePath(QStringLiteral("t.db")));
    // Creates the file empty, which SQLite accepts as a new database.
    archivo.open(QIODevice::WriteOnly);
    archivo.close();
    ADODB::Connection cn;
    cn.Open(QStringLiteral("Provider=SQLite;Data Source=%1").arg(archivo.fileName()));

    cn.BeginTrans();
    dialogos->responder(vbRetry);
    Trampa t(QStringLiteral("Grabar"));
    // From here the trap can tell whether the connection is inside a transaction when a step
    // fails.
    t.transaccionAbierta(cn);
    PasoQueFalla falla{1};
    // The answer was Retry, but with the transaction open the step is not repeated: it runs once
    // and the routine is left, so the caller can undo the work as a whole.
    EXPECT_FALSE(t.paso(std::ref(falla)));
    EXPECT_EQ(falla.corridas, 1);
    EXPECT_TRUE(t.abandonada());
    // Ends the transaction, so the same connection no longer stops the retry in the next trap.
    cn.RollbackTrans();

    // Once the transaction is over, Retry runs the step again.
    dialogos->responder(vbRetry);
    Trampa u(QStringLiteral("Grabar"));
    u.transaccionAbierta(cn);
    PasoQueFalla otra{1};
    EXPECT_TRUE(u.paso(std::ref(otra)));
    EXPECT_EQ(otra.corridas, 2);

    // The same told through a callback.
    bool abierta = true;
    dialogos->responder(vbRetry);
    Trampa v(QStringLiteral("Grabar"));
    // The callback serves where the transaction is not held by an ADODB::Connection; while it
    // returns true, Retry leaves the routine.
    v.transaccionAbierta([&] { return abierta; });
    PasoQueFalla tercera{1};
    EXPECT_FALSE(v.paso(std::ref(tercera)));
    EXPECT_EQ(tercera.corridas, 1);
}

TEST(Trampa, NestedRoutinesHandleTheirOwnErrors)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos;
    const auto interna = [] {
        // The inner trap deals with the error completely, so the lambda returns normally and the
        // outer trap sees a step that succeeded.
        Trampa t(QStringLiteral("Interna"));
        t.paso([] { throw ErrorVB(7, QStringLiteral("Memoria insuficiente")); });
        return t.ok();
    };
    dialogos->responder(vbAbort);
    Trampa externa(QStringLiteral("Externa"));
    // Starts as true so that the false below shows that the inner routine ran and was left.
    bool resultadoInterna = true;
    int despues = 0;
    externa.paso([&] { resultadoInterna = interna(); });
    externa.paso([&] { ++despues; });
    EXPECT_FALSE(resultadoInterna);
    EXPECT_EQ(despues, 1);
    EXPECT_TRUE(externa.ok());
    // A failure handled inside does not count outside. The outer routine learns of it only through
    // the value returned.
    EXPECT_EQ(externa.fallas(), 0);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
}

TEST(Trampa, SilentTrapLogsEachFailureAndGoesOn)
{
    CarpetaLogTemporal log;
    DialogosDePrueba dialogos; // no box may come
    // Each failure is logged as if the operator had answered Ignorar, unlike ignorandoErrores,
    // which leaves no line.
    Trampa t = Trampa::silenciosa(QStringLiteral("RegistraAccionComprobante"));
    int corridos = 0;
    t.paso([] { throw ErrorVB(-2147217900, QStringLiteral("Sintaxis")); });
    t.paso([&] { ++corridos; });
    t.paso([] { throw ErrorVB(3021, QStringLiteral("Sin fila")); });
    EXPECT_EQ(corridos, 1);
    EXPECT_TRUE(t.ok());
    const QStringList lineas = log.lineas();
    // Two failures give two lines; the step that succeeded adds none. The check also protects the
    // access by index below.
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(
        lineas[0].endsWith(QStringLiteral(" Rutina: - RegistraAccionComprobante Mensaje Ha ocurrido el "
                                          "Siguiente Error (-2147217900) Sintaxis Respondió : Ignorar")));
}

TEST(Trampa, AHandlerThatAlwaysRetriesEndsAfterTheCap)
{
    int preguntas = 0;
    // This step fails on each run and the answer is Retry each time, so without a cap paso would
    // never return.
    Trampa t(QStringLiteral("R"), [&](const ErrorVB &, const std::optional<QString> &) {
        ++preguntas;
        return vbRetry;
    });
    EXPECT_FALSE(t.paso([] { throw ErrorVB(1, QStringLiteral("a")); }));
    // The handler is asked MaximoReintentos times in all; the trap then leaves the routine despite
    // the last Retry.
    EXPECT_EQ(preguntas, Trampa::MaximoReintentos);
    EXPECT_TRUE(t.abandonada());
}

} // namespace
