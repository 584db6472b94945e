/*
 * Works on the articles grid's current row: cells are read as text, worked out as amounts or
 * reals, and written back as text to the same row or to the label structure the form keeps.
 * VerificaMinMaxDeposito and MuestraMarca run as chains of small trapped steps that pass values
 * through locals declared outside the steps, so a step that is passed over leaves its variable,
 * cell or label as it stood. Both fill the base-unit quantity cell. MostrarTotalML uses no trap
 * and copies the third-index stock label, so it expects MuestraMarca to have run for that row
 * first.
 */
#include "sales/lineas/info_linea.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_validacion.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <limits>
#include <optional>
#include <QDate>

namespace Ventas {

namespace {

namespace C = ColArticulo;
namespace I = ColInfoLinea;

using AyudasVentas::Blanco;
using AyudasVentas::igualesRecortados;
using AyudasVentas::textoColumna;

bool esNull(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QString::fromLatin1(nombre)).Value().esNull();
}

// Plain conversion without the display formatting of FmtMoneda, because cells written this way are
// read back as amounts.
QString textoMoneda(Moneda m)
{
    return Valor(m).texto();
}

// "dd/mm" in a year; none when blank or impossible.
std::optional<QDate> diaDelAnio(const QString &ddmm, int anio)
{
    // Exactly two parts are accepted, so a full date such as "10/04/2026" gives no day.
    const QStringList partes = ddmm.trimmed().split(QLatin1Char('/'));
    if (partes.size() != 2)
        return std::nullopt;
    bool okDia = false, okMes = false;
    const int dia = partes[0].trimmed().toInt(&okDia);
    const int mes = partes[1].trimmed().toInt(&okMes);
    if (!okDia || !okMes)
        return std::nullopt;
    // The year decides whether the day exists: "29/02" is a day in 2028 but none in 2026, and a
    // season with such an end does not apply in that year.
    const QDate d(anio, mes, dia);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The data layer's trap, without a routine name.
ModGlobal::TrampaErrores trampaDatos()
{
    // The handler outlives this function inside the returned trap; that works because it refers to
    // the data layer object itself and not to a local. The number TratamientoErrores returns is
    // what tells the trap how to go on.
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(std::nullopt, [&db](const ErrorVB &e, const std::optional<QString> &) {
        return int(db.TratamientoErrores(e));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

} // namespace

ColorVB ColorNivel(const QString &ajuste)
{
    // The range is checked before the casts because converting an out-of-range double to an
    // integer is undefined. Going through 64 and then 32 unsigned bits keeps the bit pattern of
    // system colours: 2147483648 becomes 0x80000000, the value of FondoNormal. A fraction is cut
    // off.
    const double v = Valor::Val(ajuste);
    if (v < double(std::numeric_limits<ColorVB>::min()) || v > 4294967295.0)
        return 0;
    return ColorVB(std::uint32_t(std::int64_t(v)));
}

bool EnTemporada(const QString &desde, const QString &hasta, const QDate &fecha)
{
    if (!fecha.isValid())
        return false;
    const auto d = diaDelAnio(desde, fecha.year());
    const auto h = diaDelAnio(hasta, fecha.year());
    if (!d || !h)
        return false;
    // Both ends belong to the season, and equal days make a season of one day.
    if (*d <= *h)
        return fecha >= *d && fecha <= *h;
    // Example: "01/11" to "28/02" on 15/01/2026 gives 01/11/2026 and 28/02/2026; the date is not
    // after the first but is before the second, so it is in season. 15/06/2026 meets neither test.
    return fecha >= *d || fecha <= *h; // over the year end
}

void VerificaMinMaxDeposito(GrillaFlex &g, bool /*opcion*/, const EntradaMinMax &e)
{
    ModGlobal::TrampaErrores t = trampaDatos();
    int colAnterior = g.Col();
    QString articulo, deposito;
    // Defaults matter here: if the step that sets salir is passed over, the routine goes on, and
    // amounts that were not read stay 0.
    bool salir = false;
    Moneda stock, minimo, maximo;

    t.paso([&] { colAnterior = g.Col(); });
    t.paso([&] {
        const int fila = g.Row();
        articulo = ToziJix2::FormateaCodigo(g.TextMatrix(fila, C::Codigo), 25);
        deposito = ToziJix2::FormateaCodigo(g.TextMatrix(fila, C::Deposito), 4);
        // The warehouse comes from the line, then from the header, then is 1. The literal is
        // written at its full width of four because it does not pass through FormateaCodigo.
        if (deposito.trimmed().isEmpty())
            deposito = ToziJix2::FormateaCodigo(e.IdDeposito, 4);
        if (deposito.trimmed().isEmpty())
            deposito = QStringLiteral("   1");
    });
    t.paso([&] { salir = e.sucursal.trimmed() == u"9990" || articulo.trimmed().isEmpty(); });
    if (salir || t.abandonada())
        return;
    t.paso([&] { stock = ToziJix2::TextoAMoneda(g.TextMatrix(g.Row(), C::StockDisponible)); });
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_TA_DEPOSITO_MM WITH (NOLOCK) WHERE idarticulo = ? AND "
                                     "iddeposito = ?");
        DB_Dll &db = gDB_Dll();
        // Declared after rs, so it is destroyed before it on each way out of the step, early
        // returns and errors included.
        CierreRecordset cierre(rs, db);
        db.AbrirRecordsetConParametros(sql, rs, {Valor(articulo), Valor(deposito)});
        if (rs.State() != ADODB::adStateOpen || rs.Eof() || rs.Bof()) {
            // Zeroed explicitly because Retry can run this step again after a first run already
            // set a limit. Two zeros also make the next step fall back to the limits in the cells.
            minimo = Moneda();
            maximo = Moneda();
            return;
        }
        // The year-round limits are set before the season is looked at; if the document date
        // cannot be converted and the error is ignored, they remain in force.
        minimo = ToziJix2::TextoAMoneda(textoColumna(rs, "Minimo"));
        maximo = ToziJix2::TextoAMoneda(textoColumna(rs, "Maximo"));
        if (esNull(rs, "DDMM_DESDE") || esNull(rs, "DDMM_HASTA"))
            return;
        const QString desde = textoColumna(rs, "DDMM_DESDE"), hasta = textoColumna(rs, "DDMM_HASTA");
        if (desde.trimmed().isEmpty() || hasta.trimmed().isEmpty())
            return;
        const QDate fecha = Valor(e.Fecha).CDate().date();
        if (EnTemporada(desde, hasta, fecha)) {
            maximo = ToziJix2::TextoAMoneda(textoColumna(rs, "Maximo_DDMM"));
            minimo = ToziJix2::TextoAMoneda(textoColumna(rs, "Minimo_DDMM"));
        }
    });
    t.paso([&] {
        const int fila = g.Row();
        // Only a positive limit replaces the cell, so a 0 from the warehouse keeps the article's
        // own figure visible.
        if (maximo > Moneda())
            g.setTextMatrix(fila, I::StockMaximoDeposito, textoMoneda(maximo));
        if (minimo > Moneda())
            g.setTextMatrix(fila, I::StockMinimoDeposito, textoMoneda(minimo));
        // The article's limits are taken for the colour only when both warehouse limits are 0.
        // With a minimum of 0 and a maximum of 50, cell 75 becomes 50, cell 74 stays, and minimo
        // remains 0 for the colour step.
        if (minimo + maximo == Moneda()) {
            minimo = ToziJix2::TextoAMoneda(g.TextMatrix(fila, I::StockMinimoDeposito));
            maximo = ToziJix2::TextoAMoneda(g.TextMatrix(fila, I::StockMaximoDeposito));
        }
    });
    t.paso([&] { g.setTextMatrix(g.Row(), C::StockDisponible, textoMoneda(stock)); });
    t.paso([&] {
        const int fila = g.Row();
        // The plain quantity goes in first and stands when the units match or the operator is
        // neither "*" nor "/". With coefficient 12, a quantity of 3 gives 36 under "*", and 6
        // gives 0.5 under "/".
        g.setTextMatrix(fila, I::CantidadBase, g.TextMatrix(fila, C::Cantidad));
        const QString ud = ToziJix2::FormateaCodigo(g.TextMatrix(fila, C::Unidad), 4);
        const QString base = ToziJix2::FormateaCodigo(g.TextMatrix(fila, C::UnidadBase), 4);
        if (ud.compare(base, Qt::CaseInsensitive) == 0)
            return;
        const QString op = g.TextMatrix(fila, C::TipoCoeficiente).trimmed();
        const double cantidad = ToziJix2::TextoADoble(g.TextMatrix(fila, C::Cantidad));
        const double coeficiente = ToziJix2::TextoADoble(g.TextMatrix(fila, C::Coeficiente));
        if (op == u"*")
            g.setNumero(fila, I::CantidadBase, cantidad * coeficiente);
        else if (op == u"/") {
            // Division of doubles by zero raises nothing by itself, so the error is thrown for the
            // trap to treat; the cell then keeps the plain quantity.
            if (coeficiente == 0)
                throw ErrorVB(11, QStringLiteral("División por cero"));
            g.setNumero(fila, I::CantidadBase, cantidad / coeficiente);
        }
    });
    t.paso([&] {
        ColorVB color;
        // The comparisons are strict: with a minimum of 10, a stock of 11 takes the second colour,
        // 9 the third and exactly 10 the fourth, as does a stock of 0 without a minimum.
        if (stock > Moneda() && minimo == Moneda())
            color = e.Stk_Nivel[0];
        else if (minimo > Moneda() && stock > minimo)
            color = e.Stk_Nivel[1];
        else if (minimo > Moneda() && stock < minimo)
            color = e.Stk_Nivel[2];
        else
            color = e.Stk_Nivel[3];
        if (color == 0)
            color = Blanco;
        // Paints whichever cell is current, so it has to come before the column is moved.
        g.setCellBackColor(color);
    });
    t.paso([&] { g.setCol(0); });
    t.paso([&] { g.setCol(colAnterior); });
}

AjustesInfoLinea AjustesInfoLinea::globales()
{
    // The callbacks stay unset and the walk flag false; the form adds them to the returned copy.
    AjustesInfoLinea a;
    a.MADERERA = ModGlobal::gMaderera;
    a.MAD_TIRAS = ModGlobal::gMadTiras.trimmed();
    a.MAD_ML_M2 = ToziJix2::TextoAImporte(ModGlobal::gMadMLM2);
    return a;
}

void MuestraMarca(GrillaFlex &g, EtiquetasLinea &e, const AjustesInfoLinea &a)
{
    if (a.mRecorriendoGrilla)
        return;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MuestraMarca"));
    // The row is fixed once, so a callback that moves the grid cannot mix two lines. The cells
    // themselves are read live, which lets a later step see the base quantity written by an
    // earlier one.
    const int fila = g.Row();
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };

    t.paso([&] {
        if (a.MostrarImagen)
            a.MostrarImagen(celda(C::Codigo).trimmed());
    });
    t.paso([&] {
        // On the empty entry row the detail shows the line above: row 5 without a description
        // shows row 4. Row 1 has no line above it and shows itself.
        const int origen = celda(C::Descripcion).trimmed().isEmpty() && fila > 1 ? fila - 1 : fila;
        e.lblDetalle = ToziJix2::AjustaLargo(g.TextMatrix(origen, C::Cantidad), 8) + QStringLiteral(" ") +
                       g.TextMatrix(origen, C::Descripcion).trimmed();
        if (a.repintarDetalle)
            a.repintarDetalle();
    });
    t.paso([&] { e.lblStockInfo[0] = celda(C::CodigoBarra).trimmed(); });
    t.paso([&] { e.lblStockInfo[1] = celda(C::DescTipoArticulo).trimmed(); });
    t.paso([&] {
        // Both branches set the colours, since the labels are kept between lines and the red of a
        // lot line would otherwise stay on the next one.
        if (!celda(C::NroLote).trimmed().isEmpty() && celda(C::NroSerie).trimmed().isEmpty()) {
            e.lblStockInfo[2] =
                ToziJix2::QuitaCaracteres(celda(C::NroLote), QString(QChar(255)), QStringLiteral("|"));
            e.fondoStockInfo2 = EtiquetasLinea::FondoLotes;
            e.letraStockInfo2 = EtiquetasLinea::LetraLotes;
        } else {
            e.lblStockInfo[2] = celda(C::Presentacion).trimmed();
            e.fondoStockInfo2 = EtiquetasLinea::FondoNormal;
            e.letraStockInfo2 = 0;
        }
    });
    // Set before the unit conversion, so the price per line unit remains when no conversion
    // applies or it fails.
    t.paso([&] { e.lblStockInfo[4] = celda(C::PrecioUnitario).trimmed(); });

    bool otraUnidad = false;
    t.paso([&] {
        const QString base = celda(C::UnidadBase).trimmed();
        otraUnidad = !base.isEmpty() && !igualesRecortados(base, celda(C::Unidad));
    });
    if (otraUnidad) {
        Moneda coeficiente;
        t.paso([&] { coeficiente = ToziJix2::TextoAMoneda(celda(C::Coeficiente)); });
        if (coeficiente > Moneda()) {
            t.paso([&] {
                const double largo = ToziJix2::TextoADoble(celda(C::Coeficiente));
                const double cantidad = ToziJix2::TextoADoble(celda(C::Cantidad));
                const Moneda precio = ToziJix2::TextoAMoneda(celda(C::PrecioUnitario));
                // Example with coefficient 12: under "*", 3 units at 120 give a base quantity of
                // 36 and a base price of 10. Otherwise 6 units at 5 give 0.5 and 60. Any operator
                // but "*" divides the quantity here, a blank one included.
                if (celda(C::TipoCoeficiente).trimmed() == u"*") {
                    g.setNumero(fila, I::CantidadBase, largo * cantidad);
                    e.lblStockInfo[4] = ModGlobal::FmtMoneda(Valor(precio / coeficiente), -1, false);
                } else {
                    if (largo == 0)
                        throw ErrorVB(11, QStringLiteral("División por cero"));
                    g.setNumero(fila, I::CantidadBase, cantidad / largo);
                    e.lblStockInfo[4] = ModGlobal::FmtMoneda(Valor(precio * coeficiente), -1, false);
                }
            });
            t.paso([&] {
                const double base = ToziJix2::TextoADoble(celda(I::CantidadBase));
                e.lblStockInfo[3] = QStringLiteral("Equiv. ") + textoMoneda(Moneda::desdeDouble(base)) +
                                    QStringLiteral(" ") + celda(C::UnidadBase).trimmed();
            });
        } else {
            t.paso([&] { g.setTextMatrix(fila, I::CantidadBase, celda(C::Cantidad)); });
            t.paso([&] { e.lblStockInfo[3] = celda(C::Unidad).trimmed(); });
        }
        t.paso([&] {
            // Runs after the equivalence text because it replaces it. A length of 2.5 and a
            // quantity of 4 make 10 linear metres; a width of 3 with a factor of 0.1 makes 3
            // square metres.
            if (!a.MADERERA || !igualesRecortados(celda(C::Unidad), a.MAD_TIRAS))
                return;
            const Moneda ml =
                ToziJix2::TextoAMoneda(celda(C::Largo)) * ToziJix2::TextoAMoneda(celda(C::Cantidad));
            const Moneda m2 = (ToziJix2::TextoAMoneda(celda(C::Ancho)) * a.MAD_ML_M2) * ml;
            const QString texto =
                QStringLiteral("ML= ") + textoMoneda(ml) + QStringLiteral(" M2=") + textoMoneda(m2);
            e.lblStockInfo[3] = texto;
            g.setTextMatrix(fila, I::Metros, texto);
        });
    } else {
        t.paso([&] { g.setTextMatrix(fila, I::CantidadBase, celda(C::Cantidad)); });
        t.paso([&] { e.lblStockInfo[3] = celda(C::Unidad).trimmed(); });
    }
}

void MostrarTotalML(GrillaFlex &g, EtiquetasLinea &e, const AjustesInfoLinea &a)
{
    if (!a.MADERERA)
        return;
    // Copies the label as it stands, so a line that is not in strips gets its unit or equivalence
    // text here.
    g.setTextMatrix(g.Row(), I::Metros, e.lblStockInfo[3]);
    Moneda totalML;
    double totalM2 = 0;
    // Row 0 is skipped and no row is filtered by unit. The products are taken in the same order as
    // in MuestraMarca, so a single row's figures agree with its label.
    for (int fila = 1; fila < g.Rows(); ++fila) {
        const Moneda ml = ToziJix2::TextoAMoneda(g.TextMatrix(fila, C::Largo)) *
                          ToziJix2::TextoAMoneda(g.TextMatrix(fila, C::Cantidad));
        totalML = totalML + ml;
        totalM2 += ((ToziJix2::TextoAMoneda(g.TextMatrix(fila, C::Ancho)) * a.MAD_ML_M2) * ml).aDouble();
    }
    e.LblMsj =
        QStringLiteral("ML= ") + textoMoneda(totalML) + QStringLiteral(" M2=") + Valor(totalM2).texto();
}

} // namespace Ventas
