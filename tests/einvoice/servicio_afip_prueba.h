#pragma once
// A company schema with the e-invoice settings pointing at the loopback tax agency server `srv`:
// the installation key and program folder in a temporary folder, the server's authority file in the
// settings folder (which is also the program's), a fixed clock, no deferred-report program and no automatic
// mode, and the signer's CUIT, certificate and key in the settings. A test sets `srv.wsfe` to the answers it
// needs (and `ajuste` for any other setting) after calling SetUp.
#include "einvoice/servidor_afip_prueba.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/bitacora.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos.h"
#include "startup/configuracion.h"
#include "support/entorno_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"

#include <QFile>
#include <QTemporaryDir>

namespace prueba {

class ConServicioAFIP : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        ProgramasSuite::fijarProgramaInformesDiferidos(QString());
        ProgramasSuite::fijarProgramaBrenvo(QString());
        ModFacturacionElectronica::fijarModoAutomatico([] { return false; });
        Bitacora::fijarCarpeta(m_carpeta.path());
        Secretos::fijarArchivoClaveInstalacion(m_carpeta.filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion();
        ModGlobal::FijarCarpetaPrograma(m_carpeta.path());
        Ini::fijarCarpetaPrograma(m_carpeta.path());
        const CertificadosPrueba &c = CertificadosPrueba::get();
        QFile::copy(c.ca, m_carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
        Reloj::usarFalso(QDateTime::currentDateTime());
        ajuste("WSAA_URL", srv.url("/homo/ws/services/LoginCms"));
        ajuste("WSFE_URL", srv.url("/homo/wsfev1/service.asmx?WSDL"));
        ajuste("CUIT", QStringLiteral("20-12345678-6"));
        ajuste("RUTA_CRT", c.firmante);
        ajuste("RUTA_ARCHIVOPRIVADA", c.firmanteKey);
    }
    void TearDown() override
    {
        Reloj::usarReal();
        ModGlobal::FijarCarpetaPrograma(QString());
        Ini::fijarCarpetaPrograma(QString());
        Secretos::fijarArchivoClaveInstalacion(QString());
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    // Sets the company setting `clave` (group "DATOS") to `valor`.
    void ajuste(const char *clave, const QString &valor)
    {
        db->gCnn().Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"),
                           {Valor(QString::fromLatin1(clave))});
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(clave)), Valor(valor)});
    }

    QTemporaryDir m_carpeta;
    EntornoFijado m_entorno;
    Ajustes::Lector m_lector;
    ServidorAFIP srv;
};

} // namespace prueba
