/*
 * Works out the number of a bar style from INI sections named after the user, the computer and the
 * database. ReadBarStyle fills in a missing user or database name, has FindStylesSection pick a
 * section, and turns the text read there into a style through IndiceDeTexto and StyleFromIndex.
 * The database name can come from the command line or the environment. The one piece of shared
 * state is the fixed command line, which stands in for the real one whenever CommandLineValue
 * looks up a key.
 */
#include "controls/modutiljixbar.h"
#include "platform/estado_global.h"

#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace ModUtilJixBar {

namespace {

// Optional, so that an empty line fixed on purpose differs from none fixed, which means the
// program's real arguments.
KD_GLOBAL(std::optional<QString>, g_lineaFijada);

std::optional<QString> &lineaFijada()
{
    return g_lineaFijada;
}

QString lineaDeComando()
{
    if (lineaFijada())
        return *lineaFijada();
    return QCoreApplication::arguments().mid(1).join(u' ');
}

QString nombreComputadora()
{
    const QString v = qEnvironmentVariable("COMPUTERNAME").trimmed();
    return v.isEmpty() ? ToziJix2::NombreMaquina().trimmed() : v;
}

} // namespace

QString WithTrailingSlash(const QString &ruta)
{
    const QString r = ruta.trimmed();
    // An empty path stays empty: a lone backslash would name the root of the drive.
    if (r.isEmpty() || r.endsWith(u'\\') || r.endsWith(u'/'))
        return r;
    return r + u'\\';
}

QString DefaultUserName()
{
    const QString u = ToziJix2::UsuarioWindows().trimmed();
    return u.isEmpty() ? QStringLiteral("DEFAULT") : u;
}

QString DefaultDbName()
{
    // The command line wins over the environment, whose three variables are tried in the order
    // written.
    const QString deLinea = CommandLineValue(QStringLiteral("@dbname"));
    if (!deLinea.isEmpty())
        return deLinea;
    for (const char *variable : {"Zuk_DBNAME", "GDBNAME", "DBNAME"}) {
        const QString v = qEnvironmentVariable(variable).trimmed();
        if (!v.isEmpty())
            return v;
    }
    return QStringLiteral("DEFAULT");
}

QString CommandLineValue(const QString &clave)
{
    const QString linea = lineaDeComando().trimmed();
    const QString k = clave.trimmed();
    if (linea.isEmpty() || k.isEmpty())
        return {};
    // Just the first place where the key appears is examined, in any letter case and even inside a
    // longer word; an equals sign must follow it.
    const qsizetype pos = linea.indexOf(k, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return {};
    QString resto = linea.mid(pos + k.size()).trimmed();
    if (!resto.startsWith(u'='))
        return {};
    resto = resto.mid(1);
    // The value runs to the semicolon, not to a blank: @dbname = "Ventas 1" ; x=2 gives Ventas 1.
    // The cut comes before the quotes are removed, so a semicolon ends the value inside quotes
    // too.
    if (const qsizetype fin = resto.indexOf(u';'); fin >= 0)
        resto.truncate(fin);
    resto = resto.trimmed();
    if (resto.size() >= 2 && resto.startsWith(u'"') && resto.endsWith(u'"'))
        resto = resto.mid(1, resto.size() - 2);
    return resto.trimmed();
}

void fijarLineaDeComando(std::optional<QString> linea)
{
    lineaFijada() = std::move(linea);
}

QString IniFilePath(const QString &archivo)
{
    const QString a = archivo.trimmed();
    if (a.isEmpty())
        return {};
    // A name with a separator counts as a path and is returned as it is; a bare one is placed in
    // the program's folder.
    if (a.contains(u'\\') || a.contains(u'/'))
        return a;
    return QDir(Ini::carpetaPrograma()).filePath(a);
}

QString ReadIniValue(const QString &archivo, const QString &seccion, const QString &clave,
                     const QString &porDefecto)
{
    const QString ruta = IniFilePath(archivo);
    if (ruta.isEmpty())
        return porDefecto;
    const QString v = Ini::leer(ruta, seccion, clave, {}, 1024);
    // A key that is present but blank counts as absent.
    return v.isEmpty() ? porDefecto : v;
}

std::int16_t IndiceDeTexto(const QString &texto)
{
    qsizetype i = 0;
    while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t'))
        ++i;
    QString numero;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        numero += texto[i++];
    bool punto = false;
    for (; i < texto.size(); ++i) {
        // isDigit also accepts digits of other scripts, hence the limit to ASCII. Reading stops at
        // the first character that does not fit: "12abc" gives 12, "1e3" gives 1, and a text that
        // starts with no number gives 0.
        const QChar c = texto[i];
        if (c.isDigit() && c.unicode() < 128)
            numero += c;
        else if (c == u'.' && !punto) {
            punto = true;
            numero += c;
        } else
            break;
    }
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return Valor(ok ? valor : 0.0).CInt();
}

std::int16_t StylesIndexIn(const QString &archivo, const QString &seccion)
{
    if (seccion.trimmed().isEmpty())
        return -1;
    const QString v = ReadIniValue(archivo, seccion, QStringLiteral("Styles")).trimmed();
    if (v.isEmpty())
        return -1;
    const std::int16_t indice = IndiceDeTexto(v);
    // -1 means no usable index. The range is wider than the 0 to 4 of StyleFromIndex: a 7 still
    // selects its section but ends as style 2.
    return indice >= 0 && indice <= 99 ? indice : std::int16_t(-1);
}

QString FirstStylesSection(const QString &archivo)
{
    const QString ruta = IniFilePath(archivo);
    if (ruta.isEmpty())
        return {};
    QFile f(Ini::rutaLocal(ruta));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString linea = QString::fromLatin1(f.readLine()).trimmed();
        if (linea.size() < 3 || !linea.startsWith(u'[') || !linea.endsWith(u']'))
            continue;
        const QString nombre = linea.mid(1, linea.size() - 2);
        // The name is returned without looking at its Styles key, unlike the candidates of
        // FindStylesSection.
        if (nombre.endsWith(u"STYLES", Qt::CaseInsensitive))
            return nombre;
    }
    return {};
}

QString FindStylesSection(const QString &archivo, const QString &usuario, const QString &base)
{
    const QString u = usuario.trimmed().toUpper();
    const QString b = base.trimmed().toUpper();
    const QString pc = nombreComputadora().toUpper();
    // For user U1, database B1 and computer PC1 the order is U1Styles, PC1|U1Styles, U1_B1Styles,
    // PC1|U1_B1Styles, B1_B1Styles. The first with a usable index wins, so the plain user section
    // goes ahead of the narrower ones.
    QStringList candidatas;
    if (!u.isEmpty())
        candidatas << u + QStringLiteral("Styles");
    if (!pc.isEmpty() && !u.isEmpty())
        candidatas << pc + u'|' + u + QStringLiteral("Styles");
    if (!u.isEmpty() && !b.isEmpty())
        candidatas << u + u'_' + b + QStringLiteral("Styles");
    if (!pc.isEmpty() && !u.isEmpty() && !b.isEmpty())
        candidatas << pc + u'|' + u + u'_' + b + QStringLiteral("Styles");
    if (!b.isEmpty())
        candidatas << b + u'_' + b + QStringLiteral("Styles");
    try {
        for (const QString &seccion : candidatas)
            if (StylesIndexIn(archivo, seccion) != -1)
                return seccion;
    } catch (const ErrorVB &) {
        // An error ends the search with no name, without trying the first section of the file;
        // ReadBarStyle then turns to its other sources.
        return {};
    }
    return FirstStylesSection(archivo);
}

void ReadBarStyle(std::int16_t &resultado, const QString &usuario, const QString &base)
{
    const QString archivo = QString::fromUtf16(ArchivoIni);
    QString u = usuario.trimmed().toUpper();
    if (u.isEmpty())
        u = DefaultUserName().toUpper();
    QString b = base.trimmed().toUpper();
    if (b.isEmpty())
        b = DefaultDbName().toUpper();

    // Each step that fails is passed over; the next runs with what is known so far.
    QString valor;
    try {
        const QString seccion = FindStylesSection(archivo, u, b);
        if (!seccion.isEmpty())
            valor = ReadIniValue(archivo, seccion, QStringLiteral("Styles")).trimmed();
    } catch (...) {
        // Passed over as said above: the next source is tried.
    }
    if (valor.isEmpty()) {
        try {
            const QString usuarioWindows = ToziJix2::UsuarioWindows().trimmed().toUpper();
            if (!usuarioWindows.isEmpty())
                valor = Ini::leer(IniFilePath(archivo), usuarioWindows + QStringLiteral("Styles"),
                                  QStringLiteral("Styles"), QStringLiteral("0"));
        } catch (...) {
            // Passed over as said above: the next source is tried.
        }
    }
    if (valor.isEmpty()) {
        try {
            valor =
                ReadIniValue(archivo, QStringLiteral("UtilJixBar_") + b, QStringLiteral("Estilo")).trimmed();
        } catch (...) {
            // Passed over as said above: the default below stands.
        }
    }
    // Index 4 becomes style 5.
    if (valor.isEmpty())
        valor = QStringLiteral("4");
    int indice = 0;
    try {
        indice = IndiceDeTexto(valor);
    } catch (...) {
        indice = 0;
    }
    resultado = StyleFromIndex(indice);
}

std::int16_t StyleFromIndex(int indice)
{
    // Indexes count from 0 and styles from 1: 3 gives 4, while -1 or 5 gives 2.
    return indice >= 0 && indice <= 4 ? std::int16_t(indice + 1) : std::int16_t(2);
}

} // namespace ModUtilJixBar
