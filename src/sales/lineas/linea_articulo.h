#pragma once
// The recalculation of the current articles line of the sales form: RecalculaLineaArticulo (a
// quantity given in an equivalent unit, a change of unit against the article's base unit, the
// lumber-yard unit price, the prices without and with VAT), CalculaImportesLineaArticulo (the
// line's amount cells and the document total), CalculaCantidadEquivalente (the quantity of a
// lumber-yard line in its price unit) and redondearEntero (the whole number a proposal rounds up
// to).
//
//   Ventas::LineaArticulo linea(validacion, lineas);     // lineas: grids, totals object, boxes
//   linea.servicios.MuestraImporteBarra = [&](const QString &t) { ... };   // status bar only
//   linea.RecalculaLineaArticulo(false, &editor, QStringLiteral("Cantidad"));
//   linea.CalculaCantidadEquivalente(false);          // column 12 of a lumber-yard line
//
// The lumber-yard conversions (price per price unit into unit price, quantity into the price
// unit) share one table, ConversionMaderera. A line whose measures or factors cannot be worked
// out (a zero divisor, an amount out of range) is refused as a whole: its cells stay as they were.

#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/lineas/celdas_tareas.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <QString>

class clsTotales;
class GrillaFlex;

namespace Documento {
class ControlValidado;
}

namespace Ventas {

class ValidacionCampos;
using Documento::ControlValidado;

// The message of a line whose measures or factors give no result.
QString MensajeMedidasInvalidas();

// The lumber-yard units of the start-up settings (MAD_TIRAS, MAD_HOJAS, MAD_ML, MAD_M2, MAD_P2) and
// the factors MAD_ML_P2, MAD_M2_P2, MAD_ML_M2 (an empty one reads 0).
struct UnidadesMaderera {
    QString tiras, hojas, ml, m2, p2;
    Moneda mlP2, m2P2, mlM2;
    // From ModGlobal's start-up values.
    static UnidadesMaderera globales();
    // Whether a cell text, as it stands (untrimmed), is the strip or the sheet code.
    bool esPieza(const QString &celda) const;
    bool esHoja(const QString &celda) const;
    // The trimmed unit with strips and sheets taken as linear metres.
    QString mapeada(const QString &celda) const;
    // Whether a mapped unit is one of the lumber-yard units.
    bool esMaderera(const QString &mapeada) const;
};

// One value of a lumber-yard line carried from the price unit to the line's unit (price) or from
// the line's unit to the price unit (quantity), through the piece adjustment, the table of the six
// unit pairs and the piece length. UD and UDP are the untrimmed cells 5 and 15; E, W the thickness
// and width as the table takes them; L and LA the length and the previous one.
struct LineaMaderera {
    QString UD, UDP;
    Moneda E, W;
    double L = 0, LA = 0;
    bool LargoCambiado = false;
};
// Raises ErrorVB 11 on a zero divisor of the table and ErrorVB 6 out of the amount range.
Moneda ConversionMaderera(Moneda valor, const LineaMaderera &l, const UnidadesMaderera &u);

// The smallest whole number not below Valor; ErrorVB 6 out of the 32-bit range.
std::int32_t redondearEntero(double Valor);

// Routines of other subsystems. Empty ones take the program's own.
struct ServiciosLineaArticulo {
    // Stock.IdArticuloTieneEquivalencias: the article's equivalence between Unidad and UnidadBase
    // (empty: the article's base unit, written back). Empty: the stock helper on the database.
    std::function<bool(const QString &articulo, const QString &unidad, QString &operador, QString &unidadBase,
                       double &coeficiente)>
        IdArticuloTieneEquivalencias;
    // Packages, cubic metres and kilograms of the current line. Empty: the stock helper.
    std::function<void()> CalculaCantidadesBultosM3Kg;
    // The document total on the status bar only (the label keeps its text). Empty: nowhere.
    std::function<void(const QString &importe)> MuestraImporteBarra;
};
KD_SERVICIOS(ServiciosLineaArticulo, MuestraImporteBarra)

class LineaArticulo {
public:
    LineaArticulo(ValidacionCampos &v, LineasValidacion l);

    ValidacionCampos &v;
    LineasValidacion lineas;
    ServiciosLineaArticulo servicios;
    // The form's default VAT rate (setting PIVA, 0 for a company in condition 5 or 7). Empty: the
    // rate the form's settings hold.
    std::function<double()> mAlicuotaIVA;

    // Brings the current row of the articles grid back into a consistent state after one of its
    // inputs changed. A refusal sets the form's refusal flag after its message.
    void RecalculaLineaArticulo(bool LargoCambiado, ControlValidado *ControlEditado,
                                const QString &CampoEditado);
    // The amount cells of the current row and the document total, shown.
    void CalculaImportesLineaArticulo(bool bandera);
    // Column 12 of the current row of a lumber-yard line: its quantity in the price unit.
    void CalculaCantidadEquivalente(bool LargoCambiado);

private:
    GrillaFlex &grilla() const;
    clsTotales &totales() const;
    int fila() const;
    QString celda(int col) const;
    QString campo(const char *dataField) const;
    QString condicionIva() const;
    double alicuota() const;
    int chk(const std::function<int()> &caja, int propio) const;
    void refrescaTotales();
    void rechazar(const QString &mensaje, const QString &titulo);
};

} // namespace Ventas
