#pragma once
// The loopback tax agency server with the register's answers, and a company schema whose settings
// point the taxpayer register lookup at it: the certificate, the key (its owner's alone) and the
// authority in the INI files' folder, the statistics database open on the company's with
// "CuitSistemas", the installation's querying CUIT and a one-second limit. By default the register
// answers PadronEmpresa.
#include "customers/modcuitafip.h"
#include "einvoice/servicio_afip_prueba.h"
#include "platform/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace prueba {

// The answers are shaped as the register gives them: the operation's answer in the service's
// namespace, everything inside it unqualified; each tax with its state (estadoImpuesto "AC" active,
// "BD" cancelled).

// A tax of a regime, in that state.
inline std::string impuesto(int id, const char *estado = "AC")
{
    return "<impuesto><descripcionImpuesto>IMPUESTO " + std::to_string(id) +
           "</descripcionImpuesto>"
           "<estadoImpuesto>" +
           estado + "</estadoImpuesto><idImpuesto>" + std::to_string(id) +
           "</idImpuesto><motivo>DDJJ</motivo><periodo>201901</periodo></impuesto>";
}

// A company registered for VAT, with its fiscal address.
inline const std::string PadronEmpresa =
    "<ns2:getPersona_v2Response xmlns:ns2=\"http://a5.soap.ws.server.puc.sr/\"><personaReturn>"
    "<datosGenerales><domicilioFiscal><codPostal>3100</codPostal><descripcionProvincia>ENTRE RIOS"
    "</descripcionProvincia><direccion>URQUIZA 1234</direccion><idProvincia>5</idProvincia>"
    "<localidad>PARANA</localidad><tipoDomicilio>FISCAL</tipoDomicilio></domicilioFiscal>"
    "<estadoClave>ACTIVO</estadoClave><idPersona>30712345671</idPersona><mesCierre>12</mesCierre>"
    "<razonSocial>LA O'HIGGINS S.A.</razonSocial><tipoClave>CUIT</tipoClave><tipoPersona>JURIDICA"
    "</tipoPersona></datosGenerales><datosRegimenGeneral>" +
    impuesto(10) + impuesto(30) +
    "</datosRegimenGeneral><metadata><fechaHora>2025-04-15T10:00:00-03:00</fechaHora><servidor>setiwsh2"
    "</servidor></metadata></personaReturn></ns2:getPersona_v2Response>";

// A person's answer: the taxes of the general regime (its data left out when empty), the
// simplified-regime data when given, and the rest of personaReturn as given (an error group).
inline std::string padronPersona(const std::string &impuestos, bool monotributo,
                                 const std::string &resto = {})
{
    std::string r =
        "<ns2:getPersona_v2Response xmlns:ns2=\"http://a5.soap.ws.server.puc.sr/\"><personaReturn>"
        "<datosGenerales><apellido>PEREZ</apellido><domicilioFiscal><direccion>SAN MARTIN 10"
        "</direccion></domicilioFiscal><nombre>ANA MARIA</nombre><tipoPersona>FISICA"
        "</tipoPersona></datosGenerales>";
    if (monotributo)
        r += "<datosMonotributo><categoriaMonotributo><descripcionCategoria>A LOCACIONES DE SERVICIO"
             "</descripcionCategoria><idCategoria>1</idCategoria><idImpuesto>20</idImpuesto><periodo>202401"
             "</periodo></categoriaMonotributo>" +
             impuesto(20) + "</datosMonotributo>";
    if (!impuestos.empty())
        r += "<datosRegimenGeneral>" + impuestos + "</datosRegimenGeneral>";
    return r + resto + "</personaReturn></ns2:getPersona_v2Response>";
}

// The general regime withheld by the register.
inline const std::string RegimenRetenido =
    "<errorRegimenGeneral><error>El contribuyente tiene el regimen general bloqueado</error>"
    "<mensaje>No se puede emitir la constancia</mensaje></errorRegimenGeneral>";

struct ResultadoPadron {
    QString nombre, tipo = QStringLiteral("tipo previo"), numero = QStringLiteral("numero previo");
    QString direccion = QStringLiteral("calle tipeada"), localidad = QStringLiteral("loc tipeada");
    QString cp = QStringLiteral("cp tipeado"), provincia = QStringLiteral("prov tipeada");
    QString iva = QStringLiteral("3");
    bool error = false;
    QString mensaje;
};

class ConPadronAFIP : public ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        Ini::fijarCarpetaPrograma(m_programa.path());
        archivos();
        ajuste("WSAA_URL", srv.url("/ws/services/LoginCms"));
        ajuste("WSSRPADRON_A5_URL", srv.url("/sr-padron/webservices/personaServiceA5?wsdl"));
        DB_Dll &e = gDB_DllEstadisticas();
        configurar(e);
        e.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        ASSERT_TRUE(e.gOpenFlag);
        // The statistics database of the tests is the company's: one settings table.
        ajuste("CuitSistemas", QStringLiteral("20-12345678-6"));
        ModCuitAFIP::fijarInstalacionPadron({QStringLiteral("27-22222222-2"), 1});
        srv.padron = [](const SoapAFIP::Elemento &) { return PadronEmpresa; };
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        ConServicioAFIP::TearDown();
    }

    // The certificate, the key (its owner's alone) and the authority in the INI files' folder.
    void archivos()
    {
        const CertificadosPrueba &c = CertificadosPrueba::get();
        copiar(c.firmante, QStringLiteral("Certificado.crt"));
        copiar(c.firmanteKey, QStringLiteral("CPrivada.key"));
        QFile::setPermissions(enPrograma("CPrivada.key"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copiar(c.ca, QStringLiteral("afip_ca_info.crt"));
    }
    QString enPrograma(const char *nombre) const { return m_programa.filePath(QString::fromLatin1(nombre)); }
    void copiar(const QString &origen, const QString &nombre)
    {
        QFile::remove(m_programa.filePath(nombre));
        ASSERT_TRUE(QFile::copy(origen, m_programa.filePath(nombre)));
    }

    ResultadoPadron consultar(const QString &cuit = QStringLiteral("30-71234567-1"))
    {
        ResultadoPadron r;
        ModCuitAFIP::consultaPadronContribuyentesAFIP(cuit, r.nombre, r.tipo, r.numero, r.direccion,
                                                      r.localidad, r.cp, r.provincia, r.iva, r.error,
                                                      r.mensaje, false);
        return r;
    }
    qsizetype logins()
    {
        std::lock_guard<std::mutex> g(srv.m);
        return srv.logins.size();
    }
    QList<SoapAFIP::Elemento> consultas()
    {
        std::lock_guard<std::mutex> g(srv.m);
        return srv.operaciones;
    }
    QString logErrores() const
    {
        QFile f(m_carpeta.filePath(QStringLiteral("KDERR.LOG")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_programa;
};

} // namespace prueba
