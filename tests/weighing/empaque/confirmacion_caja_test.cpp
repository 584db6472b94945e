// "Confirma Pesada" on both engines: a new box numbered under the run's lock and its label, the checks
// that refuse one, a chosen box changed, a failing insert rolled back before it is told, two stations
// on one run, a press while one runs; the marks of a packed piece and the romaneo key.
#include "weighing/empaque/confirmacion_caja.h"

#include "platform/ui/botones_vb.h"
#include "support/hijo_prueba.h"
#include "util/scripts.h"
#include "weighing/empaque/captura_empaque.h"
#include "weighing/empaque/estacion_empaque.h"

#include <gtest/gtest.h>

namespace {

using namespace Empaque;

// Presses "Confirma Pesada" on a station object and compares what the press left in the box table,
// the grid, the dialogs and the captured label. A test loads a run with enRun, types a box with
// tipear and calls CmdAgregar_Click; where a message is expected, its answer is queued first. The
// station keeps its state between presses, so later steps of a test build on earlier ones. The
// Marcas tests do without the station: they call the marking functions on rows they insert and
// read the columns that tie a piece to its run.
class Confirmacion_ : public prueba::ConEmpaqueImpreso {
protected:
    void SetUp() override
    {
        ConEmpaqueImpreso::SetUp();
        articulo(QStringLiteral("A12"), QStringLiteral("BIFE ANCHO"));
        prepara(e);
        e.Form_Load({});
        // Printer on and preview off, so a label is captured as "impresora" unless a test switches
        // the preview on.
        e.vista.chkPantalla = false;
        e.vista.ChkImprimir = true;
    }
    // The run's boxes loaded and a box typed: product, pieces and weight.
    void enRun(int run)
    {
        // cargaTropa takes no argument, so the run number has to be in its field before the call.
        e.campo(Campo::IdPreparacion).Text = QString::number(run);
        e.cargaTropa();
    }
    // The three values stay text as an operator would type them; reading "23,45" or refusing "dos"
    // is left to CmdAgregar_Click.
    void tipear(const QString &producto, const QString &piezas, const QString &kilos)
    {
        e.campo(Campo::Categoria).Text = producto;
        e.campo(Campo::Piezas).Text = piezas;
        e.campo(Campo::Kilos).Text = kilos;
    }
    int cajas(int run)
    {
        return cuenta(
            QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = %1").arg(run));
    }
    // With no such box, value(0) gives an empty hash, so callers test isEmpty() before trusting
    // the columns.
    QHash<QString, Valor> cajaDe(int run, int secuencia)
    {
        return filas(QStringLiteral(
                         "SELECT * FROM V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = %1 AND SECUENCIA = %2")
                         .arg(run)
                         .arg(secuencia))
            .value(0);
    }
    // Looks up by ID and not by sequence, to tell the changed box from its neighbour in the same
    // run.
    double kg(int id)
    {
        return filas(QStringLiteral("SELECT KG FROM V_MV_TROPA_EMPAQUE WHERE ID = %1").arg(id))
            .value(0)
            .value(QStringLiteral("KG"))
            .CDbl();
    }

    EstacionEmpaque e;
};

TEST_F(Confirmacion_, UnaCajaNuevaTomaLaSecuenciaSiguienteYSuEtiqueta)
{
    caja(9, 1, QStringLiteral("A12"), 10);
    // The gap at 2 is deliberate: the next box must be 4, one above the highest, where counting
    // the rows would give 3 and repeat a number.
    caja(9, 3, QStringLiteral("A12"), 11);
    enRun(9);
    const int filasAntes = e.MSFlexGrid5.Rows();
    e.vista.lbltropa = QStringLiteral("41");
    e.vista.lblplanilla = QStringLiteral("7");
    e.ClaveRomaneoPieza = 1234;
    e.vista.CHKCONGELADO = e.vista.CHKALVACIO = true;
    tipear(QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("23,45"));
    e.CmdAgregar_Click();

    auto f = cajaDe(9, 4);
    ASSERT_FALSE(f.isEmpty());
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("KG")).CDbl(), 23.45);
    EXPECT_EQ(f.value(QStringLiteral("IDARTICULO")).texto(),
              ToziJix2::CodigoFormateado(QStringLiteral("A12"), 25));
    EXPECT_EQ(f.value(QStringLiteral("IDPLANILLA")).CLng(), 7);
    EXPECT_EQ(f.value(QStringLiteral("IDTROPA")).CLng(), 41);
    EXPECT_EQ(f.value(QStringLiteral("ORDEN")).CLng(), 0);
    EXPECT_EQ(f.value(QStringLiteral("CLAVEROMANEO")).CLng(), 1234);
    EXPECT_EQ(f.value(QStringLiteral("BULTOS")).CLng(), 4);
    EXPECT_EQ(f.value(QStringLiteral("CONGELADO")).CLng(), 1);
    EXPECT_EQ(f.value(QStringLiteral("ALVACIO")).CLng(), 1);
    EXPECT_EQ(f.value(QStringLiteral("FECHAELABORACION")).CDate().date(), ModGlobal::FechaServidor().date());
    EXPECT_FALSE(f.value(QStringLiteral("FECHAALTA")).esNull());
    // The quote inside the user name must reach the session context intact.
    EXPECT_EQ(uno(QStringLiteral("SELECT SESSION_CONTEXT(N'usuario_logueado')")), QStringLiteral("EMPAQ'1"));
    // Level 0 means the press left no transaction open, and so no lock on the run held by one.
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);

    // Appended and highlighted, the label printed, the weight field ready for the next one.
    GrillaFlex &g = e.MSFlexGrid5;
    ASSERT_EQ(g.Rows(), filasAntes + 1);
    // The grid keeps an empty row at the bottom, so the new box is the last but one.
    const int r = g.Rows() - 2;
    EXPECT_EQ(g.TextMatrix(r, ColCajas::Sec), QStringLiteral("4"));
    EXPECT_EQ(g.TextMatrix(r, ColCajas::Id), f.value(QStringLiteral("ID")).texto());
    g.setRow(r);
    // CellBackColor reads the current cell, so row and column are set first.
    g.setCol(ColCajas::Sec);
    EXPECT_EQ(g.CellBackColor(), ColorResaltada);
    // The box just stored took 4, so the field already offers 5.
    EXPECT_EQ(e.campo(Campo::Secuencia).Text, QStringLiteral("5"));
    EXPECT_TRUE(e.campo(Campo::Kilos).Text.isEmpty());
    EXPECT_EQ(e.vista.foco, e.campo(Campo::Kilos).DataField);
    ASSERT_EQ(captura->textos.size(), 1);
    EXPECT_EQ(captura->destinos, QStringList{QStringLiteral("impresora")});
    const QString &t = captura->textos[0];
    EXPECT_TRUE(t.contains(QStringLiteral("BIFE ANCHO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kilos: 23,45"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Caja: 4"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("CONGELADO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ENVASADO AL VACIO"))) << t.toStdString();

    // Without a piece in hand (secondary packing): sheet and troop 0, neither mark on the label.
    e.vista.lbltropa.clear();
    e.vista.lblplanilla.clear();
    // These members keep the first box's values until they are reset; without this the second box
    // would carry key 1234 again.
    e.ClaveRomaneoPieza = 0;
    e.vista.CHKCONGELADO = e.vista.CHKALVACIO = false;
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("5"));
    e.CmdAgregar_Click();
    // Sequence 5 follows the 4 stored above.
    f = cajaDe(9, 5);
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(f.value(QStringLiteral("IDPLANILLA")).CLng(), 0);
    EXPECT_EQ(f.value(QStringLiteral("IDTROPA")).CLng(), 0);
    EXPECT_EQ(f.value(QStringLiteral("CLAVEROMANEO")).CLng(), 0);
    ASSERT_EQ(captura->textos.size(), 2);
    EXPECT_FALSE(captura->textos[1].contains(QStringLiteral("CONGELADO")));
}

TEST_F(Confirmacion_, LosControlesRechazanSinEscribir)
{
    enRun(9);
    const QString articulo = QStringLiteral("Debe informar el articulo!");
    const QString noExiste = QStringLiteral("El articulo informado no existe!");
    // Also expected for pieces that are numeric but not a plain positive whole number: "2,5",
    // "-1", "1e3", and 99999999999, which does not fit 32 bits.
    const QString piezas = QStringLiteral("Debe informar la cantidad de piezas para la caja!");
    // Numbers too large for a double, such as 1e400, count as too heavy and not as unreadable.
    const QString mayor = QStringLiteral("El kilaje ingresado es mayor al maximo permitido!");
    // An empty weight gets this message too, as does -1e400; 4,99 falls just under the limit of 5.
    const QString menor = QStringLiteral("El kilaje ingresado es menor al minimo permitido!");
    // "nan" and "inf" belong here although many number parsers accept them, and so do a second
    // decimal mark and an embedded null character.
    const QString noNumero = QStringLiteral("El kilaje ingresado no es un numero valido!");
    // Each row spoils one field and keeps the others good (A12, 4 pieces, 20 kg), so the message
    // can come from one check alone. The mensaje member is a reference to the strings above, which
    // must outlive the table.
    const struct Caso {
        QString producto, piezas, kilos;
        const QString &mensaje;
        int icono;
    } casos[] = {
        {QStringLiteral(" "), QStringLiteral("4"), QStringLiteral("20"), articulo, vbInformation},
        {QStringLiteral("NOEXISTE"), QStringLiteral("4"), QStringLiteral("20"), noExiste, vbInformation},
        {QString(300, u'A'), QStringLiteral("4"), QStringLiteral("20"), noExiste, vbInformation},
        {QStringLiteral("A12'; DELETE FROM V_MV_TROPA_EMPAQUE --"), QStringLiteral("4"), QStringLiteral("20"),
         noExiste, vbInformation},
        {QStringLiteral("A12") + QChar(0), QStringLiteral("4"), QStringLiteral("20"), noExiste,
         vbInformation},
        {QStringLiteral("A12"), QStringLiteral("0"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("2,5"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("-1"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("dos"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("1e3"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("99999999999"), QStringLiteral("20"), piezas, vbInformation},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("700"), mayor, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("4,99"), menor, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QString(), menor, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("1e400"), mayor, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("-1e400"), menor, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("99999999999999999999"), mayor,
         vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("veinte"), noNumero, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("115,5,5"), noNumero, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("12") + QChar(0) + QStringLiteral(" 5"),
         noNumero, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("nan"), noNumero, vbCritical},
        {QStringLiteral("A12"), QStringLiteral("4"), QStringLiteral("inf"), noNumero, vbCritical},
    };
    for (const Caso &c : casos) {
        // Percent-encoded and cut to 20 characters because some rows hold a null character or 300
        // letters, which would garble the trace.
        SCOPED_TRACE((c.producto.left(20) + u'|' + c.piezas + u'|' + c.kilos)
                         .toUtf8()
                         .toPercentEncoding()
                         .toStdString());
        tipear(c.producto, c.piezas, c.kilos);
        // The answer must be queued before the press, since the message opens inside it.
        dialogos->responder(vbOK);
        e.CmdAgregar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, c.mensaje);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(dialogos->ultimo().icono, c.icono);
    }
    // Counted after the whole table, so it also shows that the product text holding a DELETE was
    // treated as data and that no row stored a box on the way.
    EXPECT_EQ(cajas(9), 0);
    EXPECT_TRUE(captura->textos.isEmpty());
    // Both limits are accepted; the point reads as the decimal mark too.
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("5"));
    // 5 and 600 are the inclusive ends: 4,99 was refused above and 5 passes.
    e.CmdAgregar_Click();
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("600.0"));
    e.CmdAgregar_Click();
    EXPECT_EQ(cajas(9), 2);
}

TEST_F(Confirmacion_, LaCajaElegidaCambiaSoloSusKilosYPiezas)
{
    const int elegida = caja(9, 1, QStringLiteral("A12"), 10);
    const int otra = caja(9, 2, QStringLiteral("A12"), 11);
    enRun(9);
    GrillaFlex &g = e.MSFlexGrid5;
    const int filas = g.Rows();
    // Row 0 is the header, so row 1 is the first box, the one whose ID is in elegida.
    g.setRow(1);
    // The flag together with a current row that holds a box makes the press a change instead of an
    // insert.
    e.FilaSeleccionada = true;
    tipear(QStringLiteral("A12"), QStringLiteral("2"), QStringLiteral("31,5"));
    e.CmdAgregar_Click();
    EXPECT_DOUBLE_EQ(kg(elegida), 31.5);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT BULTOS FROM V_MV_TROPA_EMPAQUE WHERE ID = %1").arg(elegida)), 2);
    EXPECT_DOUBLE_EQ(kg(otra), 11);
    // The neighbour keeps the 3 pieces it was created with.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT BULTOS FROM V_MV_TROPA_EMPAQUE WHERE ID = %1").arg(otra)), 3);
    EXPECT_EQ(g.Rows(), filas);
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Kg), QStringLiteral("31,5"));
    EXPECT_EQ(g.TextMatrix(1, ColCajas::Bultos), QStringLiteral("2"));
    // The flag survives the press, which matters for the next step: the empty row, and not a
    // cleared flag, must then lead to a new box.
    EXPECT_TRUE(e.FilaSeleccionada);
    ASSERT_EQ(captura->textos.size(), 1);
    EXPECT_TRUE(captura->textos[0].contains(QStringLiteral("Kilos: 31,5")))
        << captura->textos[0].toStdString();

    // The empty row below the boxes: a new box.
    g.setRow(g.Rows() - 1);
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("12"));
    e.CmdAgregar_Click();
    EXPECT_EQ(cajas(9), 3);
    // Boxes 1 and 2 exist, so the new one is 3.
    EXPECT_FALSE(cajaDe(9, 3).isEmpty());
}

TEST_F(Confirmacion_, UnaInsercionQueFallaSeDeshaceAntesDeAvisar)
{
    caja(8, 1, QStringLiteral("A12"), 10);
    // Run 8 already holds an A12 box, so with this index a second A12 fails in run 9 as well. That
    // makes the insert itself fail after the checks have passed.
    sql("CREATE UNIQUE INDEX UX_PRUEBA_ARTICULO ON V_MV_TROPA_EMPAQUE (IDARTICULO)");
    enRun(9);
    const int filas = e.MSFlexGrid5.Rows();
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    // Kept as a reference because the pointer is moved into Dialogos on the next line.
    prueba::DialogosConAccion &d = *guion;
    auto previo = Dialogos::instalar(std::move(guion));
    int nivelAlAvisar = -1;
    // Reads the transaction level at the moment the message opens. A level above 0 would mean the
    // run stays locked for as long as the operator leaves the message up. The starting -1 tells a
    // hook that did not run from a level of 0.
    d.antesDeCaja(1, [&] { nivelAlAvisar = db->gCnn().nivelTransaccion(); });
    d.responder(vbOK);
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("12"));
    e.CmdAgregar_Click();
    // Copied before the earlier dialogs go back in, because d may no longer exist once its script
    // is replaced.
    const DialogoVisto aviso = d.ultimo();
    const int vistos = int(d.vistos().size());
    Dialogos::instalar(std::move(previo));

    EXPECT_EQ(vistos, 1);
    EXPECT_FALSE(aviso.texto.trimmed().isEmpty());
    EXPECT_EQ(nivelAlAvisar, 0);
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);
    EXPECT_EQ(cajas(9), 0);
    // The grid must not show a box the database refused.
    EXPECT_EQ(e.MSFlexGrid5.Rows(), filas);
    EXPECT_TRUE(captura->textos.isEmpty());
}

// A second press while the first one's label is on the screen does nothing.
TEST_F(Confirmacion_, UnaConfirmacionEnCursoNoSeRepite)
{
    enRun(9);
    e.vista.chkPantalla = true;
    // Runs inside the first press, while its preview is open. If the second press were accepted,
    // it would store box 2 and open a preview of its own.
    captura->alPrevisualizar = [&] { e.CmdAgregar_Click(); };
    tipear(QStringLiteral("A12"), QStringLiteral("1"), QStringLiteral("12"));
    e.CmdAgregar_Click();
    captura->alPrevisualizar = {};
    EXPECT_EQ(cajas(9), 1);
    EXPECT_EQ(captura->destinos, QStringList{QStringLiteral("pantalla")});
}

// Another station confirms a box of the same run while this one holds the run: it waits, then takes
// the next sequence.
TEST_F(Confirmacion_, DosEstacionesEnUnaCorridaTomanDosSecuencias)
{
    {
        ADODB::Transaccion tx(db->gCnn());
        // Lock first, then insert box 1 without committing: the other station must not be able to
        // number its box from a state that leaves box 1 out.
        db->gCnn().bloquearClave(ClaveRun(9));
        caja(9, 1, QStringLiteral("A12"), 10);
        prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("caja"), QStringLiteral("9")},
                                     QStringLiteral("kd_hijo_empaque"));
        // Proves the child is really waiting on the lock; without this it might start after the
        // commit and the test would pass with no contention.
        ASSERT_TRUE(otro.esperarBloqueado());
        // Ends the wait. It has to come before terminar, which would otherwise wait for a child
        // that cannot go on.
        tx.commit();
        const QStringList lineas = otro.terminar();
        EXPECT_TRUE(lineas.contains(QStringLiteral("grabada 2"))) << lineas.join(u'\n').toStdString();
    }
    // Distinct values are counted, so two boxes that shared a sequence would give 1.
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(DISTINCT SECUENCIA) FROM V_MV_TROPA_EMPAQUE WHERE IDPREPARACION = 9")),
              2);
}

// A template that cannot be read: the runner's message names the file; the box stays stored.
TEST_F(Confirmacion_, SinPlantillaLaCajaQuedaGrabada)
{
    articulo(QStringLiteral("COT"), QStringLiteral("COSTILLAR"));
    // For ovine the product code becomes part of the template name, and the report folder has a
    // file for COD but none for COT.
    e.EsOvino = true;
    enRun(9);
    tipear(QStringLiteral("COT"), QStringLiteral("1"), QStringLiteral("12"));
    dialogos->responder(vbAbort);
    e.CmdAgregar_Click();
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("V_MV_ETIQUETA_EMPAQUESEC_COT.RPT")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    // The box is stored before the label is attempted, so a failed label does not undo it.
    EXPECT_EQ(cajas(9), 1);
    EXPECT_EQ(e.CodigoCorte, QStringLiteral("COT"));
}

// ---- The marks of the troop stock ---------------------------------------------------------------

class Marcas : public prueba::ConEmpaque {
protected:
    // An empty run stores NULL in NroRemito, a free piece; any other text makes it belong to that
    // run. The ID returned is the highest one, so it is the row just inserted as long as IDs grow.
    int media(const QString &run, int secuencia = 1)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, lado, "
                "NroRemito) VALUES (7, 41, 'CO', ?, 20, 'D', ?)"),
            {Valor(secuencia), run.isEmpty() ? Valor::Null() : Valor(run)});
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_STOCK"));
    }
    QHash<QString, Valor> stock(int id)
    {
        return filas(QStringLiteral(
                         "SELECT NROREMITO, TC, KGCUARTEOINGRESO FROM V_MV_TROPA_STOCK WHERE ID = %1")
                         .arg(id))
            .value(0);
    }
};

TEST_F(Marcas, MarcaTropaStockTomaSoloPiezasLibresODeLaCorrida)
{
    // Three sequences of the same troop and sheet: one free, one already in run 9 and one in run
    // 17.
    const int libre = media({}, 1), propia = media(QStringLiteral("9"), 2),
              ajena = media(QStringLiteral("17"), 3);
    // The run is stored trimmed, " 9 " as "9", and the weight is read with a decimal comma, "18,5"
    // as 18.5.
    EXPECT_TRUE(MarcaTropaStock({libre, true, QStringLiteral(" 9 "), QStringLiteral("18,5")}));
    auto f = stock(libre);
    EXPECT_EQ(f.value(QStringLiteral("NROREMITO")).texto(), QStringLiteral("9"));
    EXPECT_EQ(f.value(QStringLiteral("TC")).texto(), QStringLiteral("EMP"));
    EXPECT_DOUBLE_EQ(f.value(QStringLiteral("KGCUARTEOINGRESO")).CDbl(), 18.5);
    // Marking again within the same run is allowed and replaces the weight.
    EXPECT_TRUE(MarcaTropaStock({propia, true, QStringLiteral("9"), QStringLiteral("19")}));
    EXPECT_DOUBLE_EQ(stock(propia).value(QStringLiteral("KGCUARTEOINGRESO")).CDbl(), 19);

    dialogos->responder(vbOK);
    // The refusal names the run that owns the piece, 17, and leaves both its run and its null TC
    // as they were.
    EXPECT_FALSE(MarcaTropaStock({ajena, true, QStringLiteral("9"), QStringLiteral("19")}));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("ESTA PIEZA FUE PROCESADA 17"));
    EXPECT_EQ(stock(ajena).value(QStringLiteral("NROREMITO")).texto(), QStringLiteral("17"));
    EXPECT_TRUE(stock(ajena).value(QStringLiteral("TC")).esNull());
    EXPECT_EQ(db->gCnn().nivelTransaccion(), 0);

    // A quartered piece in the other runs; no piece: nothing runs.
    const int pieza = cuarteo();
    // With false as the second value the mark goes to the quartered pieces' table, where the run
    // is kept in IDCOMPROBANTE and the weight in KG.
    EXPECT_TRUE(MarcaTropaStock({pieza, false, QStringLiteral("9"), QStringLiteral("28")}));
    const auto c =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, TC, KG FROM V_MV_TROPA_CUARTEODESP WHERE ID = %1")
                  .arg(pieza))
            .value(0);
    EXPECT_EQ(c.value(QStringLiteral("IDCOMPROBANTE")).texto(), QStringLiteral("9"));
    EXPECT_EQ(c.value(QStringLiteral("TC")).texto(), QStringLiteral("EMP"));
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("KG")).CDbl(), 28);
    int sentencias = 0;
    // Counting statements shows that piece 0 is turned away before the database is touched, which
    // an unchanged table alone could not prove.
    db->gCnn().observarSentencias([&](const QString &, const QList<QVariant> &) { ++sentencias; });
    EXPECT_FALSE(MarcaTropaStock({0, true, QStringLiteral("9"), QStringLiteral("19")}));
    // Removed at once because the observer holds a reference to a local variable.
    db->gCnn().observarSentencias({});
    EXPECT_EQ(sentencias, 0);
}

TEST_F(Marcas, LaClaveDeRomaneoYLaMarcaPorSusDatos)
{
    sql("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, Categoria) VALUES "
        "(7, 41, 1, 3, 100, 101, 'CO')");
    const QString id = uno(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO"));
    // The key is the side letter followed by the ID of the romaneo row, so row 1, side D, would
    // give "D1".
    EXPECT_EQ(obtieneClaveRomaneo(41, 7, 3, QStringLiteral("D")), QStringLiteral("D") + id);
    // Sequence 4 has no romaneo row, so the key is empty and not a bare "D".
    EXPECT_EQ(obtieneClaveRomaneo(41, 7, 4, QStringLiteral("D")), QString());

    // Sequence 3, to agree with the romaneo row; media itself fills in troop 41, sheet 7, category
    // CO and side D.
    const int m = media({}, 3);
    // The piece is found by category, side, sequence, troop and sheet, without its ID, and the
    // romaneo key is stored where MarcaTropaStock puts the run.
    EXPECT_TRUE(MarcaCuarteoDesposte({QStringLiteral("D") + id, QStringLiteral("41"), QStringLiteral("7"),
                                      QStringLiteral("CO"), QStringLiteral("D"), QStringLiteral("3")}));
    EXPECT_EQ(stock(m).value(QStringLiteral("NROREMITO")).texto(), QStringLiteral("D") + id);
    EXPECT_EQ(stock(m).value(QStringLiteral("TC")).texto(), QStringLiteral("EMP"));
}

} // namespace
