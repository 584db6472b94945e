// The steps after a sales document's save: the replay of an order note's batch on the point-of-sale
// server (a second database of this run's engine), the copy to the central server, the printing of
// the document and its receipt, and the hand-over to the e-mail form.
#include "sales/escritura/tras_grabar.h"

#include "db/db_prueba.h"
#include "sales/tras_grabar_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/guion_prueba.h"
#include "support/textos_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// ---- Replay on the point-of-sale server ---------------------------------------------------------

class Replica : public prueba::ConObjetoDB {
protected:
    // The base fixture comes first because base->otra() needs its database. The second database
    // then stands in for the point-of-sale server, so rows written by a replay can be told apart
    // from anything in the main one.
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        servidor = base->otra();
        DB_Dll &tpv = gDB_DllServidorTPV();
        tpv.gLogErr = carpeta.filePath(QStringLiteral("KDERR.LOG"));
        // On SQLite the database name alone finds the second database. On PostgreSQL the second
        // database is reached through a schema, so its name travels in gExtended while gDBName
        // carries the database that holds it.
        if (servidor->motor() == SqlDialecto::Motor::SQLite) {
            tpv.gServidor = QStringLiteral("SQLITE");
            tpv.gDBName = servidor->nombre();
        } else {
            const auto ci = prueba::conninfoPostgres();
            tpv.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                            ci.value(QStringLiteral("port"), QStringLiteral("5432"));
            tpv.gDBName = servidor->baseDatos();
            tpv.gUsuario = ci.value(QStringLiteral("user"));
            tpv.gUserPassWord = ci.value(QStringLiteral("password"));
            tpv.gExtended =
                QStringLiteral("Schema=%1;").arg(servidor->nombre()) + prueba::clavesTlsPostgres();
        }
        tpv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        // A fatal failure here skips the test body, so no test runs against a closed server;
        // TearDown still runs.
        ASSERT_TRUE(tpv.gOpenFlag);
        // The CHECK gives the tests a statement that parses but that the engine refuses: a
        // quantity of -5 fails when it is executed, in the middle of a batch.
        ejecutar(tpv, QStringLiteral("CREATE TABLE PEDIDO_PRUEBA (ID INTEGER PRIMARY KEY, TEXTO VARCHAR(40), "
                                     "CANTIDAD INTEGER CHECK (CANTIDAD >= 0))"));
        t.FNTC = QStringLiteral("NP");
        t.servidorTPV = &tpv;
        t.servicios = &rutinas;
        // Counts the calls that let the screen repaint, which is how the tests see whether a
        // replay got as far as showing its caption.
        rutinas.doEvents = [this] { ++repintados; };
    }
    // The shared database objects are reset while the second database still exists, and the base
    // fixture, which was set up first, is taken down last.
    void TearDown() override
    {
        reiniciarObjetosDB();
        servidor.reset();
        ConObjetoDB::TearDown();
    }
    // The save batch as the save sends it: "BEGIN TRANSACTION ", CR, CR, the statements, CR.
    static ADODB::Guion lote(const QStringList &sentencias) { return prueba::guion(sentencias); }
    // The text goes through SQLValue so that apostrophes are quoted as in a real statement. It
    // must not hold a marker such as %1, because the last arg call searches the string with the
    // text already in it.
    static QString insercion(int id, const char *texto, int cantidad)
    {
        return QStringLiteral("INSERT INTO PEDIDO_PRUEBA (ID, TEXTO, CANTIDAD) VALUES (%1, %2, %3)")
            .arg(id)
            .arg(DB_Dll::SQLValue(Valor(QString::fromUtf8(texto))))
            .arg(cantidad);
    }
    // Reads through a connection of its own, not the server object's, so rows of a transaction
    // left open would not show up. The order by ID makes the lists comparable.
    QStringList textos()
    {
        QStringList r;
        ADODB::Connection cn;
        cn.Open(servidor->cadena());
        for (auto rs = cn.Execute(QStringLiteral("SELECT TEXTO FROM PEDIDO_PRUEBA ORDER BY ID")); !rs->Eof();
             rs->MoveNext())
            r << rs->Fields(0).Value().textoNoNulo();
        return r;
    }

    // Owned here and released in TearDown rather than by the destructor, so that it goes before
    // the base fixture's database.
    std::unique_ptr<prueba::BaseDePrueba> servidor;
    // t.servicios points at this object, so both live in the fixture for the length of the test.
    prueba::TrasGrabarDePrueba rutinas; // the routines after the commit, scripted
    EstadoTrasGrabar t;
    int repintados = 0;
    DialogosDePrueba dialogos;
};

// The batch has an empty entry between its two inserts: three entries go in, two rows come out,
// and no error is raised for the blank one.
TEST_F(Replica, ElLoteSeRepiteEnSuPropiaTransaccion)
{
    // Texts with apostrophes, semicolons and comment marks arrive as typed.
    GrabaEnServerRemoto(t, lote({insercion(1, "O'Brien; -- /* x */", 1), QString(), insercion(2, "B", 2)}));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("O'Brien; -- /* x */"), QStringLiteral("B")}));
    EXPECT_EQ(t.LblMsj, QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
    // One repaint for the whole batch, not one per statement.
    EXPECT_EQ(repintados, 1);
    EXPECT_TRUE(gDB_DllServidorTPV().gOpenFlag);
    // Level 0 shows that the transaction opened by the batch's own BEGIN was also closed; a level
    // left above 0 would carry over into the next replay on this connection.
    EXPECT_EQ(gDB_DllServidorTPV().gCnn().nivelTransaccion(), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// The first insert is valid and the second breaks the quantity check. An empty table afterwards
// proves that row 1 was undone too, and that row 3 was not written on its own.
TEST_F(Replica, UnaSentenciaRechazadaDeshaceTodoYSeAvisa)
{
    // The answer is scripted beforehand because the warning is raised inside the call.
    dialogos->responder(vbOK);
    GrabaEnServerRemoto(t, lote({insercion(1, "A", 1), insercion(2, "B", -5), insercion(3, "C", 1)}));
    EXPECT_TRUE(textos().isEmpty());
    DB_Dll &tpv = gDB_DllServidorTPV();
    // A refused statement is not a lost link: the server stays marked open, its transaction is
    // closed and its error list is empty, which the second replay below depends on.
    EXPECT_TRUE(tpv.gOpenFlag);
    EXPECT_EQ(tpv.gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(tpv.gCnn().Errors().Count(), 0);
    EXPECT_EQ(t.LblMsj, QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador!"));
    // Compares just the fixed opening, leaving whatever follows it in the message free to vary.
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral(
        "El comprobante se grabó, pero no se pudo actualizar el servidor de punto de venta.")));
    // The server stays usable: the next replay goes through.
    GrabaEnServerRemoto(t, lote({insercion(4, "D", 1)}));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("D")});
}

// Here the connection itself fails, in contrast to the refused statement above: gOpenFlag turns
// false and the caption changes to the not-connected text.
TEST_F(Replica, EnlacePerdidoMarcaElServidorNoConectado)
{
    DB_Dll &tpv = gDB_DllServidorTPV();
    tpv.gCnn().simularPerdidaConexion(1);
    dialogos->responder(vbOK);
    GrabaEnServerRemoto(t, lote({insercion(1, "A", 1), insercion(2, "B", 2)}));
    EXPECT_FALSE(tpv.gOpenFlag);
    EXPECT_EQ(t.LblMsj, QStringLiteral("Servidor: NO CONECTADO"));
    EXPECT_EQ(dialogos->vistos().size(), 1);
    // Later saves skip the server: no caption, no statement, no message.
    t.LblMsj = QStringLiteral("otro");
    // The false gOpenFlag left by the first call is what makes this one return early. The counters
    // keep their values of 1, and no second answer is scripted because no dialog is due.
    GrabaEnServerRemoto(t, lote({insercion(3, "C", 1)}));
    EXPECT_EQ(t.LblMsj, QStringLiteral("otro"));
    EXPECT_EQ(repintados, 1);
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

// A null server pointer is a valid state for the replay. It returns before touching the caption,
// although the second database is open and could have taken the row.
TEST_F(Replica, SinServidorNadaCambia)
{
    t.servidorTPV = nullptr;
    GrabaEnServerRemoto(t, lote({insercion(1, "A", 1)}));
    EXPECT_TRUE(t.LblMsj.isEmpty());
    EXPECT_TRUE(textos().isEmpty());
}

// ---- Central copy, printing and e-mail (no database) --------------------------------------------

using prueba::lista;

// One recorded call. Arguments are kept as text so that strings, numbers and flags fit one list
// and can be compared in a single expectation.
struct Llamada {
    QString rutina;
    QStringList args;
};

// Each routine set in SetUp is a lambda that appends to llamadas, so a test can check which steps
// ran, in what order and with what values, without a printer, a mail form on screen or a database.
class TrasGrabar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are globals that the mail test changes; they are saved here and put back in
        // TearDown so that the next test starts from the same values.
        auto_ = gModoAutoCptes;
        envio = gEnvioMailAutomatico;
        f.txtfields = CamposEncabezado();
        // A setting that is not in the table reads as one space, not as an empty string. Tests can
        // therefore tell an absent setting (" ") from one stored empty (""). The lambda looks the
        // table up at call time, so entries added later in a test count.
        t.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        t.cfgAux = [this](const QString &k) { return auxiliares.value(k, QStringLiteral(" ")); };
        t.servicios = &trasGrabar;
        prueba::TrasGrabarDePrueba &s = trasGrabar;
        s.generaAuxiliarComprobante = [this](const QString &tc, const QString &suc, const QString &nro,
                                             const QString &letra, const QString &comp, int lineas) {
            // The caption is recorded along with the arguments because it is shown during this
            // step and cleared by the end of the printing, when a test could no longer see it.
            llamadas.push_back({QStringLiteral("GeneraAuxiliarComprobante"),
                                {tc, suc, nro, letra, comp, QString::number(lineas), t.lblDetalle}});
            // Thrown after the call is recorded, so a failing step still appears in the list of
            // routines.
            if (fallaAuxiliar)
                throw ErrorVB(5, QStringLiteral("falla"), QStringLiteral("prueba"));
        };
        s.imprimirComprobante = [this](const QString &tc, const QString &id, const QString &comp,
                                       QStringList &l1, QStringList &l2) {
            // The two lists are joined at the moment of the call, which captures what the print
            // step received.
            llamadas.push_back(
                {QStringLiteral("ImprimirComprobante"), {tc, id, comp, l1.join(u','), l2.join(u',')}});
        };
        s.generaAuxiliarRecibo = [this](const QString &tc, const QString &suc, const QString &nro,
                                        const QString &letra, const QString &vacio, QStringList &l,
                                        int copias, int items, bool &fallo) {
            // Writes into the caller's list, which must already have an element 0. The word is a
            // marker: finding it among the arguments of the next print call proves that the same
            // list was handed on.
            l[0] = QStringLiteral("recibo");
            fallo = falloRecibo;
            llamadas.push_back(
                {QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza"),
                 {tc, suc, nro, letra, vacio, QString::number(copias), QString::number(items)}});
        };
        s.frmEnviar = &enviar;
        enviar.VerificaeMail = [this](const QString &cuenta, const QString &tc, QString &id, bool pantalla,
                                      bool forzar, const QString &fija) {
            // The flags are recorded as "0" or "1", at positions 3 (pantalla) and 4 (forzar) of
            // the arguments.
            llamadas.push_back({QStringLiteral("VerificaeMail"),
                                {cuenta, tc, id, QString::number(pantalla), QString::number(forzar), fija}});
        };
        t.FNTC = QStringLiteral("FC");
        t.LblDestinoDefault = QStringLiteral("Destino: Impresora");
    }
    void TearDown() override
    {
        gModoAutoCptes = auto_;
        gEnvioMailAutomatico = envio;
    }
    // Returns a reference so that tests can assign to the field. The name must be that of an
    // existing header field, because the index found goes straight into txtfields.
    QString &campo(const char *dataField)
    {
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    QStringList rutinas() const
    {
        QStringList r;
        for (const Llamada &l : llamadas)
            r << l.rutina;
        return r;
    }
    // The document comes as one id, 0003 + 00000045 + B, while its receipt comes in three parts:
    // 0002, 00000777 and X. The printing has to split the first and join the second.
    void imprimir()
    {
        ImprimirCpte(t, QStringLiteral("000300000045B"), QStringLiteral("0002"), QStringLiteral("00000777"),
                     QStringLiteral("X"));
    }

    EstadoVentas f;
    prueba::TrasGrabarDePrueba trasGrabar; // the routines after the commit, scripted
    EstadoTrasGrabar t;
    FrmEnviarDocumento enviar;
    QHash<QString, QString> ajustes, auxiliares;
    std::vector<Llamada> llamadas;
    bool fallaAuxiliar = false;
    bool falloRecibo = false;
    DialogosDePrueba dialogos;

private:
    bool auto_ = false;
    int envio = 0;
};

TEST_F(TrasGrabar, CopiaAlServidorCentral)
{
    int envios = 0;
    // Captured by reference, so changing these two between calls changes what the scripted routine
    // answers.
    bool enviado = true, errorEnBase = false;
    trasGrabar.enviaCpteServidorRemoto = [&](const QString &tc, const QString &id, bool &error) {
        ++envios;
        EXPECT_EQ(tc, QStringLiteral("NP"));
        EXPECT_EQ(id, QStringLiteral("000100000001X"));
        error = errorEnBase;
        return enviado;
    };
    const QString np = QStringLiteral("NP"), id = QStringLiteral("000100000001X");
    // Only an order note in the distribution-centre mode.
    t.FNTC = QStringLiteral("np");
    // Each of the two conditions is tried without the other: first an order note with the mode
    // off, then an invoice with the mode on. Neither reaches the sending routine.
    verificarEnvioRemoto(t, np, id);
    t.FNTC = QStringLiteral("FC");
    t.mSoloNotasPedidoCD = true;
    verificarEnvioRemoto(t, np, id);
    EXPECT_EQ(envios, 0);

    // Lower case on purpose: the document type is compared without regard to case, while the
    // routine still gets the "NP" passed as argument.
    t.FNTC = QStringLiteral("np");
    dialogos->responder(vbOK);
    verificarEnvioRemoto(t, np, id);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("Pedido enviado a servidor central."));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbInformation);

    // The user is told of a failure when the routine also reports an error in the database.
    enviado = false;
    errorEnBase = true;
    dialogos->responder(vbOK);
    verificarEnvioRemoto(t, np, id);
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[1].texto,
              QStringLiteral("No se pudo enviar el pedido al servidor central."));

    errorEnBase = false; // failed before reaching the database
    // Not sent and no database error gives no message, so the dialog count stays at 2; the count
    // of 3 sends shows that the routine was still called.
    verificarEnvioRemoto(t, np, id);
    EXPECT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(envios, 3);
}

TEST_F(TrasGrabar, ImprimeDocumentoYRecibo)
{
    t.TbarImp1 = 1;
    t.mImprimirRecibo = true;
    // Values that need adjusting before use: "2.5" lines become 2, "0" copies become 1 and an
    // empty item count becomes -1, as the recorded arguments below show.
    ajustes[QStringLiteral("LineasSeparacionCapitulos")] = QStringLiteral("2.5");
    ajustes[QStringLiteral("CobranzasCopiasPorPagina")] = QStringLiteral("0");
    ajustes[QStringLiteral("CobranzasItems")] = QString();
    imprimir();
    ASSERT_EQ(rutinas(),
              (QStringList{QStringLiteral("GeneraAuxiliarComprobante"), QStringLiteral("ImprimirComprobante"),
                           QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza"),
                           QStringLiteral("ImprimirComprobante")}));
    EXPECT_EQ(llamadas[0].args, lista({"FC", "0003", "00000045", "B", "0", "2", "Impresion de Comprobante"}));
    EXPECT_EQ(llamadas[1].args, lista({"FC", "000300000045B", "0", "", ""}));
    EXPECT_EQ(llamadas[2].args, lista({"CBCT", "0002", "00000777", "X", "", "1", "-1"}));
    // The receipt's list as its builder left it.
    EXPECT_EQ(llamadas[3].args, lista({"CBCT", "000200000777X", "0", "", "recibo"}));
    EXPECT_TRUE(t.lblDetalle.isEmpty());
}

// A receipt whose rows were left incomplete is not printed; the document before it is.
TEST_F(TrasGrabar, ReciboIncompletoNoSeImprime)
{
    t.TbarImp1 = 1;
    t.mImprimirRecibo = true;
    // The builder reports the failure through its reference argument, not by throwing, so the
    // printing has to look at the flag before it sends the receipt on.
    falloRecibo = true;
    imprimir();
    EXPECT_EQ(rutinas(),
              (QStringList{QStringLiteral("GeneraAuxiliarComprobante"), QStringLiteral("ImprimirComprobante"),
                           QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza")}));
    EXPECT_TRUE(t.lblDetalle.isEmpty());
}

// Three things can each hold back the document: a fiscal printer as destination, the print switch
// at 0, or electronic mode. Each is tried alone with the receipt asked for, so that the list shows
// the receipt going out regardless.
TEST_F(TrasGrabar, QueSeImprimeSegunDestinoInterruptorYModo)
{
    struct Caso {
        const char *destino;
        int interruptor;
        bool recibo;
        bool electronico;
        QStringList esperadas;
    };
    const QString aux = QStringLiteral("GeneraAuxiliarComprobante"),
                  imp = QStringLiteral("ImprimirComprobante"),
                  rec = QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza");
    const Caso casos[] = {
        {"destino: controlador fiscal: Epson", 1, true, false, {rec, imp}}, // the fiscal printer prints it
        {"Destino: Impresora", 0, true, false, {rec, imp}},                 // print switch off
        {"Destino: Impresora", 1, false, false, {aux, imp}},                // no receipt asked for
        {"Destino: Impresora", 1, true, true, {rec, imp}}, // electronic launch mode: only the receipt
    };
    for (const Caso &c : casos) {
        llamadas.clear();
        t.LblDestinoDefault = QString::fromUtf8(c.destino);
        t.TbarImp1 = c.interruptor;
        t.mImprimirRecibo = c.recibo;
        t.mModoFacturaElectronica = c.electronico;
        // Filled before each case so that the empty caption checked afterwards proves it was
        // cleared, even where the document itself is not printed.
        t.lblDetalle = QStringLiteral("antes");
        imprimir();
        EXPECT_EQ(rutinas(), c.esperadas) << c.destino << ' ' << c.interruptor;
        EXPECT_TRUE(t.lblDetalle.isEmpty());
    }
}

TEST_F(TrasGrabar, LineasDeSeparacionYPasoQueFalla)
{
    t.TbarImp1 = 1;
    // Anything that reads as zero (" ", "0", "abc") falls back to 3 lines. Other values are kept
    // as whole numbers, so "2.5" gives 2 and even -1 passes through unchanged.
    const std::pair<const char *, const char *> casos[] = {{" ", "3"},   {"0", "3"},   {"abc", "3"},
                                                           {"2.5", "2"}, {"-1", "-1"}, {"4", "4"}};
    for (const auto &[ajuste, lineas] : casos) {
        llamadas.clear();
        ajustes[QStringLiteral("LineasSeparacionCapitulos")] = QString::fromLatin1(ajuste);
        imprimir();
        ASSERT_FALSE(llamadas.empty());
        EXPECT_EQ(llamadas[0].args[5], QString::fromLatin1(lineas)) << ajuste;
    }
    // A failing step is passed over: the print driver still runs.
    llamadas.clear();
    // The builder now throws. The error must not leave the printing, and the caption must be
    // cleared on this path as well.
    fallaAuxiliar = true;
    imprimir();
    EXPECT_EQ(rutinas(), (QStringList{QStringLiteral("GeneraAuxiliarComprobante"),
                                      QStringLiteral("ImprimirComprobante")}));
    EXPECT_TRUE(t.lblDetalle.isEmpty());
}

TEST_F(TrasGrabar, DireccionFija)
{
    const std::pair<const char *, const char *> casos[] = {
        {"a@b.c", ""}, {"ventas.cliente", ""}, {"ab@c.d", "ab@c.d"}, {"   ", "   "},
        {"", ""},      {" a@bc ", " a@bc "},
    };
    for (const auto &[solicitante, fija] : casos)
        EXPECT_EQ(DireccionFijaMail(QString::fromUtf8(solicitante)), QString::fromUtf8(fija)) << solicitante;
}

TEST_F(TrasGrabar, EntregaAlFormularioDeCorreo)
{
    campo("SUCURSAL") = QStringLiteral("0001");
    campo("NUMERO") = QStringLiteral("00000010");
    // The trailing space must disappear from the id, giving 000100000010A, whereas the leading
    // space of the account below must survive into the call.
    campo("LETRA") = QStringLiteral("A ");
    campo("CUENTA") = QStringLiteral(" 1001");
    campo("SOLICITANTE") = QStringLiteral("compras@cliente.com");
    campo("FECHA") = QStringLiteral("15/11/2025");
    // Set to the opposite of what the switched-off call could be taken to leave by default, so
    // that an unwanted change to the form would show.
    enviar.ChkAutomatico = 1;
    enviar.MostrarAntes = false;
    const DocumentoMail documento{campo("SUCURSAL"), campo("NUMERO"),      campo("LETRA"),
                                  campo("CUENTA"),   campo("SOLICITANTE"), campo("FECHA")};

    // The switch off: the form is not touched and the call is not forced.
    VerificaMail(t, documento);
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0].args, lista({" 1001", "FC", "000100000010A", "0", "0", "compras@cliente.com"}));
    EXPECT_EQ(enviar.ChkAutomatico, 1);
    EXPECT_FALSE(enviar.MostrarAntes);

    // Pressed: forced; the automatic box follows the automatic state.
    t.TbarImp5 = 1;
    // With 2 the automatic box is cleared and the message is shown first; with 1 it is the other
    // way round. Both values are run on the same form, so the second call must undo what the first
    // one set.
    gEnvioMailAutomatico = 2;
    VerificaMail(t, documento);
    EXPECT_EQ(llamadas[1].args[4], QStringLiteral("1"));
    EXPECT_EQ(enviar.ChkAutomatico, 0);
    EXPECT_TRUE(enviar.MostrarAntes);
    gEnvioMailAutomatico = 1;
    VerificaMail(t, documento);
    EXPECT_EQ(enviar.ChkAutomatico, 1);
    EXPECT_FALSE(enviar.MostrarAntes);
    // The subject is still empty because gModoAutoCptes has been false up to here.
    EXPECT_TRUE(enviar.txtAsunto.isEmpty());

    // "AUTOCptes": subject and text of the settings with the period of the document's date.
    gModoAutoCptes = true;
    ajustes[QStringLiteral("TP_V_factAutomatica_txtAsunto")] = QStringLiteral("Cuota <periodo> de <PERIODO>");
    // The same key is put in both tables: the subject is read from the main settings but the
    // message from the auxiliary ones, so this text must not turn up.
    ajustes[QStringLiteral("TP_V_factAutomatica_txtmensaje")] = QStringLiteral("no se usa");
    auxiliares[QStringLiteral("TP_V_factAutomatica_txtmensaje")] = QStringLiteral("Adjuntamos la cuota");
    VerificaMail(t, documento);
    EXPECT_EQ(enviar.txtAsunto, QStringLiteral("Cuota 11-2025 de 11-2025"));
    EXPECT_EQ(enviar.txtMensaje, QStringLiteral("Adjuntamos la cuota"));
    // The date is read day first and the month loses its leading zero: 01/03/2024 gives 3-2024,
    // not 03-2024 or 1-2024.
    EXPECT_EQ(ReemplazaPeriodo(QStringLiteral("<PERIODO>"), QStringLiteral("01/03/2024")),
              QStringLiteral("3-2024"));
}

} // namespace
