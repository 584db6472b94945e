// The fiscal print of a saved invoice of 300 article lines on the in-process printer simulator
// (the control back-end), on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL:
//  - Fiscal: Rt_PrnFiscal::IMPRIMIRCPTEFISCAL prints the whole document (header, lines, subtotal
//    check, payment, seller line and close);
//  - Directo: the same rows read with Qt SQL on a bare connection to the same database, and the
//    same commands sent straight to the simulator.
// The report ends with the ratio of Fiscal to Directo on each engine (goal: 2x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/fiscal/totales_impresos.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/sql/sqldialecto.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

using SqlDialecto::Motor;

// Each line is worth 3 x 121 = 363, so the document totals 300 x 363 = 108900. Directo sends that
// total as literal text, which has to change along with this count.
constexpr int Lineas = 300;
const QString Esquema_ = QStringLiteral("kdbench_fiscal");
// Point of sale in 4 characters, number in 8 and letter in 1: Fiscal cuts it into 0001, 00000042
// and B.
const QString Id = QStringLiteral("000100000042B");

// One simulator for both benchmarks and for the line that abrir installs. It is returned by
// reference, so assigning a new one to it resets the same object the line was given.
SimuladorFiscal &impresora()
{
    static SimuladorFiscal s;
    return s;
}

QSqlDatabase directa(Motor m)
{
    return directaEn(m, QStringLiteral("fiscal.db"), Esquema_);
}

bool abrir(Motor m)
{
    // Keeps repeated calls for the same engine from inserting the invoice twice, which would
    // double its lines and its total. It takes the engine's value only at the end, when the rows
    // and the printer settings are in place.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("fiscal.db")),
                              Esquema_, directa(m), carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, NOMBRE, CUENTA, "
                              "CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, IMPORTE) "
                              "VALUES ('FC', ?, 0, 'Cliente', '  123', '1', '80', '20123456789', ?)"),
               {Valor(Id), Valor(Moneda(Lineas * 363))});
    // Net price 100 plus 21% is the 121 stored as the final price; with quantity 3 the line adds
    // 363 to the header's total.
    for (int f = 1; f <= Lineas; ++f)
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, IdUnidad, Cantidad, Importe, Importe_S_IVA, Impuestos, "
                           "Exento, AlicIVA) VALUES ('FC', ?, 0, ?, ?, 'UN', 3, 121, 100, 0, 0, 21)"),
            {Valor(Id), Valor(QStringLiteral("A%1").arg(f)), Valor(QStringLiteral("Artículo %1").arg(f))});
    // Makes the fiscal print talk to the shared simulator in this process instead of a real
    // device. It must be installed before the first print, and Fiscal relies on it to find the
    // closed document in impresora().
    Rt_PrnFiscal::fijarAbridorLinea(
        [](const QString &) { return std::make_unique<LineaEnProceso>(impresora()); });
    Rt_PrnFiscal::FijarProgramaEncomiendas(QString());
    Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(QString());
    // Starts from a default record, so no earlier setting stays behind, and then names the model
    // and the port.
    ModGlobal::gImpresoraFiscal = ModGlobal::RegistroImpresoraFiscal{};
    ModGlobal::gImpresoraFiscal.Modelo = QStringLiteral("Epson TM-U220AF");
    ModGlobal::gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
    abierto = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

void Fiscal(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    for (auto _ : state) {
        // A fresh printer for each print: the check below expects exactly one closed document, and
        // without the reset the second iteration would find two. Directo does the same, so both
        // carry this cost.
        impresora() = SimuladorFiscal();
        // Declared inside the loop so that each print starts from the same values and no result of
        // the previous one is passed in again.
        bool error = false;
        std::int16_t error2 = 0;
        QString tc = QStringLiteral("FC"), ajuste, tarjeta;
        Moneda descuento;
        TotalesImpresos totales;
        Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(error, tc, Id.mid(0, 4), Id.mid(4, 8), Id.mid(12),
                                         QStringLiteral("0"), totales, error2, {}, {}, {}, {}, {}, {},
                                         Moneda(Lineas * 363), Moneda(), Moneda(), descuento, ajuste, {},
                                         tarjeta, QStringLiteral("Efectivo "));
        // Both conditions are needed: the error flag shows a failure the print reports, and the
        // count shows that the document really reached its close.
        if (error || impresora().cerrados().size() != 1) {
            state.SkipWithError("IMPRIMIRCPTEFISCAL");
            break;
        }
    }
}

void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase db = directa(m);
    for (auto _ : state) {
        impresora() = SimuladorFiscal();
        SimuladorFiscal &s = impresora();
        s.atender(QStringLiteral("CANCELAR"), {});
        // Prepared anew in each iteration, so the reference pays for preparing its statements too,
        // unlike one that keeps them ready. The row is fetched for its cost alone; the commands
        // below use fixed values.
        QSqlQuery cabecera(db);
        cabecera.prepare(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"));
        cabecera.addBindValue(QStringLiteral("FC"));
        cabecera.addBindValue(Id);
        cabecera.exec();
        cabecera.next();
        s.atender(QStringLiteral("ABRIR"), {QStringLiteral("F"), QStringLiteral("FC"), QStringLiteral("B")});
        // abrir stores no rows in these two tables for the invoice, so they are queried without
        // reading anything. The table name goes in through arg because a marker can stand only for
        // a value.
        for (const char *tabla : {"V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV"}) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM %1 WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY ID")
                          .arg(QString::fromLatin1(tabla)));
            q.addBindValue(QStringLiteral("FC"));
            q.addBindValue(Id);
            q.exec();
        }
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE TC = ? AND IDCOMPROBANTE = ? ORDER BY ID"));
        q.addBindValue(QStringLiteral("FC"));
        q.addBindValue(Id);
        q.exec();
        // The lines come in order of ID. The first one is sent as ARTÍCULO 1, 3.000, 121.00:
        // quantity with three decimals, price with two, both with a point whatever the locale.
        while (q.next())
            s.atender(QStringLiteral("ITEM"),
                      {q.value(QStringLiteral("DESCRIPCION")).toString().toUpper(),
                       QString::number(q.value(QStringLiteral("Cantidad")).toDouble(), 'f', 3),
                       QString::number(q.value(QStringLiteral("Importe")).toDouble(), 'f', 2),
                       QStringLiteral("21.00"), QString(), QString(), QString()});
        s.atender(QStringLiteral("SUBTOTAL"), {});
        s.atender(QStringLiteral("SUBTOTAL"), {});
        // The whole invoice paid at once: 300 lines x 3 x 121 = 108900.00.
        s.atender(QStringLiteral("PAGO"),
                  {QStringLiteral("Efectivo "), QStringLiteral("108900.00"), QStringLiteral("T")});
        // The seller line travels as one more payment, with amount 0.00 so that it adds nothing to
        // what was paid.
        s.atender(QStringLiteral("PAGO"),
                  {QStringLiteral("GRACIAS POR SU COMPRA"), QStringLiteral("0.00"), QStringLiteral("T")});
        // Has to come last, after the lines and payments; its reply decides whether the iteration
        // counts or the benchmark ends with an error.
        if (!s.atender(QStringLiteral("CERRAR"), {QStringLiteral("F")}).ok()) {
            state.SkipWithError("CERRAR");
            break;
        }
    }
}

} // namespace

// Grouped by engine, since abrir remembers only the last one opened: going back to an earlier
// engine would run its inserts again.
BENCHMARK_CAPTURE(Fiscal, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Fiscal, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the fiscal print to the bare run on each engine.
int main(int argc, char **argv)
{
    // Fiscal is divided by Directo, so both names must match the functions registered above; the 2
    // is the goal given in the text.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas filas y órdenes enviadas directamente (tiempo real, "
        "menor es mejor; meta <= 2x):\n",
        "Fiscal", "Directo", 2);
}
