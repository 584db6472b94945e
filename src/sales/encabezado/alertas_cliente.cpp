#include "sales/encabezado/alertas_cliente.h"

#include "db/db_dll.h"
#include "platform/ui/dialogos.h"

namespace Tooltip {

void MuestraAlertasCliente(const QString &Cuenta)
{
    DB_Dll &db = gDB_Dll();
    QString sql =
        QStringLiteral("SELECT * FROM MV_ALERTA  with(nolock)  WHERE CUENTA = ? AND ACTIVO = 1 ORDER BY ID");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(Cuenta)});
    QString texto;
    for (; !rs.Eof(); rs.MoveNext())
        texto += QStringLiteral("\r\n") + rs.Fields(QStringLiteral("Mensaje")).Value().textoNoNulo();
    // Only blanks count as empty: an active alert without text still gives the box (its line empty).
    if (!QString(texto).remove(u' ').isEmpty())
        Dialogos::MsgBox(QStringLiteral("El cliente tiene alertas : ") + texto, vbInformation,
                         QStringLiteral("Aviso"));
    db.CierraRecordset(rs);
}

} // namespace Tooltip
