// The date-range control as an operator drives it: periods from the list, typed dates, Enter checks
// and leaving a box.
#include "controls/fhocx.h"
#include "support/dialogos_prueba.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives the control through its public members and two boxes, with the clock fixed at 15 January
// 2024 so that relative periods have known bounds. The range is held twice, as text in the boxes
// and as the stored Fh_Desde and Fh_Hasta, and the tests follow when one reaches the other:
// choosing a period fills both, while typed text is stored by a passed Enter check or by leaving
// the box. The clock and the dialog script are declared before the control, so they exist before
// it is built and outlive it.
class RangoFechas : public ::testing::Test {
protected:
    RelojFalso reloj{QDateTime(QDate(2024, 1, 15), QTime(9, 0))};
    DialogosDePrueba dialogos;
    FhOcx fh;
};

TEST_F(RangoFechas, StartsOnFechaWithEmptyBoxesAndPeriodsFillTheRange)
{
    EXPECT_EQ(fh.CmbComboFH->currentText(), QStringLiteral("Fecha"));
    EXPECT_EQ(fh.CmbComboFH->count(), 9);
    EXPECT_TRUE(fh.Fh_Desde.isEmpty() && fh.Fh_Hasta.isEmpty());
    EXPECT_TRUE(fh.txtFechas[0]->text().isEmpty() && fh.txtFechas[1]->text().isEmpty());
    EXPECT_EQ(fh.PeriodoSeleccionado, QStringLiteral("Fecha"));

    fh.setComboText(QStringLiteral("Todo"));
    EXPECT_EQ(fh.Fh_Desde, QStringLiteral("01/01/1980"));
    EXPECT_EQ(fh.Fh_Hasta, QStringLiteral("31/12/2220"));
    EXPECT_EQ(fh.txtFechas[1]->text(), QStringLiteral("31/12/2220"));

    // Counted from the fixed clock, last month crosses the year end: January 2024 gives 1 to 31
    // December 2023.
    fh.CmbComboFH->setCurrentIndex(fh.CmbComboFH->findText(QStringLiteral("Mes Pasado")));
    EXPECT_EQ(fh.Fh_Desde, QStringLiteral("01/12/2023"));
    EXPECT_EQ(fh.Fh_Hasta, QStringLiteral("31/12/2023"));
    EXPECT_EQ(fh.PeriodoSeleccionado, QStringLiteral("Mes Pasado"));

    // Valid dates given with no period go to the boxes only.
    fh.CargarPeriodo(QString(), QStringLiteral("05/01/2024"), QStringLiteral("no"));
    EXPECT_EQ(fh.txtFechas[0]->text(), QStringLiteral("05/01/2024"));
    // "no" is not a date, so this box keeps the end of the earlier period.
    EXPECT_EQ(fh.txtFechas[1]->text(), QStringLiteral("31/12/2023"));
    EXPECT_EQ(fh.Fh_Desde, QStringLiteral("01/12/2023"));
}

TEST_F(RangoFechas, EnterChecksTheDateAndLeavingStoresTheText)
{
    fh.show();
    fh.txtFechas[0]->setText(QStringLiteral("   "));
    // The reply is queued before the call because the message opens inside EnterEnFecha.
    dialogos->responder(vbOK);
    EXPECT_FALSE(fh.EnterEnFecha(0));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar una fecha!!!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);

    fh.txtFechas[0]->setText(QStringLiteral("10/01/2024"));
    fh.txtFechas[1]->setText(QStringLiteral("09/01/2024"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(fh.EnterEnFecha(1));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La fecha hasta no puede ser menor a la fecha desde"));
    // A refused range stores nothing, not even the valid first date.
    EXPECT_TRUE(fh.Fh_Desde.isEmpty());

    // Equal dates pass as a one-day range, and Enter in the second box stores both ends.
    fh.txtFechas[1]->setText(QStringLiteral("10/01/2024"));
    EXPECT_TRUE(fh.EnterEnFecha(1));
    EXPECT_EQ(fh.Fh_Desde, QStringLiteral("10/01/2024"));
    EXPECT_EQ(fh.Fh_Hasta, QStringLiteral("10/01/2024"));

    fh.txtFechas[0]->setText(QStringLiteral("31/02"));
    // Leaving the box does not check the date: the unfinished text is stored as typed.
    fh.txtFechas_LostFocus(0);
    EXPECT_EQ(fh.Fh_Desde, QStringLiteral("31/02"));
}

TEST_F(RangoFechas, TheBoxesTakeOnlyDateKeys)
{
    fh.txtFechas[0]->clear();
    // The letters are dropped, and a slash stands where the hyphen was typed.
    QTest::keyClicks(fh.txtFechas[0], QStringLiteral("1a2-03x"));
    EXPECT_EQ(fh.txtFechas[0]->text(), QStringLiteral("12/03"));
}

} // namespace
