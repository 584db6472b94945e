/*
 * Looks up an active e-mail template with one parameterised query and copies the first row into a
 * PlantillaEmail, or answers nullopt when no row matches.
 */
#include "messaging/mail/plantilla_email.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"

namespace Mensajeria {

std::optional<PlantillaEmail> LeePlantillaEmail(const QString &TC)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT * FROM V_MA_EMAIL WHERE CodigoActivador LIKE ?") +
                  DB_Dll::EscapeLike + QStringLiteral(" AND baja = 0 ORDER BY id");
    // The type is searched as a substring: "FC" is bound as %FC% and also finds a row whose only
    // code is "FCC".
    db.AbrirRecordsetConParametros(sql, rs, {Valor(u'%' + DB_Dll::TextoParaLike(TC) + u'%')});
    if (rs.Eof())
        return std::nullopt;
    PlantillaEmail p;
    const Valor sin = rs.Fields(QStringLiteral("SinConfirmacion")).Value();
    p.SinConfirmacion = !sin.esNull() && sin.CBool();
    p.De = rs.Fields(QStringLiteral("De")).Value().textoNoNulo();
    p.Para = rs.Fields(QStringLiteral("Para")).Value().textoNoNulo();
    p.Asunto = rs.Fields(QStringLiteral("Asunto")).Value().textoNoNulo();
    p.Mensaje = rs.Fields(QStringLiteral("Mensaje")).Value().textoNoNulo();
    return p;
}

} // namespace Mensajeria
