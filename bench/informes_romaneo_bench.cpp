// Filling the romaneo playa's five-column work tables for a troop of 1,000 heads (200 lines on eight
// pages and their eight totals rows), on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL:
//  - Llenado: the fill (the heads read, the workstation's rows of both tables removed and the lines
//    and totals written in one transaction through the data layer);
//  - Directo: the same rows removed and the same line and totals rows inserted with prepared
//    statements in one bare Qt SQL transaction on the same database.
// The report ends with the ratio of each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "startup/arranque.h"
#include "weighing/informes/romaneo_playa.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

constexpr int Cabezas = 1000;
const char *const Categorias[] = {"BR", "OV", "CP", "CO", "XX"};
const QString Archivo = QStringLiteral("informes_romaneo.db");
const QString Esquema = QStringLiteral("kdbench_informes_romaneo");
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
        q.bindValue(1, 20.0 + i % 7);
        q.bindValue(2, 19.5 + i % 5);
        q.bindValue(3, QString::fromLatin1(Categorias[i % 5]));
        q.exec();
    }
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
    for (auto _ : state) {
        std::int16_t paginas = 1;
        if (!modTropas::GeneraAuxiliarRomaneoPlaya5Columnas(600, 9, paginas) || paginas != 8)
            state.SkipWithError("no se llenaron las tablas");
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directaEn(m, Archivo, Esquema);
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        for (const char *t : {"V_MV_TROPA_AUX", "V_MV_TROPA_AUXTOT"}) {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE USUARIO = ?").arg(QLatin1String(t)));
            q.bindValue(0, Clave);
            q.exec();
        }
        q.prepare(
            QStringLiteral("INSERT INTO V_MV_TROPA_AUX (Instancia, USUARIO, IDTROPA, IDPLANILLA, SECUENCIA, "
                           "PAGINA, COL1, CLASIF, BULTOS, COL2, CLASIF2, COL3, CLASIF3, COL4, CLASIF4, COL5, "
                           "CLASIF5) VALUES ('i', ?, 600, 9, ?, ?, ?, ?, 1000, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int pagina = 1; pagina <= 8; ++pagina)
            for (int linea = 1; linea <= 25; ++linea) {
                q.bindValue(0, Clave);
                q.bindValue(1, linea + 25 * (pagina - 1));
                q.bindValue(2, pagina);
                for (int c = 0; c < 5; ++c) {
                    q.bindValue(3 + 2 * c, 20.5);
                    q.bindValue(4 + 2 * c, QStringLiteral("BR"));
                }
                q.exec();
            }
        q.prepare(QStringLiteral(
            "INSERT INTO V_MV_TROPA_AUXTOT (Instancia, USUARIO, IDTROPA, IDPLANILLA, PAGINA, "
            "rBO, kgBO, rOV, kgOV, rCA, kgCA, rCO, kgCO) VALUES ('i', ?, 600, 9, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?)"));
        for (int pagina = 1; pagina <= 8; ++pagina) {
            q.bindValue(0, Clave);
            q.bindValue(1, pagina);
            for (int k = 2; k < 10; ++k)
                q.bindValue(k, 500.0);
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
