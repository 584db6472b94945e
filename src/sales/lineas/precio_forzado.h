#pragma once
// The forced-price check of an article line: whether the entered price, after the line's discount,
// lies further below the line's reference price than the maximum discount in force allows. The
// arithmetic takes the line's cells, the limits and the document discounts; the form wraps it with
// the authorisation of an excess before saving.
//
//   Ventas::LineaForzada l = Ventas::lineaForzada(MSFlexGrid2, MSFlexGrid2.Row());
//   Ventas::ResultadoForzado r = Ventas::CalculaPrecioForzado(l, entorno, descuentos);
//   if (r.excede) ... r.mensaje ...

#include "platform/moneda.h"

#include <QString>

class GrillaFlex;

namespace Ventas {

// The cells of the line the check reads (empty cells read 0).
struct LineaForzada {
    QString codigo;          // column 0
    QString unidad;          // column 5
    double cantidad = 0;     // column 8
    Moneda coeficiente;      // column 10
    Moneda porcDto;          // column 14
    Moneda precio;           // column 20: the entered price
    QString tipoCoeficiente; // column 33
    QString unidadBase;      // column 44
    Moneda referencia;       // column 81: the list price when the line was priced
};
LineaForzada lineaForzada(const GrillaFlex &MSFlexGrid2, int fila);

// The document discounts of the totals engine.
struct DescuentosDocumento {
    double mDescuento = 0;
    double MPorcMDescuento[5] = {0, 0, 0, 0, 0};
};

struct EntornoForzado {
    QString FNTC;                 // document-type code
    bool porCuentaYOrden = false; // the type's caption holds "Factura por Cuenta y Orden"
    bool revalidando = false;     // the pre-save pass over every line
    QString unegocioDestino, unidadNegocio;
    Moneda MaxDto, MaxDtoProforma; // the settings, 0 when empty
};

struct ResultadoForzado {
    bool excede = false;
    QString mensaje; // the refusal, without the letter-B tail
};

// Checks the line; writes ModGlobal::gMaxDto or gMaxDtoProforma as the limits in force settle.
ResultadoForzado CalculaPrecioForzado(const LineaForzada &l, const EntornoForzado &e,
                                      const DescuentosDocumento &d);

} // namespace Ventas
