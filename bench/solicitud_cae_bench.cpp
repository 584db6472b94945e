// The domestic CAE request with a reused access ticket, against a loopback HTTPS server that speaks
// the tax agency's voucher service, on SQLite (the ticket is kept in the company database):
//  - Solicitud: ModFacturacionElectronica::SolicitaCAE of an invoice whose number is the one after
//    the service's last: settings, certificate, the kept ticket, status, last number and CAE;
//  - Crudo: the same three exchanges (status, last number, CAE) posted through the transfer layer
//    with bodies prepared once.
// The report ends with the ratio of Solicitud to Crudo (goal: 1.5x or less).
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "humo_bench.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "einvoice/factura_prueba.h"
#include "einvoice/servidor_afip_prueba.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QFile>

namespace {

using namespace ModFacturacionElectronica;
using prueba::CertificadosPrueba;
using prueba::ServidorAFIP;

// Measures what the program adds to three HTTPS exchanges. One loopback server, created on first
// use by servidor(), answers both benchmarks with the fixed texts below. Solicitud needs abrir()
// first, which prepares the company database, the keys and the settings that point the program at
// that server. Crudo needs only the server and a certificate authority, and posts bodies built
// before its loop.
const std::string Dummy = "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
                          "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";
// The last number stays at 41 however many requests are made, so an invoice numbered 42 is the
// next one in every iteration.
const std::string Ultimo =
    "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><CbteNro>41</CbteNro>"
    "</FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
const std::string Cae = "<FECAESolicitarResponse><FECAESolicitarResult><FeDetResp><FECAEDetResponse>"
                        "<Resultado>A</Resultado><CAE>75123456789012</CAE><CAEFchVto>20250430</CAEFchVto>"
                        "</FECAEDetResponse></FeDetResp></FECAESolicitarResult></FECAESolicitarResponse>";

// The server lives until the program ends. The second static runs its initializer once, so the
// handler is installed on the first call and later calls only return the server.
ServidorAFIP &servidor()
{
    static ServidorAFIP srv;
    static const bool listo = [] {
        srv.wsfe = [](const SoapAFIP::Elemento &op) {
            {
                // The list is emptied at each call so that it cannot grow with the number of
                // iterations; the lock is released before the answer is chosen.
                std::lock_guard<std::mutex> g(srv.m);
                srv.operaciones.clear();
            }
            if (op.nombre == u"FEDummy")
                return Dummy;
            if (op.nombre == u"FECompUltimoAutorizado")
                return Ultimo;
            // Any operation other than the two above gets the approval, FECAESolicitar among them.
            return Cae;
        };
        return true;
    }();
    (void)listo;
    return srv;
}

// Adds one setting to the open company database, so it can be called only after
// abrirBaseDelPrograma has succeeded. It inserts and never updates: each key is written once.
void ajuste(const char *clave, const QString &valor)
{
    gDB_Dll().gCnn().Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
        {Valor(QString::fromLatin1(clave)), Valor(valor)});
}

bool abrir()
{
    // -1 means not tried, 0 failed and 1 ready. The 0 is stored before the work starts, so an
    // early return leaves a failure that later calls report without trying again.
    static int abierto = -1;
    if (abierto >= 0)
        return abierto == 1;
    abierto = 0;
    // There is no bare connection in this benchmark, so an invalid one and an empty schema name
    // are passed along with the SQLite file.
    QSqlDatabase ninguna;
    if (!abrirBaseDelPrograma(true, carpetaBench().filePath(QStringLiteral("cae.db")), QString(), ninguna,
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    static Ajustes::Lector lector = Ajustes::instalar({});
    ModGlobal::InstalaLectorAjustes();
    ProgramasSuite::fijarProgramaInformesDiferidos(QString());
    ProgramasSuite::fijarProgramaBrenvo(QString());
    fijarModoAutomatico([] { return false; });
    // Changes the whole process: code that reads TEMP from here on gets the benchmark's folder.
    qputenv("TEMP", carpetaBench().path().toUtf8());
    // The key's path is set before the key is created, so that it is written in the benchmark's
    // folder.
    Secretos::fijarArchivoClaveInstalacion(carpetaBench().filePath(QStringLiteral("instalacion.key")));
    Secretos::crearClaveInstalacion();
    ModGlobal::FijarCarpetaPrograma(carpetaBench().path());
    Ini::fijarCarpetaPrograma(carpetaBench().path()); // the authority files' folder
    const CertificadosPrueba &c = CertificadosPrueba::get();
    // The test authority's certificate goes into the folder set just above, under this fixed name.
    // QFile::copy does not overwrite, so a file already there would stay.
    QFile::copy(c.ca, carpetaBench().filePath(QStringLiteral("afip_ca_info_homo.crt")));
    // The server has to exist before the settings are written, because both service addresses are
    // taken from it.
    ServidorAFIP &srv = servidor();
    ajuste("WSAA_URL", srv.url("/homo/ws/services/LoginCms"));
    ajuste("WSFE_URL", srv.url("/homo/wsfev1/service.asmx?WSDL"));
    ajuste("CUIT", QStringLiteral("20-12345678-6"));
    ajuste("RUTA_CRT", c.firmante);
    ajuste("RUTA_ARCHIVOPRIVADA", c.firmanteKey);
    gDB_Dll().gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                            "('1', 'C.U.I.T.')"));
    abierto = 1;
    return true;
}

clsCpteElect factura()
{
    return prueba::facturaDePrueba();
}

void Solicitud(benchmark::State &state)
{
    if (!abrir()) {
        state.SkipWithError("base");
        return;
    }
    clsCpteElect primera = factura();
    // Made outside the loop so that the login is not timed: the iterations find the ticket already
    // kept. If it fails, the benchmark ends here with the service's message on stderr.
    const ResCpteEleC r = SolicitaCAE(primera, QStringLiteral("   1"), false);
    if (!r.success) { // logs in once
        std::fprintf(stderr, "La primera solicitud falló: %s\n", qPrintable(r.Mensaje));
        state.SkipWithError("primera solicitud");
        return;
    }
    for (auto _ : state) {
        // Each iteration asks with a new invoice, so nothing a previous request left in the object
        // can change the next one.
        clsCpteElect c = factura();
        if (!SolicitaCAE(c, QStringLiteral("   1"), false).success)
            state.SkipWithError("solicitud");
    }
}

// Wraps an operation in a SOAP envelope that declares the "ar" prefix used by the contents. Both
// arguments are replaced in a single pass, so a percent sign inside the contents is not taken for
// a placeholder. Empty contents give an empty element, as FEDummy needs.
QString sobreDe(const char *operacion, const QString &contenido)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
               "envelope/\" xmlns:ar=\"http://ar.gov.afip.dif.FEV1/\"><soap:Body><ar:%1>%2</ar:%1>"
               "</soap:Body></soap:Envelope>")
        .arg(QLatin1String(operacion), contenido);
}

void Crudo(benchmark::State &state)
{
    ServidorAFIP &srv = servidor();
    // Placeholder credentials are enough, since the handler in servidor() chooses its answer by
    // the operation's name alone.
    const QString auth = QStringLiteral("<ar:Auth><ar:Token>T</ar:Token><ar:Sign>S</ar:Sign>"
                                        "<ar:Cuit>20123456786</ar:Cuit></ar:Auth>");
    // The figures agree with one another and with the server: number 42 follows its 41, and 100.00
    // net plus 21.00 tax make 121.00.
    const QString detalle = QStringLiteral(
        "<ar:FeCAEReq><ar:FeCabReq><ar:CantReg>1</ar:CantReg><ar:PtoVta>2</ar:PtoVta>"
        "<ar:CbteTipo>1</ar:CbteTipo></ar:FeCabReq><ar:FeDetReq><ar:FECAEDetRequest>"
        "<ar:Concepto>1</ar:Concepto><ar:DocTipo>80</ar:DocTipo><ar:DocNro>30712345671</ar:DocNro>"
        "<ar:CbteDesde>42</ar:CbteDesde><ar:CbteHasta>42</ar:CbteHasta><ar:CbteFch>20250420"
        "</ar:CbteFch><ar:ImpTotal>121.00</ar:ImpTotal><ar:ImpTotConc>0.00</ar:ImpTotConc>"
        "<ar:ImpNeto>100.00</ar:ImpNeto><ar:ImpOpEx>0.00</ar:ImpOpEx><ar:ImpTrib>0.00</ar:ImpTrib>"
        "<ar:ImpIVA>21.00</ar:ImpIVA><ar:MonId>PES</ar:MonId><ar:MonCotiz>1.00</ar:MonCotiz>"
        "<ar:CondicionIVAReceptorId>1</ar:CondicionIVAReceptorId><ar:Iva><ar:AlicIva><ar:Id>5"
        "</ar:Id><ar:BaseImp>100</ar:BaseImp><ar:Importe>21</ar:Importe></ar:AlicIva></ar:Iva>"
        "</ar:FECAEDetRequest></ar:FeDetReq></ar:FeCAEReq>");
    // The steps keep the order of a real request: status, last number, CAE. Bodies are encoded
    // here, out of the time, and the quotes are part of each SOAPAction value.
    const struct {
        QByteArray accion, cuerpo;
    } pasos[] = {
        {"\"http://ar.gov.afip.dif.FEV1/FEDummy\"", sobreDe("FEDummy", QString()).toUtf8()},
        {"\"http://ar.gov.afip.dif.FEV1/FECompUltimoAutorizado\"",
         sobreDe("FECompUltimoAutorizado",
                 auth + QStringLiteral("<ar:PtoVta>2</ar:PtoVta><ar:CbteTipo>1</ar:CbteTipo>"))
             .toUtf8()},
        {"\"http://ar.gov.afip.dif.FEV1/FECAESolicitar\"",
         sobreDe("FECAESolicitar", auth + detalle).toUtf8()},
    };
    // One request object serves all the steps; the address and the authority stay, and only the
    // body and the headers change.
    Transferencia::Peticion p;
    p.url = srv.url("/homo/wsfev1/service.asmx");
    p.autoridad = CertificadosPrueba::get().ca;
    for (auto _ : state) {
        for (const auto &paso : pasos) {
            p.cuerpo = paso.cuerpo;
            p.cabeceras = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", paso.accion}};
            const Transferencia::Respuesta r = Transferencia::enviar(p);
            // Only the status and the presence of a body are checked. The XML is not parsed here,
            // so the cost of reading the answers counts for Solicitud alone.
            if (r.estado != 200 || r.cuerpo.isEmpty())
                state.SkipWithError("respuesta");
        }
    }
}

BENCHMARK(Solicitud)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2.0));
BENCHMARK(Crudo)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2.0));

} // namespace

int main(int argc, char **argv)
{
    // The two names are those of the registered functions, the measured one first and its
    // reference second; 1.5 is the goal announced in the title.
    return correrConCocientes(argc, argv,
                              "\nCociente de la solicitud de CAE contra los tres intercambios crudos "
                              "(meta <= 1.5x):\n",
                              "Solicitud", "Crudo", 1.5, false);
}
