// The deletes of a changed document's stored rows and of a retired proforma's entry, stock and
// applications.

#include "sales/escritura/eliminacion_cpte.h"

#include "db/db_dll.h"
#include "sales/arranque/ayudas_ventas.h"

namespace Ventas {

namespace {

using AyudasVentas::CRLF;
using AyudasVentas::igualRecortado;
using AyudasVentas::textoSql;

QString porClave(const char *tabla, const QString &TC, const QString &K)
{
    return QStringLiteral("DELETE ") + QLatin1String(tabla) + QStringLiteral(" WHERE TC = ") + textoSql(TC) +
           QStringLiteral(" AND IDCOMPROBANTE = ") + textoSql(K);
}

} // namespace

void SqlEliminaCpte(const EstadoVentas &f, const QString &TC, const QString &IdCargado, QString &SqlTemp)
{
    const QString K = IdCargado.trimmed();
    QString script;
    if (f.mModificacionRemitos || f.mModificacionFacturas) {
        script = porClave("V_MV_RESERVAS", TC, K) + CRLF + porClave("V_MV_STOCK", TC, K) + CRLF +
                 QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ") + textoSql(TC) +
                 QStringLiteral(" AND SUCURSAL = ") + textoSql(K.mid(0, 4)) +
                 QStringLiteral(" AND NUMERO = ") + textoSql(K.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
                 textoSql(K.mid(12, 1));
    }
    script += CRLF;
    for (const char *tabla : {"V_MV_CPTE_OBSERV", "V_MV_CPTETAREAS", "V_MV_CPTEINSUMOS", "V_MV_CPTE"})
        script += porClave(tabla, TC, K) + CRLF;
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

void GeneraScriptFP(ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                    const QString &AP_SucNroLetra)
{
    if (!igualRecortado(AP_TC, "FP") || !igualRecortado(TC, "FC"))
        return;
    const QString &P = AP_SucNroLetra;
    const QList<Valor> clave{Valor(AP_TC.trimmed()), Valor(P.mid(0, 4)), Valor(P.mid(4, 8)),
                             Valor(P.mid(12, 1))};
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE MV_ASIENTOS where TC = ? AND  sucursal = ? AND  numero = ? AND  letra = ?"),
        clave};
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE V_MV_STOCK where TC = ? AND  IDCOMPROBANTE  = ? "),
        {Valor(AP_TC.trimmed()), Valor(P)}};
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral("DELETE MV_APLICACION where TC = ? AND sucursal = ? AND "
                       "numero = ? AND letra = ? AND TCO_ORIGEN <> 'FC'"),
        clave};
}

} // namespace Ventas
