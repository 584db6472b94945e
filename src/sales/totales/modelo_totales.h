#pragma once
// ModeloTotales: the totals and payment dialog FrmMvVadozaTotales as its window shows it, without
// widgets. Over the totals state (EstadoTotales: fields, members, calculation) it keeps what the
// window's controls show (visibility, locks, colours and captions, the payment tab's boxes and
// labels, the ten payment shortcuts, the payment grid MSFlexGrid2, the selected tab, the caption)
// and the dialog's private state, and runs the handlers the window's events call: the load set-up,
// the tab switch, the shortcuts, the label highlighting of the totals fields, the payment grid's
// set-up and the fixed-asset account query.
//
//   Ventas::ModeloTotales f;          // the window (sales_ui) derives from it
//   f.pCondicionIVA = QStringLiteral("1");
//   f.pTotal = Moneda(100);
//   f.Form_Load();                    // the engine's first touch of a control runs it (asegurarCarga)
//   f.Caption;                        // "Totales - Carga de Medios de Pago" when payments are on
//   f.LblCod[3].Caption;              // the code of the shortcut "MpMasUtilizados3"
//
// Focus requests do not move any focus here: they are kept in order (focosPedidos), and the window
// gives the focus to the last one that names a visible control when it is shown. Colours are the
// Windows values (red in the low byte); the window converts them.
//
// The payment totals, the change display and the default cash line, accepting and cancelling are
// in modelo_totales_pagos.cpp; the numbering helpers, the card instalments and the quick entry in
// cuotas_entrada_rapida.cpp.

#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "sales/totales/estado_totales.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QStringList>

namespace Ventas {

// True while the sales form produces a document without the operator: the totals dialog then
// accepts itself once shown.
extern bool gCptesAutomaticos;

// True while the sales form generates supplier debit notes one after another (its batch launch
// mode); the totals dialog then accepts itself once each time it is shown. The sales form raises
// and clears it; the dialog only reads it.
extern bool gGeneracionPorLote;

// What the perception entry by province hands back when it closes.
struct ResultadoPercepciones {
    bool pAcepto = false;
    Moneda pTotalPercepciones;
};
// The program's perception entry by province, which the totals dialog's window shows (the hook
// "Ventas::MostrarCargaPercepciones"); returns the one it replaces. Missing, an error once hooks are
// required, else the notice "Opcion no Implementada!" and not accepted.
using MuestraCargaPercepciones = std::function<ResultadoPercepciones()>;
MuestraCargaPercepciones fijarMostrarCargaPercepciones(MuestraCargaPercepciones f);
ResultadoPercepciones MostrarCargaPercepcionesDelPrograma();

// What the window shows of one text box besides its text.
struct PropiedadesCaja {
    bool Visible = true;
    bool Locked = false;
    bool CausesValidation = true;
    ColorVB BackColor = ColorRGB(255, 255, 255);
    ColorVB ForeColor = 0;
    int TabIndex = -1; // -1: the window's own order
};

// A text box of the payment tab (the cell editor and the quick-entry boxes).
struct CajaTexto : PropiedadesCaja {
    QString Name;
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
};

// A label with the colours and visibility the handlers change.
struct Rotulo {
    QString Caption;
    bool Visible = true;
    ColorVB BackColor = ColorRGB(255, 255, 255);
    ColorVB ForeColor = 0;
};

// One slot of the payment shortcut panel: the image's Tag (an account's optional code), the code
// label LblCod and the description label LblMPDesc.
struct AtajoPago {
    QString Tag;
    QString LblCod = QStringLiteral("1");
    QString LblMPDesc = QStringLiteral("...");
};

// The controls a validation or an editor routine works on: a field of txtfields (by index) or one
// of the payment tab's text boxes.
struct RefControl {
    enum Tipo { Campo, TxtEdit2, TxtAux1, TxtAux2 };
    Tipo tipo = Campo;
    int indice = -1;
};

class ModeloTotales : public EstadoTotales {
public:
    ModeloTotales();

    // ---- Controls beyond the totals fields ---------------------------------------------------
    std::vector<PropiedadesCaja> CamposProp; // parallel to TxtFields
    std::vector<bool> lblTotalesVisible;     // parallel to lblTotales
    EtiquetaTotales lbldescServicios{QStringLiteral("Servicios")};
    EtiquetaTotales lbldescArticulos{QString::fromUtf8("Artículos")};
    EtiquetaTotales LblOtrosConceptos{QStringLiteral("Otros Conceptos")};
    std::array<bool, 3> lblPorcDtoVisible{true, true, true};
    bool CmdCargaPercepcionesVisible = true;
    bool ChkNoPasarACostoVisible = true;
    bool Frame1Visible = true; // the multiple discounts, with its title Label1
    bool Label1Visible = true;
    Rotulo lblVuelto;
    Rotulo Label2{QStringLiteral("Medios de Pago")};
    Rotulo LBLTOTAL{QStringLiteral("Total   0.00")};
    Rotulo LblDescAux{QStringLiteral("...")};
    CajaTexto txtEdit2;
    CajaTexto TxtAux1;
    CajaTexto TxtAux2;
    // The card surcharge collected with the payments (a read-only box of the payment totals).
    QString TxtImporteRecargo;
    int ChkImprimeCobranza = 0;
    QString Caption = QStringLiteral("Totales");
    int SSTab1Tab = 0; // the selected tab
    std::array<AtajoPago, 10> Atajos;
    GrillaFlex MSFlexGrid2;
    // What measures the payment grid's column widths (the window's font); every character 100
    // twips until the window sets its own.
    MedidorTexto medidor = medidorFijo(100);

    // Focus requests in order: "txtfields(n)", "TxtAux1", "TxtAux2", "MSFlexGrid2", "txtEdit2",
    // "CmdAceptar".
    QStringList focosPedidos;
    void SetFocus(const QString &control) { focosPedidos << control; }

    // ---- Private state shared by the dialog's routines ---------------------------------------
    int mCampoActual = 0;
    bool mErrorValidacion = false;
    // The box that edits payment data; none (a field reference without index) until one of the
    // payment editors has had the focus.
    RefControl mTxtActivo{};
    QString mAntPorcentDescuento, mAntPorcentDescuento1, mAntPorcentDescuento2, mAntPorcentDescuento3;
    QString mAntAlicIva, mAntAlicIvaRec, mAntAlicIVA2, mAntAlicIVA3;
    QString mAntImporteIVA, mAntImpIVARec, mAntImpIVA2, mAntImpIVA3;
    QString mAntImpuestoInt, mAntPercepIVA, mAntPercepIb;
    bool mDescuentoDiferencial = false; // "UsaDescuentoDiferencialPorSolapa" is "SI"
    bool mAceptando = false;
    // The amount rule of a card row saw its card data form cancelled (the row lost its amount).
    bool mTarjetaCancelada = false;
    int mIntentosAceptar = 0;
    QString mMedioDePagoContado;
    // The amount last proposed in the quick-entry box TxtAux2: while the box still holds it, the
    // operator has not typed another one and the proposal may follow the balance.
    QString mPropuestaAux2;
    std::int16_t mCuotas = 0;
    Moneda mImporteTJT;
    Moneda mRecargoTJTSinIVA;
    // Set by the load set-up of an automatic document: the window accepts once it is shown.
    bool mAceptarAlMostrar = false;
    // The batch generation's automatic accept already ran in this showing.
    bool mAceptadoPorLote = false;

    // ---- Load and the handlers of the window's events ----------------------------------------
    // Runs the load set-up once: the first touch of a control by the engine, or the showing.
    void asegurarCarga();
    bool cargado() const { return m_cargado; }
    void Form_Load();
    void SSTab1_Click(int PreviousTab);
    // ImgMP_Click, LblCod_Click and LblMPDesc_Click of slot Index.
    void ImgMP_Click(int Index);
    void LblCod_Click(int Index) { ImgMP_Click(Index); }
    void LblMPDesc_Click(int Index) { ImgMP_Click(Index); }
    void MSFlexGrid2_EnterCell();
    void TxtAux1_GotFocus();
    void txtEdit2_LostFocus();
    void txtfields_LostFocus(int Index);
    void txtfields_Validate(int Index, bool &Cancel);
    // Focus on field Index: it becomes the current field, takes the focus colours, its whole text is
    // selected (campoSeleccionado names it for the window) and its label is highlighted.
    void txtfields_GotFocus(int Index);
    int campoSeleccionado = -1;
    // The next-field move of a confirmed field: Enter asks for the next visible, enabled field in
    // the fields' order (the accept button after the last); other keys do not move. The window
    // moves along its own tab order instead.
    virtual void PasaFocoCampo(int Index, int KeyCode);
    // The caption of the totals tab's line of field lIndex in bold blue (or back to plain black);
    // with a manual total, the sections' fields recompute the partial and taxed amounts.
    void Resalta(int lIndex, bool Resaltado);
    // The label a field's line is named by; nullptr for a field without one.
    EtiquetaTotales *etiquetaDeCampo(int lIndex);

    // ---- The payment grid's cell editor (modelo_totales_editor.cpp) ----------------------------
    void MSFlexGrid2_LeaveCell();
    void MSFlexGrid2_GotFocus();
    void MSFlexGrid2_DblClick();
    void MSFlexGrid2_KeyPress(int &KeyAscii);
    void MSFlexGrid2_KeyDown(int &KeyCode, int Shift);
    void txtEdit2_GotFocus();
    virtual void txtEdit2_KeyDown(int &KeyCode, int Shift);
    void txtEdit2_KeyPress(int &KeyAscii);
    void txtfields_KeyPress(int Index, int &KeyAscii);
    // The key filter of a payment box: control characters other than Backspace, Enter and Escape
    // are dropped, and so is a printable one beyond the box's MaxLength (KeyAscii set to 0).
    static void FiltroTecla(CajaTexto &caja, int &KeyAscii);
    // The box a reference names; nullptr for a totals field or none.
    CajaTexto *caja(const RefControl &Texto);
    // Pending events run (the window processes its queue); nothing without a window.
    virtual void EventosPendientes();

    // ---- Buttons, activation and keys ----------------------------------------------------------
    // Whether another payment line than the one being edited (MSFlexGrid2.Row) holds the cheque of
    // bank Banco and series-and-number Cheque (blanks trimmed, case ignored): the lowest such row
    // goes to Enfila; with none, Enfila is left as it was.
    virtual bool PagoCpteMPDuplicado(const QString &Banco, const QString &Cheque, int &Enfila);
    // The perception entry by province; accepted, its total goes to "PercepIb" and is validated.
    void CmdCargaPercepciones_Click();
    void CmdConsulta_Click();
    // Press the sales form's e-mail (Command1) or print (Command2) toggle, then accept; a failing
    // step is passed over.
    void Command1_Click();
    void Command2_Click();
    // Each activation: with a manual total the focus goes to "SubArticulos"; during the batch
    // generation the dialog accepts itself, once per showing (empezarMostrado starts a showing).
    void Form_Activate();
    void empezarMostrado() { mAceptadoPorLote = false; }
    // The dialog's key preview: F5 lookup, Esc cancel, F2 accept (any shift state); Shift+Enter the
    // next tab, from the last to the first, with KeyCode set to 0 so the control never sees it.
    void Form_KeyDown(int &KeyCode, int Shift);
    static constexpr int SSTab1Tabs = 2;

    // What the window reaches outside the dialog: button Boton (1 to 5) of the sales form's print
    // toolbar set to Value (1 pressed, 0 released), and the perception entry shown modally. Without
    // a window nothing is pressed and the entry answers "not accepted".
    virtual void TbarImpValue(int Boton, int Value);
    virtual ResultadoPercepciones MostrarCargaPercepciones();

    // ---- Public methods ----------------------------------------------------------------------
    // Lays out MSFlexGrid2 and ticks the receipt box from the setting of this program.
    void InicializaGrids() override;
    // Whether the account QueCuenta is a fixed asset, with its accumulated and year depreciation
    // accounts.
    bool EsBiendeUso(const QString &QueCuenta, QString &CDAcum, QString &CdEjer);

    // The payment routines (modelo_totales_pagos.cpp) and those other commands build.
    virtual void MuestraVuelto();
    void MediosPagoDefault() override;
    // What is still to pay, from the payment totals as ObtieneTotales left them: the documents and
    // the card surcharge less what the payments collect (the discounts granted among them, once).
    // Positive a shortfall, negative change.
    Moneda SaldoAPagar() const;
    // The payments follow the balance once the document's total or the payment lines changed
    // outside a confirmed payment (a discount or a perception typed, a line deleted): the change
    // lines are given again for what is overpaid, the quick entry's pending amount becomes the
    // balance, and the label shows it. Lines the operator confirmed stay as typed.
    void PropuestaSigueAlSaldo();
    // What is still to pay without the amount of payment line Fila (the line being entered), the
    // payment totals first brought up to date.
    Moneda saldoSinFila(int Fila);
    virtual void PintarImportes();
    virtual void TxtFields_KeyDown(int Index, int &KeyCode, int Shift);
    virtual void CampoValida(const RefControl &Texto);
    virtual void RecalculaPercepcion(bool ForzarRecalcular);
    virtual bool DatosValidos();
    // Tells the operator an acceptance without payments keeps the dialog open, and what to do.
    void avisoSinPagos();
    virtual void Aceptar();
    virtual void CargarValores();
    virtual void AsignarNumeroComprobante();
    virtual void MsflexKey(GrillaFlex &MsFlexGrid, int &KeyCode);
    virtual void EditKeyCode(GrillaFlex &MsFlexGrid, const RefControl &Edt, int &KeyCode, int Shift);
    virtual void MsflexGridEdt(GrillaFlex &MsFlexGrid, const RefControl &Edt, int &KeyAscii);
    virtual void TextPropiedades(const RefControl &Texto, int Columna);
    // The payment totals of the grid; the engine's call and every caller that does not look at the
    // line check.
    void ObtieneTotales(bool lerror) override;
    // The same, with lerror set to true when the line check refuses the payment lines (left as it
    // was otherwise).
    virtual void ObtieneTotalesConError(bool &lerror);
    virtual void Tot_Retenciones();
    // False when taxed amounts have no VAT rate and the company's VAT condition requires one.
    bool ValidaAlicuotasIVA();
    virtual QString FNTC();
    virtual void BlanqueaFila(GrillaFlex &MsFlexGrid, int Fila, int Desde);
    virtual QString ObtieneEQCpteCont(const QString &TC);
    virtual QString ObtieneTipoRegCont();
    virtual QString NumerarEnBaseA(const QString &TC);
    virtual void PagoCpteMPVaciaLinea(int Enfila);
    virtual void AgregaCheque(QString &CodBanco, QString &NroCheque);
    virtual void CmdConsultar();
    virtual bool CargoMediosDePago();
    virtual void VerCuotas(QString &pCuenta, std::int16_t &Cuotas, Moneda &ImporteTJT,
                           Moneda &ImporteRecargoTJT, Moneda &SaldoPagar, QString &lSocio, QString &lCupon,
                           QString &lAutorizo);
    virtual void TxtAux1_KeyPress(int &KeyAscii);
    virtual void TxtAux2_KeyPress(int &KeyAscii);
    // The quick-entry boxes' other handlers: an account code past 10 characters turns invisible at the
    // next key; the amount box sends the focus back while the account box is blank.
    void TxtAux1_KeyDown(int &KeyCode, int Shift);
    void TxtAux2_GotFocus();
    void TxtAux1_LostFocus();
    void TxtAux2_LostFocus();
    // The sales form's card surcharge line (FrmMvVadoza.AgregoRegargo); the window reaches the open
    // sales form, here nothing is added.
    virtual void AgregoRegargo(const Moneda &ImporteTJT);
    // The accept and cancel buttons.
    virtual void CmdAceptar_Click();
    virtual void cmdCancelar_Click();

    // ---- The engine's touches of controls load the form first --------------------------------
    void habilitarCampo(const QString &DataField, bool Enabled) override;
    void textoCampo(const QString &DataField, const QString &Texto) override;
    void SSTab1TabVisible(int Index, bool Visible) override;
    using EstadoTotales::SSTab1TabVisible;

    // The field properties of a DataField (case ignored); nullptr when no field has it.
    PropiedadesCaja *propiedades(const QString &DataField);
    const PropiedadesCaja *propiedades(const QString &DataField) const;

private:
    void pasosDeCarga();
    void panelDeAtajos();
    void fijarVisible(const char *DataField, bool Visible);
    void fijarBloqueado(const char *DataField, bool Locked);
    // The quick entry's amount, while it still holds the proposal, becomes the balance (emptied
    // when nothing is left to pay).
    void propuestaPendienteAlSaldo(const Moneda &saldo);

    bool m_cargado = false;
};

// "Total :   " followed by the amount as the program formats it.
QString textoTotal(const QString &importe);
// Every word with its first letter in capitals and the rest in small letters.
QString NombrePropio(const QString &texto);

} // namespace Ventas
