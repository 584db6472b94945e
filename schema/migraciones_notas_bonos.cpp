// The other-concept notes of a document with the chequebook each one sells, and the chequebooks.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// An other-concept note (V_MV_CPTE_OBSERV) names the chequebook it sells (`IdTipoBono`, `IdBono`;
// null on other lines) and its line number (`secuencia`). A chequebook of vouchers (V_MV_BONOS,
// key `IDTIPOBONO`, `IDBONO`) carries the document that sold it (`TC`, `IDCOMPROBANTE`; null while
// it is pending).
const char *const NotasYBonos = R"(
ALTER TABLE V_MV_CPTE_OBSERV ADD
  IdTipoBono varchar(4) NULL,
  IdBono varchar(20) NULL,
  secuencia int NULL
GO
CREATE TABLE V_MV_BONOS (
  IDTIPOBONO varchar(4) NOT NULL,
  IDBONO int NOT NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  CONSTRAINT PK_V_MV_BONOS PRIMARY KEY (IDTIPOBONO, IDBONO))
)";

} // namespace

QString Sql::notasYBonos()
{
    return QString::fromUtf8(NotasYBonos).trimmed();
}

} // namespace Esquema
