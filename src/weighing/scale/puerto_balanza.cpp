/*
 * Gives port event codes their status text, tells errors from mere notices, and reads a settings
 * text such as "9600,n,8,1" into checked values. The functions keep no state and touch no device.
 * The reader's OnComm uses the first two together: the text of a code is also the question a
 * station asks about an error.
 */
#include "weighing/scale/puerto_balanza.h"

#include <QStringList>

namespace Balanza {

QString TextoEvento(int codigo)
{
    using namespace EventoPuerto;
    switch (codigo) {
    case Envio:
    case Recibido:
    case Encuadre:
    case Paridad:
        return {};
    case CambioCTS:
        return QStringLiteral("Detectado cambio en CTS");
    case CambioDSR:
        return QStringLiteral("Detectado cambio en DSR");
    case CambioCD:
        return QStringLiteral("Detectado cambio en CD");
    case Timbre:
        return QStringLiteral("El teléfono está sonando");
    case FinArchivo:
        return QStringLiteral("Detectado el final del archivo");
    case Parada:
        return QStringLiteral("Parada recibida");
    case EsperaCTS:
        return QStringLiteral("Soprepasado el tiempo de espera de CTS");
    case EsperaDSR:
        return QStringLiteral("Sobrepasado el tiempo de espera de DSR");
    case Sobrecarga:
        return QStringLiteral("Error de sobrecarga");
    case EsperaCD:
        return QStringLiteral("Sobrepasado el tiempo de espera de detección de portadora");
    case DesbordeRecepcion:
        return QStringLiteral("Desbordamiento en el búfer de recepción");
    case TransmisionLlena:
        return QStringLiteral("Búfer de transmisión lleno");
    case ErrorDCB:
        return QStringLiteral("Error recibiendo DCB");
    // Takes in the codes from 2000 up and unlisted ones such as 1005, so an unknown code still
    // shows something.
    default:
        return QStringLiteral("Error o evento desconocido");
    }
}

bool EsErrorPuerto(int codigo)
{
    using namespace EventoPuerto;
    // Whatever is not a known notice counts as an error, 1005 and 2000 included. Encuadre and
    // Paridad are left out just as they have no text in TextoEvento, so a station's question is
    // never blank; keep the two functions in step.
    return !(codigo >= Envio && codigo <= FinArchivo) && codigo != Encuadre && codigo != Paridad;
}

std::optional<ConfiguracionPuerto> LeerSettings(const QString &settings, QString *motivo)
{
    // Stores the reason, if the caller wants one, and gives the empty result in one go. On success
    // *motivo is left untouched.
    const auto rechazo = [&](const QString &m) -> std::optional<ConfiguracionPuerto> {
        if (motivo)
            *motivo = m;
        return std::nullopt;
    };
    // Empty parts are kept: "9600,,8,1" still has four and fails at the parity, while "9600,n,8"
    // is refused here.
    const QStringList partes = settings.trimmed().split(u',');
    if (partes.size() != 4)
        return rechazo(
            QStringLiteral("Valor de propiedad no válido: \"%1\" no es velocidad, paridad, datos y parada")
                .arg(settings));
    ConfiguracionPuerto c;
    bool ok = false;
    // Any positive number passes, even a speed the dialog does not list.
    c.velocidad = partes[0].trimmed().toInt(&ok);
    if (!ok || c.velocidad <= 0)
        return rechazo(QStringLiteral("Valor de propiedad no válido: velocidad \"%1\"").arg(partes[0]));
    const QString paridad = partes[1].trimmed().toLower();
    // The length is tested first because contains would also accept a run of letters such as "on".
    if (paridad.size() != 1 || !QStringLiteral("eonms").contains(paridad))
        return rechazo(QStringLiteral("Valor de propiedad no válido: paridad \"%1\"").arg(partes[1]));
    c.paridad = paridad.at(0);
    c.datos = partes[2].trimmed().toInt(&ok);
    if (!ok || c.datos < 4 || c.datos > 8)
        return rechazo(QStringLiteral("Valor de propiedad no válido: bits de datos \"%1\"").arg(partes[2]));
    // Compared as text, so "1.0" is refused although it equals 1.
    const QString parada = partes[3].trimmed();
    if (parada == QLatin1String("1"))
        c.parada = 1;
    else if (parada == QLatin1String("1.5"))
        c.parada = 1.5;
    else if (parada == QLatin1String("2"))
        c.parada = 2;
    else
        return rechazo(QStringLiteral("Valor de propiedad no válido: bits de parada \"%1\"").arg(partes[3]));
    return c;
}

} // namespace Balanza
