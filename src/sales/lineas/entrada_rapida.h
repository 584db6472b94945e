#pragma once
// EntradaRapida: the quick line entry of the sales form (the frame FrmCB) without its widgets. Three
// boxes in a row, the article code (TxtAux1), the quantity (TxtAux2) and the unit price (TxtAux3),
// add article lines to the last row of the articles grid: each Enter gives the box the editor
// properties of its articles column (0, 8 or 17) and hands it to the form's field validation on
// that row, as if the grid's own editor had been typed in. A plain article goes in with code and
// Enter (quantity 1); a weighable one, a missing price or the "ConfirmaPrecio" setting stop at the
// price box. Every committed line leaves a new empty last row behind it.
//
//   struct Formulario : Ventas::AnfitrionEntradaRapida { ... } form;  // validation, focus, total
//   Ventas::EntradaRapida rapida(form, area, cmn);                     // area: the form's line area
//   rapida.TxtAux1.setText(QStringLiteral("A-1"));
//   std::int16_t enter = 13;
//   rapida.TxtAux1_KeyPress(enter);   // the line of A-1, quantity 1, and a new empty last row
//
// The box with the focus is the machine's state (foco()); moving it runs the leave handler of the box
// that had it and the focus handler of the new one, as the form's events do. A failing step of a
// handler is passed over and the next one runs. On a ticket with price confirmation the confirmed
// price is kept as the article's price of class 4 in the document's list, through bound values.

#include "document/grilla/area_lineas.h"
#include "document/grilla/editor_celda.h"

#include <cstdint>
#include <QString>

namespace Ventas {

enum class CajaRapida { Ninguna, Codigo, Cantidad, Precio };

// What the quick entry needs of the form that hosts it.
class AnfitrionEntradaRapida {
public:
    virtual ~AnfitrionEntradaRapida() = default;
    // The form's field validation (FrmMvVadoza.CampoValida) of a box by its DataField, on the current
    // row of the articles grid. A refusal tells the operator why and sets the line area's mHayError.
    virtual void CampoValida(EditorCelda &caja) = 0;
    // The keyboard focus went to a box of the frame (the machine has run its focus handler).
    virtual void DarFoco(CajaRapida caja) { (void)caja; }
    // The command bar's query and save commands (UtilJix1.ConsultaEnabled, GrabarEnabled).
    virtual void ConsultaHabilitada(bool habilitada) { (void)habilitada; }
    virtual void GrabarHabilitado(bool habilitado) { (void)habilitado; }
    // The description of the current article line under the grid (lblDetalle), repainted at once.
    virtual void MuestraDetalle(const QString &texto) { (void)texto; }
    // The document total without the totals dialog, into the status bar and LblTotal.
    virtual void MuestraTotal() {}
    // The base code of the chosen document type (FrmMvVadoza.FNTC), e.g. "TK".
    virtual QString FNTC() = 0;
    // The text of the header field IDLISTA.
    virtual QString ListaPrecios() = 0;
};

class EntradaRapida {
public:
    EntradaRapida(AnfitrionEntradaRapida &anfitrion, AreaLineas &area, ClsCmnCptes &cmn);
    EntradaRapida(const EntradaRapida &) = delete;
    EntradaRapida &operator=(const EntradaRapida &) = delete;

    // ---- Controls -------------------------------------------------------------------------------
    EditorCelda TxtAux1{QStringLiteral("TxtAux1")}; // design DataField "codigo"
    EditorCelda TxtAux2{QStringLiteral("TxtAux2")}; // "Cantidad"
    EditorCelda TxtAux3{QStringLiteral("TxtAux3")}; // design "Cantidad"; "ArtImporte" once used
    QString LblDescAux = QStringLiteral("...");
    static const QString Label6; // the column heading

    // ---- Settings read when the form loads -------------------------------------------------------
    bool mConfirmaPrecio = false;                 // "ConfirmaPrecio" = "SI"
    QString mCodPidePrecio = QStringLiteral("A"); // "CodPidePrecio", "A" when blank

    // ---- Event handlers -------------------------------------------------------------------------
    // KeyAscii: the typed character; only Enter (13) acts, and is consumed (0).
    void TxtAux1_GotFocus();
    void TxtAux1_KeyPress(std::int16_t &KeyAscii);
    void TxtAux1_LostFocus();
    void TxtAux2_GotFocus();
    void TxtAux2_KeyPress(std::int16_t &KeyAscii);
    // Colours, the calculator sign hidden and the document total shown.
    void TxtAux2_LostFocus();
    void TxtAux3_GotFocus();
    void TxtAux3_KeyPress(std::int16_t &KeyAscii);
    void TxtAux3_LostFocus();

    // The box that has the focus (Ninguna when it is outside the frame).
    CajaRapida foco() const { return m_foco; }
    // Moves the focus: the leave handler of the box that had it, then the focus handler of the new
    // one; the host is told. Ninguna: the focus left the frame.
    void enfocar(CajaRapida caja);
    // A new blank document: the three boxes and the label emptied, code and quantity white on black.
    void Inicializa();
    // The price-list memory of tickets for the line in row Fila: the price of the price box as the
    // article's PRECIO4 in the header's list (a new 'V' row when the article has none there).
    void MemoriaPrecio(int Fila);

private:
    void confirmaLinea();
    void colorFoco(EditorCelda &caja);
    static void blanco(EditorCelda &caja);
    void validar(EditorCelda &caja);
    int ultimaFila() const;

    AnfitrionEntradaRapida &m_anfitrion;
    AreaLineas &m_area;
    ClsCmnCptes &m_cmn;
    CajaRapida m_foco = CajaRapida::Ninguna;
};

} // namespace Ventas
