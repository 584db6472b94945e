// The overdue-documents filter of the sales form against the bare indexed query of the same rows, in
// one run, on the SQLite demo company with 100,000 stored documents of 2,000 accounts (50 each, with
// open balances, half of them overdue):
//  - FiltroCptesVencidos: the filter for one account (its query, its ten lines and the box, answered
//    by a scripted dialog service);
//  - ConsultaDesnuda: the same statement with the same values, run on the connection and its rows read.
// The report ends with the ratio of the two (goal: 3x or less).
#include "copia_plantilla_bench.h"
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/ui/dialogos.h"
#include "sales/grabacion/politicas.h"

#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

const int Cuentas = tamano(2000);
constexpr int PorCuenta = 50;
const QDate Hoy(2026, 3, 9);

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QString cuenta(int i)
{
    return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
}

bool empresaDemo()
{
    static const bool lista = [] {
        const QString archivo = carpeta().filePath(QStringLiteral("demo.db"));
        if (!crearBaseDemoBench(archivo, QStringLiteral("ADMIN"), QStringLiteral("clave")).isEmpty())
            return false;
        DB_Dll &db = gDB_Dll();
        db.gLogErr = carpeta().filePath(QStringLiteral("KDERR.LOG"));
        db.gServidor = QStringLiteral("SQLITE");
        db.gDBName = archivo;
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        if (!db.gOpenFlag)
            return false;
        ADODB::Connection &cn = db.gCnn();
        ADODB::Transaccion tr(cn);
        for (int c = 0; c < Cuentas; ++c) {
            for (int n = 0; n < PorCuenta; ++n) {
                const QString numero = QStringLiteral("%1").arg(c * PorCuenta + n, 8, 10, QLatin1Char('0'));
                const QDate vence = Hoy.addDays(n % 2 ? -n : n + 1);
                cn.Execute(
                    QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, "
                                   "NUMERO, LETRA, CUENTA, FechaEstFin) VALUES ('FC', ?, 0, '0001', ?, "
                                   "'A', ?, ?)"),
                    QList<Valor>{Valor(QStringLiteral("0001") + numero + u'A'), Valor(numero),
                                 Valor(cuenta(c)), Valor(vence)});
                cn.Execute(
                    QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, "
                                   "SALDO) VALUES (?, 'FC', '0001', ?, 'A', ?)"),
                    QList<Valor>{Valor(cuenta(c)), Valor(numero), Valor(double(n + 1) * 10.5)});
            }
        }
        tr.commit();
        return true;
    }();
    return lista;
}

void FiltroCptesVencidos(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados &dialogos = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    Ventas::EntradaVencidos e;
    e.mNoFacturaVencidos = true;
    e.TC = QStringLiteral("FC");
    e.Vendedor = QStringLiteral("1");
    e.Condicion = QStringLiteral("1");
    e.Hoy = Hoy;
    int i = 0;
    for (auto _ : state) {
        e.Cuenta = cuenta(i++ % Cuentas);
        dialogos.responder(vbOK);
        if (!Ventas::FiltroCptesVencidos(e))
            state.SkipWithError("el filtro no listó vencidos");
        dialogos.limpiar();
    }
    Dialogos::instalar(std::move(anterior));
}

void ConsultaDesnuda(benchmark::State &state)
{
    if (!empresaDemo()) {
        state.SkipWithError("no se pudo crear la empresa de demostración");
        return;
    }
    const QString sql = QStringLiteral(
        "SELECT S.TC AS TC, S.SUCURSAL AS Sucursal, S.NUMERO AS Numero, S.LETRA AS Letra, S.saldo AS Importe "
        "FROM VE_CPTES_SALDOS_TODOS_UNEG S INNER JOIN V_MV_CPTE C ON C.CUENTA = S.Cuenta AND C.TC = S.TC "
        "AND C.SUCURSAL = S.SUCURSAL AND C.NUMERO = S.NUMERO AND C.LETRA = S.LETRA AND C.IDCOMPLEMENTO = 0 "
        "WHERE S.Cuenta = ? AND S.saldo > 0 AND C.FechaEstFin < ? "
        "ORDER BY C.FechaEstFin, S.TC, S.SUCURSAL, S.NUMERO, S.LETRA");
    ADODB::Connection &cn = gDB_Dll().gCnn();
    int i = 0;
    for (auto _ : state) {
        ADODB::Recordset rs;
        rs.Open(sql, cn, QList<Valor>{Valor(cuenta(i++ % Cuentas)), Valor(Hoy)}, ADODB::adOpenForwardOnly,
                ADODB::adLockReadOnly);
        for (int n = 0; n < 10 && !rs.Eof(); ++n, rs.MoveNext())
            for (int f = 0; f < rs.FieldCount(); ++f)
                benchmark::DoNotOptimize(rs.Fields(f).Value());
        rs.Close();
    }
}

} // namespace

BENCHMARK(FiltroCptesVencidos)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK(ConsultaDesnuda)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the filter to the bare query of the same run (real
// time per iteration; the median when the runs are repeated).
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv, "\nCociente contra la consulta desnuda (tiempo real, menor es mejor; meta <= 3x):\n",
        "FiltroCptesVencidos", "ConsultaDesnuda", 3, false);
}
