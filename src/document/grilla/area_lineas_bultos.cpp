// AreaLineas: the packages-and-kilos prompt over the quantity cell of an articles line.

#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_interno.h"
#include "document/grilla/columnas_grilla.h"
#include "util/errores.h"

using AreaLineasInterno::igualRecortados;

namespace {

// The prompt's corner lies this far above and to the left of the cell.
constexpr int Margen = 40;

} // namespace

// Opens the prompt only when the packages unit is filled in and differs from the line's own unit:
// CJ against KG opens it, KG against KG or a blank packages unit does not.
void AreaLineas::PideBLKG()
{
    if (!mPideBultos || mAceptandoBultos || mValidacionFinal || mDetalleBloqueado)
        return;
    GrillaFlex &g = MSFlexGrid2;
    ModGlobal::Trampa t(QStringLiteral("PideBLKG"));
    bool pide = false;
    t.paso([&] {
        // The pide flag starts as false, so the prompt stays closed unless this reading reaches
        // its comparison.
        const QString bulto = g.TextMatrix(g.Row(), ColArticulo::UnidadBulto).trimmed();
        pide = !bulto.isEmpty() && !igualRecortados(bulto, g.TextMatrix(g.Row(), ColArticulo::Unidad));
    });
    if (!pide)
        return;
    t.paso([&] { PctBLKG.LBLEQ1 = g.TextMatrix(g.Row(), ColArticulo::UnidadBulto).trimmed(); });
    t.paso([&] { PctBLKG.LBLEQ2 = g.TextMatrix(g.Row(), ColArticulo::Unidad).trimmed(); });
    t.paso([&] { PctBLKG.txtBlKG0.setText(g.TextMatrix(g.Row(), ColArticulo::Bultos).trimmed()); });
    t.paso([&] { PctBLKG.txtBlKG1.setText(g.TextMatrix(g.Row(), ColArticulo::Cantidad).trimmed()); });
    // The labels and both boxes are filled before the prompt is shown, so it never appears with
    // the previous line's figures.
    t.paso([&] {
        PctBLKG.Visible = true;
        PctBLKG.Left = g.Left() + g.CellLeft() - Margen;
        PctBLKG.Top = g.Top() + g.CellTop() - Margen;
    });
    t.paso([&] {
        // The active field is noted before the focus is asked for, so it already names the
        // packages box when DarFoco runs.
        mCampoActivo = &PctBLKG.txtBlKG0;
        m_anfitrion.DarFoco(&PctBLKG.txtBlKG0);
    });
}
