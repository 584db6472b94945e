// What a reception stores about the person named in its header, beside the name and address of the
// recipients table (postal code, locality, telephone, province, VAT condition and identity
// document), and the technical-assistance board whose row a reception is linked to.
#include "schema/migraciones.h"

namespace Esquema {

QString Sql::filasDeRecepciones()
{
    return QStringLiteral(R"(
ALTER TABLE MA_DESTINATARIOS ADD
  CPOSTAL varchar(10) NULL,
  LOCALIDAD varchar(50) NULL,
  TELEFONO varchar(50) NULL,
  PROVINCIA varchar(4) NULL,
  CONDIVA varchar(4) NULL,
  TIPODOCUMENTO varchar(4) NULL,
  NRODOCUMENTO varchar(20) NULL
GO
CREATE TABLE V_TABLERO_AT (
  ID int IDENTITY(1,1) NOT NULL,
  PRV_DIAGNOSTICO varchar(13) NULL,
  CONSTRAINT PK_V_TABLERO_AT PRIMARY KEY (ID))
)")
        .trimmed();
}

} // namespace Esquema
