// A sale whose Ingresos Brutos perception rate comes from the province's online rate service: the
// demo company a perception agent, its settings pointed at a loopback service, the Buenos Aires
// customer subject to the province's perception with the table's rate of 1,5 %. The invoice typed by
// keys asks the service for the customer's rate; the 3 % it answers is the one the saved invoice
// perceives, and the service got one well-formed request for that customer and the sale's month.
#include "platform/secretos/secretos.h"
#include "recorrido/programa_prueba.h"
#include "sales/percepcion/consulta_rentas.h"
#include "sales/percepcion/peer_rentas.h"
#include "schema/esquema.h"

#include <QCryptographicHash>
#include <QDate>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using namespace recorrido;

// The demo's Buenos Aires customer (La Plata), a monotributista with the CUIT 20-33444555-1.
const QString ClienteBuenosAires = QStringLiteral("C002");

class RecorridoPercepcionRentas : public VentasEnDemo {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(instalacion.isValid());
        prepararPlantillaDemo();
        // The service's password is kept enciphered under this workstation's key.
        Secretos::fijarArchivoClaveInstalacion(instalacion.filePath(QStringLiteral("instalacion.key")));
        Secretos::crearClaveInstalacion();
        peer.respuesta = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RESPUESTA>"
                         "<numeroComprobante>4711</numeroComprobante><contribuyentes><contribuyente>"
                         "<cuitContribuyente>20334445551</cuitContribuyente>"
                         "<alicuotaPercepcion>3,00</alicuotaPercepcion></contribuyente></contribuyentes>"
                         "</RESPUESTA>";
        VentasEnDemo::SetUp();
        // The program's own sender, trusting the loopback service's authority.
        ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota(
            ModIIBBRetPercOnLine::EnviadorRentas(prueba::CertificadosPrueba::get().ca));
    }
    void TearDown() override
    {
        VentasEnDemo::TearDown();
        ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota({});
        Secretos::fijarArchivoClaveInstalacion(QString());
    }
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        const std::pair<const char *, QString> ajustes[] = {
            {"AGENTEDERETENCION", QStringLiteral("SI")},
            {"UsaIIBBRetPercOnLine", QStringLiteral("SI")},
            {"URLRentas", peer.url()},
            {"UserRentas", QStringLiteral("agente-demo")},
            {"PasswordRentas",
             Secretos::cifrar(QStringLiteral("clave-rentas"), Secretos::Ambito::Instalacion)},
        };
        for (const auto &[clave, valor] : ajustes) {
            cn.Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"),
                       {Valor(QString::fromLatin1(clave))});
            cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                      "VALUES ('DATOS', ?, ?, 0)"),
                       {Valor(QString::fromLatin1(clave)), Valor(valor)});
        }
        // The province's perception at the table's rate, no minimum; the customer subject to it,
        // on the company's perception account.
        cn.Execute(QStringLiteral("INSERT INTO V_TA_PERCEPCION (IDPERCEPCION, DESCRIPCION, Percepcion, "
                                  "MinimoNoImponible) VALUES ('   1', 'IIBB PCIA BS AS', 1.5, 0)"));
        cn.Execute(QStringLiteral("UPDATE MA_CUENTASADIC SET RETIBR_IDRetencion = '   1' WHERE CODIGO = ?"),
                   {Valor(ClienteBuenosAires)});
        cn.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('2.1.02', "
                                  "'PERCEPCIONES IIBB A DEPOSITAR')"));
        cn.Execute(QStringLiteral("UPDATE TA_CUENTASIVA SET V_DFI_PERCIB = '2.1.02'"));
    }

    QTemporaryDir instalacion;
    prueba::PeerRentas peer;
};

TEST_F(RecorridoPercepcionRentas, LaAlicuotaDelServicioEsLaQueSePercibe)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteBuenosAires);
    lineaArticulo(1, "1001", 1);
    lineaArticulo(2, "1003", 2);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();

    // 81000 without VAT: 17010 of VAT at 21 % and 2430 of perception at the service's 3 % (the
    // table's 1,5 % would be 1215).
    const Moneda neto(81000), iva(17010), percepcion(2430);
    const QList<Fila> cpte = filas(QStringLiteral(
        "SELECT SUCURSAL, NUMERO, LETRA, NetoGravado, IMPORTE, FECHA FROM V_MV_CPTE WHERE TC = 'FC' AND "
        "CUENTA = 'C002'"));
    ASSERT_EQ(cpte.size(), 1);
    EXPECT_EQ(Moneda::desdeDouble(cpte[0][QStringLiteral("NETOGRAVADO")].CDbl()), neto);
    EXPECT_EQ(Moneda::desdeDouble(cpte[0][QStringLiteral("IMPORTE")].CDbl()), neto + iva + percepcion);
    // The sales VAT book's perception on the entry's header line, and its credit to the perception
    // account.
    QString delAsiento = QStringLiteral("TC = 'FC'");
    for (const char *c : {"SUCURSAL", "NUMERO", "LETRA"})
        delAsiento += QStringLiteral(" AND %1 = %2")
                          .arg(QLatin1String(c), Esquema::literal(cpte[0][QLatin1String(c)].textoNoNulo()));
    EXPECT_EQ(importe(QStringLiteral("SELECT LIVA_RET_IBTOS FROM MV_ASIENTOS WHERE ") + delAsiento +
                      QStringLiteral(" AND LIVA_TOTAL IS NOT NULL")),
              percepcion);
    EXPECT_EQ(saldo(QStringLiteral("2.1.02"), delAsiento), -percepcion);

    // One request, well formed: the service's login, the query document under the name its digest
    // gives, for the customer's CUIT without separators and the month of the sale.
    const auto r = peer.lista();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].metodo, "POST");
    EXPECT_EQ(QByteArray::fromStdString(r[0].tipo), ModIIBBRetPercOnLine::TipoConsulta());
    EXPECT_EQ(r[0].usuario, "agente-demo");
    EXPECT_EQ(r[0].clave, "clave-rentas");
    const QByteArray documento = QByteArray::fromStdString(r[0].archivo.content);
    EXPECT_EQ(r[0].archivo.content_type, "text/xml");
    EXPECT_EQ(r[0].archivo.filename,
              "DFEServicioConsulta_" +
                  QCryptographicHash::hash(documento, QCryptographicHash::Md5).toHex().toStdString() +
                  ".xml");
    QHash<QString, QString> valores;
    QXmlStreamReader xml(documento);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"contribuyentes" &&
            xml.name() != u"contribuyente" && xml.name() != u"CONSULTA-ALICUOTA")
            valores.insert(xml.name().toString(), xml.readElementText());
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const QDate fecha = cpte[0][QStringLiteral("FECHA")].CDate().date();
    const QDate desde(fecha.year(), fecha.month(), 1);
    EXPECT_EQ(valores, (QHash<QString, QString>{
                           {QStringLiteral("fechaDesde"), desde.toString(QStringLiteral("yyyyMMdd"))},
                           {QStringLiteral("fechaHasta"),
                            desde.addMonths(1).addDays(-1).toString(QStringLiteral("yyyyMMdd"))},
                           {QStringLiteral("cantidadContribuyentes"), QStringLiteral("1")},
                           {QStringLiteral("cuitContribuyente"), QStringLiteral("20334445551")},
                       }));
}

} // namespace
