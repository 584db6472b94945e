// The packing station's box grid: choosing a box row, the cell editor of edit mode and the grid's
// Insert and Delete. Only the grid's cells change here; the boxes are written back by the edit
// confirmation of the run.
#include "db/db_dll.h"
#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "weighing/empaque/edicion_empaque.h"

namespace Empaque {

namespace {

constexpr int TeclaEnter = 13, TeclaEsc = 27, TeclaArriba = 38, TeclaAbajo = 40, TeclaInsert = 45,
              TeclaSupr = 46;

const QString NombreEditor = QStringLiteral("txtEdit");
const QString NombreGrilla = QStringLiteral("MSFlexGrid5");

// The trap of the grid's routines: the data layer's error treatment under the routine's name
// (Retry repeats the step, Ignore goes on, Abort leaves); error 5 goes on silently where `salta5`.
ModGlobal::TrampaErrores trampaGrilla(const QString &rutina, bool salta5)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(rutina, [&db, salta5](const ErrorVB &err, const std::optional<QString> &r) {
        if (salta5 && err.Number == 5)
            return int(vbIgnore);
        return int(db.TratamientoErrores(err, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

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

EdicionEmpaque::EdicionEmpaque(EstacionEmpaque &estacion) : e(estacion)
{
    txtfields_KeyDown = [this](Campo c) {
        if (c == Campo::IdPreparacion) {
            e.Inicializa();
            e.CmdIniciar_Click();
        } else {
            e.CampoValida(c);
        }
    };
    QObject::connect(&e.MSFlexGrid5, &GrillaFlex::LeaveCell, &txtEdit, [this] { MSFlexGrid5_LeaveCell(); });
}

void EdicionEmpaque::pintarFila(int fila, ColorVB color)
{
    GrillaFlex &g = e.MSFlexGrid5;
    if (fila < g.FixedRows() || fila >= g.Rows())
        return;
    for (int c = 0; c < g.Cols(); ++c) {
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
    const int r = g.Row();
    if (e.prevRow != -1)
        t.paso([&] { pintarFila(e.prevRow, ColorBlanco); });
    t.paso([&] {
        pintarFila(r, ColorResaltada);
        const QString articulo = g.TextMatrix(r, ColCajas::Articulo);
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
    Texto.setProperty("DataField", QString());
    Texto.setProperty("Tag", QString());
    if (Texto.objectName().trimmed().compare(QStringLiteral("TxtEdit"), Qt::CaseInsensitive) == 0 &&
        Columna == ColCajas::Kg)
        Texto.setProperty("DataField", QStringLiteral("kgP"));
}

void EdicionEmpaque::MsflexGridEdt(int KeyAscii)
{
    if (!e.Edita)
        return;
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("MSFLEXGRIDEDT"), true);
    GrillaFlex &g = e.MSFlexGrid5;
    const int col = g.Col();
    if (!columnaEditable(col) || !g.TextMatrix(g.Row(), ColCajas::IdComprobante).isEmpty())
        return;
    t.paso([&] {
        txtEdit.setLeft(g.Left() + g.CellLeft());
        txtEdit.setTop(g.Top() + g.CellTop());
        txtEdit.setWidth(g.CellWidth());
        txtEdit.setHeight(g.CellHeight());
        txtEdit.setVisible(true);
    });
    t.paso([&] { TextPropiedades(txtEdit, col); });
    t.paso([&] {
        if (KeyAscii >= 0 && KeyAscii <= 32) {
            txtEdit.setText(g.Text());
            txtEdit.setSelStart(1000);
        } else {
            txtEdit.setText(QString(QChar(KeyAscii)));
            txtEdit.setSelStart(1);
        }
    });
    t.paso([&] { desplazaSiHaceFalta(); });
    e.vista.foco = NombreEditor;
}

void EdicionEmpaque::desplazaSiHaceFalta()
{
    GrillaFlex &g = e.MSFlexGrid5;
    if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight() && g.TopRow() + 1 < g.Rows())
        g.setTopRow(g.TopRow() + 1);
}

void EdicionEmpaque::confirmaEditor()
{
    if (!txtEdit.isVisible())
        return;
    GrillaFlex &g = e.MSFlexGrid5;
    const QString texto = txtEdit.text();
    txtEdit.setVisible(false);
    // A numeric cell takes a number only; any other text leaves the cell as it was.
    if (columnaNumerica(g.Col()) && !Regional::leerNumero(texto))
        return;
    g.setText(texto);
}

void EdicionEmpaque::CampoValidaEditor()
{
    e.CampoInvalido = false;
    if (txtEdit.DataField().trimmed().compare(QStringLiteral("kgp"), Qt::CaseInsensitive) != 0)
        return;
    const Moneda valor = ToziJix2::TextoAImporte(txtEdit.text().trimmed());
    QString mensaje;
    if (valor < Moneda::desdeDouble(e.PesoMinimoValido))
        mensaje = QStringLiteral("El kilaje ingresado es menor al minimo permitido!");
    else if (valor > Moneda::desdeDouble(e.PesoMaximoValido))
        mensaje = QStringLiteral("El kilaje ingresado es mayor al maximo permitido!");
    if (mensaje.isEmpty())
        return;
    e.CampoInvalido = true;
    Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    e.vista.foco = NombreEditor;
}

void EdicionEmpaque::EditKeyCode(int KeyCode)
{
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("EditKeyCode"), true);
    GrillaFlex &g = e.MSFlexGrid5;
    switch (KeyCode) {
    case TeclaEnter:
        t.paso([&] { MSFlexGrid5_GotFocus(); });
        break;
    case TeclaEsc:
        t.paso([&] { txtEdit.setVisible(false); });
        t.paso([&] { MSFlexGrid5_GotFocus(); });
        break;
    case TeclaArriba:
        t.paso([&] { MSFlexGrid5_GotFocus(); });
        t.paso([&] {
            if (g.Row() > g.FixedRows())
                g.setRow(g.Row() - 1);
        });
        break;
    case TeclaAbajo:
        t.paso([&] { MSFlexGrid5_GotFocus(); });
        t.paso([&] {
            if (g.Row() < g.Rows() - 1) {
                g.setRow(g.Row() + 1);
                g.setCol(0);
            }
        });
        break;
    default:
        return;
    }
    e.vista.foco = NombreGrilla;
    t.paso([&] { desplazaSiHaceFalta(); });
}

void EdicionEmpaque::MsflexKey(int KeyCode)
{
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("MsflexKey"), false);
    GrillaFlex &g = e.MSFlexGrid5;
    if (KeyCode == TeclaSupr) {
        t.paso([&] {
            if (g.Rows() > 2)
                g.RemoveItem(g.Row());
        });
    } else if (KeyCode == TeclaInsert) {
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
    t.paso([&] { confirmaEditor(); });
}

void EdicionEmpaque::MSFlexGrid5_LeaveCell()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_LeaveCell"));
    t.paso([&] { confirmaEditor(); });
}

void EdicionEmpaque::txtEdit_GotFocus()
{
    ControlActual.reset();
    TextPropiedades(txtEdit, e.MSFlexGrid5.Col());
}

int EdicionEmpaque::txtEdit_KeyPress(int KeyAscii)
{
    if (e.MSFlexGrid5.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
        const QChar separador = Regional::SeparadorDecimal;
        return txtEdit.text().trimmed().contains(separador) ? 0 : separador.unicode();
    }
    return KeyAscii == TeclaEnter ? 0 : KeyAscii;
}

void EdicionEmpaque::txtEdit_KeyDown(int KeyCode)
{
    // Esc drops the open editor without checking it.
    if (KeyCode == TeclaEsc) {
        EditKeyCode(KeyCode);
        return;
    }
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    CampoValidaEditor();
    if (e.CampoInvalido)
        return;
    EditKeyCode(KeyCode);
}

} // namespace Empaque
