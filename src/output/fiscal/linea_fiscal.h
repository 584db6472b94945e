#pragma once
// The road from the fiscal layer's back-ends to the printer: a line of bytes. In-process it is the
// simulator itself (the demo workstation); on a serial line it is the printer, or the simulator
// behind ServidorSerieFiscal. The frames that go on it are the protocols' (protocolo_fiscal.h);
// the host's side of an exchange is ClienteFiscal (cliente_fiscal.h).
//
//   LineaSerie linea(QStringLiteral("/dev/ttyUSB0"));
//   if (linea.abrir()) {
//       linea.escribir(ProtocoloFiscal::Primera::peticion(0x21, ProtocoloFiscal::Primera::Estado, {"N"}));
//       QByteArray llegado = linea.leer(linea.limiteMs());
//   }

#include "output/fiscal/protocolo_fiscal.h"
#include "output/fiscal/simulador_fiscal.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <QByteArray>
#include <thread>

class QSerialPort;

class LineaFiscal {
public:
    virtual ~LineaFiscal() = default;
    // Opens the road; false when its device cannot be opened.
    virtual bool abrir() = 0;
    virtual void cerrar() = 0;
    virtual bool abierta() const = 0;
    // Bytes to the printer; false when the road is not open or does not take them.
    virtual bool escribir(const QByteArray &bytes) = 0;
    // The bytes that came from the printer, waiting up to `esperaMs` for the first of them (none:
    // silence).
    virtual QByteArray leer(int esperaMs) = 0;
    // Drops what came and was not read.
    virtual void descartarEntrada() = 0;
    // How long a command waits for its answer, and whether a silence is final at once (the
    // simulator in this process answers as the bytes are written, or never).
    virtual int limiteMs() const = 0;
    virtual bool inmediata() const { return false; }
};

// The printer's end of a line: the simulator reading the host's bytes and answering each frame in
// the protocol of its generation (told by the frame's sequence byte: 0x80 and above the second).
// It keeps the bytes of every frame it received. A frame with the sequence of the last one (a
// frame sent again after an answer that did not arrive) is not done twice: it gets the last answer
// again, as the printer does. A spoilt frame gets a NAK. A long command gets its busy signals
// first. An answer the simulator marks lost goes out spoilt.
class ExtremoImpresora {
public:
    using Salida = std::function<void(const QByteArray &)>;
    ExtremoImpresora(SimuladorFiscal &simulador, Salida salida);
    void recibir(const QByteArray &bytes);
    QList<QByteArray> tramasRecibidas() const;

private:
    void atender(const ProtocoloFiscal::Trama &t, ProtocoloFiscal::Generacion g);

    SimuladorFiscal &m_simulador;
    Salida m_salida;
    QByteArray m_buffer;
    std::optional<quint8> m_ultimaSecuencia;
    QString m_ultimaOperacion;
    QByteArray m_ultimaRespuesta;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_recibidas;
};

// The simulator in this process: what the host writes is answered at once.
class LineaEnProceso : public LineaFiscal {
public:
    explicit LineaEnProceso(SimuladorFiscal &simulador);
    bool abrir() override { return m_abierta = true; }
    void cerrar() override { m_abierta = false; }
    bool abierta() const override { return m_abierta; }
    bool escribir(const QByteArray &bytes) override;
    QByteArray leer(int) override { return std::exchange(m_entrada, {}); }
    void descartarEntrada() override { m_entrada.clear(); }
    int limiteMs() const override { return 0; }
    bool inmediata() const override { return true; }
    QList<QByteArray> tramasRecibidas() const { return m_extremo.tramasRecibidas(); }

private:
    bool m_abierta = false;
    QByteArray m_entrada;
    ExtremoImpresora m_extremo;
};

// A serial device (a port of this machine, or a pseudo-terminal), 9600 8N1, through Qt SerialPort.
class LineaSerie : public LineaFiscal {
public:
    static constexpr int LimitePorDefecto = 3000; // ms for one answer
    explicit LineaSerie(QString dispositivo, int limiteMs = LimitePorDefecto);
    ~LineaSerie() override;
    bool abrir() override;
    void cerrar() override;
    bool abierta() const override;
    bool escribir(const QByteArray &bytes) override;
    QByteArray leer(int esperaMs) override;
    void descartarEntrada() override;
    int limiteMs() const override { return m_limiteMs; }

private:
    QString m_dispositivo;
    int m_limiteMs;
    std::unique_ptr<QSerialPort> m_puerto;
};

// The simulator answering frames on the master side of a pseudo-terminal (or any descriptor), on a
// thread of its own, until it is destroyed.
class ServidorSerieFiscal {
public:
    ServidorSerieFiscal(SimuladorFiscal &simulador, int descriptor);
    ~ServidorSerieFiscal();
    QList<QByteArray> tramasRecibidas() const { return m_extremo.tramasRecibidas(); }

private:
    void atender();

    int m_fd;
    std::atomic<bool> m_fin{false};
    ExtremoImpresora m_extremo;
    std::thread m_hilo;
};

// A pseudo-terminal pair: the master descriptor and the path of the slave device (empty when the
// system gives none). The master closes with the object.
struct Pseudoterminal {
    Pseudoterminal();
    ~Pseudoterminal();
    Pseudoterminal(const Pseudoterminal &) = delete;
    Pseudoterminal &operator=(const Pseudoterminal &) = delete;
    int maestro = -1;
    QString esclavo;

private:
    int m_esclavoAbierto = -1; // kept open so the master does not read a hang-up between callers
};
