// The electronic document of a sales save, on the engine of this run and against the loopback tax
// agency server: the request built from the form's values and totals (goods or services, currency,
// customer document, VAT bases, associated voucher), the statements that record a granted CAE run
// in the save's transaction, refusals with nothing stored, and the record of granted answers.
#include "db/db_dll.h"
#include "einvoice/preparacion_fc.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "support/compuerta_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <thread>

namespace {

using namespace ModFacturacionElectronica;

const std::string DummyPreparacion =
    "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
    "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";

// A grant has Resultado A in header and detail, a CAE and its due date as yyyymmdd. The tests
// expect these two values back in the record, the entries and the barcode.
const std::string CaePreparacion =
    "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>A</Resultado></FeCabResp>"
    "<FeDetResp><FECAEDetResponse><Resultado>A</Resultado><CAE>75123456789012</CAE>"
    "<CAEFchVto>20250430</CAEFchVto></FECAEDetResponse></FeDetResp></FECAESolicitarResult>"
    "</FECAESolicitarResponse>";

// A refusal carries no CAE, and gives its reason both as an observation of the detail and as an
// error of the whole answer.
const std::string RechazoPreparacion =
    "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>R</Resultado></FeCabResp>"
    "<FeDetResp><FECAEDetResponse><Resultado>R</Resultado><Observaciones><Obs><Code>10016</Code>"
    "<Msg>El numero no corresponde</Msg></Obs></Observaciones></FECAEDetResponse></FeDetResp>"
    "<Errors><Err><Code>10016</Code><Msg>El numero no corresponde</Msg></Err></Errors>"
    "</FECAESolicitarResult></FECAESolicitarResponse>";

// Fixture standing in for the sales form. SetUp fills a valid invoice A for 121 and a test changes
// the fields it cares about. It then calls armar() to look at the request alone, or grabar() to
// run the whole save against the loopback agency and the database.
class PreparacionFC : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        // The record of granted answers is a file under the working folder. Pointing that folder
        // into the test's own directory gives each test an empty record and keeps its lines away
        // from other runs.
        ToziJix2::FijarCarpetaTrabajo(m_carpeta.filePath(QStringLiteral("datos")));
        // The folder has to exist beforehand: recording an answer into a missing one raises
        // ErrorVB, as the record test shows.
        QDir().mkpath(m_carpeta.filePath(QStringLiteral("datos")));
        srv.wsfe = [this](const SoapAFIP::Elemento &op) -> std::string {
            if (op.nombre == u"FEDummy")
                return DummyPreparacion;
            // The last number granted is 41, which makes the form's 00000042 the next in sequence.
            if (op.nombre == u"FECompUltimoAutorizado")
                return "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><CbteNro>41"
                       "</CbteNro></FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
            if (op.nombre == u"FECAESolicitar") {
                // With demora at zero the answer goes out at once. The delay applies to the CAE
                // request alone, so the status and numbering queries before it still succeed.
                if (demora.count() > 0)
                    silencio.esperar(demora); // until the client has given up
                return respuestaCae;
            }
            // An operation not foreseen here is answered with a fault, so a new call shows up as a
            // failure instead of passing for a success.
            return "FAULT:operacion desconocida";
        };
        // The form names the customer's document by these codes; type 1 is expected to reach the
        // agency and the record as 80.
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                          "('1', 'C.U.I.T.'), ('3', 'DNI')"));
        form.Sucursal = QStringLiteral("0002");
        form.Numero = QStringLiteral("00000042");
        form.Letra = QStringLiteral("A");
        form.CondicionIva = QStringLiteral("1");
        form.Fecha = QDate(2025, 4, 20);
        form.DocumentoTipo = QStringLiteral("1");
        form.DocumentoNumero = QStringLiteral("30-71234567-1");
        form.Vencimiento = QDate(2025, 4, 30);
        form.ListIndexMoneda = 0;
        form.FNTC = QStringLiteral("FC");
        form.CpteElectronico = true;
        // The totals must agree with each other: a base of 100 at 21 % gives 21, and 121 in all.
        // If the bases do not add up to the net amount, base 1 is recomputed, which would blur
        // tests about other fields. Articles without services also make the sale one of goods.
        t.Articulos = Moneda(100);
        t.NetoGravado = Moneda(100);
        t.NetoGravadoTasa[0] = Moneda(100);
        t.Iva1.Importe = Moneda(21);
        t.Iva1.Alicuota = Moneda(21);
        t.Total = Moneda(121);
    }
    // The window is dropped and the working folder reset before the base fixture closes, so later
    // tests do not keep a path into this test's directory.
    void TearDown() override
    {
        DescargaVentanaMensajes();
        ToziJix2::FijarCarpetaTrabajo(QString());
        ConServicioAFIP::TearDown();
    }
    // Builds the request without sending it. EXPECT is used because a gtest ASSERT cannot return
    // from a function that has a result; after a failure the caller gets the request as far as it
    // was filled.
    clsCpteElect armar()
    {
        clsCpteElect c;
        QString mensaje;
        EXPECT_TRUE(ArmaSolicitudFE(form, c, mensaje)) << mensaje.toStdString();
        return c;
    }
    int cantidadDe(const char *tabla)
    {
        return int(filas(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla)).size());
    }
    // Counts the CAE requests received so far, leaving out status and numbering queries. The lock
    // is needed because the server adds to the list while serving. Tests compare the count before
    // and after a step, since it does not go back to zero within a test.
    int pedidosCae()
    {
        std::lock_guard<std::mutex> g(srv.m);
        int n = 0;
        for (const auto &op : srv.operaciones)
            n += op.nombre == u"FECAESolicitar";
        return n;
    }
    // The document's header and two entry lines, as the save has written them.
    void documentoEscrito()
    {
        // IDCOMPROBANTE is the branch, number and letter run together: 0002, 00000042 and A. The
        // name has an apostrophe and is bound as a parameter, so that a later statement damaging
        // the row would be noticed.
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, "
                           "NUMERO, LETRA, NOMBRE) VALUES ('FC', '000200000042A', 0, '0002', "
                           "'00000042', 'A', ?)"),
            {Valor(QStringLiteral("Taller O'Higgins"))});
        // Two entry lines, so that a statement reaching one line of the document and not the other
        // is caught.
        for (const char *cuenta : {"1.1.01", "4.1.01"})
            db->gCnn().Execute(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA) "
                                              "VALUES ('FC', '0002', '00000042', 'A', ?)"),
                               {Valor(QString::fromLatin1(cuenta))});
    }
    // The save's road: the request with the transaction open, the statements in it, the commit.
    void grabar(ADODB::Guion &sql, QString &mensaje, AutorizacionFE &otorgada,
                std::chrono::milliseconds limite = std::chrono::seconds(30))
    {
        // The transaction opens before the document is written. Leaving the function without
        // commit() undoes those rows together with whatever the script has done.
        ADODB::Transaccion tx(db->gCnn());
        documentoEscrito();
        PreparaFCElectronica(form, sql, mensaje, otorgada, limite);
        // An empty script is how a refusal reaches the save: the message says why, and the rows of
        // documentoEscrito() must go as well.
        if (sql.isEmpty())
            return; // rolled back
        // as_const keeps the loop from detaching the shared container, which a non-const range
        // loop over a Qt list may do.
        for (const ADODB::Sentencia &s : std::as_const(sql)) {
            long n = 0;
            db->EjecutaSentencia(s, n);
        }
        // Checked before the commit; the first error's description is printed when the connection
        // holds one.
        EXPECT_EQ(db->gCnn().Errors().Count(), 0)
            << (db->gCnn().Errors().Count() ? db->gCnn().Errors().Item(0).Description.toStdString() : "");
        tx.commit();
    }

    // The agency's answer to the form's sale, recorded by a save that then rolled back.
    AutorizacionFE otorgadaSinGrabar()
    {
        ADODB::Guion sql;
        QString mensaje;
        AutorizacionFE otorgada;
        // Left without a commit on purpose: the database goes back to where it was, but the line
        // written by RegistraAutorizacionOtorgada is in a file and stays. That is the state of a
        // sale granted by the agency and never stored.
        ADODB::Transaccion tx(db->gCnn());
        PreparaFCElectronica(form, sql, mensaje, otorgada, std::chrono::seconds(30));
        EXPECT_FALSE(sql.isEmpty()) << mensaje.toStdString();
        RegistraAutorizacionOtorgada(otorgada);
        return otorgada;
    }

    DocumentoFE form;
    // A reference into form, not a copy: what a test sets through t is what the form carries. It
    // must stay declared after form, as members are initialised in that order.
    TotalesFE &t = form.Totales;
    std::string respuestaCae = CaePreparacion;
    std::chrono::milliseconds demora{0};
    prueba::Compuerta silencio; // where a server told to be late waits
};

// Follows one granted invoice through everything the save stores: the electronic record, both
// entry lines and the document's header.
TEST_F(PreparacionFC, FacturaAOtorgadaQuedaRegistradaEnLaTransaccion)
{
    ADODB::Guion sql;
    QString mensaje;
    AutorizacionFE otorgada;
    grabar(sql, mensaje, otorgada);
    ASSERT_FALSE(sql.isEmpty()) << mensaje.toStdString();
    // The exact count matters, since the save runs the script as it comes. The first statement
    // inserts the electronic record, and the rows read further down show what the script did to
    // the entries and the header.
    ASSERT_EQ(sql.size(), 3);
    EXPECT_TRUE(sql[0].texto.startsWith(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS ")));
    EXPECT_EQ(otorgada.TC, u"FC");
    EXPECT_EQ(otorgada.IdComprobante, u"000200000042A");
    EXPECT_EQ(otorgada.Cae, u"75123456789012");
    EXPECT_EQ(otorgada.VtoCae, u"20250430");

    const auto fe = filas(QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS"));
    ASSERT_EQ(fe.size(), 1);
    const auto &r = fe[0];
    const auto txt = [&](const char *c) { return r.value(QString::fromLatin1(c)).textoNoNulo().trimmed(); };
    // The CAE is stored a second time as the request's identifier.
    EXPECT_EQ(txt("IDREQUERIMIENTO"), u"75123456789012");
    EXPECT_EQ(r.value(QStringLiteral("CANTREG")).CLng(), 1);
    EXPECT_EQ(r.value(QStringLiteral("PRESTA_SERV")).CLng(), 1);
    EXPECT_EQ(txt("TC"), u"FC");
    EXPECT_EQ(txt("IDCOMPROBANTE"), u"000200000042A");
    // The form's type 1 is stored as the agency's 80, while the number next to it keeps its dashes
    // as typed.
    EXPECT_EQ(r.value(QStringLiteral("TIPO_DOC")).CLng(), 80);
    EXPECT_EQ(txt("NRO_DOC"), u"30-71234567-1");
    EXPECT_EQ(r.value(QStringLiteral("TIPO_CPTE")).CLng(), 1);
    // The point of sale is stored as a number, so 0002 becomes 2, while CPTE_DESDE keeps its
    // leading zeros. From and to are equal because the request covers a single document.
    EXPECT_EQ(r.value(QStringLiteral("PUNTO_VTA")).CLng(), 2);
    EXPECT_EQ(txt("CPTE_DESDE"), u"00000042");
    EXPECT_EQ(txt("CPTE_HASTA"), u"00000042");
    EXPECT_EQ(r.value(QStringLiteral("IMP_TOTAL")).CCur(), Moneda(121));
    EXPECT_EQ(r.value(QStringLiteral("IMP_NETOGRAV")).CCur(), Moneda(100));
    EXPECT_EQ(r.value(QStringLiteral("IMP_NOGRAV")).CCur(), Moneda());
    EXPECT_EQ(txt("FECHA_CPTE"), u"20250420");
    // A sale of goods has no service period, so the column holds an empty text.
    EXPECT_EQ(txt("FH_SERV_DESDE"), u"");
    EXPECT_EQ(txt("RESULTADO"), u"A");
    EXPECT_EQ(txt("CAE"), u"75123456789012");
    // The answer's text 20250430 has become a date in this column, where FECHA_CPTE stays as text.
    EXPECT_EQ(r.value(QStringLiteral("VTOCAE")).CDate().date(), QDate(2025, 4, 30));
    EXPECT_EQ(txt("CODIGOBARRACAE"),
              GeneraCodigoBarraCAE(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"),
                                   otorgada.Cae, otorgada.VtoCae, false));
    // From left to right: the company's CUIT 20123456786, type 01, point of sale 0002, the CAE and
    // the due date. The last digit of the date and what follows it are left to the comparison with
    // GeneraCodigoBarraCAE above.
    EXPECT_TRUE(txt("CODIGOBARRACAE").startsWith(QStringLiteral("20123456786010002751234567890122025043")));

    const auto asientos = filas(QStringLiteral("SELECT NROCAI, FHVTOCAI FROM MV_ASIENTOS"));
    ASSERT_EQ(asientos.size(), 2);
    for (const auto &a : asientos) {
        EXPECT_EQ(a.value(QStringLiteral("NROCAI")).textoNoNulo(), u"75123456789012");
        EXPECT_EQ(a.value(QStringLiteral("FHVTOCAI")).CDate().date(), QDate(2025, 4, 30));
    }
    const auto cab = filas(QStringLiteral("SELECT CBU_ALIAS, CodCpteAfip, NOMBRE FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    // Without a CBU the column must be an empty text and not null. The text comparison alone does
    // not tell the two apart, hence the second check.
    EXPECT_EQ(cab[0].value(QStringLiteral("CBU_ALIAS")).textoNoNulo(), u"");
    EXPECT_FALSE(cab[0].value(QStringLiteral("CBU_ALIAS")).esNull());
    EXPECT_EQ(cab[0].value(QStringLiteral("CODCPTEAFIP")).CLng(), 1);
    EXPECT_EQ(cab[0].value(QStringLiteral("NOMBRE")).textoNoNulo(), u"Taller O'Higgins");
    EXPECT_FALSE(HayVentanaMensajes()); // a success hides and drops the window
}

// Puts apostrophes in the customer's document and in the CBU setting, two texts that end up in
// statements, and expects them back character for character.
TEST_F(PreparacionFC, TextosConApostrofesQuedanComoSeEscribieron)
{
    form.DocumentoTipo = QStringLiteral("3");
    form.DocumentoNumero = QStringLiteral("12'345'678");
    form.FNTC = QStringLiteral("FC");
    // As a credit invoice the same FC with letter A is type 201 instead of 1, in the electronic
    // record as well as in the header.
    form.CpteMiPyME = true;
    form.pSistemaDeTransmisionMiPymeFCE = QStringLiteral(" SCA");
    // The blanks at both ends are dropped on storing and the apostrophe inside is kept.
    ajuste("CBU", QStringLiteral(" 0110'599520000001234567 "));
    ADODB::Guion sql;
    QString mensaje;
    AutorizacionFE otorgada;
    grabar(sql, mensaje, otorgada);
    ASSERT_FALSE(sql.isEmpty()) << mensaje.toStdString();
    const auto fe = filas(QStringLiteral("SELECT NRO_DOC, TIPO_CPTE FROM V_MV_CPTE_ELECTRONICOS"));
    ASSERT_EQ(fe.size(), 1);
    EXPECT_EQ(fe[0].value(QStringLiteral("NRO_DOC")).textoNoNulo(), u"12'345'678");
    EXPECT_EQ(fe[0].value(QStringLiteral("TIPO_CPTE")).CLng(), 201);
    const auto cab = filas(QStringLiteral("SELECT CBU_ALIAS, CodCpteAfip FROM V_MV_CPTE"));
    ASSERT_EQ(cab.size(), 1);
    EXPECT_EQ(cab[0].value(QStringLiteral("CBU_ALIAS")).textoNoNulo(), u"0110'599520000001234567");
    EXPECT_EQ(cab[0].value(QStringLiteral("CODCPTEAFIP")).CLng(), 201);
    // The lock is held to the end of the test because det points into srv.operaciones, which the
    // server could otherwise change or reallocate while it is read.
    std::lock_guard<std::mutex> g(srv.m);
    const SoapAFIP::Elemento *det = nullptr;
    // There is no break, so with several CAE requests the last one would be examined.
    for (const auto &op : srv.operaciones)
        if (op.nombre == u"FECAESolicitar")
            det = op.buscar(QStringLiteral("FECAEDetRequest"));
    ASSERT_NE(det, nullptr);
    // This is a sale of goods, which otherwise goes without a payment date; as a credit invoice it
    // sends the form's due date.
    EXPECT_EQ(det->texto_de(QStringLiteral("FchVtoPago")), u"20250430");
}

// The concept follows from the amounts: services alone give 2, services with articles 3, and
// articles alone or nothing at all 1.
TEST_F(PreparacionFC, BienesServiciosYFechas)
{
    // The last row has articles only, like the third, but SAT_Servidor " S " makes it concept 2,
    // so the setting is trimmed and outweighs the amounts.
    const struct {
        int servicios, repuestos;
        const char *satServidor;
        int concepto;
        const char *desde, *vto;
    } casos[] = {
        {50, 0, "", 2, "20250420", "20250430"},
        {50, 50, "", 3, "20250420", "20250430"},
        {0, 50, "", 1, "", ""},
        {0, 0, "", 1, "", ""},
        {0, 50, " S ", 2, "20250420", "20250430"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.concepto);
        t.Servicios = Moneda(k.servicios);
        t.Articulos = Moneda(k.repuestos);
        ajuste("SAT_Servidor", QString::fromLatin1(k.satServidor));
        const clsCpteElect c = armar();
        EXPECT_EQ(c.concepto, k.concepto);
        // The service period starts and ends on the document's own date, and the payment date is
        // the form's due date. Both are empty for concept 1, while the document date is there in
        // all cases.
        EXPECT_EQ(c.fechaComprobante, u"20250420");
        EXPECT_EQ(c.fechaServicioDesde, QLatin1String(k.desde));
        EXPECT_EQ(c.fechaServicioHasta, QLatin1String(k.desde));
        EXPECT_EQ(c.fechaVencimientoPago, QLatin1String(k.vto));
    }
}

// Covers the currency and its rate, the refusal when dollars have no rate, and the customer
// numbers that stand for none.
TEST_F(PreparacionFC, MonedaYDocumentoDelCliente)
{
    // The rate is stored with four decimals and sent with three and a point: 1234,5678 goes out as
    // 1234.568, rounded and not cut.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2, Moneda3) VALUES (?, ?, 3)"),
        {Valor(QDateTime(QDate(2025, 4, 1), QTime(9, 0))),
         Valor(Moneda::desdeTexto(QStringLiteral("1234,5678")))});
    // Positions in the list count from 0 and the form's currency from 1, so position 1, the
    // dollar, is currency "2", and no selection, -1, is "0".
    const struct {
        int posicion;
        bool cotizacionCero;
        const char *id, *cotizacion, *moneda;
    } casos[] = {
        {1, false, "DOL", "1234.568", "2"}, {0, false, "PES", "1.000", "1"}, {2, false, "PES", "1.000", "3"},
        {-1, false, "PES", "1.000", "0"},   {0, true, "PES", "1.000", "1"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.posicion);
        // Must belong to the last case. Pesos do not need the dollar rate and still go out at
        // 1.000, and the zero left in the table is what the refusal below relies on.
        if (k.cotizacionCero)
            db->gCnn().Execute(QStringLiteral("UPDATE TA_COTIZACION SET Moneda2 = 0"));
        form.ListIndexMoneda = k.posicion;
        const clsCpteElect c = armar();
        EXPECT_EQ(c.idMonedaAFIP, QLatin1String(k.id));
        EXPECT_EQ(c.cotizacionMonedaAFIP, QLatin1String(k.cotizacion));
        // Building the request also writes into the form: MonedaCpte is filled there from the
        // position.
        EXPECT_EQ(form.MonedaCpte, QLatin1String(k.moneda));
    }
    // Dollars with no rate held: not sent at 1, the clerk told to load the day's rate.
    form.ListIndexMoneda = 1;
    clsCpteElect sinCotizacion;
    QString mensaje;
    // Called directly and not through armar(), which expects success.
    EXPECT_FALSE(ArmaSolicitudFE(form, sinCotizacion, mensaje));
    EXPECT_TRUE(mensaje.startsWith(QStringLiteral("No hay cotización del dólar para el 20/04/2025")))
        << mensaje.toStdString();
    // Back to pesos, or the missing dollar rate would refuse the requests that follow.
    form.ListIndexMoneda = 0;
    // An empty, blank or zero number is sent as "1"; one with content goes through with its
    // dashes.
    const struct {
        const char *numero, *enviado;
    } documentos[] = {{"", "1"}, {"  ", "1"}, {"0", "1"}, {" 0 ", "1"}, {"20-12345678-6", "20-12345678-6"}};
    for (const auto &d : documentos) {
        form.DocumentoNumero = QString::fromLatin1(d.numero);
        EXPECT_EQ(armar().nroDocCliente, QLatin1String(d.enviado)) << d.numero;
    }
}

TEST_F(PreparacionFC, BasesDeIvaYRecargo)
{
    // VAT 1 keeps SetUp's 21 at 21 %. In the first row 21 / 10.5 % = 200 and 100 + 200 makes the
    // net 300, so base 1 stands. In the second, 150 falls short of 300 and base 1 is worked back
    // from its VAT: 21 / 21 % = 100.
    const struct {
        const char *tasaRec;
        int ivaRec;
        int neto, base1;
        const char *base4, *base1Final;
    } casos[] = {
        // 21 of surcharge VAT at 10.5 %: a base of 200 in slot 4; the bases add up.
        {"10,50", 21, 300, 100, "200", "100"},
        // A rate text "0": slot 4 stays empty and the bases are off: base 1 from VAT 1.
        {"0", 21, 300, 150, "0", "100"},
        // Off by a cent at most: base 1 stays.
        {"", 0, 100, 100, "0", "100"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.tasaRec);
        // The rate is converted from text with a decimal comma, so the cases start from the forms
        // "10,50", "0" and empty.
        t.IvaRecargo.Alicuota = ToziJix2::TextoAImporte(QString::fromLatin1(k.tasaRec));
        t.IvaRecargo.Importe = Moneda(k.ivaRec);
        t.NetoGravado = Moneda(k.neto);
        t.NetoGravadoTasa[0] = Moneda(k.base1);
        const clsCpteElect c = armar();
        EXPECT_EQ(c.importeNetoGravadoBI4, Moneda::desdeTexto(QString::fromLatin1(k.base4)));
        // base4 is a const char pointer; comparing it with a std::string compares the characters,
        // where == between two pointers would compare addresses.
        EXPECT_EQ(c.importeIva4, k.base4 == std::string("0") ? Moneda() : Moneda(k.ivaRec));
        EXPECT_EQ(c.AlicIva4,
                  k.base4 == std::string("0") ? Moneda() : Moneda::desdeTexto(QStringLiteral("10,5")));
        EXPECT_EQ(c.importeNetoGravadoBI1, Moneda::desdeTexto(QString::fromLatin1(k.base1Final)));
        // In the second row the request's base 1 becomes 100 while the form's stays at 150: the
        // correction belongs to the request and must not alter the document being saved.
        EXPECT_EQ(t.NetoGravadoTasa[0], Moneda(k.base1)) << "the document's totals are left alone";
        EXPECT_EQ(c.AlicIva1, Moneda(21));
        EXPECT_EQ(c.importeIva1, Moneda(21));
    }
}

// The note names its invoice by key. Branch, number and type come from the key itself and the date
// from the stored document.
TEST_F(PreparacionFC, NotaAplicadaAUnaFacturaGuardada)
{
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA) VALUES "
                       "('FC', '000200000007A', 0, ?)"),
        {Valor(QDateTime(QDate(2025, 3, 15), QTime(0, 0)))});
    form.FNTC = QStringLiteral("NC");
    // The second key is not in the table, yet 000200000008A still yields 0002 and 00000008; what
    // is missing is the date. With no key all four fields stay empty.
    const struct {
        const char *aplicado, *sucursal, *numero, *fecha;
    } casos[] = {
        {"000200000007A", "0002", "00000007", "20250315"},
        {"000200000008A", "0002", "00000008", ""},
        {"", "", "", ""},
    };
    for (const auto &k : casos) {
        form.IdComprobanteAplicado = QString::fromLatin1(k.aplicado);
        const clsCpteElect c = armar();
        EXPECT_EQ(c.TCAplicacion, QLatin1String(*k.aplicado ? "FC" : "")) << k.aplicado;
        EXPECT_EQ(c.SucursalAplicacion, QLatin1String(k.sucursal)) << k.aplicado;
        EXPECT_EQ(c.NumeroAplicacion, QLatin1String(k.numero)) << k.aplicado;
        EXPECT_EQ(c.FechaAplicacion, QLatin1String(k.fecha)) << k.aplicado;
    }
    // The key is bound: a hostile key finds nothing and changes nothing.
    EXPECT_EQ(ObtieneFechaComprobanteYYYYMMDD(QStringLiteral("FC' OR '1'='1"), QStringLiteral("2"),
                                              QStringLiteral("7"), QStringLiteral("A")),
              u"");
    // Branch "2" and number "7" find the row stored under 000200000007A, so both are padded with
    // zeros, to four and eight digits, before the search.
    EXPECT_EQ(ObtieneFechaComprobanteYYYYMMDD(QStringLiteral("FC"), QStringLiteral("2"), QStringLiteral("7"),
                                              QStringLiteral("A")),
              u"20250315");
}

// Whatever the cause, a refused save must give an empty script and a message, and must leave the
// three tables empty.
TEST_F(PreparacionFC, RechazosSinNadaGuardado)
{
    // Each case spoils one thing. QDate(2025, 2, 31) is an invalid date and QDate() a null one;
    // these and the number with an apostrophe are refused before a CAE is asked for, which the
    // flag records.
    const struct {
        const char *nombre;
        std::function<void()> preparar;
        bool llamaAlServicio;
    } casos[] = {
        {"rechazado", [this] { respuestaCae = RechazoPreparacion; }, true},
        {"fecha que no es fecha", [this] { form.Fecha = QDate(2025, 2, 31); }, false},
        {"fecha vacía", [this] { form.Fecha = QDate(); }, false},
        {"número con texto", [this] { form.Numero = QStringLiteral("0000004'"); }, false},
        {"silencio pasado el límite", [this] { demora = std::chrono::milliseconds(2500); }, true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Restores what an earlier case may have spoiled, so that a refusal has the one cause its
        // case names.
        respuestaCae = CaePreparacion;
        demora = {};
        form.Fecha = QDate(2025, 4, 20);
        form.Numero = QStringLiteral("00000042");
        k.preparar();
        const int antes = pedidosCae();
        ADODB::Guion sql;
        QString mensaje;
        AutorizacionFE otorgada;
        // The client waits 1500 ms and the last case holds the answer for 2500, so the limit runs
        // out while the server is still silent.
        grabar(sql, mensaje, otorgada, std::chrono::milliseconds(1500));
        // Frees a server still waiting out its delay, as the client has already returned.
        silencio.soltar();
        EXPECT_TRUE(sql.isEmpty());
        EXPECT_FALSE(mensaje.isEmpty());
        EXPECT_TRUE(otorgada.Cae.isEmpty());
        // Compares against the count taken before this case. In the silent case the request did
        // arrive, so it counts although no answer was read in time.
        EXPECT_EQ(pedidosCae() > antes, k.llamaAlServicio);
        // documentoEscrito() had already written the header and entries inside the transaction, so
        // zero rows here prove the rollback and not just that the script was empty.
        EXPECT_EQ(cantidadDe("V_MV_CPTE"), 0);
        EXPECT_EQ(cantidadDe("MV_ASIENTOS"), 0);
        EXPECT_EQ(cantidadDe("V_MV_CPTE_ELECTRONICOS"), 0);
        // The caller's message and the window must carry the same text, the window with its error
        // prefix.
        EXPECT_TRUE(VentanaMensajes().Texto().contains(QStringLiteral("* ERROR: ") + mensaje));
        EXPECT_TRUE(VentanaMensajes().CerrarVisible());
        DescargaVentanaMensajes();
    }
}

// An empty script is not by itself a refusal: here there was nothing to ask, and the message is
// left exactly as the caller had it.
TEST_F(PreparacionFC, SinTipoElectronicoNoSePideNada)
{
    form.CpteElectronico = false;
    ADODB::Guion sql;
    QString mensaje = QStringLiteral("sin tocar");
    AutorizacionFE otorgada;
    PreparaFCElectronica(form, sql, mensaje, otorgada, std::chrono::seconds(5));
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_EQ(mensaje, u"sin tocar");
    EXPECT_EQ(pedidosCae(), 0);
}

// Checks the file line by line: what is written, who may read it, how a line is found again and
// what happens when it cannot be written.
TEST_F(PreparacionFC, RegistroDeAutorizacionesOtorgadasSoloCrece)
{
    const QString ruta = ArchivoAutorizacionesOtorgadas();
    EXPECT_TRUE(ruta.startsWith(m_carpeta.filePath(QStringLiteral("datos"))));
    // The values follow the order of the struct's members. The line in the file has its own order,
    // with the CUIT first and the CAE at index 10.
    AutorizacionFE a{QStringLiteral("FC"),
                     QStringLiteral("000200000042A"),
                     QStringLiteral("75123456789012"),
                     QStringLiteral("20250430"),
                     QStringLiteral("20123456786"),
                     QStringLiteral("1"),
                     QStringLiteral("0002"),
                     QStringLiteral("00000042"),
                     QStringLiteral("20250420"),
                     QStringLiteral("121.00"),
                     QStringLiteral("PES"),
                     QStringLiteral("80 30712345671"),
                     QString()};
    RegistraAutorizacionOtorgada(a);
    // A field that would split the line (an agency's answer is not trusted) becomes blanks.
    AutorizacionFE b = a;
    b.TC = QStringLiteral("NC");
    // The tab, the carriage return and the line feed become one blank each, so the expected text
    // has one blank after 7512 and two after 3456. Left in, they would shift the fields or start a
    // false line.
    b.Cae = QStringLiteral("7512\t3456\r\n789099");
    RegistraAutorizacionOtorgada(b);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Two calls give two lines: the second is added after the first and does not replace it.
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(
        lineas[0].startsWith(QStringLiteral("20123456786\tFC\t000200000042A\t1\t0002\t00000042\t20250420\t"
                                            "121.00\tPES\t80 30712345671\t75123456789012\t20250430\t")));
    EXPECT_EQ(lineas[1].split(u'\t').value(10), QStringLiteral("7512 3456  789099"));
    // The file must give no access at all to group and others, so the masked permissions have to
    // be empty.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                 QFileDevice::WriteGroup),
              QFileDevice::Permissions());

    // Found by every field but the code; any other field that differs is another document.
    AutorizacionFE buscado = a;
    buscado.Cae.clear();
    buscado.VtoCae.clear();
    // The second line shares all the fields varied below and differs in TC and CAE, so getting the
    // first line's code back shows that the right one was picked.
    const auto hallada = BuscaAutorizacionOtorgada(buscado);
    ASSERT_TRUE(hallada);
    EXPECT_EQ(hallada->Cae, a.Cae);
    EXPECT_EQ(hallada->VtoCae, a.VtoCae);
    // Goes through the fields by pointer to member and adds a 9 to one at a time on a fresh copy,
    // so a miss can be blamed on that field alone.
    for (QString AutorizacionFE::*campo :
         {&AutorizacionFE::Cuit, &AutorizacionFE::TipoCbte, &AutorizacionFE::Sucursal,
          &AutorizacionFE::Numero, &AutorizacionFE::Fecha, &AutorizacionFE::Total, &AutorizacionFE::Moneda,
          &AutorizacionFE::Receptor}) {
        AutorizacionFE otro = buscado;
        otro.*campo += u'9';
        EXPECT_FALSE(BuscaAutorizacionOtorgada(otro)) << (otro.*campo).toStdString();
    }

    // A folder that cannot hold the file: the failure is raised, never passed over.
    ToziJix2::FijarCarpetaTrabajo(m_carpeta.filePath(QStringLiteral("no/existe")));
    EXPECT_THROW(RegistraAutorizacionOtorgada(a), ErrorVB);
}

// Plays out a sale that was granted and lost: it is listed as pending, announced, taken from the
// record when entered again, and then no longer pending.
TEST_F(PreparacionFC, UnaAutorizacionRegistradaSeTomaSinPreguntarYSeAvisaSiFalta)
{
    // The agency granted 42 to this very sale and the save did not end (the record kept it).
    ADODB::Guion sql;
    QString mensaje;
    AutorizacionFE otorgada = otorgadaSinGrabar();
    // The record keeps normalised values: the customer as the agency's type 80 and the number
    // without dashes, the total with two decimals and a point.
    EXPECT_EQ(otorgada.Cuit, u"20123456786");
    EXPECT_EQ(otorgada.Receptor, u"80 30712345671");
    EXPECT_EQ(otorgada.Total, u"121.00");
    const QList<AutorizacionFE> pendientes = AutorizacionesSinComprobante();
    ASSERT_EQ(pendientes.size(), 1);
    EXPECT_EQ(pendientes[0].IdComprobante, u"000200000042A");

    // Told once per start, naming the voucher.
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        AvisaAutorizacionesPendientes();
        AvisaAutorizacionesPendientes();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(
            dialogos->vistos()[0].texto.contains(QStringLiteral("FC 0002-00000042 A del 20/04/2025")));
        EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("75123456789012")));
    }

    // The sale entered again takes the recorded code: the agency is not asked.
    respuestaCae = RechazoPreparacion;
    const int antes = pedidosCae();
    grabar(sql, mensaje, otorgada);
    ASSERT_FALSE(sql.isEmpty()) << mensaje.toStdString();
    EXPECT_EQ(pedidosCae(), antes);
    EXPECT_EQ(otorgada.Cae, u"75123456789012");
    // The save has stored the voucher, and that alone takes the line off the pending list, since
    // the record itself is not cut.
    EXPECT_TRUE(AutorizacionesSinComprobante().isEmpty());

    // The same key with another total is another sale: asked for.
    t.NetoNoGravado = Moneda(1);
    t.Total = Moneda(122);
    form.Numero = QStringLiteral("00000042");
    // Called without grabar() because the document's rows are already stored. The answer is still
    // the refusal; what counts is that a request was made.
    PreparaFCElectronica(form, sql, mensaje, otorgada, std::chrono::seconds(30));
    EXPECT_EQ(pedidosCae(), antes + 1);
}

// Companies can share a CUIT across databases, so a line also names the database it was granted
// for, and one of another database is neither announced nor used.
TEST_F(PreparacionFC, UnaAutorizacionDeOtraBaseDeLaMismaEmpresaNoSeAvisaNiSeToma)
{
    // Granted for this database and never stored: the line names it.
    const AutorizacionFE otorgada = otorgadaSinGrabar();
    QFile f(ArchivoAutorizacionesOtorgadas());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList campos = QString::fromUtf8(f.readAll()).trimmed().split(u'\t');
    f.close();
    // The database is the last of 14 fields; the cases below rebuild the line from the first 13.
    ASSERT_EQ(campos.size(), 14);
    EXPECT_EQ(campos.last(), BaseDeDatosActual());
    // The name goes into a plain text file, so it must not contain the password part of a
    // connection string.
    EXPECT_FALSE(BaseDeDatosActual().contains(QStringLiteral("Pwd"), Qt::CaseInsensitive));
    AutorizacionFE buscado = otorgada;
    buscado.Cae.clear();
    buscado.VtoCae.clear();

    // The same line as another company database with the same CUIT (another file, another server
    // schema) recorded it, as one written before lines named their database, and as this one's.
    const struct {
        const char *caso;
        QStringList linea;
        bool deEstaBase;
    } casos[] = {
        {"otra base", campos.mid(0, 13) << QStringLiteral("sqlite:/otra/carpeta/demo.db"), false},
        {"otro esquema", campos.mid(0, 13) << BaseDeDatosActual() + QStringLiteral("x"), false},
        {"sin base", campos.mid(0, 13), true},
        {"esta base", campos, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Truncating leaves the case's line as the sole content of the record, so a result of 1 or
        // 0 speaks for that line.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((c.linea.join(u'\t') + u'\n').toUtf8());
        f.close();
        // The pending list and the search must agree: a line that is not announced must not be
        // taken for a new sale either.
        EXPECT_EQ(AutorizacionesSinComprobante().size(), c.deEstaBase ? 1 : 0);
        EXPECT_EQ(BuscaAutorizacionOtorgada(buscado).has_value(), c.deEstaBase);
    }
}

} // namespace
