// The totals dialog's state: its fields and captions, the controls the engine touches, the snapshot,
// the percentage helpers and the way to the sales form's other-concepts grid.

#include "sales/totales/estado_totales.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"

namespace Ventas {

namespace {

// Fills the totals tab's starting fields and captions and gives the calculation access to them by
// name. The constructor copies both tables in order; from then on IndiceCampo ties an amount to
// its box by DataField rather than by position. Reads and the engine's setters tolerate an unknown
// name, while escribirCampo throws. TomaInstantanea has to run on undiscounted amounts, because
// CalcularTotales starts again from that copy. The grid accessor is shared by the program, not
// held per dialog.
KD_GLOBAL(AccesoGrillaOtros, g_grillaOtros);
constexpr const char *GanchoGrillaOtros = "Ventas::MSFlexGrid3";
KD_GANCHO(GanchoGrillaOtros, [] { return bool(g_grillaOtros); });

// The DataFields of TxtFields by index, as the form lays them out.
constexpr const char *CamposTotales[] = {
    "Parcial",
    "PorcentDescuento",
    "ImpDescuento",
    "AlicIva",
    "ImporteIVA",
    "AlicIVARec",
    "ImpIVARec",
    "PercepIVA",
    "PercepIb",
    "ImpuestoInt",
    "NetoGravado",
    "NetoNoGravado",
    "TOTAL",
    "SubTOTAL",
    "SubServicios",
    "SubArticulos",
    "SubOtrosConceptos",
    "ImpMDescuento1",
    "ImpMDescuento2",
    "ImpMDescuento3",
    "ImpMDescuento4",
    "ImpMDescuento5",
    "PorcMDescuento1",
    "PorcMDescuento2",
    "PorcMDescuento3",
    "PorcMDescuento4",
    "PorcMDescuento5",
    "AlicIVA2",
    "ImpIVA2",
    "PorcentDescuento1",
    "PorcentDescuento2",
    "PorcentDescuento3",
    "ImpDescuento1",
    "ImpDescuento2",
    "ImpDescuento3",
    "AlicIVA3",
    "ImpIVA3",
    "ITC",
};

// The captions of lblTotales by index (elements without a caption of their own are left empty).
constexpr const char *CaptionsTotales[] = {
    "Parcial",
    "Descuento %",
    "Alicuota IVA Adicional%",
    "Alicuota IVA %",
    "Alicuota IVA Recargo (R.No Insc.)  % ",
    "Percepción IVA",
    "Percepción Ingresos Brutos",
    "Impuestos Internos",
    "Neto Gravado",
    "Neto No Gravado",
    "TOTAL",
    "% Dto 1",
    "% Dto 2",
    "% Dto 3",
    "% Dto 4",
    "% Dto 5",
    "Subtotal",
    "Subtotal",
    "Subtotal",
    "Subtotal",
    "Subtotal",
    "Alicuota IVA Adicional%",
};

} // namespace

// Passing the returned function back in restores the earlier accessor, so a caller can replace it
// for a while.
AccesoGrillaOtros fijarMSFlexGrid3(AccesoGrillaOtros acceso)
{
    AccesoGrillaOtros anterior = std::move(g_grillaOtros);
    g_grillaOtros = std::move(acceso);
    return anterior;
}

GrillaFlex *MSFlexGrid3()
{
    if (!g_grillaOtros) {
        EstadoGlobal::faltaGancho(GanchoGrillaOtros);
        return nullptr;
    }
    // Asked anew on each call, so no grid pointer is kept here. The result can still be nullptr,
    // which CalcularTotales takes as no surcharge lines.
    return g_grillaOtros();
}

EstadoTotales::EstadoTotales()
{
    for (const char *campo : CamposTotales)
        TxtFields.push_back(CampoTotales{QString::fromLatin1(campo)});
    // Captions need UTF-8 for accented letters such as those of "Percepción IVA". Their order
    // matters: CalcularTotales rewrites element 2 by index when there is an advance.
    for (const char *caption : CaptionsTotales)
        lblTotales.push_back(EtiquetaTotales{QString::fromUtf8(caption)});
}

int EstadoTotales::IndiceCampo(const QString &DataField) const
{
    // Ignoring case is required, not a convenience: CalcularTotales writes "Total" and "PercepIB"
    // where the table has "TOTAL" and "PercepIb", and an exact match would end in error 340.
    for (int i = 0; i < int(TxtFields.size()); ++i)
        if (TxtFields[i].DataField.compare(DataField, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString EstadoTotales::textoDeCampo(const QString &DataField) const
{
    const int i = IndiceCampo(DataField);
    return i < 0 ? QString() : TxtFields[i].Text;
}

bool EstadoTotales::campoHabilitado(const QString &DataField) const
{
    const int i = IndiceCampo(DataField);
    return i >= 0 && TxtFields[i].Enabled;
}

void EstadoTotales::habilitarCampo(const QString &DataField, bool Enabled)
{
    if (const int i = IndiceCampo(DataField); i >= 0)
        TxtFields[i].Enabled = Enabled;
}

void EstadoTotales::textoCampo(const QString &DataField, const QString &Texto)
{
    if (const int i = IndiceCampo(DataField); i >= 0)
        TxtFields[i].Text = Texto;
}

// Strict counterpart of textoCampo: a wrong name stops the calculation instead of leaving an old
// amount on the tab.
void EstadoTotales::escribirCampo(const QString &DataField, const QString &Texto)
{
    const int i = IndiceCampo(DataField);
    if (i < 0)
        throw ErrorVB(340,
                      QStringLiteral("El elemento '%1' de la matriz de controles no existe").arg(DataField));
    TxtFields[i].Text = Texto;
}

void EstadoTotales::SSTab1TabVisible(int Index, bool Visible)
{
    // Only tabs 0 and 1 exist. Setting another one throws, while the getter below answers false
    // for it.
    if (Index < 0 || Index >= int(m_tabVisible.size()))
        throw ErrorVB(380, QStringLiteral("Valor de propiedad no válido"));
    m_tabVisible[Index] = Visible;
}

bool EstadoTotales::SSTab1TabVisible(int Index) const
{
    return Index >= 0 && Index < int(m_tabVisible.size()) && m_tabVisible[Index];
}

void EstadoTotales::TomaInstantanea()
{
    mParcialInicial = pParcial;
    mServiciosSinIVAInicial = pServiciosSinIVA;
    mRepuestosSinIVAInicial = pRepuestosSinIVA;
    mOtrosSinIVAInicial = pOtrosSinIVA;
    // The nets are restored from this copy only by the multiple-discount step, which runs on
    // purchase documents alone.
    if (pEsProveedores) {
        mNetoGravadoInicial = pNetoGravado;
        mNetoGravado2Inicial = pNetoGravado2;
        mNetoGravado3Inicial = pNetoGravado3;
        mNetoNoGravadoInicial = pNetoNoGravado;
    }
    mInstantaneaTomada = true;
}

Moneda EstadoTotales::ImportePorcentajeDto(Moneda Importe, double PorcDto) const
{
    if (PorcDto == 0 || Importe == Moneda())
        return Moneda();
    // For example, 1000 at 10.5 gives 10500 / 100 = 105.
    return Moneda::desdeDouble(Importe.aDouble() * PorcDto / 100);
}

Moneda EstadoTotales::ImporteMenosPorcDto(Moneda Importe, double PorcDto) const
{
    if (PorcDto == 0 || Importe == Moneda())
        return Importe;
    // Chained calls compound: 1000 less 10 percent is 900, and 5 percent off that leaves 855, not
    // 850.
    return Importe - ImportePorcentajeDto(Importe, PorcDto);
}

} // namespace Ventas
