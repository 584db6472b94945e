/*
 * Works out documents and texts that follow from a sale being saved. Final prices are turned into
 * net ones on a copy, and a companion document is then built from that converted copy, so its
 * lines must not go through the conversion again: a second pass would take the taxes out twice.
 * The carrier lookup stands apart and only reads, through the program's shared connection.
 */
#include "sales/grabacion/documentos_derivados.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/tipos_comprobante.h"

#include <optional>

namespace Ventas {

DocumentoVenta PreciosFinales(DocumentoVenta d, const TasasPreciosFinales &t)
{
    // Empty means no perception rate: prices then stay, but the loop still refreshes each line's
    // stock price and total.
    std::optional<double> p;
    if (t.porcentajeRetIB > Moneda())
        p = t.porcentajeRetIB.aDouble();
    else if (t.porcentajeRetIVA > Moneda())
        p = t.porcentajeRetIVA.aDouble();
    const double PIVA = t.alicuotaIVA;
    const bool sinPercepcion = AyudasVentas::igualRecortado(d.encabezado.tipoBase, "RM") ||
                               AyudasVentas::igualRecortado(d.encabezado.tipoBase, "NP");
    for (LineaArticuloVenta &l : d.articulos) {
        Moneda precio = l.precioUnitario;
        if (p) {
            if (sinPercepcion) {
                precio = Moneda::desdeDouble(precio.aDouble() / (1 + PIVA / 100));
            } else {
                // The final price is net * (1 + p + VAT) + internal taxes * (1 + p), so the taxes,
                // raised by the perception but not by VAT, come off before dividing. With p 3, VAT
                // 21 and taxes 10, 134.30 gives k 10.30, then 124 / 1.24 = 100.
                const Moneda k = Moneda::desdeDouble((1 + *p / 100) * (l.impuestos + l.itc).aDouble());
                precio = Moneda::desdeDouble((precio - k).aDouble() / (1 + *p / 100 + PIVA / 100));
            }
        }
        // The stored price, and the price the stock movements read, are the converted price's.
        l.precioUnitario = precio;
        l.stock.precioUnitario = NumeroStock(precio);
        // Must follow the conversion, since it multiplies the price just stored.
        l.total = precio * l.cantidad;
    }
    return d;
}

std::optional<DocumentoVenta> DocumentoCompanero(const DocumentoVenta &guardado, bool maderera)
{
    using AyudasVentas::igualRecortado;
    const QString codigo = CodigoDeItem(guardado.encabezado.textoTipo);
    if (!igualRecortado(codigo, "FC-R") && !igualRecortado(codigo, "RM-F"))
        return std::nullopt;
    const NumeroVenta &n = guardado.numero;
    const QString clave = n.sucursal.trimmed() + n.numero.trimmed() + n.letra.trimmed();
    DocumentoVenta c = guardado;
    EncabezadoVenta &e = c.encabezado;
    // The flag alone picks the companion's type, whichever of the two codes was saved.
    e.textoTipo = maderera ? ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))
                           : ItemTC(QStringLiteral("Remito"), QStringLiteral("RM"));
    e.tipoBase = maderera ? QStringLiteral("FC") : QStringLiteral("RM");
    e.tipoAplicado = maderera ? QStringLiteral("RM") : QStringLiteral("FC");
    e.observaciones = QStringLiteral("Fac.") + clave;
    // Cut by position, so the branch must be 4 characters and the number 8: "000100000012A" gives
    // "0001", "00000012" and "A".
    c.aplicado = {clave.left(4), clave.mid(4, 8), clave.mid(12, 1)};
    c.aplicadoComoSeEscribio = c.aplicado;
    c.pagos.clear();
    return c;
}

QString TransporteDelRemito(const QString &clave)
{
    DB_Dll &db = gDB_Dll();
    if (!db.gOpenFlag)
        return {};
    QString sql = QStringLiteral("SELECT transporte_nombre, transporte_domicilio FROM V_MV_CPTE WHERE "
                                 "IDCOMPROBANTE = ? AND IDCOMPLEMENTO = 0 AND TC = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(clave), Valor(QStringLiteral("RM  "))});
    QString lugar;
    // A query that left no open recordset gives the same empty text as a note not found.
    if (rs.State() == ADODB::adStateOpen) {
        if (!rs.Eof()) {
            const QString nombre = ToziJix2::ValorNoNulo(rs.Fields(0).Value()).textoNoNulo();
            // An address without a name is dropped.
            if (!nombre.isEmpty())
                lugar = nombre + ToziJix2::ValorNoNulo(rs.Fields(1).Value()).textoNoNulo();
        }
        rs.Close();
    }
    return lugar;
}

} // namespace Ventas
