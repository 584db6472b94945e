// The next number of a trip with its check of used numbers over a series of 100,000 stored trips,
// against the same statements run bare on the engine, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Propuesta: ast::Obtener_Nro_Comprobante for "VJ" whose book proposes a stored number: the
//    book choice's query, the look-up of the proposed trip (rule A) and the highest identifier of
//    the series (rule B), through the main database object;
//  - Sentencias: those three statements, as the dialect writes them for the engine, run through Qt
//    SQL on its own connection to the same database, every column of every row read.
// The report ends with the ratio of each Propuesta to its Sentencias (goal: 2x or less).
#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

using SqlDialecto::Motor;

const int Documentos = tamano(100000);
const int Propuesto = tamano(50000);
const QString Esquema_ = QStringLiteral("kdbench_numeracion");

QSqlDatabase directa(Motor m);

// The main database object on the engine's database, with the schema and the trips in place.
bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("numeracion.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    cn.Execute(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = 'VJ'"));
    cn.Execute(QStringLiteral("DELETE FROM MV_VIAJES"));
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, X_SUC_DEFAULT, X_ULTIMO_NRO, "
                       "X_NRO_HASTA) VALUES ('VJ', 1, 'X', 1, %1, 99999999)")
            .arg(Propuesto));
    cn.BeginTrans();
    QString lote;
    for (int i = 1; i <= Documentos; ++i) {
        lote += QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '0001%1X')\n")
                    .arg(i, 8, 10, QLatin1Char('0'));
        if (i % 2000 == 0 || i == Documentos) {
            cn.Execute(lote);
            lote.clear();
        }
    }
    cn.CommitTrans();
    abierto = int(m);
    return true;
}

// A bare Qt SQL connection to the same database, prepared as the data layer prepares its own.
QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("numeracion.db"), Esquema_);
}

// The statements a proposal of a stored trip runs, as the dialect writes them for the engine.
QStringList sentencias(Motor m)
{
    const QString propuesto = QStringLiteral("0001%1X").arg(Propuesto, 8, 10, QLatin1Char('0'));
    const QString t_sql[] = {
        QStringLiteral("SELECT * FROM V_TA_CPTE   WHERE CODIGO = 'VJ' ORDER BY TALONARIO"),
        QStringLiteral("SELECT * From MV_VIAJES  with(nolock)  WHERE TC = 'VJ' AND IDCOMPROBANTE = '%1'")
            .arg(propuesto),
        QStringLiteral("SELECT MAX(idcomprobante) AS ULTIMO From MV_VIAJES WHERE TC = 'VJ' AND "
                       "SUBSTRING(IDCOMPROBANTE,1,4)= '0001' AND SUBSTRING(IDCOMPROBANTE,13,1) = 'X'"),
    };
    QStringList r;
    for (const QString &s : t_sql)
        r << SqlDialecto::reescribir(s, m).constFirst().sql;
    return r;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

const QString Esperado = QStringLiteral("%1").arg(Documentos + 1, 8, 10, QLatin1Char('0'));

void Propuesta(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    for (auto _ : state) {
        QString sucursal, numero, letra = QStringLiteral("X");
        bool modifica = false;
        ast::Obtener_Nro_Comprobante(QStringLiteral("VJ"), sucursal, numero, letra, modifica, true, QString(),
                                     QString(), true);
        if (numero != Esperado)
            state.SkipWithError("número");
    }
}

void Sentencias(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    const QStringList textos = sentencias(m);
    for (auto _ : state) {
        QString ultimo;
        for (const QString &t : textos) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.exec(t)) {
                state.SkipWithError("sentencia");
                break;
            }
            const int columnas = q.record().count();
            while (q.next()) {
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(q.value(i));
                ultimo = q.value(0).toString();
            }
        }
        if (ultimo.mid(4, 8).toInt() + 1 != Documentos + 1)
            state.SkipWithError("último");
    }
}

} // namespace

BENCHMARK_CAPTURE(Propuesta, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Sentencias, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Propuesta, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Sentencias, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the proposal to its bare statements on each engine
// (real time per iteration; the median when the runs are repeated).
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas sentencias directas (tiempo real, menor es mejor; meta <= 2x):\n",
        "Propuesta", "Sentencias", 2);
}
