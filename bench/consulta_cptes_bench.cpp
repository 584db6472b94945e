// The document picker's list on SQLite and (with KD_PG set to a libpq connection string) on
// PostgreSQL: 20,000 stored invoices under the general statement, and 5,000 pending order notes
// under the prepared sub-select, each against the same statement, as the dialect writes it, read
// through a bare Qt SQL query to its end. A search is the picker's whole road: the settings it reads,
// the statement through the data layer and the rows of its list. The ratios are printed at the end
// (goal: at most 2x).
#include "db/db_dll.h"
#include "document/consulta/consulta_comprobantes.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"
#include "startup/configuracion.h"

#include "base_datos_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using SqlDialecto::Motor;

// Both the number of invoices inserted and the count from which llenar takes the base as already
// filled.
const int Facturas = tamano(20000);
const int Pedidos = tamano(5000);
// The data layer and the bare connection both take their schema from here; with different names
// they would not read the same rows.
const char *const EsquemaPg = "kdconsultabench";

// Created on the first call and removed with its contents at process exit, so each run starts with
// a new SQLite file.
QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

QString archivoSqlite()
{
    return carpeta().filePath(QStringLiteral("consulta.db"));
}

// Applies the schema, then inserts the invoices and order notes in one transaction. A failed
// schema throws, and preparar does not catch it.
void llenar(ADODB::Connection &cn)
{
    const auto r = Esquema::aplicar(cn);
    if (!r.ok)
        throw ErrorVB(5, r.mensaje);
    // Counting the FC rows is enough to recognise a filled base, because the order notes are
    // committed in the same transaction as the invoices.
    auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'"));
    if (rs && !rs->Eof() && rs->Fields(0).Value().CLng() >= Facturas)
        return;
    std::fprintf(stderr, "Llenando la base con %d facturas y %d notas de pedido...\n", Facturas, Pedidos);
    cn.BeginTrans();
    QString lote;
    int n = 0;
    // Queues one statement per line and sends the batch at every 500th. With 20,000 invoices and
    // 5,000 notes there are 3 + 20,000 + 5,000 x 8 = 60,003 statements: 120 full batches and 3
    // left for the send after the loops.
    auto agregar = [&](const QString &s) {
        lote += s + u'\n';
        if (++n % 500 == 0) {
            cn.Execute(lote);
            lote.clear();
        }
    };
    // Deleted before it is inserted, so that the setting has a single row whatever the schema put
    // there.
    agregar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'FacturaNPPreparadas'"));
    agregar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                           "'FacturaNPPreparadas', 'SI')"));
    // The one preparation that the detail rows of all the order notes point to by idpreparacion 1.
    agregar(QStringLiteral("INSERT INTO MV_PREPARACION (idpreparacion, fecha_finalizacion) VALUES (1, "
                           "'2026-03-01 00:00:00')"));
    // The values follow from i, so every fill gives the same rows. For i = 31: number
    // 000100000032A, date 2026-08-04, account C31, amount 131.25, annulled (31 % 31 = 0) and not
    // approved (31 % 3 = 1). Days stop at 28, which keeps the date valid in every month.
    for (int i = 0; i < Facturas; ++i)
        agregar(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, "
                           "COMENTARIOS, OBSERVACIONES, IMPORTE, ANULADA, APROBADO, FechaHora_Grabacion) "
                           "VALUES ('FC', '0001%1A', 0, '2026-%2-%3 00:00:00', 'C%4', 'Cliente %4', NULL, "
                           "'Notas', %5.25, %6, %7, '2026-%2-%3 10:20:30')")
                .arg(i + 1, 8, 10, QChar(u'0'))
                .arg(1 + i % 12, 2, 10, QChar(u'0'))
                .arg(1 + i % 28, 2, 10, QChar(u'0'))
                .arg(i % 700)
                .arg(100 + i % 9000)
                .arg(i % 31 == 0 ? 1 : 0)
                .arg(i % 3 == 0 ? 1 : 0));
    for (int i = 0; i < Pedidos; ++i) {
        const QString id = QStringLiteral("0001%1X").arg(i + 1, 8, 10, QChar(u'0'));
        agregar(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, "
                           "IMPORTE, ANULADA, FINALIZADA, BLOQUEADA, COMPLEMENTARIO, APROBADO, "
                           "FECHAPREPARACION) VALUES ('NP', '%1', 0, '2026-03-01 00:00:00', 'C%2', "
                           "'Cliente %2', 500, 0, 0, 0, 0, 1, '2026-03-01 00:00:00')")
                .arg(id)
                .arg(i % 700));
        // Three consecutive articles per note: i = 3 gives A3, A4 and A5, and i = 49 reaches A51.
        // The field width of 25 pads the code with spaces on the left.
        for (int k = 0; k < 3; ++k) {
            const QString art = QStringLiteral("%1").arg(QStringLiteral("A%1").arg(k + i % 50), 25);
            agregar(
                QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                               "CANTIDADAFACTURAR) VALUES ('NP', '%1', 0, '%2', 4)")
                    .arg(id, art));
            // Repeats the note's number and the padded article code of the line just added, so the
            // two rows can be joined on them.
            agregar(QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, "
                                   "idpreparacion) VALUES ('NP', '%1', '%2', 1)")
                        .arg(id, art));
        }
        agregar(
            QStringLiteral("INSERT INTO V_MV_INSUMOS_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, "
                           "IDCOMPROBANTEORIGEN, IDARTICULO, CANTIDAD) VALUES ('FC', '0009F0000001A', 'NP', "
                           "'%1', 'A%2', %3)")
                .arg(id)
                .arg(i % 50)
                .arg(i % 2 == 0 ? 4 : 1));
    }
    // The last batch, when the total is not a multiple of 500.
    if (!lote.isEmpty())
        cn.Execute(lote);
    // The bare connection is a separate session and sees the rows only once they are committed.
    cn.CommitTrans();
}

// The main database object opened on the bench database, filled the first time.
bool preparar(Motor m, benchmark::State &state)
{
    // Engines already filled by this process. The library may call a benchmark function several
    // times while it settles the iteration count, so this runs far more often than the fill.
    static std::map<int, bool> listo;
    if (m == Motor::PostgreSQL && qEnvironmentVariableIsEmpty("KD_PG")) {
        state.SkipWithError("KD_PG no está definido");
        return false;
    }
    DB_Dll &db = gDB_Dll();
    // The open base serves when both sides agree: SQLite wanted and open, or PostgreSQL wanted and
    // something other than SQLite open. Otherwise the base is opened again for the engine wanted.
    const bool abierta = db.gOpenFlag && (m == Motor::SQLite) == (db.gServidor == u"SQLITE");
    if (abierta)
        return true;
    DB_Dll &nueva = abrirBaseBench(m, archivoSqlite(), EsquemaPg);
    if (!nueva.gOpenFlag) {
        state.SkipWithError("no se abrió la base");
        return false;
    }
    // Done after each opening, even when the fill is skipped.
    ModGlobal::InstalaLectorAjustes();
    // Marked only after llenar returns, so a fill that throws is not taken as done.
    if (!listo[int(m)]) {
        llenar(nueva.gCnn());
        listo[int(m)] = true;
    }
    return true;
}

// Call it after preparar: the connection is opened once by name, and its PostgreSQL database is
// looked up at that moment.
QSqlDatabase directa(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(QStringLiteral("consulta_sqlite"), archivoSqlite());
    // Dates are written as ISO and ambiguous input is read day first: 01/02/2026 is 1 February.
    return postgresDirecta(QStringLiteral("consulta_pg"), QLatin1String(EsquemaPg),
                           {QStringLiteral("SET datestyle = ISO, DMY")});
}

void Consulta(benchmark::State &state, Motor m, const char *clave)
{
    if (!preparar(m, state))
        return;
    ConsultaComprobantes c;
    for (auto _ : state) {
        // Set before every search, so that no iteration depends on what the previous one left in
        // the object.
        c.TC = QString::fromLatin1(clave);
        c.ConsultaCptes();
        benchmark::DoNotOptimize(c.ListView1.CantidadFilas());
    }
    // Rows of the last search, to compare with the same counter of Cruda: the ratio means little
    // if the two differ.
    state.counters["filas"] = c.ListView1.CantidadFilas();
}

void Cruda(benchmark::State &state, Motor m, const char *clave)
{
    if (!preparar(m, state))
        return;
    QSqlDatabase db = directa(m);
    // Building and rewriting the statement stay outside the timed loop; preparing, binding,
    // executing and reading are inside it.
    const ConsultaCpte::Sentencia s = ConsultaCpte::ArmarSentencia(
        ConsultaCpte::NormalizaClave(QString::fromLatin1(clave)), {}, std::nullopt);
    const QString sql = SqlDialecto::reescribir(s.sql, m).value(0).sql;
    long filas = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        // Must come before prepare; it lets the driver avoid keeping rows already passed.
        q.setForwardOnly(true);
        q.prepare(sql);
        // Bound by position, so the order of the parameters must be that of the marks in the text.
        for (const Valor &v : s.parametros)
            q.addBindValue(v.aQVariant());
        if (!q.exec()) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            return;
        }
        // Reading every column to the end charges the raw side with fetching the whole result, not
        // just with executing the statement.
        filas = leerCadaFila(q);
    }
    state.counters["filas"] = double(filas);
}

} // namespace

// The case name after the slash, as in Consulta/facturas_sqlite, is what the reporter uses to pair
// the two sides; a new case must also go into its list. SQLite cases come first, so the base
// changes engine once.
BENCHMARK_CAPTURE(Consulta, facturas_sqlite, Motor::SQLite, "FC")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cruda, facturas_sqlite, Motor::SQLite, "FC")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Consulta, pedidos_sqlite, Motor::SQLite, "NP/PENDIENTES")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cruda, pedidos_sqlite, Motor::SQLite, "NP/PENDIENTES")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Consulta, facturas_postgres, Motor::PostgreSQL, "FC")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cruda, facturas_postgres, Motor::PostgreSQL, "FC")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Consulta, pedidos_postgres, Motor::PostgreSQL, "NP/PENDIENTES")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Cruda, pedidos_postgres, Motor::PostgreSQL, "NP/PENDIENTES")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of each search to its raw statement of the same run.
class ReporteConsulta : public ReporteConTiempos {
public:
    // Runs once all the benchmarks have ended, when both times of each pair are known.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo = "\nBúsqueda de la consulta de comprobantes contra su sentencia leída cruda "
                             "(tiempo real, menor es "
                             "mejor; meta <= 2x):\n";
        for (const char *caso :
             {"facturas_sqlite", "pedidos_sqlite", "facturas_postgres", "pedidos_postgres"})
            imprimirCociente(titulo, std::string("Consulta/") + caso, std::string("Cruda/") + caso, 2);
    }
};

// The ratio is taken per case, four pairs in all, so this program passes its own reporter instead
// of a single pair of names.
int main(int argc, char **argv)
{
    ReporteConsulta reporte;
    return correrBenchmarks(argc, argv, reporte);
}
