// The schema migration of the viewer's detail pane: the columns of a document's lines, tasks and
// notes that the detail shows, the equipment of a reception and its make, model and series, the
// applications of one document to another, and the files stored for a document.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Unit, amounts, cost and warehouse of an article line (its quantity comes with the document core's
// services, version 41); the article, hours, hourly rates
// and cost of a task line; the type and amounts of a note.
const char *const ColumnasDetalle = R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD IdUnidad varchar(4) NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD Importe money NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD Importe_S_IVA money NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD Costo money NULL
GO
ALTER TABLE V_MV_CPTEINSUMOS ADD IdDeposito varchar(4) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD IdArticulo varchar(25) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD Horas float NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD ValorHora money NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD valorHora_S_Iva money NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD Costo money NULL
GO
ALTER TABLE V_MV_CPTE_OBSERV ADD tipo_obs varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE_OBSERV ADD Importe money NULL
GO
ALTER TABLE V_MV_CPTE_OBSERV ADD Importe_S_IVA money NULL
)";

// The equipment a reception received (`CODIGOMANT`, a code of V_MA_MANTENIMIENTOS), and the
// equipment's series, model and make (`idtipo`, a code of V_TA_TipoArticulo).
const char *const Equipos = R"(
ALTER TABLE V_MV_CPTE ADD CODIGOMANT varchar(25) NULL
GO
ALTER TABLE V_MA_MANTENIMIENTOS ADD serie varchar(50) NULL
GO
ALTER TABLE V_MA_MANTENIMIENTOS ADD modelo varchar(50) NULL
GO
ALTER TABLE V_MA_MANTENIMIENTOS ADD idtipo varchar(4) NULL
)";

// An application: the document `TC`, `IdComprobante` applied to the origin document
// (`Tco_Origen`, `IDCOMPROBANTE_ORIGEN`, `IDCOMPLEMENTO_ORIGEN`) for an amount; a receipt is applied
// to the invoices it pays. Files stored for a document: one path per row.
const char *const AplicacionesYArchivos = R"(
CREATE TABLE MV_APLICACION (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  Tco_Origen varchar(4) NULL,
  IDCOMPROBANTE_ORIGEN varchar(13) NULL,
  IDCOMPLEMENTO_ORIGEN int NULL DEFAULT 0,
  Importe money NULL,
  CONSTRAINT PK_MV_APLICACION PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_APLICACION_CPTE ON MV_APLICACION (TC, IdComprobante)
GO
CREATE INDEX IX_MV_APLICACION_ORIGEN ON MV_APLICACION (Tco_Origen, IDCOMPROBANTE_ORIGEN, IDCOMPLEMENTO_ORIGEN)
GO
CREATE TABLE V_MV_CpteDoc (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  Documento varchar(255) NULL,
  CONSTRAINT PK_V_MV_CpteDoc PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CpteDoc_CPTE ON V_MV_CpteDoc (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)";

// The amount, the bank reference and the side (debit "D" or credit "H") of each accounting entry
// line: the means of payment of a receipt are its entry's lines. The confidential view is made again
// so that it shows the new columns.
const char *const ImportesDeAsientos = R"(
ALTER TABLE MV_ASIENTOS ADD
  IMPORTE money NULL,
  NroComprobanteBancario varchar(30) NULL,
  [DEBE-HABER] varchar(1) NULL
GO
DROP VIEW SS_MV_ASIENTOS
GO
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
)";

} // namespace

QString Sql::importesDeAsientos()
{
    return lotes({ImportesDeAsientos});
}

QString Sql::detalleDelVisor()
{
    return lotes({ColumnasDetalle, Equipos, AplicacionesYArchivos});
}

} // namespace Esquema
