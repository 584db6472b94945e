#pragma once
// A company schema with the e-invoice settings pointing at a loopback tax agency server: the
// installation key and program folder in a temporary folder, the server's authority file in
// the settings folder (which is also the program's), a fixed clock, no deferred-report program and no
// automatic mode, and the signer's CUIT, certificate and key in the settings. EntornoAFIP does this for any
// database fixture (the program's database object open); ConServicioAFIP is the fixture with a plain server
// `srv`, whose `srv.wsfe` a test sets to the answers it needs (and `ajuste` for any other setting) after
// SetUp.
//
//   prueba::EntornoAFIP afip;                        // in a fixture of its own
//   afip.instalar(agencia.url("/homo/ws/services/LoginCms"), agencia.url("/homo/wsfev1/service.asmx"));
//   ...
//   afip.quitar();
#include "db/db_dll.h"
#include "einvoice/factura_prueba.h"
#include "einvoice/registros_cpte.h"
#include "einvoice/servidor_afip_prueba.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/bitacora.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"
#include "support/entorno_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"

#include <QFile>
#include <QTemporaryDir>

namespace prueba {

class EntornoAFIP {
public:
    void instalar(const QString &wsaaUrl, const QString &wsfeUrl)
    {
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        ProgramasSuite::fijarProgramaInformesDiferidos(QString());
        ProgramasSuite::fijarProgramaBrenvo(QString());
        ModFacturacionElectronica::fijarModoAutomatico([] { return false; });
        m_entorno.fijar("TEMP", carpeta.path().toUtf8());
        Bitacora::fijarCarpeta(carpeta.path());
        Secretos::fijarArchivoClaveInstalacion(archivoClave());
        Secretos::crearClaveInstalacion();
        ModGlobal::FijarCarpetaPrograma(carpeta.path());
        Ini::fijarCarpetaPrograma(carpeta.path());
        const CertificadosPrueba &c = CertificadosPrueba::get();
        QFile::copy(c.ca, carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
        Reloj::usarFalso(QDateTime::currentDateTime());
        ajuste("WSAA_URL", wsaaUrl);
        ajuste("WSFE_URL", wsfeUrl);
        ajuste("CUIT", QStringLiteral("20-12345678-6"));
        ajuste("RUTA_CRT", c.firmante);
        ajuste("RUTA_ARCHIVOPRIVADA", c.firmanteKey);
    }
    void quitar()
    {
        Reloj::usarReal();
        ModGlobal::FijarCarpetaPrograma(QString());
        Ini::fijarCarpetaPrograma(QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
        Ajustes::instalar(std::move(m_lector));
    }
    // Sets the company setting `clave` (group "DATOS") to `valor`.
    static void ajuste(const char *clave, const QString &valor)
    {
        ADODB::Connection &cn = gDB_Dll().gCnn();
        cn.Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"),
                   {Valor(QString::fromLatin1(clave))});
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(clave)), Valor(valor)});
    }
    QString archivoClave() const { return carpeta.filePath(QStringLiteral("instalacion.key")); }

    QTemporaryDir carpeta; // the program folder (the authority file, the installation key)

private:
    EntornoFijado m_entorno;
    Ajustes::Lector m_lector;
};

class ConServicioAFIP : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        afip.instalar(srv.url("/homo/ws/services/LoginCms"), srv.url("/homo/wsfev1/service.asmx?WSDL"));
    }
    // The server stops first: its handlers read the fixture's members (a derived fixture's too),
    // and a request the client gave up on may still be answered.
    void TearDown() override
    {
        srv.detener();
        afip.quitar();
        ConEsquema::TearDown();
    }
    void ajuste(const char *clave, const QString &valor) { EntornoAFIP::ajuste(clave, valor); }

    EntornoAFIP afip;
    QTemporaryDir &m_carpeta = afip.carpeta;
    ServidorAFIP srv;
};

} // namespace prueba
