#include "sales/lineas/cuenta_orden.h"

#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/numeracion/ast.h"
#include "document/totales/clstotales.h"
#include "platform/dialogos.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/arranque/ayudas_ventas.h"
#include "sales/arranque/frmmvvadoza_estado.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"

#include <QStringList>

namespace Ventas {

namespace {

namespace A = ColArticulo;
namespace O = ColOtroConcepto;
using AyudasVentas::textoCampo;

const QString TituloCargaCuentayOrden = QStringLiteral("Cargando Artículos");

// The join the selection adds its conditions to.
const QString JoinVadoza = QStringLiteral(" FROM AC_VADOZADIARIA INNER JOIN V_MA_ARTICULOS ON "
                                          "AC_VADOZADIARIA.IDARTICULO = V_MA_ARTICULOS.IDARTICULO WHERE ");

// A list filter: the column without its leading blanks among the elements, each a bound value.
void filtroListaCuentaOrden(SeleccionVadoza &s, const char *columna, const QString &lista)
{
    const QStringList elementos = lista.split(u',');
    QStringList marcas;
    for (const QString &e : elementos) {
        marcas << QStringLiteral("?");
        s.valores << Valor(e);
    }
    s.condiciones += QStringLiteral(" AND LTRIM(V_MA_ARTICULOS.") + QLatin1String(columna) +
                     QStringLiteral(") IN (") + marcas.join(u',') + u')';
}

Moneda importeCuentaOrden(ADODB::Recordset &rs, const char *columna)
{
    return ToziJix2::TextoAImporte(
        ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).textoNoNulo().trimmed());
}

Moneda absolutoCuentaOrden(Moneda m)
{
    return m < Moneda() ? -m : m;
}

// The sums of the absolute sale values and consumptions of one article in the selection.
struct SumasArticulo {
    Moneda S, C;
};
SumasArticulo sumasCuentaOrden(const SeleccionVadoza &w, const Valor &articulo)
{
    SumasArticulo r;
    QString sql = QStringLiteral("SELECT AC_VADOZADIARIA.Consumo, AC_VADOZADIARIA.ValorVenta") + JoinVadoza +
                  w.condiciones + QStringLiteral(" AND AC_VADOZADIARIA.IDARTICULO = ?");
    QList<Valor> valores = w.valores;
    valores << articulo;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        r.S += absolutoCuentaOrden(importeCuentaOrden(rs, "ValorVenta"));
        r.C += absolutoCuentaOrden(importeCuentaOrden(rs, "Consumo"));
    }
    db.CierraRecordset(rs);
    return r;
}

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
        e.totales.Totalizar(l.MSFlexGrid1, l.MSFlexGrid2, l.MSFlexGrid3, l.CondIVACliente, l.Letra,
                            l.ExIvaServicios, l.ExIvaArticulos, l.ExIvaOtros, l.MuestraFormTotales,
                            l.Proveedor, l.CondicionCpra, l.SoloTotalizar, l.IDPercIB, l.IdPercIVA,
                            l.Totalmanual, l.TcCtrol, l.Sucursal, l.TotalizaTarjeta);
}

} // namespace

std::optional<SeleccionVadoza> SeleccionCuentayOrden(const FiltrosCuentayOrden &f)
{
    const std::optional<QDateTime> desde = Regional::leerFecha(f.FDesde.trimmed());
    const std::optional<QDateTime> hasta = Regional::leerFecha(f.FHasta.trimmed());
    if (!desde || !hasta || !desde->isValid() || !hasta->isValid())
        return std::nullopt;
    SeleccionVadoza s;
    // The last day counts whole, whatever time a row carries.
    s.condiciones = QStringLiteral("AC_VADOZADIARIA.FECHA >= ? AND AC_VADOZADIARIA.FECHA < ? AND "
                                   "V_MA_ARTICULOS.SUSPENDIDO = 0 AND V_MA_ARTICULOS.SUSPENDIDOV = 0");
    s.valores << Valor(QDateTime(desde->date(), QTime(0, 0)))
              << Valor(QDateTime(hasta->date().addDays(1), QTime(0, 0)));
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

void FacturacionXCuentayOrden(EntornoCuentayOrden &e)
{
    Servicios::exigir("EntornoCuentayOrden", sinLlenar(e));
    GrillaFlex &g = e.area.MSFlexGrid2;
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
    t.paso([&] { e.InicializaGrids(); });
    t.paso([&] { e.SSTab1(1); });

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset lista;
    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT AC_VADOZADIARIA.IdArticulo, SUM(AC_VADOZADIARIA.consumo) AS Consumo") +
            JoinVadoza + w->condiciones +
            QStringLiteral(" GROUP BY AC_VADOZADIARIA.IDARTICULO ORDER BY AC_VADOZADIARIA.IDARTICULO");
        db.AbrirRecordsetConParametros(sql, lista, w->valores);
    });
    struct Cierre {
        ADODB::Recordset &rs;
        ~Cierre() { gDB_Dll().CierraRecordset(rs); }
    } cierre{lista};
    if (!t.ok() || lista.State() != ADODB::adStateOpen || lista.Eof())
        return;

    // The rows read first: the notice shows each one's place among them.
    struct Fila {
        Valor codigo;
        Moneda consumo;
    };
    QList<Fila> filas;
    t.paso([&] {
        for (; !lista.Eof(); lista.MoveNext())
            filas << Fila{ToziJix2::ValorNoNulo(lista.Fields(QStringLiteral("IdArticulo")).Value()),
                          importeCuentaOrden(lista, "Consumo")};
    });
    if (!t.ok())
        return;

    AvisoProgreso &aviso = AvisosProgreso::actual();
    aviso.CartelInicio(TituloCargaCuentayOrden, true);
    int i = g.Rows() - 1;
    for (qsizetype n = 0; n < filas.size() && t.ok(); ++n) {
        const Fila &fila = filas[n];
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
        if (cancelado) {
            t.paso([&] { e.CalculaComisionConsignacion(); });
            aviso.CartelCerrar();
            return;
        }
        // An article without consumption in the period has no average price: it gets no line.
        SumasArticulo sumas;
        t.paso([&] { sumas = sumasCuentaOrden(*w, fila.codigo); });
        if (!t.ok() || sumas.C == Moneda())
            continue;
        const double precio = sumas.S / sumas.C;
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
    if (g.Rows() < 5)
        g.setRows(5);
    e.MuestraRecalcular();
    totalizarComision(e);

    const QString cuarta = g.TextMatrix(4, O::Detalle).trimmed();
    if (!cuarta.isEmpty() && cuarta.compare(QLatin1String("Comision"), Qt::CaseInsensitive) != 0) {
        Dialogos::MsgBox(QStringLiteral("La cuarta fila debe ser la de comisión.\r\nPor favor ubíquela "
                                        "correctamente y vuelva a recalcular"),
                         vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }
    const Moneda anterior = ToziJix2::TextoAImporte(g.TextMatrix(4, O::ImporteSinIVA));
    const Moneda N =
        e.totales.mServiciosSinIVA + e.totales.mRepuestosSinIVA + e.totales.mOtrosSinIVA - anterior;
    const QString neto = Valor(N).texto();
    g.setTextMatrix(2, O::Libre, QStringLiteral("0"));
    g.setTextMatrix(2, O::Detalle, QStringLiteral("Neto Gravado:").leftJustified(32, u' ') + neto);
    g.setTextMatrix(2, O::ImporteSinIVA, QStringLiteral("0"));
    g.setTextMatrix(3, O::Libre, QStringLiteral("0"));
    g.setTextMatrix(3, O::Detalle, QStringLiteral("Vadoza Realizadas:").leftJustified(30, u' ') + neto);
    g.setTextMatrix(3, O::ImporteSinIVA, QStringLiteral("0"));

    const double comision = (N * porcentaje).aDouble() / 100;
    const Moneda redondeada = ToziJix2::TextoAImporte(ModGlobal::FmtMoneda(Valor(comision), -1));
    g.setTextMatrix(4, O::Libre, QString());
    g.setTextMatrix(4, O::Detalle, QStringLiteral("Comision"));
    g.setTextMatrix(4, O::ImporteSinIVA, Valor(-redondeada).texto());
    g.setTextMatrix(4, O::TasaIVA, e.totales.mAlicIVA);

    // Committed as the operator does, so that the field validation gives its amount with VAT.
    g.setRow(4);
    g.setCol(O::ImporteSinIVA);
    e.area.MSFlexGrid3_DblClick();
    std::int16_t enter = 13;
    e.area.txtEdit3_KeyDown(enter, 0);
    g.setTextMatrix(4, O::Libre, QString());
    totalizarComision(e);
}

} // namespace Ventas
