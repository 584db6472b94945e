// The schema migration of the account creation from the quick customer and supplier entry: the
// marks a new account of the chart is written with (check digit, adjustment, index, the VAT books
// it goes to, cash and bank), and the country and telephone of the additional data. The block and
// discontinued flags of an account stay in its additional data (BLOQUEO, Dada_De_Baja), where the
// account checks read them. The shared view of the chart comes back over the new columns.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const MarcasDeCuentas = R"(
ALTER TABLE MA_CUENTAS ADD
  DV smallint NULL,
  AJUSTE bit NULL,
  INDICE bit NULL,
  LIBRO_IVA_COMPRAS bit NULL,
  LIBRO_IVA_VADOZA bit NULL,
  CAJAYBANCO bit NULL
GO
DROP VIEW SS_MA_CUENTAS
GO
CREATE VIEW SS_MA_CUENTAS AS SELECT * FROM MA_CUENTAS
GO
ALTER TABLE MA_CUENTASADIC ADD
  PAIS varchar(4) NULL,
  FAX varchar(50) NULL
)";

} // namespace

QString Sql::altaDeCuentasRapida()
{
    return lotes({MarcasDeCuentas});
}

} // namespace Esquema
