/*
 * Fills the article card from the database: data lines, stock by warehouse, totals, notes and
 * current offers. cargarArticulo drives a load: it empties the card, reads the article's row,
 * writes its lines, calls cargaStock, shades the rows, builds the notes and adds the offers last.
 * Lines are added through agrega, which relies on the grid's last row being free, so the grid must
 * have been laid out by ReiniciaGrilla first. Work is split into steps run by an error trap, so
 * that a failed step need not lose the others. ArticuloMostrado remembers the code on show and
 * spares a repeated load.
 */
#include "articles/side/ficha_articulo.h"

#include "articles/pictures/rt_imgthumbs.h"
#include "db/db_dll.h"
#include "db/kd_oc_pendiente.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "util/errores.h"
#include "util/formato.h"
#include "util/scripts.h"

#include <cmath>

namespace Articulos {

namespace {

using ToziJix2::CodigoFormateado;

QString texto(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
}

QString recortado(ADODB::Recordset &rs, const char *campo)
{
    return texto(rs, campo).trimmed();
}

QString formateado(const QString &numero)
{
    return ModGlobal::FmtMoneda(Valor(numero), -1);
}

// Goes through the number's text so that computed amounts and amounts read from a row get the same
// format.
QString formateado(double numero)
{
    return formateado(Valor(numero).texto());
}

} // namespace

FichaArticulo::FichaArticulo()
{
    // The width comes first because ReiniciaGrilla derives the column widths from it.
    MSFlexGrid1.setWidth(4455);
    ReiniciaGrilla();
}

void FichaArticulo::AnchosColumnas()
{
    // For a width of 4455 the half is 2227.5, so the columns get 2028 and 2128. A grid too narrow
    // for the margin gives a negative result, which the callers below raise to 0.
    const auto mitad = [&](int menos) { return int(std::nearbyint(MSFlexGrid1.Width() / 2.0 - menos)); };
    MSFlexGrid1.setColWidth(0, 10);
    MSFlexGrid1.setColWidth(ColFicha::Titulo, qMax(0, mitad(200)));
    MSFlexGrid1.setColWidth(ColFicha::Valor, qMax(0, mitad(100)));
}

void FichaArticulo::ReiniciaGrilla()
{
    // Three separate steps: if emptying the grid fails, the widths and alignments are still set.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Inicializa"));
    t.paso([&] {
        MSFlexGrid1.Clear();
        // Row 0 stays blank as the heading; row 1 is the free row that the first agrega fills.
        MSFlexGrid1.setRows(2);
        MSFlexGrid1.setCols(ColFicha::Columnas);
        MSFlexGrid1.setFixedCols(0);
        for (int c = 0; c < ColFicha::Columnas; ++c)
            MSFlexGrid1.setTextMatrix(0, c, QString());
    });
    t.paso([&] { AnchosColumnas(); });
    t.paso([&] {
        MSFlexGrid1.setColAlignment(ColFicha::Titulo, AlineacionFlex::IzquierdaCentro);
        MSFlexGrid1.setColAlignment(ColFicha::Valor, AlineacionFlex::IzquierdaCentro);
    });
}

void FichaArticulo::Inicializa()
{
    ReiniciaGrilla();
    // Forgetting the code makes the next cargarArticulo load even the same article again.
    ArticuloMostrado.clear();
    TxtNotas.clear();
}

// Writes into the free last row and then adds a new free one. With 2 rows the line goes into row 1
// and the grid grows to 3, so after n lines it has n + 2 rows. Code that looks for the line just
// written must use Rows() - 2.
void FichaArticulo::agrega(const QString &titulo, const QString &valor)
{
    const int fila = MSFlexGrid1.Rows() - 1;
    MSFlexGrid1.setTextMatrix(fila, ColFicha::Titulo, titulo);
    MSFlexGrid1.setTextMatrix(fila, ColFicha::Valor, valor);
    MSFlexGrid1.setRows(fila + 2);
}

FichaArticulo::Carga FichaArticulo::cargarArticulo(const QString &IdArticulo, const QString &idLista,
                                                   bool lValidacionfinal)
{
    if (lValidacionfinal)
        return Carga::SinCambio;
    // Outer blanks and letter case do not count: "a100 " is the same article as "A100". After
    // Inicializa a blank code also ends here.
    if (IdArticulo.trimmed().compare(ArticuloMostrado.trimmed(), Qt::CaseInsensitive) == 0)
        return Carga::SinCambio;
    // Recorded before anything is read, so a code that is not found is not queried again each time
    // it is passed; another code or Inicializa lifts that.
    ArticuloMostrado = IdArticulo;
    ArticuloFicha = IdArticulo;
    if (IdArticulo.trimmed().isEmpty())
        return Carga::SinCambio;

    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cargarArticulo"));
    TxtNotas.clear();
    ReiniciaGrilla();
    RutaImagenArticulo.clear();

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    // Stays false both when the view has no such row and when the query fails, so either case
    // returns SinArticulo with the card emptied.
    bool leido = false;
    t.paso([&] {
        ++consultas;
        rs.Open(QStringLiteral("SELECT * FROM VT_MA_ARTICULOS WHERE IDARTICULO = ?"), db.gCnn(),
                QList<Valor>{Valor(CodigoFormateado(IdArticulo, ToziJix2::AnchoCodigoArticulo))},
                ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        leido = !rs.Eof();
    });
    if (!leido)
        return Carga::SinArticulo;

    // Read in a step of its own: if it fails, the minimum and maximum are still shown, with no
    // unit.
    QString unidad;
    t.paso([&] {
        ++consultas;
        unidad = db.DatosTabla(QStringLiteral("v_ta_unidad"), recortado(rs, "IdUnidad"),
                               QStringLiteral("Descripcion"), QStringLiteral("idunidad"))
                     .textoNoNulo();
    });
    t.paso([&] { RutaImagenArticulo = recortado(rs, "RutaImagen"); });

    double stockOferta = 0;
    // These lines form one step: a field that fails drops the lines after it, and stockOferta
    // stays 0, so no offers are looked up. Lines written with siHay vanish when blank; those with
    // a direct agrega always appear.
    t.paso([&] {
        const auto siHay = [&](const QString &titulo, const QString &valor) {
            if (!valor.isEmpty())
                agrega(titulo, valor);
        };
        siHay(QStringLiteral("Presentación"), recortado(rs, "Presentacion"));
        siHay(QStringLiteral("Marca"), recortado(rs, "descMarca"));
        siHay(QStringLiteral("Cod. Barra"), recortado(rs, "codigobarra"));
        agrega(QStringLiteral("Cod. Prov."),
               recortado(rs, "CuentaProveedor") + u' ' + recortado(rs, "descPRoveedor"));
        siHay(QStringLiteral("Ubicacion"), recortado(rs, "ubicacion_habitual"));
        siHay(QStringLiteral("Ult.Cambio Costo"), recortado(rs, "fhultimocosto"));
        agrega(QStringLiteral("Minimo / Maximo "),
               texto(rs, "PuntoPedido") + QStringLiteral(" / ") + texto(rs, "PuntoMaximo") + u' ' + unidad);
        if (!recortado(rs, "procedencia").isEmpty())
            agrega(QStringLiteral("Mas datos "), texto(rs, "procedencia"));
        stockOferta = ToziJix2::TextoAImporte(recortado(rs, "stockoferta")).aDouble();
        if (stockOferta > 0)
            agrega(QStringLiteral("OFERTA HASTA AGOTAR"), recortado(rs, "stockoferta"));
    });

    // Called outside the steps because it has its own trap, which reports failures instead of
    // passing over them. Its place here puts the stock lines after the article's and before the
    // offers.
    cargaStock(IdArticulo);

    // Done before the offers are added, so their new rows are not shaded. The free last row is
    // included: after 4 lines the grid has 6 rows, and rows 1, 3 and 5 are shaded.
    t.paso([&] {
        const int ultima = MSFlexGrid1.Rows() - 1;
        const int columnas = MSFlexGrid1.Cols() - 1;
        MSFlexGrid1.setRow(1);
        for (int r = 1; r <= ultima; r += 2)
            for (int c = 1; c <= columnas; ++c) {
                // The colour applies to the current cell, so each cell must be made current first.
                MSFlexGrid1.fijarCeldaActual(r, c);
                MSFlexGrid1.setCellBackColor(GrisFicha);
            }
    });
    t.paso([&] {
        const QString fin = QStringLiteral("\r\n");
        // The order and the separators are fixed; a blank field still leaves its place between
        // them. The row read at the start is still current, as rs has not been moved.
        TxtNotas = texto(rs, "Descripcion") + fin + texto(rs, "Descripabrev") + fin + SeparadorNotas + fin +
                   texto(rs, "notas") + fin + SeparadorNotas + fin + texto(rs, "observaciones") + fin +
                   SeparadorNotas + fin;
    });
    if (stockOferta > 0)
        t.paso([&] { ofertas(IdArticulo, idLista); });
    return Carga::Leido;
}

// Adds the offer valid now for the given price list, or nothing when there is no list or no offer.
// It has no trap of its own: its errors go to the step that calls it.
void FichaArticulo::ofertas(const QString &IdArticulo, const QString &idLista)
{
    if (idLista.trimmed().isEmpty())
        return;
    // The bounds are bound date-time values, never the regional text of a date inside the statement.
    const QDateTime desde = ModGlobal::FechaServidor();
    const QDateTime hasta = ModGlobal::FechaServidor();
    ADODB::Recordset rs;
    ++consultas;
    rs.Open(
        QStringLiteral("SELECT precio9,cantidadof2,PRECIO10,CantidadOf3,FhOfertaDesde,FhOfertaHasta,Precio5 "
                       "FROM V_MA_PRECIOS WHERE (FhOfertaDesde<=? and FhOfertaHasta>=?) AND IDLISTA=? "
                       "AND IDARTICULO=? AND TIPOLISTA='V'"),
        gDB_Dll().gCnn(),
        QList<Valor>{Valor(desde), Valor(hasta), Valor(CodigoFormateado(idLista, ToziJix2::AnchoCodigo)),
                     Valor(CodigoFormateado(IdArticulo, ToziJix2::AnchoCodigoArticulo))},
        ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    if (rs.Eof())
        return;
    // The free row before the block. The first agrega leaves row e blank as a gap, so the heading
    // lands in e + 1: with 10 rows, the gap is row 9 and the heading row 10.
    const int e = MSFlexGrid1.Rows() - 1;
    agrega(QString(), QString());
    agrega(QStringLiteral("Ofertas disponibles"), QString());
    MSFlexGrid1.fijarCeldaActual(e + 1, ColFicha::Titulo);
    MSFlexGrid1.setCellFontBold(true);
    agrega(QStringLiteral("Vigencia"),
           texto(rs, "FhOfertaDesde") + QStringLiteral(" a ") + texto(rs, "FhOfertaHasta"));
    agrega(QString(), QString());
    agrega(QStringLiteral("Precio Oferta"), texto(rs, "Precio5"));
    agrega(QStringLiteral("Más de ") + texto(rs, "cantidadof2"), texto(rs, "precio9"));
    agrega(QStringLiteral("Más de ") + texto(rs, "CantidadOf3"), texto(rs, "PRECIO10"));
}

// Writes the stock section in order: warehouses, total, pending order notes, available stock,
// purchase orders. For balances of 5, 0 and 3 with 12 units pending it shows two warehouse lines,
// a total of 8 and an available stock of 0, since 8 - 12 is negative.
void FichaArticulo::cargaStock(const QString &IdArticulo)
{
    ModGlobal::Trampa t(QStringLiteral("CargarStock"));
    DB_Dll &db = gDB_Dll();
    const QString codigo = CodigoFormateado(IdArticulo, ToziJix2::AnchoCodigoArticulo);
    ADODB::Recordset rs;
    bool hayFilas = false;
    t.paso([&] {
        ++consultas;
        rs.Open(QStringLiteral("SELECT CantidadUd AS STOCK , iddeposito FROM STK_STOCK_UDKG with(nolock) "
                               "WHERE IDARTICULO = ? order by iddeposito "),
                db.gCnn(), QList<Valor>{Valor(codigo)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        hayFilas = !rs.Eof();
    });
    // Without stock rows the whole section is left out, including the available stock and the
    // purchase orders.
    if (!t.ok() || !hayFilas)
        return;

    int lineas = 0;
    Moneda total;
    double pendienteOC = 0;
    QString unidad;
    bool unidadLeida = false;
    // Each row is a step of its own: a retry runs that row again, an ignore goes on with the next.
    while (!t.abandonada() && !rs.Eof()) {
        t.paso([&] {
            const QString stock = texto(rs, "STOCK").trimmed();
            // A warehouse with no balance gets no line, but its pending purchase orders are still
            // added in the next step.
            if (ToziJix2::TextoAImporte(stock) != Moneda()) {
                ++lineas;
                agrega(QStringLiteral("Saldo Dep. ") + recortado(rs, "IdDeposito"), formateado(stock));
                // Summed from the stored text, not from the formatted one shown in the grid.
                total += ToziJix2::TextoAImporte(stock);
            }
        });
        t.paso([&] {
            // The unit is the article's for every row: read once.
            if (!unidadLeida) {
                ++consultas;
                unidad = db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), IdArticulo,
                                       QStringLiteral("IDUNIDAD"), QStringLiteral("IDARTICULO"))
                             .textoNoNulo();
                // Set only after the lookup has succeeded, so a failed one is tried again at the
                // next row.
                unidadLeida = true;
            }
            pendienteOC += PedidoEnOtrasOCsxDeposito(unidad, IdArticulo, recortado(rs, "IdDeposito"));
        });
        t.paso([&] { rs.MoveNext(); });
    }
    // Lines already written stay in the grid; the totals are not added.
    if (t.abandonada())
        return;

    // Starts as the whole stock, which stands if the pending query below fails or finds nothing.
    double disponible = total.aDouble();
    t.paso([&] {
        // With a single warehouse line the total would only repeat it.
        if (lineas > 1)
            agrega(QStringLiteral("Saldo Total"), formateado(total.aDouble()));
    });
    t.paso([&] {
        ADODB::Recordset p;
        ++consultas;
        p.Open(
            QStringLiteral("select sum(pendiente) as pendiente from VT_V_MV_INSUMOS_NPPENDIENTEud  LEFT JOIN "
                           "V_MV_CPTE  ON VT_V_MV_INSUMOS_NPPENDIENTEUD.TC = V_MV_CPTE.TC and "
                           "VT_V_MV_INSUMOS_NPPENDIENTEUD.IDCOMPROBANTE = V_MV_CPTE.IDCOMPROBANTE where "
                           "idarticulo = ?  and V_MV_CPTE.FINALIZADA = 0"),
            db.gCnn(), QList<Valor>{Valor(codigo)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        // A sum over no rows still returns one row, holding null, so testing Eof alone would not
        // be enough.
        if (!p.Eof() && !p.Fields(QStringLiteral("pendiente")).Value().esNull()) {
            const Valor pendiente = p.Fields(QStringLiteral("pendiente")).Value();
            agrega(QStringLiteral("Pedidos Pendientes."), pendiente.texto());
            // Computed from total rather than taken off disponible, so running the step again does
            // not subtract twice.
            disponible = total.aDouble() - pendiente.CDbl();
        }
    });
    t.paso([&] {
        if (disponible < 0)
            disponible = 0;
        agrega(QStringLiteral("Stock Disponible"), formateado(disponible));
        // The last row is the free one, so the line just written is the one before it.
        const int fila = MSFlexGrid1.Rows() - 2;
        for (int c : {ColFicha::Titulo, ColFicha::Valor}) {
            MSFlexGrid1.fijarCeldaActual(fila, c);
            MSFlexGrid1.setCellFontBold(true);
        }
    });
    QString sufijo;
    t.paso([&] {
        ADODB::Recordset oc;
        ++consultas;
        // Takes the latest delivery date among all the article's purchase orders, whether or not
        // anything is still pending on them; the next step drops it when nothing is.
        oc.Open(QStringLiteral(
                    "SELECT TOP 1 dbo.C_MV_Cpte.FechaEntrega AS FECHA, dbo.C_MV_CpteInsumos.IDARTICULO, "
                    "dbo.C_MV_Cpte.TC FROM dbo.C_MV_Cpte INNER JOIN dbo.C_MV_CpteInsumos ON "
                    "dbo.C_MV_Cpte.TC = dbo.C_MV_CpteInsumos.TC AND dbo.C_MV_Cpte.IdComprobante = "
                    "dbo.C_MV_CpteInsumos.IdComprobante And dbo.C_MV_Cpte.Cuenta = "
                    "dbo.C_MV_CpteInsumos.Cuenta WHERE     (dbo.C_MV_Cpte.TC = N'OC') AND IDARTICULO=? "
                    "ORDER BY FECHA DESC"),
                db.gCnn(), QList<Valor>{Valor(codigo)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        if (!oc.Eof())
            sufijo = QStringLiteral(" | ") + texto(oc, "FECHA");
    });
    t.paso([&] {
        if (pendienteOC == 0)
            sufijo.clear();
        agrega(QStringLiteral("O.Compra Pendientes"), formateado(pendienteOC) + sufijo);
    });
}

// The unit decides which sum is used: the one in the order's unit is tried first, then the one in
// the base unit. A unit that matches neither counts as nothing pending, because the quantities
// could not be added together.
double FichaArticulo::PedidoEnOtrasOCsxDeposito(const QString &unidad, const QString &Articulo,
                                                const QString &Deposito)
{
    ADODB::Recordset rs;
    ++consultas;
    KD_OC_PENDIENTE(gDB_Dll().gCnn(), CodigoFormateado(Articulo, ToziJix2::AnchoCodigoArticulo),
                    CodigoFormateado(Deposito.trimmed(), ToziJix2::AnchoCodigo), rs);
    if (rs.Eof())
        return 0;
    const QString u = unidad.trimmed();
    Valor cantidad;
    if (recortado(rs, "IdUnidad").compare(u, Qt::CaseInsensitive) == 0)
        cantidad = rs.Fields(QStringLiteral("SUMACANTIDAD")).Value();
    else if (recortado(rs, "IdUnidadBase").compare(u, Qt::CaseInsensitive) == 0)
        cantidad = rs.Fields(QStringLiteral("SUMACANTIDADud")).Value();
    else
        return 0;
    const double q = ToziJix2::TextoANumero(cantidad.textoNoNulo());
    // Limited for each warehouse before cargaStock adds them up, so -2 in one does not reduce what
    // is pending in another.
    return q < 0 ? 0 : q;
}

// Only builds the path, without checking that the file exists. The name carries no picture number,
// matching the copies written by PlanGuardaConMiniaturas. A code that cannot name a file, such as
// "A/1", gives "" as a blank one does.
QString FichaArticulo::RutaMiniatura(const QString &IdArticulo) const
{
    const QString codigo = IdArticulo.trimmed();
    if (!Rt_ImgThumbs::NombreAdmitido(codigo))
        return QString();
    return ToziJix2::CarpetaConBarra(Rt_ImgThumbs::ResuelveRuta(CarpetaImagenes)) +
           QStringLiteral("thumbs3/") + codigo + QStringLiteral(".bmp");
}

} // namespace Articulos
