/*
 * Joins two BusquedaCodigo widgets to the ResultadosBusqueda logic, which sees them through the
 * small CajaBusquedaControl adapters. Signals flow inward: a chosen code or a focus change in the
 * application becomes a call on resultados. Either widget may be null, in which case it reads as
 * hidden with an empty code and gets no connection.
 */
#include "sales/formulario/resultados_busqueda_ui.h"

#include "controls/busquedacodigo.h"

#include <QApplication>

bool CajaBusquedaControl::Visible() const
{
    // isHidden() looks at the box's own flag, so a box shown inside a window that is not yet on
    // screen still counts as visible.
    return m_control && !m_control->isHidden();
}

void CajaBusquedaControl::setVisible(bool visible)
{
    if (m_control)
        m_control->setVisible(visible);
}

QString CajaBusquedaControl::Codigo() const
{
    return m_control ? m_control->Codigo : QString();
}

bool CajaBusquedaControl::CerradaSinElegir() const
{
    return m_control && m_control->CerradaSinElegir();
}

ResultadosBusquedaVista::ResultadosBusquedaVista(Ventas::AnfitrionResultados &anfitrion,
                                                 Ventas::EstadoVentas &estado, AreaLineas &area,
                                                 BusquedaCodigo *BusquedaCodigo1,
                                                 BusquedaCodigo *BusquedaCodigo2)
    : caja1(BusquedaCodigo1), caja2(BusquedaCodigo2), resultados(anfitrion, estado, area, caja1, caja2),
      m_b1(BusquedaCodigo1), m_b2(BusquedaCodigo2)
{
    if (m_b1)
        connect(m_b1, &BusquedaCodigo::CodigoElegido, this,
                [this] { resultados.BusquedaCodigo1_CodigoElegido(); });
    if (m_b2)
        connect(m_b2, &BusquedaCodigo::CodigoElegido, this,
                [this] { resultados.BusquedaCodigo2_CodigoElegido(); });
    connect(qApp, &QApplication::focusChanged, this, &ResultadosBusquedaVista::focoCambiado);
}

// Moving between two children of the same box satisfies dentro on both sides, so nothing fires. A
// null ahora counts as leaving.
void ResultadosBusquedaVista::focoCambiado(QWidget *antes, QWidget *ahora)
{
    auto dentro = [](QWidget *w, BusquedaCodigo *caja) {
        return w && caja && (w == caja || caja->isAncestorOf(w));
    };
    if (dentro(antes, m_b1) && !dentro(ahora, m_b1))
        resultados.BusquedaCodigo1_LostFocus();
    if (dentro(antes, m_b2) && !dentro(ahora, m_b2))
        resultados.BusquedaCodigo2_LostFocus();
}
