// The schema migration of the lookup windows: the hierarchies the tree lookup shows and checks (article
// families, positions, accounts) and the stock shortages reported from an article lookup.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Families, positions and accounts: hierarchical codes, each extending its parent's code (1, 11,
// 111...), kept as written (left-aligned).
// Stock shortages: one row per article an operator reported from an article lookup.
const char *const TablasVentanasConsulta = R"(
CREATE TABLE V_TA_FAMILIAS (
  IdFamilia varchar(15) NOT NULL,
  Descripcion varchar(50) NULL,
  CONSTRAINT PK_V_TA_FAMILIAS PRIMARY KEY (IdFamilia))
GO
CREATE TABLE MA_POSICIONES (
  IDPOSICION varchar(15) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_MA_POSICIONES PRIMARY KEY (IDPOSICION))
GO
CREATE TABLE MA_CUENTAS (
  CODIGO varchar(15) NOT NULL,
  DESCRIPCION varchar(100) NULL,
  CONSTRAINT PK_MA_CUENTAS PRIMARY KEY (CODIGO))
GO
CREATE TABLE V_MV_FALTANTES (
  ID int IDENTITY(1,1) NOT NULL,
  FechaHora datetime NULL,
  IdArticulo varchar(25) NULL,
  Descripcion varchar(100) NULL,
  Usuario varchar(100) NULL,
  CONSTRAINT PK_V_MV_FALTANTES PRIMARY KEY (ID))
)";

} // namespace

QString Sql::consultasEnArbol()
{
    return QString::fromUtf8(TablasVentanasConsulta).trimmed();
}

} // namespace Esquema
