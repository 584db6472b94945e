// The schema migration of the customers' data the sales header takes: the additional data of an
// account (address, fiscal address, VAT condition and document, price lists, discount, sales
// motive, perception and withholding codes, VAT exemptions, delivery place) and the customers' view
// the sales form looks accounts up in, VT_ClientesVs: the customers of VT_CLIENTES that have
// additional data, with that data and the currency of their account.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

const char *const DatosDeClientes = R"(
ALTER TABLE MA_CUENTASADIC ADD
  Calle varchar(50) NULL,
  Numero varchar(10) NULL,
  Localidad varchar(50) NULL,
  CPostal varchar(10) NULL,
  Provincia varchar(4) NULL,
  Telefono varchar(50) NULL,
  Mail varchar(100) NULL,
  Documento_Tipo varchar(15) NULL,
  Numero_Documento varchar(20) NULL,
  Iva varchar(4) NULL,
  CuentaPrincipal varchar(15) NULL,
  Descuento float NULL,
  IdLista varchar(4) NULL,
  IdListaRmTrf varchar(4) NULL,
  Clase int NULL,
  IdMotivoVta varchar(4) NULL,
  IdMotivoCpra varchar(4) NULL,
  Observaciones varchar(255) NULL,
  RETIBR_IdRetencion varchar(10) NULL,
  RETIVA_IdRetencion varchar(10) NULL,
  FCC_Sin_OC bit NULL,
  ExentoIvaServicios smallint NULL DEFAULT 0,
  ExentoIvaArticulos smallint NULL DEFAULT 0,
  ExentoIvaOtros smallint NULL DEFAULT 0,
  LugarEntrega varchar(100) NULL,
  Calle_Fis varchar(50) NULL,
  Numero_Fis varchar(10) NULL,
  Localidad_Fis varchar(50) NULL,
  CPostal_Fis varchar(10) NULL,
  Provincia_Fis varchar(4) NULL,
  Telefono_Fis varchar(50) NULL
)";

// The customer's code, name, contact, document number, seller and cancellation are those of
// VT_CLIENTES, as the look-ups and the document-number search read them.
const char *const VistaClientes = R"(
CREATE VIEW VT_ClientesVs AS SELECT
  c.CODIGO, c.RAZON_SOCIAL, c.CONTACTO, c.NUMERO_DOCUMENTO, c.Dada_De_Baja, c.IDVENDEDOR,
  a.Calle, a.Numero, a.Localidad, a.CPostal, a.Provincia, a.Telefono, a.Mail, a.Documento_Tipo,
  a.Iva, a.CuentaPrincipal, a.Descuento, a.IdLista, a.IdListaRmTrf, a.Clase, a.IdMotivoVta,
  a.IDCOND_CPRA_VTA, a.Observaciones, a.RETIBR_IdRetencion, a.RETIVA_IdRetencion,
  a.RETIBR_IdRetencionOnLine, a.CODIGOIMPUTACION, a.ZONA, a.Clasificacion, a.BLOQUEO, a.FCC_Sin_OC,
  a.ExentoIvaServicios, a.ExentoIvaArticulos, a.ExentoIvaOtros, a.LugarEntrega, a.Calle_Fis,
  a.Numero_Fis, a.Localidad_Fis, a.CPostal_Fis, a.Provincia_Fis, a.Telefono_Fis, m.Moneda
FROM VT_CLIENTES c
  INNER JOIN MA_CUENTASADIC a ON a.CODIGO = c.CODIGO
  LEFT JOIN MA_CUENTAS m ON m.CODIGO = c.CODIGO
)";

// What an export invoice needs of a customer abroad and the sales form has no field for: the tax
// agency's code of the destination country, the CUIT the agency gives the customer's country and
// the Incoterms code.
const char *const DatosDeExportacion = R"(
ALTER TABLE MA_CUENTASADIC ADD
  PaisAFIP int NULL,
  CuitPaisAFIP varchar(11) NULL,
  IncotermsAFIP varchar(3) NULL
)";

} // namespace

QString Sql::datosDeExportacionClientes()
{
    return QString::fromLatin1(DatosDeExportacion);
}

QString Sql::datosDeClientes()
{
    return lotes({DatosDeClientes, VistaClientes});
}

} // namespace Esquema
