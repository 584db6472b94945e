#pragma once
// EntradaMarca: the quick-entry strip FrmMarca of the sales form without its widgets. The operator
// types an article's brand (searched in V_TA_TipoArticulo as he types, chosen from the list
// ListBuscaTextual), the supplier's article code and a quantity; "Agregar" finds the article and
// enters it into the last empty line of the articles grid through the form's field validation, the
// article code by the quick-entry box TxtAux1 as the code cell (column 0), the quantity by the
// strip's quantity box as the quantity cell (column 8) of that row; then a new empty row follows.
// Clicking or entering an articles row shows its brand and supplier code (MostrarMarcaCodArtProv).
//
//   struct Formulario : Ventas::AnfitrionMarca { ... } form;   // the validation, the list, the focus
//   Ventas::EntradaMarca marca(form, area, cmn);                // area: the form's line area
//   marca.TxtMarca_Nombre.setText(QStringLiteral("ACME"));
//   marca.TxtMarca_CodArtProv.setText(QStringLiteral("X-1"));
//   marca.TxtMarca_Cantidad.setText(QStringLiteral("3"));
//   marca.CmdAceptarMarca_Click(); // the article of ACME / X-1 in the last line, quantity 3
//
// The brand text and the supplier code reach the queries as bound values. One confirmation adds one
// line: "Agregar" entered again while it runs (the quantity box's own validation when the focus goes
// back to the brand box) does nothing, and a retry after a refused quantity uses the row the
// article already went into.

#include "document/grilla/area_lineas.h"
#include "document/grilla/editor_celda.h"
#include "platform/ado/ado.h"

#include <cstdint>
#include <QString>

namespace Ventas {

// The controls of the strip that take the focus.
enum class ControlMarca { Nombre, CodArtProv, Cantidad, Lista };

// What the strip needs of the form that hosts it.
class AnfitrionMarca {
public:
    virtual ~AnfitrionMarca() = default;
    // The form's field validation (FrmMvVadoza.CampoValida) of an entry control by its DataField:
    // "IdArticulo" loads the article into the current row of the articles grid, "Cantidad" writes
    // the quantity into it and recalculates the line. A refusal tells the operator why and sets the
    // form's error flag (the line area's mHayError), which the strip clears before each call.
    virtual void CampoValida(EditorCelda &control) = 0;
    // The brand list ListBuscaTextual: filled from the open recordset (display column "Descripcion",
    // key "IdTipo") by the list filler, first item selected; emptied; the description of its
    // selected item; its first item selected.
    virtual void LlenaListaMarcas(ADODB::Recordset &rs) = 0;
    virtual void LimpiaListaMarcas() = 0;
    virtual QString ItemElegidoMarcas() = 0;
    virtual void SeleccionaPrimeraMarca() {}
    // The focus goes to a control of the strip.
    virtual void DarFoco(ControlMarca control) { (void)control; }
    // The lookup item of the command bar (UtilJix1.ConsultaEnabled).
    virtual void ConsultaHabilitada(bool habilitada) { (void)habilitada; }
    // After an add: the form's own quick-entry boxes of FrmCB (TxtAux1, TxtAux2) are emptied too.
    virtual void LimpiaTxtAux() {}
};

class EntradaMarca {
public:
    EntradaMarca(AnfitrionMarca &anfitrion, AreaLineas &area, ClsCmnCptes &cmn);
    EntradaMarca(const EntradaMarca &) = delete;
    EntradaMarca &operator=(const EntradaMarca &) = delete;

    // ---- Controls -------------------------------------------------------------------------------
    EditorCelda TxtMarca_Nombre{QStringLiteral("TxtMarca_Nombre")}; // DataField "DESCRIPCION", Tag "Marca"
    EditorCelda TxtMarca_CodArtProv{
        QStringLiteral("TxtMarca_CodArtProv")}; // "CodArtProveedor", Tag "ArticuloMarca"
    EditorCelda TxtMarca_Cantidad{QStringLiteral("TxtMarca_Cantidad")}; // "Cantidad"
    // The boxes of the code-entry strip FrmCB that the strip borrows.
    EditorCelda TxtAux1{QStringLiteral("TxtAux1")}; // the found article code
    EditorCelda TxtAux2{QStringLiteral("TxtAux2")};
    QString LblDescArticulo = QStringLiteral("...");
    QString CmdAceptarMarca_ToolTipText;
    // ListBuscaTextual as far as the strip decides it; its items are the host's.
    struct Lista {
        bool Visible = false;
        QString ToolTipText;
        int Left = 0;
    } ListBuscaTextual;
    // The form's work recordset (mRsAux), which every lookup here opens.
    ADODB::Recordset mRsAux;

    // ---- Event handlers -------------------------------------------------------------------------
    // Brand search on every key that goes down in the brand box; the box's text is the one before the
    // key's own character. Errors are passed over statement by statement.
    void TxtMarca_Nombre_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void TxtMarca_CodArtProv_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    // A brand chosen with Enter; other keys do nothing.
    void ListBuscaTextual_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    void TxtMarca_Nombre_GotFocus();
    void TxtMarca_CodArtProv_GotFocus();
    void TxtMarca_Cantidad_GotFocus();
    void TxtMarca_Nombre_LostFocus();
    void TxtMarca_CodArtProv_LostFocus();
    void TxtMarca_Cantidad_LostFocus();
    void TxtMarca_Cantidad_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    // Leaving the quantity box runs "Agregar"; it never keeps the focus there.
    void TxtMarca_Cantidad_Validate(bool &Cancel);
    void TxtMarca_CodArtProv_Validate(bool &Cancel) { (void)Cancel; }
    // "Agregar".
    void CmdAceptarMarca_Click();

    // ---- Procedures -----------------------------------------------------------------------------
    // Finds the article of the brand and supplier code (label, TxtAux1 and the button's tool tip show
    // it) and puts it into the articles grid.
    void ValidaMarca_CodArtProv();
    // The article of TxtAux1 into the last empty row of the articles grid, validated as its code cell.
    void AgregaCodigoMarca();
    // The brand, supplier code and description of an article into the strip (all emptied when the
    // article is not found).
    void MostrarMarcaCodArtProv(const QString &IdArticulo);

private:
    void ocultaLista();
    void colorFoco(EditorCelda &caja);
    static void colorNormal(EditorCelda &caja);
    void limpiaArticulo();

    AnfitrionMarca &m_anfitrion;
    AreaLineas &m_area;
    ClsCmnCptes &m_cmn;
    bool m_agregando = false;
    // The row the article of a refused entry went into, and its code; -1 for none.
    int m_filaPendiente = -1;
    QString m_articuloPendiente;
};

} // namespace Ventas
