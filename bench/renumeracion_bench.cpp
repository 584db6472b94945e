// The move of one stored delivery note to a new point of sale among 100,000 stored documents, on
// SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Movimiento: MovimientoRenumera::mover, as the renumbering window runs it (the checks, the entry
//    number under its lock, the copies under the new key, the links and the deletes, all bound, in
//    one transaction, with the row counts compared);
//  - Directo: the same copies and deletes by bound key, each prepared once through Qt SQL on a bare
//    connection to the same database, in one transaction.
// The note of each run (50 article lines, 50 stock rows and a 20-line entry) is stored beforehand,
// outside the timing. The report ends with the ratio of Movimiento to Directo on each engine (goal:
// 3x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"
#include "renumbering/grabacion/movimiento_renumera.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

using SqlDialecto::Motor;

const int Documentos = tamano(100000);
// Documents are stored in whole batches, so the total is rounded up to a multiple of this: a
// Documentos of 1500 would store 2000.
constexpr int PorLote = 1000;
constexpr int Lineas = 50;
constexpr int LineasAsiento = 20;
const QString Archivo = QStringLiteral("renumeracion.db");
const QString Esquema = QStringLiteral("kdbench_renumeracion");

QSqlDatabase directa(Motor m)
{
    return directaEn(m, Archivo, Esquema);
}

// Pads with zeros to eight digits, so 42 gives 00000042. A key is the four digits of the point of
// sale, this number and the letter.
QString numero(int n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QChar(u'0'));
}

// The stored documents: invoices 1..Documentos of point of sale 0001, each with its article line,
// stock row and two entry lines.
bool llenar(QSqlDatabase db)
{
    QSqlQuery q(db);
    db.transaction();
    bool ok = true;
    for (int inicio = 1; ok && inicio <= Documentos; inicio += PorLote) {
        QStringList cab, ins, stk, ast;
        for (int i = inicio; i < inicio + PorLote; ++i) {
            // The first document gets the key 000100000001B. These keys start with 0001 and end in
            // B, so they cannot coincide with the delivery notes, which use 0005 or 0006 and R.
            const QString nro = numero(i), id = QStringLiteral("0001") + nro + u'B';
            cab << QStringLiteral("('FC', '%1', 0, '0001', '%2', 'B', 'C001', '2025-03-10')").arg(id, nro);
            // Article codes repeat every 500 documents, from A0 to A499, so many documents share
            // an article.
            ins << QStringLiteral("('FC', '%1', 0, 'A%2', 1)").arg(id).arg(i % 500);
            stk << QStringLiteral("('FC', '%1', 0, 'A%2', -1)").arg(id).arg(i % 500);
            // The two entry lines, 100 and -100, add up to zero and are told apart by their last
            // value, Secuencia.
            ast << QStringLiteral("('FC', '0001', '%1', 'B', 100, 3, 1, '', 1)").arg(nro)
                << QStringLiteral("('FC', '0001', '%1', 'B', -100, 3, 1, '', 2)").arg(nro);
        }
        // Each statement inserts a whole batch: 1000 rows for the first three tables and 2000 for
        // the entries. The chain stops at the first failure, and ok then ends the outer loop.
        ok = q.exec(
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                                "LETRA, CUENTA, FECHA) VALUES ") +
                 cab.join(u',')) &&
             q.exec(
                 QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "Cantidad) VALUES ") +
                 ins.join(u',')) &&
             q.exec(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                   "CANTIDAD) VALUES ") +
                    stk.join(u',')) &&
             q.exec(QStringLiteral(
                        "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, IMPORTE, Mes_Operativo, "
                        "PERIODO, Tipo_Reg, Secuencia) VALUES ") +
                    ast.join(u','));
    }
    // Printed before q is used again, since another exec would replace the error it holds.
    if (!ok)
        fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    // The commit stands first in the condition so that it runs even when a batch failed; with ok
    // first, the transaction would stay open. The result is still false in that case.
    ok = db.commit() && ok;
    // As autovacuum leaves a working database: the planner with the tables' statistics.
    if (ok && db.driverName() == u"QPSQL")
        ok = q.exec(QStringLiteral("ANALYZE"));
    return ok;
}

// Both benchmarks of an engine share one filled database. The engine is noted after opening and
// filling have both succeeded, and llenar is not called if the opening fails.
bool abrir(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(Archivo), Esquema, directa(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))) ||
        !llenar(directa(m)))
        return false;
    abierto = int(m);
    return true;
}

// A new delivery note of point of sale 0005 with its lines, stock rows and entry; its number.
QString nuevoRemito(ADODB::Connection &cn)
{
    // The counter lives as long as the process because the library may call a benchmark function
    // several times, and both functions store notes in the same database. A moved note keeps its
    // number under 0006, so a number used twice would collide with one moved earlier.
    static int siguiente = 0;
    const QString nro = numero(++siguiente), id = QStringLiteral("0005") + nro + u'R';
    QStringList ins, stk, ast;
    // Fifty article lines, A0 to A49, with a stock row of -1 for each line of quantity 1.
    for (int i = 0; i < Lineas; ++i) {
        ins << QStringLiteral("('RM', '%1', 0, 'A%2', 1)").arg(id).arg(i);
        stk << QStringLiteral("('RM', '%1', 0, 'A%2', -1, '2025-03-15')").arg(id).arg(i);
    }
    // Odd lines carry 10 and even ones -10, so the twenty add up to zero. The 7 goes into [Numero
    // Asiento] and the line's own number into Secuencia.
    for (int i = 1; i <= LineasAsiento; ++i)
        ast << QStringLiteral("('RM', '0005', '%1', 'R', %2, 3, 1, '', 7, %3, '2025-03-15')")
                   .arg(nro)
                   .arg(i % 2 ? 10 : -10)
                   .arg(i);
    // The note must be committed before this returns: Directo moves it, and movido checks it,
    // through another connection, which does not see uncommitted rows.
    ADODB::Transaccion tx(cn);
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                       "CUENTA, FECHA) VALUES ('RM', '%1', 0, '0005', '%2', 'R', 'C001', '2025-03-15')")
            .arg(id, nro));
    cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                              "Cantidad) VALUES ") +
               ins.join(u','));
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, "
                       "FECHA) VALUES ") +
        stk.join(u','));
    cn.Execute(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, IMPORTE, Mes_Operativo, "
                              "PERIODO, Tipo_Reg, [Numero Asiento], Secuencia, Fecha) VALUES ") +
               ast.join(u','));
    tx.commit();
    return nro;
}

// Whether nothing of the note stays under its old key.
bool movido(QSqlDatabase db, const QString &nro)
{
    // Adds up the rows left in four tables and expects zero; a query that fails counts as not
    // moved. The old key is the one examined, so this says nothing about the rows under the new
    // one. The entries are counted by point of sale and number, as they are stored without the
    // joined key.
    QSqlQuery q(db);
    const QString k = QStringLiteral("0005") + nro + u'R';
    return q.exec(QStringLiteral(
                      "SELECT (SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1') + (SELECT "
                      "COUNT(*) FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1') + (SELECT COUNT(*) "
                      "FROM V_MV_STOCK WHERE IDCOMPROBANTE = '%1') + (SELECT COUNT(*) FROM MV_ASIENTOS "
                      "WHERE SUCURSAL = '0005' AND NUMERO = '%2')")
                      .arg(k, nro)) &&
           q.next() && q.value(0).toInt() == 0;
}

void Movimiento(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    // Used here just to check the result; the move itself goes through the program's own objects.
    QSqlDatabase db = directa(m);
    // One object serves all passes, so its construction is not timed.
    Renumeracion::MovimientoRenumera movimiento;
    for (auto _ : state) {
        // Storing the note is setup and stays outside the measure.
        state.PauseTiming();
        const QString nro = nuevoRemito(gDB_Dll().gCnn());
        state.ResumeTiming();
        Renumeracion::PedidoMovimiento p;
        p.TC = QStringLiteral("RM");
        p.Suc = QStringLiteral("0005");
        p.Nro = nro;
        p.Letra = QStringLiteral("R");
        // The point of sale is the one part of the key that changes: number and letter stay, so
        // 0005 00000001 R becomes 0006 00000001 R. The target is free because nuevoRemito does not
        // repeat numbers.
        p.Nvo_Suc = QStringLiteral("0006");
        p.Nvo_Nro = nro;
        p.Nvo_Letra = QStringLiteral("R");
        const Renumeracion::ResultadoMovimiento r = movimiento.mover(p);
        if (r.estado != Renumeracion::ResultadoMovimiento::Estado::Movido) {
            state.SkipWithError(qPrintable(QStringLiteral("no se movió: ") + r.mensaje));
            break;
        }
        state.PauseTiming();
        const bool ok = movido(db, nro);
        // The clock is started again before the result is examined, because it has to be running
        // when the pass ends.
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("el remito quedó");
            break;
        }
    }
}

// The columns of a table without its identity, quoted for the bare connection.
QStringList columnasDirectas(QSqlDatabase db, const QString &tabla)
{
    QStringList l;
    // PostgreSQL folds unquoted names to lower case, so the table is looked up in that form there.
    const QSqlRecord r = db.record(db.driverName() == u"QPSQL" ? tabla.toLower() : tabla);
    // The identity is left out because the copy is inserted while the original row still exists,
    // and repeating its value would clash. The quotes allow names with a space, such as Numero
    // Asiento; copiaDirecta and orden take them off again to compare names.
    for (int i = 0; i < r.count(); ++i)
        if (r.fieldName(i).compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
            l << u'"' + r.fieldName(i) + u'"';
    return l;
}

// Keeps one prepared query for each SQL text, so a statement is prepared on its first use and
// later passes just bind and execute. Directo creates one for each call of the benchmark function,
// before its loop.
class SentenciasDirectas {
public:
    explicit SentenciasDirectas(QSqlDatabase db) : m_db(std::move(db)) {}
    bool correr(const QString &sql, const QVariantList &valores)
    {
        // The whole text is the key, so two texts that differ in a single space would be prepared
        // separately.
        auto it = m_preparadas.find(sql);
        if (it == m_preparadas.end()) {
            it = m_preparadas.emplace(sql, std::make_unique<QSqlQuery>(m_db)).first;
            if (!it->second->prepare(sql)) {
                m_error = it->second->lastError().text();
                return false;
            }
        }
        QSqlQuery &q = *it->second;
        // Binding goes by position and replaces the values of the previous execution, so the list
        // must have one value for each question mark, in order.
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores[i]);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return false;
        }
        return true;
    }
    const QString &error() const { return m_error; }

private:
    QSqlDatabase m_db;
    // Declared after m_db and therefore destroyed before it, so the queries are gone before this
    // object's connection handle is released.
    std::map<QString, std::unique_ptr<QSqlQuery>> m_preparadas;
    QString m_error;
};

// An INSERT ... SELECT of a table onto itself with the key columns given as values.
QString copiaDirecta(const QString &tabla, const QStringList &columnas, const QStringList &reemplazadas,
                     const QString &donde)
{
    // With the columns "TC" and "CUENTA" and TC replaced, the result is INSERT INTO T
    // ("TC","CUENTA") SELECT ?,"CUENTA" FROM T WHERE followed by the condition. The new key values
    // are therefore bound first, in column order, and those of the condition after them.
    QStringList origen;
    for (const QString &c : columnas) {
        const QString nombre = c.mid(1, c.size() - 2);
        // Compared without regard to case, since the engines may report the column names in
        // different case.
        origen << (reemplazadas.contains(nombre, Qt::CaseInsensitive) ? QStringLiteral("?") : c);
    }
    return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(u',') +
           QStringLiteral(") SELECT ") + origen.join(u',') + QStringLiteral(" FROM ") + tabla +
           QStringLiteral(" WHERE ") + donde;
}

// Column lists and statement texts are worked out before the loop, so a timed pass holds the
// transaction and its statements, plus the building of their values. The first pass also pays for
// preparing them.
void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directa(m);
    SentenciasDirectas s(db);
    // Each table's key columns in the order the table lists them, replaced by the new key.
    const auto orden = [&](const QString &tabla, const QStringList &reemplazadas) {
        QStringList l;
        // The outer loop goes over the table's columns because copiaDirecta places its question
        // marks in that order. If a table lists IDCOMPROBANTE before TC, the values must come out
        // that way too, whatever the order of the key list.
        for (const QString &c : columnasDirectas(db, tabla))
            for (const QString &r : reemplazadas)
                if (c.mid(1, c.size() - 2).compare(r, Qt::CaseInsensitive) == 0)
                    l << r;
        return l;
    };
    // NUMERO and LETRA are not listed because the move keeps them, so they are copied from the old
    // row like the other columns.
    const QStringList clavesCabecera{QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE"),
                                     QStringLiteral("SUCURSAL")};
    const QStringList clavesLinea{QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE")};
    // The entry's own number is replaced as well, so the copied lines do not keep the 7 of the
    // original.
    const QStringList clavesAsiento{QStringLiteral("TC"), QStringLiteral("SUCURSAL"),
                                    QStringLiteral("NUMERO ASIENTO")};
    const QString cab =
        copiaDirecta(QStringLiteral("V_MV_CPTE"), columnasDirectas(db, QStringLiteral("V_MV_CPTE")),
                     clavesCabecera, QStringLiteral("TC = ? AND IDCOMPROBANTE = ?"));
    const QString ins = copiaDirecta(QStringLiteral("V_MV_CPTEINSUMOS"),
                                     columnasDirectas(db, QStringLiteral("V_MV_CPTEINSUMOS")), clavesLinea,
                                     QStringLiteral("TC = ? AND IDCOMPROBANTE = ?"));
    const QString stk =
        copiaDirecta(QStringLiteral("V_MV_STOCK"), columnasDirectas(db, QStringLiteral("V_MV_STOCK")),
                     clavesLinea, QStringLiteral("TC = ? AND IDCOMPROBANTE = ?"));
    const QString ast =
        copiaDirecta(QStringLiteral("MV_ASIENTOS"), columnasDirectas(db, QStringLiteral("MV_ASIENTOS")),
                     clavesAsiento, QStringLiteral("TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"));
    const QStringList ordenCab = orden(QStringLiteral("V_MV_CPTE"), clavesCabecera);
    const QStringList ordenLinea = orden(QStringLiteral("V_MV_CPTEINSUMOS"), clavesLinea);
    const QStringList ordenStock = orden(QStringLiteral("V_MV_STOCK"), clavesLinea);
    const QStringList ordenAsiento = orden(QStringLiteral("MV_ASIENTOS"), clavesAsiento);
    // Looks up the values by name in upper case, so the keys of the map must be written in upper
    // case. A name missing from the map would give an invalid QVariant, which is bound as NULL.
    const auto valores = [](const QStringList &ordenClaves, const QMap<QString, QVariant> &nuevos) {
        QVariantList v;
        for (const QString &c : ordenClaves)
            v << nuevos.value(c.toUpper());
        return v;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const QString nro = nuevoRemito(gDB_Dll().gCnn());
        state.ResumeTiming();
        const QString viejo = QStringLiteral("0005") + nro + u'R',
                      nuevo = QStringLiteral("0006") + nro + u'R';
        // One map serves the four copies, as each takes from it the names in its own order list.
        // The new entry number is a fixed 8, with no query to obtain it.
        const QMap<QString, QVariant> claves{{QStringLiteral("TC"), QStringLiteral("RM")},
                                             {QStringLiteral("IDCOMPROBANTE"), nuevo},
                                             {QStringLiteral("SUCURSAL"), QStringLiteral("0006")},
                                             {QStringLiteral("NUMERO ASIENTO"), 8}};
        // The old key, appended after the new values because the WHERE comes after the SELECT
        // list. The entries have a separate list, since they are found by point of sale, number
        // and letter.
        const QVariantList deDoc{QStringLiteral("RM"), viejo};
        const QVariantList deAsiento{QStringLiteral("RM"), QStringLiteral("0005"), nro, QStringLiteral("R")};
        db.transaction();
        // The copies must come before the deletes, as they read the rows stored under the old key.
        // The two updates of MV_APLICACION redirect links where the note is the applied document
        // and where it is the origin; nuevoRemito stores no such links, but the statements still
        // count in the time. The first failure stops the chain.
        bool ok =
            s.correr(cab, valores(ordenCab, claves) + deDoc) &&
            s.correr(ins, valores(ordenLinea, claves) + deDoc) &&
            s.correr(stk, valores(ordenStock, claves) + deDoc) &&
            s.correr(ast, valores(ordenAsiento, claves) + deAsiento) &&
            s.correr(
                QStringLiteral(
                    "UPDATE MV_APLICACION SET NUMERO = ?, LETRA = ?, SUCURSAL = ?, TC = ?, "
                    "IDCOMPROBANTE = ? WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                QVariantList{nro, QStringLiteral("R"), QStringLiteral("0006"), QStringLiteral("RM"), nuevo} +
                    deAsiento) &&
            s.correr(
                QStringLiteral("UPDATE MV_APLICACION SET NUMERO_ORIGEN = ?, LETRA_ORIGEN = ?, "
                               "SUCURSAL_ORIGEN = ?, TCO_ORIGEN = ?, IDCOMPROBANTE_ORIGEN = ? WHERE "
                               "TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND "
                               "LETRA_ORIGEN = ?"),
                QVariantList{nro, QStringLiteral("R"), QStringLiteral("0006"), QStringLiteral("RM"), nuevo} +
                    deAsiento);
        // The header goes last, after the tables that hang from its key. Tasks and observations
        // are deleted too, although nuevoRemito stores none, so that their cost is included. After
        // a failure the remaining deletes are skipped.
        for (const char *tabla :
             {"V_MV_STOCK", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "V_MV_CPTE"})
            ok = ok && s.correr(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla) +
                                    QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?"),
                                deDoc);
        ok = ok &&
             s.correr(
                 QStringLiteral(
                     "DELETE FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                 deAsiento);
        // The commit falls inside the timing, as it is part of the cost of the move.
        db.commit();
        if (!ok) {
            state.SkipWithError(qPrintable(s.error()));
            break;
        }
        // The same check as in Movimiento, again outside the timing.
        state.PauseTiming();
        ok = movido(db, nro);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("el remito quedó");
            break;
        }
    }
}

} // namespace

// The two runs on SQLite come before the two on PostgreSQL, so abrir fills each database once;
// alternating the engines would repeat the opening and the fill.
BENCHMARK_CAPTURE(Movimiento, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Movimiento, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the move to the bare statements on each engine.
int main(int argc, char **argv)
{
    // The two names select the runs to compare and must match the benchmark functions above; the 3
    // repeats the goal in the heading.
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas copias y borrados por clave ejecutados "
                              "directamente (tiempo real, menor "
                              "es mejor; meta <= 3x):\n",
                              "Movimiento", "Directo", 3);
}
