// The bulk article insertion of the orders toolbar: the option menu, the filters option with its
// filter and family dialogs, the automatic reposition, and the run over the list (quantities, the
// replenishment grid's rows, the articles grid's rows and the count).

#include "db/condicion.h"
#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/tbpedidos.h"
#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "util/avisoprogreso.h"

#include <QDate>
#include <stdexcept>
#include <utility>

namespace {

// The filter dialog is reached through this function, so the code here does not depend on the
// window. It is empty until somebody installs one.
MuestraFiltroReposicion g_frmFiltroReposicion;
KD_REINICIO(g_frmFiltroReposicion, [] { g_frmFiltroReposicion = nullptr; });
// One name serves both the hook's registration and the report of its absence, so the two cannot
// drift apart.
constexpr const char *GanchoFrmFiltroReposicion = "TBPedidos::mostrarFrmFiltroReposicion";
KD_GANCHO(GanchoFrmFiltroReposicion, [] { return bool(g_frmFiltroReposicion); });

// These texts are both what the menu shows and what its answer is compared with; a changed wording
// must stay in the one constant.
const QString OpcionFiltros = QStringLiteral("UTILIZAR FILTROS PARA INSERTAR ARTICULOS");
const QString OpcionAutomatica = QStringLiteral("UTILIZAR REPOSICION AUTOMATICA SEGUN VENTA DIA ANTERIOR");

// A value read as an amount: Null and the empty value 0, a text by the support library's reading
// (no number: 0), a number as it is.
Moneda importeDe(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return Moneda();
    // Kept apart from the conversion below, so that a text without a number gives 0 and does not
    // depend on a caught error.
    if (v.esTexto())
        return ToziJix2::TextoAImporte(v.texto());
    try {
        return v.CCur();
    } catch (const ErrorVB &) {
        // A value that does not fit an amount counts as 0 and does not interrupt the run.
        return Moneda();
    }
}

// The procedure's one trap: the data layer's error dialog (Abort, Retry, Ignore) answers.
ModGlobal::TrampaErrores trampaReposicion()
{
    // Each call makes a new trap, so a block of steps starts without the failures of the one
    // before. The article loop depends on this.
    DB_Dll &db = gDB_Dll();
    return ModGlobal::TrampaErrores(std::nullopt, [&db](const ErrorVB &e, const std::optional<QString> &) {
        return int(db.TratamientoErrores(e));
    });
}

// Accepts "05/03/2024" as well as "5/3/2024". Any other text comes back as an invalid date, which
// the callers test: the season then does not apply and the day's movement is compared with NULL.
QDate fechaDeTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

} // namespace

// Hands back the function that was installed, so a caller can put it back afterwards.
MuestraFiltroReposicion fijarMostrarFrmFiltroReposicion(MuestraFiltroReposicion muestra)
{
    return std::exchange(g_frmFiltroReposicion, std::move(muestra));
}

// True says that the dialog was shown, not that it was accepted; the caller still has to look at
// p.OK. Without a dialog the operator is told and p is left as it came.
bool MostrarFrmFiltroReposicion(PedidoFiltroReposicion &p)
{
    if (!g_frmFiltroReposicion) {
        EstadoGlobal::faltaGancho(GanchoFrmFiltroReposicion);
        Servicios::avisoNoImplementada();
        return false;
    }
    g_frmFiltroReposicion(p);
    return true;
}

// One run of the procedure.
struct TBPedidos::Corrida {
    // The header values are filled by encabezado, which has to run before the queries below are
    // built: they take the warehouse and the list from here.
    BanderasReposicion b;
    QString fecha;    // the header date as typed
    QString deposito; // in its stored form
    QString lista;    // in its stored form; empty: no price list
    // Whether the warehouse has its own minimums. It decides the source of the list, the names of
    // the columns in the order and the family condition.
    bool conMinimos = false;
    // Set by the filters option when the warehouse has minimums and families are proposed. While
    // it is false the articles enter the grid with quantity 0.
    bool cantidades = false; // the quantity mode
    bool automatica = false;
    ADODB::Sentencia sql;
    std::int32_t cuenta = 0;

    void encabezado(AnfitrionTBPedidos &a)
    {
        fecha = a.Campo(QStringLiteral("Fecha"));
        deposito = ToziJix2::CodigoFormateado(a.Campo(QStringLiteral("IDDEPOSITO")), 4);
        const QString l = a.Campo(QStringLiteral("IDLISTA"));
        // A blank list stays an empty text instead of being formatted, as the queries use isEmpty
        // to decide whether to restrict by price list.
        lista = l.trimmed().isEmpty() ? QString() : ToziJix2::CodigoFormateado(l, 4);
        conMinimos = gDB_Dll().ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO_MM"), deposito,
                                             QStringLiteral("IDDEPOSITO"), nullptr, Valor(8));
    }
    // The rows below their minimum in the warehouse (of the price list and type, with one), with
    // the columns given of the source named D.
    ADODB::Sentencia bajoMinimo(const ADODB::Sentencia &columnas = {QStringLiteral("*"), {}}) const
    {
        // Starts from the columns' own values, because their placeholders stand in the SELECT,
        // ahead of those of the WHERE. In quantity mode the order is day, warehouse, list and
        // type.
        ADODB::Sentencia s = columnas;
        s.texto = QStringLiteral("SELECT ") + s.texto +
                  (lista.isEmpty() ? QStringLiteral(" FROM STK_MA_ARTICULOS_DEPOSITOS_MM D")
                                   : QStringLiteral(" FROM STK_MA_PRECIOS_DEPOSITOS_MM D")) +
                  QStringLiteral(" WHERE IDDEPOSITO = ? AND STOCK < MINIMO");
        s.valores << Condicion::Ligado(Valor(deposito));
        if (!lista.isEmpty()) {
            // The list comes before the type here and after it in puntoPedido; each pair of values
            // follows its own text.
            s.texto += QStringLiteral(" AND IDLISTA = ? AND TIPOLISTA = ?");
            s.valores << Condicion::Ligado(Valor(lista)) << Condicion::Ligado(Valor(b.mTipoLista));
        }
        return s;
    }
    // The same rows with the day's movement (KD_VENDIDO) and what order notes still have to prepare
    // (KD_PENDIENTES) of each: the quantity mode's list, read once.
    ADODB::Sentencia bajoMinimoConCantidades() const
    {
        // With a valid date the text has one more ? and the value list one more entry; without it,
        // neither. Both choices test the same condition and must keep doing so.
        const QDate d = fechaDeTexto(fecha);
        // No day: a comparison with NULL, which no row meets.
        return bajoMinimo(
            {QStringLiteral("D.*, (SELECT V.Cantidad FROM STK_MOVDIARIO1 V WHERE V.FECHA = ") +
                 (d.isValid() ? QStringLiteral("?") : QStringLiteral("NULL")) +
                 QStringLiteral(" AND V.IDDEPOSITO = D.IDDEPOSITO AND V.IDARTICULO = D.IDARTICULO) AS "
                                "KD_VENDIDO, (SELECT SUM(P.PENDIENTE) FROM VT_V_MV_Insumos_NPPend_ConDep P "
                                "WHERE P.IDARTICULO = D.IDARTICULO AND P.IDDEPOSITO = D.IDDEPOSITO) AS "
                                "KD_PENDIENTES"),
             d.isValid() ? QList<Valor>{Valor(d)} : QList<Valor>{}});
    }
    // The articles below their reorder point in the warehouse: their stock rows of the warehouse and
    // of no warehouse summed, one row per article (only articles of the price list and type, with
    // one).
    ADODB::Sentencia puntoPedido() const
    {
        // The stock is summed in a subquery, so that the outer query compares one total per
        // article with its reorder point.
        QString stock = QStringLiteral("SELECT S.IDARTICULO, SUM(S.STOCK) AS STOCK FROM STK_MA_ARTICULOS S");
        QList<Valor> valores;
        if (!lista.isEmpty()) {
            stock += QStringLiteral(" INNER JOIN V_MA_PRECIOS P ON P.IDARTICULO = S.IDARTICULO AND "
                                    "P.TIPOLISTA = ? AND P.IDLISTA = ?");
            // The join's placeholders come before the warehouse's in the finished text, so these
            // values are added first.
            valores << Condicion::Ligado(Valor(b.mTipoLista)) << Condicion::Ligado(Valor(lista));
        }
        stock += QStringLiteral(" WHERE (S.Deposito = ? OR LTRIM(S.Deposito) = '') GROUP BY S.IDARTICULO");
        valores << Condicion::Ligado(Valor(deposito));
        // With 3 units in the warehouse and 2 without one, the total is 5: a reorder point of 6
        // lists the article, one of 5 does not, as the comparison is strict. Articles with neither
        // point set are left out.
        return {
            QStringLiteral(
                "SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.idfamilia, "
                "V_MA_ARTICULOS.DESCRIPCION, V_MA_ARTICULOS.IDUNIDAD, V_MA_ARTICULOS.CUENTAPROVEEDOR, "
                "V_MA_ARTICULOS.PUNTOPEDIDO, V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PUNTOMAXIMO, "
                "STK.STOCK AS Stock FROM V_MA_ARTICULOS INNER JOIN (") +
                stock +
                QStringLiteral(
                    ") STK ON STK.IDARTICULO = V_MA_ARTICULOS.IDARTICULO WHERE "
                    "COALESCE(V_MA_ARTICULOS.PUNTOPEDIDO, 0) + COALESCE(V_MA_ARTICULOS.PUNTOMAXIMO, 0) > 0 "
                    "AND STK.STOCK < V_MA_ARTICULOS.PUNTOPEDIDO"),
            valores};
    }
    QString orden() const
    {
        // The sources used with minimums do not all have a table called V_MA_ARTICULOS, so their
        // columns go without a prefix. The joined query needs it, because IDARTICULO exists on
        // both sides.
        return conMinimos ? QStringLiteral(" ORDER BY IDFAMILIA,IDARTICULO")
                          : QStringLiteral(" ORDER BY V_MA_ARTICULOS.IdFamilia,V_MA_ARTICULOS.IdArticulo");
    }
};

// Tells whether a day falls in a season given as day and month, both ends included. A missing or
// unreadable end means no season.
bool TBPedidos::EnTemporada(const QDate &fecha, const QString &Desde, const QString &Hasta)
{
    if (!fecha.isValid() || Desde.trimmed().isEmpty() || Hasta.trimmed().isEmpty())
        return false;
    // Both ends get the year of the date tested, so a season crossing New Year comes out with its
    // start after its end.
    const QString anio = u'/' + QString::number(fecha.year());
    const QDate desde = QDate::fromString(Desde.trimmed() + anio, QStringLiteral("d/M/yyyy"));
    const QDate hasta = QDate::fromString(Hasta.trimmed() + anio, QStringLiteral("d/M/yyyy"));
    if (!desde.isValid() || !hasta.isValid())
        return false;
    if (desde <= hasta)
        return desde <= fecha && fecha <= hasta;
    // The season wraps round the year's end. From 1/11 to 28/2, the day 15/1/2024 is inside
    // because it is before 28/2/2024, while 15/6/2024 meets neither side.
    return fecha >= desde || fecha <= hasta;
}

// Adds the dialog's filter to a query that already has its WHERE, so the filter's own WHERE has to
// become an AND. An empty filter returns the query unchanged.
QString TBPedidos::UneFiltro(const QString &fuente, const QString &filtro, bool vistaPrecios)
{
    if (filtro.trimmed().isEmpty())
        return fuente;
    qsizetype donde = -1;
    try {
        donde = SqlDialecto::posicionClausula(filtro, {"WHERE"});
    } catch (const std::invalid_argument &) {
        // Turned into an ErrorVB, the kind of error that the trap's handler takes, so that an
        // unreadable filter reaches the operator like a failed query.
        throw ErrorVB(5, QStringLiteral("La condición de los filtros no se puede leer."));
    }
    // "WHERE A = 1" and "A = 1" both end as "AND A = 1". The 5 skips the word WHERE, and whatever
    // the filter had before it stays in front.
    QString condicion =
        donde < 0 ? QStringLiteral("AND ") + filtro.trimmed()
                  : (filtro.left(donde).trimmed() + QStringLiteral(" AND ") + filtro.mid(donde + 5).trimmed())
                        .trimmed();
    // Done after the join of the two parts, and on the filter alone, so the query's own text is
    // not touched.
    if (vistaPrecios)
        condicion = SqlDialecto::renombraColumna(condicion, "IDRUBRO", QStringLiteral("RUBRO"));
    return fuente + u' ' + condicion;
}

// The chosen option fills the run with its query and says whether to go on; correr then walks the
// list. The options ask their questions before anything is inserted.
void TBPedidos::InsertaArticulosReposicion()
{
    Corrida c;
    c.b = m_anfitrion.Banderas();
    // The setting changes just the order in which the two options are offered; the answer is
    // recognised by its text, not by its position.
    const QStringList opciones = c.b.mNPReposicionFiltro ? QStringList{OpcionFiltros, OpcionAutomatica}
                                                         : QStringList{OpcionAutomatica, OpcionFiltros};
    const QString respuesta = m_anfitrion.MenuOpciones(QStringLiteral("SELECCIONE UNA OPCION"), opciones);
    AreaLineas &area = m_anfitrion.Lineas();
    // Every way out leaves the notice closed and the loading mark off.
    struct Salida {
        AreaLineas &a;
        ~Salida()
        {
            a.mCargaAutomatica = false;
            AvisosProgreso::actual().CartelCerrar();
        }
    } salida{area};
    ModGlobal::TrampaErrores t = trampaReposicion();
    bool seguir = false;
    t.paso([&] {
        // Any answer other than the filters text, an empty one included, takes the automatic
        // option, which asks for confirmation before it loads.
        seguir = respuesta.compare(OpcionFiltros, Qt::CaseInsensitive) == 0 ? opcionFiltros(c)
                                                                            : opcionAutomatica(c);
    });
    // An aborted option leaves the run without a usable query, so both the trap and the answer are
    // tested.
    if (t.ok() && seguir)
        correr(c);
    // Runs on the cancelled and failed paths too, and before the guard above clears the loading
    // mark at the end of the scope.
    m_anfitrion.Sincroniza();
}

// Asks for the general filters, then for a family if that was left ticked, and picks the source
// from the answers. Returns false as soon as a dialog is cancelled or cannot be shown.
bool TBPedidos::opcionFiltros(Corrida &c)
{
    m_anfitrion.MuestraArticulos();
    c.encabezado(m_anfitrion);
    PedidoFiltrosCarga f;
    f.SinComodato = !c.b.mEnComodato;
    f.FiltrosFamilias = true;
    if (!MostrarFrmFiltrosCarga(f) || f.Cancelar)
        return false;
    Condicion familia;
    // The flag goes into the dialog as true and is read again here, since the dialog can change
    // it.
    const bool proponer = f.FiltrosFamilias;
    if (proponer) {
        PedidoFiltroReposicion r;
        // The family dialog gets the same rows that the run would take, with their bound values,
        // so that it can work from the articles that are short.
        const ADODB::Sentencia familias = c.conMinimos ? c.bajoMinimo() : c.puntoPedido();
        r.sql = familias.texto;
        r.valores = familias.valores;
        r.sIndex = mIndiceFamilia;
        if (!MostrarFrmFiltroReposicion(r))
            return false;
        // Remembered even if the dialog is then cancelled, so that the next one opens with the
        // same index.
        mIndiceFamilia = r.sIndex;
        if (!r.OK)
            return false;
        // The family is matched as a prefix: "01" also takes "0102". With all families chosen the
        // condition stays empty and does not restrict the query.
        if (!r.ReponerTodas)
            familia = Condicion::Patron(c.conMinimos ? QStringLiteral("IDFAMILIA")
                                                     : QStringLiteral("V_MA_ARTICULOS.IdFamilia"),
                                        DB_Dll::TextoParaLike(r.FamiliaSeleccionada) + u'%');
        c.cantidades = c.conMinimos;
    }
    // With families proposed, the source holds the articles that are short: by minimum and with
    // quantities, or by reorder point. Without them it is the whole price list or the articles not
    // suspended, with no test of stock, so the filters alone narrow it.
    ADODB::Sentencia fuente;
    bool vistaPrecios = false;
    if (c.cantidades) {
        fuente = familia.anexada(c.bajoMinimoConCantidades(), QStringLiteral(" AND "));
    } else if (!c.conMinimos && proponer) {
        fuente = familia.anexada(c.puntoPedido(), QStringLiteral(" AND "));
    } else if (c.conMinimos && !c.lista.isEmpty()) {
        fuente = {QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ? AND TIPOLISTA = ?"),
                  {Condicion::Ligado(Valor(c.lista)), Condicion::Ligado(Valor(c.b.mTipoLista))}};
        // This view calls the column RUBRO, so UneFiltro has to rename it in the filter.
        vistaPrecios = true;
    } else {
        fuente = {QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE SUSPENDIDO = 0"), {}};
    }
    // The order goes last, after the filter, since an ORDER BY must close the statement. The
    // filter brings no values of its own, so those of the source are enough.
    c.sql = {UneFiltro(fuente.texto, f.Where, vistaPrecios) + c.orden(), fuente.valores};
    return true;
}

// Takes the articles that are short without any filter, once confirmed. The quantity mode stays
// off, so the lines get quantity 0.
bool TBPedidos::opcionAutomatica(Corrida &c)
{
    if (Dialogos::MsgBox(
            QStringLiteral("Este proceso cargará la reposición diaria de artículos.\r\n¿Confirma?"),
            vbYesNo + vbQuestion, QStringLiteral("ATENCIÓN")) != vbYes)
        return false;
    m_anfitrion.MuestraArticulos();
    c.encabezado(m_anfitrion);
    // Makes the progress notice show the description next to the code.
    c.automatica = true;
    c.sql = c.conMinimos ? c.bajoMinimo() : c.puntoPedido();
    c.sql.texto += c.orden();
    return true;
}

// Opens the list, enters its articles one by one and tells the count. Each article has its own
// traps, so a failure inside one does not end the walk; a failure to read or advance the list
// does.
void TBPedidos::correr(Corrida &c)
{
    AvisoProgreso &aviso = AvisosProgreso::actual();
    ADODB::Recordset rs;
    ModGlobal::TrampaErrores t = trampaReposicion();
    t.paso([&] {
        QString texto = c.sql.texto;
        gDB_Dll().AbrirRecordsetConParametros(texto, rs, c.sql.valores);
    });
    // An Ignore can leave the trap in order with the recordset still closed, so the state is
    // tested as well.
    if (!t.ok() || rs.State() != ADODB::adStateOpen)
        return;
    // An Abort while the list is walked ends the run at once, the notice closed.
    const auto abandona = [&] {
        aviso.CartelCerrar();
        gDB_Dll().CierraRecordset(rs);
    };
    if (!rs.Eof()) {
        aviso.CartelInicio(QStringLiteral("Analizando Datos"), true);
        while (!rs.Eof()) {
            // Tested at the head of the loop: after a cancel in the notice, the article being
            // shown is still entered and the walk stops before the next.
            if (mCancelaCarga || m_anfitrion.mMezclaFamilias())
                break;
            QString codigo;
            t.paso([&] {
                codigo = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("IdArticulo")).Value()).texto();
                QString linea = codigo;
                if (c.automatica)
                    linea += u'-' +
                             ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).texto();
                bool cancelado = false;
                aviso.CartelMostrar(cancelado, Valor(QStringLiteral("Espere un Momento Por Favor")),
                                    Valor(linea));
                mCancelaCarga = cancelado;
            });
            if (!t.ok())
                return abandona();
            // The result is not needed here, as articulo counts for itself the articles it enters.
            articulo(c, codigo, rs);
            t.paso([&] { rs.MoveNext(); });
            if (!t.ok())
                return abandona();
        }
        aviso.CartelCerrar();
    }
    gDB_Dll().CierraRecordset(rs);

    // The end of the run: the count.
    aviso.CartelCerrar();
    // An empty list and one whose articles all needed nothing both end here, with the grid's entry
    // row left in place.
    if (c.cuenta == 0) {
        Dialogos::MsgBox(QStringLiteral("No se han encontrado artículos que necesiten reposición."),
                         vbOKOnly + vbInformation, QStringLiteral("Aviso al Usuario"));
        return;
    }
    GrillaFlex &g = m_anfitrion.Lineas().MSFlexGrid2;
    // Removes the blank row left after the last article. With one fixed row and two rows in total
    // nothing is removed, so the grid keeps a row to type in.
    if (g.Rows() > g.FixedRows() + 1 && g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty())
        g.setRows(g.Rows() - 1);
    Dialogos::MsgBox(QStringLiteral("Se encontraron ") + QString::number(c.cuenta) +
                         (c.cuenta == 1 ? QStringLiteral(" artículo que necesita reposición.")
                                        : QStringLiteral(" artículos que necesitan reposición.")),
                     vbOKOnly + vbInformation, QStringLiteral("Aviso al Usuario"));
    m_anfitrion.MuestraInfoReposicion();
}

// Works out the quantity when the mode asks for it, notes the figures in the replenishment grid
// and enters the article as if it had been typed. False means nothing was entered, either because
// nothing is needed or because the readings were stopped.
bool TBPedidos::articulo(Corrida &c, const QString &codigo, ADODB::Recordset &lista)
{
    Moneda cantidad;
    if (c.cantidades) {
        Moneda vendido, minimo, stock, pendiente;
        QString descripcion;
        ModGlobal::TrampaErrores lecturas = trampaReposicion();
        // The sign is turned so that what went out counts as sold: a movement of -8 gives 8. A day
        // without movement reads as Null and gives 0.
        lecturas.paso([&] { vendido = -importeDe(lista.Fields(QStringLiteral("KD_VENDIDO")).Value()); });
        // The minimum (the season's within it) and the stock come with the row of the list, which is
        // the warehouse's row of the article.
        lecturas.paso([&] {
            minimo = importeDe(lista.Fields(QStringLiteral("MINIMO")).Value());
            // Within the season its own minimum replaces the general one instead of being added to
            // it; a null one reads as 0.
            if (EnTemporada(fechaDeTexto(c.fecha),
                            lista.Fields(QStringLiteral("DDMM_DESDE")).Value().textoNoNulo(),
                            lista.Fields(QStringLiteral("DDMM_HASTA")).Value().textoNoNulo()))
                minimo = importeDe(lista.Fields(QStringLiteral("MINIMO_DDMM")).Value());
            stock = importeDe(lista.Fields(QStringLiteral("STOCK")).Value());
            descripcion = lista.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo();
        });
        lecturas.paso([&] { pendiente = importeDe(lista.Fields(QStringLiteral("KD_PENDIENTES")).Value()); });
        if (!lecturas.ok())
            return false;
        // With 3 sold, a minimum of 10, a stock of 4 and 2 pending, the need is 3 + 10 - 4 - 2 =
        // 7. A negative stock is left out of the sum, so with -4 the need is 11 and not 15.
        cantidad = stock >= Moneda() ? vendido + minimo - stock - pendiente : vendido + minimo - pendiente;
        // Nothing to replenish: the article gets no row in either grid and is not counted.
        if (cantidad <= Moneda())
            return false;
        // A trap of its own, whose outcome is not tested: if the detail row fails, the article
        // still goes into the document's grid.
        ModGlobal::TrampaErrores detalle = trampaReposicion();
        detalle.paso([&] {
            GrillaFlex &g5 = MSFlexGrid5;
            g5.setRows(g5.Rows() + 1);
            const int r = g5.Rows() - 1;
            // The order of these texts is the order of the grid's columns.
            const QString textos[] = {codigo.trimmed(), descripcion,       vendido.texto(), minimo.texto(),
                                      stock.texto(),    pendiente.texto(), cantidad.texto()};
            for (int col = 0; col < int(std::size(textos)); ++col)
                g5.setTextMatrix(r, col, textos[col]);
        });
    }
    ModGlobal::TrampaErrores fila = trampaReposicion();
    fila.paso([&] {
        AreaLineas &area = m_anfitrion.Lineas();
        GrillaFlex &g = area.MSFlexGrid2;
        // Entered by program from the first cell on: the moves of the current cell refresh nothing.
        area.mCargaAutomatica = true;
        // The last row is the entry row, left blank by the article before.
        const int r = g.Rows() - 1;
        g.setTextMatrix(r, ColArticulo::Codigo, codigo.trimmed());
        // Written before the code is validated, so the quantity is already in the row when
        // CampoValida runs.
        g.setTextMatrix(r, ColArticulo::Cantidad, cantidad.texto());
        g.setRow(r);
        g.setCol(ColArticulo::Codigo);
        // The edit box is given the field and the code as if the operator had typed them, and the
        // current cell is on the same row, so the form's usual validation can complete the line.
        area.txtEdit2.setProperty("DataField", QStringLiteral("IDARTICULO"));
        area.txtEdit2.setText(codigo.trimmed());
        // Cleared first, so that the test below sees the result of this validation and not an
        // earlier error.
        area.mHayError = false;
        m_anfitrion.CampoValida(area.txtEdit2);
        area.mCargaAutomatica = false;
        // A refused code adds no row, so the next article is written over it.
        if (!area.mHayError)
            g.setRows(g.Rows() + 1);
    });
    ++c.cuenta;
    return true;
}
