// Payment means and cheques: the payment kind and the kind of account of the chart of accounts, the
// enabled cheque books, and the cheques held in the portfolio and those the company has drawn.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// MedioDePago: the payment kind of an account ("EF" cash, "RI", "RG", "RB", "RO" withholdings, "CH"
// cheque, "DC", "DB", "TJ" credit card); Null or empty for an account that is no payment means.
// TipoVista: the kind of account, "BC" for a bank account.
// Users who are not administrators read the chart through SS_MA_CUENTAS.
const char *const ColumnasCuentas = R"(
ALTER TABLE MA_CUENTAS ADD
  MedioDePago varchar(4) NULL,
  TipoVista varchar(4) NULL
)";
const char *const VistaCuentasCompartida = R"(
CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS
)";

// One row per enabled cheque book: the bank (its code right-aligned in four characters), the bank
// account and the deferred-payment bank account the book draws on, its series and its first and
// last cheque number.
const char *const TablaChequeras = R"(
CREATE TABLE V_TA_CTRL_CHEQUERAS (
  ID int IDENTITY(1,1) NOT NULL,
  IdBanco varchar(4) NOT NULL,
  CuentaBanco varchar(15) NULL,
  CuentaBancoDiferido varchar(15) NULL,
  Serie varchar(10) NULL,
  Numero_Desde int NULL,
  Numero_Hasta int NULL,
  CONSTRAINT PK_V_TA_CTRL_CHEQUERAS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_TA_CTRL_CHEQUERAS_BANCO ON V_TA_CTRL_CHEQUERAS (IdBanco, Serie)
)";

// The cheques received from others and held in the portfolio: bank, number (series, "-" and
// number), amount, due date, clearing days, the account that holds the cheque and the one it came
// from, and whether it is one of the company's own. The receipts read them through the view.
const char *const ChequesEnCartera = R"(
CREATE TABLE MV_CHEQUES_CARTERA (
  ID int IDENTITY(1,1) NOT NULL,
  IdBanco varchar(4) NOT NULL,
  NroComprobanteBancario varchar(30) NOT NULL,
  Importe money NULL,
  VENCIMIENTO datetime NULL,
  Clearing int NULL,
  Cuenta varchar(15) NULL,
  CuentaOrigen varchar(15) NULL,
  ChPropio bit NULL,
  CONSTRAINT PK_MV_CHEQUES_CARTERA PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_CHEQUES_CARTERA_CHEQUE ON MV_CHEQUES_CARTERA (IdBanco, NroComprobanteBancario)
GO
CREATE VIEW V_ChequesEnCartera AS
SELECT ID, IdBanco, NroComprobanteBancario, Importe, VENCIMIENTO, Clearing, Cuenta, CuentaOrigen, ChPropio
FROM MV_CHEQUES_CARTERA
)";

// The cheques the company has drawn, by the bank account they were drawn on.
const char *const ChequesFirmados = R"(
CREATE TABLE MV_CHEQUES_FIRMADOS (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  NroComprobanteBancario varchar(30) NOT NULL,
  Importe money NULL,
  VENCIMIENTO datetime NULL,
  CONSTRAINT PK_MV_CHEQUES_FIRMADOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_CHEQUES_FIRMADOS_CHEQUE ON MV_CHEQUES_FIRMADOS (CUENTA, NroComprobanteBancario)
GO
CREATE VIEW V_ChequesFirmados AS
SELECT ID, CUENTA, NroComprobanteBancario, Importe, VENCIMIENTO
FROM MV_CHEQUES_FIRMADOS
)";

} // namespace

QString Sql::mediosDePagoYCheques()
{
    return lotes(
        {ColumnasCuentas, VistaCuentasCompartida, TablaChequeras, ChequesEnCartera, ChequesFirmados});
}

} // namespace Esquema
