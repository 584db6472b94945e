#pragma once
// The serial port of a scale, as the scale reader drives it: settings applied before opening, the
// request written, what waits read, the port's events reported under their codes. The program's port
// is PuertoSerieBalanza (Qt SerialPort); tests drive a pseudo-terminal through it, or a port of
// their own.
//
//   auto p = std::make_unique<Balanza::PuertoSerieBalanza>();
//   p->fijarSettings(QStringLiteral("9600,n,8,1"));   // ErrorVB with the reason when refused
//   p->fijarPuerto(3);                                 // COM3
//   p->abrir();                                        // ErrorVB with the reason when it fails
//   p->alEvento = [](int codigo) { ... };              // 2: characters received

#include <functional>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QString>

namespace Balanza {

// The event codes of a scale port (the numbering every weighing window knows).
namespace EventoPuerto {
inline constexpr int Envio = 1;     // send buffer event
inline constexpr int Recibido = 2;  // characters received
inline constexpr int CambioCTS = 3; // line changes
inline constexpr int CambioDSR = 4;
inline constexpr int CambioCD = 5;
inline constexpr int Timbre = 6;
inline constexpr int FinArchivo = 7;
inline constexpr int Parada = 1001; // errors
inline constexpr int EsperaCTS = 1002;
inline constexpr int EsperaDSR = 1003;
inline constexpr int Encuadre = 1004;
inline constexpr int Sobrecarga = 1006;
inline constexpr int EsperaCD = 1007;
inline constexpr int DesbordeRecepcion = 1008;
inline constexpr int Paridad = 1009;
inline constexpr int TransmisionLlena = 1010;
inline constexpr int ErrorDCB = 1011;
// A failure of the port that none of the above names (the device gone, a failed write...): 2000 +
// Qt's error number.
inline constexpr int OtroError = 2000;
} // namespace EventoPuerto

// The text a code shows on the status line; empty for the codes that show nothing (1, 2, 1004, 1009).
QString TextoEvento(int codigo);
// Whether a code is an error of the port (the stations ask what to do about these).
bool EsErrorPuerto(int codigo);

// A port settings text read: speed, parity letter (e, o, n, m, s, any case), data bits 4 to 8, stop
// bits 1, 1.5 or 2. nullopt, with the reason in *motivo, when the text is not one.
struct ConfiguracionPuerto {
    int velocidad = 9600;
    QChar paridad = u'n'; // lower case
    int datos = 8;
    double parada = 1;
};
std::optional<ConfiguracionPuerto> LeerSettings(const QString &settings, QString *motivo = nullptr);

class PuertoBalanza {
public:
    virtual ~PuertoBalanza() = default;
    // Applied at the next opening; ErrorVB 380 with the reason when the text or number is refused.
    virtual void fijarSettings(const QString &settings) = 0;
    virtual void fijarPuerto(int numero) = 0;
    // 0 none, 1 software (Xon/Xoff), 2 and 3 hardware flow control.
    virtual void fijarFlujo(int handshaking) = 0;
    // ErrorVB with the reason when the device cannot be opened.
    virtual void abrir() = 0;
    virtual bool abierto() const = 0;
    // ErrorVB when the port is closed or the bytes cannot be written.
    virtual void escribir(const QByteArray &bytes) = 0;
    // Everything received and not read yet.
    virtual QByteArray leer() = 0;
    // Throws away what waits to be read.
    virtual void descartar() = 0;
    // Harmless when closed.
    virtual void cerrar() = 0;

    // The port's events under their codes (characters received, line changes, errors).
    std::function<void(int codigo)> alEvento;
};

} // namespace Balanza
