#pragma once
// What the e-invoice roads see of the message window FrmDisplayFacturacionElectronica: the one
// progress display of every request to the tax agency. Its text lives here, each line ended by CR
// LF; the window shows it. The program keeps one window: VentanaMensajes() gives it, creating and
// loading a new one when there is none (by the factory einvoice_ui installs; a window that shows
// nothing stands in where none is installed, and once hooks are required that is an error naming
// "ModFacturacionElectronica::fabricaVentanaMensajes").
//
//   ModFacturacionElectronica::AbreVentanaMensajes();           // a request starts
//   ModFacturacionElectronica::VentanaMensajes().AgregaMensaje(QStringLiteral("Creando Objecto WSAA"));
//   ...
//   ModFacturacionElectronica::DescargaVentanaMensajes();       // success: hidden and dropped
//
// Beside it, the values the window and the roads read of the rest of the program: the sales form's
// automatic mode (hook "ModFacturacionElectronica::modoAutomatico", set by the program) and the
// suite's "Brenvo" program (an installation value, empty by default).

#include "platform/color_vb.h"

#include <functional>
#include <memory>
#include <QString>

namespace ModFacturacionElectronica {

class VentanaMensajesFE {
public:
    virtual ~VentanaMensajesFE() = default;

    // Appends Mensaje and CR LF to the text, repaints and brings the last line into view.
    void AgregaMensaje(const QString &Mensaje);
    // The whole text (txtDisplay).
    const QString &Texto() const { return m_texto; }
    // Empties the text.
    void LimpiaTexto();
    // Replaces the whole text (no line end added).
    void FijaTexto(const QString &Texto);

    virtual void Show() = 0; // not modal
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    // cmdCerrar, hidden while the window loads, shown when a request fails.
    virtual void MostrarCerrar() = 0;
    virtual bool CerrarVisible() const = 0;

protected:
    // The text changed: show it, its last line in view.
    virtual void textoCambiado(const QString &texto) = 0;

private:
    QString m_texto;
};

// The window without a screen: keeps its text and its states.
class VentanaMensajesSuplente : public VentanaMensajesFE {
public:
    void Show() override { m_visible = true; }
    void Hide() override { m_visible = false; }
    bool Visible() const override { return m_visible; }
    void MostrarCerrar() override { m_cerrar = true; }
    bool CerrarVisible() const override { return m_cerrar; }

protected:
    void textoCambiado(const QString &) override {}

private:
    bool m_visible = false;
    bool m_cerrar = false;
};

// The band over the text: the environment the program talks to, by the setting WSFE_URL trimmed:
// "homo" (any case) after its first character gives "AMBIENTE DE PRUEBA" on RGB(180, 110, 110),
// anything else "AMBIENTE DE PRODUCCION" on RGB(35, 95, 185); white text in both.
struct BandaAmbiente {
    QString texto;
    ColorVB fondo = 0;
    ColorVB letra = ColorRGB(255, 255, 255);
};
BandaAmbiente BandaDeAmbiente(const QString &WsfeUrl);
// The band of this company's setting.
BandaAmbiente BandaDeAmbiente();

// Makes a new, loaded window. Installed by einvoice_ui.
using FabricaVentanaMensajes = std::function<std::unique_ptr<VentanaMensajesFE>()>;
FabricaVentanaMensajes fijarFabricaVentanaMensajes(FabricaVentanaMensajes fabrica);

// The program's window; a new one when there is none.
VentanaMensajesFE &VentanaMensajes();
// Whether the program holds a window now.
bool HayVentanaMensajes();
// Hides the window and drops the program's reference to it (the next use makes a new one).
void DescargaVentanaMensajes();

// The start of a request: the window's text emptied and the window shown, not modal, except in the
// deferred-report program, in the sales form's automatic mode, (when conBrenvo, the domestic road)
// in the "Brenvo" program and while a VentanaSinMostrar lives.
void AbreVentanaMensajes(bool conBrenvo = true);
// While one lives, the requests that start do not show the window (their lines, and a failure's
// report, are kept in it as always; a later Show shows them): a check the operator did not ask for,
// run while the sales form works on a document that is not electronic.
class VentanaSinMostrar {
public:
    VentanaSinMostrar();
    ~VentanaSinMostrar();
    VentanaSinMostrar(const VentanaSinMostrar &) = delete;
    VentanaSinMostrar &operator=(const VentanaSinMostrar &) = delete;
};
// cmdCerrar: pending events run; in the deferred-report program the fiscal test mode is switched on
// (from then on that program sends nothing to the fiscal printer); the window is hidden and dropped.
void CierraVentanaMensajes();

// The self-closing notice of the roads' error handling (MsgBoxTemporal.MensajeTemporal: the text,
// the message-box style, the title and the seconds it stays). Installed by einvoice_ui; none
// installed: nothing is shown.
using AvisoTemporal =
    std::function<void(const QString &texto, int estilo, const QString &titulo, int espera)>;
void fijarMensajeTemporal(AvisoTemporal aviso);
void MensajeTemporal(const QString &texto, int estilo, const QString &titulo, int espera);

// The sales form's automatic mode, as the program reads it; none installed: false.
void fijarModoAutomatico(std::function<bool()> consulta);
bool ModoAutomatico();

} // namespace ModFacturacionElectronica

namespace ProgramasSuite {

// The suite's "Brenvo" program, by executable name (installation value; empty: no program).
void fijarProgramaBrenvo(const QString &nombre);
QString programaBrenvo();
bool esProgramaBrenvo();

} // namespace ProgramasSuite
