#include "db/kd_rp_chequespendiente.h"

#include "platform/errorvb.h"

#include <QDate>

void kd_rp_chequespendiente(ADODB::Connection &cn, const QString &Cliente, const QString &Fecha,
                            ADODB::Recordset &rs)
{
    const QDate dia = QDate::fromString(Fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        throw ErrorVB(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("kd_rp_chequespendiente"));
    // Due after the day: from the start of the next day on, whatever time the due date carries.
    const QString sql = QStringLiteral("SELECT SUM(Importe) AS Importe FROM V_ChequesEnCartera "
                                       "WHERE LTRIM(RTRIM(CuentaOrigen)) = ? AND VENCIMIENTO >= ?");
    rs.Open(sql, cn, QList<Valor>{Valor(Cliente.trimmed()), Valor(dia.addDays(1))}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
}
