// The scale reader on the real serial port of a pseudo-terminal: the requests by hand and by timer,
// frames into weights, the weighed line added after a request by hand, the port's events and
// errors, the opening from the settings file. The frame rule alone, on a table of answers.
#include "weighing/scale/lector_balanza.h"

#include "support/log_errores_prueba.h"
#include "support/reloj_prueba.h"
#include "weighing/balanza_prueba.h"
#include "weighing/scale/puerto_serie_balanza.h"
#include "weighing/scale/trama_balanza.h"

#include <gtest/gtest.h>
#include <termios.h>

namespace {

using Balanza::LectorBalanza;

// Checks how a raw answer is classed: a weight, a frame still too short, or a complete frame
// without digits. The last digit kept is the decimal, whether or not the scale sends a point, so
// "0004567" reads as 456,7.
TEST(TramaBalanza, ElPesoDeUnaTrama)
{
    struct Caso {
        const char *texto;
        Balanza::Trama::Clase clase;
        // Expected text, with a decimal comma, no leading zeros and no ",0" at the end; empty
        // unless the class is a weight.
        const char *kilos;
    };
    using T = Balanza::Trama;
    // Worked example: "+001234.5" has the nine characters a frame normally needs; without sign and
    // point the digits are 0012345, the last one is the decimal, and the result is 1234,5. With
    // "-" at position 5 the frame needs ten characters, which is why "0001-2345" waits and
    // "0001-23456" gives 12345,6.
    const Caso casos[] = {
        {"  0004567", T::Peso, "456,7"},
        {"+001234.5", T::Peso, "1234,5"},
        {"00012345", T::Incompleta, ""},    // eight characters: wait
        {"0001-2345", T::Incompleta, ""},   // "-" at position 5: ten needed
        {"0001-23456", T::Peso, "12345,6"}, // signs dropped: never negative
        {"-00012345", T::Peso, "1234,5"},   // "-" first: nine
        {"         ", T::Vacia, ""},
        {"ST,GS,kg\r", T::Vacia, ""}, // no digit at all
        {"\x02 1x2\x03"
         "3 4",
         T::Peso, "123,4"},                        // control characters and letters dropped
        {"+001234.5+009999.9", T::Peso, "1234,5"}, // two frames: the first one counts
        {"+000100.0", T::Peso, "100"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const T t = Balanza::LeerTrama(QString::fromLatin1(c.texto));
        EXPECT_EQ(t.clase, c.clase);
        EXPECT_EQ(t.texto, QString::fromLatin1(c.kilos));
    }
}

// Runs a LectorBalanza against the pseudo-terminal of ConBalanza. Each callback of the reader only
// records its call in a member, so the tests compare what the sales window or the station would
// have been told.
class LectorBalanzaTest : public prueba::ConBalanza {
protected:
    // Builds a reader without opening its port. With `estacion` a port error asks the user whether
    // to go on; without it the error only reaches the status text. `limiteManualMs` bounds how
    // long a request by hand stays pending.
    std::unique_ptr<LectorBalanza> lector(bool estacion = false, int limiteManualMs = 1500)
    {
        Balanza::OpcionesLector o;
        o.estacion = estacion;
        // Short waits keep the tests quick; UnPuertoQueDesapareceAMitadDeTrama also counts on
        // their size.
        o.esperaMs = 20;
        o.esperaManualMs = 40;
        o.limiteManualMs = limiteManualMs;
        Balanza::VistaLector v;
        // The callbacks capture the fixture, so a reader must not outlive it; the tests keep
        // theirs in local variables.
        v.kilos = [this](const QString &k) { kilos = k; };
        v.estado = [this](const QString &e) { estado = e; };
        v.EstadoBalanza = [this](bool abierto) { imagenes << abierto; };
        v.CmdAgregar = [this] { ++agregados; };
        v.frmProps = [this] { ++dialogos; };
        v.pitido = [this] { ++pitidos; };
        return std::make_unique<LectorBalanza>(std::make_unique<Balanza::PuertoSerieBalanza>(), o, v);
    }
    std::unique_ptr<LectorBalanza> abierto(bool estacion = false, int limiteManualMs = 1500)
    {
        auto l = lector(estacion, limiteManualMs);
        l->AbrirComm();
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(l->puerto().abierto());
        return l;
    }

    // Events run until the kilos shown are `esperados` (a bound far past any read).
    bool kilosVistos(const QString &esperados)
    {
        // The wait also runs the event loop, without which neither the port's notifications nor
        // the timers would be delivered. It ends as soon as the text matches.
        return QTest::qWaitFor([&] { return kilos == esperados; }, 10000);
    }
    // Events run until the reader holds `parte` of a frame unfinished.
    static bool enEspera(LectorBalanza &l, const QString &parte)
    {
        return QTest::qWaitFor([&] { return l.buffer() == parte; }, 10000);
    }

    // "sin peso" is a text no frame can give, so a test can tell that the kilos were never set.
    QString kilos = QStringLiteral("sin peso"), estado;
    // One entry for each change of picture reported: true for open, false for closed. An empty
    // list means that none was reported.
    QList<bool> imagenes;
    int agregados = 0, dialogos = 0, pitidos = 0;
};

// The settings text needs all four parts, each from its permitted values. Capital parity letters
// are accepted and come back in lower case, so "1200,E,7,1.5" gives 'e'.
TEST(PuertoBalanza, LosAjustesDelPuerto)
{
    struct Caso {
        const char *settings;
        bool valido;
        int velocidad;
        char paridad;
        int datos;
        double parada;
    };
    const Caso casos[] = {
        {"9600,n,8,1", true, 9600, 'n', 8, 1},   {"1200,E,7,1.5", true, 1200, 'e', 7, 1.5},
        {"19200,o,8,2", true, 19200, 'o', 8, 2}, {"300,M,7,1", true, 300, 'm', 7, 1},
        {"110,s,5,1", true, 110, 's', 5, 1},     {"9600,x,8,1", false, 0, 0, 0, 0},
        {"9600,n,9,1", false, 0, 0, 0, 0},       {"9600,n,8,3", false, 0, 0, 0, 0},
        {"rapido,n,8,1", false, 0, 0, 0, 0},     {"9600,n,8", false, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.settings);
        QString motivo;
        const auto r = Balanza::LeerSettings(QString::fromLatin1(c.settings), &motivo);
        ASSERT_EQ(bool(r), c.valido);
        if (!r) {
            // A refusal has to give its reason, since AbrirComm shows one to the user. The zeros
            // in the refused rows are fillers and are not compared.
            EXPECT_FALSE(motivo.isEmpty());
            continue;
        }
        EXPECT_EQ(r->velocidad, c.velocidad);
        EXPECT_EQ(r->paridad, QChar(QLatin1Char(c.paridad)));
        EXPECT_EQ(r->datos, c.datos);
        EXPECT_EQ(r->parada, c.parada);
    }
}

// The model decides the bytes of the request: 0 sends the control character 0x05, 1 sends "W" and
// 2 sends nothing. Even then the weighing counts as one by hand, so the next weight is added as a
// line.
TEST_F(LectorBalanzaTest, PesarEnviaElPedidoDelModelo)
{
    auto l = abierto();
    EXPECT_EQ(imagenes, QList<bool>{true});
    const std::pair<int, QByteArray> casos[] = {
        {0, QByteArray("\x05")}, {1, QByteArray("W")}, {2, QByteArray()}};
    for (const auto &[modelo, pedido] : casos) {
        SCOPED_TRACE(modelo);
        l->iModelo = modelo;
        // Lowered again for each model, so that the check below proves this click raised it.
        l->pesadaManual = false;
        l->CMdPesar_Click();
        EXPECT_EQ(pedidos(), pedido);
        EXPECT_TRUE(l->pesadaManual);
    }
}

// The seconds are read from the file at each click on the automatic box, so a changed key takes
// effect without a new reader. 4 and 9 give 4000 and 9000 ms; 0 and 15 are not accepted and fall
// back to one second.
TEST_F(LectorBalanzaTest, LecturaAutomaticaCadaTantosSegundos)
{
    auto l = abierto();
    const std::pair<const char *, int> casos[] = {{"4", 4000}, {"0", 1000}, {"15", 1000}, {"9", 9000}};
    for (const auto &[segundos, ms] : casos) {
        SCOPED_TRACE(segundos);
        clave(QStringLiteral("USABALANZASEGUNDOS"), QString::fromLatin1(segundos));
        l->Chkautomatica_Click(true);
        EXPECT_TRUE(l->Timer1.isActive());
        EXPECT_EQ(l->Timer1.interval(), ms);
    }
    // The tick is called directly, so the test does not wait out the nine seconds left by the last
    // case.
    l->Timer1_Timer();
    EXPECT_EQ(pedidos(), QByteArray("\x05")); // one request per tick
    // An automatic request must not look like one by hand, or each tick would add a line to the
    // sale.
    EXPECT_FALSE(l->pesadaManual);
    l->Chkautomatica_Click(false);
    EXPECT_FALSE(l->Timer1.isActive());
}

TEST_F(LectorBalanzaTest, UnaTramaEnDosPartesYLaLineaAgregadaUnaVez)
{
    auto l = abierto();
    l->CMdPesar_Click();
    // Takes the request off the line; its bytes are not what this test checks.
    pedidos();
    envia("+001");
    // The second part is sent only once the first is in the buffer. Sent together, both could
    // arrive in a single read and the joining would go untested.
    ASSERT_TRUE(enEspera(*l, QStringLiteral("+001")));
    EXPECT_EQ(kilos, QStringLiteral("sin peso"));
    EXPECT_EQ(agregados, 0);
    envia("234.5");
    ASSERT_TRUE(kilosVistos(QStringLiteral("1234,5")));
    EXPECT_EQ(agregados, 1);
    // The first weight uses up the request by hand. This lowered flag is what keeps the later
    // answer from adding a second line.
    EXPECT_FALSE(l->pesadaManual);
    // A later automatic answer only replaces the kilos.
    envia("+000050.0");
    ASSERT_TRUE(kilosVistos(QStringLiteral("50")));
    EXPECT_EQ(agregados, 1);
}

// Nine blanks are long enough for a complete frame but hold no digit. The frame must leave the
// buffer, or it would be glued to the next one, and the weight on show must stay.
TEST_F(LectorBalanzaTest, BlancosYTramasSinDigitosSeDescartan)
{
    auto l = abierto();
    kilos = QStringLiteral("12,5");
    for (bool manual : {false, true}) {
        SCOPED_TRACE(manual);
        // With a request by hand pending, an empty frame must not count as its answer: no line may
        // be added without a weight.
        l->pesadaManual = manual;
        envia("         ");
        pedidos(300);
        EXPECT_TRUE(l->buffer().isEmpty());
        EXPECT_EQ(kilos, QStringLiteral("12,5"));
        EXPECT_EQ(agregados, 0);
    }
}

// Model 1 has no frame length. The digits of each part received replace the kilos as they are,
// with leading zeros and no decimal, so "P 0815 kg" shows 0815 and the following "12" shows 12,
// not 081512.
TEST_F(LectorBalanzaTest, KretzSobrescribeConLosDigitosDeCadaParte)
{
    auto l = abierto();
    l->iModelo = 1;
    envia("P 0815 kg");
    ASSERT_TRUE(kilosVistos(QStringLiteral("0815")));
    envia("12");
    ASSERT_TRUE(kilosVistos(QStringLiteral("12")));
    EXPECT_TRUE(l->buffer().isEmpty());
}

// A request by hand expires. An answer that comes after the limit still shows its kilos, but no
// longer adds a line the user has stopped expecting.
TEST_F(LectorBalanzaTest, UnPesarSinRespuestaDejaDeAgregarPasadoElLimite)
{
    auto l = abierto(false, 100); // a short limit, passed without an answer
    l->CMdPesar_Click();
    EXPECT_TRUE(l->pesadaManual);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !l->pesadaManual; }, 10000));
    envia("+000020.0");
    ASSERT_TRUE(kilosVistos(QStringLiteral("20")));
    EXPECT_EQ(agregados, 0);
}

TEST_F(LectorBalanzaTest, LosEventosDelPuerto)
{
    // The status text ends with the time of day, so the clock is fixed before any event is raised.
    RelojFalso reloj(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 5)));
    auto l = abierto();
    l->OnComm(Balanza::EventoPuerto::CambioDSR);
    EXPECT_EQ(estado, QStringLiteral("Estado:Detectado cambio en DSR 10:30:05"));
    // Cleared so that the codes below, which are ignored, can be seen to write nothing.
    estado.clear();
    for (int codigo : {1, 1004, 1009}) {
        l->OnComm(codigo);
        EXPECT_TRUE(estado.isEmpty()) << codigo;
    }
    // No answer is queued here: the object is present to show that a port error opens no message
    // in this mode.
    DialogosDePrueba d;
    l->OnComm(1006); // the sales window: the status line only
    EXPECT_EQ(estado, QStringLiteral("Estado:Error de sobrecarga 10:30:05"));
    l->OnComm(4242);
    EXPECT_EQ(estado, QStringLiteral("Estado:Error o evento desconocido 10:30:05"));
    EXPECT_EQ(pitidos, 0);
    EXPECT_TRUE(d->vistos().isEmpty());
}

// At the station a port error beeps and asks. OK ignores the error and leaves the port open;
// Cancel closes it, and from then on a weighing does nothing, with no message, unlike in the sales
// window.
TEST_F(LectorBalanzaTest, EnLaEstacionUnErrorPreguntaYCancelarCierraElPuerto)
{
    clave(QStringLiteral("CommPort"), QString::number(Puerto), Balanza::ArchivoFaena);
    auto l = lector(true);
    DialogosDePrueba d;
    l->AbrirComm(); // the sales file's port: the station options alone do not change the file
    ASSERT_TRUE(l->puerto().abierto());
    d->responder(vbOK);
    l->OnComm(1006);
    EXPECT_EQ(pitidos, 1);
    EXPECT_EQ(d->ultimo().texto, QStringLiteral("Error de sobrecarga"));
    EXPECT_EQ(d->ultimo().titulo,
              QStringLiteral("Haga clic en Cancelar para salir, clic en Aceptar para ignorar."));
    EXPECT_EQ(d->ultimo().botones, vbOKCancel);
    EXPECT_TRUE(l->puerto().abierto());
    l->OnComm(Balanza::EventoPuerto::CambioCTS); // an event, not an error: no question
    EXPECT_EQ(pitidos, 1);
    d->responder(vbCancel);
    l->OnComm(1006);
    EXPECT_FALSE(l->puerto().abierto());
    l->CMdPesar_Click(); // fails silently
    // One question for each of the two errors: neither the CTS change nor the weighing on the
    // closed port added another.
    EXPECT_EQ(d->vistos().size(), 2);
    EXPECT_EQ(pedidos(), QByteArray());
}

TEST_F(LectorBalanzaTest, LaAperturaSegunElArchivo)
{
    DialogosDePrueba d;
    // Without the three keys: 9600, no parity, 8 data bits, 1 stop bit, no flow control.
    QFile::remove(QDir(carpetaBalanza.path()).filePath(Balanza::ArchivoVadoza));
    Ini::escribir(QDir(carpetaBalanza.path()).filePath(QStringLiteral("HB316lk.INI")),
                  QStringLiteral("Instalacion"), QStringLiteral("COM1"), pt.esclavo);
    {
        // The block ends the reader's life, and with it its hold on the port, before the next
        // reader opens the same device.
        auto l = abierto();
        termios t{};
        // Both ends of a pseudo-terminal share one set of attributes, so the master shows what the
        // reader set on its own end.
        ASSERT_EQ(::tcgetattr(pt.maestro, &t), 0);
        EXPECT_EQ(::cfgetospeed(&t), speed_t(B9600));
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_FALSE(t.c_cflag & PARENB);
        EXPECT_FALSE(t.c_cflag & CSTOPB);
        EXPECT_FALSE(t.c_cflag & CRTSCTS);
        EXPECT_FALSE(t.c_iflag & IXON);
    }
    // (A pseudo-terminal keeps 8 bits without parity whatever it is told: the speed, stop bits and flow.)
    clave(QStringLiteral("Settings"), QStringLiteral("1200,n,8,2"));
    // The blank before the 1 is how the settings dialog writes this key; the reader has to take it
    // as Xon/Xoff all the same.
    clave(QStringLiteral("Handshaking"), QStringLiteral(" 1"));
    {
        auto l = abierto();
        termios t{};
        ASSERT_EQ(::tcgetattr(pt.maestro, &t), 0);
        EXPECT_EQ(::cfgetospeed(&t), speed_t(B1200));
        EXPECT_TRUE(t.c_cflag & CSTOPB);
        EXPECT_TRUE(t.c_iflag & IXON);
    }
    EXPECT_TRUE(d->vistos().isEmpty());

    // Settings the port refuses: the reason, the port closed, the pictures as they were.
    imagenes.clear();
    clave(QStringLiteral("Settings"), QStringLiteral("9600,x,8,1"));
    // Not abierto(), which would itself report a failure when the port stays closed.
    auto l = lector();
    d->responder(vbOK);
    l->AbrirComm();
    EXPECT_FALSE(l->puerto().abierto());
    EXPECT_EQ(d->ultimo().icono, vbExclamation);
    EXPECT_TRUE(d->ultimo().texto.contains(QStringLiteral("paridad")));
    EXPECT_TRUE(imagenes.isEmpty());
    EXPECT_EQ(dialogos, 0);

    // A device that cannot be opened: its message and the settings dialog, once; the closed picture.
    clave(QStringLiteral("Settings"), QStringLiteral("9600,n,8,1"));
    clave(QStringLiteral("CommPort"), QStringLiteral("9"));
    Ini::escribir(QDir(carpetaBalanza.path()).filePath(QStringLiteral("HB316lk.INI")),
                  QStringLiteral("Instalacion"), QStringLiteral("COM9"),
                  carpetaBalanza.filePath(QStringLiteral("no-existe")));
    d->limpiar();
    d->responder(vbOK);
    // The same reader tries again, since AbrirComm reads the file anew. Here the settings are
    // valid and the device is at fault, so the user is sent to the settings dialog, which a
    // refused setting did not do.
    l->AbrirComm();
    EXPECT_EQ(d->vistos().size(), 1);
    EXPECT_TRUE(d->ultimo().texto.contains(QStringLiteral("COM9")));
    // Exactly one: the reader must not go round in circles between opening the port and showing
    // the dialog while the device is missing.
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(imagenes, QList<bool>{false});
}

TEST_F(LectorBalanzaTest, PesarConElPuertoCerradoInformaYReintentar)
{
    auto l = lector(); // never opened
    DialogosDePrueba d;
    // Retry runs the weighing again, which fails again and brings the second message; Ignore ends
    // it. The answers are used in the order they are queued.
    d->responder(vbRetry);
    d->responder(vbIgnore);
    l->CMdPesar_Click();
    ASSERT_EQ(d->vistos().size(), 2);
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("cmdpesar_click")));
    EXPECT_TRUE(d->ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
    // The request counts as made by hand even though it never left.
    EXPECT_TRUE(l->pesadaManual);
    l->SolicitarPeso(); // silent
    EXPECT_EQ(d->vistos().size(), 2);
}

TEST_F(LectorBalanzaTest, UnPuertoQueDesapareceAMitadDeTrama)
{
    auto l = abierto();
    envia("+000010.0");
    // A complete weight comes first, so that the end of the test can show it survived the loss of
    // the port.
    ASSERT_TRUE(kilosVistos(QStringLiteral("10")));
    l->CMdPesar_Click();
    pedidos();
    envia("+0012");
    // Shorter than the reader's waits of 20 and 40 ms, so the line is meant to drop while the half
    // frame is still pending.
    QTest::qWait(5);
    desconecta();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !l->puerto().abierto(); }, 2000));
    // Well past both waits: a read still pending would have run by now and shown the "+0012" left
    // over as a weight.
    QTest::qWait(200);
    EXPECT_TRUE(estado.startsWith(QStringLiteral("Estado:")));
    EXPECT_TRUE(l->buffer().isEmpty());
    EXPECT_EQ(kilos, QStringLiteral("10"));
    EXPECT_EQ(agregados, 0);
    DialogosDePrueba d;
    d->responder(vbIgnore);
    // The reader outlives its port: a new weighing is reported like one on a port that was never
    // opened.
    l->CMdPesar_Click();
    EXPECT_TRUE(d->ultimo().texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("cmdpesar_click")));
}

} // namespace
