// The schema migration of the invoice on account and order: the daily sales of each article (its
// consumption and sale value per day), indexed by article and date; the article's business unit the
// load filters on; and the consignment commission percentage of an account.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString ventasDiariasYConsignacion()
{
    return QStringLiteral(R"(
CREATE TABLE AC_VADOZADIARIA (
  IDARTICULO varchar(25) NOT NULL,
  FECHA datetime NOT NULL,
  Consumo float NULL,
  ValorVenta money NULL)
GO
CREATE INDEX IX_AC_VADOZADIARIA_ARTICULO_FECHA ON AC_VADOZADIARIA (IDARTICULO, FECHA)
GO
ALTER TABLE V_MA_ARTICULOS ADD UNEGOCIO varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD CONSIGNACION money NULL
)");
}

} // namespace Esquema::Sql
