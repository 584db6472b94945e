// The schema migration of the article picker's saved load drafts (a header per draft, one row per
// article line, kept in the order they were saved) and of the purchase requests made from its
// selection (a header per request, numbered point of sale + sequence + "X", and its lines).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::borradoresYSolicitudesDeCompra()
{
    return lotes({R"(
CREATE TABLE V_CPTES_MODELO_CAB (
  IdCpteModelo int NOT NULL,
  NOMBRE varchar(50) NULL,
  DETALLE varchar(50) NULL,
  TCDefault varchar(4) NULL,
  DepositoOrigen varchar(4) NULL,
  DepositoDestino varchar(4) NULL,
  IdMotivoStock varchar(4) NULL,
  AnclarAlMenu varchar(1) NULL,
  CONSTRAINT PK_V_CPTES_MODELO_CAB PRIMARY KEY (IdCpteModelo))
)",
                  R"(
CREATE TABLE V_CPTES_MODELO_DET (
  IdRenglon int IDENTITY(1,1) NOT NULL,
  IdCpteModelo int NOT NULL,
  IdArticulo varchar(25) NULL,
  Cantidad float NULL,
  IdUnidad varchar(4) NULL,
  CONSTRAINT PK_V_CPTES_MODELO_DET PRIMARY KEY (IdRenglon))
)",
                  R"(
CREATE INDEX IX_V_CPTES_MODELO_DET ON V_CPTES_MODELO_DET (IdCpteModelo)
)",
                  R"(
CREATE TABLE SOLICITUDCPRA (
  NROSOLICITUD varchar(13) NOT NULL,
  FECHACARGA datetime NULL,
  FECHACOMPROMETIDO datetime NULL,
  USUARIO varchar(50) NULL,
  COMENTARIO varchar(50) NULL,
  PROVEEDORSUG varchar(20) NULL,
  UNEGOCIO varchar(4) NULL,
  Modo varchar(20) NULL,
  CONSTRAINT PK_SOLICITUDCPRA PRIMARY KEY (NROSOLICITUD))
)",
                  R"(
CREATE TABLE SOLICITUDCPRADET (
  NROSOLICITUD varchar(13) NOT NULL,
  IDARTICULO varchar(25) NULL,
  DESCRIPCION varchar(100) NULL,
  UNIMED varchar(4) NULL,
  CANTIDAD decimal(18,4) NULL,
  ESTADO int NULL,
  USUARIO varchar(50) NULL,
  SECUENCIA int NOT NULL,
  CLIENTE varchar(20) NULL,
  OT varchar(20) NULL,
  PRECIO money NULL,
  CONSTRAINT PK_SOLICITUDCPRADET PRIMARY KEY (NROSOLICITUD, SECUENCIA))
)"});
}

} // namespace Esquema
