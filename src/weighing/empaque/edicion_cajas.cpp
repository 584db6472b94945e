// The packing station's box grid: choosing a box row, the cell editor of edit mode and the grid's
// Insert and Delete. Only the grid's cells change here; the boxes are written back by the edit
// confirmation of the run.
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "weighing/empaque/edicion_empaque.h"

namespace Empaque {

namespace {

// Turns clicks, keys and focus changes on the box grid into field texts, highlighted rows and
// edited cells. Typed keys and double clicks reach the cell editor through MsflexGridEdt, and the
// callbacks given in the constructor decide whether a cell may open. TextPropiedades has to run
// for the current column before CampoValidaEditor, because the data field it leaves on txtEdit
// selects the weight check. An exit key passes through that check, which reports through the
// station's CampoInvalido, before EditKeyCode hands it to the editor. The station also holds the
// highlighted row and the name of the control due the focus.
const QString NombreEditor = QStringLiteral("txtEdit");
// The window compares vista.foco with these two names to place the focus, so they must stay equal
// to the ones used there.
const QString NombreGrilla = QStringLiteral("MSFlexGrid5");

bool columnaEditable(int col)
{
    return col == ColCajas::Kg || col == ColCajas::Id || col == ColCajas::Observaciones ||
           col == ColCajas::Bultos;
}

// The kilos, the id and the pieces hold numbers; the observations any text.
bool columnaNumerica(int col)
{
    return col == ColCajas::Kg || col == ColCajas::Id || col == ColCajas::Bultos;
}

} // namespace

EdicionEmpaque::EdicionEmpaque(EstacionEmpaque &estacion)
    : e(estacion),
      editor(e.MSFlexGrid5, txtEdit,
             {.edita = [this] { return e.Edita; },
              .abre =
                  [this](int col) {
                      // The document is read from the current row each time, so two cells of the
                      // same column can differ: one opens, the other belongs to a box in a
                      // document and does not.
                      return columnaEditable(col) &&
                             e.MSFlexGrid5.TextMatrix(e.MSFlexGrid5.Row(), ColCajas::IdComprobante).isEmpty();
                  },
              .numerica = columnaNumerica,
              .propiedades = [this](int col) { TextPropiedades(txtEdit, col); },
              .focoGrilla = [this] { MSFlexGrid5_GotFocus(); },
              .foco = [this](bool enEditor) { e.vista.foco = enEditor ? NombreEditor : NombreGrilla; }})
{
    // A default that the window may replace. For a run number the station is reset with Inicializa
    // before CmdIniciar_Click starts the load.
    txtfields_KeyDown = [this](Campo c) {
        if (c == Campo::IdPreparacion) {
            e.Inicializa();
            e.CmdIniciar_Click();
        } else {
            e.CampoValida(c);
        }
    };
    // txtEdit is the context object, so the connection ends with this object's own editor and the
    // lambda is not called after it.
    QObject::connect(&e.MSFlexGrid5, &GrillaFlex::LeaveCell, &txtEdit, [this] { MSFlexGrid5_LeaveCell(); });
}

void EdicionEmpaque::pintarFila(int fila, ColorVB color)
{
    GrillaFlex &g = e.MSFlexGrid5;
    // The remembered row may be gone by the time it is repainted, since Delete removes rows, so
    // the range is checked here.
    if (fila < g.FixedRows() || fila >= g.Rows())
        return;
    for (int c = 0; c < g.Cols(); ++c) {
        // Colouring works on the current cell, so painting moves it: afterwards the grid stands on
        // the last column of this row.
        g.setRow(fila);
        g.setCol(c);
        g.setCellBackColor(color);
    }
}

void EdicionEmpaque::MSFlexGrid5_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_Click"));
    GrillaFlex &g = e.MSFlexGrid5;
    e.FilaSeleccionada = true;
    // Kept before any painting. With prevRow 2 and a click on 5, repainting row 2 leaves the grid
    // on row 2, and painting row 5 brings it back.
    const int r = g.Row();
    if (e.prevRow != -1)
        t.paso([&] { pintarFila(e.prevRow, ColorBlanco); });
    t.paso([&] {
        pintarFila(r, ColorResaltada);
        const QString articulo = g.TextMatrix(r, ColCajas::Articulo);
        // The first dash splits the text: "0012 - Asado" has it at index 5, so the label gets
        // "Asado" and the categoria field below gets "0012 ". Without a dash the label is empty
        // and the field takes the whole text.
        const qsizetype guion = articulo.indexOf(u'-');
        e.vista.lblCategoria = guion < 0 ? QString() : articulo.mid(guion + 1).trimmed();
    });
    e.prevRow = r;
    t.paso([&] {
        // The article code up to the separator, with the blank before it.
        const QString articulo = g.TextMatrix(r, ColCajas::Articulo);
        const qsizetype guion = articulo.indexOf(u'-');
        e.campo(QStringLiteral("categoria")).Text = guion < 0 ? articulo : articulo.left(guion);
    });
    t.paso([&] { e.campo(QStringLiteral("kilos")).Text = g.TextMatrix(r, ColCajas::Kg); });
    t.paso([&] { e.campo(QStringLiteral("idtropa")).Text = g.TextMatrix(r, ColCajas::IdTropa); });
    t.paso([&] { e.campo(QStringLiteral("fecha")).Text = g.TextMatrix(r, ColCajas::FechaElaboracion); });
    t.paso([&] { e.campo(QStringLiteral("PIEZAS")).Text = g.TextMatrix(r, ColCajas::Bultos); });
    t.paso([&] { e.vista.lblplanilla = g.TextMatrix(r, ColCajas::IdPlanilla); });
}

void EdicionEmpaque::TextPropiedades(EditorCelda &Texto, int Columna)
{
    // Cleared first, so a column other than the kilos does not keep the "kgP" of the cell edited
    // before and is not held to the weight limits.
    Texto.setProperty("DataField", QString());
    Texto.setProperty("Tag", QString());
    if (Texto.objectName().trimmed().compare(QStringLiteral("TxtEdit"), Qt::CaseInsensitive) == 0 &&
        Columna == ColCajas::Kg)
        Texto.setProperty("DataField", QStringLiteral("kgP"));
}

void EdicionEmpaque::MsflexGridEdt(int KeyAscii)
{
    editor.abre(KeyAscii);
}

void EdicionEmpaque::CampoValidaEditor()
{
    // Reset on entry, so an earlier refusal does not block a cell that has no weight check.
    e.CampoInvalido = false;
    if (txtEdit.DataField().trimmed().compare(QStringLiteral("kgp"), Qt::CaseInsensitive) != 0)
        return;
    const Moneda valor = ToziJix2::TextoAImporte(txtEdit.text().trimmed());
    QString mensaje;
    // Both limits are themselves accepted: with 5 and 40 as limits, 5 and 40 pass while 4.99 and
    // 40.01 are refused.
    if (valor < Moneda::desdeDouble(e.PesoMinimoValido))
        mensaje = QStringLiteral("El kilaje ingresado es menor al minimo permitido!");
    else if (valor > Moneda::desdeDouble(e.PesoMaximoValido))
        mensaje = QStringLiteral("El kilaje ingresado es mayor al maximo permitido!");
    if (mensaje.isEmpty())
        return;
    e.CampoInvalido = true;
    Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    // Asks for the focus back in the editor, where the refused value can be corrected.
    e.vista.foco = NombreEditor;
}

void EdicionEmpaque::EditKeyCode(int KeyCode)
{
    editor.tecla(KeyCode);
}

void EdicionEmpaque::MsflexKey(int KeyCode)
{
    ModGlobal::TrampaErrores t = EditorGrilla::trampa(QStringLiteral("MsflexKey"), false);
    GrillaFlex &g = e.MSFlexGrid5;
    if (KeyCode == EditorGrilla::TeclaSupr) {
        t.paso([&] {
            // Removal needs more than two rows: a grid of three goes down to two, and the next
            // Delete does nothing.
            if (g.Rows() > 2)
                g.RemoveItem(g.Row());
        });
    } else if (KeyCode == EditorGrilla::TeclaInsert) {
        // The blank row goes below the current one: on row 3 it becomes row 4.
        t.paso([&] { g.AddItem(QString(), g.Row() + 1); });
    }
}

void EdicionEmpaque::MSFlexGrid5_KeyDown(int KeyCode)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_KeyDown"));
    ControlActual.reset();
    t.paso([&] { TextPropiedades(txtEdit, e.MSFlexGrid5.Col()); });
    t.paso([&] { MsflexKey(KeyCode); });
}

void EdicionEmpaque::MSFlexGrid5_GotFocus()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_GotFocus"));
    ControlActual.reset();
    t.paso([&] { TextPropiedades(txtEdit, e.MSFlexGrid5.Col()); });
    // An editor still open when the grid takes the focus is confirmed here; the editor also calls
    // this method through its focoGrilla callback.
    t.paso([&] { editor.confirma(); });
}

void EdicionEmpaque::MSFlexGrid5_LeaveCell()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_LeaveCell"));
    t.paso([&] { editor.confirma(); });
}

void EdicionEmpaque::txtEdit_GotFocus()
{
    ControlActual.reset();
    TextPropiedades(txtEdit, e.MSFlexGrid5.Col());
}

int EdicionEmpaque::txtEdit_KeyPress(int KeyAscii)
{
    return editor.caracter(KeyAscii);
}

void EdicionEmpaque::txtEdit_KeyDown(int KeyCode)
{
    // Esc drops the open editor without checking it.
    if (KeyCode == EditorGrilla::TeclaEsc) {
        EditKeyCode(KeyCode);
        return;
    }
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    // The check comes before EditKeyCode because that call can write the cell; a refused value
    // returns with the editor still open.
    CampoValidaEditor();
    if (e.CampoInvalido)
        return;
    EditKeyCode(KeyCode);
}

} // namespace Empaque
