// The end of an article line of the stored-document loader, in the last row of grid 2: lots and
// serials, the exemption, taxes and the total with internal taxes, the purchase columns, what is
// left to apply, the source key and the timber measures; then, for sales in a timber yard, the price
// unit and the unit amount; the packages, kilograms and cubic metres, the proforma and legal
// exemption marks, the cost of order lines and the recount of the line's quantities; last, for sales
// in a timber yard, the merge of the line into an earlier equal line.
//
// The line is finished on its own row before it is merged, and the merge also adds the totals and
// quantities in packages, cubic metres and kilograms of the two rows: a merged line keeps what it
// brought. Two equal lines whose quantities add up to 0 are not merged (their mean has no meaning).

#include "document/cargador/clscmncptes_carga.h"

#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/stock/stock.h"
#include "platform/estado_global.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <optional>

namespace ClsCmnCptesInterno {

namespace {

constexpr ColorVB Blanco = ColorRGB(255, 255, 255);

} // namespace

bool medidasDeLinea(GrillaFlex &g, ADODB::Recordset &rs)
{
    const int fila = g.Rows() - 1;
    const auto celda = [&](int col, const QString &texto) { g.setTextMatrix(fila, col, texto); };
    const auto recortado = [&](const char *campo) {
        return textoCampo(rs, QString::fromLatin1(campo)).trimmed();
    };
    // The colour of a cell's text, the cell first made the current one (column, then row).
    const auto blanco = [&](int col) {
        g.setCol(col);
        g.setRow(fila);
        g.setCellForeColor(Blanco);
    };
    QString pide =
        gDB_Dll()
            .DatosTabla(QStringLiteral("V_MA_ARTICULOS"), textoCampo(rs, QStringLiteral("IdArticulo")),
                        QStringLiteral("PIDEMEDIDAS"), QStringLiteral("IDARTICULO"), Valor(8), QString(),
                        true, false)
            .textoNoNulo()
            .trimmed();
    if (pide.isEmpty())
        pide = QStringLiteral("FALSO");
    const bool conMedidas = ModGlobal::TextoABooleano(pide, true);
    celda(ColArticulo::PideMedidas, conMedidas ? QStringLiteral("1") : QStringLiteral("0"));
    if (conMedidas) {
        celda(ColArticulo::Espesor, recortado("Espesor"));
        celda(ColArticulo::Ancho, recortado("Ancho"));
        celda(ColArticulo::UnidadCargada, recortado("IdUnidad"));
        if (g.TextMatrix(fila, ColArticulo::Unidad)
                .compare(ModGlobal::gMadTiras.trimmed(), Qt::CaseInsensitive) == 0)
            celda(ColArticulo::Largo, recortado("Equiv_UDBase"));
        else
            blanco(ColArticulo::Largo);
    } else {
        blanco(ColArticulo::Espesor);
        blanco(ColArticulo::Ancho);
        blanco(ColArticulo::Largo);
    }
    return conMedidas;
}

namespace {

Moneda importe(const QString &texto)
{
    return ToziJix2::TextoAImporte(texto);
}

using Textos::igualesRecortados;

class FinLinea {
public:
    FinLinea(CargaComprobante &carga, GrillaFlex &grilla, bool entregadoMostrador)
        : c(carga), a(carga.a), t(carga.t), g(grilla), rs(*carga.insumos), cab(*carga.cabecera),
          entregado(entregadoMostrador)
    {
    }

    void terminar()
    {
        lotesEImpuestos();
        if (!t.ok())
            return;
        const bool maderera = !c.tipoCompras && ModGlobal::gMaderera;
        if (maderera) {
            medidas();
            // 13. Price unit.
            t.paso([&] { celda(ColArticulo::UnidadPrecio, recortado("Ud_Pr")); });
            // 14. Unit amount in the price unit.
            t.paso([&] {
                if (a.ConvertirMoneda)
                    celda(ColArticulo::ImporteUnidad,
                          GrillaFlex::TextoNumero(numeroCampo(rs, QStringLiteral("Importe_Ud")) *
                                                  numeroCampo(cab, QStringLiteral("Cotizacion")))
                              .trimmed());
                else
                    celda(ColArticulo::ImporteUnidad, recortado("Importe_Ud"));
            });
        }
        if (!t.ok())
            return;
        cantidadesYMarcas();
        // 15. The merge, once the line is complete on its own row.
        if (maderera && t.ok())
            t.paso([&] { unirLineaIgual(); });
    }

private:
    int fila() const { return g.Rows() - 1; }
    void celda(int col, const QString &texto) { g.setTextMatrix(fila(), col, texto); }
    QString celda(int col) const { return g.TextMatrix(fila(), col); }
    QString texto(const char *campo) { return textoCampo(rs, QString::fromLatin1(campo)); }
    QString recortado(const char *campo) { return texto(campo).trimmed(); }
    // The line's "TC" is an order, its base unit the kilogram and its own unit another, the load does
    // not change a document and the conversion into kilograms is not barred.
    bool baseKilos()
    {
        const QString kg = ModGlobal::gUnidadMedidaKG.trimmed();
        return esCodigo(texto("TC"), "NP") &&
               recortado("IdUnidadBase").compare(kg, Qt::CaseInsensitive) == 0 &&
               recortado("IdUnidad").compare(kg, Qt::CaseInsensitive) != 0 && !a.esModificacion &&
               !c.NoConvertirBLaKG;
    }

    // Steps 7 to 11.
    void lotesEImpuestos()
    {
        // 7. Lots and serials; a perishable article bought without a lot takes the lot its stock
        // movement recorded for the document.
        t.paso([&] {
            if (esCodigo(a.TC, "NP"))
                return;
            celda(ColArticulo::NroLote, recortado("Nro_Lote"));
            if (celda(ColArticulo::Perecedero) == u"-1" && c.tipoCompras &&
                celda(ColArticulo::NroLote).trimmed().isEmpty()) {
                DB_Dll &db = gDB_Dll();
                ADODB::Recordset movimiento;
                QString sql =
                    QStringLiteral("SELECT TOP 1 NROLOTE FROM V_MV_STOCK with(nolock)  WHERE idarticulo = ? "
                                   "AND  TC = ? AND IDCOMPROBANTE = ?");
                db.AbrirRecordsetConParametros(
                    sql, movimiento,
                    {Valor(ToziJix2::CodigoFormateado(celda(ColArticulo::Codigo).trimmed(),
                                                      ToziJix2::AnchoCodigoArticulo)),
                     Valor(a.TC), Valor(a.SucNroLetra)});
                QString lote;
                if (movimiento.State() != ADODB::adStateClosed && !movimiento.Bof())
                    lote = ToziJix2::ValorNoNulo(movimiento.Fields(QStringLiteral("NROLOTE")).Value())
                               .textoNoNulo();
                db.CierraRecordset(movimiento);
                celda(ColArticulo::NroLote, lote);
            }
            celda(ColArticulo::NroSerie, recortado("Nro_Serie"));
            celda(ColArticulo::LoteAduana, recortado("ControladoPor"));
            celda(ColArticulo::LoteOrigen, recortado("IdOrigen"));
        });
        // 8. Exemption.
        t.paso([&] {
            const Valor exento = rs.Fields(QStringLiteral("Exento")).Value();
            celda(ColArticulo::Exento, !exento.esNull() && !exento.esEmpty() && exento.CBool()
                                           ? QStringLiteral("-1")
                                           : QStringLiteral("0"));
        });
        // 9. Taxes and totals.
        t.paso([&] {
            if (c.tipoCompras)
                totalesCompra();
            else
                totalesVenta();
        });
        // 10. What is left to apply.
        t.paso([&] {
            if (ProgramasSuite::esProgramaReparto())
                celda(ColArticulo::RestoPorAplicar, GrillaFlex::TextoNumero(c.pendiente).trimmed());
            else
                celda(ColArticulo::RestoPorAplicar,
                      GrillaFlex::TextoNumero(numeroCampo(rs, QStringLiteral("Cantidad")) - c.aplicado)
                          .trimmed());
        });
        // 11. Key of the stored document.
        t.paso([&] { celda(ColArticulo::ClaveOrigen, a.SucNroLetra.trimmed()); });
    }

    // The total with internal taxes: the total plus the quantity times the internal tax and the ITC.
    Moneda totalConImpuestos() const
    {
        const Moneda cantidad = importe(celda(ColArticulo::Cantidad));
        return importe(celda(ColArticulo::Total)) + cantidad * importe(celda(ColArticulo::Impuestos)) +
               cantidad * importe(celda(ColArticulo::ITC));
    }

    void totalesVenta()
    {
        if (entregado)
            celda(ColArticulo::Entregado, texto("EntregadoMOstrador"));
        if (importe(recortado("AlicIVA")) > Moneda())
            celda(ColArticulo::TasaIVA, recortado("AlicIVA"));
        celda(ColArticulo::TotalFinal,
              c.PreciosFinales ? importe(celda(ColArticulo::Total)).texto() : totalConImpuestos().texto());
    }

    void totalesCompra()
    {
        const Valor lista = rs.Fields(QStringLiteral("Precio_Lista")).Value();
        if (!lista.esNull()) {
            if (a.ConvertirMoneda)
                celda(ColArticulo::PrecioLista,
                      GrillaFlex::TextoNumero(numeroCampo(rs, QStringLiteral("Precio_Lista")) *
                                              numeroCampo(cab, QStringLiteral("Cotizacion"))));
            else
                celda(ColArticulo::PrecioLista, texto("Precio_Lista"));
        }
        celda(ColArticulo::TotalFinal, esCodigo(a.TC, "FCC") ? texto("Total") : totalConImpuestos().texto());
        celda(ColArticulo::CodigoArtProveedor, texto("CodigoArtProveedor"));
        const Moneda internos =
            importe(celda(ColArticulo::Cantidad)) * importe(celda(ColArticulo::Impuestos));
        celda(ColArticulo::TotalImpInternos, internos.texto());
        celda(ColArticulo::TotalSinImpInternos, (importe(celda(ColArticulo::TotalFinal)) - internos).texto());
    }

    // Step 12: the article's measures; the cells of measures it does not use are written in white.
    void medidas()
    {
        t.paso([&] { medidasDeLinea(g, rs); });
    }

    // Steps 16 to 22.
    void cantidadesYMarcas()
    {
        // 16. Packages.
        t.paso([&] { celda(ColArticulo::Bultos, baseKilos() ? texto("Equiv_UDBase") : texto("Cant_BL")); });
        // 17. Kilograms and cubic metres.
        t.paso([&] {
            celda(ColArticulo::CantidadKg, texto("CANT_KG"));
            celda(ColArticulo::CantidadM3, texto("CANT_M3"));
        });
        // 18. Proforma articles: exempt, or with the VAT rate their short description carries.
        t.paso([&] {
            if (!esCodigo(a.CpteDestino, "FP") && !esCodigo(a.CpteDestino, "NCFP"))
                return;
            const QString d = c.descripAbrev.trimmed();
            if (d.compare(u"PROFORMA", Qt::CaseInsensitive) == 0)
                celda(ColArticulo::Exento, QStringLiteral("1"));
            else if (d.size() > 8 && d.left(8).compare(u"PROFORMA", Qt::CaseInsensitive) == 0)
                celda(ColArticulo::TasaIVA, d.mid(8));
        });
        // 19. Exempt by law for a customer of VAT condition 3.
        t.paso([&] {
            if (textoCampo(cab, QStringLiteral("CondicionIva")).trimmed() == u"3" &&
                c.procedencia.trimmed().compare(u"EXENTO LEY", Qt::CaseInsensitive) == 0)
                celda(ColArticulo::Exento, QStringLiteral("1"));
        });
        // 20. An order line without cost takes the article's.
        t.paso([&] {
            if (!esCodigo(texto("TC"), "NP") || importe(celda(ColArticulo::Costo)) != Moneda())
                return;
            celda(ColArticulo::Costo, gDB_Dll()
                                          .DatosTabla(QStringLiteral("V_MA_ARTICULOS"), texto("IdArticulo"),
                                                      QStringLiteral("Costo"), QStringLiteral("IdArticulo"),
                                                      Valor(8), QString(), true, false)
                                          .textoNoNulo());
        });
        // 21. The line's quantities in packages, cubic metres and kilograms.
        t.paso([&] {
            g.setRow(fila());
            Stock::CalculaCantidadesBultosM3Kg(g);
        });
        // 22. Packages as stored, when the operator enters them.
        t.paso([&] {
            if (c.PideBultosAPP)
                celda(ColArticulo::Bultos, texto("Cant_BL"));
        });
    }

    // Step 15: the new line goes into the first earlier row of the same article, unit, measures and
    // unit amount; the article "*" never does.
    void unirLineaIgual()
    {
        const int n = fila();
        const auto v = [&](int f, int col) { return g.TextMatrix(f, col); };
        if (v(n, ColArticulo::Codigo).trimmed() == u"*")
            return;
        int i = 1;
        for (; i < n; ++i)
            if (igualesRecortados(v(i, ColArticulo::Codigo), v(n, ColArticulo::Codigo)) &&
                igualesRecortados(v(i, ColArticulo::Unidad), v(n, ColArticulo::Unidad)) &&
                igualesRecortados(v(i, ColArticulo::Espesor), v(n, ColArticulo::Espesor)) &&
                igualesRecortados(v(i, ColArticulo::Ancho), v(n, ColArticulo::Ancho)) &&
                igualesRecortados(v(i, ColArticulo::ImporteUnidad), v(n, ColArticulo::ImporteUnidad)))
                break;
        if (i >= n)
            return;
        const auto num = [&](int f, int col) { return ToziJix2::TextoANumero(v(f, col)); };
        const auto imp = [&](int f, int col) { return importe(v(f, col)); };
        const double cantidades = num(i, ColArticulo::Cantidad) + num(n, ColArticulo::Cantidad);
        const Moneda q = imp(n, ColArticulo::Cantidad) + imp(i, ColArticulo::Cantidad);
        if (cantidades == 0 || q == Moneda())
            return; // no mean of two lines that cancel each other: the line keeps its row
        // The quantity-weighted mean length (or coefficient).
        const double numerador = num(i, ColArticulo::Largo) * num(i, ColArticulo::Cantidad) +
                                 num(n, ColArticulo::Largo) * num(n, ColArticulo::Cantidad);
        const double largo = ToziJix2::TextoANumero(QString::number(numerador, 'g', 15)) / cantidades;
        g.setTextMatrix(i, ColArticulo::Largo, GrillaFlex::TextoNumero(largo));
        g.setTextMatrix(i, ColArticulo::LargoAnterior, imp(i, ColArticulo::Largo).texto());
        // The quantity-weighted unit price, and the sums.
        const Moneda p =
            Moneda::desdeDouble((imp(i, ColArticulo::PrecioUnitario) * imp(i, ColArticulo::Cantidad) +
                                 imp(n, ColArticulo::PrecioUnitario) * imp(n, ColArticulo::Cantidad)) /
                                q);
        const auto sumar = [&](int col) { g.setTextMatrix(i, col, (imp(n, col) + imp(i, col)).texto()); };
        for (int col : {ColArticulo::CantidadEquiv, ColArticulo::Total, ColArticulo::TotalFinal,
                        ColArticulo::CantidadM3, ColArticulo::Bultos, ColArticulo::CantidadKg})
            sumar(col);
        g.setTextMatrix(i, ColArticulo::Cantidad, q.texto());
        g.setTextMatrix(i, ColArticulo::PrecioUnitario, p.texto());
        g.setTextMatrix(i, ColArticulo::PrecioSinIVA, p.texto());
        g.setRows(g.Rows() - 1);
    }

    CargaComprobante &c;
    ClsCmnCptes::ArgumentosCarga &a;
    ModGlobal::Trampa &t;
    GrillaFlex &g;
    ADODB::Recordset &rs;
    ADODB::Recordset &cab;
    bool entregado; // the counter-delivery setting of the document object
};

} // namespace

void finLineaArticuloPredeterminado(ClsCmnCptes &cmn, CargaComprobante &c, GrillaFlex &g)
{
    FinLinea(c, g, cmn.EntregadoMostrador()).terminar();
}

} // namespace ClsCmnCptesInterno
