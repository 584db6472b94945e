// The fiscal documents each workstation stored and sent to its fiscal printer: a row written by the
// save (waiting for its print), then marked printed with the printer's number or annulled.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// MV_CPTE_FISCAL: ESTADO "P" waiting for its print, "I" printed (NUMEROFISCAL the printer's
// number), "A" annulled because it was not printed. EQUIPO is the workstation whose printer takes
// it. The print's request (payments, discount, card, applied invoice) and what an annulment needs
// (the receipt, the applied document) are written just before the print.
QString Sql::pendientesFiscales()
{
    return QStringLiteral(R"(
CREATE TABLE MV_CPTE_FISCAL (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  EQUIPO varchar(100) NOT NULL,
  ESTADO char(1) NOT NULL DEFAULT 'P',
  NUMEROFISCAL int NULL,
  FECHA datetime NULL,
  EFECTIVO money NULL,
  CHEQUES money NULL,
  TARJETAS money NULL,
  DESCUENTO money NULL,
  NOMBRETARJETA varchar(50) NULL,
  FACTURAAPLICADA varchar(20) NULL,
  TIENEPAGOS int NULL,
  CLAVERECIBO varchar(13) NULL,
  TOTALCOBRADO money NULL,
  AP_TC varchar(4) NULL,
  AP_IDCOMPROBANTE varchar(13) NULL,
  CONSTRAINT PK_MV_CPTE_FISCAL PRIMARY KEY (TC, IDCOMPROBANTE))
GO
CREATE INDEX IX_MV_CPTE_FISCAL_EQUIPO ON MV_CPTE_FISCAL (EQUIPO, ESTADO)
)")
        .trimmed();
}

} // namespace Esquema
