#pragma once
// The pending-differences form FrmAsientoNDPRoNCPE ("Diferencias pendientes") without its widgets:
// the accounting entry of a pending supplier credit note ("NCPE") for the goods difference of a
// return to a supplier. A header (type, point of sale, number, letter, date, concept) and twelve entry
// lines of account, debit and credit, with the running totals, their difference and the balancing VAT
// line 12; the validation of every field, the look-ups and the command bar. The window
// (accounting_ui) shows this state and hands its events here: typing, leaving a field, Enter and the
// command keys are calls of the model.
//
//   Contabilidad::FrmAsientoNDPRoNCPE f(barra, ventana);
//   f.TasaIVA = QStringLiteral("21"); f.FechaFac = QStringLiteral("10/03/2026");
//   f.Form_Load();                           // lines laid out for the side (mDebeHaber)
//   f.Teclear(f.Indice("1D"), "1210");       // characters through the key filter
//   f.Enter(f.Indice("1D"));                 // validated; the focus moves on
//   QString k = QStringLiteral("GRABAR"); f.UtilJix1_click(k);
//
// Line n (1 to 12) is the account field "n", the debit "nD", the credit "nH" and the description
// lblFields[n - 1]; a line counts only when its account is not blank. Settings are read with
// ModGlobal::Cfg (group "DATOS"). Money texts come from ModGlobal::FmtMoneda (the program's decimals,
// regional form) and read back with the one regional parser (ToziJix2::TextoAImporte).

#include "document/validacion/marco_campos.h"
#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/moneda.h"

#include <array>
#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

class BarraUtilJix;

namespace Contabilidad {

// Colours of the design.
inline constexpr ColorVB ColorBlanco = 0xFFFFFF;
inline constexpr ColorVB ColorMenu = ColorVB(0x80000004); // the system's menu colour
inline constexpr ColorVB ColorCian = 0xFFFF00;
inline constexpr ColorVB ColorRojo = 0x0000FF;
inline constexpr ColorVB ColorAzul = 0xFF0000;
inline constexpr ColorVB ColorNegro = 0;
inline constexpr ColorVB ColorVentana = ColorVB(0x80000005); // the system's window colour

// One text box of the array txtfields.
struct CampoNCPE {
    QString Text;
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    int TabIndex = 0;
    bool Enabled = true;
    ColorVB BackColor = ColorVentana;
    bool AlineadoDerecha = false;
};

// The search box BusquedaCodigo1 as the form uses it.
struct CajaBusqueda {
    bool Visible = false;
    QString TextoIngresado, CodigoAnt, Buscar, gConnString;
};

// What the form needs of its window.
class VentanaNCPE {
public:
    virtual ~VentanaNCPE() = default;
    // Rt_BusquedaCodigo.MuestraBusquedaCodigo: shows the search box under the field for the keys and
    // tags it accepts (placement "0"); the box's Visible follows.
    virtual void MuestraBusquedaCodigo(int Index, std::int16_t KeyCode) = 0;
    // The focus went to the field (the model already moved it).
    virtual void Foco(int Index) = 0;
    // The form hides itself: the opener's modal display returns.
    virtual void Ocultar() = 0;
};

class FrmAsientoNDPRoNCPE {
public:
    FrmAsientoNDPRoNCPE(BarraUtilJix &UtilJix1, VentanaNCPE &ventana);
    virtual ~FrmAsientoNDPRoNCPE();
    FrmAsientoNDPRoNCPE(const FrmAsientoNDPRoNCPE &) = delete;
    FrmAsientoNDPRoNCPE &operator=(const FrmAsientoNDPRoNCPE &) = delete;

    // ---- Controls ------------------------------------------------------------------------------
    static constexpr int Campos = 42;
    static constexpr int Lineas = 12;
    std::array<CampoNCPE, Campos> txtfields;
    std::array<QString, Lineas> lblFields; // description of the account of line n at n - 1
    QString LblTotalDebe = QStringLiteral("0.00"), LblTotalHaber = QStringLiteral("0.00");
    QString lblDif = QStringLiteral("0,00");
    ColorVB lblDifForeColor = ColorNegro;
    bool chkImprimir = true;
    QString lblMot = QStringLiteral("...");
    QStringList CmbTC;
    bool CmbTCEnabled = true;
    int CmbTCListIndex = -1;
    QStringList dpdEstadoNuevo;
    int dpdEstadoNuevoListIndex = -1;
    CajaBusqueda BusquedaCodigo1;
    BarraUtilJix &UtilJix1;

    // ---- Public members (set by the opener before, read after) -----------------------------------
    QString TC, Suc, Nro, Letra, Mes, Periodo, Asiento;
    ADODB::Guion SqlTemp;
    Moneda Tope;
    QString Tc_O, Cpte_O, AstNumero, TasaIVA, CondIVA, FechaFac, UnegFac;

    // ---- The form's routines -----------------------------------------------------------------------
    void Form_Load();
    void Inicializa();
    void DetalleOn(bool Valor);
    bool DatosValidos();
    void CampoValida(int Index);
    void CmdConsultar();
    void UtilJix1_click(QString &BTag);
    // The state chosen in dpdEstadoNuevo: the number of the first two characters of its text (0 for none).
    int EstadoNuevo() const;

    // ---- Events of the text fields -----------------------------------------------------------------
    void txtfields_Change(int Index);
    void txtfields_GotFocus(int Index);
    void txtfields_LostFocus(int Index);
    void txtfields_KeyDown(int Index, std::int16_t KeyCode, std::int16_t Shift);
    void txtfields_KeyPress(int Index, std::int16_t &KeyAscii);
    void txtfields_KeyUp(int Index, std::int16_t KeyCode, std::int16_t Shift);
    void Form_KeyDown(std::int16_t &KeyCode, std::int16_t Shift);
    // The search box's chosen code (BusquedaCodigo1_CodigoElegido): the field takes it and is
    // confirmed as after Enter.
    void BusquedaCodigo1_CodigoElegido(const QString &Codigo);

    // ---- What the operator does, as the window hands it over ----------------------------------------
    // A field's text written (by typing or by a routine): its change handling runs when it changed.
    void PonerTexto(int Index, const QString &texto);
    // Characters typed into a field, each through its key filter, then the text written.
    void Teclear(int Index, const QString &caracteres);
    // Enter on a field (key-down, key-press, key-up).
    void Enter(int Index);
    // The focus put on a field (the previous one loses it first).
    void Enfocar(int Index);

    // The element of a data field (case ignored); -1 when none.
    int Indice(const QString &DataField) const;
    QString &Texto(const QString &DataField);
    int IndiceActual() const { return mIndiceActual; }
    bool HayError() const { return mHayError; }
    // The supplier's account and the supplier line's side, as the preparation of a note sets them.
    void PrepararLado(const QString &CuentaProveedor, const QString &DebeHaber)
    {
        mCuentaProveedor = CuentaProveedor;
        mDebeHaber = DebeHaber;
    }
    void setModificando(bool m) { mModificando = m; }

    // ---- Preparing and loading a note ----------------------------------------------------------------
    // A new note for a goods difference of ImporteFCC less ImporteOC: the supplier line on the credit
    // side with NDPR, on the debit side (its VAT added) otherwise; the number proposed, the concept,
    // the date and the VAT-difference account on line 12. The form's load runs here, after the side is
    // known, when it has not run yet.
    void GenerarNDPRoNCPE(bool NDPR, const Moneda &ImporteFCC, const Moneda &ImporteOC,
                          const QString &Proveedor, const QString &concepto);
    // A stored note loaded for change: its header, its lines (the VAT row on line 12) and its state.
    // A note whose rows do not fit the twelve lines is not loaded: the operator is told.
    void CargarParaModificar(const QString &TComp, const QString &IdCpte);

    // FrmAsientoNDPRoNCPE.ActualizarDatos: the note's script appended to SqlTemp (its statements with
    // their values bound; a new note's number and entry number as the placeholders "@NNNNNN@" and
    // "@AAAAAA@" that the sales save fills) and the members that describe it; the error flag set when
    // it fails, SqlTemp then as it was.
    void ActualizarDatos();
    // What GRABAR runs after the validation: ActualizarDatos unless another routine is put here.
    std::function<void(FrmAsientoNDPRoNCPE &f, bool &mHayError)> GrabarNota;

private:
    // The traps of the form hand their errors to the data layer's handler.
    static ModGlobal::Manejador manejadorDatos();
    void camposDeDiseno();
    Moneda importe(const QString &texto) const;
    QString dinero(const Moneda &m) const;
    void siguienteCampo(int Index);
    void HabilitaDebeHaber();
    bool mCargado = false;  // Form_Load ran
    bool mCargando = false; // a stored note is being loaded: the form is not shown, the focus stays

    VentanaNCPE &m_ventana;
    bool mHayError = false;
    bool mGrabando = false;
    bool mModificando = false;
    int mIndiceActual = -1;
    QString mFechaElegida;
    QString mCuentaProveedor;
    QString mDebeHaber;
};

} // namespace Contabilidad
