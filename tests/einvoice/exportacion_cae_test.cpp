// The export CAE request against the loopback tax agency server, on the engine of this run: a letter
// "E" voucher goes to the export service (its own address setting), with its permit flag, items,
// associated voucher and request id; the answer's observations and errors, the road's log file, the
// numbering check on the export service and an export invoice prepared from the sales form's values.
#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "document/totales/clstotales.h"
#include "einvoice/conexion_afip.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/ado/ado.h"
#include "support/compuerta_prueba.h"
#include "util/errores.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <thread>

namespace {

using namespace ModFacturacionElectronica;

// Drives export CAE requests through a fixture whose loopback server plays the export service,
// then checks the returned result, the operations the server recorded, the message window's text
// and the log files. The fixture starts from a voucher and answers that succeed together, and a
// test changes the voucher, the canned answer or the delay before asking. The server's handler
// reads those members at each call, so a change takes effect on the next request. The recorded
// operations, the window text and the log files pile up during a test, so loops over cases clear
// what they are going to inspect.
const std::string DummyExportacion =
    "<FEXDummyResponse><FEXDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
    "<AuthServer>OK</AuthServer></FEXDummyResult></FEXDummyResponse>";

// Splices its arguments into the XML unescaped, so they must be plain text without markup
// characters. The defaults describe an answer without a service error, and a case about errors
// passes its own code and message. The expiry date is fixed at 20250501, the value the first test
// expects back.
std::string autorizacionExportacion(const std::string &resultado, const std::string &obs,
                                    const std::string &cae, const std::string &errCode = "0",
                                    const std::string &errMsg = "OK")
{
    return "<FEXAuthorizeResponse><FEXAuthorizeResult><FEXResultAuth><Cae>" + cae +
           "</Cae><Fch_venc_Cae>20250501</Fch_venc_Cae><Resultado>" + resultado +
           "</Resultado><Motivos_Obs>" + obs + "</Motivos_Obs></FEXResultAuth><FEXErr><ErrCode>" + errCode +
           "</ErrCode><ErrMsg>" + errMsg + "</ErrMsg></FEXErr></FEXAuthorizeResult></FEXAuthorizeResponse>";
}

// The message window's whole text as it last stood, also after the road dropped the window.
QString g_textoVentanaExportacion;
// Copies the window's text into the global at each change, which is how a test can still read it
// once the window is gone. The global outlives fixtures and cases, so SetUp() and the loops that
// compare its content clear it themselves.
class VentanaExportacion : public VentanaMensajesSuplente {
protected:
    void textoCambiado(const QString &texto) override { g_textoVentanaExportacion = texto; }
};

class ExportacionCAE : public prueba::ConServicioAFIP {
protected:
    // Builds on the base's server, settings and database, so the base set-up runs first. The
    // window factory it replaces is kept in m_fabrica for TearDown() to put back, and the new one
    // has to be in place before a request opens a window.
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        g_textoVentanaExportacion.clear();
        m_fabrica = fijarFabricaVentanaMensajes([] { return std::make_unique<VentanaExportacion>(); });
        ajuste("WSFEX_URL", srv.url("/wsfexv1/service.asmx?WSDL"));
        // Captures the fixture and not copies of its values: ultimo, respuesta and demora are read
        // when an operation arrives, so a test may set them long after SetUp() has run.
        srv.wsfex = [this](const SoapAFIP::Elemento &op) -> std::string {
            if (op.nombre == u"FEXDummy")
                return DummyExportacion;
            // Gives the last authorised number as the text in ultimo. With "41" the next valid
            // voucher is 42, the number cpte carries; a voucher numbered 40 fails the numbering
            // check.
            if (op.nombre == u"FEXGetLast_CMP")
                return "<FEXGetLast_CMPResponse><FEXGetLast_CMPResult><FEXResult_LastCMP><Cbte_nro>" +
                       ultimo +
                       "</Cbte_nro></FEXResult_LastCMP><FEXErr><ErrCode>0</ErrCode><ErrMsg>OK</ErrMsg></"
                       "FEXErr>"
                       "</FEXGetLast_CMPResult></FEXGetLast_CMPResponse>";
            // The last request id is fixed at 99, so the authorisation is expected to go out with
            // Id 100.
            if (op.nombre == u"FEXGetLast_ID")
                return "<FEXGetLast_IDResponse><FEXGetLast_IDResult><FEXResultGet><Id>99</Id></FEXResultGet>"
                       "</FEXGetLast_IDResult></FEXGetLast_IDResponse>";
            if (op.nombre == u"FEXAuthorize") {
                // Only the authorisation is delayed; the dummy, last number and last id queries
                // still answer at once, so a slow case gets as far as FEXAuthorize before it
                // stalls.
                if (demora.count() > 0)
                    silencio.esperar(demora); // until the client has given up
                return respuesta;
            }
            // The text after the "FAULT:" prefix comes back to the client as the failure's reason:
            // "FAULT:servicio caido" ends up as "servicio caido" in the result's message.
            return "FAULT:operacion desconocida";
        };
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                          "('1', 'C.U.I.T.'), ('5', 'ID EXTRANJERO')"));
        // The default voucher is one the server accepts: number 42 follows the last number 41,
        // document type 5 exists thanks to the row inserted above, and the single item's 2 x 250
        // equals the total of 500.
        cpte.TC = QStringLiteral("FC");
        cpte.Sucursal = QStringLiteral("0005");
        cpte.Numero = QStringLiteral("00000042");
        cpte.Letra = QStringLiteral("E");
        cpte.idMonedaAFIP = QStringLiteral("DOL");
        cpte.cotizacionMonedaAFIP = QStringLiteral("1100.500");
        cpte.tipoDocCliente = QStringLiteral("5");
        cpte.nroDocCliente = QStringLiteral("55000002206");
        cpte.fechaComprobante = QStringLiteral("20250420");
        cpte.importeTotal = Moneda(500);
        cpte.tipoExportacion = Moneda(1);
        cpte.paisDestino = Moneda(225);
        cpte.cuitPaisCliente = QStringLiteral("55000002206");
        cpte.NombreCliente = QStringLiteral("Frigorífico O'Brien Ltd");
        // Fields are separated by "|" and an item is closed by "@". The order is code,
        // description, quantity, unit price, unit of measure, total and discount, which differs
        // from the order items() writes.
        cpte.itemsFactura = QStringLiteral("A1|Carne|2|250|7|500|0@");
    }
    // Unloads the window while the test's factory is still installed, then restores the earlier
    // one. gExportacion is global and the numbering test turns it on, so it is reset here or later
    // tests would start on the export service.
    void TearDown() override
    {
        DescargaVentanaMensajes();
        fijarFabricaVentanaMensajes(m_fabrica);
        gExportacion = false;
        ConServicioAFIP::TearDown();
    }
    // Sends cpte as it stands. The default limit is generous so that a slow machine does not fail
    // a good case; the failure cases pass a shorter one to make the client give up.
    ResCpteEleC solicitar(std::chrono::milliseconds limite = std::chrono::seconds(30))
    {
        return SolicitaCAE(cpte, QStringLiteral("   1"), false, limite);
    }
    // Searches from the end, so after several requests it gives the latest voucher sent, or
    // nullopt when no authorisation reached the server. It returns a copy made under the lock,
    // which stays valid after limpiar() or further requests.
    std::optional<SoapAFIP::Elemento> autorizado()
    {
        std::lock_guard<std::mutex> g(srv.m);
        for (qsizetype i = srv.operaciones.size() - 1; i >= 0; --i)
            if (srv.operaciones[i].nombre == u"FEXAuthorize")
                return *srv.operaciones[i].buscar(QStringLiteral("Cmp"));
        return std::nullopt;
    }
    // Counts exact operation names since the last limpiar(), under the mutex that guards the
    // server's record.
    int operaciones(const char *nombre)
    {
        std::lock_guard<std::mutex> g(srv.m);
        int n = 0;
        for (const auto &op : srv.operaciones)
            n += op.nombre == QLatin1String(nombre);
        return n;
    }
    // Without this between cases, autorizado() could return the previous case's voucher when the
    // current one sent none, and the check would pass on old data.
    void limpiar()
    {
        std::lock_guard<std::mutex> g(srv.m);
        srv.operaciones.clear();
    }
    // Flattens the items to one string each, with the unit of measure before the price: the list
    // entry "A1|Carne|2|250|7|500|0@" reads back as "A1|Carne|2|7|250|500|0".
    static QStringList items(const SoapAFIP::Elemento &cmp)
    {
        QStringList r;
        for (const SoapAFIP::Elemento *i : cmp.todos(QStringLiteral("Item")))
            r << QStringList{i->texto_de(QStringLiteral("Pro_codigo")),
                             i->texto_de(QStringLiteral("Pro_ds")),
                             i->texto_de(QStringLiteral("Pro_qty")),
                             i->texto_de(QStringLiteral("Pro_umed")),
                             i->texto_de(QStringLiteral("Pro_precio_uni")),
                             i->texto_de(QStringLiteral("Pro_total_item")),
                             i->texto_de(QStringLiteral("Pro_bonificacion"))}
                     .join(u'|');
        return r;
    }
    // The road's log files of this run.
    QStringList registros()
    {
        return QDir(ModGlobal::CarpetaLogErrores())
            .entryList({QStringLiteral("FC_EXPORTACION_*.log")}, QDir::Files, QDir::Name);
    }
    // Joins the text of all the export logs in the folder, in name order. It is not limited to the
    // last request, so what an earlier case logged is still found later in the same test.
    QString textoRegistro()
    {
        QString todo;
        for (const QString &n : registros()) {
            QFile f(QDir(ModGlobal::CarpetaLogErrores()).filePath(n));
            if (f.open(QIODevice::ReadOnly))
                todo += QString::fromUtf8(f.readAll());
        }
        return todo;
    }

    // Kept as text because it is spliced straight into the FEXGetLast_CMP answer.
    std::string ultimo = "41";
    std::string respuesta = autorizacionExportacion("A", "00", "71000000000002");
    // Zero answers at once. To simulate silence it must exceed the limit given to solicitar(), as
    // 2500 ms does against 1500 ms.
    std::chrono::milliseconds demora{0};
    prueba::Compuerta silencio; // where a server told to be late waits
    clsCpteElect cpte;
    FabricaVentanaMensajes m_fabrica;
};

// Follows one good request from end to end. On the way 99 becomes Id 100, letter "E" with "FC"
// becomes type 19, "00000042" loses its zeros, the total 500 gains two decimals and the rate
// "1100.500" is cut to "1100.50".
TEST_F(ExportacionCAE, FacturaDeExportacionObtieneSuCAEDelServicioDeExportacion)
{
    const ResCpteEleC r = solicitar();
    ASSERT_TRUE(r.success) << r.Mensaje.toStdString() << r.DetalleError.toStdString();
    EXPECT_EQ(r.Cae, u"71000000000002");
    EXPECT_EQ(r.vtoCae, u"20250501");
    EXPECT_FALSE(gExportacion) << "the switch is the request's own";
    EXPECT_EQ(operaciones("FEXDummy"), 1);
    const auto cmp = autorizado();
    ASSERT_TRUE(cmp);
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Id")), u"100");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Cbte_Tipo")), u"19");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Cbte_nro")), u"42");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Imp_total")), u"500.00");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Moneda_ctz")), u"1100.50");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("Cliente")), u"Frigorífico O'Brien Ltd");
    EXPECT_EQ(cmp->texto_de(QStringLiteral("CanMisMonExt")), u"S");
    EXPECT_EQ(cmp->buscar(QStringLiteral("Condicion_iva_receptor_id")), nullptr)
        << "the export service has no receiver's condition";
    EXPECT_TRUE(registros().isEmpty()) << "a run without failures writes no log";
    EXPECT_FALSE(HayVentanaMensajes());
}

// Crosses voucher type, export type and association. The flag "N" is expected for the invoices of
// type 1, and the associated voucher travels only with the credit note: the invoice that also
// names one sends none.
TEST_F(ExportacionCAE, PermisoYComprobanteAsociado)
{
    const struct {
        const char *tc;
        int tipoExpo;
        bool asociado;
        const char *permiso;
        const char *cuitAsociado; // nullptr: no associated voucher sent; digits, the service's number
    } casos[] = {
        {"FC", 1, false, "N", nullptr}, {"FC", 2, false, "", nullptr},      {"FC", 4, false, "", nullptr},
        {"FC", 1, true, "N", nullptr},  {"NC", 1, true, "", "20123456786"}, {"NC", 3, false, "", nullptr},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.tc) + " " + std::to_string(k.tipoExpo) + (k.asociado ? " asociado" : ""));
        limpiar();
        cpte.TC = QString::fromLatin1(k.tc);
        cpte.tipoExportacion = Moneda(k.tipoExpo);
        // This field alone switches the association on or off; the branch and number below are
        // filled in for all the cases, so they must not be enough to send one.
        cpte.TCAplicacion = k.asociado ? QStringLiteral("FC") : QString();
        cpte.SucursalAplicacion = QStringLiteral("0005");
        cpte.NumeroAplicacion = QStringLiteral("00000007");
        const ResCpteEleC r = solicitar();
        EXPECT_TRUE(r.success) << r.Mensaje.toStdString();
        const auto cmp = autorizado();
        ASSERT_TRUE(cmp);
        EXPECT_EQ(cmp->texto_de(QStringLiteral("Permiso_existente")), QLatin1String(k.permiso));
        const SoapAFIP::Elemento *a = cmp->buscar(QStringLiteral("Cmp_asoc"));
        if (!k.cuitAsociado) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        // The associated voucher is described by its own type, an export invoice (19), and not by
        // that of the credit note being requested. Its number "00000007" goes as 7.
        EXPECT_EQ(a->texto_de(QStringLiteral("Cbte_tipo")), u"19");
        EXPECT_EQ(a->texto_de(QStringLiteral("Cbte_nro")), u"7");
        EXPECT_EQ(a->texto_de(QStringLiteral("Cbte_cuit")), QLatin1String(k.cuitAsociado));
    }
}

// Pins down how the list is cut. An item counts only once "@" closes it, so an unclosed last item
// is dropped while the closed ones before it still go. Fields after the seventh are ignored:
// "extra" disappears and the discount stays 0.
TEST_F(ExportacionCAE, ListaDeItems)
{
    const struct {
        const char *lista;
        QStringList enviados; // code|ds|qty|umed|price|total|discount as the service received them
    } casos[] = {
        {"A1|Carne|2|250|7|500|0@", {QStringLiteral("A1|Carne|2|7|250|500|0")}},
        {"A1|Carne|2|250|7|500|0", {}},
        {"A1|Carne|2|250|7|500|0@B2|Cuero|1|80|7|80|0", {QStringLiteral("A1|Carne|2|7|250|500|0")}},
        {"A1|Carne|2|250|7|500|0|extra@B2|Cuero|1|80|7|80|5@",
         {QStringLiteral("A1|Carne|2|7|250|500|0"), QStringLiteral("B2|Cuero|1|7|80|80|5")}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.lista);
        limpiar();
        cpte.itemsFactura = QString::fromLatin1(k.lista);
        const ResCpteEleC r = solicitar();
        // Holds for the unclosed lists too: dropping an item does not fail the request, even when
        // no item is left to send.
        EXPECT_TRUE(r.success) << r.Mensaje.toStdString();
        const auto cmp = autorizado();
        ASSERT_TRUE(cmp);
        EXPECT_EQ(items(*cmp), k.enviados);
    }
}

// Separates observations from errors. Observation "00" counts as none, other text on an "A" result
// is a warning that keeps the CAE, and on an "R" result it is the reason for refusal. An error
// message with code "0" is not an error, while code 1015 fails the request and is logged.
TEST_F(ExportacionCAE, ObservacionesYErroresDelServicio)
{
    const struct {
        std::string respuesta;
        bool exito;
        const char *mensaje; // the answer's reason; the window holds the line too
        const char *linea;   // a line of the window
        bool registro;       // the road's log file holds errMsg
    } casos[] = {
        {autorizacionExportacion("A", "00", "71000000000002"), true, "", "CAE Obtenido: 71000000000002",
         false},
        {autorizacionExportacion("A", "Falta el permiso", "71000000000002"), true, "",
         "Se asignó CAE pero con advertencias. Observación (motivos): Falta el permiso", false},
        {autorizacionExportacion("R", "Pais inexistente", ""), false,
         "No se asignó CAE (Rechazado). Observación (motivos): Pais inexistente",
         "No se asignó CAE (Rechazado). Observación (motivos): Pais inexistente", false},
        {autorizacionExportacion("A", "00", "71000000000002", "0", "Sin novedad"), true, "",
         "CAE Obtenido: ", false},
        {autorizacionExportacion("R", "", "", "1015", "Cuit pais inexistente"), false,
         "Error de AFIP : Cuit pais inexistente", "Error de AFIP : Cuit pais inexistente", true},
    };
    // The log files are not removed between cases, so the one case that expects a log entry has to
    // stay last; a case placed after it would still find that entry.
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linea);
        respuesta = k.respuesta;
        const ResCpteEleC r = solicitar();
        EXPECT_EQ(r.success, k.exito);
        EXPECT_EQ(r.Mensaje, QString::fromUtf8(k.mensaje));
        const QString texto = g_textoVentanaExportacion;
        EXPECT_TRUE(texto.contains(QString::fromUtf8(k.linea))) << texto.toStdString();
        // The expectation comes from the case's own line: the word may appear in the window only
        // where the expected line has it, which proves that the other cases raise no warning.
        EXPECT_EQ(texto.contains(QStringLiteral("advertencias")),
                  std::string(k.linea).find("advertencias") != std::string::npos);
        EXPECT_EQ(texto.contains(QStringLiteral("* ERROR: ")), !k.exito);
        EXPECT_EQ(textoRegistro().contains(QStringLiteral("Cuit pais inexistente")), k.registro);
        // The window is dropped first and the copy cleared after, so the next case opens a fresh
        // window and its checks cannot match earlier text.
        DescargaVentanaMensajes();
        g_textoVentanaExportacion.clear();
    }
}

TEST_F(ExportacionCAE, ItemConFallaNoDetieneLosDemas)
{
    // The second item's quantity is no number: the component refuses it, the third still goes and
    // the voucher is requested; the run fails and the log file holds the traceback.
    cpte.itemsFactura = QStringLiteral("A1|Carne|2|250|7|500|0@B2|Cuero|dos|80|7|80|0@C3|Grasa|1|10|7|10|0@");
    const ResCpteEleC r = solicitar();
    EXPECT_FALSE(r.success);
    EXPECT_FALSE(r.Mensaje.isEmpty());
    const auto cmp = autorizado();
    ASSERT_TRUE(cmp) << "the voucher is still requested";
    EXPECT_EQ(items(*cmp), (QStringList{QStringLiteral("A1|Carne|2|7|250|500|0"),
                                        QStringLiteral("C3|Grasa|1|7|10|10|0")}));
    EXPECT_TRUE(textoRegistro().contains(QStringLiteral("AgregarItem"))) << textoRegistro().toStdString();
    // Stops the test here if there is not exactly one file, because constFirst() below needs a
    // non-empty list.
    ASSERT_EQ(registros().size(), 1);
    // Named by the date and time, zero-padded, hour included.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^FC_EXPORTACION_\\d{8}_\\d{6}\\.log$"))
                    .match(registros().constFirst())
                    .hasMatch())
        << registros().constFirst().toStdString();
}

// Each case spoils one thing in an otherwise good request: the item list, the number, the answer
// or its timing. Whatever goes wrong, the result must carry no CAE and must give a reason.
TEST_F(ExportacionCAE, FallasTerminanSinCAE)
{
    const struct {
        const char *nombre;
        std::function<void()> preparar;
        const char *mensaje; // a part of the reason
    } casos[] = {
        {"item de seis datos", [this] { cpte.itemsFactura = QStringLiteral("A1|Carne|2|250|7|500@"); },
         "siete datos"},
        {"otro número", [this] { cpte.Numero = QStringLiteral("00000040"); }, "ERROR EN LA NUMERACION"},
        {"otro número en el programa de informes diferidos",
         [this] {
             // The service says 41 was last, so 42 is due and 40 is refused. The next line names
             // this very executable as the deferred reports program, and the outcome must be the
             // same.
             cpte.Numero = QStringLiteral("00000040");
             ProgramasSuite::fijarProgramaInformesDiferidos(ToziJix2::NombreEjecutable());
         },
         "ERROR EN LA NUMERACION"},
        {"basura", [this] { respuesta = "<no-es-xml"; }, ""},
        {"falla SOAP", [this] { respuesta = "FAULT:servicio caido"; }, "servicio caido"},
        {"silencio", [this] { demora = std::chrono::milliseconds(2500); }, ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Everything a case may alter is put back before preparar() runs, including the program
        // name, so the cases do not depend on their order.
        cpte.itemsFactura = QStringLiteral("A1|Carne|2|250|7|500|0@");
        cpte.Numero = QStringLiteral("00000042");
        respuesta = autorizacionExportacion("A", "00", "71000000000002");
        demora = {};
        ProgramasSuite::fijarProgramaInformesDiferidos(QString());
        k.preparar();
        // Inside the save's transaction no dialog waits: the request fails with its text.
        ADODB::Transaccion tx(db->gCnn());
        const ResCpteEleC r = solicitar(std::chrono::milliseconds(1500));
        // Opens the gate once the client has returned, so that a handler still waiting there need
        // not sit out the rest of its delay.
        silencio.soltar();
        EXPECT_FALSE(r.success);
        EXPECT_TRUE(r.Cae.isEmpty());
        EXPECT_FALSE(r.Mensaje.isEmpty());
        EXPECT_TRUE(r.Mensaje.contains(QString::fromUtf8(k.mensaje))) << r.Mensaje.toStdString();
        DescargaVentanaMensajes();
    }
}

// Asks for the numbering check only, by the third argument. The query's voucher is blank and has
// no letter "E" to lead it to the export service, so the global switch is set by hand; TearDown()
// turns it off.
TEST_F(ExportacionCAE, ConsultaDeNumeracionEnElServicioDeExportacion)
{
    ajuste("PV_EFACTURA", QStringLiteral("0005"));
    gExportacion = true;
    clsCpteElect consulta;
    const ResCpteEleC r = SolicitaCAE(consulta, QString(), true);
    EXPECT_TRUE(r.success) << r.Mensaje.toStdString() << r.DetalleError.toStdString();
    // Twelve lines reach the window, one for each number asked, and two queries for each make 24.
    EXPECT_EQ(operaciones("FEXGetLast_CMP"), 24); // each number asked twice
    EXPECT_EQ(g_textoVentanaExportacion.count(QStringLiteral("Ultimo Comprobante: 41 Suc: 0005 Letra ")), 12);
    const auto libros = filas(QStringLiteral("SELECT CODIGO, A_ULTIMO_NRO, B_ULTIMO_NRO, X_ULTIMO_NRO FROM "
                                             "V_TA_CPTE ORDER BY CODIGO"));
    // Written as CODE=number to compare all the books at once. The service's last number 41 turns
    // into 42 for FC, NC and ND.
    QStringList vistos;
    for (const auto &l : libros)
        vistos << l.value(QStringLiteral("CODIGO")).textoNoNulo().trimmed() + u'=' +
                      l.value(QStringLiteral("A_ULTIMO_NRO")).textoNoNulo().trimmed();
    // The books hold the next number of each type; the receipts' books start.
    EXPECT_EQ(vistos,
              (QStringList{QStringLiteral("CBCT=1"), QStringLiteral("CBFP=1"), QStringLiteral("FC=42"),
                           QStringLiteral("NC=42"), QStringLiteral("ND=42")}));
}

// Goes from the sales form to the request and on to the finished authorisation. First
// ArmaSolicitudFE() is checked by itself for the values it derives, then PreparaFCElectronica()
// runs the same form against the server, which works because the form carries number 42.
TEST_F(ExportacionCAE, FacturaDeExportacionPreparadaDesdeElFormulario)
{
    DocumentoFE form;
    form.Sucursal = QStringLiteral("0005");
    form.Numero = QStringLiteral("00000042");
    form.Letra = QStringLiteral("E");
    form.Fecha = QDate(2025, 4, 20);
    form.DocumentoTipo = QStringLiteral("5");
    form.DocumentoNumero = QStringLiteral("55000002206");
    form.FNTC = QStringLiteral("FC");
    form.CpteElectronico = true;
    form.ListIndexMoneda = 0;
    form.NombreCliente = QStringLiteral(" Frigorífico O'Brien Ltd ");
    form.DomicilioCliente = QStringLiteral("Calle 1 | Montevideo @ Uruguay");
    form.IdImpositivo = QStringLiteral("55000002206");
    form.CondicionIva = QStringLiteral("7");
    form.PaisDestino = Moneda(225);
    form.CuitPaisCliente = QStringLiteral(" 55000002206 ");
    form.Incoterms = QStringLiteral("FOB");
    // In a line the discount comes before the total, the reverse of the item list. The discount is
    // an amount: 1.5 x 1000.5 is 1500.75, and less 10 gives 1490.75.
    form.Renglones = {{QStringLiteral("A1"), QStringLiteral("Carne"), Moneda(2), Moneda(250),
                       QStringLiteral("7"), Moneda(0), Moneda(500)},
                      {QStringLiteral("B2"), QStringLiteral("Cuero @ crudo | salado"),
                       Moneda::desdeDouble(1.5), Moneda::desdeDouble(1000.5), QStringLiteral("7"), Moneda(10),
                       Moneda::desdeDouble(1490.75)}};
    form.Totales.Total = Moneda(500);
    form.Totales.NetoNoGravado = Moneda(500);
    clsCpteElect c;
    QString mensaje;
    ASSERT_TRUE(ArmaSolicitudFE(form, c, mensaje)) << mensaje.toStdString();
    EXPECT_EQ(c.NombreCliente, u"Frigorífico O'Brien Ltd");
    EXPECT_EQ(c.domicilioCliente, u"Calle 1 | Montevideo @ Uruguay");
    EXPECT_EQ(c.idImpositivo, u"55000002206");
    // The "@" and "|" inside the second description would cut the list in the wrong place, so each
    // becomes a space, leaving three spaces in a row. The address above keeps both because it is
    // not part of a delimited list.
    EXPECT_EQ(c.itemsFactura, u"A1|Carne|2|250|7|500|0@B2|Cuero   crudo   salado|1.5|1000.5|7|1490.75|10@");
    EXPECT_EQ(c.cuitPaisCliente, u"55000002206");
    EXPECT_EQ(c.paisDestino, Moneda(225));
    EXPECT_EQ(c.incoterm, u"FOB");
    EXPECT_EQ(c.tipoExportacion, Moneda(1)) << "goods";

    ADODB::Guion sql;
    AutorizacionFE otorgada;
    PreparaFCElectronica(form, sql, mensaje, otorgada, std::chrono::seconds(30));
    // An empty script means that no authorisation was obtained, in which case mensaje holds the
    // reason.
    ASSERT_FALSE(sql.isEmpty()) << mensaje.toStdString();
    EXPECT_EQ(otorgada.Cae, u"71000000000002");
    const auto cmp = autorizado();
    ASSERT_TRUE(cmp);
    EXPECT_EQ(items(*cmp).size(), 2);
    // The blank after 19 is part of the check: it keeps a longer code that begins with 19 from
    // matching.
    EXPECT_TRUE(TextoGuion(sql, QStringLiteral("\r\n")).contains(QStringLiteral("CodCpteAfip=19 ")));

    // A domestic invoice carries none of it.
    form.Letra = QStringLiteral("A");
    // A new object, so that nothing filled in for the export request can linger. The form still
    // holds its lines and customer name; only the letter changed, and that must be enough to leave
    // them out.
    clsCpteElect domestico;
    ASSERT_TRUE(ArmaSolicitudFE(form, domestico, mensaje));
    EXPECT_TRUE(domestico.itemsFactura.isEmpty());
    EXPECT_TRUE(domestico.NombreCliente.isEmpty());
}

} // namespace
