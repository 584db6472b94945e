// The schema migration of the romaneo station: the troops of the slaughter sheets, their romaneo (one
// row per head weighed), the troop stock (one row per half carcass of a closed romaneo), the buyers,
// the time a unit was recorded, and the row every closing of a romaneo locks before it numbers its
// stock entry document.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// A troop on a slaughter sheet, as the cattle reception records it: its declared content by species
// and category (DetalleIngreso, lines "species,category,quantity,heads"), its buyer and transit
// document; the station writes the live weight and the end of the romaneo (NULL while it is open)
// and, for a partial intake, the remnant.
const char *const TablaTropas = R"(
CREATE TABLE V_MV_TROPA (
  IDTROPA int NOT NULL,
  IDPLANILLAMATANZA int NOT NULL,
  OrdenPlanilla int NULL,
  DetalleIngreso varchar(2000) NULL,
  comprador varchar(15) NULL,
  corral varchar(50) NULL,
  Dte varchar(30) NULL,
  fechadte datetime NULL,
  Patente varchar(20) NULL,
  Chofer varchar(50) NULL,
  NroGuia varchar(30) NULL,
  CuitVendedor varchar(15) NULL,
  KgVivos decimal(18,4) NULL,
  fechahorafinromaneo datetime NULL,
  TieneRemanente int NULL,
  Remanente int NULL,
  idplanillaDelRemanente int NULL,
  IDENVIO int NULL,
  fechahorafinmenudencia datetime NULL,
  CONSTRAINT PK_V_MV_TROPA PRIMARY KEY (IDTROPA, IDPLANILLAMATANZA))
GO
CREATE TABLE V_MV_TROPA_PLANILLA (
  IDPLANILLAMATANZA int NOT NULL,
  FECHAHORA datetime NULL,
  CONSTRAINT PK_V_MV_TROPA_PLANILLA PRIMARY KEY (IDPLANILLAMATANZA))
GO
CREATE VIEW VT_MV_TROPA AS
SELECT IdTropa, Dte, Corral, IdPlanillaMatanza, fechahorafinromaneo, fechadte, fechahorafinmenudencia
FROM V_MV_TROPA
)";

// The romaneo: one row per head weighed on a sheet, its two halves (0 until weighed) and grading.
// The troop stock: one row per half carcass put into stock, under the closing that wrote it.
const char *const TablasRomaneo = R"(
CREATE TABLE V_MV_TROPA_ROMANEO (
  ID int IDENTITY(1,1) NOT NULL,
  IDPLANILLA int NOT NULL,
  IDTROPA int NOT NULL,
  ORDEN int NULL,
  SECUENCIA int NOT NULL,
  KGD decimal(18,4) NOT NULL DEFAULT 0,
  KGI decimal(18,4) NOT NULL DEFAULT 0,
  Categoria varchar(4) NULL,
  dientes int NULL,
  congelado int NULL DEFAULT 0,
  Conformacion varchar(1) NULL,
  Contusiones int NULL,
  Terminacion int NULL,
  CONSTRAINT PK_V_MV_TROPA_ROMANEO PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_V_MV_TROPA_ROMANEO ON V_MV_TROPA_ROMANEO (IDTROPA, IDPLANILLA, SECUENCIA)
GO
CREATE TABLE V_MV_TROPA_STOCK (
  ID int IDENTITY(1,1) NOT NULL,
  idPlanilla int NOT NULL,
  idTropa int NOT NULL,
  comprador varchar(15) NULL,
  categoria varchar(4) NULL,
  secuencia int NOT NULL,
  kg decimal(18,4) NULL,
  fecha datetime NULL,
  lado varchar(1) NOT NULL,
  orden int NULL,
  congelado int NULL DEFAULT 0,
  NroRemito varchar(20) NULL,
  TC varchar(4) NULL,
  KgCuarteoIngreso decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_TROPA_STOCK PRIMARY KEY (ID))
GO
CREATE UNIQUE INDEX UX_V_MV_TROPA_STOCK ON V_MV_TROPA_STOCK (idPlanilla, idTropa, secuencia, lado)
)";

// Buyers of troops, with their business unit; the time a unit was recorded; the row a closing locks.
const char *const TablasCompradoresYCierre = R"(
CREATE TABLE V_TA_COMPRADORES (
  Codigo varchar(15) NOT NULL,
  Nombre varchar(100) NULL,
  UNEGOCIO varchar(4) NULL,
  CONSTRAINT PK_V_TA_COMPRADORES PRIMARY KEY (Codigo))
GO
ALTER TABLE V_TA_Unidad ADD FechaHora_Grabacion datetime NULL
GO
CREATE TABLE KD_CIERRE_ROMANEO (ULTIMO int NOT NULL)
GO
INSERT INTO KD_CIERRE_ROMANEO (ULTIMO) VALUES (0)
)";

} // namespace

QString Sql::tablasDelRomaneo()
{
    return lotes({TablaTropas, TablasRomaneo, TablasCompradoresYCierre});
}

// The kilograms of a stock row carry decimals (a half carcass weighs 71.2 kg). SQLite keeps the
// decimals of its integer column as they come.
QStringList Sql::kilosDelStockPostgres()
{
    return {QStringLiteral("ALTER TABLE v_mv_stock ALTER COLUMN cant_kg TYPE numeric(18,4)")};
}

} // namespace Esquema
