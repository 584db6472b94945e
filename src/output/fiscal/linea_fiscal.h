#pragma once
// The road from the fiscal layer's back-ends to the printer: one call, one answer. In-process it is
// the simulator itself (the demo workstation); on a serial line it is one frame per call in the
// frame protocol (output/fiscal/protocolo_fiscal.h), answered by the printer or by the simulator
// behind ServidorSerieFiscal.
//
//   LineaSerie linea(QStringLiteral("/dev/ttyUSB0"));
//   if (linea.abrir()) {
//       RespuestaFiscal r = linea.enviar(QStringLiteral("ESTADO"), {QStringLiteral("C")});
//       if (r.resultado == CodigosFiscales::SinRespuesta) ...   // silence, bad frames, closed line
//   }
//
// Nothing waits without end: a serial call gives up after its time limit; an answer with a wrong
// checksum makes the frame go once more, a second bad one fails the call.

#include "output/fiscal/protocolo_fiscal.h"
#include "output/fiscal/simulador_fiscal.h"

#include <atomic>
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
    // One call. A road that is not open, or a printer that does not answer, gives the result
    // CodigosFiscales::SinRespuesta.
    virtual RespuestaFiscal enviar(const QString &comando, const QStringList &campos) = 0;
};

// The simulator in this process.
class LineaEnProceso : public LineaFiscal {
public:
    explicit LineaEnProceso(SimuladorFiscal &simulador) : m_simulador(simulador) {}
    bool abrir() override { return true; }
    void cerrar() override {}
    RespuestaFiscal enviar(const QString &comando, const QStringList &campos) override
    {
        RespuestaFiscal r = m_simulador.atender(comando, campos);
        if (!r.perdida)
            return r;
        RespuestaFiscal sinRespuesta;
        sinRespuesta.resultado = CodigosFiscales::SinRespuesta;
        return sinRespuesta;
    }

private:
    SimuladorFiscal &m_simulador;
};

// A serial device (a port of this machine, or a pseudo-terminal), 9600 8N1, through Qt SerialPort.
class LineaSerie : public LineaFiscal {
public:
    static constexpr int LimitePorDefecto = 3000; // ms for one answer
    explicit LineaSerie(QString dispositivo, int limiteMs = LimitePorDefecto);
    ~LineaSerie() override;
    bool abrir() override;
    void cerrar() override;
    RespuestaFiscal enviar(const QString &comando, const QStringList &campos) override;

private:
    // One try: the answer frame, or nothing (silence past the limit, closed line); `mala` is set
    // when the bytes that came do not make a valid answer.
    std::optional<ProtocoloFiscal::Trama> intento(const QByteArray &trama, unsigned char secuencia,
                                                  const QString &comando, bool &mala);

    QString m_dispositivo;
    int m_limiteMs;
    std::unique_ptr<QSerialPort> m_puerto;
    unsigned char m_secuencia;
};

// The simulator answering frames on the master side of a pseudo-terminal (or any descriptor), on a
// thread of its own, until it is destroyed. It keeps the bytes of every frame it received. A frame
// sent again (the sequence byte and command of the last one) is not done twice: it gets the last
// answer again, as the printer does. An answer the simulator marks lost goes out spoilt.
class ServidorSerieFiscal {
public:
    ServidorSerieFiscal(SimuladorFiscal &simulador, int descriptor);
    ~ServidorSerieFiscal();
    QList<QByteArray> tramasRecibidas() const;

private:
    void atender();

    SimuladorFiscal &m_simulador;
    int m_fd;
    std::atomic<bool> m_fin{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_recibidas;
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
