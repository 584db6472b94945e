#pragma once
// The packing station's scale, without widgets: the scale reader with the stations' options on the
// station's own settings file V_MV_PESAJE_SIMPLE (ENQ requests, no wait, the question after a port
// error), the weight into the kilos field txtfields(2), the port's last event on the status line, the
// seconds of the automatic reading and the choices kept in the settings table between openings. It
// fills the station's AbrirComm.
//
//   Empaque::BalanzaEmpaque b(estacion, std::make_unique<Balanza::PuertoSerieBalanza>(), vista);
//   estacion.Form_Load(parametro);   // "UsaBalanzaMenudencias" "SI" opens the port
//   b.CMdPesar_Click();              // the next complete answer fills the kilos field
//
// The window's Timer1 runs at the station's Timer1Interval while Timer1Enabled and calls Timer1_Timer.

#include "weighing/empaque/estacion_empaque.h"
#include "weighing/scale/lector_balanza.h"

#include <functional>
#include <memory>
#include <QString>

namespace Empaque {

class BalanzaEmpaque {
public:
    // What the window shows of the scale.
    struct Vista {
        std::function<void(const QString &)> kilos;  // the kilos field's new text
        std::function<void(const QString &)> estado; // lblDesc
        std::function<void(bool abierto)> EstadoBalanza;
        std::function<void()> frmProps; // the scale settings dialog on the station's file, modal
        std::function<void()> pitido;
    };

    BalanzaEmpaque(EstacionEmpaque &estacion, std::unique_ptr<Balanza::PuertoBalanza> puerto, Vista vista);
    ~BalanzaEmpaque();
    BalanzaEmpaque(const BalanzaEmpaque &) = delete;
    BalanzaEmpaque &operator=(const BalanzaEmpaque &) = delete;

    // The status line and which picture shows (ImgOn when the port is open, iMGoFF otherwise).
    QString lblDesc;
    bool ImgOn = false;

    void AbrirComm();
    void CMdPesar_Click();
    void Timer1_Timer();
    void Chkautomatica_Click();
    void TxtSegundos_LostFocus();
    // At unload: "&PESAR" after "Usa Balanza" (the port opened again when ticked), the timer after
    // "lectura automatica", and the three settings stored.
    void GrabaBalanza();
    // "Conf. Balanza": the settings dialog, waited for, then the port opened again from the file.
    void CmdConfig_Click();
    // Leaving the station: the port closed.
    void Cerrar();

    Balanza::LectorBalanza &lector() { return *m_lector; }

private:
    EstacionEmpaque &e;
    Vista m_vista;
    std::unique_ptr<Balanza::LectorBalanza> m_lector;
};

} // namespace Empaque
