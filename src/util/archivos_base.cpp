#include "util/archivos_base.h"

#include "platform/ado/ado.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "util/errores.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace {

KD_GLOBAL(QString, g_carpetaPrograma);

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

QByteArray bytesDe(const Valor &v)
{
    if (const auto *b = std::get_if<QByteArray>(&v.dato()))
        return *b;
    if (v.esTexto())
        return v.texto().toLatin1();
    return {};
}

// Programs, scripts, command files and shortcuts, by extension.
const QSet<QString> &ExtensionesEjecutables()
{
    static const QSet<QString> e{
        QStringLiteral("cmd"),     QStringLiteral("bat"),      QStringLiteral("com"), QStringLiteral("exe"),
        QStringLiteral("msi"),     QStringLiteral("msp"),      QStringLiteral("scr"), QStringLiteral("pif"),
        QStringLiteral("cpl"),     QStringLiteral("vbs"),      QStringLiteral("vbe"), QStringLiteral("js"),
        QStringLiteral("jse"),     QStringLiteral("wsf"),      QStringLiteral("wsh"), QStringLiteral("ps1"),
        QStringLiteral("psm1"),    QStringLiteral("hta"),      QStringLiteral("reg"), QStringLiteral("lnk"),
        QStringLiteral("url"),     QStringLiteral("inf"),      QStringLiteral("scf"), QStringLiteral("jar"),
        QStringLiteral("sh"),      QStringLiteral("bash"),     QStringLiteral("csh"), QStringLiteral("ksh"),
        QStringLiteral("zsh"),     QStringLiteral("py"),       QStringLiteral("pyw"), QStringLiteral("pl"),
        QStringLiteral("rb"),      QStringLiteral("php"),      QStringLiteral("run"), QStringLiteral("bin"),
        QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("so"),  QStringLiteral("dll"),
        QStringLiteral("command"), QStringLiteral("app"),
    };
    return e;
}

// MIME types of programs and scripts (an alias or a type that inherits one counts).
const char *const TiposEjecutables[] = {
    "application/x-executable",
    "application/x-sharedlib",
    "application/x-shellscript",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-msi",
    "application/x-perl",
    "text/x-python",
    "text/x-python3",
    "application/x-ruby",
    "application/x-php",
    "application/javascript",
    "text/javascript",
    "application/x-java-archive",
    "application/x-ms-shortcut",
    "application/x-bat",
    "application/x-executable-script",
};

} // namespace

namespace ModGlobal {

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
    } catch (const ErrorVB &e) {
        RegistraErrorEnLog(e, QStringLiteral("ArchivoACampo"));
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
    } catch (const ErrorVB &e) {
        RegistraErrorEnLog(e, QStringLiteral("ArchivoACampoPorPartes"));
    }
}

} // namespace ModGlobal

namespace ast {

bool EsEjecutable(const QFileInfo &archivo)
{
    if (archivo.isDir())
        return false;
    const QString nombre = archivo.fileName().trimmed();
    const qsizetype punto = nombre.lastIndexOf(u'.');
    if (punto >= 0 && ExtensionesEjecutables().contains(nombre.mid(punto + 1).toLower()))
        return true;
    if (archivo.isExecutable())
        return true;
    // A program or a script under any name: by its first bytes, then by the MIME database.
    QFile f(archivo.absoluteFilePath());
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray inicio = f.read(4);
        if (inicio.startsWith("#!") || inicio.startsWith("MZ") ||
            inicio.startsWith("\x7f"
                              "ELF"))
            return true;
    }
    static const QMimeDatabase mimes;
    const QMimeType tipo = mimes.mimeTypeForFile(archivo);
    return std::any_of(std::begin(TiposEjecutables), std::end(TiposEjecutables),
                       [&tipo](const char *t) { return tipo.inherits(QLatin1String(t)); });
}

} // namespace ast
