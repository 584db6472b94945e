#pragma once
// The renumbering form FrmRenumera («Renumeración de Comprobantes») without its widgets: the eleven
// text fields found by their DataField, the two hidden check boxes, the message and progress labels
// and SinError; the field events, the electronic-invoice option, the run behind «&Renumerar» (one
// document or a range), the stock re-linking of purchase orders (special option), the destination
// proposal AsignarNumeroComprobante, the list test nin and the form's own accounting lookups. The
// window (renumbering_ui) shows this state and hands its events here.
//
//   Renumeracion::EstadoRenumera f(ventana, movimiento);
//   f.Campo("TC").Text = QStringLiteral("FC");
//   f.txtfields_LostFocus(Renumeracion::CampoNro);   // "12" becomes "00000012"
//   f.Command1_Click();                              // moves each origin number through `movimiento`
//
// The move of one document (GeneraFacturaEnBaseAOtra) goes through MovimientoComprobante: the form
// hands it its arguments and the window values it reads, and shows what it answers.

#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/valor.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace Renumeracion {

// The element numbers of the text fields (txtfields).
enum IndiceCampo : int {
    CampoTC = 0,
    CampoSuc = 1,
    CampoNro = 2,
    CampoLetra = 3,
    CampoSucD = 4,
    CampoNroD = 5,
    CampoLetraD = 6,
    CampoTCD = 7,
    CampoNroHasta = 8,
    CampoDesde = 9,
    CampoHasta = 10,
};

// The executable name of the stand-alone renumbering program: the run's closing message after a
// single document shows only when the running program is this one (compared without regard to case).
inline constexpr const char *ProgramaRenumeracion = "Renumera";

// One text field: its DataField, tag, length limit (0: none), text, colours and whether it takes
// input.
struct CampoRenumera {
    QString DataField;
    QString Tag;
    int MaxLength = 0;
    QString Text;
    ColorVB BackColor = ColorRGB(255, 255, 255);
    ColorVB ForeColor = ColorRGB(0, 0, 0);
    bool Enabled = true;
};

// A check box: shown, enabled, ticked.
struct CasillaRenumera {
    bool Visible = false;
    bool Enabled = true;
    bool Value = false;
};

// What the move of one stored document takes: the nine arguments of GeneraFacturaEnBaseAOtra and the
// window values it reads (destination type, the origin type field, date range and range end; all
// empty when no window holds them, as on the sales road).
struct PedidoMovimiento {
    QString TC, Suc, Nro, Letra;
    QString Nvo_Suc, Nvo_Nro, Nvo_Letra;
    bool SoloDevolverSentencia = false;
    QString TC_D, TC_Campo, FH_DESDE, FH_HASTA, NROHASTA;
    // The older same-letter renumbering (ControlaNumeroOC): only entry lines for other types, dates
    // ignored, no action row.
    bool MismaLetra = false;
};

// What the move answers.
struct ResultadoMovimiento {
    enum class Estado {
        Movido,    // the document stands under the new key
        Rechazado, // a check refused it: nothing written; `mensaje` and `titulo` say why
        Fallido,   // the database refused the writing: nothing written; `mensaje` is its description
        Detenido,  // stopped without a word (an entry-only origin without entry lines)
        Devuelto,  // SoloDevolverSentencia: `sentencia` holds the script, nothing ran
    };
    Estado estado = Estado::Detenido;
    QString mensaje, titulo;
    // A refusal the operator is told about: false for the refusals a range passes over silently.
    bool mostrar = true;
    QString sentencia;
    // Rows the move wrote (copied and deleted).
    long afectados = 0;
};

// The move of one stored document to a new key.
class MovimientoComprobante {
public:
    virtual ~MovimientoComprobante() = default;
    virtual ResultadoMovimiento mover(const PedidoMovimiento &pedido) = 0;
    // A run of the form begins (one document or a range): what the move keeps between its calls
    // may be read again.
    virtual void iniciarCorrida() {}
};

// What the form needs of its window: letting pending window events run (a range yields once per
// number, so the fields repaint and the window stays alive).
class VentanaRenumera {
public:
    virtual ~VentanaRenumera() = default;
    virtual void DoEvents() = 0;
};

class EstadoRenumera {
public:
    // `movimiento` null: the form's own move (MovimientoRenumera); tests give a double.
    EstadoRenumera(VentanaRenumera &ventana, MovimientoComprobante *movimiento = nullptr);
    ~EstadoRenumera();
    EstadoRenumera(const EstadoRenumera &) = delete;
    EstadoRenumera &operator=(const EstadoRenumera &) = delete;

    // ---- Controls ------------------------------------------------------------------------------
    std::vector<CampoRenumera> txtfields;
    CasillaRenumera ChkElectronica{false, false, false};
    CasillaRenumera ChkFinalizada{false, true, false};
    QString LblMensaje = QStringLiteral(".");
    QString lbl01[4] = {QStringLiteral("."), QStringLiteral("."), QStringLiteral("."), QStringLiteral(".")};
    // The buttons and fields take input; off while a range runs.
    bool ComandosHabilitados = true;

    // ---- Public members ---------------------------------------------------------------------------
    bool SinError = false;
    // The name of the running program, against which the closing message compares
    // ProgramaRenumeracion: the program the first window stands for.
    QString Programa;

    // The field of a DataField (letter case ignored); the index, -1 when none has it.
    int IndiceDe(const QString &dataField) const;
    CampoRenumera &Campo(const QString &dataField);
    QString Texto(const QString &dataField) const;

    // ---- Field events ------------------------------------------------------------------------------
    void txtfields_GotFocus(int Index);
    void txtfields_LostFocus(int Index);
    // The electronic-invoice box changed (its Value already set).
    void ChkElectronica_Click();

    // ---- Commands --------------------------------------------------------------------------------------
    // «&Renumerar»: one document, or each origin number of a range.
    void Command1_Click();
    // The move of one document, its outcome shown as the form shows it (silent refusals in a range).
    void GeneraFacturaEnBaseAOtra(const QString &TC, const QString &Suc, const QString &Nro,
                                  const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                                  const QString &Nvo_Letra, bool SoloDevolverSentencia,
                                  QString &SentenciaSQL);
    // The older same-letter renumbering: the same move, with only entry lines for types outside the
    // fourteen sales and seven purchase types, no date range, non-zero numbers, the same letter and
    // no action row; SinError is left alone.
    void ControlaNumeroOC(const QString &TC, const QString &Suc, const QString &Nro, const QString &Letra,
                          const QString &Nvo_Suc, const QString &Nvo_Nro, const QString &Nvo_Letra);
    // The destination of a document of type TC for the account Cuenta: the letter for the company's
    // and the account's VAT conditions, the book's point of sale and next free number, into SUC_D,
    // NRO_D and LETRA_D. TC is left as it was.
    void AsignarNumeroComprobante(QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                                  QString &Cuenta);
    // Whether `valor` is among `valores` (one array given alone is the list): texts compared without
    // regard to case, numbers by value. No values, or an error, give false.
    static bool nin(const Valor &valor, const std::vector<Valor> &valores);
    static bool nin(const Valor &valor, std::initializer_list<Valor> valores);

    // ---- The form's accounting lookups (grabacion/consultas_contables.cpp) --------------------------
    // The accounting-system type of TC (settings EQU_<type> of ten types); empty for any other.
    static QString ObtieneEQCpteCont(const QString &TC);
    // The Subdiario of TC in MA_SUBDIARIOSCOMPROBANTES (untrimmed); four blanks without a row.
    static QString ObtieneTipoRegCont(const QString &TC);
    // The next entry number of a month, period and register type (blank: the empty one and
    // CHR(255)+"RS"). Inside an open transaction it takes the entry-number lock of that key.
    static std::int32_t UltimoNumeroAsiento(const Valor &Mes, const Valor &Periodo, const Valor &Tipo_Reg);
    // The purchase-side and sales-side VAT accounts of a VAT condition, from TA_CUENTASIVA.
    static void ObtieneCuentaIVACF(std::int16_t CondIVA, QString &CuentaIVA, QString &CuentaIVAREC);
    static void ObtieneCuentaIVADF(std::int16_t CondIVA, QString &CuentaIVA, QString &CuentaIVAREC);
    // Records Nro as the last number of the book TC / Sistema for Letra when its point of sale is
    // Suc: directly (GenerarSQL false) or as a statement with its values handed back in SQLCpte.
    static void GrabaUltimoCpte(const QString &TC, const QString &Sistema, const QString &Suc,
                                const QString &Nro, const QString &Letra, bool GenerarSQL,
                                ADODB::Sentencia &SQLCpte);

    // ---- For tests ------------------------------------------------------------------------------------
    // The re-linking's update runs this statement in its place when set (a failing one, to see the
    // failure shown).
    QString SentenciaRevinculacionPrueba;

private:
    struct Aviso {
        QString mensaje, titulo;
    };
    // The refusal of a run whose window values no move can take (a range date that is not one, a
    // destination that is not a document key); nullopt when it may start.
    std::optional<Aviso> valoresInvalidos(double n1, double n2, double d) const;
    void generacion();
    void revinculaStock();
    void cerrar(bool rango);
    PedidoMovimiento pedido(const QString &TC, const QString &Suc, const QString &Nro, const QString &Letra,
                            const QString &Nvo_Suc, const QString &Nvo_Nro, const QString &Nvo_Letra);
    // The outcome shown as the form shows it; the move's own SinError only outside ControlaNumeroOC.
    void mostrar(const ResultadoMovimiento &r, const PedidoMovimiento &p, QString *SentenciaSQL);

    VentanaRenumera &m_ventana;
    std::unique_ptr<MovimientoComprobante> m_propio;
    MovimientoComprobante *m_movimiento;
    bool m_enCurso = false;
    // The message label before a move's progress line, back when the move is refused or fails.
    QString m_mensajePrevio;
    // The last move stored its document.
    bool m_movido = false;
};

// The text formatted with a pattern of `digitos` zeros: a text that reads as a number becomes that
// number rounded to a whole one and padded with zeros; an empty text stays empty; any other text
// passes unchanged.
QString FormatoCeros(const QString &texto, int digitos);
// The whole-number value of a text written with at least `digitos` digits ("7" -> "0007"; "abc" or
// empty -> "0000").
QString EnteroConCeros(const QString &texto, int digitos);

} // namespace Renumeracion
