// The schema migration of the sale condition's surcharge and of the printer settings of each
// document type per workstation.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The surcharge percent a sale condition puts on the document (Null: none).
const char *const RecargoDeCondicion = R"(
ALTER TABLE V_TA_Cpra_Vta ADD PorcRecargo float NULL
)";

// The workstation a row belongs to (machine name, "|" and user name; Null: the general row), its
// printer ("name|port"), copies and default destination.
const char *const ImpresoraDeComprobante = R"(
ALTER TABLE TA_CONFIG_IMP_CPTE ADD
  USUARIO varchar(100) NULL,
  impresora varchar(255) NULL,
  CantCopias varchar(10) NULL,
  DestinoDefault varchar(100) NULL
)";

} // namespace

QString Sql::condicionYListaDeVenta()
{
    return lotes({RecargoDeCondicion, ImpresoraDeComprobante});
}

} // namespace Esquema
