#pragma once
// The accounting entry of a sales document that invoices mutual-aid vouchers: the document total
// debited to the account of mutual-aid amounts to impute (setting "CuentaMutualesAImputar") and
// credited to the account of amounts to invoice ("CuentaMutualesAFacturar"), booked under a
// document of its own of the type "TCMUTUALES". That document takes the next number of its book
// inside the save's transaction, under the books' lock, and the statements that record the number
// travel with the two entry lines in one element of the save script.
//
//   Ventas::DocumentoMutual mutual;                 // kept by the form between saves
//   Ventas::EntradaAsientoMutuales e{estado, totales.mTotal, periodo, moneda4, cotizacion, fntc};
//   if (const auto p = Ventas::GeneraAsientoMutuales(e, mutual, ListaDeSentencias))
//       ... roll back and tell p->mensaje
//   // mutual.TcMutual, SucursalMutual, NumeroMutual, LetraMutual: the origin of the document's lines
//
// Every text reaches the statements as a quoted value.

#include "db/db_dll.h"
#include "platform/moneda.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/escritura/cuentas_venta.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace Ventas {

// The mutual-aid document of the last entry: its type (written at every call, also when no entry
// follows), point of sale, number and letter ("X" from the first number taken).
struct DocumentoMutual {
    QString TcMutual, SucursalMutual, NumeroMutual, LetraMutual;
};

// The values of the save in progress the entry reads.
struct EntradaAsientoMutuales {
    const DocumentoVenta &documento;               // its date, motive, seller and number
    Moneda Total;                                  // the document total, of every line
    int PeriodoFiscal = 0;                         // the fiscal period of the document's date
    QString mMonedaCpte4 = QStringLiteral("   1"); // the document's currency code
    Moneda Cotiza = Moneda(1);                     // the document's exchange rate
    QString FNTC;                                  // the document type's short name
};

// Appends the element of the entry to ListaDeSentencias (whose last element is kept empty): the
// debit line, the credit line (sequences 1 and 2, the document's exchange rate), an empty line and
// the book's statements. Nothing when the type or either account is not configured. A number the
// book refuses, or an entry number that cannot be read, stops the save with its message.
std::optional<ParadaAsiento> GeneraAsientoMutuales(const EntradaAsientoMutuales &e, DocumentoMutual &m,
                                                   ADODB::Guion &ListaDeSentencias, DB_Dll &db = gDB_Dll());

} // namespace Ventas
