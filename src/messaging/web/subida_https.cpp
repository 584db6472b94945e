#include "messaging/web/subida_https.h"

#include "messaging/web/adjunto_web.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/red/transferencia.h"
#include "platform/reloj.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace Mensajeria {

namespace {

const QString TituloError = QStringLiteral("Error");

QByteArray limiteDelMomento()
{
    const QTime t = Reloj::ahora().time();
    const float milisegundos = float(t.msecsSinceStartOfDay());
    return QByteArray(27, '-') + QByteArray::number(qlonglong(std::lround(milisegundos)), 16).toUpper();
}

// The file name as a quoted parameter holds it: a double quote and the line breaks escaped, as the
// browsers do, so that the name can neither end the parameter nor add a header.
QString nombreEnCabecera(QString nombre)
{
    nombre.replace(u'"', QStringLiteral("%22"));
    nombre.replace(u'\r', QStringLiteral("%0D"));
    nombre.replace(u'\n', QStringLiteral("%0A"));
    return nombre;
}

} // namespace

QString URLEncode(const QString &texto)
{
    QString r;
    for (const char c : texto.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' ||
            u == '_' || u == '.' || u == '!')
            r += QLatin1Char(char(u));
        else if (u == ' ')
            r += u'+';
        else
            r += u'%' + QStringLiteral("%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

CuerpoSubida ArmaCuerpoSubida(const QString &nombreArchivo, const QByteArray &contenido)
{
    CuerpoSubida c;
    c.limite = limiteDelMomento();
    while (contenido.contains(c.limite))
        c.limite =
            QByteArray(27, '-') + QByteArray::number(QRandomGenerator::global()->generate64(), 16).toUpper();
    const QByteArray cabeza =
        Ini::aAnsi(QStringLiteral("--") + QString::fromLatin1(c.limite) + QStringLiteral("\r\n") +
                   QStringLiteral("Content-Disposition: form-data; name=\"archivo\"; filename=\"") +
                   nombreEnCabecera(nombreArchivo) + QStringLiteral("\"\r\n") +
                   QStringLiteral("Content-Type: application/octet-stream\r\n\r\n"));
    const QByteArray cola = "\r\n--" + c.limite + "--\r\n";
    c.cuerpo.reserve(cabeza.size() + contenido.size() + cola.size());
    c.cuerpo += cabeza;
    c.cuerpo += contenido;
    c.cuerpo += cola;
    return c;
}

bool SubirArchivoHTTPS(const QString &sURL, const QString &sRutaArchivo, const QString &sRutaDestino)
{
    if (!QFileInfo(sRutaArchivo).isFile()) {
        Dialogos::MsgBox(QStringLiteral("Error: El archivo especificado no existe: ") + sRutaArchivo,
                         vbCritical, TituloError);
        return false;
    }
    try {
        QFile f(sRutaArchivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ErrorVB(
                75, QStringLiteral("No se puede leer el archivo %1: %2").arg(sRutaArchivo, f.errorString()));
        const QByteArray contenido = f.readAll();
        f.close();
        if (contenido.isEmpty())
            throw ErrorVB(62, QStringLiteral("El archivo %1 está vacío").arg(sRutaArchivo));
        const CuerpoSubida c = ArmaCuerpoSubida(QFileInfo(sRutaArchivo).fileName(), contenido);
        const ServidorSubida &s = servidorSubida();
        Transferencia::Peticion p;
        p.url = sURL + QStringLiteral("?ruta_destino=") + URLEncode(sRutaDestino);
        p.cuerpo = c.cuerpo;
        p.cabeceras = {{"Content-Type", "multipart/form-data; boundary=" + c.limite},
                       {"Cache-Control", "no-cache"}};
        p.autoridad = s.autoridad;
        p.limite = std::chrono::milliseconds(qint64(s.segundos > 0 ? s.segundos : 60) * 1000);
        p.soloHttps = true;
        p.maximo = 1 << 20;
        const Transferencia::Respuesta r = Transferencia::enviar(p);
        if (r.estado == 200)
            return true;
        Dialogos::MsgBox(QStringLiteral("Error en la subida: ") + QString::number(r.estado) +
                             QStringLiteral(" - ") + QString::fromUtf8(r.cuerpo),
                         vbCritical, TituloError);
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("Se produjo un error: ") + e.Description, vbCritical, TituloError);
    }
    return false;
}

} // namespace Mensajeria
