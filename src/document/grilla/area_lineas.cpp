// AreaLineas: the controls, the focus handling of the grids and the editor placement over a cell.

#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_interno.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/modglobal_tareas.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2_campos.h"

#include <QChar>

using AreaLineasInterno::ColorBloqueada;
using AreaLineasInterno::esGenerico;
using AreaLineasInterno::igualRecortados;

namespace {

// Where the grids and editors lie in the form as designed, until the form's view places them.
constexpr int IzquierdaGrilla = 120;
constexpr int ArribaGrilla = 2400;
constexpr int AnchoGrilla = 11400;
constexpr int AltoGrilla = 3600;
constexpr int AltoEditor = 285;

} // namespace

bool AnfitrionAreaLineas::TeclaConfirma(int KeyCode)
{
    return ToziJix2::TeclaSalidaCampo(KeyCode);
}

// The empty function handed on makes cmn() fall back to m_cmn, which is set only once the shared
// constructor has run, so nothing in that constructor may call cmn(). Just the address is kept:
// the helper has to outlive the area, as the host does.
AreaLineas::AreaLineas(AnfitrionAreaLineas &anfitrion, ClsCmnCptes &cmn) : AreaLineas(anfitrion, nullptr)
{
    m_cmn = &cmn;
}

// The function is not cached: cmn() calls it at each use, so it should hand back the same helper
// every time, and it must not be empty.
AreaLineas::AreaLineas(AnfitrionAreaLineas &anfitrion, std::function<ClsCmnCptes &()> cmn)
    : m_anfitrion(anfitrion), m_cmnPerezoso(std::move(cmn))
{
    // The names are more than labels: tipoDe reads them back to choose the editing rules, so a
    // renamed grid would fall under Tipo::Otra.
    const QString nombres[] = {QStringLiteral("MSFlexGrid1"), QStringLiteral("MSFlexGrid2"),
                               QStringLiteral("MSFlexGrid3")};
    GrillaFlex *grillas[] = {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3};
    for (int i = 0; i < 3; ++i) {
        grillas[i]->setObjectName(nombres[i]);
        grillas[i]->setLeft(IzquierdaGrilla);
        grillas[i]->setTop(ArribaGrilla);
        grillas[i]->setWidth(AnchoGrilla);
        grillas[i]->setHeight(AltoGrilla);
    }
    // Just the height is fixed here; left, top and width are taken from the cell each time
    // MsflexGridEdt opens an editor.
    for (EditorCelda *e : {&txtEdit, &txtEdit2, &txtEdit3})
        e->setHeight(AltoEditor);

    // The grids' cell events run their handlers.
    QObject::connect(&MSFlexGrid1, &GrillaFlex::LeaveCell, &MSFlexGrid1, [this] { MSFlexGrid1_LeaveCell(); });
    QObject::connect(&MSFlexGrid1, &GrillaFlex::EnterCell, &MSFlexGrid1, [this] { MSFlexGrid1_EnterCell(); });
    QObject::connect(&MSFlexGrid2, &GrillaFlex::LeaveCell, &MSFlexGrid2, [this] { MSFlexGrid2_LeaveCell(); });
    QObject::connect(&MSFlexGrid2, &GrillaFlex::EnterCell, &MSFlexGrid2, [this] { MSFlexGrid2_EnterCell(); });
    QObject::connect(&MSFlexGrid3, &GrillaFlex::LeaveCell, &MSFlexGrid3, [this] { MSFlexGrid3_LeaveCell(); });
    QObject::connect(&MSFlexGrid3, &GrillaFlex::EnterCell, &MSFlexGrid3, [this] { MSFlexGrid3_EnterCell(); });
}

// Goes by name, ignoring case, while EditorDe goes by address: another grid bearing one of these
// names gets the same editing rules but has no editor here.
AreaLineas::Tipo AreaLineas::tipoDe(const GrillaFlex &grilla)
{
    const QString n = grilla.objectName();
    if (n.compare(u"msflexgrid1", Qt::CaseInsensitive) == 0)
        return Tipo::Tareas;
    if (n.compare(u"msflexgrid2", Qt::CaseInsensitive) == 0)
        return Tipo::Articulos;
    if (n.compare(u"msflexgrid3", Qt::CaseInsensitive) == 0)
        return Tipo::Otros;
    return Tipo::Otra;
}

EditorCelda *AreaLineas::EditorDe(const GrillaFlex &grilla)
{
    if (&grilla == &MSFlexGrid1)
        return &txtEdit;
    if (&grilla == &MSFlexGrid2)
        return &txtEdit2;
    if (&grilla == &MSFlexGrid3)
        return &txtEdit3;
    return nullptr;
}

// Any number other than 0 and 1 gives the third grid, so the -1 of NumeroDe has to be caught
// before it is passed on.
GrillaFlex &AreaLineas::Grilla(int i)
{
    return i == Tareas ? MSFlexGrid1 : i == Articulos ? MSFlexGrid2 : MSFlexGrid3;
}

EditorCelda &AreaLineas::Editor(int i)
{
    return i == Tareas ? txtEdit : i == Articulos ? txtEdit2 : txtEdit3;
}

int AreaLineas::NumeroDe(const EditorCelda &editor) const
{
    if (&editor == &txtEdit)
        return Tareas;
    if (&editor == &txtEdit2)
        return Articulos;
    if (&editor == &txtEdit3)
        return Otros;
    return -1;
}

ModGlobal::TrampaErrores AreaLineas::trampa(const QString &rutina)
{
    return AreaLineasInterno::trampaDeGrilla(rutina, mManejadorErrores);
}

// The handler is called directly instead of waiting for a focus event, so its effects are complete
// on return. For a grid that is not one of the three, only the host is told.
void AreaLineas::FocoEnGrilla(GrillaFlex &grilla)
{
    m_anfitrion.DarFoco(&grilla);
    if (&grilla == &MSFlexGrid1)
        MSFlexGrid1_GotFocus();
    else if (&grilla == &MSFlexGrid2)
        MSFlexGrid2_GotFocus();
    else if (&grilla == &MSFlexGrid3)
        MSFlexGrid3_GotFocus();
}

void AreaLineas::FocoEnEditor(EditorCelda &editor)
{
    // Set before the host is told, so that DarFoco already finds the new editor as the active
    // control.
    mCampoActivo = &editor;
    m_anfitrion.DarFoco(&editor);
    if (&editor == &txtEdit)
        txtEdit_GotFocus();
    else if (&editor == &txtEdit2)
        txtEdit2_GotFocus();
    else if (&editor == &txtEdit3)
        txtEdit3_GotFocus();
}

void AreaLineas::PreparaEditor(GrillaFlex &grilla)
{
    EditorCelda *editor = EditorDe(grilla);
    if (!editor)
        return;
    // The host comes last because EditorActivo expects the column's field properties to be set.
    // The editor is neither shown nor given the focus here.
    mCampoActivo = editor;
    cmn().TextPropiedades(editor, grilla.Col());
    m_anfitrion.EditorActivo(*editor);
}

void AreaLineas::ConfirmaEditor(GrillaFlex &grilla)
{
    EditorCelda *editor = EditorDe(grilla);
    // A hidden editor may still hold the text of an earlier cell; without this test that text
    // would overwrite the current one. The current cell must still be the one the editor was
    // opened on, so call this before moving it.
    if (!editor || !editor->isVisible())
        return;
    grilla.setText(editor->text());
    editor->setVisible(false);
    // The articles editor takes the calculator sign with it when it loses the focus.
    if (editor == &txtEdit2)
        PicCalc.Visible = false;
}

void AreaLineas::FiltroTecla(EditorCelda &editor, std::int16_t &KeyAscii)
{
    (void)editor;
    constexpr int CaracterBorrar = 127; // DEL, the character some keyboards give the Delete key
    // Tab (9) becomes 0 while Backspace (8) stays. The lower bound lets negative values through: a
    // character code above 32767 arrives as one in this signed 16-bit type.
    if (((KeyAscii >= 0 && KeyAscii < 32) || KeyAscii == CaracterBorrar) &&
        KeyAscii != TeclasVB::TeclaRetroceso && KeyAscii != TeclasVB::TeclaEnter &&
        KeyAscii != TeclasVB::TeclaEscape)
        KeyAscii = 0;
}

bool AreaLineas::TeclaSalidaCampo(int KeyCode)
{
    return ToziJix2::TeclaSalidaCampo(KeyCode);
}

bool AreaLineas::puedeEditar(GrillaFlex &g)
{
    // The host's answer, yes or no, outranks every rule below, the read-only state of mNCDeBonos
    // and the locked colour included.
    if (const std::optional<bool> propia = m_anfitrion.CeldaEditable(g))
        return *propia;
    if (mNCDeBonos)
        return false;
    const Tipo tipo = tipoDe(g);
    const int fila = g.Row();
    const int col = g.Col();
    auto celda = [&](int c) { return g.TextMatrix(fila, c).trimmed(); };

    // These refusals come before the per-column rules, whose default would otherwise open
    // thickness and width. The comparison is on text: "0" or a blank cell is still open, "0,00"
    // counts as filled in.
    if (tipo == Tipo::Articulos) {
        if (mDevolucionEnComodato && col != ColArticulo::Cantidad)
            return false;
        // A thickness or width once filled in stays.
        for (const int medida : {ColArticulo::Espesor, ColArticulo::Ancho})
            if (col == medida && !(celda(medida) == u"0" || celda(medida).isEmpty()))
                return false;
    }
    // The text colour doubles as the lock of a single cell, so painting a cell in this colour for
    // looks also makes it read-only.
    if (g.CellForeColor() == ColorBloqueada)
        return false;

    switch (tipo) {
    case Tipo::Tareas:
        if (mLineasBloqueadas || col == ColTarea::Descripcion || col == ColTarea::Total)
            return false;
        if (col > ColTarea::Descripcion && !ModGlobal::PuedeModificarImporte(celda(ColTarea::Codigo)))
            return false;
        return true;
    case Tipo::Articulos: {
        const bool conCodigo = !celda(ColArticulo::Codigo).isEmpty();
        switch (col) {
        case ColArticulo::Codigo:
            return !mCodigoBloqueado && !mLineasBloqueadas && !mDetalleBloqueado;
        // The line locks are not consulted here: a generic article's description stays editable on
        // locked lines.
        case ColArticulo::Descripcion:
            return esGenerico(celda(ColArticulo::Codigo)) || mModificaDescArt;
        case ColArticulo::Unidad:
            return !mLineasBloqueadas && conCodigo;
        // A comodato return sets aside the origin, delivery and other-document locks, but a line
        // without a code still refuses a quantity.
        case ColArticulo::Cantidad:
            return conCodigo &&
                   (mDevolucionEnComodato || !(mDetalleBloqueado || mCpteDeReparto || mLineasDeOtroCpte));
        case ColArticulo::PorcDto:
            return mPermiteDescuentos;
        case ColArticulo::PrecioUnitario:
            return conCodigo && !mLineasBloqueadas && mModificaPrecio;
        case ColArticulo::Total:
        case ColArticulo::TotalFinal:
        case ColArticulo::TasaIVA:
        case ColArticulo::CodigoProveedor:
            return false;
        case ColArticulo::Impuestos:
        case ColArticulo::ITC:
            return mTransporteCombustibles;
        default:
            return true;
        }
    }
    case Tipo::Otros:
        if (mLineasBloqueadas)
            return false;
        if (!celda(ColOtroConcepto::Libre).isEmpty()) // lines loaded by program are read-only
            return false;
        if (col == ColOtroConcepto::Detalle && !celda(ColOtroConcepto::Cuenta).isEmpty())
            return false;
        return col != ColOtroConcepto::Importe;
    case Tipo::Otra:
        return true;
    }
    return true;
}

void AreaLineas::MsflexGridEdt(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyAscii)
{
    ModGlobal::TrampaErrores t = trampa(QString());
    // Starts as false so that a rule check that fails with an error leaves the cell closed. Each
    // step has its own paso, so an error 5 skips the rest of that step alone.
    bool abre = false;
    t.paso([&] { abre = puedeEditar(grilla); });
    if (!abre)
        return;

    // Filtered before the key is looked at: a dropped character arrives below as 0 and opens the
    // editor with the cell's text.
    if (mFiltraTeclas)
        t.paso([&] { FiltroTecla(editor, KeyAscii); });
    t.paso([&] {
        // Space (32) or Enter (13) keeps the cell's text, the 1000 putting the caret past its end;
        // "7" (55) replaces it with "7", caret at 1.
        if (KeyAscii >= 0 && KeyAscii <= 32) {
            editor.setText(grilla.Text());
            editor.setSelStart(1000);
        } else {
            editor.setText(QString(QChar(char16_t(KeyAscii))));
            editor.setSelStart(1);
        }
    });
    // The cell's position counts from the grid's corner, so the grid's own is added: a grid at 120
    // and a cell at 1500 put the editor at 1620.
    t.paso([&] {
        editor.setLeft(grilla.Left() + grilla.CellLeft());
        editor.setTop(grilla.Top() + grilla.CellTop());
        editor.setWidth(grilla.CellWidth());
    });
    t.paso([&] { editor.setVisible(true); });
    // Has to precede the calculator step, which reads the DataField belonging to this column.
    t.paso([&] { cmn().TextPropiedades(&editor, grilla.Col()); });
    // With a height of 3600, a cell at 3400 that is 285 high ends at 3685 and scrolls the grid by
    // one row.
    t.paso([&] {
        // A cell cut off at the bottom comes into view; the editor stays where it was placed.
        if (grilla.Height() < grilla.CellTop() + grilla.CellHeight())
            grilla.setTopRow(grilla.TopRow() + 1);
    });
    t.paso([&] { FocoEnEditor(editor); });
    t.paso([&] {
        if (igualRecortados(editor.DataField(), QStringLiteral("Cantidad")) ||
            igualRecortados(editor.DataField(), QStringLiteral("ArtImporte"))) {
            // The sign sits against the editor's right edge. Other columns leave it untouched;
            // ConfirmaEditor is what hides it.
            PicCalc.Left = editor.Left() + editor.Width();
            PicCalc.Top = editor.Top();
            PicCalc.Visible = true;
        }
    });
    t.paso([&] {
        if (KeyAscii == TeclasVB::TeclaEnter || mTotalAlAbrirEditor)
            m_anfitrion.RefrescaTotal();
    });
}
