// The grading dialog offscreen: the value labels fill their boxes without a check, Aceptar checks
// the boxes in order and stops at the first refused, and the close box gives no grading.
#include "weighing/romaneo/estacion/frmdientes.h"

#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

TEST(FrmDientes, EtiquetasAceptarYCierre)
{
    DialogosDePrueba dialogos;
    FrmDientes d;
    QTest::mouseClick(d.LblConformacion[2], Qt::LeftButton);
    QTest::mouseClick(d.LbContusiones[2], Qt::LeftButton);
    QTest::mouseClick(d.LbTerminacion[4], Qt::LeftButton);
    EXPECT_EQ(d.txtFields[1]->text(), QStringLiteral("C"));
    EXPECT_EQ(d.txtFields[2]->text(), QStringLiteral("2"));
    EXPECT_EQ(d.txtFields[3]->text(), QStringLiteral("4"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // Teeth 3: only the teeth are checked; bruises 5: its message, the dialog stays.
    d.txtFields[0]->setText(QStringLiteral("3"));
    dialogos->responder(vbOK);
    d.CmdAceptar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Dientes POSIBLES VALORES 0 2 4 6 8 "));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
    d.txtFields[0]->clear();
    d.txtFields[2]->setText(QStringLiteral("5"));
    dialogos->responder(vbOK);
    d.CmdAceptar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Contusiones POSIBLES VALORES 0 1 2 3 "));
    EXPECT_EQ(d.result(), 0);

    // Shown modally: Aceptar with valid boxes gives the boxes; the close box gives nothing.
    dialogos->alMostrar([&](QWidget *) {
        d.txtFields[0]->setText(QStringLiteral("2.4"));
        d.txtFields[2]->setText(QStringLiteral("1"));
        d.CmdAceptar_Click();
        return 1;
    });
    const auto r = d.pedir();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->dientes, QStringLiteral("2.4"));
    EXPECT_EQ(r->conformacion, QStringLiteral("C"));
    EXPECT_EQ(r->contusiones, 1);
    EXPECT_EQ(r->terminacion, 4);
    FrmDientes cerrado;
    dialogos->alMostrar([](QWidget *) { return 0; });
    EXPECT_FALSE(cerrado.pedir().has_value());
}

} // namespace
