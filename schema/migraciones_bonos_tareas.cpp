// The schema migrations of the credit notes of received vouchers and of the work-order tasks still
// to invoice: each received voucher names its chequebook, and one view lists the task lines no
// invoice has billed yet.
#include "schema/esquema.h"
#include "schema/migraciones.h"

namespace Esquema {

// V_MV_BONOS_DETALLE.IDBONO and IDTIPOBONO: the chequebook (V_MV_BONOS) the voucher belongs to; its
// credit account (CUENTACREDITO) and the value of one voucher (Unitario) stand on the chequebook.
QString Sql::chequerasDeBonosRecibidos()
{
    return QStringLiteral(R"(
ALTER TABLE V_MV_BONOS_DETALLE ADD
  IDBONO int NULL,
  IDTIPOBONO varchar(4) NULL
GO
CREATE INDEX IX_V_MV_BONOS_DETALLE_BONO ON V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO)
)");
}

// VT_TAREASAFACTURAR: the task lines of the work orders not annulled that no invoice has billed
// (NROFACTURA null or empty), with the order's account.
QString Sql::tareasAFacturar()
{
    return QStringLiteral(R"(
CREATE VIEW VT_TAREASAFACTURAR AS
SELECT t.ID, t.TC, t.IDCOMPROBANTE, t.IDCOMPLEMENTO, t.IDTAREA, t.DESCRIPCION, t.Horas, t.valorHora_S_Iva,
  c.CUENTA
FROM V_MV_CPTETAREAS t
INNER JOIN V_MV_CPTE c ON c.TC = t.TC AND c.IDCOMPROBANTE = t.IDCOMPROBANTE AND c.IDCOMPLEMENTO = t.IDCOMPLEMENTO
WHERE t.TC = 'OT' AND COALESCE(c.ANULADA, 0) = 0 AND (t.NROFACTURA IS NULL OR t.NROFACTURA = '')
)");
}

} // namespace Esquema
