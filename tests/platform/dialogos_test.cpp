/*
 * Checks the dialog layer at two levels: a scripted double that answers from queues and records
 * what was asked, and the Qt service that shows real widgets. Static calls on Dialogos go to
 * whichever service is installed, so tests either call a service object directly or install a
 * scripted one for a scope. Real dialogs block their caller, so the action that answers one must
 * be armed before the call that opens it. Date tests also replace the shared clock, which fixes
 * what counts as today, and set it back when they finish.
 */
#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/dialogos_qt.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// ---- The scripted double ----

TEST(DialogosGuionados, AnswersEachClassFromItsOwnQueueInOrder)
{
    // The answers are queued in a different order from the one the dialogs open in. The first
    // InputBox skips the vbNo queued ahead of it and takes "primero", because messages, inputs and
    // files each draw from their own queue.
    DialogosGuionados g;
    g.responder(vbNo);
    g.responderTexto(QStringLiteral("primero"));
    g.responder(vbCancel);
    g.responderTexto(QString(), true);
    g.responderArchivo(QStringLiteral("/tmp/a.txt"));
    g.responderArchivo(std::nullopt);

    // Starts as true so that the false expected after the first InputBox can only come from the
    // call writing it.
    bool cancelado = true;
    EXPECT_EQ(
        g.InputBox(QStringLiteral("Código"), QStringLiteral("Alta"), QStringLiteral("X"), false, &cancelado),
        QStringLiteral("primero"));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(
        g.MsgBox(QStringLiteral("¿Sigue?"), vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Aviso")),
        vbNo);
    EXPECT_EQ(g.MsgBox(QStringLiteral("¿Guarda?"), vbYesNoCancel, {}), vbCancel);
    // A cancelled input gives an empty text, not the default it was offered, so the flag is what
    // tells a cancel from an empty answer.
    EXPECT_EQ(g.InputBox(QStringLiteral("Clave"), {}, QStringLiteral("no se usa"), true, &cancelado),
              QString());
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(g.AbrirArchivo(QStringLiteral("Abrir"), QStringLiteral("Texto|*.txt"), QStringLiteral("/tmp")),
              std::optional<QString>(QStringLiteral("/tmp/a.txt")));
    EXPECT_EQ(g.GuardarArchivo(QStringLiteral("Guardar"), QStringLiteral("Texto|*.txt"), {}), std::nullopt);

    EXPECT_TRUE(g.inesperados().isEmpty());
    EXPECT_TRUE(g.pendientes().isEmpty());
    ASSERT_EQ(g.vistos().size(), 6);

    // The record follows the order of opening across all classes, unlike the queues: 0 is the
    // first input, 1 and 2 the messages, 3 the cancelled input, 4 the open dialog and 5 the save
    // dialog.
    const DialogoVisto &m = g.vistos()[1];
    EXPECT_EQ(m.clase, DialogoVisto::Mensaje);
    EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(m.texto, QStringLiteral("¿Sigue?"));
    EXPECT_EQ(m.botones, vbYesNo);
    EXPECT_EQ(m.icono, vbQuestion);
    // The combined argument is kept whole here, while botones and icono hold the parts taken out
    // of it; the default-button flag appears in neither of those two.
    EXPECT_EQ(m.codigo, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_EQ(m.respuesta, vbNo);

    const DialogoVisto &e = g.vistos()[3];
    EXPECT_EQ(e.clase, DialogoVisto::Entrada);
    EXPECT_TRUE(e.enmascarado);
    EXPECT_EQ(e.respuesta, vbCancel);
    EXPECT_EQ(e.porDefecto, QStringLiteral("no se usa"));

    const DialogoVisto &a = g.vistos()[4];
    EXPECT_EQ(a.clase, DialogoVisto::Archivo);
    EXPECT_FALSE(a.guardar);
    EXPECT_EQ(a.filtro, QStringLiteral("Texto|*.txt"));
    EXPECT_EQ(a.respuestaTexto, QStringLiteral("/tmp/a.txt"));
    EXPECT_TRUE(g.ultimo().guardar);
    // A file dialog dismissed with nullopt is recorded as vbCancel, the same value a cancelled
    // input leaves.
    EXPECT_EQ(g.ultimo().respuesta, vbCancel);

    g.limpiar();
    EXPECT_TRUE(g.vistos().isEmpty());
}

TEST(DialogosGuionados, UnexpectedDialogsAnswerTheFirstButtonAndAreRecorded)
{
    struct Caso {
        int botones;
        int esperado;
    };
    // The fallback is the first button of the set, whatever default the caller marked: vbYesNo +
    // vbDefaultButton2 still gives vbYes, although the second button is No.
    const Caso casos[] = {
        {vbOKOnly + vbInformation, vbOK},           {vbOKCancel, vbOK},
        {vbAbortRetryIgnore + vbCritical, vbAbort}, {vbYesNoCancel, vbYes},
        {vbYesNo + vbDefaultButton2, vbYes},        {vbRetryCancel, vbRetry},
    };
    DialogosGuionados g;
    for (const Caso &c : casos)
        EXPECT_EQ(g.MsgBox(QStringLiteral("sin guion"), c.botones, QStringLiteral("T")), c.esperado)
            << c.botones;

    bool cancelado = true;
    // Without a script, an input box accepts its default as if the operator had pressed OK,
    // whereas a file dialog comes back as dismissed and a form returns 0.
    EXPECT_EQ(g.InputBox(QStringLiteral("Cantidad"), {}, QStringLiteral("1"), false, &cancelado),
              QStringLiteral("1"));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(g.AbrirArchivo(QStringLiteral("Abrir"), {}, {}), std::nullopt);
    QWidget formulario;
    formulario.setObjectName(QStringLiteral("frmPrueba"));
    EXPECT_EQ(g.MostrarModal(&formulario), 0);

    // The six message boxes plus the input, the file dialog and the form make nine entries, kept
    // in order: the first is a message and the last is the form.
    ASSERT_EQ(g.inesperados().size(), std::size(casos) + 3);
    EXPECT_EQ(g.inesperados().first().titulo, QStringLiteral("T"));
    EXPECT_EQ(g.inesperados().first().texto, QStringLiteral("sin guion"));
    EXPECT_EQ(g.inesperados().last().nombreFormulario, QStringLiteral("frmPrueba"));
}

TEST(DialogosGuionados, AnAnswerThatIsNotAButtonOfTheBoxIsUnexpected)
{
    DialogosGuionados g;
    // vbRetry is no button of a Yes/No box. The answer is still taken from its queue, so it cannot
    // slip into a later dialog, and the box falls back to vbYes. The reason recorded names the
    // refused value, 4.
    g.responder(vbRetry);
    EXPECT_EQ(g.MsgBox(QStringLiteral("¿Borra?"), vbYesNo, {}), vbYes);
    ASSERT_EQ(g.inesperados().size(), 1);
    EXPECT_TRUE(g.inesperados().first().motivo.contains(QStringLiteral("4")));
    EXPECT_TRUE(g.pendientes().isEmpty());
}

TEST(DialogosGuionados, FormActionRunsInsteadOfTheModalLoop)
{
    // Installs a scripted service for as long as this object lives, so the static Dialogos calls
    // below, including the one made inside the form action, reach it. The arrow gives access to
    // the scripted service itself.
    DialogosDePrueba dialogos;
    QDialog formulario;
    formulario.setObjectName(QStringLiteral("frmCliente"));
    formulario.setProperty("codigo", QString());
    // The action receives the form in place of an event loop and its return value becomes the
    // result of MostrarModal. The form is not left visible, so the action has to do whatever the
    // operator would have done on it.
    dialogos->alMostrar([](QWidget *w) {
        w->setProperty("codigo", QStringLiteral("C01"));
        // A dialog the form's own handler opens while it is on the screen.
        Dialogos::MsgBox(QStringLiteral("Cliente guardado"));
        return int(QDialog::Accepted);
    });
    dialogos->responder(vbOK);

    EXPECT_EQ(Dialogos::MostrarModal(&formulario), int(QDialog::Accepted));
    EXPECT_EQ(formulario.property("codigo").toString(), QStringLiteral("C01"));
    EXPECT_FALSE(formulario.isVisible());
    // The form stays ahead of the message opened from within its action, and its entry still
    // carries the result, which is known only once that action has returned.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].clase, DialogoVisto::Formulario);
    EXPECT_EQ(dialogos->vistos()[0].nombreFormulario, QStringLiteral("frmCliente"));
    EXPECT_EQ(dialogos->vistos()[0].respuesta, int(QDialog::Accepted));
    EXPECT_EQ(dialogos->vistos()[1].texto, QStringLiteral("Cliente guardado"));

    QWidget sinNombre;
    // A form without an object name is recorded under its class name, so it can still be told
    // apart in a failure text.
    dialogos->alMostrar([](QWidget *) { return 9; });
    EXPECT_EQ(Dialogos::MostrarModal(&sinNombre), 9);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("QWidget"));
}

// A date choice takes the answers of input boxes: the date the text holds, in the short form; none
// when cancelled or when the text holds no date. Unscripted, it answers the date it opened on.
TEST(DialogosGuionados, DateChoiceTakesTheInputAnswersAsDates)
{
    // Fixes today at 5 March 2026, so the fallback to the current date has a known result.
    Reloj::usarFalso(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    DialogosGuionados g;
    g.responderTexto(QStringLiteral("1/2/26"));
    g.responderTexto(QStringLiteral("01/01/2026"), true);
    g.responderTexto(QStringLiteral("31/02/2026"));
    g.responderTexto(QStringLiteral("10:30"));
    // Dates are read day first and a two-digit year is completed: 1/2/26 is 1 February 2026. Of
    // the next three answers, the first is cancelled despite its valid date, 31/02 is no day of
    // the calendar and 10:30 is only a time, so each gives no date.
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Fecha"), QStringLiteral("05/03/2026")),
              std::optional<QString>(QStringLiteral("01/02/2026")));
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Fecha"), {}), std::nullopt);
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Fecha"), {}), std::nullopt);
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Fecha"), {}), std::nullopt);
    EXPECT_TRUE(g.inesperados().isEmpty());
    EXPECT_TRUE(g.pendientes().isEmpty());
    ASSERT_EQ(g.vistos().size(), 4);
    const DialogoVisto &elegida = g.vistos()[0];
    EXPECT_EQ(elegida.clase, DialogoVisto::Fecha);
    EXPECT_EQ(elegida.titulo, QStringLiteral("Fecha"));
    EXPECT_EQ(elegida.porDefecto, QStringLiteral("05/03/2026"));
    EXPECT_EQ(elegida.respuesta, vbOK);
    EXPECT_EQ(elegida.respuestaTexto, QStringLiteral("01/02/2026"));
    EXPECT_EQ(g.vistos()[1].respuesta, vbCancel);
    EXPECT_EQ(g.vistos()[1].respuestaTexto, QString());

    // Unscripted: the date it opened on (a time after it aside), today where the text holds none.
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Vto"), QStringLiteral("2026-12-31 08:00:00")),
              std::optional<QString>(QStringLiteral("31/12/2026")));
    // A lone time holds no date to open on, so the answer is today by the replaced clock, not an
    // empty result.
    EXPECT_EQ(g.ElegirFecha(QStringLiteral("Vto"), QStringLiteral("10:30")),
              std::optional<QString>(QStringLiteral("05/03/2026")));
    ASSERT_EQ(g.inesperados().size(), 2);
    EXPECT_TRUE(describir(g.inesperados()[0]).startsWith(QStringLiteral("[fecha] título «Vto»")));

    // The through-dialogs road: Dialogos::ElegirFecha reaches the installed service.
    {
        DialogosDePrueba dialogos;
        dialogos->responderTexto(QStringLiteral("2026-01-15"));
        EXPECT_EQ(Dialogos::ElegirFecha(QStringLiteral("Fecha"), QStringLiteral("01/01/2026")),
                  std::optional<QString>(QStringLiteral("15/01/2026")));
    }
    Reloj::usarReal();
}

// A service without a calendar of its own asks for the date typed, offering the initial date or
// today, and answers only a text that holds a date.
TEST(ServicioDialogos, DateChoiceOfAServiceWithoutCalendarIsAnInputBox)
{
    Reloj::usarFalso(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    DialogosGuionados g;
    // The qualified name calls the base implementation even though the object is a scripted
    // double. The input box that the base opens still goes to the double, which is why the entry
    // checked below is an Entrada and not a Fecha.
    const auto base = [&g](const QString &inicial) { return g.ServicioDialogos::ElegirFecha({}, inicial); };
    g.responderTexto(QStringLiteral("2026-01-15"));
    EXPECT_EQ(base(QStringLiteral("20/02/2026")), std::optional<QString>(QStringLiteral("15/01/2026")));
    EXPECT_EQ(g.ultimo().clase, DialogoVisto::Entrada);
    EXPECT_EQ(g.ultimo().porDefecto, QStringLiteral("20/02/2026"));
    g.responderTexto(QStringLiteral("mañana"));
    // A text that is no date gives the same empty result as a cancel; the box was offered today
    // because no initial date was passed.
    EXPECT_EQ(base({}), std::nullopt);
    EXPECT_EQ(g.ultimo().porDefecto, QStringLiteral("05/03/2026"));
    g.responderTexto(QStringLiteral("15/01/2026"), true);
    EXPECT_EQ(base({}), std::nullopt);
    EXPECT_TRUE(g.inesperados().isEmpty());
    Reloj::usarReal();
}

// ---- Installing services ----

TEST(Dialogos, InstallReturnsThePreviousServiceAndNullGoesBackToTheDefault)
{
    ServicioDialogos *antes = &Dialogos::servicio();
    auto propio = std::make_unique<DialogosGuionados>();
    // Ownership moves into Dialogos on the next line, so this plain pointer is kept to compare
    // identities. It stays valid because instalar hands the previous service back to the caller
    // instead of destroying it.
    DialogosGuionados *p = propio.get();
    auto anterior = Dialogos::instalar(std::move(propio));
    EXPECT_EQ(&Dialogos::servicio(), p);

    // The default service shows nothing and answers the first button.
    auto guion = Dialogos::instalar(nullptr);
    EXPECT_EQ(guion.get(), p);
    EXPECT_EQ(Dialogos::MsgBox(QStringLiteral("sin servicio"), vbRetryCancel), vbRetry);
    EXPECT_EQ(Dialogos::InputBox(QStringLiteral("x"), {}, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(Dialogos::AbrirArchivo(QStringLiteral("t"), {}), std::nullopt);

    // The service found at the start must go back in, or the tests that run later in the same
    // process would meet the default one.
    Dialogos::instalar(std::move(anterior));
    EXPECT_EQ(&Dialogos::servicio(), antes);
}

TEST(DialogosDePrueba, FailsTheTestOnUnexpectedDialogsAndUnusedAnswersAndRestoresTheService)
{
    ServicioDialogos *antes = &Dialogos::servicio();
    // The check for unexpected dialogs runs in the destructor of the guard, so the object needs a
    // block of its own inside the macro: its failure must be raised while the macro is still
    // collecting them. The macro wants exactly one non-fatal failure containing the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            DialogosDePrueba d;
            Dialogos::MsgBox(QStringLiteral("nadie lo esperaba"), vbOKOnly, QStringLiteral("Aviso"));
        },
        "nadie lo esperaba");
    EXPECT_NONFATAL_FAILURE(
        {
            DialogosDePrueba d;
            d->responderTexto(QStringLiteral("sobrante"));
        },
        "sobrante");
    EXPECT_EQ(&Dialogos::servicio(), antes);

    // The quiet case: the only answer queued is used by the only dialog, so the destructor has
    // nothing to report. A wrong report would fail this very test.
    DialogosDePrueba limpio;
    limpio->responder(vbYes);
    EXPECT_EQ(Dialogos::MsgBox(QStringLiteral("¿Sí?"), vbYesNo), vbYes);
}

TEST(DialogosPrueba, ErrorBoxesWithoutScriptAreTheUnexpectedCriticalOnes)
{
    // An entry is kept only if it is a message box, has the critical icon and was unexpected. Each
    // answer is queued just before the box meant to take it: vbYes reaches the OK-only box, is
    // refused there and so makes that box count as unexpected.
    DialogosGuionados g;
    g.responder(vbOK);
    g.MsgBox(QStringLiteral("con guion"), vbCritical, {});          // scripted
    g.MsgBox(QStringLiteral("pregunta"), vbYesNo + vbQuestion, {}); // not an error box
    g.responder(vbYes);
    g.MsgBox(QStringLiteral("respuesta ajena"), vbCritical + vbOKOnly, {});     // answer not of the box
    g.MsgBox(QStringLiteral("error 381"), vbAbortRetryIgnore + vbCritical, {}); // the error handler's
    g.InputBox(QStringLiteral("entrada"), {}, {}, false, nullptr);              // not a message box
    const QStringList errores = DialogosPrueba::erroresSinGuion(g);
    ASSERT_EQ(errores.size(), 2);
    EXPECT_TRUE(errores[0].contains(QStringLiteral("respuesta ajena")));
    EXPECT_TRUE(errores[1].contains(QStringLiteral("error 381")));
}

TEST(Dialogos, FilterTakesQtForm)
{
    // Patterns are trimmed and joined with blanks instead of semicolons, and filters are joined
    // with a double semicolon. A description that already ends in its patterns does not get them
    // twice, one without a pattern gets (*), and an empty description is replaced by the pattern.
    const std::pair<QString, QString> casos[] = {
        {QString(), QString()},
        {QStringLiteral("Texto|*.txt"), QStringLiteral("Texto (*.txt)")},
        {QStringLiteral("Planillas|*.xls;*.xlsx|Todos|*.*"),
         QStringLiteral("Planillas (*.xls *.xlsx);;Todos (*.*)")},
        {QStringLiteral("Texto (*.txt)|*.txt"), QStringLiteral("Texto (*.txt)")},
        {QStringLiteral("Imágenes (*.png;*.jpg)|*.png;*.jpg"), QStringLiteral("Imágenes (*.png *.jpg)")},
        {QStringLiteral(" Datos | *.dat ; *.bak "), QStringLiteral("Datos (*.dat *.bak)")},
        {QStringLiteral("Solo descripción"), QStringLiteral("Solo descripción (*)")},
        {QStringLiteral("|*.csv"), QStringLiteral("*.csv (*.csv)")},
    };
    for (const auto &[vb, qt] : casos)
        EXPECT_EQ(Dialogos::filtroQt(vb), qt) << vb.toStdString();
}

// ---- The Qt service, on the offscreen platform ----

// Runs accion on the modal widget as soon as one is on the screen; a widget still modal a while
// after the action is closed, so a faulty test fails instead of blocking.
void alAparecerModal(std::function<void(QWidget *)> accion)
{
    // The caller is about to block inside a modal event loop, so the wait has to be a timer that
    // this loop will serve. Call this function before opening the dialog; called afterwards, it
    // would not run until the dialog had closed.
    auto *sondeo = new QTimer(qApp);
    // The count must outlive this function and change between ticks, while the values a lambda
    // captures by copy are constant, so it is held through a shared pointer.
    auto intentos = std::make_shared<int>(0);
    sondeo->setInterval(10);
    QObject::connect(sondeo, &QTimer::timeout, sondeo, [sondeo, intentos, accion] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // At 10 ms a tick, 500 empty ticks are about five seconds; then the polling ends and
            // the test fails.
            if (++*intentos > 500) {
                sondeo->deleteLater();
                sondeo->stop();
                ADD_FAILURE() << "no apareció ningún diálogo";
            }
            return;
        }
        // Stopped before the action runs, because the action may open another dialog with its own
        // event loop, where a live timer would fire again and run the action a second time.
        sondeo->stop();
        sondeo->deleteLater();
        // The dialog may be destroyed before the three seconds are up. QPointer turns null when
        // that happens, so the delayed check does not touch a dead widget.
        QPointer<QWidget> w(modal);
        accion(modal);
        QTimer::singleShot(3000, qApp, [w] {
            if (w && w->isVisible()) {
                ADD_FAILURE() << "el diálogo siguió abierto";
                w->close();
            }
        });
    });
    sondeo->start();
}

QPushButton *botonConTexto(QMessageBox *box, const QString &texto)
{
    // Looks a button up by its visible caption, so a changed translation shows up here as a null
    // pointer.
    for (QAbstractButton *b : box->buttons())
        if (b->text() == texto)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

TEST(ServicioDialogosQt, MessageBoxShowsSpanishButtonsAndAnswersTheOneClicked)
{
    ServicioDialogosQt qt;
    QStringList textos;
    QString porDefecto, titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    // Capturing locals by reference works because the action runs inside the MsgBox call below,
    // while this frame is still alive. A failed ASSERT leaves only the lambda, not the test; the
    // box then stays open until the delayed close in alAparecerModal.
    alAparecerModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            textos << b->text();
        porDefecto = box->defaultButton() ? box->defaultButton()->text() : QString();
        titulo = box->windowTitle();
        icono = box->icon();
        botonConTexto(box, QStringLiteral("Omitir"))->click();
    });
    EXPECT_EQ(qt.MsgBox(QStringLiteral("Falló"), vbAbortRetryIgnore + vbCritical + vbDefaultButton2,
                        QStringLiteral("Error")),
              vbIgnore);
    // The order of the buttons in a box depends on the platform style, so the captions are sorted
    // before they are compared.
    textos.sort();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Anular"), QStringLiteral("Omitir"),
                                   QStringLiteral("Reintentar")}));
    // The default is counted in the order Anular, Reintentar, Omitir, so the second button is
    // Reintentar.
    EXPECT_EQ(porDefecto, QStringLiteral("Reintentar"));
    EXPECT_EQ(titulo, QStringLiteral("Error"));
    EXPECT_EQ(icono, QMessageBox::Critical);

    alAparecerModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        botonConTexto(box, QStringLiteral("Sí"))->click();
    });
    EXPECT_EQ(qt.MsgBox(QStringLiteral("¿Confirma?"), vbYesNo + vbQuestion, {}), vbYes);

    // Escape answers Cancel where the box has one.
    alAparecerModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(qt.MsgBox(QStringLiteral("¿Guarda?"), vbYesNoCancel, {}), vbCancel);
}

// The window that was active before a modal one gets the keyboard back once it closes, also where
// no window manager activates it (a virtual display): the operator goes on typing there.
TEST(ServicioDialogosQt, TheWindowActiveBeforeAModalOneIsActiveAgainAfterIt)
{
    ServicioDialogosQt qt;
    QWidget ventana;
    ventana.show();
    ventana.activateWindow();
    // The window must really be active before the first dialog opens, or there would be no earlier
    // active window to come back to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    alAparecerModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        botonConTexto(box, QStringLiteral("Aceptar"))->click();
    });
    // Activation arrives through events, so this polls for up to two seconds instead of testing
    // once.
    const auto activa = [](QWidget *w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    };
    qt.MsgBox(QStringLiteral("Codigo Inexistente"), vbOKOnly, {});
    EXPECT_TRUE(activa(&ventana));

    QWidget formulario;
    alAparecerModal([&](QWidget *w) { w->close(); });
    qt.MostrarModal(&formulario);
    EXPECT_TRUE(activa(&ventana));

    // A message of a modal form: the form is active again after it, and the window under the form
    // once the form closes.
    QDialog dialogo;
    QWidget *activaTrasElMensaje = nullptr;
    // Runs with the form on the screen. The inner poll is armed first but can only tick once the
    // message box runs its loop, and by then the box is the active modal widget, not the form.
    alAparecerModal([&](QWidget *d) {
        alAparecerModal([](QWidget *box) {
            botonConTexto(qobject_cast<QMessageBox *>(box), QStringLiteral("Aceptar"))->click();
        });
        qt.MsgBox(QStringLiteral("Importe mayor al total"), vbOKOnly, {});
        activa(d);
        // Read before the form is rejected, since closing it moves the activation on to the window
        // underneath.
        activaTrasElMensaje = QApplication::activeWindow();
        qobject_cast<QDialog *>(d)->reject();
    });
    qt.MostrarModal(&dialogo);
    EXPECT_EQ(activaTrasElMensaje, &dialogo);
    EXPECT_TRUE(activa(&ventana));
}

TEST(ServicioDialogosQt, InputBoxMasksAndReportsCancel)
{
    ServicioDialogosQt qt;
    QLineEdit::EchoMode eco = QLineEdit::Normal;
    // The text is set and accepted from inside the dialog's own loop, and the echo mode has to be
    // read there too, as the dialog is gone once InputBox returns.
    alAparecerModal([&](QWidget *w) {
        auto *dlg = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dlg, nullptr);
        eco = dlg->textEchoMode();
        dlg->setTextValue(QStringLiteral("secreta"));
        dlg->accept();
    });
    bool cancelado = true;
    EXPECT_EQ(qt.InputBox(QStringLiteral("Clave"), QStringLiteral("Supervisor"), {}, true, &cancelado),
              QStringLiteral("secreta"));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(eco, QLineEdit::Password);

    alAparecerModal([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    // The offered 3 is dropped on cancel, as in the scripted double.
    EXPECT_EQ(qt.InputBox(QStringLiteral("Cantidad"), {}, QStringLiteral("3"), false, &cancelado), QString());
    EXPECT_TRUE(cancelado);
}

TEST(ServicioDialogosQt, ModalFormsAnswerTheirResult)
{
    ServicioDialogosQt qt;
    QDialog dialogo;
    alAparecerModal([](QWidget *w) { qobject_cast<QDialog *>(w)->done(3); });
    EXPECT_EQ(qt.MostrarModal(&dialogo), 3);

    QWidget formulario;
    // A plain widget has no result code as a QDialog does, so the answer is read from its
    // "resultado" property once it closes. The widget must also come back non-modal, ready to be
    // shown normally later.
    alAparecerModal([](QWidget *w) {
        w->setProperty("resultado", 7);
        w->close();
    });
    EXPECT_EQ(qt.MostrarModal(&formulario), 7);
    EXPECT_FALSE(formulario.isVisible());
    EXPECT_EQ(formulario.windowModality(), Qt::NonModal);

    QWidget sinResultado;
    // Hiding is enough to end the modal wait, and a form that sets no "resultado" gives 0.
    alAparecerModal([](QWidget *w) { w->hide(); });
    EXPECT_EQ(qt.MostrarModal(&sinResultado), 0);
}

QPushButton *botonDeCaja(QWidget *dialogo, const QString &texto)
{
    // Searches the button boxes nested in the dialog, since a custom dialog has no button list of
    // its own as QMessageBox does. Null means that no button has that caption.
    for (auto *caja : dialogo->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : caja->buttons())
            if (b->text() == texto)
                return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// The calendar dialog: opened on the initial date (today where the text holds none), it answers the
// day selected with Aceptar or chosen with Enter on the calendar, and nothing when cancelled.
TEST(ServicioDialogosQt, DateChoiceShowsTheCalendarAndAnswersTheDayChosen)
{
    ServicioDialogosQt qt;
    QString nombre, titulo;
    QDate abierta;
    QLocale::Language idioma = QLocale::AnyLanguage;
    // The initial text 12/03/25 is read as 12 March 2025, which is the day found selected. The
    // action then picks 8 March and accepts, so the answer must be the new day and not the initial
    // one.
    alAparecerModal([&](QWidget *w) {
        nombre = w->objectName();
        titulo = w->windowTitle();
        auto *calendario = w->findChild<QCalendarWidget *>(QStringLiteral("Calendario"));
        ASSERT_NE(calendario, nullptr);
        abierta = calendario->selectedDate();
        idioma = calendario->locale().language();
        calendario->setSelectedDate(QDate(2025, 3, 8));
        QPushButton *aceptar = botonDeCaja(w, QStringLiteral("Aceptar"));
        ASSERT_NE(aceptar, nullptr);
        aceptar->click();
    });
    EXPECT_EQ(qt.ElegirFecha(QStringLiteral("Fecha"), QStringLiteral("12/03/25")),
              std::optional<QString>(QStringLiteral("08/03/2025")));
    EXPECT_EQ(nombre, QStringLiteral("frmElegirFecha"));
    EXPECT_EQ(titulo, QStringLiteral("Fecha"));
    EXPECT_EQ(abierta, QDate(2025, 3, 12));
    EXPECT_EQ(idioma, QLocale::Spanish);

    Reloj::usarFalso(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    alAparecerModal([&](QWidget *w) {
        auto *calendario = w->findChild<QCalendarWidget *>(QStringLiteral("Calendario"));
        ASSERT_NE(calendario, nullptr);
        abierta = calendario->selectedDate();
        // The keys go to the day grid inside the calendar. Right moves from today, 5 March, to the
        // 6th, and Return chooses it without a click on Aceptar.
        auto *dias = calendario->findChild<QAbstractItemView *>();
        ASSERT_NE(dias, nullptr);
        QTest::keyClick(dias, Qt::Key_Right);
        QTest::keyClick(dias, Qt::Key_Return);
    });
    EXPECT_EQ(qt.ElegirFecha(QStringLiteral("Fecha"), QStringLiteral("sin fecha")),
              std::optional<QString>(QStringLiteral("06/03/2026")));
    EXPECT_EQ(abierta, QDate(2026, 3, 5));
    Reloj::usarReal();

    alAparecerModal([](QWidget *w) {
        // Moves the selection before cancelling, to show that a changed day is dropped and not
        // returned.
        w->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2025, 1, 1));
        QPushButton *cancelar = botonDeCaja(w, QStringLiteral("Cancelar"));
        ASSERT_NE(cancelar, nullptr);
        cancelar->click();
    });
    EXPECT_EQ(qt.ElegirFecha(QStringLiteral("Fecha"), QStringLiteral("12/03/2025")), std::nullopt);
    alAparecerModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(qt.ElegirFecha(QStringLiteral("Fecha"), {}), std::nullopt);
}

} // namespace

namespace {

// A scripted popup menu: the caption chosen (access keys and case aside), dismissed, or one the menu
// lacks (dismissed, and unexpected).
TEST(DialogosGuionadosMenu, EligeOCierraElMenu)
{
    DialogosGuionados g;
    const QStringList entradas{QStringLiteral("&Ver"), QStringLiteral("Cancelar")};
    // The result is the position of the caption in the list, so "ver" matches "&Ver" and gives 0.
    // Dismissal gives -1, and an empty answer is a scripted dismissal that does not count as
    // unexpected.
    g.responderMenu(QStringLiteral("ver"));
    EXPECT_EQ(g.MenuEmergente(QStringLiteral("M"), entradas), 0);
    g.responderMenu(QString());
    EXPECT_EQ(g.MenuEmergente(QStringLiteral("M"), entradas), -1);
    EXPECT_TRUE(g.inesperados().isEmpty());
    g.responderMenu(QStringLiteral("Borrar"));
    EXPECT_EQ(g.MenuEmergente(QStringLiteral("M"), entradas), -1);
    EXPECT_EQ(g.MenuEmergente(QStringLiteral("M"), entradas), -1); // nothing queued
    // Both the caption missing from the menu and the call with nothing queued give -1 like a
    // dismissal, but these two are reported. The entry text joins the menu captions with a bar,
    // and the recorded answer is the menu's own caption, not the scripted spelling.
    ASSERT_EQ(g.inesperados().size(), 2);
    EXPECT_EQ(g.inesperados()[0].texto, QStringLiteral("&Ver|Cancelar"));
    EXPECT_EQ(g.vistos()[0].respuestaTexto, QStringLiteral("&Ver"));
}

} // namespace
