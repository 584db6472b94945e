// The simulated agency's access service takes a login request as the tax agency's does: the times
// the request carries must fall within the service's window, the ticket lasts twelve hours from its
// issue whatever the request asked, and while a signing certificate holds a valid ticket for a service a
// second login for it is refused ("coe.alreadyAuthenticated"), until that ticket lapses.
#include "agencia/agencia_simulada.h"
#include "einvoice/componentes_afip.h"
#include "platform/reloj.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using ModFacturacionElectronica::WSAA;

struct RelojFalso {
    explicit RelojFalso(const QDateTime &inicio) { Reloj::usarFalso(inicio); }
    ~RelojFalso() { Reloj::usarReal(); }
};

class AgenciaIngreso : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        certificados = agencia::asegurarCertificados(carpeta.path(), 3);
        // A second computer's certificate, from the same authority.
        agencia::emitirCertificado(carpeta.path(), QStringLiteral("otro"), QStringLiteral("/CN=OTRO PUESTO"),
                                   QStringLiteral("ca"), 3, false);
    }

    // What a login of those request times, signed with that certificate, got.
    struct Ingreso {
        QString token, falla, generacion, expiracion;
    };
    Ingreso ingresar(agencia::AgenciaSimulada &a, const QDateTime &generacion, const QDateTime &expiracion,
                     const QString &servicio = QStringLiteral("wsfe"), const QString &firmante = {})
    {
        const QString crt =
            firmante.isEmpty() ? certificados.firmante : carpeta.filePath(firmante + QStringLiteral(".crt"));
        const QString key = firmante.isEmpty() ? certificados.firmanteKey
                                               : carpeta.filePath(firmante + QStringLiteral(".key"));
        const QString tra =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><loginTicketRequest version=\"1.0\">"
                           "<header><uniqueId>4325399</uniqueId><generationTime>%1</generationTime>"
                           "<expirationTime>%2</expirationTime></header><service>%3</service>"
                           "</loginTicketRequest>")
                .arg(generacion.toString(Qt::ISODate), expiracion.toString(Qt::ISODate), servicio);
        WSAA wsaa;
        wsaa.Conectar(QString(), a.url("/homo/ws/services/LoginCms"), QString(), QString(), certificados.ca);
        wsaa.LoginCMS(wsaa.SignTRA(tra, crt, key));
        return {wsaa.token, wsaa.Excepcion, wsaa.ObtenerTagXml(QStringLiteral("generationTime")),
                wsaa.ObtenerTagXml(QStringLiteral("expirationTime"))};
    }
    static QDateTime leida(const QString &iso) { return QDateTime::fromString(iso, Qt::ISODateWithMs); }

    QTemporaryDir carpeta;
    agencia::Certificados certificados;
};

TEST_F(AgenciaIngreso, LosTiemposDelPedidoYLaVidaDelTicket)
{
    const QDateTime ahora(QDate(2027, 1, 2), QTime(1, 2, 0), Qt::UTC);
    RelojFalso reloj(ahora);
    const qint64 hora = 3600;
    const struct {
        const char *caso;
        qint64 generacion, expiracion; // seconds from now
        const char *falla;             // the fault's code, none when granted
        qint64 vence;                  // the ticket's expiry, seconds from now
    } casos[] = {
        {"las diez horas que pide el programa: doce", -60, 36000 - 60, nullptr, 12 * hora},
        {"una hora: doce", 0, hora, nullptr, 12 * hora},
        {"veinte horas: doce", -60, 20 * hora, nullptr, 12 * hora},
        {"generado en el futuro", 120, hora, "xml.generationTime.invalid", 0},
        {"generado hace más de un día", -25 * hora, hora, "xml.generationTime.invalid", 0},
        {"ya vencido", -hora, -60, "xml.expirationTime.expired", 0},
        {"más de un día de vida", -60, 24 * hora, "xml.expirationTime.invalid", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        agencia::AgenciaSimulada a(certificados);
        const Ingreso r = ingresar(a, ahora.addSecs(c.generacion), ahora.addSecs(c.expiracion));
        if (c.falla) {
            EXPECT_TRUE(r.falla.startsWith(QLatin1String(c.falla))) << r.falla.toStdString();
            EXPECT_TRUE(r.token.isEmpty());
            EXPECT_EQ(a.ingresos(), 0);
            continue;
        }
        EXPECT_EQ(r.falla.toStdString(), "");
        EXPECT_FALSE(r.token.isEmpty());
        // Issued now, for the service's twelve hours.
        EXPECT_EQ(leida(r.generacion), ahora) << r.generacion.toStdString();
        EXPECT_EQ(leida(r.expiracion), ahora.addSecs(c.vence)) << r.expiracion.toStdString();
    }
}

TEST_F(AgenciaIngreso, UnSegundoIngresoSeRechazaMientrasValeElTicketDeEseCertificado)
{
    const QDateTime inicio(QDate(2027, 1, 2), QTime(1, 2, 0), Qt::UTC);
    RelojFalso reloj(inicio);
    QTemporaryDir estado;
    const QString archivo = estado.filePath(QStringLiteral("estado.json"));
    // What the program asks: generated a minute ago, ten hours of life.
    const auto pedido = [&](agencia::AgenciaSimulada &a, const QString &servicio, const QString &firmante) {
        const QDateTime ahora = Reloj::ahora();
        return ingresar(a, ahora.addSecs(-60), ahora.addSecs(36000 - 60), servicio, firmante);
    };
    const QString wsfe = QStringLiteral("wsfe");
    {
        agencia::AgenciaSimulada a(certificados, 0, archivo);
        ASSERT_FALSE(pedido(a, wsfe, {}).token.isEmpty());
        const Ingreso otraVez = pedido(a, wsfe, {});
        EXPECT_TRUE(otraVez.falla.startsWith(QLatin1String("coe.alreadyAuthenticated")))
            << otraVez.falla.toStdString();
        EXPECT_EQ(a.ingresosRechazados(), 1);
        // Another service, and another computer's certificate, have tickets of their own.
        EXPECT_FALSE(pedido(a, QStringLiteral("ws_sr_padron_a5"), {}).token.isEmpty());
        EXPECT_FALSE(pedido(a, wsfe, QStringLiteral("otro")).token.isEmpty());
        EXPECT_EQ(a.ingresos(), 3);
    }
    // Restarted over its state, the agency refuses it until the ticket lapses, twelve hours after
    // it was issued.
    agencia::AgenciaSimulada a(certificados, 0, archivo);
    Reloj::avanzar((12 * 3600 - 1) * 1000);
    EXPECT_TRUE(pedido(a, wsfe, {}).falla.startsWith(QLatin1String("coe.alreadyAuthenticated")));
    Reloj::avanzar(2 * 1000);
    const Ingreso nuevo = pedido(a, wsfe, {});
    EXPECT_EQ(nuevo.falla.toStdString(), "");
    EXPECT_FALSE(nuevo.token.isEmpty());
}

} // namespace
