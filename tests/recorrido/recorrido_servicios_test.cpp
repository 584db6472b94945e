// The sales form the program opens leaves none of the routines it hands its parts unset: each is the
// form's own, another subsystem's the program installed, or the notice of a routine not built yet.
#include "recorrido/programa_prueba.h"

#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_marco.h"

#include <gtest/gtest.h>

namespace {

class RecorridoServicios : public recorrido::ProgramaEnDemo {};

TEST_F(RecorridoServicios, ElFormularioDeVentasLlenaCadaRutinaDeSusPartes)
{
    FrmMvVadoza &f = abrirVentas();
    const QStringList faltan = Vadoza::marco(f).serviciosSinLlenar();
    EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QLatin1Char('\n')).toStdString();
}

} // namespace
