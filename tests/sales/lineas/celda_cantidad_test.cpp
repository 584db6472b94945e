// The quantity cell of the articles grid on the engine of this run: number checks, loan returns, the
// stock limit and colour, the stock authorisation mark, the order note of another business unit, the
// line without article, the lots and serials of outgoing and incoming lines, and the edit log.
#include "sales/lineas/celda_cantidad.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "document/totales_prueba.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/lineas/celdas_precios.h"
#include "sales/lineas/llenado_articulo.h"
#include "sales/lineas_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/articulo_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/acciones.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;
namespace C = ColArticulo;

using prueba::art;

// Drives the quantity cell through ValidacionCampos::CampoValida, as an operator leaving the
// editor would. The forms and price services around it are replaced by lambdas that note their
// calls in pasos, pedidos and despachos. A test sets estado, ajustes or grid cells first, then
// calls cant() and checks what was stored, asked and shown.
class CeldaCantidadPrueba : public prueba::ConTotales {
protected:
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
        // This switch is global to the module and outlives a test, so it is put back to false here
        // before the next one starts.
        ModGlobal::gPideClaveStockNeg = false;
        // The order matters: tipo() picks by position, so 0 is the invoice, 1 the order note and 2
        // the credit note.
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                   ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP")),
                   ItemTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC"))};
        tipo(0);
        // A setting missing from ajustes answers one blank, not an empty text; tests turn a
        // setting on by adding its key.
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        campo("CONDICIONIVA") = QStringLiteral("1");
        v.MSFlexGrid2 = &g2;
        // Row 0 holds no article line, so three rows leave room for two, in rows 1 and 2. The
        // tests that remove a line count on this.
        g2.setRows(3);
        g2.setRow(1);

        LineasValidacion l = prueba::lineasDePrueba(g1, g2, g3, totalesPropios);
        l.mCmnCptes = &cmn;
        l.MuestraImporte = [](const QString &) {};
        // The price branches come first because the quantity cell is installed on top of them and
        // receives the pointer.
        precios = RamasPrecios::instalar(v, l);
        precios->actualizaEstado = [](EstadoPrecios &e) { e.mAlicuotaIVA = 21; };
        // The amounts are not computed here; the step is only noted, so a test can tell that the
        // cell asked for them.
        precios->servicios.CalculaImportesLineaArticulo = [this](bool) {
            pasos << QStringLiteral("Importes");
        };
        cantidad = CeldaCantidad::instalar(v, precios);
        // Copies the fixture's estado when the cell refreshes its own, so a test can change a
        // field between two calls to cant() without installing the cell again.
        cantidad->actualizaEstado = [this](EstadoCantidad &e) { e = estado; };
        ServiciosCantidad &s = cantidad->servicios;
        s.PideSerieLote_Salidas = [this](GrillaFlex &, PedidoLotes &p) {
            // The request is saved before the lines below change it, so pedidos shows what the
            // cell sent and not what the form answered.
            pedidos << p;
            // The lot cell is read at the moment of the call. That is how LotesDeSalida sees that
            // it was emptied before the form opened and not afterwards.
            pasos << QStringLiteral("Salidas(lote=%1)").arg(c(C::NroLote));
            p.LoteNvo = QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|");
            p.SerieNvo = QStringLiteral("|S1") + QChar(0xFF) + QStringLiteral("|");
            // The initial -1 means the form leaves the quantity as it came; zero or more stands
            // for a quantity the operator settled in the form.
            if (cantidadAsentada >= 0)
                p.Cantidad = cantidadAsentada;
            p.Rechazado = salidaRechazada;
        };
        s.PideSerieLote = [this](PedidoLotes &p) {
            pedidos << p;
            // The blanks around the serials are deliberate: they must be gone when the list
            // reaches the grid.
            p.SerieNvo = QStringLiteral(" |N1|N2| ");
            p.LoteNvo = QStringLiteral("|LOTE|");
        };
        s.FrmDespacho = [this](DatosDespacho &d) {
            // Notes the dispatch the form was opened with, before replacing it. An empty entry in
            // despachos therefore means it opened without earlier data, and D-100 that it was
            // offered the last one.
            despachos << d.Despacho;
            d.Despacho = QStringLiteral("D-100");
            d.origen = QStringLiteral("CN");
            d.Aduana = QStringLiteral("BA");
        };
        s.setTxtAux2 = [this](const QString &t) { txtAux2 = t; };
        s.TxtAux2_GotFocus = [this] { pasos << QStringLiteral("TxtAux2_GotFocus"); };
        s.OcultaTxtEdit2 = [this] { pasos << QStringLiteral("OcultaTxtEdit2"); };

        // The tables hold the article as art() gives it, while the grid and the messages carry the
        // plain T-1.
        ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, TasaIVA) VALUES "
                                     "(%1, 'Tornillo', 21)")
                          .arg(DB_Dll::SQLValue(Valor(art("T-1")))));
        // Starting point of the tests: quantity 5 with stock 5, so typing 6 is the first whole
        // number over the stock.
        linea("T-1", "5", "5");
    }
    void tipo(int indice)
    {
        // The index is set before FNTC() is called, so that mTCActual and the selected type agree;
        // changing just one would leave the form with two document types.
        f.ListIndex = indice;
        v.mTCActual = f.FNTC();
    }
    QString &campo(const char *dataField)
    {
        // Returns a reference to the text held in the form, so assigning to the call writes the
        // field.
        return f.txtfields.at(std::size_t(f.IndiceCampo(QString::fromLatin1(dataField)))).Text;
    }
    void linea(const char *codigo, const char *cant, const char *stock, int fila = 1)
    {
        // Just these three cells are written. Lot, serial, unit and mark cells keep what an
        // earlier step left, so a test that needs them in a known state sets them itself.
        poner(C::Codigo, codigo, fila);
        poner(C::Cantidad, cant, fila);
        poner(C::StockDisponible, stock, fila);
    }
    // The operator leaves the quantity cell with this text; true when it stands. Every box is
    // answered from respuestas (vbOK for refusals).
    bool cant(const QString &texto, std::initializer_list<int> respuestas = {})
    {
        DialogosDePrueba dialogos;
        // A 0 is skipped and queues no answer, which lets table cases write one expression for
        // both outcomes: vbOK when a refusal is expected, 0 when none is.
        for (int r : respuestas)
            if (r != 0)
                dialogos->responder(r);
        editor.texto = texto;
        v.CampoValida(editor);
        // Keeps the boxes of this call alone, so ultimo() and the size of mensajes say nothing
        // about earlier quantities.
        mensajes.clear();
        for (const DialogoVisto &d : dialogos->vistos())
            mensajes << d.texto;
        // The outcome is read from the form's error flag, so a quantity can come back false after
        // a successful action too, as when its line leaves the grid.
        return !f.mHayError;
    }
    QString ultimo() const { return mensajes.isEmpty() ? QString() : mensajes.last(); }
    QString c(int col, int fila = 1) const { return g2.TextMatrix(fila, col); }
    // The text is taken as UTF-8. A lot with character 0xFF must be passed through toUtf8(), or it
    // would not arrive as that one character.
    void poner(int col, const char *t, int fila = 1) { g2.setTextMatrix(fila, col, QString::fromUtf8(t)); }
    ColorVB colorCantidad()
    {
        // CellBackColor answers for the current cell, so the column is moved first. The row is
        // left as it is, and the grid stays on the quantity column afterwards.
        g2.setCol(C::Cantidad);
        return g2.CellBackColor();
    }
    QStringList registroDeEdicion()
    {
        ADODB::Recordset rs;
        // Ordered by ID so that the list follows the order of insertion.
        QString sql = QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES ORDER BY ID");
        gDB_Dll().AbrirRecordset(sql, rs);
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext())
            filas << rs.Fields(QStringLiteral("SYSTEMUSER")).Value().textoNoNulo();
        gDB_Dll().CierraRecordset(rs);
        return filas;
    }

    // f and carga must stay declared before v, which is built with references to them; members are
    // initialised in order of declaration.
    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    ClsCmnCptes cmn;
    QHash<QString, QString> ajustes;
    std::unique_ptr<clsTotales> totalesPropios;
    std::shared_ptr<RamasPrecios> precios;
    std::shared_ptr<CeldaCantidad> cantidad;
    EstadoCantidad estado;
    ControlSuelto editor{QStringLiteral("txtEdit2"), QStringLiteral("CANTIDAD")};
    double cantidadAsentada = -1;
    bool salidaRechazada = false; // the exit form, unshown, found the stock short
    QList<PedidoLotes> pedidos;
    QStringList pasos, despachos, mensajes;
    // A starting text that is not empty, so that a box emptied by the cell can be told from one it
    // did not touch.
    QString txtAux2 = QStringLiteral("sin tocar");
};

// ---- Number checks ------------------------------------------------------------------------------

TEST_F(CeldaCantidadPrueba, ChequeosDeNumeroYSigno)
{
    struct Caso {
        const char *texto;
        bool derechoNegativo, validando;
        const char *mensaje; // nullptr: accepted
        const char *cantidadFinal;
    };
    // Ten characters pass and eleven are refused. The length and numeric refusals keep the old 5
    // in the cell, while a refused negative empties it. The same -2 stands without the right when
    // the final validation is running, and with the right at any rate outside it.
    const Caso casos[] = {
        {"1234567890", true, false, nullptr, "1234567890"},
        {"12345678901", true, false, "Cantidad Incorrecta!", "5"},
        {"12a", true, false, "Debe ingresar un valor numerico", "5"},
        {"-2", false, false, "No esta habilitado para ingresar cantidades en negativo", ""},
        {"-2", false, true, nullptr, "-2"},
        {"-2", true, false, nullptr, "-2"},
        {"1,5", false, false, nullptr, "1,5"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto);
        // The line is written again for every case because an accepted quantity stays in the cell
        // and would change the expected 5 of the next one.
        linea("T-1", "5", "");
        estado.mUsuarioCantidadNegativa = k.derechoNegativo;
        f.mValidacionFinal = k.validando;
        const bool acepta = cant(QString::fromLatin1(k.texto), {k.mensaje ? vbOK : 0});
        f.mValidacionFinal = false;
        EXPECT_EQ(acepta, k.mensaje == nullptr);
        if (k.mensaje) {
            EXPECT_EQ(ultimo(), QString::fromLatin1(k.mensaje));
        }
        EXPECT_EQ(c(C::Cantidad), QString::fromLatin1(k.cantidadFinal));
    }
    // A negative refused leaves the editor empty too.
    linea("", "5", "");
    estado.mUsuarioCantidadNegativa = false;
    EXPECT_FALSE(cant(QStringLiteral("-2"), {vbOK}));
    EXPECT_TRUE(editor.texto.isEmpty());
}

// The equivalent quantity follows the quantity typed, so the line's equivalence (quantity over
// equivalent quantity) stays what the article entered with: its own unit gives the quantity, another
// unit keeps its proportion. With "ConfirmaUDEquiv" the grid recomputes it, and a line that asks for
// its package count has it written by that step: neither is touched here.
TEST_F(CeldaCantidadPrueba, CantidadEquivalenteSigueALaCantidad)
{
    struct Caso {
        const char *unidad, *unidadEquiv, *equivAntes;
        bool confirma;
        const char *pideEquivalencia;
        const char *equivDespues;
    };
    const Caso casos[] = {
        {"UN", "UN", "1", false, "0", "3"},   // entered with 1, then 3 typed
        {"UN", "un", "1", false, "0", "3"},   // units compared without case
        {"UN", "", "", false, "0", "3"},      // no equivalent unit yet
        {"CJ", "UN", "12", false, "0", "36"}, // 1 box = 12 units: 3 boxes = 36
        {"CJ", "UN", "", false, "0", ""},     // no proportion known: left alone
        {"UN", "UN", "1", true, "0", "1"},    // the grid's own recomputation
        {"UN", "UN", "1", false, "-1", "1"},  // the package-count step writes it
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2 %3 confirma=%4 pide=%5")
                         .arg(QString::fromLatin1(k.unidad), QString::fromLatin1(k.unidadEquiv),
                              QString::fromLatin1(k.equivAntes))
                         .arg(k.confirma)
                         .arg(QString::fromLatin1(k.pideEquivalencia))
                         .toStdString());
        // Starting from quantity 1 makes the earlier equivalent equal to the proportion: 12 over
        // 1, times the 3 typed, gives 36. Stock 100 keeps the stock rules out of the result.
        linea("T-1", "1", "100");
        poner(C::Unidad, k.unidad);
        poner(C::UnidadEquiv, k.unidadEquiv);
        poner(C::CantidadEquiv, k.equivAntes);
        poner(C::PideEquivalencia, k.pideEquivalencia);
        estado.mConfirmaUDEquiv = k.confirma;
        ASSERT_TRUE(cant(QStringLiteral("3")));
        EXPECT_EQ(c(C::Cantidad), QStringLiteral("3"));
        EXPECT_EQ(c(C::CantidadEquiv), QString::fromLatin1(k.equivDespues));
    }
}

TEST_F(CeldaCantidadPrueba, TextoLargoVaciaLaCajaRapidaVisible)
{
    estado.TxtAux2Visible = true;
    // Eleven characters worth just 1: the limit counts the characters typed, not the size of the
    // number.
    EXPECT_FALSE(cant(QStringLiteral("00000000001"), {vbOK}));
    EXPECT_EQ(txtAux2, u"");
    EXPECT_TRUE(pasos.contains(QStringLiteral("TxtAux2_GotFocus")));
}

TEST_F(CeldaCantidadPrueba, DevolucionEnComodatoEntreLaCantidadOriginalYCero)
{
    // Returns are negative, so the range runs from the original -5 up to 0: -3 and 0 stand, -6
    // falls below the original and 1 goes over zero. A refusal puts -5 back in the editor instead
    // of emptying it.
    estado.mDevolucionEnComodato = true;
    struct Caso {
        const char *texto, *mensaje;
    };
    const Caso casos[] = {
        {"-3", nullptr},
        {"0", nullptr},
        {"-6", "La cantidad ingresada no puede ser menor a la cantidad original."},
        {"1", "La cantidad ingresada no puede ser mayor a cero"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto);
        linea("", "-5", "");
        EXPECT_EQ(cant(QString::fromLatin1(k.texto), {k.mensaje ? vbOK : 0}), k.mensaje == nullptr);
        if (k.mensaje) {
            EXPECT_EQ(ultimo(), QString::fromLatin1(k.mensaje));
            EXPECT_EQ(editor.texto, u"-5");
        }
    }
}

// ---- Stock ------------------------------------------------------------------------------------------

TEST_F(CeldaCantidadPrueba, NoFacturaSinStockSegunElTipo)
{
    f.mNoFacturaSinStock = true;
    struct Caso {
        int tipo;
        const char *aplicado, *texto;
        bool rechaza;
    };
    const Caso casos[] = {
        {0, "", "6", true},    // invoice
        {0, "", "5,5", true},  // the comma counts: 5,5 is over 5
        {0, "", "5", false},   // at the stock
        {1, "", "6", false},   // an order note moves no stock
        {0, "OT", "6", false}, // applying a work order skips stock and lots
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.texto) + " " + k.aplicado);
        tipo(k.tipo);
        f.lblTC = QString::fromLatin1(k.aplicado);
        // The applied document is made of the type label and this number, so both are filled or
        // both emptied; otherwise a case would inherit half of the one before.
        campo("AP_NUMERO") = *k.aplicado ? QStringLiteral("00000001") : QString();
        linea("T-1", "5", "5");
        // The article asks for lots in all the cases. Without this, the empty pedidos expected for
        // the work order would prove nothing.
        poner(C::PideLote, "-1");
        pedidos.clear();
        EXPECT_EQ(cant(QString::fromLatin1(k.texto), {k.rechaza ? vbOK : 0}), !k.rechaza);
        if (k.rechaza) {
            EXPECT_EQ(ultimo(), QStringLiteral("La cantidad informada supera el Stock Disponible: 5 T-1"));
        }
        if (*k.aplicado) {
            EXPECT_TRUE(pedidos.isEmpty());
        }
    }
}

TEST_F(CeldaCantidadPrueba, ColorDeStockYMarcaDeClaveEnElPaseFinal)
{
    ajustes[QStringLiteral("UsaResalteStockFacturacion")] = QStringLiteral("SI");
    const struct {
        const char *texto;
        ColorVB color;
    } colores[] = {{"6", vbInfoBackground}, {"5", vbWindowBackground}, {"0", vbWindowBackground}};
    // With stock 5, quantity 6 is highlighted, while 5, which just reaches it, goes back to the
    // window colour. Running 6 first shows that the highlight is also taken off.
    for (const auto &k : colores) {
        SCOPED_TRACE(k.texto);
        linea("T-1", "5", "5");
        ASSERT_TRUE(cant(QString::fromLatin1(k.texto))) << ultimo().toStdString();
        EXPECT_EQ(colorCantidad(), k.color);
    }
    ajustes.remove(QStringLiteral("UsaResalteStockFacturacion"));

    // The mark 00 appears with this switch on, in the final pass and with the quantity over the
    // stock: 6 against 5. The steps below take those conditions away in turn.
    ModGlobal::gPideClaveStockNeg = true;
    f.mValidacionFinal = true;
    linea("T-1", "6", "5");
    poner(C::CodError, "");
    ASSERT_TRUE(cant(QStringLiteral("6")));
    EXPECT_EQ(c(C::CodError), u"00");
    ASSERT_TRUE(cant(QStringLiteral("4"))); // never removed here
    EXPECT_EQ(c(C::CodError), u"00");
    // The cell is blanked so that this step shows that 4, within the stock, adds no mark; the step
    // before showed that it does not remove one.
    poner(C::CodError, "");
    ASSERT_TRUE(cant(QStringLiteral("4")));
    EXPECT_EQ(c(C::CodError), u"");
    ModGlobal::gPideClaveStockNeg = false;
    // Over the stock again, but with the switch off: the cell stays blank.
    ASSERT_TRUE(cant(QStringLiteral("6")));
    EXPECT_EQ(c(C::CodError), u"");
}

TEST_F(CeldaCantidadPrueba, PendienteDelRemitoAplicado)
{
    estado.mCargaDesdePendientes = true;
    f.lblTC = QStringLiteral("RM");
    campo("AP_NUMERO") = QStringLiteral("00000001");
    linea("T-1", "5", "100");
    // With 10 left to apply, 12 is refused and 10 passes. A remainder of 0 sets no limit, so 12
    // then stands. Stock 100 leaves this as the limit under test.
    poner(C::RestoPorAplicar, "10");
    EXPECT_FALSE(cant(QStringLiteral("12"), {vbOK}));
    EXPECT_EQ(ultimo(),
              QStringLiteral("La cantidad supera el maximo disponible\rMáximo Disponible a aplicar en "
                             "este comprobante 10,00"));
    EXPECT_TRUE(cant(QStringLiteral("10")));
    poner(C::RestoPorAplicar, "0");
    EXPECT_TRUE(cant(QStringLiteral("12")));
}

// ---- Order note of another business unit -------------------------------------------------------------

class PedidoOtraUnidad : public CeldaCantidadPrueba {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the state and installs the cell whose query service is
        // replaced below.
        CeldaCantidadPrueba::SetUp();
        tipo(1);
        f.mSoloNotasPedidoCD = true;
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('NP', "
                                     "'0001000000077', 0)"));
        // Shares type and number with the header above, because the query joins the two tables on
        // them. The 8 is the quantity the question shows and an update replaces.
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                     "IDARTICULO, Cantidad) VALUES ('NP', '0001000000077', 0, %1, 8)")
                          .arg(DB_Dll::SQLValue(Valor(art("T-1")))));
        // Stands for the search for orders already placed. Besides the quantity, it brings the
        // order number printed in the question.
        cantidad->servicios.SentenciaSQL1 = [] {
            return ADODB::Sentencia{
                QStringLiteral("SELECT V_MV_CPTEINSUMOS.id, V_MV_CPTE.IDCOMPROBANTE, "
                               "V_MV_CPTEINSUMOS.Cantidad FROM V_MV_CPTE INNER JOIN "
                               "V_MV_CPTEINSUMOS ON V_MV_CPTE.TC = V_MV_CPTEINSUMOS.TC AND "
                               "V_MV_CPTE.IDCOMPROBANTE = V_MV_CPTEINSUMOS.IDCOMPROBANTE "
                               "WHERE V_MV_CPTE.TC = ?"),
                {Valor(QStringLiteral("NP"))}};
        };
    }
    QString cantidadPedida()
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT Cantidad FROM V_MV_CPTEINSUMOS");
        gDB_Dll().AbrirRecordset(sql, rs);
        // Passing through Moneda gives one form whatever text the database returns, so the tests
        // can compare with 2,5 or 8.
        const QString r =
            ToziJix2::TextoAMoneda(rs.Fields(QStringLiteral("Cantidad")).Value().textoNoNulo()).texto();
        gDB_Dll().CierraRecordset(rs);
        return r;
    }
};

TEST_F(PedidoOtraUnidad, SiActualizaElPedidoYQuitaLaLinea)
{
    // A second line gives the grid something to keep: when T-1 leaves row 1, T-2 moves up into it
    // and the rows go from 3 to 2.
    linea("T-2", "1", "", 2);
    // False even though the operator said yes and the update worked: the 2,5 went to the earlier
    // order, so it does not stand on this line. The first answer is for the question, the second
    // for the notice.
    EXPECT_FALSE(cant(QStringLiteral("2,5"), {vbYes, vbOK}));
    ASSERT_EQ(mensajes.size(), 2);
    EXPECT_EQ(mensajes[0],
              QStringLiteral("El articulo T-1 ha sido solicitado en el\r\nPedido Nro: 0001000000077\r\n"
                             "Cantidad pedida: 8\r\n¿Desea modificar la cantidad original del pedido?"));
    EXPECT_EQ(mensajes[1], QStringLiteral("Se han Modificado las cantidades del pedido anterior"));
    EXPECT_EQ(cantidadPedida(), u"2,5");
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_EQ(c(C::Codigo), u"T-2"); // the line left the grid
    EXPECT_TRUE(pasos.contains(QStringLiteral("OcultaTxtEdit2")));

    // The only line is blanked instead.
    ejecutar(*db, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET IDARTICULO = %1")
                      .arg(DB_Dll::SQLValue(Valor(art("T-2")))));
    EXPECT_FALSE(cant(QStringLiteral("3"), {vbYes, vbOK}));
    // Still 2 rows: the last line is emptied in place, so the grid keeps a line to type on.
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_TRUE(c(C::Codigo).isEmpty());
    EXPECT_EQ(cantidadPedida(), u"3");
}

TEST_F(PedidoOtraUnidad, NoSigueYUnPedidoYaNoPendienteNoSeToca)
{
    // After a no, the quantity stands in this document and the earlier order keeps its 8.
    EXPECT_TRUE(cant(QStringLiteral("2"), {vbNo}));
    EXPECT_EQ(cantidadPedida(), u"8");
    EXPECT_EQ(c(C::Cantidad), u"2");

    const char *cambios[] = {"UPDATE V_MV_CPTE SET ANULADA = 1", "UPDATE V_MV_CPTE SET FINALIZADA = 1",
                             "UPDATE V_MV_CPTE SET FECHAPREPARACION = '2026-01-02'"};
    for (const char *cambio : cambios) {
        SCOPED_TRACE(cambio);
        // All three columns are reset because the change made by the previous case stays in the
        // table and could cause the refusal by itself.
        ejecutar(*db,
                 QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 0, FINALIZADA = 0, FECHAPREPARACION = NULL"));
        // The order changed between the question and the answer.
        cantidad->servicios.SentenciaSQL1 = [this, cambio] {
            // Runs while the cell is asking for its query. That query has no condition on the
            // changed columns, so it still finds the line and the question is asked; the refusal
            // has to come from checking the order again at the update.
            ejecutar(*db, QString::fromLatin1(cambio));
            return ADODB::Sentencia{
                QStringLiteral("SELECT id, 'X' AS IDCOMPROBANTE, Cantidad FROM V_MV_CPTEINSUMOS"), {}};
        };
        EXPECT_FALSE(cant(QStringLiteral("4"), {vbYes, vbOK}));
        // Checks that success is not announced, without fixing the wording of the refusal.
        EXPECT_NE(ultimo(), QStringLiteral("Se han Modificado las cantidades del pedido anterior"));
        EXPECT_EQ(cantidadPedida(), u"8");
        EXPECT_EQ(c(C::Codigo), u"T-1"); // the line stays
    }
}

// ---- Line without article and special price --------------------------------------------------------

TEST_F(CeldaCantidadPrueba, LineaSinArticuloYPrecioPorCantidad)
{
    int preciosPedidos = 0;
    cantidad->servicios.VerPrecioEsp = [&](PrecioArticulo &p) {
        ++preciosPedidos;
        // More than two decimals on purpose: the grid must show 10,46 for 10.456 and 12,65 for
        // 12.6549.
        p.ImporteSinIVA = Moneda::desdeInvariante(u"10.456");
        p.PrecioConIVA = Moneda::desdeInvariante(u"12.6549");
        p.ListaConIVA = true;
    };
    cantidad->servicios.verificaTalle = [&](const QString &, QString &) {
        pasos << QStringLiteral("verificaTalle");
        return false;
    };
    // Without an article there is no size check and no lot form, even with the lot flag set, but
    // the amounts are still recalculated.
    linea("", "1", "");
    poner(C::PideLote, "-1");
    ASSERT_TRUE(cant(QStringLiteral("3")));
    EXPECT_FALSE(pasos.contains(QStringLiteral("verificaTalle")));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(pasos.contains(QStringLiteral("Importes")));
    EXPECT_EQ(preciosPedidos, 0); // offer quantities empty

    linea("T-1", "1", "9");
    // A 0 in the offer quantities counts as no offer, just as an empty cell does, so no price is
    // asked.
    poner(C::CantidadOferta2, "0");
    poner(C::CantidadOferta3, "0");
    ASSERT_TRUE(cant(QStringLiteral("3")));
    EXPECT_EQ(preciosPedidos, 0);
    // One offer quantity is enough to ask for the price, even though the 3 typed is below its 10;
    // the price service receives the decision.
    poner(C::CantidadOferta3, "10");
    ASSERT_TRUE(cant(QStringLiteral("3")));
    EXPECT_EQ(preciosPedidos, 1);
    EXPECT_EQ(c(C::PrecioSinIVA), u"10,46");
    EXPECT_EQ(c(C::PrecioAnterior), u"10,46");
    EXPECT_EQ(c(C::PrecioConIVA), u"12,65");
    // The true flag is stored in the grid as -1, the same form the lot and serial flags take.
    EXPECT_EQ(c(C::ListaConIVA), u"-1");
}

TEST_F(CeldaCantidadPrueba, CadaCantidadAceptadaRegistraElTotal)
{
    ASSERT_TRUE(cant(QStringLiteral("2")));
    const QStringList r = registroDeEdicion();
    ASSERT_EQ(r.size(), 1);
    // The entry must end with the total held by the totals object after the change, so the log has
    // to be written once the totals are up to date.
    EXPECT_TRUE(r[0].endsWith(QStringLiteral("$ ") + Valor(totalesPropios->mTotal).texto()))
        << r[0].toStdString();
    // Repeats the call made in SetUp, and does so before the DELETE, so the table is empty when
    // the refused text is tried whatever the call wrote.
    ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);
    ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    EXPECT_FALSE(cant(QStringLiteral("x"), {vbOK}));
    EXPECT_TRUE(registroDeEdicion().isEmpty());
}

// ---- Lots and serials ----------------------------------------------------------------------------

TEST_F(CeldaCantidadPrueba, LotesDeSalida)
{
    poner(C::PideLote, "-1");
    poner(C::NroLote, "|VIEJO|");
    poner(C::NroSerie, "|S0|");
    poner(C::Deposito, "0002");

    // 5 to 3: the lot cell is emptied before the form opens with the previous serials.
    estado.ChkLote = 0;
    ASSERT_TRUE(cant(QStringLiteral("3")));
    ASSERT_EQ(pedidos.size(), 1);
    // The filter leaves out the other steps noted in pasos. The empty text after lote= shows that
    // the old lot was already gone when the form was called.
    EXPECT_EQ(pasos.filter(QStringLiteral("Salidas")), QStringList{QStringLiteral("Salidas(lote=)")});
    EXPECT_TRUE(pedidos[0].LoteAnt.isEmpty());
    EXPECT_EQ(pedidos[0].SerieAnt, u"|S0|");
    EXPECT_FALSE(pedidos[0].MostrarForm);
    EXPECT_EQ(pedidos[0].Deposito, u"0002");
    EXPECT_EQ(c(C::NroLote), QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|"));

    // Ticked: shown; the quantity settled goes to the editor and the line.
    estado.ChkLote = 1;
    // The operator types 5 and the form settles 4. The editor must follow the cell, or leaving it
    // again would bring the 5 back.
    cantidadAsentada = 4;
    ASSERT_TRUE(cant(QStringLiteral("5")));
    EXPECT_TRUE(pedidos.last().MostrarForm);
    EXPECT_EQ(editor.texto, u"4");
    EXPECT_EQ(c(C::Cantidad), u"4");

    // The form accepting unshown found the stock short (it told the operator): the quantity is refused
    // without a second message and the line keeps its quantity.
    estado.ChkLote = 0;
    salidaRechazada = true;
    // No answer is queued because no box is expected from the cell itself.
    EXPECT_FALSE(cant(QStringLiteral("9")));
    EXPECT_TRUE(mensajes.isEmpty());
    EXPECT_EQ(c(C::Cantidad), u"4");
    salidaRechazada = false;

    // Quantity 0 asks nothing and empties both lists.
    pedidos.clear();
    ASSERT_TRUE(cant(QStringLiteral("0")));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_TRUE(c(C::NroLote).isEmpty());
    EXPECT_TRUE(c(C::NroSerie).isEmpty());

    // Pre-save pass: a filled lot cell is not asked again.
    linea("T-1", "5", "5");
    // The lot flag is still set from the start of the test, since linea() does not touch it. The
    // empty pedidos is therefore due to the filled lot cell in the final pass with an unchanged
    // quantity.
    poner(C::NroLote, "|L9|");
    f.mValidacionFinal = true;
    ASSERT_TRUE(cant(QStringLiteral("5")));
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(c(C::NroLote), u"|L9|");
}

TEST_F(CeldaCantidadPrueba, LotesYSeriesDeEntrada)
{
    // The credit note brings goods in, so the requests go to PideSerieLote and FrmDespacho instead
    // of the exit form.
    tipo(2); // credit note

    // Serial article, pre-save pass, no serial: refused.
    poner(C::PideSerie, "-1");
    // The serial is demanded in the final pass; with any list already in the cell, the same
    // quantity passes.
    f.mValidacionFinal = true;
    EXPECT_FALSE(cant(QStringLiteral("5"), {vbOK}));
    EXPECT_EQ(ultimo(), QStringLiteral("Debe informar el nro de serie para el articulo T-1"));
    poner(C::NroSerie, "|N0|");
    EXPECT_TRUE(cant(QStringLiteral("5")));
    f.mValidacionFinal = false;

    // Entered: both lists stored, trimmed.
    ASSERT_TRUE(cant(QStringLiteral("2")));
    EXPECT_EQ(c(C::NroSerie), u"|N1|N2|");
    EXPECT_EQ(c(C::NroLote), u"|LOTE|");

    // Lot article without serial: the first line asks the dispatch data, the second takes them.
    poner(C::PideSerie, "0");
    poner(C::PideLote, "-1");
    poner(C::NroLote, "");
    estado.ChkLote = 0;
    ASSERT_TRUE(cant(QStringLiteral("3")));
    EXPECT_EQ(despachos, QStringList{QString()});
    EXPECT_EQ(c(C::NroLote), u"D-100");
    linea("T-1", "1", "", 2);
    poner(C::PideLote, "-1", 2);
    // The cell works on the current row, so the grid must move to the second line before its
    // quantity is typed.
    g2.setRow(2);
    ASSERT_TRUE(cant(QStringLiteral("3")));
    // Still one opening of the form: the second line took D-100 from the data remembered by the
    // cell.
    EXPECT_EQ(despachos.size(), 1);
    EXPECT_EQ(c(C::NroLote, 2), u"D-100");
    // Ticked: asked again with the last data.
    estado.ChkLote = 1;
    // The lot is emptied so that the new quantity has to obtain one again, this time with the box
    // ticked.
    poner(C::NroLote, "", 2);
    ASSERT_TRUE(cant(QStringLiteral("4")));
    EXPECT_EQ(despachos, (QStringList{QString(), QStringLiteral("D-100")}));
    EXPECT_EQ(cantidad->mLoteOrigen, u"CN");
    EXPECT_EQ(cantidad->mLoteAduana, u"BA");

    // A new document forgets them.
    cantidad->NuevoDocumento();
    EXPECT_TRUE(cantidad->mLoteDespacho.isEmpty());
    EXPECT_TRUE(cantidad->mLoteOrigen.isEmpty());
    EXPECT_TRUE(cantidad->mLoteAduana.isEmpty());
}

TEST_F(CeldaCantidadPrueba, LoteDeEntradaSinAplicadoSoloSeMuestra)
{
    tipo(2);
    poner(C::PideLote, "-1");
    // The same quantity that is typed below, so the line does not change and the lot it already
    // has is the one to show.
    poner(C::Cantidad, "3");
    poner(C::NroLote, (QStringLiteral("|A12") + QChar(0xFF) + QStringLiteral("|")).toUtf8().constData());
    // The vbOK answers an information box, not a refusal: the quantity stands. The message shows
    // A12 without the bars or the 0xFF character stored around it, and the dispatch form is not
    // opened.
    ASSERT_TRUE(cant(QStringLiteral("3"), {vbOK}));
    EXPECT_EQ(ultimo(), u"El lote de este producto es A12");
    EXPECT_TRUE(despachos.isEmpty());
}

} // namespace
