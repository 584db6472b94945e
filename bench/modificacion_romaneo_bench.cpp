// Confirming the edit of a closed troop of 300 heads (600 halves, four categories), on SQLite and
// (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Modificacion: the station's confirmation (the troop row locked, the old stock and IR document
//    removed, 300 romaneo updates, 600 troop stock rows, four IR rows and the closing again, in one
//    transaction through the data layer);
//  - Directo: the same 300 updates, 600 troop stock rows and four IR rows run with prepared
//    statements in one bare Qt SQL transaction on the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"
#include "weighing/romaneo/grabacion/modificacion_romaneo.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cabezas = 300;
const char *const Categorias[] = {"NO", "VQ", "TO", "VA"};
const QString ArchivoEdicion = QStringLiteral("edicion_romaneo.db");
const QString EsquemaEdicion = QStringLiteral("kdbench_edicion");

QString categoria(int i)
{
    return QString::fromLatin1(Categorias[i % 4]);
}

void llenarTropa(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral(
        "INSERT INTO V_MV_TROPA_PLANILLA (IDPLANILLAMATANZA, FECHAHORA) VALUES (9, '2026-05-04')"));
    q.exec(QStringLiteral(
        "INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, OrdenPlanilla, DetalleIngreso, "
        "comprador) VALUES (500, 9, 1, 'B,NO,75,75\r\nB,VQ,75,75\r\nB,TO,75,75\r\nB,VA,75,75', "
        "'CB1')"));
    q.prepare(
        QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                       "Categoria, congelado) VALUES (9, 500, 1, ?, ?, ?, ?, 0)"));
    for (int i = 1; i <= Cabezas; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, 100.0 + i % 17);
        q.bindValue(2, 99.5 + i % 13);
        q.bindValue(3, categoria(i));
        q.exec();
    }
    db.commit();
}

bool abrirTropa(Motor m)
{
    return programaLlenoUnaVez(m, ArchivoEdicion, EsquemaEdicion, [m](ADODB::Connection &) {
        llenarTropa(directaEn(m, ArchivoEdicion, EsquemaEdicion));
        // Closed into stock once, as the station leaves a troop it edits.
        Romaneo::FinalizaRomaneo({QStringLiteral("500"), QStringLiteral("9"), Cabezas, QStringLiteral("MR")});
    });
}

// The grid of the troop as the station loads it, every left half corrected.
Romaneo::DatosModificacion edicion()
{
    Romaneo::DatosModificacion d{QStringLiteral("500"), 9, Cabezas, QStringLiteral("MR"), {}};
    for (int i = 1; i <= Cabezas; ++i)
        d.filas << Romaneo::FilaEditada{QString::number(i), categoria(i) + QStringLiteral(" - MEDIA RES"),
                                        QStringLiteral("%1,5").arg(98 + i % 11),
                                        QStringLiteral("%1,0").arg(100 + i % 17)};
    return d;
}

void Modificacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirTropa))
        return;
    const Romaneo::DatosModificacion d = edicion();
    for (auto _ : state)
        if (!Romaneo::ConfirmaModificacion(d).grabado)
            state.SkipWithError("la edición no se grabó");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirTropa))
        return;
    QSqlDatabase db = directaEn(m, ArchivoEdicion, EsquemaEdicion);
    const QDateTime ahora = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM V_MV_TROPA_STOCK"));
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM V_MV_STOCK WHERE TC = 'IR'"));
        state.ResumeTiming();
        db.transaction();
        QSqlQuery u(db);
        u.prepare(QStringLiteral(
            "UPDATE V_MV_TROPA_ROMANEO SET KGD = ?, KGI = ?, Categoria = ? WHERE IDPLANILLA = 9 "
            "AND IDTROPA = 500 AND SECUENCIA = ?"));
        for (int i = 1; i <= Cabezas; ++i) {
            u.bindValue(0, 100.0 + i % 17);
            u.bindValue(1, 98.5 + i % 11);
            u.bindValue(2, categoria(i));
            u.bindValue(3, i);
            u.exec();
        }
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO V_MV_TROPA_STOCK (idPlanilla,idTropa,comprador,categoria,secuencia,"
                           "kg,fecha,lado,orden,congelado) VALUES (9,500,?,?,?,?,?,?,1,0)"));
        for (int i = 1; i <= Cabezas; ++i)
            for (const char *lado : {"D", "I"}) {
                q.bindValue(0, QStringLiteral("            CB1"));
                q.bindValue(1, categoria(i));
                q.bindValue(2, i);
                q.bindValue(3, 100.0);
                q.bindValue(4, ahora);
                q.bindValue(5, QString::fromLatin1(lado));
                q.exec();
            }
        QSqlQuery ir(db);
        ir.prepare(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC,IDCOMPROBANTE,IDCOMPLEMENTO,SECUENCIA,IDARTICULO,"
                           "CANTIDAD,CANT_BL) VALUES ('IR','000100000001X',0,1,?,?,150)"));
        for (const char *c : Categorias) {
            ir.bindValue(0, QString::fromLatin1(c).leftJustified(25));
            ir.bindValue(1, 15000.0);
            ir.exec();
        }
        db.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(Modificacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Modificacion, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas sentencias directo (tiempo real, menor es mejor; "
                              "meta <= 3x):\n",
                              "Modificacion", "Directo", 3);
}
