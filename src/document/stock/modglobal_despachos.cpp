#include "document/stock/modglobal_despachos.h"

#include "db/db_dll.h"

namespace ModGlobal {

void ObtieneDespachoLote(const QString &NroLote, QString &ControladoPor, QString &Origen)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(" select * from stk_despachos where ltrim(rtrim(NroLote)) = ") +
                  DB_Dll::SQLValue(Valor(NroLote.trimmed()));
    db.AbrirRecordset(sql, rs);
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const auto texto = [&rs](const char *campo) {
            return rs.Fields(QString::fromLatin1(campo)).Value().textoNoNulo().trimmed();
        };
        const QString controlado = texto("ControladoPor");
        if (!controlado.isEmpty())
            ControladoPor = controlado;
        if (!texto("Descripcion").isEmpty())
            Origen = texto("IdOrigen");
    }
    if (rs.State() == ADODB::adStateOpen)
        rs.Close();
}

} // namespace ModGlobal
