// Received vouchers into credit notes and work-order work into invoices, on the engine of this run:
// the voucher lines of the ticked dates and their marking at save, the tasks and orders loaded for
// a customer, their stamps and links at save, and the task choice of a picked order.
#include "sales/lineas/bonos_recepcionados.h"
#include "sales/lineas/tareas_ot.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/formulario/documento_venta_armado.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Ventas;
namespace O = ColOtroConcepto;

// The other-concept lines of the grid as the save's document holds them.
QList<ConceptoVenta> conceptos(GrillaFlex &otros)
{
    // Goes through the real assembly of the document, so the statement builders get lines of the
    // same shape as in a save. The tasks and articles grids have their columns but no lines, which
    // leaves `otros` as the only source of content.
    EstadoVentas f;
    GrillaFlex tareas, articulos;
    tareas.setCols(ColTarea::Columnas);
    articulos.setCols(ColArticulo::Columnas);
    clsTotales t;
    return armaDocumentoVenta(f, EstadoCabecera{}, tareas, articulos, otros, t).otrosConceptos;
}

// The other-concepts grid of a blank document: its header row and the empty entry row.
void otrosConceptosEnBlanco(GrillaFlex &g)
{
    // One row first, to drop the lines of an earlier case, then the entry row, which comes back
    // empty.
    g.setRows(1);
    g.setCols(O::Columnas);
    g.setRows(2);
}

TEST(BonosRecepcionados, ImporteSinIva)
{
    // Conditions "2" and "6" divide by both rates together: 121 / 1.315 is 92.0152 and 131.5 /
    // 1.315 is 100. Condition "1" uses the first rate only, 121 / 1.21 = 100. In the last row both
    // rates are 0, so the amount stays whole.
    const struct {
        double S;
        const char *condicion;
        double piva, pivarec, N;
    } casos[] = {
        {121, "1", 21, 10.5, 100},
        {121, " 2 ", 21, 10.5, 92.0152},
        {131.5, "6", 21, 10.5, 100},
        {121, "5", 0, 0, 121},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        EXPECT_EQ(ImporteBonosSinIva(Moneda::desdeDouble(c.S), QLatin1String(c.condicion), c.piva, c.pivarec),
                  Moneda::desdeDouble(c.N));
    }
}

TEST(BonosRecepcionados, ClaveCargadaEnCualquierFila)
{
    GrillaFlex g;
    otrosConceptosEnBlanco(g);
    // Row 0 is used on purpose: the search covers it as well. Case and outer blanks are ignored,
    // but the key has to match whole, so "AB" does not find "abc".
    g.setTextMatrix(0, O::Libre, QStringLiteral("abc"));
    EXPECT_TRUE(IdBonoCargado(g, QStringLiteral(" ABC ")));
    EXPECT_FALSE(IdBonoCargado(g, QStringLiteral("AB")));
    g.setTextMatrix(0, O::Libre, QString());
    g.setTextMatrix(1, O::Libre, QStringLiteral("  7|09/03/2026"));
    EXPECT_TRUE(IdBonoCargado(g, QStringLiteral("7|09/03/2026")));
}

class BonosEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        // The base class goes first: the inserts below need the `db` it sets up.
        prueba::ConEsquema::SetUp();
        // Chequebooks 1 and 2 credit 4.1.1, chequebook 3 credits 4.1.2; vouchers of 100 and 50.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTACREDITO, Unitario) VALUES "
                                "('B', 1, '4.1.1', 100), ('B', 2, '4.1.1', 50), ('B', 3, '4.1.2', 50)"));
        // Five vouchers, read back later in this order by ID. Two of chequebook 1 on the 8th add
        // up to 200, chequebooks 2 and 3 have one of 50 each on the 9th, and the last one already
        // carries a credit note, so it must be neither loaded nor marked again.
        voucher(1, "08/03/2026", "NULL");
        voucher(1, "08/03/2026", "NULL");
        voucher(2, "09/03/2026", "''");
        voucher(3, "09/03/2026", "NULL");
        voucher(1, "09/03/2026", "'000100000001B'");
    }
    // `idnc` goes into the statement as written, so the caller passes NULL or a text with its own
    // quotes. That is how the tests get both a null and an empty note.
    void voucher(int bono, const char *fecha, const char *idnc)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, FECHARECEPCION, IDNC) "
                                "VALUES ('B', %1, '%2', %3)")
                     .arg(bono)
                     .arg(QLatin1String(fecha), QLatin1String(idnc)));
    }
};

TEST_F(BonosEnBase, LineasDeLasFechasTildadas)
{
    GrillaFlex g;
    otrosConceptosEnBlanco(g);
    EntornoBonosNC e{g};
    e.condicionIva = QStringLiteral("5");
    QStringList validadas;
    // Takes the place of the form's check of an amount. The loader has to make the line the
    // current row before it calls, and the double writes the amount into the cell itself.
    e.ValidaImporte = [&](int fila, const QString &importe) {
        EXPECT_EQ(g.Row(), fila);
        validadas << QStringLiteral("%1 %2").arg(fila).arg(importe);
        g.setTextMatrix(fila, O::Importe, importe);
    };
    CargaLineasBonos(e, {QStringLiteral("08/03/2026"), QStringLiteral("09/03/2026")});
    // Header, three lines and a new empty entry row. ASSERT, because the checks below read these
    // rows.
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(validadas,
              (QStringList{QStringLiteral("1 200"), QStringLiteral("2 50"), QStringLiteral("3 50")}));
    // Vouchers are grouped by account and date: account 4.1.1 gives one line for each date. The
    // key is the chequebook, a bar and the date.
    const struct {
        int fila;
        const char *detalle, *cuenta, *tipo, *clave;
    } lineas[] = {
        {1, "Bonos Recepcionados para la Cuenta 4.1.1 en la Fecha: 08/03/2026", "4.1.1", "B", "1|08/03/2026"},
        // Settled by an empty IDNC as much as by a null one.
        {2, "Bonos Recepcionados para la Cuenta 4.1.1 en la Fecha: 09/03/2026", "4.1.1", "B", "2|09/03/2026"},
        {3, "Bonos Recepcionados para la Cuenta 4.1.2 en la Fecha: 09/03/2026", "4.1.2", "B", "3|09/03/2026"},
    };
    for (const auto &l : lineas) {
        SCOPED_TRACE(l.fila);
        EXPECT_EQ(g.TextMatrix(l.fila, O::Detalle), QLatin1String(l.detalle));
        EXPECT_EQ(g.TextMatrix(l.fila, O::Cuenta), QLatin1String(l.cuenta));
        EXPECT_EQ(g.TextMatrix(l.fila, O::Clase), QLatin1String(l.tipo));
        EXPECT_EQ(g.TextMatrix(l.fila, O::Libre), QLatin1String(l.clave));
    }
    for (int c = 0; c < O::Columnas; ++c)
        EXPECT_TRUE(g.TextMatrix(4, c).isEmpty()) << c;
}

TEST_F(BonosEnBase, MarcaSoloLosBonosSinNotaDeSuCuentaYFecha)
{
    GrillaFlex g;
    otrosConceptosEnBlanco(g);
    g.setRows(5);
    g.setTextMatrix(1, O::Detalle,
                    QStringLiteral("Bonos Recepcionados para la Cuenta 4.1.1 en la Fecha: 09/03/2026"));
    g.setTextMatrix(1, O::Cuenta, QStringLiteral("4.1.1"));
    g.setTextMatrix(1, O::Libre, QStringLiteral("2|09/03/2026"));
    // A line typed by the operator, and a voucher line without its description: no statement.
    g.setTextMatrix(2, O::Detalle, QStringLiteral("Flete"));
    g.setTextMatrix(2, O::Cuenta, QStringLiteral("4.1.2"));
    g.setTextMatrix(3, O::Cuenta, QStringLiteral("4.1.1"));
    g.setTextMatrix(3, O::Libre, QStringLiteral("1|08/03/2026"));
    // The note's number has a quote inside, so the statement works only if the value gets through
    // as data; the rows read back below must show it unchanged.
    const ADODB::Guion guion = ActualizaBonosNC(conceptos(g), QStringLiteral("0001000'0045B"));
    ASSERT_EQ(guion.size(), 1);
    EXPECT_TRUE(guion[0].texto.startsWith(QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC =")));
    db->gCnn().Execute(guion);
    const auto fila =
        filas(QStringLiteral("SELECT IDBONO, FECHARECEPCION, IDNC FROM V_MV_BONOS_DETALLE ORDER BY ID"));
    ASSERT_EQ(fila.size(), 5);
    // Only the third voucher is marked. The first two share its account but not its date, the
    // fourth its date but not its account, and the fifth matches on both but keeps the note it
    // had.
    const char *esperados[] = {"", "", "0001000'0045B", "", "000100000001B"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fila[i].value(QStringLiteral("IDNC")).textoNoNulo(), QLatin1String(esperados[i])) << i;
}

// The customer's chequebooks that no invoice has sold yet are offered; sold ones and another
// customer's are not.
TEST_F(BonosEnBase, BonosPendientesDeFacturar)
{
    ejecutar(*db, QStringLiteral("UPDATE V_MV_BONOS SET CUENTA = 'C15' WHERE IDBONO = 1"));
    ejecutar(*db, QStringLiteral("UPDATE V_MV_BONOS SET CUENTA = 'C16', TC = 'FC', IDCOMPROBANTE = "
                                 "'000100000001A' WHERE IDBONO = 2"));
    DialogosDePrueba dialogos;
    // The return value is the operator's answer, so the loop tries both. The dialogs seen are
    // cleared each time, otherwise the count of one would fail on the second turn.
    for (const int respuesta : {vbYes, vbNo}) {
        dialogos->limpiar();
        dialogos->responder(respuesta);
        EXPECT_EQ(VerBonosPendientes(QStringLiteral(" C15 ")), respuesta == vbYes);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].texto,
                  QStringLiteral("Tiene bonos pendientes de facturar.\r\n¿Desea visualizarlos?"));
        EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Atención"));
    }
    dialogos->limpiar();
    // Chequebook 2 belongs to this customer but has an invoice, so there is nothing to offer and
    // no question is asked.
    EXPECT_FALSE(VerBonosPendientes(QStringLiteral("C16")));
    // The quotes are part of the account text and match no customer, so the condition inside it
    // has no effect.
    EXPECT_FALSE(VerBonosPendientes(QStringLiteral("C15' OR '1'='1")));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

class TareasEnBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // Orders of C15: 1 with two unbilled tasks and one billed, 2 annulled, 3 and 4 pending by date,
        // 5 of amount 0; order 6 is another customer's.
        ejecutar(
            *db,
            QStringLiteral(
                "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, ANULADA, FINALIZADA, "
                "IMPORTE_S_IVA, SucursalCuenta, FechaEstInicio, COMENTARIOS, OBSERVACIONES) VALUES "
                "('OT', '000100000001X', 0, 'C15', 0, 0, 10, 1, '2026-03-01 09:00:00', NULL, NULL), "
                "('OT', '000100000002X', 0, 'C15', 1, 0, 10, 1, '2026-03-02 09:00:00', NULL, NULL), "
                "('OT', '000100000003X', 0, 'C15', 0, 0, 300, 3, '2026-03-10 17:30:00', 'Cambio de aceite', "
                "'x'), "
                "('OT', '000100000004X', 0, 'C15', 0, 0, 200, 1, '2026-03-05 00:00:00', NULL, NULL), "
                "('OT', '000100000005X', 0, 'C15', 0, 0, 0, 1, '2026-03-05 00:00:00', NULL, NULL), "
                "('OT', '000100000006X', 0, 'C99', 0, 0, 50, 1, '2026-03-05 00:00:00', NULL, NULL)"));
        // Null and empty invoice numbers both count as unbilled. The time is in minutes and the
        // rate per hour: T2 is 90 / 60 x 1000 = 1500. T1 has no time, and its value of 1200 is
        // then the amount itself.
        ejecutar(
            *db,
            QStringLiteral(
                "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, Horas, "
                "valorHora_S_Iva, NROFACTURA) VALUES "
                "('OT', '000100000001X', 0, '  T1', 'Revision', 0, 1200, NULL), "
                "('OT', '000100000001X', 0, '  T2', 'Pintura', 90, 1000, ''), "
                "('OT', '000100000001X', 0, '  T3', 'Ya facturada', 60, 1000, '000100000009A'), "
                "('OT', '000100000002X', 0, '  T1', 'De la anulada', 60, 1000, NULL), "
                "('OT', '000100000004X', 0, '  T4', 'Armado', 60, 500, NULL)"));
        // The grid is blanked here because the loading adds its lines below the empty entry row.
        otrosConceptosEnBlanco(g);
        e.MSFlexGrid3 = &g;
        e.Cuenta = QStringLiteral("C15");
        e.SSTab1 = [this](int tab) { tabs.push_back(tab); };
    }
    // Starts at row 2, below the header and the entry row, which stays empty. Each text joins key,
    // net amount and description, so one comparison covers the three.
    QStringList claves() const
    {
        QStringList r;
        for (int f = 2; f < g.Rows(); ++f)
            r << g.TextMatrix(f, O::Libre) + u' ' + g.TextMatrix(f, O::ImporteSinIVA) + u' ' +
                     g.TextMatrix(f, O::Detalle);
        return r;
    }
    GrillaFlex g;
    EntornoTareasOT e;
    // The tabs shown, in order. A standard vector: Qt 6.4 compares an emptied QList of ints with an
    // empty one through memcmp on a null pointer.
    std::vector<int> tabs;
};

TEST_F(TareasEnBase, TareasPendientesDelCliente)
{
    // A task's key is its code of four characters followed by the order's number. T3 is left out
    // as billed, and the T1 of order 2 because that order is annulled.
    e.AutoFacturaAdicionales = true;
    VerAutoFacturaAdicionales(e);
    EXPECT_EQ(claves(), (QStringList{QStringLiteral("  T1000100000001X 1200 Revision"),
                                     QStringLiteral("  T2000100000001X 1500 Pintura"),
                                     QStringLiteral("  T4000100000004X 500 Armado")}));
    EXPECT_EQ(tabs, std::vector<int>{2});
    // Again: nothing more.
    VerAutoFacturaAdicionales(e);
    // Header, entry row and the three tasks: the second call finds the keys already in the grid
    // and adds none of them again.
    EXPECT_EQ(g.Rows(), 5);
}

TEST_F(TareasEnBase, OrdenesPendientesDelRango)
{
    e.AutoFacturaAgregaOT = true;
    // An order's key is its type filled up to four characters, then its number. Without a comment
    // the description is made from type and number with a leading blank, which explains the two
    // blanks here; order 3 shows its comment instead.
    const QString ot4 = QStringLiteral("OT  000100000004X 200  OT 000100000004X");
    const QString ot3 = QStringLiteral("OT  000100000003X 300 Cambio de aceite");
    const QString ot1 = QStringLiteral("OT  000100000001X 10  OT 000100000001X");
    // The last day counts whole: order 3 starts on the 10th at 17:30 and is inside a range that
    // ends on the 10th, but not in one that ends on the 9th. Both ways of writing the dates are
    // accepted. A fixed concept replaces the description. A date or branch that can't be read
    // loads nothing, instead of dropping the condition.
    const struct {
        const char *nombre, *desde, *hasta, *sucursal, *fijo;
        QStringList lineas;
    } casos[] = {
        {"sin sucursal", "01/03/2026", "10/03/2026", "", "", {ot1, ot3, ot4}},
        {"sucursal 3", "01/03/2026", "10/03/2026", " 3 ", "", {ot3}},
        {"hasta el 9", "2026-03-01", "2026-03-09", "", "", {ot1, ot4}},
        {"concepto fijo",
         "05/03/2026",
         "10/03/2026",
         "1",
         " Servicio ",
         {QStringLiteral("OT  000100000004X 200 Servicio")}},
        {"fecha que no es fecha", "01/03/2026' OR '1'='1", "10/03/2026", "", "", {}},
        {"sucursal que no es numero", "01/03/2026", "10/03/2026", "1 OR 1=1", "", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without a blank grid, the orders loaded by the previous case would be taken for already
        // present and skipped.
        otrosConceptosEnBlanco(g);
        tabs.clear();
        e.OtFhIDesde = QLatin1String(c.desde);
        e.OtFhIHasta = QLatin1String(c.hasta);
        e.SucursalCuenta = QLatin1String(c.sucursal);
        e.ConceptoFijo = QLatin1String(c.fijo);
        VerAutoFacturaAdicionales(e);
        EXPECT_EQ(claves(), c.lineas);
        // The tab is shown only when lines were added; an empty result leaves the operator where
        // they were.
        EXPECT_EQ(tabs, c.lineas.isEmpty() ? std::vector<int>{} : std::vector<int>{2});
    }
}

TEST_F(TareasEnBase, EstampasYVinculosAlGrabar)
{
    const QString factura = QStringLiteral("000300000045A");
    e.AutoFacturaAdicionales = true;
    e.AutoFacturaAgregaOT = true;
    e.OtFhIDesde = QStringLiteral("04/03/2026");
    e.OtFhIHasta = QStringLiteral("06/03/2026");
    VerAutoFacturaAdicionales(e);
    // Tasks T1, T2 and T4, then order 4; the operator drops T2 and types a line of their own.
    ASSERT_EQ(g.Rows(), 6);
    // Row 3 is T2, after the header, the entry row and T1. Its stamp must stay empty although the
    // task had been loaded.
    g.RemoveItem(3);
    g.setRows(g.Rows() + 1);
    g.setTextMatrix(g.Rows() - 1, O::Detalle, QStringLiteral("Flete"));
    // A typed line can also hold something in the key column. This one is too short to name a task
    // or an order.
    g.setTextMatrix(g.Rows() - 1, O::Libre, QStringLiteral("77"));
    // Argentine-style figures, with a point for thousands and a comma for decimals: 1210.5. It
    // differs from the net amounts loaded, so the link written below shows which column it took.
    for (int f = 2; f < g.Rows(); ++f)
        g.setTextMatrix(f, O::Importe, QStringLiteral("1.210,50"));
    // The last argument is true because the grid mixes both kinds, and each builder has to pick
    // its own lines: T1 and T4 here, order 4 in the next call.
    const ADODB::Guion tareas = ActualizaTareasFacturadas(conceptos(g), factura, true);
    const ADODB::Guion ordenes =
        ActualizaOTFacturadas(conceptos(g), factura, QStringLiteral(" C15 "), QStringLiteral("FC"), true);
    ASSERT_EQ(tareas.size(), 2);
    for (const ADODB::Sentencia &t : tareas)
        EXPECT_TRUE(t.texto.startsWith(QStringLiteral("UPDATE V_MV_CPTETAREAS")));
    EXPECT_EQ(ordenes.size(), 3);
    db->gCnn().Execute(tareas);
    db->gCnn().Execute(ordenes);
    const auto t =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IDTAREA, NROFACTURA FROM V_MV_CPTETAREAS ORDER BY ID"));
    ASSERT_EQ(t.size(), 5);
    // In order of ID: T1 is stamped, the dropped T2 stays empty, T3 keeps its earlier invoice, the
    // T1 of order 2 is untouched although the task code is the same, and T4 is stamped.
    const char *estampas[] = {"000300000045A", "", "000100000009A", "", "000300000045A"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t[i].value(QStringLiteral("NROFACTURA")).textoNoNulo(), QLatin1String(estampas[i])) << i;
    const auto a = filas(QStringLiteral("SELECT * FROM MV_APLICACION"));
    ASSERT_EQ(a.size(), 1);
    // The account was passed with blanks around it and is stored without them.
    EXPECT_EQ(a[0].value(QStringLiteral("CUENTA")).textoNoNulo(), QStringLiteral("C15"));
    EXPECT_EQ(a[0].value(QStringLiteral("TC")).textoNoNulo(), QStringLiteral("FC"));
    // The invoice number is split into branch, number and letter when stored; joining the three
    // must give it back. The origin columns do the same with the order's number.
    EXPECT_EQ(a[0].value(QStringLiteral("SUCURSAL")).textoNoNulo() +
                  a[0].value(QStringLiteral("NUMERO")).textoNoNulo() +
                  a[0].value(QStringLiteral("LETRA")).textoNoNulo(),
              factura);
    EXPECT_EQ(a[0].value(QStringLiteral("TCO_ORIGEN")).textoNoNulo(), QStringLiteral("OT"));
    EXPECT_EQ(a[0].value(QStringLiteral("SUCURSAL_ORIGEN")).textoNoNulo() +
                  a[0].value(QStringLiteral("NUMERO_ORIGEN")).textoNoNulo() +
                  a[0].value(QStringLiteral("LETRA_ORIGEN")).textoNoNulo(),
              QStringLiteral("000100000004X"));
    // The link carries the line's final amount, 1210.5, and not the order's net 200.
    EXPECT_EQ(ToziJix2::TextoAImporte(a[0].value(QStringLiteral("IMPORTE")).textoNoNulo()),
              Moneda::desdeDouble(1210.5));
    const auto fin =
        filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'OT' AND FINALIZADA = 1"));
    // Only the order billed as a whole is closed. Orders 1 and 4 both had tasks stamped, but order
    // 1 stays open.
    ASSERT_EQ(fin.size(), 1);
    EXPECT_EQ(fin[0].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), QStringLiteral("000100000004X"));

    // One flag alone: its builder takes every keyed line.
    EXPECT_EQ(ActualizaTareasFacturadas(conceptos(g), factura, false).size(), 3);
    // Nine is three times the three statements that the single order gave above, so of the four
    // lines with something in the key column one yields none.
    EXPECT_EQ(ActualizaOTFacturadas(conceptos(g), factura, QStringLiteral("C15"), QStringLiteral("FC"), false)
                  .size(),
              9);
}

TEST_F(TareasEnBase, EleccionDeTareasDeUnaOrden)
{
    int mostrado = 0;
    QStringList ofrecidas;
    // Plays the choice window: it reads the offered tasks to the end and answers with a condition,
    // which SeleccionaTareasOT must hand back unchanged.
    const auto elegir = [&](ADODB::Recordset &rs) {
        ++mostrado;
        for (; !rs.Eof(); rs.MoveNext())
            ofrecidas << rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo();
        return QStringLiteral(" and ( id = 1) ");
    };
    EXPECT_EQ(SeleccionaTareasOT(QStringLiteral("OT"), QStringLiteral("000100000001X"), elegir),
              QStringLiteral(" and ( id = 1) "));
    EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("Revision"), QStringLiteral("Pintura")}));
    // With all the tasks billed there is nothing to choose: the result is empty and the chooser is
    // not called again, so its count stays at 1.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = '000100000009A'"));
    EXPECT_EQ(SeleccionaTareasOT(QStringLiteral("OT"), QStringLiteral("000100000001X"), elegir), QString());
    EXPECT_EQ(mostrado, 1);
}

} // namespace
