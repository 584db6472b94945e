#include "sales/lineas/bonos_recepcionados.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "util/formato.h"

namespace Ventas {

namespace {

namespace O = ColOtroConcepto;
using AyudasVentas::textoColumna;

const QString CrLfBonos = QStringLiteral("\r\n");

Moneda monedaColumnaBonos(ADODB::Recordset &rs, const char *nombre)
{
    const Valor v = ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(nombre)).Value());
    return v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.CCur();
}

// The reception date of a voucher line: the text after the first "|" of column 5.
QString fechaDeClaveBono(const QString &columna5)
{
    const qsizetype i = columna5.indexOf(u'|');
    return i < 0 ? QString() : columna5.mid(i + 1).trimmed();
}

} // namespace

bool IdBonoCargado(const GrillaFlex &MSFlexGrid3, const QString &Cual)
{
    const QString buscado = Cual.trimmed();
    for (int fila = 0; fila < MSFlexGrid3.Rows(); ++fila)
        if (MSFlexGrid3.TextMatrix(fila, O::Libre).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Moneda ImporteBonosSinIva(Moneda S, const QString &condicionIva, double PIVA, double PIVAREC)
{
    const QString condicion = condicionIva.trimmed();
    const double tasa =
        (condicion == u"2" || condicion == u"6") ? (PIVA + PIVAREC) / 100 + 1 : PIVA / 100 + 1;
    return Moneda::desdeDouble(S.aDouble() / tasa);
}

void CargaLineasBonos(EntornoBonosNC &e, const QStringList &Fechas)
{
    GrillaFlex &g = e.MSFlexGrid3;
    DB_Dll &db = gDB_Dll();
    for (const QString &D : Fechas) {
        ADODB::Recordset rs;
        QString sql = QStringLiteral(
            "SELECT SUM(V_MV_BONOS.UNITARIO) AS IMPORTE,CuentaCredito FROM V_MV_BONOS INNER JOIN "
            "V_MV_BONOS_DETALLE ON V_MV_BONOS.IDBONO = V_MV_BONOS_DETALLE.IDBONO AND "
            "V_MV_BONOS.IDTIPOBONO=V_MV_BONOS_DETALLE.IDTIPOBONO WHERE (IDNC='' OR IDNC IS NULL) AND "
            "FECHARECEPCION=? GROUP BY FECHARECEPCION, CUENTACREDITO ORDER BY CUENTACREDITO");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(D)});
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
            const Moneda S = monedaColumnaBonos(rs, "IMPORTE");
            const QString A = textoColumna(rs, "CUENTACREDITO");
            const Moneda N = ImporteBonosSinIva(S, e.condicionIva, e.PIVA, e.PIVAREC);
            if (g.Rows() < 2)
                g.setRows(2);
            const int R = g.Rows() - 1;
            g.setTextMatrix(R, O::Cuenta, A);
            g.setTextMatrix(R, O::Detalle,
                            QStringLiteral("Bonos Recepcionados para la Cuenta ") + A +
                                QStringLiteral(" en la Fecha: ") + D);
            g.setTextMatrix(R, O::ImporteSinIVA, ModGlobal::FmtMoneda(Valor(N), -1, false, 0));
            // Its first unsettled voucher; an empty IDNC is unsettled as a null one is.
            ADODB::Recordset primero;
            QString sqlPrimero = QStringLiteral(
                "SELECT V_MV_BONOS.IDBONO,V_MV_BONOS.IDTIPOBONO FROM V_MV_BONOS INNER JOIN "
                "V_MV_BONOS_DETALLE "
                "ON V_MV_BONOS.IDBONO = V_MV_BONOS_DETALLE.IDBONO AND V_MV_BONOS.IDTIPOBONO = "
                "V_MV_BONOS_DETALLE.IDTIPOBONO AND V_MV_BONOS.CUENTACREDITO=? AND FECHARECEPCION =? AND "
                "(IDNC IS NULL OR IDNC='') ORDER BY V_MV_BONOS_DETALLE.ID");
            db.AbrirRecordsetConParametros(sqlPrimero, primero, {Valor(A), Valor(D)});
            if (primero.State() == ADODB::adStateOpen && !primero.Eof()) {
                g.setTextMatrix(R, O::Libre, textoColumna(primero, "IdBono") + u'|' + D);
                g.setTextMatrix(R, O::Clase, textoColumna(primero, "IdTipoBono"));
            }
            db.CierraRecordset(primero);
            g.setRow(R);
            if (e.ValidaImporte)
                e.ValidaImporte(R, N.texto());
            g.setRows(g.Rows() + 1);
        }
        db.CierraRecordset(rs);
    }
    if (g.Rows() > 1)
        g.setRow(1);
}

ADODB::Guion ActualizaBonosNC(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante)
{
    ADODB::Guion guion;
    for (const ConceptoVenta &c : Conceptos) {
        if (c.detalle.trimmed().isEmpty())
            continue;
        const QString D = fechaDeClaveBono(c.libre);
        if (D.isEmpty())
            continue;
        guion << ADODB::Sentencia{
            QStringLiteral(
                "UPDATE V_MV_BONOS_DETALLE SET IDNC =? WHERE FECHARECEPCION=? AND (IDNC IS NULL OR "
                "IDNC='') AND EXISTS (SELECT 1 FROM V_MV_BONOS WHERE V_MV_BONOS.IDBONO = "
                "V_MV_BONOS_DETALLE.IDBONO AND V_MV_BONOS.IDTIPOBONO = V_MV_BONOS_DETALLE.IDTIPOBONO "
                "AND V_MV_BONOS.CUENTACREDITO=?)"),
            {Valor(IdComprobante), Valor(D), Valor(c.cuenta.trimmed())}};
    }
    return guion;
}

bool VerBonosPendientes(const QString &Cuenta)
{
    ADODB::Recordset rs;
    QString sql =
        QStringLiteral("SELECT * FROM V_MV_BONOS WHERE CUENTA = ? AND TC IS NULL AND IDCOMPROBANTE IS NULL");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(Cuenta.trimmed())});
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    gDB_Dll().CierraRecordset(rs);
    return hay &&
           Dialogos::MsgBox(QStringLiteral("Tiene bonos pendientes de facturar.\r\n¿Desea visualizarlos?"),
                            vbQuestion + vbYesNo, QStringLiteral("Atención")) == vbYes;
}

bool EsClaveBonoRecibido(const QString &columna5)
{
    return columna5.contains(u'|');
}

} // namespace Ventas
