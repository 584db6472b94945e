// The sales form offscreen: closing it as another window's form or as the main window, and the
// F5 date picker through the dialog service.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_marco.h"

#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QDialog>

namespace {

// Closes the form's window under three combinations of launch flags and records which unload steps
// run, and in what order, by putting recording lambdas in place of the real steps. A second test
// drives the date picker through a scripted dialog, once accepted and once cancelled.
struct Cierre {
    QStringList pasos;
    void instalar(FrmMvVadoza &f)
    {
        // The lambdas capture this, so the Cierre must stay at the same address until the form has
        // been closed.
        Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [this] { pasos << QStringLiteral("anchos"); };
        Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [this] { pasos << QStringLiteral("config"); };
        Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [this] { pasos << QStringLiteral("finalizar"); };
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [this] { pasos << QStringLiteral("fin"); };
    }
};

TEST(FrmMvVadozaDescarga, CerrarSegunQuienLaAbrio)
{
    {
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Cierre c;
        c.instalar(f);
        // Opened by another window: closing accepts and hides the form, and the program goes on,
        // so neither "finalizar" nor "fin" is recorded.
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        Vadoza::ventana(f).show();
        EXPECT_TRUE(Vadoza::ventana(f).close());
        EXPECT_TRUE(Vadoza::marco(f).pAceptar);
        EXPECT_FALSE(Vadoza::ventana(f).isVisible());
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config");
    }
    {
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Cierre c;
        c.instalar(f);
        Vadoza::ventana(f).show();
        EXPECT_TRUE(Vadoza::ventana(f).close());
        EXPECT_FALSE(Vadoza::marco(f).pAceptar);
        // With pLlamadaInterna left unset the form is the main window: the same two saves come
        // first, then the two steps that end the program.
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config finalizar fin");
    }
    {
        Vadoza::Formulario fPropio = Vadoza::crear();
        FrmMvVadoza &f = *fPropio;
        Cierre c;
        c.instalar(f);
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        // The command-line flag on top of an internal call keeps the unload steps of the first
        // case but leaves pAceptar false.
        Vadoza::marco(f).estado.mCpteEnLineaComando = true;
        Vadoza::ventana(f).show();
        Vadoza::ventana(f).close();
        EXPECT_FALSE(Vadoza::marco(f).pAceptar);
        EXPECT_FALSE(Vadoza::ventana(f).isVisible());
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config");
    }
}

TEST(FrmMvVadozaDescarga, SelectorDeFecha)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *c = w->findChild<QCalendarWidget *>(QStringLiteral("Calendario"));
        EXPECT_NE(c, nullptr);
        // EXPECT_NE does not stop the lambda, and ASSERT_NE cannot be used where a value is
        // returned, hence the explicit way out before c is dereferenced.
        if (!c)
            return int(QDialog::Rejected);
        // The text is read day first: 01/03/2026 is 1 March, not 3 January.
        EXPECT_EQ(c->selectedDate(), QDate(2026, 3, 1));
        c->setSelectedDate(QDate(2026, 3, 5));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(Vadoza::Marco::SeleccionaFecha(QStringLiteral("01/03/2026")), QStringLiteral("05/03/2026"));
    dialogos->alMostrar([](QWidget *) { return int(QDialog::Rejected); });
    // Cancelling gives nullopt, which a caller can tell apart from a date text.
    EXPECT_EQ(Vadoza::Marco::SeleccionaFecha(QString()), std::nullopt);
}

} // namespace
