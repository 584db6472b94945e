#pragma once
// The two web services the article form asks about a bar code, without the form: the
// product-information service ("Base Maestra": product data, reference offers of shops, product
// pictures and shop icons) and the older article service (description and classification).
//
//   BaseMaestra::ClienteProductInfo c = BaseMaestra::ClienteConfigurado();
//   if (!c.configurado()) ...                        // no address or no key: nothing is asked
//   if (c.GetProductInfo(QStringLiteral("7790001")))
//       ... c.Description, c.OfertasReferencia ...
//   else
//       ... c.ErrMessage ...                         // never holds the key
//
// Every request is one synchronous GET of the transfer layer (platform/red/transferencia.h) with the
// installation's time limit and a greatest body size. The product-information service is asked only
// over HTTPS with its certificate checked, since its key travels in the query; the key is stored
// enciphered under the installation key (GuardaClaveProductInfo) and no text this file gives out
// holds it. Bar codes and shop names go into the address as single path segments.

#include "articles/maintenance/articulo_alta.h"

#include <chrono>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

namespace BaseMaestra {

// ---- Addresses ------------------------------------------------------------------------------------

// The error of a text too long for an address (-2147166464, "URL parameter too long").
inline constexpr long ErrorURLLarga = -2147166464;
inline constexpr int LargoMaximoURL = 2048;

// The address escaped over its Windows-1252 bytes: controls, 0x7F and above, the blank, < > { } | \ ^
// [ ] " ` and % become "%" and two upper-case hexadecimal digits; letters, digits and the address's
// own separators stay, and nothing from the first "?" or "#" on is changed. With `mas`, every "+"
// is then made "%2B" and every blank "+". A text over 2048 characters raises ErrorURLLarga.
QString URLEncode(const QString &texto, bool mas);
// The reverse: with `mas` every "+" is first a blank; then each "%" and two hexadecimal digits is the
// byte they name (Windows-1252).
QString URLDecode(const QString &texto, bool mas);
// One path segment of an address: every byte (Windows-1252) but letters, digits and - . _ ~ ! $ ( ) *
// , ; = : @ as "%" and two upper-case hexadecimal digits, so "/", "?", "#", "&", "'", "+" and the
// blank cannot change the address.
QString SegmentoURL(const QString &texto);

// A file name taken from a remote answer, kept inside its folder: the part after its last "/" or
// "\", without control characters; "" when that leaves nothing, or only "." or "..".
QString NombreArchivoSeguro(const QString &nombre);

// ---- Settings -------------------------------------------------------------------------------------

// The settings of the group "DATOS" both services read (trimmed; missing reads blank).
//   WS_PRODUCTINFO_URL                  base address of the product-information service (https)
//   WS_PRODUCTINFO_API_KEY              its key, enciphered under the installation key
//   PRODUCTINFO_CACHE_IMAGE_DIRECTORY   folder of the product pictures kept between look-ups
//   WS_PRODUCTINFO_AUTORIDAD            authority file (PEM) its certificate is checked against;
//                                       blank: the system's authorities
//   WS_SEGUNDOS                         time limit of each request of either service, in seconds
//                                       (blank, or no whole number from 1 to 600: 20)
//   WSArticulos                         address prefix of the older article service
std::chrono::seconds TiempoLimite();
// Stores the key enciphered under the installation key (ErrorVB Secretos::ErrorSecreto when this
// workstation has no installation key: then nothing is stored).
void GuardaClaveProductInfo(const QString &clave);

// ---- Product-information service --------------------------------------------------------------

// The largest bodies taken: a JSON answer, a product picture, a shop icon.
inline constexpr qint64 BytesMaximosRespuesta = qint64(4) * 1024 * 1024;
inline constexpr qint64 BytesMaximosIcono = qint64(1) * 1024 * 1024;

// Whether a file just written holds a picture to keep (the form's picture reader decides).
using Admision = std::function<bool(const QString &archivo)>;

class ClienteProductInfo {
public:
    QString URL_SERVICE; // base address, used as it is (its path is "/api/v1")
    QString API_KEY;     // plain, in memory only
    QString autoridad;   // authority file; empty: the system's
    std::chrono::milliseconds limite{20000};

    // The last successful answer.
    QString Description;
    QString ImageLinkToDownload;
    QString ImageName;
    QString DescriptionBrand;
    QString DescriptionUnitOfMeasurement;
    std::vector<ArticuloAlta::OfertaReferencia> OfertasReferencia;
    // The error of the last product request; "" after a success.
    QString ErrMessage;

    // Both the address and the key are set.
    bool configurado() const;

    // One GET of URL_SERVICE + "/ProductInfo/" + the bar code + "?ApiKey=" + the key. True when the
    // answer (status 200) carried product data, the members above then filled; False with ErrMessage
    // otherwise ("HTTP Status = " + status, "Error parsing JSON", the service's message, the whole
    // body, "El servicio no envió ninguna respuesta" for a blank one, or the failure's text). A
    // failure while reading the data leaves what was read so far.
    bool GetProductInfo(const QString &codigoBarra);
    // The product picture into the file: GET of "/ProductImage/" + the bar code + "?ApiKey=" + the key
    // (+ "&format=JPG" when a format is given, whatever it is). True when the file was written and
    // admitted; otherwise False with the error text ("HTTP Status: " + status, or the failure's text)
    // and no file left behind.
    bool DownloadProductImage(const QString &codigoBarra, const QString &archivo, QString &error,
                              const std::optional<QString> &Format, const Admision &admite);
    // The same for a shop icon, "/CommerceFavIcon/" + the shop name (+ "&format=ICO"), the address
    // through URLEncode with its plus option: "URL parameter too long" past 2048 characters.
    bool DownloadCommerceFavIcon(const QString &commerce, const QString &archivo, QString &error,
                                 const std::optional<QString> &Format, const Admision &admite);
    // True at once when the icon file exists (whatever it holds); else the icon's download.
    bool TryGetFavIconCommerce(const QString &commerce, const QString &iconFile, const Admision &admite);

    // The text of an answer read into the members (what GetProductInfo does after a status 200).
    bool LeeProductInfo(const QString &texto);

private:
    QByteArray pedir(const QString &direccion, qint64 maximo, long &estado) const;
    bool descargar(const QString &direccion, const QString &archivo, QString &error, qint64 maximo,
                   const Admision &admite) const;
    QString sinClave(QString texto) const;
};

// The client with the settings above read now. A key that cannot be deciphered raises ErrorVB
// (Secretos::ErrorSecreto) with a text that does not hold it. A key written in clear (by hand, in the
// table) is used and replaced by its enciphered form when this workstation holds the installation key.
ClienteProductInfo ClienteConfigurado();

// The folder product pictures go to: the cache folder of the setting when it names an existing one,
// else the temporary folder (ArticuloAlta::CarpetaTemporal); always with a trailing "/".
QString CarpetaImagenesProducto();
// The picture file of an answer's picture name: its safe base name up to its first "." and ".jpg".
QString ArchivoImagenProducto(const QString &carpeta, const QString &imageName);
// A shop's icon file in the temporary folder: the safe base name of the shop name + "fav-icon.ico".
QString ArchivoIconoComercio(const QString &commerce);

// ---- Older article service ----------------------------------------------------------------------

// The address of a bar code: the prefix (trimmed) followed by the trimmed code as one path segment.
QString DireccionArticulos(const QString &prefijo, const QString &codigoBarra);

// The older service's answer: every "[" and "]" removed, then one object read.
struct RespuestaArticulos {
    bool vacia = false; // blank once the brackets are gone: the service does not know the code
    QString descripcion, descRubro, descMarca, descUnidad;
};
// Raises ErrorVB 13 for a text that holds no JSON object.
RespuestaArticulos LeeRespuestaArticulos(const QString &texto);

// The GET of the older service's address with the time limit, and its body whatever the status.
// Raises the transfer layer's errors (Transferencia::ErrorSinConexion when it could not connect).
QString PideArticulo(const QString &direccion);

} // namespace BaseMaestra
