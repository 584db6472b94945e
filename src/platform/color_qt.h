#pragma once
// A stored colour (red in the low byte, then green, then blue) as the widgets paint it.

#include "platform/color_vb.h"

#include <QColor>

inline QColor ColorQt(ColorVB c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
