// The product-information client and the older article service's answer, against a loopback HTTPS
// peer under a test authority: requests, answers, downloads, escaping, and the key kept out of
// every text; the settings with the key enciphered on both engines.

#include "articles/maintenance/base_maestra.h"

#include "articles/servidor_base_maestra_prueba.h"
#include "platform/errorvb.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using prueba::AutoridadBaseMaestra;
using prueba::ServidorBaseMaestra;

const QString ClaveBaseMaestra = QStringLiteral("Kx+y/Z9=");

TEST(BaseMaestraDirecciones, EscapadoYNombres)
{
    struct CasoCodificaBM {
        const char *texto;
        bool mas;
        const char *esperado;
    };
    const CasoCodificaBM casos[] = {
        {"http://h/a b", false, "http://h/a%20b"},
        {"http://h/Caf\xc3\xa9", false, "http://h/Caf%E9"},
        {"<>{}|\\^[]\"`%", false, "%3C%3E%7B%7D%7C%5C%5E%5B%5D%22%60%25"},
        {"/p/x?ApiKey=a+b c", true, "/p/x?ApiKey=a%2Bb+c"},
        {"/p/a b#c d", false, "/p/a%20b#c d"},
        {"/p/a&b'c", false, "/p/a&b'c"},
    };
    for (const CasoCodificaBM &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(BaseMaestra::URLEncode(QString::fromUtf8(c.texto), c.mas), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(BaseMaestra::URLDecode(QStringLiteral("a+b%2Bc%E9%zz"), true),
              QStringLiteral("a b+c\u00e9%zz"));
    EXPECT_EQ(BaseMaestra::URLDecode(QStringLiteral("a+b"), false), QStringLiteral("a+b"));
    try {
        BaseMaestra::URLEncode(QString(2049, u'a'), true);
        ADD_FAILURE() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, BaseMaestra::ErrorURLLarga);
        EXPECT_EQ(e.Description, QStringLiteral("URL parameter too long"));
        EXPECT_EQ(e.Source, QStringLiteral("URLUtility.URLEncode"));
    }
    EXPECT_NO_THROW(BaseMaestra::URLEncode(QString(2048, u'a'), true));

    // Path segments: nothing of the text changes the address.
    EXPECT_EQ(BaseMaestra::SegmentoURL(QStringLiteral("La Esquina")), QStringLiteral("La%20Esquina"));
    EXPECT_EQ(BaseMaestra::SegmentoURL(QStringLiteral("Caf\u00e9")), QStringLiteral("Caf%E9"));
    EXPECT_EQ(BaseMaestra::SegmentoURL(QStringLiteral("a/b?c#d&e'f+g%h")),
              QStringLiteral("a%2Fb%3Fc%23d%26e%27f%2Bg%25h"));
    EXPECT_EQ(BaseMaestra::DireccionArticulos(QStringLiteral(" http://h/ws/ "), QStringLiteral(" 77 9/1 ")),
              QStringLiteral("http://h/ws/77%209%2F1"));

    // Remote file names stay inside their folder.
    struct CasoNombreBM {
        const char *nombre;
        const char *seguro;
        const char *imagen; // ArchivoImagenProducto in "/t"
    };
    const CasoNombreBM nombres[] = {
        {"foto.final.png", "foto.final.png", "/t/foto.jpg"},
        {"", "", "/t/.jpg"},
        {"../../x.png", "x.png", "/t/x.jpg"},
        {"..\\..\\x", "x", "/t/x.jpg"},
        {"..", "", "/t/.jpg"},
        {"a\x01"
         "b/",
         "", "/t/.jpg"},
        {"dir/c\x02.d", "c.d", "/t/c.jpg"},
    };
    for (const CasoNombreBM &c : nombres) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(BaseMaestra::NombreArchivoSeguro(QString::fromLatin1(c.nombre)),
                  QString::fromLatin1(c.seguro));
        EXPECT_EQ(BaseMaestra::ArchivoImagenProducto(QStringLiteral("/t"), QString::fromLatin1(c.nombre)),
                  QString::fromLatin1(c.imagen));
    }
}

TEST(BaseMaestraRespuestas, DatosErroresYOfertas)
{
    const QString vacio = QStringLiteral(R"({"data":{"description":"d","prices":[]}})");
    struct CasoRespuestaBM {
        QString cuerpo;
        bool datos;
        QString error; // ErrMessage; "*" the whole body; empty: not checked
    };
    const CasoRespuestaBM casos[] = {
        {QStringLiteral("hola ") + vacio, true, QString()},
        {QStringLiteral(R"({"error":{"message":"x"}} )") + vacio, true, QString()},
        {QStringLiteral(R"({"data" :{"description":"d","prices":[]}})"), false, QStringLiteral("*")},
        {QStringLiteral(R"({ "data":{"description":"d","prices":[]}})"), false, QStringLiteral("*")},
        {QStringLiteral(R"({"DATA":{"description":"d","prices":[]}})"), false, QString()},
        {QStringLiteral(R"({"data":{"description":null,"prices":[]}})"), false, QString()},
        {QStringLiteral(R"({"data":{"description":"d"}})"), false, QString()},
        {QStringLiteral(R"({"data":{"description":"d","prices":null}})"), false, QString()},
        {QStringLiteral(R"({"error":{"message":"Barcode Not Found"}})"), false,
         QStringLiteral("No se ha encontrado el CODIGO de BARRAS en nuestro web service")},
        {QStringLiteral(R"({"error":{"message":"Cuota agotada"}})"), false, QStringLiteral("Cuota agotada")},
        {QStringLiteral(R"({"error":{"message":"  "}})"), false, QStringLiteral("*")},
        {QStringLiteral("<html>basura</html>"), false, QStringLiteral("*")},
        {QStringLiteral(" "), false, QStringLiteral("El servicio no envió ninguna respuesta")},
    };
    for (const CasoRespuestaBM &c : casos) {
        SCOPED_TRACE(c.cuerpo.toStdString());
        BaseMaestra::ClienteProductInfo cli;
        EXPECT_EQ(cli.LeeProductInfo(c.cuerpo), c.datos);
        if (c.datos) {
            EXPECT_TRUE(cli.ErrMessage.isEmpty());
            EXPECT_EQ(cli.Description, QStringLiteral("d"));
        } else {
            EXPECT_FALSE(cli.ErrMessage.isEmpty());
        }
        if (!c.error.isEmpty()) {
            EXPECT_EQ(cli.ErrMessage, c.error == u"*" ? c.cuerpo : c.error);
        }
    }

    // Every member read; null picture names give empty texts; offers in answer order.
    BaseMaestra::ClienteProductInfo cli;
    ASSERT_TRUE(
        cli.LeeProductInfo(QStringLiteral(R"({"data":{"description":"Leche Entera","imageLinkToDownload":null,
        "imageName":null,"descriptionBrand":"La Serenisima","descriptionUnitOfMeasurement":"Litro","prices":[
        {"commerce":"La Esquina","priceDate":"2024-03-07T10:00:00","isAvailable":true,"availableQuantity":12,
         "currentPrice":1234.5678,"url":"https://tienda/1"},
        {"priceDate":"2024-12-31"}]}})")))
        << cli.ErrMessage.toStdString();
    EXPECT_EQ(cli.ImageName, QString());
    EXPECT_EQ(cli.DescriptionBrand, QStringLiteral("La Serenisima"));
    EXPECT_EQ(cli.DescriptionUnitOfMeasurement, QStringLiteral("Litro"));
    ASSERT_EQ(cli.OfertasReferencia.size(), 2u);
    const ArticuloAlta::OfertaReferencia &o = cli.OfertasReferencia[0];
    EXPECT_EQ(o.Comercio, QStringLiteral("La Esquina"));
    EXPECT_EQ(o.Fecha, QDate(2024, 3, 7));
    EXPECT_TRUE(o.Disponible);
    EXPECT_EQ(o.CantidadDisponible, 12);
    EXPECT_EQ(o.Precio, Moneda::desdeInvariante(u"1234.5678"));
    EXPECT_EQ(o.URL, QStringLiteral("https://tienda/1"));
    const ArticuloAlta::OfertaReferencia &p = cli.OfertasReferencia[1];
    EXPECT_EQ(p.Comercio, QString());
    EXPECT_FALSE(p.Disponible);
    EXPECT_EQ(p.CantidadDisponible, 0);
    EXPECT_EQ(p.Precio, Moneda());

    // A required member of an offer null or missing, or a date that is none, fails the request.
    for (const char *oferta :
         {R"({"commerce":null,"priceDate":"2024-01-01"})", R"({"commerce":"a"})",
          R"({"priceDate":"2024-02-30"})", R"({"priceDate":"2024-01-01","isAvailable":null})",
          R"({"priceDate":"2024-01-01","url":null})",
          R"({"priceDate":"2024-01-01","availableQuantity":99999999999})"}) {
        SCOPED_TRACE(oferta);
        BaseMaestra::ClienteProductInfo c;
        EXPECT_FALSE(c.LeeProductInfo(
            QStringLiteral(R"({"data":{"description":"d","prices":[%1]}})").arg(QLatin1String(oferta))));
        EXPECT_FALSE(c.ErrMessage.isEmpty());
    }

    // The older service's answers.
    EXPECT_TRUE(BaseMaestra::LeeRespuestaArticulos(QStringLiteral("[]")).vacia);
    EXPECT_TRUE(BaseMaestra::LeeRespuestaArticulos(QStringLiteral("  ")).vacia);
    const BaseMaestra::RespuestaArticulos r = BaseMaestra::LeeRespuestaArticulos(QStringLiteral(
        R"([{"descripcion":"Yerba [x] 1kg","descRubro":"ALMACEN","descMarca":"M","descUnidad":"U"},
        {"descripcion":"otra"}])"));
    EXPECT_FALSE(r.vacia);
    EXPECT_EQ(r.descripcion, QStringLiteral("Yerba x 1kg"));
    EXPECT_EQ(r.descRubro, QStringLiteral("ALMACEN"));
    EXPECT_EQ(r.descUnidad, QStringLiteral("U"));
    EXPECT_THROW(BaseMaestra::LeeRespuestaArticulos(QStringLiteral("<html>no</html>")), ErrorVB);
}

// A client of the loopback peer.
BaseMaestra::ClienteProductInfo clienteBaseMaestra(const ServidorBaseMaestra &srv)
{
    BaseMaestra::ClienteProductInfo c;
    c.URL_SERVICE = srv.base() + QStringLiteral("/api/v1");
    c.API_KEY = ClaveBaseMaestra;
    c.autoridad = AutoridadBaseMaestra::get().ca;
    c.limite = std::chrono::milliseconds(1500);
    return c;
}

TEST(BaseMaestraCliente, PedidosSobreTlsSinMostrarLaClave)
{
    ServidorBaseMaestra srv;
    std::string respuesta = R"({"data":{"description":"Leche","prices":[]}})";
    int estado = 200;
    srv.fijar([&](const httplib::Request &, httplib::Response &res) {
        res.status = estado;
        res.set_content(respuesta, "application/json");
    });
    BaseMaestra::ClienteProductInfo c = clienteBaseMaestra(srv);
    ASSERT_TRUE(c.GetProductInfo(QStringLiteral("7790001"))) << c.ErrMessage.toStdString();
    EXPECT_EQ(srv.pedidos(),
              QStringList{QStringLiteral("/api/v1/ProductInfo/7790001?ApiKey=") + ClaveBaseMaestra});
    EXPECT_EQ(c.Description, QStringLiteral("Leche"));

    // A bar code goes as one path segment.
    srv.olvidar();
    EXPECT_TRUE(c.GetProductInfo(QStringLiteral("77/../1?x")));
    EXPECT_EQ(srv.pedidos().value(0),
              QStringLiteral("/api/v1/ProductInfo/77%2F..%2F1%3Fx?ApiKey=") + ClaveBaseMaestra);

    estado = 500;
    EXPECT_FALSE(c.GetProductInfo(QStringLiteral("7790001")));
    EXPECT_EQ(c.ErrMessage, QStringLiteral("HTTP Status = 500"));
    EXPECT_EQ(c.Description, QStringLiteral("Leche")); // the last success stays

    // Failures of the transfer: a clear text, never the key.
    estado = 200;
    struct CasoFallaBM {
        const char *nombre;
        std::function<void(BaseMaestra::ClienteProductInfo &)> preparar;
        const char *texto;
    };
    const CasoFallaBM fallas[] = {
        {"silencio",
         [&](BaseMaestra::ClienteProductInfo &) {
             srv.fijar([&](const httplib::Request &, httplib::Response &) { srv.callar(); });
         },
         "no respondió a tiempo"},
        {"corte",
         [&](BaseMaestra::ClienteProductInfo &) {
             srv.fijar(
                 [](const httplib::Request &, httplib::Response &res) { ServidorBaseMaestra::cortar(res); });
         },
         "se cortó"},
        {"grande",
         [&](BaseMaestra::ClienteProductInfo &) {
             srv.fijar([](const httplib::Request &, httplib::Response &res) {
                 res.set_content(std::string(size_t(BaseMaestra::BytesMaximosRespuesta) + 10, 'x'),
                                 "text/plain");
             });
         },
         "bytes admitidos"},
        {"sin autoridad", [&](BaseMaestra::ClienteProductInfo &cli) { cli.autoridad.clear(); },
         "certificado"},
        {"http",
         [&](BaseMaestra::ClienteProductInfo &cli) {
             cli.URL_SERVICE.replace(QStringLiteral("https:"), QStringLiteral("http:"));
         },
         "no es https"},
    };
    for (const CasoFallaBM &f : fallas) {
        SCOPED_TRACE(f.nombre);
        BaseMaestra::ClienteProductInfo cli = clienteBaseMaestra(srv);
        f.preparar(cli);
        EXPECT_FALSE(cli.GetProductInfo(QStringLiteral("7790001")));
        EXPECT_TRUE(cli.ErrMessage.contains(QString::fromUtf8(f.texto))) << cli.ErrMessage.toStdString();
        EXPECT_FALSE(cli.ErrMessage.contains(ClaveBaseMaestra)) << cli.ErrMessage.toStdString();
        EXPECT_FALSE(cli.ErrMessage.contains(QStringLiteral("Kx%2By"))) << cli.ErrMessage.toStdString();
        QString error;
        EXPECT_FALSE(cli.DownloadProductImage(QStringLiteral("1"), QStringLiteral("/nonexistent/x.jpg"),
                                              error, std::nullopt, {}));
        EXPECT_FALSE(error.contains(ClaveBaseMaestra)) << error.toStdString();
        srv.soltar = true; // the silent answer ends
        srv.fijar({});
    }
}

TEST(BaseMaestraCliente, DescargasEIconos)
{
    QTemporaryDir dir;
    ServidorBaseMaestra srv;
    int estado = 200;
    srv.fijar([&](const httplib::Request &, httplib::Response &res) {
        res.status = estado;
        res.set_content("BYTES", "image/png");
    });
    BaseMaestra::ClienteProductInfo c = clienteBaseMaestra(srv);
    const QString archivo = dir.filePath(QStringLiteral("foto.jpg"));
    QString error = QStringLiteral("antes");
    QStringList admitidos;
    const BaseMaestra::Admision siempre = [&](const QString &f) {
        admitidos << f;
        return true;
    };
    ASSERT_TRUE(c.DownloadProductImage(QStringLiteral("7790001"), archivo, error, QString(), siempre));
    EXPECT_TRUE(error.isEmpty());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BYTES"));
    EXPECT_EQ(srv.pedidos().value(0), QStringLiteral("/api/v1/ProductImage/7790001?ApiKey=") +
                                          ClaveBaseMaestra + QStringLiteral("&format=JPG"));
    EXPECT_EQ(admitidos.size(), 1);

    // Without a format the address ends with the key; a refused body leaves no file.
    srv.olvidar();
    const QString otro = dir.filePath(QStringLiteral("otro.jpg"));
    EXPECT_FALSE(c.DownloadProductImage(QStringLiteral("7"), otro, error, std::nullopt,
                                        [](const QString &) { return false; }));
    EXPECT_EQ(srv.pedidos().value(0), QStringLiteral("/api/v1/ProductImage/7?ApiKey=") + ClaveBaseMaestra);
    EXPECT_FALSE(QFileInfo::exists(otro));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("foto.jpg")});
    estado = 404;
    EXPECT_FALSE(c.DownloadProductImage(QStringLiteral("7"), otro, error, std::nullopt, siempre));
    EXPECT_EQ(error, QStringLiteral("HTTP Status: 404"));
    estado = 200;

    // Shop icons: the name as one segment in Windows-1252, the key's "+" as "%2B".
    struct CasoIconoBM {
        const char *comercio;
        const char *segmento;
    };
    const CasoIconoBM iconos[] = {
        {"La Esquina", "La%20Esquina"}, {"Caf\xc3\xa9", "Caf%E9"}, {"a/b?c&d", "a%2Fb%3Fc%26d"}};
    for (const CasoIconoBM &i : iconos) {
        SCOPED_TRACE(i.comercio);
        srv.olvidar();
        const QString icono = dir.filePath(QStringLiteral("i.ico"));
        QFile::remove(icono);
        EXPECT_TRUE(c.TryGetFavIconCommerce(QString::fromUtf8(i.comercio), icono, siempre));
        EXPECT_EQ(srv.pedidos().value(0),
                  QStringLiteral("/api/v1/CommerceFavIcon/%1?ApiKey=Kx%2By/Z9=&format=ICO")
                      .arg(QLatin1String(i.segmento)));
    }
    // An icon file already there, even empty, is used without a request.
    srv.olvidar();
    const QString hay = dir.filePath(QStringLiteral("hay.ico"));
    QFile(hay).open(QIODevice::WriteOnly);
    EXPECT_TRUE(c.TryGetFavIconCommerce(QStringLiteral("X"), hay, siempre));
    EXPECT_TRUE(srv.pedidos().isEmpty());
    // An address over 2048 characters is not sent.
    EXPECT_FALSE(c.DownloadCommerceFavIcon(QString(2100, u'a'), dir.filePath(QStringLiteral("l.ico")), error,
                                           QStringLiteral("ICO"), siempre));
    EXPECT_EQ(error, QStringLiteral("URL parameter too long"));
    EXPECT_TRUE(srv.pedidos().isEmpty());
}

class AjustesBaseMaestra : public prueba::ConEsquema {
protected:
    static void ajuste(const char *clave, const QString &valor)
    {
        ModGlobal::GrabaDfg(QString::fromLatin1(clave), Valor(valor), QString(), false,
                            QStringLiteral("DATOS"), false);
    }
};

TEST_F(AjustesBaseMaestra, ClaveCifradaYAjustes)
{
    // Nothing set: not configured, the default time limit.
    BaseMaestra::ClienteProductInfo c = BaseMaestra::ClienteConfigurado();
    EXPECT_FALSE(c.configurado());
    EXPECT_EQ(c.limite, std::chrono::seconds(20));

    // The key is stored enciphered under the installation key, never in clear.
    Secretos::crearClaveInstalacion();
    BaseMaestra::GuardaClaveProductInfo(ClaveBaseMaestra);
    const QString guardada = ModGlobal::Cfg(QStringLiteral("WS_PRODUCTINFO_API_KEY"));
    EXPECT_FALSE(guardada.contains(ClaveBaseMaestra));
    EXPECT_EQ(Secretos::ambitoDe(guardada), Secretos::Ambito::Instalacion);
    ajuste("WS_PRODUCTINFO_URL", QStringLiteral(" https://info.example/api/v1 "));
    ajuste("WS_SEGUNDOS", QStringLiteral("7"));
    ajuste("WS_PRODUCTINFO_AUTORIDAD", QStringLiteral("/etc/kd/ca.pem"));
    c = BaseMaestra::ClienteConfigurado();
    EXPECT_TRUE(c.configurado());
    EXPECT_EQ(c.API_KEY, ClaveBaseMaestra);
    EXPECT_EQ(c.URL_SERVICE, QStringLiteral("https://info.example/api/v1"));
    EXPECT_EQ(c.limite, std::chrono::seconds(7));
    EXPECT_EQ(c.autoridad, QStringLiteral("/etc/kd/ca.pem"));

    // A time limit that is no whole number from 1 to 600 is the default.
    for (const char *s : {"0", "601", "abc", "-3"}) {
        ajuste("WS_SEGUNDOS", QString::fromLatin1(s));
        EXPECT_EQ(BaseMaestra::TiempoLimite(), std::chrono::seconds(20)) << s;
    }

    // A key written in clear is used and enciphered in its place.
    ajuste("WS_PRODUCTINFO_API_KEY", QStringLiteral("clave-en-claro"));
    EXPECT_EQ(BaseMaestra::ClienteConfigurado().API_KEY, QStringLiteral("clave-en-claro"));
    const QString cifrada = ModGlobal::Cfg(QStringLiteral("WS_PRODUCTINFO_API_KEY"));
    EXPECT_EQ(Secretos::ambitoDe(cifrada), Secretos::Ambito::Instalacion);
    EXPECT_EQ(BaseMaestra::ClienteConfigurado().API_KEY, QStringLiteral("clave-en-claro"));

    // One that does not decipher is refused, without repeating it.
    ajuste("WS_PRODUCTINFO_API_KEY", cifrada.left(cifrada.size() - 4) + QStringLiteral("AAAA"));
    try {
        BaseMaestra::ClienteConfigurado();
        ADD_FAILURE() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, Secretos::ErrorSecreto);
        EXPECT_FALSE(e.Description.contains(QStringLiteral("clave-en-claro"))) << e.Description.toStdString();
    }
}

} // namespace
