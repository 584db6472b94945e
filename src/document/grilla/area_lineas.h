#pragma once
// AreaLineas: the line area of a document form without its widgets (the sales form's; the
// reception hosts it too, with its own rules through the host's hooks and the settings below). It
// holds the three line grids (MSFlexGrid1 tasks, MSFlexGrid2 articles, MSFlexGrid3 other
// concepts), their floating cell editors (txtEdit, txtEdit2, txtEdit3), the calculator sign PicCalc and the
// flags the grid machinery reads, and runs that machinery: opening an editor over a cell (MsflexGridEdt),
// moving on after a value is accepted (EditKeyCode), the row keys (MsflexKey) and the unit equivalence of an
// articles line (CalculaCantidadEquiv). The sales form owns one, sets its flags (the form's own members are
// these), forwards its grid and editor handlers here and implements the host, through which the area reaches
// the rest of the form: field validation, the total refresh, the document type, the letter, the barcode box,
// focus moves.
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
// word; any other goes to the host's handler mManejadorErrores, or without one to the data layer's
// error treatment, whose answer decides), so nothing raises to the caller.

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "document/servicios/clscmncptes.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "startup/barra_estado.h"

#include "platform/trampa.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

class QObject;

// What the line area needs of the form that hosts it.
class AnfitrionAreaLineas {
public:
    virtual ~AnfitrionAreaLineas() = default;
    // The field validation of an entry control (a cell editor here). The area clears mHayError
    // before the call; a refusal tells the operator why and sets it. The default does nothing:
    // the value stands as typed.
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

    // ---- What the grid and editor events refresh --------------------------------------------
    // The article card beside the form (frmDatosImagen.cargarArticulo with the code, the form and
    // mValidacionFinal), called when the box "Info" (chkDatosImg) is ticked; its state:
    virtual bool DatosImagen() { return false; }
    virtual void CargarArticulo(const QString &codigo, bool validacionFinal)
    {
        (void)codigo;
        (void)validacionFinal;
    }
    // The brand frame (MostrarMarcaCodArtProv with the code), when the box "Marca" is ticked.
    virtual bool Marca() { return false; }
    virtual void MostrarMarcaCodArtProv(const QString &codigo) { (void)codigo; }
    // MuestraMarca of the line pricing.
    virtual void MuestraMarca() {}
    // The lookup item of the command bar (UtilJix1.ConsultaEnabled).
    virtual void ConsultaHabilitada(bool habilitada) { (void)habilitada; }
    // The code search box keeps the editor's text (BusquedaCodigo2.CodigoAnt).
    virtual void CodigoAnterior(const QString &texto) { (void)texto; }
    // The box "10" (ChkUltimosDiez): the last ten prices are read on leaving an article cell.
    virtual bool UltimosDiez() { return false; }
    // The text of the header field whose DataField is CUENTA.
    virtual QString Cuenta() { return QString(); }
    // The list of the last ten prices (List3): shown; its first entry selected and given the focus.
    virtual bool List3Visible() { return false; }
    virtual void SeleccionaList3() {}
    // The focus goes to the quick-entry code box TxtAux1.
    virtual void FocoEnTxtAux1() {}

    // ---- Where a host's lines follow their own rules (the defaults are the sales form's) ------
    // Whether the grid's current cell may be edited; none: the area's own rule decides.
    virtual std::optional<bool> CeldaEditable(const GrillaFlex &grilla)
    {
        (void)grilla;
        return std::nullopt;
    }
    // Where an accepted entry goes on (KeyCode Enter, Up or Down) in the grid's current cell; the
    // default Propio: the area's own order of the cells.
    struct Movimiento {
        enum Clase {
            Propio,         // the area's own order
            Columna,        // to column `columna` of the same line
            SiguienteLinea, // column 0 of the next line, a new one at the end under the line limit
            Quedarse,       // the cell stays current
            FilaArriba,     // the line above, same column, unless on the first line
            FilaAbajo,      // column 0 of the line below, unless on the last line
        };
        Clase clase = Propio;
        int columna = 0;
    };
    virtual Movimiento MovimientoTrasEntrada(const GrillaFlex &grilla, int KeyCode)
    {
        (void)grilla;
        (void)KeyCode;
        return {};
    }
    // The keys that commit an editor's text; the default: Enter, Up and Down.
    virtual bool TeclaConfirma(int KeyCode);
    // The grid's EnterCell (entrando) or LeaveCell run by the host itself: true, and the area's own
    // handling of the event does not run.
    virtual bool CeldaPropia(GrillaFlex &grilla, bool entrando)
    {
        (void)grilla;
        (void)entrando;
        return false;
    }
    // A grid's editor became the active entry control (its field properties set).
    virtual void EditorActivo(EditorCelda &editor) { (void)editor; }
    // The editor's text was typed by program (EscribirEditor).
    virtual void EditorCambiado(EditorCelda &editor) { (void)editor; }
};

class AreaLineas {
public:
    AreaLineas(AnfitrionAreaLineas &anfitrion, ClsCmnCptes &cmn);
    // The document helper is asked for on first use (a host that creates it lazily).
    AreaLineas(AnfitrionAreaLineas &anfitrion, std::function<ClsCmnCptes &()> cmn);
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
    // The form's status bar (panel 2 the item count, panel 3 the units, panel 4 the line's
    // detail); none: nothing shown.
    ModGlobal::BarraEstado *StatB = nullptr;
    // The packages-and-kilos prompt (PctBLKG): its captions, its two boxes (txtBlKG(0) packages,
    // txtBlKG(1) quantity) and its place.
    struct PromptBultos {
        QString LBLEQ1 = QStringLiteral("BULTOS");
        QString LBLEQ2 = QStringLiteral("KILOS");
        EditorCelda txtBlKG0{QStringLiteral("txtBlKG0")};
        EditorCelda txtBlKG1{QStringLiteral("txtBlKG1")};
        int Left = 0;
        int Top = 0;
        bool Visible = false;
        PromptBultos()
        {
            txtBlKG0.setProperty("DataField", QStringLiteral("AUX_BL"));
            txtBlKG1.setProperty("DataField", QStringLiteral("AUX_KG"));
        }
    } PctBLKG;
    // The width of a text in the form's font, in twips (the form's TextWidth).
    MedidorTexto TextWidth = medidorFijo(100);
    // The last sale lines of the current article for the customer and type (ChkUltimosDiez).
    ADODB::Recordset rsUltimosDiez;

    // ---- Entry state --------------------------------------------------------------------------
    bool mHayError = false; // mErrorValidacion: the last validation refused the value
    // The area is moving on from an editor it has just validated: the focus it moves away is no
    // leaving of the editor to validate again.
    bool mMoviendoEditor = false;
    QObject *mCampoActivo = nullptr;   // mControlActivo: the entry control with the focus (F5 acts on it)
    bool mEditaGrillaArticulos = true; // mModificaArtLuegoDeCargado: lines may change after loading
    bool mCargaAutomatica = false;     // mCargaPorPrograma: article lines entered by program
    bool mCargandoGrilla = false;      // mOperacionMasiva: a bulk operation walks the articles grid
    bool mValidacionFinal = false;     // mRevalidandoLineas: every line re-validated by program
    double mTotalUnidades = 0;         // total units of the lines, as last counted
    Moneda mCoeficienteEquiv;          // the unit-equivalence coefficient last found
    bool mAceptandoBultos = false;     // the prompt's quantity is being accepted
    bool mAcotaLargoOC = false;        // AcotaLargoOCenFC = "SI": other-concept detail within its column
    std::int16_t LineasAnteriores = 0; // not 0: the line limit is not read from the table

    // ---- How the host's lines work (the sales form leaves these as they are) -------------------
    bool mFormulasEnEditor = true;    // a quantity or price is typed as a formula
    bool mFiltraTeclas = true;        // the editors drop control characters but Backspace, Enter, Escape
    bool mPideBultos = true;          // the packages prompt over the quantity of an articles line
    bool mTotalAlAbrirEditor = false; // every opening of an editor refreshes the total, not only Enter's
    bool mAvisaLimiteAlFinal = true;  // Enter past the last line tells when the line limit is reached
    ModGlobal::Manejador mManejadorErrores; // none: the data layer's error treatment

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
    // characters (DEL, 127, among them) are dropped.
    static void FiltroTecla(EditorCelda &editor, std::int16_t &KeyAscii);
    // The key commits a field: Enter, and Up and Down, which move on from a cell as Enter does.
    // Escape does not commit: the editors hand it to EditKeyCode without validating.
    static bool TeclaSalidaCampo(int KeyCode);

    // The grid's focus handling: the grid's editor becomes the active control with the field
    // properties of the current column; a visible editor writes its text into the current cell
    // and is hidden. The host is told first.
    void FocoEnGrilla(GrillaFlex &grilla);
    // The editor of a grid (txtEdit for MSFlexGrid1, ...); none for another grid.
    EditorCelda *EditorDe(const GrillaFlex &grilla);
    // The grids and editors by number: 0 tasks, 1 articles, 2 other concepts.
    static constexpr int Tareas = 0;
    static constexpr int Articulos = 1;
    static constexpr int Otros = 2;
    GrillaFlex &Grilla(int i);
    EditorCelda &Editor(int i);
    // The number of an editor, -1 when it is none of the three.
    int NumeroDe(const EditorCelda &editor) const;
    // The grid's editor becomes the active control with the field properties of the current column.
    void PreparaEditor(GrillaFlex &grilla);
    // A visible editor's text goes into the grid's current cell and the editor is hidden.
    void ConfirmaEditor(GrillaFlex &grilla);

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

    // ---- Grid and editor events (area_lineas_eventos.cpp) -----------------------------------
    // The grids' LeaveCell and EnterCell signals run the handlers below; the form forwards the
    // other events. Prepare the editor: the grid's editor becomes the active control with the
    // field properties of the current column.
    void MSFlexGrid1_Click();
    void MSFlexGrid2_Click();
    void MSFlexGrid3_Click();
    void MSFlexGrid1_EnterCell();
    void MSFlexGrid2_EnterCell();
    void MSFlexGrid3_EnterCell();
    void MSFlexGrid1_LeaveCell();
    void MSFlexGrid2_LeaveCell();
    void MSFlexGrid3_LeaveCell();
    void MSFlexGrid1_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void MSFlexGrid2_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void MSFlexGrid3_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void MSFlexGrid1_KeyPress(std::int16_t &KeyAscii);
    void MSFlexGrid2_KeyPress(std::int16_t &KeyAscii);
    void MSFlexGrid3_KeyPress(std::int16_t &KeyAscii);
    void MSFlexGrid1_DblClick();
    // Opens txtEdit2 over the current cell as if Space had been typed, then, on column 8, the
    // packages prompt: the first step of entering a line by program.
    void MSFlexGrid2_DblClick();
    void MSFlexGrid3_DblClick();
    void MSFlexGrid1_GotFocus();
    void MSFlexGrid2_GotFocus();
    void MSFlexGrid3_GotFocus();
    void txtEdit_GotFocus();
    void txtEdit2_GotFocus();
    void txtEdit3_GotFocus();
    // Validate and move: on a committing key the editor's text is validated (CampoValida) and,
    // when it stood, EditKeyCode moves on; Escape leaves the editor without validating.
    void txtEdit_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    // The same for the articles editor; a quantity or price is first evaluated as a formula
    // ("3*12+1" becomes "37,00" with the program's decimals). Called with 13 and 0 it commits the
    // editor's text as Enter does.
    void TxtEdit2_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void txtEdit3_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void txtEdit_KeyPress(std::int16_t &KeyAscii);
    void TxtEdit2_KeyPress(std::int16_t &KeyAscii);
    void txtEdit3_KeyPress(std::int16_t &KeyAscii);
    void txtEdit3_LostFocus();
    // The focus goes to an editor (the host is told, then the editor's GotFocus runs).
    void FocoEnEditor(EditorCelda &editor);

    // Enters a value into a cell of the articles grid as the operator does: the cell made current,
    // the editor opened on it, the value (trimmed) typed and Enter pressed. True when the editor
    // opened and the validation let the value stand (the editor then moved on); false leaves the
    // editor as the refusal left it. With sinRefrescos the status bar and side windows are not
    // refreshed meanwhile (mCargaAutomatica).
    bool IngresaCeldaArticulo(int Fila, int Columna, const QString &Valor, bool sinRefrescos = false);

    // ---- Events and entry by program, by grid number --------------------------------------------
    // The grid's KeyPress, KeyDown and double click, and its editor's KeyDown and KeyPress.
    void KeyPress(int i, std::int16_t &KeyAscii);
    void KeyDown(int i, std::int16_t &KeyCode);
    void DblClick(int i);
    void EditorKeyDown(int i, std::int16_t &KeyCode);
    void EditorKeyPress(int i, std::int16_t &KeyAscii);
    // A line entered the way an operator enters it:
    //   area.IrACelda(AreaLineas::Articulos, 1, ColArticulo::Codigo);
    //   area.AbrirEditor(AreaLineas::Articulos);              // as a double click
    //   area.EscribirEditor(AreaLineas::Articulos, QStringLiteral("A1"));
    //   area.EnviarTecla(AreaLineas::Articulos, 13);          // validated and moved on: true
    // The cell made current, rows added to reach it.
    void IrACelda(int i, int fila, int col);
    void AbrirEditor(int i);
    // The text typed into the editor, caret at its end; the host is told.
    void EscribirEditor(int i, const QString &texto);
    // A key down in the editor; true when the validation let the value stand (mHayError false).
    bool EnviarTecla(int i, std::int16_t KeyCode);

    // ---- Packages and kilos prompt (area_lineas_bultos.cpp) ------------------------------------
    // Opens the prompt over the quantity cell of the current articles line when the article is
    // counted in packages (column 103 filled and not the line's unit).
    void PideBLKG();

private:
    enum class Tipo { Tareas, Articulos, Otros, Otra };
    static Tipo tipoDe(const GrillaFlex &grilla);
    bool esPorCuentaYOrden();
    // One more line fits the line limit (read from the table, or, with conAnteriores, the one
    // LineasAnteriores stands for); when it does not, the operator is told (a failed look-up is
    // told by the data layer itself).
    bool cabeOtraLinea(bool conAnteriores, bool avisar = true);
    // The host's move after an accepted entry; true: return at once.
    bool movimientoDelAnfitrion(GrillaFlex &grilla, const AnfitrionAreaLineas::Movimiento &m, int KeyCode);
    ModGlobal::TrampaErrores trampa(const QString &rutina);
    ClsCmnCptes &cmn() { return m_cmnPerezoso ? m_cmnPerezoso() : *m_cmn; }
    // The steps EditKeyCode shares; true: return at once.
    bool pasoSiguienteFila(GrillaFlex &grilla, int KeyCode);
    void pasoDespuesDelCodigo(GrillaFlex &grilla);
    void pasoPrecio(GrillaFlex &grilla);
    void pasosDeCierre(GrillaFlex &grilla);
    bool reglaCantidad(GrillaFlex &grilla, int KeyCode);
    bool reglasArticulos(GrillaFlex &grilla, int KeyCode);
    bool puedeEditar(GrillaFlex &grilla);
    void prepararEditor(GrillaFlex &grilla);
    void escribirEditor(GrillaFlex &grilla);
    void conteo(const QString &rotulo, bool conUnidades);
    void fichaYMarca();
    void ultimosDiez();
    // The quantity or price typed as a formula, replaced by its result; false when it cannot be
    // computed (the operator is told and mHayError set).
    bool evaluarFormula(EditorCelda &editor);
    void validarYMover(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyCode);

    AnfitrionAreaLineas &m_anfitrion;
    ClsCmnCptes *m_cmn = nullptr;
    std::function<ClsCmnCptes &()> m_cmnPerezoso;
};
