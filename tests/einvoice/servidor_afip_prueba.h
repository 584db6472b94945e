#pragma once
// The simulated agency's loopback server (agencia::ServidorAFIP) for the tests of the e-invoice
// clients, on certificates made once per test process: the agency's own (its authority, server and
// signer, made as the agency makes them) and a server certificate of a foreign authority.
//
//   ServidorAFIP srv;
//   srv.wsfe = [](const SoapAFIP::Elemento &op) { return ServidorAFIP::cuerpo("<FEDummyResult>..."); };
//   wsaa->Conectar({}, srv.url("/homo/ws/services/LoginCms"), {}, {}, CertificadosPrueba::get().ca);

#include "agencia/servidor_afip.h"

namespace prueba {

using agencia::LoginRecibido;

struct CertificadosPrueba : agencia::Certificados {
    QString ajeno, ajenoKey; // a server certificate of a foreign authority
    static const CertificadosPrueba &get();
};

class ServidorAFIP : public agencia::ServidorAFIP {
public:
    explicit ServidorAFIP(bool certificadoAjeno = false);
};

} // namespace prueba
