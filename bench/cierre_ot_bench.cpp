// Closing a work order of 200 open task lines, on SQLite and (with KD_PG set to a libpq connection
// string) on PostgreSQL:
//  - Cierre: ABM_Varios::OtFinalizaTareas, the whole road (the order and its lines read, each
//    line's checks, its diary row numbered in the insert under the diary's lock and its stamp, the
//    open lines in one transaction, then the finishing with the movement in another);
//  - Directo: one transaction that writes the same 200 diary rows, with numbers known beforehand,
//    and the same 200 stamps and the header's mark through prepared Qt SQL statements on a bare
//    connection to the same database.
// The lines of each run are added beforehand, outside the timing. The report ends with the ratio of
// Cierre to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "viewer/ordenes_trabajo/cierre_ot.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

using SqlDialecto::Motor;

constexpr int LineasOrden = 200;
const QString EsquemaCierre = QStringLiteral("kdbench_cierre_ot");

QSqlDatabase directaCierre(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(
            QStringLiteral("directa_sqlite"), carpetaBench().filePath(QStringLiteral("cierre.db")),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"),
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL")});
    return postgresDirecta(QStringLiteral("directa_pg"), EsquemaCierre);
}

bool abrirCierre(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("cierre.db")),
                              EsquemaCierre, directaCierre(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlQuery q(directaCierre(m));
    if (!q.exec(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   3', "
                               "'FINALIZADO', 'F')")) ||
        !q.exec(
            QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, pidefhentrega) VALUES ('  T1', "
                           "'SERVICE', 1)")))
        return false;
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
    ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    abierto = int(m);
    return true;
}

// A new open order with its 200 open lines; its identifier.
QString nuevaOrden(QSqlDatabase db)
{
    static int numero = 0;
    const QString id = QStringLiteral("0001%1X").arg(++numero, 8, 10, QChar(u'0'));
    QSqlQuery q(db);
    db.transaction();
    q.exec(QStringLiteral(
               "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Matricula, IdTecnico) "
               "VALUES ('OT', '%1', 0, 'C001', 'AB 123 CD', '   5')")
               .arg(id));
    QStringList filas;
    for (int i = 0; i < LineasOrden; ++i)
        filas << QStringLiteral(
                     "('OT', '%1', 0, '  T1', 'Linea %2', '01/03/24', 1.5, 'JUAN', 'notas', '   7')")
                     .arg(id)
                     .arg(i);
    q.exec(
        QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, "
                       "FhEntrega, Horas, Usuario, descripcionadicional, idTecnico2) VALUES ") +
        filas.join(u','));
    db.commit();
    return id;
}

void Cierre(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCierre))
        return;
    QSqlDatabase db = directaCierre(m);
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = nuevaOrden(db);
        state.ResumeTiming();
        QString mensaje, fecha;
        if (!ABM_Varios::OtFinalizaTareas(QStringLiteral("OT"), id, QStringLiteral("0"), mensaje, QString(),
                                          QString(), fecha, true)) {
            state.SkipWithError("OtFinalizaTareas");
            break;
        }
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirCierre))
        return;
    QSqlDatabase db = directaCierre(m);
    static qlonglong diario = 100000000;
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = nuevaOrden(db);
        QList<qlonglong> lineas;
        {
            QSqlQuery l(db);
            l.exec(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS WHERE IDCOMPROBANTE = '%1' ORDER BY ID")
                       .arg(id));
            while (l.next())
                lineas << l.value(0).toLongLong();
        }
        state.ResumeTiming();
        const QDateTime ahora = QDateTime::currentDateTime();
        db.transaction();
        QSqlQuery ins(db), upd(db), cab(db);
        ins.prepare(
            QStringLiteral("INSERT INTO V_MV_DIARIOS (IDDiario, TC, IDCOMPROBANTE, IDCOMPLEMENTO, fecha, "
                           "Cuenta, Matricula, IdTecnico, idTecnico2, IDTAREA, Descripcion, observaciones, "
                           "FechaInicio, FechaFin, Minutos, Usuario) VALUES (?, 'OT', ?, 0, ?, 'C001', "
                           "'AB 123 CD', '   5', '   7', '  T1', ?, 'notas', ?, ?, 1.5, 'JUAN')"));
        upd.prepare(QStringLiteral("UPDATE V_MV_CPTETAREAS SET FechaREALFin = ? WHERE ID = ?"));
        bool ok = true;
        for (int i = 0; ok && i < lineas.size(); ++i) {
            const QVariantList v = {++diario, id, ahora, QStringLiteral("Linea %1").arg(i), ahora, ahora};
            for (int j = 0; j < v.size(); ++j)
                ins.bindValue(j, v[j]);
            upd.bindValue(0, QStringLiteral("05/03/24 10:15"));
            upd.bindValue(1, lineas[i]);
            ok = ins.exec() && upd.exec();
        }
        cab.prepare(
            QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FechaFinalizacion = ? WHERE TC = 'OT' AND "
                           "IDCOMPROBANTE = ? AND IDCOMPLEMENTO = 0"));
        cab.bindValue(0, ahora);
        cab.bindValue(1, id);
        ok = ok && cab.exec();
        db.commit();
        if (!ok) {
            state.SkipWithError("statements");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Cierre, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cierre, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the closing to the bare statements on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas filas escritas directamente (tiempo real, menor es "
        "mejor; meta <= 3x):\n",
        "Cierre", "Directo", 3);
}
