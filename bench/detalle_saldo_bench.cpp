// The balance detail of one account (Ventas::DetalleSaldoAnterior::Cargar) with 5,000 open documents
// (invoices, one in ten in a foreign currency, one in five partly paid by a receipt) and 1,000 pending
// credits, among the documents of 20 other accounts, their open balances kept by the database as the
// documents and applications are stored, on SQLite and (with KD_PG set to a libpq connection string)
// on PostgreSQL, against the same two views read raw on a bare connection into two plain item models
// (one item per row). The report ends with the ratio (goal: 2x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "sales/escritura/detalle_saldo_anterior.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {

using SqlDialecto::Motor;

// The counts pass through tamano, so they are fixed at run time. The seed and the checks in
// Detalle read the same constants and agree at any size.
const int DocumentosDetalle = tamano(5000);
const int CreditosDetalle = tamano(1000);
constexpr int OtrasCuentasDetalle = 20;
const QString EsquemaDetalle = QStringLiteral("kdbench_detalle_saldo");
const QString ArchivoDetalle = QStringLiteral("detalle_saldo.db");
// Must equal the code the seed builds for c = 0: "C" and the number padded to five digits.
const QString CuentaDetalle = QStringLiteral("C00000");

void datosDetalle(ADODB::Connection &cn)
{
    // Everything up to CommitTrans is a single transaction, which spares a commit per document.
    cn.BeginTrans();
    cn.Execute(QStringLiteral("INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'Dolar')"));
    // The rate is dated years before the documents of 2026, so it is already in force for those in
    // currency 2.
    cn.Execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda2) VALUES ('2020-01-01', 1000)"));
    // The sides of the types, which give the documents their balances.
    cn.Execute(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO IN ('FC', 'NC', 'CBCT')"));
    for (const char *tipo : {"('FC', 'D')", "('NC', 'H')", "('CBCT', 'H')"})
        cn.Execute(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DEBEHABER) VALUES ") + QLatin1String(tipo));
    // Runs on across the accounts, so no two invoices or credits share a number. At the sizes
    // written here the measured account takes 0 to 5999 and the next one starts at 6000.
    int n = 0;
    // Account 0 is the measured one, with the full counts; 1 to 20 are the others, which the views
    // have to filter out.
    for (int c = 0; c <= OtrasCuentasDetalle; ++c) {
        const QString cuenta = QStringLiteral("C%1").arg(c, 5, 10, QLatin1Char('0'));
        const int documentos = c == 0 ? DocumentosDetalle : tamano(200);
        const int creditos = c == 0 ? CreditosDetalle : tamano(50);
        // Receipts are numbered from 900000, well above the last n at the sizes written here
        // (10999).
        const QString recibo = QStringLiteral("%1").arg(900000 + c, 8, 10, QLatin1Char('0'));
        // The amount equals the sum of the applications made below: 5000 / 5 = 1000 invoices at 50
        // each, 50,000. The receipt is thus used up and does not add to the credits that Detalle
        // counts. This needs documentos to be a multiple of 5, as the division drops the
        // remainder.
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                           "IMPORTE, FECHA) VALUES ('CBCT', ?, '0001', ?, 'A', ?, ?, '2026-03-10')"),
            {Valor(QStringLiteral("0001") + recibo + u'A'), Valor(recibo), Valor(cuenta),
             Valor(50.0 * (documentos / 5))});
        for (int i = 0; i < documentos + creditos; ++i, ++n) {
            // The first documentos rows are invoices and the rest credit notes.
            const bool credito = i >= documentos;
            const QString tc = credito ? QStringLiteral("NC") : QStringLiteral("FC");
            const QString numero = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
            // Currency 2 goes to each i ending in 3, while the part payments below fall on those
            // ending in 0 or 5, so no partly paid invoice is in foreign currency.
            cn.Execute(QStringLiteral(
                           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, CUENTA, "
                           "IMPORTE, FECHA, Moneda) VALUES (?, ?, '0001', ?, 'A', ?, 200, '2026-03-10', ?)"),
                       {Valor(tc), Valor(QStringLiteral("0001") + numero + u'A'), Valor(numero),
                        Valor(cuenta), Valor(i % 10 == 3 ? QStringLiteral("   2") : QStringLiteral("   1"))});
            // Paying 50 of 200 leaves 150 open, so the invoice still counts among the pending
            // ones.
            if (!credito && i % 5 == 0)
                cn.Execute(
                    QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, IdComprobante, SUCURSAL, NUMERO, "
                                   "LETRA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                                   "LETRA_ORIGEN, IMPORTE) VALUES (?, 'CBCT', ?, '0001', ?, 'A', 'FC', ?, "
                                   "'0001', ?, 'A', 50)"),
                    {Valor(cuenta), Valor(QStringLiteral("0001") + recibo + u'A'), Valor(recibo),
                     Valor(QStringLiteral("0001") + numero + u'A'), Valor(numero)});
        }
    }
    cn.CommitTrans();
    // ANALYZE refreshes the statistics the PostgreSQL planner works from. It runs on another
    // connection, which sees the rows only after the commit above.
    if (cn.motor() == Motor::PostgreSQL)
        for (const char *t : {"V_MV_CPTE", "V_MV_CPTE_SALDOS", "MV_APLICACION"})
            QSqlQuery(directaEn(Motor::PostgreSQL, ArchivoDetalle, EsquemaDetalle))
                .exec(QStringLiteral("ANALYZE %1").arg(QLatin1String(t)));
}

bool abrirDetalle(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoDetalle, EsquemaDetalle, datosDetalle);
}

// Times a whole load, including the creation and destruction of the detail object, as each
// iteration makes a new one.
void Detalle(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirDetalle))
        return;
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    for (auto _ : state) {
        Ventas::DetalleSaldoAnterior d;
        d.pCuenta = CuentaDetalle;
        d.Cargar();
        // Missing or extra rows would make the time meaningless, so both lists must have exactly
        // the seeded sizes.
        if (d.Pendientes.size() != DocumentosDetalle || d.Creditos.size() != CreditosDetalle) {
            state.SkipWithError("filas de menos");
            return;
        }
        benchmark::DoNotOptimize(d.TotalPendientes);
    }
}

// The yardstick: both views read with no business logic, each value turned into text and stored as
// an item.
void Modelos(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirDetalle))
        return;
    QSqlDatabase db = directaEn(m, ArchivoDetalle, EsquemaDetalle);
    // Prepared once outside the loop, so an iteration pays for binding, executing and reading
    // only.
    QSqlQuery debitos(db), creditos(db);
    debitos.prepare(
        QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, IMPORTE, PAGO, FECHA, VENCIMIENTO, MONEDA "
                       "FROM VE_CPTES_IMPAGOS WHERE cuenta = ?"));
    creditos.prepare(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, SALDO, FECHA FROM "
                                    "VE_CPTES_CREDITOS_PENDIENTES WHERE cuenta = ?"));
    for (auto _ : state) {
        // Local to the iteration, so freeing all the items is timed as well.
        QStandardItemModel pendientes(0, 7), anticipos(0, 6);
        // The number in each tuple is how many leading columns of the query become items: 7 for
        // the debts, 6 for the credits.
        for (auto [q, modelo, columnas] :
             {std::tuple{&debitos, &pendientes, 7}, std::tuple{&creditos, &anticipos, 6}}) {
            q->bindValue(0, CuentaDetalle);
            if (!q->exec()) {
                state.SkipWithError("sin lectura");
                return;
            }
            while (q->next()) {
                QList<QStandardItem *> fila;
                for (int c = 0; c < columnas; ++c)
                    fila << new QStandardItem(q->value(c).toString());
                // The model takes ownership of the items, so nothing here deletes them.
                modelo->appendRow(fila);
            }
        }
        benchmark::DoNotOptimize(pendientes.rowCount() + anticipos.rowCount());
    }
}

} // namespace

BENCHMARK_CAPTURE(Detalle, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Modelos, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Detalle, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Modelos, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The last argument is the goal of 2 that the heading also names.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las dos vistas leídas crudas en modelos de ítems (tiempo real, "
        "menor es mejor; meta <= 2x):\n",
        "Detalle", "Modelos", 2);
}
