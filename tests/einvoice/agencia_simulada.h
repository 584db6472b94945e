#pragma once
// The simulated agency (agencia::AgenciaSimulada) on the tests' certificates, any free port and no
// state file.
//
//   prueba::AgenciaSimulada agencia;
//   ajuste("WSAA_URL", agencia.url("/homo/ws/services/LoginCms"));
//   agencia.fijarUltimo("20123456786", 1, 2, 41);
//   ... the program saves ...
//   EXPECT_EQ(agencia.comprobantes("20123456786", 1, 2).size(), 1);

#include "agencia/agencia_simulada.h"
#include "einvoice/servidor_afip_prueba.h"

namespace prueba {

class AgenciaSimulada : public agencia::AgenciaSimulada {
public:
    AgenciaSimulada() : agencia::AgenciaSimulada(CertificadosPrueba::get()) {}
};

} // namespace prueba
