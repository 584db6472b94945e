#pragma once
// What every tax agency component keeps of its last call (ComponenteAFIP) and the exception log of
// the e-invoice roads: "excepcion.txt" in the user's log folder, beside KDERR.LOG, UTF-8, readable by
// its owner only. Each entry is four lines, each ended by CR LF: the component's Excepcion, its
// Traceback, its XMLRequest with the contents of its token and sign elements left out, and its
// XMLResponse. A component without an exception writes nothing.
//
//   ModFacturacionElectronica::RegistraExcepcion(*wsfe);   // after Conectar, Dummy, CAESolicitar
//
// A log that cannot be written raises ErrorVB 75 with the file and the reason, so the road that
// called it fails with that reason.

#include <QString>

namespace ModFacturacionElectronica {

class ComponenteAFIP {
public:
    virtual ~ComponenteAFIP() = default;

    QString Excepcion;   // the last failure; empty when none
    QString Traceback;   // where it happened
    QString XMLRequest;  // the last request sent, as sent
    QString XMLResponse; // the last answer received
};

// The log file: ModGlobal::CarpetaLogErrores() followed by "excepcion.txt".
QString ArchivoExcepciones();

// The request text with the contents of every token and sign element (any case, with or without a
// namespace prefix) left out: "<ar:Token>abc</ar:Token>" becomes "<ar:Token></ar:Token>".
QString SinCredenciales(const QString &xml);

void RegistraExcepcion(const ComponenteAFIP &componente);

} // namespace ModFacturacionElectronica
