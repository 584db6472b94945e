// The column layouts of the line grids: which columns each grid has, their headers and widths, by
// document type, system and settings. The layout also empties the grids.

#include "document/servicios/clscmncptes.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/servicios/textos_documento.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"

#include <cmath>
#include <initializer_list>
#include <QObject>
#include <QVariant>

using ClsCmnCptesInterno::esSi;
using ClsCmnCptesInterno::exigir;
using ClsCmnCptesInterno::objetoNoFijado;

namespace {

// Grids laid out wider than this, less the margin, cap their columns (all but column 0).
constexpr int MargenAnchoArticulos = 400;
// What a stock layout takes off the width column 1 gains from the price column.
constexpr int AjusteStock = 480;

using TextosDocumento::cfg;

// The system of a type code: Sistema of its V_TA_CPTE row (trimmed; null reads as ""), or the sales
// system when it has none. The suite's stock-movement program, which lays its grids out as stock
// without a row, is a separate program: here a type without a row is always a sales one.
QString sistemaDe(const QString &tc)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT Sistema FROM V_TA_CPTE with(nolock) WHERE CODIGO = ?");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(tc)});
    QString sistema = QStringLiteral("Vadoza");
    if (!rs.Eof())
        sistema = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Sistema")).Value()).textoNoNulo().trimmed();
    db.CierraRecordset(rs);
    return sistema;
}

// An editor's property, which it must have (a form's text box or an EditorCelda).
void fijarPropiedad(QObject *editor, const char *nombre, const QVariant &valor)
{
    QObject &e = exigir(editor);
    if (e.metaObject()->indexOfProperty(nombre) < 0)
        throw ErrorVB(438, QStringLiteral("Object doesn't support this property or method"));
    e.setProperty(nombre, valor);
}

// The width and header steps of one grid.
class Disposicion {
public:
    Disposicion(GrillaFlex &g, const MedidorTexto &medir) : m_g(g), m_medir(medir) {}

    // W(n): the width of n capital "X"; T(t): the width of the text.
    int W(int n) const { return n <= 0 ? 0 : T(QString(n, u'X')); }
    int T(const QString &t) const { return int(std::lround(m_medir(t))); }

    void columna(int c, const QString &titulo, int ancho)
    {
        m_g.setTextMatrix(0, c, titulo);
        m_g.setColWidth(c, ancho);
    }
    void columna(int c, const char *titulo, int ancho) { columna(c, QString::fromUtf8(titulo), ancho); }
    void titulo(int c, const char *titulo) { m_g.setTextMatrix(0, c, QString::fromUtf8(titulo)); }
    void ancho(int c, int ancho) { m_g.setColWidth(c, ancho); }
    int ancho(int c) const { return m_g.ColWidth(c); }
    void sumar(int c, int delta) { m_g.setColWidth(c, m_g.ColWidth(c) + delta); }
    // Column b grows by a's present width and a's becomes 0.
    void mover(int a, int b)
    {
        m_g.setColWidth(b, m_g.ColWidth(b) + m_g.ColWidth(a));
        m_g.setColWidth(a, 0);
    }
    // Hidden columns with their headers.
    void ocultas(std::initializer_list<std::pair<int, const char *>> columnas)
    {
        for (const auto &[c, t] : columnas)
            columna(c, t, 0);
    }
    // Hidden columns without header, from `desde` to `hasta`.
    void vacias(int desde, int hasta)
    {
        for (int c = desde; c <= hasta; ++c)
            columna(c, QString(), 0);
    }

private:
    GrillaFlex &m_g;
    const MedidorTexto &m_medir;
};

struct Entradas {
    QString tc;
    bool ventas = false;
    bool compras = false;
    bool stock = false;
    bool ocultarImportes = false;
    bool deposito = false;
    bool maderera = false;
    bool entregadoMostrador = false;
    QString tituloArticulo;
    bool es(const char *codigo) const { return tc.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0; }
};

void disponerTareas(GrillaFlex &g, const MedidorTexto &medir, const Entradas &e)
{
    Disposicion d(g, medir);
    g.Clear();
    g.setRows(2);
    g.setCols(ColTarea::Columnas);
    d.columna(ColTarea::Codigo, "Código", d.W(7));
    d.columna(ColTarea::Descripcion, "Descripción", d.W(37));
    g.setColAlignment(ColTarea::Descripcion, AlineacionFlex::IzquierdaCentro);
    d.columna(ColTarea::Cantidad, "Cantidad", d.W(7));
    d.columna(ColTarea::Importe, "Importe", d.W(11));
    d.columna(ColTarea::Total, "Total", d.W(11));
    if (e.ocultarImportes) {
        d.mover(ColTarea::Importe, ColTarea::Descripcion);
        d.mover(ColTarea::Total, ColTarea::Descripcion);
        if (e.es("OT"))
            d.mover(ColTarea::Cantidad, ColTarea::Descripcion);
    }
    d.ocultas({{6, "ImporteSinIVA"},
               {7, "AuxObservAdic"},
               {5, "AuxEsExento"},
               {8, "AuxFechaInicio"},
               {9, "AuxFechaFin"},
               {10, "AuxIdTecnico"},
               {11, "CodigoOriginal"},
               {12, "AuxFechaREALInicio"},
               {13, "AuxFechaREALFin"},
               {14, "AuxCuentaContable"},
               {15, "Prioridad"},
               {16, "Usuario"},
               {23, "AuxTasaIVA"},
               {17, "AuxFhPresentacion"},
               {18, "AuxFhEmision"},
               {19, "AuxNroExp"},
               {20, "AuxFhEntrega"}});
    g.Refresh();
}

void disponerArticulos(GrillaFlex &g, const MedidorTexto &medir, const Entradas &e)
{
    namespace A = ColArticulo;
    Disposicion d(g, medir);
    const bool noStock = !e.stock;

    // 1. Empty, cell alignment 0 where the current cell stands, font, size.
    g.Clear();
    g.setCellAlignment(AlineacionFlex::IzquierdaArriba);
    g.setFontSize(10);
    g.setRows(2);
    g.setCols(A::Columnas);

    // 2-3. Code, description and price list.
    d.columna(A::Codigo, e.tituloArticulo, d.W(15));
    g.setColAlignment(A::Codigo, AlineacionFlex::IzquierdaCentro);
    d.columna(A::Descripcion, "Descripción", e.stock ? d.W(39) : d.W(29));
    g.setColAlignment(A::Descripcion, AlineacionFlex::IzquierdaCentro);
    d.columna(A::Lista, "Lista", 0);
    if (esSi(cfg("V_ListaPreciosPorItemArticulos")) && e.ventas) {
        d.sumar(A::Codigo, -d.W(1));
        d.sumar(A::Descripcion, -d.W(3));
        d.ancho(A::Lista, d.W(4));
    }

    // 4-7. Unit, list price, discount, quantity, equivalences, warehouse, delivered, price.
    d.columna(A::Unidad, "UD", d.W(4));
    d.columna(A::ImporteLista, "Imp. Lista", 0);
    d.columna(A::PorcDtoRenglon, "% Dto.", 0);
    d.columna(A::Cantidad, "Cant.", d.W(6));
    d.ancho(A::UnidadEquiv, 0);
    d.ancho(A::CantidadEquiv, 0);
    if (esSi(cfg("ConfirmaUDEquiv"))) {
        d.columna(A::UnidadEquiv, "UDEquiv", d.W(7));
        d.columna(A::CantidadEquiv, "Cant. Equiv", d.W(9));
    }
    d.columna(A::Deposito, "Dep.", e.deposito ? d.W(4) : 0);
    const bool entregado = (e.es("FC") || e.es("FP") || e.es("RM")) && e.entregadoMostrador;
    d.columna(A::Entregado, "Entregado", entregado ? d.W(8) : 0);
    d.columna(A::PrecioUnitario, "Importe", d.W(11));

    // 8. The article-discount column.
    if (noStock) {
        d.columna(A::PorcDto, "% Dto.", 0);
        const bool descuento = (esSi(cfg("V_DescuentoPorArticulos")) && e.ventas) ||
                               (esSi(cfg("ComprasDescuentoPorArticulo").trimmed()) && e.compras);
        if (descuento) {
            d.sumar(A::PrecioUnitario, -d.W(1));
            d.sumar(A::Codigo, -d.W(1));
            d.sumar(A::Descripcion, -d.W(3));
            d.ancho(A::PorcDto, d.W(5));
        }
    } else {
        d.columna(A::PorcDto, "", 0);
    }

    // 9-11. Totals.
    d.columna(A::Total, "Total", 0);
    if (noStock)
        d.columna(A::TotalFinal, "TOTAL", d.W(10));
    else
        d.columna(A::TotalFinal, "", 0);
    if (e.ocultarImportes) {
        const int suma = d.ancho(A::PrecioUnitario) + d.ancho(A::Total) + d.ancho(A::TotalFinal);
        d.ancho(A::PrecioUnitario, 0);
        d.ancho(A::Total, 0);
        d.ancho(A::TotalFinal, 0);
        d.sumar(A::Descripcion, suma);
    }
    d.ocultas({{A::Exento, "AuxEsExento"}, {A::PrecioSinIVA, "AuxPrecioSinIVA"}});

    // 12-14. Taxes, serials and lots.
    if (noStock) {
        d.columna(A::Impuestos, "Impuestos", d.W(10));
        d.columna(A::ITC, "ITC", esSi(cfg("TransporteCombustibles")) ? d.W(10) : 0);
    } else {
        d.columna(A::ITC, "", 0);
        d.columna(A::Impuestos, "", 0);
    }
    d.ocultas({{A::PideSerie, "AuxPideSerie"}, {A::PideLote, "AuxPidelote"}});
    d.ancho(A::MotivoStock, 0);
    d.ancho(A::ControladoPor, 0);
    if (e.es("DVPE")) {
        d.columna(A::NroSerie, "Nro. Serie", d.T(QStringLiteral("Nro. de Serie")));
        d.columna(A::NroLote, "Nro. Lote", d.T(QStringLiteral("Nro. de Lote")));
    } else {
        d.ocultas({{A::NroSerie, "AuxNroSerie"}, {A::NroLote, "AuxNroLote"}});
    }
    d.ocultas({{A::RestoPorAplicar, "AuxRestoPorAplicar"}});

    // 15. Stock: the description takes the price's room.
    if (e.stock) {
        d.sumar(A::Descripcion, d.ancho(A::PrecioUnitario) - AjusteStock);
        d.ancho(A::PrecioUnitario, 0);
        d.ancho(A::TasaIVA, 0);
        d.mover(A::Total, A::Descripcion);
        d.sumar(A::Unidad, d.W(4));
        d.sumar(A::Cantidad, d.W(7));
    }

    // 16-18. Hidden columns of the line's data; VAT.
    d.ocultas({{A::Rubro, "AuxRubroArticulo"},
               {A::TipoArticulo, "AuxTipoArticulo"},
               {A::ListaConIVA, "AuxListaConIVA"},
               {A::PrecioConIVA, "AuxPrecioConIVA"},
               {A::CantidadInsumo, "AuxCantidadInsumo"},
               {A::ImporteDescuento, "AuxImporteDescuentoArticulo"},
               {A::TipoCoeficiente, "AuxTipoCoeficiente"},
               {A::Coeficiente, "AuxCoeficiente"},
               {A::StockDisponible, "AuxStockDisponible"},
               {A::StockMinimo, "AuxStockMinimo"}});
    d.columna(A::TasaIVA, "IVA", d.W(10));
    if (e.stock) {
        d.columna(A::TasaIVA, "", 0);
        d.columna(A::Impuestos, "", 0);
    }
    d.ocultas({{A::CpteOrigen, "AuxCpteOrigen"},
               {A::IdCpteOrigen, "AuxIdCpteOrigen"},
               {A::CodigoPercepcion, "AuxCodigoPercepcion"},
               {A::LoteOrigen, "Lote_Origen"},
               {A::LoteAduana, "Lote_Aduana"}});

    // 19. Columns kept by other code, blank and hidden; packages and supplier code shown.
    d.vacias(41, 42);
    d.vacias(44, 65);
    d.vacias(67, 85);
    d.vacias(89, 90);
    d.vacias(97, 97);
    d.columna(A::Bultos, "Bl/Pq", d.W(5));
    d.columna(A::CodigoProveedor, "Cod.Proveedor", d.W(11));

    // 20. Timber trade.
    if (e.maderera) {
        d.columna(A::Espesor, "Espesor", d.W(7));
        d.columna(A::Ancho, "Ancho", d.W(7));
        d.columna(A::Largo, "Largo", d.W(7));
        d.columna(A::UnidadPrecio, "UDP", d.W(4));
        d.columna(A::ImporteUnidad, "Importe", d.W(9));
        d.ancho(A::PrecioUnitario, 0);
        d.columna(A::ControladoPor, "ML/M2", d.W(10));
    } else {
        d.ancho(A::Espesor, 0);
        d.ancho(A::Ancho, 0);
        d.ancho(A::UnidadPrecio, 0);
        d.ancho(A::ImporteUnidad, 0);
    }

    // 21-23. More hidden columns; the purchase columns.
    d.ocultas({{A::PideMedidas, "PideMedidas"},
               {A::LargoAnterior, "LargoAnt"},
               {88, ""},
               {A::EnComodato, "EnComodato"},
               {A::MKBaseFamilia, "MKBaseFamilia"},
               {A::CodError, "CodError"},
               {A::Moneda, "Moneda"},
               {A::Cotizacion, "Cotizacion"},
               {A::SecuenciaOrigen, "AuxSecuenciaOrigen"},
               {A::RedondeoLinea, "AuxRedondeoLinea"},
               {A::ColorDefault, "ColorDefault"},
               {A::SexoDefault, "SexoDefault"}});
    d.vacias(103, 106);
    const int compra = e.compras ? d.W(10) : 0;
    d.columna(A::PrecioProveedor, "Precio Proveedor", compra);
    d.columna(A::Descuentos, "Descuentos", compra);
    d.columna(A::Recargos, "Recargos", compra);
    d.columna(A::TotalImpInternos, "Tot.Imp.Int", compra);
    d.columna(A::TotalSinImpInternos, "Tot.Sin Imp.Int", compra);
    d.vacias(116, 116);
    d.vacias(110, 115);

    // 24. No column but the code wider than the grid less the margin. A grid not shown yet
    // (narrower than the margin) is not capped: its limit would be below 0.
    if (g.Width() >= MargenAnchoArticulos) {
        const int limite = g.Width() - MargenAnchoArticulos;
        for (int c = 1; c < g.Cols(); ++c)
            if (g.ColWidth(c) > limite)
                g.setColWidth(c, limite);
    }
    g.Refresh();
}

void disponerOtrosConceptos(GrillaFlex &g, const MedidorTexto &medir, const Entradas &e)
{
    namespace O = ColOtroConcepto;
    Disposicion d(g, medir);
    g.Clear();
    g.setRows(2);
    g.setCols(O::Columnas);
    d.columna(O::Detalle, "Detalle", d.W(52));
    g.setColAlignment(O::Detalle, AlineacionFlex::IzquierdaCentro);
    d.columna(O::ImporteSinIVA, "Importe S/Iva", d.W(8));
    d.columna(O::Importe, "Importe", d.W(8));
    d.columna(O::Cuenta, "Cuenta", 0);
    if (e.ocultarImportes) {
        d.mover(O::ImporteSinIVA, O::Detalle);
        d.mover(O::Importe, O::Detalle);
    }
    d.columna(O::Libre, "", 0);
    d.columna(O::Clase, "", 0);
}

void disponerContador(GrillaFlex &g, const MedidorTexto &medir)
{
    namespace C = ColContador;
    Disposicion d(g, medir);
    g.Clear();
    g.setRows(C::Filas);
    g.setCols(C::Columnas);
    d.columna(C::Descripcion, "Descripcion", d.W(50));
    g.setColAlignment(C::Descripcion, AlineacionFlex::IzquierdaCentro);
    d.columna(C::CantidadItems, "Cantidad ITEM'S", d.W(15));
    d.columna(C::Cantidad, "Cantidad", d.W(10));
}

} // namespace

void ClsCmnCptes::InicializaGrids(GrillaFlex *MSFlexGrid1, GrillaFlex *MSFlexGrid2, GrillaFlex *MSFlexGrid3,
                                  QObject *txtEdit, QObject *txtEdit2, QObject *txtEdit3,
                                  const MedidorTexto &obj, const QString &TC, GrillaFlex *MSFlexGrid4)
{
    if (!obj)
        throw objetoNoFijado();
    Entradas e;
    e.tc = TC.trimmed();

    // 1. The system of the type.
    const QString sistema = sistemaDe(e.tc);
    e.ventas = sistema.compare(u"VADOZA", Qt::CaseInsensitive) == 0;
    e.compras = sistema.compare(u"Compras", Qt::CaseInsensitive) == 0;
    e.stock = sistema.compare(u"STOCK", Qt::CaseInsensitive) == 0;
    e.maderera = e.ventas && ModGlobal::gMaderera;
    e.entregadoMostrador = m_EntregadoMostrador;

    // 2. Flags by type.
    e.deposito = esSi(cfg("PideDepositoEnCptes"));
    if (e.es("OP")) {
        e.ocultarImportes = true;
    } else if (e.es("OT")) {
        e.ocultarImportes = esSi(cfg("NoMostrarImportesEnOT"));
        e.deposito = false;
    } else if (e.es("PR")) {
        e.deposito = false;
    }

    // 3. Tasks.
    if (MSFlexGrid1) {
        MSFlexGrid1->setColImporte(ColTarea::Total, true);
        disponerTareas(*MSFlexGrid1, obj, e);
        fijarPropiedad(txtEdit, "visible", false);
    }

    // 4. Header of the article code, read with or without an article grid.
    const QString nombre = cfg("NombreArticulos");
    e.tituloArticulo = Textos::tipoTitulo(nombre.trimmed().isEmpty() ? QStringLiteral("Código") : nombre);

    // 5. Articles.
    if (MSFlexGrid2) {
        MSFlexGrid2->setColImporte(ColArticulo::Total, true);
        MSFlexGrid2->setColImporte(ColArticulo::TotalFinal, true);
        disponerArticulos(*MSFlexGrid2, obj, e);
        if (txtEdit2)
            fijarPropiedad(txtEdit2, "visible", false);
    }

    // 6. Other concepts.
    if (MSFlexGrid3) {
        fijarPropiedad(txtEdit3, "text", QString());
        disponerOtrosConceptos(*MSFlexGrid3, obj, e);
    }

    // 7. Item counts.
    if (MSFlexGrid4)
        disponerContador(*MSFlexGrid4, obj);
}
