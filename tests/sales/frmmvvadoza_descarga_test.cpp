// The sales form offscreen: closing it as another window's form or as the main window, and the
// F5 date picker through the dialog service.
#include "sales/formulario/frmmvvadoza.h"

#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QDialog>

namespace {

// Swaps four of the form's unload hooks for recorders, so a close is judged by which hooks ran and
// in what order. Each block builds a fresh form, sets its state flags before showing it, closes it
// and compares the recorded words. The date picker test needs no form: it scripts the modal
// dialog's answers and checks the returned text.
struct Cierre {
    QStringList pasos;
    // The hooks keep a pointer to this recorder, so it must be alive at every close that can call
    // them.
    void instalar(FrmMvVadoza &f)
    {
        f.pasosDescarga.GuardaAnchosGrilla = [this] { pasos << QStringLiteral("anchos"); };
        f.pasosDescarga.GuardaConfigForm = [this] { pasos << QStringLiteral("config"); };
        f.pasosDescarga.FinalizarAplicacion = [this] { pasos << QStringLiteral("finalizar"); };
        f.pasosDescarga.FinDelPrograma = [this] { pasos << QStringLiteral("fin"); };
    }
};

TEST(FrmMvVadozaDescarga, CerrarSegunQuienLaAbrio)
{
    {
        FrmMvVadoza f;
        Cierre c;
        c.instalar(f);
        f.estado.pLlamadaInterna = true;
        f.show();
        EXPECT_TRUE(f.close());
        EXPECT_TRUE(f.pAceptar);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config");
    }
    {
        FrmMvVadoza f;
        Cierre c;
        c.instalar(f);
        f.show();
        EXPECT_TRUE(f.close());
        EXPECT_FALSE(f.pAceptar);
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config finalizar fin");
    }
    {
        // With both flags set the form closes as an inner one, so the program goes on, but
        // pAceptar stays false.
        FrmMvVadoza f;
        Cierre c;
        c.instalar(f);
        f.estado.pLlamadaInterna = true;
        f.estado.mCpteEnLineaComando = true;
        f.show();
        f.close();
        EXPECT_FALSE(f.pAceptar);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(c.pasos.join(u' '), u"anchos config");
    }
}

TEST(FrmMvVadozaDescarga, SelectorDeFecha)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *c = w->findChild<QCalendarWidget *>(QStringLiteral("Calendario"));
        EXPECT_NE(c, nullptr);
        if (!c)
            return int(QDialog::Rejected);
        // The text is read day first: 01/03/2026 is 1 March, not 3 January.
        EXPECT_EQ(c->selectedDate(), QDate(2026, 3, 1));
        c->setSelectedDate(QDate(2026, 3, 5));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(FrmMvVadoza::SeleccionaFecha(QStringLiteral("01/03/2026")), QStringLiteral("05/03/2026"));
    dialogos->alMostrar([](QWidget *) { return int(QDialog::Rejected); });
    // A rejected dialog gives nullopt, not an empty string.
    EXPECT_EQ(FrmMvVadoza::SeleccionaFecha(QString()), std::nullopt);
}

} // namespace
