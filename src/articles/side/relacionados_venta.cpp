/*
 * Finds the articles that share sales documents with a given one and writes them to a grid, one
 * row each, under a heading. The constructor lays the grid out, and MostrarRelacionadosArt binds
 * the code and its variants' pattern to Sentencia and appends the rows read. Filling starts at row
 * 1 without clearing, so inicializaGrid has to run again before the same object is used for a
 * second article.
 */
#include "articles/side/relacionados_venta.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"

namespace Articulos {

namespace {

// Description, price and stock come through outer joins and may be null; textoNoNulo gives the
// cell a text in that case too.
QString textoRelacionado(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
}

} // namespace

RelacionadosVenta::RelacionadosVenta()
{
    inicializaGrid();
}

void RelacionadosVenta::inicializaGrid()
{
    // Both arrays are read by column number, so they must keep the order of ColRelacionados and
    // hold Columnas entries each.
    static const char *const titulos[] = {"",        "Idarticulo", "Descripcion", "Descripcion Abrev.",
                                          "Precio2", "Stock",      "Referencias"};
    static const int anchos[] = {500, 2000, 4000, 1500, 1500, 1500, 1500};
    MSFlexGrid1.Clear();
    MSFlexGrid1.setCols(ColRelacionados::Columnas);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(1);
    for (int c = 0; c < ColRelacionados::Columnas; ++c) {
        MSFlexGrid1.setTextMatrix(0, c, QString::fromLatin1(titulos[c]));
        MSFlexGrid1.setColWidth(c, anchos[c]);
    }
}

QString RelacionadosVenta::PatronVariantes(const QString &codigo)
{
    // "A100" gives "A100|%", which matches "A100|M" but not "A1001". The pattern starts at the
    // first character of the trimmed code, so the statement compares it with ltrim(b1.idarticulo),
    // and its escape '!' must agree with TextoParaLike.
    return DB_Dll::TextoParaLike(codigo.trimmed()) + QStringLiteral("|%");
}

// b1 is a line of the article, b2 another line of the same document with a different code. A b1
// without a partner has a null b2.idarticulo, which the "not like" test drops. count(*) counts
// pairs of lines: one line each in three invoices gives 3, and a single pair is removed by the
// having clause. The first marker is the exact code, the second the pattern.
QString RelacionadosVenta::Sentencia()
{
    // The lines of the article itself or of its variants, paired with the other lines of their
    // document.
    return QStringLiteral(" select b2.idarticulo,a.descripcion,a.descripabrev,round(a.precio2,2) as "
                          "precio2,s.stock,count(*) as "
                          "referencias "
                          " from v_mv_cpteinsumos b1 left outer join v_mv_cpte cb1  on b1.tc=cb1.tc and "
                          "b1.idcomprobante=cb1.idcomprobante "
                          " left outer join v_mv_cpteinsumos b2 "
                          "  on b1.tc=b2.tc and b1.idcomprobante=b2.idcomprobante "
                          " and b1.idarticulo <> b2.idarticulo "
                          " left outer join v_ma_Articulos a "
                          " on b2.idarticulo=a.idarticulo "
                          "  left outer join view_stock s on a.idarticulo=s.idarticulo "
                          " where (b1.idarticulo = ? or ltrim(b1.idarticulo) like ? escape '!') "
                          " and b2.idarticulo not like '*' "
                          " and (b1.tc like 'tkfc' or b1.tc like 'tk' or b1.tc like 'fp' or b1.tc like 'fc') "
                          " and cb1.cuenta not in(select c.codigo from "
                          " ma_cuentasadic c left outer join v_ta_categoria cat "
                          " on c.idcategoria=cat.idcategoria where cat.descripcion like '%sucursal%') "
                          " group by b2.idarticulo,a.descripcion,a.descripabrev,round(a.precio2,2),s.stock "
                          " having count(*)>=2 order by referencias desc ");
}

void RelacionadosVenta::MostrarRelacionadosArt(const QString &codigo)
{
    DB_Dll &db = gDB_Dll();
    // The formatted code is for exact comparison; the heading and the pattern use the code as it
    // was passed.
    const QString fijo = ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo);
    const QString descripcion =
        db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), fijo, QStringLiteral("Descripcion"),
                      QStringLiteral("Idarticulo"), Valor(8), QString(), true, false)
            .textoNoNulo();
    LblArt = QStringLiteral("Vadoza Relacionados al Articulo ") + codigo + QStringLiteral("\r\n") +
             descripcion +
             QStringLiteral("\r\n El stock informado corresponde a la suma de todos los depositos");

    QString sql = Sentencia();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(fijo), Valor(PatronVariantes(codigo))});
    // The heading is already set at this point; only the rows are missing when the statement did
    // not open.
    if (rs.State() != ADODB::adStateOpen)
        return;
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++n;
        // The row is added before writing, so an empty one stays below: the first article goes to
        // row 1 of 3, and n articles leave n + 2 rows.
        MSFlexGrid1.setRows(MSFlexGrid1.Rows() + 1);
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::Numero, QString::number(n));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::IdArticulo, textoRelacionado(rs, "IdArticulo"));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::Descripcion, textoRelacionado(rs, "Descripcion"));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::DescripAbrev, textoRelacionado(rs, "Descripabrev"));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::Precio2, textoRelacionado(rs, "Precio2"));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::Stock, textoRelacionado(rs, "Stock"));
        MSFlexGrid1.setTextMatrix(n, ColRelacionados::Referencias, textoRelacionado(rs, "referencias"));
    }
    db.CierraRecordset(rs);
}

} // namespace Articulos
