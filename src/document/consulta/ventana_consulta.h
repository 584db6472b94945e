#pragma once
// VentanaConsultaComprobantes: the document picker's window as ClsCmnCptes::ConsultaComprobante
// sees it: the picker (its members, list and commands) and a modal show. The window's load runs the
// first search; accept and cancel end the show.
//
// The program installs a factory that builds FrmConsComprobantes (document_ui); with none installed
// the picker runs its first search without a window and nothing is chosen (tests of the rules).
// Tests of callers install a fake whose Mostrar picks a row:
//
//   ConsultaCpte::fijarFabricaVentana([] { return std::make_unique<MiVentana>(); });
//   std::unique_ptr<VentanaConsultaComprobantes> v = ConsultaCpte::crearVentana();
//   v->Consulta.TC = QStringLiteral("PR");
//   v->Mostrar();
//   if (!v->Consulta.NroComprobante.isEmpty()) ...

#include "document/consulta/consulta_comprobantes.h"

#include <functional>
#include <memory>

class VentanaConsultaComprobantes {
public:
    virtual ~VentanaConsultaComprobantes() = default;

    ConsultaComprobantes Consulta;

    // Shows the picker modally: the load runs Consulta.ConsultaCptes(); it returns once the
    // operator accepted (Consulta.Aceptar) or cancelled.
    virtual void Mostrar() = 0;
};

// The picker without a window: the load's search, and nothing chosen.
class VentanaConsultaSuplente : public VentanaConsultaComprobantes {
public:
    void Mostrar() override { Consulta.ConsultaCptes(); }
};

namespace ConsultaCpte {

// A hook of the program ("ConsultaCpte::fabricaVentana"): document_ui installs its window.
using FabricaVentana = std::function<std::unique_ptr<VentanaConsultaComprobantes>()>;
// Installs the factory (empty: none) and returns the one installed before.
FabricaVentana fijarFabricaVentana(FabricaVentana fabrica);
// A new picker window: by the installed factory, or the stand-in when none is installed. With none
// installed once hooks are required: the error naming the hook.
std::unique_ptr<VentanaConsultaComprobantes> crearVentana();

} // namespace ConsultaCpte
