// The agency's QR code of a voucher against the CAE request that authorised it: the voucher is
// authorised by the loopback agency from the document's values as the sale typed them, the print
// work's row is made for the saved document, and the code read back from its PNG (zbar) names what
// the request sent, field by field.
#include "einvoice/factura_prueba.h"
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/ventana_mensajes.h"
#include "output/instalar_ui.h"
#include "output/printwork/codigos_afip.h"
#include "output/printwork/genera_auxiliar.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "support/impresion_prueba.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"

#include <gtest/gtest.h>
#include <QJsonObject>

namespace {

using namespace ModFacturacionElectronica;

class QRDelCAE : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        srv.wsfe = [](const SoapAFIP::Elemento &op) -> std::string {
            if (op.nombre == u"FEDummy")
                return "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
                       "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";
            if (op.nombre == u"FECompUltimoAutorizado")
                return "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><CbteNro>41</CbteNro>"
                       "</FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
            if (op.nombre == u"FECAESolicitar")
                return "<FECAESolicitarResponse><FECAESolicitarResult><FeCabResp><Resultado>A</Resultado>"
                       "</FeCabResp><FeDetResp><FECAEDetResponse><Resultado>A</Resultado><CAE>75123456789012"
                       "</CAE><CAEFchVto>20250430</CAEFchVto></FECAEDetResponse></FeDetResp>"
                       "</FECAESolicitarResult></FECAESolicitarResponse>";
            return "FAULT:operacion desconocida";
        };
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES "
                                          "('1', 'C.U.I.T.'), ('3', 'DNI')"));
        OutputUi::instalar();
        ModGlobal::gSeccionIni = QStringLiteral("PUESTO1|CAJERO");
        ToziJix2::FijarCarpetaInformes(m_informes.path());
    }
    void TearDown() override
    {
        ToziJix2::FijarCarpetaInformes(QString());
        DescargaVentanaMensajes();
        ConServicioAFIP::TearDown();
    }
    // The voucher of the last CAE request the agency received.
    std::optional<SoapAFIP::Elemento> enviado()
    {
        std::lock_guard<std::mutex> g(srv.m);
        for (qsizetype i = srv.operaciones.size() - 1; i >= 0; --i)
            if (srv.operaciones[i].nombre == u"FECAESolicitar")
                return srv.operaciones[i];
        return std::nullopt;
    }

    QTemporaryDir m_informes;
};

// A voucher B as the sale typed it: the customer's document type and number, the currency (the
// system's code) and the rate the document was saved with.
struct Venta {
    const char *caso;
    const char *tipoDoc, *numeroDoc;
    const char *moneda;
    double cotizacion;
};

TEST_F(QRDelCAE, ElCodigoNombraLoQueElPedidoEnvio)
{
    const Venta ventas[] = {
        {"consumidor final sin documento", "3", "", "1", 1},
        {"DNI tipeado con puntos", "3", "20.123.456", "1", 1},
        {"en dólares", "1", "30-71234567-1", "2", 1050.257},
    };
    for (const Venta &v : ventas) {
        SCOPED_TRACE(v.caso);
        {
            std::lock_guard<std::mutex> g(srv.m);
            srv.operaciones.clear();
        }
        db->gCnn().Execute(QStringLiteral("DELETE FROM V_MV_CPTE"));
        db->gCnn().Execute(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS"));
        const bool dolar = QLatin1String(v.moneda) == u"2";
        // The request as the sale's preparation fills it from the document.
        clsCpteElect c = prueba::facturaDePrueba();
        c.Letra = QStringLiteral("B");
        c.tipoDocCliente = QString::fromLatin1(v.tipoDoc);
        c.nroDocCliente = PrintWork::NumeroDocumentoCliente(QString::fromLatin1(v.numeroDoc));
        c.idMonedaAFIP = dolar ? QStringLiteral("DOL") : QStringLiteral("PES");
        c.cotizacionMonedaAFIP = dolar
                                     ? ModGlobal::FmtMonedaPunto(Valor(Moneda::desdeDouble(v.cotizacion)), 3)
                                     : QStringLiteral("1.000");
        const ResCpteEleC r = SolicitaCAE(c, QStringLiteral("   1"), false, LimiteSolicitud);
        ASSERT_TRUE(r.success) << r.Mensaje.toStdString();
        const std::optional<SoapAFIP::Elemento> pedido = enviado();
        ASSERT_TRUE(pedido);
        const SoapAFIP::Elemento *det = pedido->buscar(QStringLiteral("FECAEDetRequest"));
        ASSERT_NE(det, nullptr);

        // The saved document, as typed, with the CAE the agency granted.
        const QString id = QStringLiteral("000200000042B");
        db->gCnn().Execute(
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, FECHA, MONEDA, "
                "COTIZACION, DOCUMENTOTIPO, DOCUMENTONUMERO) VALUES ('FC', ?, 0, ?, ?, ?, ?, ?, ?)"),
            {Valor(id), Valor(c.importeTotal), Valor(QDate(2025, 4, 20)),
             Valor(QString::fromLatin1(v.moneda)), Valor(Moneda::desdeDouble(v.cotizacion)),
             Valor(QString::fromLatin1(v.tipoDoc)), Valor(QString::fromLatin1(v.numeroDoc))});
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE) VALUES ('FC', ?, ?)"),
            {Valor(id), Valor(r.Cae)});
        PrintWork::PedidoImpresion p = ImpresionPrueba::unDocumento(QStringLiteral("FC"), id);
        PrintWork::GeneracionAuxiliar run(*db);
        ASSERT_TRUE(run.Correr(p));
        const auto filas = this->filas(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR"));
        ASSERT_EQ(filas.size(), 1);
        const Valor png = filas[0][QStringLiteral("QR_AFIP")];
        const auto *bytes = std::get_if<QByteArray>(&png.dato());
        ASSERT_NE(bytes, nullptr);
        const QJsonObject qr = PdfPrueba::jsonQR(PdfPrueba::leeQR(*bytes));
        ASSERT_FALSE(qr.isEmpty());

        // Every value the request sent, with the type the agency publishes.
        const auto numero = [&](const char *clave) {
            const QJsonValue j = qr.value(QLatin1String(clave));
            EXPECT_TRUE(j.isDouble()) << clave << " is not a number";
            return j;
        };
        const auto campo = [&](const char *clave) { return det->texto_de(QString::fromLatin1(clave)); };
        EXPECT_EQ(QString::number(numero("tipoDocRec").toInteger()), campo("DocTipo"));
        EXPECT_EQ(QString::number(numero("nroDocRec").toInteger()), campo("DocNro"));
        EXPECT_EQ(qr.value(QLatin1String("moneda")).toString(), campo("MonId"));
        EXPECT_DOUBLE_EQ(numero("ctz").toDouble(), campo("MonCotiz").toDouble());
        EXPECT_DOUBLE_EQ(numero("importe").toDouble(), campo("ImpTotal").toDouble());
        EXPECT_EQ(QString::number(numero("nroCmp").toInteger()), campo("CbteDesde"));
        EXPECT_EQ(QString::number(numero("tipoCmp").toInteger()),
                  pedido->texto_de(QStringLiteral("CbteTipo")));
        EXPECT_EQ(QString::number(numero("ptoVta").toInteger()), pedido->texto_de(QStringLiteral("PtoVta")));
        EXPECT_EQ(qr.value(QLatin1String("fecha")).toString().remove(u'-'), campo("CbteFch"));
        EXPECT_EQ(QString::number(numero("codAut").toInteger()), r.Cae);
        EXPECT_EQ(QString::number(numero("cuit").toInteger()), pedido->texto_de(QStringLiteral("Cuit")));
    }
}

} // namespace
