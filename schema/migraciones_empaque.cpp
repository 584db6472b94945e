// The schema migration of the packing station: the production runs, the boxes packed in them and the
// quartered and deboned pieces a run takes, with the time each troop was registered (the end of the
// packing work of a day is stamped on the troops registered that day).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One row per production run: its start (server clock), the user and machine that opened it, the
// label type that closed it ("EMPAQUE" while open) and its end (NULL while open).
const char *const TablaRuns = R"(
CREATE TABLE V_MV_TROPA_EMPAQUE_CAB (
  IDPREPARACION int NOT NULL,
  FECHA_INICIO datetime NULL,
  USUARIO varchar(50) NULL,
  CONTROLADOPOR varchar(20) NULL,
  OBSERVACIONES varchar(100) NULL,
  DEPOSITO varchar(4) NULL,
  FECHA_FINALIZACION datetime NULL,
  CONSTRAINT PK_V_MV_TROPA_EMPAQUE_CAB PRIMARY KEY (IDPREPARACION))
)";

// One row per box: numbered within its run from 1, with the piece it came from (troop, sheet and
// romaneo key; 0 when none), its article, weight and piece count, and the document that later took
// it (TC, IDCOMPROBANTE; empty while in none).
const char *const TablaCajas = R"(
CREATE TABLE V_MV_TROPA_EMPAQUE (
  ID int IDENTITY(1,1) NOT NULL,
  IDPLANILLA int NULL,
  IDTROPA int NULL,
  ORDEN int NULL,
  SECUENCIA int NOT NULL,
  KG decimal(18,4) NULL,
  IDARTICULO varchar(25) NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(20) NULL,
  FECHAELABORACION datetime NULL,
  FECHAALTA datetime NULL,
  CLAVEROMANEO int NULL,
  IDPREPARACION int NOT NULL,
  BULTOS int NULL,
  CONGELADO int NULL DEFAULT 0,
  ALVACIO int NULL DEFAULT 0,
  OBSERVACIONES varchar(255) NULL,
  CONSTRAINT PK_V_MV_TROPA_EMPAQUE PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_V_MV_TROPA_EMPAQUE ON V_MV_TROPA_EMPAQUE (IDPREPARACION, SECUENCIA)
)";

// One row per quartered or deboned piece of a troop: the run that packed it (IDCOMPROBANTE as decimal
// text, TC "EMP"; empty or NULL while free), its marks and the codes of the labels printed for it.
const char *const TablaCuarteo = R"(
CREATE TABLE V_MV_TROPA_CUARTEODESP (
  ID int IDENTITY(1,1) NOT NULL,
  IDTROPA int NULL,
  IDPLANILLA int NULL,
  SECUENCIA int NULL,
  IDARTICULO varchar(25) NULL,
  KG decimal(18,4) NULL,
  FECHAELABORACION datetime NULL,
  IDCOMPROBANTE varchar(20) NULL,
  TC varchar(4) NULL,
  CONGELADO int NULL DEFAULT 0,
  ALVACIO int NULL DEFAULT 0,
  FECHAEMPAQUE datetime NULL,
  ETIQUETAS varchar(max) NULL,
  CONSTRAINT PK_V_MV_TROPA_CUARTEODESP PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_TROPA_CUARTEODESP_RUN ON V_MV_TROPA_CUARTEODESP (IDCOMPROBANTE, TC)
GO
ALTER TABLE V_MV_TROPA ADD fechahoraalta datetime NULL
)";

// The codes a handheld barcode collector read, by zone, pending (PROCESADO 0) until the packing
// station has loaded them.
const char *const TablaColector = R"(
CREATE TABLE MV_TransmisionesCodigos (
  ID int IDENTITY(1,1) NOT NULL,
  Codigo varchar(100) NULL,
  zona varchar(4) NULL,
  PROCESADO int NOT NULL DEFAULT 0,
  CONSTRAINT PK_MV_TransmisionesCodigos PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_TransmisionesCodigos_ZONA ON MV_TransmisionesCodigos (zona, PROCESADO)
)";

} // namespace

QString Sql::colectorDeCodigos()
{
    return lotes({TablaColector});
}

QString Sql::tablasDelEmpaque()
{
    return lotes({TablaRuns, TablaCajas, TablaCuarteo});
}

} // namespace Esquema
