// The schema migrations of the invoice on account and order: the daily sales of each article (its
// consumption and sale value per day), indexed by article and date; the article's business unit the
// load filters on; and the consignment commission percentage of an account. On SQLite the index
// also carries the two amounts the load sums, so a year of an article's days is read from the
// index alone.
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

QStringList ventasDiariasCubiertasSqlite()
{
    return {QStringLiteral("DROP INDEX IX_AC_VADOZADIARIA_ARTICULO_FECHA"),
            QStringLiteral(
                "CREATE INDEX IX_AC_VADOZADIARIA_ARTICULO_FECHA ON AC_VADOZADIARIA (IDARTICULO, FECHA, "
                "Consumo, ValorVenta)")};
}

} // namespace Esquema::Sql
