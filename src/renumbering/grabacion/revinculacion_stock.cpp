// The special option over purchase orders: the stock receipts of an order renumbered before are
// pointed at the order's new key.
#include "renumbering/formulario/estado_renumera.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

namespace Renumeracion {

namespace {

// Whether a query with its values bound gives a row; a failing read counts as none (the data layer
// has told the operator).
bool hayFila(DB_Dll &db, ADODB::Recordset &rs, QString sql, const QList<Valor> &valores)
{
    db.AbrirRecordsetConParametros(sql, rs, valores);
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    db.CierraRecordset(rs);
    return hay;
}

} // namespace

void EstadoRenumera::revinculaStock()
{
    CampoRenumera &nro = Campo(QStringLiteral("nro"));
    nro.Text = FormatoCeros(nro.Text, 8);
    Campo(QStringLiteral("nro_D")).Text = QStringLiteral("000") + nro.Text.mid(3);
    const QString suc = FormatoCeros(Texto(QStringLiteral("suc")), 4);
    const QString letra = Texto(QStringLiteral("letra"));
    const QString k1 = suc + FormatoCeros(Texto(QStringLiteral("nro")), 8) + letra;
    const QString k2 = suc + FormatoCeros(Texto(QStringLiteral("nro_D")), 8) + letra;
    const QString tc = Texto(QStringLiteral("tc"));

    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    if (!hayFila(db, rs,
                 QStringLiteral("SELECT 1 FROM V_MV_STOCK WHERE TC = 'IR' AND TC_ORIGEN = 'OC' AND "
                                "IDCOMPROBANTE_ORIGEN = ?"),
                 {Valor(k1)}))
        return;
    const QString cabecera = QStringLiteral("SELECT 1 FROM C_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
    lbl01[0] = QStringLiteral("Busca C_mv_cpte: ") + k1;
    if (hayFila(db, rs, cabecera, {Valor(tc), Valor(k1)}))
        return;
    lbl01[1] = QStringLiteral("Busca C_mv_cpte: ") + k2;
    if (!hayFila(db, rs, cabecera, {Valor(tc), Valor(k2)}))
        return;
    lbl01[2] = QStringLiteral("Renumera stock: ") + k1 + QStringLiteral(" por ") + k2;
    ADODB::Sentencia s{QStringLiteral("UPDATE V_MV_STOCK SET IDCOMPROBANTE_ORIGEN = ? WHERE TC = 'IR' AND "
                                      "TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN = ?"),
                       {Valor(k2), Valor(k1)}};
    if (!SentenciaRevinculacionPrueba.isEmpty())
        s.texto = SentenciaRevinculacionPrueba;
    long afectados = 0;
    if (const std::optional<ADODB::Error> falla = db.EjecutaSentencia(s, afectados)) {
        Dialogos::MsgBox(falla->Description, vbOKOnly);
        return;
    }
    lbl01[3] = QStringLiteral("Renumerado ") + k1 + QStringLiteral(" por ") + k2;
}

} // namespace Renumeracion
