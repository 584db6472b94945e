#pragma once
// Twips, the unit of the forms' positions and sizes, and the rule that brings a stored position back
// on the screen: what the layout rules compute without a window (util/controles.h reads and sets
// them on the forms).

#include <QRect>

namespace Controles {

// Twips per pixel.
inline constexpr int TwipsPorPixel = 15;
inline constexpr double aTwips(double pixeles)
{
    return pixeles * TwipsPorPixel;
}
inline int aPixeles(double twips)
{
    return int(twips / TwipsPorPixel + (twips >= 0 ? 0.5 : -0.5));
}
// A control's place given in twips, in pixels.
inline QRect RectTwips(int left, int top, int ancho, int alto)
{
    return {aPixeles(left), aPixeles(top), aPixeles(ancho), aPixeles(alto)};
}
// The same place with each value cut down to whole pixels (the layouts drawn that way).
inline constexpr QRect RectTwipsTruncado(int left, int top, int ancho, int alto)
{
    return {left / TwipsPorPixel, top / TwipsPorPixel, ancho / TwipsPorPixel, alto / TwipsPorPixel};
}

// A form's position and size in twips, and the screen's size in twips.
struct Posicion {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};
struct Pantalla {
    double Width = 0;
    double Height = 0;
};
// A form's position brought onto the screen: Left and Top below 0 or beyond the screen become 0, a
// Width beyond the screen becomes the screen's (the Height rules are the caller's).
Posicion DentroDePantalla(Posicion p, const Pantalla &pantalla);

} // namespace Controles
