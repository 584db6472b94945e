// Module ast: whether a document already has accounting entry lines, and the reference of its entry.

#include "document/contabilidad/lectura_asiento_stock.h"
#include "document/numeracion/ast.h"
#include "document/servicios/clscmncptes_interno.h"

#include "util/soporte.h"

namespace ast {

bool ExisteAsientoComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                              const QString &Letra, QString &Referencia, const QString &Cuenta,
                              bool SinBloqueo, DB_Dll &db)
{
    if (TC.trimmed().compare(u"OC", Qt::CaseInsensitive) == 0)
        return false;
    // Only the entry's month and number are read from its lines.
    QString sql = SinBloqueo
                      ? QStringLiteral("SELECT Mes_Operativo, [Numero Asiento] FROM MV_ASIENTOS  "
                                       "with(nolock)  WHERE TC = ")
                      : QStringLiteral("SELECT Mes_Operativo, [Numero Asiento] FROM MV_ASIENTOS WHERE TC = ");
    const QString codigo = ToziJix2::CodigoTipoComprobante(TC);
    ADODB::Recordset rs;
    // Every number allocated runs this check: with its values bound, SQLite keeps one compiled
    // statement for all of them.
    QList<Valor> valores{Valor(codigo), Valor(Sucursal), Valor(Numero), Valor(Letra)};
    sql += QStringLiteral("? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");
    if (!Cuenta.isEmpty()) {
        sql += QStringLiteral(" AND CUENTA = ?");
        valores << Valor(Cuenta);
    }
    db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.Eof()) {
        db.CierraRecordset(rs);
        return false;
    }
    Referencia = ReferenciaAsiento(rs.Fields(QStringLiteral("Mes_Operativo")).Value(),
                                   rs.Fields(QStringLiteral("Numero Asiento")).Value());
    db.CierraRecordset(rs);
    return true;
}

} // namespace ast
