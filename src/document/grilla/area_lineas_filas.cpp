// AreaLineas: the row keys of the line grids (insert, delete, leave) and the counts they refresh.

#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_interno.h"

namespace {

constexpr int TeclaFin = 35;
constexpr int TeclaInsertar = 45;
constexpr int TeclaSuprimir = 46;

// Deletes the current row; the only line of a grid is blanked instead, so a grid always keeps its
// header and one line.
void borrarFila(GrillaFlex &g)
{
    if (g.Rows() > 2)
        g.RemoveItem(g.Row());
    else // what ModGlobal::LimpiaFilaGrilla does from column 0 (that helper lives with the widgets)
        for (int c = 0; c < g.Cols(); ++c)
            g.setTextMatrix(g.Row(), c, QString());
}

// An empty row right below the current one; the current cell stays.
void agregarFila(GrillaFlex &g)
{
    g.AddItem(QString(), g.Row() + 1);
}

} // namespace

void AreaLineas::MsflexKey(GrillaFlex &grilla, std::int16_t &KeyCode)
{
    if (!mEditaGrillaArticulos)
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_KeyDown"));
    const int tecla = KeyCode;
    bool porCuenta = false;
    t.paso([&] { porCuenta = esPorCuentaYOrden(); });
    if (t.abandonada() || (porCuenta && tipoDe(grilla) == Tipo::Otros))
        return;

    // A delivery-run document: only Delete acts, and nothing is recounted.
    if (mCpteDeReparto && mLineasBloqueadas) {
        if (tecla == TeclaSuprimir && !mDevolucionEnComodato)
            t.paso([&] { borrarFila(grilla); });
        return;
    }
    if (mLineasBloqueadas)
        return;

    bool volver = false;
    t.paso([&] {
        switch (tecla) {
        case TeclaSuprimir:
            if (mDevolucionEnComodato)
                break;
            // The quantities of a prepared order stay as they came.
            if (mDetalleBloqueado && tipoDe(grilla) == Tipo::Articulos) {
                volver = true;
                break;
            }
            borrarFila(grilla);
            // The current cell stays where it was, on the line that took the deleted one's place
            // (or on the blanked line): no cell entry tells what it holds, so it is shown here.
            muestraLineaActual(grilla);
            break;
        case TeclaFin:
            m_anfitrion.Tabular();
            break;
        case TeclaInsertar:
            if (mDevolucionEnComodato)
                break;
            if (porCuenta || cabeOtraLinea(false))
                agregarFila(grilla);
            else
                volver = true;
            break;
        default:
            break;
        }
    });
    if (volver || t.abandonada())
        return;

    t.paso([&] {
        std::int32_t tareas = 0;
        std::int32_t articulos = 0;
        std::int32_t otros = 0;
        const std::int32_t items = cmn().CuentaItems(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, tareas,
                                                     articulos, otros, mTotalUnidades);
        if (StatB) {
            cmn().MuestraDetalle(QStringLiteral("Items: ") + QString::number(items), *StatB, 2);
            cmn().MuestraDetalle(QStringLiteral("Uds: ") + GrillaFlex::TextoNumero(mTotalUnidades), *StatB,
                                 3);
        }
    });
    if (tecla == TeclaSuprimir)
        t.paso([&] { m_anfitrion.RefrescaTotal(); });
}
