// The save of a 50-line invoice, on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL:
//  - Grabacion: Ventas::ActualizarDatos: the number taken under the books' lock, the header row and
//    the 50 article line rows collected and run as one batch, the counter and the control row,
//    committed;
//  - Directo: the same rows (the header, line, stock movement and action rows of a saved invoice read
//    back, every column) inserted through prepared Qt SQL statements in one transaction on a bare
//    connection to the same database, with the counter update and the control row.
// The report ends with the ratio of Grabacion to Directo on each engine (goal: 2x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/escritura/grabacion_cpte.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "factura_grabacion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;
const QString Esquema_ = QStringLiteral("kdbench_grabacion");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("grabacion.db"), Esquema_);
}

using Factura = FacturaGrabacion;

Factura &factura()
{
    static Factura fc;
    return fc;
}

EscrituraDirecta &directo()
{
    static EscrituraDirecta e;
    return e;
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("grabacion.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    Ventas::gLenDescripcion = 100;
    EscrituraDirecta::crearLibros(gDB_Dll().gCnn());
    // One invoice saved, whose rows the bare path writes again.
    if (!factura().grabar() || !directo().leer(directa(m), factura().g.SucNroLetra))
        return false;
    abierto = int(m);
    return true;
}

void Grabacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    for (auto _ : state)
        if (!factura().grabar()) {
            state.SkipWithError("grabacion");
            break;
        }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    directo().preparar(directa(m));
    for (auto _ : state)
        if (!directo().escribir()) {
            state.SkipWithError("sentencia");
            break;
        }
}

} // namespace

BENCHMARK_CAPTURE(Grabacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Grabacion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente Grabacion : Directo (tiempo real, menor es mejor; meta <= 2x):\n",
                              "Grabacion", "Directo", 2);
}
