// The schema migration of the payment cells of the totals dialog: the card accounts that take no
// card data and the currency of a payment account (MA_CUENTAS), and the instalment plans of a card
// account with their surcharge (TA_MONEDAS_BILLETE: one row per plan; DENOMINACION is the number
// of instalments, Recargo the surcharge percent).
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const CeldasDePago = R"(
ALTER TABLE MA_CUENTAS ADD
  NoPideDatosTarjeta bit NULL,
  Moneda varchar(4) NULL
GO
DROP VIEW SS_MA_CUENTAS
GO
CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS
GO
CREATE TABLE TA_MONEDAS_BILLETE (
  ID int IDENTITY(1,1) NOT NULL,
  CUENTA varchar(15) NOT NULL,
  DENOMINACION int NOT NULL,
  Recargo money NULL,
  CONSTRAINT PK_TA_MONEDAS_BILLETE PRIMARY KEY (ID))
GO
CREATE INDEX IX_TA_MONEDAS_BILLETE_CUENTA ON TA_MONEDAS_BILLETE (CUENTA, DENOMINACION)
)";

} // namespace

QString Sql::celdasDePago()
{
    return lotes({CeldasDePago});
}

} // namespace Esquema
