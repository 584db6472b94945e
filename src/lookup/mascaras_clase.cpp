// The query mask routines that work on the mask file the lookup class was given.
#include "lookup/lib_clscons3.h"
#include "lookup/mascaras.h"

namespace ModGlobal {

void GrabaMascarasConsultaDefault()
{
    GrabaMascarasConsultaDefault(gLib_ClsCons3().gRutaMascaraConsultas);
}

void ArmaCamposConsultaArticulos(QString &Tabla, QString &Campos, QString &PrimerCampo, std::int16_t &)
{
    ArmaCamposConsultaArticulos(gLib_ClsCons3().gRutaMascaraConsultas, Tabla, Campos, PrimerCampo);
}

} // namespace ModGlobal
