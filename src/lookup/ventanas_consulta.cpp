#include "lookup/ventanas_consulta.h"

#include "lookup/formularios_consulta.h"
#include "lookup/lib_frmcons3.h"
#include "lookup/lib_frmcons3tree.h"

void instalarFormulariosConsulta()
{
    VentanasConsulta::fijarFabricaLista([] { return std::make_unique<Lib_FrmCons3>(); });
    VentanasConsulta::fijarFabricaArbol([] { return std::make_unique<Lib_FrmCons3Tree>(); });
}
