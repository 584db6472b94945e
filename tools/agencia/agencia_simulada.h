#pragma once
// A tax agency that keeps its state, on a loopback HTTPS server (ServidorAFIP): the access-ticket
// service and the domestic and export voucher services as the program meets them. Per issuer CUIT,
// voucher type and point of sale it keeps the last authorised number and the vouchers it authorised
// (their data and CAE), and it answers:
//   LoginCms                  a ticket for the service that lasts twelve hours from its issue,
//                             whatever life the request asked (its expirationTime), refused with
//                             "coe.alreadyAuthenticated" while the ticket it gave that signing
//                             certificate for that service is still valid, and refused as the
//                             service refuses request times out of its window ("xml.bad",
//                             "xml.generationTime.invalid", "xml.expirationTime.expired",
//                             "xml.expirationTime.invalid");
//   FECompUltimoAutorizado    the last number (0 for none);
//   FECAESolicitar            a CAE for the number after the last, error 10016 for any other;
//   FECompConsultar           an authorised voucher, error 602 when there is none;
//   FEXGetLast_CMP, FEXGetLast_ID, FEXAuthorize, FEXGetCMP   the same for export vouchers.
// A request whose token is not the one of the service's valid ticket gets error 600 (the export
// service's 1000). It reads each voucher as the service does (its interface, the code tables of
// interfaz_afip.h, the sums, the date window, the receiver's document and condition) and refuses
// with the service's code. A test can
// make it answer the next authorisation late (after authorising), cut that answer (authorised, the
// answer truncated), or forget its ticket (the next request with that token gets error 600). Its
// clock is the program's (Reloj). Safe to call from the test while the server answers. Given a state
// file, it starts from the numbers, vouchers and tickets kept there and keeps each change in it
// (written whole, readable by its owner only): a ticket it gave before a restart is still valid until
// it expires, as the program keeps it, and tokens go on being numbered after the last one it gave.
//
//   agencia::AgenciaSimulada agencia(agencia::asegurarCertificados(carpeta));
//   ajuste("WSAA_URL", agencia.url("/homo/ws/services/LoginCms"));
//   agencia.fijarUltimo("20123456786", 1, 2, 41);
//   agencia.demorarProxima(std::chrono::seconds(3));
//   ... the program saves ...
//   EXPECT_EQ(agencia.comprobantes("20123456786", 1, 2).size(), 1);

#include "agencia/servidor_afip.h"

#include <chrono>
#include <map>
#include <mutex>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <tuple>
#include <utility>

namespace agencia {

class AgenciaSimulada {
public:
    // A voucher the agency authorised: as it was sent, and its CAE and due date. `pedido` keeps
    // the texts of the voucher's own elements as the request carried them (CondicionIVAReceptorId,
    // ImpTrib, Dst_cmp...), `tributos` each Tributo as "Id=Importe".
    struct Comprobante {
        int numero = 0;
        QString fecha, total, moneda, docTipo, docNro;
        QString cae, vencimiento;
        QMap<QString, QString> pedido;
        QStringList tributos;
    };

    // Serves with the certificates given on `puerto` of 127.0.0.1 (0: any free one), its state in
    // `archivoEstado` when one is named. Raises std::runtime_error when the port cannot be taken or
    // the state file cannot be read.
    explicit AgenciaSimulada(const Certificados &certificados, int puerto = 0,
                             const QString &archivoEstado = QString());
    virtual ~AgenciaSimulada();
    AgenciaSimulada(const AgenciaSimulada &) = delete;
    AgenciaSimulada &operator=(const AgenciaSimulada &) = delete;

    // The life of every ticket the access service gives, in seconds from its issue.
    static constexpr qint64 VidaMaximaTicket = 12 * 3600;

    QString url(const char *ruta) const { return m_srv.url(ruta); }
    int puerto() const { return m_srv.puerto(); }
    // Stops the server (waiting for the answers under way); the state stays readable.
    void detener() { m_srv.detener(); }

    // The last authorised number of a CUIT (digits), voucher type and point of sale.
    void fijarUltimo(const QString &cuit, int tipo, int puntoVta, int ultimo);
    // A voucher authorised earlier (for instance by another program), becoming the last.
    void agregar(const QString &cuit, int tipo, int puntoVta, const Comprobante &c);
    QList<Comprobante> comprobantes(const QString &cuit, int tipo, int puntoVta) const;

    // The next authorisation is granted and its answer sent after `demora`.
    void demorarProxima(std::chrono::milliseconds demora);
    // The next authorisation is granted and its answer cut short (not XML).
    void cortarProxima();
    // How an answer is lost after the agency granted: too late for a limit of a second, or cut.
    enum class Perdida { Tarde, Cortada };
    static constexpr Perdida Perdidas[] = {Perdida::Tarde, Perdida::Cortada};
    static const char *nombre(Perdida p) { return p == Perdida::Tarde ? "tarde" : "cortada"; }
    void perderProxima(Perdida p)
    {
        if (p == Perdida::Tarde)
            demorarProxima(std::chrono::milliseconds(2500));
        else
            cortarProxima();
    }
    // The tickets given are forgotten: their tokens are refused (600, the export service's 1000), a
    // new login is taken.
    void olvidarTickets();

    // Logins the agency granted since it started, and refused ("coe.alreadyAuthenticated").
    int ingresos() const;
    int ingresosRechazados() const;
    // Authorisation requests received (FECAESolicitar), granted or refused.
    int solicitudesCae() const;
    // Requests whose token was refused (600 or 1000).
    int tokensRechazados() const;

private:
    using Clave = std::tuple<QString, int, int>; // CUIT, type, point of sale
    struct Punto {
        int ultimo = 0;
        QList<Comprobante> comprobantes;
    };
    struct Ticket {
        QString token;
        QDateTime vence;
    };

    std::string login(const LoginRecibido &l);
    std::string domestico(const SoapAFIP::Elemento &op);
    std::string exportacion(const SoapAFIP::Elemento &op);
    // The token of the request's Auth is the valid one of the service (else it counts a refusal).
    bool tokenValido(const SoapAFIP::Elemento &op, const QString &servicio);
    // What the test asked for the next authorisation, applied once the voucher is authorised (the
    // wait without the lock g holds).
    std::string entregar(std::unique_lock<std::mutex> &g, std::string respuesta);
    // The state into its file (when it has one), under the lock.
    void guardar();
    void cargar();

    mutable std::mutex m_m;
    std::map<Clave, Punto> m_puntos;
    // By service ("wsfe", "wsfex") and signing certificate's name.
    std::map<std::pair<QString, QString>, Ticket> m_tickets;
    std::chrono::milliseconds m_demora{0};
    bool m_cortar = false;
    int m_ingresos = 0, m_rechazados = 0, m_tokens600 = 0, m_cae = 0, m_solicitudes = 0;
    int m_tokensEmitidos = 0; // the tickets it ever gave (kept with its state), which number the tokens
    QString m_archivo;
    ServidorAFIP m_srv; // last: stopped and joined before the state its handlers read goes
};

} // namespace agencia
