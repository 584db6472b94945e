/*
 * Keeps the tab order as a plain list of control names, where a name's position is its tab index.
 * OrdenDeDiseno builds the starting list, ControlDePosicion turns a setting's number into a name,
 * and AplicaPosicionesTab moves those names one after another, so each move works on the order the
 * previous ones left.
 */
#include "sales/arranque/orden_tabulacion.h"

namespace Ventas {

int OrdenTabulacion::TabIndex(const QString &control) const
{
    return int(m_controles.indexOf(control));
}

void OrdenTabulacion::setTabIndex(const QString &control, int indice)
{
    // The place counts in the list without the control: moving A to 2 in A, B, C, D first leaves
    // B, C, D and then gives B, C, A, D.
    const qsizetype i = m_controles.indexOf(control);
    if (i < 0 || indice < 0)
        return;
    m_controles.removeAt(i);
    m_controles.insert(std::min<qsizetype>(indice, m_controles.size()), control);
}

QString NombreCampo(int indice)
{
    return QStringLiteral("txtfields(%1)").arg(indice);
}

QStringList OrdenDeDiseno(const std::vector<CampoEncabezado> &txtfields)
{
    QStringList r{QStringLiteral("CmbTC")};
    for (std::size_t i = 0; i < txtfields.size(); ++i)
        r << NombreCampo(int(i));
    r << QStringLiteral("txtReparto") << QStringLiteral("MSFlexGrid1") << QStringLiteral("MSFlexGrid2")
      << QStringLiteral("MSFlexGrid3");
    return r;
}

QString ControlDePosicion(std::size_t i, const std::vector<CampoEncabezado> &txtfields)
{
    switch (int(i)) {
    case PosCpte:
        return QStringLiteral("CmbTC");
    case PosReparto:
        return QStringLiteral("txtReparto");
    case PosServicios:
        return QStringLiteral("MSFlexGrid1");
    case PosArticulos:
        return QStringLiteral("MSFlexGrid2");
    case PosOtros:
        return QStringLiteral("MSFlexGrid3");
    default:
        break;
    }
    // The remaining positions stand for header fields and are looked up by DataField; i must be a
    // valid index of ClavesPosicion, as no bound is tested here.
    const QString dataField = QLatin1String(ClavesPosicion[i].dataField);
    for (std::size_t k = 0; k < txtfields.size(); ++k)
        if (txtfields[k].DataField.compare(dataField, Qt::CaseInsensitive) == 0)
            return NombreCampo(int(k));
    return QString();
}

void AplicaPosicionesTab(const PosicionesTab &p, const std::vector<CampoEncabezado> &txtfields,
                         OrdenTabulacion &orden)
{
    // Settings count from 1 and places from 0; a value of 0 or less leaves the control where it
    // is. A position without a control yields an empty name, which setTabIndex ignores.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] > 0)
            orden.setTabIndex(ControlDePosicion(i, txtfields), p[i] - 1);
}

} // namespace Ventas
