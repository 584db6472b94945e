// The origin document of a save: finalised, or its stock rows reviewed for transport.

#include "sales/escritura/origen_cpte.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/configuracion.h"

namespace Ventas {

namespace {

using AyudasVentas::igualRecortado;

} // namespace

// Adds to the save's script the updates that a new document causes on its origin; they take effect
// only when the script is run. SentenciasDelOrigen picks finalizaCpte by the pair of types and
// actualizaStockTransporte by a flag, while finalizaRemitoFacturado is called apart and leaves its
// decision to SQL. An empty last element of the script is a free slot, and whatever appends a
// statement leaves a new free one behind it.
void finalizaCpte(const QString &SucNroLetra, const QString &TC, ADODB::Guion &ListaDeSentencias)
{
    // A script [A] first grows to [A, free], while [A, free] is used as it is; both end as [A,
    // update, free].
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    ListaDeSentencias.last() = ADODB::Sentencia{
        QStringLiteral("UPDATE V_MV_CPTE SET V_MV_CPTE.FINALIZADA = 1  WHERE V_MV_CPTE.IDCOMPROBANTE = ? AND "
                       "V_MV_CPTE.TC = ?"),
        {Valor(SucNroLetra), Valor(TC.trimmed())}};
    ListaDeSentencias << ADODB::Sentencia{};
}

void actualizaStockTransporte(const QString &SucNroLetra, const QString &TC, const QString &IdComplemento,
                              ADODB::Guion &ListaDeSentencias)
{
    if (SucNroLetra.trimmed().isEmpty())
        return;
    const Moneda complemento = ToziJix2::TextoAImporte(IdComplemento);
    // This appends without filling the free slot, so [A, free] becomes [A, free, update, free] and
    // an empty element may stand in the middle of the script.
    ListaDeSentencias << ADODB::Sentencia{
        QStringLiteral(
            "UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO=?"),
        {Valor(TC), Valor(SucNroLetra), Valor(complemento)}};
    ListaDeSentencias << ADODB::Sentencia{};
}

void finalizaRemitoFacturado(const QString &TC, const QString &SucNroLetra, const QString &AP_TC,
                             const QString &AP_SucNroLetra, ADODB::Guion &ListaDeSentencias)
{
    // Only an "FC" made from an "RM" goes on; other types leave the script unchanged.
    if (!igualRecortado(TC, "FC") || !igualRecortado(AP_TC, "RM") || AP_SucNroLetra.trimmed().isEmpty())
        return;
    const Valor remito(ToziJix2::CodigoTipoComprobante(QStringLiteral("RM")));
    const Valor factura(ToziJix2::CodigoTipoComprobante(TC.trimmed()));
    if (ListaDeSentencias.isEmpty() || !ListaDeSentencias.last().texto.isEmpty())
        ListaDeSentencias << ADODB::Sentencia{};
    // The note closes when no line of it exceeds the quantity billed for its article. With 10 on
    // the note, 6 billed earlier and 4 now, 10 > 10 is false and it closes; with 3 now, 10 > 9
    // holds and it stays pending. This invoice is matched by its own identifier, the earlier ones
    // through MV_APLICACION. The eight values must keep the order of the question marks.
    ListaDeSentencias.last() = ADODB::Sentencia{
        QStringLiteral(
            "UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ? AND NOT EXISTS "
            "(SELECT 1 FROM V_MV_CPTEINSUMOS r WHERE r.TC = ? AND r.IDCOMPROBANTE = ? AND "
            "ISNULL(r.Cantidad, 0) > (SELECT ISNULL(SUM(f.Cantidad), 0) FROM V_MV_CPTEINSUMOS f "
            "WHERE f.TC = ? AND f.IDARTICULO = r.IDARTICULO AND (f.IDCOMPROBANTE = ? OR EXISTS "
            "(SELECT 1 FROM MV_APLICACION a INNER JOIN V_MV_CPTE h ON h.TC = a.TC AND "
            "h.IDCOMPROBANTE = a.IDCOMPROBANTE WHERE a.TCO_ORIGEN = ? AND a.IDCOMPROBANTE_ORIGEN = ? AND "
            "a.TC = f.TC AND a.IDCOMPROBANTE = f.IDCOMPROBANTE AND ISNULL(h.ANULADA, 0) = 0))))"),
        {remito, Valor(AP_SucNroLetra), remito, Valor(AP_SucNroLetra), factura, Valor(SucNroLetra), remito,
         Valor(AP_SucNroLetra)}};
    ListaDeSentencias << ADODB::Sentencia{};
}

void SentenciasDelOrigen(const BanderasLanzamiento &f, const QString &mIdComplementoOrigen,
                         ADODB::Guion &ListaDeSentencias, const QString &TC, const QString &AP_TC,
                         const QString &AP_SucNroLetra)
{
    QString origen = AP_TC.trimmed();
    if (origen.isEmpty())
        origen = QStringLiteral("FC");
    const bool remitoDeRemito = igualRecortado(TC, "RM") && igualRecortado(origen, "RM");
    // An "NC" from an "RM" closes the note, but an "FC" from an "RM" matches no branch here, since
    // billing may be partial and finalizaRemitoFacturado measures it. An "FP" origin closes
    // whatever the new type is.
    if (((igualRecortado(TC, "NC") || igualRecortado(TC, "NCFP")) && igualRecortado(origen, "RM")) ||
        igualRecortado(origen, "FP") ||
        (remitoDeRemito && !igualRecortado(ModGlobal::Cfg(QStringLiteral("RemitoDeRemito")), "SI")))
        finalizaCpte(AP_SucNroLetra, origen, ListaDeSentencias);
    else if (igualRecortado(TC, "PR") && igualRecortado(origen, "NP"))
        finalizaCpte(AP_SucNroLetra, origen, ListaDeSentencias);
    // Independent of the choice above: an origin may be both finalised and have its stock rows
    // reviewed.
    if (f.mRemitoTR)
        actualizaStockTransporte(AP_SucNroLetra, origen, mIdComplementoOrigen, ListaDeSentencias);
}

} // namespace Ventas
