#pragma once
// What the sales form knows of the current article line, beside the articles grid: the warehouse
// limits and the stock-level colour brought in after an article code (VerificaMinMaxDeposito), the
// information labels of the current line (MuestraMarca) and the total metres of a lumber-yard grid
// (MostrarTotalML). The labels are texts and colours kept here; the form shows them.
//
//   Ventas::EntradaMinMax e;
//   e.IdDeposito = QStringLiteral("2"); e.sucursal = QStringLiteral("1"); e.Fecha =
//   QStringLiteral("10/04/2026"); e.Stk_Nivel = {255, 65280, 65535, 0};
//   Ventas::VerificaMinMaxDeposito(grilla, false, e);  // cells 34, 74, 75, 77 and the cell's colour
//
//   Ventas::EtiquetasLinea etiquetas;                  // kept by the form
//   Ventas::AjustesInfoLinea a = Ventas::AjustesInfoLinea::globales();
//   Ventas::MuestraMarca(grilla, etiquetas, a);        // labels, cells 77 and 90
//   Ventas::MostrarTotalML(grilla, etiquetas, a);      // LblMsj: "ML= 10 M2=3"

#include "platform/color_vb.h"
#include "platform/moneda.h"
#include "platform/servicios.h"

#include <array>
#include <functional>
#include <QString>

class GrillaFlex;

namespace Ventas {

// Columns of the articles grid that only these routines name.
namespace ColInfoLinea {
inline constexpr int StockMinimoDeposito = 74; // the article's reorder point, then the warehouse's minimum
inline constexpr int StockMaximoDeposito = 75; // the article's maximum, then the warehouse's
inline constexpr int CantidadBase = 77;        // the line's quantity in the article's base unit
inline constexpr int Metros = 90;              // "ML/M2" of a lumber-yard line
} // namespace ColInfoLinea

// The header fields and settings VerificaMinMaxDeposito reads.
struct EntradaMinMax {
    QString IdDeposito; // the document's warehouse
    QString sucursal;   // the point of sale
    QString Fecha;      // the document date as the header shows it
    // Stk_Nivel1 to Stk_Nivel4: colours of stock above 0 without a minimum, above the minimum,
    // below it, and every other case; 0 paints white.
    std::array<ColorVB, 4> Stk_Nivel{};
};

// A colour setting as the form keeps it: its number, 0 for an empty or unreadable text.
ColorVB ColorNivel(const QString &ajuste);

// Whether a date falls in the season "dd/mm" to "dd/mm", both days taken in the date's year. A
// season whose last day comes before its first runs over the year end. Blank, missing or
// impossible days are no season.
bool EnTemporada(const QString &desde, const QString &hasta, const QDate &fecha);

// The warehouse limits of the current line's article (table V_TA_DEPOSITO_MM, with its season) into
// cells 74 and 75, the stock of cell 34 written back, the quantity in the base unit into cell 77,
// and the current cell painted by stock level; the current column is then set to 0 and back.
// Nothing for point of sale "9990" or a line without code. Errors go to the data layer's error
// treatment: Retry runs the step again, Ignore goes on, anything else leaves.
void VerificaMinMaxDeposito(GrillaFlex &MSFlexGrid2, bool opcion, const EntradaMinMax &e);

// The labels beside the articles grid.
struct EtiquetasLinea {
    static constexpr ColorVB FondoNormal = ColorVB(0x80000000); // the system's scroll-bar colour
    static constexpr ColorVB FondoLotes = ColorRGB(255, 0, 0);
    static constexpr ColorVB LetraLotes = ColorRGB(255, 255, 255);
    QString lblDetalle;
    // 0 bar code, 1 article type, 2 lots or presentation, 3 base-unit quantity or metres, 4 price.
    std::array<QString, 5> lblStockInfo;
    ColorVB fondoStockInfo2 = FondoNormal;
    ColorVB letraStockInfo2 = 0;
    QString LblMsj;
};

// Settings and form state MuestraMarca and MostrarTotalML read.
struct AjustesInfoLinea {
    bool mRecorriendoGrilla = false; // a walk by program: MuestraMarca does nothing
    bool MADERERA = false;
    QString MAD_TIRAS;
    Moneda MAD_ML_M2;
    std::function<void(const QString &codigo)> MostrarImagen; // unset: no picture
    std::function<void()> repintarDetalle;                    // lblDetalle repainted at once
    // The lumber-yard settings of the start-up (gMaderera, gMadTiras, gMadMLM2).
    static AjustesInfoLinea globales();
};
KD_SERVICIOS(AjustesInfoLinea, MostrarImagen, repintarDetalle)

// The current line into the labels, and its quantity in the base unit (cell 77; in lumber-yard mode
// the metres of a strip line into cell 90). A statement that fails is passed over and leaves its
// label or cell as it was.
void MuestraMarca(GrillaFlex &MSFlexGrid2, EtiquetasLinea &e, const AjustesInfoLinea &a);

// In lumber-yard mode: cell 90 of the current row takes lblStockInfo(3), and LblMsj the linear and
// square metres of every row of the grid. Nothing is trapped: a failing cell raises to the caller.
void MostrarTotalML(GrillaFlex &MSFlexGrid2, EtiquetasLinea &e, const AjustesInfoLinea &a);

} // namespace Ventas
