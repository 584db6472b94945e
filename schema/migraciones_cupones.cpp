// The schema migration of discount coupons: the campaigns and their amount brackets (kept outside
// this program), the coupons printed (real and test prints), the per-user print table the coupon
// report reads, and the company logos.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MA_PUNTOS: baja 0 is an active campaign; opcion 2 numbers its coupons from cupon_proximo up
// to (not including) cupon_hasta; condicion 0 lists article groups in lista_condiciones, any
// other value article codes; solo_vigencia 1 needs no condition. The coupons' ID is the coupon
// identifier (64-bit), CODIGOBARRA its bar code as text and fh_impreso the server's date as
// "DD/MM/YYYY". AUX_MA_PUNTOS holds the coupon being printed of each user.
QString Sql::cuponesDeDescuento()
{
    return QStringLiteral(R"(
CREATE TABLE V_MA_PUNTOS (
  ID int NOT NULL,
  descripcion varchar(100) NULL,
  baja int NOT NULL DEFAULT 0,
  fh_desde datetime NULL,
  fh_hasta datetime NULL,
  solo_vigencia int NULL,
  condicion int NULL,
  lista_condiciones varchar(2000) NULL,
  opcion int NULL,
  cupon_proximo bigint NULL,
  cupon_hasta bigint NULL,
  impresora varchar(255) NULL,
  ruta_formulario varchar(255) NULL,
  logo varbinary(max) NULL,
  valor money NULL,
  CONSTRAINT PK_V_MA_PUNTOS PRIMARY KEY (ID))
GO
CREATE TABLE V_MA_PUNTOS_DET (
  ID int IDENTITY(1,1) NOT NULL,
  id_padre int NOT NULL,
  desde money NULL,
  hasta money NULL,
  cantidad int NULL,
  CONSTRAINT PK_V_MA_PUNTOS_DET PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MA_PUNTOS_DET_PADRE ON V_MA_PUNTOS_DET (id_padre)
GO
CREATE TABLE V_MV_PUNTOS_IMPRESOS (
  ID bigint IDENTITY(1,1) NOT NULL,
  Id_padre int NULL,
  fh_impreso varchar(10) NULL,
  Sucursal int NULL,
  numero_control int NULL,
  Caja_emision varchar(4) NULL,
  Numero_sorteo bigint NULL,
  CODIGOBARRA varchar(50) NULL,
  CONSTRAINT PK_V_MV_PUNTOS_IMPRESOS PRIMARY KEY (ID))
GO
CREATE TABLE V_MV_PUNTOS_IMPRESOS_PRUEBAS (
  ID bigint IDENTITY(1,1) NOT NULL,
  Id_padre int NULL,
  fh_impreso varchar(10) NULL,
  Sucursal int NULL,
  numero_control int NULL,
  Caja_emision varchar(4) NULL,
  Numero_sorteo bigint NULL,
  CODIGOBARRA varchar(50) NULL,
  CONSTRAINT PK_V_MV_PUNTOS_IMPRESOS_PRUEBAS PRIMARY KEY (ID))
GO
CREATE TABLE AUX_MA_PUNTOS (
  usuario varchar(100) NULL,
  id_barra bigint NULL,
  cbarra varchar(50) NULL,
  es_pruebas int NULL,
  id_padre int NULL)
GO
CREATE INDEX IX_AUX_MA_PUNTOS_USUARIO ON AUX_MA_PUNTOS (usuario)
GO
CREATE TABLE TA_LOGOS (
  IDLOGO varchar(20) NOT NULL,
  Ruta varchar(255) NULL,
  CONSTRAINT PK_TA_LOGOS PRIMARY KEY (IDLOGO))
)");
}

} // namespace Esquema
