// AreaLineas: the events of the three grids and their cell editors, the formulas of quantities and
// prices, the last ten prices and entering a value by program.

#include "document/grilla/area_lineas.h"
#include "document/grilla/area_lineas_interno.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"
#include "util/formato.h"
#include "util/formulas.h"

using AreaLineasInterno::igualRecortados;

namespace {

using TeclasVB::TeclaAbajo;
using TeclasVB::TeclaArriba;
using TeclasVB::TeclaEnter;
using TeclasVB::TeclaEscape;
constexpr int PanelItems = 2;
constexpr int PanelUnidades = 3;
constexpr int PanelDetalleLineas = 4;

// Recognises the cell by the editor's DataField, not by the grid's column. TxtEdit2_KeyDown and
// TxtEdit2_KeyPress both rely on it to choose between the formula path and the plain one, so the
// two stay in step for one keystroke.
bool esCantidadOPrecio(const EditorCelda &e)
{
    return igualRecortados(e.DataField(), QStringLiteral("Cantidad")) ||
           igualRecortados(e.DataField(), QStringLiteral("Artimporte"));
}

// The editor of the task hours as the hour-entry routine sees it.
class CajaEditor : public ModGlobal::CajaDeTexto {
public:
    explicit CajaEditor(EditorCelda &e) : m_e(e) {}
    QString texto() const override { return m_e.text(); }
    void fijarTexto(const QString &texto) override { m_e.setText(texto); }
    void fijarLargoMaximo(int largo) override { m_e.setMaxLength(largo); }
    void seleccionar(int inicio, int largo) override
    {
        (void)largo;
        // Only the start of the selection is passed on; the length asked for is dropped.
        m_e.setSelStart(inicio);
    }

private:
    // Held by reference, so the adapter must not outlive the editor; txtEdit_KeyPress builds one
    // on the stack for a single key.
    EditorCelda &m_e;
};

// Whether a quantity or price typed as a formula is made of numbers as the operator writes them
// (digits, "." thousands marks, one "," followed by the decimals), operators, parentheses and
// blanks. Anything else (a letter, a quote, a comma with no decimals after it) is not a value of
// the cell: the calculator would drop it and store a number the operator never wrote.
bool formulaDeNumeros(const QString &texto)
{
    // Compares with the plain characters 0 to 9 because QChar::isDigit would also accept the
    // digits of other scripts.
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QString operadores = QStringLiteral("+-*/\\^%() ");
    // The loop has no step of its own: each branch moves i past what it has read.
    for (qsizetype i = 0; i < texto.size();) {
        const QChar c = texto[i];
        // Reads one whole number. 1.234,50 passes: the run 1.234, the comma, then the decimals 50.
        // The text 12, is refused for having nothing after the comma, and 1,5,2 because a second
        // comma follows the decimals.
        if (digito(c) || c == u'.') {
            while (i < texto.size() && (digito(texto[i]) || texto[i] == u'.'))
                ++i;
            if (i < texto.size() && texto[i] == u',') {
                ++i;
                if (i >= texto.size() || !digito(texto[i]))
                    return false;
                while (i < texto.size() && digito(texto[i]))
                    ++i;
                if (i < texto.size() && (texto[i] == u'.' || texto[i] == u','))
                    return false;
            }
            // The index already stands on the character after the number, so advancing again would
            // skip an operator unchecked.
            continue;
        }
        // A comma that does not follow a number also ends up here, so ,5 is refused while 0,5
        // passes.
        if (!operadores.contains(c))
            return false;
        ++i;
    }
    // Only the characters and the shape of the numbers have been checked, not the syntax: an empty
    // text or 5+* gets this far and is left to the calculator.
    return true;
}

} // namespace

// ---- Shared steps -----------------------------------------------------------------------------------

void AreaLineas::conteo(const QString &rotulo, bool conUnidades)
{
    std::int32_t tareas = 0;
    std::int32_t articulos = 0;
    std::int32_t otros = 0;
    // The count is made before looking for the status bar, so mTotalUnidades goes through
    // CuentaItems even when there is no bar to show it on. The three separate counters are needed
    // for the call only; the panel shows the returned total.
    const std::int32_t items =
        cmn().CuentaItems(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, tareas, articulos, otros, mTotalUnidades);
    if (!StatB)
        return;
    cmn().MuestraDetalle(rotulo + QString::number(items), *StatB, PanelItems);
    if (conUnidades)
        cmn().MuestraDetalle(QStringLiteral("Cant: ") + GrillaFlex::TextoNumero(mTotalUnidades), *StatB,
                             PanelUnidades);
}

void AreaLineas::fichaYMarca()
{
    // The code is trimmed only to test for a blank; both host calls get it as the cell holds it.
    // The brand call is made for a blank code too, while the article card is not loaded for one.
    const QString codigo = MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), ColArticulo::Codigo);
    if (!codigo.trimmed().isEmpty() && m_anfitrion.DatosImagen())
        m_anfitrion.CargarArticulo(codigo, mValidacionFinal);
    if (m_anfitrion.Marca())
        m_anfitrion.MostrarMarcaCodArtProv(codigo);
}

// Fills rsUltimosDiez with the latest lines of this article for the current account and document
// type. The limit counts lines, not documents: a document that carries the article twice takes two
// of the ten places.
void AreaLineas::ultimosDiez()
{
    DB_Dll &db = gDB_Dll();
    // The type code is taken from the end of the combo's text: a text ending in three blanks and
    // FC gives those last five characters, which trim down to FC.
    const QString tipo = m_anfitrion.TextoCmbTC().right(5).trimmed();
    const QString articulo = ToziJix2::CodigoFormateado(
        MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), ColArticulo::Codigo), ToziJix2::AnchoCodigoArticulo);
    const QString cuenta = m_anfitrion.Cuenta().trimmed();
    // The same recordset serves every query, so the previous result is closed before it is opened
    // again.
    db.CierraRecordset(rsUltimosDiez);
    QString sql = QStringLiteral(
        "SELECT TOP 10 C.TC, C.IDCOMPROBANTE, C.FECHA, C.CUENTA, C.NOMBRE AS RAZON_SOCIAL, I.IDUNIDAD, "
        "I.CANTIDAD, I.IMPORTE_S_IVA, I.AlicIVA FROM V_MV_Cpte C INNER JOIN V_MV_CpteInsumos I "
        "ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE "
        "WHERE C.TC = ? AND I.IDARTICULO = ? AND C.CUENTA = ? ORDER BY C.FECHA DESC");
    // The values are bound by position and must keep the order of the question marks: type,
    // article, account.
    db.AbrirRecordsetConParametros(sql, rsUltimosDiez, {Valor(tipo), Valor(articulo), Valor(cuenta)});
}

// Replaces the formula in the editor with its result and returns true, or tells the operator,
// raises mHayError and returns false. Callers must stop on false, because the editor then still
// holds the formula and not a number.
bool AreaLineas::evaluarFormula(EditorCelda &editor)
{
    // The refusal names the cell by its column's header, as the operator sees it.
    const QString campo = MSFlexGrid2.TextMatrix(0, MSFlexGrid2.Col()).trimmed();
    const QString noNumerico = campo.isEmpty()
                                   ? QStringLiteral("Debe ingresar un valor numerico")
                                   : QStringLiteral("Debe ingresar un valor numerico (%1)").arg(campo);
    if (!formulaDeNumeros(editor.text())) {
        Dialogos::MsgBox(noNumerico, vbOKOnly + vbExclamation, QStringLiteral("Aviso al operador"));
        mHayError = true;
        return false;
    }
    // Only ErrorVB is turned into a message; any other exception goes on to the caller.
    try {
        cFormulas formulas;
        const QString resultado = formulas.Calcular(editor.text());
        // The text is replaced only after both calculation and conversion have succeeded. With
        // 12*3 typed, the editor ends up holding 36 as FmtMoneda writes it, and the validation
        // that follows reads that value instead of the formula.
        editor.setText(ModGlobal::FmtMoneda(Valor(ToziJix2::TextoAImporte(resultado)), -1, false));
        return true;
    } catch (const ErrorVB &e) {
        // A formula that cannot be computed refuses the value: the editor keeps its text. A result
        // too large for an amount is no number the cell takes.
        Dialogos::MsgBox(e.Number == ErroresVB::Overflow
                             ? noNumerico
                             : QStringLiteral("Error %1: %2").arg(e.Number).arg(e.Description),
                         vbOKOnly + vbExclamation, QStringLiteral("Aviso al operador"));
        mHayError = true;
        return false;
    }
}

// Last stage of a confirmed key in the articles editor: validate the value, then let EditKeyCode
// act on the key. A refusal is read from mHayError, not from a return value, so the flag is
// cleared first to keep an earlier refusal from counting against this value.
void AreaLineas::validarYMover(GrillaFlex &grilla, EditorCelda &editor, std::int16_t &KeyCode)
{
    mHayError = false;
    m_anfitrion.CampoValida(editor);
    // Without formulas, Down from the price goes on into the list of the last prices as well.
    if (!mFormulasEnEditor && &editor == &txtEdit2 && KeyCode == TeclaAbajo &&
        MSFlexGrid2.Col() == ColArticulo::PrecioUnitario && m_anfitrion.List3Visible())
        m_anfitrion.SeleccionaList3();
    if (mHayError)
        return;
    // The earlier value is put back rather than false, so a call nested inside another move does
    // not clear the flag for the outer one. The catch does the same before passing the exception
    // on.
    const bool antes = mMoviendoEditor;
    mMoviendoEditor = true;
    try {
        EditKeyCode(grilla, editor, KeyCode, 0);
    } catch (...) {
        mMoviendoEditor = antes;
        throw;
    }
    mMoviendoEditor = antes;
}

// ---- Grid events ------------------------------------------------------------------------------------

void AreaLineas::MSFlexGrid1_Click()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_Click"));
    t.paso([&] { PreparaEditor(MSFlexGrid1); });
}

void AreaLineas::MSFlexGrid2_Click()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_Click"));
    t.paso([&] { PreparaEditor(MSFlexGrid2); });
    t.paso([&] { fichaYMarca(); });
    // The prompt comes last because PideBLKG takes the focus to its packages box; the steps before
    // it still work with the grid.
    t.paso([&] {
        if (MSFlexGrid2.Col() == ColArticulo::Cantidad)
            PideBLKG();
    });
}

void AreaLineas::MSFlexGrid3_Click()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid3_Click"));
    t.paso([&] { PreparaEditor(MSFlexGrid3); });
}

void AreaLineas::MSFlexGrid1_EnterCell()
{
    // A true answer from the host ends the event at once. The second argument tells it the
    // direction: true when entering the cell, false when leaving it.
    if (m_anfitrion.CeldaPropia(MSFlexGrid1, true))
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_EnterCell"));
    t.paso([&] { PreparaEditor(MSFlexGrid1); });
    // During the final validation the editor is still prepared for the cell, but the status bar is
    // left alone.
    if (mValidacionFinal)
        return;
    t.paso([&] {
        if (StatB)
            cmn().MuestraDetalleTareas(MSFlexGrid1, *StatB);
    });
    t.paso([&] { conteo(QStringLiteral("Items:  "), false); });
}

void AreaLineas::MSFlexGrid2_EnterCell()
{
    if (m_anfitrion.CeldaPropia(MSFlexGrid2, true))
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_EnterCell"));
    t.paso([&] {
        // A hidden editor may still hold the text of the cell it last served, so it is emptied
        // before being prepared for this one. A visible editor keeps its text.
        if (!txtEdit2.isVisible())
            txtEdit2.setText(QString());
    });
    t.paso([&] { PreparaEditor(MSFlexGrid2); });
    // IngresaCeldaArticulo raises mCargaAutomatica when asked to work without refreshes, which
    // spares the counts and the card for each cell it enters. mCargandoGrilla holds back only the
    // card and brand step.
    if (!mValidacionFinal && !mCargaAutomatica) {
        t.paso([&] { cmn().MuestraDetalleArticulos(&MSFlexGrid2, StatB, PanelDetalleLineas); });
        t.paso([&] { conteo(QStringLiteral("Items: "), true); });
        t.paso([&] { m_anfitrion.MuestraMarca(); });
        if (!mCargandoGrilla)
            t.paso([&] { fichaYMarca(); });
    }
    // Outside the condition above on purpose of the prompt's own tests: PideBLKG decides by itself
    // whether the final validation or a locked detail keeps it closed.
    t.paso([&] {
        if (MSFlexGrid2.Col() == ColArticulo::Cantidad)
            PideBLKG();
    });
}

void AreaLineas::MSFlexGrid3_EnterCell()
{
    if (m_anfitrion.CeldaPropia(MSFlexGrid3, true))
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid3_EnterCell"));
    t.paso([&] { PreparaEditor(MSFlexGrid3); });
    if (mValidacionFinal)
        return;
    t.paso([&] {
        if (StatB)
            cmn().MuestraDetalleOtrosConceptos(MSFlexGrid3, *StatB);
    });
    t.paso([&] { conteo(QStringLiteral("Items: "), false); });
}

void AreaLineas::MSFlexGrid1_LeaveCell()
{
    if (m_anfitrion.CeldaPropia(MSFlexGrid1, false))
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_LeaveCell"));
    if (!mValidacionFinal) {
        t.paso([&] {
            if (StatB)
                cmn().MuestraDetalleTareas(MSFlexGrid1, *StatB);
        });
        t.paso([&] { conteo(QStringLiteral("Items:  "), false); });
    }
    t.paso([&] { ConfirmaEditor(MSFlexGrid1); });
}

void AreaLineas::MSFlexGrid2_LeaveCell()
{
    if (m_anfitrion.CeldaPropia(MSFlexGrid2, false))
        return;
    // While the grid is being loaded nothing is confirmed on leaving a cell, unlike an automatic
    // entry, which skips the refreshes below but still confirms the editor.
    if (mCargandoGrilla)
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_LeaveCell"));
    if (!mValidacionFinal && !mCargaAutomatica) {
        t.paso([&] { cmn().MuestraDetalleArticulos(&MSFlexGrid2, StatB, PanelDetalleLineas); });
        t.paso([&] { conteo(QStringLiteral("Items:  "), false); });
        t.paso([&] { m_anfitrion.MuestraMarca(); });
        t.paso([&] {
            // Runs the query on leaving a cell of any column, whenever the host asks for the last
            // ten prices.
            if (m_anfitrion.UltimosDiez())
                ultimosDiez();
        });
    }
    t.paso([&] {
        // This return leaves only the step, not the method. With the editor hidden there is
        // nothing to confirm, and the packages prompt is not offered either.
        if (!txtEdit2.isVisible())
            return;
        ConfirmaEditor(MSFlexGrid2);
        if (MSFlexGrid2.Col() == ColArticulo::Cantidad)
            PideBLKG();
    });
}

void AreaLineas::MSFlexGrid3_LeaveCell()
{
    if (m_anfitrion.CeldaPropia(MSFlexGrid3, false))
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid3_LeaveCell"));
    t.paso([&] {
        if (StatB)
            cmn().MuestraDetalleOtrosConceptos(MSFlexGrid3, *StatB);
    });
    t.paso([&] { conteo(QStringLiteral("Items:  "), false); });
    t.paso([&] { ConfirmaEditor(MSFlexGrid3); });
}

void AreaLineas::MSFlexGrid1_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_KeyDown"));
    t.paso([&] { PreparaEditor(MSFlexGrid1); });
    MsflexKey(MSFlexGrid1, KeyCode);
}

void AreaLineas::MSFlexGrid2_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_KeyDown"));
    t.paso([&] { PreparaEditor(MSFlexGrid2); });
    MsflexKey(MSFlexGrid2, KeyCode);
}

void AreaLineas::MSFlexGrid3_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    // The key is handled first and the editor prepared afterwards, the reverse of the other two
    // grids, so PreparaEditor works on whichever cell is current once the key has been dealt with.
    MsflexKey(MSFlexGrid3, KeyCode);
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid3_KeyDown"));
    t.paso([&] { PreparaEditor(MSFlexGrid3); });
}

void AreaLineas::MSFlexGrid1_KeyPress(std::int16_t &KeyAscii)
{
    MsflexGridEdt(MSFlexGrid1, txtEdit, KeyAscii);
}

void AreaLineas::MSFlexGrid2_KeyPress(std::int16_t &KeyAscii)
{
    // Noted before the call because MsflexGridEdt receives KeyAscii by reference and may change
    // it.
    const bool enter = KeyAscii == TeclaEnter;
    MsflexGridEdt(MSFlexGrid2, txtEdit2, KeyAscii);
    // Enter on the quantity the line proposes takes it as it stands, as Enter in its editor does,
    // and moves on: what the operator types next goes to the next cell, never after the quantity.
    if (enter && MSFlexGrid2.Col() == ColArticulo::Cantidad && txtEdit2.isVisible() &&
        !txtEdit2.text().trimmed().isEmpty()) {
        // A separate variable goes to the key down handler, so whatever it does to the key leaves
        // the caller's KeyAscii as MsflexGridEdt left it.
        std::int16_t tecla = TeclaEnter;
        TxtEdit2_KeyDown(tecla, 0);
    }
}

void AreaLineas::MSFlexGrid3_KeyPress(std::int16_t &KeyAscii)
{
    MsflexGridEdt(MSFlexGrid3, txtEdit3, KeyAscii);
}

void AreaLineas::MSFlexGrid1_DblClick()
{
    // 32 is the space character: a double click is handled as a space typed on the cell. It needs
    // a variable because MsflexGridEdt takes the key by reference.
    std::int16_t espacio = 32;
    MsflexGridEdt(MSFlexGrid1, txtEdit, espacio);
}

void AreaLineas::MSFlexGrid2_DblClick()
{
    std::int16_t espacio = 32;
    // IngresaCeldaArticulo and AbrirEditor open the articles editor through this call, so a change
    // here also affects values entered by program.
    MsflexGridEdt(MSFlexGrid2, txtEdit2, espacio);
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_DblClick"));
    t.paso([&] {
        if (MSFlexGrid2.Col() == ColArticulo::Cantidad)
            PideBLKG();
    });
}

void AreaLineas::MSFlexGrid3_DblClick()
{
    std::int16_t espacio = 32;
    MsflexGridEdt(MSFlexGrid3, txtEdit3, espacio);
}

void AreaLineas::MSFlexGrid1_GotFocus()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid1_GotFocus"));
    t.paso([&] { PreparaEditor(MSFlexGrid1); });
    t.paso([&] { ConfirmaEditor(MSFlexGrid1); });
}

void AreaLineas::MSFlexGrid2_GotFocus()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid2_GotFocus"));
    t.paso([&] { m_anfitrion.ConsultaHabilitada(true); });
    t.paso([&] { PreparaEditor(MSFlexGrid2); });
    t.paso([&] {
        // Barcode entry without line editing: the codes go into the quick-entry box.
        if (m_anfitrion.CodigoBarra() && !mEditaGrillaArticulos)
            m_anfitrion.FocoEnTxtAux1();
    });
    t.paso([&] { ConfirmaEditor(MSFlexGrid2); });
}

void AreaLineas::MSFlexGrid3_GotFocus()
{
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("MSFlexGrid3_GotFocus"));
    t.paso([&] { PreparaEditor(MSFlexGrid3); });
    t.paso([&] { ConfirmaEditor(MSFlexGrid3); });
}

// ---- Editor events ----------------------------------------------------------------------------------

void AreaLineas::txtEdit_GotFocus()
{
    // Set again each time the editor gets the focus, because txtEdit_KeyDown clears it after
    // validating a value.
    txtEdit.CausesValidation = true;
    txtEdit.BackColor = ModGlobal::gColorFondoFoco;
    txtEdit.ForeColor = ModGlobal::gColorLetraFoco;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("txtEdit_GotFocus"));
    t.paso([&] { PreparaEditor(MSFlexGrid1); });
}

void AreaLineas::txtEdit2_GotFocus()
{
    txtEdit2.CausesValidation = true;
    txtEdit2.BackColor = ModGlobal::gColorFondoFoco;
    txtEdit2.ForeColor = ModGlobal::gColorLetraFoco;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("txtEdit2_GotFocus"));
    t.paso([&] { PreparaEditor(MSFlexGrid2); });
}

void AreaLineas::txtEdit3_GotFocus()
{
    txtEdit3.CausesValidation = true;
    txtEdit3.BackColor = ModGlobal::gColorFondoFoco;
    txtEdit3.ForeColor = ModGlobal::gColorLetraFoco;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("txtEdit3_GotFocus"));
    t.paso([&] { PreparaEditor(MSFlexGrid3); });
}

void AreaLineas::txtEdit_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    // The host is given the text before Escape or the validation has a chance to change it.
    m_anfitrion.CodigoAnterior(txtEdit.text());
    // Escape goes straight to EditKeyCode, so a value that would be refused cannot keep the
    // operator from giving up the edit.
    if (KeyCode == TeclaEscape) {
        EditKeyCode(MSFlexGrid1, txtEdit, KeyCode, 0);
        return;
    }
    if (!m_anfitrion.TeclaConfirma(KeyCode))
        return;
    mHayError = false;
    m_anfitrion.CampoValida(txtEdit);
    // Cleared whether or not the value was accepted, hence its place before the refusal test; the
    // next txtEdit_GotFocus sets it again.
    txtEdit.CausesValidation = false;
    if (mHayError)
        return;
    EditKeyCode(MSFlexGrid1, txtEdit, KeyCode, 0);
}

void AreaLineas::txtEdit3_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    m_anfitrion.CodigoAnterior(txtEdit3.text());
    if (KeyCode == TeclaEscape) {
        EditKeyCode(MSFlexGrid3, txtEdit3, KeyCode, 0);
        return;
    }
    if (!m_anfitrion.TeclaConfirma(KeyCode))
        return;
    // Cleared before validating, so that a refusal left by another cell does not stop this one
    // from moving on.
    mHayError = false;
    m_anfitrion.CampoValida(txtEdit3);
    txtEdit3.CausesValidation = false;
    if (mHayError)
        return;
    EditKeyCode(MSFlexGrid3, txtEdit3, KeyCode, 0);
}

// Takes one of two routes to validarYMover. A quantity or price with formulas enabled accepts only
// Enter, Up and Down and is calculated first; any other cell goes by the host's TeclaConfirma.
// Escape bypasses both.
void AreaLineas::TxtEdit2_KeyDown(std::int16_t &KeyCode, std::int16_t Shift)
{
    (void)Shift;
    m_anfitrion.CodigoAnterior(txtEdit2.text());
    if (KeyCode == TeclaEscape) {
        EditKeyCode(MSFlexGrid2, txtEdit2, KeyCode, 0);
        return;
    }
    if (mFormulasEnEditor && esCantidadOPrecio(txtEdit2)) {
        if (KeyCode == TeclaAbajo && MSFlexGrid2.Col() == ColArticulo::PrecioUnitario) {
            // Down from the price goes into the list of the last prices, without validating.
            if (m_anfitrion.List3Visible())
                m_anfitrion.SeleccionaList3();
            // The key ends here even when the list is hidden, so Down on a price neither
            // calculates nor moves to another line while formulas are enabled.
            return;
        }
        if (KeyCode != TeclaAbajo && KeyCode != TeclaEnter && KeyCode != TeclaArriba)
            return;
        // The formula must become a number before validarYMover, since CampoValida works on the
        // editor itself. After a refusal mHayError stays raised, and TxtEdit2_KeyPress uses it to
        // avoid repeating the message for the same Enter.
        if (!evaluarFormula(txtEdit2))
            return;
    } else if (!m_anfitrion.TeclaConfirma(KeyCode)) {
        return;
    }
    validarYMover(MSFlexGrid2, txtEdit2, KeyCode);
}

void AreaLineas::txtEdit_KeyPress(std::int16_t &KeyAscii)
{
    if (igualRecortados(txtEdit.DataField(), QStringLiteral("HorasEstimadas"))) {
        CajaEditor caja(txtEdit);
        // The hour routine takes the key as an int reference, so it works on a copy; writing it
        // back afterwards lets the caller see a key it changed or cancelled.
        int tecla = KeyAscii;
        ModGlobal::TeclaHoraTextBox(caja, tecla);
        KeyAscii = std::int16_t(tecla);
    } else {
        if (mFiltraTeclas)
            FiltroTecla(txtEdit, KeyAscii);
    }
    // Enter has already been handled by the key down; a zero keeps it from being processed again
    // as a typed character.
    if (KeyAscii == TeclaEnter)
        KeyAscii = 0;
}

void AreaLineas::TxtEdit2_KeyPress(std::int16_t &KeyAscii)
{
    // These cells return before FiltroTecla, so operators and parentheses reach the editor without
    // passing through the key filter.
    if (mFormulasEnEditor && esCantidadOPrecio(txtEdit2)) {
        // A text that is no formula of numbers, or one the key down of the same Enter refused, was
        // told by that key down.
        if (KeyAscii == TeclaEnter && !mHayError && formulaDeNumeros(txtEdit2.text()))
            evaluarFormula(txtEdit2);
        return;
    }
    if (mFiltraTeclas)
        FiltroTecla(txtEdit2, KeyAscii);
    if (KeyAscii == TeclaEnter)
        KeyAscii = 0;
}

void AreaLineas::txtEdit3_KeyPress(std::int16_t &KeyAscii)
{
    // The detail of an other concept may not grow wider than its column.
    if (mAcotaLargoOC && MSFlexGrid3.Col() == ColOtroConcepto::Detalle && TextWidth &&
        TextWidth(txtEdit3.text()) >= MSFlexGrid3.ColWidth(ColOtroConcepto::Detalle))
        KeyAscii = 0;
    if (mFiltraTeclas)
        FiltroTecla(txtEdit3, KeyAscii);
    if (KeyAscii == TeclaEnter)
        KeyAscii = 0;
}

void AreaLineas::txtEdit3_LostFocus()
{
    // Undoes the focus colours set by txtEdit3_GotFocus.
    txtEdit3.BackColor = 16777215;
    txtEdit3.ForeColor = 0;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("txtEdit3_LostFocus"));
    t.paso([&] {
        // The editor's text is written to the grid only while the Libre column of the current row
        // is blank; otherwise losing the focus changes nothing there.
        if (MSFlexGrid3.TextMatrix(MSFlexGrid3.Row(), ColOtroConcepto::Libre).trimmed().isEmpty())
            MSFlexGrid3.setText(txtEdit3.text());
    });
}

// ---- Entering a value by program --------------------------------------------------------------------

bool AreaLineas::IngresaCeldaArticulo(int Fila, int Columna, const QString &Valor, bool sinRefrescos)
{
    // The flag is saved and later put back, so a caller that had already raised it keeps it
    // raised; without sinRefrescos it is not touched.
    const bool antes = mCargaAutomatica;
    if (sinRefrescos)
        mCargaAutomatica = true;
    bool abierto = false;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("IngresaCeldaArticulo"));
    t.paso([&] {
        MSFlexGrid2.setRow(Fila);
        MSFlexGrid2.setCol(Columna);
    });
    if (t.ok()) {
        // Hidden first so that being visible after the double click proves that this cell opened
        // it, and not that it was left open by another.
        txtEdit2.setVisible(false);
        MSFlexGrid2_DblClick();
        abierto = txtEdit2.isVisible();
    }
    bool acepto = false;
    if (abierto) {
        txtEdit2.setText(Valor.trimmed());
        // Cleared here as well because TxtEdit2_KeyDown can return before reaching validarYMover,
        // and an old refusal would then be taken for this value's.
        mHayError = false;
        std::int16_t enter = TeclaEnter;
        TxtEdit2_KeyDown(enter, 0);
        acepto = !mHayError;
    }
    mCargaAutomatica = antes;
    return acepto;
}

// ---- Events and entry by program, by grid number ------------------------------------------------------

void AreaLineas::KeyPress(int i, std::int16_t &KeyAscii)
{
    // Goes directly to MsflexGridEdt, so the extra step of MSFlexGrid2_KeyPress, where Enter takes
    // the proposed quantity, does not happen through this entry.
    MsflexGridEdt(Grilla(i), Editor(i), KeyAscii);
}

// Any number other than Tareas or Articulos is sent to the third grid; the other methods that
// choose by grid number here do the same.
void AreaLineas::KeyDown(int i, std::int16_t &KeyCode)
{
    if (i == Tareas)
        MSFlexGrid1_KeyDown(KeyCode, 0);
    else if (i == Articulos)
        MSFlexGrid2_KeyDown(KeyCode, 0);
    else
        MSFlexGrid3_KeyDown(KeyCode, 0);
}

void AreaLineas::DblClick(int i)
{
    if (i == Tareas)
        MSFlexGrid1_DblClick();
    else if (i == Articulos)
        MSFlexGrid2_DblClick();
    else
        MSFlexGrid3_DblClick();
}

void AreaLineas::EditorKeyDown(int i, std::int16_t &KeyCode)
{
    if (i == Tareas)
        txtEdit_KeyDown(KeyCode, 0);
    else if (i == Articulos)
        TxtEdit2_KeyDown(KeyCode, 0);
    else
        txtEdit3_KeyDown(KeyCode, 0);
}

void AreaLineas::EditorKeyPress(int i, std::int16_t &KeyAscii)
{
    if (i == Tareas)
        txtEdit_KeyPress(KeyAscii);
    else if (i == Articulos)
        TxtEdit2_KeyPress(KeyAscii);
    else
        txtEdit3_KeyPress(KeyAscii);
}

void AreaLineas::IrACelda(int i, int fila, int col)
{
    GrillaFlex &g = Grilla(i);
    // Rows count from zero: asking for row 5 in a grid of 5 rows, numbered 0 to 4, grows it to 6.
    // Columns are not added.
    if (fila >= g.Rows())
        g.setRows(fila + 1);
    g.setRow(fila);
    g.setCol(col);
}

void AreaLineas::AbrirEditor(int i)
{
    // Nothing is returned, so a caller that needs to know whether the editor opened has to look at
    // the editor itself.
    DblClick(i);
}

void AreaLineas::EscribirEditor(int i, const QString &texto)
{
    EditorCelda &e = Editor(i);
    e.setText(texto);
    // Leaves the caret after the last character, as if the text had just been typed, and then
    // tells the host of the change explicitly.
    e.setSelStart(int(texto.size()));
    m_anfitrion.EditorCambiado(e);
}

// True means that no refusal was raised, not that the key did something: a key the editor ignores
// also gives true. The key is taken by value, so a change made by the handler does not reach the
// caller.
bool AreaLineas::EnviarTecla(int i, std::int16_t KeyCode)
{
    mHayError = false;
    EditorKeyDown(i, KeyCode);
    return !mHayError;
}
