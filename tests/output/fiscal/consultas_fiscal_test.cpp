// The sales form's queries to the fiscal printer against its simulator, on the engine of this run
// (the settings and the document books are read there): the next fiscal number on each back-end and
// in test mode, the printer's refusals, the date and the ticket maximum.
#include "output/fiscal/consultas_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/reloj_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using ModGlobal::gImpresoraFiscal;
const QString ModeloControlConsultas = QStringLiteral("Epson TM-U220AF");

// The simulator in this process, every operation its frames asked for kept as
// "OPERATION|field|field".
class LineaAnotada : public LineaEnProceso {
public:
    // Both are held by reference: a new line is made at each opening of the port, and they all
    // have to add to the one list the test reads.
    LineaAnotada(SimuladorFiscal &s, QStringList &anotadas)
        : LineaEnProceso(s), m_simulador(s), m_anotadas(anotadas)
    {
    }
    bool escribir(const QByteArray &bytes) override
    {
        // The simulator's own list keeps growing, so its size before the write marks where the new
        // operations begin: with 5 before and 7 after, mid(5) takes the last two. They are copied
        // even if the write returned false.
        const qsizetype antes = m_simulador.llamadas().size();
        const bool r = LineaEnProceso::escribir(bytes);
        m_anotadas += m_simulador.llamadas().mid(antes);
        return r;
    }

private:
    SimuladorFiscal &m_simulador;
    QStringList &m_anotadas;
};

// Looks at a query from three sides: the text it returns, the arguments it changes and the
// operations that reached the simulator. The last shows whether the printer was asked at all,
// which the returned text alone cannot tell.
class ConsultasFiscal : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        Rt_PrnFiscal::fijarAbridorLinea(
            [this](const QString &) { return std::make_unique<LineaAnotada>(impresora, enviados); });
        // No recording back-ends are installed here; these tests watch the operations on the line
        // instead.
        Rt_PrnFiscal::fijarBackEnds(nullptr, nullptr);
        // This is the branch in the first four digits of the expected numbers, which tells a
        // branch taken from the printer from one the caller passed in.
        impresora.puntoVenta = QStringLiteral("0003");
    }
    // The record has to be filled before the port is opened. What the opening itself sends is
    // cleared afterwards, so enviados holds just the traffic of the queries under test.
    void modelo(const QString &m)
    {
        gImpresoraFiscal.Modelo = m.leftJustified(150);
        gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
        Rt_PrnFiscal::AbrePuertoFiscal();
        enviados.clear();
    }
    // Inserts without deleting, so a key should be set once in a test.
    void ajuste(const char *clave, const char *valor)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(clave)), Valor(QString::fromLatin1(valor))});
    }
    // The queries' answer and its out-arguments.
    struct Numero {
        QString resultado, letra, sucursal, numero;
    };
    // The branch and number go in with marker values, "antes" and 00000077, which no expected
    // answer contains. If they are still there afterwards, the query left its arguments alone.
    Numero proximo(const char *tc, const char *letra, const char *sucursalAntes = "antes")
    {
        Numero n{
            {}, QString::fromLatin1(letra), QString::fromLatin1(sucursalAntes), QStringLiteral("00000077")};
        n.resultado =
            Rt_PrnFiscal::ProximoNumeroFiscal(QString::fromLatin1(tc), n.letra, n.sucursal, n.numero);
        return n;
    }

    SimuladorFiscal impresora;
    QStringList enviados;
};

TEST_F(ConsultasFiscal, ElControlDaElNumeroSiguienteYSuPuntoDeVenta)
{
    modelo(ModeloControlConsultas);
    impresora.contadores[QStringLiteral("TK|")] = 41;
    impresora.contadores[QStringLiteral("FC|A")] = 4711;
    impresora.contadores[QStringLiteral("FC|B")] = 12;
    impresora.contadores[QStringLiteral("NC|A")] = 3;
    impresora.contadores[QStringLiteral("NC|B")] = 5;
    impresora.contadores[QStringLiteral("RM|R")] = 70;
    // The counters hold the last number used and the answer is one more. FC with B follows the
    // ticket counter, 41 + 1 = 42, and not the 12 of FC|B. ND with A shares FC|A, 4711 + 1 = 4712.
    // OT has no counter here and gets 1. A ticket comes back with letter X for A and for r, but
    // keeps B.
    const struct {
        const char *tc, *letra;
        const char *resultado, *letraDespues;
    } casos[] = {
        {"TK", "A", "000300000042X", "X"}, {"TK", "B", "000300000042B", "B"},
        {"TK", "r", "000300000042X", "X"}, {"FC", "A", "000300004712A", "A"},
        {"FC", "B", "000300000042B", "B"}, {"NC", "B", "000300000006B", "B"},
        {"NC", "A", "000300000004A", "A"}, {"RM", "R", "000300000071R", "R"},
        {"ND", "A", "000300004712A", "A"}, {"OT", "A", "000300000001A", "A"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + c.letra);
        // Emptied for each case because the whole list is compared below: three status requests,
        // in this order and no others.
        enviados.clear();
        const Numero n = proximo(c.tc, c.letra);
        EXPECT_EQ(n.resultado, QString::fromLatin1(c.resultado));
        EXPECT_EQ(n.letra, QString::fromLatin1(c.letraDespues));
        EXPECT_EQ(n.sucursal, QStringLiteral("0003"));
        // Ties the argument to the answer: four digits of branch, then eight of number, then the
        // letter.
        EXPECT_EQ(n.numero, n.resultado.mid(4, 8));
        EXPECT_EQ(enviados, (QStringList{QStringLiteral("ESTADO|P"), QStringLiteral("ESTADO|C"),
                                         QStringLiteral("ESTADO|A")}));
    }
}

// The letter is looked at before anything is sent, on both roads. With a letter outside the known
// ones the answer is empty, the markers are still in place and the printer gets no request.
TEST_F(ConsultasFiscal, UnaLetraQueElControladorNoConoceNoPideNada)
{
    for (const QString &m : {ModeloControlConsultas, Rt_PrnFiscal::ModeloBiblioteca}) {
        modelo(m);
        for (const char *letra : {"E", "", " "}) {
            SCOPED_TRACE(m.toStdString() + " [" + letra + "]");
            const Numero n = proximo("FC", letra);
            EXPECT_EQ(n.resultado, QString());
            EXPECT_EQ(n.sucursal, QStringLiteral("antes"));
            EXPECT_EQ(n.numero, QStringLiteral("00000077"));
            EXPECT_TRUE(enviados.isEmpty()) << enviados.join(u' ').toStdString();
        }
    }
}

TEST_F(ConsultasFiscal, ElControladorQueNoEmiteLoDiceYDejaElNumero)
{
    modelo(ModeloControlConsultas);
    // The three flags say what the simulated printer can issue. They are set anew for each case,
    // so no case depends on the one before. NC is refused with both invoice kinds off, though its
    // message names just the invoice.
    const struct {
        const char *tc, *letra;
        bool tique, tiqueFactura, factura;
        const char *mensaje;
    } casos[] = {
        {"FC", "A", true, true, false, "No se puede Emitir Factura en el Controlador Fiscal conectado"},
        {"TK", "B", false, true, true, "No se puede Emitir Tique en el Controlador Fiscal conectado"},
        {"TKFC", "A", true, false, true,
         "No se puede Emitir Tique-Factura en el Controlador Fiscal conectado"},
        {"NC", "A", true, false, false, "No se puede Emitir Factura en el Controlador Fiscal conectado"},
        {"ND", "B", true, true, false,
         "No se puede Emitir Factura/Nota de Debito en el Controlador Fiscal conectado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tc);
        impresora.puedeTique = c.tique;
        impresora.puedeTiqueFactura = c.tiqueFactura;
        impresora.puedeFactura = c.factura;
        // Made inside the loop, so the count of one dialog applies to this case alone. The reply
        // is queued before the query because the dialog comes up during the call.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        const Numero n = proximo(c.tc, c.letra);
        EXPECT_EQ(n.resultado, QString());
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(n.sucursal, QStringLiteral("0003")); // already the printer's
        EXPECT_EQ(n.numero, QStringLiteral("00000077"));
    }
    // A credit note needs invoices or ticket-invoices.
    impresora.puedeFactura = false;
    // One of the two kinds is enough: with ticket-invoices on and invoices off the credit note
    // gets its number. No NC|A counter is set in this test, so that number is 1.
    impresora.puedeTiqueFactura = true;
    EXPECT_EQ(proximo("NC", "A").resultado, QStringLiteral("000300000001A"));
}

TEST_F(ConsultasFiscal, LaBibliotecaDaElNumeroDeSuCodigoYElPuntoDeVentaEnCuatroCifras)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    // A single digit on purpose: the number needs four, so "2" has to come out as "0002".
    impresora.puntoVenta = QStringLiteral("2");
    impresora.contadores[QStringLiteral("TF|A")] = 9;
    impresora.contadores[QStringLiteral("NC|B")] = 30;
    impresora.contadores[QStringLiteral("TK|")] = 199;
    // Again the answer is the counter plus one: 9 gives 10, 30 gives 31 and 199 gives 200. NC with
    // X is counted with NC|B but keeps its own letter X in the result.
    const struct {
        const char *tc, *letra, *codigo, *resultado;
    } casos[] = {
        {"TKFC", "A", "081", "000200000010A"},
        {"NC", "X", "113", "000200000031X"},
        // A ticket of the book's letter A is numbered under X, as on the control: its amounts go to
        // the printer with their VAT.
        {"TK", "A", "083", "000200000200X"},
        {"TK", "B", "083", "000200000200B"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tc);
        enviados.clear();
        const Numero n = proximo(c.tc, c.letra);
        EXPECT_EQ(n.resultado, QString::fromLatin1(c.resultado));
        // The letter argument must agree with the last character of the answer, which matters for
        // the ticket that goes in with A and comes out with X.
        EXPECT_EQ(n.letra, n.resultado.right(1));
        EXPECT_EQ(n.sucursal, QStringLiteral("0002"));
        // The counters, then the fiscalization data: the printer's status of letter A and C.
        EXPECT_EQ(enviados, (QStringList{QStringLiteral("ESTADO|A"), QStringLiteral("ESTADO|C")}));
    }
    const Numero n = proximo("TKFC", "A");
    // The direct query gives the raw buffer of twenty characters, the "2" and nineteen null
    // characters. Trimming and filling up to four digits is done on the way to the fiscal number,
    // not here.
    EXPECT_EQ(Rt_PrnFiscal::ConsultaPuntoVentaFiscal(), QStringLiteral("2") + QString(19, QChar(0)));
    (void)n;
}

TEST_F(ConsultasFiscal, UnaConsultaRechazadaDeLaBibliotecaDejaElNumeroDelEncabezado)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    // "TKFC" of letter "C" has no code: the library gets an empty one and refuses it.
    {
        // The block limits the dialog recorder to this one refusal, so that ultimo below cannot
        // show a dialog from another step.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        const Numero n = proximo("TKFC", "C");
        EXPECT_TRUE(enviados.isEmpty()); // refused before it goes
        EXPECT_EQ(n.resultado, QString());
        EXPECT_EQ(n.numero, QStringLiteral("00000077"));
        EXPECT_EQ(n.sucursal, QStringLiteral("antes"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atención"));
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("5 Campo de datos no valido"));
        EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    }
    // The printer not connected: the point of sale's query is refused too, under its own title.
    Rt_PrnFiscal::fijarAbridorLinea([](const QString &) { return std::unique_ptr<LineaFiscal>(); });
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        Rt_PrnFiscal::AbrePuertoFiscal();
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Conectar, PRNFiscal_ocx_PortNumber"));
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        // Two replies, since two refused queries follow in this block: the point of sale and then
        // the next number.
        dialogos->responder(vbOK);
        // Starts as true so that the false checked below proves the query wrote it.
        bool aceptada = true;
        // A refused query still gives its twenty characters, all of them null. The text is not
        // empty, so the flag and not the length tells whether there was an answer.
        EXPECT_EQ(Rt_PrnFiscal::ConsultaPuntoVentaFiscal(&aceptada), QString(20, QChar(0)));
        EXPECT_FALSE(aceptada);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("PFGetSucursal_kd"));
        const Numero n = proximo("TK", "B");
        EXPECT_EQ(n.resultado, QString());
        EXPECT_EQ(n.numero, QStringLiteral("00000077"));
    }
    // The code lookup ignores blanks around the type and upper or lower case, so " nd " with "c"
    // finds 117. It answers although the printer is unreachable at this point. A pair without a
    // code, such as FC with A, gives an empty text.
    EXPECT_EQ(Rt_PrnFiscal::CodigoUltimoNumeroFiscal(QStringLiteral(" nd "), QStringLiteral("c")),
              QStringLiteral("117"));
    EXPECT_EQ(Rt_PrnFiscal::CodigoUltimoNumeroFiscal(QStringLiteral("FC"), QStringLiteral("A")), QString());
}

TEST_F(ConsultasFiscal, EnModoDePruebaContestanLosTalonariosYElReloj)
{
    RelojFalso reloj(QDateTime(QDate(2026, 12, 19), QTime(11, 0)));
    // The book's number comes out as stored, 58 and not 59, unlike the printer's counters, which
    // hold the last number used. The branch passed to the query below is the 4 of this row,
    // written as "0004".
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                      "B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_HASTA) VALUES ('FC', 1, 'B', 'NO', "
                                      "4, 58, 99999999)"));
    for (const QString &m : {ModeloControlConsultas, Rt_PrnFiscal::ModeloBiblioteca}) {
        SCOPED_TRACE(m.toStdString());
        modelo(m);
        // Switched on after modelo, which opens the port in the normal way. The flag is global, so
        // it is switched off at the end of each round, before the next model is set.
        ModGlobal::gModoPruebaFiscal = true;
        // No reply is queued: in test mode no dialog should come up, and the check at the end of
        // the round confirms it.
        DialogosDePrueba dialogos;
        const Numero n = proximo("FC", "B", "0004");
        EXPECT_EQ(n.resultado, QStringLiteral("000400000058B"));
        EXPECT_EQ(n.sucursal + n.numero + n.letra, n.resultado);
        // A fixed branch in test mode: it is neither the simulator's 0003 nor the 4 of the book.
        EXPECT_EQ(Rt_PrnFiscal::ObtienePuntoVentaFiscal(), QStringLiteral("0001"));
        EXPECT_EQ(Rt_PrnFiscal::ObtieneFechaFiscal(), QStringLiteral("261219"));
        EXPECT_TRUE(enviados.isEmpty()) << enviados.join(u' ').toStdString();
        EXPECT_TRUE(dialogos->vistos().isEmpty());
        ModGlobal::gModoPruebaFiscal = false;
    }
}

TEST_F(ConsultasFiscal, LaFechaEsLaDelControlador)
{
    // The simulated printer takes its date from this clock, so 5 January 2027 comes back as year,
    // month and day in two digits each: 270105.
    RelojFalso reloj(QDateTime(QDate(2027, 1, 5), QTime(8, 0)));
    for (const QString &m : {ModeloControlConsultas, Rt_PrnFiscal::ModeloBiblioteca}) {
        SCOPED_TRACE(m.toStdString());
        modelo(m);
        // Answer 3 is emptied first, so that a text left in it by the first round cannot be taken
        // for the date in the second. The single FECHA request shows that the printer was asked.
        Rt_PrnFiscal::Respuesta(3).clear();
        EXPECT_EQ(Rt_PrnFiscal::ObtieneFechaFiscal(), QStringLiteral("270105"));
        EXPECT_EQ(enviados, QStringList{QStringLiteral("FECHA")});
    }
}

TEST_F(ConsultasFiscal, ElMaximoDeUnTique)
{
    // Just the ticket-invoice has a setting, 30000. The ticket has none and falls back to 5000,
    // while FC gives 15000. The library's road works these out without asking the printer.
    ajuste("ImporteMaxTKFCFis", "30000");
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("TKFC")), Moneda(30000));
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral(" TK ")), Moneda(5000)); // empty setting
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("FC")), Moneda(15000));
    EXPECT_TRUE(enviados.isEmpty());

    modelo(ModeloControlConsultas);
    // The printer's own maximum counts for NC and TKFC. The ticket stays at 25000 and FC at zero
    // whatever the printer says.
    impresora.maximo = QStringLiteral("48000");
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("NC")), Moneda(48000));
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("TKFC")), Moneda(48000));
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("TK")), Moneda(25000));
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("FC")), Moneda());
    // A maximum of zero is taken as no answer: the limit becomes 250000 and not zero.
    impresora.maximo = QStringLiteral("0");
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("NC")), Moneda(250000));
    // Five calls since modelo cleared the list and five requests: the printer is asked even for TK
    // and FC, where its figure does not change the result.
    EXPECT_EQ(enviados.count(QStringLiteral("ESTADO|C")), 5);

    // A printer that does not answer: the defaults stand, and nothing is said.
    Rt_PrnFiscal::fijarAbridorLinea([](const QString &) { return std::unique_ptr<LineaFiscal>(); });
    // The port is opened before the dialog recorder exists, so the empty list at the end speaks of
    // the two maximum queries and not of the opening.
    Rt_PrnFiscal::AbrePuertoFiscal();
    DialogosDePrueba dialogos;
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("TK")), Moneda(25000));
    EXPECT_EQ(Rt_PrnFiscal::ImporteMaximoFiscal(QStringLiteral("FC")), Moneda());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
