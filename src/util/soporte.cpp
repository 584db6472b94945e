#include "util/soporte.h"
#include "platform/estado_global.h"
#include "platform/secretos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
KD_GLOBAL(QString, g_carpetaTrabajo);
} // namespace

namespace ToziJix2 {

QString CarpetaTrabajo()
{
    if (!g_carpetaTrabajo.isEmpty())
        return g_carpetaTrabajo;
    // The same folder keeps the embedded company databases: created private.
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!datos.isEmpty() && Secretos::crearCarpetaPrivada(datos))
        return datos;
    return QDir::tempPath();
}

void FijarCarpetaTrabajo(const QString &carpeta)
{
    g_carpetaTrabajo = carpeta;
}

QString AjustaLargo(const QString &texto, int ancho)
{
    if (ancho <= 0)
        return {};
    return texto.left(ancho).leftJustified(ancho, u' ');
}

QString Rellena(const QString &texto, int ancho)
{
    if (ancho <= 0)
        return {};
    return texto.left(ancho).rightJustified(ancho, u' ');
}

QString ClaveFija(const QString &texto, int ancho)
{
    return CodigoFormateado(texto, ancho);
}

QString CodigoTipoComprobante(const QString &tc)
{
    return tc.trimmed();
}

bool EstaEnLista(const Valor &valor, const QStringList &lista)
{
    if (valor.esNull())
        return false;
    return lista.contains(valor.texto(), Qt::CaseInsensitive);
}

QString NombreEjecutable()
{
    const QString ruta = QCoreApplication::applicationFilePath();
    if (!ruta.isEmpty())
        return QFileInfo(ruta).completeBaseName();
    return QCoreApplication::applicationName();
}

} // namespace ToziJix2
