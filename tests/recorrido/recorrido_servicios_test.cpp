// The sales form the program opens fills every routine it hands its parts with a real one: the
// form's own or another subsystem's the program installed. A routine still standing in for what
// the program does not do (the notice "Opcion no Implementada!" or an absent subsystem's answer)
// counts as unfilled, but for the few below, which are the work of other programs of the suite.
#include "recorrido/programa_prueba.h"

#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_marco.h"

#include <gtest/gtest.h>

namespace {

// Routines another program of the suite does, each with the reason ("Set.Routine"). None at
// present: every routine the sales form reaches is this program's.
const QStringList &DeOtrosProgramas()
{
    static const QStringList lista;
    return lista;
}

class RecorridoServicios : public recorrido::ProgramaEnDemo {};

TEST_F(RecorridoServicios, ElFormularioDeVentasLlenaCadaRutinaDeSusPartes)
{
    FrmMvVadoza &f = abrirVentas();
    EXPECT_TRUE(Vadoza::marco(f).serviciosSinLlenar().isEmpty());
    QStringList faltan;
    for (const QString &r : Vadoza::marco(f).serviciosSinLlenar(true))
        if (!DeOtrosProgramas().contains(r))
            faltan << r;
    EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QLatin1Char('\n')).toStdString();
}

} // namespace
