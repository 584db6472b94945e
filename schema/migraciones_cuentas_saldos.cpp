// The branches of customer accounts and the open items an account's balance adds up: the unpaid
// remainder of each sales document and the credits not yet applied, each under the seller of its
// document.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// MA_CUENTASSUC: one row per branch of a customer account (its number from 1), with the branch's own
// name, contact, town and price lists. VE_CPTES_IMPAGOS: each document of an account with something
// left to pay (`SALDO` above 0, its amount `IMPORTE` and what was paid `PAGO`); the documents carry no
// due date of their own, so they fall due on their date. VE_CPTES_CREDITOS_PENDIENTES: each credit of
// an account not yet applied, `SALDO` the amount left. Both take the open balances kept per document
// and the document's header for its seller, date and currency, found by the parts of its key.
QString Sql::cuentasSucursalesYPendientes()
{
    return QStringLiteral(R"(
CREATE TABLE MA_CUENTASSUC (
  CODIGO varchar(15) NOT NULL,
  SUCURSAL int NOT NULL,
  RAZON_SOCIAL varchar(100) NULL,
  CONTACTO varchar(100) NULL,
  LOCALIDAD varchar(50) NULL,
  IdLista varchar(4) NULL,
  idlistarmtrf varchar(4) NULL,
  CONSTRAINT PK_MA_CUENTASSUC PRIMARY KEY (CODIGO, SUCURSAL))
GO
CREATE INDEX IX_V_MV_CPTE_PARTES ON V_MV_CPTE (TC, SUCURSAL, NUMERO, LETRA, IdVendedor)
GO
CREATE VIEW VE_CPTES_IMPAGOS AS
SELECT s.CUENTA AS Cuenta, c.IdVendedor AS IdVendedor, s.TC AS TC, s.SUCURSAL AS SUCURSAL, s.NUMERO AS NUMERO,
  s.LETRA AS LETRA, s.UNEGOCIO AS UNEGOCIO, s.SALDO AS SALDO, c.IMPORTE AS IMPORTE, c.IMPORTE - s.SALDO AS PAGO,
  c.FECHA AS FECHA, c.FECHA AS VENCIMIENTO, c.Moneda AS MONEDA
FROM V_MV_CPTE_SALDOS s INNER JOIN V_MV_CPTE c ON c.TC = s.TC AND c.SUCURSAL = s.SUCURSAL AND c.NUMERO = s.NUMERO
  AND c.LETRA = s.LETRA
WHERE s.SALDO > 0
GO
CREATE VIEW VE_CPTES_CREDITOS_PENDIENTES AS
SELECT s.CUENTA AS Cuenta, c.IdVendedor AS IdVendedor, s.TC AS TC, s.SUCURSAL AS SUCURSAL, s.NUMERO AS NUMERO,
  s.LETRA AS LETRA, s.UNEGOCIO AS UNEGOCIO, 0 - s.SALDO AS SALDO, c.FECHA AS FECHA
FROM V_MV_CPTE_SALDOS s INNER JOIN V_MV_CPTE c ON c.TC = s.TC AND c.SUCURSAL = s.SUCURSAL AND c.NUMERO = s.NUMERO
  AND c.LETRA = s.LETRA
WHERE s.SALDO < 0
)")
        .trimmed();
}

} // namespace Esquema
