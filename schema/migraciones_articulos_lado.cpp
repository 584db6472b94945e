// The schema migration of the article side windows: the stock of each article over all warehouses
// (the related-articles list shows it) and the category of an account, whose description tells the
// company's own branches apart from its customers.
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString articulosRelacionados()
{
    return QStringLiteral(R"(
ALTER TABLE MA_CUENTASADIC ADD IdCategoria varchar(4) NULL
GO
CREATE VIEW view_stock AS
SELECT IDARTICULO AS idarticulo, SUM(STOCK) AS stock FROM STK_MA_ARTICULOS GROUP BY IDARTICULO
)");
}

} // namespace Esquema::Sql
