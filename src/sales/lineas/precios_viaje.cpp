/*
 * Copies purchase prices onto the article lines of a document made for a trip. The trip's key
 * leads to its linked purchase documents, and the first one by ID is the source for the whole
 * grid. Each row is then looked up there by article, its cells are written, and the line is
 * totalled and validated in that order. A trip with no linked purchase, or an article absent from
 * it, changes nothing.
 */
#include "sales/lineas/precios_viaje.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "util/formato.h"

namespace Ventas {

namespace {

namespace C = ColArticulo;

// A money column of the purchase line, a null as 0.
Moneda importeDeViaje(ADODB::Recordset &rs, const char *columna)
{
    const Valor v = rs.Fields(QLatin1String(columna)).Value();
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

} // namespace

void PreciosCompraViaje(EntornoPreciosViaje &e)
{
    // The key is cut by position into 4, 8 and 1 characters: "000100000120X" gives branch 0001,
    // number 00000120 and letter X.
    const QString t = e.reparto;
    QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC='VJ' AND SUCURSAL=? AND NUMERO=? AND "
                                 "LETRA=? AND (TCO_ORIGEN='RMC' OR TCO_ORIGEN='FCC') ORDER BY ID");
    ADODB::Recordset enlaces;
    gDB_Dll().AbrirRecordsetConParametros(sql, enlaces,
                                          {Valor(t.mid(0, 4)), Valor(t.mid(4, 8)), Valor(t.mid(12, 1))});
    if (enlaces.Eof()) {
        gDB_Dll().CierraRecordset(enlaces);
        return;
    }
    // Only the first purchase document prices every line.
    const QString tcOrigen =
        ToziJix2::ValorNoNulo(enlaces.Fields(QStringLiteral("Tco_Origen")).Value()).texto();
    const QString idOrigen =
        ToziJix2::ValorNoNulo(enlaces.Fields(QStringLiteral("IDCOMPROBANTE_ORIGEN")).Value()).texto();
    gDB_Dll().CierraRecordset(enlaces);

    GrillaFlex &g = e.MSFlexGrid2;
    for (int i = 1; i < g.Rows(); ++i) {
        // The grid's code is brought to the fixed article width before it is compared with the
        // purchase line.
        const QString articulo =
            ToziJix2::CodigoFormateado(g.TextMatrix(i, C::Codigo), ToziJix2::AnchoCodigoArticulo);
        QString sqlLinea =
            QStringLiteral("SELECT * FROM C_MV_CPTEINSUMOS WHERE TC=? AND IDCOMPROBANTE=? AND IDARTICULO=?");
        ADODB::Recordset linea;
        gDB_Dll().AbrirRecordsetConParametros(sqlLinea, linea,
                                              {Valor(tcOrigen), Valor(idOrigen), Valor(articulo)});
        if (linea.Eof()) {
            gDB_Dll().CierraRecordset(linea);
            continue;
        }
        // The amounts are taken out before the recordset is closed.
        const Moneda importe = importeDeViaje(linea, "Importe");
        const Moneda impuestos = importeDeViaje(linea, "Impuestos");
        const Moneda itc = importeDeViaje(linea, "iTc");
        gDB_Dll().CierraRecordset(linea);

        g.setRow(i);
        g.setTextMatrix(i, C::PrecioUnitario, importe.texto());
        // The price is read back from the cell, so the calculation starts from the text the grid
        // now holds.
        const Moneda precio = ToziJix2::TextoAImporte(g.TextMatrix(i, C::PrecioUnitario));
        QString letra = ast::LetraComprobante(e.condIvaEmpresa, e.condIvaCliente.trimmed());
        const bool exento = ModGlobal::TextoABooleano(g.TextMatrix(i, C::Exento));
        const Moneda sinIva = e.totales.ImporteSinIvaSegunLetra(
            precio, letra, exento, e.insumosExentos, ToziJix2::TextoANumero(g.TextMatrix(i, C::TasaIVA)));
        g.setTextMatrix(i, C::PrecioSinIVA, sinIva.texto());
        g.setTextMatrix(i, C::Impuestos, impuestos.texto());
        g.setTextMatrix(i, C::ITC, itc.texto());
        // Totalling receives the grid and the row but no amounts, so the price and tax cells have
        // to be written before it.
        e.totales.TotalizaLineaArticulos(g, i, letra, articulo, false, false, e.insumosExentos, true, e.tc,
                                         e.mRobaIvaProforma);
        // The validation runs last, on a line already priced and totalled, with the grid's current
        // row set to it.
        if (e.ValidaPrecio)
            e.ValidaPrecio(i, g.TextMatrix(i, C::PrecioUnitario));
    }
}

} // namespace Ventas
