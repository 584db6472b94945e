// The registry of global state: what reiniciarTodo() puts back, and the test main's reset before
// every test.

#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Pieces of this file: a global whose start is not the type's default, and two pieces that are not
// plain variables and record the order in which they are put back.
KD_GLOBAL(QStringList, g_listaDePrueba, QStringLiteral("uno"), QStringLiteral("dos"));
KD_GLOBAL(int, g_numeroDePrueba, 7);

std::vector<int> &ordenDeReinicio()
{
    static std::vector<int> orden;
    return orden;
}
int g_objetoPrimero = 0;
KD_REINICIO(objetoPrimero, [] {
    g_objetoPrimero = 0;
    ordenDeReinicio().push_back(1);
});
int g_objetoSegundo = 0;
KD_REINICIO(objetoSegundo, [] {
    g_objetoSegundo = 0;
    ordenDeReinicio().push_back(2);
});

TEST(EstadoGlobal, PutsBackPlainGlobalsAndOtherPiecesInReverseOrder)
{
    g_listaDePrueba = {QStringLiteral("otra")};
    g_numeroDePrueba = -1;
    g_objetoPrimero = g_objetoSegundo = 5;
    ordenDeReinicio().clear();

    EstadoGlobal::reiniciarTodo();

    EXPECT_EQ(g_listaDePrueba, QStringList({QStringLiteral("uno"), QStringLiteral("dos")}));
    EXPECT_EQ(g_numeroDePrueba, 7);
    EXPECT_EQ(g_objetoPrimero, 0);
    EXPECT_EQ(g_objetoSegundo, 0);
    // A piece registered later may hold on to an earlier one: it goes back first.
    EXPECT_EQ(ordenDeReinicio(), (std::vector<int>{2, 1}));

    const QStringList nombres = EstadoGlobal::nombres();
    for (const char *nombre : {"g_listaDePrueba", "g_numeroDePrueba", "objetoPrimero", "objetoSegundo",
                               "g_falso", "g_carpetaFijada", "g_carpetaInformes"})
        EXPECT_TRUE(nombres.contains(QString::fromLatin1(nombre))) << nombre;
}

TEST(EstadoGlobal, PutsBackThePlatformsFileLevelState)
{
    Reloj::usarFalso(QDateTime(QDate(2020, 1, 2), QTime(3, 4)));
    Ini::fijarCarpetaPrograma(QStringLiteral("/no/existe"));
    ToziJix2::FijarCarpetaInformes(QStringLiteral("/informes"));

    EstadoGlobal::reiniciarTodo();

    EXPECT_FALSE(Reloj::esFalso());
    EXPECT_NE(Ini::carpetaPrograma(), QStringLiteral("/no/existe"));
    EXPECT_NE(ToziJix2::CarpetaInformes(), QStringLiteral("/informes"));
}

// Two tests that find the state at its start and then change it: whichever runs second (in any
// order, shuffled or repeated) shows that the test main put it back in between.
void alInicioYCambiar()
{
    EXPECT_EQ(g_numeroDePrueba, 7);
    EXPECT_EQ(g_listaDePrueba.size(), 2);
    EXPECT_FALSE(Reloj::esFalso());
    EXPECT_NE(Ini::carpetaPrograma(), QStringLiteral("/dejada/por/otra"));
    g_numeroDePrueba = 8;
    g_listaDePrueba.clear();
    Reloj::usarFalso(QDateTime(QDate(2021, 5, 6), QTime(7, 8)));
    Ini::fijarCarpetaPrograma(QStringLiteral("/dejada/por/otra"));
}

TEST(EstadoGlobalEntrePruebas, FirstFindsTheStartAndLeavesChanges)
{
    alInicioYCambiar();
}

TEST(EstadoGlobalEntrePruebas, SecondFindsTheStartAndLeavesChanges)
{
    alInicioYCambiar();
}

} // namespace
