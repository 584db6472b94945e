#include "viewer/ordenes_trabajo/asociar_ot_rm.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "viewer/ordenes_trabajo/generar_cpte.h"

namespace Visor {

namespace {

void aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, vbInformation, QStringLiteral("Aviso"));
}

// The account of the document (empty when null); nullopt when there is none.
std::optional<QString> cuentaDe(ADODB::Connection &cn, const char *tc, const QString &id)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT Cuenta FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"), cn,
            QList<Valor>{Valor(QString::fromLatin1(tc)), Valor(id)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    if (rs.Eof())
        return std::nullopt;
    return rs.Fields(QStringLiteral("Cuenta")).Value().textoNoNulo();
}

bool existeVinculo(ADODB::Connection &cn, const QString &ot, const QString &rm)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral(
                "SELECT COUNT(*) AS N FROM MV_APLICACION WHERE TCO_ORIGEN = 'OT' AND IDCOMPROBANTE_ORIGEN "
                "= ? AND TC = 'RM' AND IDCOMPROBANTE = ?"),
            cn, QList<Valor>{Valor(ot), Valor(rm)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    return !rs.Eof() && rs.Fields(QStringLiteral("N")).Value().CLng() > 0;
}

} // namespace

QString AsociarOTRM(const QString &otTexto, const QString &rmTexto)
{
    const QString ot = otTexto.trimmed();
    const QString rm = rmTexto.trimmed();
    if (ot.isEmpty()) {
        aviso(QStringLiteral("Debe informar el número de orden de trabajo."));
        return {};
    }
    if (rm.isEmpty()) {
        aviso(QStringLiteral("Debe informar el número de remito."));
        return {};
    }
    if (!EsIdentificadorCpte(ot)) {
        aviso(QStringLiteral(
            "El número de orden de trabajo debe tener 4 dígitos de punto de venta, 8 de número y "
            "la letra."));
        return {};
    }
    if (!EsIdentificadorCpte(rm)) {
        aviso(QStringLiteral("El número de remito debe tener 4 dígitos de punto de venta, 8 de número y la "
                             "letra."));
        return {};
    }
    ADODB::Connection &cn = gDB_Dll().gCnn();
    const std::optional<QString> cuenta = cuentaDe(cn, "OT", ot);
    if (!cuenta) {
        aviso(QStringLiteral("La orden de trabajo ingresada es inexistente"));
        return {};
    }
    if (!cuentaDe(cn, "RM", rm)) {
        aviso(QStringLiteral("El remito ingresado es inexistente"));
        return {};
    }
    if (existeVinculo(cn, ot, rm)) {
        aviso(QStringLiteral("Ya existe la relación indicada!"));
        return {};
    }
    try {
        ADODB::Transaccion tx(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPLEMENTO_ORIGEN, IMPORTE, "
                           "IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, TRANSMISION, RECEPCION, UNEGOCIO, "
                           "SECUENCIA) VALUES (?, 'RM', ?, ?, ?, 'OT', ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, 0)"),
            QList<Valor>{Valor(*cuenta), Valor(rm.left(4)), Valor(rm.mid(4, 8)), Valor(rm.right(1)),
                         Valor(ot.left(4)), Valor(ot.mid(4, 8)), Valor(ot.right(1)), Valor(rm), Valor(ot),
                         Valor(ModGlobal::gUnidadNegocio)});
        cn.Execute(
            QStringLiteral("UPDATE V_MV_CPTE SET TCORIGEN = 'OT', COMPROBANTEORIGEN = ? WHERE TC = 'RM' AND "
                           "IDCOMPROBANTE = ? AND (COMPROBANTEORIGEN = '' OR COMPROBANTEORIGEN IS NULL)"),
            QList<Valor>{Valor(ot), Valor(rm)});
        tx.commit();
    } catch (const ErrorVB &e) {
        return e.Description;
    }
    return QString::fromLatin1(MensajeLinkFinalizado);
}

} // namespace Visor
