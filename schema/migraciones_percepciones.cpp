// The schema migration of the perceptions and the purchase totals that the totals engine reads.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_TA_PERCEPCION: one row per perception code (a right-aligned text of four characters): its rate
// in percent, the taxed net up to which it does not apply, and CIVA_Excluir3 "1" to keep a VAT
// perception off. LIBROIVACOMPRAS: the purchase VAT book, one entry per supplier document (the
// supplier's account, type, point of sale, number and letter) with its totals, VAT rates and
// amounts, surcharge VAT, exempt amount and the perceptions suffered. C_PROVEEDORES_CCOMPRA: the
// five discount percentages a supplier grants under each purchase condition.
QString Sql::percepcionesYCompras()
{
    return lotes({R"(
CREATE TABLE V_TA_PERCEPCION (
  IDPERCEPCION varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  Percepcion float NULL,
  MinimoNoImponible money NULL,
  CIVA_Excluir3 varchar(1) NULL,
  CONSTRAINT PK_V_TA_PERCEPCION PRIMARY KEY (IDPERCEPCION))
)",
                  R"(
CREATE TABLE LIBROIVACOMPRAS (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  FECHA datetime NULL,
  LIVA_TOTAL money NULL,
  LIVA_IMPNETOGRAV money NULL,
  LIVA_IMPNETONGRAV money NULL,
  LIVA_ALICIVA float NULL,
  LIVA_ALICIVA2 float NULL,
  LIVA_ALICIVA3 float NULL,
  LIVA_IMPIVA money NULL,
  LIVA_IMPIVA2 money NULL,
  LIVA_IMPIVA3 money NULL,
  LIVA_ALICIVAREC float NULL,
  LIVA_IMPIVAREC money NULL,
  LIVA_EXENTO money NULL,
  LIVA_RET_IBTOS money NULL,
  LIVA_RET_PERC money NULL,
  CONSTRAINT PK_LIBROIVACOMPRAS PRIMARY KEY (ID))
)",
                  R"(
CREATE INDEX IX_LIBROIVACOMPRAS_CPTE ON LIBROIVACOMPRAS (CUENTA, TC, SUCURSAL, NUMERO, LETRA)
)",
                  R"(
CREATE TABLE C_PROVEEDORES_CCOMPRA (
  IDPROVEEDOR varchar(15) NOT NULL,
  IDCOND_CPRA_VTA varchar(4) NOT NULL,
  PorDto1 float NULL,
  PorDto2 float NULL,
  PorDto3 float NULL,
  PorDto4 float NULL,
  PorDto5 float NULL,
  CONSTRAINT PK_C_PROVEEDORES_CCOMPRA PRIMARY KEY (IDPROVEEDOR, IDCOND_CPRA_VTA))
)"});
}

} // namespace Esquema
