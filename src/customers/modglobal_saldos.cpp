// The balance of a customer account and the special accounts.

#include "customers/modglobal_saldos.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"

namespace {

// The first column of the first row of a query on the connection; 0 for no row or a null.
Moneda sumaDe(DB_Dll &db, QString sql, const QList<Valor> &valores)
{
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores, &db.gCnn());
    Moneda total;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const Valor v = rs.Fields(0).Value();
        if (!v.esNull())
            total = v.CCur();
    }
    db.CierraRecordset(rs);
    return total;
}

// The balance read from the open items and balances of a database.
Moneda saldoEn(DB_Dll &db, const QString &cuenta, const QString &vendedor)
{
    if (vendedor.isEmpty())
        return sumaDe(db, QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = ?"), {Valor(cuenta)});
    const QString v = ToziJix2::CodigoFormateado(vendedor, 4);
    const Moneda debe = sumaDe(
        db,
        QStringLiteral(
            "SELECT SUM(SALDO) AS TOTALDEBE FROM VE_CPTES_IMPAGOS WHERE Cuenta = ? AND IdVendedor = ?"),
        {Valor(cuenta), Valor(v)});
    const Moneda haber =
        sumaDe(db,
               QStringLiteral("SELECT SUM(SALDO) AS TOTALHABER FROM VE_CPTES_CREDITOS_PENDIENTES "
                              "WHERE Cuenta = ? AND IdVendedor = ?"),
               {Valor(cuenta), Valor(v)});
    return debe - haber;
}

} // namespace

namespace ModGlobal {

Moneda ObtieneSaldoCuenta(const QString &Cuenta, const QString &Vendedor)
{
    if (ModGlobal::Cfg(QStringLiteral("CuentaConsunmidorFinal"))
            .trimmed()
            .compare(Cuenta.trimmed(), Qt::CaseInsensitive) == 0)
        return Moneda();
    if (ModGlobal::gUsaServidorTPV) {
        DB_Dll &tpv = gDB_DllServidorTPV();
        if (tpv.gOpenFlag)
            return saldoEn(tpv, Cuenta, Vendedor);
        // The accumulator's row of no seller holds the balance for all sellers.
        if (Vendedor.isEmpty())
            return sumaDe(
                gDB_Dll(),
                QStringLiteral("SELECT Saldo FROM ma_cuentas_saldos WHERE Cuenta = ? AND idvendedor = ''"),
                {Valor(Cuenta)});
        return sumaDe(
            gDB_Dll(),
            QStringLiteral("SELECT Saldo FROM ma_cuentas_saldos WHERE Cuenta = ? AND idvendedor = ?"),
            {Valor(Cuenta), Valor(ToziJix2::CodigoFormateado(Vendedor))});
    }
    return saldoEn(gDB_Dll(), Cuenta, Vendedor);
}

QStringList CodigosCuentasEspeciales()
{
    QStringList codigos;
    for (const char *clave : {"CuentaDesCuentosOtorgados", "CuentaDesCuentosRecibidos", "CuentaPercepcionIVA",
                              "CuentaPercepcionIB", "CuentaImpuestoInterno"}) {
        const QString codigo = ModGlobal::Cfg(QLatin1String(clave)).trimmed();
        if (!codigo.isEmpty())
            codigos.prepend(codigo);
    }
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("Select * from Ta_CuentasIVA with(nolock)  ");
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs);
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        for (const char *columna :
             {"CFI_IVARI", "CFI_IVARI1", "CFI_IVARI2", "CFI_IVARI3", "CFI_IVARI4", "CFI_IVARI5",
              "CFI_RETPERC", "CFI_RETIGAN", "CFI_RETIBTOS", "DFI_IVARI", "DFI_IVARNI", "DFI_IVAREC",
              "DFI_RETPERC", "DFI_RETIBTOS", "DFI_IVARM", "DFI_IVACF"}) {
            const QString codigo =
                ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(columna)).Value()).texto().trimmed();
            if (!codigo.isEmpty())
                codigos.prepend(codigo);
        }
    db.CierraRecordset(rs);
    return codigos;
}

} // namespace ModGlobal
