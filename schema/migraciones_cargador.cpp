// The schema migration of the stored-document loader: the columns of the document headers, article
// lines, task lines and other-concept lines that the loader reads, the purchase twins of the line
// tables, the prepared quantities of orders, the heading flag and optional code of the accounts and
// the business unit of the articles.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Headers of sales and purchase documents: the exchange rate of the document's currency, the
// customer's VAT condition and the delivery run (-1 the document is delivered in runs, 0 none); a
// sales document given on loan has `EnComodato` "1".
const char *const ColumnasCabeceras = R"(
ALTER TABLE V_MV_CPTE ADD
  Cotizacion float NULL,
  CondicionIva varchar(4) NULL,
  IdReparto int NULL,
  EnComodato varchar(1) NULL
GO
ALTER TABLE C_MV_CPTE ADD
  Cotizacion float NULL,
  CondicionIva varchar(4) NULL,
  IdReparto int NULL
)";

// Article lines: the unit price with and without VAT, the VAT rate, the line total, the internal
// taxes per unit, the exemption, what is left to invoice, what was prepared and the mark of a line
// already invoiced in an earlier sheet (-999); the unit of the line and the article's base unit, the
// line's sequence, what was delivered at the counter, the quantity in kilograms and in the base unit
// (`CantidadUd` on sales lines, `Equiv_UDBase` on purchase lines), the discount, price list,
// warehouse and presentation, the unit cost, the fuel-transfer tax per unit and the total with
// taxes.
// (The unit, amounts, cost and warehouse come with the viewer's detail step.)
const char *const ColumnasInsumos = R"(
ALTER TABLE V_MV_CPTEINSUMOS ADD
  AlicIVA float NULL,
  Total money NULL,
  Impuestos money NULL,
  Exento bit NULL DEFAULT 0,
  CANTIDADAFACTURAR decimal(18,4) NULL,
  Cantidadpreparada decimal(18,4) NULL,
  Recepcion int NULL,
  IdUnidadBase varchar(4) NULL,
  secuencia int NULL,
  EntregadoMOstrador decimal(18,4) NULL,
  CANT_KG decimal(18,4) NULL,
  CantidadUd decimal(18,4) NULL,
  Equiv_UDBase decimal(18,4) NULL,
  PorcDto float NULL,
  idLista varchar(4) NULL,
  Presentacion varchar(50) NULL,
  iTc money NULL,
  TotalFinal money NULL
GO
CREATE TABLE C_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CUENTA varchar(15) NOT NULL,
  IDARTICULO varchar(25) NULL,
  DESCRIPCION varchar(100) NULL,
  Cantidad decimal(18,4) NULL,
  Importe money NULL,
  Importe_S_IVA money NULL,
  AlicIVA float NULL,
  Total money NULL,
  Impuestos money NULL,
  Exento bit NULL DEFAULT 0,
  CANTIDADAFACTURAR decimal(18,4) NULL,
  Cantidadpreparada decimal(18,4) NULL,
  Recepcion int NULL,
  IdUnidad varchar(4) NULL,
  IdUnidadBase varchar(4) NULL,
  secuencia int NULL,
  EntregadoMOstrador decimal(18,4) NULL,
  CANT_KG decimal(18,4) NULL,
  CantidadUd decimal(18,4) NULL,
  Equiv_UDBase decimal(18,4) NULL,
  PorcDto float NULL,
  idLista varchar(4) NULL,
  IdDeposito varchar(4) NULL,
  Presentacion varchar(50) NULL,
  Costo money NULL,
  iTc money NULL,
  TotalFinal money NULL,
  CONSTRAINT PK_C_MV_CPTEINSUMOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_C_MV_CPTEINSUMOS_CPTE ON C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA)
)";

// Task lines: hours in minutes, the rate per hour with and without VAT, the total, the additional
// description, the planned and actual dates and the file dates (texts "dd/mm/yy hh:mm" as the
// entry form writes them), the technician, the priority, the user and the file number.
// (The hours and rates come with the viewer's detail step.)
const char *const ColumnasTareas = R"(
ALTER TABLE V_MV_CPTETAREAS ADD
  Total money NULL,
  descripcionadicional varchar(2000) NULL,
  FechaEstInicio varchar(20) NULL,
  FechaEstFin varchar(20) NULL,
  IdTecnico varchar(4) NULL,
  FechaREALInicio varchar(20) NULL,
  FechaREALFin varchar(20) NULL,
  Prioridad int NULL,
  Usuario varchar(50) NULL,
  FHPRESENTACION varchar(20) NULL,
  FhEmision varchar(20) NULL,
  NroExp varchar(20) NULL,
  FhEntrega varchar(20) NULL
GO
CREATE TABLE C_MV_CPTETAREAS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CUENTA varchar(15) NOT NULL,
  IDTAREA varchar(25) NULL,
  DESCRIPCION varchar(100) NULL,
  Horas float NULL,
  ValorHora money NULL,
  valorHora_S_Iva money NULL,
  Total money NULL,
  descripcionadicional varchar(2000) NULL,
  FechaEstInicio varchar(20) NULL,
  FechaEstFin varchar(20) NULL,
  IdTecnico varchar(4) NULL,
  FechaREALInicio varchar(20) NULL,
  FechaREALFin varchar(20) NULL,
  Prioridad int NULL,
  Usuario varchar(50) NULL,
  FHPRESENTACION varchar(20) NULL,
  FhEmision varchar(20) NULL,
  NroExp varchar(20) NULL,
  FhEntrega varchar(20) NULL,
  CONSTRAINT PK_C_MV_CPTETAREAS PRIMARY KEY (ID))
GO
CREATE INDEX IX_C_MV_CPTETAREAS_CPTE ON C_MV_CPTETAREAS (TC, IDCOMPROBANTE, CUENTA)
)";

// Notes of a document; those of kind `TIPO_OBS` "OC" are its other-concept lines, with their
// amounts with and without VAT. `NroViaje` holds a trip number or a mark ("TROPA").
// (The kind and amounts come with the viewer's detail step.)
const char *const ColumnasObservaciones = R"(
ALTER TABLE V_MV_CPTE_OBSERV ADD
  NroViaje varchar(20) NULL
GO
CREATE TABLE C_MV_CPTE_OBSERV (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CUENTA varchar(15) NOT NULL,
  OBSERVACION varchar(2000) NULL,
  TIPO_OBS varchar(2) NULL,
  Importe money NULL,
  Importe_S_IVA money NULL,
  NroViaje varchar(20) NULL,
  CONSTRAINT PK_C_MV_CPTE_OBSERV PRIMARY KEY (ID))
GO
CREATE INDEX IX_C_MV_CPTE_OBSERV_CPTE ON C_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, CUENTA)
)";

// The quantities of the articles of an order that the warehouse prepared.
const char *const TablaPreparacion = R"(
CREATE TABLE MV_PREPARACION_DETALLES (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  Cantidadpreparada decimal(18,4) NULL,
  CONSTRAINT PK_MV_PREPARACION_DETALLES PRIMARY KEY (ID))
GO
CREATE INDEX IX_MV_PREPARACION_DETALLES_CPTE ON MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO)
)";

// A heading account (`Titulo`) takes no entries; `CodigoOpcional` is a second code of an account.
// The business unit an article belongs to (`idTipo`, a unit code right-aligned in four characters).
const char *const ColumnasCuentasYArticulos = R"(
ALTER TABLE MA_CUENTAS ADD
  Titulo bit NOT NULL DEFAULT 0,
  CodigoOpcional varchar(15) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD idTipo varchar(4) NULL
)";

// The article master data the loader copies into a line: presentation, short description and origin,
// the serial, lot, perishable, size, unit-equivalence and weighing marks, the bar code, the ledger
// account, the supplier's code and the VAT rate.
const char *const ColumnasArticulosCargador = R"(
ALTER TABLE V_MA_ARTICULOS ADD
  Presentacion varchar(50) NULL,
  Descripabrev varchar(50) NULL,
  procedencia varchar(50) NULL,
  UsaSerie bit NULL,
  UsaLote bit NULL,
  Perecedero bit NULL,
  UsaTalle bit NULL,
  PIDEEQUIVALENCIA bit NULL,
  pesable bit NULL,
  codigobarra varchar(50) NULL,
  CuentaContable varchar(15) NULL,
  CodigoArtProveedor varchar(25) NULL,
  TasaIVA float NULL
)";

// What later documents applied of each article of a delivery note or an order: one row per article
// line of a document made from another (the applying document's key, the origin's type and
// identifier, the article and the quantity applied), and the quantity applied of each article of
// each origin.
const char *const VistaAplicacion = R"(
CREATE TABLE V_MV_INSUMOS_APLICACION (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  TCO_ORIGEN varchar(4) NOT NULL,
  IDCOMPROBANTEORIGEN varchar(13) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  CANTIDAD decimal(18,4) NULL,
  CONSTRAINT PK_V_MV_INSUMOS_APLICACION PRIMARY KEY (ID))
GO
CREATE INDEX IX_V_MV_INSUMOS_APLICACION_ORIGEN ON V_MV_INSUMOS_APLICACION (IDCOMPROBANTEORIGEN, IDARTICULO)
GO
CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS
SELECT TCO_ORIGEN, IDCOMPROBANTEORIGEN, IDARTICULO, SUM(CANTIDAD) AS CantidadAplicada
FROM V_MV_INSUMOS_APLICACION
GROUP BY TCO_ORIGEN, IDCOMPROBANTEORIGEN, IDARTICULO
)";

} // namespace

QString Sql::cargadorDeComprobantes()
{
    return lotes({ColumnasCabeceras, ColumnasInsumos, ColumnasTareas, ColumnasObservaciones, TablaPreparacion,
                  ColumnasCuentasYArticulos, ColumnasArticulosCargador, VistaAplicacion});
}

} // namespace Esquema

namespace Esquema::Sql {

// A sales header stored without a delivery run reads 0 ("none"), as the loader's rules expect: a
// quote or order taken up by an invoice then gives back only what its lines have left. The headers
// stored before without one take it too.
QStringList repartoNuloSQLite()
{
    return {QStringLiteral("UPDATE V_MV_CPTE SET IdReparto = 0 WHERE IdReparto IS NULL"),
            QStringLiteral("CREATE TRIGGER KD_REPARTO_V_MV_CPTE AFTER INSERT ON V_MV_CPTE FOR EACH ROW "
                           "WHEN NEW.IdReparto IS NULL BEGIN "
                           "UPDATE V_MV_CPTE SET IdReparto = 0 WHERE rowid = NEW.rowid; END")};
}

QStringList repartoNuloPostgres()
{
    return {QStringLiteral("UPDATE V_MV_CPTE SET IdReparto = 0 WHERE IdReparto IS NULL"),
            QStringLiteral("ALTER TABLE V_MV_CPTE ALTER COLUMN IdReparto SET DEFAULT 0")};
}

} // namespace Esquema::Sql
