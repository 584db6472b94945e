/*
 * Reads one article from the database for its card and fills the two grids that go with it: its
 * stock by warehouse and the articles equivalent to it. The card's data come back as a plain
 * Detalle, while the grids are written straight into the GrillaFlex handed over, always into the
 * last row, which is then followed by a new empty one. The card and the similar articles run as a
 * chain of trapped steps, so a failing step leaves its own value at the default and the later ones
 * still run. The warehouse grid has no such trap, and its errors reach the caller. Codes are
 * brought to the stored width with CodigoFormateado before they are bound to the article and
 * similar-articles statements.
 */
#include "articles/picker/detalle_articulo.h"

#include "articles/pictures/rt_imgthumbs.h"
#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/servicios/clscmncptes.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "util/formato.h"

#include <QHash>

namespace ConsArticulos {

namespace {

const QString CrLfDetalle = QStringLiteral("\r\n");

// Reads a yes/no field whatever type the database gives it. Null, empty and blank count as no;
// "1", "-1", "true" and "Verdadero" count as yes in any case and with blanks around them.
bool marcaDetalle(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return false;
    const QString t = v.textoNoNulo().trimmed();
    if (t.isEmpty())
        return false;
    if (t == u"1" || t == u"-1" || t.compare(u"true", Qt::CaseInsensitive) == 0 ||
        t.compare(u"Verdadero", Qt::CaseInsensitive) == 0)
        return true;
    // Any other text is a no and never reaches the conversion: the text "2" gives false here,
    // while a numeric 2 is left to CBool.
    if (v.esTexto())
        return false;
    // A value that cannot be converted counts as not set, so callers need no handling of their
    // own.
    try {
        return v.CBool();
    } catch (const ErrorVB &) {
        return false;
    }
}

// The fields of the current record by name, any case; a field the statement lacks reads empty.
class CamposDetalle {
public:
    // The names are indexed once, but the values are read from the recordset at each call, so one
    // object serves a whole loop of MoveNext. It holds a reference: the recordset must outlive it
    // and stay open while it is read.
    explicit CamposDetalle(ADODB::Recordset &rs) : m_rs(rs)
    {
        for (int i = 0; i < rs.FieldCount(); ++i)
            m_indices.insert(rs.Fields(i).Name().toUpper(), i);
    }
    Valor valor(const char *campo) const
    {
        const auto it = m_indices.constFind(QString::fromLatin1(campo).toUpper());
        return it == m_indices.cend() ? Valor() : m_rs.Fields(*it).Value();
    }
    QString texto(const char *campo) const { return valor(campo).textoNoNulo(); }
    // True as well for a field the statement does not return, since valor gives an empty value for
    // it.
    bool nulo(const char *campo) const
    {
        const Valor v = valor(campo);
        return v.esNull() || v.esEmpty();
    }

private:
    ADODB::Recordset &m_rs;
    QHash<QString, int> m_indices;
};

} // namespace

// Gives hallado = false, with little more than codigoPreparado filled, when the code has no
// article or the query fails. Both ways out close the recordset explicitly.
Detalle LeeDetalle(const QString &codigo, bool EsCompras, bool EsStock)
{
    Detalle d;
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MostrarDetalleArticulo"));
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    // Built only once there is a row, because its constructor needs an open recordset to list the
    // fields.
    std::optional<CamposDetalle> c;
    t.paso([&] { d.codigoPreparado = ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo); });
    t.paso([&] {
        QString sql = QStringLiteral("select * from v_ma_articulos where idarticulo = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(d.codigoPreparado)});
    });
    t.paso([&] {
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            d.hallado = true;
            c.emplace(rs);
        }
    });
    // The steps below dereference c, so nothing that reads a field may move above this return.
    if (!d.hallado) {
        db.CierraRecordset(rs);
        return d;
    }
    // Keeps the code as the caller passed it, not the prepared one used in the query.
    t.paso([&] { d.TxtOculto = codigo; });
    t.paso([&] { d.conImagen = !c->texto("RutaImagen").isEmpty(); });
    t.paso([&] { d.LblDescripcion = c->texto("Descripcion"); });
    t.paso([&] {
        // Purchases win over stock when both flags are set. A null or absent unit falls back to
        // IdUnidad: with EsCompras and a null UD_CPRA, the card shows IdUnidad.
        const char *propia = EsCompras ? "UD_CPRA" : EsStock ? "UD_STOCK" : nullptr;
        d.TxtUnidad = (propia && !c->nulo(propia) ? c->texto(propia) : c->texto("IdUnidad")).trimmed();
    });
    t.paso([&] {
        for (const QString &parte : {c->texto("Descripcion"), c->texto("Descripabrev"), LineaNotas,
                                     c->texto("notas"), LineaNotas, c->texto("observaciones"), LineaNotas})
            d.TxtNotas += parte + CrLfDetalle;
    });
    // These three are declared outside the steps so that a failed look-up leaves an empty text or
    // "NO" in the labels instead of stopping them from being built.
    QString marca;
    QString proveedor;
    bool compartido = false;
    t.paso([&] {
        marca = db.DatosTabla(QStringLiteral("v_ta_tipoarticulo"),
                              ToziJix2::CodigoFormateado(c->texto("idTipo"), 4),
                              QStringLiteral("Descripcion"), QStringLiteral("idTipo"))
                    .textoNoNulo();
    });
    // The supplier's name is cut to its first 18 characters.
    t.paso([&] {
        proveedor = db.DatosTabla(QStringLiteral("ma_cuentas"), c->texto("CuentaProveedor"),
                                  QStringLiteral("Descripcion"), QStringLiteral("codigo"))
                        .textoNoNulo()
                        .left(18);
    });
    t.paso([&] {
        compartido =
            marcaDetalle(db.DatosTabla(QStringLiteral("ma_cuentasAdic"), c->texto("CuentaProveedor"),
                                       QStringLiteral("ProveedorCompartido"), QStringLiteral("codigo")));
    });
    t.paso([&] {
        d.lblDatos = QStringLiteral("Presentación: ") + c->texto("Presentacion") + CrLfDetalle +
                     QStringLiteral("Marca...........: ") + marca + CrLfDetalle +
                     QStringLiteral("Cod. Barra....: ") + c->texto("codigobarra").trimmed();
        d.lblMasDatos = QStringLiteral("Cod. Prov......: ") + c->texto("CuentaProveedor") + CrLfDetalle +
                        QStringLiteral("Nombre Prov.: ") + proveedor + CrLfDetalle +
                        QStringLiteral("Art. Prov........: ") + c->texto("CodigoArtProveedor").trimmed();
        d.lblMasdatos2 = QStringLiteral("Ud. Medida...: ") + c->texto("IdUnidad").trimmed() + CrLfDetalle +
                         QStringLiteral("Compartido....: ") +
                         (compartido ? QStringLiteral("SI") : QStringLiteral("NO")) + CrLfDetalle +
                         QStringLiteral("Ubicacion...: ") + c->texto("ubicacion_habitual").trimmed();
    });
    db.CierraRecordset(rs);
    return d;
}

// "thumbs" is joined without a separator, so the resolved folder has to end in one. Code " A1 "
// with size 3 gives "thumbs3/A1.bmp" under that folder.
QString RutaMiniaturaDe(const QString &carpeta, const QString &codigo, int tamano)
{
    return Rt_ImgThumbs::ResuelveRuta(Rt_ImgThumbs::ResuelveRuta(carpeta) + QStringLiteral("thumbs") +
                                      QString::number(tamano) + u'/' + codigo.trimmed() +
                                      QStringLiteral(".bmp"));
}

// Starts from a header and one empty row. Each warehouse fills the last row and adds another, so
// three warehouses leave five rows, the last one empty.
void CargarDepositosGrid(GrillaFlex &g, const QString &IdArticulo, ClsCmnCptes &cmn)
{
    g.Clear();
    g.setCols(3);
    g.setRows(2);
    g.setTextMatrix(0, 1, QStringLiteral("Deposito"));
    g.setTextMatrix(0, 2, QStringLiteral("Stock"));
    // Column 0 is given no width, so the visible data start at column 1.
    g.setColWidth(0, 0);
    g.setColWidth(1, 3000);
    g.setColWidth(2, 1000);
    g.setColAlignment(1, AlineacionFlex::IzquierdaCentro);
    g.setColAlignment(2, AlineacionFlex::DerechaArriba);
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT IdDeposito,Descripcion FROM V_TA_DEPOSITO order by iddeposito");
    db.AbrirRecordset(sql, rs);
    // Without an open recordset the grid keeps its headings and the empty row.
    if (rs.State() != ADODB::adStateOpen)
        return;
    while (!rs.Eof()) {
        QString deposito = rs.Fields(QStringLiteral("IdDeposito")).Value().textoNoNulo().trimmed();
        QString ignorar = QStringLiteral("Ignorar");
        // The stock is asked for one warehouse at a time, so the cost grows with the number of
        // warehouses.
        const double stock = cmn.ObtieneStock(IdArticulo, deposito, QStringLiteral("Ignorar"),
                                              QStringLiteral("Ignorar"), QStringLiteral("Ignorar"), ignorar);
        const int fila = g.Rows() - 1;
        g.setTextMatrix(fila, 1,
                        rs.Fields(QStringLiteral("IdDeposito")).Value().textoNoNulo().trimmed() + u'-' +
                            rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed());
        g.setTextMatrix(fila, 2, Valor(stock).textoNoNulo());
        g.setRows(g.Rows() + 1);
        rs.MoveNext();
    }
}

void InicializaGridSimilares(GrillaFlex &g)
{
    g.Clear();
    g.setRows(2);
    g.setCols(5);
    const struct {
        const char *titulo;
        int ancho;
    } columnas[] = {
        {"", 100}, {"IdArticulo", 1500}, {"Descripción", 5500}, {"Precio", 1000}, {"Stock", 1000}};
    for (int i = 0; i < 5; ++i) {
        // The headings are narrow literals and one has an accented letter, hence the UTF-8
        // conversion.
        g.setTextMatrix(0, i, QString::fromUtf8(columnas[i].titulo));
        g.setColWidth(i, columnas[i].ancho);
    }
}

// A column name cannot be bound as a parameter, so the text is matched against a closed list and
// the list's own spelling is returned. "precio3" gives "Precio3"; "Precio9" or an empty text gives
// "Precio1".
QString ColumnaPrecioSimilares(const QString &jPrecio)
{
    const QString j = jPrecio.trimmed();
    if (j.compare(u"Costo", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Costo");
    for (int i = 1; i <= 8; ++i)
        if (j.compare(QStringLiteral("Precio") + QString::number(i), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Precio") + QString::number(i);
    return QStringLiteral("Precio1");
}

// J goes into the SQL as it stands, twice, so it must come from ColumnaPrecioSimilares. The four
// markers all take the same article code. Equivalences work in both directions: for a recorded
// pair A-B, asking for A joins both articles and the "<>" condition drops A, leaving B. An article
// without a stock or price row still appears, with nulls there. The joins ignore case and accents,
// and TOP 50 has no ordering, so which fifty appear is not fixed.
QString SentenciaSimilares(const QString &J)
{
    return QStringLiteral("SELECT IDARTICULO,DESCRIPCION,DescripAbrev,CANTIDADUD,") + J +
           QStringLiteral(" AS PRECIO FROM(") +
           QStringLiteral(" SELECT TOP 50 m.IDARTICULO, m.DESCRIPCION, m.DescripAbrev, s.CantidadUD, "
                          "dbo.VT_RubroTipoArtDesc.") +
           J +
           QStringLiteral(" FROM dbo.VT_RubroTipoArtDesc RIGHT OUTER JOIN"
                          " dbo.V_MA_ARTICULOS AS m ON dbo.VT_RubroTipoArtDesc.IDARTICULO  COLLATE "
                          "Latin1_General_CI_AI = "
                          "m.IDARTICULO  COLLATE Latin1_General_CI_AI  RIGHT OUTER JOIN"
                          " dbo.b_articulos_equivalencias AS e ON e.IdArticulo1  COLLATE "
                          "Latin1_General_CI_AI = m.IDARTICULO  "
                          "COLLATE Latin1_General_CI_AI OR e.IdArticulo2  COLLATE Latin1_General_CI_AI = "
                          "m.IDARTICULO  COLLATE "
                          "Latin1_General_CI_AI LEFT OUTER JOIN"
                          " dbo.Stk_Stock_UDKG AS s ON m.IDARTICULO  COLLATE Latin1_General_CI_AI = "
                          "s.IDArticulo COLLATE "
                          "Latin1_General_CI_AI "
                          " WHERE ((e.IdArticulo1 = ?) OR (e.IdArticulo2 = ?)) AND m.IDARTICULO <> ? ) AS A "
                          "WHERE IDARTICULO <> ?");
}

// True when the query found similar articles. An empty code returns before the grid is touched; a
// query that fails or finds nothing leaves it with headings only. An empty jPrecio is changed to
// "Precio1" for the caller too.
bool CargaArticulosSimilares(GrillaFlex &g, const QString &IdArticulo, Valor &jPrecio,
                             const Moneda &PorcRecargo, const QString &lista,
                             const std::function<void()> &alHallar)
{
    if (IdArticulo.isEmpty())
        return false;
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CargaArticulosSimilares"));
    DB_Dll &db = gDB_Dll();
    t.paso([&] { InicializaGridSimilares(g); });
    t.paso([&] {
        if (jPrecio.textoNoNulo().isEmpty())
            jPrecio = Valor(QStringLiteral("Precio1"));
    });
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    t.paso([&] {
        const QString k = ToziJix2::CodigoFormateado(IdArticulo, ToziJix2::AnchoCodigoArticulo);
        QString sql = SentenciaSimilares(ColumnaPrecioSimilares(jPrecio.textoNoNulo()));
        db.AbrirRecordsetConParametros(sql, rs, {Valor(k), Valor(k), Valor(k), Valor(k)});
    });
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return false;
    // Called once, before the rows are filled, and only when there is something to list.
    t.paso([&] {
        if (alHallar)
            alHallar();
    });
    std::optional<CamposDetalle> c;
    t.paso([&] { c.emplace(rs); });
    if (!c)
        return true;
    while (!rs.Eof()) {
        const int fila = g.Rows() - 1;
        t.paso([&] { g.setRow(fila); });
        const QString codigo = c->texto("IdArticulo").trimmed();
        t.paso([&] { g.setTextMatrix(fila, 1, codigo); });
        t.paso([&] { g.setTextMatrix(fila, 2, c->texto("Descripcion")); });
        QString precio;
        t.paso([&] {
            // A null price counts as 0. The surcharge is a percentage: a price of 100 with
            // PorcRecargo 10 becomes 100 + 10 * 100 / 100 = 110.
            double p = c->nulo("PRECIO") ? 0 : c->valor("PRECIO").CDbl();
            if (PorcRecargo != Moneda())
                p = p + PorcRecargo.aDouble() * p / 100;
            // Padded on the left to ten characters, so the suffix added below starts at the same
            // position in rows whose price fits.
            precio = ModGlobal::FmtMoneda(Valor(p), -1, false).rightJustified(10, u' ');
        });
        // The suffix needs a price list and the article's ConIva flag. As a separate step, a
        // failed look-up still leaves the price to be shown.
        t.paso([&] {
            if (!lista.isEmpty() &&
                marcaDetalle(db.DatosTabla(QStringLiteral("V_MA_PRECIOS"), codigo, QStringLiteral("ConIva"),
                                           QStringLiteral("IDArticulo"))))
                precio += QStringLiteral(" c/iva");
        });
        t.paso([&] { g.setTextMatrix(fila, 3, precio); });
        t.paso([&] { g.setTextMatrix(fila, 4, c->texto("CantidadUd")); });
        t.paso([&] { g.setRows(g.Rows() + 1); });
        // Errors are swallowed by the trap, so a failed advance would keep the loop on the same
        // record forever; leaving here ends it with the rows already listed.
        if (!t.paso([&] { rs.MoveNext(); }))
            break;
    }
    return true;
}

} // namespace ConsArticulos
