// The reader of a troop's declared content.
#include "weighing/romaneo/detalle_ingreso.h"

#include <gtest/gtest.h>

namespace {

using namespace Romaneo;

// Parses one text that mixes blank, short, repeated and negative lines, then checks the helpers
// that count heads and tell the species.
TEST(DetalleIngreso, LineasEnBlancoCortasYCategoriasRepetidas)
{
    const auto l = LeeDetalleIngreso(
        Valor(QStringLiteral("b, no ,10,10\r\n\r\n   \r\nB,VQ,5,5\r\nB,NO,2,2.6\r\nO,CO\r\nB,TO,1,-2\r\n")));
    ASSERT_EQ(l.size(), 5);
    EXPECT_FALSE(l[3].completa);
    EXPECT_EQ(l[3].categoria, QString());
    // The fourth field is the one counted: NO has 10 + 2.6, rounded to 13, and the whole list 10 +
    // 5 + 2.6 - 2, rounded to 16.
    EXPECT_EQ(CabezasDeclaradas(l, QStringLiteral(" No ")), 13);
    EXPECT_EQ(CabezasDeclaradas(l), 16);
    EXPECT_EQ(CategoriasConCabezas(l), (QStringList{QStringLiteral("no"), QStringLiteral("VQ")}));
    EXPECT_TRUE(EsBovino(l));
    // A B line without heads does not make the troop bovine.
    EXPECT_FALSE(EsBovino(LeeDetalleIngreso(Valor(QStringLiteral("B,NO,0,0\r\nO,CO,3,3")))));
    EXPECT_TRUE(LeeDetalleIngreso(Valor::Null()).isEmpty());
}

} // namespace
