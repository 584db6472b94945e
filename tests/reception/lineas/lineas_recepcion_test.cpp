// The reception's line grids on both engines, entered the way the operator enters them: which cells
// open their editor, where Enter goes next, lines removed and inserted within the printable-lines
// limit, the last prices while a price is typed, the tab change, the width limit of a concept; the
// field validation frame; and the totals of the other concepts and the sum without VAT.
#include "reception/recepcion_prueba.h"

#include "platform/tozijix2.h"
#include "startup/empresa.h"

#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Recepcion;

// The test form's numbering row for PR. Callers insert it before the form's Form_Load and
// Inicializa run; a second call in one test would add the row again.
void libroPRDePrueba(DB_Dll &db)
{
    db.gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                       "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, 'X', 'NO', 1, 1, "
                       "99999999)"));
}

// The form is rebuilt for each test, so rows, flags and the current cell left by one test never
// reach the next. The helpers go through the form's own handlers rather than writing the editor's
// state directly.
class LineasRec : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        // The base has to run first, because the inserts below use the database that it provides.
        ConRecepcion::SetUp();
        // The codes are padded with blanks to four characters, while the tests type them as plain
        // "1" and "2". The two tasks differ in modificavalor: 0 for task 1 and 1 for task 2, and
        // the expected results of the opening and Enter tables rest on that difference.
        for (const char *sql : {"INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, modificavalor) VALUES ('   "
                                "1', 'Diagnostico', 0)",
                                "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, modificavalor) VALUES ('   "
                                "2', 'Mano de obra', 1)"})
            ejecutar(*db, QString::fromLatin1(sql));
        // The articles the lines enter, stored as padded codes; "*" is the code of a note line.
        for (const char *codigo : {"A1", "*"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (?, 'Art')"),
                {Valor(ToziJix2::CodigoFormateado(QLatin1String(codigo), ToziJix2::AnchoCodigoArticulo))});
        // The catalogue rows and the PR row are all in place before the form is created, so
        // whatever the form reads while loading or later finds them.
        libroPRDePrueba(*db);
        f = formulario();
        f->Form_Load();
        f->Inicializa();
        // The tests drive the grids of a form that has been loaded, then initialised, then had its
        // detail turned on; keep the three calls in this order.
        f->DetalleOn(true);
    }
    // This and the next accessor return references into the form, so they can be used only once
    // SetUp has created f.
    LineasRecepcion &l() { return f->lineas; }
    AreaLineas &a() { return f->lineas.area; }
    // A key typed on the grid's current cell: whether the editor opened, and with what.
    bool abre(int grilla, int fila, int col, int tecla)
    {
        // The editor is hidden first, so that a visible editor at the end can come only from this
        // key and not from the case before.
        l().editor(grilla).setVisible(false);
        a().IrACelda(grilla, fila, col);
        std::int16_t t = std::int16_t(tecla);
        a().KeyPress(grilla, t);
        return l().editor(grilla).isVisible();
    }
    // A key down on the grid, and in its editor.
    void teclaEnGrilla(int grilla, int codigo)
    {
        std::int16_t t = std::int16_t(codigo);
        a().KeyDown(grilla, t);
    }
    void teclaEnEditor(int grilla, int codigo)
    {
        std::int16_t t = std::int16_t(codigo);
        a().EditorKeyDown(grilla, t);
    }
    // Owned by the fixture and created in SetUp; the references taken from it in a test last as
    // long as the test does.
    std::unique_ptr<EstadoRecepcion> f;
};

TEST_F(LineasRec, QueCeldasAbrenSuEditor)
{
    GrillaFlex &tareas = f->MSFlexGrid1;
    GrillaFlex &arts = f->MSFlexGrid2;
    tareas.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("1"));
    // Task 1 keeps quantity and amount closed, while task 2 opens the quantity. An article line
    // needs a code before its quantity opens, and its description opens for the note code or when
    // mModificaDescArt is set. The total columns stay closed even then. For other concepts the
    // amount without VAT is the one typed.
    const struct {
        int grilla;
        int col;
        const char *codigo; // column 0 of the line
        bool modificaDesc;
        bool abre;
    } casos[] = {
        {GrillaTareas, ColTarea::Cantidad, "1", false, false},
        {GrillaTareas, ColTarea::Importe, "1", false, false},
        {GrillaTareas, ColTarea::Cantidad, "2", false, true},
        {GrillaTareas, ColTarea::Codigo, "1", false, true},
        {GrillaTareas, ColTarea::Total, "2", false, false},
        {GrillaArticulos, ColArticulo::Unidad, "", false, false},
        {GrillaArticulos, ColArticulo::Cantidad, "", false, false},
        {GrillaArticulos, ColArticulo::Cantidad, "A1", false, true},
        {GrillaArticulos, ColArticulo::Descripcion, "A1", false, false},
        {GrillaArticulos, ColArticulo::Descripcion, " * ", false, true},
        {GrillaArticulos, ColArticulo::Descripcion, "A1", true, true},
        {GrillaArticulos, ColArticulo::Total, "A1", true, false},
        {GrillaOtros, ColOtroConcepto::Importe, "Flete", false, false},
        {GrillaOtros, ColOtroConcepto::ImporteSinIVA, "Flete", false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.grilla << " col " << c.col << " " << c.codigo);
        l().grilla(c.grilla).setTextMatrix(1, 0, QString::fromLatin1(c.codigo));
        f->mModificaDescArt = c.modificaDesc;
        EXPECT_EQ(abre(c.grilla, 1, c.col, u'7'), c.abre);
        if (c.abre) {
            // The key that opens the editor becomes its first text, replacing what the cell held,
            // so the caret stands after one character.
            EXPECT_EQ(l().editor(c.grilla).text(), QStringLiteral("7"));
            EXPECT_EQ(l().editor(c.grilla).SelStart(), 1);
        }
    }
    // Space or a double click opens with the cell's text, caret at the end; Escape keeps the cell.
    arts.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    // Two characters in the cell put the caret at 2 once the double click has copied them into the
    // editor.
    arts.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("12"));
    l().editor(GrillaArticulos).setVisible(false);
    a().IrACelda(GrillaArticulos, 1, ColArticulo::Cantidad);
    a().DblClick(GrillaArticulos);
    EXPECT_EQ(f->txtEdit2.text(), QStringLiteral("12"));
    EXPECT_EQ(f->txtEdit2.SelStart(), 2);
    // The editor carries the name of the column it is editing in this property; CampoValida uses
    // the same property to find the rule for an editor.
    EXPECT_EQ(f->txtEdit2.property("DataField").toString(), QStringLiteral("Cantidad"));
    EXPECT_EQ(f->Foco, QStringLiteral("txtEdit2"));
    // The editor holds 99 when Escape (27) arrives, so the 12 still in the cell shows that the
    // text was dropped and not written.
    a().EscribirEditor(GrillaArticulos, QStringLiteral("99"));
    teclaEnEditor(GrillaArticulos, 27);
    EXPECT_FALSE(f->txtEdit2.isVisible());
    EXPECT_EQ(arts.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("12"));
    EXPECT_EQ(f->Foco, QStringLiteral("MSFlexGrid2"));
}

TEST_F(LineasRec, EnterLlevaALaCeldaSiguiente)
{
    // The last two values are the cell where Enter must leave the grid. Row 2 with column 0 means
    // that the line was finished and a new one begun. For example, quantity 2 on A1 stops at the
    // price when the price is 0 or may be changed, but with price 15 and no permission it goes on
    // to the new line.
    const struct {
        int grilla;
        int col;
        const char *codigo;
        const char *texto;
        bool listaPorItem, modificaPrecio, cargaRapida;
        const char *precio;
        int fila, colFinal;
    } casos[] = {
        {GrillaArticulos, ColArticulo::Codigo, "", "A1", false, false, false, "", 1, ColArticulo::Cantidad},
        {GrillaArticulos, ColArticulo::Codigo, "", "A1", true, false, false, "", 1, ColArticulo::Lista},
        {GrillaArticulos, ColArticulo::Codigo, "", "*", false, false, false, "", 1, ColArticulo::Descripcion},
        {GrillaArticulos, ColArticulo::Cantidad, "A1", "2", false, false, false, "0", 1,
         ColArticulo::PrecioUnitario},
        {GrillaArticulos, ColArticulo::Cantidad, "A1", "2", false, true, false, "15", 1,
         ColArticulo::PrecioUnitario},
        {GrillaArticulos, ColArticulo::Cantidad, "A1", "2", false, false, false, "15", 2, 0},
        {GrillaTareas, ColTarea::Codigo, "", "2", false, false, false, "", 1, ColTarea::Cantidad},
        {GrillaTareas, ColTarea::Codigo, "", "1", false, false, false, "", 2, 0},
        {GrillaOtros, ColOtroConcepto::Detalle, "", "Flete", false, false, true, "", 2, 0},
        {GrillaOtros, ColOtroConcepto::Detalle, "", "Flete", false, false, false, "", 1,
         ColOtroConcepto::ImporteSinIVA},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.grilla << " col " << c.col << " " << c.texto);
        GrillaFlex &g = l().grilla(c.grilla);
        // Two rows are the heading and one line. A case that ends on row 2 can therefore pass only
        // if Enter itself added that row.
        g.setRows(2);
        for (int col = 0; col < g.Cols(); ++col)
            g.setTextMatrix(1, col, QString());
        // Cases that type the code start with it empty; the quantity cases need A1 already there,
        // as the quantity of a line without a code does not open.
        g.setTextMatrix(1, 0, QString::fromLatin1(c.codigo));
        if (c.grilla == GrillaArticulos) {
            // The price shown is worked out again from the price without VAT as the line changes.
            g.setTextMatrix(1, ColArticulo::PrecioUnitario, QString::fromLatin1(c.precio));
            g.setTextMatrix(1, ColArticulo::PrecioSinIVA, QString::fromLatin1(c.precio));
        }
        // All three options are set on every turn, since the form is shared and a value left from
        // the case before would change the path of Enter.
        f->mListaPorItem = c.listaPorItem;
        f->mVadozaModificaPrecio = c.modificaPrecio;
        f->chkCargaRapida = c.cargaRapida;
        a().IrACelda(c.grilla, 1, c.col);
        a().AbrirEditor(c.grilla);
        a().EscribirEditor(c.grilla, QString::fromLatin1(c.texto));
        EXPECT_TRUE(a().EnviarTecla(c.grilla, 13));
        // The cell keeps the text as it was typed: the code stays "A1" although the article is
        // stored under its padded code.
        EXPECT_EQ(g.TextMatrix(1, c.col), QString::fromLatin1(c.texto));
        EXPECT_EQ(g.Row(), c.fila);
        EXPECT_EQ(g.Col(), c.colFinal);
        EXPECT_FALSE(l().editor(c.grilla).isVisible());
    }
}

TEST_F(LineasRec, LineasDentroDelLimiteDelComprobante)
{
    GrillaFlex &g = f->MSFlexGrid3;
    // Without a limit Insert adds a line below the current one.
    g.setTextMatrix(1, 0, QStringLiteral("uno"));
    // Row 0 is the heading, so three rows give two lines, "uno" and "dos".
    g.setRows(3);
    g.setTextMatrix(2, 0, QStringLiteral("dos"));
    a().IrACelda(GrillaOtros, 1, 0);
    // Key 45 is Insert. The blank line takes row 2 and pushes "dos" to row 3, while the current
    // row stays on "uno".
    teclaEnGrilla(GrillaOtros, 45);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 0), QString());
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("dos"));
    EXPECT_EQ(g.Row(), 1);
    // Delete removes the current line; on the only line it blanks it.
    teclaEnGrilla(GrillaOtros, 46);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    // The first of these two removes the blank line and leaves "dos" alone, with Rows going from 3
    // to 2. The second finds a single line and empties it, so Rows stays at 2.
    teclaEnGrilla(GrillaOtros, 46);
    teclaEnGrilla(GrillaOtros, 46);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), QString());

    // The limit belongs to a voucher type and a letter. Nothing limited the steps above; from here
    // the form's letter has to be B for the 3 to apply.
    ejecutar(*db,
             QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('PR', 'B', 3)"));
    f->Texto(QStringLiteral("LETRA")) = QStringLiteral("B");
    // The heading plus three lines: the grid is exactly full, so one more line would pass the
    // limit.
    g.setRows(4);
    for (int fila = 1; fila <= 3; ++fila)
        g.setTextMatrix(fila, 0, QStringLiteral("concepto %1").arg(fila));
    a().IrACelda(GrillaOtros, 3, ColOtroConcepto::ImporteSinIVA);
    a().AbrirEditor(GrillaOtros);
    a().EscribirEditor(GrillaOtros, QStringLiteral("10"));
    {
        // No answer is prepared, because Enter on the last cell of a full grid must write the 10
        // and stay where it is without telling the operator anything. The block ends this recorder
        // before the next one is created.
        DialogosDePrueba dialogos;
        EXPECT_TRUE(a().EnviarTecla(GrillaOtros, 13));
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), ColOtroConcepto::ImporteSinIVA);
    EXPECT_EQ(g.TextMatrix(3, ColOtroConcepto::ImporteSinIVA), QStringLiteral("10"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // Insert on the same full grid does tell the operator, and the message ends with the limit, 3.
    // The row count afterwards confirms that nothing was added.
    teclaEnGrilla(GrillaOtros, 45);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se pueden agregar lineas porque superarían a las "
                                                       "autorizadas en Confuiguración de Comprobantes 3"));
    EXPECT_EQ(dialogos->ultimo().codigo, vbQuestion + vbOKOnly);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador!!!"));
    EXPECT_EQ(g.Rows(), 4);
}

TEST_F(LineasRec, LosUltimosPreciosDelArticuloAlTipearElPrecio)
{
    // The quote lines store the article under its padded code, as the catalogue does, while the
    // grid cell below holds the plain "A1".
    const QString codigo = ToziJix2::CodigoFormateado(QStringLiteral("A1"), ToziJix2::AnchoCodigoArticulo);
    for (int n = 1; n <= 3; ++n) {
        // The same n fills the number and the day: n = 2 gives voucher 000100000002X dated 2
        // March. The dates therefore rise with the prices, which lets the test check the order of
        // the list.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE) "
                          "VALUES ('PR', '00010000000%1X', 0, '2026-03-0%1 10:00:00', 'C001', 'Taller')")
                          .arg(n));
        // Each arg fills the lowest marker left, so the order of the three calls matters: n goes
        // into both the voucher number and the quantity, then the code, then the price. For n = 2
        // that is quantity 2 at 200.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "CANTIDAD, IMPORTE_S_IVA) VALUES ('PR', '00010000000%1X', 0, '%2', %1, %3)")
                     .arg(n)
                     .arg(codigo)
                     .arg(n * 100));
    }
    // Another customer's quote does not count.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA) VALUES "
                            "('PR', '000100000009X', 0, '2026-03-09 10:00:00', 'C002')"));
    // This quote is newer than the other three and has the same article. Without the filter by
    // customer it would be the first price shown, 999, and the list would have five entries.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, "
                      "IMPORTE_S_IVA) VALUES ('PR', '000100000009X', 0, '%1', 1, 999)")
                      .arg(codigo));
    // The customer and the option are set before typing, because the list is filled as the text of
    // the price editor changes.
    f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
    f->ChkUltimosDiez = true;
    f->MSFlexGrid2.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
    a().IrACelda(GrillaArticulos, 1, ColArticulo::PrecioUnitario);
    a().AbrirEditor(GrillaArticulos);
    a().EscribirEditor(GrillaArticulos, QStringLiteral("1"));
    // One heading and the three quotes of C001, newest first: entry 1 is 3 March at 300 and entry
    // 3 is 1 March at 100.
    ASSERT_EQ(l().List3.size(), 4);
    EXPECT_TRUE(l().List3Visible());
    EXPECT_TRUE(l().List3[0].startsWith(QStringLiteral("Fecha")));
    EXPECT_TRUE(l().List3[1].startsWith(QStringLiteral("03/03/2026")));
    EXPECT_EQ(l().List3[1].mid(ColRecepcion::ComienzoPrecioUltimos).trimmed().toDouble(), 300);
    EXPECT_EQ(l().List3[3].mid(ColRecepcion::ComienzoPrecioUltimos).trimmed().toDouble(), 100);
    // On another column the list goes.
    a().ConfirmaEditor(f->MSFlexGrid2);
    // The list is cleared as well as hidden once text is typed in the quantity, so no prices
    // remain from the earlier column.
    a().IrACelda(GrillaArticulos, 1, ColArticulo::Cantidad);
    a().AbrirEditor(GrillaArticulos);
    a().EscribirEditor(GrillaArticulos, QStringLiteral("2"));
    EXPECT_FALSE(l().List3Visible());
    EXPECT_TRUE(l().List3.isEmpty());
}

TEST_F(LineasRec, ElCambioDeSolapaYElLargoDelConcepto)
{
    // Grid i belongs to tab i + 1. With tab 2, grid 1 goes back to row 1, column 0, and the other
    // two stay at row 2, column 1. Tabs 0, 4 and 5 have no grid here, so they move no cell and set
    // no focus.
    for (int tab = 0; tab < 6; ++tab) {
        SCOPED_TRACE(tab);
        for (int i = 0; i < 3; ++i) {
            // Three rows make row 2 a valid cell, and starting away from row 1, column 0 makes the
            // move visible.
            l().grilla(i).setRows(3);
            a().IrACelda(i, 2, 1);
        }
        // Cleared on every turn; otherwise the name left by the tab before would look like a focus
        // set by this one.
        f->Foco.clear();
        l().SSTab1_Click(tab);
        for (int i = 0; i < 3; ++i) {
            const bool suya = tab == i + 1;
            EXPECT_EQ(l().grilla(i).Row(), suya ? 1 : 2);
            EXPECT_EQ(l().grilla(i).Col(), suya ? 0 : 1);
        }
        EXPECT_EQ(f->Foco.isEmpty(), tab < 1 || tab > 3);
    }

    ajuste("AcotaLargoOCenPR", "SI");
    // A fixed measure replaces real fonts, so the result does not depend on the machine. With 100
    // against a column of 500, a fifth letter still fits and a sixth does not.
    f->medidor = medidorFijo(100);
    f->MSFlexGrid3.setColWidth(0, 500);
    a().IrACelda(GrillaOtros, 1, 0);
    a().AbrirEditor(GrillaOtros);
    const struct {
        const char *texto;
        int tecla;
        int queda;
    } casos[] = {{"abcd", u'e', u'e'}, {"abcde", u'f', 0}, {"abcde", 8, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        a().EscribirEditor(GrillaOtros, QString::fromLatin1(c.texto));
        // The handler changes the key it is given: a key left as it was goes on to the editor, and
        // 0 cancels it. That is why the key is a variable that is read again after the call.
        std::int16_t tecla = std::int16_t(c.tecla);
        a().EditorKeyPress(GrillaOtros, tecla);
        EXPECT_EQ(tecla, c.queda);
    }
}

// A form whose task rule records what reaches it and can fail once with a run-time error.
class RecepcionQueValida : public EstadoRecepcion {
public:
    using EstadoRecepcion::EstadoRecepcion;
    // One "field=text" entry for each run of the rule that does not throw, in the order of the
    // calls.
    QStringList tareas;
    // How many of the next runs throw. A test sets it just before the call it wants to fail.
    int fallas = 0;
    void ValidaTarea(Validacion &v) override
    {
        if (fallas > 0) {
            // Counted down before throwing, so with fallas at 1 a retry finds 0 and passes. The
            // throw also comes before the entry is recorded, so a failed run leaves no trace in
            // tareas.
            --fallas;
            throw ErrorVB(3021, QStringLiteral("No hay fila actual"), QStringLiteral("ADODB"));
        }
        // A refusal without words.
        if (v.texto == QLatin1String("mudo"))
            mError = true;
        tareas << v.campo + u'=' + v.texto;
    }
};

// These tests build their own form, because the settings must be in place before Form_Load and
// differ from one test to another.
class FrameValidacion : public prueba::ConRecepcion {};

TEST_F(FrameValidacion, LasReglasComunesYElDespacho)
{
    ajuste("CONDIVA", "1");
    ajuste("PIVA", "21");
    auto f = formulario<RecepcionQueValida>();
    f->Form_Load();
    // An empty text is refused for some fields and accepted for others: MATRICULA depends on
    // mPideMatricula, while SucursalCuenta and PRCOSTO may be empty. The " " of CLASEPR shows that
    // blanks alone count as empty.
    const struct {
        const char *campo;
        const char *texto;
        bool pideMatricula;
        const char *mensaje; // empty: accepted
    } casos[] = {
        {"MATRICULA", "", false, ""},
        {"MATRICULA", "", true, "Se debe informar el Campo: MATRICULA"},
        {"SucursalCuenta", "", false, ""},
        {"CLASEPR", " ", false, "Se debe informar el Campo: CLASEPR"},
        {"Fecha", "", false, "Se debe informar el Campo: Fecha"},
        {"PRCOSTO", "lo que sea ' OR 1=1", false, ""},
        {"PRCOSTO", "", false, ""},
        {"NOMBRE", "Taller Sur", false, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        f->mPideMatricula = c.pideMatricula;
        // A reference into the form, so the text written here is the one that CampoValida reads.
        CampoRecepcion &campo = f->Campo(QString::fromLatin1(c.campo));
        campo.Text = QString::fromLatin1(c.texto);
        DialogosDePrueba dialogos;
        // A message that is not empty means that a refusal is expected; an answer is prepared only
        // then.
        const bool rechaza = *c.mensaje != 0;
        if (rechaza)
            dialogos->responder(vbOK);
        f->CampoValida(campo);
        // The form is shared by the cases, so an accepted field after a refused one also proves
        // that CampoValida resets mError.
        EXPECT_EQ(f->mError, rechaza);
        if (rechaza) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromLatin1(c.mensaje));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
            EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        }
    }

    // Field names in any case reach their rule; an editor without a DataField confirmed empty is
    // refused with the bare message, with text it is accepted.
    for (const char *nombre : {"IdTarea", "IDTAREA", " idtarea "}) {
        f->txtEdit.setProperty("DataField", QString::fromLatin1(nombre));
        f->txtEdit.setText(QStringLiteral(" 2 "));
        f->CampoValida(f->txtEdit);
    }
    // The name is trimmed and matched without regard to case, but it reaches the rule in the case
    // it was written in: " idtarea " arrives as "idtarea". The text " 2 " arrives as "2".
    EXPECT_EQ(f->tareas, QStringList({QStringLiteral("IdTarea=2"), QStringLiteral("IDTAREA=2"),
                                      QStringLiteral("idtarea=2")}));
    f->txtEdit.setProperty("DataField", QString());
    f->txtEdit.setText(QString());
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f->CampoValida(f->txtEdit);
        EXPECT_TRUE(f->mError);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Se debe informar el Campo: "));
    }
    f->txtEdit.setText(QStringLiteral("algo"));
    f->CampoValida(f->txtEdit);
    EXPECT_FALSE(f->mError);
    // A rule that refuses without a message refuses without an empty box.
    f->txtEdit.setProperty("DataField", QStringLiteral("IdTarea"));
    f->txtEdit.setText(QStringLiteral("mudo"));
    {
        // No answer is prepared: mError comes from the rule itself, and the empty list shows that
        // no box was opened for it.
        DialogosDePrueba dialogos;
        f->CampoValida(f->txtEdit);
        EXPECT_TRUE(f->mError);
        EXPECT_TRUE(dialogos->vistos().isEmpty());
    }

    // The company's VAT condition 5 or 7 leaves the rates at 0.
    EXPECT_EQ(f->mPIVA, 21);
    // The company's condition is a global and not part of the form. The rates are worked out again
    // when a field is validated, so confirming an unrelated field such as NOMBRE is enough to take
    // mPIVA from 21 to 0.
    ModGlobal::gCondicionIvaEmpresa = 5;
    f->CampoValida(f->Campo(QStringLiteral("NOMBRE")));
    EXPECT_EQ(f->mPIVA, 0);
    EXPECT_EQ(f->mPIVAREC, 0);
}

TEST_F(FrameValidacion, SinCondicionDeIvaDeLaEmpresaNadaPasa)
{
    // Without the company's condition even NOMBRE with a text, accepted in the test above, is
    // refused: this check does not depend on the field.
    ajuste("CONDIVA", "");
    auto f = formulario();
    f->Form_Load();
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f->CampoValida(f->Campo(QStringLiteral("NOMBRE")));
    EXPECT_TRUE(f->mError);
    EXPECT_TRUE(
        dialogos->ultimo().texto.startsWith(QStringLiteral("No se ha Informado la Condición de Iva")));
}

// A run-time error: Retry runs the failed step again; any answer but Retry or Ignore refuses the field.
TEST_F(FrameValidacion, UnErrorDeEjecucionReintentaORechaza)
{
    auto f = formulario<RecepcionQueValida>();
    f->Form_Load();
    f->txtEdit.setProperty("DataField", QStringLiteral("IdTarea"));
    f->txtEdit.setText(QStringLiteral("2"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbRetry);
        // The first run throws, Retry is answered, and the second run passes. One entry in tareas
        // and mError false show that the rule finished once, and the error was still written to
        // the log.
        f->fallas = 1;
        f->CampoValida(f->txtEdit);
        EXPECT_FALSE(f->mError);
        EXPECT_EQ(f->tareas.size(), 1);
        EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("CAMPO_VALIDA")));
    }
    // A new recorder starts its count at zero, so a size of 1 means that the error box was the
    // only one: the refusal adds no message of its own.
    DialogosDePrueba dialogos;
    dialogos->responder(vbAbort);
    f->fallas = 1;
    f->CampoValida(f->txtEdit);
    EXPECT_TRUE(f->mError);
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

class TotalesRec : public prueba::ConRecepcion {};

TEST_F(TotalesRec, OtrosConceptosSegunLaLetraYElNetoEnCadaSolapa)
{
    libroPRDePrueba(*db);
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    // The rate that turns 100 into 121 in the one case below that adds VAT: 100 + 21% of 100.
    f->mTotales().gAlicIVA = 21;
    GrillaFlex &g = f->MSFlexGrid3;
    g.setRows(3);
    g.setTextMatrix(1, ColOtroConcepto::Detalle, QStringLiteral("Flete"));
    g.setTextMatrix(1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("100"));
    // With this rate only 1/3 without the exemption adds VAT. The exemption or company condition 6
    // brings the same customer back to 100.
    const struct {
        const char *empresa;
        const char *cliente;
        bool exento;
        double importe;
    } casos[] = {
        {"1", "1", false, 100}, {"1", "3", false, 121}, {"1", "3", true, 100}, {"6", "3", false, 100}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.empresa << "/" << c.cliente << (c.exento ? " exento" : ""));
        f->ChkOtrosExentos = c.exento;
        f->TotalizarDetalleOtrosConceptos(QString::fromLatin1(c.empresa), QString::fromLatin1(c.cliente));
        // The amount is worked out each time from the price without VAT, which stays at 100. Going
        // from 121 back to 100 shows that it does not build on the previous result.
        EXPECT_EQ(g.Importe(1, ColOtroConcepto::Importe).aDouble(), c.importe);
        EXPECT_EQ(g.TextMatrix(2, ColOtroConcepto::Importe), QStringLiteral("0"));
        EXPECT_TRUE(g.TextMatrix(2, ColOtroConcepto::Detalle).isEmpty());
    }
    // Every tab shows the same sum without VAT, two decimals and no thousands separator.
    f->mTotales().mServiciosSinIVA = Moneda(1000);
    f->mTotales().mRepuestosSinIVA = Moneda(200);
    f->mTotales().mOtrosSinIVA = Moneda(50);
    f->MuestraNeto();
    for (const QString &neto : f->LblNeto)
        EXPECT_EQ(neto, QStringLiteral("1250,00"));
}

} // namespace
