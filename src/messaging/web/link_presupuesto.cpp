#include "messaging/web/link_presupuesto.h"

#include "platform/estado_global.h"
#include "startup/configuracion.h"

#include <QRandomGenerator>
#include <QUrl>

namespace Mensajeria {

namespace {
KD_GLOBAL(QString, g_servicioPresupuestos);

const QString AperturaAncla = QStringLiteral("<a href='");
const QString CierreAncla = QStringLiteral("' </a>.");

QString codificado(const QString &valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}
} // namespace

void fijarServicioPresupuestos(const QString &base)
{
    g_servicioPresupuestos = base;
}

QString servicioPresupuestos()
{
    return g_servicioPresupuestos;
}

QString IntercalaDigitos(const QString &texto, const std::function<int()> &digito)
{
    const auto sacar = [&] { return digito ? digito() : int(QRandomGenerator::global()->bounded(1, 10)); };
    QString salida;
    salida.reserve(texto.size() * 3);
    for (qsizetype j = 0; j < texto.size(); ++j) {
        const QChar d1 = QChar(u'0' + sacar());
        const QChar d2 = QChar(u'0' + sacar());
        const QChar c = texto.at(j);
        switch (j % 3) {
        case 0:
            salida += c, salida += d1, salida += d2;
            break;
        case 1:
            salida += d1, salida += c, salida += d2;
            break;
        default:
            salida += d1, salida += d2, salida += c;
            break;
        }
    }
    return salida;
}

QString LinkPresupuestoWeb(const QString &Cuenta, const QString &idContacto)
{
    QString base = ModGlobal::Cfg(QStringLiteral("DATABASE_ID_WEB")).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("106");
    return g_servicioPresupuestos + QStringLiteral("/ac/budget_file?id=") +
           codificado(IntercalaDigitos(Cuenta)) + QStringLiteral("&ib=") + codificado(base) +
           QStringLiteral("&idc=") + codificado(idContacto.trimmed());
}

QString AnclaLink(const QString &link)
{
    return QStringLiteral("\r\n") + AperturaAncla + link + QStringLiteral("'> '") +
           QLatin1StringView(CaptionLinkPresupuesto) + CierreAncla;
}

QString MensajeConLink(const QString &mensaje, const QString &link)
{
    QString trabajo = mensaje;
    const qsizetype p1 = mensaje.indexOf(AperturaAncla, 0, Qt::CaseInsensitive);
    const qsizetype p2 = mensaje.indexOf(CierreAncla, 0, Qt::CaseInsensitive);
    if (p1 >= 0 && p2 > p1)
        trabajo = mensaje.left(p1) + QStringLiteral("\r\n") + mensaje.mid(p2 + CierreAncla.size());
    return trabajo + AnclaLink(link);
}

bool LlevaLinkPresupuesto(const QString &TC, const QString &GeneraLinkPresupuesto)
{
    return TC.compare(QStringLiteral("PR"), Qt::CaseInsensitive) == 0 &&
           GeneraLinkPresupuesto.compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0;
}

} // namespace Mensajeria
