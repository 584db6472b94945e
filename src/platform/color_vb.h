#pragma once
// Colours as the forms, grids and settings store them: a 32-bit value with red in the low byte,
// then green, then blue (the RGB long of the form run time).

#include <cstdint>

using ColorVB = std::int32_t;
constexpr ColorVB ColorRGB(int r, int g, int b)
{
    return ColorVB(r) | (ColorVB(g) << 8) | (ColorVB(b) << 16);
}
