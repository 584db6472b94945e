// The receipt print work table for a receipt applied to 300 documents whose entry has 300 payment
// lines (cash, cheques and cards by turns), two copies a page, on SQLite and (with KD_PG set to a
// libpq connection string) on PostgreSQL:
//  - Recibo: IMP_Recibos::GeneracionRecibo runs the whole preparation of the receipt;
//  - Directo: the same rows inserted through one prepared Qt SQL statement in one transaction on a
//    bare connection to the same database.
// The report ends with the ratio of Recibo to Directo on each engine (goal: 4x or less).
#include "db/db_dll.h"
#include "document/servicios/impresora_comprobante.h"
#include "humo_bench.h"
#include "output/printwork/aux_mv_cpte.h"
#include "payments/imp_recibos.h"
#include "platform/sql/sqldialecto.h"
#include "util/globales.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using SqlDialecto::Motor;

// The setup in abrirRecibo and the inserts in Directo both loop to this count, so the two sides
// keep the same number of rows when it changes.
constexpr int Documentos = 300;
const QString EsquemaRecibo = QStringLiteral("kdbench_recibo");
// Thirteen characters that the code cuts by position: 0001 at 0, 00000042 at 4 and X at 12.
// Changing a width breaks the mid() calls below.
const QString IdRecibo = QStringLiteral("000100000042X");

// The number is padded with zeros to eight digits, so 7 gives 000100000007A, which cuts at the
// same positions as IdRecibo.
QString documento(int f)
{
    return QStringLiteral("0001%1A").arg(f, 8, 10, QChar(u'0'));
}

QSqlDatabase directaRecibo(Motor m)
{
    return directaEn(m, QStringLiteral("recibo.db"), EsquemaRecibo);
}

// The engine last opened is remembered, so the second benchmark on an engine reuses the stored
// rows. The mark is set after the commit, so a failed opening is tried again on the next call.
bool abrirRecibo(Motor m)
{
    static int abierto = -1;
    if (abierto == int(m))
        return true;
    if (!abrirBaseDelPrograma(m == Motor::SQLite, carpetaBench().filePath(QStringLiteral("recibo.db")),
                              EsquemaRecibo, directaRecibo(m),
                              carpetaBench().filePath(QStringLiteral("KDERR.LOG"))))
        return false;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('1.1.01', 'Caja', "
                       "'EF'), ('1.2.01', 'Cheques', 'CH'), ('1.3.01', 'Visa', 'TJ')"),
        {});
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_BANCOS (IdBanco, DESCRIPCION) VALUES ('   7', 'Banco Siete')"), {});
    // Indexed by f % 3: document 1 takes 1.2.01 (cheques), 2 takes 1.3.01 (card) and 3 takes
    // 1.1.01 (cash), which gives 100 entry lines to each account.
    const char *const cuentas[] = {"1.1.01", "1.2.01", "1.3.01"};
    // The 1200 inserts of the loop, four for each document, are committed together instead of one
    // by one.
    ADODB::Transaccion t(cn);
    for (int f = 1; f <= Documentos; ++f) {
        const QString d = documento(f);
        cn.Execute(QStringLiteral(
                       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE, CUENTA) VALUES ('FC', ?, "
                       "?, 100, 'C001')"),
                   {Valor(d), Valor(QDate(2026, 3, 1))});
        // The balance of 40 is what remains of the document's 100 after the 60 applied to it
        // below. Directo writes the same three amounts as text.
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE_SALDOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SALDO) VALUES "
                           "('C001', 'FC', ?, ?, ?, 40)"),
            {Valor(d.mid(0, 4)), Valor(d.mid(4, 8)), Valor(d.mid(12, 1))});
        // The receipt's key is bound twice, first as IdComprobante and last as
        // IDCOMPROBANTE_PRINT. The values between them identify the document the payment is
        // applied to.
        cn.Execute(
            QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, CUENTA, TCO_ORIGEN, "
                           "IDCOMPROBANTE_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, "
                           "TC_PRINT, IDCOMPROBANTE_PRINT) VALUES ('CBCT', ?, 'C001', 'FC', ?, ?, ?, ?, 60, "
                           "'CBCT', ?)"),
            {Valor(IdRecibo), Valor(d), Valor(d.mid(0, 4)), Valor(d.mid(4, 8)), Valor(d.mid(12, 1)),
             Valor(IdRecibo)});
        // IdBanco carries the same three leading spaces as the key stored in V_TA_BANCOS; without
        // them the two texts would differ.
        cn.Execute(QStringLiteral(
                       "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, IMPORTE, [DEBE-HABER], "
                       "MONEDA, NroComprobanteBancario, IdBanco, TJ_NroCupon, TJ_NroSocio, TJ_Cuotas) "
                       "VALUES ('CBCT', ?, ?, ?, ?, 60, 'D', '   1', ?, '   7', ?, '4509123412345678', 3)"),
                   {Valor(IdRecibo.mid(0, 4)), Valor(IdRecibo.mid(4, 8)), Valor(IdRecibo.mid(12, 1)),
                    Valor(QString::fromLatin1(cuentas[f % 3])), Valor(QStringLiteral("A-%1").arg(f)),
                    Valor(QStringLiteral("C%1").arg(f))});
    }
    t.commit();
    // Two decimals, as in the amounts that Directo writes, such as 60,00.
    ModGlobal::gCantidadDecimales = QStringLiteral("2");
    abierto = int(m);
    return true;
}

bool disponibleRecibo(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrirRecibo);
}

void Recibo(benchmark::State &state, Motor m)
{
    if (!disponibleRecibo(m, state))
        return;
    // The request, the formulas and the GeneracionRecibo object are created anew in each pass, so
    // their construction counts in the time and nothing in them carries over to the next pass.
    for (auto _ : state) {
        IMP_Recibos::PedidoRecibo p;
        p.TC = QStringLiteral("CBCT");
        p.Sucursal = IdRecibo.mid(0, 4);
        p.Numero = IdRecibo.mid(4, 8);
        p.Letra = IdRecibo.mid(12, 1);
        // Has to agree with the loop over copia in Directo, which writes 2 x 300 = 600 rows.
        p.CopiasPorPagina = 2;
        QStringList formulas{QString()};
        IMP_Recibos::GeneracionRecibo run(gDB_Dll());
        if (!run.Correr(p, formulas)) {
            // SkipWithError does not leave the loop by itself, so the break has to follow it.
            state.SkipWithError("Correr");
            break;
        }
    }
}

// The user, the instance and the statement text are obtained before the loop. Each timed pass then
// covers the delete, one prepare, 600 executions and the commit.
void Directo(benchmark::State &state, Motor m)
{
    if (!disponibleRecibo(m, state))
        return;
    QSqlDatabase db = directaRecibo(m);
    const QString usuario = ModGlobal::ClaveEstacionImpresion().trimmed();
    const QString instancia = PrintWork::InstanciaPrograma();
    // Nineteen names, in the same order as the nineteen values of v below. Binding goes by
    // position, so a column added or moved here needs the same change there.
    const QStringList columnas = {
        QStringLiteral("Usuario"),       QStringLiteral("Instancia"),     QStringLiteral("TC"),
        QStringLiteral("IdComprobante"), QStringLiteral("IdComplemento"), QStringLiteral("Tipo"),
        QStringLiteral("Columna1"),      QStringLiteral("Columna2"),      QStringLiteral("Columna3"),
        QStringLiteral("Columna4"),      QStringLiteral("Columna5"),      QStringLiteral("Columna6"),
        QStringLiteral("Columna7"),      QStringLiteral("Columna8"),      QStringLiteral("Columna9"),
        QStringLiteral("Columna10"),     QStringLiteral("Columna11"),     QStringLiteral("Columna12"),
        QStringLiteral("Columna13")};
    const QString texto =
        QStringLiteral("INSERT INTO AUX_MV_CPTE (%1) VALUES (%2)")
            .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    for (auto _ : state) {
        db.transaction();
        QSqlQuery borra(db);
        // Removes the rows of the previous pass, so the table holds the same 600 rows for this
        // user after each pass instead of growing.
        borra.prepare(QStringLiteral("DELETE FROM AUX_MV_CPTE WHERE Usuario = ?"));
        borra.addBindValue(usuario);
        borra.exec();
        QSqlQuery q(db);
        q.prepare(texto);
        bool ok = true;
        // Both loops test ok, so the first failed insert ends the two of them and the error is
        // reported after the transaction is closed.
        for (int copia = 1; ok && copia <= 2; ++copia)
            for (int f = 1; ok && f <= Documentos; ++f) {
                // The texts are ready made, with no lookups or amounts to format. Between
                // documents just the document number and the A- number change, and the last two
                // columns are filled on the first copy alone.
                const QVariantList v = {usuario,
                                        instancia,
                                        QStringLiteral("CBCT"),
                                        IdRecibo,
                                        0,
                                        QString::number(copia),
                                        QStringLiteral("01/03/2026"),
                                        QStringLiteral("FC-") + documento(f),
                                        QStringLiteral("60,00"),
                                        QStringLiteral("Cheques"),
                                        QStringLiteral("A-%1").arg(f),
                                        QStringLiteral("   7-Banco Siete"),
                                        QString(),
                                        QStringLiteral("60,00"),
                                        QStringLiteral("100,00"),
                                        QStringLiteral("   1"),
                                        QStringLiteral("40,00"),
                                        copia == 1 ? QStringLiteral("1") : QString(),
                                        copia == 1 ? QStringLiteral("60") : QString()};
                for (int i = 0; i < v.size(); ++i)
                    q.bindValue(i, v[i]);
                ok = q.exec();
            }
        db.commit();
        if (!ok) {
            state.SkipWithError("insert");
            break;
        }
    }
}

} // namespace

// Benchmarks run in the order they are registered, so both SQLite runs come before both PostgreSQL
// ones. Interleaving the engines would make abrirRecibo open and fill the database again at each
// switch.
BENCHMARK_CAPTURE(Recibo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)->Unit(benchmark::kMillisecond)->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Recibo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2));

// The console report, followed by the ratio of the receipt's fill run to the bare inserts on each
// engine.
int main(int argc, char **argv)
{
    // The captures are named after their functions, as in Recibo/sqlite, so the two names given
    // here must follow any renaming. The 4 is the goal quoted in the heading.
    return correrConCocientes(argc, argv,
                              "\nCociente contra las mismas filas insertadas directamente (tiempo real, "
                              "menor es mejor; meta <= 4x):\n",
                              "Recibo", "Directo", 4);
}
