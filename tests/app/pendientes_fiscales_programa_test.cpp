// A fiscal sale of the program on this workstation's printer simulator, on the engine of this run:
// the close whose answer is lost (the sale stays with the printer's number, or is annulled with
// nothing left open on the printer), and a sale stored but never printed, settled with the printer
// before the next fiscal document as the operator chooses.
#include "app/ganchos_programa.h"
#include "output/fiscal/estacion_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/ini.h"
#include "sales/arranque/carga_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/pasos_tras_grabar.h"
#include "sales/escritura/pendientes_fiscales.h"
#include "sales/escritura/tras_grabar.h"
#include "startup/arranque.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace Ventas;

const QString ModeloControl = QStringLiteral("Epson TM-U220AF");

class PendientesFiscales : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ASSERT_TRUE(programa.isValid());
        Ini::fijarCarpetaPrograma(programa.path());
        ASSERT_TRUE(Ini::escribir(QDir(programa.path()).filePath(QStringLiteral("HB316lk.INI")),
                                  ModGlobal::gSeccionIni + Rt_PrnFiscal::SeccionEstacion,
                                  QStringLiteral("Simulador"), QStringLiteral("S")));
        instalarGanchosDelPrograma();
        // This printer's numbers follow the books' (each case sets its last ticket).
        impresora().ultimoInicial = 0;
        gEsCpteElectronico = false;
        modelo(ModeloControl);
    }
    void TearDown() override
    {
        Ini::fijarCarpetaPrograma({});
        prueba::ConEsquema::TearDown();
    }
    static void modelo(const QString &m)
    {
        ModGlobal::gImpresoraFiscal.Modelo = m.leftJustified(150);
        ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
    }
    SimuladorFiscal &impresora() { return Rt_PrnFiscal::SimuladorDeLaEstacion(); }
    void sql(const QString &texto, const QList<Valor> &valores = {}) { db->gCnn().Execute(texto, valores); }

    // A ticket stored by the save, with one line, waiting for its print (the save's own statements).
    QString ticketGrabado()
    {
        const QString id = QStringLiteral("0001%1B").arg(++numero, 8, 10, QChar(u'0'));
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE, CUENTA, CONDICIONIVA, "
                "IMPORTE) VALUES ('TK', ?, 0, 'Juan Pérez', '  123', '1', 121)"),
            {Valor(id)});
        sql(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, CANTIDAD, IMPORTE, IMPORTE_S_IVA, EXENTO, ALICIVA) "
                           "VALUES ('TK', ?, 0, 'A100', 'Tornillo', 1, 121, 100, 0, 21)"),
            {Valor(id)});
        for (const ADODB::Sentencia &s : ScriptPendienteFiscal(QStringLiteral("TK"), id))
            sql(s.texto, s.valores);
        return id;
    }
    // The after-save steps of the sales form for the ticket, paid in cash.
    bool pasosTrasGrabar(const QString &id)
    {
        EstadoVentas f;
        f.CmbTC = {ItemTC(QStringLiteral("Ticket"), QStringLiteral("TK"))};
        f.ListIndex = 0;
        f.FNTC();
        GrabacionVentas g;
        g.documento.totales.total = Moneda(121);
        g.documento.encabezado.tipoBase = f.FNTC();
        g.documento.numero = {id.mid(0, 4), id.mid(4, 8), id.mid(12, 1)};
        g.documento.cliente.nombre = QStringLiteral("Juan Pérez");
        EstadoTrasGrabar t;
        g.tras = &t;
        g.SucNroLetra = id;
        t.mEnControladorFiscal = true;
        t.recibo.TotalEfectivo = Moneda(121);
        PasosTrasGrabar(g, QString(), QString());
        return g.mHayError;
    }
    QString estado(const QString &id)
    {
        const auto f =
            filas(QStringLiteral("SELECT ESTADO FROM MV_CPTE_FISCAL WHERE TC = 'TK' AND IDCOMPROBANTE = '") +
                  id + u'\'');
        return f.isEmpty() ? QString() : f.first().constBegin().value().textoNoNulo();
    }
    qint64 numeroFiscal(const QString &id)
    {
        const auto f = filas(
            QStringLiteral("SELECT NUMEROFISCAL FROM MV_CPTE_FISCAL WHERE TC = 'TK' AND IDCOMPROBANTE = '") +
            id + u'\'');
        return f.isEmpty() ? -1 : qint64(f.first().constBegin().value().CLng());
    }
    bool anulada(const QString &id)
    {
        const auto f =
            filas(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE TC = 'TK' AND IDCOMPROBANTE = '") + id +
                  u'\'');
        if (f.isEmpty() || f.first().constBegin().value().esNull())
            return false;
        return f.first().constBegin().value().CLng() != 0;
    }

    QTemporaryDir programa;
    int numero = 0;
};

// The printer closes the ticket and its answer is lost: the sale stays, with the printer's number.
// The close never reaches the printer: the sale is annulled and nothing stays open on the printer.
TEST_F(PendientesFiscales, UnCierreSinRespuestaNoAnulaUnTicketImpreso)
{
    for (const QString &m : {ModeloControl, Rt_PrnFiscal::ModeloBiblioteca}) {
        modelo(m);
        for (const bool hecho : {true, false}) {
            SCOPED_TRACE(m.toStdString() + (hecho ? " cerrado" : " sin cerrar"));
            const QString id = ticketGrabado();
            impresora().contadores[QStringLiteral("TK|")] = numero - 1;
            impresora().perderRespuesta = SimuladorFiscal::PerdidaRespuesta{
                QStringLiteral("CERRAR"), hecho, PerdidaFiscal::Silencio, 1, false};
            const std::size_t cerrados = impresora().cerrados().size();
            DialogosDePrueba dialogos;
            if (!hecho)
                for (int i = 0; i < 3; ++i) // the Cierre Z notice, "Encienda ...", the annulment's notice
                    dialogos->responder(vbOK);
            EXPECT_EQ(pasosTrasGrabar(id), !hecho);
            EXPECT_EQ(impresora().cerrados().size(), cerrados + (hecho ? 1 : 0));
            EXPECT_FALSE(impresora().documentoAbierto());
            EXPECT_EQ(anulada(id), !hecho);
            EXPECT_EQ(estado(id), hecho ? QStringLiteral("I") : QStringLiteral("A"));
            if (hecho) {
                EXPECT_EQ(numeroFiscal(id), numero);
            }
        }
    }
}

// A close the printer never confirms: the sale is neither annulled nor printed again; it waits.
TEST_F(PendientesFiscales, UnCierreQueLaImpresoraNoConfirmaQuedaPendiente)
{
    const QString id = ticketGrabado();
    impresora().perderRespuesta =
        SimuladorFiscal::PerdidaRespuesta{QStringLiteral("CERRAR"), true, PerdidaFiscal::Silencio, 1, true};
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    EXPECT_FALSE(pasosTrasGrabar(id));
    impresora().enmudecida = false;
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_FALSE(anulada(id));
    EXPECT_EQ(estado(id), QStringLiteral("P"));
}

// A sale stored and never printed (the process died before the print): before the next fiscal
// document the operator is asked. "Print again" prints it once; "annul" annuls it; one whose number
// the printer already passed is recorded as printed without asking; "later" leaves it waiting.
TEST_F(PendientesFiscales, UnaVentaGrabadaSinImprimirSeRegulariza)
{
    ASSERT_TRUE(Fiscal().RegularizaPendientesFiscales) << "the program installs the settlement";
    const struct {
        const char *caso;
        int respuesta; // 0: no question
        bool yaImpreso;
        const char *estado;
        bool anulada;
        int impresos;
    } casos[] = {
        {"imprimir otra vez", vbYes, false, "I", false, 1},
        {"anular", vbNo, false, "A", true, 0},
        {"decidir más tarde", vbCancel, false, "P", false, 0},
        {"la impresora ya lo pasó", 0, true, "I", false, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("DELETE FROM MV_CPTE_FISCAL"));
        const QString id = ticketGrabado();
        impresora().contadores[QStringLiteral("TK|")] = c.yaImpreso ? numero + 2 : numero - 1;
        const std::size_t cerrados = impresora().cerrados().size();
        DialogosDePrueba dialogos;
        if (c.respuesta)
            dialogos->responder(c.respuesta);
        if (c.anulada)
            dialogos->responder(vbOK); // the annulment's notice
        Fiscal().RegularizaPendientesFiscales();
        if (c.respuesta) {
            ASSERT_FALSE(dialogos->vistos().isEmpty());
            EXPECT_EQ(dialogos->vistos().first().titulo, QStringLiteral("Comprobante fiscal pendiente"));
            EXPECT_TRUE(dialogos->vistos().first().texto.contains(
                QStringLiteral("TK 0001-%1 B").arg(numero, 8, 10, QChar(u'0'))));
        }
        EXPECT_EQ(estado(id), QString::fromLatin1(c.estado));
        EXPECT_EQ(anulada(id), c.anulada);
        EXPECT_EQ(impresora().cerrados().size(), cerrados + std::size_t(c.impresos));
        EXPECT_FALSE(impresora().documentoAbierto());
        // Settled once: a second pass asks nothing more (but for the one left for later).
        if (c.respuesta == vbCancel)
            dialogos->responder(vbCancel);
        Fiscal().RegularizaPendientesFiscales();
    }
}

// A printer that does not answer leaves the waiting sales as they are and says so.
TEST_F(PendientesFiscales, SinRespuestaDeLaImpresoraNadaCambia)
{
    const QString id = ticketGrabado();
    impresora().enmudecida = true;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    Fiscal().RegularizaPendientesFiscales();
    impresora().enmudecida = false;
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Impresora fiscal"));
    EXPECT_TRUE(dialogos->ultimo().texto.contains(id.mid(4, 8)));
    EXPECT_EQ(estado(id), QStringLiteral("P"));
    EXPECT_FALSE(anulada(id));
}

// A waiting sale printed again whose printer subtotal falls a few cents below its stored total: the
// stored header takes the printer's total and keeps its own rate and internal taxes.
TEST_F(PendientesFiscales, ReimpresaConAjusteConservaLaAlicuotaDeLaCabecera)
{
    const QString id = ticketGrabado();
    sql(QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = 121.05, NETOGRAVADO = 100, IMPORTEIVA = 21.05, "
                       "ALICIVA = 21, IMPORTEIMPUESTOSINTERNOS = 3 WHERE TC = 'TK' AND IDCOMPROBANTE = ?"),
        {Valor(id)});
    impresora().contadores[QStringLiteral("TK|")] = numero - 1;
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes); // print it again
    Fiscal().RegularizaPendientesFiscales();
    EXPECT_EQ(estado(id), QStringLiteral("I"));
    const auto f = filas(QStringLiteral("SELECT IMPORTE, ALICIVA, IMPORTEIMPUESTOSINTERNOS FROM V_MV_CPTE "
                                        "WHERE TC = 'TK' AND IDCOMPROBANTE = '") +
                         id + u'\'');
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0][QStringLiteral("IMPORTE")].CCur(), Moneda(121));
    EXPECT_EQ(f[0][QStringLiteral("ALICIVA")].CCur(), Moneda(21));
    EXPECT_EQ(f[0][QStringLiteral("IMPORTEIMPUESTOSINTERNOS")].CCur(), Moneda(3));
}

} // namespace
