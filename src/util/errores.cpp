#include "util/errores.h"

#include "platform/ado/ado.h"
#include "platform/bitacora.h"
#include "platform/reloj.h"
#include "util/soporte.h"

#include <QFile>

namespace ModGlobal {

namespace {

// " - " and the label when a label was given; "" otherwise.
QString parteRutina(const std::optional<QString> &rutina)
{
    return rutina ? QStringLiteral(" - ") + *rutina : QString();
}

} // namespace

QString MensajeError(const ErrorVB &e)
{
    return QStringLiteral("Ha ocurrido el Siguiente Error (%1) %2")
        .arg(e.Number)
        .arg(e.Description.trimmed());
}

QString TituloError(const ErrorVB &e, const std::optional<QString> &rutina)
{
    (void)e;
    (void)rutina;
    return Dialogos::TituloAviso();
}

QString PalabraRespuesta(int boton)
{
    return Dialogos::palabraRespuesta(boton);
}

QString LineaLogErrores(const QDateTime &momento, const std::optional<QString> &rutina,
                        const QString &mensaje, const QString &palabra)
{
    return Bitacora::lineaFalla(momento, parteRutina(rutina), mensaje, palabra);
}

QString CarpetaLogErrores()
{
    return Bitacora::carpeta();
}

QString ArchivoLogErrores()
{
    return CarpetaLogErrores() + QStringLiteral("KDERR.LOG");
}

bool AgregaLineaLog(const QString &archivo, const QString &linea)
{
    return Bitacora::agregar(archivo, linea.isEmpty() ? QByteArray() : linea.toUtf8() + "\r\n");
}

void RegistraErrorEnLog(const ErrorVB &e, const std::optional<QString> &rutina)
{
    try {
        AgregaLineaLog(ArchivoLogErrores(),
                       LineaLogErrores(Reloj::ahora(), rutina, MensajeError(e), PalabraRespuesta(vbIgnore)));
    } catch (...) {
        // The handler never raises: a log that cannot be written loses only its line.
    }
}

int ManejaError(const ErrorVB &CodErr, int Botones, const std::optional<QString> &Rutina)
{
    QString archivo;
    try {
        archivo = ArchivoLogErrores();
    } catch (...) {
        // No log folder: the box is still shown, only the log line is lost.
    }
    if (CodErr.Number == 0) {
        // The log is still opened and closed, so it exists afterwards.
        if (!archivo.isEmpty())
            AgregaLineaLog(archivo, QString());
        return 0;
    }
    const QString mensaje = MensajeError(CodErr);
    int respuesta = 0;
    try {
        respuesta = Dialogos::MsgBox(mensaje, Botones, TituloError(CodErr, Rutina));
    } catch (...) {
        // No box could be shown: the answer stays 0 and the line is still logged.
    }
    try {
        if (!archivo.isEmpty())
            AgregaLineaLog(archivo,
                           LineaLogErrores(Reloj::ahora(), Rutina, mensaje, PalabraRespuesta(respuesta)));
    } catch (...) {
        // The handler never raises: a log that cannot be written loses only its line.
    }
    return respuesta;
}

Trampa::Trampa(std::optional<QString> rutina, int botones)
    : TrampaErrores(std::move(rutina), [botones](const ErrorVB &e, const std::optional<QString> &r) {
          return ManejaError(e, botones, r);
      })
{
}

Trampa Trampa::silenciosa(QString rutina)
{
    return Trampa(std::move(rutina), [](const ErrorVB &e, const std::optional<QString> &r) {
        RegistraErrorEnLog(e, r);
        return vbIgnore;
    });
}

} // namespace ModGlobal
