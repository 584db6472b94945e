#pragma once
// Reading printed PDFs back in tests: their text as poppler's pdftotext lays it out (the whole file or
// one page), their number of pages, the images they hold (poppler's pdfimages) and the text of a QR
// image (zbar), with the JSON the tax agency's invoice QR carries. Tests that use the QR reader link
// zbar.
//
//   const QString texto = PdfPrueba::texto(ruta);           // every page
//   const QString segunda = PdfPrueba::texto(ruta, 2);      // page 2 only
//   const QJsonObject qr = PdfPrueba::jsonQR(PdfPrueba::leeQR(PdfPrueba::imagenes(ruta).value(0)));

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <zbar.h>

namespace PdfPrueba {

// The text of the file (layout kept), or of one page of it (from 1).
inline QString texto(const QString &ruta, int pagina = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
             << QString::number(pagina);
    args << ruta << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext falló: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages of the file (0 when it cannot be read).
inline int paginas(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {ruta});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

// The images of the file, as PNG files' bytes, in the order pdfimages finds them.
inline QList<QByteArray> imagenes(const QString &ruta)
{
    QTemporaryDir carpeta;
    QProcess p;
    p.start(QStringLiteral("pdfimages"),
            {QStringLiteral("-png"), ruta, carpeta.filePath(QStringLiteral("img"))});
    QList<QByteArray> r;
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return r;
    const QStringList archivos =
        QDir(carpeta.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &a : archivos) {
        QFile f(QDir(carpeta.path()).filePath(a));
        if (f.open(QIODevice::ReadOnly))
            r << f.readAll();
    }
    return r;
}

// The text a QR image holds; empty when zbar finds no code.
inline QString leeQR(const QByteArray &png)
{
    QImage imagen;
    if (!imagen.loadFromData(png, "PNG"))
        return {};
    imagen = imagen.convertToFormat(QImage::Format_Grayscale8);
    QByteArray gris;
    for (int y = 0; y < imagen.height(); ++y)
        gris.append(reinterpret_cast<const char *>(imagen.constScanLine(y)), imagen.width());
    zbar::ImageScanner lector;
    lector.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    lector.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image z(unsigned(imagen.width()), unsigned(imagen.height()), "Y800", gris.constData(),
                  static_cast<unsigned long>(gris.size()));
    if (lector.scan(z) <= 0)
        return {};
    return QString::fromStdString(z.symbol_begin()->get_data());
}

// The JSON object of the agency's QR text; empty for any other text.
inline QJsonObject jsonQR(const QString &contenido)
{
    const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
    if (!contenido.startsWith(prefijo))
        return {};
    return QJsonDocument::fromJson(QByteArray::fromBase64(contenido.mid(prefijo.size()).toLatin1())).object();
}

} // namespace PdfPrueba
