#include "einvoice/servidor_afip_prueba.h"

#include <QDir>
#include <QTemporaryDir>

namespace prueba {

const CertificadosPrueba &CertificadosPrueba::get()
{
    static QTemporaryDir carpeta;
    static const CertificadosPrueba c = [] {
        CertificadosPrueba r;
        static_cast<agencia::Certificados &>(r) =
            agencia::asegurarCertificados(carpeta.path(), 3, QStringLiteral("/CN=firmante"));
        const QString d = carpeta.path();
        agencia::crearAutoridad(d, QStringLiteral("otra"), 3, false);
        agencia::emitirCertificado(d, QStringLiteral("ajeno"), QStringLiteral("/CN=ajeno"),
                                   QStringLiteral("otra"), 3, true);
        r.ajeno = QDir(d).filePath(QStringLiteral("ajeno.crt"));
        r.ajenoKey = QDir(d).filePath(QStringLiteral("ajeno.key"));
        return r;
    }();
    return c;
}

ServidorAFIP::ServidorAFIP(bool certificadoAjeno)
    : agencia::ServidorAFIP(
          certificadoAjeno ? CertificadosPrueba::get().ajeno : CertificadosPrueba::get().servidor,
          certificadoAjeno ? CertificadosPrueba::get().ajenoKey : CertificadosPrueba::get().servidorKey,
          CertificadosPrueba::get().ca)
{
}

} // namespace prueba
