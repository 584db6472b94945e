#pragma once
// The article picker's layout without its window: the places and sizes, in twips, of the regions of
// the window for its outer size, whether similar articles are shown and whether the catalogue is on.
// The window keeps a table of its controls' geometry (starting from the designed one), hands it to
// Form_Resize on every resize and applies the result at 15 twips a pixel.
//
//   ConsArticulos::ControlesConsulta c = ConsArticulos::ControlesDisenados();
//   ConsArticulos::Form_Resize(c, 12720, 7770, false, false);
//   c[QStringLiteral("SSTab2")].Width;        // 8900
//
// Each assignment is checked on its own: a negative width or height is refused (the control keeps
// the size it had) and the rest of the pass runs with what the controls hold.

#include <map>
#include <QString>

namespace ConsArticulos {

struct Geometria {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    bool Visible = true;
};
using ControlesConsulta = std::map<QString, Geometria>;

// The designed geometry of the window's regions (the window itself under "FrmConsArticulos").
ControlesConsulta ControlesDisenados();

// One layout pass. The similar-articles grid keeps its rows: only its place and size change.
void Form_Resize(ControlesConsulta &c, double W, double H, bool TieneSimilares, bool catalogo);

} // namespace ConsArticulos
