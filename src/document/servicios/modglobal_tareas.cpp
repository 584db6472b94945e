// The task price rule, read from the task master.
#include "document/servicios/modglobal_tareas.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "util/errores.h"

namespace ModGlobal {

bool PuedeModificarImporte(const QString &Tarea)
{
    DB_Dll &db = gDB_Dll();
    Trampa t(QStringLiteral("PuedeModificarImporte"));
    ADODB::Recordset rs;
    bool puede = false;
    t.paso([&] {
        // The key is bound in its stored form, so "12" and " 12 " look for the same task.
        const QString codigo = ToziJix2::CodigoFormateado(Tarea.trimmed(), ToziJix2::AnchoCodigo);
        QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS  with(nolock)  WHERE IDTAREA = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    });
    // Separate from the opening, so a Retry here reads the field again without running the query
    // again.
    t.paso([&] {
        if (!rs.Eof())
            puede = rs.Fields(QStringLiteral("modificavalor")).Value().CBool();
    });
    // puede is already settled, so a failure to close does not change the answer.
    t.paso([&] { db.CierraRecordset(rs); });
    return puede;
}

} // namespace ModGlobal
