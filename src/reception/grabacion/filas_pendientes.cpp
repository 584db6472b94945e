// The rows of a reception that the save does not store yet: its article, task and note rows, its
// other concepts and applied charges, and its recipient, with what follows a stored reception. A
// reception that holds any of them is not saved without them: the operator is told that the option
// is not there, and nothing is written.
#include "reception/formulario/estado_recepcion.h"

#include "platform/servicios.h"

namespace Recepcion {

namespace {

bool conLineas(const GrillaFlex &g)
{
    for (int fila = 1; fila < g.Rows(); ++fila)
        if (!g.TextMatrix(fila, 0).trimmed().isEmpty())
            return true;
    return false;
}

// provisional: true when there is nothing to store; otherwise the notice and false.
bool sinPendientes(bool hay)
{
    if (!hay)
        return true;
    Servicios::avisoNoImplementada();
    return false;
}

} // namespace

bool EstadoRecepcion::ArmaSentenciasInsumos()
{
    return sinPendientes(conLineas(MSFlexGrid2));
}

bool EstadoRecepcion::ArmaSentenciasTareas()
{
    return sinPendientes(conLineas(MSFlexGrid1));
}

bool EstadoRecepcion::ArmaSentenciasObservaciones()
{
    return sinPendientes(!TxtObsEnc.trimmed().isEmpty() || !TxtObsPP.trimmed().isEmpty());
}

bool EstadoRecepcion::ArmaSentenciasOtrosConceptos()
{
    return sinPendientes(conLineas(MSFlexGrid3));
}

bool EstadoRecepcion::ArmaSentenciasCargosReales()
{
    bool hay = false;
    for (const CargoReal &c : gCargosRealesAplicados)
        hay = hay || c.IdCargo != 0 || c.Importe != Moneda();
    return sinPendientes(hay);
}

void EstadoRecepcion::ActualizaRemitente(ADODB::Guion &)
{
}

void EstadoRecepcion::TrasGrabar()
{
}

} // namespace Recepcion
