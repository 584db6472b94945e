#include "util/archivos.h"
#include "platform/estado_global.h"

#include "platform/ado.h"
#include "platform/dialogos.h"
#include "platform/tozijix2.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

KD_GLOBAL(QString, g_carpetaPrograma);

// The program and its arguments of a command line; nothing when it names no program.
QStringList partesComando(const QString &lineaComando)
{
    return QProcess::splitCommand(lineaComando.trimmed());
}

// The shell's code of a start failure of that program: 2 not found, 5 found but not runnable.
int codigoFallaInicio(const QString &programa)
{
    const QString ruta = programa.contains(u'/') ? programa : QStandardPaths::findExecutable(programa);
    const QFileInfo fi(ruta);
    if (ruta.isEmpty() || !fi.exists())
        return 2;
    if (fi.isDir() || !fi.isExecutable())
        return 5;
    return 0;
}

// A text that names an address (a scheme of two or more letters) rather than a local path.
bool esDireccion(const QString &texto)
{
    const QUrl url(texto);
    return url.isValid() && url.scheme().size() > 1;
}

// Opens a file for reading; true when it opened (a folder does not).
bool abreParaLeer(const QString &ruta)
{
    if (ruta.isEmpty() || QFileInfo(ruta).isDir())
        return false;
    QFile f(ruta);
    const bool ok = f.open(QIODevice::ReadOnly);
    f.close();
    return ok;
}

QString tituloPrograma()
{
    return QGuiApplication::applicationDisplayName();
}

QByteArray bytesDe(const Valor &v)
{
    if (const auto *b = std::get_if<QByteArray>(&v.dato()))
        return *b;
    if (v.esTexto())
        return v.texto().toLatin1();
    return {};
}

} // namespace

namespace ast {

QString MensajeErrorEjecucion(int codigo)
{
    switch (codigo) {
    case 2:
        return QStringLiteral("Archivo no encontrado");
    case 3:
        return QStringLiteral("Carpeta no existe");
    case 5:
        return QStringLiteral("Acceso denegado");
    case 8:
        return QStringLiteral("Sin memoria");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("No association for file extension");
    case 32:
        return QStringLiteral("DLL no encontrada");
    default:
        return QStringLiteral("Error desconocido");
    }
}

bool EjecutaYEspera(const QString &lineaComando, QString &mensaje, bool sinEsperar)
{
    QStringList partes = partesComando(lineaComando);
    if (partes.isEmpty()) {
        mensaje = MensajeErrorEjecucion(2);
        return false;
    }
    const QString programa = partes.takeFirst();
    if (sinEsperar) {
        if (QProcess::startDetached(programa, partes))
            return true;
        mensaje = MensajeErrorEjecucion(codigoFallaInicio(programa));
        return false;
    }
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(partes);
    proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    proceso.setInputChannelMode(QProcess::ForwardedInputChannel);
    QEventLoop espera;
    QObject::connect(&proceso, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&proceso, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            espera.quit();
    });
    proceso.start();
    if (!proceso.waitForStarted(-1)) {
        mensaje = MensajeErrorEjecucion(codigoFallaInicio(programa));
        return false;
    }
    // The started program runs on; window events keep running until it ends.
    if (proceso.state() != QProcess::NotRunning)
        espera.exec();
    return true;
}

void AbrirConStart(const QString &ruta, bool conFoco)
{
    ToziJix2::AbrirConShell(ModGlobal::RutaSinComillas(ruta),
                            conFoco ? VentanaMinimizadaConFoco : VentanaMinimizada);
}

void AbrirArchivoShell(const QString &rutaOUrl, bool minimizar)
{
    ToziJix2::AbrirConShell(ModGlobal::RutaSinComillas(rutaOUrl),
                            minimizar ? VentanaMinimizada : VentanaNormal);
}

} // namespace ast

namespace ModGlobal {

QString RutaSinComillas(const QString &ruta)
{
    QString s = ruta.trimmed();
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"'))
        s = s.mid(1, s.size() - 2).trimmed();
    return s;
}

void AbrirArchivo(const QString &rutaOUrl, bool minimizar)
{
    ast::AbrirArchivoShell(rutaOUrl, minimizar);
}

void AbrirURL(const QString &url)
{
    const QString u = url.trimmed();
    if (u.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("URL vacía"), vbExclamation, tituloPrograma());
        return;
    }
    if (ToziJix2::AbrirConShell(u, ast::VentanaNormal))
        return;
    const int codigo = !esDireccion(u) && !QFileInfo::exists(u) ? 2 : 31;
    Dialogos::MsgBox(QStringLiteral("No se pudo abrir la URL: ") + u + QStringLiteral("\r\nCódigo: ") +
                         QString::number(codigo),
                     vbCritical, tituloPrograma());
}

bool ExisteArchivo(const QString &ruta)
{
    return abreParaLeer(QString(ruta).remove(u'"'));
}

bool PuedeAbrirArchivo(const QString &ruta)
{
    return abreParaLeer(ruta);
}

QList<qint64> BloquesDeCopia(qint64 largo)
{
    QList<qint64> r;
    if (largo % (2 * BloqueCopia) > 0)
        r << largo % (2 * BloqueCopia);
    for (qint64 i = 0; i < (largo / (2 * BloqueCopia)) * 2; ++i)
        r << BloqueCopia;
    return r;
}

bool CopiaArchivo(const QString &origen, const QString &destino)
{
    if (!ExisteArchivo(origen))
        return false;
    QFile fuente(origen);
    QFile copia(destino);
    if (!fuente.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 largo = fuente.size();
    const QList<qint64> bloques = BloquesDeCopia(largo);
    for (qsizetype i = 0; i < bloques.size(); ++i) {
        // The block count of the classic copy is 16-bit: past the first block a source this large
        // is not copied.
        if (i == 1 && largo >= LimiteCopia)
            return false;
        const QByteArray bloque = fuente.read(bloques[i]);
        if (bloque.size() != bloques[i] || copia.write(bloque) != bloque.size())
            return false;
    }
    return copia.flush();
}

QString CarpetaPrograma()
{
    if (!g_carpetaPrograma.isEmpty())
        return g_carpetaPrograma;
    const QString carpeta = QCoreApplication::applicationDirPath();
    return carpeta.isEmpty() ? QDir::currentPath() : carpeta;
}

void FijarCarpetaPrograma(const QString &carpeta)
{
    g_carpetaPrograma = carpeta;
}

QString RutaCompleta(const QString &nombre)
{
    if (nombre.size() < 3)
        return {};
    const bool absoluta =
        nombre.startsWith(QLatin1String("\\\\")) || nombre.at(1) == u':' || nombre.startsWith(u'/');
    const int punto = nombre.indexOf(u'.');
    const bool carpeta = punto < 0 || (punto == 0 && nombre.indexOf(u'.', 1) < 0);
    const QString base = absoluta ? QString() : ToziJix2::CarpetaConBarra(CarpetaPrograma());
    if (carpeta)
        return ToziJix2::CarpetaConBarra(base + nombre);
    return base + nombre;
}

void ArchivoACampo(ADODB::Field &campo, const QString &ruta)
{
    try {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly) || f.size() == 0) {
            campo.setValue(Valor());
            return;
        }
        campo.setValue(Valor(f.readAll()));
    } catch (const ErrorVB &) {
    }
}

void ArchivoACampoPorPartes(ADODB::Field &campo, const QString &ruta)
{
    try {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return;
        QByteArray valor = bytesDe(campo.Value());
        const qint64 largo = f.size();
        qint64 bloque = largo % BloqueCampo;
        if (bloque == 0)
            bloque = BloqueCampo;
        while (!f.atEnd()) {
            const QByteArray parte = f.read(bloque);
            if (parte.isEmpty())
                break;
            valor += parte;
            bloque = BloqueCampo;
        }
        if (largo > 0)
            campo.setValue(Valor(valor));
    } catch (const ErrorVB &) {
    }
}

} // namespace ModGlobal
