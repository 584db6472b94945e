// The open items of supplier accounts, as the customers' open items are kept: the unpaid remainder of
// each purchase document and the credits not yet applied.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// C_MV_CPTE_SALDOS: the open balance of each purchase document of a supplier account (`SALDO` above 0
// still to pay, below 0 a credit left), one row per part of it. Purchase documents get their currency
// `Moneda` ("1" or "   1" the local one).
const char *const TablaSaldosCompras = R"(
ALTER TABLE C_MV_CPTE ADD Moneda varchar(4) NULL
GO
CREATE TABLE C_MV_CPTE_SALDOS (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  UNEGOCIO varchar(4) NULL,
  SALDO money NULL,
  CONSTRAINT PK_C_MV_CPTE_SALDOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_C_MV_CPTE_SALDOS_CPTE ON C_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA)
)";

// CO_cptes_impagos: each purchase document of a supplier with something left to pay, with the
// columns of VE_CPTES_IMPAGOS (it falls due on its date). CO_CPTES_CREDITOS_PENDIENTES: each credit
// of a supplier not yet applied, `SALDO` the amount left. The header is found by the supplier's
// account and the parts of the document's key (two suppliers may use the same number).
const char *const VistasPendientesCompras = R"(
CREATE VIEW CO_cptes_impagos AS
SELECT s.CUENTA AS Cuenta, s.TC AS TC, s.SUCURSAL AS SUCURSAL, s.NUMERO AS NUMERO, s.LETRA AS LETRA,
  s.UNEGOCIO AS UNEGOCIO, s.SALDO AS SALDO, c.IMPORTE AS IMPORTE, c.IMPORTE - s.SALDO AS PAGO, c.FECHA AS FECHA,
  c.FECHA AS VENCIMIENTO, c.Moneda AS MONEDA
FROM C_MV_CPTE_SALDOS s INNER JOIN C_MV_CPTE c ON c.CUENTA = s.CUENTA AND c.TC = s.TC AND c.SUCURSAL = s.SUCURSAL
  AND c.NUMERO = s.NUMERO AND c.LETRA = s.LETRA
WHERE s.SALDO > 0
GO
CREATE VIEW CO_CPTES_CREDITOS_PENDIENTES AS
SELECT s.CUENTA AS Cuenta, s.TC AS TC, s.SUCURSAL AS SUCURSAL, s.NUMERO AS NUMERO, s.LETRA AS LETRA,
  s.UNEGOCIO AS UNEGOCIO, 0 - s.SALDO AS SALDO, c.FECHA AS FECHA
FROM C_MV_CPTE_SALDOS s INNER JOIN C_MV_CPTE c ON c.CUENTA = s.CUENTA AND c.TC = s.TC AND c.SUCURSAL = s.SUCURSAL
  AND c.NUMERO = s.NUMERO AND c.LETRA = s.LETRA
WHERE s.SALDO < 0
)";

} // namespace

QString Sql::pendientesDeProveedores()
{
    return lotes({TablaSaldosCompras, VistasPendientesCompras});
}

} // namespace Esquema
