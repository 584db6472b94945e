// Filling the romaneo interno's work tables by troop for a sheet of 600 heads (120 grid rows, five
// category rows and the class rows of four groups), on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL:
//  - Llenado: the fill (the troop, its buyer and its heads read, the workstation's rows of both
//    tables removed and the new ones written in one transaction through the data layer);
//  - Directo: a bare read of the heads, then the same rows removed and inserted with prepared
//    statements in one bare Qt SQL transaction on the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "startup/arranque.h"
#include "weighing/informes/romaneo_interno.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cabezas = 600;
const char *const Categorias[] = {"BR", "OV", "CP", "CO", "XX"};
const QString Archivo = QStringLiteral("romaneo_interno.db");
const QString Esquema = QStringLiteral("kdbench_romaneo_interno");
const QString Clave = QStringLiteral("BANCO|PRUEBA");

void llenar(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                       "Categoria, congelado) VALUES (9, 600, 1, ?, ?, ?, ?, 0)"));
    for (int i = 1; i <= Cabezas; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, 100.0 + i % 60);
        q.bindValue(2, 99.5 + i % 50);
        q.bindValue(3, QString::fromLatin1(Categorias[i % 5]));
        q.exec();
    }
    q.exec(QStringLiteral("INSERT INTO V_MV_TROPA (IDTROPA, IDPLANILLAMATANZA, DetalleIngreso, comprador, "
                          "corral) VALUES (600, 9, 'B,NO,600,600', 'CB1', 'C3')"));
    q.exec(QStringLiteral("INSERT INTO V_TA_COMPRADORES (Codigo, Nombre) VALUES ('CB1', 'FRIGORIFICO')"));
    db.commit();
}

bool abrir(Motor m)
{
    const bool ok = programaLlenoUnaVez(m, Archivo, Esquema,
                                        [m](ADODB::Connection &) { llenar(directaEn(m, Archivo, Esquema)); });
    ModGlobal::gSeccionIni = Clave;
    return ok;
}

void Llenado(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    for (auto _ : state)
        if (!modTropas::GeneraAuxiliarRomaneoInterno(600, 9))
            state.SkipWithError("no se llenaron las tablas");
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directaEn(m, Archivo, Esquema);
    for (auto _ : state) {
        QSqlQuery r(db);
        r.prepare(
            QStringLiteral("SELECT SECUENCIA, KGD, KGI, Categoria FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? "
                           "AND IDPLANILLA = ? ORDER BY SECUENCIA"));
        r.bindValue(0, 600);
        r.bindValue(1, 9);
        r.exec();
        double suma = 0;
        while (r.next())
            suma += r.value(1).toDouble() + r.value(2).toDouble();
        benchmark::DoNotOptimize(suma);
        db.transaction();
        QSqlQuery q(db);
        for (const char *t : {"V_MV_TROPA_AUX", "V_MV_TROPA_AUXTOT"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE USUARIO = ?").arg(QLatin1String(t)));
            q.bindValue(0, Clave);
            q.exec();
        }
        q.prepare(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUX (Instancia, USUARIO, IDTROPA, IDPLANILLA, "
            "UsuarioPlanilla, CORRAL, SECUENCIA, BULTOS, COL1, COL2, COL3, COL4, COL5, COL6, "
            "COL7, COL8, COL9, COL10) VALUES ('i', ?, 600, 9, 'FRIGORIFICO', 'C3', ?, 0, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int fila = 1; fila <= Cabezas / 5; ++fila) {
            q.bindValue(0, Clave);
            q.bindValue(1, fila);
            for (int k = 2; k < 12; ++k)
                q.bindValue(k, 100.5);
            q.exec();
        }
        q.prepare(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUXTOT (Instancia, USUARIO, IDTROPA, IDPLANILLA, categoria, "
            "kg, bld) VALUES ('i', ?, 600, 9, ?, ?, ?)"));
        for (const char *c : Categorias) {
            q.bindValue(0, Clave);
            q.bindValue(1, QString::fromLatin1(c));
            q.bindValue(2, 24000.0);
            q.bindValue(3, 120);
            q.exec();
        }
        q.prepare(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUXTOT (Instancia, USUARIO, IDTROPA, IDPLANILLA, categoria, "
            "rCR, kgCR, rco, kgco, rbo, kgbo, rca, kgca, rov, kgov, rA1, kgA1, rA2, kgA2) "
            "VALUES ('i', ?, 600, 9, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const char *g : {"", "BR", "CO", "OV"}) {
            q.bindValue(0, Clave);
            q.bindValue(1, QString::fromLatin1(g));
            for (int k = 2; k < 16; ++k)
                q.bindValue(k, 10.0);
            q.exec();
        }
        db.commit();
    }
}

} // namespace

BENCHMARK_CAPTURE(Llenado, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Llenado, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas filas insertadas directo (tiempo real, menor es "
                              "mejor; meta <= 3x):\n",
                              "Llenado", "Directo", 3);
}
