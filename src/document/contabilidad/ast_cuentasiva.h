#pragma once
// Module ast: the ledger accounts on which a document's entry books its tax and discount amounts,
// CuentaIVADF for sales (VAT debit) and CuentaIVACF for purchases (VAT credit). Each empties its
// outputs and fills them in three layers, each filling only what the one before left blank: the
// motive table's row for the motive and VAT condition, the company's default row of TA_CUENTASIVA,
// and the settings of the internal-tax and discount accounts. An account nothing configures stays
// empty (or holds the one blank of a missing setting passed on untrimmed); nothing is shown for it.
//
//   QString iva, rec, percIva, percIB, impInt, dto, itc;
//   ast::CuentaIVADF(5, iva, rec, percIva, percIB, impInt, dto, QStringLiteral("   1"), itc);
//   // iva: DFI_IVARI of the motive row for condition 5, else of TA_CUENTASIVA, else its DFI_IVARM
//
// Failures while reading go to the data layer's error dialog (DB_Dll::TratamientoErrores) under the
// routine's name: Retry reads again, Ignore goes on with the next step, Abort leaves with the
// outputs as they stand.

#include "db/db_dll.h"

#include <cstdint>
#include <QString>

namespace ast {

// Sales. IdMotivo is the sales motive (empty: none); its row of V_TA_INPUT_VADOZA is the one whose
// IDMOTIVOVTA and CONDIVA hold the motive and the condition right-aligned in four characters.
void CuentaIVADF(std::int16_t CondicionIva, QString &CuentaIva, QString &CuentaIva2, QString &CuentaPercIva,
                 QString &CuentaPercIB, QString &CuentaImpInterno, QString &CuentaDescuento,
                 const QString &IdMotivo, QString &CuentaImpITC, DB_Dll &db = gDB_Dll());

// Purchases: the same from V_TA_INPUT_COMPRAS (IDMOTIVOCPRA), with the income-tax perception account
// and the second VAT account of condition 2; the arguments in their own order.
void CuentaIVACF(std::int16_t CondicionIva, QString &CuentaIva, QString &CuentaIva2,
                 QString &CuentaImpInterno, QString &CuentaDescuento, QString &CuentaPercIva,
                 QString &CuentaPercIB, QString &CuentaPercGan, const QString &IdMotivo,
                 QString &CuentaImpITC, DB_Dll &db = gDB_Dll());

// The withholding and discount accounts of a receipt (EsCobro) or a payment order, from the first
// row of TA_CUENTASIVA: the kind's VAT, gross-income and income-tax withholding columns (CB_RETIVA,
// CB_RETIB, CB_RETGAN; PG_ for payment orders), each falling back to CFI_RETPERC, CFI_RETIBTOS and
// CFI_RETIGAN when blank, every value trimmed; the discount from CB_DESCUENTO (PG_DESCUENTO), else
// the setting "CuentaDesCuentosOtorgados" ("CuentaDesCuentosObtenidos" for payment orders) as read,
// untrimmed, so a missing setting gives one blank. Without a row the three withholdings are empty
// and the discount is the setting "CuentaDesCuentosObtenidos" for both kinds. Nothing is shown for
// an empty account: the callers decide. Failures go to the data layer's error dialog under the
// routine's name: Retry reads again, Ignore goes on, Abort leaves the outputs as they stand.
//
//   QString retIva, retIB, retGan, descuento;
//   ast::CuentasRetencionesCobrosPagos(retIva, retIB, retGan, descuento, true);
void CuentasRetencionesCobrosPagos(QString &CuentaRetIva, QString &CuentaRetIB, QString &CuentaRetGan,
                                   QString &CuentaDescuento, bool EsCobro, DB_Dll &db = gDB_Dll());

} // namespace ast
