#include "sales/lineas/bultos_kilos.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/teclas_vb.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/arranque.h"

namespace Ventas {

namespace {

using AyudasVentas::Blanco;
using TeclasVB::TeclaEnter;

} // namespace

CuadroBultos::CuadroBultos(AnfitrionAreaLineas &anfitrion, AreaLineas &area, ClsCmnCptes &cmn)
    : m_anfitrion(anfitrion), m_area(area), m_cmn(cmn)
{
}

EditorCelda &CuadroBultos::caja(int Index)
{
    return Index == 0 ? m_area.PctBLKG.txtBlKG0 : m_area.PctBLKG.txtBlKG1;
}

void CuadroBultos::txtBlKG_GotFocus(int Index)
{
    EditorCelda &c = caja(Index);
    c.BackColor = ModGlobal::gColorFondoFoco;
    c.ForeColor = ModGlobal::gColorLetraFoco;
    c.setSelStart(0);
    caja(Index == 0 ? 1 : 0).BackColor = Blanco;
    m_area.mCampoActivo = &c;
}

void CuadroBultos::txtBlKG_KeyPress(int Index, std::int16_t &KeyAscii)
{
    if (KeyAscii != TeclaEnter)
        return;
    campovalida3(Index);
    KeyAscii = 0;
}

void CuadroBultos::txtBlKG_LostFocus(int Index)
{
    campovalida3(Index);
    if (Index == 1)
        m_area.PctBLKG.Visible = false;
}

void CuadroBultos::CMDOK_Click()
{
    campovalida3(1);
    m_area.PctBLKG.Visible = false;
}

void CuadroBultos::campovalida3(int Index)
{
    if (m_area.mValidacionFinal || !m_area.PctBLKG.Visible)
        return;
    GrillaFlex &g = m_area.MSFlexGrid2;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("campovalida3"));
    if (Index == 0) {
        t.paso([&] { m_area.mAceptandoBultos = false; });
        t.paso([&] { g.setTextMatrix(g.Row(), ColArticulo::Bultos, m_area.PctBLKG.txtBlKG0.text()); });
        t.paso([&] {
            m_area.mCampoActivo = &m_area.PctBLKG.txtBlKG1;
            m_anfitrion.DarFoco(&m_area.PctBLKG.txtBlKG1);
            txtBlKG_GotFocus(1);
        });
        return;
    }
    EditorCelda &editor = m_area.txtEdit2;
    const QString cantidad = m_area.PctBLKG.txtBlKG1.text();
    QString unidad;
    t.paso([&] { m_area.mAceptandoBultos = true; });
    t.paso([&] { unidad = g.TextMatrix(g.Row(), ColArticulo::Unidad); });
    t.paso([&] { editor.setVisible(true); });
    t.paso([&] {
        g.setTextMatrix(g.Row(), ColArticulo::Cantidad, cantidad);
        g.setTextMatrix(g.Row(), ColArticulo::CantidadEquiv, cantidad);
    });
    t.paso([&] {
        m_cmn.TextPropiedades(&editor, ColArticulo::Cantidad);
        editor.setText(cantidad);
    });
    t.paso([&] {
        m_area.mHayError = false;
        m_anfitrion.CampoValida(editor);
    });
    t.paso([&] {
        m_area.PctBLKG.Visible = false;
        m_area.mAceptandoBultos = false;
    });
    t.paso([&] {
        if (g.TextMatrix(g.Row(), ColArticulo::Unidad).trimmed().isEmpty())
            g.setTextMatrix(g.Row(), ColArticulo::Unidad, unidad);
    });
    t.paso([&] {
        m_area.FocoEnGrilla(g);
        std::int16_t enter = TeclaEnter;
        m_area.EditKeyCode(g, editor, enter, 0);
    });
    m_area.mAceptandoBultos = false;
}

} // namespace Ventas
