// AreaLineas: which cells the editor opens on, how it opens, where Enter and the arrows move the
// cursor, the row keys and the unit equivalence of an articles line, on the engine of this run; and
// the task price rule they read.
#include "document/documento_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/barra_documento.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/modglobal_tareas.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using prueba::Blanco;

// The sales form as the tests script it: it counts the total refreshes and the focus moves.
struct FormularioPrueba : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        if (validar)
            validar(editor);
    }
    void RefrescaTotal() override { ++totales; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return cmbTC; }
    QString Letra() override { return QStringLiteral(" A "); }
    bool CodigoBarra() override { return codigoBarra; }
    void DarFoco(QObject *control) override { foco = control; }
    void Tabular() override { ++tabs; }

    std::function<void(EditorCelda &)> validar;
    int totales = 0;
    int tabs = 0;
    QObject *foco = nullptr;
    QString cmbTC = QStringLiteral("Factura                                 FC");
    bool codigoBarra = false;
};

class AreaDeLineas : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        area = std::make_unique<AreaLineas>(form, cmn);
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        area->StatB = &barra;
    }
    void TearDown() override
    {
        area.reset();
        ConDocumento::TearDown();
    }

    GrillaFlex &g1() { return area->MSFlexGrid1; }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    GrillaFlex &g3() { return area->MSFlexGrid3; }

    // Rows 1 on of a grid, one per line: the cells given by column.
    static void lineas(GrillaFlex &g, const QList<QList<std::pair<int, QString>>> &filas)
    {
        g.setRows(1 + int(filas.size()));
        for (int i = 0; i < filas.size(); ++i)
            for (const auto &[col, texto] : filas[i])
                g.setTextMatrix(i + 1, col, texto);
    }
    void tarea(const char *codigo, bool modificaValor)
    {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, modificavalor) VALUES (%1, "
                                "'Tarea', %2)")
                     .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(codigo)))),
                          modificaValor ? QStringLiteral("1") : QStringLiteral("0")));
    }
    void equivalencia(const QString &articulo, const char *unidad, const char *equiv, const char *coef)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                          "(%1, %2, %3, %4)")
                          .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(articulo, 25))),
                               DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(unidad)))),
                               DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromUtf8(equiv)))),
                               QString::fromUtf8(coef)));
    }
    void limite(int lineas)
    {
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'A', %1)")
                          .arg(lineas));
    }

    // Opens the editor of the grid on a cell with the key; true when it opened.
    bool abre(GrillaFlex &g, int fila, int col, std::int16_t tecla = 32)
    {
        EditorCelda &e = *area->EditorDe(g);
        e.setVisible(false);
        g.fijarCeldaActual(fila, col);
        area->MsflexGridEdt(g, e, tecla);
        return e.isVisible();
    }
    // Enter (or another key) on the editor of the grid after typing texto into it.
    void tecla(GrillaFlex &g, std::int16_t codigo, const QString &texto = QString())
    {
        EditorCelda &e = *area->EditorDe(g);
        if (!texto.isNull()) {
            e.setVisible(true);
            e.setText(texto);
        }
        area->EditKeyCode(g, e, codigo, 0);
    }
    std::pair<int, int> celda(const GrillaFlex &g) const { return {g.Row(), g.Col()}; }

    DialogosGuionados &dialogos() { return dialogosInesperados.guion(); }

    FormularioPrueba form;
    ClsCmnCptes cmn;
    ModGlobal::BarraEstado barra = BarraEstadoDocumento();
    std::unique_ptr<AreaLineas> area;
};

// Which cells open, by grid, column, line and flags.
TEST_F(AreaDeLineas, CeldasQueAbren)
{
    tarea("T1", false);
    tarea("T2", true);
    lineas(g1(), {{{0, QStringLiteral("T1")}}, {{0, QStringLiteral("T2")}}, {}});
    lineas(g2(), {{{0, QStringLiteral("A1")}, {3, QStringLiteral("2")}, {4, QStringLiteral("0")}},
                  {{0, QStringLiteral("**")}},
                  {}});
    lineas(g3(),
           {{{0, QStringLiteral("Flete")}, {5, QStringLiteral("0")}}, {{3, QStringLiteral("4.1.1")}}, {}});

    struct Caso {
        const char *que;
        GrillaFlex *g;
        int fila, col;
        bool abre;
        std::function<void(AreaLineas &)> flags;
    };
    auto ninguno = [](AreaLineas &) {};
    const QList<Caso> casos = {
        // Loan return: only the quantity, also on lines from other documents.
        {"comodato cantidad", &g2(), 1, 8, true,
         [](AreaLineas &a) { a.mDevolucionEnComodato = a.mLineasDeOtroCpte = a.mDetalleBloqueado = true; }},
        {"comodato codigo", &g2(), 1, 0, false, [](AreaLineas &a) { a.mDevolucionEnComodato = true; }},
        {"comodato precio", &g2(), 1, 17, false, [](AreaLineas &a) { a.mDevolucionEnComodato = true; }},
        {"otro cpte cantidad", &g2(), 1, 8, false, [](AreaLineas &a) { a.mLineasDeOtroCpte = true; }},
        // Thickness once filled in stays; a zero width or an empty one may be typed.
        {"espesor 2", &g2(), 1, 3, false, ninguno},
        {"ancho 0", &g2(), 1, 4, true, ninguno},
        {"espesor vacio", &g2(), 3, 3, true, ninguno},
        // Descriptions: a generic article always, another only with ModificaDescArt.
        {"descripcion **", &g2(), 2, 1, true, ninguno},
        {"descripcion A1", &g2(), 1, 1, false, ninguno},
        {"descripcion A1 con permiso", &g2(), 1, 1, true, [](AreaLineas &a) { a.mModificaDescArt = true; }},
        // A line without code: its code and free columns, never unit, quantity or price.
        {"sin codigo: codigo", &g2(), 3, 0, true, ninguno},
        {"sin codigo: unidad", &g2(), 3, 5, false, ninguno},
        {"sin codigo: cantidad", &g2(), 3, 8, false, ninguno},
        {"sin codigo: precio", &g2(), 3, 17, false, ninguno},
        {"sin codigo: entregado", &g2(), 3, 9, true, ninguno},
        {"codigo bloqueado", &g2(), 1, 0, false, [](AreaLineas &a) { a.mCodigoBloqueado = true; }},
        {"precio sin permiso", &g2(), 1, 17, false, [](AreaLineas &a) { a.mModificaPrecio = false; }},
        {"precio", &g2(), 1, 17, true, ninguno},
        {"descuento sin permiso", &g2(), 1, 14, false, [](AreaLineas &a) { a.mPermiteDescuentos = false; }},
        {"total", &g2(), 1, 18, false, ninguno},
        {"impuestos internos", &g2(), 1, 43, false, ninguno},
        {"impuestos internos combustibles", &g2(), 1, 96, true,
         [](AreaLineas &a) { a.mTransporteCombustibles = true; }},
        {"notas de credito de bonos", &g2(), 1, 8, false, [](AreaLineas &a) { a.mNCDeBonos = true; }},
        // Tasks: a task that forbids amount changes opens only its code.
        {"tarea T1 codigo", &g1(), 1, 0, true, ninguno},
        {"tarea T1 horas", &g1(), 1, 2, false, ninguno},
        {"tarea T1 importe", &g1(), 1, 3, false, ninguno},
        {"tarea T2 horas", &g1(), 2, 2, true, ninguno},
        {"tarea T2 descripcion", &g1(), 2, 1, false, ninguno},
        {"tarea T2 total", &g1(), 2, 4, false, ninguno},
        {"tarea sin codigo horas", &g1(), 3, 2, false, ninguno},
        {"tareas bloqueadas", &g1(), 2, 0, false, [](AreaLineas &a) { a.mLineasBloqueadas = true; }},
        // Other concepts: a row with text in column 5 is read-only.
        {"concepto fijo", &g3(), 1, 1, false, ninguno},
        {"concepto con cuenta: detalle", &g3(), 2, 0, false, ninguno},
        {"concepto con cuenta: importe sin iva", &g3(), 2, 1, true, ninguno},
        {"concepto: importe con iva", &g3(), 2, 2, false, ninguno},
        {"concepto nuevo: detalle", &g3(), 3, 0, true, ninguno},
    };
    for (const Caso &c : casos) {
        AreaLineas &a = *area;
        // Every flag back to a new document's state.
        a.mDevolucionEnComodato = a.mLineasDeOtroCpte = a.mDetalleBloqueado = a.mCodigoBloqueado = false;
        a.mModificaDescArt = a.mTransporteCombustibles = a.mNCDeBonos = a.mLineasBloqueadas = false;
        a.mModificaPrecio = a.mPermiteDescuentos = true;
        c.flags(a);
        EXPECT_EQ(abre(*c.g, c.fila, c.col), c.abre) << c.que;
    }

    // A white cell never opens, whatever the flags; painted black it opens again.
    g2().fijarCeldaActual(1, 8);
    g2().setCellForeColor(Blanco);
    area->mDevolucionEnComodato = true;
    EXPECT_FALSE(abre(g2(), 1, 8));
    g2().setCellForeColor(0);
    EXPECT_TRUE(abre(g2(), 1, 8));
    EXPECT_EQ(form.totales, 0);
}

// The typed character or the cell's text, the place over the cell, the scroll of a half-hidden
// row, the calculator sign and the total on Enter.
TEST_F(AreaDeLineas, AbrirElEditor)
{
    lineas(g2(), {{{0, QStringLiteral("A1")}, {8, QStringLiteral("12")}}, {{0, QStringLiteral("A2")}}});
    g2().setLeft(300);
    g2().setTop(2000);

    EXPECT_TRUE(abre(g2(), 1, 8, '7'));
    EditorCelda &e = area->txtEdit2;
    EXPECT_EQ(e.text(), u"7");
    EXPECT_EQ(e.SelStart(), 1);
    EXPECT_EQ(e.DataField(), u"Cantidad");
    EXPECT_EQ(e.Left(), 300 + g2().CellLeft());
    EXPECT_EQ(e.Top(), 2000 + g2().CellTop());
    EXPECT_EQ(e.Width(), g2().ColWidth(8));
    EXPECT_GT(e.Left(), 300);
    EXPECT_EQ(form.foco, &e);
    EXPECT_EQ(area->mCampoActivo, &e);
    EXPECT_TRUE(area->PicCalc.Visible);
    EXPECT_EQ(area->PicCalc.Left, e.Left() + e.Width());
    EXPECT_EQ(area->PicCalc.Top, e.Top());
    EXPECT_EQ(form.totales, 0);

    EXPECT_TRUE(abre(g2(), 1, 8, 32));
    EXPECT_EQ(e.text(), u"12");
    EXPECT_EQ(e.SelStart(), 2);
    EXPECT_EQ(form.totales, 0);

    // Only Enter refreshes the total; a dropped control key (DEL among them) opens with the cell's text.
    EXPECT_TRUE(abre(g2(), 1, 0, 13));
    EXPECT_EQ(e.text(), u"A1");
    EXPECT_EQ(form.totales, 1);
    for (const std::int16_t control : {3, 127}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(abre(g2(), 1, 0, control));
        EXPECT_EQ(e.text(), u"A1");
        EXPECT_EQ(form.totales, 1);
    }

    // The last visible row, cut off at the bottom: the grid scrolls one row, the editor stays.
    g2().setHeight(g2().RowHeight(0) + g2().RowHeight(1) + g2().RowHeight(2) / 2);
    EXPECT_TRUE(abre(g2(), 2, 0, 'B'));
    EXPECT_EQ(g2().TopRow(), 2);
    EXPECT_EQ(e.Top(), 2000 + g2().RowHeight(0) + g2().RowHeight(1));
    EXPECT_EQ(e.DataField(), u"IdArticulo");
}

// Where Enter leaves the cursor on the articles grid, by column, settings and line.
TEST_F(AreaDeLineas, NavegacionDeArticulos)
{
    struct Caso {
        const char *que;
        int col;
        QList<std::pair<int, QString>> linea;
        std::function<void(AreaLineas &, FormularioPrueba &)> flags;
        std::pair<int, int> destino;
    };
    auto nada = [](AreaLineas &, FormularioPrueba &) {};
    const QString A1 = QStringLiteral("A1");
    const QList<Caso> casos = {
        {"codigo con deposito",
         0,
         {{0, A1}},
         [](AreaLineas &a, FormularioPrueba &) { a.mPideDepositoEnCptes = a.mListaPreciosPorItem = true; },
         {1, 6}},
        {"codigo con lista por item",
         0,
         {{0, A1}},
         [](AreaLineas &a, FormularioPrueba &) { a.mListaPreciosPorItem = true; },
         {1, 2}},
        {"codigo", 0, {{0, A1}}, nada, {1, 8}},
        {"codigo de barras",
         0,
         {{0, A1}},
         [](AreaLineas &, FormularioPrueba &f) { f.codigoBarra = true; },
         {2, 0}},
        {"codigo de barras con series",
         0,
         {{0, A1}, {22, QStringLiteral("-1")}},
         [](AreaLineas &, FormularioPrueba &f) { f.codigoBarra = true; },
         {1, 8}},
        {"codigo generico",
         0,
         {{0, QStringLiteral("*")}},
         [](AreaLineas &, FormularioPrueba &f) { f.codigoBarra = true; },
         {1, 1}},
        {"descripcion", 1, {{0, A1}}, nada, {1, 8}},
        {"deposito con lista",
         6,
         {{0, A1}},
         [](AreaLineas &a, FormularioPrueba &) { a.mListaPreciosPorItem = true; },
         {1, 2}},
        {"lista sin lista por item", 2, {{0, A1}}, nada, {1, 2}},
        {"cantidad sin precio", 8, {{0, A1}}, nada, {1, 17}},
        {"cantidad con precio no numerico", 8, {{0, A1}, {17, QStringLiteral("abc")}}, nada, {1, 17}},
        {"cantidad sin precio, sin derecho al precio",
         8,
         {{0, A1}},
         [](AreaLineas &a, FormularioPrueba &) { a.mModificaPrecio = false; },
         {2, 0}},
        {"cantidad con precio y descuento",
         8,
         {{0, A1}, {17, QStringLiteral("12,5")}},
         [](AreaLineas &a, FormularioPrueba &) { a.mVadozaModificaDescuento = true; },
         {1, 14}},
        {"cantidad con precio", 8, {{0, A1}, {17, QStringLiteral("12,5")}}, nada, {2, 0}},
        {"cantidad con precio modificable",
         8,
         {{0, A1}, {17, QStringLiteral("12,5")}},
         [](AreaLineas &a, FormularioPrueba &) { a.mVadozaModificaPrecio = true; },
         {1, 17}},
        {"cantidad con equivalencia",
         8,
         {{0, A1}, {5, QStringLiteral("CJ")}, {11, QStringLiteral("UN")}},
         [](AreaLineas &a, FormularioPrueba &) { a.mConfirmaUDEquiv = true; },
         {1, 12}},
        {"descuento con precio", 14, {{0, A1}, {17, QStringLiteral("3")}}, nada, {2, 0}},
        {"descuento sin precio", 14, {{0, A1}}, nada, {1, 17}},
        {"precio", 17, {{0, A1}}, nada, {2, 0}},
        {"unidad equivalente", 12, {{0, A1}}, nada, {1, 17}},
        {"impuestos internos", 43, {{0, A1}}, nada, {1, 43}},
        {"otra columna", 9, {{0, A1}}, nada, {1, 10}},
    };
    for (const Caso &c : casos) {
        area = std::make_unique<AreaLineas>(form, cmn);
        cmn.InicializaGrids(nullptr, &area->MSFlexGrid2, nullptr, nullptr, &area->txtEdit2, nullptr,
                            medidorFijo(100), QStringLiteral("FC"));
        form = FormularioPrueba();
        lineas(g2(), {c.linea, {}, {}});
        c.flags(*area, form);
        g2().fijarCeldaActual(1, c.col);
        tecla(g2(), 13, g2().TextMatrix(1, c.col));
        EXPECT_EQ(celda(g2()), c.destino) << c.que;
        EXPECT_EQ(g2().Rows(), 4) << c.que;
        EXPECT_EQ(form.totales, 1) << c.que;
        EXPECT_FALSE(area->txtEdit2.isVisible()) << c.que;
    }
}

// The editor's text goes into the cell on Enter and is dropped on Escape; Down and Up keep the
// column and refresh nothing; at the end a row is added under the line limit, and beyond it the
// operator is told. On the tasks grid Up acts as Enter.
TEST_F(AreaDeLineas, FlechasFilaNuevaYLimite)
{
    limite(2);
    lineas(g2(), {{{0, QStringLiteral("A1")}, {8, QStringLiteral("1")}}});
    g2().fijarCeldaActual(1, 8);
    tecla(g2(), 27, QStringLiteral("99"));
    EXPECT_EQ(g2().TextMatrix(1, 8), u"1");
    EXPECT_FALSE(area->txtEdit2.isVisible());
    EXPECT_EQ(form.totales, 1);

    tecla(g2(), 40, QStringLiteral("5"));
    EXPECT_EQ(g2().TextMatrix(1, 8), u"5");
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(celda(g2()), std::make_pair(2, 0));
    EXPECT_EQ(form.totales, 1);

    g2().setCol(8);
    tecla(g2(), 38, QStringLiteral(""));
    EXPECT_EQ(celda(g2()), std::make_pair(1, 8));
    tecla(g2(), 38, QStringLiteral("5"));
    EXPECT_EQ(celda(g2()), std::make_pair(1, 8));
    EXPECT_EQ(form.totales, 1);

    // Two filled lines and a limit of 2: the last row stays the last, and the operator is told.
    g2().setTextMatrix(2, 0, QStringLiteral("A2"));
    g2().fijarCeldaActual(2, 17);
    dialogos().responder(vbOK);
    tecla(g2(), 13, QStringLiteral("10"));
    EXPECT_EQ(dialogos().ultimo().texto, AreaLineas::MensajeLimiteLineas(2));
    EXPECT_TRUE(dialogos().ultimo().texto.endsWith(u"Comprobantes 2"));
    EXPECT_EQ(dialogos().ultimo().titulo, u"Aviso al Operador!!!");
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(celda(g2()), std::make_pair(2, 17));
    EXPECT_EQ(form.totales, 1);

    // On behalf of third parties the grid grows past the limit.
    form.cmbTC = QStringLiteral("FACTURA POR CUENTA Y ORDEN      FC");
    tecla(g2(), 13, QStringLiteral("10"));
    EXPECT_EQ(g2().Rows(), 4);
    EXPECT_EQ(celda(g2()), std::make_pair(3, 0));
    EXPECT_EQ(form.totales, 2);

    // Tasks: Up moves on as Enter does; at the code of a task without amount changes, to the next row.
    tarea("T2", true);
    lineas(g1(), {{{0, QStringLiteral("T2")}}, {{0, QStringLiteral("T9")}}});
    g1().fijarCeldaActual(1, 0);
    tecla(g1(), 38, QStringLiteral("T2"));
    EXPECT_EQ(celda(g1()), std::make_pair(1, 2));
    tecla(g1(), 38, QStringLiteral("1"));
    EXPECT_EQ(celda(g1()), std::make_pair(1, 3));
    tecla(g1(), 13, QStringLiteral("1"));
    EXPECT_EQ(celda(g1()), std::make_pair(2, 0));
    tecla(g1(), 40, QStringLiteral("T9"));
    EXPECT_EQ(celda(g1()), std::make_pair(3, 0));
    EXPECT_EQ(form.totales, 6);

    // Lines that may not change: no key moves, adds or refreshes anything.
    area->mEditaGrillaArticulos = false;
    const QString conteo = barra.Panels(2).Text;
    const auto antes = celda(g1());
    for (std::int16_t k : {13, 27, 38, 40})
        tecla(g1(), k, QStringLiteral("x"));
    for (std::int16_t k : {45, 46, 35}) {
        area->MsflexKey(g1(), k);
        area->MsflexKey(g2(), k);
    }
    EXPECT_EQ(celda(g1()), antes);
    EXPECT_EQ(g1().Rows(), 4);
    EXPECT_EQ(g2().Rows(), 4);
    EXPECT_EQ(form.totales, 6);
    EXPECT_EQ(form.tabs, 0);
    EXPECT_EQ(barra.Panels(2).Text, conteo);
}

// Timber trade: Enter on the unit of strips opens the length, and a zero-priced quantity then goes
// to it even without the price right.
TEST_F(AreaDeLineas, MedidasDeMaderera)
{
    ModGlobal::gMaderera = true;
    ModGlobal::gMadTiras = QStringLiteral("TI");
    ModGlobal::gMadHojas = QStringLiteral("HO");
    area->mModificaPrecio = false;
    lineas(g2(), {{{0, QStringLiteral("M1")}, {86, QStringLiteral("1")}, {3, QStringLiteral("2")}}});

    g2().fijarCeldaActual(1, 0);
    tecla(g2(), 13, QStringLiteral("M1"));
    EXPECT_EQ(celda(g2()), std::make_pair(1, 4)); // thickness given, width to enter

    g2().fijarCeldaActual(1, 10);
    g2().setCellForeColor(Blanco);
    g2().fijarCeldaActual(1, 5);
    tecla(g2(), 13, QStringLiteral(" ti "));
    EXPECT_EQ(celda(g2()), std::make_pair(1, 8));
    g2().fijarCeldaActual(1, 10);
    EXPECT_EQ(g2().CellForeColor(), 0);
    EXPECT_TRUE(abre(g2(), 1, 10));

    g2().fijarCeldaActual(1, 8);
    tecla(g2(), 13, QStringLiteral("3"));
    EXPECT_EQ(celda(g2()), std::make_pair(1, 10));

    // Another unit locks the length again.
    g2().fijarCeldaActual(1, 5);
    tecla(g2(), 13, QStringLiteral("UN"));
    g2().fijarCeldaActual(1, 10);
    EXPECT_EQ(g2().CellForeColor(), Blanco);
    EXPECT_FALSE(abre(g2(), 1, 10));
}

// Insert, Delete and End on the grids, and the modes that switch them off.
TEST_F(AreaDeLineas, TeclasDeFilas)
{
    auto pulsar = [&](GrillaFlex &g, std::int16_t k) { area->MsflexKey(g, k); };
    lineas(g2(), {{{0, QStringLiteral("A1")}, {8, QStringLiteral("2")}},
                  {{0, QStringLiteral("A2")}, {8, QStringLiteral("1,5")}}});
    lineas(g1(), {{{0, QStringLiteral("T1")}}, {{0, QStringLiteral("T2")}}});

    // Insert: an empty row below, the cursor stays; the counts refreshed, not the total.
    g2().fijarCeldaActual(1, 8);
    pulsar(g2(), 45);
    EXPECT_EQ(g2().Rows(), 4);
    EXPECT_EQ(g2().TextMatrix(2, 0), u"");
    EXPECT_EQ(g2().TextMatrix(3, 0), u"A2");
    EXPECT_EQ(celda(g2()), std::make_pair(1, 8));
    EXPECT_EQ(barra.Panels(2).Text, u"Items: 4");
    EXPECT_EQ(barra.Panels(3).Text, u"Uds: 3,5");
    EXPECT_DOUBLE_EQ(area->mTotalUnidades, 3.5);
    EXPECT_EQ(form.totales, 0);

    // The limit reached: the refusal, nothing added.
    limite(4);
    dialogos().responder(vbOK);
    pulsar(g1(), 45);
    EXPECT_EQ(dialogos().ultimo().texto, AreaLineas::MensajeLimiteLineas(4));
    EXPECT_EQ(g1().Rows(), 3);

    // On behalf of third parties: no limit, and no key acts on the other concepts.
    form.cmbTC = QStringLiteral("Factura por Cuenta y Orden FC");
    pulsar(g1(), 45);
    EXPECT_EQ(g1().Rows(), 4);
    lineas(g3(), {{{0, QStringLiteral("Flete")}}});
    barra.Panels(2).Text.clear();
    for (std::int16_t k : {45, 46, 13})
        pulsar(g3(), k);
    EXPECT_EQ(g3().Rows(), 2);
    EXPECT_EQ(g3().TextMatrix(1, 0), u"Flete");
    EXPECT_EQ(barra.Panels(2).Text, u"");
    form.cmbTC = QStringLiteral("Factura FC");

    // A prepared-order invoice: Delete on articles does nothing, on tasks removes and re-totals.
    area->mDetalleBloqueado = true;
    pulsar(g2(), 46);
    EXPECT_EQ(g2().Rows(), 4);
    EXPECT_EQ(barra.Panels(2).Text, u"");
    EXPECT_EQ(form.totales, 0);
    g1().fijarCeldaActual(1, 0);
    pulsar(g1(), 46);
    EXPECT_EQ(g1().Rows(), 3); // the row Insert added, then T2
    EXPECT_EQ(g1().TextMatrix(1, 0), u"");
    EXPECT_EQ(g1().TextMatrix(2, 0), u"T2");
    EXPECT_EQ(form.totales, 1);
    EXPECT_EQ(barra.Panels(2).Text, u"Items: 4");
    area->mDetalleBloqueado = false;

    // The only line of a grid is blanked, not removed.
    lineas(g3(), {{{0, QStringLiteral("Flete")}, {2, QStringLiteral("10")}}});
    pulsar(g3(), 46);
    EXPECT_EQ(g3().Rows(), 2);
    EXPECT_EQ(g3().TextMatrix(1, 0), u"");
    EXPECT_EQ(g3().TextMatrix(1, 2), u"");
    EXPECT_EQ(form.totales, 2);

    // A delivery-run document: only Delete acts, without recount or total.
    area->mCpteDeReparto = area->mLineasBloqueadas = true;
    g2().fijarCeldaActual(3, 0);
    barra.Panels(2).Text.clear();
    pulsar(g2(), 45);
    EXPECT_EQ(g2().Rows(), 4);
    pulsar(g2(), 46);
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(barra.Panels(2).Text, u"");
    EXPECT_EQ(form.totales, 2);

    // Locked lines alone: nothing.
    area->mCpteDeReparto = false;
    pulsar(g2(), 46);
    EXPECT_EQ(g2().Rows(), 3);

    // Loan return: Insert and Delete do nothing, yet the counts and, after Delete, the total run.
    area->mLineasBloqueadas = false;
    area->mDevolucionEnComodato = true;
    pulsar(g2(), 45);
    pulsar(g2(), 46);
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(barra.Panels(2).Text, u"Items: 2");
    EXPECT_EQ(form.totales, 3);

    // End leaves the grid.
    pulsar(g2(), 35);
    EXPECT_EQ(form.tabs, 1);
}

// The equivalent quantity of an articles line, both directions, and after Enter moved on.
TEST_F(AreaDeLineas, CantidadEquivalente)
{
    equivalencia(QStringLiteral("X1"), "CJ", "UN", "24");
    equivalencia(QStringLiteral("X'1"), "CJ", "UN", "6");
    area->mConfirmaUDEquiv = true;
    struct Caso {
        const char *articulo, *unidad, *equiv, *cantidad, *esperado;
        double coeficiente;
    };
    for (const Caso &c : {Caso{"X1", "CJ", "UN", "2", "48", 24}, Caso{"X1", "UN", "CJ", "12", "0,5", 24},
                          Caso{"X1", "CJ", "UN", "", "0", 24}, Caso{"X1", "KG", "UN", "3,5", "3,5", 1},
                          Caso{"X1", "CJ", "CJ", "7", "7", 1}, Caso{"X'1", "CJ", "UN", "2", "12", 6},
                          Caso{"X1", "CJ", "UN", "abc", "0", 24}}) {
        lineas(g2(), {{{0, QString::fromUtf8(c.articulo)},
                       {5, QString::fromUtf8(c.unidad)},
                       {11, QString::fromUtf8(c.equiv)},
                       {8, QString::fromUtf8(c.cantidad)}}});
        g2().fijarCeldaActual(1, 0);
        area->CalculaCantidadEquiv();
        EXPECT_EQ(g2().TextMatrix(1, 12), QString::fromUtf8(c.esperado))
            << c.articulo << c.unidad << c.cantidad;
        EXPECT_EQ(area->mCoeficienteEquiv, Moneda::desdeDouble(c.coeficiente)) << c.articulo << c.unidad;
    }

    // With the setting off column 12 is never touched.
    area->mConfirmaUDEquiv = false;
    lineas(g2(), {{{0, QStringLiteral("X1")},
                   {5, QStringLiteral("CJ")},
                   {11, QStringLiteral("UN")},
                   {8, QStringLiteral("2")},
                   {12, QStringLiteral("libre")}}});
    area->CalculaCantidadEquiv(1);
    EXPECT_EQ(g2().TextMatrix(1, 12), u"libre");
    g2().fijarCeldaActual(1, 5);
    tecla(g2(), 13, QStringLiteral("CJ"));
    EXPECT_EQ(g2().TextMatrix(1, 12), u"libre");

    // Enter on a priced quantity goes on to the next row; the accepted row gets its column 12.
    area->mConfirmaUDEquiv = true;
    area->mModificaPrecio = false;
    lineas(g2(), {{{0, QStringLiteral("X1")},
                   {5, QStringLiteral("CJ")},
                   {11, QStringLiteral("UN")},
                   {17, QStringLiteral("100")}},
                  {{0, QStringLiteral("X1")}, {5, QStringLiteral("UN")}, {11, QStringLiteral("UN")}}});
    area->mVadozaModificaPrecio = true;
    g2().fijarCeldaActual(1, 8);
    tecla(g2(), 13, QStringLiteral("3"));
    EXPECT_EQ(celda(g2()), std::make_pair(2, 0));
    EXPECT_EQ(g2().TextMatrix(1, 12), u"72");
    EXPECT_EQ(g2().TextMatrix(2, 12), u"");
}

// The task price rule: the row's modificavalor; false for an unknown or empty code; a code with an
// apostrophe is looked up as written.
TEST_F(AreaDeLineas, PuedeModificarImporte)
{
    tarea("T1", true);
    tarea("T2", false);
    tarea("T'", true);
    struct Caso {
        const char *codigo;
        bool puede;
    };
    for (const Caso c : {Caso{"T1", true}, Caso{" T1 ", true}, Caso{"t1", true}, Caso{"T2", false},
                         Caso{"", false}, Caso{"ZZ", false}, Caso{"T'", true}, Caso{"'", false}})
        EXPECT_EQ(ModGlobal::PuedeModificarImporte(QString::fromUtf8(c.codigo)), c.puede) << c.codigo;
}

// A form with its own line rules on the shared area (the reception hosts it so): the cells it lets
// open, its order of the cells, Tab committing, the cell events it runs itself.
struct FormularioConReglas : FormularioPrueba {
    std::optional<bool> CeldaEditable(const GrillaFlex &grilla) override
    {
        (void)grilla;
        return editable;
    }
    Movimiento MovimientoTrasEntrada(const GrillaFlex &grilla, int KeyCode) override
    {
        (void)grilla;
        (void)KeyCode;
        return movimiento;
    }
    bool TeclaConfirma(int KeyCode) override
    {
        return KeyCode == 9 || AnfitrionAreaLineas::TeclaConfirma(KeyCode);
    }
    bool CeldaPropia(GrillaFlex &grilla, bool entrando) override
    {
        (void)grilla;
        ++(entrando ? entradas : salidas);
        return true;
    }
    void EditorCambiado(EditorCelda &editor) override { cambios << editor.text(); }

    std::optional<bool> editable;
    Movimiento movimiento;
    int entradas = 0;
    int salidas = 0;
    QStringList cambios;
};

class AreaConReglasPropias : public AreaDeLineas {
protected:
    void SetUp() override
    {
        AreaDeLineas::SetUp();
        propia = std::make_unique<AreaLineas>(reglas, [this]() -> ClsCmnCptes & {
            ++pedidosCmn;
            return cmn;
        });
        cmn.InicializaGrids(&propia->MSFlexGrid1, &propia->MSFlexGrid2, &propia->MSFlexGrid3,
                            &propia->txtEdit, &propia->txtEdit2, &propia->txtEdit3, medidorFijo(100),
                            QStringLiteral("FC"));
        pedidosCmn = 0;
    }
    void TearDown() override
    {
        propia.reset();
        AreaDeLineas::TearDown();
    }
    FormularioConReglas reglas;
    std::unique_ptr<AreaLineas> propia;
    int pedidosCmn = 0;
};

// The host's order of the cells after Enter, Up or Down, carried out by the area; past the last
// line under a reached limit the line is refused without a word when the host asks so.
TEST_F(AreaConReglasPropias, ElAnfitrionOrdenaLasCeldas)
{
    using M = AnfitrionAreaLineas::Movimiento;
    const struct {
        M movimiento;
        int fila, col, filas;
        std::int16_t tecla;
        int filaFinal, colFinal, filasFinal;
    } casos[] = {
        {{M::Columna, 5}, 1, 0, 3, 13, 1, 5, 3},     {{M::SiguienteLinea}, 1, 3, 3, 13, 2, 0, 3},
        {{M::SiguienteLinea}, 2, 3, 3, 13, 3, 0, 4}, {{M::Quedarse}, 1, 3, 3, 13, 1, 3, 3},
        {{M::FilaArriba}, 2, 4, 3, 38, 1, 4, 3},     {{M::FilaArriba}, 1, 4, 3, 38, 1, 4, 3},
        {{M::FilaAbajo}, 1, 4, 3, 40, 2, 0, 3},      {{M::FilaAbajo}, 2, 4, 3, 40, 2, 4, 3},
        {{M::SiguienteLinea}, 2, 3, 3, 40, 3, 0, 4},
    };
    GrillaFlex &g = propia->MSFlexGrid3;
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.movimiento.clase) << " from " << c.fila << "," << c.col);
        g.setRows(c.filas);
        g.fijarCeldaActual(c.fila, c.col);
        reglas.movimiento = c.movimiento;
        propia->txtEdit3.setVisible(true);
        propia->txtEdit3.setText(QStringLiteral("x"));
        std::int16_t tecla = c.tecla;
        propia->EditKeyCode(g, propia->txtEdit3, tecla, 0);
        EXPECT_EQ(g.TextMatrix(c.fila, c.col), u"x");
        EXPECT_EQ(celda(g), std::make_pair(c.filaFinal, c.colFinal));
        EXPECT_EQ(g.Rows(), c.filasFinal);
    }

    limite(2);
    g.setRows(3);
    g.setTextMatrix(1, 0, QStringLiteral("uno"));
    g.setTextMatrix(2, 0, QStringLiteral("dos"));
    g.fijarCeldaActual(2, 1);
    reglas.movimiento = {M::SiguienteLinea};
    const int totales = reglas.totales;
    propia->mAvisaLimiteAlFinal = false;
    std::int16_t enter = 13;
    propia->EditKeyCode(g, propia->txtEdit3, enter, 0);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(celda(g), std::make_pair(2, 1));
    EXPECT_EQ(reglas.totales, totales);
    // Insert still tells the operator why the line is refused.
    dialogos().responder(vbOK);
    std::int16_t insertar = 45;
    propia->MsflexKey(g, insertar);
    EXPECT_EQ(dialogos().ultimo().texto, AreaLineas::MensajeLimiteLineas(2));
    EXPECT_EQ(g.Rows(), 3);
}

// What the host decides of the cells and keys, the settings it changes, and a line entered by
// program; the document helper is asked for only once the lines work.
TEST_F(AreaConReglasPropias, CeldasTeclasYAjustesDelAnfitrion)
{
    AreaLineas &a = *propia;
    EXPECT_EQ(pedidosCmn, 0);
    GrillaFlex &g = a.MSFlexGrid2;
    g.setRows(2);
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    g.setTextMatrix(1, ColArticulo::Unidad, QStringLiteral("KG"));
    g.setTextMatrix(1, ColArticulo::UnidadBulto, QStringLiteral("CJ"));
    // The host's word on a cell stands over the area's own rule, either way.
    const std::pair<int, bool> celdas[] = {{ColArticulo::Codigo, false}, {ColArticulo::Total, true}};
    for (const auto &[col, editable] : celdas) {
        reglas.editable = editable;
        a.txtEdit2.setVisible(false);
        a.IrACelda(AreaLineas::Articulos, 1, col);
        a.AbrirEditor(AreaLineas::Articulos);
        EXPECT_EQ(a.txtEdit2.isVisible(), editable) << col;
    }
    EXPECT_GT(pedidosCmn, 0);
    // The host ran the cell events itself.
    EXPECT_GT(reglas.entradas, 0);
    EXPECT_GT(reglas.salidas, 0);

    // Without formulas nor the packages prompt, the quantity goes to the validation as typed; Tab
    // commits it; every opening refreshes the total when asked.
    reglas.editable.reset();
    a.mFormulasEnEditor = false;
    a.mPideBultos = false;
    a.mTotalAlAbrirEditor = true;
    QStringList validados;
    reglas.validar = [&](EditorCelda &e) {
        validados << e.text();
        a.mHayError = e.text() == u"no";
    };
    const int totales = reglas.totales;
    a.IrACelda(AreaLineas::Articulos, 1, ColArticulo::Cantidad);
    a.AbrirEditor(AreaLineas::Articulos);
    EXPECT_TRUE(a.txtEdit2.isVisible());
    EXPECT_FALSE(a.PctBLKG.Visible);
    EXPECT_EQ(reglas.totales, totales + 1);
    a.EscribirEditor(AreaLineas::Articulos, QStringLiteral("3*4"));
    EXPECT_EQ(reglas.cambios.last(), u"3*4");
    EXPECT_EQ(a.txtEdit2.SelStart(), 3);
    EXPECT_TRUE(a.EnviarTecla(AreaLineas::Articulos, 9));
    EXPECT_EQ(validados, QStringList{QStringLiteral("3*4")});
    // A refusal leaves the editor open.
    a.EscribirEditor(AreaLineas::Articulos, QStringLiteral("no"));
    EXPECT_FALSE(a.EnviarTecla(AreaLineas::Articulos, 13));
    EXPECT_TRUE(a.txtEdit2.isVisible());
    reglas.movimiento = {AnfitrionAreaLineas::Movimiento::Quedarse};
    a.EscribirEditor(AreaLineas::Articulos, QStringLiteral("12"));
    EXPECT_TRUE(a.EnviarTecla(AreaLineas::Articulos, 13));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), u"12");
    EXPECT_FALSE(a.txtEdit2.isVisible());

    // A control character reaches the editor when the host does not filter keys.
    for (const bool filtra : {true, false}) {
        a.mFiltraTeclas = filtra;
        std::int16_t ctrl = 1;
        a.EditorKeyPress(AreaLineas::Otros, ctrl);
        EXPECT_EQ(ctrl, filtra ? 0 : 1) << filtra;
    }
    // The row a program enters beyond the last is added.
    a.IrACelda(AreaLineas::Tareas, 4, 0);
    EXPECT_EQ(a.MSFlexGrid1.Rows(), 5);
    EXPECT_EQ(celda(a.MSFlexGrid1), std::make_pair(4, 0));
}

} // namespace
