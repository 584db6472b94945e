/*
 * Reads the description of an article and its ten newest lines for one account and document type
 * into plain text rows. CargarDatos replaces the results of the previous call, and its bound
 * values must follow the order of the markers in Sentencia.
 */
#include "articles/side/ultimos_precios.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"

namespace Articulos {

namespace {

QString textoPrecio(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
}

} // namespace

QString UltimosPrecios::Sentencia()
{
    // TOP 10 is applied after the descending date order, so it keeps the newest lines; the order
    // among lines of equal date is not fixed.
    return QStringLiteral(
        "SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, b.IDUNIDAD, "
        "b.CANTIDAD, b.IMPORTE_S_IVA, b.AlicIVA "
        "FROM dbo.V_MV_Cpte a INNER JOIN dbo.V_MV_CpteInsumos b ON a.TC = b.TC AND a.IDCOMPROBANTE = "
        "b.IDCOMPROBANTE "
        "WHERE ((a.TC = ?) AND (IDARTICULO = ?) AND CUENTA = ?) ORDER BY FECHA DESC");
}

void UltimosPrecios::CargarDatos(const QString &pIdArticulo, const QString &pCuenta, const QString &pTC)
{
    DB_Dll &db = gDB_Dll();
    lblDescArticulo = db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                    ToziJix2::CodigoFormateado(pIdArticulo, ToziJix2::AnchoCodigoArticulo),
                                    QStringLiteral("DESCRIPCION"), QStringLiteral("IDARTICULO"))
                          .textoNoNulo()
                          .trimmed();
    // Cleared before the query, so a statement that does not open leaves an empty list and not the
    // rows of the previous article.
    filas.clear();
    QString sql = Sentencia();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(
        sql, rs,
        {Valor(pTC), Valor(ToziJix2::CodigoFormateado(pIdArticulo, ToziJix2::AnchoCodigoArticulo)),
         Valor(pCuenta)});
    if (rs.State() != ADODB::adStateOpen)
        return;
    // The values fill Fila by position, and its fields are all QString: a changed field order
    // would still compile and put texts in the wrong place. "FC" and "00012" give the document "FC
    // - 00012".
    for (; !rs.Eof(); rs.MoveNext())
        filas.push_back({textoPrecio(rs, "FECHA"),
                         textoPrecio(rs, "TC") + QStringLiteral(" - ") + textoPrecio(rs, "IDCOMPROBANTE"),
                         textoPrecio(rs, "CANTIDAD"), textoPrecio(rs, "IMPORTE_S_IVA")});
    db.CierraRecordset(rs);
}

} // namespace Articulos
