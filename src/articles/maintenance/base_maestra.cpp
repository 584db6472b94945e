#include "articles/maintenance/base_maestra.h"

#include "articles/pictures/rt_imgthumbs.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/json.h"

#include <limits>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BaseMaestra {

namespace {

const char Hex[] = "0123456789ABCDEF";

void escapar(QByteArray &r, uchar c)
{
    r += '%';
    r += Hex[c >> 4];
    r += Hex[c & 0xF];
}

// The bytes the platform's address escaping changes.
bool escapaEnURL(uchar c)
{
    return c < 0x20 || c >= 0x7F || QByteArrayView("<>{}|\\^[]\"`% ").contains(char(c));
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void urlLarga()
{
    throw ErrorVB(ErrorURLLarga, QStringLiteral("URL parameter too long"),
                  QStringLiteral("URLUtility.URLEncode"));
}

QString ajuste(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave)).trimmed();
}

const QString QueClave = QStringLiteral("la clave del servicio de información de productos");

// The pieces of a product answer, read as the service writes them.
[[noreturn]] void falta(const QString &miembro)
{
    throw ErrorVB(5, QStringLiteral("Falta el dato %1 en la respuesta del servicio").arg(miembro));
}
[[noreturn]] void nulo(const QString &miembro)
{
    throw ErrorVB(94, QStringLiteral("Uso no válido de Null (%1)").arg(miembro));
}
[[noreturn]] void tipoErroneo(const QString &miembro)
{
    throw ErrorVB(13, QStringLiteral("No coinciden los tipos (%1)").arg(miembro));
}

enum class Ausente { Vacio, Falla };
enum class Nulo { Vacio, Falla };

QString miembroTexto(const JSON::Nodo &obj, const char *nombre, Ausente ausente, Nulo siNulo)
{
    const QString miembro = QString::fromLatin1(nombre);
    const JSON::Nodo v = obj[nombre];
    switch (v.tipo()) {
    case JSON::Nodo::Tipo::Vacio:
        if (ausente == Ausente::Falla)
            falta(miembro);
        return QString();
    case JSON::Nodo::Tipo::Nulo:
        if (siNulo == Nulo::Falla)
            nulo(miembro);
        return QString();
    case JSON::Nodo::Tipo::Texto:
        return v.texto();
    case JSON::Nodo::Tipo::Numero:
        return v.numero().textoInvariante();
    default:
        tipoErroneo(miembro);
    }
}

// A number or flag member: absent reads as its zero, null fails.
JSON::Nodo escalar(const JSON::Nodo &obj, const char *nombre, JSON::Nodo::Tipo tipo)
{
    const JSON::Nodo v = obj[nombre];
    if (v.esNulo())
        nulo(QString::fromLatin1(nombre));
    if (!v.esVacio() && v.tipo() != tipo)
        tipoErroneo(QString::fromLatin1(nombre));
    return v;
}

QDate fechaOferta(const QString &priceDate)
{
    // Year, month and day of its first ten characters, taken as a day/month/year date.
    bool okA = false, okM = false, okD = false;
    const int a = priceDate.mid(0, 4).toInt(&okA);
    const int m = priceDate.mid(5, 2).toInt(&okM);
    const int d = priceDate.mid(8, 2).toInt(&okD);
    const QDate f(a, m, d);
    if (!okA || !okM || !okD || !f.isValid())
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos (priceDate %1)").arg(priceDate.left(10)));
    return f;
}

qsizetype marcador(const QString &texto, const char *nombre)
{
    return texto.indexOf(QStringLiteral("{\"%1\":").arg(QLatin1String(nombre)), 0, Qt::CaseInsensitive);
}

} // namespace

QString URLEncode(const QString &texto, bool mas)
{
    if (texto.size() > LargoMaximoURL)
        urlLarga();
    const QByteArray bytes = Ini::aAnsi(texto);
    QByteArray r;
    r.reserve(bytes.size() * 3 / 2);
    bool consulta = false;
    for (const char ch : bytes) {
        const auto c = uchar(ch);
        consulta = consulta || c == '?' || c == '#';
        if (!consulta && escapaEnURL(c))
            escapar(r, c);
        else
            r += ch;
    }
    QString s = Ini::desdeAnsi(r);
    if (mas) {
        s.replace(u'+', QStringLiteral("%2B"));
        s.replace(u' ', u'+');
    }
    return s;
}

QString URLDecode(const QString &texto, bool mas)
{
    QString s = texto;
    if (mas)
        s.replace(u'+', u' ');
    const QByteArray bytes = Ini::aAnsi(s);
    QByteArray r;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() && valorHex(bytes[i + 1]) >= 0 &&
            valorHex(bytes[i + 2]) >= 0) {
            r += char(valorHex(bytes[i + 1]) * 16 + valorHex(bytes[i + 2]));
            i += 2;
        } else {
            r += bytes[i];
        }
    }
    return Ini::desdeAnsi(r);
}

QString SegmentoURL(const QString &texto)
{
    QByteArray r;
    for (const char ch : Ini::aAnsi(texto)) {
        const auto c = uchar(ch);
        const bool queda = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           QByteArrayView("-._~!$()*,;=:@").contains(char(c));
        if (queda)
            r += ch;
        else
            escapar(r, c);
    }
    return QString::fromLatin1(r);
}

QString NombreArchivoSeguro(const QString &nombre)
{
    QString base = nombre;
    const qsizetype corte = std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\'));
    if (corte >= 0)
        base = base.mid(corte + 1);
    QString r;
    for (const QChar c : base)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            r += c;
    if (r == QLatin1String(".") || r == QLatin1String(".."))
        return QString();
    return r;
}

std::chrono::seconds TiempoLimite()
{
    bool ok = false;
    const int s = ajuste("WS_SEGUNDOS").toInt(&ok);
    return std::chrono::seconds(ok && s >= 1 && s <= 600 ? s : 20);
}

void GuardaClaveProductInfo(const QString &clave)
{
    const QString cifrada = Secretos::cifrar(clave, Secretos::Ambito::Instalacion);
    ModGlobal::GrabaDfg(QStringLiteral("WS_PRODUCTINFO_API_KEY"), Valor(cifrada));
}

ClienteProductInfo ClienteConfigurado()
{
    ClienteProductInfo c;
    c.URL_SERVICE = ajuste("WS_PRODUCTINFO_URL");
    c.API_KEY = ModGlobal::SecretoDeAjuste(QStringLiteral("WS_PRODUCTINFO_API_KEY"), QueClave);
    c.autoridad = ajuste("WS_PRODUCTINFO_AUTORIDAD");
    c.limite = TiempoLimite();
    return c;
}

bool ClienteProductInfo::configurado() const
{
    return !URL_SERVICE.trimmed().isEmpty() && !API_KEY.isEmpty();
}

QString ClienteProductInfo::sinClave(QString texto) const
{
    // The key leaves only in the address of the request: never in a text of the program.
    if (!API_KEY.isEmpty()) {
        texto.replace(API_KEY, QStringLiteral("***"));
        const QString escapada = URLEncode(API_KEY.left(LargoMaximoURL), true);
        if (escapada != API_KEY)
            texto.replace(escapada, QStringLiteral("***"));
    }
    return texto;
}

QByteArray ClienteProductInfo::pedir(const QString &direccion, qint64 maximo, long &estado) const
{
    Transferencia::Peticion p;
    p.url = direccion;
    p.autoridad = autoridad;
    p.limite = limite;
    p.soloHttps = true;
    p.maximo = maximo;
    try {
        const Transferencia::Respuesta r = Transferencia::enviar(p);
        estado = r.estado;
        return r.cuerpo;
    } catch (const ErrorVB &e) {
        // The address goes into the text without its query.
        QString texto = e.Description;
        texto.replace(direccion, direccion.left(direccion.indexOf(u'?')));
        throw ErrorVB(e.Number, sinClave(texto), e.Source);
    }
}

bool ClienteProductInfo::GetProductInfo(const QString &codigoBarra)
{
    ErrMessage.clear();
    try {
        long estado = 0;
        const QByteArray cuerpo = pedir(URL_SERVICE + QStringLiteral("/ProductInfo/") +
                                            SegmentoURL(codigoBarra) + QStringLiteral("?ApiKey=") + API_KEY,
                                        BytesMaximosRespuesta, estado);
        if (estado != 200) {
            ErrMessage = QStringLiteral("HTTP Status = ") + QString::number(estado);
            return false;
        }
        return LeeProductInfo(QString::fromUtf8(cuerpo));
    } catch (const ErrorVB &e) {
        ErrMessage = sinClave(e.Description);
        return false;
    }
}

bool ClienteProductInfo::LeeProductInfo(const QString &texto)
{
    ErrMessage.clear();
    try {
        const qsizetype datos = marcador(texto, "data");
        if (datos >= 0) {
            const JSON::Nodo raiz = JSON::InterpretaJSON(texto.mid(datos));
            if (!raiz.esObjeto()) {
                ErrMessage = QStringLiteral("Error parsing JSON");
                return false;
            }
            const JSON::Nodo d = raiz["data"];
            if (!d.esObjeto())
                falta(QStringLiteral("data"));
            Description = miembroTexto(d, "description", Ausente::Vacio, Nulo::Falla);
            ImageLinkToDownload = miembroTexto(d, "imageLinkToDownload", Ausente::Vacio, Nulo::Vacio);
            ImageName = miembroTexto(d, "imageName", Ausente::Vacio, Nulo::Vacio);
            DescriptionBrand = miembroTexto(d, "descriptionBrand", Ausente::Vacio, Nulo::Vacio);
            DescriptionUnitOfMeasurement =
                miembroTexto(d, "descriptionUnitOfMeasurement", Ausente::Vacio, Nulo::Vacio);
            const JSON::Nodo precios = d["prices"];
            if (precios.esVacio())
                falta(QStringLiteral("prices"));
            if (precios.esNulo())
                nulo(QStringLiteral("prices"));
            if (!precios.esArreglo())
                tipoErroneo(QStringLiteral("prices"));
            OfertasReferencia.clear();
            int n = 0;
            for (const JSON::Nodo &p : precios.arreglo()->Items()) {
                if (n == std::numeric_limits<qint16>::max())
                    throw ErrorVB(6, QStringLiteral("Desbordamiento"));
                ++n;
                ArticuloAlta::OfertaReferencia o;
                o.Comercio = miembroTexto(p, "commerce", Ausente::Vacio, Nulo::Falla);
                o.Fecha = fechaOferta(miembroTexto(p, "priceDate", Ausente::Falla, Nulo::Falla));
                o.Disponible = escalar(p, "isAvailable", JSON::Nodo::Tipo::Booleano).booleano();
                const std::int64_t cantidad =
                    escalar(p, "availableQuantity", JSON::Nodo::Tipo::Numero).numero().aEntero();
                if (cantidad < std::numeric_limits<std::int32_t>::min() ||
                    cantidad > std::numeric_limits<std::int32_t>::max())
                    throw ErrorVB(6, QStringLiteral("Desbordamiento"));
                o.CantidadDisponible = std::int32_t(cantidad);
                o.Precio = escalar(p, "currentPrice", JSON::Nodo::Tipo::Numero).numero().aMoneda();
                o.URL = miembroTexto(p, "url", Ausente::Vacio, Nulo::Falla);
                OfertasReferencia.push_back(o);
            }
            return true;
        }
        if (marcador(texto, "error") >= 0) {
            const JSON::Nodo raiz = JSON::InterpretaJSON(texto.mid(marcador(texto, "error")));
            const QString mensaje = raiz["error"]["message"].texto();
            if (mensaje.compare(QLatin1String("BARCODE NOT FOUND"), Qt::CaseInsensitive) == 0)
                ErrMessage = QStringLiteral("No se ha encontrado el CODIGO de BARRAS en nuestro web service");
            else
                ErrMessage = mensaje.trimmed().isEmpty() ? texto : mensaje;
            return false;
        }
        ErrMessage =
            texto.trimmed().isEmpty() ? QStringLiteral("El servicio no envió ninguna respuesta") : texto;
        return false;
    } catch (const ErrorVB &e) {
        ErrMessage = e.Description;
        return false;
    }
}

bool ClienteProductInfo::descargar(const QString &direccion, const QString &archivo, QString &error,
                                   qint64 maximo, const Admision &admite) const
{
    long estado = 0;
    const QByteArray cuerpo = pedir(direccion, maximo, estado);
    if (estado != 200) {
        error = QStringLiteral("HTTP Status: ") + QString::number(estado);
        return false;
    }
    // Written beside its place and put there only once it is admitted.
    const QString parcial = archivo + QStringLiteral(".parcial");
    const auto noEscrito = [&] {
        QFile::remove(parcial);
        error = QStringLiteral("No se pudo escribir el archivo ") + archivo;
        return false;
    };
    {
        QFile p(parcial);
        if (!p.open(QIODevice::WriteOnly | QIODevice::Truncate) || p.write(cuerpo) != cuerpo.size())
            return noEscrito();
    }
    if (admite && !admite(parcial)) {
        QFile::remove(parcial);
        error = QStringLiteral("El archivo recibido no es una imagen");
        return false;
    }
    QFile::remove(archivo);
    if (!QFile::rename(parcial, archivo))
        return noEscrito();
    return true;
}

bool ClienteProductInfo::DownloadProductImage(const QString &codigoBarra, const QString &archivo,
                                              QString &error, const std::optional<QString> &Format,
                                              const Admision &admite)
{
    error.clear();
    try {
        return descargar(URL_SERVICE + QStringLiteral("/ProductImage/") + SegmentoURL(codigoBarra) +
                             QStringLiteral("?ApiKey=") + API_KEY +
                             (Format ? QStringLiteral("&format=JPG") : QString()),
                         archivo, error, Rt_ImgThumbs::BytesMaximos, admite);
    } catch (const ErrorVB &e) {
        error = sinClave(e.Description);
        return false;
    }
}

bool ClienteProductInfo::DownloadCommerceFavIcon(const QString &commerce, const QString &archivo,
                                                 QString &error, const std::optional<QString> &Format,
                                                 const Admision &admite)
{
    error.clear();
    try {
        const QString consulta =
            QStringLiteral("?ApiKey=") + API_KEY + (Format ? QStringLiteral("&format=ICO") : QString());
        const QString ruta = URL_SERVICE + QStringLiteral("/CommerceFavIcon/");
        if (ruta.size() + commerce.size() + consulta.size() > LargoMaximoURL)
            urlLarga();
        return descargar(URLEncode(ruta, true) + SegmentoURL(commerce) + URLEncode(consulta, true), archivo,
                         error, BytesMaximosIcono, admite);
    } catch (const ErrorVB &e) {
        error = sinClave(e.Description);
        return false;
    }
}

bool ClienteProductInfo::TryGetFavIconCommerce(const QString &commerce, const QString &iconFile,
                                               const Admision &admite)
{
    if (QFileInfo(iconFile).isFile())
        return true;
    QString error;
    return DownloadCommerceFavIcon(commerce, iconFile, error, QStringLiteral("ICO"), admite);
}

QString CarpetaImagenesProducto()
{
    const QString cache = ajuste("PRODUCTINFO_CACHE_IMAGE_DIRECTORY");
    const QString carpeta =
        !cache.isEmpty() && QFileInfo(cache).isDir() ? cache : ArticuloAlta::CarpetaTemporal();
    return ToziJix2::CarpetaConBarra(carpeta);
}

QString ArchivoImagenProducto(const QString &carpeta, const QString &imageName)
{
    QString nombre = NombreArchivoSeguro(imageName);
    const qsizetype punto = nombre.indexOf(u'.');
    if (punto >= 0)
        nombre.truncate(punto);
    return ToziJix2::CarpetaConBarra(carpeta) + nombre + QStringLiteral(".jpg");
}

QString ArchivoIconoComercio(const QString &commerce)
{
    return ToziJix2::CarpetaConBarra(ArticuloAlta::CarpetaTemporal()) +
           NombreArchivoSeguro(commerce + QStringLiteral("fav-icon.ico"));
}

QString DireccionArticulos(const QString &prefijo, const QString &codigoBarra)
{
    return prefijo.trimmed() + SegmentoURL(codigoBarra.trimmed());
}

RespuestaArticulos LeeRespuestaArticulos(const QString &texto)
{
    RespuestaArticulos r;
    QString limpio = texto;
    limpio.remove(u'[');
    limpio.remove(u']');
    if (limpio.trimmed().isEmpty()) {
        r.vacia = true;
        return r;
    }
    const JSON::Nodo raiz = JSON::InterpretaJSON(limpio);
    if (!raiz.esObjeto())
        throw ErrorVB(13, QStringLiteral("La respuesta del web service de articulos no es valida"));
    r.descripcion = raiz["descripcion"].texto();
    r.descRubro = raiz["descRubro"].texto();
    r.descMarca = raiz["descMarca"].texto();
    r.descUnidad = raiz["descUnidad"].texto();
    return r;
}

QString PideArticulo(const QString &direccion)
{
    Transferencia::Peticion p;
    p.url = direccion;
    p.limite = TiempoLimite();
    p.maximo = BytesMaximosRespuesta;
    return QString::fromUtf8(Transferencia::enviar(p).cuerpo);
}

} // namespace BaseMaestra
