// The schema migration of the romaneo reports: the two work tables the romaneo playa, the romaneo
// interno and the packing listing are printed from. Each row belongs to a workstation key (USUARIO,
// up to 52 characters: the key and the packing listing's "_X") and to the program instance that
// wrote it (Instancia), so two instances under one key keep their own rows.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One row per printed line: the heads' weights and categories in COL1 ... COL10 and CLASIF ...
// CLASIF5, a two-column page's category totals in COL5 ... COL7 and CLASIFTOT, the troop's pen and
// buyer in CORRAL and UsuarioPlanilla, a packing row's article and piece count in IDARTICULO and
// COL13. The packing station marks rows of its own in Tipo.
const char *const TablaLineas = R"(
CREATE TABLE V_MV_TROPA_AUX (
  ID int IDENTITY(1,1) NOT NULL,
  IDTROPA int NULL,
  IDPLANILLA int NULL,
  USUARIO varchar(52) NULL,
  Instancia varchar(80) NULL,
  SECUENCIA int NULL,
  PAGINA smallint NULL,
  BULTOS decimal(18,4) NULL,
  COL1 decimal(18,4) NULL,
  COL2 decimal(18,4) NULL,
  COL3 decimal(18,4) NULL,
  COL4 decimal(18,4) NULL,
  COL5 decimal(18,4) NULL,
  COL6 decimal(18,4) NULL,
  COL7 decimal(18,4) NULL,
  COL8 decimal(18,4) NULL,
  COL9 decimal(18,4) NULL,
  COL10 decimal(18,4) NULL,
  COL13 int NULL,
  CLASIF varchar(10) NULL,
  CLASIF2 varchar(10) NULL,
  CLASIF3 varchar(10) NULL,
  CLASIF4 varchar(10) NULL,
  CLASIF5 varchar(10) NULL,
  CLASIFTOT varchar(10) NULL,
  CORRAL varchar(50) NULL,
  UsuarioPlanilla varchar(100) NULL,
  IDARTICULO varchar(30) NULL,
  Tipo varchar(30) NULL,
  CONSTRAINT PK_V_MV_TROPA_AUX PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_TROPA_AUX_USUARIO ON V_MV_TROPA_AUX (USUARIO, IDTROPA, IDPLANILLA, PAGINA)
)";

// A five-column page's totals by category (kilograms in the r column, heads in the kg column); a
// by-troop category's kilograms and heads (kg, bld) or a category group's sides and kilograms by
// weight class (the seven pairs).
const char *const TablaTotales = R"(
CREATE TABLE V_MV_TROPA_AUXTOT (
  ID int IDENTITY(1,1) NOT NULL,
  IDTROPA int NULL,
  IDPLANILLA int NULL,
  USUARIO varchar(52) NULL,
  Instancia varchar(80) NULL,
  PAGINA smallint NULL,
  categoria varchar(10) NULL,
  kg decimal(18,4) NULL,
  bld int NULL,
  rBO decimal(18,4) NULL,
  kgBO decimal(18,4) NULL,
  rOV decimal(18,4) NULL,
  kgOV decimal(18,4) NULL,
  rCR decimal(18,4) NULL,
  kgCR decimal(18,4) NULL,
  rCA decimal(18,4) NULL,
  kgCA decimal(18,4) NULL,
  rCO decimal(18,4) NULL,
  kgCO decimal(18,4) NULL,
  rA1 decimal(18,4) NULL,
  kgA1 decimal(18,4) NULL,
  rA2 decimal(18,4) NULL,
  kgA2 decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_TROPA_AUXTOT PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_TROPA_AUXTOT_USUARIO ON V_MV_TROPA_AUXTOT (USUARIO, IDTROPA, IDPLANILLA, PAGINA)
)";

} // namespace

QString Sql::tablasDeInformesDeRomaneo()
{
    return lotes({TablaLineas, TablaTotales});
}

} // namespace Esquema
