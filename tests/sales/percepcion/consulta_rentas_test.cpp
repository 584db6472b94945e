// The rate query of the sales header against a loopback HTTPS peer that records what it receives:
// the request's parts as a standard multipart reader takes them apart, the answers the perception check
// reads, a peer that never answers, and the requests that must not leave (no address, plain http, a
// certificate of another authority, a value holding the boundary). The settings live in the settings table of
// the run's engine. The waiting window on its own at the end.
#include "sales/percepcion/consulta_rentas.h"

#include "document/totales/modglobal_percepcion.h"
#include "platform/errorvb.h"
#include "platform/secretos/secretos.h"
#include "sales/formulario/frmstatuspeticionrentas.h"
#include "sales/percepcion/peer_rentas.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <map>
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

using prueba::CertificadosPrueba;
using prueba::PeerRentas;

// The TCP connections to or from the port that are still established (IPv4 loopback).
int conexionesAbiertas(int puerto)
{
    QFile f(QStringLiteral("/proc/net/tcp"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray hex = QByteArray::number(puerto, 16).toUpper().rightJustified(4, '0');
    int n = 0;
    for (const QByteArray &linea : f.readAll().split('\n')) {
        const QList<QByteArray> c = linea.simplified().split(' ');
        if (c.size() > 3 && c[3] == "01" && (c[1].endsWith(':' + hex) || c[2].endsWith(':' + hex)))
            ++n;
    }
    return n;
}

const QByteArray RespuestaAlicuota =
    "<?xml version=\"1.0\"?><RESPUESTA><numeroComprobante>88</numeroComprobante>"
    "<contribuyentes><contribuyente><alicuotaPercepcion>2.50</alicuotaPercepcion></contribuyente>"
    "</contribuyentes></RESPUESTA>";

class ConsultaRentasTest : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        Secretos::crearClaveInstalacion();
        ModGlobal::gAlicuotaPercepcionIB.clear();
        ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota(
            ModIIBBRetPercOnLine::EnviadorRentas(CertificadosPrueba::get().ca));
        f.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        campo(QStringLiteral("CUENTA"), QStringLiteral("C1"));
        campo(QStringLiteral("SUCURSAL"), QStringLiteral("   4"));
        campo(QStringLiteral("Fecha"), QStringLiteral("10/02/2024"));
        ajuste(QStringLiteral("PuntoVentaRentas"), QStringLiteral("4"));
        ajuste(QStringLiteral("UsaIIBBRetPercOnLine"), QStringLiteral("SI"));
        filas[QStringLiteral("RETIBR_IdRetencion")] = QStringLiteral("ORD");
        filas[QStringLiteral("RETIBR_IdRetencionOnLine")] = QStringLiteral("ONL");
        filas[QStringLiteral("NUMERO_DOCUMENTO")] = QStringLiteral(" 20-12345678-6 ");
        ModIIBBRetPercOnLine::GuardaCredencialesRentas(QStringLiteral("usuario"), QStringLiteral("clave"));
    }
    void TearDown() override
    {
        ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota({});
        ModGlobal::gAlicuotaPercepcionIB.clear();
        ConAjustes::TearDown();
    }
    static void ajuste(const QString &clave, const QString &valor)
    {
        ModGlobal::GrabaDfg(clave, Valor(valor));
    }
    void campo(const QString &nombre, const QString &texto)
    {
        f.txtfields[std::size_t(f.IndiceCampo(nombre))].Text = texto;
    }
    // The perception check of the header with the settings of the table, the customer's columns
    // from `filas` and the program's waiting window.
    void verificar()
    {
        Ventas::VerificadorPercepcion::Servicios s;
        s.DatosTabla = [this](const QString &, const QString &, const QString &columna, const QString &) {
            const auto it = filas.find(columna);
            return it == filas.end() ? QString() : it->second;
        };
        s.EsAgenteRetPerc = [] { return true; };
        s.StatusPeticionRentas = [this]() -> std::unique_ptr<Ventas::frmStatusPeticionRentas> {
            auto w = std::make_unique<Ventas::VentanaStatusRentas>(QString());
            ventana = w.get();
            return w;
        };
        Ventas::VerificadorPercepcion v(s);
        v.VerificaAlicPerc(f);
    }

    Ventas::EstadoVentas f;
    std::map<QString, QString> filas;
    DialogosDePrueba dialogos;
    QPointer<Ventas::VentanaStatusRentas> ventana;
};

TEST_F(ConsultaRentasTest, ElServicioRecibeElCuerpoExactoYDaLaAlicuota)
{
    PeerRentas peer;
    peer.respuesta = RespuestaAlicuota.toStdString();
    ajuste(QStringLiteral("URLRentas"), peer.url());
    // Characters of the code page go as its single bytes; markup, quotes and line breaks as they are.
    ModIIBBRetPercOnLine::GuardaCredencialesRentas(QStringLiteral("peña"), QStringLiteral("a&b\"c'\r\nd<e>"));
    verificar();

    const auto r = peer.lista();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].metodo, "POST");
    EXPECT_EQ(r[0].tipo, "multipart/form-data; boundary=---------------------------7d74e718a0548");
    const QByteArray documento =
        "<?xml version=\"1.0\" "
        "encoding=\"windows-1252\"?><CONSULTA-ALICUOTA><fechaDesde>20240201</fechaDesde>"
        "<fechaHasta>20240229</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes>"
        "<contribuyentes class=\"list\"><contribuyente><cuitContribuyente>20123456786</cuitContribuyente>"
        "</contribuyente></contribuyentes></CONSULTA-ALICUOTA>";
    const QByteArray md5 = QCryptographicHash::hash(documento, QCryptographicHash::Md5).toHex();
    const QByteArray esperado =
        "-----------------------------7d74e718a0548\r\n"
        "Content-Disposition: form-data; name=\"user\"\r\n"
        "\r\n"
        "pe\xf1"
        "a\r\n"
        "-----------------------------7d74e718a0548\r\n"
        "Content-Disposition: form-data; name=\"password\"\r\n"
        "\r\n"
        "a&b\"c'\r\nd<e>\r\n"
        "-----------------------------7d74e718a0548\r\n"
        "Content-Disposition: form-data; name=\"file\"; filename=\"DFEServicioConsulta_" +
        md5 +
        ".xml\"\r\n"
        "Content-Type: text/xml\r\n"
        "\r\n" +
        documento +
        "\r\n"
        "-----------------------------7d74e718a0548--\r\n";
    // The body sent, byte for byte, and its parts as a standard multipart reader takes them apart.
    EXPECT_EQ(ModIIBBRetPercOnLine::CuerpoConsulta(QStringLiteral("peña"), QStringLiteral("a&b\"c'\r\nd<e>"),
                                                   QString::fromLatin1(documento)),
              esperado);
    EXPECT_EQ(r[0].usuario, "pe\xf1"
                            "a");
    EXPECT_EQ(r[0].clave, "a&b\"c'\r\nd<e>");
    EXPECT_EQ(r[0].archivo.filename, "DFEServicioConsulta_" + md5.toStdString() + ".xml");
    EXPECT_EQ(r[0].archivo.content_type, "text/xml");
    EXPECT_EQ(QByteArray::fromStdString(r[0].archivo.content), documento);
    EXPECT_EQ(ModGlobal::gAlicuotaPercepcionIB, QStringLiteral("2,5"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(ventana.isNull()); // the waiting window went with the answer
}

// The rate as the service writes it, read by the check the sales header runs.
TEST_F(ConsultaRentasTest, LaAlicuotaDeLaRespuestaConComaOPunto)
{
    PeerRentas peer;
    ajuste(QStringLiteral("URLRentas"), peer.url());
    const std::pair<const char *, const char *> casos[] = {
        {"3,00", "3"}, {"2.50", "2,5"}, {" 1,75 ", "1,75"}, {"0,00", "0"}};
    for (const auto &[escrita, leida] : casos) {
        SCOPED_TRACE(escrita);
        ModGlobal::gAlicuotaPercepcionIB.clear();
        peer.respuesta =
            std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RESPUESTA>"
                        "<numeroComprobante>88</numeroComprobante><contribuyentes><contribuyente>"
                        "<alicuotaPercepcion>") +
            escrita + "</alicuotaPercepcion></contribuyente></contribuyentes></RESPUESTA>";
        verificar();
        EXPECT_EQ(ModGlobal::gAlicuotaPercepcionIB, QString::fromLatin1(leida));
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
}

TEST_F(ConsultaRentasTest, ElNombreDelArchivoSigueAlDocumento)
{
    using ModIIBBRetPercOnLine::DocumentoConsulta;
    using ModIIBBRetPercOnLine::NombreArchivoConsulta;
    const QString a = DocumentoConsulta(QStringLiteral("20240301"), QStringLiteral("20240331"),
                                        QStringLiteral("99999999999"));
    const QString b = DocumentoConsulta(QStringLiteral("20240301"), QStringLiteral("20240331"),
                                        QStringLiteral("99999999998"));
    EXPECT_EQ(
        NombreArchivoConsulta(a),
        QStringLiteral("DFEServicioConsulta_") +
            QString::fromLatin1(QCryptographicHash::hash(a.toLatin1(), QCryptographicHash::Md5).toHex()) +
            QStringLiteral(".xml"));
    EXPECT_NE(NombreArchivoConsulta(a), NombreArchivoConsulta(b));
    // The CUIT as the service reads it: its separators dropped, whatever the operator typed.
    const std::pair<const char *, const char *> cuits[] = {
        {" 20.123.456 78-6 ", "20123456786"}, {"20/12345678/6", "20123456786"}, {"20<b>&1", "20b1"}};
    for (const auto &[tipeado, enviado] : cuits)
        EXPECT_TRUE(
            DocumentoConsulta(QStringLiteral("20240301"), QStringLiteral("20240331"),
                              QString::fromLatin1(tipeado))
                .contains(
                    QStringLiteral("<cuitContribuyente>%1</cuitContribuyente>").arg(QLatin1String(enviado))))
            << tipeado;
}

TEST_F(ConsultaRentasTest, RespuestaDeErrorYCuitConLetras)
{
    PeerRentas peer;
    peer.respuesta = "<RESPUESTA><tipoError>VALIDACION</tipoError><mensajeError>CUIT invalido</mensajeError>"
                     "</RESPUESTA>";
    ajuste(QStringLiteral("URLRentas"), peer.url());
    filas[QStringLiteral("NUMERO_DOCUMENTO")] = QStringLiteral("20-1234 5678-A");
    dialogos->responder(vbOK);
    verificar();
    const auto r = peer.lista();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(QByteArray::fromStdString(r[0].archivo.content)
                    .contains("<cuitContribuyente>2012345678A</cuitContribuyente>"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("VALIDACION\r\nCUIT invalido\r\n\r\nError en la petición, no "
                             "se pudo obtener la alícuota de percepción!!!"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención - Rentas"));
    EXPECT_EQ(ModGlobal::gAlicuotaPercepcionIB, QString());
}

TEST_F(ConsultaRentasTest, SinRespuestaSeCancelaYCierraLaConexion)
{
    PeerRentas peer;
    peer.mudo = true;
    ajuste(QStringLiteral("URLRentas"), peer.url());
    ajuste(QStringLiteral("TiempoEsperaRentas"), QStringLiteral("2"));
    dialogos->responder(vbOK);
    verificar();
    EXPECT_EQ(peer.lista().size(), 1u); // it was there, holding the request
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Sin respuesta\r\n")));
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(conexionesAbiertas(peer.puerto()), 0);
    EXPECT_EQ(ModGlobal::gAlicuotaPercepcionIB, QString());
}

// Requests that must not leave: each raises to the caller before the peer hears of it.
TEST_F(ConsultaRentasTest, PedidosQueNoSalen)
{
    PeerRentas https, http(PeerRentas::Tipo::Http);
    const QString limite = QStringLiteral("---------------------------7d74e718a0548");
    struct CasoRentas {
        const char *nombre;
        QString url, usuario, clave;
        long numero;
        const char *motivo;
    };
    const CasoRentas casos[] = {
        {"sin dirección", QString(), QStringLiteral("u"), QStringLiteral("c"), 440, "URLRentas"},
        {"http en claro", http.url(), QStringLiteral("u"), QStringLiteral("c"), 440, "no es https"},
        {"el separador en la clave", https.url(), QStringLiteral("u"), QStringLiteral("x\r\n--") + limite, 5,
         "separador"},
        {"el separador en el usuario", https.url(), limite + QStringLiteral("--"), QStringLiteral("c"), 5,
         "separador"},
    };
    for (const CasoRentas &c : casos) {
        SCOPED_TRACE(c.nombre);
        ajuste(QStringLiteral("URLRentas"), c.url.isEmpty() ? QStringLiteral(" ") : c.url);
        ModIIBBRetPercOnLine::GuardaCredencialesRentas(c.usuario, c.clave);
        ModIIBBRetPercOnLine::Inet inet;
        QString desde = QStringLiteral("01/02/2024"), hasta = QStringLiteral("29/02/2024"),
                cuit = QStringLiteral("20123456786");
        try {
            ModIIBBRetPercOnLine::EnviaConsultaAlicuota(inet, desde, hasta, cuit);
            ADD_FAILURE() << "sent";
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, c.numero);
            EXPECT_TRUE(e.Description.contains(QLatin1String(c.motivo))) << e.Description.toStdString();
            EXPECT_FALSE(e.Description.contains(limite)) << "the values are not told";
        }
        EXPECT_FALSE(inet.StillExecuting());
    }
    EXPECT_TRUE(https.lista().empty());
    EXPECT_TRUE(http.lista().empty());
}

// A peer whose certificate the authority did not issue gets the handshake and nothing else; the
// operator sees the failure through the check's error road.
TEST_F(ConsultaRentasTest, CertificadoAjenoNoRecibeLaClave)
{
    PeerRentas peer(PeerRentas::Tipo::HttpsAjeno);
    ajuste(QStringLiteral("URLRentas"), peer.url());
    dialogos->responder(vbOK);
    verificar();
    EXPECT_TRUE(peer.lista().empty());
    ASSERT_GE(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral("ERROR440 ")))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("certificado")));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(ModGlobal::gAlicuotaPercepcionIB, QString());
}

// The waiting window: its mode from the electronic-invoice address, the dots and the message box.
TEST(VentanaStatusRentasTest, ModoPuntosYMensajes)
{
    struct CasoModo {
        const char *wsfe;
        bool prueba;
    };
    const CasoModo modos[] = {
        {"https://wswhomo.example/wsfe", true},     {"  https://HOMO.example/wsfe", true},
        {"homologacion.example/wsfe", false}, // "homo" at its first character
        {"https://servicios1.example/wsfe", false}, {"", false},
    };
    for (const CasoModo &c : modos) {
        SCOPED_TRACE(c.wsfe);
        Ventas::VentanaStatusRentas w(QString::fromLatin1(c.wsfe));
        EXPECT_EQ(w.LblModo->text(),
                  c.prueba ? QStringLiteral("AMBIENTE DE PRUEBA") : QStringLiteral("MODO PRODUCCION"));
        EXPECT_EQ(w.palette().color(QPalette::Window), c.prueba ? QColor(Qt::red) : QColor(Qt::white));
    }

    Ventas::VentanaStatusRentas w(QString{});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Enviando Petición"));
    EXPECT_EQ(w.lblMensajeControl->text(), QStringLiteral("..."));
    EXPECT_FALSE(w.cmdCerrar->isVisibleTo(&w));
    EXPECT_EQ(w.Timer1->interval(), 500);
    w.lblMensaje(QStringLiteral("Solicitando Alícuota de IIBB"));
    w.Show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.lblMensajeControl->text(), QStringLiteral("Solicitando Alícuota de IIBB"));
    QStringList puntos{w.lblProgress->text()};
    for (int i = 0; i < 5; ++i) {
        w.Timer1_Timer();
        puntos << w.lblProgress->text();
    }
    EXPECT_EQ(puntos, (QStringList{QString(), QStringLiteral("."), QStringLiteral(".."),
                                   QStringLiteral("..."), QString(), QStringLiteral(".")}));

    for (int i = 1; i <= 40; ++i)
        w.AgregaMensaje(QStringLiteral("línea %1").arg(i));
    EXPECT_TRUE(w.txtDisplay->toPlainText().startsWith(QStringLiteral("línea 1\nlínea 2\n")));
    EXPECT_TRUE(w.txtDisplay->toPlainText().endsWith(QStringLiteral("línea 40\n")));
    QScrollBar *barra = w.txtDisplay->verticalScrollBar();
    EXPECT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
}

} // namespace
