// The schema migration of the document viewer: the document headers and the tables the viewer's
// list reads beside them (lines, tasks, notes, electronic authorisations, the customer's zone,
// status movements and their catalogue, the analyses of receptions), the electronic flag of the
// business units, and the indexes the list's query and its per-load lookups run on.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Document headers. A document is named by its type code `TC`, its identifier `IDCOMPROBANTE`
// (point of sale in four digits, number in eight, letter) and its complement `IDCOMPLEMENTO` (0 the
// document itself; a reception's analysis is 1 and its requirement 2). `ID` comes first and is filled
// by the database: a copy of a header copies every column after it. The four state flags may be
// null, which reads as false. `OBSERVACIONES` holds the notes of the header, `COMENTARIOS` the
// comment printed on the document; a document made from another names it in `TCORIGEN` and
// `COMPROBANTEORIGEN`, a reception its work order in `NROORDENDETRABAJO` and its quote in `PRVENTA`.
const char *const TablaComprobantes = R"(
CREATE TABLE V_MV_CPTE (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  FECHA datetime NULL,
  CUENTA varchar(15) NULL,
  NOMBRE varchar(100) NULL,
  IdVendedor varchar(4) NULL,
  COMENTARIOS varchar(255) NULL,
  OBSERVACIONES varchar(2000) NULL,
  NROORDENDETRABAJO varchar(13) NULL,
  PRVENTA varchar(13) NULL,
  IMPORTE money NULL,
  IMPORTE_S_IVA money NULL,
  ANULADA bit NULL DEFAULT 0,
  BLOQUEADA bit NULL DEFAULT 0,
  FINALIZADA bit NULL DEFAULT 0,
  APROBADO bit NULL DEFAULT 0,
  FECHAFINALIZACION datetime NULL,
  TCORIGEN varchar(4) NULL,
  COMPROBANTEORIGEN varchar(13) NULL,
  CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_V_MV_CPTE_CLAVE ON V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
GO
CREATE INDEX IX_V_MV_CPTE_FECHA ON V_MV_CPTE (FECHA)
GO
CREATE INDEX IX_V_MV_CPTE_CUENTA ON V_MV_CPTE (CUENTA)
)";

// The article lines, task lines and notes of a document, each row under the document's key; readers
// list them in `ID` order.
const char *const TablasDetalle = R"(
CREATE TABLE V_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  IDARTICULO varchar(25) NULL,
  DESCRIPCION varchar(100) NULL,
  CONSTRAINT PK_V_MV_CPTEINSUMOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTEINSUMOS_CPTE ON V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
GO
CREATE TABLE V_MV_CPTETAREAS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  IDTAREA varchar(25) NULL,
  DESCRIPCION varchar(100) NULL,
  CONSTRAINT PK_V_MV_CPTETAREAS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTETAREAS_CPTE ON V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
GO
CREATE TABLE V_MV_CPTE_OBSERV (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  OBSERVACION varchar(2000) NULL,
  CONSTRAINT PK_V_MV_CPTE_OBSERV PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTE_OBSERV_CPTE ON V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)";

// The authorisation of an electronic document: its code (CAE) and the code's due date.
const char *const TablaElectronicos = R"(
CREATE TABLE V_MV_CPTE_ELECTRONICOS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  CAE varchar(20) NULL,
  VtoCAE datetime NULL,
  CONSTRAINT PK_V_MV_CPTE_ELECTRONICOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTE_ELECTRONICOS_CPTE ON V_MV_CPTE_ELECTRONICOS (TC, IdComprobante)
)";

// Additional data of an account (customer or supplier): its zone.
const char *const TablaCuentasAdicionales = R"(
CREATE TABLE MA_CUENTASADIC (
  CODIGO varchar(15) NOT NULL,
  ZONA varchar(10) NULL,
  CONSTRAINT PK_MA_CUENTASADIC PRIMARY KEY (CODIGO))
)";

// The status catalogue (code, description, one-letter type, colour with red in the low byte) and the
// status movements of documents and task lines. A movement is numbered per business unit; the
// newest one of a document is the one with the highest `NROMOV`. `FECHAHORA` is a text
// "dd/mm/yy hh:mm".
const char *const TablasEstados = R"(
CREATE TABLE V_TA_STATUS (
  CodigoEstado varchar(4) NOT NULL,
  Descripcion varchar(50) NULL,
  Tipo varchar(1) NULL,
  Color int NULL,
  CONSTRAINT PK_V_TA_STATUS PRIMARY KEY (CodigoEstado))
GO
CREATE TABLE V_MV_STATUS (
  ID int IDENTITY(1,1) NOT NULL,
  NROMOV numeric(18, 0) NOT NULL,
  UNEGOCIO varchar(4) NOT NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  IDTAREA varchar(25) NULL,
  IDESTADO varchar(4) NULL,
  FECHAHORA varchar(20) NULL,
  USUARIO varchar(50) NULL,
  CUENTA varchar(15) NULL,
  OBSERVACIONES varchar(2000) NULL,
  SECUENCIA int NULL,
  IdTecnico varchar(4) NULL,
  CONSTRAINT PK_V_MV_STATUS PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_V_MV_STATUS_NROMOV ON V_MV_STATUS (UNEGOCIO, NROMOV)
GO
CREATE INDEX IX_V_MV_STATUS_CPTE ON V_MV_STATUS (TC, IDCOMPROBANTE, NROMOV)
)";

// The analyses of a reception: the settings row (`TA_CONFIGURACION.ID`) of the damage and of the
// technical analysis template used, and when each was made.
const char *const TablaAnalisis = R"(
CREATE TABLE V_MV_CPTE_ANALISIS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  id_analisisdanos int NULL,
  fecha_analisisdanos datetime NULL,
  id_analisistecnico int NULL,
  fecha_analisistecnico datetime NULL,
  CONSTRAINT PK_V_MV_CPTE_ANALISIS PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_CPTE_ANALISIS_CPTE ON V_MV_CPTE_ANALISIS (TC, IdComprobante)
)";

// A business unit whose point of sale issues electronic invoices.
const char *const UnidadElectronica = R"(
ALTER TABLE V_TA_UnidadNegocio ADD USAEFC bit NULL DEFAULT 0
)";

} // namespace

QString Sql::visorDeComprobantes()
{
    return lotes({TablaComprobantes, TablasDetalle, TablaElectronicos, TablaCuentasAdicionales, TablasEstados,
                  TablaAnalisis, UnidadElectronica});
}

} // namespace Esquema
