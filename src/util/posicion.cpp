/*
 * Resets an off-screen corner to 0 and caps the width; a corner exactly on the edge stays.
 */
#include "util/posicion.h"

namespace Controles {

Posicion DentroDePantalla(Posicion p, const Pantalla &pantalla)
{
    if (p.Left < 0 || p.Left > pantalla.Width)
        p.Left = 0;
    if (p.Top < 0 || p.Top > pantalla.Height)
        p.Top = 0;
    if (p.Width > pantalla.Width)
        p.Width = pantalla.Width;
    return p;
}

} // namespace Controles
