// The schema migration of the stock kept by warehouse position: the balance of each article, lot and
// unit in each position of a warehouse (a row without position holds the warehouse's stock in no
// position), and the warehouse and the entry order of each position.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::saldosPorPosicion()
{
    return lotes({R"(
CREATE TABLE AC_SALDOSLAYOUT (
  ID int IDENTITY(1,1) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  IDPOSICION varchar(15) NULL,
  IDARTICULO varchar(25) NOT NULL,
  NROLOTE varchar(50) NULL,
  IDUNIDADBASE varchar(4) NULL,
  SALDO decimal(18,4) NULL,
  CONSTRAINT PK_AC_SALDOSLAYOUT PRIMARY KEY (ID))
)",
                  R"(
CREATE INDEX IX_AC_SALDOSLAYOUT_ARTICULO ON AC_SALDOSLAYOUT (IDDEPOSITO, IDARTICULO, IDPOSICION)
)",
                  R"(
ALTER TABLE MA_POSICIONES ADD
  IDDEPOSITO varchar(4) NULL,
  ORDENINGRESO int NULL
)"});
}

} // namespace Esquema
