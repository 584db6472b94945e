// A reception of 300 article lines, 50 task lines and 20 notes copied into a new work order with its
// links, on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Generar: Visor::GenerarDesdeRecepcion with the work order ticked, the whole road (the lookup of
//    the work order, the copy with its column lists read from the schema, the header made a new
//    document, the two links, one transaction);
//  - Directo: the same rows copied by INSERT ... SELECT statements with their column lists written
//    beforehand, the header's update and the two links, in one transaction through Qt SQL on a bare
//    connection to the same database.
// The report ends with the ratio of Generar to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/ui/dialogos.h"
#include "viewer/ordenes_trabajo/generar_cpte.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

using SqlDialecto::Motor;

const QString EsquemaGenerar = QStringLiteral("kdbench_generar_cpte");
const QString RecBench = QStringLiteral("000100000001R");

QSqlDatabase directaGenerar(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(
            QStringLiteral("directa_sqlite"), carpetaBench().filePath(QStringLiteral("generar.db")),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"),
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL")});
    return postgresDirecta(QStringLiteral("directa_pg"), EsquemaGenerar);
}

bool abrirGenerar(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("generar.db")),
                              EsquemaGenerar, directaGenerar(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    QSqlDatabase db = directaGenerar(m);
    QSqlQuery q(db);
    db.transaction();
    bool ok =
        q.exec(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                              "LETRA, CUENTA, NOMBRE) VALUES ('REC', '%1', 0, '0001', '00000001', 'R', "
                              "'C001', 'TALLER')")
                   .arg(RecBench));
    const auto filas = [&](const QString &cabeza, int n, const QString &valores) {
        QStringList v;
        for (int i = 0; i < n; ++i)
            v << valores.arg(RecBench).arg(i);
        return q.exec(cabeza + v.join(u','));
    };
    ok = ok &&
         filas(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                              "DESCRIPCION) VALUES "),
               300, QStringLiteral("('REC', '%1', 0, 'A%2', 'Articulo')"));
    ok = ok && filas(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                                    "DESCRIPCION) VALUES "),
                     50, QStringLiteral("('REC', '%1', 0, 'T%2', 'Tarea')"));
    ok = ok &&
         filas(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, OBSERVACION) "
                              "VALUES "),
               20, QStringLiteral("('REC', '%1', 0, 'Nota %2')"));
    db.commit();
    if (!ok)
        return false;
    Dialogos::instalar(std::make_unique<DialogosGuionados>());
    ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
    abierto = int(m);
    return true;
}

// A work-order identifier not used before in this run.
QString nuevaOT()
{
    static int numero = 0;
    return QStringLiteral("0002%1R").arg(++numero, 8, 10, QChar(u'0'));
}

void Generar(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirGenerar))
        return;
    for (auto _ : state) {
        const QString ot = nuevaOT();
        Visor::CajasGenerar c = Visor::CajasDe(ot, RecBench);
        c.pr = false;
        Visor::PropuestaGenerar p{RecBench, ot, RecBench, QStringLiteral("C001")};
        if (!Visor::GenerarDesdeRecepcion(RecBench, QStringLiteral("C001"), c, p, [](const QString &) {})) {
            state.SkipWithError("GenerarDesdeRecepcion");
            break;
        }
    }
}

// The copy of one table written out: its columns but ID, the type and identifier replaced.
QString copiaEscrita(QSqlDatabase db, const QString &tabla)
{
    const QSqlRecord r = db.record(db.driverName() == u"QPSQL" ? tabla.toLower() : tabla);
    QStringList columnas, valores;
    for (int i = 0; i < r.count(); ++i) {
        const QString c = r.fieldName(i);
        if (c.compare(u"ID", Qt::CaseInsensitive) == 0)
            continue;
        columnas << c;
        valores << (c.compare(u"TC", Qt::CaseInsensitive) == 0              ? QStringLiteral("'OT'")
                    : c.compare(u"IDCOMPROBANTE", Qt::CaseInsensitive) == 0 ? QStringLiteral(":destino")
                                                                            : c);
    }
    return QStringLiteral(
               "INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE TC = 'REC' AND IDCOMPROBANTE = :origen "
               "AND IDCOMPLEMENTO = 0 ORDER BY ID")
        .arg(tabla, columnas.join(u','), valores.join(u','));
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirGenerar))
        return;
    QSqlDatabase db = directaGenerar(m);
    QStringList copias;
    for (const char *t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV"})
        copias << copiaEscrita(db, QString::fromLatin1(t));
    const QString hoy = m == Motor::SQLite ? QStringLiteral("date('now')") : QStringLiteral("current_date");
    for (auto _ : state) {
        const QString ot = nuevaOT();
        db.transaction();
        bool ok = true;
        for (const QString &sql : copias) {
            QSqlQuery q(db);
            q.prepare(sql);
            q.bindValue(QStringLiteral(":destino"), ot);
            q.bindValue(QStringLiteral(":origen"), RecBench);
            ok = ok && q.exec();
        }
        QSqlQuery cab(db), rec(db), vin(db);
        cab.prepare(
            QStringLiteral("UPDATE V_MV_CPTE SET FECHA = %1, SUCURSAL = ?, NUMERO = ?, LETRA = ?, ANULADA = "
                           "0, FINALIZADA = 0, BLOQUEADA = 0, NROORDENDETRABAJO = NULL, PRVENTA = NULL, "
                           "FECHAFINALIZACION = NULL WHERE TC = 'OT' AND IDCOMPROBANTE = ? AND "
                           "IDCOMPLEMENTO = 0")
                .arg(hoy));
        for (const QVariant &v :
             {QVariant(ot.left(4)), QVariant(ot.mid(4, 8)), QVariant(ot.mid(12)), QVariant(ot)})
            cab.addBindValue(v);
        rec.prepare(QStringLiteral(
            "UPDATE V_MV_CPTE SET NROORDENDETRABAJO = ? WHERE TC = 'REC' AND IDCOMPROBANTE = ?"));
        rec.addBindValue(ot);
        rec.addBindValue(RecBench);
        vin.prepare(
            QStringLiteral("UPDATE V_MV_CPTE SET NROORDENDETRABAJO = ?, TCORIGEN = 'REC', COMPROBANTEORIGEN "
                           "= ? WHERE TC = 'OT' AND IDCOMPROBANTE = ?"));
        vin.addBindValue(ot);
        vin.addBindValue(RecBench);
        vin.addBindValue(ot);
        ok = ok && cab.exec() && rec.exec() && vin.exec();
        db.commit();
        if (!ok) {
            state.SkipWithError("statements");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Generar, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Generar, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the generation to the bare statements on each engine.
int main(int argc, char **argv)
{
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas filas copiadas directamente (tiempo real, menor es "
        "mejor; meta <= 3x):\n",
        "Generar", "Directo", 3);
}
