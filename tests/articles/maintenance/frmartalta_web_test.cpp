// The article form's web look-ups against loopback peers (the product-information service over HTTPS
// under a test authority, the older article service over HTTP), and its picture and offer commands.
#include "articles/maintenance/frmartalta_ui.h"

#include "articles/imagenes_prueba.h"
#include "articles/servidor_base_maestra_prueba.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <map>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using prueba::AutoridadBaseMaestra;
using prueba::ServidorBaseMaestra;

const QString ClaveWebArtAlta = QStringLiteral("clave+web/1=");

// What the peer knows: answers of the product service by bar code, pictures and icons by name.
struct DatosWebArtAlta {
    std::map<std::string, std::string> productos; // bar code -> JSON ("500": status 500, "MUDO": silence)
    std::map<std::string, std::string> imagenes;  // bar code -> bytes
    std::map<std::string, std::string> iconos;    // shop (decoded) -> bytes
    std::map<std::string, std::string> articulos; // older service: bar code -> body
};

QStringList abiertosWebArtAlta;

// A window that records the status line each product look-up starts from.
class FrmArtAltaWeb : public FrmArtAlta {
public:
    QString ObtenerDescMaestra2025(const QString &codigoBarra, bool &pError, QString &mensaje,
                                   bool llenarlist) override
    {
        antes << LblProceso->text() + QStringLiteral(" | ") + LblProceso->styleSheet();
        return FrmArtAlta::ObtenerDescMaestra2025(codigoBarra, pError, mensaje, llenarlist);
    }
    QStringList antes;
};

class WebArtAlta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(programa.isValid() && temporal.isValid() && cache.isValid());
        Ini::fijarCarpetaPrograma(programa.path());
        ModGlobal::FijarCarpetaPrograma(programa.path());
        qputenv("Temp", QFile::encodeName(temporal.path()));
        ASSERT_TRUE(QDir().mkpath(programa.filePath(QStringLiteral("Fotos"))));
        ModGlobal::gSeccionIni = QStringLiteral("PC1|ana");
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ajuste("PIVA", "21");
        ajuste("RutaImagenes", "Fotos");
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_TA_Rubros (IdRubro, DESCRIPCION, pesable) VALUES "
                                          "('   1', 'ALMACEN', 0)"));
        Secretos::crearClaveInstalacion();
        BaseMaestra::GuardaClaveProductInfo(ClaveWebArtAlta);
        ajuste("WS_PRODUCTINFO_URL", (srv.base() + QStringLiteral("/api/v1")).toUtf8().constData());
        ajuste("WS_PRODUCTINFO_AUTORIDAD", AutoridadBaseMaestra::get().ca.toUtf8().constData());
        ajuste("PRODUCTINFO_CACHE_IMAGE_DIRECTORY", cache.path().toUtf8().constData());
        ajuste("WS_SEGUNDOS", "1");
        ajuste("WSArticulos", (viejo.base() + QStringLiteral("/ws/")).toUtf8().constData());
        srv.fijar([this](const httplib::Request &req, httplib::Response &res) { atender(req, res); });
        viejo.fijar([this](const httplib::Request &req, httplib::Response &res) {
            const auto it = datos.articulos.find(req.path.substr(4));
            if (it != datos.articulos.end() && it->second == "MUDO")
                viejo.callar();
            else if (it == datos.articulos.end())
                res.status = 404;
            else
                res.set_content(it->second, "application/json");
        });
        png = ImagenesPrueba::bytes(
                  ImagenesPrueba::crea(temporal.filePath(QStringLiteral("p.png")), 40, 20, "png"))
                  .toStdString();
        QFile::remove(temporal.filePath(QStringLiteral("p.png")));
        abiertosWebArtAlta.clear();
        ToziJix2::fijarAbridorShell(+[](const QString &url, int) {
            abiertosWebArtAlta << url;
            return true;
        });
    }
    void TearDown() override
    {
        srv.soltar = true;
        viejo.soltar = true;
        ToziJix2::fijarAbridorShell(nullptr);
        qunsetenv("Temp");
        Ini::fijarCarpetaPrograma(QString());
        ModGlobal::FijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    static void ajuste(const char *clave, const char *valor)
    {
        ModGlobal::GrabaDfg(QString::fromLatin1(clave), Valor(QString::fromUtf8(valor)), QString(), false,
                            QStringLiteral("DATOS"), false);
    }
    void atender(const httplib::Request &req, httplib::Response &res)
    {
        const auto tras = [&](const std::string &prefijo) { return req.path.substr(prefijo.size()); };
        if (req.path.rfind("/api/v1/ProductInfo/", 0) == 0) {
            const auto it = datos.productos.find(tras("/api/v1/ProductInfo/"));
            if (it == datos.productos.end())
                res.set_content(R"({"error":{"message":"BARCODE NOT FOUND"}})", "application/json");
            else if (it->second == "500")
                res.status = 500;
            else if (it->second == "MUDO")
                srv.callar();
            else
                res.set_content(it->second, "application/json");
            return;
        }
        const bool imagen = req.path.rfind("/api/v1/ProductImage/", 0) == 0;
        const auto &fuente = imagen ? datos.imagenes : datos.iconos;
        const auto it = fuente.find(tras(imagen ? "/api/v1/ProductImage/" : "/api/v1/CommerceFavIcon/"));
        if (it == fuente.end())
            res.status = 404;
        else
            res.set_content(it->second, "image/png");
    }
    int pedidosDe(const char *ruta)
    {
        int n = 0;
        for (const QString &p : srv.pedidos())
            n += p.startsWith(QLatin1String(ruta)) ? 1 : 0;
        return n;
    }
    static void abrir(FrmArtAlta &f)
    {
        f.setProperty("DesdeConsulta", true);
        f.setProperty("txtfields8", QString());
        f.ChkBaseMaestra->setChecked(true);
    }
    static QString caja(const FrmArtAlta &f, int indice) { return f.txtFields[std::size_t(indice)]->text(); }
    static QString producto(const char *imagen, const QString &precios)
    {
        return QStringLiteral(R"({"data":{"description":"Leche Entera","imageName":%1,
            "descriptionBrand":"La Serenisima","descriptionUnitOfMeasurement":"litro","prices":[%2]}})")
            .arg(QString::fromUtf8(imagen), precios);
    }
    static QString oferta(const char *comercio, const char *url)
    {
        return QStringLiteral(R"({"commerce":"%1","priceDate":"2024-03-07","isAvailable":true,
            "availableQuantity":3,"currentPrice":1500.5,"url":"%2"})")
            .arg(QString::fromUtf8(comercio), QString::fromUtf8(url));
    }

    QTemporaryDir programa, temporal, cache;
    ServidorBaseMaestra srv;
    ServidorBaseMaestra viejo{false};
    DatosWebArtAlta datos;
    std::string png;
};

TEST_F(WebArtAlta, ConsultaCompletaYSoloLista)
{
    datos.productos["7790001"] = producto("\"leche.entera.png\"", oferta("La Esquina", "https://a/1") + u',' +
                                                                      oferta("Caf\u00e9", "https://b/2"))
                                     .toStdString();
    datos.imagenes["7790001"] = png;
    datos.iconos["La Esquina"] = png;
    FrmArtAlta f;
    abrir(f);
    f.txtFields[FrmArtAlta::Costo]->setText(QStringLiteral("99"));
    bool e = false;
    QString m;
    EXPECT_EQ(f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, false),
              QStringLiteral("LECHE ENTERA"));
    EXPECT_EQ(caja(f, FrmArtAlta::Descripcion), QStringLiteral("LECHE ENTERA"));
    EXPECT_EQ(caja(f, FrmArtAlta::Codigo), QStringLiteral("7790001"));
    EXPECT_EQ(caja(f, FrmArtAlta::Costo), QString()); // the form was blanked
    EXPECT_EQ(f.TxtDesc[1]->text(), QStringLiteral("LA SERENISIMA"));
    EXPECT_EQ(f.TxtDesc[2]->text(), QStringLiteral("LITRO"));
    EXPECT_EQ(f.pImageName, QStringLiteral("leche.entera.png"));
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Consultando Base Maestra..."));
    EXPECT_EQ(f.Label9->property("Tag").toString(), QStringLiteral("7790001"));
    const QString foto = QDir(cache.path()).filePath(QStringLiteral("leche.jpg"));
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), foto);
    EXPECT_TRUE(QFileInfo(foto).isFile());
    EXPECT_FALSE(f.imglogo.isNull());
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("La Esquina"));
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(2), QStringLiteral("$ 1500,50"));
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(5), QStringLiteral("https://a/1"));
    EXPECT_TRUE(f.ListView1->topLevelItem(0)->icon(0).isNull()); // rows show no icons
    EXPECT_TRUE(f.ImageList1.contains(QStringLiteral("DLa Esquina")));
    EXPECT_FALSE(f.ImageList1.contains(QStringLiteral("DCaf\u00e9"))); // the service has none: the row stays
    EXPECT_TRUE(QFileInfo(QDir(temporal.path()).filePath(QStringLiteral("La Esquinafav-icon.ico"))).isFile());
    EXPECT_TRUE(srv.pedidos().contains(
        QStringLiteral("/api/v1/CommerceFavIcon/La%20Esquina?ApiKey=clave%2Bweb/1=&format=ICO")))
        << srv.pedidos().join(u' ').toStdString();
    EXPECT_TRUE(srv.pedidos().contains(
        QStringLiteral("/api/v1/CommerceFavIcon/Caf%E9?ApiKey=clave%2Bweb/1=&format=ICO")));
    EXPECT_EQ(pedidosDe("/api/v1/ProductImage/"), 1);
    EXPECT_EQ(pedidosDe("/api/v1/CommerceFavIcon/"), 2);

    // Again: the picture and the stored icon are there, one more product request and a retried icon.
    srv.olvidar();
    f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, false);
    EXPECT_EQ(pedidosDe("/api/v1/ProductInfo/"), 1);
    EXPECT_EQ(pedidosDe("/api/v1/ProductImage/"), 0);
    EXPECT_EQ(srv.pedidos().filter(QStringLiteral("La%20Esquina")).size(), 0);

    // List-only mode leaves the boxes alone and returns nothing.
    f.txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("MIA"));
    f.TxtDesc[1]->setText(QStringLiteral("MARCA MIA"));
    EXPECT_EQ(f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, true), QString());
    EXPECT_EQ(caja(f, FrmArtAlta::Descripcion), QStringLiteral("MIA"));
    EXPECT_EQ(f.TxtDesc[1]->text(), QStringLiteral("MARCA MIA"));
    EXPECT_EQ(f.pDescription, QString());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);

    // "Buscar en Base Maestra" unchecked: no picture request.
    srv.olvidar();
    QFile::remove(foto);
    f.ChkBaseMaestra->setChecked(false);
    f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, false);
    EXPECT_EQ(pedidosDe("/api/v1/ProductImage/"), 0);
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), QString());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 2);
}

TEST_F(WebArtAlta, FallasDejanElFormulario)
{
    datos.productos["7790001"] = producto("\"x.png\"", oferta("A", "https://a")).toStdString();
    datos.imagenes["7790001"] = png;
    datos.productos["500"] = "500";
    datos.productos["MUDO"] = "MUDO";
    datos.productos["BASURA"] = "<html>no</html>";
    FrmArtAlta f;
    abrir(f);
    bool e = false;
    QString m;
    f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, false);
    ASSERT_FALSE(f.imglogo.isNull());
    const QString ruta = caja(f, FrmArtAlta::RutaImagen);
    const QString aviso = QStringLiteral(
        "No se ha podido consultar el EAN en el webservice, ha ocurrido el siguiente error: \r\n\r\n");
    struct CasoFallaWeb {
        const char *codigo;
        const char *texto;
    };
    const CasoFallaWeb casos[] = {
        {"500", "HTTP Status = 500"},
        {"MUDO", "no respondió a tiempo"},
        {"BASURA", "<html>no</html>"},
        {"7790404", "No se ha encontrado el CODIGO de BARRAS en nuestro web service"},
    };
    for (const CasoFallaWeb &c : casos) {
        SCOPED_TRACE(c.codigo);
        f.txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("MIA"));
        EXPECT_EQ(f.ObtenerDescMaestra2025(QString::fromLatin1(c.codigo), e, m, true), QString());
        EXPECT_TRUE(f.LblProceso->text().startsWith(aviso)) << f.LblProceso->text().toStdString();
        EXPECT_TRUE(f.LblProceso->text().endsWith(QString::fromUtf8(c.texto)))
            << f.LblProceso->text().toStdString();
        EXPECT_FALSE(f.LblProceso->text().contains(ClaveWebArtAlta));
        EXPECT_EQ(caja(f, FrmArtAlta::Descripcion), QStringLiteral("MIA"));
        EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), ruta);
        EXPECT_FALSE(f.imglogo.isNull());
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
        EXPECT_TRUE(f.isEnabled());
    }
    srv.soltar = true;

    // Not configured: said on the status line, and nothing asked.
    srv.olvidar();
    ajuste("WS_PRODUCTINFO_URL", "");
    f.ObtenerDescMaestra2025(QStringLiteral("7790001"), e, m, true);
    EXPECT_TRUE(
        f.LblProceso->text().startsWith(QStringLiteral("NO ESTA CONFIGURADO EL SERVICIO DE INFORMACION")));
    EXPECT_TRUE(srv.pedidos().isEmpty());
}

TEST_F(WebArtAlta, ArchivosRemotosQuedanEnSuCarpeta)
{
    datos.productos["1"] = producto("\"../../fuera.png\"", oferta("../../evil", "https://a")).toStdString();
    datos.imagenes["1"] = png;
    datos.iconos["../../evil"] = "no es un icono";
    datos.productos["2"] = producto("\"mala.png\"", QString()).toStdString();
    datos.imagenes["2"] = "no es una imagen";
    FrmArtAlta f;
    abrir(f);
    bool e = false;
    QString m;
    f.ObtenerDescMaestra2025(QStringLiteral("1"), e, m, false);
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), QDir(cache.path()).filePath(QStringLiteral("fuera.jpg")));
    EXPECT_FALSE(QFileInfo::exists(QDir(cache.path()).filePath(QStringLiteral("../../fuera.jpg"))));
    // The icon did not decode: not kept, the row is still there.
    EXPECT_EQ(QDir(temporal.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(f.ImageList1.isEmpty());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 1);

    f.ObtenerDescMaestra2025(QStringLiteral("2"), e, m, false);
    EXPECT_FALSE(QFileInfo::exists(QDir(cache.path()).filePath(QStringLiteral("mala.jpg"))));
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), QString());
    EXPECT_TRUE(f.imglogo.isNull());
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::Files), QStringList{QStringLiteral("fuera.jpg")});
}

TEST_F(WebArtAlta, ServicioDeArticulosAnterior)
{
    datos.productos["7790001"] = producto("null", oferta("A", "https://a")).toStdString();
    datos.productos["7790002"] = datos.productos["7790001"];
    datos.productos["7790003"] = datos.productos["7790001"];
    datos.articulos["7790001"] =
        R"([{"descripcion":"Yerba [Suave]","descRubro":"ALMACEN","descMarca":"Playadito","descUnidad":"Kilo"}])";
    datos.articulos["7790002"] = R"({"descripcion":"","descRubro":"X"})";
    datos.articulos["7790009"] = "[]";
    datos.articulos["BASURA"] = "no es json";
    FrmArtAltaWeb f;
    abrir(f);
    DialogosDePrueba dialogos;

    // Known: codes and descriptions into the form, the offers listed.
    bool e = false;
    QString m = QStringLiteral("antes");
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("7790001"), e, m), QStringLiteral("Yerba Suave"));
    EXPECT_FALSE(e);
    EXPECT_EQ(m, QStringLiteral("antes"));
    QString desc = QStringLiteral("ALMACEN"), codigo;
    ArticuloAlta::ElCodigo(QStringLiteral("v_ta_rubros"), desc, codigo);
    EXPECT_EQ(caja(f, FrmArtAlta::IdRubro).trimmed(), codigo.trimmed());
    EXPECT_EQ(codigo.trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(caja(f, FrmArtAlta::IdTipo).trimmed().isEmpty());
    EXPECT_FALSE(caja(f, FrmArtAlta::IdUnidad).trimmed().isEmpty());
    EXPECT_EQ(f.lblDesc[0]->text(), QStringLiteral("ALMACEN"));
    EXPECT_EQ(f.lblDesc[1]->text(), QStringLiteral("Playadito"));
    EXPECT_EQ(f.lblDesc[2]->text(), QStringLiteral("Kilo"));
    EXPECT_EQ(f.antes, QStringList{QStringLiteral("Encontrado... | background:rgb(0,255,0);")});
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(viejo.pedidos().value(0), QStringLiteral("/ws/7790001"));

    // Answered without a description: the product look-up in full mode, then "not in the master".
    const QString noExiste = QStringLiteral("Actualmente el codigo informado no existe en la base maestra");
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("7790002"), e, m), QString());
    EXPECT_TRUE(e);
    EXPECT_EQ(m, noExiste);
    EXPECT_EQ(caja(f, FrmArtAlta::Descripcion), QStringLiteral("LECHE ENTERA"));
    EXPECT_EQ(f.LblProceso->text(), noExiste);

    // "[]": unknown, nothing else asked.
    e = false;
    srv.olvidar();
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("7790009"), e, m), QString());
    EXPECT_TRUE(e);
    EXPECT_EQ(f.LblProceso->text(), noExiste);
    EXPECT_TRUE(srv.pedidos().isEmpty());

    // Silence past the time limit: said on the status line, nothing else asked.
    datos.articulos["MUDO"] = "MUDO";
    srv.olvidar();
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("MUDO"), e, m), QString());
    EXPECT_TRUE(
        f.LblProceso->text().startsWith(QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS: ")));
    EXPECT_TRUE(f.LblProceso->text().contains(QStringLiteral("no respondió a tiempo")));
    EXPECT_TRUE(srv.pedidos().isEmpty());
    viejo.soltar = true;

    // Not JSON: said on the status line.
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("BASURA"), e, m), QString());
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("La respuesta del web service de articulos no es valida"));

    // A code of blanks: the notice, nothing asked.
    viejo.olvidar();
    dialogos->responder(vbOK);
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("   "), e, m), QString());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe informar el numero de Codigo de Barras"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(m, QStringLiteral("Debe informar el codigo."));
    EXPECT_TRUE(viejo.pedidos().isEmpty());

    // Unchecked: nothing asked.
    f.ChkBaseMaestra->setChecked(false);
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("7790001"), e, m), QString());
    EXPECT_EQ(f.LblProceso->text(), QStringLiteral("Consultando Base Maestra DESACTIVADA..."));
    EXPECT_TRUE(viejo.pedidos().isEmpty());

    // A refused connection falls back to the full product look-up.
    f.ChkBaseMaestra->setChecked(true);
    ajuste("WSArticulos", "http://127.0.0.1:9/ws/");
    f.txtFields[FrmArtAlta::Descripcion]->clear();
    EXPECT_EQ(f.ObtenerDescMaestra(QStringLiteral("7790003"), e, m), QStringLiteral("LECHE ENTERA"));
    EXPECT_EQ(caja(f, FrmArtAlta::Codigo), QStringLiteral("7790003"));
}

TEST_F(WebArtAlta, ComandosDeImagenYOfertas)
{
    FrmArtAlta f;
    abrir(f);
    DialogosDePrueba dialogos;

    // PEGAR: the clipboard's picture as TMP_ + the code with its dots as "_".
    QImage pegada(30, 20, QImage::Format_RGB32);
    pegada.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(pegada);
    f.txtFields[FrmArtAlta::IdArticulo]->setText(QStringLiteral("A.1"));
    f.CmdPegar_Click();
    const QString pegado = QDir(programa.path()).absoluteFilePath(QStringLiteral("Fotos/TMP_A_1.jpg"));
    EXPECT_TRUE(QFileInfo(pegado).isFile());
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), pegado);
    EXPECT_EQ(f.imglogo.size(), QSize(30, 20));
    EXPECT_TRUE(f.PicLogo->dibujo().has_value());

    // Buscar cancelled changes nothing; a chosen file is taken.
    dialogos->responderArchivo(std::nullopt);
    f.CmdBuscar1_Click();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Buscar Archivos"));
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), pegado);
    EXPECT_EQ(f.imglogo.size(), QSize(30, 20));
    const QString otra = ImagenesPrueba::crea(temporal.filePath(QStringLiteral("otra.jpg")), 50, 40);
    dialogos->responderArchivo(QStringLiteral(" ") + otra + QStringLiteral(" "));
    f.CmdBuscar1_Click();
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), otra);
    EXPECT_EQ(f.imglogo.size(), QSize(50, 40));

    // Quitar: no picture, the file stays.
    f.CmdQuitar1_Click();
    EXPECT_TRUE(f.imglogo.isNull());
    EXPECT_EQ(caja(f, FrmArtAlta::RutaImagen), QString());
    EXPECT_TRUE(QFileInfo(otra).isFile());

    // Google: the words joined by "+", the rest escaped.
    struct CasoBusquedaWeb {
        const char *descripcion;
        const char *consulta;
    };
    const CasoBusquedaWeb busquedas[] = {
        {" LECHE ENTERA 1L ", "LECHE+ENTERA+1L"},
        {"A&B #1?", "A%26B+%231%3F"},
        {"Caf\xc3\xa9", "Caf%C3%A9"},
    };
    for (const CasoBusquedaWeb &b : busquedas) {
        abiertosWebArtAlta.clear();
        f.txtFields[FrmArtAlta::Descripcion]->setText(QString::fromUtf8(b.descripcion));
        f.CmdGoogle_Click();
        EXPECT_EQ(abiertosWebArtAlta, QStringList{QStringLiteral("https://www.google.com/search?q=") +
                                                  QString::fromLatin1(b.consulta)});
    }
    ajuste("URL_BUSCADOR_WEB", "https://buscador.example/");
    abiertosWebArtAlta.clear();
    f.CmdGoogle_Click();
    EXPECT_EQ(abiertosWebArtAlta.value(0), QStringLiteral("https://buscador.example/search?q=Caf%C3%A9"));

    // The offer list: no row selected, a page that is no web page, a web page.
    ArticuloAlta::OfertaReferencia o;
    o.Fecha = QDate(2024, 3, 7);
    o.Comercio = QStringLiteral("A");
    for (const char *url : {"file:///etc/passwd", "javascript:alert(1)", "https://tienda.example/o?id=1"}) {
        o.URL = QString::fromLatin1(url);
        f.AddGetPriceListItem(f.ListView1, o);
    }
    abiertosWebArtAlta.clear();
    f.ListView1->setCurrentItem(nullptr);
    f.ListView1->clearSelection();
    dialogos->responder(vbOK);
    f.ListView1_DblClick();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Debe seleccionar un item para abrir. Verifiquelo y vuelva a intentarlo"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    for (int i = 0; i < 3; ++i) {
        if (i < 2)
            dialogos->responder(vbOK);
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(i));
        f.ListView1_DblClick();
    }
    EXPECT_EQ(abiertosWebArtAlta, QStringList{QStringLiteral("https://tienda.example/o?id=1")});
}

} // namespace
