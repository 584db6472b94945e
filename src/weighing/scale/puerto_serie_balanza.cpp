/*
 * Drives one QSerialPort and a polling timer, and turns what Qt reports into event codes for the
 * alEvento callback. The fijar methods check their value and store it, and abrir applies them all
 * at once, so a change made while the port is open waits for the next opening. Received data and
 * errors arrive as Qt signals, while line changes are found by comparing two looks at the pins,
 * SondeoLineasMs apart. m_silencio mutes the error signal while abrir and sondearLineas run, since
 * both handle their failures themselves.
 */
#include "weighing/scale/puerto_serie_balanza.h"

#include "output/kitchen/puerto_ticket.h"
#include "platform/errorvb.h"

#include <QScopeGuard>
#include <QSerialPort>
#include <QTimer>

namespace Balanza {

namespace {

constexpr int ErrorPropiedad = 380;
constexpr int ErrorPuerto = 8002;
constexpr int SondeoLineasMs = 100;

QSerialPort::Parity paridadQt(QChar letra)
{
    // Only lower-case letters are matched; any other letter gives no parity.
    switch (letra.unicode()) {
    case u'e':
        return QSerialPort::EvenParity;
    case u'o':
        return QSerialPort::OddParity;
    case u'm':
        return QSerialPort::MarkParity;
    case u's':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits paradaQt(double parada)
{
    // Both 1.5 and 2 have an exact double form, so comparing with == is reliable here; any other
    // number means one stop bit.
    if (parada == 1.5)
        return QSerialPort::OneAndHalfStop;
    return parada == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

} // namespace

PuertoSerieBalanza::PuertoSerieBalanza()
    : m_puerto(std::make_unique<QSerialPort>()), m_lineas(std::make_unique<QTimer>())
{
    // The callback is tested at each signal, so it may be set after construction or left empty.
    QObject::connect(m_puerto.get(), &QSerialPort::readyRead, m_puerto.get(), [this] {
        if (alEvento)
            alEvento(EventoPuerto::Recibido);
    });
    QObject::connect(m_puerto.get(), &QSerialPort::errorOccurred, m_puerto.get(),
                     [this](QSerialPort::SerialPortError e) {
                         // Qt also emits this signal with NoError when an error is cleared, so
                         // that value must not become an event.
                         if (e == QSerialPort::NoError || m_silencio)
                             return;
                         // A device gone leaves the port closed.
                         if (e == QSerialPort::ResourceError)
                             cerrar();
                         // On a lost device the port is already closed when the listener hears of
                         // it, so abierto() answers false inside the callback. PermissionError,
                         // number 2 in Qt, arrives as OtroError + 2.
                         if (alEvento)
                             alEvento(EventoPuerto::OtroError + int(e));
                     });
    m_lineas->setInterval(SondeoLineasMs);
    QObject::connect(m_lineas.get(), &QTimer::timeout, m_puerto.get(), [this] { sondearLineas(); });
}

PuertoSerieBalanza::~PuertoSerieBalanza()
{
    cerrar();
}

void PuertoSerieBalanza::fijarSettings(const QString &settings)
{
    QString motivo;
    const std::optional<ConfiguracionPuerto> c = LeerSettings(settings, &motivo);
    if (!c)
        throw ErrorVB(ErrorPropiedad, motivo);
    // abrir casts this number straight to QSerialPort::DataBits, whose values start at 5.
    if (c->datos < 5)
        throw ErrorVB(ErrorPropiedad,
                      QStringLiteral("Valor de propiedad no válido: el puerto no admite %1 bits de datos")
                          .arg(c->datos));
    // Reached only after both checks, so refused settings leave the earlier configuration in
    // force.
    m_config = *c;
}

void PuertoSerieBalanza::fijarPuerto(int numero)
{
    if (numero < 1)
        throw ErrorVB(ErrorPropiedad, QStringLiteral("Número de puerto no válido"));
    m_numero = numero;
}

void PuertoSerieBalanza::fijarFlujo(int handshaking)
{
    if (handshaking < 0 || handshaking > 3)
        throw ErrorVB(ErrorPropiedad,
                      QStringLiteral("Valor de propiedad no válido: control de flujo %1").arg(handshaking));
    m_flujo = handshaking;
}

void PuertoSerieBalanza::abrir()
{
    // Lets an open port be opened again with new settings, and stops the polling in the meantime.
    cerrar();
    // The failures of the opening are told by its exception, not as events of the port.
    m_silencio = true;
    // The guard lifts the mute on every way out, the two exceptions included; otherwise later
    // errors would stay untold.
    const auto fin = qScopeGuard([this] { m_silencio = false; });
    m_puerto->setPortName(Cocina::DispositivoDePuerto(m_numero));
    if (!m_puerto->open(QIODevice::ReadWrite)) {
        // The text is copied first because clearError resets it.
        const QString error = m_puerto->errorString();
        m_puerto->clearError();
        // The port name and the error go in through one arg call, so a "%" followed by a digit in
        // the name is not taken for a place marker.
        throw ErrorVB(ErrorPuerto, QStringLiteral("No se pudo abrir el puerto COM%1 (%2): %3")
                                       .arg(m_numero)
                                       .arg(m_puerto->portName(), error));
    }
    // 0 is no control and 1 is software control; 2 and 3 both become hardware control.
    const QSerialPort::FlowControl flujo = m_flujo == 0   ? QSerialPort::NoFlowControl
                                           : m_flujo == 1 ? QSerialPort::SoftwareControl
                                                          : QSerialPort::HardwareControl;
    // The chain below stops at the first setting that is refused, and fallida carries its name
    // into the message. Empty means that all were accepted.
    QString fallida;
    if (!m_puerto->setBaudRate(m_config.velocidad))
        fallida = QStringLiteral("la velocidad %1").arg(m_config.velocidad);
    else if (!m_puerto->setDataBits(QSerialPort::DataBits(m_config.datos)))
        fallida = QStringLiteral("%1 bits de datos").arg(m_config.datos);
    else if (!m_puerto->setParity(paridadQt(m_config.paridad)))
        fallida = QStringLiteral("la paridad");
    else if (!m_puerto->setStopBits(paradaQt(m_config.parada)))
        fallida = QStringLiteral("los bits de parada");
    else if (!m_puerto->setFlowControl(flujo))
        fallida = QStringLiteral("el control de flujo");
    if (!fallida.isEmpty()) {
        const QString error = m_puerto->errorString();
        m_puerto->clearError();
        // A port that could not be configured is closed before the throw, so abierto() is false
        // after any failed opening.
        m_puerto->close();
        throw ErrorVB(ErrorPuerto, QStringLiteral("No se pudo configurar %1 del puerto COM%2: %3")
                                       .arg(fallida)
                                       .arg(m_numero)
                                       .arg(error));
    }
    m_puerto->setBreakEnabled(false);
    // An error left over here, for example from the break setting above, would make the first
    // sondearLineas believe that the lines cannot be read and stop the timer.
    m_puerto->clearError();
    // Makes the first look record the lines without comparing them, so a line already active at
    // opening gives no event.
    m_senales = -1;
    m_lineas->start();
}

bool PuertoSerieBalanza::abierto() const
{
    return m_puerto->isOpen();
}

void PuertoSerieBalanza::escribir(const QByteArray &bytes)
{
    if (!m_puerto->isOpen())
        throw ErrorVB(8018, QStringLiteral("Operación válida sólo cuando el puerto está abierto"));
    // A partial write counts as a failure, just like the -1 that Qt returns on error.
    if (m_puerto->write(bytes) != bytes.size())
        throw ErrorVB(ErrorPuerto,
                      QStringLiteral("No se pudo escribir en el puerto: ") + m_puerto->errorString());
    m_puerto->flush();
}

QByteArray PuertoSerieBalanza::leer()
{
    // An empty result means either a closed port or nothing waiting; abierto() tells them apart.
    return m_puerto->isOpen() ? m_puerto->readAll() : QByteArray();
}

void PuertoSerieBalanza::descartar()
{
    if (m_puerto->isOpen()) {
        m_puerto->readAll();
        m_puerto->clear(QSerialPort::Input);
    }
}

void PuertoSerieBalanza::cerrar()
{
    m_lineas->stop();
    if (m_puerto->isOpen())
        m_puerto->close();
}

void PuertoSerieBalanza::sondearLineas()
{
    if (!m_puerto->isOpen())
        return;
    m_silencio = true;
    const QSerialPort::PinoutSignals s = m_puerto->pinoutSignals();
    // A failed look returns no signals, the same as all lines being low, so the error state is
    // what tells them apart.
    const bool fallo = m_puerto->error() != QSerialPort::NoError;
    m_silencio = false;
    if (fallo) {
        // A device that does not report its lines (a pseudo-terminal): nothing to watch.
        m_puerto->clearError();
        m_lineas->stop();
        return;
    }
    const int ahora = int(s);
    const int antes = m_senales;
    // Stored before the events go out, and also when nobody listens, so a change is told once at
    // most.
    m_senales = ahora;
    if (antes < 0 || !alEvento)
        return;
    const std::pair<QSerialPort::PinoutSignal, int> lineas[] = {
        {QSerialPort::ClearToSendSignal, EventoPuerto::CambioCTS},
        {QSerialPort::DataSetReadySignal, EventoPuerto::CambioDSR},
        {QSerialPort::DataCarrierDetectSignal, EventoPuerto::CambioCD},
        {QSerialPort::RingIndicatorSignal, EventoPuerto::Timbre},
    };
    // The code says which line changed, not in which direction. With CTS seen before and CTS and
    // DSR now, only CambioDSR is sent.
    for (const auto &[senal, codigo] : lineas)
        if ((antes & senal) != (ahora & senal))
            alEvento(codigo);
}

} // namespace Balanza
