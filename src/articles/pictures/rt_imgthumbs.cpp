/*
 * Works out which files and folders an article's picture uses, how large its reduced copies are,
 * and whether a picture's bytes reach their end. Paths go through one chain: the folder gets its
 * separator, the trimmed name, number and extension are appended, and the result is made absolute.
 * The two save plans only compute, leaving reading and writing to their caller, while BorraImagen
 * carries out the list PlanBorrado gives it. The sizes of painted pictures and of reduced copies
 * come from the same fit rule, AjustaMedidas. No state is kept between calls.
 */
#include "articles/pictures/rt_imgthumbs.h"

#include "platform/tozijix2.h"
#include "util/archivos_base.h"

#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace Rt_ImgThumbs {

namespace {

// The longest file name the file systems take, in bytes.
constexpr int LargoMaximoNombre = 255;
// Room for "_-32768" and ".jpeg".
constexpr int LargoNumeroYExtension = 12;

// An empty folder becomes "\", which ResuelveRuta turns into "" for being under 3 characters;
// PlanGuardaConMiniaturas relies on that to refuse it.
QString conBarraFinal(const QString &carpeta)
{
    if (carpeta.endsWith(u'\\') || carpeta.endsWith(u'/'))
        return carpeta;
    return carpeta + u'\\';
}

// A folder under ResuelveRuta with its separator, whatever the dots in its name.
QString carpetaResuelta(const QString &carpeta)
{
    // ResuelveRuta takes a dotted folder such as "Fotos.viejas" for a file and gives it no
    // trailing separator, so it is added here.
    return ToziJix2::CarpetaConBarra(ResuelveRuta(carpeta));
}

// "\" made "/" for comparing and opening paths.
QString barras(const QString &ruta)
{
    return QString(ruta).replace(u'\\', u'/');
}

// Little-endian whatever the machine's own order: the bytes 36 00 00 00 (hex) give 54. A position
// outside the data gives 0 instead of reading past the end.
quint32 leeU32(const QByteArray &d, int pos)
{
    if (pos < 0 || pos + 4 > d.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + pos);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 leeU16(const QByteArray &d, int pos)
{
    if (pos < 0 || pos + 2 > d.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(d.constData() + pos);
    return quint16(p[0] | p[1] << 8);
}

bool jpegCompleto(const QByteArray &d)
{
    // Inside a scan every 0xFF is followed by 0x00 or a restart marker, so the last start-of-scan
    // marker is the picture's own (not that of an embedded thumbnail) and its end marker follows it.
    const qsizetype scan = d.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return scan >= 0 && d.indexOf(QByteArray("\xFF\xD9", 2), scan + 2) >= 0;
}

// Compares the size the header promises with the size of the data. A 5 x 3 picture of 24 bits
// whose pixels start at 54 has rows of 16 bytes and needs 54 + 48 = 102.
bool bmpCompleto(const QByteArray &d)
{
    if (d.size() < 26)
        return false;
    const qint64 inicio = leeU32(d, 10);
    const quint32 cabecera = leeU32(d, 14);
    qint64 ancho = 0;
    qint64 alto = 0;
    int bits = 0;
    quint32 compresion = 0;
    // The 12-byte header holds 16-bit unsigned sides and no compression field, so compresion stays
    // 0.
    if (cabecera == 12) {
        ancho = leeU16(d, 18);
        alto = leeU16(d, 20);
        bits = leeU16(d, 24);
    } else {
        if (d.size() < 34)
            return false;
        ancho = qint32(leeU32(d, 18));
        // A negative height marks rows stored top down; it is read signed here and its absolute
        // value is used for the size.
        alto = qint32(leeU32(d, 22));
        bits = leeU16(d, 28);
        compresion = leeU32(d, 30);
    }
    if (compresion == 0 || compresion == 3 || compresion == 6) {
        // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31)
        // / 32 = 4 groups, 16 bytes. The 64-bit arithmetic keeps wide pictures from overflowing.
        const qint64 fila = (qint64(bits) * std::llabs(ancho) + 31) / 32 * 4;
        return inicio + fila * std::llabs(alto) <= d.size();
    }
    // Run-length rows have no fixed size: the file's own length field is what there is.
    const quint32 largo = leeU32(d, 2);
    // A length field of 0 says nothing and passes; bytes beyond the stated length are tolerated.
    return largo == 0 || largo <= quint32(d.size());
}

bool gifCompleto(const QByteArray &d)
{
    // Zero bytes padded after the trailer are skipped before the last byte is tested. Empty data
    // ends with fin at 0 and is not whole.
    qsizetype fin = d.size();
    while (fin > 0 && d.at(fin - 1) == '\0')
        --fin;
    return fin > 0 && d.at(fin - 1) == ';';
}

} // namespace

QString ResuelveRuta(const QString &ruta)
{
    return ModGlobal::RutaCompleta(barras(ruta));
}

void ReduceProporcional(float &Lado, float &Otro, float Reduccion)
{
    // The proportion must be taken before Lado changes. With Lado 1000, Otro 900 and Reduccion
    // 980, p is 90, Lado becomes 20 and Otro 18. A Lado of 0 gives p 0 and avoids the division.
    const float p = Lado > 0 ? Otro * 100.0f / Lado : 0.0f;
    Lado = Lado - Reduccion;
    Otro = Lado * p / 100.0f;
}

// Shortening one side can leave the other still too long, hence the loop. 900 x 1000 in a 20 x 24
// box first becomes 21.6 x 24 by its height, then 20 x 22.2 by its width.
void AjustaMedidas(float W, float H, float BW, float BH, float &AnchoFinal, float &AltoFinal)
{
    float w = W;
    float h = H;
    // Two reductions suffice with exact arithmetic; the bound keeps a rounding from looping.
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        const bool excedeAncho = w > BW;
        const bool excedeAlto = h > BH;
        if (!excedeAncho && !excedeAlto)
            break;
        if (excedeAlto && (!excedeAncho || w < h))
            ReduceProporcional(h, w, h - BH);
        else
            ReduceProporcional(w, h, w - BW);
    }
    AnchoFinal = w;
    AltoFinal = h;
}

Dibujo DibujoCentrado(float W, float H, float BW, float BH)
{
    Dibujo d;
    AjustaMedidas(W, H, BW, BH, d.Ancho, d.Alto);
    // 1000 x 900 in a 20 x 24 box is drawn 20 x 18, at X 0 and Y 3.
    d.X = (BW - d.Ancho) / 2.0f;
    d.Y = (BH - d.Alto) / 2.0f;
    return d;
}

QSize MedidaMiniatura(QSize imagen, QSize caja)
{
    float ancho = 0;
    float alto = 0;
    AjustaMedidas(float(imagen.width()), float(imagen.height()), float(caja.width()), float(caja.height()),
                  ancho, alto);
    // nearbyint rounds in the current mode, half to even unless a caller changed it.
    const auto lado = [](float v) { return qMax(1, int(std::nearbyint(v))); };
    return QSize(lado(ancho), lado(alto));
}

bool NombreAdmitido(const QString &nombre)
{
    const QString n = nombre.trimmed();
    if (n.isEmpty() || n.contains(u'/') || n.contains(u'\\') || n.contains(QLatin1String("..")))
        return false;
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control)
            return false;
    // Measured in UTF-8 bytes, not characters: the name may take 243, and an "ñ" counts as two.
    return n.toUtf8().size() + LargoNumeroYExtension <= LargoMaximoNombre;
}

QString ParteNumero(qint16 numero)
{
    if (numero == 0)
        return QString();
    return numero > 0 ? QStringLiteral("_ %1").arg(numero) : QStringLiteral("_%1").arg(numero);
}

PlanGuardado PlanGuardaConMiniaturas(const QString &carpeta, const QString &origen, const QString &nombre,
                                     qint16 numero, bool comoJpg)
{
    PlanGuardado p;
    p.carpeta = conBarraFinal(carpeta);
    const QString n = nombre.trimmed();
    // The separators are evened first because QFileInfo does not split at "\" on every platform,
    // and a dot in a folder name could then pass for the extension.
    const QString ext = comoJpg ? QStringLiteral("jpg") : QFileInfo(barras(origen)).suffix();
    // Set before the name is judged, so a refused plan still has a path to show in a message.
    p.destino = p.carpeta + n + ParteNumero(numero) + u'.' + ext;
    // A folder too short to name one would leave the files wherever the program runs.
    p.admitido = NombreAdmitido(nombre) && !ResuelveRuta(p.carpeta).isEmpty();
    if (!p.admitido)
        return p;
    p.destinoResuelto = ResuelveRuta(p.destino);
    const QString programa = ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma());
    p.mismoArchivo = origen == p.destino ||
                     barras(origen.trimmed()).toUpper() == barras(programa + p.destino.trimmed()).toUpper();
    // The main folder goes first because the copies' folders lie inside it.
    p.carpetas << carpetaResuelta(p.carpeta);
    for (const CajaMiniatura &c : CajasMiniaturas) {
        const QString sub = carpetaResuelta(p.carpeta + QLatin1String(c.subcarpeta));
        p.carpetas << sub;
        // The copies carry the article's name without the number, so pictures of one article with
        // different numbers share them.
        p.copias.append({sub + n + QStringLiteral(".bmp"), QSize(c.ancho, c.alto)});
    }
    return p;
}

PlanGuardado PlanGuardaEscalada(const QString &carpeta, const QString &origen, const QString &nombre,
                                qint16 numero, QSize caja)
{
    PlanGuardado p;
    p.carpeta = conBarraFinal(carpeta);
    const QString n = nombre.trimmed();
    p.destino = p.carpeta + n + ParteNumero(numero) + u'.' + QFileInfo(barras(origen)).suffix();
    p.admitido = NombreAdmitido(nombre);
    if (!p.admitido)
        return p;
    const QString programa = ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma());
    // Joined to the program folder directly, without ResuelveRuta, since carpeta is taken as
    // relative here.
    p.destinoResuelto = barras(programa + p.destino);
    p.mismoArchivo = origen == p.destino || barras(origen) == p.destinoResuelto;
    const QString base = ToziJix2::CarpetaConBarra(barras(programa + p.carpeta));
    const QString sub = base + QLatin1String(SubcarpetaEscalada) + u'/';
    p.carpetas << base << sub;
    p.copias.append({sub + n + QStringLiteral(".bmp"), caja});
    return p;
}

QStringList PlanBorrado(const QString &carpeta, const QString &nombre, qint16 numero)
{
    const QString raiz = carpetaResuelta(carpeta);
    // A refused name must not reach the paths below: one with a separator or ".." could name files
    // outside the folder.
    if (!NombreAdmitido(nombre) || raiz.isEmpty())
        return {};
    const QString n = nombre.trimmed();
    QStringList archivos;
    for (const char *ext : {"jpg", "jpeg", "bmp", "gif", "png"})
        archivos << raiz + n + ParteNumero(numero) + u'.' + QLatin1String(ext);
    for (auto c = CajasMiniaturas.rbegin(); c != CajasMiniaturas.rend(); ++c)
        archivos << raiz + QLatin1String(c->subcarpeta) + u'/' + n + QStringLiteral(".bmp");
    return archivos;
}

void BorraImagen(const QString &carpeta, const QString &nombre, qint16 numero)
{
    // An empty plan deletes nothing.
    for (const QString &archivo : PlanBorrado(carpeta, nombre, numero))
        if (ModGlobal::PuedeAbrirArchivo(archivo))
            QFile::remove(archivo);
}

QString NormalizaNombreImagen(const QString &nombre)
{
    QString base = nombre;
    QString ext;
    // Tested before the four-character endings: "foto.jpeg" would otherwise match "jpeg" and its
    // dot would become "_".
    if (nombre.right(5).trimmed() == QLatin1String(".jpeg")) {
        base.chop(5);
        ext = QStringLiteral(".jpeg");
    } else {
        const QString cola = nombre.right(4).trimmed();
        for (const char *conocida : {".bmp", ".jpg", ".png", "jpeg", ".gif"}) {
            if (cola == QLatin1String(conocida)) {
                base.chop(4);
                ext = cola;
                break;
            }
        }
    }
    // Only the base is changed: "A.100.jpg" gives "A_100.jpg", while "foto.JPG" gives "foto_JPG"
    // because its ending is not a known one.
    return base.replace(u'.', u'_') + ext;
}

QString MensajeCopia(const QString &origen, const QString &destino)
{
    return QStringLiteral("No se pudo cargar la imagen ") + origen + QStringLiteral("\r\nen ") + destino;
}

bool DatosCompletos(const QByteArray &datos, const QByteArray &formato)
{
    // The name picks the check whatever its letter case; an empty name matches none and counts as
    // whole.
    const QByteArray f = formato.toLower();
    if (f == "jpeg" || f == "jpg")
        return jpegCompleto(datos);
    if (f == "bmp" || f == "dib")
        return bmpCompleto(datos);
    if (f == "gif")
        return gifCompleto(datos);
    return true;
}

} // namespace Rt_ImgThumbs
