// The demo workstation made a fiscal one in the INI folder: its record of Printers.Fis beside the
// records already there, the simulator in its INI section, and a workstation's own printer left as
// it is; a port with no road tells the operator which setting to write.
#include "document/servicios/impresora_comprobante.h"
#include "document/stock/stock_insumos.h"
#include "output/fiscal/cliente_fiscal.h"
#include "output/fiscal/estacion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "startup/arranque.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

namespace {

using ModGlobal::RegistroImpresoraFiscal;

// Builds a record of fixed length filled with blanks: the key at byte 0, the model at 254 and the
// port at 554. Latin-1 gives one byte per character, so replacing as many bytes as the text has
// keeps the length and the later positions. An empty model leaves its field blank.
QByteArray registro(const QString &clave, const QString &modelo, const QString &puerto)
{
    QByteArray r(RegistroImpresoraFiscal::Largo, ' ');
    r.replace(0, clave.size(), clave.toLatin1());
    r.replace(254, modelo.size(), modelo.toLatin1());
    r.replace(554, puerto.size(), puerto.toLatin1());
    return r;
}

// Each test has a temporary folder of its own as the program's folder, so it starts with neither a
// printer file nor an INI, and what it writes goes away with the folder.
class PuestoDemostracion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(carpeta.path());
        // As the login leaves it.
        seccionAntes = std::exchange(ModGlobal::gSeccionIni, ModGlobal::SeccionIniDelPuesto());
    }
    void TearDown() override
    {
        ModGlobal::gSeccionIni = seccionAntes;
        Ini::fijarCarpetaPrograma({});
    }
    QString ruta(const char *nombre) const
    {
        return QDir(carpeta.path()).filePath(QString::fromLatin1(nombre));
    }
    // A file that cannot be opened reads as empty, so a comparison with the expected bytes fails
    // by itself when the file was not written.
    QByteArray leer(const char *nombre) const
    {
        QFile f(ruta(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole file. The assertion leaves this helper only, not the test that called it,
    // so the test goes on after a failed write.
    void escribir(const char *nombre, const QByteArray &bytes) const
    {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives an empty text when the setting is not there, which keeps "not written" apart from "S".
    QString simulador() const
    {
        return Ini::leer(ruta("HB316lk.INI"),
                         ModGlobal::SeccionIniDelPuesto() + Rt_PrnFiscal::SeccionEstacion,
                         QStringLiteral("Simulador"), QString(), 255);
    }
    // Does more than answer: the reading also fills gImpresoraFiscal, so a test calls it before it
    // looks at the record.
    static bool hallado()
    {
        bool h = false;
        ModGlobal::LeeImpresoraFiscal(h);
        return h;
    }

    QTemporaryDir carpeta;
    QString seccionAntes;
    const QString estacion = ModGlobal::ClaveEstacionImpresion();
};

TEST_F(PuestoDemostracion, SinArchivosQuedaEnElSimulador)
{
    // The starting point: no record for this workstation and no line for its port. Without these
    // two checks the later ones could pass on something that was there before.
    EXPECT_FALSE(hallado());
    EXPECT_EQ(Rt_PrnFiscal::LineaDeLaEstacion(QStringLiteral("COM1")), nullptr);
    EXPECT_EQ(Rt_PrnFiscal::PreparaPuestoDemostracion(), QString());
    // Compares the whole file, so it must be exactly one record with nothing before or after it.
    EXPECT_EQ(leer("Printers.Fis"),
              registro(estacion, Rt_PrnFiscal::ModeloDemostracion, QStringLiteral("COM1")));
    ASSERT_TRUE(hallado());
    EXPECT_EQ(ModGlobal::gImpresoraFiscal.PuertoFiscal(), QStringLiteral("COM1"));
    EXPECT_EQ(simulador(), QStringLiteral("S"));
    const auto linea = Rt_PrnFiscal::LineaDeLaEstacion(QStringLiteral("COM1"));
    // The type of the line is checked because another kind would also be non-null: this one has to
    // run the simulator in the same process.
    EXPECT_NE(dynamic_cast<LineaEnProceso *>(linea.get()), nullptr);
    // The simulator's fiscal memory is the workstation's file: what another program of the
    // workstation left there numbers the next ticket, and the ticket's number goes back to it.
    SimuladorFiscal otroPrograma;
    otroPrograma.contadores[QStringLiteral("TK|")] = 41;
    // Written before the line is opened, so that the ticket below is numbered from it. With 41 as
    // the last ticket the close has to answer 42, and the same 42 must then be in the file.
    escribir("SimuladorFiscal.json", otroPrograma.memoriaFiscal());
    ASSERT_TRUE(linea->abrir());
    ClienteFiscal cliente(ProtocoloFiscal::Generacion::Primera);
    ASSERT_TRUE(cliente.enviar(*linea, QByteArray(1, char(ProtocoloFiscal::Primera::AbrirTique)), {"C"}));
    // The closing answer carries the ticket's number in field 2. The assertion comes before the
    // fields are read, because there may be no answer to read.
    const auto cierre =
        cliente.enviar(*linea, QByteArray(1, char(ProtocoloFiscal::Primera::CerrarTique)), {"T"});
    ASSERT_TRUE(cierre);
    EXPECT_EQ(cierre->campos.value(2), QByteArray("42"));
    SimuladorFiscal siguiente;
    ASSERT_TRUE(siguiente.restaurarMemoria(leer("SimuladorFiscal.json")));
    EXPECT_EQ(siguiente.contador(QStringLiteral("TK"), QString()), 42);

    // Done once: a second start finds the record and writes nothing more.
    EXPECT_EQ(Rt_PrnFiscal::PreparaPuestoDemostracion(), QString());
    // The length of one record shows that the second start did not append another.
    EXPECT_EQ(leer("Printers.Fis").size(), RegistroImpresoraFiscal::Largo);
}

TEST_F(PuestoDemostracion, ElRegistroSeAgregaAlosDeOtrosPuestos)
{
    const QByteArray otro =
        registro(QStringLiteral("OTRA|CAJERA"), QStringLiteral("Epson TM - T900FA"), QStringLiteral("COM3"));
    // This workstation's record without a model is none; the trailing part is no record.
    const QByteArray sinModelo = registro(estacion, QString(), QStringLiteral("COM2"));
    // Two whole records and 40 loose bytes. The new record goes where the loose bytes were, so the
    // file ends up at exactly three records and the next reader finds them aligned.
    escribir("Printers.Fis", otro + sinModelo + QByteArray(40, 'x'));
    EXPECT_EQ(Rt_PrnFiscal::PreparaPuestoDemostracion(), QString());
    const QByteArray archivo = leer("Printers.Fis");
    ASSERT_EQ(archivo.size(), 3 * RegistroImpresoraFiscal::Largo);
    // The first two must be unchanged byte for byte: the workstation's record without a model is
    // left in place and not filled in.
    EXPECT_EQ(archivo.left(2 * RegistroImpresoraFiscal::Largo), otro + sinModelo);
    // The file now has two records with this workstation's key. The reader has to pass over the
    // one without a model and take the third.
    ASSERT_TRUE(hallado());
    EXPECT_EQ(ModGlobal::LimpiaTextoFijo(ModGlobal::gImpresoraFiscal.Modelo),
              Rt_PrnFiscal::ModeloDemostracion);
}

TEST_F(PuestoDemostracion, ElPuestoConSuImpresoraQuedaComoEstaba)
{
    const QByteArray propio = registro(estacion, QStringLiteral("Epson TM - T900FA"), QStringLiteral("COM3"));
    escribir("Printers.Fis", propio);
    const QString seccion = ModGlobal::SeccionIniDelPuesto() + Rt_PrnFiscal::SeccionEstacion;
    ASSERT_TRUE(
        Ini::escribir(ruta("HB316lk.INI"), seccion, QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0")));
    // Read after the workstation's own setting is written, so the comparison below shows that the
    // preparation did not add the simulator to a workstation that has a printer.
    const QByteArray ini = leer("HB316lk.INI");
    EXPECT_EQ(Rt_PrnFiscal::PreparaPuestoDemostracion(), QString());
    EXPECT_EQ(leer("Printers.Fis"), propio);
    EXPECT_EQ(leer("HB316lk.INI"), ini);
}

TEST_F(PuestoDemostracion, UnaCarpetaQueNoSePuedeEscribirLoDice)
{
    // Points to a folder that does not exist inside the temporary one, so the write fails on any
    // account, even one with full rights. The failure comes back as text and not as an error
    // raised, and it names the path.
    Ini::fijarCarpetaPrograma(QDir(carpeta.path()).filePath(QStringLiteral("no/existe")));
    const QString error = Rt_PrnFiscal::PreparaPuestoDemostracion();
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("No se pudo escribir la impresora fiscal del puesto de demostración")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("no/existe/Printers.Fis"))) << error.toStdString();
}

// A port the INI gives no road: the control's error names the section and both settings.
TEST_F(PuestoDemostracion, UnPuertoSinCaminoDiceQueAjusteEscribir)
{
    // The opener is shared by the whole process, so the earlier one is kept and put back at the
    // end of the test.
    const Rt_PrnFiscal::AbridorLinea antes = Rt_PrnFiscal::fijarAbridorLinea(Rt_PrnFiscal::LineaDeLaEstacion);
    Rt_PrnFiscal::ControlEpson control;
    // Choosing the port does not open it: the error is expected from Status, the first call that
    // needs the line, and so PortNumber stands outside the try.
    control.PortNumber(3);
    try {
        control.Status(QStringLiteral("N"));
        // Without this line the test would pass if no error came, since the checks are in the
        // catch block.
        ADD_FAILURE() << "el control no avisó";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 101);
        // The texts are looked for one by one, so the wording around them may change, but the
        // port, the section and both settings must stay in the message.
        for (const QString &parte :
             {QStringLiteral("No se puede abrir el puerto de la impresora fiscal (COM3)"),
              QStringLiteral("[") + ModGlobal::SeccionIniDelPuesto() + QStringLiteral("ImpresoraFiscal]"),
              QStringLiteral("COM3=/dev/ttyUSB0"), QStringLiteral("Simulador=S")})
            EXPECT_TRUE(e.Description.contains(parte)) << e.Description.toStdString();
    }
    Rt_PrnFiscal::fijarAbridorLinea(antes);
}

} // namespace
