// The stock line of a grid's row: the cells the stock update, its input discharge and the stock
// entry read, each read once into its value.

#include "document/stock/linea_stock.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "util/formato.h"

#include <charconv>
#include <string>

NumeroStock NumeroStock::deTexto(const QString &texto)
{
    NumeroStock n;
    if (texto.isEmpty()) // most cells of a line: 0 read both ways
        return n;
    // A text that is a whole number is read once for both: its amount as TextoAImporte takes it and its
    // value as TextoANumero does (the regional reader's invariant form, when it reads as a double). Any
    // other text takes each reader's own road.
    const std::optional<QString> invariante = Regional::numeroInvariante(texto);
    try {
        n.m_importe = invariante ? Moneda::desdeInvariante(*invariante) : ToziJix2::TextoAImporte(texto);
    } catch (const ErrorVB &e) {
        n.m_falla = std::make_shared<const ErrorVB>(e); // raised again where a row takes the amount
    }
    double valor = 0;
    if (invariante) {
        const std::string s = invariante->toStdString();
        const auto r = std::from_chars(s.data(), s.data() + s.size(), valor);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
            n.m_numero = valor;
            return n;
        }
    }
    n.m_numero = ToziJix2::TextoANumero(texto);
    return n;
}

bool BanderaStock(const QString &celda)
{
    return !celda.isEmpty() && ModGlobal::TextoABooleano(celda.trimmed(), true);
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
    const QString exento = cel(C::Exento);
    l.exento = !exento.isEmpty() && ToziJix2::TextoAEntero(exento) == -1;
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
