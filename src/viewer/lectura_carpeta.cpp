/*
 * Turns a directory into a sorted list of entries, with helpers that format an entry's size, date
 * and marks and that test paths. LeerCarpeta clears the icon source before it reads, then gives
 * each entry a key and a type, asking the source only for keys not yet met, and sorts at the end.
 * The functions keep no results between calls; what lasts is in the FuenteArchivos passed in.
 */
#include "viewer/lectura_carpeta.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

namespace Visor {

namespace {

// Files with an icon of their own per file, and their fixed type names.
const QHash<QString, QString> &TiposFijos()
{
    static const QHash<QString, QString> t{
        {QStringLiteral("zico"), QStringLiteral("Symbol")},
        {QStringLiteral("zexe"), QStringLiteral("Aplicación")},
        {QStringLiteral("zlnk"), QStringLiteral("Verknüpfung")},
        {QStringLiteral("zcur"), QStringLiteral("Cursor")},
    };
    return t;
}

// "z" + the lower-case extension (the text after the last "."), or the whole lower-case name.
QString ClaveArchivo(const QString &nombre)
{
    // Foto.JPG gives zjpg, a.tar.gz gives zgz, and LEEME, with no dot, gives zleeme.
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return u'z' + (punto < 0 ? nombre : nombre.mid(punto + 1)).toLower();
}

bool TerminaEnSeparador(const QString &s)
{
    return s.endsWith(u'/') || s.endsWith(u'\\');
}

} // namespace

QString FuenteMime::TipoDe(const QFileInfo &archivo)
{
    static const QMimeDatabase mimes;
    return mimes.mimeTypeForFile(archivo).comment();
}

QString ConSeparador(const QString &carpeta)
{
    // An empty path stays empty: a separator added to it would name the root folder, and
    // LeerCarpeta relies on the empty result to stop.
    if (carpeta.isEmpty() || TerminaEnSeparador(carpeta))
        return carpeta;
    return carpeta + QDir::separator();
}

std::vector<EntradaCarpeta> LeerCarpeta(const QString &carpeta, const QString &patron, FuenteArchivos &fuente)
{
    std::vector<EntradaCarpeta> entradas;
    const QString folder = ConSeparador(carpeta);
    if (folder.isEmpty())
        return entradas;
    QHash<QString, QString> tipos{{ClaveCarpeta, TipoCarpeta}};
    int corrida = 0;
    bool carpetaVista = false;
    // Done before the folder is tested, so a missing or unreadable folder also empties the icons,
    // while an empty path leaves them.
    fuente.LimpiarIconos();

    QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return entradas;
    // Qt would take *.* literally and drop names without a dot, so it becomes no filter at all.
    const QStringList filtros =
        patron == QLatin1String("*.*") || patron.isEmpty() ? QStringList() : QStringList{patron};
    const QFileInfoList lista = dir.entryInfoList(
        filtros, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDot, QDir::NoSort);
    for (const QFileInfo &fi : lista) {
        EntradaCarpeta e;
        e.name = fi.fileName();
        if (e.name == QLatin1String("."))
            continue;
        const bool esPunto = e.name == QLatin1String("..");
        if (fi.isDir()) {
            e.key = ClaveCarpeta;
            e.type = TipoCarpeta;
            e.attributes = AtributoCarpeta;
            carpetaVista = true;
        } else {
            e.key = ClaveArchivo(e.name);
            const auto fijo = TiposFijos().constFind(e.key);
            if (fijo != TiposFijos().constEnd()) {
                e.type = *fijo;
                // One counter serves all four fixed types: a.exe followed by b.ico gives zexe0 and
                // zico1. The numbered key is not put in tipos, so each such file adds its own
                // icons.
                e.key += QString::number(corrida++);
                fuente.AgregarIconos(e.key, &fi);
            } else if (const auto cache = tipos.constFind(e.key); cache != tipos.constEnd()) {
                e.type = *cache;
            } else {
                e.type = fuente.TipoDe(fi);
                tipos.insert(e.key, e.type);
                fuente.AgregarIconos(e.key, &fi);
            }
            e.size = fi.size();
        }
        // Unix counts names that start with a dot as hidden, so the parent entry would otherwise
        // be marked H.
        if (!esPunto) {
            if (!(fi.permissions() & QFileDevice::WriteOwner))
                e.attributes |= AtributoSoloLectura;
            if (fi.isHidden())
                e.attributes |= AtributoOculto;
        }
        e.written = fi.lastModified().toUTC();
        entradas.push_back(std::move(e));
    }
    // The folder icon is added once, and only if some folder was listed.
    if (carpetaVista)
        fuente.AgregarIconos(ClaveCarpeta, nullptr);
    // Names that differ only in case compare equal, and the stable sort keeps them in the order
    // the directory gave.
    std::stable_sort(entradas.begin(), entradas.end(), [](const EntradaCarpeta &a, const EntradaCarpeta &b) {
        if (a.esCarpeta() != b.esCarpeta())
            return a.esCarpeta();
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return entradas;
}

QString DirectorioAnterior(const QString &url)
{
    const QString fin = url.right(3);
    if (fin != QLatin1String("..\\") && fin != QLatin1String("../") && fin != QLatin1String("\\..") &&
        fin != QLatin1String("/.."))
        return QString();
    QString s = url;
    for (const char *paso : {"\\..\\", "/../", "/..", "\\.."})
        s.remove(QLatin1String(paso));
    const qsizetype barra = std::max(s.lastIndexOf(u'\\'), s.lastIndexOf(u'/'));
    return barra < 0 ? s : s.left(barra + 1);
}

QString TextoTamano(const EntradaCarpeta &e)
{
    if (e.esCarpeta())
        return QString();
    // Integer division, then one: 0 and 1023 bytes show 1 KB, 1024 bytes show 2 KB.
    return QString::number(e.size / 1024 + 1) + QStringLiteral(" KB");
}

QString TextoFecha(const QDateTime &escrito)
{
    return escrito.toUTC().toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
}

QString LetrasAtributo(std::uint32_t atributos)
{
    QString r;
    if (atributos & AtributoSoloLectura)
        r += u'R';
    if (atributos & AtributoOculto)
        r += u'H';
    return r;
}

bool DentroDeCarpeta(const QString &ruta, const QString &carpeta)
{
    const QString r = QFileInfo(ruta).canonicalFilePath();
    QString c = QFileInfo(carpeta).canonicalFilePath();
    // canonicalFilePath gives an empty text for a path that does not exist; without this test two
    // missing paths would compare equal.
    if (r.isEmpty() || c.isEmpty())
        return false;
    if (r == c)
        return true;
    // The separator makes the prefix end at a whole step, so /srv/rec10/a does not count as inside
    // /srv/rec1.
    if (!c.endsWith(u'/'))
        c += u'/';
    return r.startsWith(c);
}

bool IdentificadorDeCarpeta(const QString &id)
{
    const QString t = id.trimmed();
    return !t.isEmpty() && !t.contains(u'/') && !t.contains(u'\\') && !t.contains(QLatin1String("..")) &&
           !t.contains(QChar(0));
}

} // namespace Visor
