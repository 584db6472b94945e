// The company's tax agent roles in the current business unit.

#include "document/totales/modglobal_agentes.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

namespace {

bool esSiRecortado(const QString &texto)
{
    return texto.trimmed().compare(u"SI", Qt::CaseInsensitive) == 0;
}

struct ClavesDeUnidad {
    bool hayFilas = false;     // some unit has its key at "SI"
    bool laDeLaUnidad = false; // the current unit's key is among them
};

// The rows of the per-unit keys that begin with `prefijo` and hold "SI", and whether the current
// business unit's own key is one of them.
ClavesDeUnidad clavesDeUnidad(const QString &prefijo)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE ?") + DB_Dll::EscapeLike +
                  QStringLiteral(" AND VALOR='SI'");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(DB_Dll::TextoParaLike(prefijo) + u'%')});
    ClavesDeUnidad r;
    const QString propia = prefijo + ModGlobal::gUnidadNegocio.trimmed();
    while (!rs.Eof()) {
        r.hayFilas = true;
        const QString clave =
            ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Clave")).Value()).texto().trimmed();
        const QString valor = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Valor")).Value()).texto();
        if (clave.compare(propia, Qt::CaseInsensitive) == 0 && esSiRecortado(valor)) {
            r.laDeLaUnidad = true;
            break;
        }
        rs.MoveNext();
    }
    db.CierraRecordset(rs);
    return r;
}

} // namespace

namespace ModGlobal {

bool EsAgenteRetPerc()
{
    if (!esSiRecortado(Cfg(QStringLiteral("AGENTEDERETENCION"))))
        return false;
    const ClavesDeUnidad c = clavesDeUnidad(QStringLiteral("AGENTE_RETPERC_UN_"));
    return !c.hayFilas || c.laDeLaUnidad;
}

bool EsAgenteRetGanancias()
{
    const bool general = esSiRecortado(Cfg(QStringLiteral("AGENTEDERETENCIONGAN")));
    const ClavesDeUnidad c = clavesDeUnidad(QStringLiteral("AGENTE_RETGAN_UN_"));
    if (c.laDeLaUnidad)
        return true;
    return general && !c.hayFilas;
}

bool ValidaCantidadAlicuotas(const GrillaFlex &MSFlexGrid2, QString &detalle)
{
    detalle = QStringLiteral("El comprobante no puede tener más de 3 alicuotas. Corrijalo para continuar.");
    QStringList vistas;
    for (int fila = 1; fila < MSFlexGrid2.Rows(); ++fila) {
        const QString tasa = MSFlexGrid2.TextMatrix(fila, ColArticulo::TasaIVA).trimmed();
        detalle += QStringLiteral("\r\nArticulo : ") +
                   MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed() +
                   QStringLiteral(" - Alicuota : ") + tasa;
        if (tasa.isEmpty() || ToziJix2::TextoANumero(tasa) == 0)
            continue;
        // Each rate is one entry of its own: "5" is not seen because "10.5" was.
        if (!vistas.contains(tasa, Qt::CaseInsensitive))
            vistas.append(tasa);
    }
    return vistas.size() < 4;
}

} // namespace ModGlobal
