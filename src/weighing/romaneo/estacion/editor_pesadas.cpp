// The cell editor of the romaneo station's grid of weighed heads: in edit mode it opens over a
// weight cell that no delivery note holds, takes the value with the program's decimal comma and
// writes it back into the cell when the grid gets the focus or its current cell moves; Esc leaves
// the cell as it was. The grid's Delete refuses and its Insert adds an empty row.
#include "weighing/romaneo/estacion/estacion_romaneo.h"

#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

namespace Romaneo {

namespace {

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

EditorGrilla::Reglas EstacionRomaneo::reglasEditor()
{
    return {.edita = [this] { return Edita; },
            .abre =
                [this](int col) {
                    if (col == ColPesadas::Sec || col == ColPesadas::Categoria)
                        return false;
                    if (esColumnaDeKilos(col) && MSFlexGrid5.CellBackColor() == ColorRemito) {
                        Dialogos::MsgBox(QStringLiteral("No puede editarlo ya que tiene remito asignado!"),
                                         vbInformation, QStringLiteral("Aviso"));
                        return false;
                    }
                    return true;
                },
            .numerica = esColumnaDeKilos,
            .propiedades = [this](int col) { TextPropiedades(txtEdit, col); },
            .focoGrilla = [this] { MSFlexGrid5_GotFocus(); },
            .foco = [this](bool enEditor) { vista.foco = enEditor ? Campo::Editor : Campo::Grilla; }};
}

void EstacionRomaneo::MsflexGridEdt(int KeyAscii)
{
    m_editor.abre(KeyAscii);
}

void EstacionRomaneo::confirmaEditor()
{
    m_editor.confirma();
}

void EstacionRomaneo::EditKeyCode(int KeyCode)
{
    m_editor.tecla(KeyCode);
}

void EstacionRomaneo::MsflexKey(int KeyCode)
{
    if (!Edita)
        return;
    ModGlobal::TrampaErrores t = EditorGrilla::trampa(QStringLiteral("MsflexKey"), true);
    GrillaFlex &g = MSFlexGrid5;
    if (KeyCode == EditorGrilla::TeclaSupr) {
        if (g.Rows() > 2) {
            Dialogos::MsgBox(
                QStringLiteral("No se permite eliminar un registro, solo puede modificar KG o categoria"),
                vbInformation, QStringLiteral("Atencion"));
            t.paso([&] { MuestraTotalFaenado(); });
        }
    } else if (KeyCode == EditorGrilla::TeclaInsert) {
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
    return m_editor.caracter(KeyAscii);
}

void EstacionRomaneo::txtEdit_KeyDown(int KeyCode)
{
    if (ToziJix2::TeclaSalidaCampo(KeyCode))
        EditKeyCode(KeyCode);
}

void EstacionRomaneo::Escape()
{
    if (txtEdit.isVisible())
        EditKeyCode(EditorGrilla::TeclaEsc);
    else
        ConsultaCampo();
}

} // namespace Romaneo
