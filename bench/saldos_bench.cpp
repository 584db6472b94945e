// One seller's balance of a customer account (ModGlobal::ObtieneSaldoCuenta) among 200,000 unpaid
// documents of 2,000 accounts and four sellers, with a credit pending on every tenth, on SQLite and
// (with KD_PG set to a libpq connection string) on PostgreSQL, against the two bare indexed sums of
// the same tables on a bare connection (the unpaid remainders and the pending credits of that
// account and seller). The report ends with the ratio (goal: 2x or less).
#include "customers/modglobal_saldos.h"
#include "db/db_dll.h"
#include "humo_bench.h"
#include "startup/empresa.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// Times two routes to the same figures: Saldo asks the program for a balance, and Directo runs two
// prepared sums on its own connection. Both go through abrirSaldos first, which opens the
// program's database and fills it once per engine with datosSaldos. Both then walk the accounts in
// the same order, so the ratio printed by main compares equal work.
const int CuentasSaldos = tamano(2000);
const int DocumentosSaldos = tamano(200000);
const QString EsquemaSaldos = QStringLiteral("kdbench_saldos");

QSqlDatabase directaSaldos(Motor m)
{
    return directaEn(m, QStringLiteral("saldos.db"), EsquemaSaldos);
}

QString cuentaDe(int i)
{
    return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
}
QString vendedorDe(int i)
{
    return QString::number(i % 4 + 1).rightJustified(4);
}

// One transaction holds both tables' inserts, so no row pays for a commit of its own. Document
// 4009 at full size, for example, is an NC of account C00009 and seller "   3" (4009 / 2000 = 2,
// then 2 % 4 + 1), with -40 pending.
void datosSaldos(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery c(db), s(db);
    c.prepare(QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, IdVendedor, "
        "IMPORTE) VALUES (?, ?, '0001', ?, 'A', ?, ?, 100)"));
    s.prepare(
        QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES "
                       "(?, ?, '0001', ?, 'A', ?)"));
    for (int i = 0; i < DocumentosSaldos; ++i) {
        const QString tc = i % 10 == 9 ? QStringLiteral("NC") : QStringLiteral("FC");
        const QString numero = QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
        const QString cuenta = cuentaDe(i % CuentasSaldos);
        c.bindValue(0, tc);
        c.bindValue(1, QStringLiteral("0001") + numero + u'A');
        c.bindValue(2, numero);
        c.bindValue(3, cuenta);
        c.bindValue(4, vendedorDe(i / CuentasSaldos));
        c.exec();
        s.bindValue(0, cuenta);
        s.bindValue(1, tc);
        s.bindValue(2, numero);
        s.bindValue(3, tc == u"NC" ? -40.0 : 75.5);
        s.exec();
    }
    db.commit();
    // PostgreSQL plans from stored statistics, so they are refreshed after the bulk load and
    // before any query is timed.
    if (db.driverName() == QLatin1String("QPSQL"))
        for (const char *t : {"V_MV_CPTE", "V_MV_CPTE_SALDOS"})
            QSqlQuery(db).exec(QStringLiteral("ANALYZE %1").arg(QLatin1String(t)));
}

bool abrirSaldos(Motor m)
{
    // Engine whose data is loaded, or -1 for none. It is set only after the load, so a failed open
    // is tried again, while a second benchmark on the same engine does not insert the documents
    // twice.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("saldos.db")),
                              EsquemaSaldos, directaSaldos(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    datosSaldos(directaSaldos(m));
    abierto = int(m);
    return true;
}

void Saldo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirSaldos))
        return;
    ModGlobal::gUsaServidorTPV = false;
    int i = 0;
    Moneda total;
    for (auto _ : state) {
        // 7919 is prime and does not divide 2000, so at full size the walk (1919, 1838, 1757...)
        // meets each account once before repeating, and neighbouring accounts are not asked for in
        // a row.
        i = (i + 7919) % CuentasSaldos;
        total += ModGlobal::ObtieneSaldoCuenta(cuentaDe(i), vendedorDe(i).trimmed());
    }
    // A zero total would mean that no balance was found and that the times are worthless.
    if (total == Moneda())
        state.SkipWithError("sin saldo");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirSaldos))
        return;
    QSqlDatabase db = directaSaldos(m);
    QSqlQuery debe(db), haber(db);
    // The join is needed because the pending remainder is in one table and the seller in the
    // other; the four columns together identify the document.
    const QString suma = QStringLiteral(
        "SELECT SUM(s.SALDO) FROM V_MV_CPTE_SALDOS s INNER JOIN V_MV_CPTE c ON c.TC = s.TC AND c.SUCURSAL = "
        "s.SUCURSAL AND c.NUMERO = s.NUMERO AND c.LETRA = s.LETRA WHERE s.CUENTA = ? AND c.IdVendedor = ? "
        "AND ");
    debe.prepare(suma + QStringLiteral("s.SALDO > 0"));
    haber.prepare(suma + QStringLiteral("s.SALDO < 0"));
    int i = 0;
    double total = 0;
    for (auto _ : state) {
        i = (i + 7919) % CuentasSaldos;
        for (QSqlQuery *q : {&debe, &haber}) {
            q->bindValue(0, cuentaDe(i));
            q->bindValue(1, vendedorDe(i));
            // SUM without GROUP BY returns one row even when nothing matches; its NULL then adds 0
            // to the total.
            if (!q->exec() || !q->next()) {
                state.SkipWithError("sin suma");
                return;
            }
            total += q->value(0).toDouble();
        }
    }
    benchmark::DoNotOptimize(total);
}

} // namespace

// The runs are grouped by engine because abrirSaldos remembers only one; alternating them would
// load the data again.
BENCHMARK_CAPTURE(Saldo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Saldo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las dos sumas indexadas directas (tiempo real, menor es mejor; "
        "meta <= 2x):\n",
        "Saldo", "Directo", 2);
}
