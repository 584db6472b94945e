// The pending lines of the order note a delivery note was made from: the order note's article lines
// that VT_V_MV_Insumos_NPPendiente still holds (not yet prepared), printed after the delivery note's
// own articles under "Insumos - Materiales Utilizados - Productos (Sin Preparación)", with quantity
// "0" and the ordered quantity in CANTIDAD_ORIGEN.
#include "output/printwork/columnas_insumo.h"
#include "output/printwork/genera_auxiliar.h"

namespace PrintWork {

void GeneracionAuxiliar::GeneraFilasNPPendiente()
{
    const Valor origen = doc.Campo("ComprobanteOrigen");
    if (origen.esNull() || origen.esEmpty())
        return;
    if (Insumo::texto(doc.Campo("TcOrigen")).compare(u"NP", Qt::CaseInsensitive) != 0)
        return;
    const QList<Fila> lineas = LeeFilas(
        QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = ? ORDER BY ID"),
        {Valor(Insumo::texto(origen))});
    if (lineas.isEmpty())
        return;
    // The title goes first: an order note whose lines are all prepared still shows it.
    AgregaTituloSeccion(QStringLiteral("Insumos - Materiales Utilizados - Productos (Sin Preparación)"),
                        LineasSeccion);
    for (const Fila &l : lineas) {
        const QList<Fila> pendiente =
            LeeFilas(QStringLiteral("SELECT TOP 1 TC FROM VT_V_MV_Insumos_NPPendiente WHERE TC = 'NP' AND "
                                    "IDCOMPROBANTE = ? AND IDARTICULO = ?"),
                     {Valor(Insumo::texto(CampoDe(l, "IdComprobante"))),
                      Valor(Insumo::texto(CampoDe(l, "IdArticulo")))});
        if (pendiente.isEmpty())
            continue;
        Columnas columnas;
        if (!Sentencia([&] {
                columnas = {
                    {QStringLiteral("Tipo"), Valor(QStringLiteral("IN"))},
                    {QStringLiteral("Columna1"), Valor(Insumo::texto(CampoDe(l, "IdArticulo")).trimmed())},
                    {QStringLiteral("Columna2"), Valor(Insumo::texto(CampoDe(l, "Descripcion")).trimmed())},
                    {QStringLiteral("Columna3"), Valor(Insumo::texto(CampoDe(l, "IdUnidad")))},
                    {QStringLiteral("Columna4"), Valor(QStringLiteral("0"))},
                    {QStringLiteral("Columna5"), Valor(Insumo::importe(CampoDe(l, "Importe")))},
                    {QStringLiteral("Columna6"), Valor(Insumo::importe(CampoDe(l, "Total")))},
                    {QStringLiteral("Columna7"), Valor(Insumo::importe(CampoDe(l, "Importe_S_IVA")))},
                    {QStringLiteral("Columna8"),
                     Valor(Insumo::listaImpresa(CampoDe(l, "Nro_Lote")).trimmed())},
                    {QStringLiteral("Columna9"), Valor(Insumo::listaImpresa(CampoDe(l, "Nro_Serie")))},
                    {QStringLiteral("Columna10"), Valor(Insumo::texto(CampoDe(l, "PorcDto")))},
                    {QStringLiteral("Columna11"), Valor(Insumo::texto(CampoDe(l, "Impuestos")))},
                    {QStringLiteral("Columna12"),
                     Valor(Insumo::numeroConPunto(Insumo::numero(CampoDe(l, "ControladoPor"))))},
                    {QStringLiteral("Columna13"), Valor(Insumo::texto(CampoDe(l, "CantidadUd")))},
                    {QStringLiteral("Columna14"), Valor(Insumo::texto(CampoDe(l, "IdUnidadBase")))},
                    {QStringLiteral("Columna15"), Valor(Insumo::texto(CampoDe(l, "Equiv_UDBase")))},
                    {QStringLiteral("CANTIDAD_ORIGEN"), Valor(Insumo::numero(CampoDe(l, "Cantidad")))},
                };
            }))
            continue;
        InsertaFila(columnas);
    }
}

} // namespace PrintWork
