// The orders toolbar: its handler, the order-form dialog, the load of order forms into the articles
// grid and the replenishment grid's title row.

#include "document/pendientes/tbpedidos.h"

#include "db/db_dll.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "platform/estado_global.h"
#include "platform/servicios.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"
#include "util/formato.h"

#include <stdexcept>
#include <utility>

namespace {

MuestraFiltrosCarga g_frmFiltrosCarga;
KD_REINICIO(g_frmFiltrosCarga, [] { g_frmFiltrosCarga = nullptr; });
// One name serves both the hook's registration and the report of a missing hook, so the two cannot
// drift apart.
constexpr const char *GanchoFrmFiltrosCarga = "TBPedidos::mostrarFrmFiltrosCarga";
KD_GANCHO(GanchoFrmFiltrosCarga, [] { return bool(g_frmFiltrosCarga); });

// The replenishment grid's titles and widths in twips.
struct ColumnaReposicion {
    const char *titulo;
    int ancho;
};
// The order here is the column order of the grid, and the array's size sets its column count, so a
// new column needs only a new entry.
constexpr ColumnaReposicion ColumnasReposicion[] = {
    {"Artículo", 1250}, {"Descripción", 2000}, {"Vendido", 1000},   {"Mínimo", 1000},
    {"Stock", 1000},    {"Pendiente", 1000},   {"A Reponer", 1000},
};

// The condition of a selection that begins with the word "where", read by the dialect's tokens;
// empty when the selection holds no such condition or is anything but a plain condition.
QString condicionDeSeleccion(const QString &Seleccion)
{
    qsizetype donde = -1;
    try {
        // For " where IdFormPedido = 12" the position is 1: the text before it is blank, so the
        // selection is accepted, and what follows the five letters gives "IdFormPedido = 12".
        donde = SqlDialecto::posicionClausula(Seleccion, {"WHERE"});
    } catch (const std::invalid_argument &) {
        return QString();
    }
    // Text ahead of the word, as in a whole SELECT statement, makes the selection unusable here.
    if (donde < 0 || !Seleccion.left(donde).trimmed().isEmpty())
        return QString();
    const QString condicion = Seleccion.mid(donde + 5).trimmed();
    // A "?" marker stands for a bound value: the check reads it as a number.
    const QString leida = QString(condicion).replace(u'?', u'0');
    // Only the copy has its markers replaced. The condition handed back keeps each "?", so the
    // caller's values still have their places.
    if (condicion.isEmpty() || !SqlDialecto::esFragmentoSimple(leida, SqlDialecto::Fragmento::Condicion))
        return QString();
    return condicion;
}

QString textoCampo(ADODB::Recordset &rs, const char *columna)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).texto();
}

} // namespace

MuestraFiltrosCarga fijarMostrarFrmFiltrosCarga(MuestraFiltrosCarga muestra)
{
    // The former hook goes back to the caller, who can install it again later.
    return std::exchange(g_frmFiltrosCarga, std::move(muestra));
}

bool MostrarFrmFiltrosCarga(PedidoFiltrosCarga &p)
{
    // False tells the caller that p was never filled in, so its output fields must not be read as
    // an answer.
    if (!g_frmFiltrosCarga) {
        EstadoGlobal::faltaGancho(GanchoFrmFiltrosCarga);
        Servicios::avisoNoImplementada();
        return false;
    }
    g_frmFiltrosCarga(p);
    return true;
}

TBPedidos::TBPedidos(AnfitrionTBPedidos &anfitrion) : m_anfitrion(anfitrion)
{
    MSFlexGrid5.setObjectName(QStringLiteral("MSFlexGrid5"));
    // The title row is in place from construction, before any button is clicked.
    InicializaGrillaReposicion();
}

QString TBPedidos::ClaveBoton(int Index)
{
    switch (Index) {
    case 1:
        return QStringLiteral("Reposicion");
    case 2:
        return QStringLiteral("TomaPedido");
    default:
        return QString();
    }
}

void TBPedidos::TBPedidos_ButtonClick(const QString &Key)
{
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("TBPedidos_ButtonClick"));
    // This runs before the key is looked at, so the articles tab comes up whichever button was
    // clicked.
    t.paso([&] { m_anfitrion.MuestraArticulos(); });
    if (Key.compare(u"Reposicion", Qt::CaseInsensitive) == 0) {
        // The stop flag, the grid and the family flag are reset before the insertion starts, so
        // nothing left by an earlier run affects this one.
        t.paso([&] { mCancelaCarga = false; });
        t.paso([&] { InicializaGrillaReposicion(); });
        t.paso([&] { m_anfitrion.mMezclaFamilias() = false; });
        t.paso([&] { InsertaArticulosReposicion(); });
    } else if (Key.compare(u"TomaPedido", Qt::CaseInsensitive) == 0) {
        t.paso([&] { ordenDePedido(); });
    }
}

void TBPedidos::ordenDePedido()
{
    PedidoFiltrosCarga p;
    p.FiltroEspecial = true;
    p.lblEspecial = QStringLiteral("IdForm Toma de Pedidos");
    p.TagEspecial = QStringLiteral("V_MV_FORMPEDIDOS");
    p.EspecialName = QStringLiteral("IdFormPedido");
    if (!MostrarFrmFiltrosCarga(p))
        return;
    // Cancelling counts as an empty selection even if the dialog left text in Where.
    const QString seleccion = p.Cancelar ? QString() : p.Where;
    if (!seleccion.trimmed().isEmpty())
        TomaPedidos(seleccion, p.WhereValores);
}

bool TBPedidos::EsProveedorLocal(const QString &ProveedorLocal)
{
    return ModGlobal::TextoABooleano(ProveedorLocal, true);
}

void TBPedidos::TomaPedidos(const QString &Seleccion, const QList<Valor> &ValoresSeleccion)
{
    if (Seleccion.trimmed().isEmpty())
        return;
    // A selection that is not a plain condition ends the load here, before the database, the
    // header or the grid is touched.
    const QString condicion = condicionDeSeleccion(Seleccion);
    if (condicion.isEmpty())
        return;

    AreaLineas &area = m_anfitrion.Lineas();
    GrillaFlex &g = area.MSFlexGrid2;
    ADODB::Recordset rs;
    QStringList sinEquivalencia;
    // Shown through the general handler: whatever the answer, the load ends where it stands.
    ModGlobal::Trampa t(QStringLiteral("TomaPedidos"), vbOKOnly + vbCritical);
    t.paso([&] {
        // The parentheses keep an OR inside the selection together: without them, "a OR b AND
        // family" would apply the family test to b alone.
        QString sql = QStringLiteral("SELECT * FROM V_MV_FORMPEDIDOS WHERE (") + condicion + u')';
        QList<Valor> valores = ValoresSeleccion;
        const QString familia = m_anfitrion.gIdFamilia();
        if (!familia.isEmpty()) {
            sql += QStringLiteral(" AND IdArticulo IN (SELECT idarticulo FROM v_ma_articulos WHERE idfamilia "
                                  "LIKE ?") +
                   DB_Dll::EscapeLike + u')';
            // Values are bound in marker order. The family's marker comes after those of the
            // selection, so its value is appended last. The "%" is added after TextoParaLike, so
            // that it still acts as a wildcard: family "12" is searched as "12%".
            valores << Valor(DB_Dll::TextoParaLike(familia) + u'%');
        }
        sql += QStringLiteral(" ORDER BY IdFormPedido, Renglon");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    });
    // With no rows or a failed query, the header and the grid stay as they were.
    if (!t.ok() || rs.State() != ADODB::adStateOpen || rs.Eof()) {
        gDB_Dll().CierraRecordset(rs);
        return;
    }

    t.paso([&] {
        // Read before the loop moves on, so the first row decides the header even if its own line
        // is then left out.
        m_anfitrion.FijaCampo(QStringLiteral("iddeposito"), textoCampo(rs, "depositolocal").trimmed());
        m_anfitrion.FijaCampo(QStringLiteral("idlista"), textoCampo(rs, "idLista").trimmed());
    });
    // The destructor clears the automatic-load flag however the function ends, including when a
    // step fails between setting and clearing it.
    struct Marca {
        AreaLineas &a;
        ~Marca() { a.mCargaAutomatica = false; }
    } marca{area};
    while (t.ok() && !rs.Eof()) {
        t.paso([&] {
            const Valor cantidadLeida = rs.Fields(QStringLiteral("Cantidad")).Value();
            // A null quantity counts as 0 and its row is skipped. The return leaves only this
            // step, and the loop still moves to the next row.
            const Moneda cantidad = cantidadLeida.esNull() ? Moneda() : cantidadLeida.CCur();
            if (cantidad <= Moneda())
                return;
            const QString articulo = textoCampo(rs, "IdArticulo");
            const QString proveedor =
                gDB_Dll()
                    .DatosTabla(QStringLiteral("v_ma_articulos"), articulo, QStringLiteral("cuentaproveedor"),
                                QStringLiteral("idarticulo"))
                    .textoNoNulo()
                    .trimmed();
            // An article without a supplier skips the local-supplier test and is loaded.
            if (!proveedor.isEmpty()) {
                const QString local =
                    gDB_Dll()
                        .DatosTabla(QStringLiteral("ma_cuentasadic"), proveedor,
                                    QStringLiteral("ProveedorLocal"), QStringLiteral("codigo"))
                        .textoNoNulo();
                if (EsProveedorLocal(local))
                    return;
            }
            // A row is added only when the last one holds a code and the area shows no error. With
            // 5 rows and row 4 filled, the count becomes 6 and the line goes into row 5; after a
            // rejected entry the same row is used again.
            if (!g.TextMatrix(g.Rows() - 1, ColArticulo::Codigo).trimmed().isEmpty() && !area.mHayError)
                g.setRows(g.Rows() + 1);
            area.mCargaAutomatica = true;
            const int fila = g.Rows() - 1;
            // The code must go in before the units are read, because they are taken from this same
            // row.
            area.IngresaCeldaArticulo(fila, ColArticulo::Codigo, articulo);
            if (!area.mHayError) {
                const QString unidad = g.TextMatrix(fila, ColArticulo::Unidad).trimmed();
                const QString base = g.TextMatrix(fila, ColArticulo::UnidadBase).trimmed();
                QString texto = cantidad.texto();
                if (unidad.compare(base, Qt::CaseInsensitive) != 0) {
                    const double convertida = Stock::ConvierteCantidadUnidad(
                        g.TextMatrix(fila, ColArticulo::Codigo), g.TextMatrix(fila, ColArticulo::UnidadBase),
                        cantidad.aDouble(), g.TextMatrix(fila, ColArticulo::Unidad));
                    // The article is only noted here; its line still enters with quantity 0.
                    if (convertida == 0)
                        sinEquivalencia << articulo.trimmed();
                    texto = Moneda::desdeDouble(convertida).texto();
                }
                area.IngresaCeldaArticulo(fila, ColArticulo::Cantidad, texto);
            }
            area.mCargaAutomatica = false;
        });
        t.paso([&] { rs.MoveNext(); });
    }
    // Reached after a failed step too, so the recordset is closed and the views follow the lines
    // already entered.
    gDB_Dll().CierraRecordset(rs);
    m_anfitrion.Sincroniza();
    if (!sinEquivalencia.isEmpty())
        Dialogos::MsgBox(QStringLiteral("Sin equivalencia de unidades, cantidad 0: ") +
                             sinEquivalencia.join(QStringLiteral(", ")),
                         vbOKOnly + vbExclamation, QStringLiteral("Aviso al operador"));
}

void TBPedidos::InicializaGrillaReposicion()
{
    // Cutting the grid to one row drops the results of an earlier run.
    MSFlexGrid5.setRows(1);
    MSFlexGrid5.setCols(int(std::size(ColumnasReposicion)));
    for (int c = 0; c < int(std::size(ColumnasReposicion)); ++c) {
        // The titles hold accented letters, so they are decoded as UTF-8.
        MSFlexGrid5.setTextMatrix(0, c, QString::fromUtf8(ColumnasReposicion[c].titulo));
        MSFlexGrid5.setColWidth(c, ColumnasReposicion[c].ancho);
    }
}
