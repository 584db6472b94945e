/*
 * Carries a code from a search box into the field or cell that asked for it by writing the text,
 * giving it the focus and then replaying a key press, so the usual validation runs as if the
 * operator had typed it. Each statement is its own step of an error-ignoring trap, so hiding the
 * box at the end does not depend on the earlier steps. The handlers keep no state of their own:
 * the target comes from the form's current field index or from the tab shown.
 */
#include "sales/arranque/resultados_busqueda.h"

#include "platform/teclas_vb.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"

namespace Ventas {

namespace {

using AyudasVentas::trampaIgnorando;
using TeclasVB::TeclaEnter;
using TeclasVB::TeclaEscape;

} // namespace

ResultadosBusqueda::ResultadosBusqueda(AnfitrionResultados &anfitrion, EstadoVentas &estado, AreaLineas &area,
                                       CajaBusqueda &BusquedaCodigo1, CajaBusqueda &BusquedaCodigo2)
    : m_anfitrion(anfitrion), m_estado(estado), m_area(area), m_caja1(BusquedaCodigo1),
      m_caja2(BusquedaCodigo2)
{
}

void ResultadosBusqueda::BusquedaCodigo1_CodigoElegido()
{
    auto t = trampaIgnorando("BusquedaCodigo1_CodigoElegido");
    // The index is copied once so that text, focus and key all go to the same field, even if a
    // handler run in between changes mIndiceCampoActual.
    const int indice = m_estado.mIndiceCampoActual;
    t.paso([&] { m_estado.txtfields.at(std::size_t(indice)).Text = m_caja1.Codigo().trimmed(); });
    t.paso([&] { m_anfitrion.FocoEnCampo(indice); });
    t.paso([&] {
        // The key handler is called only with an index that exists in txtfields.
        if (indice < 0 || std::size_t(indice) >= m_estado.txtfields.size())
            return;
        // The handler takes the key code by reference, so it needs a variable and not the
        // constant.
        std::int16_t enter = TeclaEnter;
        m_anfitrion.txtfields_KeyDown(indice, enter, 0);
    });
    t.paso([&] { m_caja1.setVisible(false); });
}

void ResultadosBusqueda::BusquedaCodigo2_CodigoElegido()
{
    auto t = trampaIgnorando("BusquedaCodigo2_CodigoElegido");
    // If reading the tab fails, the value stays -1, no editor is chosen and the box is just
    // hidden.
    int pestana = -1;
    t.paso([&] { pestana = m_anfitrion.PestanaActual(); });
    EditorCelda *editor = nullptr;
    switch (pestana) {
    case 0:
        editor = &m_area.txtEdit;
        break;
    case 1:
        editor = &m_area.txtEdit2;
        break;
    case 2:
        editor = &m_area.txtEdit3;
        break;
    default:
        break;
    }
    if (editor) {
        // The text must be in the editor before the key is sent, because Enter validates what the
        // editor holds at that moment.
        t.paso([&] { editor->setText(m_caja2.Codigo().trimmed()); });
        t.paso([&] { m_area.FocoEnEditor(*editor); });
        t.paso([&] {
            // Closed without a choice, the box leaves the cell as Esc in its editor does: the empty
            // code is not validated, which would clear the whole line.
            std::int16_t tecla = m_caja2.CerradaSinElegir() ? TeclaEscape : TeclaEnter;
            // An editor was found, so the tab is 0, 1 or 2 and the last branch can only be tab 2.
            if (pestana == 0)
                m_area.txtEdit_KeyDown(tecla, 0);
            else if (pestana == 1)
                m_area.TxtEdit2_KeyDown(tecla, 0);
            else
                m_area.txtEdit3_KeyDown(tecla, 0);
        });
    }
    t.paso([&] { m_caja2.setVisible(false); });
}

void ResultadosBusqueda::BusquedaCodigo1_LostFocus()
{
    auto t = trampaIgnorando("BusquedaCodigo1_LostFocus");
    t.paso([&] { m_caja1.setVisible(false); });
}

void ResultadosBusqueda::BusquedaCodigo2_LostFocus()
{
    auto t = trampaIgnorando("BusquedaCodigo2_LostFocus");
    t.paso([&] { m_caja2.setVisible(false); });
}

void ResultadosBusqueda::CierraBusquedaCodigo()
{
    // Each box has its own step, so an error on the first does not keep the second open.
    auto t = trampaIgnorando("CierraBusquedaCodigo");
    t.paso([&] {
        if (m_caja1.Visible())
            m_caja1.setVisible(false);
    });
    t.paso([&] {
        if (m_caja2.Visible())
            m_caja2.setVisible(false);
    });
}

} // namespace Ventas
