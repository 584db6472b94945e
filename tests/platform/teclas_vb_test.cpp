#include "platform/teclas_vb.h"

#include <gtest/gtest.h>

namespace {

// The key codes the handlers read: a punctuation key never stands for a handler's key (its Qt code
// is its character's), the keypad digits have codes of their own, and Shift+Tab is Tab.
TEST(TeclasVB, CodigoDeCadaTecla)
{
    struct Caso {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        int codigo;
    };
    const Caso casos[] = {
        {Qt::Key_A, Qt::NoModifier, 65},         {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},         {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Home, Qt::NoModifier, 36},      {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Insert, Qt::NoModifier, 45},    {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Period, Qt::NoModifier, 0},     {Qt::Key_Minus, Qt::NoModifier, 0},
        {Qt::Key_ParenLeft, Qt::NoModifier, 0},  {Qt::Key_Ampersand, Qt::NoModifier, 0},
        {Qt::Key_Ntilde, Qt::NoModifier, 0},     {Qt::Key_Slash, Qt::NoModifier, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TeclasVB::Codigo(c.tecla, c.modificadores), c.codigo) << std::hex << c.tecla;
}

} // namespace
