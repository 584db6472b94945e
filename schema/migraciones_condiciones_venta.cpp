// The schema migration of the customer defaults and the sale-condition rules of the sales header:
// the warehouse of a seller and the branch under which an account represents a business unit; the
// main seller and five more sellers of a customer, each with the sale condition agreed for it; the
// day ranges of a condition that falls due by the day of the month; and the VAT conditions the
// header describes.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const DepositoDelVendedor = R"(
ALTER TABLE V_TA_VENDEDORES ADD IdDeposito varchar(4) NULL
)";

const char *const SucursalDeLaUnidad = R"(
ALTER TABLE V_TA_UnidadNegocio ADD sucursalcuenta int NULL
)";

const char *const VendedoresDelCliente = R"(
ALTER TABLE MA_CUENTASADIC ADD
  idvendedor varchar(4) NULL,
  idcond_cpra_vta varchar(4) NULL,
  idvendedor1 varchar(4) NULL,
  idvendedor2 varchar(4) NULL,
  idvendedor3 varchar(4) NULL,
  idvendedor4 varchar(4) NULL,
  idvendedor5 varchar(4) NULL,
  IDCOND_CPRA_VTA_VDOR1 varchar(4) NULL,
  IDCOND_CPRA_VTA_VDOR2 varchar(4) NULL,
  IDCOND_CPRA_VTA_VDOR3 varchar(4) NULL,
  IDCOND_CPRA_VTA_VDOR4 varchar(4) NULL,
  IDCOND_CPRA_VTA_VDOR5 varchar(4) NULL
)";

// A document of a condition with 999 days dated on a day of the month up to Hasta falls due on day
// Vence of the next month.
const char *const DiasDeLaCondicion = R"(
CREATE TABLE V_TA_CPRA_VTADIAS (
  idcond_cpra_vta varchar(4) NOT NULL,
  Hasta int NOT NULL,
  Vence int NOT NULL,
  CONSTRAINT PK_V_TA_CPRA_VTADIAS PRIMARY KEY (idcond_cpra_vta, Hasta))
)";

const char *const CondicionesIva = R"(
CREATE TABLE TA_CONDIVA (
  CODIGO varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_TA_CONDIVA PRIMARY KEY (CODIGO))
)";

} // namespace

QString Sql::condicionesDeVentaDelEncabezado()
{
    return lotes(
        {DepositoDelVendedor, SucursalDeLaUnidad, VendedoresDelCliente, DiasDeLaCondicion, CondicionesIva});
}

} // namespace Esquema
