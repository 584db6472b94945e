/*
 * Appends a tax agency component's last failure to a text log. RegistraExcepcion takes the path
 * from ArchivoExcepciones and passes the request through SinCredenciales before any of it reaches
 * the file.
 */
#include "einvoice/registro_excepcion.h"

#include "platform/errorvb.h"
#include "util/errores.h"

#include <QFile>
#include <QRegularExpression>

namespace ModFacturacionElectronica {

QString ArchivoExcepciones()
{
    return ModGlobal::CarpetaLogErrores() + QStringLiteral("excepcion.txt");
}

QString SinCredenciales(const QString &xml)
{
    // An element named token or sign, with or without a prefix, up to its own end tag; a
    // self-closing one holds nothing.
    static const QRegularExpression credencial(
        QStringLiteral(R"((<((?:[\w.-]+:)?(?:token|sign))(?:\s[^<>]*)?>).*?(</\2\s*>))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString limpio = xml;
    // Groups 1 and 3 are the start and end tags; the text between them is in no group, so it drops
    // out. Group 2, the prefixed name, serves only to pair the tags.
    limpio.replace(credencial, QStringLiteral("\\1\\3"));
    return limpio;
}

void RegistraExcepcion(const ComponenteAFIP &componente)
{
    if (componente.Excepcion.isEmpty())
        return;
    const QString ruta = ArchivoExcepciones();
    QFile f(ruta);
    // Asked before opening, because opening for append creates the file.
    const bool nuevo = !f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw ErrorVB(75, QStringLiteral("No se pudo abrir %1: %2").arg(ruta, f.errorString()));
    // Set while the new file is still empty; an existing log keeps its permissions.
    if (nuevo)
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString crlf = QStringLiteral("\r\n");
    const QByteArray entrada = (componente.Excepcion + crlf + componente.Traceback + crlf +
                                SinCredenciales(componente.XMLRequest) + crlf + componente.XMLResponse + crlf)
                                   .toUtf8();
    // The flush brings out a write error here, where it can still be thrown; the destructor's
    // close would lose it.
    if (f.write(entrada) != entrada.size() || !f.flush())
        throw ErrorVB(75, QStringLiteral("No se pudo escribir %1: %2").arg(ruta, f.errorString()));
}

} // namespace ModFacturacionElectronica
