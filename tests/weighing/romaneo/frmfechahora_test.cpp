// The end-time dialog offscreen: the offered date and time, a date that is not one refused with the
// dialog kept open, and the close box giving nothing.
#include "weighing/romaneo/estacion/frmfechahora.h"

#include "platform/ui/botones_vb.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST(DialogoFechaHora, AceptaSoloUnaFechaYElCierreNoDevuelveNada)
{
    DialogosDePrueba dialogos;
    FrmFechaHora d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ingrese la fecha y hora"));
    dialogos->alMostrar([&](QWidget *) {
        EXPECT_EQ(d.txtFields[0]->text(), QStringLiteral("10/05/2024"));
        EXPECT_EQ(d.txtFields[1]->text(), QStringLiteral("17:45"));
        d.txtFields[0]->setText(QStringLiteral("31/02/2024"));
        dialogos->responder(vbOK);
        d.CmdSearch->click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("FECHA INCORRECTA"));
        EXPECT_EQ(d.result(), 0);
        d.txtFields[0]->setText(QStringLiteral("11/05/2024"));
        d.CmdSearch->click();
        return d.result();
    });
    const auto r = d.pedir({QStringLiteral("10/05/2024"), QStringLiteral("17:45")});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->fecha, QStringLiteral("11/05/2024"));
    EXPECT_EQ(r->hora, QStringLiteral("17:45"));

    dialogos->alMostrar([](QWidget *) { return 0; });
    EXPECT_FALSE(d.pedir({QStringLiteral("10/05/2024"), QStringLiteral("17:45")}).has_value());
}

} // namespace
