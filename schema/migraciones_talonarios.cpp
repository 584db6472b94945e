// The numbering of documents: the second table of document types and their books, the control rows
// of used numbers, the trips of delivery notes and the accounting entry lines that the numbering
// reads; the index the purchase-order series is read by.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The second table of document types: a book is found by type `CODIGO` (trimmed), `SISTEMA` and
// `TALONARIO`. Per letter (A, B, C, E, X, R, M) the book's point of sale, counter (the number that
// follows the last one recorded), range and expiry, as in V_TA_CPTE.
const char *const TablaComprobantesTalonarios = R"(
CREATE TABLE TA_COMPROBANTES (
  CODIGO varchar(4) NOT NULL,
  SISTEMA varchar(20) NOT NULL,
  TALONARIO int NOT NULL DEFAULT 1,
  DESCRIPCION varchar(50) NULL,
  LETRAS varchar(20) NULL,
  A_ULTIMO_NRO int NULL DEFAULT 0,
  A_NRO_DESDE int NULL DEFAULT 0,
  A_NRO_HASTA int NULL DEFAULT 0,
  A_SUC_DEFAULT int NULL DEFAULT 0,
  B_ULTIMO_NRO int NULL DEFAULT 0,
  B_NRO_DESDE int NULL DEFAULT 0,
  B_NRO_HASTA int NULL DEFAULT 0,
  B_SUC_DEFAULT int NULL DEFAULT 0,
  C_ULTIMO_NRO int NULL DEFAULT 0,
  C_NRO_DESDE int NULL DEFAULT 0,
  C_NRO_HASTA int NULL DEFAULT 0,
  C_SUC_DEFAULT int NULL DEFAULT 0,
  E_ULTIMO_NRO int NULL DEFAULT 0,
  E_NRO_DESDE int NULL DEFAULT 0,
  E_NRO_HASTA int NULL DEFAULT 0,
  E_SUC_DEFAULT int NULL DEFAULT 0,
  X_ULTIMO_NRO int NULL DEFAULT 0,
  X_NRO_DESDE int NULL DEFAULT 0,
  X_NRO_HASTA int NULL DEFAULT 0,
  X_SUC_DEFAULT int NULL DEFAULT 0,
  R_ULTIMO_NRO int NULL DEFAULT 0,
  R_NRO_DESDE int NULL DEFAULT 0,
  R_NRO_HASTA int NULL DEFAULT 0,
  R_SUC_DEFAULT int NULL DEFAULT 0,
  M_ULTIMO_NRO int NULL DEFAULT 0,
  M_NRO_DESDE int NULL DEFAULT 0,
  M_NRO_HASTA int NULL DEFAULT 0,
  M_SUC_DEFAULT int NULL DEFAULT 0,
  VenceA datetime NULL,
  VenceB datetime NULL,
  VenceC datetime NULL,
  VenceE datetime NULL,
  VenceX datetime NULL,
  VenceR datetime NULL,
  VenceM datetime NULL,
  FechaHora_Modificacion varchar(20) NULL,
  CONSTRAINT PK_TA_COMPROBANTES PRIMARY KEY (CODIGO, SISTEMA, TALONARIO))
)";

// The control rows of used numbers: one per type (trimmed), point of sale ("0001"), number
// ("00000123") and letter.
const char *const TablaControl = R"(
CREATE TABLE V_MV_CTROL_CPTE (
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL)
GO
CREATE UNIQUE INDEX UX_V_MV_CTROL_CPTE ON V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA)
)";

// The trips of delivery notes (type "VJ"), under the document key.
const char *const TablaViajes = R"(
CREATE TABLE MV_VIAJES (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CONSTRAINT PK_MV_VIAJES PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_VIAJES_CPTE ON MV_VIAJES (TC, IDCOMPROBANTE)
)";

// Accounting entry lines: one per account line of an entry, under the key of the document it
// belongs to (accounting type, point of sale, number, letter), with the entry's month and number.
// Users who are not administrators read it through SS_MV_ASIENTOS when the accounting is kept
// confidential (a migration that adds columns recreates the view).
const char *const TablaAsientos = R"(
CREATE TABLE MV_ASIENTOS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  CUENTA varchar(15) NULL,
  Mes_Operativo smallint NULL,
  [Numero Asiento] int NULL,
  CONSTRAINT PK_MV_ASIENTOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_ASIENTOS_CPTE ON MV_ASIENTOS (TC, SUCURSAL, LETRA, NUMERO)
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)";

// The purchase orders of a series are read by point of sale, letter and number.
const char *const IndiceCompras = R"(
CREATE INDEX IX_C_MV_CPTE_SERIE ON C_MV_CPTE (TC, SUCURSAL, LETRA, NUMERO)
)";

} // namespace

QString Sql::numeracionDeComprobantes()
{
    return lotes({TablaComprobantesTalonarios, TablaControl, TablaViajes, TablaAsientos, IndiceCompras});
}

} // namespace Esquema
