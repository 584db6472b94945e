// The header row of a saved sales document: the columns the save writes into V_MV_CPTE beside the
// document key, and the carrier's address that the header copies from the supplier row.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// The customer as typed in the header (address, postcode, province, telephone, identity document,
// branch of the account), the seller's recommendation, the sale condition, reason, warehouse,
// price list and price class; the amounts and rates of the totalling (subtotals without VAT, the
// three VAT rates with their amounts, internal and fuel taxes, nets, surcharge, four discount pairs,
// the advance invoice and the perceptions); the VAT-exempt boxes, whether it was printed, returns,
// the customer's order number, the currency, cubic metres, packages and kilograms; the delivery
// (driver, estimated start and end, carrier code, name and address, zone), the business units,
// the user, the supplier-return mark, the work-order fields and the server time of the save.
// FechaEstFin is the due date under the sale condition.
const char *const ColumnasCabecera = R"(
ALTER TABLE V_MV_CPTE ADD FechaEstFin datetime NULL
GO
ALTER TABLE V_MV_CPTE ADD
  Chofer varchar(4) NULL,
  Recomendado_por varchar(50) NULL,
  SucursalCuenta int NULL,
  DOMICILIO varchar(50) NULL,
  Localidad varchar(50) NULL,
  CodigoPostal varchar(8) NULL,
  IDPROVINCIA varchar(4) NULL,
  TELEFONO varchar(50) NULL,
  DOCUMENTOTIPO varchar(4) NULL,
  DOCUMENTONUMERO varchar(20) NULL,
  IDCOND_CPRA_VTA varchar(4) NULL,
  ClasePrecio float NULL,
  idmotivocpravta varchar(4) NULL,
  IdDeposito varchar(4) NULL,
  IdLista varchar(4) NULL,
  ImporteServicios money NULL,
  ImporteInsumos money NULL,
  ImporteOtrosConceptos money NULL,
  AlicIva float NULL,
  ImporteIVA money NULL,
  AlicIvaRec float NULL,
  ImporteIVARec money NULL,
  AlicIva2 float NULL,
  ImporteIVA2 money NULL,
  importeImpuestosInternos money NULL,
  ITC money NULL,
  NetoGravado money NULL,
  NetoNoGravado money NULL,
  PorcRecargo float NULL,
  PorcDescuento1 float NULL,
  ImpDescuento1 money NULL,
  PorcDescuento2 float NULL,
  ImpDescuento2 money NULL,
  PorcDescuento3 float NULL,
  ImpDescuento3 money NULL,
  PorcDescuento4 float NULL,
  ImpDescuento4 money NULL,
  ExentoIvaServicios bit NULL DEFAULT 0,
  ExentoIvaArticulos bit NULL DEFAULT 0,
  ExentoIvaOtros bit NULL DEFAULT 0,
  Impreso bit NULL DEFAULT 0,
  Devoluciones float NULL,
  NroComprobanteAsociado varchar(50) NULL,
  Anticipo bit NULL DEFAULT 0,
  ImpAnticipo money NULL,
  NroAnticipo varchar(13) NULL,
  RETGAN_Importe money NULL,
  RETIBR_Importe money NULL,
  RETIVA_Importe money NULL,
  Moneda varchar(4) NULL,
  M3 money NULL,
  BL money NULL,
  KG money NULL,
  FechaEstInicio datetime NULL,
  TRANSPORTE varchar(15) NULL,
  TRANSPORTE_NOMBRE varchar(100) NULL,
  TRANSPORTE_DOMICILIO varchar(100) NULL,
  IDPALM varchar(15) NULL,
  UNEGOCIO_DESTINO varchar(4) NULL,
  USUARIO varchar(50) NULL,
  UNEGOCIO varchar(4) NULL,
  Complementario bit NULL DEFAULT 0,
  AdicionalDMD varchar(50) NULL,
  SOLICITANTE varchar(100) NULL,
  FechaHora_Grabacion datetime NULL
GO
ALTER TABLE VT_PROVEEDORES ADD
  Calle varchar(50) NULL,
  Numero varchar(10) NULL,
  Localidad varchar(50) NULL
)";

} // namespace

QString Sql::cabeceraDeComprobantes()
{
    return QString::fromUtf8(ColumnasCabecera).trimmed();
}

// The amount without VAT of a saved document is its net after the discounts and the advance it
// applies, the nets its entry and its VAT book carry. Documents saved before held there the lines'
// subtotals before those: a document with a discount or an advance and both nets stored takes the
// nets' sum. One whose amounts were adjusted since (by the fiscal printer's figures) already holds
// the nets, and one with no discount never differed.
QString Sql::netoDeLaCabecera()
{
    return QStringLiteral(R"(
UPDATE V_MV_CPTE SET Importe_S_IVA = NetoGravado + NetoNoGravado
WHERE NetoGravado IS NOT NULL AND NetoNoGravado IS NOT NULL
  AND (COALESCE(ImpDescuento1, 0) <> 0 OR COALESCE(ImpDescuento2, 0) <> 0
    OR COALESCE(ImpDescuento3, 0) <> 0 OR COALESCE(ImpDescuento4, 0) <> 0
    OR COALESCE(ImpAnticipo, 0) <> 0)
  AND Importe_S_IVA = COALESCE(ImporteServicios, 0) + COALESCE(ImporteInsumos, 0)
    + COALESCE(ImporteOtrosConceptos, 0)
)")
        .trimmed();
}

} // namespace Esquema
