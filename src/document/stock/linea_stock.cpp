// The stock line of a grid's row: the cells the stock update, its input discharge and the stock
// entry read, taken once.

#include "document/stock/linea_stock.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"

LineaStock LineaStockDeGrilla(const GrillaFlex &g, int fila)
{
    namespace C = ColArticulo;
    const auto cel = [&](int col) { return g.TextMatrix(fila, col); };
    LineaStock l;
    l.fila = fila;
    l.codigo = cel(C::Codigo);
    l.descripcion = cel(C::Descripcion);
    l.cantidad = cel(C::Cantidad);
    l.bultos = cel(C::Bultos);
    l.cantidadEquiv = cel(C::CantidadEquiv);
    l.cantidadConsulta = cel(C::CantidadConsulta);
    l.cantidadKg = cel(C::CantidadKg);
    l.cantidadM3 = cel(C::CantidadM3);
    l.unidad = cel(C::Unidad);
    l.unidadBase = cel(C::UnidadBase);
    l.unidadEquiv = cel(C::UnidadEquiv);
    l.coeficiente = cel(C::Coeficiente);
    l.unidadPrecio = cel(C::UnidadPrecio);
    l.pesable = cel(C::Pesable);
    l.pideTalle = cel(C::PideTalle);
    l.pideSerie = cel(C::PideSerie);
    l.pideLote = cel(C::PideLote);
    l.perecedero = cel(C::Perecedero);
    l.enComodato = cel(C::EnComodato);
    l.cantidadInsumo = cel(C::CantidadInsumo);
    l.insumosPorPorcentaje = cel(C::InsumosPorPorcentaje);
    l.nroLote = cel(C::NroLote);
    l.nroSerie = cel(C::NroSerie);
    l.loteOrigen = cel(C::LoteOrigen);
    l.loteAduana = cel(C::LoteAduana);
    l.controladoPor = cel(C::ControladoPor);
    l.deposito = cel(C::Deposito);
    l.posicion = cel(C::Ancho);
    l.motivoStock = cel(C::MotivoStock);
    l.cpteOrigen = cel(C::CpteOrigen);
    l.idCpteOrigen = cel(C::IdCpteOrigen);
    l.precioUnitario = cel(C::PrecioUnitario);
    l.precioSinIva = cel(C::PrecioSinIVA);
    l.importeUnidad = cel(C::ImporteUnidad);
    l.costo = cel(C::Costo);
    l.impuestos = cel(C::Impuestos);
    l.itc = cel(C::ITC);
    l.porcDto = cel(C::PorcDto);
    l.tasaIva = cel(C::TasaIVA);
    l.tasaIvaRecargo = cel(C::TasaIVARecargo);
    l.exento = cel(C::Exento);
    l.idInsert = cel(83);
    l.idCompulsa = cel(84);
    l.oferta = cel(88);
    return l;
}

QList<LineaStock> LineasStockDeGrilla(const GrillaFlex &g)
{
    QList<LineaStock> lineas;
    lineas.reserve(qMax(0, g.Rows() - 1));
    for (int fila = 1; fila < g.Rows(); ++fila)
        lineas.append(LineaStockDeGrilla(g, fila));
    return lineas;
}
