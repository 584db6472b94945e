// The viewer's document list on 10,000, 100,000 and 200,000 documents (receptions, quotes, work orders
// and delivery notes, with their lines, tasks, notes, analyses and status movements), on SQLite and
// (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Pantalla: a load under "Todos" with empty filters, as F9 runs it, to its first screen of rows
//    (the first page of the list, the rest read as the list scrolls), at each size: the same time at
//    every size (goal: under 300 ms);
//  - Completa: that load with every page of the list read after it, against its list query read raw
//    to its end through the Qt SQL driver (Cruda);
//  - Paginas: each page after the first, read one by one as the list scrolls to its end, after a
//    load to its first screen: the slowest page and the mean (goal: each under 300 ms);
//  - at 100,000 documents, the first load of a session (the database just opened and the list empty)
//    to its first screen, against the raw query on a connection just opened, and a load by customer
//    range and two name words with every page, against its raw query.
// A load is the whole F9 road: the query through the data layer, the per-load lookups and the rows
// of the list model. The ratios are printed at the end (goal: at most 3x), with the first screen's
// times and their growth from 10,000 to 200,000 documents.
#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"
#include "util/modelo_listview.h"
#include "viewer/visor_carga.h"
#include "viewer/visor_filtros.h"

#include "base_datos_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

using SqlDialecto::Motor;

const int Tamanos[] = {10000, 100000, 200000};

QTemporaryDir &carpeta()
{
    static QTemporaryDir d;
    return d;
}

// The database of `documentos` documents (a size of Tamanos, before tamano()).
QString archivoSqlite(int documentos)
{
    return carpeta().filePath(QStringLiteral("visor_%1.db").arg(documentos));
}

// The schema is named by the documents it holds: the smoke run's smaller databases are others.
QByteArray esquemaPg(int documentos)
{
    return QByteArrayLiteral("kdvisorbench_") + QByteArray::number(tamano(documentos));
}

// The words of the customers' names; a name is three of them.
const char *const Palabras[] = {"FERRETERIA", "SAN",      "MARTIN",   "TALLER",        "EL",    "RAYO",
                                "CORRALON",   "NORTE",    "SUR",      "DISTRIBUIDORA", "LOS",   "ANDES",
                                "BAZAR",      "CENTRAL",  "HERMANOS", "GOMEZ",         "PEREZ", "INDUSTRIAL",
                                "SERVICIOS",  "TECNICOS", "LA",       "ESQUINA",       "DEL",   "PUERTO",
                                "AGRO",       "PAMPA",    "MUNDO",    "ELECTRO"};
constexpr int CantidadPalabras = int(sizeof(Palabras) / sizeof(Palabras[0]));

QString nombreCliente(int c)
{
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(Palabras[c % CantidadPalabras]),
             QLatin1String(Palabras[(c / 7 + 3) % CantidadPalabras]),
             QLatin1String(Palabras[(c / 3 + 11) % CantidadPalabras]));
}

// Runs the inserts in batches of rows, in one transaction: the rows of a batch go to each table in
// one statement of many rows (in the order the batch first names the tables), which moves the
// balances the database keeps as the rows one by one would, in far fewer round trips.
class Lotes {
public:
    explicit Lotes(ADODB::Connection &cn) : m_cn(cn) {}
    // `sentencia`: INSERT INTO <table> (<columns>) VALUES (<values>)
    void agregar(const QString &sentencia)
    {
        const qsizetype valores = sentencia.indexOf(QStringLiteral(" VALUES "));
        const QString tabla = sentencia.left(valores);
        auto it =
            std::find_if(m_tablas.begin(), m_tablas.end(), [&](const auto &t) { return t.first == tabla; });
        if (it == m_tablas.end())
            it = m_tablas.insert(m_tablas.end(), {tabla, QStringList()});
        it->second << sentencia.mid(valores + 8);
        if (++m_n % 1000 == 0)
            vaciar();
    }
    void vaciar()
    {
        for (const auto &[tabla, filas] : m_tablas)
            m_cn.Execute(tabla + QStringLiteral(" VALUES ") + filas.join(QStringLiteral(", ")));
        m_tablas.clear();
    }

private:
    ADODB::Connection &m_cn;
    std::vector<std::pair<QString, QStringList>> m_tablas;
    int m_n = 0;
};

// Fills the database the first time; true when it filled it now.
bool llenar(ADODB::Connection &cn, int Documentos)
{
    const auto r = Esquema::aplicar(cn);
    if (!r.ok)
        throw ErrorVB(5, r.mensaje);
    auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
    if (rs && !rs->Eof() && rs->Fields(0).Value().CLng() >= Documentos)
        return false;
    std::fprintf(stderr, "Llenando la base del visor con %d comprobantes...\n", Documentos);
    static const char *const Tipos[4] = {"REC", "OT", "PR", "RM"};
    cn.BeginTrans();
    Lotes l(cn);
    for (int c = 0; c < 1000; ++c)
        l.agregar(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C%1', 'Z%2')")
                      .arg(c, 3, 10, QChar(u'0'))
                      .arg(c % 9));
    for (int i = 0; i < Documentos; ++i) {
        const QString tc = QLatin1String(Tipos[i % 4]);
        const QString id = QStringLiteral("0001%1X").arg(i / 4 + 1, 8, 10, QChar(u'0'));
        const int cliente = (i * 7919) % 1000;
        const QString fecha = QStringLiteral("20%1-%2-%3 10:30:00")
                                  .arg(20 + (i / 4) % 5)
                                  .arg(1 + (i / 7) % 12, 2, 10, QChar(u'0'))
                                  .arg(1 + (i / 3) % 28, 2, 10, QChar(u'0'));
        l.agregar(QStringLiteral(
                      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                      "FECHA, CUENTA, NOMBRE, IdVendedor, COMENTARIOS, OBSERVACIONES, "
                      "NROORDENDETRABAJO, PRVENTA, IMPORTE, IMPORTE_S_IVA, ANULADA, BLOQUEADA, "
                      "FINALIZADA, APROBADO, TCORIGEN, COMPROBANTEORIGEN) VALUES ('%1', '%2', 0, '0001', "
                      "'%3', 'X', '%4', 'C%5', '%6', '   1', 'Comentario %7', %8, '%2', '%2', %9.5, "
                      "%10, %11, 0, %12, %13, %14, %15)")
                      .arg(tc, id, id.mid(4, 8), fecha)
                      .arg(cliente, 3, 10, QChar(u'0'))
                      .arg(nombreCliente(cliente))
                      .arg(i)
                      .arg(i % 3 == 0 ? QStringLiteral("'Notas del documento'") : QStringLiteral("NULL"))
                      .arg(1000 + i % 5000)
                      .arg(800 + i % 4000)
                      .arg(i % 29 == 0 ? 1 : 0)
                      .arg(i % 5 == 0 ? 1 : 0)
                      .arg(i % 11 == 0 ? 1 : 0)
                      .arg(tc == u"REC" ? QStringLiteral("NULL") : QStringLiteral("'REC'"))
                      .arg(tc == u"REC" ? QStringLiteral("NULL") : u'\'' + id + u'\''));
        l.agregar(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION) VALUES ('%1', '%2', 0, 'ART-%3', 'Articulo de prueba %3')")
                .arg(tc, id)
                .arg(i % 2000));
        if (tc == u"OT") {
            l.agregar(
                QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                               "DESCRIPCION) VALUES ('OT', '%1', 0, 'T1', 'Tarea de reparacion')")
                    .arg(id));
            for (int k = 0; k < 2; ++k)
                l.agregar(QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, "
                                         "IDESTADO, OBSERVACIONES) VALUES (%1, '   1', 'OT', '%2', '   %3', "
                                         "'Estado %3')")
                              .arg(i * 2 + k)
                              .arg(id)
                              .arg(k + 1));
        } else if (tc == u"RM") {
            l.agregar(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                     "OBSERVACION) VALUES ('RM', '%1', 0, 'Entrega en domicilio')")
                          .arg(id));
        } else if (tc == u"REC" && i % 8 == 0) {
            l.agregar(QStringLiteral("INSERT INTO V_MV_CPTE_ANALISIS (TC, IdComprobante, id_analisisdanos, "
                                     "id_analisistecnico) VALUES ('REC', '%1', 1, %2)")
                          .arg(id)
                          .arg(i % 16 == 0 ? QStringLiteral("2") : QStringLiteral("NULL")));
        }
    }
    l.vaciar();
    cn.CommitTrans();
    return true;
}

QSqlDatabase directa(Motor m, int documentos);

// The main database object opened on the bench database of `documentos` documents, filled the first
// time.
bool preparar(Motor m, int documentos, benchmark::State &state)
{
    static std::map<std::pair<int, int>, bool> listo;
    static std::optional<std::pair<int, int>> abierta;
    if (m == Motor::PostgreSQL && qEnvironmentVariableIsEmpty("KD_PG")) {
        state.SkipWithError("KD_PG no está definido");
        return false;
    }
    const std::pair<int, int> clave{int(m), documentos};
    DB_Dll &db = gDB_Dll();
    if (db.gOpenFlag && abierta == clave)
        return true;
    DB_Dll &nueva = abrirBaseBench(m, archivoSqlite(documentos), esquemaPg(documentos).constData());
    if (!nueva.gOpenFlag) {
        state.SkipWithError("no se abrió la base");
        return false;
    }
    abierta = clave;
    if (!listo[clave]) {
        // A company's server has its planner statistics (its autovacuum gathers them); the tables
        // just filled get theirs before the first search, not in the middle of it.
        if (llenar(nueva.gCnn(), tamano(documentos)) && m == Motor::PostgreSQL) {
            QSqlQuery q(directa(m, documentos));
            q.exec(QStringLiteral("ANALYZE"));
        }
        listo[clave] = true;
    }
    return true;
}

// A bare Qt SQL connection to the same database, prepared as the data layer prepares its own.
QSqlDatabase directa(Motor m, int documentos)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(QStringLiteral("visor_sqlite_%1").arg(documentos), archivoSqlite(documentos));
    return postgresDirecta(QStringLiteral("visor_pg_%1").arg(documentos),
                           QLatin1String(esquemaPg(documentos)),
                           {QStringLiteral("SET datestyle = ISO, DMY")});
}

QString nombreDirecta(Motor m, int documentos)
{
    return (m == Motor::SQLite ? QStringLiteral("visor_sqlite_%1") : QStringLiteral("visor_pg_%1"))
        .arg(documentos);
}

Visor::FiltrosVisor todos()
{
    Visor::FiltrosVisor f;
    f.optTodos = true;
    Visor::AplicarRangoFechas(f, QString(), QString());
    return f;
}

Visor::FiltrosVisor clientesYNombre()
{
    Visor::FiltrosVisor f = todos();
    f.clienteDesde = QStringLiteral("C100");
    f.clienteHasta = QStringLiteral("C299");
    f.nombre = QStringLiteral("ferr tec");
    return f;
}

// A load, to its first screen (the first page of the list in the list model) or with every page of
// the list read after it.
void Carga(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)(), bool entera)
{
    if (!preparar(m, documentos, state))
        return;
    ModeloListView lista;
    ModeloListView detalle;
    Visor::CargaComprobantes carga;
    const Visor::FiltrosVisor f = filtros();
    for (auto _ : state) {
        carga.CargarCptes(f, lista, detalle);
        if (entera)
            lista.TraerTodas();
        benchmark::DoNotOptimize(lista.CantidadFilas());
    }
    state.counters["filas"] = lista.CantidadFilas();
}

void Pantalla(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    Carga(state, m, documentos, filtros, false);
}

void Completa(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    Carga(state, m, documentos, filtros, true);
}

// Each page after the first: the list asks for the next one until none remains, each timed. The
// time of a run is that of the pages after the first; the slowest page and the mean go in counters.
void Paginas(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    if (!preparar(m, documentos, state))
        return;
    ModeloListView lista;
    ModeloListView detalle;
    Visor::CargaComprobantes carga;
    const Visor::FiltrosVisor f = filtros();
    double peor = 0;
    double suma = 0;
    long paginas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        carga.CargarCptes(f, lista, detalle);
        state.ResumeTiming();
        while (lista.QuedanFilas()) {
            QElapsedTimer reloj;
            reloj.start();
            lista.TraerSiguientes();
            const double ms = double(reloj.nsecsElapsed()) / 1e6;
            peor = std::max(peor, ms);
            suma += ms;
            ++paginas;
        }
    }
    state.counters["filas"] = lista.CantidadFilas();
    state.counters["paginas"] =
        double(paginas) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["peor_ms"] = peor;
    state.counters["media_ms"] = paginas > 0 ? suma / double(paginas) : 0;
}

// The first load of a session to its first screen: each run on a database object just opened (its
// session on the server new, no statement of it compiled yet) and lists that held no rows before.
void Primera(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    if (!preparar(m, documentos, state))
        return;
    const Visor::FiltrosVisor f = filtros();
    int filas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!abrirBaseBench(m, archivoSqlite(documentos), esquemaPg(documentos).constData()).gOpenFlag) {
            state.SkipWithError("no se abrió la base");
            return;
        }
        auto lista = std::make_unique<ModeloListView>();
        auto detalle = std::make_unique<ModeloListView>();
        Visor::CargaComprobantes carga;
        state.ResumeTiming();
        carga.CargarCptes(f, *lista, *detalle);
        state.PauseTiming();
        filas = lista->CantidadFilas();
        lista.reset();
        detalle.reset();
        state.ResumeTiming();
    }
    state.counters["filas"] = filas;
}

// The raw query read on a connection just opened, each run.
void CrudaPrimera(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    if (!preparar(m, documentos, state))
        return;
    const auto instrucciones =
        SqlDialecto::reescribir(TextoSentencia(Visor::SentenciaComprobantes(filtros())), m);
    const QString sql = instrucciones.value(0).sql;
    const QString nombre = nombreDirecta(m, documentos);
    long filas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSqlDatabase::removeDatabase(nombre);
        QSqlDatabase db = directa(m, documentos);
        state.ResumeTiming();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            return;
        }
        filas = leerCadaFila(q);
        state.PauseTiming();
        q = QSqlQuery();
        db = QSqlDatabase();
        state.ResumeTiming();
    }
    state.counters["filas"] = double(filas);
}

void Cruda(benchmark::State &state, Motor m, int documentos, Visor::FiltrosVisor (*filtros)())
{
    if (!preparar(m, documentos, state))
        return;
    QSqlDatabase db = directa(m, documentos);
    // The same statement with its values written as literals: what the engine alone takes to answer it.
    const auto instrucciones =
        SqlDialecto::reescribir(TextoSentencia(Visor::SentenciaComprobantes(filtros())), m);
    const QString sql = instrucciones.value(0).sql;
    long filas = 0;
    for (auto _ : state) {
        filas = ejecutarYLeer(db, sql, state);
        if (filas < 0)
            return;
    }
    state.counters["filas"] = double(filas);
}

const char *nombreMotor(Motor m)
{
    return m == Motor::SQLite ? "sqlite" : "postgres";
}

// Every case, each engine after the other and the sizes from the smallest: a database stays open
// for the cases of its size.
void registrar()
{
    using Funcion = void (*)(benchmark::State &, Motor, int, Visor::FiltrosVisor (*)());
    const auto caso = [](const char *nombre, Funcion f, Motor m, int documentos,
                         Visor::FiltrosVisor (*filtros)(), const char *filtro, double segundos) {
        const std::string n =
            std::string(nombre) + '/' + filtro + '_' + std::to_string(documentos) + '_' + nombreMotor(m);
        benchmark::RegisterBenchmark(n.c_str(), [=](benchmark::State &s) { f(s, m, documentos, filtros); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(tiempoMinimo(segundos));
    };
    for (const Motor m : {Motor::SQLite, Motor::PostgreSQL})
        for (const int n : Tamanos) {
            caso("Pantalla", Pantalla, m, n, todos, "todos", 2);
            caso("Paginas", Paginas, m, n, todos, "todos", 2);
            caso("Completa", Completa, m, n, todos, "todos", 3);
            caso("Cruda", Cruda, m, n, todos, "todos", 3);
            if (n == 100000) {
                caso("Primera", Primera, m, n, todos, "todos", 2);
                caso("CrudaPrimera", CrudaPrimera, m, n, todos, "todos", 2);
                caso("Completa", Completa, m, n, clientesYNombre, "clientes", 2);
                caso("Cruda", Cruda, m, n, clientesYNombre, "clientes", 2);
            }
        }
}

} // namespace

// The console report, followed by the ratio of each load to its raw query of the same run (real time
// per iteration; the median when the runs are repeated).
class ReporteVisor : public ReporteConTiempos {
public:
    void ReportRuns(const std::vector<Run> &corridas) override
    {
        ReporteConTiempos::ReportRuns(corridas);
        for (const Run &r : corridas) {
            const auto peor = r.counters.find("peor_ms");
            const auto media = r.counters.find("media_ms");
            if (!r.error_occurred && r.run_type == Run::RT_Iteration && peor != r.counters.end() &&
                media != r.counters.end())
                m_paginas[r.run_name.function_name] = {peor->second.value, media->second.value};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string titulo =
            "\nCarga de la lista completa contra su consulta leída cruda, y primera pantalla de "
            "una sesión contra la consulta cruda en una conexión recién abierta (tiempo "
            "real, menor es mejor; meta <= 3x):\n";
        for (const char *motor : {"sqlite", "postgres"}) {
            for (const int n : Tamanos) {
                const std::string caso = "todos_" + std::to_string(n) + '_' + motor;
                imprimirCociente(titulo, "Completa/" + caso, "Cruda/" + caso, 3);
            }
            const std::string caso = std::string("_100000_") + motor;
            imprimirCociente(titulo, "Completa/clientes" + caso, "Cruda/clientes" + caso, 3);
            imprimirCociente(titulo, "Primera/todos" + caso, "CrudaPrimera/todos" + caso, 3);
        }
        // The first screen at each size, and its growth from the smallest size to the largest.
        bool encabezado = false;
        for (const char *motor : {"sqlite", "postgres"}) {
            for (const int n : Tamanos) {
                const auto t = m_tiempos.find("Pantalla/todos_" + std::to_string(n) + '_' + motor);
                if (t == m_tiempos.end())
                    continue;
                if (!encabezado) {
                    GetOutputStream() << "\nPrimera pantalla de «Todos» y cada página siguiente por cantidad "
                                         "de comprobantes "
                                         "(meta: menos de 300 ms en todas):\n";
                    encabezado = true;
                }
                GetOutputStream() << "  " << motor << ' ' << n << " comprobantes: "
                                  << QString::number(t->second.valor, 'f', 1).toStdString() << " ms"
                                  << (t->second.valor >= 300 ? "  (por encima de la meta)" : "") << '\n';
            }
            for (const int n : Tamanos) {
                const auto p = m_paginas.find("Paginas/todos_" + std::to_string(n) + '_' + motor);
                if (p == m_paginas.end())
                    continue;
                GetOutputStream() << "  " << motor << ' ' << n << " comprobantes, cada página siguiente: "
                                  << "la más lenta " << QString::number(p->second.first, 'f', 1).toStdString()
                                  << " ms, en promedio "
                                  << QString::number(p->second.second, 'f', 1).toStdString() << " ms"
                                  << (p->second.first >= 300 ? "  (por encima de la meta)" : "") << '\n';
            }
            std::string crecimiento = "\nCrecimiento de la primera pantalla de 10.000 a 200.000 "
                                      "comprobantes (sin meta):\n";
            imprimirCociente(crecimiento, std::string("Pantalla/todos_200000_") + motor,
                             std::string("Pantalla/todos_10000_") + motor, 1e9);
        }
    }

private:
    // The slowest later page and the mean of each Paginas case, in milliseconds.
    std::map<std::string, std::pair<double, double>> m_paginas;
};

int main(int argc, char **argv)
{
    registrar();
    ReporteVisor reporte;
    return correrBenchmarks(argc, argv, reporte);
}
