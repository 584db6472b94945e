#pragma once
// What the quantity cell and the task-code cell fill into a line besides its own value: the spread
// of a quantity over the size and colour variants of an article (verificaTalle), the package count
// of a line whose article asks for its unit equivalence (ObtieneCoeficienteEquivalencia) and the
// additional data of a task line (DatosAdic). The dialogs they show are reached through the hook
// each routine takes, which the form fills with its modal dialog and tests with a scripted answer.
//
//   Ventas::EntornoVariantes e(area.MSFlexGrid2, area.txtEdit2);
//   e.CampoValida = [&](EditorCelda &ed) { form.CampoValida(ed); };
//   e.Deposito = QStringLiteral("   1");
//   e.FrmSexoTalleColor = [&](Ventas::PedidoVariantes &p) { ...; p.pAceptar = true; };
//   QString cantidad = QStringLiteral("7");
//   bool repartida = Ventas::verificaTalle(e, QStringLiteral("REM"), cantidad);
//
// Article, unit and task codes reach the database only as bound or quoted values; a "%" or "_" in
// an article code is no wildcard of the variants query.

#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"

#include <functional>
#include <QString>
#include <vector>

class EditorCelda;
class GrillaFlex;

namespace Ventas {

// ---- Size and colour variants -------------------------------------------------------------------

// What the variant dialog (FrmSexoTalleColor) is handed and what it leaves.
struct PedidoVariantes {
    double pCantOriginal = 0; // the quantity to spread
    QString pArticulo;        // the base article's code
    QString DepositoBuscado;  // the warehouse whose stock is shown
    // Left by the dialog.
    bool pAceptar = false;
    bool pCantCero = false; // accepted with a total of zero
    struct Fila {
        QString Codigo;   // its grid's column 1
        QString Cantidad; // its grid's column 6, as typed
    };
    std::vector<Fila> filas; // its grid's rows 1 to Rows - 1
};

// The form around the variants: the articles grid and its editor, whose enter-cell handling gives
// the editor the properties of the current column.
struct EntornoVariantes {
    EntornoVariantes(GrillaFlex &grilla, EditorCelda &editor) : MSFlexGrid2(grilla), txtEdit2(editor) {}
    GrillaFlex &MSFlexGrid2;
    EditorCelda &txtEdit2;
    // The field validation of the editor, as for a typed value; its refusal flag is read and put
    // back by the caller of a spread.
    std::function<void(EditorCelda &editor)> CampoValida;
    // The form's refusal flag (mHayError): a variant line the article road refuses leaves the
    // quantity typed standing. Empty: not kept.
    bool *mHayError = nullptr;
    // The amounts of the current line worked out again after its quantity was written. Empty: none.
    std::function<void()> CalculaImportesLinea;
    QString Deposito; // the trimmed header field "IdDeposito"
    // Shows the variant dialog with what p holds and leaves its answer in p. A fresh dialog each
    // call, released afterwards. Empty: no dialog, taken as cancelled.
    std::function<void(PedidoVariantes &p)> FrmSexoTalleColor;
};
KD_SERVICIOS(EntornoVariantes, CampoValida, CalculaImportesLinea, FrmSexoTalleColor)

// The variant dialog of the program (FrmSexoTalleColor): p's parent article, quantity and warehouse
// shown, the answer and the grid's rows left in p. A hook of the program ("Ventas::muestraVariantes"),
// installed from app over the article windows; with none installed the spread is taken as
// cancelled; missing once hooks are required, it is an error naming it.
using PideVariantes = std::function<void(PedidoVariantes &p)>;
PideVariantes fijarMuestraVariantes(PideVariantes muestra);
void MuestraVariantes(PedidoVariantes &p);

// Whether the article has variants: articles of V_MA_ARTICULOS whose code, without its leading
// blanks, is the trimmed code, "|" and anything, with a default size.
bool TieneVariantes(const QString &codigo);

// FrmMvVadoza.verificaTalle on the current row R of the articles grid: when the article has
// variants the dialog spreads Cantidad (the quantity typed, read as a number; a text that is no
// number reads 0) over them. Each variant with a quantity becomes a line of its own entered through
// the editor as a typed code, the first in R and the next ones in new rows inserted below it (the
// lines already below move down), then gets its quantity. True when a variant line was written.
// An accepted total of zero puts "0" into the editor, column 8 of R and Cantidad, and gives false.
// When the current row ends as the last one an empty row is added.
bool verificaTalle(EntornoVariantes &e, const QString &codigo, QString &Cantidad);

// ---- Package count ---------------------------------------------------------------------------------

// What the equivalence dialog (FrmPideEquivalencia) is handed and what it leaves.
struct PedidoEquivalencia {
    QString lblArticulo; // the caption: code, " - " and description
    QString txtUD;       // the package unit
    QString txtEquiv;    // the count proposed
    // Left by the dialog: the count accepted; empty when cancelled.
    QString Equiv;
};

// The unit equivalence prompt of the program: p's caption, unit and proposal shown, the count
// accepted left in p.Equiv (empty when cancelled or closed). A hook of the program
// ("Ventas::muestraEquivalencia"), installed from app over the stock dialog; with none installed
// the count stays empty; missing once hooks are required, it is an error naming it.
using PideEquivalencia = std::function<void(PedidoEquivalencia &p)>;
PideEquivalencia fijarMuestraEquivalencia(PideEquivalencia muestra);
void MuestraEquivalencia(PedidoEquivalencia &p);

// FrmMvVadoza.ObtieneCoeficienteEquivalencia on the current row of the articles grid: nothing when
// column 103 holds a unit or column 97 is not "-1"; a line in the package unit UnidadBL (any letter
// case) gets column 66 = its quantity at once; otherwise the coefficient between the line's unit and
// the package unit (s_ta_equiv, the direct row before the reverse one) goes to mCoeficienteEquiv (1
// when none or 0), the dialog is shown with the count proposed (rounded up to a whole number when a
// coefficient was found) and column 66 takes its answer. Columns 11 and 12 take the line's unit and
// quantity. Failures of the look-up or of the rounding go to the caller.
void ObtieneCoeficienteEquivalencia(GrillaFlex &MSFlexGrid2, Moneda &mCoeficienteEquiv,
                                    const QString &UnidadBL,
                                    const std::function<void(PedidoEquivalencia &p)> &FrmPideEquivalencia);

// ---- Additional data of a task line -------------------------------------------------------------

// What the task dialog (FrmDatosAdicTareas) is handed and what it leaves.
struct PedidoDatosAdic {
    QString CodigoTarea, Descripcion;
    QString FechaInicioComprobante; // the document's date
    QString DatosAdicionales;       // the notes
    QString FechaEstInicio, FechaEstFin, IdTecnico;
};

// FrmMvVadoza.DatosAdic on row fila of the tasks grid: the task, the document date Fecha and the
// line's notes, estimated dates and technician (when the line has one) go to the dialog; its notes,
// dates and technician come back into columns 7 to 10.
void DatosAdic(GrillaFlex &MSFlexGrid1, int fila, const QString &codigo, ADODB::Recordset &tarea,
               const QString &Fecha, const std::function<void(PedidoDatosAdic &p)> &FrmDatosAdicTareas);

} // namespace Ventas
