#include "db/kd_comprobantesvencidos.h"

namespace {

// Trailing blanks dropped: stored account codes keep no fill on the right.
QString sinBlancosFinales(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

} // namespace

void KD_ComprobantesVencidos(ADODB::Connection &cn, const QString &TC, const QString &Cuenta,
                             const QString &Vendedor, const QString &CondicionVenta, const QDate &Hoy,
                             ADODB::Recordset &rs)
{
    Q_UNUSED(TC);
    Q_UNUSED(Vendedor);
    Q_UNUSED(CondicionVenta);
    const QString sql = QStringLiteral(
        "SELECT S.TC AS TC, S.SUCURSAL AS Sucursal, S.NUMERO AS Numero, S.LETRA AS Letra, S.saldo AS Importe "
        "FROM VE_CPTES_SALDOS_TODOS_UNEG S INNER JOIN V_MV_CPTE C ON C.CUENTA = S.Cuenta AND C.TC = S.TC "
        "AND C.SUCURSAL = S.SUCURSAL AND C.NUMERO = S.NUMERO AND C.LETRA = S.LETRA AND C.IDCOMPLEMENTO = 0 "
        "WHERE S.Cuenta = ? AND S.saldo > 0 AND C.FechaEstFin < ? "
        "ORDER BY C.FechaEstFin, S.TC, S.SUCURSAL, S.NUMERO, S.LETRA");
    rs.Open(sql, cn, QList<Valor>{Valor(sinBlancosFinales(Cuenta)), Valor(Hoy)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
}
