// The progress notice: lines, the cancel request, the animation and closing at any time.
#include "util/avisoprogreso.h"
#include "util/dll_display.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Needs an open notice, since ventana() is null while it is closed.
QString linea(const Dll_Display &d, int i)
{
    return d.ventana()->LblCtrol[i]->text();
}

// A click on the cancel button that the interface takes when it next processes events, as a click
// of the operator while the work runs.
void clickPendiente(const Dll_Display &d)
{
    // The queued connection posts the click to the event loop instead of running it here, so it
    // takes effect inside a later call that processes events.
    QMetaObject::invokeMethod(d.ventana()->CmdDisplayCancelar, &QPushButton::click, Qt::QueuedConnection);
}

} // namespace

TEST(Dll_Display, CancelClickIsReportedByTheNextCallUntilClosed)
{
    Dll_Display d;
    d.CartelInicio(QStringLiteral("Copiando"), true);
    ASSERT_NE(d.ventana(), nullptr);
    EXPECT_TRUE(d.ventana()->isVisible());
    EXPECT_TRUE(d.ventana()->CmdDisplayCancelar->isVisibleTo(d.ventana()));
    EXPECT_EQ(d.ventana()->CmdDisplayCancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(d.ventana()->windowTitle(), QStringLiteral("Copiando"));

    // Starts as true so that the false expected below proves that CartelMostrar writes its first
    // argument.
    bool cancelado = true;
    clickPendiente(d);
    d.CartelMostrar(cancelado, Valor(QStringLiteral("Comprobante")), Valor(12),
                    Valor(QStringLiteral("Espere por favor")));
    EXPECT_FALSE(cancelado); // the click is taken while this call lets events run
    EXPECT_EQ(linea(d, 0), QStringLiteral("Comprobante"));
    EXPECT_EQ(linea(d, 1), QStringLiteral("12"));
    EXPECT_EQ(d.ventana()->CmdDisplayCancelar->text(), QStringLiteral("Abortado"));
    // A call without lines still reports the request. The flag given back by the earlier call did
    // not yet include the click, so a loop that checks it stops one call after the operator
    // cancels.
    d.CartelMostrar(cancelado);
    EXPECT_TRUE(cancelado);
    // Opening again while open keeps the lines and the request.
    d.CartelInicio(QStringLiteral("Copiando"), true);
    d.CartelMostrar(cancelado);
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(linea(d, 2), QStringLiteral("Espere por favor"));

    // Closing drops the window, its lines and the cancel request together; the notice opened next
    // must start with empty lines and the button's first caption.
    d.CartelCerrar();
    EXPECT_EQ(d.ventana(), nullptr);
    d.CartelInicio(QStringLiteral("Otra"), true);
    d.CartelMostrar(cancelado);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(linea(d, 0), QString());
    EXPECT_EQ(d.ventana()->CmdDisplayCancelar->text(), QStringLiteral("&Cancelar"));
    d.CartelCerrar();
}

TEST(Dll_Display, WithoutCancelButtonNeverCancelled)
{
    Dll_Display d;
    d.CartelInicio(QStringLiteral("Conectando Base de Datos"), false);
    // isVisibleTo tells whether the button itself is hidden, whatever the state of the window
    // around it.
    EXPECT_FALSE(d.ventana()->CmdDisplayCancelar->isVisibleTo(d.ventana()));
    bool cancelado = true;
    d.CartelMostrar(cancelado, Valor(QStringLiteral("Iniciando Aplicacion")));
    EXPECT_FALSE(cancelado);
    d.CartelCerrar();
}

TEST(Dll_Display, LinesLeftOutKeepTheirTextEmptyAndNullClear)
{
    Dll_Display d;
    d.CartelInicio(QStringLiteral("t"), false);
    bool c = false;
    d.CartelMostrar(c, Valor(QStringLiteral("uno")), Valor(QStringLiteral("dos")),
                    Valor(QStringLiteral("tres")));
    d.CartelMostrar(c, Valor(QStringLiteral("uno bis")));
    EXPECT_EQ(linea(d, 0), QStringLiteral("uno bis"));
    EXPECT_EQ(linea(d, 1), QStringLiteral("dos"));
    EXPECT_EQ(linea(d, 2), QStringLiteral("tres"));
    // The three arguments differ: std::nullopt means the line was left out and keeps "uno bis",
    // while an empty string and a Null value are given and clear theirs.
    d.CartelMostrar(c, std::nullopt, Valor(QString()), Valor::Null());
    EXPECT_EQ(linea(d, 0), QStringLiteral("uno bis"));
    EXPECT_EQ(linea(d, 1), QString());
    EXPECT_EQ(linea(d, 2), QString());
    d.CartelCerrar();
}

TEST(Dll_Display, ClosingIsSafeAtAnyTime)
{
    Dll_Display d;
    // Closing with nothing open, and closing twice, must do nothing.
    d.CartelCerrar();
    d.CartelCerrar();
    EXPECT_EQ(d.ventana(), nullptr);
    d.CartelInicio(QStringLiteral("t"), true);
    d.CartelCerrar();
    d.CartelCerrar();
    EXPECT_EQ(d.ventana(), nullptr);
    // A null ventana() does not prove that the window left the screen, so the top-level widgets of
    // the application are searched for a visible one by object name.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == u"Lbf_CtrlDisplay" && w->isVisible());
}

TEST(Dll_Display, AnimationRunsFramesOneToTwelveOverAndOver)
{
    Lbf_CtrlDisplay v;
    // Stops the test here if the list is short, because images are taken from it by index below.
    ASSERT_EQ(v.ImageList1.size(), 12);
    EXPECT_EQ(v.Timer1->interval(), 100);
    QList<int> vistos;
    // Fourteen ticks are one full round of 12 and two more, which shows the wrap from 12 back to
    // 1. The tick handler is called by hand, so the test does not wait for the timer.
    for (int i = 0; i < 14; ++i) {
        v.Timer1_Timer();
        vistos << v.frameMostrado();
    }
    EXPECT_EQ(vistos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));
    // Frames are numbered from 1 and the list from 0, so the last frame shown, 2, is
    // ImageList1[1].
    EXPECT_EQ(v.Image1->pixmap().toImage(), v.ImageList1[1].toImage());
    // If the first two images were equal, the check above could not tell one frame from the other.
    EXPECT_NE(v.ImageList1[0].toImage(), v.ImageList1[1].toImage());
}

TEST(Dll_Display, CodeWithoutWindowsReachesTheProgramsNotice)
{
    // After this, calls made through AvisosProgreso, which needs no window class, act on the
    // notice of gDisplay().
    instalarAvisoProgreso();
    AvisosProgreso::actual().CartelInicio(QStringLiteral("Exportando"), false);
    ASSERT_NE(gDisplay().ventana(), nullptr);
    EXPECT_TRUE(gDisplay().ventana()->isVisible());
    bool c = true;
    AvisosProgreso::actual().CartelMostrar(c, Valor(QStringLiteral("Fila 3")));
    EXPECT_EQ(linea(gDisplay(), 0), QStringLiteral("Fila 3"));
    AvisosProgreso::actual().CartelCerrar();
    EXPECT_EQ(gDisplay().ventana(), nullptr);
    // The installed notice is shared by the whole program, so it is taken out again for the tests
    // that run later.
    AvisosProgreso::instalar(nullptr);
}
