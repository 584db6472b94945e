#pragma once
// AreaLineas: the line area of the sales form without its widgets. It holds the three line grids
// (MSFlexGrid1 tasks, MSFlexGrid2 articles, MSFlexGrid3 other concepts), their floating cell
// editors (txtEdit, txtEdit2, txtEdit3), the calculator sign PicCalc and the flags the grid
// machinery reads, and runs that machinery: opening an editor over a cell (MsflexGridEdt), moving
// on after a value is accepted (EditKeyCode), the row keys (MsflexKey) and the unit equivalence of
// an articles line (CalculaCantidadEquiv). The sales form owns one, sets its flags (the form's own
// members are these), forwards its grid and editor handlers here and implements the host, through
// which the area reaches the rest of the form: field validation, the total refresh, the document
// type, the letter, the barcode box, focus moves.
//
//   struct Formulario : AnfitrionAreaLineas { ... } form;   // implements the host
//   ClsCmnCptes cmn;
//   AreaLineas area(form, cmn);
//   area.mModificaPrecio = usuarioPuedeCambiarPrecios;
//   area.MSFlexGrid2.fijarCeldaActual(1, ColArticulo::Codigo);
//   std::int16_t tecla = '7';
//   area.MsflexGridEdt(area.MSFlexGrid2, area.txtEdit2, tecla);  // editor open with "7"
//   area.txtEdit2.setText(QStringLiteral("A1"));
//   std::int16_t enter = 13;
//   area.EditKeyCode(area.MSFlexGrid2, area.txtEdit2, enter, 0);  // "A1" in the cell, on to column 8
//
// Where the form gives a grid the focus and lets events run, the area runs that grid's focus
// handling at once (FocoEnGrilla: the visible editor's text goes into the current cell and the
// editor is hidden) and tells the host, so every effect comes in order without an event loop.
//
// Errors: the three procedures trap their own (error 5 goes on with the next statement without a
// word; any other goes to the data layer's error treatment, whose answer decides), so nothing
// raises to the caller.

#include "document/clscmncptes.h"
#include "document/editor_celda.h"
#include "document/grilla_flex.h"
#include "platform/moneda.h"
#include "startup/barra_estado.h"

#include <cstdint>
#include <QString>

class QObject;

// What the line area needs of the form that hosts it.
class AnfitrionAreaLineas {
public:
    virtual ~AnfitrionAreaLineas() = default;
    // The field validation of an entry control (a cell editor here). The area clears mHayError
    // before the call; a refusal tells the operator why and sets it. Until the validation is
    // built the value stands as typed.
    virtual void CampoValida(EditorCelda &editor) { (void)editor; }
    // Recomputes the document total without the dialog and shows it: clsTotales.ObtieneImporte
    // with the three grids, the header fields CONDICIONIVA, LETRA, RETIBR_IDRetencion and
    // RETIVA_IDRetencion and the three exemption boxes, then clsTotales.MuestraImporte into the
    // status bar and LblTotal.
    virtual void RefrescaTotal() = 0;
    // The base code of the document type chosen (FrmMvVadoza.FNTC), e.g. "FC".
    virtual QString FNTC() = 0;
    // The text of the document-type combo CmbTC.
    virtual QString TextoCmbTC() = 0;
    // The text of the header field whose DataField is LETRA.
    virtual QString Letra() = 0;
    // The barcode-entry box "Cod.Barra" (ChkCodigoBarra) is ticked.
    virtual bool CodigoBarra() = 0;
    // The focus went to a grid or to an editor of the area.
    virtual void DarFoco(QObject *control) { (void)control; }
    // The End key on a grid: the focus moves on to the next control of the form ("{TAB}").
    virtual void Tabular() {}
};

class AreaLineas {
public:
    AreaLineas(AnfitrionAreaLineas &anfitrion, ClsCmnCptes &cmn);
    AreaLineas(const AreaLineas &) = delete;
    AreaLineas &operator=(const AreaLineas &) = delete;

    // ---- Controls -------------------------------------------------------------------------------
    GrillaFlex MSFlexGrid1; // tasks
    GrillaFlex MSFlexGrid2; // articles
    GrillaFlex MSFlexGrid3; // other concepts
    EditorCelda txtEdit{QStringLiteral("txtEdit")};
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};
    EditorCelda txtEdit3{QStringLiteral("txtEdit3")};
    // The calculator sign shown beside the editor of a quantity or a price.
    struct Signo {
        int Left = 0;
        int Top = 0;
        bool Visible = false;
    } PicCalc;
    // The form's status bar (panel 2 the item count, panel 3 the units); none: counts not shown.
    ModGlobal::BarraEstado *StatB = nullptr;

    // ---- Entry state --------------------------------------------------------------------------
    bool mHayError = false;            // mErrorValidacion: the last validation refused the value
    QObject *mCampoActivo = nullptr;   // mControlActivo: the entry control with the focus (F5 acts on it)
    bool mEditaGrillaArticulos = true; // mModificaArtLuegoDeCargado: lines may change after loading
    bool mCargaAutomatica = false;     // mCargaPorPrograma: article lines entered by program
    bool mCargandoGrilla = false;      // mOperacionMasiva: a bulk operation walks the articles grid
    bool mValidacionFinal = false;     // mRevalidandoLineas: every line re-validated by program
    double mTotalUnidades = 0;         // total units of the lines, as last counted
    Moneda mCoeficienteEquiv;          // the unit-equivalence coefficient last found
    std::int16_t LineasAnteriores = 0; // not 0: the line limit is not read from the table

    // ---- Document state (cleared for each new blank document, set by the pick-up) ------------
    bool mNCDeBonos = false;        // credit notes of vouchers in a row: the grids are read-only
    bool mLineasBloqueadas = false; // lines taken from other documents, locked
    bool mCodigoBloqueado = false;  // the article codes of the lines may not change
    bool mDetalleBloqueado = false; // mCantidadesDeOrigen: quantities come from the origin document
    bool mCpteDeReparto = false;    // loaded with a delivery run
    bool mLineasDeOtroCpte = false; // lines taken from pending documents or work orders
    bool mInsertandoSeleccionMultiple = false; // the F5 lookup enters a multiple pick

    // ---- Modes, settings and rights ------------------------------------------------------------
    bool mDevolucionEnComodato = false;    // mDevolucionComodato: launch mode "DevolucionEnComodato"
    bool mEnComodato = false;              // mComodato: launch modes "EnComodato", "DevolucionEnComodato"
    bool mModificaDescArt = false;         // ModificaDescArt = "SI"
    bool mTransporteCombustibles = false;  // TRANSPORTECOMBUSTIBLES = "SI"
    bool mConfirmaUDEquiv = false;         // ConfirmaUDEquiv = "SI"
    bool mVadozaModificaPrecio = false;    // VadozaModificaPrecio = "SI"
    bool mVadozaModificaDescuento = false; // VadozaModificaDescuento = "SI" (with V_DescuentoPorArticulos)
    bool mPideDepositoEnCptes = false;     // mPideDeposito: PideDepositoEnCptes = "SI"
    bool mListaPreciosPorItem = false;     // mListaPorItem: V_ListaPreciosPorItemArticulos = "SI"
    bool mModificaPrecio = true;           // the user's V_ModificaPrecio
    bool mPermiteDescuentos = true;        // mModificaDescuentos: the user's V_Descuentos

    // ---- Editor placement (area_lineas.cpp) --------------------------------------------------
    // Opens the grid's editor over its current cell for the key typed (32 for a double click, 13
    // from the F5 lookup), when the cell may be edited: the typed character, or the cell's text
    // for a control key, caret after it; the editor over the cell, with the column's field
    // properties; a cell cut off at the bottom scrolled one row; the focus in the editor; the
    // calculator sign beside a quantity or price; on Enter the total refreshed. A cell that may
    // not be edited leaves everything as it was. KeyAscii may be changed by the key filter.
    void MsflexGridEdt(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyAscii);
    // The support library's key filter for an editor: it may change the typed character or set it
    // to 0 to drop it. Printable characters, Backspace, Enter and Escape pass; other control
    // characters are dropped.
    static void FiltroTecla(EditorCelda &editor, std::int16_t &KeyAscii);
    // The key commits a field (Enter, Tab).
    static bool TeclaSalidaCampo(int KeyCode);

    // The grid's focus handling: the grid's editor becomes the active control with the field
    // properties of the current column; a visible editor writes its text into the current cell
    // and is hidden. The host is told first.
    void FocoEnGrilla(GrillaFlex &grilla);
    // The editor of a grid (txtEdit for MSFlexGrid1, ...); none for another grid.
    EditorCelda *EditorDe(const GrillaFlex &grilla);

    // ---- Navigation (area_lineas_navegacion.cpp) -----------------------------------------------
    // Moves on after the editor was accepted (Enter, Up, Down) or left (Escape): the grid gets the
    // focus (the editor's text into the cell; dropped on Escape), the next cell in the order a line
    // is filled becomes current, a new row is added at the end under the line limit, the cell is
    // scrolled into view and the total refreshed. Nothing at all while lines may not be changed.
    void EditKeyCode(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyCode, std::int16_t Shift);
    // Column 12 of an articles row (the current one when Fila is -1): its quantity in the
    // equivalent unit of column 11, from the article's equivalences (s_ta_equiv, either direction);
    // without one, the quantity itself. Nothing while the setting ConfirmaUDEquiv is off. Errors go
    // to the caller.
    void CalculaCantidadEquiv(int Fila = -1);

    // ---- Row keys (area_lineas_filas.cpp) --------------------------------------------------------
    // A key on a grid: Insert adds an empty row below the current one under the line limit, Delete
    // removes the current row (blanks it when it is the only one) and re-totals, End leaves the
    // grid; then the item count and units go to the status bar. Modes that lock the lines switch
    // keys off.
    void MsflexKey(GrillaFlex &grilla, std::int16_t &KeyCode);

    // The refusal of a new line beyond the printable lines of the document type and letter.
    static QString MensajeLimiteLineas(std::int16_t limite);

private:
    enum class Tipo { Tareas, Articulos, Otros, Otra };
    static Tipo tipoDe(const GrillaFlex &grilla);
    bool esPorCuentaYOrden();
    // One more line fits the line limit (read from the table, or, with conAnteriores, the one
    // LineasAnteriores stands for); when it does not, the operator is told (a failed look-up is
    // told by the data layer itself).
    bool cabeOtraLinea(bool conAnteriores);
    // The steps EditKeyCode shares; true: return at once.
    bool pasoSiguienteFila(GrillaFlex &grilla, int KeyCode);
    void pasoDespuesDelCodigo(GrillaFlex &grilla);
    void pasoPrecio(GrillaFlex &grilla);
    void pasosDeCierre(GrillaFlex &grilla);
    bool reglaCantidad(GrillaFlex &grilla, int KeyCode);
    bool reglasArticulos(GrillaFlex &grilla, int KeyCode);
    bool puedeEditar(GrillaFlex &grilla);

    AnfitrionAreaLineas &m_anfitrion;
    ClsCmnCptes &m_cmn;
};
