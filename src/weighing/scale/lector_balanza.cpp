/*
 * Runs a conversation with a serial scale: requests go out by hand or from Timer1, and answers
 * come back as port events through OnComm. A station reads inside the event itself, while the
 * sales window lets m_espera run first and reads when it fires; both end in recibido, which
 * gathers text in m_buffer until it makes a frame. pesadaManual ties a request to its answer:
 * CMdPesar_Click raises it, and the reading that completes a weight lowers it and adds the line,
 * unless m_limiteManual lowers it first. AbrirComm has to come before the requests, and Cerrar
 * stops the timers before it closes the port.
 */
#include "weighing/scale/lector_balanza.h"

#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/reloj.h"
#include "platform/textos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "util/errores.h"
#include "weighing/scale/trama_balanza.h"

#include <QScopeGuard>

namespace Balanza {

namespace {

KD_GLOBAL(int, g_limitePesadaManualMs, 3000);

constexpr char ENQ = '\x05';
const QString TituloPreguntaError =
    QStringLiteral("Haga clic en Cancelar para salir, clic en Aceptar para ignorar.");

} // namespace

int LimitePesadaManualMs()
{
    return g_limitePesadaManualMs;
}

// Reaches only the options built afterwards: OpcionesLector copies the value into limiteManualMs
// when it is created, so an existing reader keeps its limit.
void FijarLimitePesadaManualMs(int ms)
{
    g_limitePesadaManualMs = ms;
}

LectorBalanza::LectorBalanza(std::unique_ptr<PuertoBalanza> puerto, OpcionesLector opciones,
                             VistaLector vista)
    : m_puerto(std::move(puerto)), m_opciones(std::move(opciones)), m_vista(std::move(vista))
{
    m_puerto->alEvento = [this](int codigo) { OnComm(codigo); };
    m_espera.setSingleShot(true);
    connect(&m_espera, &QTimer::timeout, this, [this] { leerRecibido(); });
    m_limiteManual.setSingleShot(true);
    connect(&m_limiteManual, &QTimer::timeout, this, [this] { pesadaManual = false; });
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

LectorBalanza::~LectorBalanza()
{
    // The callback holds a bare this. The port is destroyed after this body, so an event raised
    // while it goes away must find no callback into a reader already being torn down.
    m_puerto->alEvento = nullptr;
}

void LectorBalanza::AbrirComm()
{
    const auto aviso = [](const ErrorVB &e) { Dialogos::MsgBox(e.Description, vbExclamation); };
    m_puerto->cerrar();
    const QString settings = LeerClave(m_opciones.archivo, QStringLiteral("Settings"));
    if (!settings.isEmpty()) {
        try {
            m_puerto->fijarSettings(settings);
        } catch (const ErrorVB &e) {
            aviso(e);
            return;
        }
    }
    const QString puerto = LeerClave(m_opciones.archivo, QStringLiteral("CommPort"));
    if (!puerto.isEmpty()) {
        try {
            // Text that is not a number is passed on as -1.
            m_puerto->fijarPuerto(EnteroDe(puerto).value_or(-1));
        } catch (const ErrorVB &) {
            // Not looked at here: the opening says what is wrong.
        }
    }
    const QString flujo = LeerClave(m_opciones.archivo, QStringLiteral("Handshaking"));
    if (!flujo.isEmpty()) {
        try {
            m_puerto->fijarFlujo(EnteroDe(flujo).value_or(-1));
        } catch (const ErrorVB &e) {
            aviso(e);
            return;
        }
    }
    // Half a frame from the earlier connection would otherwise be joined to the first text of the
    // new one.
    m_buffer.clear();
    try {
        m_puerto->abrir();
    } catch (const ErrorVB &e) {
        // Told once, and the operator corrects the settings; the port stays closed.
        aviso(e);
        if (m_vista.frmProps)
            m_vista.frmProps();
    }
    if (m_vista.EstadoBalanza)
        m_vista.EstadoBalanza(m_puerto->abierto());
}

// A station sends ENQ whatever iModelo says; elsewhere 0 sends ENQ, 1 sends "W" and a model such
// as 2 leaves the request empty, so nothing is written. informar chooses between a silent attempt
// and one whose failure is reported.
void LectorBalanza::enviarPedido(bool informar)
{
    QByteArray pedido;
    if (m_opciones.estacion || iModelo == 0)
        pedido = QByteArray(1, ENQ);
    else if (iModelo == 1)
        pedido = QByteArrayLiteral("W");
    if (pedido.isEmpty())
        return;
    if (!informar) {
        try {
            m_puerto->escribir(pedido);
        } catch (const ErrorVB &) {
            // A request that fails is not told.
        }
        return;
    }
    ModGlobal::TrampaErrores t(QStringLiteral("cmdpesar_click"),
                               [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
                               });
    t.paso([&] { m_puerto->escribir(pedido); });
}

void LectorBalanza::CMdPesar_Click()
{
    if (m_opciones.estacion) {
        enviarPedido(false);
        return;
    }
    // Flag and limit are set before the request is written, so an answer is treated as manual
    // however soon it comes. A second click restarts the limit.
    pesadaManual = true;
    m_limiteManual.start(m_opciones.limiteManualMs);
    enviarPedido(true);
}

void LectorBalanza::SolicitarPeso()
{
    enviarPedido(false);
}

void LectorBalanza::VerLecturaAutomatica()
{
    const int segundos =
        EnteroDe(LeerClave(m_opciones.archivo, QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1")))
            .value_or(0);
    // A stored 5 gives 5000 ms; 0, 12 or unreadable text gives 1000 ms.
    Timer1.setInterval(segundos >= 1 && segundos <= 9 ? segundos * 1000 : 1000);
    Timer1.start();
}

void LectorBalanza::Chkautomatica_Click(bool marcada)
{
    if (!marcada)
        Timer1.stop();
    else
        VerLecturaAutomatica();
}

void LectorBalanza::Timer1_Timer()
{
    // The sales window goes through SolicitarPeso because CMdPesar_Click would raise pesadaManual,
    // and each automatic reading would then add a line.
    if (m_opciones.estacion)
        CMdPesar_Click();
    else
        SolicitarPeso();
}

void LectorBalanza::OnComm(int codigo)
{
    // The question box below can let further port events in while this handler is still on the
    // stack. They are dropped here, which keeps a second box from opening over the first.
    if (m_enEvento)
        return;
    m_enEvento = true;
    const auto fin = qScopeGuard([this] { m_enEvento = false; });
    // A wait already running is not restarted, so a scale that sends without pause cannot put the
    // reading off forever.
    if (codigo == EventoPuerto::Recibido) {
        if (m_opciones.estacion)
            leerRecibido();
        else if (!m_espera.isActive())
            m_espera.start(pesadaManual ? m_opciones.esperaManualMs : m_opciones.esperaMs);
        return;
    }
    const QString texto = TextoEvento(codigo);
    if (!texto.isEmpty() && m_vista.estado)
        m_vista.estado(QStringLiteral("Estado:") + texto + u' ' +
                       Reloj::ahora().toString(QStringLiteral("HH:mm:ss")));
    if (!m_puerto->abierto()) {
        // The port went away: the partial frame with it.
        m_espera.stop();
        m_buffer.clear();
    }
    if (m_opciones.estacion && EsErrorPuerto(codigo)) {
        if (m_vista.pitido)
            m_vista.pitido();
        if (Dialogos::MsgBox(texto, vbOKCancel, TituloPreguntaError) == vbCancel) {
            m_puerto->cerrar();
            // The pictures follow the port.
            if (m_vista.EstadoBalanza)
                m_vista.EstadoBalanza(false);
        }
    }
}

void LectorBalanza::leerRecibido()
{
    // m_espera can still fire after a reopening that failed, since AbrirComm closes the port
    // without stopping that timer.
    if (!m_puerto->abierto())
        return;
    recibido(QString::fromLatin1(m_puerto->leer()));
}

void LectorBalanza::recibido(const QString &texto)
{
    bool completa = false;
    m_buffer += texto;
    if (!m_opciones.estacion && iModelo == 1) {
        // KRETZ: each piece overwrites the box with its digits, undivided.
        if (m_vista.kilos)
            m_vista.kilos(Textos::soloDigitos(texto));
        completa = true;
        m_buffer.clear();
        m_puerto->descartar();
    } else {
        // An incomplete frame stays in m_buffer for the next piece. Any other result empties the
        // buffer and the port, but only a weight counts as complete, so after an unusable frame a
        // manual request goes on waiting.
        const Trama t = LeerTrama(m_buffer);
        if (t.clase == Trama::Incompleta)
            return;
        if (t.clase == Trama::Peso) {
            if (m_vista.kilos)
                m_vista.kilos(t.texto);
            completa = true;
        }
        m_buffer.clear();
        m_puerto->descartar();
    }
    if (completa && pesadaManual && !m_opciones.estacion) {
        // Lowered before the window is called: if CmdAgregar lets events run, a further reading
        // finds the flag down and does not add the line twice.
        pesadaManual = false;
        m_limiteManual.stop();
        if (m_vista.CmdAgregar)
            m_vista.CmdAgregar();
    }
}

void LectorBalanza::Cerrar()
{
    Timer1.stop();
    m_espera.stop();
    m_limiteManual.stop();
    m_puerto->descartar();
    m_puerto->cerrar();
}

} // namespace Balanza
