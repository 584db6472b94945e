// The spell checker of the notes over Hunspell.
#include "util/ortografia.h"

#include <hunspell.hxx>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace {

// The .aff and .dic pair of the Spanish dictionary to use, without extension; "" when none.
QString baseDiccionario()
{
    // DICPATH unset, empty or holding only colons gives an empty list, which brings in the system
    // folder below; a DICPATH that names a folder replaces that one.
    QStringList carpetas = qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts);
    if (carpetas.isEmpty())
        carpetas << QStringLiteral("/usr/share/hunspell");
    for (const QString &carpeta : carpetas) {
        const QDir dir(carpeta);
        QStringList nombres{QStringLiteral("es_AR"), QStringLiteral("es_ES")};
        // The preferred names may be listed again here; the first complete pair ends the search,
        // so the repeat has no effect.
        for (const QString &dic : dir.entryList({QStringLiteral("es_*.dic")}, QDir::Files, QDir::Name))
            nombres << QFileInfo(dic).completeBaseName();
        // Folder order outranks name order: es_ES in the first folder wins over es_AR in the
        // second. A .dic without its .aff is passed over.
        for (const QString &n : nombres)
            if (dir.exists(n + QStringLiteral(".aff")) && dir.exists(n + QStringLiteral(".dic")))
                return dir.filePath(n);
    }
    return {};
}

} // namespace

std::unique_ptr<Ortografia> Ortografia::abrir()
{
    const QString base = baseDiccionario();
    if (base.isEmpty())
        return nullptr;
    const QByteArray aff = QFile::encodeName(base + QStringLiteral(".aff"));
    const QByteArray dic = QFile::encodeName(base + QStringLiteral(".dic"));
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Ortografia>(
        new Ortografia(std::make_unique<Hunspell>(aff.constData(), dic.constData())));
}

Ortografia::Ortografia(std::unique_ptr<Hunspell> motor) : m_motor(std::move(motor))
{
    // Words must reach Hunspell in the dictionary's own encoding; one other than UTF-8 is handled
    // as Latin-1.
    const QString codificacion = QString::fromStdString(m_motor->get_dict_encoding()).toUpper();
    m_utf8 = codificacion.isEmpty() || codificacion == QLatin1String("UTF-8");
}

// Defined here because the unique_ptr's deleter needs Hunspell complete, and the header only
// declares it.
Ortografia::~Ortografia() = default;

std::string Ortografia::codificar(const QString &texto) const
{
    return m_utf8 ? texto.toStdString() : texto.toLatin1().toStdString();
}

QString Ortografia::decodificar(const std::string &texto) const
{
    return m_utf8 ? QString::fromStdString(texto)
                  : QString::fromLatin1(texto.data(), qsizetype(texto.size()));
}

bool Ortografia::correcta(const QString &palabra) const
{
    return m_motor->spell(codificar(palabra));
}

QStringList Ortografia::sugerencias(const QString &palabra) const
{
    QStringList r;
    for (const std::string &s : m_motor->suggest(codificar(palabra)))
        r << decodificar(s);
    return r;
}
