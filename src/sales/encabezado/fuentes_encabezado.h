#pragma once
// Parts of the sales header set from outside sources: the customer's unapplied advance invoices
// offered to an invoice (the one picked is kept for the save, which applies it), the fiscal
// printer's date as the document date, and the business unit to which the point of sale belongs
// for the document's type and letter, shown beside it before the document is numbered again.
//
//   Ventas::EstadoAnticipos a;
//   Ventas::ServiciosFuentesEncabezado s;
//   s.ConsultaComprobante = [](const QString &tc, const Condicion &filtro) { return picker(tc, filtro); };
//   Ventas::ConsultaFCAnticipos(f, a, QStringLiteral("C001"), s);  // a.mNroFacturaAnticipo
//   Ventas::PoneFechaFiscal(f);                                    // "18/09/2025", Fecha locked
//   QString caption;
//   Ventas::CargarDescUnegocio(f, caption, QStringLiteral("0002"), s); // "Casa central"
//
// The customer reaches the database and the picker's filter only as a value; the point of sale is
// bound, and the column it is compared with is one of a fixed set of letters.

#include "db/condicion.h"
#include "platform/servicios.h"
#include <functional>
#include <QString>

namespace Ventas {

class EstadoVentas;

// The advance invoice chosen for the document being entered.
struct EstadoAnticipos {
    QString mNroFacturaAnticipo;     // its IdComprobante; empty when none
    QString mImporteFacturaAnticipo; // its Importe_S_IVA as text; empty when none
};

// Routines of other subsystems; the default of an unset one is written beside it.
struct ServiciosFuentesEncabezado {
    // ClsCmnCptes.ConsultaComprobante, the document picker: the key or type, a condition clause
    // (values quoted by the data layer); the chosen number, "" when cancelled. Unset: cancelled.
    std::function<QString(const QString &TC, const Condicion &Filtro)> ConsultaComprobante;
    // FrmMvVadoza.AsignarNumeroComprobante. Unset: nothing.
    std::function<void(bool Reasignar)> AsignarNumeroComprobante;
    // The caption beside the point of sale is shown at once. Unset: nothing.
    std::function<void(const QString &caption)> MuestraDescPDV;
};
KD_SERVICIOS(ServiciosFuentesEncabezado, AsignarNumeroComprobante, MuestraDescPDV)

// FrmMvVadoza.ConsultaFCAnticipos: for an invoice ("FC", not an advance invoice itself) of a
// customer with unapplied advance invoices (Anticipo 1, not annulled), tells the operator
// ("Atención") and opens the picker on them; the pick (or nothing) goes into `a`.
void ConsultaFCAnticipos(EstadoVentas &f, EstadoAnticipos &a, const QString &lCliente,
                         const ServiciosFuentesEncabezado &s);

// The document date of a printer date "YYMMDD": "DD/MM/YYYY" (years 2000 to 2099); "" for a text
// that is not such a date.
QString FechaDeImpresoraFiscal(const QString &yymmdd);
// FrmMvVadoza.PoneFechaFiscal: the fiscal printer's date (Rt_PrnFiscal.ObtieneFechaFiscal) into
// the Fecha field, which is then locked. When the printer gives no date the field stays as it was,
// and enabled. True when the date was set.
bool PoneFechaFiscal(EstadoVentas &f);

// The column of V_TA_CPTE that holds a letter's default point of sale ("A_SUC_DEFAULT"); "" for a
// letter outside A, B, C, E, M, R and X.
QString ColumnaSucursalDefecto(const QString &letra);
// FrmMvVadoza.CargarDescUnegocio: the caption beside the point of sale becomes the description of
// the business unit whose type (FNTC) has PDV as its default point of sale for the document's letter
// (an empty letter: "A" for "FC", "NC", "ND" and "TKFC", "X" for "TK"), and the document is
// numbered again. An empty point of sale, a letter without such a column, or a point of sale that
// is no default of the type shows "..." and renumbers nothing. True when it renumbered.
bool CargarDescUnegocio(EstadoVentas &f, QString &LblDescPDV, const QString &PDV,
                        const ServiciosFuentesEncabezado &s);

} // namespace Ventas
