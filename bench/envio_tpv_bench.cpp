// A saved order note of 500 lines copied to the point-of-sale server, on SQLite and (with KD_PG set to
// a libpq connection string) on PostgreSQL; the point-of-sale server is a second database of the same
// engine:
//  - Envio: modTropas::EnviaCpteServidorRemoto: the transfer settings, the point-of-sale connection,
//    the note's columns from the schema and its rows read here, then the header and the lines in one
//    transaction there;
//  - Directo: the same header and 500 lines, read beforehand, inserted with prepared Qt SQL
//    statements in one transaction on a bare connection to the point-of-sale database.
// Between runs the copy is deleted from the point-of-sale database, untimed.
// The report ends with the ratio of Envio to Directo on each engine (goal: 2x or less).
#include "db/db_dll.h"
#include "humo_bench.h"
#include "messaging/pos_transfer/transferencia_tpv.h"
#include "platform/secretos/secretos.h"
#include "platform/sql/sqldialecto.h"
#include "schema/esquema.h"
#include "startup/arranque.h"
#include "startup/carga_configuracion.h"
#include "startup/conexiones_remotas.h"
#include "startup/replica.h"

#include "base_programa_bench.h"
#include "conexion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using SqlDialecto::Motor;

constexpr int Lineas = 500;
// Two databases of the same engine: the first pair names the one the program works in, the second
// the one that plays the point-of-sale server.
const QString Archivo = QStringLiteral("tpv_local.db");
const QString Esquema_ = QStringLiteral("kdbench_tpv_local");
const QString ArchivoPdv = QStringLiteral("tpv_servidor.db");
const QString EsquemaPdv = QStringLiteral("kdbench_tpv_servidor");
const QString Nota = QStringLiteral("0001000000042");

// Bare connection to the point-of-sale database. It prepares the schema, deletes the copies and,
// in Directo, receives the rows.
QSqlDatabase directaPdv(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(QStringLiteral("pdv_sqlite"), carpetaBench().filePath(ArchivoPdv));
    return postgresDirecta(QStringLiteral("pdv_pg"), EsquemaPdv);
}

// Server, database, user and password of a database of the run on engine m, as the settings name it.
struct Destino {
    // With SQLite, base is the path of the file and usuario is empty. With PostgreSQL, servidor is
    // host and port joined by a comma.
    QString servidor, base, usuario, clave;
};

Destino destino(Motor m, const QString &archivo, const QString &esquema)
{
    if (m == Motor::SQLite)
        return {QStringLiteral("SQLITE"), carpetaBench().filePath(archivo), QString(), QStringLiteral("x")};
    const auto ci = conninfoKdPg();
    // The schema travels inside the database name, as in "name;Schema=kdbench_tpv_servidor",
    // because the transfer settings written by abrir have no entry of their own for it.
    return {ci.value(QStringLiteral("host")) + u',' + ci.value(QStringLiteral("port")),
            baseDelEsquema(esquema) + QStringLiteral(";Schema=") + esquema, ci.value(QStringLiteral("user")),
            ci.value(QStringLiteral("password"))};
}

// The point-of-sale database with the company schema, its unit already there.
bool servidorPdv(Motor m)
{
    QSqlDatabase bare = directaPdv(m);
    // In the test suite's smoke run, from a copy of the run's template (as abrirBaseDelPrograma).
    const bool conPlantilla = hayPlantillaDeLaCorrida();
    // Either engine starts from a copy of the template if there is one. Without it, PostgreSQL
    // first drops the schema left by an earlier run, and the migrations below build the tables.
    if (m == Motor::SQLite && conPlantilla) {
        if (!copiarPlantillaSqlite(carpetaBench().filePath(ArchivoPdv)))
            return false;
    } else if (m == Motor::PostgreSQL && conPlantilla) {
        if (!copiarPlantillaPostgres(EsquemaPdv))
            return false;
    } else if (m == Motor::PostgreSQL) {
        QSqlQuery(bare).exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(EsquemaPdv));
    }
    const Destino d = destino(m, ArchivoPdv, EsquemaPdv);
    // A separate database object, so the program's own connection in gDB_Dll() is untouched; it
    // serves only to prepare this database and is closed at the end.
    DB_Dll pdv;
    pdv.gLogErr = carpetaBench().filePath(QStringLiteral("KDERR.LOG"));
    pdv.gEsAdmin = true;
    pdv.gServidor = d.servidor;
    if (m == Motor::SQLite) {
        pdv.gDBName = d.base;
        QFile f(d.base);
        // An empty file is a valid new SQLite database. The exists test matters, because opening
        // with WriteOnly would truncate a file just copied from the template.
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.close();
    } else {
        // Here the name goes without the schema, which is passed in gExtended instead.
        pdv.gDBName = baseDelEsquema(EsquemaPdv);
        pdv.gUsuario = d.usuario;
        pdv.gUserPassWord = d.clave;
        pdv.gExtended = QStringLiteral("Schema=%1;").arg(EsquemaPdv) + clavesTlsKdPg();
    }
    pdv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
    // The outcome of the opening is read from this flag, not from a return value.
    if (!pdv.gOpenFlag)
        return false;
    // Also run on a copied template. If it fails, the message goes to stderr and abrir gives up
    // before anything is written on the program's side.
    const Esquema::Resultado r = Esquema::aplicarMigraciones(pdv.gCnn(), Esquema::migraciones());
    if (!r.ok) {
        fprintf(stderr, "%s\n", qPrintable(r.mensaje));
        return false;
    }
    pdv.gCnn().Execute(
        QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'Unidad')"));
    pdv.gCnn().Close();
    return true;
}

// Stores one transfer setting; they all belong to group VPS.
void ajuste(ADODB::Connection &cn, const char *clave, const QString &valor)
{
    cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('VPS', ?, ?)"),
               {Valor(QString::fromLatin1(clave)), Valor(valor)});
}

// The note here, the transfer settings in this database (the statistics database of the run) and
// the point-of-sale server.
bool abrir(Motor m)
{
    // Engine already prepared, or -1. The open flag is tested too, so the preparation is repeated
    // if the program's connection has been closed meanwhile.
    static int preparado = -1;
    if (preparado == int(m) && gDB_Dll().gOpenFlag)
        return true;
    // The remote side comes first: without it there is nothing to copy to, and the local database
    // is not filled.
    if (!servidorPdv(m))
        return false;
    const bool ok = programaLlenoUnaVez(m, Archivo, Esquema_, [m](ADODB::Connection &cn) {
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'Unidad')"));
        // The name holds an apostrophe, so it is passed as a bound value; inside the SQL text it
        // would end the literal.
        cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, NOMBRE, "
                                  "COMENTARIOS, IMPORTE, ANULADA, FECHA) VALUES ('NP', ?, 0, 'LOCAL', "
                                  "'Cliente local', ?, 61750, 0, ?)"),
                   {Valor(Nota), Valor(QStringLiteral("L'Amour SA")),
                    Valor(QDateTime(QDate(2025, 3, 5), QTime(14, 25, 7)))});
        // The 500 lines are gathered and sent in one Execute. Article codes are padded on the left
        // to 25 characters, so "A1" gets 23 spaces before it.
        ADODB::Guion g;
        for (int i = 1; i <= Lineas; ++i)
            g.append(
                {QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                                "DESCRIPCION, IdUnidad, Cantidad, Costo, Importe, AlicIVA, Total, "
                                "SECUENCIA) VALUES ('NP', ?, 0, ?, ?, '  UN', 2, 10, 121, 21, 242, ?)"),
                 {Valor(Nota), Valor(QStringLiteral("A%1").arg(i).rightJustified(25)),
                  Valor(QStringLiteral("Artículo %1").arg(i)), Valor(i)}});
        cn.Execute(g);
        const Destino pdv = destino(m, ArchivoPdv, EsquemaPdv);
        // C-77 here and Sucursal Norte below are the account and name that leer puts into the rows
        // for Directo. Both places must agree, or the two benchmarks would write different rows.
        ajuste(cn, "COD_CLIENTE_TPV", QStringLiteral("C-77"));
        ajuste(cn, "BASE_SERVER_TPV", pdv.base);
        ajuste(cn, "SERVER_REMOTO_TPV", pdv.servidor);
        ajuste(cn, "NOMBRE_REMOTO_TPV", QStringLiteral("Sucursal Norte"));
        ajuste(cn, "USUARIO_SERVER_TPV", pdv.usuario);
        // The password is stored ciphered, not as plain text.
        ajuste(cn, "CLAVE_SERVER_TPV", ModGruposEmp::CifraSecretoCompartido(pdv.clave));
    });
    if (!ok)
        return false;
    const Destino local = destino(m, Archivo, Esquema_);
    // SQLite needs only the file path and an empty login. PostgreSQL takes the plain database
    // name, with the schema in the extra connection text of the login.
    if (m == Motor::SQLite) {
        ModGlobal::fijarBaseEstadisticas(local.base);
        ModGlobal::fijarLoginInstalacion({QString(), QString(), QString(), QString(), QString()});
    } else {
        ModGlobal::fijarBaseEstadisticas(baseDelEsquema(Esquema_));
        ModGlobal::fijarLoginInstalacion({local.usuario, local.clave,
                                          QStringLiteral("Schema=%1;").arg(Esquema_) + clavesTlsKdPg(),
                                          local.usuario, local.clave});
    }
    // Set last, so that a preparation that failed halfway is not taken as done.
    preparado = int(m);
    return true;
}

bool disponible(Motor m, benchmark::State &state)
{
    return disponibleEn(m, state, abrir);
}

// Deletes the lines, then the header. Filtering by type alone is enough, as the benchmarks write
// only this NP note there.
void borrarCopia(Motor m)
{
    QSqlQuery q(directaPdv(m));
    q.exec(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = 'NP'"));
    q.exec(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'NP'"));
}

void Envio(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    // Clears any copy left by an earlier benchmark, so that the first iteration starts from the
    // same state as the others.
    borrarCopia(m);
    for (auto _ : state) {
        bool error = false;
        if (!modTropas::EnviaCpteServidorRemoto(QStringLiteral("NP"), Nota, error)) {
            state.SkipWithError("la nota no se copió");
            break;
        }
        state.PauseTiming();
        borrarCopia(m);
        state.ResumeTiming();
    }
}

// One table's rows of the note as a bare INSERT writes them: the columns a copy writes and each
// row's values, Cuenta and Nombre those of the point of sale.
struct Filas {
    // Its placeholders follow the same column order as each list in valores, so value i is bound
    // at position i.
    QString insercion;
    QList<QVariantList> valores;
};

// Builds the insert from the columns the table really has, so the copy follows the schema without
// a list kept here. The table name is put into the text because SQL cannot bind identifiers; the
// note's identifier is bound.
Filas leer(QSqlDatabase &db, const char *tabla)
{
    Filas f;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT * FROM %1 WHERE TC = 'NP' AND IDCOMPROBANTE = ?").arg(QLatin1String(tabla)));
    q.addBindValue(Nota);
    q.exec();
    QStringList columnas;
    QList<int> indices;
    // The column names are available once the query has run, before any row is fetched.
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        const QString n = r.fieldName(i);
        // These four columns are left out of the copy. Names are compared without regard to case,
        // since PostgreSQL folds unquoted names to lower case.
        if (QStringList{QStringLiteral("ID"), QStringLiteral("IMAGEN"), QStringLiteral("TRANSMISION"),
                        QStringLiteral("RECEPCION")}
                .contains(n, Qt::CaseInsensitive))
            continue;
        columnas << n;
        // Keeps the position in the full result, because skipped columns shift the rest: if ID
        // came first and TC second, columnas[0] would be TC and indices[0] would be 1.
        indices << i;
    }
    f.insercion = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(QLatin1String(tabla), columnas.join(u','),
                           QStringList(columnas.size(), QStringLiteral("?")).join(u','));
    while (q.next()) {
        QVariantList v;
        for (int k = 0; k < indices.size(); ++k) {
            const QString &n = columnas[k];
            if (n.compare(QLatin1String("CUENTA"), Qt::CaseInsensitive) == 0)
                v << QStringLiteral("C-77");
            else if (n.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0)
                v << QStringLiteral("Sucursal Norte");
            else
                v << q.value(indices[k]);
        }
        f.valores << v;
    }
    return f;
}

// Reads the note before the loop, so the time covers only preparing, inserting and committing at
// the point of sale.
void Directo(benchmark::State &state, Motor m)
{
    if (!disponible(m, state))
        return;
    QSqlDatabase local = directaEn(m, Archivo, Esquema_);
    const Filas cabecera = leer(local, "V_MV_CPTE");
    const Filas lineas = leer(local, "V_MV_CPTEINSUMOS");
    // Exactly one header and 500 lines, or the comparison with Envio would not be between equal
    // amounts of work.
    if (cabecera.valores.size() != 1 || lineas.valores.size() != Lineas) {
        state.SkipWithError("no se leyó la nota");
        return;
    }
    QSqlDatabase pdv = directaPdv(m);
    borrarCopia(m);
    for (auto _ : state) {
        pdv.transaction();
        // The header goes in before its lines, each table with its own statement, prepared anew in
        // every iteration.
        for (const Filas *t : {&cabecera, &lineas}) {
            QSqlQuery q(pdv);
            q.prepare(t->insercion);
            for (const QVariantList &v : t->valores) {
                for (int i = 0; i < v.size(); ++i)
                    q.bindValue(i, v[i]);
                if (!q.exec()) {
                    // The error text is taken before the rollback, which undoes the rows of this
                    // iteration already inserted.
                    state.SkipWithError(qPrintable(q.lastError().text()));
                    pdv.rollback();
                    return;
                }
            }
        }
        pdv.commit();
        state.PauseTiming();
        borrarCopia(m);
        state.ResumeTiming();
    }
}

} // namespace

// Real time, because the work of a PostgreSQL server happens in another process and would not show
// in this one's CPU time.
BENCHMARK_CAPTURE(Envio, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2))
    ->UseRealTime();
BENCHMARK_CAPTURE(Directo, sqlite, Motor::SQLite)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2))
    ->UseRealTime();
BENCHMARK_CAPTURE(Envio, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2))
    ->UseRealTime();
BENCHMARK_CAPTURE(Directo, postgres, Motor::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(tiempoMinimo(2))
    ->UseRealTime();

int main(int argc, char **argv)
{
    // The key files are pointed at the run's folder before the key is created, and all this comes
    // before the benchmarks, whose preparation ciphers the password of the point of sale.
    Secretos::fijarArchivoClave(carpetaBench().filePath(QStringLiteral("clave.key")));
    Secretos::fijarArchivoClaveInstalacion(carpetaBench().filePath(QStringLiteral("instalacion.key")));
    Secretos::crearClaveInstalacion();
    // The final 2 repeats the goal given in the heading; the two names select which benchmark is
    // divided by which.
    return correrConCocientes(argc, argv,
                              "\nCociente de la copia de una nota de 500 renglones al servidor del punto de "
                              "venta contra las mismas "
                              "filas insertadas directamente (tiempo real, menor es mejor; meta <= 2x):\n",
                              "Envio", "Directo", 2);
}
