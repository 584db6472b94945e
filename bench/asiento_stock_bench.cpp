// The stock accounting entry of a delivery note of 200 articles spread over five article accounts, on
// SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Asiento: ClsCmnCptes::AsientoStock builds the whole-grid entry (existence check, register
//    type, entry number under its lock, the accounts of the articles) inside a transaction of the
//    main database object, rolled back after each run;
//  - CuentasDirecto: one bare Qt SQL query (its text, with the 200 codes, built once) reading the
//    accounting account of the same 200 articles on a bare connection to the same database. On SQLite
//    it is an IN list; on PostgreSQL the codes are a table of rows joined on the key: text columns
//    there compare through the schema's blank-trimming, case-ignoring operators, functions that the
//    planner puts in line in a plain comparison or a join, but not in an IN list (= ANY), where the
//    server calls the function for each code of each row (about 40 ms for 200 x 200, where the join
//    takes 1 ms).
// The report ends with the ratio of Asiento to Cuentas on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "document/servicios/clscmncptes.h"
#include "humo_bench.h"
#include "platform/sql/sqldialecto.h"
#include "platform/tozijix2.h"
#include "schema/esquema.h"
#include "startup/carga_configuracion.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;
namespace C = ColArticulo;

constexpr int Articulos = 200;
constexpr int Cuentas = 5;
const QString Esquema_ = QStringLiteral("kdbench_asiento");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("asiento.db"), Esquema_);
}

QString codigo(int f)
{
    return ToziJix2::CodigoFormateado(QStringLiteral("A%1").arg(f), 25);
}

bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("asiento.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    DB_Dll &db = gDB_Dll();
    const Esquema::Resultado r = Esquema::aplicarMigraciones(db.gCnn(), Esquema::migraciones());
    if (!r.ok) {
        fprintf(stderr, "%s\n", qPrintable(r.mensaje));
        return false;
    }
    ADODB::Connection &cn = db.gCnn();
    ADODB::Transaccion tx(cn);
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('RM', 1, 'VADOZA')"));
    for (const auto &[clave, valor] :
         {std::pair{"AsientosXStock", "SI"}, std::pair{"MotivoStockRemito", "2"}})
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', %1, %2)")
                .arg(DB_Dll::SQLValue(Valor(QString::fromLatin1(clave))),
                     DB_Dll::SQLValue(Valor(QString::fromLatin1(valor)))));
    cn.Execute(QStringLiteral("INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION, CUENTACONTABLE) "
                              "VALUES ('   2', 'Entrega', '51101')"));
    cn.Execute(QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('VTA', 'Ventas')"));
    cn.Execute(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('RM', 'VTA')"));
    for (int f = 1; f <= Articulos; ++f)
        cn.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, cuentacontableC) "
                                  "VALUES (%1, 'Articulo', '1130%2')")
                       .arg(DB_Dll::SQLValue(Valor(codigo(f))))
                       .arg(f % Cuentas + 1));
    tx.commit();
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ModGlobal::gCaja = QStringLiteral("1");
    ModGlobal::gPeriodo = 2024;
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

// The articles grid of the delivery note.
void llenar(GrillaFlex &g)
{
    g.setCols(C::Columnas);
    g.setRows(Articulos + 1);
    for (int f = 1; f <= Articulos; ++f) {
        g.setTextMatrix(f, C::Codigo, QStringLiteral("A%1").arg(f));
        g.setTextMatrix(f, C::Cantidad, QStringLiteral("3"));
        g.setTextMatrix(f, C::Costo, QStringLiteral("12,5"));
    }
}

void Asiento(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    GrillaFlex g;
    llenar(g);
    ClsCmnCptes cptes;
    for (auto _ : state) {
        ClsCmnCptes::PedidoAsientoStock pedido;
        pedido.motivo = QStringLiteral("7");
        pedido.tc = QStringLiteral("RM");
        pedido.suc = QStringLiteral("0001");
        pedido.nro = QStringLiteral("00000012");
        pedido.letra = QStringLiteral("R");
        pedido.fecha = QStringLiteral("05/03/2024");
        pedido.tipoMov = 1;
        pedido.aviso = [](const QString &, const QString &, int) {};
        ADODB::Guion texto;
        {
            ADODB::Transaccion tx(gDB_Dll().gCnn());
            texto = cptes.GeneraAsientoStock(g, pedido);
        }
        if (pedido.rechazado || texto.isEmpty()) {
            state.SkipWithError("sin asiento");
            break;
        }
        benchmark::DoNotOptimize(texto);
    }
}

void CuentasDirecto(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    QStringList codigos;
    for (int f = 1; f <= Articulos; ++f)
        codigos << (m == Motor::SQLite ? QString() : QStringLiteral("(")) + u'\'' + codigo(f) + u'\'' +
                       (m == Motor::SQLite ? QString() : QStringLiteral(")"));
    const QString texto =
        m == Motor::SQLite
            ? QStringLiteral(
                  "SELECT idarticulo, cuentacontableC FROM V_MA_ARTICULOS WHERE idarticulo IN (%1)")
                  .arg(codigos.join(u','))
            : QStringLiteral("SELECT idarticulo, cuentacontableC FROM V_MA_ARTICULOS WHERE idarticulo IN "
                             "(SELECT codigo FROM (VALUES %1) AS l(codigo))")
                  .arg(codigos.join(u','));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    for (auto _ : state) {
        if (!q.exec(texto)) {
            state.SkipWithError("select");
            break;
        }
        int leidas = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(1).toString());
            ++leidas;
        }
        if (leidas != Articulos) {
            state.SkipWithError("faltan artículos");
            break;
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(Asiento, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(CuentasDirecto, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Asiento, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(CuentasDirecto, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the entry to the bare read of the accounts on each
// engine.
int main(int argc, char **argv)
{
    return correrConCocientes(argc, argv,
                              "\nCociente contra la lectura directa de las cuentas de los mismos "
                              "artículos (tiempo real, menor es mejor; meta <= 3x):\n",
                              "Asiento", "CuentasDirecto", 3);
}
