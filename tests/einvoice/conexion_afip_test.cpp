// The tax agency's clients and the first steps of a request, against a loopback HTTPS server that
// verifies each login's signature: the access ticket kept in the company database and reused while
// it lasts, the issuer's CUIT and certificate, the refusals, and the transfer failures.
#include "einvoice/conexion_afip.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"
#include "support/compuerta_prueba.h"
#include "support/entorno_prueba.h"
#include "support/esquema_prueba.h"
#include "support/otro_puesto_prueba.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"

#include <atomic>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <thread>

namespace {

using namespace ModFacturacionElectronica;
using prueba::CertificadosPrueba;
using prueba::ServidorAFIP;

// The database status reads LENTO rather than OK so the first test can see that a status is passed
// on as received: the window shows "dbserver status LENTO" and the request still connects.
const std::string RespuestaDummy =
    "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>LENTO</DbServer>"
    "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";

// Default handler of the domestic service, also given to the second server of the transport test.
// An answer starting with FAULT: reaches the client as a fault carrying the text after the prefix,
// so an operation not handled here fails by name instead of yielding an empty result.
std::string respuestaWsfe(const SoapAFIP::Elemento &op)
{
    if (op.nombre == u"FEDummy")
        return RespuestaDummy;
    // The number is 41 whatever point of sale and type are asked for; what the client really sent
    // has to be checked in srv.operaciones.
    if (op.nombre == u"FECompUltimoAutorizado")
        return "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><PtoVta>1</PtoVta><CbteTipo>1</"
               "CbteTipo>"
               "<CbteNro>41</CbteNro></FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
    return "FAULT:operacion desconocida";
}

// Fixture over the base's server and database. A test changes the scenario by replacing a handler
// of srv or a setting before it calls solicitar(), then reads what the server recorded.
class ConexionAFIP : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        // The base goes first because the lines after it change the server and settings it
        // prepares.
        ConServicioAFIP::SetUp();
        srv.wsfe = respuestaWsfe;
        // Written with hyphens on purpose: the tests expect the eleven digits alone, 20123456789,
        // both in the request and in the ticket's name.
        ajuste("CUIT", QStringLiteral("20-12345678-9"));
    }
    void TearDown() override { ConServicioAFIP::TearDown(); }
    // The default unit is padded to four characters, as the unit's code is stored; one test passes
    // it unpadded to check that the row is found all the same.
    InicioSolicitud solicitar(const QString &unidad = QStringLiteral("   1"))
    {
        // A new object for each request, so a ticket that is reused cannot have come from the
        // previous request's voucher object.
        clsCpteElect cpte;
        return IniciaSolicitudCAE(cpte, unidad, false);
    }
    // Takes srv.m, because the server records logins on its own threads. The mutex is not
    // recursive: a caller already holding it must not call this.
    qsizetype logins()
    {
        std::lock_guard<std::mutex> g(srv.m);
        return srv.logins.size();
    }
    // CUIT of the last operation received, or an empty string if none arrived, since last() may
    // not be called on an empty list. It takes srv.m too, under the same rule as logins().
    QString cuitRecibido()
    {
        std::lock_guard<std::mutex> g(srv.m);
        return srv.operaciones.isEmpty() ? QString()
                                         : srv.operaciones.last().texto_de(QStringLiteral("Cuit"));
    }
};

// Follows one request from end to end: signed login, credentials in the next operation, progress
// messages and the stored ticket.
TEST_F(ConexionAFIP, LaPrimeraSolicitudIngresaYElServicioRecibeElTicket)
{
    InicioSolicitud r = solicitar();
    ASSERT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
    // Fatal on failure, because the following lines index the first login.
    ASSERT_EQ(logins(), 1);
    EXPECT_TRUE(srv.logins[0].firmaValida);
    EXPECT_EQ(srv.logins[0].servicio, QStringLiteral("wsfe"));
    // Ten hours, the lifetime asked for the ticket; the next test moves the clock by the same
    // amount to expire it.
    EXPECT_EQ(srv.logins[0].segundos, 36000);

    // Made before the block below so that the last recorded operation is one that carries the
    // credentials, not one sent while connecting.
    EXPECT_EQ(r.wsfe->CompUltimoAutorizado(1, QStringLiteral("0001")), 41);
    {
        // op refers to an element of the server's own list, so it is used only while the lock is
        // held.
        std::lock_guard<std::mutex> g(srv.m);
        const SoapAFIP::Elemento &op = srv.operaciones.last();
        EXPECT_EQ(op.texto_de(QStringLiteral("Token")), QStringLiteral("TOKEN-1"));
        EXPECT_EQ(op.texto_de(QStringLiteral("Sign")), QStringLiteral("SIGN-1"));
        EXPECT_EQ(op.texto_de(QStringLiteral("Cuit")), QStringLiteral("20123456789"));
    }
    // Comparing the whole text also fixes the order of the steps: login first, then the
    // connection, then the service's three statuses. The wording is part of the expectation,
    // spelling included.
    EXPECT_EQ(VentanaMensajes().Texto(), QStringLiteral("Creando Objecto WSAA\r\nCreando Objecto WSFEv1\r\n"
                                                        "Obteniendo Token y Firma\r\nConectando al WSFE\r\n"
                                                        "appserver status OK\r\ndbserver status LENTO\r\n"
                                                        "authserver status OK\r\n"));
    EXPECT_TRUE(r.homologacion);
    // The row's name joins the CUIT's digits with the testing-environment suffix.
    EXPECT_EQ(r.ticket.nombre, QStringLiteral("20123456789_HOMO.xml"));
    // The ticket is kept enciphered.
    const auto filas = this->filas(QStringLiteral("SELECT NOMBRE, TICKET FROM TA_TICKETS_ACCESO_FE"));
    ASSERT_EQ(filas.size(), 1);
    EXPECT_FALSE(filas[0][QStringLiteral("TICKET")].textoNoNulo().contains(QLatin1String("TOKEN")));
    // Read back through LeeTicket the same row gives the token in clear, which shows that the
    // check above passed because of the cipher and not because the token was missing.
    EXPECT_TRUE(LeeTicket(db->gCnn(), r.ticket).contains(QLatin1String("TOKEN-1")));
}

// Two requests share a login; once the lifetime is over a third one logs in again, and its ticket
// replaces the stored one instead of adding a row.
TEST_F(ConexionAFIP, ElTicketSeReutilizaHastaQueVence)
{
    ASSERT_TRUE(solicitar().conectado);
    ASSERT_TRUE(solicitar().conectado);
    EXPECT_EQ(logins(), 1);
    // 36000 s × 1000 = 36,000,000 ms, the full lifetime. The program's clock is moved, so nothing
    // waits.
    Reloj::avanzar(qint64(36000) * 1000);
    InicioSolicitud r = solicitar();
    ASSERT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
    EXPECT_EQ(logins(), 2);
    // The server numbers its tokens by login, so TOKEN-2 can only come from the second one.
    EXPECT_TRUE(LeeTicket(db->gCnn(), r.ticket).contains(QLatin1String("TOKEN-2")));
    EXPECT_EQ(this->filas(QStringLiteral("SELECT NOMBRE FROM TA_TICKETS_ACCESO_FE")).size(), 1);
    EXPECT_EQ(r.wsfe->CompUltimoAutorizado(1, QStringLiteral("1")), 41);
}

// With reuse turned off each request logs in, and the ticket table stays empty, so no later
// request could pick up a ticket by accident.
TEST_F(ConexionAFIP, SinReutilizarCadaSolicitudIngresaYNadaSeGuarda)
{
    // Lower case here and upper case in the last test: both spellings have to turn the setting on.
    ajuste("NoReutilizarTicketAcceso", QStringLiteral("si"));
    ASSERT_TRUE(solicitar().conectado);
    ASSERT_TRUE(solicitar().conectado);
    EXPECT_EQ(logins(), 2);
    EXPECT_TRUE(this->filas(QStringLiteral("SELECT NOMBRE FROM TA_TICKETS_ACCESO_FE")).isEmpty());
}

// Values are resolved one by one: the unit's row gives the certificate and key, while its empty
// Cuit falls back to the settings, where WSFE_CUIT wins over the CUIT set in SetUp.
TEST_F(ConexionAFIP, LaUnidadQueFirmaDaSuCertificadoYLosAjustesElResto)
{
    const CertificadosPrueba &c = CertificadosPrueba::get();
    // The certificate path is stored with a leading blank, which must be trimmed before the file
    // is looked for.
    db->gCnn().Execute(
        QStringLiteral(
            "INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, USAEFC, Cuit, RUTA_CRT, RUTA_KEY) "
            "VALUES ('   1', 'Centro', 1, '', ?, ?)"),
        {Valor(QStringLiteral(" ") + c.firmante), Valor(c.firmanteKey)});
    // This setting points to a file that does not exist, so connecting proves that the row's path
    // was used; the second half of the test then relies on the same missing file.
    ajuste("RUTA_CRT", m_carpeta.filePath(QStringLiteral("no_esta.crt")));
    ajuste("WSFE_CUIT", QStringLiteral("30-11111111-1"));
    InicioSolicitud r = solicitar(QStringLiteral("1"));
    ASSERT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
    EXPECT_EQ(r.cuit, QStringLiteral("30111111111"));
    // The result does not matter; the call is there so that the server receives a Cuit to compare.
    r.wsfe->CompUltimoAutorizado(1, QStringLiteral("1"));
    EXPECT_EQ(cuitRecibido(), QStringLiteral("30111111111"));

    // Without a row of the unit everything comes from the settings: the missing certificate.
    const InicioSolicitud sinUnidad = solicitar(QStringLiteral("   7"));
    EXPECT_FALSE(sinUnidad.conectado);
    EXPECT_TRUE(sinUnidad.respuesta.Mensaje.endsWith(m_carpeta.filePath(QStringLiteral("no_esta.crt"))));
}

// Each case repairs what the one before it lacked, which shows the order of the checks:
// certificate, private key, authority. In the first case both files are missing and only the
// certificate is named.
TEST_F(ConexionAFIP, LosArchivosQueFaltanSeNombranEnOrden)
{
    const CertificadosPrueba &c = CertificadosPrueba::get();
    const QString crt = m_carpeta.filePath(QStringLiteral("falta.crt"));
    const QString key = m_carpeta.filePath(QStringLiteral("falta.key"));
    const QString mensajeCrt = QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, "
                                              "verifiquelo y vuelva a intentarlo \r\n") +
                               crt;
    const QString mensajeKey = QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, "
                                              "verifiquelo y vuelva a intentarlo \r\n") +
                               key;
    const struct {
        QString crt, key;
        bool sinAutoridad;
        QString mensaje;
    } casos[] = {
        {crt, key, false, mensajeCrt},
        {c.firmante, key, false, mensajeKey},
        {c.firmante, c.firmanteKey, true,
         QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                        "verifiquelo y vuelva a intentarlo")},
    };
    for (const auto &k : casos) {
        ajuste("RUTA_CRT", k.crt);
        ajuste("RUTA_ARCHIVOPRIVADA", k.key);
        // The file is not put back, so this case has to be the last of the table.
        if (k.sinAutoridad)
            QFile::remove(m_carpeta.filePath(QStringLiteral("afip_ca_info_homo.crt")));
        const InicioSolicitud r = solicitar();
        EXPECT_FALSE(r.conectado);
        EXPECT_FALSE(r.respuesta.success);
        EXPECT_EQ(r.respuesta.Mensaje, k.mensaje);
    }
    // The refusals come before any contact with the login service.
    EXPECT_EQ(logins(), 0);

    // The authority's file is still missing at this point, yet the message is about the mode of
    // operation, so that check comes earlier than the authority's.
    ajuste("WSFE_URL", QString());
    EXPECT_EQ(solicitar().respuesta.Mensaje,
              QStringLiteral("No ha informado el modo de operacion del modulo de "
                             "facturacion electronica, verifiquelo y vuelva a intentarlo"));
}

// A refused login ends the request: the fault's text reaches the caller unchanged, and the
// invoicing service is never called.
TEST_F(ConexionAFIP, UnIngresoRechazadoTerminaConElTextoDeLaFalla)
{
    // Replaces the login service's usual answer; only what follows FAULT: is expected in the
    // message.
    srv.wsaa = [](const SoapAFIP::Elemento &) {
        return std::string("FAULT:El CEE ya posee un TA valido para el acceso al WSN solicitado");
    };
    const InicioSolicitud r = solicitar();
    EXPECT_FALSE(r.conectado);
    EXPECT_EQ(r.respuesta.Mensaje,
              QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));
    EXPECT_EQ(r.wsaa->Excepcion, r.respuesta.Mensaje);
    // Held to the end of the test, so no helper that takes the same mutex may be called after it.
    std::lock_guard<std::mutex> g(srv.m);
    EXPECT_TRUE(srv.operaciones.isEmpty());
}

// A second workstation without a usable copy of the installation key: the ticket the first one
// stored is not taken for none (the agency refuses a login while it is valid), and no login is made
// whose ticket could not be kept for the others; the request ends naming the key file, and the
// ticket step of a save says so. Once the copy is there, the stored ticket serves.
TEST_F(ConexionAFIP, SinLaClaveDeLaInstalacionNoSeIngresaYSeDiceDondeVa)
{
    // Stores a ticket enciphered with the installation's key and leaves the count at one login,
    // the figure that the cases below must not change.
    ASSERT_TRUE(solicitar().conectado);
    ASSERT_EQ(logins(), 1);
    // Stored text exactly as the column holds it. value(0) gives an empty row when the table has
    // none, so the result is then an empty string, which the last case expects.
    const auto guardado = [this] {
        return this->filas(QStringLiteral("SELECT TICKET FROM TA_TICKETS_ACCESO_FE"))
            .value(0)
            .value(QStringLiteral("TICKET"))
            .textoNoNulo();
    };
    const QString ticket = guardado();
    // A key path for the second workstation in a folder of its own; the folder has to exist before
    // a key can be made or copied there.
    const QString copia = m_carpeta.filePath(QStringLiteral("puesto2/instalacion.key"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copia).path()));
    const QString leer = QStringLiteral("No se pudo descifrar el ticket de acceso de AFIP que la empresa "
                                        "guarda (20123456789_HOMO.xml): ");
    // The case without a stored ticket goes last because it deletes the row that the others need.
    const struct {
        const char *caso;
        bool otraClave;   // the workstation made a key of its own instead of copying it
        bool sinGuardado; // no ticket stored yet
        QString esperado;
    } casos[] = {
        {"sin la copia", false, false,
         leer + QStringLiteral("falta el archivo de la clave de la instalación (") + copia + u')'},
        {"con una clave propia", true, false,
         leer +
             QStringLiteral("fue cifrado con otra clave de instalación, o fue alterado: el archivo de "
                            "clave ") +
             copia + QStringLiteral(" de este puesto no es copia del de la instalación.")},
        {"sin ticket guardado", false, true,
         QStringLiteral("No se pudo guardar un ticket de acceso de AFIP nuevo: falta el archivo de la "
                        "clave de la instalación (") +
             copia + u')'},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Undoes the end of the previous case, which left the right key at this path.
        QFile::remove(copia);
        Secretos::fijarArchivoClaveInstalacion(copia);
        // Now the file exists and holds a key, but not the one the ticket was enciphered with, so
        // the message must differ from that of a missing file.
        if (c.otraClave)
            Secretos::crearClaveInstalacion();
        if (c.sinGuardado)
            db->gCnn().Execute(QStringLiteral("DELETE FROM TA_TICKETS_ACCESO_FE"));
        const InicioSolicitud r = solicitar();
        EXPECT_FALSE(r.conectado);
        EXPECT_TRUE(r.sinClaveInstalacion);
        EXPECT_TRUE(r.respuesta.Mensaje.startsWith(c.esperado)) << r.respuesta.Mensaje.toStdString();
        clsCpteElect cpte;
        // The ticket step of a save must reach the same refusal on its own, with the same words
        // and also without a login.
        EXPECT_EQ(AseguraTicketAcceso(cpte, QStringLiteral("   1")), r.respuesta.Mensaje);
        EXPECT_EQ(logins(), 1);
        // The text is compared as stored: failing to decipher a ticket must neither erase it nor
        // write it again.
        EXPECT_EQ(guardado(), c.sinGuardado ? QString() : ticket);
        // With no ticket stored, the right key would lead to a new login, and the count checked
        // below would no longer be one.
        if (c.sinGuardado)
            continue;
        // The copy of the installation's key: the stored ticket serves, with no login.
        QFile::remove(copia);
        // QFile::copy does not overwrite an existing file, so the workstation's own key had to be
        // removed first.
        ASSERT_TRUE(QFile::copy(afip.archivoClave(), copia));
        Secretos::fijarArchivoClaveInstalacion(copia);
        const InicioSolicitud conCopia = solicitar();
        EXPECT_TRUE(conCopia.conectado) << conCopia.respuesta.Mensaje.toStdString();
        EXPECT_EQ(logins(), 1);
    }
}

// The flag changes only how a failure reaches the caller, as an empty result or as an ErrorVB; in
// both modes Excepcion keeps the service's text.
TEST_F(ConexionAFIP, LanzarExcepcionesDecideSiLaFallaLlegaAlLlamador)
{
    srv.wsfe = [](const SoapAFIP::Elemento &) { return std::string("FAULT:Cuit no autorizado"); };
    WSFEv1 wsfe;
    wsfe.Conectar(QString(), srv.url("/wsfev1/service.asmx"), QString(), QString(),
                  CertificadosPrueba::get().ca);
    wsfe.LanzarExcepciones = false;
    // An empty optional marks the failure, which keeps it apart from a last number of 0.
    std::optional<std::int32_t> n;
    EXPECT_NO_THROW(n = wsfe.CompUltimoAutorizado(1, QStringLiteral("1")));
    EXPECT_FALSE(n.has_value());
    EXPECT_EQ(wsfe.Excepcion, QStringLiteral("Cuit no autorizado"));
    EXPECT_FALSE(wsfe.Traceback.isEmpty());
    wsfe.LanzarExcepciones = true;
    EXPECT_THROW(wsfe.CompUltimoAutorizado(1, QStringLiteral("1")), ErrorVB);
    EXPECT_EQ(wsfe.Excepcion, QStringLiteral("Cuit no autorizado"));
}

// The export service reports its errors inside a normal response, as a code and a message, rather
// than as a fault.
TEST_F(ConexionAFIP, ElClienteDeExportacionLeeElUltimoNumeroYSusErrores)
{
    // The handler reads this by reference on the server's thread, without a lock, so it is changed
    // only between calls, when no request is in progress.
    std::string error = "<ErrCode>0</ErrCode><ErrMsg>OK</ErrMsg>";
    srv.wsfex = [&](const SoapAFIP::Elemento &) {
        return "<FEXGetLast_CMPResponse><FEXGetLast_CMPResult><FEXResult_LastCMP><Cbte_nro>17</Cbte_nro>"
               "</FEXResult_LastCMP><FEXErr>" +
               error + "</FEXErr></FEXGetLast_CMPResult></FEXGetLast_CMPResponse>";
    };
    WSFEXv1 wsfex;
    wsfex.token = QStringLiteral("T");
    wsfex.Conectar(QString(), srv.url("/wsfexv1/service.asmx"), QString(), QString(),
                   CertificadosPrueba::get().ca);
    // The point of sale is given as "0003" and must travel as "3", as checked below.
    EXPECT_EQ(wsfex.GetLastCMP(19, QStringLiteral("0003")), 17);
    EXPECT_EQ(wsfex.ErrCode, QStringLiteral("0"));
    {
        std::lock_guard<std::mutex> g(srv.m);
        EXPECT_EQ(srv.operaciones.last().texto_de(QStringLiteral("Pto_venta")), QStringLiteral("3"));
        EXPECT_EQ(srv.operaciones.last().texto_de(QStringLiteral("Cbte_Tipo")), QStringLiteral("19"));
    }
    error = "<ErrCode>1000</ErrCode><ErrMsg>Usuario no autorizado</ErrMsg>";
    // The error must come back through ErrCode and errMsg alone: an exception here would fail the
    // test.
    wsfex.GetLastCMP(19, QStringLiteral("3"));
    EXPECT_EQ(wsfex.ErrCode, QStringLiteral("1000"));
    EXPECT_EQ(wsfex.errMsg, QStringLiteral("Usuario no autorizado"));
}

// For each way the transfer can break, Dummy() must return false and leave a message that tells
// that failure from the others.
TEST_F(ConexionAFIP, LasFallasDelTransporteSonUnaExcepcionClara)
{
    // The silent server answers only once the client has given up (or far past its limit).
    prueba::Compuerta silencio;
    // crudo answers at the HTTP level in place of the SOAP handlers; texto is a fragment that the
    // client's message must contain.
    const struct {
        const char *caso;
        std::function<void(const httplib::Request &, httplib::Response &)> crudo;
        const char *texto;
    } casos[] = {
        {"basura",
         [](const httplib::Request &, httplib::Response &res) {
             // The HTTP answer is correct in itself, so only parsing the body can fail.
             res.set_content("no soy xml", "text/plain");
         },
         "XML"},
        {"error HTTP",
         [](const httplib::Request &, httplib::Response &res) {
             // The status has to be looked at before the body: the HTML would otherwise be
             // reported as bad XML and the 503 lost.
             res.status = 503;
             res.set_content("<html>caido</html>", "text/html");
         },
         "503"},
        {"cortada",
         [](const httplib::Request &, httplib::Response &res) {
             // Announces 1000 bytes, writes 14 and returns false, which makes the server drop the
             // connection with the body incomplete.
             res.set_content_provider(1000, "text/xml", [](size_t, size_t, httplib::DataSink &sink) {
                 sink.write("<soap:Envelope", 14);
                 return false;
             });
         },
         "cort"},
        {"silencio",
         [&silencio](const httplib::Request &, httplib::Response &res) {
             silencio.esperar(std::chrono::seconds(10));
             // The late answer is a valid envelope, so if this case fails it is because of the
             // delay and not the content.
             res.set_content(ServidorAFIP::sobre(RespuestaDummy), "text/xml");
         },
         "a tiempo"},
    };
    for (const auto &c : casos) {
        srv.crudo = c.crudo;
        WSFEv1 wsfe;
        // With exceptions off the failure stays in Excepcion, where the loop can compare it for
        // every case in the same way.
        wsfe.LanzarExcepciones = false;
        // A short limit, so that a server that does not answer costs the test little time.
        wsfe.Timeout = 1;
        wsfe.Conectar(QString(), srv.url("/wsfev1/service.asmx"), QString(), QString(),
                      CertificadosPrueba::get().ca);
        EXPECT_FALSE(wsfe.Dummy()) << c.caso;
        silencio.soltar();
        EXPECT_TRUE(wsfe.Excepcion.contains(QLatin1String(c.texto)))
            << c.caso << ": " << wsfe.Excepcion.toStdString();
    }
    srv.crudo = nullptr;

    // A server whose certificate another authority issued is refused.
    ServidorAFIP ajeno(true);
    // Same answers as the usual server, so the certificate is the only reason for the call to
    // fail.
    ajeno.wsfe = respuestaWsfe;
    WSFEv1 wsfe;
    wsfe.LanzarExcepciones = false;
    wsfe.Conectar(QString(), ajeno.url("/wsfev1/service.asmx"), QString(), QString(),
                  CertificadosPrueba::get().ca);
    EXPECT_FALSE(wsfe.Dummy());
    EXPECT_TRUE(wsfe.Excepcion.contains(QLatin1String("autoridad"))) << wsfe.Excepcion.toStdString();
    // The connection must be refused during the TLS handshake, before the request and its
    // credentials are sent; an empty list shows that no operation got through.
    std::lock_guard<std::mutex> g(ajeno.m);
    EXPECT_TRUE(ajeno.operaciones.isEmpty());
}

// Two threads act as workstations that need a ticket at once. The second must wait for the first
// one's login and take the ticket it stored, since the agency refuses a login while a ticket is
// valid.
TEST_F(ConexionAFIP, DosPuestosConElTicketVencidoIngresanUnaSolaVez)
{
    const CertificadosPrueba &c = CertificadosPrueba::get();
    // A ticket is looked up by its name together with the fingerprint of the certificate used to
    // log in.
    const ClaveTicket clave{NombreTicket(QStringLiteral("20123456789"), true, false),
                            HuellaCertificado(c.firmante)};
    ASSERT_FALSE(clave.huella.isEmpty());
    // Atomic because the server's thread sets it while the main thread polls it.
    std::atomic<bool> dentro{false};
    // The first login takes a while: the second workstation comes while it runs.
    const QString cadena = base->cadena();
    // Runs inside the login. dentro is raised before the wait: the main thread starts the second
    // workstation only when it sees it, so in the opposite order there would be nobody to wait
    // for.
    srv.alIngresar = [&] {
        dentro = true;
        ADODB::Connection mira;
        mira.Open(cadena);
        prueba::otroPuestoAguarda(mira, std::chrono::milliseconds(700));
        mira.Close();
    };
    const QString url = srv.url("/homo/ws/services/LoginCms");
    // Body of each thread, with its own connection as a separate workstation would have. The error
    // is handed back as text because an exception leaving a std::thread ends the process; the
    // results are read only after join().
    auto puesto = [&](QString &ticket, QString &error) {
        try {
            ADODB::Connection cn;
            cn.Open(cadena);
            WSAA wsaa;
            // The first function judges a ticket's text and the second obtains a new one.
            // AnalizarXml loads the ticket into wsaa, so it has to come before Expirado, and &&
            // skips the expiry check when the text cannot be parsed.
            ticket = TicketVigente(
                cn, clave, [&](const QString &t) { return wsaa.AnalizarXml(t) && !wsaa.Expirado(); },
                [&] {
                    // Connecting inside the function means that a workstation which finds a valid
                    // ticket never contacts the login service.
                    wsaa.Conectar(QString(), url, QString(), QString(), c.ca);
                    return wsaa.LoginCMS(wsaa.SignTRA(wsaa.CreateTRA(QStringLiteral("wsfe"), 36000),
                                                      c.firmante, c.firmanteKey));
                });
            cn.Close();
        } catch (const ErrorVB &e) {
            error = e.Description;
        }
    };
    QString t1, t2, e1, e2;
    std::thread uno([&] { puesto(t1, e1); });
    // Waits until the first login has reached the server; started earlier, the second thread might
    // get ahead and the overlap would not be tested.
    while (!dentro)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread dos([&] { puesto(t2, e2); });
    uno.join();
    dos.join();
    EXPECT_TRUE(e1.isEmpty()) << e1.toStdString();
    EXPECT_TRUE(e2.isEmpty()) << e2.toStdString();
    EXPECT_EQ(logins(), 1);
    EXPECT_TRUE(t1.contains(QLatin1String("TOKEN-1")));
    // Identical text, not just a valid ticket: the second workstation received the one the first
    // obtained.
    EXPECT_EQ(t2, t1);
}

// Takes one voucher through approval, refusal, recovery of an earlier authorisation, and a
// recovery turned down because the service's record differs.
TEST_F(ConexionAFIP, ElPedidoDeCAEDeUnComprobante)
{
    // This and totalRegistrado steer the handler: while errores is empty the request is approved,
    // otherwise it is refused with that text; the other is the total the service holds for voucher
    // 42. Both change only between calls.
    std::string errores;
    std::string totalRegistrado = "121";
    srv.wsfe = [&](const SoapAFIP::Elemento &op) -> std::string {
        // The record's code, 70000000000001, differs from the one given on approval, so the test
        // can tell where a returned CAE came from.
        if (op.nombre == u"FECompConsultar")
            return "<FECompConsultarResponse><FECompConsultarResult><ResultGet><Concepto>1</Concepto>"
                   "<DocTipo>80</DocTipo><DocNro>30712345678</DocNro><CbteDesde>42</CbteDesde>"
                   "<CbteHasta>42</CbteHasta><CbteFch>20250420</CbteFch><ImpTotal>" +
                   totalRegistrado +
                   "</ImpTotal><MonId>PES</MonId><CodAutorizacion>70000000000001</CodAutorizacion>"
                   "<FchVto>20250510</FchVto>"
                   "<Resultado>A</Resultado><CbteTipo>1</CbteTipo><PtoVta>2</PtoVta></ResultGet>"
                   "</FECompConsultarResult></FECompConsultarResponse>";
        if (!errores.empty())
            return "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>R</Resultado></"
                   "FeCabResp>"
                   "<FeDetResp><FECAEDetResponse><Resultado>R</Resultado><CAE></CAE></FECAEDetResponse></"
                   "FeDetResp>"
                   "<Errors>" +
                   errores + "</Errors></FECAESolicitarResult></FECAESolicitarResponse>";
        // Approved and with an observation at the same time: the remark must end in Obs as "10063:
        // Sin domicilio" and leave ERRORES empty.
        return "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>A</Resultado></FeCabResp>"
               "<FeDetResp><FECAEDetResponse><Resultado>A</Resultado><CAE>75123456789012</"
               "CAE><CAEFchVto>20250430"
               "</CAEFchVto><Observaciones><Obs><Code>10063</Code><Msg>Sin "
               "domicilio</Msg></Obs></Observaciones>"
               "</FECAEDetResponse></FeDetResp></FECAESolicitarResult></FECAESolicitarResponse>";
    };
    WSFEv1 wsfe;
    wsfe.LanzarExcepciones = false;
    wsfe.token = QStringLiteral("T");
    wsfe.sign = QStringLiteral("S");
    wsfe.Cuit = QStringLiteral("20123456789");
    wsfe.Conectar(QString(), srv.url("/wsfev1/service.asmx"), QString(), QString(),
                  CertificadosPrueba::get().ca);
    // CrearFactura starts the voucher and the calls after it add to it, so it goes first. A
    // request does not use the voucher up: the last two calls to CAESolicitar send it again
    // without rebuilding it.
    auto factura = [&] {
        // The amounts add up: 100.00 net and 21.00 of IVA give 121.00, the total later compared
        // with the service's record.
        wsfe.CrearFactura(1, 80, QStringLiteral("30712345678"), 1, QStringLiteral("0002"), 42, 42,
                          QStringLiteral("121.00"), QStringLiteral("0.00"), QStringLiteral("100.00"),
                          QStringLiteral("21.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                          QStringLiteral("20250420"), QString(), QString(), QString(), QStringLiteral("PES"),
                          QStringLiteral("1.00"));
        wsfe.AgregarCmpAsoc(1, QStringLiteral("0002"), QStringLiteral("00000040"),
                            QStringLiteral("20123456789"));
        wsfe.AgregarIva(5, Moneda(100), Moneda(21));
        // The amount is read from text with a decimal comma, while the rate is a plain number that
        // must travel as "1.50".
        wsfe.AgregarTributo(99, QStringLiteral("Percepcion IIBB"), Moneda(100), 1.5,
                            Moneda::desdeTexto(QStringLiteral("1,5")));
        wsfe.AgregarOpcional(27, QStringLiteral("SCA"));
        EXPECT_TRUE(
            wsfe.EstablecerCampoFactura(QStringLiteral("condicion_iva_receptor_id"), QStringLiteral("1")));
        // An unknown field is turned down by the return value, and the list of elements checked
        // below shows no trace of it.
        EXPECT_FALSE(wsfe.EstablecerCampoFactura(QStringLiteral("otro"), QStringLiteral("1")));
    };
    factura();
    EXPECT_EQ(wsfe.CAESolicitar(), QStringLiteral("75123456789012"));
    EXPECT_EQ(wsfe.vencimiento, QStringLiteral("20250430"));
    EXPECT_EQ(wsfe.Resultado, QStringLiteral("A"));
    EXPECT_EQ(wsfe.Obs, QStringLiteral("10063: Sin domicilio"));
    EXPECT_TRUE(wsfe.ERRORES.isEmpty());
    {
        std::lock_guard<std::mutex> g(srv.m);
        const SoapAFIP::Elemento &op = srv.operaciones.last();
        EXPECT_EQ(op.texto_de(QStringLiteral("CantReg")), QStringLiteral("1"));
        // Looked up inside FeCabReq because the associated voucher has a PtoVta of its own. "0002"
        // travels as "2".
        EXPECT_EQ(op.buscar(QStringLiteral("FeCabReq"))->texto_de(QStringLiteral("PtoVta")),
                  QStringLiteral("2"));
        const SoapAFIP::Elemento *det = op.buscar(QStringLiteral("FECAEDetRequest"));
        // Fatal on failure, because the pointer is followed right after; the lock is released by
        // its guard on that early exit too.
        ASSERT_NE(det, nullptr);
        QStringList orden;
        for (const SoapAFIP::Elemento &h : det->hijos)
            orden << h.nombre;
        // The service's schema sets the order of the elements, so the sequence is compared and not
        // just their presence. The dates passed as empty strings must produce no element at all.
        EXPECT_EQ(orden.join(u','),
                  QStringLiteral("Concepto,DocTipo,DocNro,CbteDesde,CbteHasta,CbteFch,ImpTotal,"
                                 "ImpTotConc,ImpNeto,ImpOpEx,ImpTrib,ImpIVA,MonId,MonCotiz,"
                                 "CondicionIVAReceptorId,CbtesAsoc,Tributos,Iva,Opcionales"));
        // A whole amount travels without decimals, unlike the rate below, which keeps two.
        EXPECT_EQ(det->buscar(QStringLiteral("AlicIva"))->texto_de(QStringLiteral("BaseImp")),
                  QStringLiteral("100"));
        EXPECT_EQ(det->buscar(QStringLiteral("Tributo"))->texto_de(QStringLiteral("Alic")),
                  QStringLiteral("1.50"));
        // "00000040" loses its leading zeros, as the point of sale does.
        EXPECT_EQ(det->buscar(QStringLiteral("CbteAsoc"))->texto_de(QStringLiteral("Nro")),
                  QStringLiteral("40"));
    }

    // Refused: the errors, no CAE; already authorised with Reprocesar: the service's record.
    errores = "<Err><Code>10016</Code><Msg>El numero no es el proximo</Msg></Err>";
    factura();
    // The CAE of the earlier approval must not survive a refusal.
    EXPECT_EQ(wsfe.CAESolicitar(), QString());
    EXPECT_EQ(wsfe.ERRORES, QStringList{QStringLiteral("10016: El numero no es el proximo")});
    EXPECT_EQ(wsfe.Resultado, QStringLiteral("R"));
    // The voucher is sent again and refused again, but now the client asks for the service's
    // record of number 42. Its data match, 121 against 121.00, so its code and expiry are taken
    // and the refusal's error is cleared.
    wsfe.Reprocesar = true;
    EXPECT_EQ(wsfe.CAESolicitar(), QStringLiteral("70000000000001"));
    EXPECT_EQ(wsfe.vencimiento, QStringLiteral("20250510"));
    EXPECT_TRUE(wsfe.ERRORES.isEmpty());
    // The service's voucher of that number is another one: no code of it is given.
    totalRegistrado = "120.99";
    // One cent of difference, 120.99 against 121.00, is enough to turn the record down: the result
    // is empty and the original refusal stays in ERRORES.
    EXPECT_EQ(wsfe.CAESolicitar(), QString());
    EXPECT_EQ(wsfe.ERRORES, QStringList{QStringLiteral("10016: El numero no es el proximo")});
}

// An export request carries an identifier of its own, apart from the voucher number: the last one
// is read from the service and the next one is sent.
TEST_F(ConexionAFIP, ElPedidoDeCAEDeUnComprobanteDeExportacion)
{
    // Any operation other than the query for the last identifier gets the approval.
    srv.wsfex = [](const SoapAFIP::Elemento &op) -> std::string {
        if (op.nombre == u"FEXGetLast_ID")
            return "<FEXGetLast_IDResponse><FEXGetLast_IDResult><FEXResultGet><Id>99</Id></FEXResultGet>"
                   "</FEXGetLast_IDResult></FEXGetLast_IDResponse>";
        return "<FEXAuthorizeResponse><FEXAuthorizeResult><FEXResultAuth><Cae>71000000000002</Cae>"
               "<Fch_venc_Cae>20250501</Fch_venc_Cae><Resultado>A</Resultado><Motivos_Obs>00</Motivos_Obs>"
               "</FEXResultAuth><FEXErr><ErrCode>0</ErrCode><ErrMsg>OK</ErrMsg></FEXErr></FEXAuthorizeResult>"
               "</FEXAuthorizeResponse>";
    };
    WSFEXv1 wsfex;
    wsfex.Conectar(QString(), srv.url("/wsfexv1/service.asmx"), QString(), QString(),
                   CertificadosPrueba::get().ca);
    const std::optional<std::int64_t> id = wsfex.GetLastID();
    // Fatal on failure, because the optional is dereferenced further on.
    ASSERT_EQ(id, 99);
    // Starts the voucher to which the item is then added; 2 units at 250 make the 500 that both
    // the item and the total state.
    wsfex.CrearFactura(19, QStringLiteral("0005"), 8, QStringLiteral("20250420"), QStringLiteral("500.00"),
                       Moneda(1), QStringLiteral("N"), Moneda(203), QStringLiteral("Cliente SA"),
                       QStringLiteral("50000000016"), QStringLiteral("Rua 1"), QStringLiteral("X1"),
                       QStringLiteral("DOL"), QStringLiteral("1000.000"), QStringLiteral("Sin Observaciones"),
                       QStringLiteral("Sin Observaciones"), QStringLiteral("Efectivo"), QStringLiteral("FOB"),
                       1, QString(), QString());
    wsfex.AgregarItem(QStringLiteral("A1"), QStringLiteral("Carne"), QStringLiteral("2"), QStringLiteral("1"),
                      QStringLiteral("250"), QStringLiteral("500"), QString());
    wsfex.LanzarExcepciones = false;
    // The service's last identifier is 99, so 100 is sent, and it is looked for in Cmp below.
    EXPECT_EQ(wsfex.Authorize(*id + 1), QStringLiteral("71000000000002"));
    EXPECT_EQ(wsfex.vencimiento, QStringLiteral("20250501"));
    EXPECT_EQ(wsfex.Resultado, QStringLiteral("A"));
    EXPECT_EQ(wsfex.Obs, QStringLiteral("00"));
    EXPECT_TRUE(wsfex.AnalizarXml(QStringLiteral("XmlResponse")));
    std::lock_guard<std::mutex> g(srv.m);
    const SoapAFIP::Elemento &op = srv.operaciones.last();
    EXPECT_EQ(op.buscar(QStringLiteral("Cmp"))->texto_de(QStringLiteral("Id")), QStringLiteral("100"));
    EXPECT_EQ(op.texto_de(QStringLiteral("Dst_cmp")), QStringLiteral("203"));
    EXPECT_EQ(op.buscar(QStringLiteral("Item"))->texto_de(QStringLiteral("Pro_total_item")),
              QStringLiteral("500"));
}

// The private key file may hold the key enciphered by Secretos instead of in clear, and a key that
// does not match the certificate is refused before any login.
TEST_F(ConexionAFIP, LaClavePuedeGuardarseCifradaYUnaAjenaNoFirma)
{
    const CertificadosPrueba &c = CertificadosPrueba::get();
    // A key file in the test's own folder, so that enciphering does not depend on the one the
    // workstation has configured.
    Secretos::fijarArchivoClave(m_carpeta.filePath(QStringLiteral("clave.key")));
    QFile original(c.firmanteKey);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString cifrada = m_carpeta.filePath(QStringLiteral("firmante.key.cifrada"));
    QFile destino(cifrada);
    // Created with access for its owner alone, as befits a file with a private key.
    ASSERT_TRUE(destino.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Latin-1 turns each byte into one character, so the file's contents go through QString
    // without loss.
    destino.write(Secretos::cifrar(QString::fromLatin1(original.readAll())).toLatin1());
    // Closed before the request, which opens the file by its path: until then part of the text may
    // still be in the buffer.
    destino.close();
    ajuste("RUTA_ARCHIVOPRIVADA", cifrada);
    const InicioSolicitud r = solicitar();
    EXPECT_TRUE(r.conectado) << r.respuesta.Mensaje.toStdString();
    ASSERT_EQ(logins(), 1);
    // A valid signature shows that the key was deciphered correctly, not merely that some login
    // took place.
    EXPECT_TRUE(srv.logins[0].firmaValida);

    // A key that is not the certificate's: no login, and the message names neither key nor ticket.
    ajuste("NoReutilizarTicketAcceso", QStringLiteral("SI"));
    // This file exists and holds a real key, so the check for missing files passes and only the
    // comparison with the certificate can stop the request. With reuse still on, the stored ticket
    // would have served and the key would not have been needed.
    ajuste("RUTA_ARCHIVOPRIVADA", c.servidorKey);
    const InicioSolicitud ajena = solicitar();
    EXPECT_FALSE(ajena.conectado);
    EXPECT_EQ(ajena.respuesta.Mensaje,
              QStringLiteral("La clave privada no corresponde al certificado ") + c.firmante);
    // Still the login of the first half: the mismatch is found locally.
    EXPECT_EQ(logins(), 1);
    EXPECT_FALSE(VentanaMensajes().Texto().contains(QLatin1String("TOKEN")));
    // The path is shared by the whole process, so it is cleared to keep later tests from using a
    // file in this test's folder.
    Secretos::fijarArchivoClave(QString());
}

} // namespace
