// The currency box of a document form.

#include "document/totales/modglobal_monedas.h"

#include "db/db_dll.h"
#include "startup/carga_configuracion.h"

namespace ModGlobal {

ComboMonedas CargaComboMonedas()
{
    ComboMonedas c;
    c.Visible = ModGlobal::gUsaMultilesMonedas;
    if (!c.Visible)
        return c;
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS  with(nolock)  ORDER BY CODIGO");
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs);
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
        c.Items << rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed().toUpper();
    db.CierraRecordset(rs);
    if (!c.Items.isEmpty())
        c.ListIndex = 0;
    return c;
}

} // namespace ModGlobal
