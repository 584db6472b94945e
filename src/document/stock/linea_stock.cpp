// The stock line of a grid's row: the cells the stock update, its input discharge and the stock
// entry read, each read once into its value.

#include "document/stock/linea_stock.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "util/formato.h"

NumeroStock NumeroStock::deTexto(const QString &texto)
{
    NumeroStock n;
    n.m_numero = ToziJix2::TextoANumero(texto);
    try {
        n.m_importe = ToziJix2::TextoAImporte(texto);
    } catch (const ErrorVB &e) {
        n.m_falla = e; // raised again where a row takes the amount
    }
    return n;
}

bool BanderaStock(const QString &celda)
{
    return ModGlobal::TextoABooleano(celda.trimmed(), true);
}

LineaStock LineaStockDeGrilla(const GrillaFlex &g, int fila)
{
    namespace C = ColArticulo;
    const auto cel = [&](int col) { return g.TextMatrix(fila, col); };
    const auto numero = [&](int col) { return NumeroStock::deTexto(cel(col)); };
    const auto codigo = [&](int col) { return cel(col).trimmed(); };
    LineaStock l;
    l.fila = fila;
    l.codigo = cel(C::Codigo);
    l.descripcion = cel(C::Descripcion);
    l.cantidad = numero(C::Cantidad);
    l.bultos = numero(C::Bultos);
    l.cantidadEquiv = numero(C::CantidadEquiv);
    l.cantidadConsulta = numero(C::CantidadConsulta);
    l.cantidadKg = numero(C::CantidadKg);
    l.cantidadM3 = numero(C::CantidadM3);
    l.unidad = codigo(C::Unidad);
    l.unidadBase = codigo(C::UnidadBase);
    l.unidadEquiv = codigo(C::UnidadEquiv);
    l.unidadPrecio = codigo(C::UnidadPrecio);
    if (!cel(C::Coeficiente).trimmed().isEmpty())
        l.coeficiente = numero(C::Coeficiente);
    l.pesable = BanderaStock(cel(C::Pesable));
    l.pideTalle = BanderaStock(cel(C::PideTalle));
    l.pideSerie = BanderaStock(cel(C::PideSerie));
    l.pideLote = BanderaStock(cel(C::PideLote));
    l.perecedero = BanderaStock(cel(C::Perecedero));
    l.insumoProduccion = cel(C::CantidadInsumo).trimmed() == u"-1";
    l.insumosPorPorcentaje = BanderaStock(cel(C::InsumosPorPorcentaje));
    l.enComodato = numero(C::EnComodato);
    l.nroLote = cel(C::NroLote);
    l.nroSerie = cel(C::NroSerie);
    l.loteOrigen = codigo(C::LoteOrigen);
    l.loteAduana = codigo(C::LoteAduana);
    l.controladoPor = codigo(C::ControladoPor);
    l.deposito = codigo(C::Deposito);
    l.posicion = codigo(C::Ancho);
    l.motivoStock = codigo(C::MotivoStock);
    const QString origen = cel(C::CpteOrigen);
    l.tipoOrigen = origen.left(4).trimmed();
    l.comprobanteOrigen = origen.mid(4, 13).trimmed();
    l.idCpteOrigen = numero(C::IdCpteOrigen);
    l.precioUnitario = numero(C::PrecioUnitario);
    l.precioSinIva = numero(C::PrecioSinIVA);
    l.importeUnidad = numero(C::ImporteUnidad);
    l.costo = numero(C::Costo);
    l.impuestos = numero(C::Impuestos);
    l.itc = numero(C::ITC);
    l.porcDto = numero(C::PorcDto);
    l.tasaIva = numero(C::TasaIVA);
    l.tasaIvaRecargo = numero(C::TasaIVARecargo);
    l.exento = ToziJix2::TextoAEntero(cel(C::Exento)) == -1;
    l.idInsert = numero(83);
    l.idCompulsa = numero(84);
    l.oferta = numero(88);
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
