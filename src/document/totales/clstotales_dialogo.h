#pragma once
// DialogoTotales: what the totals engine (clsTotales) sees of the totals and payment dialog
// FrmMvVadozaTotales. The engine sets the dialog's public members, calls its computing methods,
// shows it and reads the members back; besides the members it touches a few controls: the fields
// of txtfields found by their DataField, the check box ChkNoPasarACosto, the payment total boxes
// and tab 0 of SSTab1.
//
// The public members are plain data of this base: the dialog keeps each value as set until it
// computes its own, so a member reads back at once what was set (the surcharge VAT reads
// pCondicionIVA right after the engine writes it).
//
// The program installs a factory that builds its window; with none installed the engine gets the
// stand-in DialogoTotalesSuplente, which keeps the members and the controls' states as set and
// computes nothing (enough for the only-totals path and for the surcharge VAT). Tests install a
// fake that records the calls.
//
//   Totales::fijarFabricaDialogo([] { return std::make_unique<MiDialogo>(); });
//   std::shared_ptr<DialogoTotales> d = Totales::crearDialogo();   // MiDialogo, or the stand-in
//   d->pCondicionIVA = QStringLiteral("1");
//   d->Show(1);
//   if (d->pAcepto) ...

#include "platform/moneda.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <QString>

class DialogoTotales {
public:
    virtual ~DialogoTotales() = default;

    // ---- Public members set by the engine before the dialog computes --------------------------
    QString apTC;          // document-type code
    QString apCpte;        // document key
    QString pCondicionIVA; // the customer's VAT condition code
    QString pIdPercepIVA;  // VAT perception code
    QString pIdPercepIB;   // gross-income perception code
    QString pAlicIVA;      // VAT rates as texts (also read back)
    QString pAlicIVA2;
    QString pAlicIVA3;
    QString TcCtrol;              // type code for the controls
    bool pesModificacion = false; // the document is being changed
    bool pTotalManual = false;
    bool pNoHabilitarMediosDePago = false;
    bool pEsProveedores = false;
    bool pEsFacturaContado = false;
    bool pPagosObligatorios = false;       // the save refuses the document without payments
    bool pTieneTasaIVADiferencial = false; // VAT split by tab; the engine hands false
    bool YaPaso = false;
    bool PEnControladorFiscal = false;
    double pDescuento = 0; // discount percentages (also read back)
    double pDescuento1 = 0;
    double pDescuento2 = 0;
    double pDescuento3 = 0;
    double PorcMDescuento1 = 0; // the five supplier discount percentages (also read back)
    double PorcMDescuento2 = 0;
    double PorcMDescuento3 = 0;
    double PorcMDescuento4 = 0;
    double PorcMDescuento5 = 0;
    Moneda pParcial;
    Moneda pImpuestoInterno;
    Moneda pimpuestoITC;
    Moneda pNetoGravado;
    Moneda pNetoGravado1;
    Moneda pNetoGravado2;
    Moneda pNetoGravado3;
    Moneda pNetoNoGravado;
    Moneda pImporteIVA;
    Moneda pImporteIVARec;
    Moneda pImporteIVA2;
    Moneda pImporteIVA3;
    Moneda pImporteFCAnticipo;
    Moneda pServiciosSinIVA;
    Moneda pRepuestosSinIVA;
    Moneda pOtrosSinIVA;
    Moneda pImporteIvaServicios;
    Moneda pNetoGravadoServicios;
    Moneda pNetoNOGravadoServicios;
    Moneda pImporteIvaInsumos;
    Moneda pNetoGravadoInsumos;
    Moneda pNetoNOGravadoInsumos;
    Moneda pImporteIvaOtrosC;
    Moneda pNetoGravadoOtrosC;
    Moneda pNetoNOGravadoOtrosC;
    Moneda pPercepcionIVA;
    Moneda pPercepcionOTRAS;
    Moneda pPercepcionIBrutos;
    Moneda pTotalCobrarComanda;
    Moneda pCotizacion;
    Moneda pTotal;

    // ---- Public members the engine reads back after acceptance --------------------------------
    bool pAcepto = false;
    bool pCargoMediosDePago = false;
    bool pImprimirRecibo = false;
    bool esSolicitudCredito = false;
    bool IvaComputable = false;
    std::int16_t scCuotas = 0;
    QString pAlicIVARec;
    QString pCtaPercepcionesOtras;
    QString MpNombreEfectivo;
    QString MpNombreTarjeta;
    Moneda scImporte;
    Moneda pImporteDescuento;
    Moneda pImporteDescuento1;
    Moneda pImporteDescuento2;
    Moneda pImporteDescuento3;
    Moneda pSubtotal;
    Moneda pNetoGravado1CDto;
    Moneda pNetoGravado2CDto;
    Moneda pNetoGravado3CDto;
    Moneda pPercepcionGan;
    Moneda mTotalRetGan;
    Moneda mTotalRetIB;
    Moneda mTotalRetIVA;
    Moneda mTotalRetOTRAS;
    Moneda ImpMDescuento1;
    Moneda ImpMDescuento2;
    Moneda ImpMDescuento3;
    Moneda ImpMDescuento4;
    Moneda ImpMDescuento5;

    // ---- Methods ------------------------------------------------------------------------------
    // Computes the dialog's totals (the engine passes true, true).
    virtual void CalcularTotales(bool a, bool b) = 0;
    // Lays out the payment grid.
    virtual void InicializaGrids() = 0;
    // Fills the default payment means.
    virtual void MediosPagoDefault() = 0;
    // Computes and fills the members the read-back takes; Mostrado is false when the dialog is
    // not shown.
    virtual void ObtieneTotales(bool Mostrado) = 0;
    // Shows the dialog (Modal 1: modal, returning when it hides itself); pAcepto tells afterwards
    // whether the operator accepted. A dialog already visible raises ErrorVB 400.
    virtual void Show(int Modal) = 0;
    virtual void Hide() = 0;
    // Unloads the form; the engine then drops its reference.
    virtual void Unload() = 0;

    // ---- Controls -----------------------------------------------------------------------------
    // The field of txtfields whose DataField is DataField (any case): enabled or not / its text.
    // A DataField that no field has is passed over.
    virtual void habilitarCampo(const QString &DataField, bool Enabled) = 0;
    virtual void textoCampo(const QString &DataField, const QString &Texto) = 0;
    // The value of the check box ChkNoPasarACosto: 0 clear, 1 ticked.
    virtual int ChkNoPasarACosto() const = 0;
    // The texts of the payment total boxes.
    virtual QString TxtTot_Debitos() const = 0;
    virtual QString TxtTot_Cobrado() const = 0;
    virtual QString TxtTot_Creditos() const = 0;
    virtual QString TxtTot_Descuentos() const = 0;
    virtual void setTxtTot_Descuentos(const QString &Texto) = 0;
    virtual QString TxtAnticipo() const = 0;
    // TabVisible of tab Index of SSTab1.
    virtual void SSTab1TabVisible(int Index, bool Visible) = 0;
};

// The dialog without a window: keeps every member and the controls' states as they are set;
// computing, showing, hiding and unloading do nothing (so pAcepto stays as set).
class DialogoTotalesSuplente : public DialogoTotales {
public:
    void CalcularTotales(bool, bool) override {}
    void InicializaGrids() override {}
    void MediosPagoDefault() override {}
    void ObtieneTotales(bool) override {}
    void Show(int) override {}
    void Hide() override {}
    void Unload() override {}

    void habilitarCampo(const QString &DataField, bool Enabled) override;
    void textoCampo(const QString &DataField, const QString &Texto) override;
    int ChkNoPasarACosto() const override { return m_noPasarACosto; }
    QString TxtTot_Debitos() const override { return m_debitos; }
    QString TxtTot_Cobrado() const override { return m_cobrado; }
    QString TxtTot_Creditos() const override { return m_creditos; }
    QString TxtTot_Descuentos() const override { return m_descuentos; }
    void setTxtTot_Descuentos(const QString &Texto) override { m_descuentos = Texto; }
    QString TxtAnticipo() const override { return m_anticipo; }
    void SSTab1TabVisible(int Index, bool Visible) override { m_tabVisible[Index] = Visible; }

    // What the controls hold. A field never enabled or disabled reads enabled; its text "" until set.
    bool campoHabilitado(const QString &DataField) const;
    QString textoDeCampo(const QString &DataField) const;
    bool tabVisible(int Index) const;
    void fijarNoPasarACosto(int valor) { m_noPasarACosto = valor; }
    void fijarTotalesPago(const QString &debitos, const QString &cobrado, const QString &creditos,
                          const QString &descuentos, const QString &anticipo);

private:
    std::map<QString, bool> m_habilitado; // by DataField in capitals
    std::map<QString, QString> m_texto;
    std::map<int, bool> m_tabVisible;
    int m_noPasarACosto = 0;
    QString m_debitos, m_cobrado, m_creditos, m_descuentos, m_anticipo;
};

namespace Totales {

// Builds the program's totals dialog. A hook of the program ("Totales::fabricaDialogo"): the sales
// form's library installs its window; missing once hooks are required, it is an error.
using FabricaDialogo = std::function<std::unique_ptr<DialogoTotales>()>;
// Installs the factory (empty: none) and returns the one installed before.
FabricaDialogo fijarFabricaDialogo(FabricaDialogo fabrica);
// A new dialog: by the installed factory, or the stand-in when none is installed (or the factory
// gives none). With none installed once hooks are required: the error naming the hook.
std::shared_ptr<DialogoTotales> crearDialogo();

} // namespace Totales
