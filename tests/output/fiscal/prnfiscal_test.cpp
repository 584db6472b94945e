// The fiscal utilities window against the printer simulator: its empty grid, the status commands and
// their answers, the daily closes, the clearing of a document left open, a printer that fails, and a
// second opening that starts empty again.
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/fiscal/prnfiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/instalar_ui.h"
#include "output/reports/impresora_fiscal.h"
#include "support/dialogos_prueba.h"
#include "support/reloj_prueba.h"
#include "util/menuexes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ModGlobal::gImpresoraFiscal;

// The simulator in this process with every call kept; `basura` makes it answer frames that are
// no answer (the control's call fails).
class LineaDeLaVentana : public LineaEnProceso {
public:
    // The simulator, the list and the flag are held by reference and belong to the fixture, so
    // they must outlive this line. Holding the flag by reference is also what lets a test change
    // it after the port is open: the next write sees the new value.
    LineaDeLaVentana(SimuladorFiscal &s, QStringList &anotadas, const bool &basura)
        : LineaEnProceso(s), m_simulador(s), m_anotadas(anotadas), m_basura(basura)
    {
    }
    bool escribir(const QByteArray &bytes) override
    {
        // In this mode the bytes never reach the simulator, so its counters and its open document
        // stay as they were. The write still reports success, so the call fails for want of an
        // answer and not because the port refused the bytes.
        if (m_basura) {
            // The frame's command, unanswered.
            const ProtocoloFiscal::Lectura l =
                ProtocoloFiscal::leerDesde(bytes, ProtocoloFiscal::Generacion::Primera);
            // A partial frame has no command to read and is not noted. The cast to quint8 comes
            // first because char may be signed: a byte DA widened directly would print as
            // 0xffffffda instead of 0xda.
            if (l.estado == ProtocoloFiscal::Lectura::Completa)
                m_anotadas << QStringLiteral("0x%1").arg(uint(quint8(l.trama.comando.at(0))), 2, 16,
                                                         QChar(u'0'));
            return true;
        }
        // Only the calls this write adds are copied. What a test asks of the simulator directly
        // through atender, such as opening a ticket, therefore stays out of the list, and a test
        // can compare the list with exactly what the window sent.
        const qsizetype antes = m_simulador.llamadas().size();
        const bool r = LineaEnProceso::escribir(bytes);
        m_anotadas += m_simulador.llamadas().mid(antes);
        return r;
    }

private:
    SimuladorFiscal &m_simulador;
    QStringList &m_anotadas;
    const bool &m_basura;
};

// The control over the road, keeping the texts of each daily close.
class ControlDeLaVentana : public Rt_PrnFiscal::ControlEpson {
public:
    QStringList cierres;
    bool CloseJournal(const QString &tipo, const QString &texto) override
    {
        // Noted before the call goes on, so a close that the printer refuses or leaves unanswered
        // is kept too.
        cierres << tipo + u'|' + texto;
        return ControlEpson::CloseJournal(tipo, texto);
    }
};

// GoogleTest builds a new fixture for each test, so every test here starts with a simulator that
// has made no closes and with an empty list of calls.
class VentanaUtilidadesFiscal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener and the control must both be in place before AbrePuertoFiscal, which is the
        // call that uses them. The port name is ignored: whatever port is asked for, the line
        // leads to this fixture's simulator.
        Rt_PrnFiscal::fijarAbridorLinea([this](const QString &) {
            return std::make_unique<LineaDeLaVentana>(impresora, enviados, basura);
        });
        auto ocx = std::make_unique<ControlDeLaVentana>();
        // The raw pointer is taken before the move, which leaves ocx empty. From then on the
        // control belongs to Rt_PrnFiscal, and the fixture only looks at it.
        control = ocx.get();
        Rt_PrnFiscal::fijarBackEnds(nullptr, std::move(ocx));
        // Both values carry trailing blanks, the 15 characters of the model being padded to 150,
        // so the opening is tried with padded text and not just with trimmed names.
        gImpresoraFiscal.Modelo = QStringLiteral("Epson TM-U220AF").leftJustified(150);
        gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
        Rt_PrnFiscal::AbrePuertoFiscal();
    }
    QStringList valores(const PRNFiscal &f) const
    {
        // Labels counts the fields from 1 but the list counts from 0, so field 20 is at(19).
        QStringList l;
        for (int i = 1; i <= 20; ++i)
            l << f.Labels[std::size_t(i)]->text();
        return l;
    }
    static QStringList registro()
    {
        // The record has 19 answers for 20 fields. The null string at the end stands for the last
        // field, so a grid equal to this list also has its twentieth field blank; Qt compares null
        // and empty strings as equal.
        QStringList l;
        for (int i = 1; i <= 19; ++i)
            l << Rt_PrnFiscal::Respuesta(i);
        return l << QString();
    }

    SimuladorFiscal impresora;
    QStringList enviados;
    bool basura = false;
    ControlDeLaVentana *control = nullptr;
};

TEST_F(VentanaUtilidadesFiscal, EmpiezaVaciaYMuestraLaRespuestaDelComando)
{
    PRNFiscal f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Utilidades para Controlador Fiscal"));
    for (int i = 1; i <= 20; ++i) {
        // The two arrays are offset by one: the caption of the field in Labels[1] is Label2[0].
        EXPECT_EQ(f.Label2[std::size_t(i - 1)]->text(), QStringLiteral("Campo %1").arg(i));
        EXPECT_EQ(f.Labels[std::size_t(i)]->toolTip(), QStringLiteral("Respuesta%1").arg(i));
    }
    EXPECT_EQ(valores(f), QStringList(20));
    EXPECT_EQ(f.Labels[31]->text(), QStringLiteral("Respuesta del Comando"));
    EXPECT_TRUE(f.OptEstado[0]->isChecked());

    // A ticket under way (its prices hold their VAT), and the status of the document in course.
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    ASSERT_TRUE(impresora
                    .atender(QStringLiteral("ITEM"), {QStringLiteral("TORNILLO"), QStringLiteral("2"),
                                                      QStringLiteral("50"), QStringLiteral("21")})
                    .ok());
    // Leftover text in the one field that no answer fills. It has to be gone after the command,
    // which shows that the whole grid is rewritten and not just the fields with an answer.
    f.Labels[20]->setText(QStringLiteral("viejo"));
    ASSERT_EQ(f.OptEstado[4]->text(), QStringLiteral("&D (Información del Documento en Curso)"));
    f.OptEstado[4]->setChecked(true);
    f.CmdComando->click();
    EXPECT_EQ(enviados, QStringList{QStringLiteral("ESTADO|D")});
    const QStringList v = valores(f);
    EXPECT_EQ(v, registro());
    // The sixth field is the amount in cents: 2 units at 50 make 100,00, written as 10000 and
    // padded with zeros to 12 digits. Had the VAT been added on top it would read 12100.
    EXPECT_EQ(v.mid(0, 6), (QStringList{QStringLiteral("0080"), QStringLiteral("3200"), QStringLiteral("TK"),
                                        QString(), QStringLiteral("1"), QStringLiteral("000000010000")}));
    EXPECT_EQ(v.at(19), QString());

    // Each option sends its own letter.
    const char *letras[] = {"N", "P", "C", "A"};
    for (int i = 0; i < 4; ++i) {
        enviados.clear();
        f.OptEstado[std::size_t(i)]->setChecked(true);
        f.CmdComando_Click();
        EXPECT_EQ(enviados, QStringList{QStringLiteral("ESTADO|") + QString::fromLatin1(letras[i])});
        EXPECT_EQ(valores(f), registro());
    }
}

TEST_F(VentanaUtilidadesFiscal, LosCierresLleganAlControlador)
{
    // Set before the first ticket, so that the sales fall on this day and the jump below carries
    // the open day past its limit.
    RelojFalso reloj(QDateTime(QDate(2026, 12, 18), QTime(18, 0)));
    // A ticket of 121,00 and a credit note of 24,20 (their prices hold their VAT).
    for (const char *tipo : {"TK", "NC"}) {
        ASSERT_TRUE(impresora
                        .atender(QStringLiteral("ABRIR"),
                                 {QStringLiteral("T"), QString::fromLatin1(tipo), QStringLiteral("B")})
                        .ok());
        const QString precio = qstrcmp(tipo, "TK") == 0 ? QStringLiteral("121") : QStringLiteral("24.2");
        ASSERT_TRUE(impresora
                        .atender(QStringLiteral("ITEM"),
                                 {QStringLiteral("PAN"), QStringLiteral("1"), precio, QStringLiteral("21")})
                        .ok());
        ASSERT_TRUE(impresora.atender(QStringLiteral("CERRAR"), {}).ok());
    }
    // The step is in milliseconds: 86,400,000 for a full day, which still fits in a 32-bit int.
    reloj.avanzar(24 * 3600 * 1000);
    ASSERT_EQ(impresora.estadoFiscal(), QStringLiteral("0A00")); // a Cierre Z is due

    PRNFiscal f;
    f.Form_Load();
    f.CmdComando_Click(); // "N": the record the closes leave on the grid
    const QStringList antes = valores(f);
    DialogosDePrueba dialogos;
    // One answer for each of the four closes below: X, Z, X again, and the Z that is refused.
    for (int i = 0; i < 4; ++i)
        dialogos->responder(vbOK);
    enviados.clear();
    ASSERT_EQ(f.Command2[0]->text(), QStringLiteral("REALIZAR UN CIERRE X"));
    f.Command2[0]->click();
    EXPECT_EQ(enviados, QStringList{QStringLiteral("CIERRE|X")});
    EXPECT_EQ(impresora.cierresX(), 1);
    // A close reports through its message box alone; the grid keeps the last status answer.
    EXPECT_EQ(valores(f), antes);
    // The credit note subtracts. 121,00 holds 21,00 of VAT and 24,20 holds 4,20, so the total is
    // 96,80 with 16,80 of VAT over 2 documents. The same text serves for both closes because the X
    // resets nothing.
    const QString cubierto =
        QStringLiteral("Comprobantes fiscales desde el último cierre Z: 2\r\nTotal: 96,80 (IVA: 16,80)");
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Cierre X"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Cierre X Nº 1 realizado.\r\n") + cubierto);

    enviados.clear();
    ASSERT_EQ(f.Command2[1]->text(), QStringLiteral("REALIZAR UN CIERRE Z"));
    f.Command2[1]->click();
    EXPECT_EQ(enviados, QStringList{QStringLiteral("CIERRE|Z")});
    EXPECT_EQ(impresora.cierresZ(), 1);
    // The control saw the two closes in this order, the X with "P" as its text and the Z with
    // none.
    EXPECT_EQ(control->cierres, (QStringList{QStringLiteral("X|P"), QStringLiteral("Z|")}));
    EXPECT_FALSE(impresora.cierreZPendiente());
    // From 0A00 to 0200 the bit 0800 has gone, in step with the pending Z.
    EXPECT_EQ(impresora.estadoFiscal(), QStringLiteral("0200"));
    EXPECT_EQ(valores(f), antes);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Cierre Z Nº 1 realizado.\r\n") + cubierto);

    // The next day starts empty; a close with a document open is refused, and the operator is told
    // how to clear it.
    f.Command2_Click(0);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("cierre Z: 0\r\nTotal: 0,00 (IVA: 0,00)")))
        << dialogos->ultimo().texto.toStdString();
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    f.Command2_Click(1);
    // Still the earlier Z: the refused one does not count.
    EXPECT_EQ(impresora.cierresZ(), 1);
    EXPECT_EQ(dialogos->ultimo().icono, vbExclamation);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(
        QStringLiteral("no hizo el Cierre Z: tiene un comprobante abierto")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("«Cancela Tickets Abierto»")));
}

TEST_F(VentanaUtilidadesFiscal, LosBotonesDeCancelarLimpianElComprobanteAbierto)
{
    PRNFiscal f;
    f.Form_Load();
    // Each button is tried on a document of each circuit. The simulator is shared by the four
    // rounds, so the count of cancelled documents is compared with its value just before the
    // click.
    for (QPushButton *b : {f.CmdCancela, f.CmdCancelaTickets}) {
        SCOPED_TRACE(b->text().toStdString());
        for (const char *circuito : {"T", "F"}) {
            ASSERT_TRUE(impresora
                            .atender(QStringLiteral("ABRIR"), {QString::fromLatin1(circuito),
                                                               QStringLiteral("FC"), QStringLiteral("B")})
                            .ok());
            const int cancelados = impresora.cancelados();
            b->click();
            EXPECT_FALSE(impresora.documentoAbierto());
            EXPECT_EQ(impresora.cancelados(), cancelados + 1);
            EXPECT_TRUE(Rt_PrnFiscal::control().Activo()); // the port's switch as it was
        }
    }
}

TEST_F(VentanaUtilidadesFiscal, UnControladorQueFallaLlegaUnaVezAlOperadorYLaVentanaSigue)
{
    // Each register gets its own text, so a grid that shows the record can be told from one left
    // empty and a field out of place would show.
    for (int i = 1; i <= 19; ++i)
        Rt_PrnFiscal::Respuesta(i) = QStringLiteral("r%1").arg(i);
    PRNFiscal f;
    f.Form_Load();
    f.OptEstado[2]->setChecked(true);
    // The port is already open here; the line picks up the change at its next write.
    basura = true;
    {
        // Each failure has its own set of dialogs, so a size of 1 means one message for that
        // command alone. The operator answers differently in each block, and the window goes on
        // after both.
        DialogosDePrueba dialogos;
        dialogos->responder(vbIgnore);
        f.CmdComando_Click();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("La impresora fiscal no responde")))
            << dialogos->ultimo().texto.toStdString();
        EXPECT_EQ(valores(f), registro()); // the record as it stood
        EXPECT_EQ(f.Labels[3]->text(), QStringLiteral("r3"));
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbAbort);
        f.Command2_Click(1);
        EXPECT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(valores(f), registro());
    }
    // The printer answers again: the same window takes its answer.
    basura = false;
    // The third option is still checked, so this repeats the very query that failed.
    f.CmdComando_Click();
    EXPECT_EQ(f.Labels[4]->text(), QStringLiteral("0001"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f.Command2_Click(1);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Cierre Z Nº 1 realizado.")));
    }
    // The close that got no answer never reached the simulator, so the later one is number 1.
    EXPECT_EQ(impresora.cierresZ(), 1);
}

TEST_F(VentanaUtilidadesFiscal, AbiertaOtraVezEmpiezaVacia)
{
    DialogosDePrueba dialogos;
    // The handlers are queued in the order of the openings and run while their window is shown, so
    // both must be in place before the first call to MuestraUtilidadesFiscal.
    dialogos->alMostrar([](QWidget *w) {
        auto *f = dynamic_cast<PRNFiscal *>(w);
        // GoogleTest's ASSERT macros return void and cannot be used in a lambda that returns a
        // value, hence the EXPECT followed by a return by hand.
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        EXPECT_EQ(f->Labels[1]->text(), QString());
        f->OptEstado[2]->setChecked(true);
        f->CmdComando_Click();
        EXPECT_EQ(f->Labels[4]->text(), QStringLiteral("0001"));
        f->CmdSalir->click();
        EXPECT_FALSE(f->isVisible());
        return 0;
    });
    dialogos->alMostrar([](QWidget *w) {
        auto *f = dynamic_cast<PRNFiscal *>(w);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        // The first opening left 0001 in this field and the third option checked; neither carries
        // over.
        EXPECT_EQ(f->Labels[4]->text(), QString());
        EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("Campo 4"));
        EXPECT_TRUE(f->OptEstado[0]->isChecked());
        return 0;
    });
    Rt_PrnFiscal::MuestraUtilidadesFiscal();
    Rt_PrnFiscal::MuestraUtilidadesFiscal();
    // Without this count a window that never opened would pass, since the checks above live inside
    // the handlers.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("PRNFiscal"));
}

TEST(UtilidadFiscal, EsteProgramaNombradoAbreSuVentanaDeUtilidades)
{
    OutputUi::instalar();
    QStringList argumentos;
    ModGlobal::EntornoPrograma entorno;
    QStringList programas;
    // The starter is replaced by one that only notes what it was asked to run, so no process
    // begins. It holds this test's locals by reference, and the earlier starter goes back at the
    // end, before they are gone.
    auto anterior = ModGlobal::fijarIniciadorProgramas(
        [&](const QString &programa, const QStringList &a, const ModGlobal::EntornoPrograma &e) {
            programas << programa;
            argumentos = a;
            entorno = e;
            return std::int64_t(77);
        });
    // Another program of the suite starts as it is.
    Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(QStringLiteral("UtilFiscal"));
    EXPECT_TRUE(Rt_PrnFiscal::IniciaUtilidadFiscal());
    EXPECT_TRUE(programas.last().endsWith(QStringLiteral("/UtilFiscal")));
    EXPECT_TRUE(argumentos.isEmpty());
    // This program's own file: its utilities window, connected as this run (the user's password in
    // the environment, never on the line).
    Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_TRUE(Rt_PrnFiscal::IniciaUtilidadFiscal());
    // Must stop the test when it fails, as at(2) below would read past the end of a shorter list.
    ASSERT_EQ(argumentos.size(), 3);
    EXPECT_EQ(argumentos.mid(0, 2),
              (QStringList{QStringLiteral("--ventana"), QStringLiteral("utilidadesfiscal")}));
    EXPECT_EQ(argumentos.at(2), ModGlobal::LineaComandoConexion(QString()));
    EXPECT_TRUE(entorno.contains(QStringLiteral("KD_CLAVE")));
    ModGlobal::fijarIniciadorProgramas(std::move(anterior));
}

} // namespace
