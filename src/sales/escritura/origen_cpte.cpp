// The origin document of a save: finalised, or its stock rows reviewed for transport.

#include "sales/escritura/origen_cpte.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

namespace Ventas {

namespace {

QString texto(const QString &v)
{
    return DB_Dll::SQLValue(Valor(v));
}

bool es(const QString &codigo, const char *tipo)
{
    return codigo.trimmed().compare(QLatin1String(tipo), Qt::CaseInsensitive) == 0;
}

} // namespace

void finalizaCpte(const QString &SucNroLetra, const QString &TC, QStringList &ListaDeSentencias)
{
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().isEmpty())
        ListaDeSentencias << QString();
    ListaDeSentencias.last() =
        QStringLiteral("UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = ") +
        texto(SucNroLetra) + QStringLiteral(" AND V_MV_CPTE.TC = ") + texto(TC.trimmed());
    ListaDeSentencias << QString();
}

void actualizaStockTransporte(const QString &SucNroLetra, const QString &TC, const QString &IdComplemento,
                              QStringList &ListaDeSentencias)
{
    if (SucNroLetra.trimmed().isEmpty())
        return;
    const Moneda complemento = ToziJix2::TextoAImporte(IdComplemento);
    ListaDeSentencias << QStringLiteral("UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = ") + texto(TC) +
                             QStringLiteral(" AND IDCOMPROBANTE = ") + texto(SucNroLetra) +
                             QStringLiteral(" AND IDCOMPLEMENTO=") + complemento.textoInvariante();
    ListaDeSentencias << QString();
}

void SentenciasDelOrigen(const EstadoVentas &f, const QString &mIdComplementoOrigen,
                         QStringList &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                         const QString &AP_SucNroLetra)
{
    QString origen = AP_TC.trimmed();
    if (origen.isEmpty())
        origen = QStringLiteral("FC");
    const bool remitoDeRemito = es(TC, "RM") && es(origen, "RM");
    if (((es(TC, "NC") || es(TC, "NCFP")) && es(origen, "RM")) || es(origen, "FP") ||
        (remitoDeRemito && !es(ModGlobal::Cfg(QStringLiteral("RemitoDeRemito")), "SI")))
        finalizaCpte(AP_SucNroLetra, origen, ListaDeSentencias);
    else if (es(TC, "PR") && es(origen, "NP"))
        finalizaCpte(AP_SucNroLetra, origen, ListaDeSentencias);
    if (f.mRemitoTR)
        actualizaStockTransporte(AP_SucNroLetra, origen, mIdComplementoOrigen, ListaDeSentencias);
}

} // namespace Ventas
