// The packing station's scale: the reader on V_MV_PESAJE_SIMPLE and the scale options.
#include "weighing/empaque/balanza_empaque.h"

#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "weighing/scale/ajustes_balanza.h"

#include <cmath>

namespace Empaque {

namespace {

// The interval of the automatic reading for a seconds value: none for 0 or less (a timer without
// interval would ask without pause).
int intervaloDe(double segundos)
{
    // Seconds become whole milliseconds: 2.5 gives 2500.
    return segundos > 0 ? int(std::lround(segundos * 1000)) : 0;
}

Valor siNo(bool si)
{
    return Valor(si ? "SI" : "NO");
}

} // namespace

BalanzaEmpaque::BalanzaEmpaque(EstacionEmpaque &estacion, std::unique_ptr<Balanza::PuertoBalanza> puerto,
                               Vista vista)
    : e(estacion), m_vista(std::move(vista))
{
    // The reader's callbacks all capture this object. The kilos, status text and port state are
    // stored before the window is told, so a window handler that reads the station or this object
    // finds the new value. Every window callback is optional and tested before the call.
    Balanza::VistaLector v;
    v.kilos = [this](const QString &k) {
        e.campo(Campo::Kilos).Text = k;
        if (m_vista.kilos)
            m_vista.kilos(k);
    };
    v.estado = [this](const QString &texto) {
        lblDesc = texto;
        if (m_vista.estado)
            m_vista.estado(texto);
    };
    v.EstadoBalanza = [this](bool abierto) {
        ImgOn = abierto;
        if (m_vista.EstadoBalanza)
            m_vista.EstadoBalanza(abierto);
    };
    v.frmProps = [this] {
        if (m_vista.frmProps)
            m_vista.frmProps();
    };
    v.pitido = [this] {
        if (m_vista.pitido)
            m_vista.pitido();
    };
    Balanza::OpcionesLector o;
    o.archivo = Balanza::ArchivoSimple;
    o.estacion = true;
    m_lector = std::make_unique<Balanza::LectorBalanza>(std::move(puerto), o, std::move(v));
    // The station keeps a callback into this object, which is why the destructor has to clear it
    // and why copying is disabled.
    e.AbrirComm = [this] { AbrirComm(); };
}

BalanzaEmpaque::~BalanzaEmpaque()
{
    // Without this the station could still call AbrirComm on a destroyed object. The station is
    // held by reference, so it must outlive this one.
    e.AbrirComm = nullptr;
}

void BalanzaEmpaque::AbrirComm()
{
    m_lector->AbrirComm();
}

void BalanzaEmpaque::CMdPesar_Click()
{
    m_lector->CMdPesar_Click();
}

void BalanzaEmpaque::Timer1_Timer()
{
    CMdPesar_Click();
}

void BalanzaEmpaque::Chkautomatica_Click()
{
    // Only the enabled flag changes here; the interval is set when the seconds field loses the
    // focus.
    e.vista.Timer1Enabled = e.vista.Chkautomatica;
}

void BalanzaEmpaque::TxtSegundos_LostFocus()
{
    const double segundos = ToziJix2::TextoANumero(e.vista.TxtSegundos);
    // A value such as 12 is answered with the message and the text "3", and the method leaves
    // before it touches the timer's interval.
    if (segundos > 10) {
        Dialogos::MsgBox(QStringLiteral("Maximo 10 segundos"));
        e.vista.TxtSegundos = QStringLiteral("3");
        return;
    }
    e.vista.Timer1Interval = intervaloDe(segundos);
}

// Takes the ticks and the seconds from the station's view, applies them to the button and the
// timer, and stores each choice as its own setting, the two ticks as "SI" or "NO".
void BalanzaEmpaque::GrabaBalanza()
{
    VistaEmpaque &v = e.vista;
    v.CMdPesarEnabled = v.ChkBalanza;
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaMenudencias"), siNo(v.ChkBalanza));
    if (v.ChkBalanza)
        AbrirComm();
    v.Timer1Enabled = v.Chkautomatica;
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaMenudenciasAutomatica"), siNo(v.Chkautomatica));
    const double segundos = ToziJix2::TextoANumero(v.TxtSegundos);
    ModGlobal::GrabaDfg(QStringLiteral("UsaBalanzaMenudenciasSegundo"),
                        segundos < 10 ? Valor(segundos) : Valor(3));
}

void BalanzaEmpaque::CmdConfig_Click()
{
    if (m_vista.frmProps)
        m_vista.frmProps();
    // Runs once frmProps has returned, so the dialog must be modal for the port to open with the
    // settings just chosen.
    AbrirComm();
}

void BalanzaEmpaque::Cerrar()
{
    m_lector->Cerrar();
}

} // namespace Empaque
