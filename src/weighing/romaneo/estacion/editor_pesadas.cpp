// The cell editor of the romaneo station's grid of weighed heads: in edit mode it opens over a
// weight cell that no delivery note holds, takes the value with the program's decimal comma and
// writes it back into the cell when the grid gets the focus or its current cell moves; Esc leaves
// the cell as it was. The grid's Delete refuses and its Insert adds an empty row.
#include "db/db_dll.h"
#include "platform/botones_vb.h"
#include "platform/dialogos.h"
#include "platform/regional.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"

namespace Romaneo {

namespace {

constexpr int TeclaEnter = 13, TeclaEsc = 27, TeclaArriba = 38, TeclaAbajo = 40, TeclaSupr = 46,
              TeclaInsert = 45;

// The trap of the grid's routines: error 5 goes on with the next statement; any other goes to the
// data layer's error treatment under the routine's name.
ModGlobal::TrampaErrores trampaGrilla(const QString &rutina)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(rutina, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        if (e.Number == 5)
            return int(vbIgnore);
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

bool esColumnaDeKilos(int col)
{
    return col == ColPesadas::KgI || col == ColPesadas::KgD;
}

} // namespace

void EstacionRomaneo::TextPropiedades(EditorCelda &Texto, int Columna)
{
    if (Texto.objectName().compare(QStringLiteral("TxtEdit"), Qt::CaseInsensitive) == 0 && Columna == 1) {
        Texto.setProperty("DataField", QStringLiteral("IdArticulo"));
        Texto.setProperty("Tag", QStringLiteral("V_MA_ARTICULOS"));
    }
}

void EstacionRomaneo::MsflexGridEdt(int KeyAscii)
{
    if (!Edita)
        return;
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("MSFLEXGRIDEDT"));
    GrillaFlex &g = MSFlexGrid5;
    const int col = g.Col();
    if (col == ColPesadas::Sec || col == ColPesadas::Categoria)
        return;
    if (esColumnaDeKilos(col) && g.CellBackColor() == ColorRemito) {
        Dialogos::MsgBox(QStringLiteral("No puede editarlo ya que tiene remito asignado!"), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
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
            txtEdit.setText(g.TextMatrix(g.Row(), col));
            txtEdit.setSelStart(1000);
        } else {
            txtEdit.setText(QString(QChar(KeyAscii)));
            txtEdit.setSelStart(1);
        }
    });
    t.paso([&] { desplazaSiHaceFalta(); });
    vista.foco = Campo::Editor;
}

void EstacionRomaneo::desplazaSiHaceFalta()
{
    GrillaFlex &g = MSFlexGrid5;
    if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight() && g.TopRow() + 1 < g.Rows())
        g.setTopRow(g.TopRow() + 1);
}

void EstacionRomaneo::confirmaEditor()
{
    if (!txtEdit.isVisible())
        return;
    GrillaFlex &g = MSFlexGrid5;
    const QString texto = txtEdit.text();
    txtEdit.setVisible(false);
    // A weight cell takes a number only; any other text leaves the cell as it was.
    if (esColumnaDeKilos(g.Col()) && !Regional::leerNumero(texto))
        return;
    g.setTextMatrix(g.Row(), g.Col(), texto);
}

void EstacionRomaneo::EditKeyCode(int KeyCode)
{
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("EditKeyCode"));
    GrillaFlex &g = MSFlexGrid5;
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
    vista.foco = Campo::Grilla;
    t.paso([&] { desplazaSiHaceFalta(); });
}

void EstacionRomaneo::MsflexKey(int KeyCode)
{
    if (!Edita)
        return;
    ModGlobal::TrampaErrores t = trampaGrilla(QStringLiteral("MsflexKey"));
    GrillaFlex &g = MSFlexGrid5;
    if (KeyCode == TeclaSupr) {
        if (g.Rows() > 2) {
            Dialogos::MsgBox(
                QStringLiteral("No se permite eliminar un registro, solo puede modificar KG o categoria"),
                vbInformation, QStringLiteral("Atencion"));
            t.paso([&] { MuestraTotalFaenado(); });
        }
    } else if (KeyCode == TeclaInsert) {
        t.paso([&] { g.AddItem(QString(), g.Row() + 1); });
    }
}

void EstacionRomaneo::MSFlexGrid5_KeyPress(int KeyAscii)
{
    MsflexGridEdt(KeyAscii);
    MuestraTotalFaenado();
}

void EstacionRomaneo::MSFlexGrid5_KeyDown(int KeyCode)
{
    CampoActivo = Campo::Editor;
    TextPropiedades(txtEdit, MSFlexGrid5.Col());
    MsflexKey(KeyCode);
}

void EstacionRomaneo::MSFlexGrid5_GotFocus()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MSFlexGrid5_GotFocus"));
    CampoActivo = Campo::Editor;
    t.paso([&] { TextPropiedades(txtEdit, MSFlexGrid5.Col()); });
    t.paso([&] { confirmaEditor(); });
}

void EstacionRomaneo::txtEdit_GotFocus()
{
    CampoActivo = Campo::Editor;
    TextPropiedades(txtEdit, MSFlexGrid5.Col());
}

int EstacionRomaneo::txtEdit_KeyPress(int KeyAscii)
{
    if (KeyAscii == TeclaEnter)
        return 0;
    if (MSFlexGrid5.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
        const QChar separador = Regional::SeparadorDecimal;
        if (txtEdit.text().trimmed().contains(separador))
            return 0;
        return separador.unicode();
    }
    return KeyAscii;
}

void EstacionRomaneo::txtEdit_KeyDown(int KeyCode)
{
    if (ToziJix2::TeclaSalidaCampo(KeyCode))
        EditKeyCode(KeyCode);
}

void EstacionRomaneo::Escape()
{
    if (txtEdit.isVisible())
        EditKeyCode(TeclaEsc);
    else
        ConsultaCampo();
}

} // namespace Romaneo
