// The totals fields' keys and focus on the real window offscreen: Enter reaches TxtFields_KeyDown,
// the focus follows what it asks for, and focus-in selects the field's text.
#include "sales/formulario/frmmvvadozatotales.h"

#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/formato.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Notes the fields in the order they are validated, then runs the real validation. The
// recalculation of the totals is emptied, so the test looks at keys and focus alone.
class VentanaCampos : public FrmMvVadozaTotales {
public:
    void CampoValida(const Ventas::RefControl &Texto) override
    {
        // Noted before the real validation runs, so that the field being left comes first even if
        // others follow.
        pasos << TxtFields.at(std::size_t(Texto.indice)).DataField;
        FrmMvVadozaTotales::CampoValida(Texto);
    }
    void CalcularTotales(bool, bool) override {}
    QStringList pasos;
};

class CamposVentana : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
    }
    // Show(1) does not return until the script ends, so accion runs inside that call, with the
    // window up and active.
    void mostrar(VentanaCampos &w, const std::function<void()> &accion)
    {
        dialogos->alMostrar([&w, accion](QWidget *f) {
            f->show();
            f->activateWindow();
            QCoreApplication::processEvents();
            if (w.isVisible())
                accion();
            f->hide();
            return 0;
        });
        w.Show(1);
    }
    DialogosDePrueba dialogos;
};

TEST_F(CamposVentana, EnterEnPercepcionYTotal)
{
    VentanaCampos w;
    mostrar(w, [&] {
        w.SSTab1->setCurrentIndex(0);
        const int percep = w.IndiceCampo(QStringLiteral("PercepIb"));
        const int total = w.IndiceCampo(QStringLiteral("TOTAL"));
        w.CamposProp[std::size_t(percep)].Locked = false;
        w.CamposProp[std::size_t(total)].Locked = false;
        // Carries the unlocked state over to the widgets; until then just the properties have
        // changed.
        w.refrescar();
        QLineEdit *campo = w.txtfields[std::size_t(percep)];
        campo->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.mCampoActual, percep);
        EXPECT_EQ(campo->selectedText(), campo->text());
        // Drops what was noted while the window opened and took the focus.
        w.pasos.clear();
        QTest::keyClick(campo, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w.txtfields[std::size_t(total)]);
        ASSERT_FALSE(w.pasos.isEmpty());
        EXPECT_EQ(w.pasos.first(), QStringLiteral("PercepIb"));

        QTest::keyClick(w.txtfields[std::size_t(total)], Qt::Key_Return);
        QCoreApplication::processEvents();
        // Enter on the total moves to the accept button without pressing it.
        EXPECT_EQ(QApplication::focusWidget(), w.CmdAceptar);
    });
}

} // namespace
