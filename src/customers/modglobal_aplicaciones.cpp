// The release of what an invoice took from its origins, when a credit note cancels it whole.

#include "customers/modglobal_aplicaciones.h"

#include "db/db_dll.h"
#include "platform/ui/dialogos.h"

#include <cstdint>
#include <QList>

namespace {

struct OrigenAplicado {
    std::int64_t id = 0;
    QString tc, idComprobante;
};

QString textoDe(ADODB::Recordset &rs, const char *columna)
{
    return rs.Fields(QLatin1String(columna)).Value().textoNoNulo().trimmed();
}

double numeroDe(ADODB::Recordset &rs, const char *columna)
{
    const Valor v = rs.Fields(QLatin1String(columna)).Value();
    return v.esNull() || v.esEmpty() ? 0.0 : v.CDbl();
}

// The statements of the release, on the connection's open transaction.
void liberar(ADODB::Connection &cn, const QList<OrigenAplicado> &origenes, const QString &tcNota,
             const QString &idNota)
{
    for (const OrigenAplicado &o : origenes) {
        cn.Execute(QStringLiteral("DELETE FROM MV_APLICACION WHERE ID = ?"), {Valor(o.id)});
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = ? AND IDCOMPROBANTE = ?"),
                   {Valor(o.tc), Valor(o.idComprobante)});
        auto lineas =
            cn.Execute(QStringLiteral("SELECT ID, IdArticulo, CANTIDADAFACTURAR, Cantidadpreparada FROM "
                                      "V_MV_CPTEINSUMOS WHERE TC = ? AND IdComprobante = ? ORDER BY ID"),
                       {Valor(o.tc), Valor(o.idComprobante)});
        struct Cambio {
            Valor id;
            double cantidad;
        };
        QList<Cambio> cambios;
        for (; lineas && !lineas->Eof(); lineas->MoveNext()) {
            const Valor articulo = lineas->Fields(QStringLiteral("IdArticulo")).Value();
            auto devuelta =
                cn.Execute(QStringLiteral("SELECT TOP 1 Cantidad FROM V_MV_CPTEINSUMOS WHERE TC = ? AND "
                                          "IdComprobante = ? AND IdArticulo = ? ORDER BY ID"),
                           {Valor(tcNota), Valor(idNota), articulo});
            if (!devuelta || devuelta->Eof())
                continue;
            double cantidad = numeroDe(*lineas, "CANTIDADAFACTURAR") + numeroDe(*devuelta, "Cantidad");
            const double preparada = numeroDe(*lineas, "Cantidadpreparada");
            if (preparada > 0 && cantidad > preparada)
                cantidad = preparada;
            cambios << Cambio{lineas->Fields(QStringLiteral("ID")).Value(), cantidad};
        }
        // Each line by its own row: two lines of one article each take their own quantity.
        for (const Cambio &c : cambios)
            cn.Execute(QStringLiteral(
                           "UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = ?, Recepcion = 0 WHERE ID = ?"),
                       {Valor(c.cantidad), c.id});
    }
}

} // namespace

namespace ModGlobal {

void LiberaAplicacionesNotaCredito(const QString &AP_TC, const QString &AP_IdComprobante, Moneda Total,
                                   const QString &IdComprobante, const QString &TC)
{
    const QString tcAplicado = AP_TC.trimmed(), idAplicado = AP_IdComprobante.trimmed();
    if (tcAplicado.isEmpty() || idAplicado.isEmpty())
        return;
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();

    QList<OrigenAplicado> origenes;
    {
        QString sql =
            QStringLiteral("SELECT ID, Tco_Origen, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = ? AND "
                           "IDCOMPROBANTE = ? AND Tco_Origen IN ('RM', 'OT', 'PR', 'NP') ORDER BY ID");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs, {Valor(tcAplicado), Valor(idAplicado)});
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
            OrigenAplicado o;
            o.id = rs.Fields(QStringLiteral("ID")).Value().CLng();
            o.tc = textoDe(rs, "Tco_Origen");
            o.idComprobante = textoDe(rs, "IDCOMPROBANTE_ORIGEN");
            if (o.id > 0)
                origenes << o;
        }
        db.CierraRecordset(rs);
    }
    if (origenes.isEmpty())
        return;

    {
        QString sql = QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs, {Valor(tcAplicado), Valor(idAplicado)});
        const bool hallado = rs.State() == ADODB::adStateOpen && !rs.Eof();
        Moneda importe;
        if (hallado) {
            const Valor v = rs.Fields(QStringLiteral("Importe")).Value();
            if (!v.esNull() && !v.esEmpty())
                importe = v.CCur();
        }
        db.CierraRecordset(rs);
        const auto absoluto = [](Moneda m) { return m < Moneda() ? Moneda() - m : m; };
        if (!hallado || absoluto(Total) != absoluto(importe))
            return;
    }

    const QString CRLF = QStringLiteral("\r\n");
    QString pregunta = QStringLiteral("¿Esta Nota de Credito es por anulacion total del comprobante ") +
                       CRLF + AP_TC + u'-' + AP_IdComprobante +
                       QStringLiteral("?. Que tiene aplicados los siguientes comprobantes:") + CRLF;
    for (const OrigenAplicado &o : origenes)
        pregunta += o.tc + o.idComprobante + CRLF;
    pregunta += QStringLiteral("Los cuales se liberaran.");
    if (Dialogos::MsgBox(pregunta, vbYesNo + vbInformation, QStringLiteral("Aviso")) != vbYes)
        return;

    try {
        ADODB::Transaccion t(cn);
        liberar(cn, origenes, TC.trimmed(), IdComprobante.trimmed());
        t.commit();
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
    }
}

} // namespace ModGlobal
