// The schema migrations of the document core's services (over the document headers and article lines
// of the viewer's migration): the columns of the document types and their books, the purchase headers, the
// stock movements of documents, the charges applied to accounts, and the two views that the pending-delivery
// quantity reads.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The complement of the document a document was made from (with `TCORIGEN` and
// `COMPROBANTEORIGEN`), and the quantity of an article line. Links are looked up by origin.
const char *const ColumnasDeServicios = R"(
ALTER TABLE V_MV_CPTE ADD COMPLEMENTOORIGEN int NULL
GO
CREATE INDEX IX_V_MV_CPTE_ORIGEN ON V_MV_CPTE (TCORIGEN, COMPROBANTEORIGEN)
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD Cantidad decimal(18,4) NULL
)";

// Purchase document headers: the same document key with the supplier's account `CUENTA` in place
// of the complement (two suppliers may use the same number).
const char *const TablaComprobantesCompra = R"(
CREATE TABLE C_MV_CPTE (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  FECHA datetime NULL,
  CUENTA varchar(15) NOT NULL,
  NOMBRE varchar(100) NULL,
  IMPORTE money NULL,
  IMPORTE_S_IVA money NULL,
  ANULADA bit NULL DEFAULT 0,
  TCORIGEN varchar(4) NULL,
  COMPROBANTEORIGEN varchar(13) NULL,
  COMPLEMENTOORIGEN int NULL,
  CONSTRAINT PK_C_MV_CPTE PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_C_MV_CPTE_CLAVE ON C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA)
GO
CREATE INDEX IX_C_MV_CPTE_FECHA ON C_MV_CPTE (FECHA)
)";

// The document types (V_TA_CPTE, one row per type `CODIGO` and book `TALONARIO`) get the rest of
// their columns. Per letter (A, B, C, E, X, R, M) the book's point of sale, counter (the number that
// follows the last one recorded), range and expiry. `Signo` (+1 or -1) may be null: the type's sign
// then comes from its code. `DEBEHABER` ("D" or "H") is compared without regard to case; `ES` is
// the stock direction ("E" in, "S" out, anything else none). `ModificaNumeracion` and `Externo` are
// texts read as yes/no; `FechaHora_Grabacion` and `FechaHora_Modificacion` texts "dd/mm/yy hh:mm".
const char *const ColumnasTiposComprobante = R"(
ALTER TABLE V_TA_CPTE ADD
  DEBEHABER varchar(1) NULL,
  ES varchar(1) NULL,
  PIDEVENCIMIENTO bit NULL DEFAULT 0,
  ModificaNumeracion varchar(5) NULL,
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
  LETRAS varchar(20) NULL,
  FechaHora_Grabacion varchar(20) NULL,
  FechaHora_Modificacion varchar(20) NULL,
  Signo smallint NULL,
  R_ULTIMO_NRO int NULL DEFAULT 0,
  R_NRO_DESDE int NULL DEFAULT 0,
  R_NRO_HASTA int NULL DEFAULT 0,
  R_SUC_DEFAULT int NULL DEFAULT 0,
  IdDeposito varchar(4) NULL,
  M_ULTIMO_NRO int NULL DEFAULT 0,
  M_NRO_DESDE int NULL DEFAULT 0,
  M_NRO_HASTA int NULL DEFAULT 0,
  M_SUC_DEFAULT int NULL DEFAULT 0,
  VenceM datetime NULL,
  ObservacionesM varchar(255) NULL,
  Externo varchar(5) NULL,
  VenceA datetime NULL,
  VenceB datetime NULL,
  VenceC datetime NULL,
  VenceE datetime NULL,
  VenceX datetime NULL,
  VenceR datetime NULL,
  ObservacionesA varchar(255) NULL,
  ObservacionesB varchar(255) NULL,
  ObservacionesC varchar(255) NULL,
  ObservacionesE varchar(255) NULL,
  ObservacionesX varchar(255) NULL,
  ObservacionesR varchar(255) NULL,
  CpteDGIA varchar(5) NULL,
  CpteDGIB varchar(5) NULL,
  CpteDGIC varchar(5) NULL,
  CpteDGIE varchar(5) NULL,
  CpteDGIM varchar(5) NULL,
  CpteDGIR varchar(5) NULL,
  CpteDGIX varchar(5) NULL,
  UNEGOCIO varchar(4) NULL
)";

// Stock movements of documents: one row per article moved, under the document's key, with the
// quantity moved.
const char *const TablaStock = R"(
CREATE TABLE V_MV_STOCK (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  IDARTICULO varchar(25) NULL,
  CANTIDAD decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_STOCK PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_STOCK_CPTE ON V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO)
)";

// Charges applied to accounts, with the open amount of each.
const char *const TablaCargosAplicados = R"(
CREATE TABLE V_MV_CargosAplicados (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  SALDO money NULL,
  CONSTRAINT PK_V_MV_CargosAplicados PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CargosAplicados_CUENTA ON V_MV_CargosAplicados (CUENTA)
)";

// The article lines and the stock movements of stored documents, as the pending-delivery quantity
// reads them.
const char *const Vistas = R"(
CREATE VIEW VT_V_MV_CPTEINSUMOS_CONS2 AS
SELECT ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, Cantidad FROM V_MV_CPTEINSUMOS
GO
CREATE VIEW VT_V_MV_Stock_Cons AS
SELECT ID, TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD FROM V_MV_STOCK
)";

} // namespace

QString Sql::serviciosDeComprobantes()
{
    return lotes({ColumnasDeServicios, TablaComprobantesCompra, ColumnasTiposComprobante, TablaStock,
                  TablaCargosAplicados, Vistas});
}

} // namespace Esquema
