// The session globals and the global database objects are back at their start in every test,
// whatever another test left.

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"

#include <gtest/gtest.h>

namespace {

void alInicioYCambiar()
{
    EXPECT_TRUE(ModGlobal::gCaja.isEmpty());
    EXPECT_TRUE(ModGlobal::gUsuarioLogeado.isEmpty());
    EXPECT_FALSE(ModGlobal::gConfidencialidad);
    EXPECT_TRUE(gDB_Dll().gServidor.isEmpty());
    EXPECT_FALSE(gDB_DllRemota().gOpenFlag);
    ModGlobal::gCaja = QStringLiteral("   7");
    ModGlobal::gUsuarioLogeado = QStringLiteral("OTRA PRUEBA");
    ModGlobal::gConfidencialidad = true;
    gDB_Dll().gServidor = QStringLiteral("SRV-DEJADO");
}

TEST(EstadoSesion, FirstFindsTheStartAndLeavesChanges)
{
    alInicioYCambiar();
}

TEST(EstadoSesion, SecondFindsTheStartAndLeavesChanges)
{
    alInicioYCambiar();
}

} // namespace
