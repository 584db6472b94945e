#pragma once
// The scale port on Qt SerialPort. Port n is the device that key "COM" + n of section [Instalacion]
// of the workstation's "HB316lk.INI" names, else the system's n-th serial port (as the ticket
// printers' port). Until settings are given it opens at 9600 baud, no parity, 8 data bits, one stop
// bit, no flow control. Qt's errors come as EventoPuerto::OtroError + Qt's number; the line changes
// (CTS, DSR, CD, ring) are watched while the port is open, where the device reports its lines.

#include "weighing/scale/puerto_balanza.h"

#include <memory>

class QSerialPort;
class QTimer;

namespace Balanza {

class PuertoSerieBalanza : public PuertoBalanza {
public:
    PuertoSerieBalanza();
    ~PuertoSerieBalanza() override;
    void fijarSettings(const QString &settings) override;
    void fijarPuerto(int numero) override;
    void fijarFlujo(int handshaking) override;
    void abrir() override;
    bool abierto() const override;
    void escribir(const QByteArray &bytes) override;
    QByteArray leer() override;
    void descartar() override;
    void cerrar() override;

private:
    void sondearLineas();

    std::unique_ptr<QSerialPort> m_puerto;
    std::unique_ptr<QTimer> m_lineas;
    ConfiguracionPuerto m_config;
    int m_numero = 1;
    int m_flujo = 0;
    int m_senales = -1;      // the lines last seen; -1 before the first look
    bool m_silencio = false; // a failed opening or look at the lines is no event of the port
};

} // namespace Balanza
