#include "output/fiscal/linea_fiscal.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <QFile>
#include <QSerialPort>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using Monotono = std::chrono::steady_clock;

constexpr int EsperaLineaOcupadaMs = 1000; // a line briefly busy is waited for this long

// The pseudo-terminal and the simulator behind it, on plain descriptors.
void modoCrudo(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return;
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    t.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(fd, TCSANOW, &t);
}

bool escribirTodo(int fd, const QByteArray &bytes)
{
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0 && (p.revents & POLLOUT))
                continue;
            return false;
        }
        if (n <= 0)
            return false;
        hecho += n;
    }
    return true;
}

// An answer as a spoilt line delivers it: nothing, its first half, a wrong last checksum digit, or
// bytes without a frame's start.
QByteArray estropeada(const QByteArray &respuesta, PerdidaFiscal forma)
{
    switch (forma) {
    case PerdidaFiscal::Silencio:
        return {};
    case PerdidaFiscal::Cortada:
        return respuesta.left(respuesta.size() / 2);
    case PerdidaFiscal::SumaErronea: {
        QByteArray r = respuesta;
        r[r.size() - 1] = r.at(r.size() - 1) == '0' ? '1' : '0';
        return r;
    }
    case PerdidaFiscal::Basura:
        return QByteArray("\x15?#\xff\x7f", 5);
    }
    return {};
}

RespuestaFiscal sinRespuesta()
{
    RespuestaFiscal r;
    r.resultado = CodigosFiscales::SinRespuesta;
    return r;
}

} // namespace

LineaSerie::LineaSerie(QString dispositivo, int limiteMs)
    : m_dispositivo(std::move(dispositivo)), m_limiteMs(limiteMs), m_puerto(std::make_unique<QSerialPort>()),
      m_secuencia(ProtocoloFiscal::PrimeraSecuencia)
{
}

LineaSerie::~LineaSerie()
{
    cerrar();
}

bool LineaSerie::abrir()
{
    cerrar();
    if (m_dispositivo.isEmpty())
        return false;
    m_puerto->setPortName(m_dispositivo);
    if (!m_puerto->open(QIODevice::ReadWrite))
        return false;
    const bool ok = m_puerto->setBaudRate(QSerialPort::Baud9600) &&
                    m_puerto->setDataBits(QSerialPort::Data8) && m_puerto->setParity(QSerialPort::NoParity) &&
                    m_puerto->setStopBits(QSerialPort::OneStop) &&
                    m_puerto->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        cerrar();
        return false;
    }
    m_puerto->clear();
    return true;
}

void LineaSerie::cerrar()
{
    if (m_puerto->isOpen())
        m_puerto->close();
}

std::optional<ProtocoloFiscal::Trama> LineaSerie::intento(const QByteArray &trama, unsigned char secuencia,
                                                          const QString &comando, bool &mala)
{
    mala = false;
    if (m_puerto->write(trama) != trama.size())
        return std::nullopt;
    while (m_puerto->bytesToWrite() > 0)
        if (!m_puerto->waitForBytesWritten(EsperaLineaOcupadaMs))
            return std::nullopt;
    const auto limite = Monotono::now() + std::chrono::milliseconds(m_limiteMs);
    QByteArray buffer = m_puerto->readAll();
    while (true) {
        const ProtocoloFiscal::Lectura l = ProtocoloFiscal::leerDesde(buffer);
        if (l.estado == ProtocoloFiscal::Lectura::Completa) {
            if (l.trama.secuencia == secuencia && l.trama.comando == comando && l.trama.campos.size() >= 3)
                return l.trama;
            buffer.remove(0, l.largo); // an answer to another frame: a late one, passed over
            continue;
        }
        if (l.estado == ProtocoloFiscal::Lectura::Invalida) {
            mala = true;
            return std::nullopt;
        }
        const int restante =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(limite - Monotono::now()).count());
        if (restante <= 0 || !m_puerto->waitForReadyRead(restante))
            return std::nullopt;
        buffer.append(m_puerto->readAll());
    }
}

RespuestaFiscal LineaSerie::enviar(const QString &comando, const QStringList &campos)
{
    if (!m_puerto->isOpen())
        return sinRespuesta();
    const unsigned char secuencia = m_secuencia;
    m_secuencia = ProtocoloFiscal::siguienteSecuencia(m_secuencia);
    const QByteArray trama = ProtocoloFiscal::trama(secuencia, comando, campos);
    const QString enviado = ProtocoloFiscal::leer(trama)->comando;
    bool mala = false;
    std::optional<ProtocoloFiscal::Trama> t = intento(trama, secuencia, enviado, mala);
    if (!t && mala) {
        m_puerto->clear(QSerialPort::Input);
        t = intento(trama, secuencia, enviado, mala);
    }
    if (!t)
        return sinRespuesta();
    RespuestaFiscal r;
    r.estadoImpresora = t->campos.at(0);
    r.estadoFiscal = t->campos.at(1);
    bool ok = false;
    r.resultado = t->campos.at(2).toInt(&ok);
    if (!ok)
        return sinRespuesta();
    r.campos = t->campos.mid(3);
    return r;
}

ServidorSerieFiscal::ServidorSerieFiscal(SimuladorFiscal &simulador, int descriptor)
    : m_simulador(simulador), m_fd(descriptor), m_hilo([this] { atender(); })
{
}

ServidorSerieFiscal::~ServidorSerieFiscal()
{
    m_fin = true;
    m_hilo.join();
}

QList<QByteArray> ServidorSerieFiscal::tramasRecibidas() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_recibidas;
}

void ServidorSerieFiscal::atender()
{
    QByteArray buffer;
    // The last frame done and its answer, for a frame sent again.
    unsigned char ultimaSecuencia = 0;
    QString ultimoComando;
    QByteArray ultimaRespuesta;
    while (!m_fin) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
            continue;
        char bloque[512];
        const ssize_t n = ::read(m_fd, bloque, sizeof bloque);
        if (n <= 0)
            continue;
        buffer.append(bloque, n);
        while (true) {
            const ProtocoloFiscal::Lectura l = ProtocoloFiscal::leerDesde(buffer);
            if (l.estado == ProtocoloFiscal::Lectura::Incompleta)
                break;
            const QByteArray bytes = buffer.left(l.largo);
            buffer.remove(0, l.largo);
            if (l.estado == ProtocoloFiscal::Lectura::Invalida)
                continue; // the sender's time limit tells it
            {
                std::lock_guard<std::mutex> g(m_mutex);
                m_recibidas << bytes;
            }
            const bool repetida = !ultimaRespuesta.isEmpty() && l.trama.secuencia == ultimaSecuencia &&
                                  l.trama.comando == ultimoComando;
            std::optional<PerdidaFiscal> perdida;
            if (repetida) {
                perdida = m_simulador.perdidaAlRepetir(l.trama.comando);
            } else {
                const RespuestaFiscal r = m_simulador.atender(l.trama.comando, l.trama.campos);
                QStringList campos{r.estadoImpresora, r.estadoFiscal, QString::number(r.resultado)};
                campos += r.campos;
                ultimaSecuencia = l.trama.secuencia;
                ultimoComando = l.trama.comando;
                ultimaRespuesta = ProtocoloFiscal::trama(l.trama.secuencia, l.trama.comando, campos);
                perdida = r.perdida;
            }
            escribirTodo(m_fd, perdida ? estropeada(ultimaRespuesta, *perdida) : ultimaRespuesta);
        }
    }
}

namespace {

// A serial port opened elsewhere keeps a lock file named after its device until it has closed:
// the descriptor goes first, so the system may hand the device's number out again while the lock
// still stands, and a port opened on the new pair would be refused.
bool dispositivoBloqueado(const QByteArray &ruta)
{
    QByteArray nombre = ruta.startsWith("/dev/") ? ruta.mid(5) : ruta;
    const QByteArray conBarras = QByteArray(nombre).replace('/', '_');
    const QByteArray ultimo = nombre.mid(nombre.lastIndexOf('/') + 1);
    for (const char *carpeta : {"/var/lock", "/run/lock", "/tmp"})
        for (const QByteArray &n : {conBarras, ultimo})
            if (QFile::exists(QString::fromLocal8Bit(QByteArray(carpeta) + "/LCK.." + n)))
                return true;
    return false;
}

} // namespace

Pseudoterminal::Pseudoterminal()
{
    // A pair whose device is still locked is held aside (so that the next one has another number)
    // and freed once a free one is found.
    std::vector<int> apartados;
    for (int intento = 0; intento < 16; ++intento) {
        const int m = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m < 0)
            break;
        char nombre[128];
        if (::grantpt(m) != 0 || ::unlockpt(m) != 0 || ::ptsname_r(m, nombre, sizeof nombre) != 0) {
            ::close(m);
            break;
        }
        if (intento < 15 && dispositivoBloqueado(QByteArray(nombre))) {
            apartados.push_back(m);
            continue;
        }
        maestro = m;
        esclavo = QString::fromLocal8Bit(nombre);
        m_esclavoAbierto = ::open(nombre, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_esclavoAbierto >= 0)
            modoCrudo(m_esclavoAbierto);
        break;
    }
    for (const int m : apartados)
        ::close(m);
}

Pseudoterminal::~Pseudoterminal()
{
    if (m_esclavoAbierto >= 0)
        ::close(m_esclavoAbierto);
    if (maestro >= 0)
        ::close(maestro);
}
