// The cell editor of the stock and cost-centre grids, without windows: opening, committing, the
// host's cell check, the navigation, and each dialog's settings as a table.
#include "stock/editor_grilla.h"

#include <gtest/gtest.h>

namespace {

using Stock::EditorGrilla;

// A grid of rows 1 to filas - 1 under one fixed row, 5 columns of 1000 by 300 twips, in a window
// where three data rows are visible.
struct GrillaEditorPrueba {
    // filas counts the fixed row, so the default 4 gives data rows 1 to 3. Their cells hold their
    // own address, f2c1 for row 2, column 1, which lets a test tell an untouched cell from a
    // written one.
    explicit GrillaEditorPrueba(const QString &nombre, int filas = 4)
    {
        grilla.setObjectName(nombre);
        grilla.setCols(5);
        grilla.setRows(filas);
        grilla.setFixedRows(1);
        grilla.setFixedCols(1);
        for (int c = 0; c < 5; ++c)
            grilla.setColWidth(c, 1000);
        for (int f = 0; f < filas; ++f)
            grilla.setRowHeight(f, 300);
        // 1200 is four rows of 300: the fixed row and three data rows. The scrolling test depends
        // on this figure.
        grilla.setHeight(1200);
        // Left and top differ and are not zero, so an editor placed without the grid's own offset,
        // or with the two swapped, fails the position checks.
        grilla.setLeft(100);
        grilla.setTop(200);
        for (int f = 1; f < filas; ++f)
            for (int c = 0; c < 5; ++c)
                grilla.setTextMatrix(f, c, QStringLiteral("f%1c%2").arg(f).arg(c));
    }
    GrillaFlex grilla;
    EditorCelda editor{QStringLiteral("TxtEdit")};
};

int teclaEditor(char c)
{
    return c;
}

TEST(EditorGrilla, AbreConLaTeclaOConElTextoDeLaCelda)
{
    GrillaEditorPrueba p(QStringLiteral("MSFlexGrid1"));
    EditorGrilla e(p.grilla, p.editor, Stock::AjustesCargaLotes());
    p.grilla.fijarCeldaActual(2, 1);
    int k = teclaEditor('x');
    e.MsflexGridEdt(k);
    EXPECT_TRUE(p.editor.isVisible());
    EXPECT_EQ(p.editor.text(), QStringLiteral("x"));
    // The caret stands after the key that opened the editor, so what is typed next is appended to
    // it.
    EXPECT_EQ(p.editor.SelStart(), 1);
    // Left edge: the grid's 100 plus column 0, 1000 wide. The top below is the grid's 200 plus
    // rows 0 and 1, 2 x 300.
    EXPECT_EQ(p.editor.Left(), 100 + 1000);
    EXPECT_EQ(p.editor.Top(), 200 + 600);
    EXPECT_EQ(p.editor.Width(), 1000);
    EXPECT_EQ(p.editor.Height(), 300);
    e.Cancelar();

    // Enter, space and backspace open the editor on the text the cell already has instead of
    // replacing it with the key; the caret goes to the end, 4 for f2c1.
    for (int abre : {13, 32, 8}) {
        SCOPED_TRACE(abre);
        int a = abre;
        e.MsflexGridEdt(a);
        EXPECT_EQ(p.editor.text(), QStringLiteral("f2c1"));
        EXPECT_EQ(p.editor.SelStart(), 4);
        e.Cancelar();
    }
    // Esc commits nothing.
    k = teclaEditor('z');
    e.MsflexGridEdt(k);
    e.Cancelar();
    e.Grilla_GotFocus();
    EXPECT_EQ(p.grilla.TextMatrix(2, 1), QStringLiteral("f2c1"));
    EXPECT_FALSE(e.Editando());
}

TEST(EditorGrilla, LaComprobacionRechazaYElEditorSigueAbierto)
{
    GrillaEditorPrueba p(QStringLiteral("MSFlexGrid1"));
    EditorGrilla e(p.grilla, p.editor, Stock::AjustesCargaLotes());
    // The two callbacks share this flag: CampoValida sets it from the editor's text and
    // CeldaInvalida reports it, so the verdict is right only if CampoValida runs first. With MALO
    // it turns true and Enter must not commit.
    bool invalida = false;
    QStringList vistos;
    e.CampoValida = [&](EditorCelda &ed) {
        vistos << ed.text();
        invalida = ed.text() == u"MALO";
    };
    e.CeldaInvalida = [&] { return invalida; };
    p.grilla.fijarCeldaActual(1, 1);
    int k = teclaEditor('M');
    e.MsflexGridEdt(k);
    e.Escribir(QStringLiteral("ALO"));
    int enter = 13;
    // True says that the key was taken, even though the entry was refused: the editor stays open
    // on MALO, the row stays 1 and the cell keeps f1c1.
    EXPECT_TRUE(e.TxtEdit_KeyDown(enter, 0));
    EXPECT_TRUE(e.Editando());
    EXPECT_EQ(p.editor.text(), QStringLiteral("MALO"));
    EXPECT_EQ(p.grilla.Row(), 1);
    EXPECT_EQ(p.grilla.TextMatrix(1, 1), QStringLiteral("f1c1"));
    // Backspace, then a good value: committed, and the next row.
    e.Escribir(QStringLiteral("\bX"));
    EXPECT_TRUE(e.TxtEdit_KeyDown(enter, 0));
    // One entry per Enter: the check ran once for each attempt and not while the text was being
    // typed.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("MALO"), QStringLiteral("MALX")}));
    EXPECT_FALSE(e.Editando());
    EXPECT_EQ(p.grilla.TextMatrix(1, 1), QStringLiteral("MALX"));
    EXPECT_EQ(p.grilla.Row(), 2);
    // Keys that end no entry are left to the editor.
    int letra = 65;
    EXPECT_FALSE(e.TxtEdit_KeyDown(letra, 0));
}

TEST(EditorGrilla, ArribaAbajoYDesplazamiento)
{
    // Five data rows where three are visible, so that the grid has something to scroll.
    GrillaEditorPrueba p(QStringLiteral("MSFlexGrid1"), 6);
    EditorGrilla e(p.grilla, p.editor, Stock::AjustesCargaLotes());
    p.grilla.fijarCeldaActual(1, 1);
    int k = teclaEditor('a');
    e.MsflexGridEdt(k);
    int abajo = 40;
    e.TxtEdit_KeyDown(abajo, 0);
    EXPECT_EQ(p.grilla.TextMatrix(1, 1), QStringLiteral("a"));
    EXPECT_EQ(p.grilla.Row(), 2);
    // Down lands in column 0, while Enter under the same settings keeps column 1, as the settings
    // table below shows.
    EXPECT_EQ(p.grilla.Col(), 0);
    // Up from the first data row stays.
    p.grilla.fijarCeldaActual(1, 1);
    k = teclaEditor('b');
    e.MsflexGridEdt(k);
    int arriba = 38;
    e.TxtEdit_KeyDown(arriba, 0);
    EXPECT_EQ(p.grilla.Row(), 1);
    EXPECT_EQ(p.grilla.TextMatrix(1, 1), QStringLiteral("b"));
    // Editing the last visible row (row 3: top 900 + 300 reaches the bottom 1200) scrolls one row.
    p.grilla.fijarCeldaActual(3, 1);
    EXPECT_EQ(p.grilla.TopRow(), 1);
    k = teclaEditor('c');
    e.MsflexGridEdt(k);
    EXPECT_EQ(p.grilla.TopRow(), 1) << "the row still fits";
    e.Cancelar();
    p.grilla.fijarCeldaActual(4, 1);
    k = teclaEditor('d');
    e.MsflexGridEdt(k);
    // With row 1 on top, row 4 would span 1200 to 1500, past the height of 1200. With row 2 on top
    // it spans 900 to 1200 and fits.
    EXPECT_EQ(p.grilla.TopRow(), 2);
}

TEST(EditorGrilla, UnClicEnOtraCeldaConfirmaEnLaCeldaEscrita)
{
    GrillaEditorPrueba p(QStringLiteral("MSFlexGrid1"));
    EditorGrilla e(p.grilla, p.editor, Stock::AjustesCargaLotes());
    p.grilla.fijarCeldaActual(2, 1);
    int k = teclaEditor('q');
    e.MsflexGridEdt(k);
    p.grilla.fijarCeldaActual(3, 2); // the click: LeaveCell comes first
    // The text belongs to the cell where it was typed: the commit must go to row 2, column 1,
    // although the current cell becomes row 3, column 2.
    EXPECT_EQ(p.grilla.TextMatrix(2, 1), QStringLiteral("q"));
    EXPECT_EQ(p.grilla.TextMatrix(3, 2), QStringLiteral("f3c2"));
    EXPECT_FALSE(e.Editando());
}

// ---- Settings of each dialog ---------------------------------------------------------------------

struct CasoAjustesEditor {
    const char *nombre;
    Stock::AjustesEditor (*ajustes)();
    // The object name of the grid takes part in the choice of behaviour: the last case uses the
    // settings of the lots under the name Otra, and there Enter commits without moving.
    const char *grilla;
    int fila, col;       // the cell the key is pressed on
    const char *escrito; // the key (first character) and the rest typed
    bool abre;
    QString texto;               // the editor's text
    int filaDespues, colDespues; // after Enter (or after the key when it does not open)
    QString dataField;
    // The limit cuts what is typed: 30 characters end as 25 under a limit of 25, and ABCDEF ends
    // as ABCD under 4. With 0 the 30 digits stay whole.
    int maxLength;
    bool focoAceptar = false;
    int filas = 4; // rows of the grid afterwards
};

TEST(EditorGrilla, AjustesDeCadaDialogo)
{
    const QString largo = QString(30, u'L');
    // The centros cases trace the path of Enter: column 1 goes to 3, 3 to 4, 4 to column 4 of the
    // next row, and from the last row a new row 4 is added and column 1 becomes current. The typed
    // separators are normalised too: 1,5,.2 keeps the first comma and drops the later comma and
    // point, giving 1,52, and 2.5 becomes 2,5.
    const CasoAjustesEditor casos[] = {
        {"lotes: columna 1, a lo sumo 25", &Stock::AjustesCargaLotes, "MSFlexGrid1", 1, 1,
         "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLL", true, QString(25, u'L'), 2, 1, QString(), 25},
        {"lotes: la columna 2 no abre",
         &Stock::AjustesCargaLotes,
         "MSFlexGrid1",
         1,
         2,
         "x",
         false,
         {},
         1,
         2,
         QString(),
         25},
        {"lotes: Enter en la última fila queda", &Stock::AjustesCargaLotes, "MSFlexGrid1", 3, 1, "x", true,
         QStringLiteral("x"), 3, 1, QString(), 25},
        {"consulta: la columna disponible no abre",
         &Stock::AjustesConsultaLotes,
         "MSFlexGrid1",
         1,
         2,
         "5",
         false,
         {},
         1,
         2,
         QStringLiteral("Cantidad"),
         0},
        {"consulta: de cantidad a cantidad", &Stock::AjustesConsultaLotes, "MSFlexGrid1", 1, 3,
         "123456789012345678901234567890", true, QStringLiteral("123456789012345678901234567890"), 2, 3,
         QStringLiteral("Cantidad"), 0},
        {"consulta: última fila queda en cantidad", &Stock::AjustesConsultaLotes, "MSFlexGrid1", 3, 3, "2",
         true, QStringLiteral("2"), 3, 3, QStringLiteral("Cantidad"), 0},
        {"posición: columna 4 sola",
         &Stock::AjustesLoteyPosicion,
         "MSFlexGrid1",
         1,
         3,
         "1",
         false,
         {},
         1,
         3,
         QString(),
         25},
        {"posición: Enter baja", &Stock::AjustesLoteyPosicion, "MSFlexGrid1", 1, 4, "1", true,
         QStringLiteral("1"), 2, 4, QStringLiteral("Cantidad"), 0},
        {"posición: última fila da el foco a Aceptar", &Stock::AjustesLoteyPosicion, "MSFlexGrid1", 3, 4, "1",
         true, QStringLiteral("1"), 3, 4, QStringLiteral("Cantidad"), 0, true},
        {"centros: columna 1, código de 4", &Stock::AjustesConfirmaCCosto, "FgCCosto", 1, 1, "ABCDEF", true,
         QStringLiteral("ABCD"), 1, 3, QStringLiteral("CCosto"), 4},
        {"centros: una tecla en la columna 2 pasa a la 3",
         &Stock::AjustesConfirmaCCosto,
         "FgCCosto",
         1,
         2,
         "7",
         false,
         {},
         1,
         3,
         QString(),
         25},
        {"centros: un solo separador", &Stock::AjustesConfirmaCCosto, "FgCCosto", 1, 3, "1,5,.2", true,
         QStringLiteral("1,52"), 1, 4, QStringLiteral("Porcentaje"), 0},
        {"centros: punto como separador", &Stock::AjustesConfirmaCCosto, "FgCCosto", 1, 4, "2.5", true,
         QStringLiteral("2,5"), 2, 4, QStringLiteral("Importe"), 0},
        {"centros: última columna y fila agrega una fila", &Stock::AjustesConfirmaCCosto, "FgCCosto", 3, 4,
         "9", true, QStringLiteral("9"), 4, 1, QStringLiteral("Importe"), 0, false, 5},
        {"otra grilla: Enter solo confirma", &Stock::AjustesCargaLotes, "Otra", 1, 1, "x", true,
         QStringLiteral("x"), 1, 1, QString(), 25},
    };
    for (const CasoAjustesEditor &c : casos) {
        SCOPED_TRACE(c.nombre);
        GrillaEditorPrueba p(QString::fromLatin1(c.grilla));
        EditorGrilla e(p.grilla, p.editor, c.ajustes());
        bool aceptar = false;
        e.FocoAceptar = [&] { aceptar = true; };
        p.grilla.fijarCeldaActual(c.fila, c.col);
        const QString escrito = QString::fromUtf8(c.escrito);
        int k = escrito.at(0).unicode();
        e.MsflexGridEdt(k);
        // A key that opens nothing can still move the cell, as in column 2 of the cost centres, so
        // row and column are checked below for both kinds of case.
        EXPECT_EQ(e.Editando(), c.abre);
        if (c.abre) {
            e.Escribir(escrito.mid(1));
            EXPECT_EQ(p.editor.text(), c.texto);
            EXPECT_EQ(p.editor.DataField(), c.dataField);
            EXPECT_EQ(p.editor.maxLength(), c.maxLength);
            int enter = 13;
            e.TxtEdit_KeyDown(enter, 0);
            EXPECT_EQ(p.grilla.TextMatrix(c.fila, c.col), c.texto);
        }
        EXPECT_EQ(p.grilla.Row(), c.filaDespues);
        EXPECT_EQ(p.grilla.Col(), c.colDespues);
        EXPECT_EQ(aceptar, c.focoAceptar);
        EXPECT_EQ(p.grilla.Rows(), c.filas);
        if (c.filas > 4) {
            EXPECT_EQ(p.grilla.TextMatrix(c.filas - 1, 0), QString::number(c.filas - 1));
        }
    }
}

TEST(EditorGrilla, ElDobleClicAbreSoloEnLosCentrosDeCosto)
{
    GrillaEditorPrueba centros(QStringLiteral("FgCCosto"));
    EditorGrilla e(centros.grilla, centros.editor, Stock::AjustesConfirmaCCosto());
    centros.grilla.fijarCeldaActual(2, 3);
    // No key takes part here, so the editor opens on the cell's text. The same call on the lots
    // grid below leaves the editor closed.
    e.Grilla_DblClick();
    EXPECT_TRUE(e.Editando());
    EXPECT_EQ(centros.editor.text(), QStringLiteral("f2c3"));

    GrillaEditorPrueba lotes(QStringLiteral("MSFlexGrid1"));
    EditorGrilla l(lotes.grilla, lotes.editor, Stock::AjustesCargaLotes());
    lotes.grilla.fijarCeldaActual(2, 1);
    l.Grilla_DblClick();
    EXPECT_FALSE(l.Editando());
}

} // namespace
