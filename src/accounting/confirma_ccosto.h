#pragma once
// FrmConfirmaCCosto, "Confirmación de Centros de Costo": the split of one accounting entry line over
// cost centres, without its window. The caller has the model load the proposal of the line's account
// (its distribution table, its fixed split or its split for the user's business unit), asks it whether
// the operator must see it, shows it or not, and takes the split back as MV_ASIENTOSCCOSTO statements
// with their values bound.
// One model serves one entry line, shown or unshown.
//
//   Contabilidad::FrmConfirmaCCosto f;
//   f.Form_Load();
//   QString cuenta = "4.1.01"; Moneda importe = 250;
//   f.CargarCcostos(cuenta, importe, QString(), QString());
//   if (f.gHayCCostos) {
//       bool mostrar = false;
//       f.Pideconfirmacion(mostrar);
//       if (mostrar) Contabilidad::MostrarFrmConfirmaCCosto(f); else f.gCancelar = false;
//       if (!f.gCancelar) guion = f.SCriptCCosto("2024", "12", "D", "VTA", "1", "2024-03-05", "1");
//   }
//
// The rows always add up to the line amount once accepted: a difference of less than half a unit
// left by rounding goes into the last counted row (AjustaDiferencia). The grid is a GrillaFlex at the
// column numbers below, edited in place through the family's cell editor; the boxes, labels and lists
// are plain members the window shows. Messages go through the dialog service.

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/moneda.h"
#include "platform/valor.h"
#include "stock/editor_grilla.h"

#include <cstdint>
#include <QString>
#include <QStringList>
#include <vector>

namespace ADODB {
class Recordset;
}

namespace Contabilidad {

// The count of cost-centre statements built in a run of lines; -1 when numbering is off. Set by the
// cost-centre class before a run, raised by SCriptCCosto.
extern std::int16_t gContadorCCosto;

// Columns of FgCCosto.
inline constexpr int ColLineaCC = 0;
inline constexpr int ColCCosto = 1;
inline constexpr int ColDescripcionCC = 2;
inline constexpr int ColPorcentajeCC = 3;
inline constexpr int ColImporteCC = 4;

// Colours of the form.
inline constexpr ColorVB ColorBlancoCC = 0xFFFFFF;
inline constexpr ColorVB ColorCianCC = 0xFFFF00;
inline constexpr ColorVB ColorVerdeCC = 0xFF00;
inline constexpr ColorVB ColorRojoCC = 0xFF;
inline constexpr ColorVB ColorAmarilloCC = 0xC0FFFF;

// The placeholders of a cost-centre statement's entry number and sequence, values filled in later
// (ClsCCosto::ActualizaHayCuentasCC2).
inline const QString MarcaNumeroAsiento = QStringLiteral("@@@@9999");
inline const QString MarcaSecuencia = QStringLiteral("@@@@8888");

// The places of a cost-centre statement's values (SentenciaCCosto): entry number, sequence, cost
// centre and percentage.
inline constexpr int ValorNumeroAsientoCC = 1;
inline constexpr int ValorSecuenciaCC = 8;
inline constexpr int ValorCCostoCC = 9;
inline constexpr int ValorPorcentajeCC = 10;

// One MV_ASIENTOSCCOSTO statement, its values bound: the row of a cost centre of an entry line. The
// entry number and the sequence as the whole numbers they are, or their placeholder (MarcaNumeroAsiento,
// MarcaSecuencia) kept as it is; the currency as given, the month from the date, the percentage and the
// amount as currency amounts. ErrorVB 13 for a number that is not one, or for a date that does not
// read as one.
ADODB::Sentencia SentenciaCCosto(const QString &Periodo, const QString &NumeroAsiento, const QString &DH,
                                 const QString &TipoReg, const QString &Moneda, const QString &fecha,
                                 const QString &Cuenta, const QString &secuencia, const QString &CCosto,
                                 const Valor &Porcentaje, const Valor &Importe);
// Whether the statement is one of SentenciaCCosto's.
bool EsSentenciaCCosto(const ADODB::Sentencia &s);

// A counted row of a split: its cost centre (trimmed) and its percentage and amount as formatted.
struct FilaReparto {
    QString CCosto;
    QString Porcentaje;
    QString Importe;
};

class FrmConfirmaCCosto {
public:
    // The widths of the grid's columns are measured in the form's font (the window's measurer).
    explicit FrmConfirmaCCosto(MedidorTexto medidor = medidorFijo(120));
    FrmConfirmaCCosto(const FrmConfirmaCCosto &) = delete;
    FrmConfirmaCCosto &operator=(const FrmConfirmaCCosto &) = delete;

    // ---- Public members ------------------------------------------------------------------------
    bool gHayCCostos = false; // the last CargarCcostos put at least one row into the grid
    bool gCancelar = false;   // the dialog's outcome: true after Cancel
    QString CuentaCC;         // the account of the line being split
    QString LblTitulo;        // the document data of the line, set by the caller

    // ---- Controls ------------------------------------------------------------------------------
    struct Caja {
        QString Text;
        ColorVB BackColor = ColorBlancoCC;
    };
    struct Etiqueta {
        QString Caption;
        ColorVB ForeColor = 0;
    };
    QString lblCuenta;  // account code, one blank, description
    QString lblImporte; // the line amount as the plain text of the currency value
    Caja txtCCosto;     // the cost-centre search text
    Caja txtPorcentaje; // DataField "Porcentaje"
    Caja TxtImporte;    // DataField "Inicio"
    Etiqueta lblRestoPorc{QStringLiteral("...")};
    Etiqueta lblRestoImporte{QStringLiteral("...")};
    Etiqueta lblSaldoPorc{QStringLiteral("...")};
    Etiqueta lblSaldoImporte{QStringLiteral("...")};
    // The distribution tables (a drop-down list; item 0 is the empty one).
    QStringList cboTablasDist;
    int cboTablasDistIndex = -1;
    // The search results, hidden at first.
    QStringList list;
    bool listVisible = false;
    int listIndex = -1;
    GrillaFlex FgCCosto;
    EditorCelda txtEdit2{QStringLiteral("txtEdit2")};
    // The control that the last step gave the focus to ("txtPorcentaje", "TxtImporte", "list",
    // "FgCCosto", "txtEdit2"; empty while no step moved it); the window follows it.
    QString Foco;
    // A step hid the dialog (Accept with passing checks, or Cancel): the window closes.
    bool Oculto = false;

    // ---- Loading and the proposal --------------------------------------------------------------
    // The form's load: boxes emptied, the grid reset, the distribution-table list filled.
    void Form_Load();
    void Inicializa();
    void MSFLEX_InicializaCC();
    void CargaTablasDist();
    // The proposal for the line: the split chosen before (CCostoActual, statements as SCriptCCosto
    // builds them, each row numbered by its place in the list), the imposed distribution table Dist,
    // the account's table, its split for the user's business unit or its own split. True when the
    // account takes a split.
    bool CargarCcostos(QString &Cuenta, Moneda &Importe, const QString &Dist,
                       const ADODB::Guion &CCostoActual);
    // The rows of an open recordset of CCOSTO and PORCENTAJE, numbered 1, 2, 3.
    void CargarCcostosEdit(ADODB::Recordset &rs);
    // A choice in the distribution-table list: the grid takes that table's rows.
    void cboTablasDist_Click(int indice);

    // ---- Entry by the two boxes ----------------------------------------------------------------
    void txtPorcentaje_Enter();
    void TxtImporte_Enter();
    void txtPorcentaje_GotFocus() { txtPorcentaje.BackColor = ColorCianCC; }
    void txtPorcentaje_LostFocus() { txtPorcentaje.BackColor = ColorBlancoCC; }
    void TxtImporte_GotFocus() { TxtImporte.BackColor = ColorCianCC; }
    void TxtImporte_LostFocus() { TxtImporte.BackColor = ColorBlancoCC; }
    void TomarDatosgrid();
    void AsignarDatos();
    void ObtenerRestoImporte();
    int FilaActual() const { return m_filaActual; }

    // ---- The statements ------------------------------------------------------------------------
    // A statement for every counted row of the grid (SentenciaCCosto), the last row first; each
    // raises gContadorCCosto unless it is -1.
    ADODB::Guion SCriptCCosto(const QString &Periodo, const QString &NumeroAsiento, const QString &DH,
                              const QString &TipoReg, const QString &Moneda, const QString &fecha,
                              const QString &secuencia);

    // The rows SCriptCCosto writes, in grid order.
    std::vector<FilaReparto> Reparto() const;

    // ---- Show decision, checks, accept and cancel ----------------------------------------------
    void Pideconfirmacion(bool &Mostrar);
    bool ValidaFilas();
    // Adds the amount cells and the percentage cells to the sums; true when the amounts are less
    // than half a unit away from the line amount.
    bool Validato(Moneda &SumaPorcentaje, Moneda &SumaImporte);
    // The rounding difference (under half a unit) into the last counted row, its percentage computed
    // again; nothing when the rows already add up, or differ by half a unit or more.
    void AjustaDiferencia();
    void CampoValida(EditorCelda &control);
    bool Error() const { return m_error; }
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    // F5: the cost-centre tree, for the cost-centre column only.
    void CmdConsultar_Click();
    // A key of the form (key preview): F2 accepts, F5 looks up, Esc cancels. True when taken.
    bool Form_KeyDown(int KeyCode);

    // ---- The grid and its editor ---------------------------------------------------------------
    // Key down on the grid: Delete, End (true: the window moves the focus on), Insert.
    bool MsflexKey(int KeyCode);
    void FgCCosto_KeyPress(int &KeyAscii);
    void FgCCosto_DblClick();
    void FgCCosto_Click();
    void FgCCosto_EnterCell();
    void FgCCosto_GotFocus();
    void txtEdit2_GotFocus();
    // Leaving the editor: white again, and its validation event (the cell check) when it is on.
    void txtEdit2_LostFocus();
    // Key down in the editor: an entry-ending key runs the cell check and, when it passes, moves on.
    bool txtEdit2_KeyDown(int &KeyCode);
    // Keys typed in the open editor, through its filter.
    void Escribir(const QString &texto);
    Stock::EditorGrilla &editor() { return m_editor; }

    // ---- The cost-centre search ----------------------------------------------------------------
    void txtCCosto_GotFocus();
    void txtCCosto_LostFocus();
    // A key released in the box: the search runs again.
    void txtCCosto_KeyUp();
    // Key down in the box: Down goes to the list, Enter to the percentage box.
    void txtCCosto_KeyDown(int KeyCode);
    void list_Click(int indice);
    void list_DblClick(int indice);
    void list_Enter(int indice);

    // The line amount: lblImporte as a currency amount.
    Moneda ImporteLinea() const;

private:
    void aviso(const QString &mensaje);
    void agregarFila(int numero, const QString &ccosto, const QString &porcentaje, Moneda importe);
    QString descripcionCCosto(const QString &codigo);
    void ponerEtiquetas(const QString &cuenta, Moneda importe);
    bool filaCuenta(int fila) const;
    int filaDeLineas(const QString &texto) const;

    MedidorTexto m_medidor;
    Stock::EditorGrilla m_editor;
    int m_filaActual = 0;
    bool m_error = false;
    bool m_yendoALista = false;
};

// Shows the window modally over f (loaded and filled) and leaves the operator's answer in f. A hook of
// the program ("Contabilidad::mostrarFrmConfirmaCCosto"), installed by accounting_ui; with none
// installed nothing is shown and f stays as it is; missing once hooks are required, it is an error
// naming the hook.
using MostrarConfirmaCCosto = void (*)(FrmConfirmaCCosto &f);
MostrarConfirmaCCosto fijarMostrarFrmConfirmaCCosto(MostrarConfirmaCCosto mostrar);
void MostrarFrmConfirmaCCosto(FrmConfirmaCCosto &f);

} // namespace Contabilidad
