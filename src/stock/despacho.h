#pragma once
// InfoDespacho: the import dispatch data of a lot, "Información del Despacho", without its window. The
// caller hands in the dispatch number, the origin code and the customs office of an imported lot;
// the word "PERECEDERO" (any case) as customs office asks instead for the expiry date, which then
// serves as the lot number. Nothing is written to the database; the origin is looked up in
// v_ta_origen only to show its description.
//
//   Stock::InfoDespacho d;
//   d.Despacho = lote; d.origen = origen; d.Aduana = aduana;
//   Stock::MostrarFrmDespacho(d);      // the window, modal; its close box neither accepts nor cancels
//   lote = d.Despacho; origen = d.origen; aduana = d.Aduana;
//
// The window (stock_ui) shows the boxes of TxtFields, hands the model the operator's steps (a box
// taking the focus, the buttons, F2 and F5) and closes once the model is Oculto.

#include <QString>
#include <vector>

namespace Stock {

class InfoDespacho {
public:
    // ---- Public members ------------------------------------------------------------------------
    QString Despacho; // the dispatch number; in expiry mode the expiry date (dd/mm/yyyy)
    QString origen;   // the origin code (v_ta_origen.IdOrigen)
    QString Aduana;   // the customs office; "PERECEDERO" on entry asks for the expiry date

    // ---- Controls ------------------------------------------------------------------------------
    // One box of the control array TxtFields: found by its DataField, never by its index.
    struct Caja {
        QString DataField;
        QString Text;
        QString Tag;       // "FECHA" for the date of expiry mode
        int MaxLength = 0; // 0: no limit
        bool Visible = true;
    };
    // 0 "Origen", 1 "Despacho", 2 "Aduana".
    std::vector<Caja> TxtFields;
    QString LblDesc = QStringLiteral("..."); // the origin's description
    QString LblNumero;                       // Label5(4): "Despacho Nro." or "Vencimiento"
    QString LblOrigen;                       // Label5(0)
    QString LblAduana;                       // Label5(1)
    bool CmdConsultarVisible = true;

    InfoDespacho();

    Caja &campo(const QString &DataField);
    int IndiceCampo(const QString &DataField) const;

    // ---- Operations ----------------------------------------------------------------------------
    // Loading: the members into the boxes (AsignarDatos) and the mode from Aduana.
    void Form_Load();
    void AsignarDatos();
    void TomarDatos();
    void InicializaDatos();
    // Validates a box: only the origin box is looked up, and only when it holds a code; its
    // description is shown, emptied when v_ta_origen does not hold the code. It never refuses.
    void CampoValida(int Index);
    bool ModoVencimiento() const { return m_vencimiento; }

    // ---- The operator's steps ------------------------------------------------------------------
    void TxtFields_GotFocus(int Index) { m_ultimo = Index; }
    int UltimoIndice() const { return m_ultimo; }
    // Acceptance (F2 too): the boxes' texts are taken; a missing field is told and the dialog stays.
    void CmdAceptar_Click();
    // "&Cancelar": three empty texts.
    void CmdCancelar_Click();
    // "C&onsultar" and F5 (dispatch mode only): the lookup of v_ta_origen, whose choice (or nothing)
    // replaces the origin box. True when the window must then act as Enter in the last box focused
    // (validate it and move the focus on).
    bool CmdConsultar_Click();
    // A key of the dialog (key preview): F2 accepts, F5 looks the origin up (as CmdConsultar_Click).
    bool Form_KeyDown(int KeyCode);

    // A button hid the dialog: the window closes and the caller reads the members.
    bool Oculto = false;

private:
    int m_ultimo = 0;
    bool m_vencimiento = false;
};

// Shows the window modally over d (a fresh window, loaded from d's members) and leaves the
// operator's answer in d. A hook of the program ("Stock::mostrarFrmDespacho"), installed by stock_ui;
// with none installed the members stay as given; missing once hooks are required, it is an error
// naming the hook.
using MostrarDespacho = void (*)(InfoDespacho &d);
MostrarDespacho fijarMostrarFrmDespacho(MostrarDespacho mostrar);
void MostrarFrmDespacho(InfoDespacho &d);

} // namespace Stock
