// The complete deletion of one annulled invoice among 100,000 stored documents (each with its
// article line, stock row, two entry rows, number-control row and the link of the cash receipt
// that paid it), on SQLite and (with KD_PG set to a libpq connection string) on PostgreSQL:
//  - Anulacion: AnulacionCompleta::Ejecutar on its own transaction, as the letter field runs it
//    (the receipts that paid it read, then every delete and update bound, by the data layer);
//  - Directo: the same read and the same deletes and updates by key, each prepared once and bound
//    through Qt SQL on a bare connection to the same database, in one transaction.
// The invoice of each run (20 article lines, 20 stock rows, two task lines, a note, four entry
// rows, its control row and reservation, the link and entry rows of its cash receipt and its link
// to the delivery note it applied) is stored beforehand, outside the timing. The report ends with
// the ratio of Anulacion to Directo on each engine (goal: 3x or less).
#include "db/db_dll.h"
#include "document/pendientes/anulacion_completa.h"
#include "document/pendientes/tbrcargacpte.h"
#include "humo_bench.h"
#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"
#include "util/soporte.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

using SqlDialecto::Motor;

// Stored invoices, numbered from 1. llenar works in whole batches, so the number stored is this
// one rounded up to a multiple of PorLote: 1500 would give 2000.
const int Documentos = tamano(100000);
constexpr int PorLote = 1000;
constexpr int LineasAnulada = 20;
// The PostgreSQL schema of this benchmark. The program's connection and the direct one are both
// given it, so their unqualified table names meet in the same tables.
const QString EsquemaAnulacion = QStringLiteral("kdbench_anulacion");
const QString Sucursal = QStringLiteral("0001");
const QString Letra = QStringLiteral("B");
// The composed key of the one delivery note: branch 0001, number 00000001, letter R. The host
// class returns the same three parts through Campo, and each new invoice is linked to this note.
const QString Remito = QStringLiteral("000100000001R");

// The bare connection to the database that the program has open. On SQLite, write-ahead logging
// lets one connection read while the other writes, and the timeout makes a locked statement wait
// up to 30 seconds instead of failing at once.
QSqlDatabase directaAnulacion(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(
            QStringLiteral("directa_sqlite"), carpetaBench().filePath(QStringLiteral("anulacion.db")),
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"),
            {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL")});
    return postgresDirecta(QStringLiteral("directa_pg"), EsquemaAnulacion);
}

// Pads to the eight digits of the NUMERO columns: 42 gives "00000042".
QString numero(int n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QChar(u'0'));
}

// The stored documents: invoices 1..Documentos of point of sale 0001, each paid by its receipt.
bool llenar(QSqlDatabase db)
{
    QSqlQuery q(db);
    db.transaction();
    // The delivery note starts as finalised. The deletion of an invoice that applied it sets it
    // back to not finalised.
    bool ok =
        q.exec(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                              "LETRA, CUENTA, FINALIZADA) VALUES ('RM', '%1', 0, '0001', '00000001', "
                              "'R', 'C001', 1)")
                   .arg(Remito));
    // Each pass builds one multi-row INSERT per table for 1000 invoices. The first failure leaves
    // ok false and ends the loop.
    for (int inicio = 1; ok && inicio <= Documentos; inicio += PorLote) {
        QStringList cab, ins, stk, ast, ctl, apl;
        for (int i = inicio; i < inicio + PorLote; ++i) {
            // Invoice 1 gets the composed key "000100000001B". Tables keyed by document use this
            // text, while the entry and control tables use branch, number and letter separately.
            const QString nro = numero(i), id = Sucursal + nro + Letra;
            cab << QStringLiteral("('FC', '%1', 0, '0001', '%2', 'B', 'C001')").arg(id, nro);
            // Spreads the lines over 500 article codes, A0 to A499; the stock rows below take the
            // same code with the opposite sign.
            ins << QStringLiteral("('FC', '%1', 0, 'A%2', 1)").arg(id).arg(i % 500);
            stk << QStringLiteral("('FC', '%1', 0, 'A%2', -1)").arg(id).arg(i % 500);
            // Two entry rows that cancel out, 100 and -100.
            ast << QStringLiteral("('FC', '0001', '%1', 'B', 100)").arg(nro)
                << QStringLiteral("('FC', '0001', '%1', 'B', -100)").arg(nro);
            ctl << QStringLiteral("('FC', '0001', '%1', 'B')").arg(nro);
            // The link from a receipt to the invoice it paid: the receipt stands in the own
            // columns and the invoice in the origin columns, the ones through which the deletion
            // looks for receipts.
            apl << QStringLiteral("('CBCT', '%1', '0001', '%2', 'B', 'FC', '%3', '0001', '%2', 'B')")
                       .arg(Sucursal + nro + QStringLiteral("C"), nro, id);
        }
        // The chain stops at the first statement that fails, so the error read from q afterwards
        // is that statement's.
        ok = q.exec(
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                                "LETRA, CUENTA) VALUES ") +
                 cab.join(u',')) &&
             q.exec(
                 QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "Cantidad) VALUES ") +
                 ins.join(u',')) &&
             q.exec(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                   "CANTIDAD) VALUES ") +
                    stk.join(u',')) &&
             q.exec(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, IMPORTE) VALUES ") +
                    ast.join(u',')) &&
             q.exec(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ") +
                    ctl.join(u',')) &&
             q.exec(QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, "
                                   "Tco_Origen, IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                                   "LETRA_ORIGEN) VALUES ") +
                    apl.join(u','));
    }
    if (!ok)
        fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    // The commit stands first in the expression so that it runs even when ok is already false;
    // otherwise the transaction would stay open on this connection.
    ok = db.commit() && ok;
    // As autovacuum leaves a working database: the planner with the tables' statistics.
    if (ok && db.driverName() == u"QPSQL")
        ok = q.exec(QStringLiteral("ANALYZE"));
    return ok;
}

// Opens the program's database for an engine and loads the stored documents, once for as long as
// the engine stays the same. Changing engine opens and loads again. llenar clears nothing, so it
// relies on tables without these keys.
bool abrirAnulacion(Motor m)
{
    // The engine now open, or -1 for none. It is set after everything succeeded, so a failed
    // opening is tried again at the next call.
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("anulacion.db")),
                              EsquemaAnulacion, directaAnulacion(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))) ||
        !llenar(directaAnulacion(m)))
        return false;
    abierto = int(m);
    return true;
}

// A new annulled invoice with everything that hangs from it; its number.
QString nuevaAnulada(QSqlDatabase db)
{
    // Starts far above the stored invoices and is shared by both benchmarks, so numbers don't
    // collide: the first is 90000001. The eight digits leave room for almost ten million invoices
    // in a run.
    static int siguiente = 90000000;
    const QString nro = numero(++siguiente), id = Sucursal + nro + Letra;
    const QString recibo = Sucursal + nro + QStringLiteral("C");
    QSqlQuery q(db);
    db.transaction();
    // Stored with ANULADA = 1, since the deletion under test is that of an invoice already
    // annulled.
    q.exec(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                          "CUENTA, ANULADA) VALUES ('FC', '%1', 0, '0001', '%2', 'B', 'C001', 1)")
               .arg(id, nro));
    QStringList ins, stk;
    // Articles A0 to A19, codes that the stored documents use too, so the article alone doesn't
    // single out these rows.
    for (int i = 0; i < LineasAnulada; ++i) {
        ins << QStringLiteral("('FC', '%1', 0, 'A%2', 1)").arg(id).arg(i);
        stk << QStringLiteral("('FC', '%1', 0, 'A%2', -1)").arg(id).arg(i);
    }
    q.exec(
        QStringLiteral(
            "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Cantidad) VALUES ") +
        ins.join(u','));
    q.exec(QStringLiteral(
               "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ") +
           stk.join(u','));
    q.exec(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA) VALUES "
                          "('FC', '%1', 0, '  T1'), ('FC', '%1', 0, '  T2')")
               .arg(id));
    // The note carries type OC, the type that the direct deletion of V_MV_CPTE_OBSERV asks for.
    q.exec(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, OBSERVACION, "
                          "TIPO_OBS) VALUES ('FC', '%1', 0, 'nota', 'OC')")
               .arg(id));
    // Four rows of the invoice (100, -100, 21, -21) and two of its receipt (121, -121), each set
    // adding up to zero. The receipt shares the number and differs in type and letter.
    q.exec(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, IMPORTE) VALUES ('FC', "
                          "'0001', '%1', 'B', 100), ('FC', '0001', '%1', 'B', -100), ('FC', '0001', '%1', "
                          "'B', 21), ('FC', '0001', '%1', 'B', -21), ('CBCT', '0001', '%1', 'C', 121), "
                          "('CBCT', '0001', '%1', 'C', -121)")
               .arg(nro));
    q.exec(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', "
                          "'%1', 'B')")
               .arg(nro));
    q.exec(QStringLiteral("INSERT INTO V_MV_RESERVAS (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', '%1', "
                          "'A1')")
               .arg(id));
    // Two links. In the first the receipt is the document and the invoice its origin; in the
    // second the invoice is the document and the delivery note its origin. That is why the
    // deletion must clear this table both by origin and by own key.
    q.exec(
        QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, Tco_Origen, "
                       "IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
                       "('CBCT', '%1', '0001', '%2', 'C', 'FC', '%3', '0001', '%2', 'B'), ('FC', '%3', "
                       "'0001', '%2', 'B', 'RM', '%4', '0001', '00000001', 'R')")
            .arg(recibo, nro, id, Remito));
    // Committed before the timing resumes: Anulacion works on another connection, which couldn't
    // see uncommitted rows and on SQLite would find the file locked for writing.
    db.commit();
    return nro;
}

// Whether the invoice `nro` left no header, line or stock row behind.
bool borrada(QSqlDatabase db, const QString &nro)
{
    QSqlQuery q(db);
    // The composed key, enough for the three tables counted below. The entry, control, reservation
    // and link tables are not looked at.
    const QString k = Sucursal + nro + Letra;
    // Adds three counts in one statement, so zero means that all three tables are empty for this
    // key. A query that fails gives false and is reported as an invoice left behind.
    return q.exec(QStringLiteral(
                      "SELECT (SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1') + "
                      "(SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = "
                      "'%1') + (SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = "
                      "'%1')")
                      .arg(k)) &&
           q.next() && q.value(0).toInt() == 0;
}

// The sales form as the deletion reads it: it applied the delivery note.
class AnfitrionBenchAnulacion : public AnfitrionCargaCpte {
public:
    // Of the members of this class, Campo, FNTC and LblTC describe the document and what it
    // applied. The rest return neutral answers or do nothing, to satisfy the interface without a
    // form.
    BanderasCargaCpte Banderas() override { return {}; }
    QString Campo(const QString &DataField) override
    {
        // The three fields together name the stored delivery note. The lookup ignores case, and a
        // field that isn't listed reads as empty.
        static const std::map<QString, QString> campos = {
            {QStringLiteral("AP_SUCURSAL"), QStringLiteral("0001")},
            {QStringLiteral("AP_NUMERO"), QStringLiteral("00000001")},
            {QStringLiteral("AP_LETRA"), QStringLiteral("R")}};
        const auto it = campos.find(DataField.toUpper());
        return it == campos.end() ? QString() : it->second;
    }
    // The type of the document being deleted; LblTC below gives RM, the type of the one it
    // applied. LblTC and the AP_ fields must match the row stored by llenar.
    QString FNTC() override { return QStringLiteral("FC"); }
    QString LblTC() override { return QStringLiteral("RM"); }
    bool AsignacionAutomaticaDeLoteING() override { return false; }
    void GrabarEnabled(bool) override {}
    void LimpiaCuentaValidada() override {}
    void LimpiaDesdeRemitoReparto() override {}
    void FijaCertificadoAvance(const QString &) override {}
    void FijaIdComplementoTransporte(const QString &) override {}
    bool ConsultaSelectiva(const Condicion &, const QString &) override { return false; }
    bool VerificaDiferenciasPrecios() override { return false; }
    bool CargarMutuales() override { return false; }
    void CargaBonos(const QString &) override {}
    std::optional<Condicion> FiltroOCPend(bool) override { return std::nullopt; }
    FinCarga CargaComprobante(const DocumentoACargar &, ModGlobal::TrampaErrores &) override
    {
        return FinCarga::NoDisponible;
    }
    void DeshabilitaInsercion() override {}
    void CargaNCPE(const QString &, const QString &) override {}
    void Quenda_TrasRecogida() override {}
};

// Times the program's own deletion. The invoice is created and checked through the direct
// connection with the clock stopped; the deletion runs on the program's connection, and its commit
// falls within the timing.
void Anulacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirAnulacion))
        return;
    QSqlDatabase db = directaAnulacion(m);
    AnfitrionBenchAnulacion anfitrion;
    for (auto _ : state) {
        state.PauseTiming();
        const QString nro = nuevaAnulada(db);
        state.ResumeTiming();
        try {
            // Opened here because the deletion is measured as one transaction, including the
            // commit below. An exception leaves the block before that commit.
            ADODB::Transaccion tx(gDB_Dll().gCnn());
            QString texto;
            AnulacionCompleta(anfitrion).Ejecutar(QStringLiteral("FC"), Sucursal, nro, Letra, texto);
            tx.commit();
        } catch (const ErrorVB &e) {
            // Marking the error doesn't leave the loop by itself, so the break is needed. The
            // clock is running at this point, as the library expects at the end of an iteration.
            state.SkipWithError(qPrintable(e.Description));
            break;
        }
        state.PauseTiming();
        // The result is kept and tested after the clock resumes, so both the next iteration and
        // the break leave with the timer running.
        const bool ok = borrada(db, nro);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("la factura quedó");
            break;
        }
    }
}

// The statements of the deletion on the bare connection, each prepared once.
class SentenciasDirectas {
public:
    explicit SentenciasDirectas(QSqlDatabase db) : m_db(std::move(db)) {}
    // Runs `sql` (prepared on its first run) with `valores` bound; its query keeps the rows it read.
    QSqlQuery *correr(const QString &sql, const QVariantList &valores)
    {
        // The SQL text is the key, so a statement is prepared again if its text changes by even
        // one space. The values must therefore be bound and not written into the text.
        auto it = m_preparadas.find(sql);
        if (it == m_preparadas.end()) {
            it = m_preparadas.emplace(sql, std::make_unique<QSqlQuery>(m_db)).first;
            it->second->setForwardOnly(true);
            if (!it->second->prepare(sql)) {
                m_error = it->second->lastError().text();
                return nullptr;
            }
        }
        QSqlQuery &q = *it->second;
        // Values are bound by position: the list must follow the order of the question marks in
        // the text.
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores[i]);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return nullptr;
        }
        // The query stays owned by the map. Rows must be read before the same text runs again,
        // since that run replaces them; for deletes and updates the callers just test the pointer
        // for null.
        return &q;
    }
    // Holds the message of the last failure and is not cleared by a later success, so it has
    // meaning after correr returned null.
    const QString &error() const { return m_error; }

private:
    // Declared before the prepared queries, so it is destroyed after them and they don't outlive
    // their connection handle.
    QSqlDatabase m_db;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_preparadas;
    QString m_error;
};

// The baseline: the same steps written as plain statements by key. The statement holder is made
// outside the loop, so after the first iteration the texts are already prepared and the timing is
// mostly execution. A change to the program's deletion should be followed here, or the ratio would
// compare different work.
void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrirAnulacion))
        return;
    QSqlDatabase db = directaAnulacion(m);
    SentenciasDirectas s(db);
    // Converted once before the loop, so the cost of the conversion is not in the baseline.
    const QString tc = ToziJix2::CodigoTipoComprobante(QStringLiteral("FC"));
    // The two key forms of the tables: separate type, branch, number and letter here, and the
    // composed document key with its complement in the next constant. clave and deLineas hold the
    // values in these orders.
    const QString partes = QStringLiteral(" WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");
    const QString lineas = QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?");
    for (auto _ : state) {
        state.PauseTiming();
        const QString nro = nuevaAnulada(db);
        state.ResumeTiming();
        const QString k = Sucursal + nro + Letra;
        const QVariantList clave = {tc, Sucursal, nro, Letra};
        const QVariantList deLineas = {tc, k, 0};
        db.transaction();
        // Finds the documents whose origin is this invoice. It must come before the deletes,
        // because the links it reads are removed further down.
        QSqlQuery *q =
            s.correr(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA FROM MV_APLICACION WHERE "
                                    "TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? AND NUMERO_ORIGEN = ? AND "
                                    "LETRA_ORIGEN = ? ORDER BY ID"),
                     clave);
        bool ok = q != nullptr;
        QList<QVariantList> recibos;
        // Copies the keys of the receipts out of the query so that it can be closed. Links of
        // types other than CBCT are passed over here; trimming lets a value padded with spaces
        // match.
        while (ok && q->next())
            if (q->value(0).toString().trimmed() == u"CBCT")
                recibos << QVariantList{QStringLiteral("CBCT"), q->value(1), q->value(2), q->value(3)};
        // Closes the cursor before rows of the same table are deleted, while the statement stays
        // prepared for the next iteration.
        if (q)
            q->finish();
        // Removes the entry and link rows of each receipt. Once ok is false the short circuit
        // skips the remaining statements, so the stored error stays that of the first failure.
        for (const QVariantList &r : std::as_const(recibos))
            ok = ok && s.correr(QStringLiteral("DELETE FROM MV_ASIENTOS") + partes, r) &&
                 s.correr(QStringLiteral("DELETE FROM MV_APLICACION") + partes, r);
        // Reopens the delivery note. All runs apply the same note, so after the first one this
        // update writes values that are already there, at the same cost.
        ok = ok &&
             s.correr(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL WHERE "
                                     "TC = ? AND IDCOMPROBANTE = ?"),
                      {QStringLiteral("RM"), Remito});
        // The table name can't be a bound value, so each table has its own text and its own
        // prepared query.
        for (const char *tabla : {"V_MV_STOCK", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS"})
            ok = ok &&
                 s.correr(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabla) + lineas, deLineas);
        // The header goes after its lines, stock and notes. The note statement adds a fourth value
        // to the three of deLineas for its extra condition. The last update clears a reference to
        // the invoice and matches nothing in the data stored here, yet it counts as work.
        ok = ok &&
             s.correr(QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV") + lineas +
                          QStringLiteral(" AND TIPO_OBS = ?"),
                      deLineas + QVariantList{QStringLiteral("OC")}) &&
             s.correr(QStringLiteral("DELETE FROM V_MV_CPTE") + lineas, deLineas) &&
             s.correr(
                 QStringLiteral("DELETE FROM MV_APLICACION WHERE TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? AND "
                                "NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?"),
                 clave) &&
             s.correr(QStringLiteral("DELETE FROM MV_APLICACION") + partes, clave) &&
             s.correr(QStringLiteral("DELETE FROM MV_ASIENTOS") + partes, clave) &&
             s.correr(QStringLiteral("DELETE FROM V_MV_CTROL_CPTE") + partes, clave) &&
             s.correr(QStringLiteral("DELETE FROM V_MV_RESERVAS WHERE TC = ? AND IDCOMPROBANTE = ?"),
                      {tc, k}) &&
             s.correr(QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA = NULL WHERE FACTURA = ?"), {k});
        // Within the timing, as the commit of Anulacion is, so both sides pay for making the
        // deletion durable.
        db.commit();
        if (!ok) {
            state.SkipWithError(qPrintable(s.error()));
            break;
        }
        // The same check as in Anulacion, with the clock stopped, so a baseline that deleted too
        // little can't make the ratio look worse than it is.
        state.PauseTiming();
        ok = borrada(db, nro);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("la factura quedó");
            break;
        }
    }
}

} // namespace

// The function names before the engine are the ones main passes to build the ratio, so a rename
// must be made in both places.
BENCHMARK_CAPTURE(Anulacion, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
// Registered even without KD_PG; disponibleEn decides at run time whether the body goes on.
BENCHMARK_CAPTURE(Anulacion, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the deletion to the bare statements on each engine.
int main(int argc, char **argv)
{
    // The goal appears twice, as text in the heading and as the last argument, and the two must be
    // changed together. The first name is the measured side and the second the base it is divided
    // by.
    return correrConCocientes(
        argc, argv,
        "\nCociente contra las mismas sentencias por clave ejecutadas directamente (tiempo real, menor es "
        "mejor; meta <= 3x):\n",
        "Anulacion", "Directo", 3);
}
