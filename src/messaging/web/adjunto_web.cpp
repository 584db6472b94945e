#include "messaging/web/adjunto_web.h"

#include "messaging/web/subida_https.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Mensajeria {

namespace {

KD_GLOBAL(ServidorSubida, g_servidorSubida);

const QString TituloAviso = QStringLiteral("Aviso");

bool nombraOtraCarpeta(const QString &texto)
{
    return texto.contains(u'/') || texto.contains(u'\\') || texto.contains(QStringLiteral(".."));
}

void eventos()
{
    QCoreApplication::processEvents();
}

} // namespace

void fijarServidorSubida(const ServidorSubida &servidor)
{
    g_servidorSubida = servidor;
}

const ServidorSubida &servidorSubida()
{
    return g_servidorSubida;
}

QString programaFtp()
{
    const QString p = g_servidorSubida.programaFtp.trimmed();
    const QString nombre = p.isEmpty() ? QStringLiteral("zidod.exe") : p;
    return QDir::isAbsolutePath(nombre) ? nombre : QDir(ModGlobal::CarpetaPrograma()).filePath(nombre);
}

QString NombreRemoto(const QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                     bool MantenerNombre)
{
    if (nombreArchivo.isEmpty())
        nombreArchivo = QStringLiteral("DOCUMENTO_TMP");
    extension.remove(u'.');
    QString nombre;
    if (MantenerNombre) {
        nombre = nombreArchivo + u'.' + extension;
    } else {
        const QDateTime t = ModGlobal::FechaServidor();
        const QDate d = t.date();
        const QTime h = t.time();
        nombre = nombreArchivo + u'_' + QString::number(d.year()) + QString::number(d.month()) +
                 QString::number(d.day()) + QString::number(h.hour()) + QString::number(h.minute()) +
                 QString::number(h.second()) + u'.' + extension;
    }
    if (archivoOriginal.contains(QStringLiteral(".html"), Qt::CaseInsensitive) ||
        archivoOriginal.contains(QStringLiteral(".css"), Qt::CaseInsensitive)) {
        const ToziJix2::PartesRuta p = ToziJix2::SeparaRuta(archivoOriginal);
        nombre = p.archivo;
        extension = p.extension;
    }
    return nombre;
}

QString uploadAdjuntoWeb(QString &archivoOriginal, QString &nombreArchivo, QString &extension,
                         bool MantenerNombre, QString &LinkAdjuntoWeb, bool pSilencioso)
{
    QString codigo = ModGlobal::CfgKD(QStringLiteral("FTP_CODIGOCTA"));
    if (codigo.isEmpty())
        codigo = ModGlobal::CfgKD(QStringLiteral("FTP_CODIGOCTA"));
    if (codigo.trimmed().isEmpty()) {
        if (!pSilencioso)
            Dialogos::MsgBox(
                QStringLiteral("Debe configurar el codigo de cliente!\r\nComuniquese con Tozi Jix Plus."),
                vbInformation, TituloAviso);
        return QString();
    }
    const QString remoto = NombreRemoto(archivoOriginal, nombreArchivo, extension, MantenerNombre);
    if (nombraOtraCarpeta(codigo) || nombraOtraCarpeta(remoto) || remoto.isEmpty()) {
        Dialogos::MsgBox(
            QStringLiteral("El código de cliente «%1» o el nombre del archivo «%2» nombra otra carpeta "
                           "(«/», «\\» o «..»): no se sube el archivo.")
                .arg(codigo, remoto),
            vbInformation, TituloAviso);
        return QString();
    }
    const QString trabajo = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaTrabajo());
    const QString copia = trabajo + remoto;
    if (QFileInfo(archivoOriginal).isFile() && QFileInfo(copia) != QFileInfo(archivoOriginal)) {
        QFile::remove(copia);
        QFile::copy(archivoOriginal, copia);
    }
    if (QFileInfo(programaFtp()).isFile()) {
        eventos();
        const QString comandos = trabajo + QStringLiteral("ComandosI.txt");
        QFile::remove(comandos);
        eventos();
        {
            QFile f(comandos);
            if (f.open(QIODevice::WriteOnly | QIODevice::Append))
                f.write(Ini::aAnsi(remoto) + "\r\n");
            eventos();
        }
        const ServidorSubida &s = g_servidorSubida;
        const QString ruta = QStringLiteral("/Clientes/") + codigo + u'/' +
                             Reloj::ahora().date().toString(QStringLiteral("yyyyMM")) + u'/' + remoto;
        LinkAdjuntoWeb = QStringLiteral("https://") + s.host + ruta;
        const bool ok =
            SubirArchivoHTTPS(QStringLiteral("https://") + s.host + s.pagina, archivoOriginal, ruta);
        eventos();
        if (!ok)
            LinkAdjuntoWeb = QStringLiteral("** Error al subir el archivo ") + remoto;
        else if (QFileInfo(copia) != QFileInfo(archivoOriginal))
            QFile::remove(copia);
        eventos();
    } else if (!pSilencioso) {
        Dialogos::MsgBox(
            QStringLiteral("No se encuentra el cliente FTP ZiDOD, comuniquelo a su proveedor de sistemas."),
            vbInformation, TituloAviso);
    }
    if (QFileInfo(copia).isFile() && QFileInfo(copia) != QFileInfo(archivoOriginal))
        QFile::remove(copia);
    return QString();
}

} // namespace Mensajeria
