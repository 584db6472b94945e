// The schema migration of the article admission on a sales line: the article marks the admission
// reads (blocked for sales, on loan, the purchase unit, the perception code), the local-supplier mark
// of an account and the index that
// resolves a scanned bar code.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Blocked for sales (the master's "suspended" blocks every use), lent under a loan contract, the
// unit the article is bought in and the perception the article line carries.
const char *const MarcasDeArticulos = R"(
ALTER TABLE V_MA_ARTICULOS ADD
  SUSPENDIDOV bit NULL,
  EnComodato bit NULL,
  UD_CPRA varchar(4) NULL,
  IdPercepcion varchar(4) NULL
)";

// A supplier account marked local (distribution-centre orders refuse its articles).
const char *const ProveedorLocal = R"(
ALTER TABLE MA_CUENTASADIC ADD ProveedorLocal bit NULL
)";

// A scanned code is looked up by the bar code when it names no article.
const char *const IndiceCodigoBarra = R"(
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA ON V_MA_ARTICULOS (codigobarra)
)";

} // namespace

QString Sql::admisionDeArticulos()
{
    return lotes({MarcasDeArticulos, ProveedorLocal, IndiceCodigoBarra});
}

} // namespace Esquema
