// The taxpayer register lookup with a kept register ticket, against a loopback HTTPS server that
// speaks the tax agency's register service, on SQLite (the ticket is kept in the company database):
//  - Consulta: ModCuitAFIP::consultaPadronContribuyentesAFIP of a CUIT: settings, files, the kept
//    ticket, the query and its answer read into the results;
//  - Crudo: the same query posted through the transfer layer with its body prepared once.
// The report ends with the ratio of Consulta to Crudo (goal: 1.5x or less).
#include "customers/modcuitafip.h"
#include "humo_bench.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"
#include "util/ajustes.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "einvoice/servidor_afip_prueba.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QFile>

namespace {

using prueba::CertificadosPrueba;
using prueba::ServidorAFIP;

// The taxpayer answer sent for each register query. consulta() accepts a lookup if a name comes
// back, so this text has to keep yielding one.
const std::string Persona =
    "<ns2:getPersona_v2Response xmlns:ns2=\"http://a5.soap.ws.server.puc.sr/\"><personaReturn>"
    "<datosGenerales><razonSocial>EMPRESA DEL LITORAL S.A.</razonSocial><domicilioFiscal><codPostal>3100"
    "</codPostal><descripcionProvincia>ENTRE RIOS</descripcionProvincia><direccion>URQUIZA 1234</direccion>"
    "<localidad>PARANA</localidad></domicilioFiscal></datosGenerales><datosRegimenGeneral><impuesto>"
    "<idImpuesto>30</idImpuesto></impuesto></datosRegimenGeneral></personaReturn></"
    "ns2:getPersona_v2Response>";

// The server is built on the first call and lives until the process ends, so both benchmarks talk
// to the same one. The second static exists for its initializer: it installs the handler a single
// time, however often this is called.
ServidorAFIP &servidor()
{
    static ServidorAFIP srv;
    static const bool listo = [] {
        srv.padron = [](const SoapAFIP::Elemento &) {
            {
                // Each query empties the list of operations, so it cannot grow with the iteration
                // count. The inner braces release the lock before the answer is copied into the
                // return value.
                std::lock_guard<std::mutex> g(srv.m);
                srv.operaciones.clear();
            }
            return Persona;
        };
        return true;
    }();
    (void)listo;
    return srv;
}

// A plain insert that does not look for an existing row, so a key should be written once. abrir()
// ensures this by doing its work a single time per process.
void ajuste(const char *clave, const QString &valor)
{
    gDB_Dll().gCnn().Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
        {Valor(QString::fromLatin1(clave)), Valor(valor)});
}

void copiar(const QString &origen, const char *nombre)
{
    const QString destino = carpetaBench().filePath(QString::fromLatin1(nombre));
    QFile::copy(origen, destino);
    // QFile::copy carries over the permissions of the source. Setting them here leaves each copy,
    // the private key included, readable and writable by its owner alone.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool abrir()
{
    // Three states: -1 not tried, 0 failed, 1 open. The benchmark library can call a benchmark
    // function several times while it settles the iteration count, so the result has to be
    // remembered.
    static int abierto = -1;
    if (abierto >= 0)
        return abierto == 1;
    // Marked as failed before the work starts: an early return below leaves 0, and later calls
    // return false without trying again on a half-prepared database.
    abierto = 0;
    const QString archivo = carpetaBench().filePath(QStringLiteral("padron.db"));
    QSqlDatabase ninguna;
    if (!abrirBaseDelPrograma(true, archivo, QString(), ninguna,
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    // The statistics connection is opened on the same SQLite file. Engine and file name go into
    // its fields before the open call, whose outcome is read from gOpenFlag.
    DB_Dll &estadisticas = gDB_DllEstadisticas();
    estadisticas.gServidor = QStringLiteral("SQLITE");
    estadisticas.gDBName = archivo;
    estadisticas.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    if (!estadisticas.gOpenFlag)
        return false;
    static Ajustes::Lector lector = Ajustes::instalar({});
    ModGlobal::InstalaLectorAjustes();
    qputenv("TEMP", carpetaBench().path().toUtf8());
    // The path is set before the key is created, so the key lands in the benchmark's folder.
    Secretos::fijarArchivoClaveInstalacion(carpetaBench().filePath(QStringLiteral("instalacion.key")));
    Secretos::crearClaveInstalacion();
    Ini::fijarCarpetaPrograma(carpetaBench().path());
    const CertificadosPrueba &c = CertificadosPrueba::get();
    copiar(c.firmante, "Certificado.crt");
    copiar(c.firmanteKey, "CPrivada.key");
    copiar(c.ca, "afip_ca_info.crt");
    ServidorAFIP &srv = servidor();
    // The login and register addresses both lead to the local server. They are asked of the
    // running server and stored as settings, where the lookup finds them.
    ajuste("WSAA_URL", srv.url("/ws/services/LoginCms"));
    ajuste("WSSRPADRON_A5_URL", srv.url("/sr-padron/webservices/personaServiceA5?wsdl"));
    ajuste("CuitSistemas", QStringLiteral("20-12345678-6"));
    abierto = 1;
    return true;
}

// Needs both no error and a name, so an empty answer without an error flag is not counted as a
// good lookup. The results are new variables on each call, so a name from an earlier call cannot
// pass the check.
bool consulta()
{
    QString nombre, tipo, numero, calle, localidad, cp, provincia, iva;
    bool error = false;
    QString mensaje;
    ModCuitAFIP::consultaPadronContribuyentesAFIP(QStringLiteral("30-71234567-1"), nombre, tipo, numero,
                                                  calle, localidad, cp, provincia, iva, error, mensaje,
                                                  false);
    return !error && !nombre.isEmpty();
}

// Setup and the first lookup stay outside the timed loop, so the cost of the login is not part of
// the measured time.
void Consulta(benchmark::State &state)
{
    if (!abrir()) {
        state.SkipWithError("base");
        return;
    }
    if (!consulta()) { // logs in once
        state.SkipWithError("primera consulta");
        return;
    }
    for (auto _ : state)
        if (!consulta())
            state.SkipWithError("consulta");
}

void Crudo(benchmark::State &state)
{
    ServidorAFIP &srv = servidor();
    Transferencia::Peticion p;
    p.url = srv.url("/sr-padron/webservices/personaServiceA5");
    p.autoridad = CertificadosPrueba::get().ca;
    p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"\""}};
    // The same query Consulta makes, with the dashes gone: 30-71234567-1 is sent as 30712345671,
    // and the CuitSistemas setting 20-12345678-6 as 20123456786. Building it before the loop
    // leaves the sending and receiving as the timed work.
    p.cuerpo = QByteArrayLiteral(
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:a5=\"http://a5.soap.ws.server.puc.sr/\"><soap:Body><a5:getPersona_v2><token>T</token>"
        "<sign>S</sign><cuitRepresentada>20123456786</cuitRepresentada><idPersona>30712345671"
        "</idPersona></a5:getPersona_v2></soap:Body></soap:Envelope>");
    for (auto _ : state) {
        const Transferencia::Respuesta r = Transferencia::enviar(p);
        if (r.estado != 200 || r.cuerpo.isEmpty())
            state.SkipWithError("respuesta");
    }
}

BENCHMARK(Consulta)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2.0));
BENCHMARK(Crudo)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2.0));

} // namespace

int main(int argc, char **argv)
{
    // The two names have to match the registered benchmark functions, since the ratio is taken
    // between their results.
    return correrConCocientes(
        argc, argv, "\nCociente de la consulta al padrón contra la consulta cruda (meta <= 1.5x):\n",
        "Consulta", "Crudo", 1.5, false);
}
