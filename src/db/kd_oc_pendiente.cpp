#include "db/kd_oc_pendiente.h"

void KD_OC_PENDIENTE(ADODB::Connection &cn, const QString &IdArticulo, const QString &IdDeposito,
                     ADODB::Recordset &rs)
{
    const QString sql = QStringLiteral(
        "SELECT MIN(i.IdUnidad) AS IdUnidad, "
        "SUM(COALESCE(i.Cantidad, 0) - COALESCE(i.Cantidadpreparada, 0)) AS SUMACANTIDAD, "
        "MIN(i.IdUnidadBase) AS IdUnidadBase, "
        "SUM(CASE WHEN COALESCE(i.Cantidad, 0) = 0 THEN 0 ELSE (i.Cantidad - COALESCE(i.Cantidadpreparada, "
        "0)) "
        "* COALESCE(i.Equiv_UDBase, i.Cantidad) / i.Cantidad END) AS SUMACANTIDADud "
        "FROM C_MV_CPTE c INNER JOIN C_MV_CPTEINSUMOS i ON i.TC = c.TC AND i.IDCOMPROBANTE = c.IDCOMPROBANTE "
        "AND i.CUENTA = c.CUENTA "
        "WHERE c.TC = 'OC' AND COALESCE(c.ANULADA, 0) = 0 AND COALESCE(c.FINALIZADO, 0) = 0 "
        "AND i.IDARTICULO = ? AND i.IdDeposito = ? AND COALESCE(i.Cantidadpreparada, 0) < "
        "COALESCE(i.Cantidad, 0) "
        "GROUP BY i.IDARTICULO");
    rs.Open(sql, cn, QList<Valor>{Valor(IdArticulo), Valor(IdDeposito)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
}
