// The business-policy authorisations of the sales documents: one row per request, answered by an
// authoriser outside the program or by a supervisor's manual authorisation, and the credit excess
// that the configuration lets through; and the index the overdue-documents list of an account
// reads the due dates by.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// A request is named by (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO): the document type, its identifier
// (point of sale, number and letter), the article of a line request (blank for the document's own)
// and the policy code ("00" stock below the minimum, "01" mark-up below the base, "02" credit
// exceeded, "03" discount above the maximum, or a line's own code). Dates and times are the texts
// "dd/mm/yy" and "hh:mm" that authorisers outside the program read and write. `Autorizado` is 0
// while requested and 1 once authorised; `USUARIO` names the authoriser, `Mensaje_1` tells the
// request and `Mensaje_2` the answer.
const char *const ClavePin = R"(
CREATE TABLE MA_CLAVEPIN (
  ID int IDENTITY(1,1) NOT NULL,
  FECHASOLICITUD varchar(8) NULL,
  HORASOLICITUD varchar(5) NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(20) NOT NULL,
  IDARTICULO varchar(25) NULL,
  MOTIVO varchar(20) NULL,
  Mensaje_1 varchar(255) NULL,
  Autorizado int NULL DEFAULT 0,
  Mensaje_2 varchar(100) NULL,
  USUARIO varchar(50) NULL,
  FECHA varchar(8) NULL,
  HORA varchar(5) NULL,
  CONSTRAINT PK_MA_CLAVEPIN PRIMARY KEY (ID))
GO
CREATE INDEX IX_MA_CLAVEPIN_SOLICITUD ON MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO)
GO
CREATE INDEX IX_V_MV_CPTE_CUENTA_VENCE ON V_MV_CPTE (CUENTA, TC, SUCURSAL, NUMERO, LETRA)
)";

} // namespace

QString Sql::autorizacionesDePoliticas()
{
    return lotes({ClavePin});
}

} // namespace Esquema
