// The schema migration of the task master: the labour tasks that the task lines of a document
// take their description, hour rates, ledger account and VAT treatment from.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// Codes are right-aligned texts of four characters. HABILITARPARA holds the letters of the systems
// a task is offered to ("V" sales; empty for all); HorasEstimadas is a time in whole minutes;
// ValorHora to ValorHora8 are the hour rates by price class, Costo the hour cost. A task is
// VAT-exempt when Exento is set; TasaIVA is its own VAT rate (0 for the company's).
QString Sql::tareas()
{
    return QStringLiteral(R"(
CREATE TABLE V_TA_TAREAS (
  IDTAREA varchar(4) NOT NULL,
  DESCRIPCION varchar(100) NULL,
  HABILITARPARA varchar(10) NULL,
  HorasEstimadas int NULL,
  descripcionadicional varchar(255) NULL,
  pidedatosadic bit NOT NULL DEFAULT 0,
  ValorHora money NULL,
  ValorHora2 money NULL,
  ValorHora3 money NULL,
  ValorHora4 money NULL,
  ValorHora5 money NULL,
  ValorHora6 money NULL,
  ValorHora7 money NULL,
  ValorHora8 money NULL,
  Costo money NULL,
  CuentaContable varchar(15) NULL,
  Exento bit NOT NULL DEFAULT 0,
  TasaIVA float NULL,
  modificavalor bit NOT NULL DEFAULT 0,
  CONSTRAINT PK_V_TA_TAREAS PRIMARY KEY (IDTAREA))
)");
}

} // namespace Esquema
