// The pending documents that the document picker lists, and the columns its statements read.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

namespace {

// Purchase orders: approval, finish, comments and the mark of an order under guarantee; the time a
// sales header was last changed; the trip code of a stock row (transport deliveries "TTE").
const char *const Columnas = R"(
ALTER TABLE C_MV_CPTE ADD
  APROBADO bit NULL DEFAULT 0,
  FINALIZADO bit NULL DEFAULT 0,
  COMENTARIOS varchar(255) NULL,
  Garantia bit NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD FechaHora_Modificacion datetime NULL
GO
ALTER TABLE V_MV_STOCK ADD IDVIAJE varchar(20) NULL
)";

// Documents of third parties received or sent by the company.
const char *const Terceros = R"(
CREATE TABLE V_MV_CPTETERCEROS (
  ID int IDENTITY(1,1) NOT NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  FECHA datetime NULL,
  CUENTA varchar(15) NULL,
  NOMBRE varchar(100) NULL,
  FECHAENVIADO datetime NULL,
  FECHARECIBIDO datetime NULL,
  CONSTRAINT PK_V_MV_CPTETERCEROS PRIMARY KEY (ID))
)";

// Delivery notes (sales and purchases) not annulled nor finished with a line whose quantity to
// invoice is above what documents made from them applied; work orders not annulled that no
// invoice, ticket or delivery note applied yet; quotes not annulled nor finished.
const char *const Vistas = R"(
CREATE VIEW V_RemitosPendientes AS
SELECT c.ID, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.FECHA, c.FechaEstFin, c.CUENTA, c.NOMBRE,
  c.IMPORTE, c.ANULADA, c.APROBADO, c.FINALIZADA, c.EnComodato, c.FechaHora_Grabacion
FROM V_MV_CPTE c
WHERE c.TC = 'RM' AND COALESCE(c.ANULADA, 0) = 0 AND COALESCE(c.FINALIZADA, 0) = 0
  AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS i
    LEFT JOIN VT_V_MV_INSUMOS_APLICACION a ON a.TCO_ORIGEN = i.TC AND a.IDCOMPROBANTEORIGEN = i.IDCOMPROBANTE
      AND LTRIM(a.IDARTICULO) = LTRIM(i.IDARTICULO)
    WHERE i.TC = c.TC AND i.IDCOMPROBANTE = c.IDCOMPROBANTE AND i.IDCOMPLEMENTO = c.IDCOMPLEMENTO
      AND COALESCE(i.CANTIDADAFACTURAR, 0) > COALESCE(a.CantidadAplicada, 0))
GO
CREATE VIEW C_RemitosPendientes AS
SELECT c.ID, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.FECHA, c.CUENTA, c.NOMBRE, c.IMPORTE, c.ANULADA,
  c.APROBADO, c.FINALIZADO
FROM C_MV_CPTE c
WHERE c.TC = 'RMC' AND COALESCE(c.ANULADA, 0) = 0 AND COALESCE(c.FINALIZADO, 0) = 0
  AND EXISTS (SELECT 1 FROM C_MV_CPTEINSUMOS i
    LEFT JOIN VT_V_MV_INSUMOS_APLICACION a ON a.TCO_ORIGEN = i.TC AND a.IDCOMPROBANTEORIGEN = i.IDCOMPROBANTE
      AND LTRIM(a.IDARTICULO) = LTRIM(i.IDARTICULO)
    WHERE i.TC = c.TC AND i.IDCOMPROBANTE = c.IDCOMPROBANTE AND i.CUENTA = c.CUENTA
      AND COALESCE(i.CANTIDADAFACTURAR, 0) > COALESCE(a.CantidadAplicada, 0))
GO
CREATE VIEW V_OT_Pendientes AS
SELECT c.ID, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.FECHA, c.CUENTA, c.NOMBRE, c.IMPORTE, c.ANULADA,
  c.APROBADO, c.FINALIZADA, c.FechaHora_Grabacion, c.FechaHora_Modificacion
FROM V_MV_CPTE c
WHERE c.TC = 'OT' AND COALESCE(c.ANULADA, 0) = 0
  AND NOT EXISTS (SELECT 1 FROM MV_APLICACION ap
    WHERE ap.Tco_Origen = c.TC AND ap.IDCOMPROBANTE_ORIGEN = c.IDCOMPROBANTE
      AND COALESCE(ap.IDCOMPLEMENTO_ORIGEN, 0) = c.IDCOMPLEMENTO AND ap.TC IN ('FC', 'TK', 'TKFC', 'RM'))
GO
CREATE VIEW V_PR_PENDIENTES AS
SELECT c.ID, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.FECHA, c.CUENTA, c.NOMBRE, c.IMPORTE, c.ANULADA,
  c.APROBADO, c.FINALIZADA, c.COMENTARIOS
FROM V_MV_CPTE c
WHERE c.TC = 'PR' AND COALESCE(c.ANULADA, 0) = 0 AND COALESCE(c.FINALIZADA, 0) = 0
)";

} // namespace

QString Sql::comprobantesPendientes()
{
    return lotes({Columnas, Terceros, Vistas});
}

} // namespace Esquema
