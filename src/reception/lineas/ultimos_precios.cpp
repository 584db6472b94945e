// The reception's last prices of an article (List3) while its price is typed, and the article's
// detail in the supplies tab's status bar.
#include "reception/lineas/reglas_lineas.h"

#include "db/db_dll.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "reception/formulario/estado_recepcion.h"
#include "util/formato.h"

namespace Recepcion {

// Rebuilds List3 from the rows already held in mRsUltimosPrecios and runs no query, so typing a
// price costs no trip to the database; recargaUltimosPrecios fills that recordset.
void LineasRecepcion::txtEdit2_Change()
{
    if (!f.ChkUltimosDiez)
        return;
    if (area.MSFlexGrid2.Col() != ColArticulo::PrecioUnitario || area.txtEdit2.text().isEmpty()) {
        List3.clear();
        mList3Visible = false;
        return;
    }
    // Hidden until a row is read: a closed or empty recordset leaves the list empty and out of
    // sight.
    mList3Visible = false;
    List3.clear();
    if (mRsUltimosPrecios.State() != ADODB::adStateOpen || mRsUltimosPrecios.RecordCount() == 0)
        return;
    // The heading takes index 0, so the first price is entry 1.
    List3 << QStringLiteral("Fecha") + QString(15, u' ') + QStringLiteral("TC IdComprobante") +
                 QString(15, u' ') + QStringLiteral("Cantidad\tImporte S/IVA");
    for (mRsUltimosPrecios.MoveFirst(); !mRsUltimosPrecios.Eof(); mRsUltimosPrecios.MoveNext()) {
        mList3Visible = true;
        // The price is written twice, the second time after 500 blanks. With 80 characters before
        // them the copy starts at 580, so the text from ComienzoPrecioUltimos (400) on holds just
        // blanks and the price.
        const QString importe = mRsUltimosPrecios.Fields(7).Value().textoNoNulo();
        List3 << ModGlobal::FormateaFecha(mRsUltimosPrecios.Fields(2).Value().CDate(),
                                          QStringLiteral("dd/mm/yyyy")) +
                     QString(6, u' ') + mRsUltimosPrecios.Fields(0).Value().textoNoNulo() + u' ' +
                     mRsUltimosPrecios.Fields(1).Value().textoNoNulo() + QString(18, u' ') +
                     mRsUltimosPrecios.Fields(6).Value().textoNoNulo() + QString(19, u' ') + importe +
                     QString(500, u' ') + importe;
    }
}

void LineasRecepcion::recargaUltimosPrecios()
{
    // txtEdit2_Change reads these columns by position: 0 type, 1 number, 2 date, 6 quantity, 7
    // amount. A column added anywhere but at the end shifts them.
    QString sql = QStringLiteral(
        "SELECT TOP 10 c.TC, c.IDCOMPROBANTE, c.FECHA, c.CUENTA, c.NOMBRE AS RAZON_SOCIAL, i.IDUNIDAD, "
        "i.CANTIDAD, "
        "i.IMPORTE_S_IVA, i.AlicIVA FROM V_MV_Cpte c INNER JOIN V_MV_CpteInsumos i ON c.TC = i.TC AND "
        "c.IDCOMPROBANTE = i.IDCOMPROBANTE WHERE c.TC = 'PR' AND i.IDARTICULO = ? AND c.CUENTA = ? "
        "ORDER BY c.FECHA DESC");
    const QString codigo =
        ToziJix2::CodigoFormateado(area.MSFlexGrid2.TextMatrix(area.MSFlexGrid2.Row(), ColArticulo::Codigo),
                                   ToziJix2::AnchoCodigoArticulo);
    // The values follow the order of the question marks: article, then account.
    gDB_Dll().AbrirRecordsetConParametros(
        sql, mRsUltimosPrecios, {Valor(codigo), Valor(f.Texto(QStringLiteral("CUENTA")).trimmed())});
}

void LineasRecepcion::detalleArticulo(const QString &codigo)
{
    // Both texts start as bare labels, so a blank or unknown code wipes the previous article's
    // detail from the bar.
    QString item = QStringLiteral("Item: "), costo = QStringLiteral("FhUltimoCosto: ");
    if (!codigo.trimmed().isEmpty()) {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT IdArticulo, Descripcion, fhultimocosto FROM V_MA_ARTICULOS WHERE "
                           "IDARTICULO = ?");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo))});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            item += rs.Fields(0).Value().textoNoNulo().trimmed() + QStringLiteral(" | ") +
                    rs.Fields(1).Value().textoNoNulo().trimmed();
            costo += rs.Fields(2).Value().textoNoNulo();
        }
        gDB_Dll().CierraRecordset(rs);
    }
    f.StatB1.Panels(1).Text = item;
    f.StatB1.Panels(2).Text = costo;
}

} // namespace Recepcion
