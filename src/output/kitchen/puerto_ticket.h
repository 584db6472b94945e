#pragma once
// The serial port of a ticket printer: set to a port number, opened, written to and closed again by
// the ticket that prints on it. The ticket printer owns its port; no form needs to be open.
//
//   std::unique_ptr<PuertoTicket> p = Cocina::crearPuerto();
//   p->FijarPuerto(3);           // "COM3"
//   p->Abrir();                  // raises ErrorVB when the port does not open
//   p->Escribir(bytes);
//   p->Cerrar();
//
// The program's port is PuertoTicketSerie: the device of port n is the one that key "COM" + n of
// section [Instalacion] of the workstation's "HB316lk.INI" names (for instance COM3=/dev/ttyUSB0),
// else the system's n-th serial port (/dev/ttyS0 for COM1); 9600 baud, 8 data bits, no parity, one
// stop bit, no flow control.

#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>

class QSerialPort;

class PuertoTicket {
public:
    virtual ~PuertoTicket() = default;
    // The port number (1 for COM1); ErrorVB 380 for a number below 1.
    virtual void FijarPuerto(int numero) = 0;
    // Opens the port set; ErrorVB when it cannot be opened.
    virtual void Abrir() = 0;
    // Writes every byte and waits until they left; ErrorVB when they could not be written.
    virtual void Escribir(const QByteArray &bytes) = 0;
    // Closes the port; harmless when it is not open.
    virtual void Cerrar() = 0;
};

class PuertoTicketSerie : public PuertoTicket {
public:
    PuertoTicketSerie();
    ~PuertoTicketSerie() override;
    void FijarPuerto(int numero) override;
    void Abrir() override;
    void Escribir(const QByteArray &bytes) override;
    void Cerrar() override;

private:
    std::unique_ptr<QSerialPort> m_puerto;
    int m_numero = 0;
};

namespace Cocina {

// The device of port n: the INI's key "COM" + n of [Instalacion], else "/dev/ttyS" + (n - 1).
QString DispositivoDePuerto(int numero);

// Builds the ticket printers' port. A hook of the program ("Cocina::fabricaPuerto"), which installs
// the serial port; with none installed the serial port is used (in the program, once hooks are
// required, the missing hook is an error).
using FabricaPuerto = std::function<std::unique_ptr<PuertoTicket>()>;
// Installs the factory (empty: none) and returns the one installed before.
FabricaPuerto fijarFabricaPuerto(FabricaPuerto fabrica);
std::unique_ptr<PuertoTicket> crearPuerto();

} // namespace Cocina
