// The chequebook choice's window offscreen, as sales_ui installs it: loaded on the database of the
// run, ticked and chosen as an operator does, sorted by a heading click, closed by its box.
#include "sales/formulario/frmconsultabonos.h"
#include "sales/formulario/instalar_ui.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class FrmConsultaBonosPrueba : public prueba::ConEsquema {
protected:
    // The window has to be installed before a test asks for the consultation. The three
    // chequebooks share type and account, and only number 8 is annulled, so the list can show both
    // states.
    void SetUp() override
    {
        ConEsquema::SetUp();
        SalesUi::instalar();
        for (int id : {7, 8, 9})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTA, ANULADO) VALUES "
                               "('   1', ?, 'C1', ?)"),
                {Valor(id), Valor(id == 8 ? 1 : 0)});
    }
    DialogosDePrueba dialogos;
};

TEST_F(FrmConsultaBonosPrueba, MarcadasElegidasYOrden)
{
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<frmConsultaBONOS *>(w);
        EXPECT_NE(v, nullptr);
        // EXPECT does not stop the test, and ASSERT cannot be used in a lambda that returns a
        // value, so the early returns keep the lines below from using a null window or a row that
        // isn't there.
        if (!v)
            return 0;
        v->show();
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar"));
        EXPECT_EQ(v->ListView1->headerItem()->text(3), QStringLiteral("NOMBRE"));
        EXPECT_EQ(v->ListView1->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(v->ListView1->topLevelItemCount(), 3);
        if (v->ListView1->topLevelItemCount() != 3)
            return 0;
        // The list opens with the highest number first: 9, 8, 7.
        EXPECT_EQ(v->ListView1->topLevelItem(0)->text(1), QStringLiteral("9"));
        EXPECT_EQ(v->ListView1->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("Anulado"));
        EXPECT_EQ(v->ListView1->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("BONO"));
        // A heading click sorts (the first click descending), a second reverses.
        emit v->ListView1->header()->sectionClicked(1);
        // After the second click the order is 7, 8, 9. The rows picked below by position depend on
        // it.
        emit v->ListView1->header()->sectionClicked(1);
        EXPECT_EQ(v->ListView1->topLevelItem(0)->text(1), QStringLiteral("7"));
        // Ticks 9 and then 7, with 8 left as the current row. The result "7,9" follows the list
        // and not the order of ticking, and the current row does not count once something is
        // ticked.
        v->ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
        v->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        v->ListView1->setCurrentItem(v->ListView1->topLevelItem(1));
        QTest::mouseClick(v->CmdAceptar, Qt::LeftButton);
        EXPECT_FALSE(v->isVisible());
        return 1;
    });
    Ventas::ConsultaBonos c;
    c.IN_Cuenta = QStringLiteral("C1");
    c.IN_idTipoBONO = QStringLiteral("   1");
    c.IN_SoloChequerasPendientes = true;
    Ventas::MuestraConsultaBonos(c);
    EXPECT_EQ(c.OUT_NroComprobante, QStringLiteral("7,9"));

    // Enter on the selected row with nothing ticked; the close box leaves the result untouched.
    dialogos->alMostrar([](QWidget *w) {
        auto *v = static_cast<frmConsultaBONOS *>(w);
        v->show();
        v->ListView1->setFocus();
        // A new window is back in its first order, and the middle row is again number 8.
        v->ListView1->setCurrentItem(v->ListView1->topLevelItem(1));
        QTest::keyClick(v->ListView1, Qt::Key_Return);
        return 1;
    });
    Ventas::MuestraConsultaBonos(c);
    EXPECT_EQ(c.OUT_NroComprobante, QStringLiteral("8"));
    dialogos->alMostrar([](QWidget *w) {
        // Closing by the box chooses nothing, so the same object still holds the "8" of the
        // previous call.
        w->close();
        return 0;
    });
    Ventas::MuestraConsultaBonos(c);
    EXPECT_EQ(c.OUT_NroComprobante, QStringLiteral("8"));
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("frmConsultaBONOS"));
}

} // namespace
