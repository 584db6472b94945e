// The totals dialog's payment cell editor offscreen: a key typed on the grid opens the line edit
// over the cell, the typed text follows it, and Enter leaves the text in the cell and moves on.
#include "sales/formulario/frmmvvadozatotales.h"

#include "document/grilla/grilla_flex_vista.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace ModMediosDePago;

class VentanaEditorPagos : public prueba::ConAjustes {
protected:
    DialogosDePrueba dialogos;
};

TEST_F(VentanaEditorPagos, TeclaEnLaGrillaAbreElEditorSobreLaCelda)
{
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    FrmMvVadozaTotales w;
    w.pTotal = Moneda(100);
    w.asegurarCarga();
    w.refrescar();
    w.show();
    w.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    GrillaFlex &g = w.MSFlexGrid2;
    g.fijarCeldaActual(1, ColImporte);
    w.MSFlexGrid2W->setFocus();
    QCoreApplication::processEvents();

    QTest::keyClick(w.MSFlexGrid2W, Qt::Key_5);
    ASSERT_TRUE(w.txtEdit2W->isVisible());
    EXPECT_EQ(w.txtEdit2W->text(), QStringLiteral("5"));
    EXPECT_EQ(w.txtEdit2W->geometry().width(), g.CellWidth() / 15);
    EXPECT_EQ(w.txtEdit2W->maxLength(), 32767);

    QTest::keyClick(w.txtEdit2W, Qt::Key_0);
    EXPECT_EQ(w.txtEdit2.Text, QStringLiteral("50"));
    QTest::keyClick(w.txtEdit2W, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(1, ColImporte), QStringLiteral("50,00")); // formatted by the payment totals
    EXPECT_FALSE(w.txtEdit2W->isVisible());
    EXPECT_EQ(g.Col(), ColClearing);

    // The account column takes four characters.
    g.fijarCeldaActual(1, ColCpte);
    QTest::keyClick(w.MSFlexGrid2W, Qt::Key_1);
    EXPECT_EQ(w.txtEdit2W->maxLength(), 4);
    w.hide();
}

} // namespace
