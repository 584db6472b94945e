/*
 * Turns the sales of a period into document lines and derives a commission row from the document's
 * totals. The typed filters become a SeleccionVadoza, ArticulosVendidos runs it as one grouped
 * query, and the load enters the resulting rows one by one through the line editors. It reaches
 * the commission through a hook of its environment, not by a direct call. Conditions and bound
 * values travel in separate lists that must keep the same order from the filters to the query. The
 * commission step totals the document before and after it writes its row.
 */
#include "sales/lineas/cuenta_orden.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/lineas_totales_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"

#include <algorithm>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace Ventas {

namespace {

namespace A = ColArticulo;
namespace O = ColOtroConcepto;
using AyudasVentas::textoCampo;

const QString TituloCargaCuentayOrden = QStringLiteral("Cargando Artículos");

// A list filter: the column without its leading blanks among the elements, each a bound value.
void filtroListaCuentaOrden(SeleccionVadoza &s, const char *columna, const QString &lista)
{
    // Markers and values grow together, so "12,15" gives IN (?,?) with 12 and 15 bound in that
    // order. Elements are bound as they stand: in "12, 15" the second is " 15", which equals no
    // column value stripped of its leading blanks, so the list has to come without blanks after
    // the commas.
    const QStringList elementos = lista.split(u',');
    QStringList marcas;
    for (const QString &e : elementos) {
        marcas << QStringLiteral("?");
        s.valores << Valor(e);
    }
    s.condiciones += QStringLiteral(" AND LTRIM(V_MA_ARTICULOS.") + QLatin1String(columna) +
                     QStringLiteral(") IN (") + marcas.join(u',') + u')';
}

// The amount of a value read: a null is 0, a number keeps four decimals.
Moneda importeCuentaOrden(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return Moneda();
    return v.esTexto() ? ToziJix2::TextoAImporte(v.texto().trimmed()) : v.CCur();
}

Moneda absolutoCuentaOrden(Moneda m)
{
    return m < Moneda() ? -m : m;
}

// Totals the three grids as they stand into e.totales, asking for no totals form. The hook, when
// set, and the engine's own Totalizar work from the same values gathered in l.
void totalizarComision(EntornoComision &e)
{
    EstadoVentas &f = e.f;
    LlamadaTotalizar l;
    l.MSFlexGrid1 = &e.area.MSFlexGrid1;
    l.MSFlexGrid2 = &e.area.MSFlexGrid2;
    l.MSFlexGrid3 = &e.area.MSFlexGrid3;
    l.CondIVACliente = textoCampo(f, "CONDICIONIVA").trimmed();
    l.Letra = ast::LetraComprobante(e.CondIvaEmpresa, l.CondIVACliente);
    l.ExIvaServicios = f.ChkServiciosExentos != 0;
    l.ExIvaArticulos = f.ChkInsumosExentos != 0;
    l.ExIvaOtros = f.ChkOtrosExentos != 0;
    l.MuestraFormTotales = false;
    l.Proveedor = QStringLiteral("NOENVIADO");
    l.SoloTotalizar = true;
    l.IDPercIB = textoCampo(f, "RETIBR_IdRetencion");
    l.IdPercIVA = textoCampo(f, "RETIVA_IdRetencion");
    if (e.Totalizar)
        e.Totalizar(e.totales, l);
    else
        e.totales.Totalizar(LineasTotalesDeGrillas(l.MSFlexGrid1, l.MSFlexGrid2, l.MSFlexGrid3),
                            l.CondIVACliente, l.Letra, l.ExIvaServicios, l.ExIvaArticulos, l.ExIvaOtros,
                            l.MuestraFormTotales, l.Proveedor, l.CondicionCpra, l.SoloTotalizar, l.IDPercIB,
                            l.IdPercIVA, l.Totalmanual, l.TcCtrol, l.Sucursal, l.TotalizaTarjeta);
}

} // namespace

std::optional<SeleccionVadoza> SeleccionCuentayOrden(const FiltrosCuentayOrden &f)
{
    const std::optional<QDateTime> desde = Regional::leerFecha(f.FDesde.trimmed());
    const std::optional<QDateTime> hasta = Regional::leerFecha(f.FHasta.trimmed());
    if (!desde || !hasta || !desde->isValid() || !hasta->isValid())
        return std::nullopt;
    // With 3 and 5 February typed, the bounds are 3 February 00:00, included, and 6 February
    // 00:00, excluded.
    SeleccionVadoza s;
    // The last day counts whole, whatever time a row carries.
    s.periodo << Valor(QDateTime(desde->date(), QTime(0, 0)))
              << Valor(QDateTime(hasta->date().addDays(1), QTime(0, 0)));
    // This fixed part is always present, which lets the filters below start with " AND ".
    s.condiciones = QStringLiteral("V_MA_ARTICULOS.SUSPENDIDO = 0 AND V_MA_ARTICULOS.SUSPENDIDOV = 0");
    if (!f.Rubros.isEmpty())
        filtroListaCuentaOrden(s, "IDRUBRO", f.Rubros);
    if (!f.UNegocio.trimmed().isEmpty())
        filtroListaCuentaOrden(s, "UNEGOCIO", f.UNegocio);
    if (!f.Familia.trimmed().isEmpty())
        filtroListaCuentaOrden(s, "IDFAMILIA", f.Familia);
    if (!f.Proveedor.trimmed().isEmpty()) {
        s.condiciones += QStringLiteral(" AND V_MA_ARTICULOS.CUENTAPROVEEDOR = ?");
        s.valores << Valor(f.Proveedor);
    }
    return s;
}

QList<ArticuloVendido> ArticulosVendidos(const SeleccionVadoza &w)
{
    // One row per article of the selection sold in the period, in code order. A return counts by its
    // size in the average price. The codes compare without regard to case, which costs per row when
    // the rows are grouped on them, so each engine gets the form it groups cheaply:
    // - SQLite walks the articles by their key and meets each one's rows of the period through the
    //   index on article and date, already in the order of the grouping;
    // - PostgreSQL, which may plan the statement once for any period and then sorts the period's rows
    //   on the grouping, sums them first by the code as stored (a plain text), then sums those few
    //   rows again by the article, so codes differing only in case or trailing blanks make one line.
    DB_Dll &db = gDB_Dll();
    const QString sumas = QStringLiteral("SUM(ABS(%1ValorVenta)) AS ValorAbsoluto, SUM(ABS(%1Consumo)) AS "
                                         "ConsumoAbsoluto");
    // Both forms return code, consumption, absolute value and absolute consumption in this order,
    // and both put the two period markers before the filter conditions. The binding and the
    // reading below rely on it.
    QString sql =
        db.gCnn().motor() == SqlDialecto::Motor::SQLite
            ? QStringLiteral("SELECT V_MA_ARTICULOS.IDARTICULO, SUM(v.Consumo) AS Consumo, ") +
                  sumas.arg(QStringLiteral("v.")) +
                  QStringLiteral(" FROM V_MA_ARTICULOS INNER JOIN AC_VADOZADIARIA v ON v.IDARTICULO = "
                                 "V_MA_ARTICULOS.IDARTICULO WHERE v.FECHA >= ? AND v.FECHA < ? AND ") +
                  w.condiciones + QStringLiteral(" GROUP BY V_MA_ARTICULOS.IDARTICULO")
            : QStringLiteral("SELECT V_MA_ARTICULOS.IDARTICULO, SUM(d.Consumo), SUM(d.ValorAbsoluto), "
                             "SUM(d.ConsumoAbsoluto) FROM (SELECT RTRIM(IDARTICULO) AS IDARTICULO, "
                             "SUM(Consumo) AS Consumo, ") +
                  sumas.arg(QString()) +
                  QStringLiteral(" FROM AC_VADOZADIARIA WHERE FECHA >= ? AND FECHA < ? GROUP BY "
                                 "RTRIM(IDARTICULO)) d INNER JOIN V_MA_ARTICULOS ON "
                                 "V_MA_ARTICULOS.IDARTICULO = d.IDARTICULO WHERE ") +
                  w.condiciones + QStringLiteral(" GROUP BY V_MA_ARTICULOS.IDARTICULO");
    sql += QStringLiteral(" ORDER BY V_MA_ARTICULOS.IDARTICULO");
    QList<Valor> valores = w.periodo;
    valores << w.valores;
    QList<ArticuloVendido> r;
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    CierreRecordset cierre(rs);
    // Columns are read by position because the outer sums of the second form have no names. A
    // recordset that did not open gives an empty list.
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
        r << ArticuloVendido{
            ToziJix2::ValorNoNulo(rs.Fields(0).Value()), importeCuentaOrden(rs.Fields(1).Value()),
            importeCuentaOrden(rs.Fields(2).Value()), importeCuentaOrden(rs.Fields(3).Value())};
    return r;
}

void FacturacionXCuentayOrden(EntornoCuentayOrden &e)
{
    Servicios::exigir("EntornoCuentayOrden", sinLlenar(e));
    GrillaFlex &g = e.area.MSFlexGrid2;
    // Two rows are the header and one empty line, so a grid with entered lines is left alone.
    if (!e.f.TextoTC().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) ||
        g.Rows() != 2)
        return;

    ModGlobal::Trampa t(QStringLiteral("FacturacionXCuentayOrden"));
    FiltrosCuentayOrden filtros;
    t.paso([&] { filtros = e.PideFiltros(); });
    if (!t.ok())
        return;
    const std::optional<SeleccionVadoza> w = SeleccionCuentayOrden(filtros);
    if (!w) {
        t.paso([&] { e.Inicializa(); });
        return;
    }
    // The grids are reset before the query runs, so a period without sales leaves them newly laid
    // out and the commission is not computed.
    t.paso([&] { e.InicializaGrids(); });
    t.paso([&] { e.SSTab1(1); });

    QList<ArticuloVendido> filas;
    t.paso([&] { filas = ArticulosVendidos(*w); });
    if (!t.ok() || filas.isEmpty())
        return;

    AvisoProgreso &aviso = AvisosProgreso::actual();
    aviso.CartelInicio(TituloCargaCuentayOrden, true);
    // Taken after the grids were laid out: i is their last row, the empty one to fill. It advances
    // at the end of the loop body, so an article skipped before that point leaves no gap.
    int i = g.Rows() - 1;
    for (qsizetype n = 0; n < filas.size() && t.ok(); ++n) {
        const ArticuloVendido &fila = filas[n];
        const QString codigo = fila.codigo.textoNoNulo().trimmed();
        t.paso([&] {
            if (e.EventosPendientes)
                e.EventosPendientes();
        });
        bool cancelado = false;
        t.paso([&] {
            aviso.CartelMostrar(
                cancelado, Valor(TituloCargaCuentayOrden), Valor(codigo),
                Valor(ModGlobal::FmtMoneda(Valor(double(n + 1) * 100 / double(filas.size())), -1) +
                      QStringLiteral(" %")));
        });
        // Cancelling is noticed before this article is entered, so no half-filled line results and
        // the commission covers what was loaded.
        if (cancelado) {
            t.paso([&] { e.CalculaComisionConsignacion(); });
            aviso.CartelCerrar();
            return;
        }
        // An article without consumption in the period has no average price: it gets no line.
        if (fila.C == Moneda())
            continue;
        // Ten units sold for 1000 and two returned for 200 give S = 1200 and C = 12, a price of
        // 100, while the net consumption of 8 becomes the quantity. When sales and returns cancel
        // out, C is still not 0 and the line is entered with quantity 0.
        const double precio = fila.S / fila.C;
        // The code goes first and the price after it, so the average replaces whatever price the
        // entry of the code put on the line. The quantity comes last, without its sign.
        t.paso([&] { e.area.IngresaCeldaArticulo(i, A::Codigo, codigo, true); });
        t.paso([&] {
            e.area.IngresaCeldaArticulo(i, A::PrecioUnitario, ModGlobal::FmtMoneda(Valor(precio), -1), true);
        });
        t.paso([&] {
            e.area.IngresaCeldaArticulo(
                i, A::Cantidad, ModGlobal::FmtMoneda(Valor(absolutoCuentaOrden(fila.consumo)), -1), true);
        });
        t.paso([&] {
            g.setRows(g.Rows() + 1);
            ++i;
        });
    }
    if (t.ok())
        t.paso([&] { e.CalculaComisionConsignacion(); });
    aviso.CartelCerrar();
}

void CalculaComisionConsignacion(EntornoComision &e)
{
    Servicios::exigir("EntornoComision", sinLlenar(e));
    EstadoVentas &f = e.f;
    GrillaFlex &g = e.area.MSFlexGrid3;
    const Moneda porcentaje =
        ToziJix2::TextoAImporte(gDB_Dll()
                                    .DatosTabla(QStringLiteral("MA_CUENTASADIC"), textoCampo(f, "CUENTA"),
                                                QStringLiteral("CONSIGNACION"), QStringLiteral("CODIGO"),
                                                Valor(8), QString(), true, false)
                                    .textoNoNulo());
    // Rows 2 to 4 are written below, so the grid needs at least five rows counting row 0.
    if (g.Rows() < 5)
        g.setRows(5);
    e.MuestraRecalcular();
    totalizarComision(e);

    const QString cuarta = g.TextMatrix(4, O::Detalle).trimmed();
    // An empty row 4 is free for the commission. With another concept in it the method leaves
    // before writing a cell, although the totals have been computed by then.
    if (!cuarta.isEmpty() && cuarta.compare(QLatin1String("Comision"), Qt::CaseInsensitive) != 0) {
        Dialogos::MsgBox(QStringLiteral("La cuarta fila debe ser la de comisión.\r\nPor favor ubíquela "
                                        "correctamente y vuelva a recalcular"),
                         vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }
    const Moneda anterior = ToziJix2::TextoAImporte(g.TextMatrix(4, O::ImporteSinIVA));
    // The totals still include the commission of the previous run, so it is taken out. With sales
    // of 1000 and a row of -150 they add up to 850, and 850 - (-150) gives 1000 again; without
    // this a recalculation would start from a smaller base.
    const Moneda N =
        e.totales.mServiciosSinIVA + e.totales.mRepuestosSinIVA + e.totales.mOtrosSinIVA - anterior;
    const QString neto = Valor(N).texto();
    g.setTextMatrix(2, O::Libre, QStringLiteral("0"));
    // In rows 2 and 3 the figure is part of the text and the amount column holds 0, so they inform
    // without adding to the totals.
    g.setTextMatrix(2, O::Detalle, QStringLiteral("Neto Gravado:").leftJustified(32, u' ') + neto);
    g.setTextMatrix(2, O::ImporteSinIVA, QStringLiteral("0"));
    g.setTextMatrix(3, O::Libre, QStringLiteral("0"));
    g.setTextMatrix(3, O::Detalle, QStringLiteral("Vadoza Realizadas:").leftJustified(30, u' ') + neto);
    g.setTextMatrix(3, O::ImporteSinIVA, QStringLiteral("0"));

    const double comision = (N * porcentaje).aDouble() / 100;
    // At 15 percent, 1000 gives 150, written to the row as -150. Formatting and reading back
    // leaves the amount with the decimals FmtMoneda shows.
    const Moneda redondeada = ToziJix2::TextoAImporte(ModGlobal::FmtMoneda(Valor(comision), -1));
    g.setTextMatrix(4, O::Libre, QString());
    g.setTextMatrix(4, O::Detalle, QStringLiteral("Comision"));
    g.setTextMatrix(4, O::ImporteSinIVA, Valor(-redondeada).texto());
    // The rate comes from the totals computed above and has to be in the row before the commit
    // that works out the amount with VAT.
    g.setTextMatrix(4, O::TasaIVA, e.totales.mAlicIVA);

    // Committed as the operator does, so that the field validation gives its amount with VAT.
    g.setRow(4);
    g.setCol(O::ImporteSinIVA);
    e.area.MSFlexGrid3_DblClick();
    std::int16_t enter = 13;
    e.area.txtEdit3_KeyDown(enter, 0);
    // Cleared again so that the cell ends empty whatever the commit left in it. The totalling that
    // follows takes in the new commission.
    g.setTextMatrix(4, O::Libre, QString());
    totalizarComision(e);
}

} // namespace Ventas
