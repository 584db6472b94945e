/*
 * Keeps the program's single e-invoice message window and decides when a request shows it. A
 * request starts in AbreVentanaMensajes, adds its lines through VentanaMensajes, which makes the
 * window on first use, and ends in DescargaVentanaMensajes or CierraVentanaMensajes. The window
 * factory, automatic mode, timed notice and Brenvo name are set from outside; where one is not
 * set, faltaGancho is told and, if it returns, a fallback is used.
 */
#include "einvoice/ventana_mensajes.h"

#include "output/reports/programa_informes_diferidos.h"
#include "platform/estado_global.h"
#include "startup/configuracion.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <optional>
#include <QCoreApplication>

namespace ModFacturacionElectronica {

namespace {

KD_GLOBAL(FabricaVentanaMensajes, g_fabricaVentana);
KD_GLOBAL(std::unique_ptr<VentanaMensajesFE>, g_ventana);
KD_GLOBAL(std::function<bool()>, g_modoAutomatico);
constexpr const char *GanchoFabricaVentana = "ModFacturacionElectronica::fabricaVentanaMensajes";
constexpr const char *GanchoModoAutomatico = "ModFacturacionElectronica::modoAutomatico";
KD_GANCHO(GanchoFabricaVentana, [] { return bool(g_fabricaVentana); });
KD_GANCHO(GanchoModoAutomatico, [] { return bool(g_modoAutomatico); });
KD_GLOBAL(AvisoTemporal, g_avisoTemporal);
// A count rather than a flag, so guards can nest: with two alive it is 2, and when the inner one
// ends the remaining 1 still keeps the window from showing.
KD_GLOBAL(int, g_sinMostrar, 0);
constexpr const char *GanchoAvisoTemporal = "ModFacturacionElectronica::mensajeTemporal";
KD_GANCHO(GanchoAvisoTemporal, [] { return bool(g_avisoTemporal); });

} // namespace

void VentanaMensajesFE::AgregaMensaje(const QString &Mensaje)
{
    // After FijaTexto("A"), adding "B" gives "AB\r\n": the line end follows the message and none
    // is put before it.
    m_texto += Mensaje + QStringLiteral("\r\n");
    textoCambiado(m_texto);
}

void VentanaMensajesFE::LimpiaTexto()
{
    m_texto.clear();
    textoCambiado(m_texto);
}

void VentanaMensajesFE::FijaTexto(const QString &Texto)
{
    m_texto = Texto;
    textoCambiado(m_texto);
}

BandaAmbiente BandaDeAmbiente(const QString &WsfeUrl)
{
    BandaAmbiente b;
    // The search starts at index 1: "wshomo" matches at 2 and gives the test band, while " homo"
    // trims to "homo", finds nothing and gives production.
    if (WsfeUrl.trimmed().indexOf(QLatin1String("homo"), 1, Qt::CaseInsensitive) > 0) {
        b.texto = QStringLiteral("AMBIENTE DE PRUEBA");
        b.fondo = ColorRGB(180, 110, 110);
    } else {
        b.texto = QStringLiteral("AMBIENTE DE PRODUCCION");
        b.fondo = ColorRGB(35, 95, 185);
    }
    return b;
}

BandaAmbiente BandaDeAmbiente()
{
    return BandaDeAmbiente(ModGlobal::Cfg(QStringLiteral("WSFE_URL")));
}

FabricaVentanaMensajes fijarFabricaVentanaMensajes(FabricaVentanaMensajes fabrica)
{
    std::swap(fabrica, g_fabricaVentana);
    return fabrica;
}

VentanaMensajesFE &VentanaMensajes()
{
    if (!g_ventana) {
        if (g_fabricaVentana)
            g_ventana = g_fabricaVentana();
        else
            EstadoGlobal::faltaGancho(GanchoFabricaVentana);
        // Covers a missing factory and one that returned null, so there is a window to
        // dereference. The reference ends with DescargaVentanaMensajes.
        if (!g_ventana)
            g_ventana = std::make_unique<VentanaMensajesSuplente>();
    }
    return *g_ventana;
}

bool HayVentanaMensajes()
{
    return g_ventana != nullptr;
}

void DescargaVentanaMensajes()
{
    // The global is emptied before Hide runs, so code reached from Hide finds no window to drop
    // again; the object dies when this function returns.
    std::unique_ptr<VentanaMensajesFE> ventana = std::move(g_ventana);
    if (ventana)
        ventana->Hide();
}

void AbreVentanaMensajes(bool conBrenvo)
{
    VentanaMensajesFE &v = VentanaMensajes();
    v.LimpiaTexto();
    // A live VentanaSinMostrar ends the test before the hooks are consulted. A window already
    // visible is not hidden here.
    if (g_sinMostrar == 0 && !ProgramasSuite::esProgramaInformesDiferidos() && !ModoAutomatico() &&
        !(conBrenvo && ProgramasSuite::esProgramaBrenvo()))
        v.Show();
}

VentanaSinMostrar::VentanaSinMostrar()
{
    ++g_sinMostrar;
}

VentanaSinMostrar::~VentanaSinMostrar()
{
    --g_sinMostrar;
}

void CierraVentanaMensajes()
{
    QCoreApplication::processEvents();
    if (ProgramasSuite::esProgramaInformesDiferidos())
        ModGlobal::gModoPruebaFiscal = true;
    DescargaVentanaMensajes();
}

void fijarMensajeTemporal(AvisoTemporal aviso)
{
    g_avisoTemporal = std::move(aviso);
}

void MensajeTemporal(const QString &texto, int estilo, const QString &titulo, int espera)
{
    if (!g_avisoTemporal) {
        EstadoGlobal::faltaGancho(GanchoAvisoTemporal);
        // Calling an empty std::function would throw std::bad_function_call.
        return;
    }
    g_avisoTemporal(texto, estilo, titulo, espera);
}

void fijarModoAutomatico(std::function<bool()> consulta)
{
    g_modoAutomatico = std::move(consulta);
}

bool ModoAutomatico()
{
    if (!g_modoAutomatico) {
        EstadoGlobal::faltaGancho(GanchoModoAutomatico);
        return false;
    }
    return g_modoAutomatico();
}

} // namespace ModFacturacionElectronica

namespace ProgramasSuite {

namespace {
// The optional tells a name never set, a missing hook, from one set to empty, which counts as
// installed and matches no executable.
KD_GLOBAL(std::optional<QString>, g_programaBrenvo);
constexpr const char *GanchoBrenvo = "ProgramasSuite::programaBrenvo";
KD_GANCHO(GanchoBrenvo, [] { return g_programaBrenvo.has_value(); });
} // namespace

void fijarProgramaBrenvo(const QString &nombre)
{
    g_programaBrenvo = nombre;
}

QString programaBrenvo()
{
    if (!g_programaBrenvo) {
        EstadoGlobal::faltaGancho(GanchoBrenvo);
        return {};
    }
    return *g_programaBrenvo;
}

bool esProgramaBrenvo()
{
    const QString nombre = programaBrenvo().trimmed();
    return !nombre.isEmpty() && ToziJix2::NombreEjecutable().compare(nombre, Qt::CaseInsensitive) == 0;
}

} // namespace ProgramasSuite
