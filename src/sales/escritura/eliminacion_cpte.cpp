// The deletes of a changed document's stored rows and of a retired proforma's entry, stock and
// applications.

#include "sales/escritura/eliminacion_cpte.h"

#include "db/db_dll.h"

namespace Ventas {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString texto(const QString &v)
{
    return DB_Dll::SQLValue(Valor(v));
}

bool es(const QString &codigo, const char *tipo)
{
    return codigo.trimmed().compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0;
}

QString porClave(const char *tabla, const QString &TC, const QString &K)
{
    return QStringLiteral("DELETE ") + QLatin1String(tabla) + QStringLiteral(" WHERE TC = ") + texto(TC) +
           QStringLiteral(" AND IDCOMPROBANTE = ") + texto(K);
}

} // namespace

void SqlEliminaCpte(const EstadoVentas &f, const QString &TC, const QString &IdCargado, QString &SqlTemp)
{
    const QString K = IdCargado.trimmed();
    QString script;
    if (f.mModificacionRemitos || f.mModificacionFacturas) {
        script = porClave("V_MV_RESERVAS", TC, K) + CrLf + porClave("V_MV_STOCK", TC, K) + CrLf +
                 QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ") + texto(TC) +
                 QStringLiteral(" AND SUCURSAL = ") + texto(K.mid(0, 4)) + QStringLiteral(" AND NUMERO = ") +
                 texto(K.mid(4, 8)) + QStringLiteral(" AND LETRA = ") + texto(K.mid(12, 1));
    }
    script += CrLf;
    for (const char *tabla : {"V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS", "V_MV_CPTE"})
        script += porClave(tabla, TC, K) + CrLf;
    SqlTemp = script + SqlTemp;
}

void EliminaCpteModificado(const EstadoVentas &f, const QString &TC, const QString &IdCargado,
                           QString &SqlTemp)
{
    if (f.mModificacionRemitos || f.mModificacionFacturas)
        SqlEliminaCpte(f, TC, IdCargado, SqlTemp);
    if (f.mModificacionPedidos)
        SqlEliminaCpte(f, TC, IdCargado, SqlTemp);
    if (f.mModificacionRecepcion)
        SqlEliminaCpte(f, TC, IdCargado, SqlTemp);
}

void GeneraScriptFP(QStringList &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                    const QString &AP_SucNroLetra)
{
    if (!es(AP_TC, "FP") || !es(TC, "FC"))
        return;
    const QString &P = AP_SucNroLetra;
    const QString tipo = texto(AP_TC.trimmed());
    const QString sucursal = texto(P.mid(0, 4)), numero = texto(P.mid(4, 8)), letra = texto(P.mid(12, 1));
    ListaDeSentencias << QStringLiteral("DELETE MV_ASIENTOS where TC = ") + tipo +
                             QStringLiteral(" AND  sucursal = ") + sucursal +
                             QStringLiteral(" AND  numero = ") + numero + QStringLiteral(" AND  letra = ") +
                             letra;
    ListaDeSentencias << QStringLiteral("DELETE V_MV_STOCK where TC = ") + tipo +
                             QStringLiteral(" AND  IDCOMPROBANTE  = ") + texto(P) + u' ';
    ListaDeSentencias << QStringLiteral("DELETE MV_APLICACION where TC = ") + tipo +
                             QStringLiteral(" AND sucursal = ") + sucursal +
                             QStringLiteral(" AND numero = ") + numero + QStringLiteral(" AND letra = ") +
                             letra + QStringLiteral(" AND TCO_ORIGEN <> 'FC'");
}

} // namespace Ventas
