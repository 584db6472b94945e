// The window of the cost-centre split, offscreen, as the program installs it: shown through the
// dialog service and driven by keys on the grid, its cell editor, the boxes and the buttons.
#include "accounting/frmconfirmaccosto.h"
#include "accounting/instalar_ui.h"

#include "document/grilla/grilla_flex_vista.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Builds a split of 250 between two cost centres in the model f, then checks that keys pressed in
// the window reach that model. MostrarFrmConfirmaCCosto shows a window over f, so each test first
// queues its keystrokes with alMostrar and only then makes that call. Cell texts are read from f
// and not from the widget, while the flags Oculto and gCancelar are checked after the call, once
// the queued action has run.
class VentanaCCosto : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        AccountingUi::instalar();
        // The codes carry leading blanks to a width of four in both tables, so the split rows
        // match their cost centres; the grid and the search box use the bare AB.
        for (const char *sql :
             {"INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  AB', 'Ventas mostrador')",
              "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('  CD', 'Ventas salón')",
              "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('4.1.01', 'Ventas')",
              "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('4.1.01', '  AB', 60)",
              "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE) VALUES ('4.1.01', '  CD', 40)"})
            db->gCnn().Execute(QString::fromUtf8(sql));
        f.Form_Load();
        QString cuenta = QStringLiteral("4.1.01");
        Moneda importe = 250;
        // A fatal failure in SetUp keeps the test body from running, so no window is driven over
        // an empty split.
        ASSERT_TRUE(f.CargarCcostos(cuenta, importe, QString(), {}));
        f.LblTitulo = QStringLiteral("FC 0002-00000987 B");
    }
    // The next modal window runs this action, shown and active, instead of its loop.
    void alMostrar(std::function<void(VentanaConfirmaCCosto &)> accion)
    {
        // The action is captured by value because it runs after alMostrar has returned. This
        // lambda returns an int, where ASSERT macros do not compile, hence the EXPECT followed by
        // an early return.
        dialogos->alMostrar([accion](QWidget *w) {
            auto *v = dynamic_cast<VentanaConfirmaCCosto *>(w);
            EXPECT_NE(v, nullptr) << w->metaObject()->className();
            if (!v)
                return 0;
            v->show();
            v->activateWindow();
            // focusWidget() gives a widget only while the application has an active window, so the
            // focus checks in the actions depend on this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(v));
            accion(*v);
            return 0;
        });
    }
    Contabilidad::FrmConfirmaCCosto f;
    DialogosDePrueba dialogos;
};

TEST_F(VentanaCCosto, EditaUnaCeldaYAceptaConF2)
{
    alMostrar([this](VentanaConfirmaCCosto &v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Confirmación de Centros de Costo"));
        EXPECT_EQ(v.LblTitulo->text(), QStringLiteral("FC 0002-00000987 B"));
        EXPECT_EQ(v.lblCuenta->text(), QStringLiteral("4.1.01 Ventas"));
        EXPECT_EQ(v.lblImporte->text(), QStringLiteral("250"));
        EXPECT_EQ(v.cboTablasDist->count(), 1);
        EXPECT_EQ(v.FgCCosto->model()->rowCount(), 3);
        // A percentage typed on the grid: the editor opens over the cell, Enter checks and writes it.
        f.FgCCosto.fijarCeldaActual(1, 3);
        v.FgCCosto->setFocus();
        QTest::keyClicks(v.FgCCosto, QStringLiteral("5"));
        // A failed ASSERT here leaves only the action; the checks after MostrarFrmConfirmaCCosto
        // still run.
        ASSERT_TRUE(v.txtEdit2->isVisible());
        QTest::keyClicks(v.txtEdit2, QStringLiteral(",,5"));
        // The 5 typed on the grid opened the editor and is already in it; of the two commas only
        // the first is kept, giving 5,5.
        EXPECT_EQ(v.txtEdit2->text(), QStringLiteral("5,5"));
        QTest::keyClick(v.txtEdit2, Qt::Key_Return);
        EXPECT_FALSE(v.txtEdit2->isVisible());
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 3), QStringLiteral("5,50"));
        // The amount follows the percentage: 5,5 percent of 250 is 13,75.
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 4), QStringLiteral("13,75"));
        EXPECT_EQ(f.FgCCosto.Col(), 4);
        // The amount box: a row taken by its code, then written.
        v.txtCCosto->setFocus();
        QTest::keyClicks(v.txtCCosto, QStringLiteral("AB"));
        EXPECT_TRUE(v.list->isVisible());
        EXPECT_EQ(v.list->count(), 1);
        QTest::keyClick(v.txtCCosto, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), v.list);
        QTest::keyClick(v.list, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), v.txtPorcentaje);
        EXPECT_FALSE(v.list->isVisible());
        // Picking the row brings its current percentage, the 5,50 just written, not the 60 loaded
        // from the table.
        EXPECT_EQ(v.txtPorcentaje->text(), QStringLiteral("5,50"));
        v.TxtImporte->setFocus();
        v.TxtImporte->setText(QStringLiteral("150"));
        QTest::keyClick(v.TxtImporte, Qt::Key_Return);
        // The calculation runs the other way from the amount box: 150 of 250 is 60 percent.
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 3), QStringLiteral("60,00"));
        // AB's 150 and CD's 40 percent of 250, which is 100, add up to the whole 250.
        EXPECT_EQ(v.lblRestoImporte->text(), QStringLiteral("250,00"));
        QTest::keyClick(v.TxtImporte, Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    Contabilidad::MostrarFrmConfirmaCCosto(f);
    EXPECT_TRUE(f.Oculto);
    EXPECT_FALSE(f.gCancelar);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmConfirmaCCosto"));
}

TEST_F(VentanaCCosto, EscapeMientrasSeEditaCancela)
{
    alMostrar([this](VentanaConfirmaCCosto &v) {
        f.FgCCosto.fijarCeldaActual(1, 1);
        v.FgCCosto->setFocus();
        QTest::keyClicks(v.FgCCosto, QStringLiteral("Z"));
        ASSERT_TRUE(v.txtEdit2->isVisible());
        // Escape in the cell editor closes the whole window, not just the editor.
        QTest::keyClick(v.txtEdit2, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    Contabilidad::MostrarFrmConfirmaCCosto(f);
    EXPECT_TRUE(f.gCancelar);
    // The Z stayed in the editor and never reached the cell.
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 1), QStringLiteral("AB"));
}

} // namespace
