/*
 * Turns an invoice's values into compact JSON and then into the text the QR code holds, and keeps
 * the replaceable factory of the component that draws it. The object is joined by hand from
 * fragments that are already valid JSON, because a QJsonObject would sort the keys. DecimalDeFijo
 * is a separate helper whose decimal texts suit the amounts that valorJson writes as numbers.
 */
#include "output/printwork/qr_afip.h"

#include "platform/estado_global.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>

namespace PrintWork {

namespace {

KD_GLOBAL(FabricaComponenteQR, g_fabrica);
constexpr const char *GanchoComponente = "PrintWork::componenteQR";
KD_GANCHO(GanchoComponente, [] { return bool(g_fabrica); });

// A text as a JSON string.
QString cadena(const QString &texto)
{
    // A text is wrapped in an array so that Qt does the escaping; cutting the first and last byte
    // removes the brackets and leaves the quoted string.
    const QByteArray arreglo = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(arreglo.mid(1, arreglo.size() - 2));
}

// A text of digits (with one "." when `decimal`) as a JSON number, without its leading zeros; any other as a
// JSON string.
QString valorJson(const QString &texto, bool decimal)
{
    // The greedy zeros give one back when nothing else is left: "007" yields 7 and "000" yields 0.
    // Over 18 significant digits the text becomes a string.
    static const QRegularExpression soloDigitos(QStringLiteral("^(-?)0*([0-9]{1,18})$"));
    static const QRegularExpression conPunto(QStringLiteral("^(-?)0*([0-9]{1,18}(\\.[0-9]{1,9})?)$"));
    // Leading zeros are no part of a JSON number.
    const QRegularExpressionMatch m = (decimal ? conPunto : soloDigitos).match(texto);
    if (m.hasMatch())
        return m.captured(1) + m.captured(2);
    return cadena(texto);
}

QString entero(qint64 n)
{
    return QString::number(n);
}

} // namespace

QString JsonQRAfip(const DatosQRAfip &d)
{
    const std::pair<const char *, QString> campos[] = {
        {"ver", entero(d.ver)},
        {"fecha", cadena(d.fecha)},
        {"cuit", valorJson(d.cuit, false)},
        {"ptoVta", entero(d.ptoVta)},
        {"tipoCmp", entero(d.tipoCmp)},
        {"nroCmp", entero(d.nroCmp)},
        {"importe", valorJson(d.importe, true)},
        {"moneda", cadena(d.moneda)},
        {"ctz", valorJson(d.ctz, true)},
        {"tipoDocRec", entero(d.tipoDocRec)},
        {"nroDocRec", valorJson(d.nroDocRec, false)},
        {"tipoCodAut", cadena(d.tipoCodAut)},
        {"codAut", valorJson(d.codAut, false)},
    };
    QStringList partes;
    // The two-argument arg replaces both markers in one pass, so a "%1" inside a value stays as it
    // is.
    for (const auto &[clave, valor] : campos)
        partes << QStringLiteral("\"%1\":%2").arg(QString::fromLatin1(clave), valor);
    return u'{' + partes.join(u',') + u'}';
}

QString ContenidoQRAfip(const DatosQRAfip &d)
{
    return QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=") +
           QString::fromLatin1(JsonQRAfip(d).toUtf8().toBase64());
}

QString DecimalDeFijo(const QString &fijo, int decimales, bool sinCerosFinales)
{
    QString t = fijo.trimmed();
    const bool negativo = t.startsWith(u'-');
    if (negativo)
        t.remove(0, 1);
    // Padding guarantees one digit before the point: "5" with 2 decimals becomes "005" and reads
    // "0.05".
    if (t.size() < decimales + 1)
        t = QString(decimales + 1 - t.size(), u'0') + t;
    QString ent = t.left(t.size() - decimales);
    QString dec = t.right(decimales);
    while (ent.size() > 1 && ent.startsWith(u'0'))
        ent.remove(0, 1);
    if (sinCerosFinales)
        while (dec.endsWith(u'0'))
            dec.chop(1);
    QString r = dec.isEmpty() ? ent : ent + u'.' + dec;
    // Zero loses its sign: "-000" with 2 decimals reads "0.00".
    const bool cero = !r.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negativo && !cero ? u'-' + r : r;
}

FabricaComponenteQR fijarFabricaComponenteQR(FabricaComponenteQR fabrica)
{
    // After the swap the parameter holds the previous factory, which a caller can pass back to
    // restore it.
    std::swap(fabrica, g_fabrica);
    return fabrica;
}

std::unique_ptr<ComponenteQR> crearComponenteQR()
{
    if (!g_fabrica) {
        EstadoGlobal::faltaGancho(GanchoComponente);
        return nullptr;
    }
    return g_fabrica();
}

} // namespace PrintWork
