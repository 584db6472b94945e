// The reconciliation of a pending supplier credit note by the debit note issued to the supplier.

#include "sales/escritura/conciliacion_ncpe.h"

#include "document/totales/clstotales.h"
#include "platform/errorvb.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/totales/modelo_totales.h"
#include "startup/configuracion.h"

namespace Ventas {

namespace {

const QString RutinaConciliaNCPE = QStringLiteral("ConciliaNCPE");

// The pending note's key as a condition with markers, after its type.
const QString ClaveMarcada = QStringLiteral(" AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");

// The values of the key's markers.
QList<Valor> valoresClave(const DatosConciliaNCPE &d)
{
    // The markers are positional: this order must stay that of ClaveMarcada (SUCURSAL, NUMERO,
    // LETRA), or the statements would look for another key.
    return {Valor(d.Sucursal), Valor(d.Numero), Valor(d.Letra)};
}

} // namespace

DatosConciliaNCPE DatosConciliaNCPEDe(const DocumentoVenta &documento, const QString &TC)
{
    DatosConciliaNCPE d;
    const NumeroVenta &numero = documento.numero;
    d.lblTC = documento.encabezado.tipoAplicado;
    const AplicadoVenta &aplicado = documento.aplicadoComoSeEscribio;
    d.Sucursal = aplicado.sucursal;
    d.Numero = aplicado.numero;
    d.Letra = aplicado.letra;
    d.mOtrosSinIVA = documento.totales.otros;
    d.TC = TC;
    // The three parts are joined untrimmed, so blanks held in any of them stay in the key.
    d.SucNroLetra = numero.sucursal + numero.numero + numero.letra;
    return d;
}

// Sums the credit lines in two totals and subtracts one from the other. With lines of 1000 and
// 210, the 210 on the difference account, credito ends at 1210 and enDiferencia at 210, so the
// result is 1000. A note without credit lines gives zero.
Moneda ImporteConciliaNCPE(const DatosConciliaNCPE &d, DB_Dll &db)
{
    const QString diferencia = ModGlobal::Cfg(QStringLiteral("CuentaDifMercaderiaIVA")).trimmed();
    Moneda credito, enDiferencia;
    QString sql = QStringLiteral("SELECT CUENTA,IMPORTE FROM @ADMIN_MV_ASIENTOS WHERE  TC = 'NCPE'") +
                  ClaveMarcada + QStringLiteral(" AND ([DEBE-HABER] = 'H') ORDER BY SECUENCIA");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valoresClave(d));
    try {
        if (rs.State() == ADODB::adStateOpen)
            for (; !rs.Eof(); rs.MoveNext()) {
                const Moneda importe = rs.Fields(1).Value().CCur();
                if (!diferencia.isEmpty() && rs.Fields(0).Value().textoNoNulo().trimmed().compare(
                                                 diferencia, Qt::CaseInsensitive) == 0)
                    enDiferencia += importe;
                // Lines on the difference account are added here too; the subtraction at the end
                // takes them out once.
                credito += importe;
            }
    } catch (...) {
        // The recordset is closed on the failing path as well, and the same exception goes on to
        // the caller.
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    return credito - enDiferencia;
}

bool PreguntaConciliaNCPE(const DatosConciliaNCPE &d, bool &mHayError, OperadorGrabacion &operador,
                          DB_Dll &db)
{
    // The amount is read before the batch flag is looked at, so a failing read raises in a batch
    // run too.
    const Moneda nota = ImporteConciliaNCPE(d, db);
    // The comparison is exact: a difference of any size asks the operator, while a batch run goes
    // on without a message.
    if (gGeneracionPorLote || nota == d.mOtrosSinIVA)
        return true;
    const QString pregunta =
        QStringLiteral("Los Importes de la Conciliación no coinciden!!!\r\nNota de Debito = ") +
        d.mOtrosSinIVA.texto() + QStringLiteral("\r\nNota de Credito = ") + nota.texto() +
        QStringLiteral("\r\n\r\n¿Desea continuar?");
    if (operador.Mensaje(pregunta, vbYesNo + vbQuestion, QStringLiteral("ATENCIÓN")) == vbYes)
        return true;
    mHayError = true;
    return false;
}

void ConciliaNCPE(const DatosConciliaNCPE &d, const GeneraContraAsientoFn &GeneraContraAsiento,
                  ADODB::Guion &ListaDeSentencias)
{
    if (!GeneraContraAsiento)
        throw ErrorVB(5, QStringLiteral("Opcion no Implementada!"), RutinaConciliaNCPE);
    // The reversal is built before the list is touched, so an exception here leaves
    // ListaDeSentencias as it was. The pending note's type is passed both as the entry to reverse
    // and as the type of the reversing one.
    const ADODB::Guion contra =
        GeneraContraAsiento(d.lblTC, d.Sucursal, d.Numero, d.Letra, d.lblTC, true, d.TC, d.SucNroLetra);
    const QList<Valor> claveNota = valoresClave(d);
    ListaDeSentencias << ADODB::Sentencia{QStringLiteral("DELETE MV_APLICACION WHERE TC = 'NCPE'") +
                                              ClaveMarcada,
                                          claveNota}
                      << ADODB::Sentencia{};
    ListaDeSentencias << contra;
    // The type is bound here, not literal as in the DELETE, so its value goes ahead of the three
    // of the key: four markers, four values.
    ListaDeSentencias << ADODB::Sentencia{QStringLiteral(
                                              "UPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = ?") +
                                              ClaveMarcada,
                                          QList<Valor>{Valor(d.lblTC)} + claveNota}
                      << ADODB::Sentencia{};
}

} // namespace Ventas
