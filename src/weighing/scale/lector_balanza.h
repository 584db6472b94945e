#pragma once
// The scale reader of a weighing window: opens the port from the window's scale settings file, asks
// for weights by hand and by timer, gathers what the scale answers into frames, puts each weight into
// the window's kilos box and handles the port's events. The three weighing windows share it; the
// stations' differences (their file, the request of the generic scale only, no wait before reading,
// no line added by itself, the question after a port error) are its station options.
//
//   Balanza::LectorBalanza lector(std::make_unique<Balanza::PuertoSerieBalanza>(), opciones, vista);
//   lector.iModelo = 0;
//   lector.AbrirComm();
//   lector.CMdPesar_Click();     // the next complete frame fills the kilos box and adds the line
//
// Everything runs on the window's thread: the waits before reading are single-shot timers, so the
// window stays live meanwhile, and a port event that comes while one is being handled joins it.

#include "weighing/scale/ajustes_balanza.h"
#include "weighing/scale/puerto_balanza.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QString>
#include <QTimer>

namespace Balanza {

// How long a request by hand waits for a complete frame (the installation's value; 3 seconds unless
// the program sets another).
int LimitePesadaManualMs();
void FijarLimitePesadaManualMs(int ms);

struct OpcionesLector {
    QString archivo = ArchivoVadoza;
    // The stations' behaviour (romaneo and packing).
    bool estacion = false;
    // The waits before reading what arrived (sales window): after a request by hand, otherwise.
    int esperaManualMs = 1000;
    int esperaMs = 500;
    // How long a request by hand waits for a complete frame before it stops adding the line by itself.
    int limiteManualMs = LimitePesadaManualMs();
};

// What the window hands the reader.
struct VistaLector {
    std::function<void(const QString &)> kilos;      // the kilos box's text
    std::function<void(const QString &)> estado;     // the status line
    std::function<void(bool abierto)> EstadoBalanza; // the open and closed pictures
    std::function<void()> CmdAgregar;                // adds the weighed line (sales window)
    std::function<void()> frmProps;                  // the scale settings dialog on the window's file, modal
    std::function<void()> pitido;                    // the beep before a station's question
};

class LectorBalanza : public QObject {
public:
    LectorBalanza(std::unique_ptr<PuertoBalanza> puerto, OpcionesLector opciones, VistaLector vista);
    ~LectorBalanza() override;

    // The scale model (sales window): 0 generic (ENQ), 1 KRETZ ("W"), any other sends nothing.
    int iModelo = 0;
    // The manual-weighing flag: set by a request by hand, cleared when its reading added the line
    // (or when no frame came within the time limit).
    bool pesadaManual = false;
    QTimer Timer1;

    // Opens (again) the port from the settings file; a refused setting or a port that does not open
    // is shown (exclamation), the latter followed by the settings dialog; the pictures at the end.
    void AbrirComm();
    // A request by hand: the flag set and the model's request sent; a failure to send is reported
    // ("cmdpesar_click": Retry sends again). Stations: ENQ, failures ignored.
    void CMdPesar_Click();
    // The model's request, failures ignored.
    void SolicitarPeso();
    // Automatic reading on, every "USABALANZASEGUNDOS" seconds (1 to 9, else 1).
    void VerLecturaAutomatica();
    void Chkautomatica_Click(bool marcada);
    void Timer1_Timer();
    // Every event of the port under its code (EventoPuerto).
    void OnComm(int codigo);
    // Leaving the window: the timer off, what waits discarded, the port closed.
    void Cerrar();

    PuertoBalanza &puerto() { return *m_puerto; }
    const QString &buffer() const { return m_buffer; }

private:
    void leerRecibido();
    void recibido(const QString &texto);
    void enviarPedido(bool informar);

    std::unique_ptr<PuertoBalanza> m_puerto;
    OpcionesLector m_opciones;
    VistaLector m_vista;
    QString m_buffer;
    QTimer m_espera;       // the wait before reading (single shot)
    QTimer m_limiteManual; // the time limit of a request by hand (single shot)
    bool m_enEvento = false;
};

} // namespace Balanza
