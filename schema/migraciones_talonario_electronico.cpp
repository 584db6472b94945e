// The schema migration of the electronic document books: the second table of document types gets
// the columns a new book row carries in both tables.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// TA_COMPROBANTES, as V_TA_CPTE: the type's side (DEBEHABER "D" or "H") and stock direction (ES),
// whether it asks for a due date, whether its numbering may be changed, its sign, warehouse, the
// notes and fiscal codes per letter, whether it is numbered outside (Externo) and the business unit
// of the book (UNEGOCIO, as the units table keeps its codes).
QString Sql::talonariosElectronicos()
{
    return lotes({R"(
ALTER TABLE TA_COMPROBANTES ADD
  DEBEHABER varchar(1) NULL,
  ES varchar(1) NULL,
  PIDEVENCIMIENTO bit NULL DEFAULT 0,
  ModificaNumeracion varchar(5) NULL,
  FechaHora_Grabacion varchar(20) NULL,
  Signo smallint NULL,
  IdDeposito varchar(4) NULL,
  ObservacionesM varchar(255) NULL,
  Externo varchar(5) NULL,
  ObservacionesA varchar(255) NULL,
  ObservacionesB varchar(255) NULL,
  ObservacionesC varchar(255) NULL,
  ObservacionesE varchar(255) NULL,
  ObservacionesX varchar(255) NULL,
  ObservacionesR varchar(255) NULL,
  CpteDGIA varchar(5) NULL,
  CpteDGIB varchar(5) NULL,
  CpteDGIC varchar(5) NULL,
  CpteDGIE varchar(5) NULL,
  CpteDGIM varchar(5) NULL,
  CpteDGIR varchar(5) NULL,
  CpteDGIX varchar(5) NULL,
  UNEGOCIO varchar(4) NULL
)"});
}

} // namespace Esquema
