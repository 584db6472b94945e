#include "messaging/web/pagina_whatsapp.h"

#include "platform/estado_global.h"
#include "platform/tozijix2.h"

#include <QRegularExpression>
#include <QUrl>

namespace Mensajeria {

namespace {

KD_GLOBAL(QString, g_hostWhatsapp);

QString codifica(const QString &texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(texto));
}

} // namespace

void fijarHostWhatsapp(const QString &host)
{
    g_hostWhatsapp = host.trimmed();
}

QString hostWhatsapp()
{
    return g_hostWhatsapp.isEmpty() ? QStringLiteral("api.whatsapp.com") : g_hostWhatsapp;
}

QString TelefonoWhatsapp(const QString &telefono)
{
    static const QRegularExpression separadores(QStringLiteral("[ \\-/+]"));
    QString t = telefono;
    t.remove(separadores);
    t = ToziJix2::NormalizaTexto(t);
    if (!t.startsWith(QStringLiteral("549")))
        t.prepend(QStringLiteral("549"));
    return u'+' + t;
}

QString DireccionWhatsapp(const QString &telefono, const QString &mensaje)
{
    QString texto = mensaje;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return QStringLiteral("https://") + hostWhatsapp() + QStringLiteral("/send?phone=") +
           codifica(TelefonoWhatsapp(telefono)) + QStringLiteral("&text=") + codifica(texto);
}

} // namespace Mensajeria
