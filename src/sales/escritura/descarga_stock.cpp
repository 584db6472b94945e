// Whether a sales document being saved moves stock.

#include "sales/escritura/descarga_stock.h"
#include "sales/comun/ayudas_ventas.h"

#include <initializer_list>

namespace Ventas {

namespace {

using AyudasVentas::unoDe;

} // namespace

// At most one of the three flags can come out True, because the applied types they accept do not
// overlap. A blank AP_SucNroLetra clears them all.
void VerTipoFc(const DocumentoVenta &d, bool &FacturacionRemitos, bool &FacturacionPedidos,
               bool &FacturacionOTS, const QString &AP_SucNroLetra)
{
    const QString t = d.encabezado.tipoAplicado.trimmed();
    const QString b = d.encabezado.tipoBase.trimmed();
    const bool aplicado = !AP_SucNroLetra.trimmed().isEmpty();
    FacturacionRemitos = aplicado && unoDe(t, {"RM", "RMS"}) && unoDe(b, {"FC", "TKFC", "TK", "FP"});
    FacturacionPedidos = aplicado && unoDe(t, {"NP"}) && unoDe(b, {"FC", "TKFC", "FP"});
    FacturacionOTS = aplicado && unoDe(t, {"OT", "OTS"}) && unoDe(b, {"FC", "TKFC", "FP"});
}

void VerSiDescargaStock(const DocumentoVenta &d, const EntornoDescargaStock &e, bool &DescargaStock,
                        bool FacturacionRemitos, bool FacturacionPedidos, bool FacturacionOTS)
{
    if (FacturacionRemitos) {
        DescargaStock = !d.banderas.descargaStockxReparto;
        // Without a delivery run (reparto 0) nothing else would take the discharge, so the
        // document does it in spite of descargaStockxReparto.
        if (d.entrega.reparto == 0 && !DescargaStock)
            DescargaStock = true;
        // The setting can only turn a discharge off: it is read only while DescargaStock is still
        // True.
        if (DescargaStock)
            DescargaStock = !AjusteSi(e.cfg, QStringLiteral("DescargaStockRemitos"));
        if (d.entrega.repartoPorRemito)
            DescargaStock = false;
    }
    if (FacturacionPedidos)
        DescargaStock = true;
    if (FacturacionOTS)
        DescargaStock = false;
    // Placed after the invoicing cases so that it overrides them: work orders have just set False,
    // and a loan return makes it True again. Only the type text below can still undo that.
    if (d.banderas.devolucionEnComodato)
        DescargaStock = true;
    if (d.encabezado.textoTipo.contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive))
        DescargaStock = false;
}

} // namespace Ventas
