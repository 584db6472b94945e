#pragma once
// EstadoTotales: the totals and payment dialog FrmMvVadozaTotales without its window. It is the
// dialog the totals engine talks to (DialogoTotales: the public members, the computing methods and
// the controls the engine touches) and holds what the totals tab shows: the 38 amount fields of
// TxtFields by their DataField, the payment tab's total boxes, the captions lblTotales and
// lblTotalDescontado, the recompute flags and the snapshot of the engine's amounts. The window shows
// this state and adds the load step, the payment grid and the field events; here the windowless
// commands (Show, Hide, Unload, the payment grid) do nothing.
//
//   Ventas::EstadoTotales f;
//   f.pParcial = 1000;
//   f.pNetoGravado = 1000;
//   f.pNetoGravado1 = 1000;
//   f.pAlicIVA = QStringLiteral("21");
//   f.TomaInstantanea();            // what the load step takes of the engine's amounts
//   f.mRecalculaIVA = true;         // the load step asks for the VAT at rate 1
//   f.CalcularTotales(true, true);
//   f.textoDeCampo(QStringLiteral("ImporteIVA"));   // "210,00"; f.pTotal is 1210
//
// CalcularTotales reads three settings ("PIVA", "cfgRecargoTJTSinIVA",
// "UsaMultiplesDescuentosCompras") on every call and walks the sales form's other-concepts grid,
// which it reaches through MSFlexGrid3() below. It traps nothing: an error (an overflow of the
// currency arithmetic) leaves it where it happened, with the members and fields written so far.

#include "document/totales/clstotales_dialogo.h"
#include "platform/color_vb.h"

#include <array>
#include <functional>
#include <vector>

class GrillaFlex;

namespace Ventas {

// The sales form's other-concepts grid (FrmMvVadoza.MSFlexGrid3) as the totals dialog reaches it.
// The program installs a function that gives the open form's grid (GrillaOtrosDelFormulario); while
// none is installed (or it gives nullptr, no form open) the dialog finds no line in it. A hook of
// the program ("Ventas::MSFlexGrid3"): missing once hooks are required, it is an error.
using AccesoGrillaOtros = std::function<GrillaFlex *()>;
// Installs the function (empty: none) and returns the one installed before.
AccesoGrillaOtros fijarMSFlexGrid3(AccesoGrillaOtros acceso);
// The grid, or nullptr.
GrillaFlex *MSFlexGrid3();

// One text box of the totals tab.
struct CampoTotales {
    QString DataField;
    QString Text = QStringLiteral("0.00");
    bool Enabled = true;
};

// A caption of the dialog with what the calculation changes of it.
struct EtiquetaTotales {
    QString Caption;
    ColorVB ForeColor = 0;
    double FontSize = 8.25;
    bool FontItalic = false;
    bool FontBold = false;
};

class EstadoTotales : public DialogoTotales {
public:
    EstadoTotales();

    // ---- Public members beyond those the engine sets and reads --------------------------------
    QString pAlicIVA1;
    QString pFechaCpte; // the document's date; the engine leaves it empty
    bool EnvioEmail = false;
    Moneda mTotalDebitos;
    Moneda mTotalCobrado;
    Moneda mTotalCreditos;
    Moneda mTotalDescuentos;
    Moneda mTotalAnticipo;

    // ---- The dialog's own state that the calculation shares with the window -------------------
    // Recompute the VAT at rate 1, the surcharge VAT, the VAT at rates 2 and 3 in the next
    // calculation, which spends them (the field validation calls them mCambioAlicIva,
    // mCambioAlicIvaRec, mCambioAlicIva2, mCambioAlicIva3).
    bool mRecalculaIVA = false;
    bool mRecalculaIVARec = false;
    bool mRecalculaIVA2 = false;
    bool mRecalculaIVA3 = false;
    // The last texts of the VAT amounts that a calculation put there, by which the field
    // validation tells whether the operator changed them.
    QString mTextoImporteIVA;
    QString mTextoImpIVARec;
    QString mTextoImpIVA2;
    QString mTextoImpIVA3;
    // The setting "UsaMultiplesDescuentosCompras" is "SI" (read by every calculation).
    bool mUsaMultiplesDescuentos = false;
    // The snapshot of the engine's amounts (the window's rules call them mBaseParcial,
    // mBaseNetoGravado, ...): the calculation starts from them and never writes them.
    Moneda mParcialInicial;
    Moneda mNetoGravadoInicial;
    Moneda mNetoGravado2Inicial;
    Moneda mNetoGravado3Inicial;
    Moneda mNetoNoGravadoInicial;
    Moneda mServiciosSinIVAInicial;
    Moneda mRepuestosSinIVAInicial;
    Moneda mOtrosSinIVAInicial;
    bool mInstantaneaTomada = false;
    // The document's card surcharge with VAT and without it, rebuilt by every calculation from the
    // sales form's "Recargo" lines (the instalment step also sets the first).
    Moneda mImporteRecargoTJT;
    Moneda mImporteRecargoTJTSinIVA;

    // ---- Controls -----------------------------------------------------------------------------
    // The amount fields in their fixed order (index 0 "Parcial" ... 37 "ITC").
    std::vector<CampoTotales> TxtFields;
    // The captions of the totals tab, elements 0 to 21, and the total of the multiple discounts.
    std::vector<EtiquetaTotales> lblTotales;
    EtiquetaTotales lblTotalDescontado;

    // The index in TxtFields of a DataField (case ignored); -1 when no field has it.
    int IndiceCampo(const QString &DataField) const;
    // The text of the field with that DataField; "" when no field has it.
    QString textoDeCampo(const QString &DataField) const;
    bool campoHabilitado(const QString &DataField) const;
    void setTxtTot_Debitos(const QString &Texto) { m_debitos = Texto; }
    void setTxtTot_Cobrado(const QString &Texto) { m_cobrado = Texto; }
    void setTxtTot_Creditos(const QString &Texto) { m_creditos = Texto; }
    void setTxtAnticipo(const QString &Texto) { m_anticipo = Texto; }
    void setChkNoPasarACosto(int Value) { m_noPasarACosto = Value; }
    bool SSTab1TabVisible(int Index) const;

    // ---- Computing ----------------------------------------------------------------------------
    // Copies the engine's amounts into the snapshot: pParcial and the three tab subtotals always,
    // the taxed and untaxed nets on a purchase document. The load step takes it when none is taken
    // yet; a calculation that finds none taken (the engine calculates before showing the dialog
    // when the totals tab is hidden) takes it first. Taking it again after a calculation would take
    // the discounted amounts.
    void TomaInstantanea();
    // Recomputes the totals tab: discounts, nets, VAT, total. CalcularIVA lets the VAT amounts be
    // recomputed on purchase and differential-rate documents too; ReCalcularNeto false leaves the
    // taxed nets as given.
    void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto) override;
    // PorcDto percent of Importe, rounded half to even to four decimals; 0 when either is 0.
    Moneda ImportePorcentajeDto(Moneda Importe, double PorcDto) const;
    // Importe less ImportePorcentajeDto; Importe unchanged when either is 0.
    Moneda ImporteMenosPorcDto(Moneda Importe, double PorcDto) const;
    // The general discount taken off the nets by VAT rate, the taxed net and the untaxed net.
    void descuentoGeneralEnNetos(std::array<Moneda, 3> &netoTasa, Moneda &netoGravado,
                                 Moneda &netoNoGravado) const;

    // ---- The engine's interface: what has no window here does nothing -------------------------
    void InicializaGrids() override {}
    void MediosPagoDefault() override {}
    void ObtieneTotales(bool) override {}
    void Show(int) override {}
    void Hide() override {}
    void Unload() override {}
    // A DataField that no field has is passed over.
    void habilitarCampo(const QString &DataField, bool Enabled) override;
    void textoCampo(const QString &DataField, const QString &Texto) override;
    int ChkNoPasarACosto() const override { return m_noPasarACosto; }
    QString TxtTot_Debitos() const override { return m_debitos; }
    QString TxtTot_Cobrado() const override { return m_cobrado; }
    QString TxtTot_Creditos() const override { return m_creditos; }
    QString TxtTot_Descuentos() const override { return m_descuentos; }
    void setTxtTot_Descuentos(const QString &Texto) override { m_descuentos = Texto; }
    QString TxtAnticipo() const override { return m_anticipo; }
    void SSTab1TabVisible(int Index, bool Visible) override;

protected:
    // Writes a field of the totals tab; ErrorVB 340 when no field has the DataField.
    void escribirCampo(const QString &DataField, const QString &Texto);

private:
    QString m_debitos, m_cobrado, m_creditos, m_descuentos, m_anticipo;
    int m_noPasarACosto = 0;
    std::array<bool, 2> m_tabVisible{true, true};
};

} // namespace Ventas
