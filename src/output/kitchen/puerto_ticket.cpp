/*
 * Sends tickets to a printer over a serial line. The port number is stored first; opening turns it
 * into a device name through the workstation's INI and sets up the line, and writing blocks until
 * the bytes have left Qt's buffer. Failures are raised as ErrorVB, with Qt's own reason added
 * where there is one. Callers get their port from a replaceable factory, with the serial class as
 * the fallback.
 */
#include "output/kitchen/puerto_ticket.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/ini.h"

#include <QDir>
#include <QSerialPort>

namespace {

KD_GLOBAL(Cocina::FabricaPuerto, g_fabricaPuerto);
constexpr const char *GanchoFabricaPuerto = "Cocina::fabricaPuerto";
KD_GANCHO(GanchoFabricaPuerto, [] { return bool(g_fabricaPuerto); });

constexpr int EsperaEscrituraMs = 5000;

} // namespace

PuertoTicketSerie::PuertoTicketSerie() : m_puerto(std::make_unique<QSerialPort>())
{
}

// Defined here because the header only declares QSerialPort, and unique_ptr needs the whole type
// to delete it.
PuertoTicketSerie::~PuertoTicketSerie() = default;

void PuertoTicketSerie::FijarPuerto(int numero)
{
    if (numero < 1)
        throw ErrorVB(380, QStringLiteral("El valor de la propiedad no es válido"));
    m_numero = numero;
}

void PuertoTicketSerie::Abrir()
{
    // The number is still 0 when FijarPuerto was not called first.
    if (m_numero < 1)
        throw ErrorVB(8002, QStringLiteral("Número de puerto no válido"));
    // An open QSerialPort refuses a second open(), so a repeated Abrir starts from a closed one.
    m_puerto->close();
    m_puerto->setPortName(Cocina::DispositivoDePuerto(m_numero));
    if (!m_puerto->open(QIODevice::ReadWrite))
        throw ErrorVB(8002, QStringLiteral("No se pudo abrir el puerto: ") + m_puerto->errorString());
    const bool ok = m_puerto->setBaudRate(QSerialPort::Baud9600) &&
                    m_puerto->setDataBits(QSerialPort::Data8) && m_puerto->setParity(QSerialPort::NoParity) &&
                    m_puerto->setStopBits(QSerialPort::OneStop) &&
                    m_puerto->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        // Taken before close(), which resets the error text.
        const QString error = m_puerto->errorString();
        m_puerto->close();
        throw ErrorVB(8002, QStringLiteral("No se pudo configurar el puerto: ") + error);
    }
}

void PuertoTicketSerie::Escribir(const QByteArray &bytes)
{
    if (!m_puerto->isOpen())
        throw ErrorVB(8018, QStringLiteral("El puerto no está abierto"));
    if (bytes.isEmpty())
        return;
    if (m_puerto->write(bytes) != bytes.size())
        throw ErrorVB(8020, QStringLiteral("Error al escribir en el puerto: ") + m_puerto->errorString());
    // write() only queues the bytes. The limit holds for one wait, not for the whole ticket, so a
    // long ticket passes as long as some bytes leave within 5 seconds.
    while (m_puerto->bytesToWrite() > 0)
        if (!m_puerto->waitForBytesWritten(EsperaEscrituraMs))
            throw ErrorVB(8020, QStringLiteral("Error al escribir en el puerto: ") + m_puerto->errorString());
}

void PuertoTicketSerie::Cerrar()
{
    if (m_puerto->isOpen())
        m_puerto->close();
}

namespace Cocina {

QString DispositivoDePuerto(int numero)
{
    const QString ini = Ini::rutaLocal(QDir(Ini::carpetaPrograma()).filePath(QStringLiteral("HB316lk.INI")));
    const QString nombrado =
        Ini::leer(ini, QStringLiteral("Instalacion"), QStringLiteral("COM") + QString::number(numero))
            .trimmed();
    // The system counts from 0: without a key, COM3 gives /dev/ttyS2.
    return nombrado.isEmpty() ? QStringLiteral("/dev/ttyS") + QString::number(numero - 1) : nombrado;
}

FabricaPuerto fijarFabricaPuerto(FabricaPuerto fabrica)
{
    return std::exchange(g_fabricaPuerto, std::move(fabrica));
}

std::unique_ptr<PuertoTicket> crearPuerto()
{
    // A factory that returns null falls through to the serial port.
    if (g_fabricaPuerto)
        if (auto p = g_fabricaPuerto())
            return p;
    EstadoGlobal::faltaGancho(GanchoFabricaPuerto);
    return std::make_unique<PuertoTicketSerie>();
}

} // namespace Cocina
