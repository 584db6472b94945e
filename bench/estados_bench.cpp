// Recording one status movement with 100,000 movements stored over five business units, on SQLite
// and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Estado: ABM_Varios::InsertaEstado, the whole road (catalogue and technician look-ups, the
//    unit's lock, its highest number, the insert and the commit);
//  - Directo: a transaction that inserts the same row with a number known beforehand through one
//    prepared Qt SQL statement on a bare connection to the same database.
// The report ends with the ratio of Estado to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "viewer/estados.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

using SqlDialecto::Motor;

const int Movimientos = tamano(100000);
constexpr int Unidades = 5;
constexpr int FilasPorLote = 1000;
const QString EsquemaEstados = QStringLiteral("kdbench_estados");

// A bare Qt SQL connection to the same database, prepared as the data layer prepares its own.
QSqlDatabase directaEstados(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(
            QStringLiteral("directa_sqlite"), carpetaBench().filePath(QStringLiteral("estados.db")),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"),
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL")});
    return postgresDirecta(QStringLiteral("directa_pg"), EsquemaEstados);
}

QString unidad(int u)
{
    return QStringLiteral("%1").arg(u, 4);
}

bool abrirEstados(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("estados.db")),
                              EsquemaEstados, directaEstados(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlDatabase db = directaEstados(m);
    QSqlQuery q(db);
    bool ok =
        q.exec(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   1', "
                              "'INGRESADO', 'P')")) &&
        q.exec(
            QStringLiteral("INSERT INTO V_TA_Tecnicos (IdTecnico, NOMBRE, usuarioasociado) VALUES ('   7', "
                           "'Juan Perez', 'ADMIN')"));
    db.transaction();
    for (int inicio = 0; ok && inicio < Movimientos; inicio += FilasPorLote) {
        QStringList filas;
        for (int i = inicio; i < inicio + FilasPorLote; ++i)
            filas << QStringLiteral(
                         "(%1, '%2', 'OT', '0001%3X', '', '   1', '01/03/24 10:00', 'ADMIN', 'C001', "
                         "'INGRESADO', 2, '   7')")
                         .arg(i / Unidades + 1)
                         .arg(unidad(i % Unidades + 1))
                         .arg(i % 50000, 8, 10, QChar(u'0'));
        ok = q.exec(
            QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, "
                           "FECHAHORA, USUARIO, CUENTA, OBSERVACIONES, SECUENCIA, IdTecnico) VALUES ") +
            filas.join(u','));
    }
    db.commit();
    if (!ok)
        return false;
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
    ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
    ModGlobal::gUnidadNegocio = unidad(3);
    abierto = int(m);
    return true;
}

void Estado(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirEstados))
        return;
    for (auto _ : state) {
        Moneda nro;
        QString notas, fecha;
        if (!ABM_Varios::InsertaEstado(nro, QStringLiteral("000100000042X"), QString(), QStringLiteral("1"),
                                       QStringLiteral("C001"), notas, QStringLiteral("OT"), 1, fecha)) {
            state.SkipWithError("InsertaEstado");
            break;
        }
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirEstados))
        return;
    QSqlDatabase db = directaEstados(m);
    static qlonglong numero = 10000000; // a unit of its own, numbers known beforehand
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, "
                       "FECHAHORA, USUARIO, CUENTA, OBSERVACIONES, SECUENCIA, IdTecnico) VALUES (?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (auto _ : state) {
        db.transaction();
        const QVariantList v = {++numero,
                                unidad(9),
                                QStringLiteral("OT"),
                                QStringLiteral("000100000042X"),
                                QStringLiteral(""),
                                QStringLiteral("   1"),
                                QStringLiteral("01/03/24 10:00"),
                                QStringLiteral("ADMIN"),
                                QStringLiteral("C001"),
                                QStringLiteral("INGRESADO"),
                                2,
                                QStringLiteral("   7")};
        for (int i = 0; i < v.size(); ++i)
            q.bindValue(i, v[i]);
        const bool ok = q.exec();
        db.commit();
        if (!ok) {
            state.SkipWithError("insert");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Estado, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMicrosecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Estado, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the recording to the bare insert on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra la misma fila insertada directamente (tiempo real, menor es "
                              "mejor; meta <= 3x):\n",
                              "Estado", "Directo", 3);
}
