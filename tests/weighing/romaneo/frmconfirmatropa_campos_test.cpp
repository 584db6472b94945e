// The romaneo station's window with the keyboard: Enter moving through the header fields and
// checking the category, Tab checking nothing, the focus colours, the grid's cell editor typed over
// a cell in edit mode, and the detail grid's titles shown whole.
#include "weighing/romaneo/estacion/frmconfirmatropa.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/ui/botones_vb.h"
#include "startup/arranque.h"
#include "util/globales.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using Romaneo::ColPesadas::KgI;

class VentanaEstacion : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        tropa(41, 7, QStringLiteral("B,NO,2,2\r\nB,VQ,1,1"));
        cabeza(41, 7, 1, QStringLiteral("NO"), 115, 118);
    }
    std::unique_ptr<frmConfirmaTropa> abrir(const QString &modo = {})
    {
        ModGlobal::gParametroAdicional = modo;
        auto f = std::make_unique<frmConfirmaTropa>();
        f->Form_Load();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        f->txtfields[0]->setText(QStringLiteral("41"));
        f->lblPlanilla->setText(QStringLiteral("7"));
        f->estacion.vista.lblPlanilla = QStringLiteral("7");
        f->CmdCargar_Click();
        return f;
    }
    static void enfocar(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(VentanaEstacion, EnterRecorreLosCamposYTabNoControla)
{
    ModGlobal::gColorFondoFoco = 0xE5FCFF;
    auto f = abrir();
    enfocar(f->txtfields[1]);
    QTest::keyClick(f->txtfields[1], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->txtfields[3]);
    f->txtfields[3]->setEnabled(true);
    f->txtfields[3]->setText(QStringLiteral("VQ"));
    QTest::keyClick(f->txtfields[3], Qt::Key_Tab);
    EXPECT_EQ(f->lblCategoria->text(), QStringLiteral("NOVILLO")); // Tab checks nothing
    enfocar(f->txtfields[3]);
    f->txtfields[3]->setText(QStringLiteral("VQ"));
    QTest::keyClick(f->txtfields[3], Qt::Key_Return);
    EXPECT_EQ(f->lblCategoria->text(), QStringLiteral("VAQUILLONA"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtfields[2]);

    // The kilos stay black; the other fields take the focus colour and go back to white.
    EXPECT_TRUE(f->txtfields[2]->styleSheet().contains(QStringLiteral("#000000")));
    enfocar(f->txtfields[1]);
    EXPECT_TRUE(f->txtfields[2]->styleSheet().contains(QStringLiteral("#000000")));
    EXPECT_TRUE(f->txtfields[1]->styleSheet().contains(QStringLiteral("#fffce5"), Qt::CaseInsensitive));
    enfocar(f->txtfields[3]);
    EXPECT_TRUE(f->txtfields[1]->styleSheet().contains(QStringLiteral("#ffffff"), Qt::CaseInsensitive));

    // The detail grid's titles fit their columns as the window's style draws them.
    const QHeaderView *h = f->MSHFlexGrid1->horizontalHeader();
    EXPECT_GE(f->MSHFlexGrid1->columnWidth(0), h->sectionSizeHint(0));
}

TEST_F(VentanaEstacion, ElEditorDeLaGrillaConElTeclado)
{
    auto f = abrir(QStringLiteral("Edita"));
    f->estacion.MSFlexGrid5.fijarCeldaActual(1, KgI);
    enfocar(f->MSFlexGrid5);
    QTest::keyClick(f->MSFlexGrid5, Qt::Key_7);
    ASSERT_TRUE(f->txtEdit->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->txtEdit);
    QTest::keyClicks(f->txtEdit, QStringLiteral(".5."));
    EXPECT_EQ(f->txtEdit->text(), QStringLiteral("7,5"));
    QTest::keyClick(f->txtEdit, Qt::Key_Return);
    EXPECT_FALSE(f->txtEdit->isVisible());
    EXPECT_EQ(f->estacion.MSFlexGrid5.TextMatrix(1, KgI), QStringLiteral("7,5"));
    EXPECT_EQ(QApplication::focusWidget(), f->MSFlexGrid5);

    // Esc goes to the open editor first: the cell stays as it was.
    QTest::keyClick(f->MSFlexGrid5, Qt::Key_9);
    ASSERT_TRUE(f->txtEdit->isVisible());
    QTest::keyClick(f->txtEdit, Qt::Key_Escape);
    EXPECT_FALSE(f->txtEdit->isVisible());
    EXPECT_EQ(f->estacion.MSFlexGrid5.TextMatrix(1, KgI), QStringLiteral("7,5"));

    // A decimal point or a minus sign on the grid is a character like any other: neither is the
    // Delete key (its refusal) nor the Insert key (a new row).
    const int filas = f->estacion.MSFlexGrid5.Rows();
    for (const char c : {'.', '-'}) {
        QTest::keyClick(f->MSFlexGrid5, c);
        QTest::keyClick(f->txtEdit, Qt::Key_Escape);
    }
    EXPECT_EQ(f->estacion.MSFlexGrid5.Rows(), filas);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // Delete types no character: its refusal, and no editor.
    dialogos->responder(vbOK);
    QTest::keyClick(f->MSFlexGrid5, Qt::Key_Delete);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No se permite eliminar un registro, solo puede modificar KG o categoria"));
    EXPECT_FALSE(f->txtEdit->isVisible());
}

} // namespace
