#pragma once
// The sales accounts of a sale's accounting entry: CuentasVentaPorMotivo splits the amount without
// VAT of the document over the accounts that the entry books it on, from three sources in order of
// precedence: an article line's own account, the header field CodigoImputacion for the whole
// document, and the row of V_TA_INPUT_VADOZA of the sales motive and
// the customer's VAT condition (Servicios for the tasks, Repuestos for the articles, Otros for the
// other concepts). An other-concept line with an account of its own is always booked on it; a
// perception line (class "RB" or "RI") is not a sale: the entry credits it with the document's
// perception.
//
//   Ventas::DocumentoCuentasVenta d{documento, *totales};  // documento: the DocumentoVenta saved
//   d.CodigoImputacion = documento.encabezado.codigoImputacion;
//   std::vector<Ventas::CuentaVenta> cuentas;
//   if (const auto p = Ventas::CuentasVentaPorMotivo(d, QStringLiteral("1"), QStringLiteral("1"), false,
//                                                    cuentas))
//       ... the save stops with p->mensaje
//   // cuentas: (Servicios of the row, S), (Repuestos of the row, R), (Otros of the row, O)
//
// An account is tested trimmed everywhere; an amount left without an account is never dropped
// silently: where the motive row is missing and some amount needs it, the save stops.

#include "db/db_dll.h"
#include "platform/moneda.h"
#include "sales/comun/documento_venta.h"

#include <optional>
#include <QString>
#include <vector>

namespace Ventas {

// One sales account of the entry and the amount it takes (it may be 0 or negative).
struct CuentaVenta {
    QString Cuenta;
    Moneda Importe;
};

// What stops a save, for the critical box its caller shows.
struct ParadaAsiento {
    QString mensaje;
    QString titulo = QStringLiteral("Atención!!!");
    // The document's number already has an entry: another document holds it.
    bool numeroUsado = false;
};

// The document's values the split reads.
struct DocumentoCuentasVenta {
    explicit DocumentoCuentasVenta(const DocumentoVenta &documento) : venta(documento) {}
    // Its article lines (account, quantity, discount %, price), its other concepts and its totals (the
    // subtotals without VAT of the tasks, articles and other concepts, the advance invoice applied).
    const DocumentoVenta &venta;
    QString CodigoImputacion; // the header field: one sales account for the whole document
    bool ChkServiciosExentos = false;
    bool ChkInsumosExentos = false;
};

// The message of a motive and condition without accounts, and its box's title.
extern const QString MensajeSinCuentasMotivo;
extern const QString TituloSinCuentasMotivo;

// The index of the first entry whose account, trimmed, equals Cuenta trimmed (case ignored), or
// nullopt.
std::optional<std::size_t> BuscaCuentaEnLista(const std::vector<CuentaVenta> &CuentasVenta,
                                              const QString &Cuenta);

// Fills CuentasVenta (emptied first). IdMotivo and CondIva are codes (padded here to four
// characters, bound as values); Anticipo: the advance motive is being taken back, so the motive
// path gives the one entry (Otros of the row, the advance invoice applied). Returns the stop of the save when
// the motive row is needed and missing: on the motive path always, on the article-account path when
// an amount is left for the row's accounts. Read failures raise to the save's trap.
std::optional<ParadaAsiento> CuentasVentaPorMotivo(const DocumentoCuentasVenta &d, const QString &IdMotivo,
                                                   const QString &CondIva, bool Anticipo,
                                                   std::vector<CuentaVenta> &CuentasVenta,
                                                   DB_Dll &db = gDB_Dll());

} // namespace Ventas
