// The schema migration of the stock movements of documents: the columns of a movement row of
// V_MV_STOCK, the reception date of purchase orders, the supplier account of the articles and the
// customs dispatches of imported lots.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// One movement row: its sequence within the document, date, cash desk, warehouse (and a transfer's
// destination), position, description, lot and serial number with their customs data, unit and
// quantity in the base unit, supplier account, motive, prices, cost, taxes, the origin document,
// VAT rates, technician, unit equivalence, seller, business unit, currency and the loan, package,
// kilogram and cubic-metre counts.
const char *const ColumnasMovimiento = R"(
ALTER TABLE V_MV_STOCK ADD
  SECUENCIA float NULL,
  FECHA datetime NULL,
  IDCAJA varchar(4) NULL,
  IDDEPOSITO varchar(4) NULL,
  IDDEPOSITO_DESTINO varchar(4) NULL,
  IDPOSICION varchar(50) NULL,
  DESCRIPCION varchar(255) NULL,
  CONTROLADOPOR varchar(50) NULL,
  IDORIGEN varchar(25) NULL,
  NROSERIE varchar(50) NULL,
  IDUNIDAD varchar(4) NULL,
  CANTIDADUD decimal(18,4) NULL,
  IDUNIDADBASE varchar(4) NULL,
  CUENTAPROVEEDOR varchar(15) NULL,
  IDMOTIVOSTOCK varchar(4) NULL,
  PRECIOVENTA money NULL,
  IMPORTE_S_IVA money NULL,
  COSTO money NULL,
  IMPUESTOS money NULL,
  DTOITEM float NULL,
  TC_ORIGEN varchar(4) NULL,
  IDCOMPROBANTE_ORIGEN varchar(13) NULL,
  ID_ORIGEN int NULL,
  IVARI float NULL,
  IVARNI float NULL,
  IDTECNICO varchar(4) NULL,
  EQUIV_UDBASE float NULL,
  IDINSERT int NULL,
  IDCOMPULSA int NULL,
  OFERTA float NULL,
  IDVENDEDOR varchar(15) NULL,
  IMPORTE_UD money NULL,
  UD_PR varchar(4) NULL,
  UNEGOCIO varchar(4) NULL,
  ARTMONEDA varchar(4) NULL,
  ARTCOTIZACION float NULL,
  ENCOMODATO int NULL,
  CANT_BL int NULL,
  CANT_KG int NULL,
  CANT_M3 int NULL
GO
CREATE INDEX IX_V_MV_STOCK_LOTE ON V_MV_STOCK (NROLOTE)
GO
CREATE INDEX IX_V_MV_STOCK_ORIGEN ON V_MV_STOCK (TC_ORIGEN, IDCOMPROBANTE_ORIGEN)
)";

// The date a purchase order was first received; the supplier account of an article.
const char *const ColumnasRecepcionYProveedor = R"(
ALTER TABLE C_MV_CPTE ADD FECHARECEPCION datetime NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CUENTAPROVEEDOR varchar(15) NULL
)";

// Customs dispatches of imported lots: who controls the dispatch, the text and code of the origin.
const char *const TablaDespachos = R"(
CREATE TABLE STK_DESPACHOS (
  ID int IDENTITY(1,1) NOT NULL,
  NROLOTE varchar(50) NOT NULL,
  CONTROLADOPOR varchar(50) NULL,
  DESCRIPCION varchar(100) NULL,
  IDORIGEN varchar(4) NULL,
  CONSTRAINT PK_STK_DESPACHOS PRIMARY KEY (ID))
GO
CREATE INDEX IX_STK_DESPACHOS_LOTE ON STK_DESPACHOS (NROLOTE)
)";

} // namespace

QString Sql::movimientosDeStock()
{
    return lotes({ColumnasMovimiento, ColumnasRecepcionYProveedor, TablaDespachos});
}

} // namespace Esquema
