// The support library on a form's fields: the field finder, the field-exit key test and the busy
// pointer with its nesting.
#include "platform/tozijix2_campos.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

TEST(ToziJix2Campos, BuscaCampoSinMayusculasYTeclaDeSalida)
{
    const QStringList campos{QStringLiteral("CUENTA"), QStringLiteral("SUCURSAL"), QStringLiteral("Fecha")};
    EXPECT_EQ(ToziJix2::BuscaCampo(QStringLiteral("sucursal"), campos), 1);
    EXPECT_EQ(ToziJix2::BuscaCampo(QStringLiteral("FECHA"), campos), 2);
    EXPECT_EQ(ToziJix2::BuscaCampo(QStringLiteral("LETRA"), campos), -1);
    for (const auto &[tecla, sale] : std::vector<std::pair<int, bool>>{
             {13, true}, {38, true}, {40, true}, {9, false}, {27, false}, {65, false}})
        EXPECT_EQ(ToziJix2::TeclaSalidaCampo(tecla), sale) << tecla;
}

std::vector<bool> g_mostrado;

TEST(ToziJix2Campos, PunteroOcupadoAnidadoYTrasUnError)
{
    g_mostrado.clear();
    ToziJix2::fijarMuestraPunteroOcupado([](bool ocupado) { g_mostrado.push_back(ocupado); });
    ToziJix2::PunteroOcupado(false); // an "off" without an "on" does nothing
    EXPECT_FALSE(ToziJix2::PunteroOcupadoActivo());
    {
        ToziJix2::ConPunteroOcupado afuera;
        try {
            ToziJix2::ConPunteroOcupado adentro;
            EXPECT_TRUE(ToziJix2::PunteroOcupadoActivo());
            throw std::runtime_error("falla");
        } catch (const std::runtime_error &) {
        }
        EXPECT_TRUE(ToziJix2::PunteroOcupadoActivo());
    }
    EXPECT_FALSE(ToziJix2::PunteroOcupadoActivo());
    // Shown once and hidden once, however deep the nesting.
    EXPECT_EQ(g_mostrado, (std::vector<bool>{true, false}));
    ToziJix2::fijarMuestraPunteroOcupado(nullptr);
}

} // namespace
