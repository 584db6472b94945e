// The waits of an operator on a company with years of data, on SQLite and (with KD_PG set to a libpq
// connection string) on PostgreSQL. The company: 50,000 customers, 2,000 suppliers, 100,000 articles
// with their prices, 200,000 documents (33,600 of them of customer C005; 40,000 of the viewer's
// types) with 1,000,000 lines, 2,000,000 stock rows (20 warehouses) and 250,000 entry rows. It is
// filled once per engine, in bulk, in one transaction, and kept for the next runs: the SQLite file
// in the folder "escala-datos" beside this program, the PostgreSQL schema "kdescalabench".
//
// Each step runs through the program's own code and against its statement read raw by the Qt SQL
// driver:
//  - the viewer's list under «Todos» with empty filters (every document of its types);
//  - the article query's quick search of two words inside the description, one that lists a few
//    hundred articles and one that lists one, with the stock of each row;
//  - the customer code typed in a search box, key after key ("C", "C0", "C00", "C005");
//  - the save of a 50-line invoice through the sales form's save (number, header, lines, stock
//    rows, counter and control row in one transaction), against the same rows inserted through
//    prepared statements of a bare connection in one transaction.
// The ratio of each step to its raw statement (goal: at most 3x) and the step's own time (goal:
// under one second) are printed at the end.
#include "articles/picker/consulta_articulos.h"
#include "articles/picker/filtros_consulta.h"
#include "controls/busqueda_datos.h"
#include "controls/busqueda_reglas.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado.h"
#include "platform/sqldialecto.h"
#include "platform/tozijix2.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "schema/esquema.h"
#include "schema/saldos.h"
#include "startup/carga_configuracion.h"
#include "util/globales.h"
#include "util/modelo_listview.h"
#include "viewer/visor_carga.h"
#include "viewer/visor_filtros.h"

#include "base_datos_bench.h"
#include "conexion_bench.h"
#include "factura_grabacion_bench.h"
#include "principal_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <string>
#include <vector>

namespace {

using SqlDialecto::Motor;

constexpr int Clientes = 50000;
constexpr int Proveedores = 2000;
constexpr int Articulos = 100000;
constexpr int Documentos = 200000;
constexpr int LineasPorDocumento = 5;
constexpr int DocumentosC005 = 33600;
constexpr int Depositos = 20;
constexpr int Asientos = 250000;
const char *const EsquemaPg = "kdescalabench";

QString archivoSqlite()
{
    const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/escala-datos");
    QDir().mkpath(carpeta);
    return carpeta + QStringLiteral("/escala.db");
}

// The words of the article descriptions: a noun, a material, a size and the article's own number.
const char *const Sustantivos[] = {"TORNILLO", "TUERCA",  "ARANDELA", "BULON",  "CLAVO",   "REMACHE", "PERNO",
                                   "CANIO",    "CODO",    "CUPLA",    "LLAVE",  "VALVULA", "CABLE",   "FICHA",
                                   "LAMPARA",  "PINTURA", "RODILLO",  "PINCEL", "MECHA",   "DISCO"};
const char *const Materiales[] = {"ACERO",       "BRONCE",   "COBRE",    "PVC",   "ALUMINIO", "HIERRO",
                                  "GALVANIZADO", "INOX",     "LATON",    "NYLON", "MADERA",   "GOMA",
                                  "VIDRIO",      "CERAMICA", "PLASTICO", "ZINC",  "TEFLON",   "CROMADO",
                                  "NEGRO",       "BLANCO",   "ROJO"};
const char *const Medidas[] = {"CHICO", "MEDIANO", "GRANDE",   "FINO",    "GRUESO",    "CORTO",   "LARGO",
                               "MINI",  "MAXI",    "DOBLE",    "SIMPLE",  "REFORZADO", "LIVIANO", "PESADO",
                               "PLANO", "REDONDO", "CUADRADO", "OVALADO", "ESPECIAL"};
template <size_t N> constexpr int cantidad(const char *const (&)[N])
{
    return int(N);
}

// "CASE <expr> % n WHEN 0 THEN 'w0' ... END": the word of a number, on both engines.
template <size_t N> QString palabra(const QString &expr, const char *const (&palabras)[N])
{
    QString s = QStringLiteral("(CASE (%1) % %2").arg(expr).arg(N);
    for (size_t i = 0; i < N; ++i)
        s += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QLatin1String(palabras[i]));
    return s + QStringLiteral(" END)");
}

QString descripcionArticulo(int i)
{
    return QStringLiteral("%1 %2 %3 N%4")
        .arg(QLatin1String(Sustantivos[i % cantidad(Sustantivos)]),
             QLatin1String(Materiales[(i / cantidad(Sustantivos)) % cantidad(Materiales)]),
             QLatin1String(Medidas[(i / (cantidad(Sustantivos) * cantidad(Materiales))) % cantidad(Medidas)]))
        .arg(i, 6, 10, QChar(u'0'));
}

// The SQL pieces that differ between the engines, for the bulk fill.
struct Dialecto {
    Motor m;
    // The numbers 1 to n as column i of a common table "n".
    QString serie(qint64 n) const
    {
        if (m == Motor::SQLite)
            return QStringLiteral(
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                .arg(n);
        return QStringLiteral("WITH n(i) AS (SELECT generate_series(1::bigint, %1::bigint)) ").arg(n);
    }
    // The number as text, `ancho` characters wide, filled on the left with `relleno`.
    QString relleno(const QString &expr, int ancho, char relleno = '0') const
    {
        const QString r = QString(ancho, QLatin1Char(relleno));
        if (m == Motor::SQLite)
            return QStringLiteral("substr('%1' || (%2), -%3)").arg(r, expr).arg(ancho);
        return QStringLiteral("lpad((%1)::text, %2, '%3')").arg(expr).arg(ancho).arg(QLatin1Char(relleno));
    }
    QString texto(const QString &expr) const
    {
        return m == Motor::SQLite ? QStringLiteral("(%1)").arg(expr) : QStringLiteral("(%1)::text").arg(expr);
    }
    // The customer code of number c (1 to 50,000): "C005" style below a thousand, "C1234" above.
    QString cliente(const QString &c) const
    {
        return QStringLiteral("(CASE WHEN (%1) < 1000 THEN 'C' || %2 ELSE 'C' || %3 END)")
            .arg(c, relleno(c, 3), texto(c));
    }
    // The article code of number a in its stored form: "A000123" right-aligned in the code's width.
    QString articulo(const QString &a) const
    {
        return relleno(QStringLiteral("'A' || %1").arg(relleno(a, 6)), ToziJix2::AnchoCodigoArticulo, ' ');
    }
    QString fecha(const QString &dias) const
    {
        if (m == Motor::SQLite)
            return QStringLiteral("datetime('2019-01-01 10:30:00', '+' || (%1) || ' days')").arg(dias);
        return QStringLiteral("(timestamp '2019-01-01 10:30:00' + (%1) * interval '1 day')").arg(dias);
    }
};

void ejecutar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw ErrorVB(5, q.lastError().text() + QStringLiteral("\n") + sql.left(400));
}

void llenar(Motor m, QSqlDatabase &db)
{
    const Dialecto d{m};
    QElapsedTimer reloj;
    reloj.start();
    std::fprintf(stderr, "Llenando la empresa grande (%s)...\n",
                 m == Motor::SQLite ? "SQLite" : "PostgreSQL");
    if (!db.transaction())
        throw ErrorVB(5, db.lastError().text());
    // On PostgreSQL the rules that keep the balances run row by row: the bulk fill goes without them
    // and the balances are computed from the rows once, at the end.
    const QStringList conReglas = {QStringLiteral("V_MV_CPTE"), QStringLiteral("V_MV_CPTEINSUMOS")};
    if (m == Motor::PostgreSQL)
        for (const QString &t : conReglas)
            ejecutar(db, QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(t));
    auto paso = [&](const char *que, const QString &sql) {
        ejecutar(db, sql);
        std::fprintf(stderr, "  %s: %.1f s\n", que, double(reloj.elapsed()) / 1000);
    };
    // Customers and suppliers, with their additional data.
    paso("clientes",
         d.serie(Clientes) +
             QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) SELECT %1, "
                            "%2 || ' ' || %3 || ' ' || %4, 'CL' FROM n")
                 .arg(d.cliente(QStringLiteral("i")), palabra(QStringLiteral("i"), Sustantivos),
                      palabra(QStringLiteral("i / 20"), Materiales), d.texto(QStringLiteral("i"))));
    paso("datos de clientes",
         d.serie(Clientes) +
             QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, Dada_De_Baja) SELECT %1, "
                            "'Z' || %2, 0 FROM n")
                 .arg(d.cliente(QStringLiteral("i")), d.texto(QStringLiteral("i % 9"))));
    paso("proveedores",
         d.serie(Proveedores) +
             QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) SELECT 'P' || "
                            "%1, 'PROVEEDOR ' || %2, 'PR' FROM n")
                 .arg(d.relleno(QStringLiteral("i"), 4), d.texto(QStringLiteral("i"))));
    // Articles and their prices in list 1.
    const QString desc =
        QStringLiteral("%1 || ' ' || %2 || ' ' || %3 || ' N' || %4")
            .arg(palabra(QStringLiteral("i"), Sustantivos),
                 palabra(QStringLiteral("i / %1").arg(cantidad(Sustantivos)), Materiales),
                 palabra(QStringLiteral("i / %1").arg(cantidad(Sustantivos) * cantidad(Materiales)), Medidas),
                 d.relleno(QStringLiteral("i"), 6));
    paso("artículos",
         d.serie(Articulos) +
             QStringLiteral(
                 "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, idRubro, SUSPENDIDO, "
                 "SUSPENDIDOV, SUSPENDIDOC, PRECIO1, PRECIO2, COSTO, CUENTAPROVEEDOR) SELECT %1, %2, "
                 "'UNIDAD', '   1', 0, 0, 0, 100 + i % 900, 120 + i % 900, 50 + i % 450, 'P' || %3 FROM n")
                 .arg(d.articulo(QStringLiteral("i")), desc, d.relleno(QStringLiteral("i % 2000 + 1"), 4)));
    paso("precios",
         d.serie(Articulos) +
             QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO1, CONIVA) SELECT "
                            "'   1', %1, 110 + i % 900, 1 FROM n")
                 .arg(d.articulo(QStringLiteral("i"))));
    paso("stock",
         d.serie(qint64(Articulos) * Depositos) +
             QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, STOCK) SELECT %1, %2, "
                            "(i % 37) + 0.5 FROM n")
                 .arg(d.articulo(QStringLiteral("(i - 1) / %1 + 1").arg(Depositos)),
                      d.relleno(QStringLiteral("(i - 1) % %1 + 1").arg(Depositos), 4, ' ')));
    // Documents: one in five of the viewer's types (receptions, work orders, quotes, delivery notes),
    // the rest invoices; 33,600 spread evenly for customer C005.
    const QString tc =
        QStringLiteral("(CASE WHEN i % 5 = 0 THEN (CASE (i / 5) % 4 WHEN 0 THEN 'REC' WHEN 1 THEN "
                       "'OT' WHEN 2 THEN 'PR' ELSE 'RM' END) ELSE 'FC' END)");
    const QString id = QStringLiteral("('0001' || %1 || 'X')").arg(d.relleno(QStringLiteral("i"), 8));
    const QString cuenta =
        QStringLiteral("(CASE WHEN (i * %1) / %2 <> ((i - 1) * %1) / %2 THEN 'C005' ELSE %3 END)")
            .arg(DocumentosC005)
            .arg(Documentos)
            .arg(d.cliente(QStringLiteral("(i * 7919) % 49999 + 1")));
    paso("comprobantes",
         d.serie(Documentos) +
             QStringLiteral(
                 "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, "
                 "CUENTA, NOMBRE, IdVendedor, COMENTARIOS, NROORDENDETRABAJO, PRVENTA, IMPORTE, "
                 "IMPORTE_S_IVA, ANULADA, BLOQUEADA, FINALIZADA, APROBADO) SELECT %1, %2, 0, '0001', %3, "
                 "'X', %4, %5, 'CLIENTE ' || %5, '   1', 'Comentario ' || %6, %2, %2, 1000 + i % 5000, "
                 "800 + i % 4000, CASE WHEN i % 29 = 0 THEN 1 ELSE 0 END, 0, CASE WHEN i % 5 = 0 THEN 1 "
                 "ELSE 0 END, CASE WHEN i % 11 = 0 THEN 1 ELSE 0 END FROM n")
                 .arg(tc, id, d.relleno(QStringLiteral("i"), 8), d.fecha(QStringLiteral("i % 2500")), cuenta,
                      d.texto(QStringLiteral("i"))));
    {
        // The lines: five per document, their articles spread over the master.
        const QString doc = QStringLiteral("((i - 1) / %1 + 1)").arg(LineasPorDocumento);
        QString tcLinea = tc;
        tcLinea.replace(QStringLiteral("i %"), doc + QStringLiteral(" %"));
        tcLinea.replace(QStringLiteral("(i / 5)"), QStringLiteral("(%1 / 5)").arg(doc));
        paso(
            "renglones",
            d.serie(qint64(Documentos) * LineasPorDocumento) +
                QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                               "DESCRIPCION) SELECT %1, '0001' || %2 || 'X', 0, %3, 'Articulo ' || %4 FROM n")
                    .arg(tcLinea, d.relleno(doc, 8), d.articulo(QStringLiteral("(i * 7919) % 99999 + 1")),
                         d.texto(QStringLiteral("i % 1000"))));
    }
    paso("asientos",
         d.serie(Asientos) +
             QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Mes_Operativo) "
                            "SELECT 'FC', '0001', %1, 'X', '1.1.01', i % 12 + 1 FROM n")
                 .arg(d.relleno(QStringLiteral("(i + 1) / 2"), 8)));
    if (m == Motor::PostgreSQL)
        for (const QString &t : conReglas)
            ejecutar(db, QStringLiteral("ALTER TABLE %1 ENABLE TRIGGER USER").arg(t));
    if (!db.commit())
        throw ErrorVB(5, db.lastError().text());
    // The planner's statistics of the tables just filled (the program gathers them when a company
    // opens without any, which this one did while it was empty).
    if (m == Motor::PostgreSQL) {
        // Two million stock rows take longer than an operator's statement may: no limit for this one.
        ADODB::Connection &cn = gDB_Dll().gCnn();
        const int limite = cn.CommandTimeout();
        cn.setCommandTimeout(0);
        Saldos::reconstruir(cn);
        cn.setCommandTimeout(limite);
    }
    ejecutar(db, QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "  listo en %.1f s\n", double(reloj.elapsed()) / 1000);
}

QSqlDatabase directa(Motor m)
{
    if (m == Motor::SQLite)
        return sqliteDirecta(QStringLiteral("escala_sqlite"), archivoSqlite());
    return postgresDirecta(QStringLiteral("escala_pg"), QLatin1String(EsquemaPg),
                           {QStringLiteral("SET datestyle = ISO, DMY")});
}

// What a company kept by an earlier run holds: nothing, the company this program fills, or another
// (filled by an earlier version of it, say with its article codes in another form).
enum class Guardada { Vacia, Llena, Otra };

Guardada guardada(ADODB::Connection &cn)
{
    auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
    const long documentos = rs && !rs->Eof() ? rs->Fields(0).Value().CLng() : 0;
    if (documentos == 0)
        return Guardada::Vacia;
    rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE IDARTICULO = ?"),
                    {Valor(QStringLiteral("A000001").rightJustified(ToziJix2::AnchoCodigoArticulo))});
    const bool codigos = rs && !rs->Eof() && rs->Fields(0).Value().CLng() == 1;
    return documentos >= Documentos && codigos ? Guardada::Llena : Guardada::Otra;
}

// Throws away the company kept for engine m: the SQLite file, the PostgreSQL schema.
void descartar(Motor m)
{
    reiniciarObjetosDB();
    if (m == Motor::SQLite) {
        const QString nombre = QStringLiteral("escala_sqlite");
        if (QSqlDatabase::contains(nombre)) {
            QSqlDatabase::database(nombre, false).close();
            QSqlDatabase::removeDatabase(nombre);
        }
        for (const char *sufijo : {"", "-wal", "-shm"})
            QFile::remove(archivoSqlite() + QLatin1String(sufijo));
        return;
    }
    QSqlDatabase db = directa(m);
    ejecutar(db, QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(QLatin1String(EsquemaPg)));
}

// The main database object opened on the large company of engine m, filled the first time (and
// filled again when the kept one is not the company this program fills).
bool abrir(Motor m)
{
    static std::map<int, bool> listo;
    DB_Dll &db = gDB_Dll();
    if (db.gOpenFlag && (m == Motor::SQLite) == (db.gServidor == u"SQLITE"))
        return true;
    for (int vez = 0;; ++vez) {
        DB_Dll &nueva = abrirBaseBench(m, archivoSqlite(), EsquemaPg);
        if (!nueva.gOpenFlag)
            return false;
        if (listo[int(m)])
            return true;
        const auto r = Esquema::aplicar(nueva.gCnn());
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.mensaje.toStdString().c_str());
            return false;
        }
        const Guardada g = guardada(nueva.gCnn());
        if (g == Guardada::Otra && vez == 0) {
            std::fprintf(stderr, "La empresa guardada no es la que este programa llena: se descarta.\n");
            descartar(m);
            continue;
        }
        if (g != Guardada::Llena) {
            QSqlDatabase bd = directa(m);
            llenar(m, bd);
        }
        listo[int(m)] = true;
        return true;
    }
}

// Reads every row and column of a statement, as a raw baseline; `cadaFila`, when given, is called on
// each row read.
long leerCruda(QSqlDatabase &db, const QString &sql, const QList<Valor> &valores, benchmark::State &state,
               const std::function<void(const QSqlQuery &)> &cadaFila = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = true;
    if (valores.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const Valor &v : valores)
            q.addBindValue(v.textoNoNulo());
        ok = ok && q.exec();
    }
    if (!ok) {
        state.SkipWithError(q.lastError().text().toStdString().c_str());
        return -1;
    }
    const int columnas = q.record().count();
    std::vector<QVariant> fila(static_cast<size_t>(columnas));
    long filas = 0;
    while (q.next()) {
        for (int i = 0; i < columnas; ++i)
            fila[size_t(i)] = q.value(i);
        benchmark::DoNotOptimize(fila.data());
        if (cadaFila)
            cadaFila(q);
        ++filas;
    }
    return filas;
}

QString sqlCrudo(Motor m, const QString &sql)
{
    return SqlDialecto::reescribir(gDB_Dll().SS_TSinonimos(sql), m).value(0).sql;
}

// ---- The viewer's «Todos» --------------------------------------------------------------------------

Visor::FiltrosVisor todos()
{
    Visor::FiltrosVisor f;
    f.optTodos = true;
    Visor::AplicarRangoFechas(f, QString(), QString());
    return f;
}

void VisorTodos(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    ModeloListView lista;
    ModeloListView detalle;
    Visor::CargaComprobantes carga;
    for (auto _ : state) {
        carga.CargarCptes(todos(), lista, detalle);
        benchmark::DoNotOptimize(lista.CantidadFilas());
    }
    state.counters["filas"] = lista.CantidadFilas();
}

void VisorTodosCruda(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    QSqlDatabase db = directa(m);
    const QString sql = sqlCrudo(m, Visor::SentenciaComprobantes(todos()));
    long filas = 0;
    for (auto _ : state)
        filas = leerCruda(db, sql, {}, state);
    state.counters["filas"] = double(filas);
}

// ---- The article query's quick search --------------------------------------------------------------

// Two words of many articles (a noun and a size), and two of one article (its noun and number).
QString dosPalabrasMuchos()
{
    return QStringLiteral("tornillo grande");
}
QString dosPalabrasUno()
{
    return descripcionArticulo(47113).section(u' ', 0, 0).toLower() + QStringLiteral(" n047113");
}

ConsArticulos::Sentencia sentenciaArticulos(Motor m, const QString &palabras)
{
    ConsArticulos::Pedido p;
    p.Where = ConsArticulos::CondicionBusquedaRapida(palabras, true);
    p.Busqueda = true;
    p.patronDescripcion = ConsArticulos::PatronBusquedaRapida(palabras, true);
    ConsArticulos::Modo modo;
    modo.motor = m;
    modo.EsVadoza = true;
    modo.limite = ConsArticulos::LimiteFilas(ModGlobal::gTopDefault);
    return ConsArticulos::ArmarSentencia(p, modo);
}

void BusquedaArticulos(benchmark::State &state, Motor m, QString (*palabras)())
{
    if (!disponibleEn(m, state, abrir))
        return;
    ModGlobal::gTopDefault = QStringLiteral("1000");
    ::ConsultaArticulos c;
    c.EsVadoza = true;
    c.Caja = [](const QString &campo) {
        return campo.compare(u"CLASE", Qt::CaseInsensitive) == 0 ? QStringLiteral("1") : QString();
    };
    c.MSFlexGrid2.setCols(ColArticulo::Cantidad + 1);
    c.MSFlexGrid2.setRows(1);
    for (auto _ : state) {
        QString where = ConsArticulos::CondicionBusquedaRapida(palabras(), true);
        c.cargarArticulos(QString(), QString(), QString(), QString(), where, true, false,
                          ConsArticulos::PatronBusquedaRapida(palabras(), true));
        benchmark::DoNotOptimize(c.ListView1.CantidadFilas());
    }
    state.counters["filas"] = c.ListView1.CantidadFilas();
}

void BusquedaArticulosCruda(benchmark::State &state, Motor m, QString (*palabras)())
{
    if (!disponibleEn(m, state, abrir))
        return;
    ModGlobal::gTopDefault = QStringLiteral("1000");
    QSqlDatabase db = directa(m);
    const ConsArticulos::Sentencia s = sentenciaArticulos(m, palabras());
    const QString sql = sqlCrudo(m, s.sql);
    long filas = 0;
    for (auto _ : state) {
        // The articles, then the stock of the ones listed, as the query reads it.
        QList<Valor> codigos;
        filas = leerCruda(db, sql, s.parametros, state, [&](const QSqlQuery &q) {
            codigos << Valor(ToziJix2::CodigoFormateado(q.value(QStringLiteral("IdArticulo")).toString(),
                                                        ToziJix2::AnchoCodigoArticulo));
        });
        for (qsizetype desde = 0; desde < codigos.size(); desde += ConsArticulos::CodigosPorSentenciaStock) {
            const QList<Valor> parte = codigos.mid(desde, ConsArticulos::CodigosPorSentenciaStock);
            leerCruda(db, sqlCrudo(m, ConsArticulos::SentenciaStock(int(parte.size()))), parte, state);
        }
    }
    state.counters["filas"] = double(filas);
}

// ---- The customer code typed in the search box -----------------------------------------------------

const char *const Teclas[] = {"C", "C0", "C00", "C005"};

void CodigoCliente(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    BusquedaCodigoDatos datos;
    QString tabla = QStringLiteral("VT_CLIENTES");
    datos.AbrirConexion();
    datos.BusquedaDisponible(tabla);
    qsizetype filas = 0;
    for (auto _ : state) {
        for (const char *t : Teclas)
            filas = datos.Busqueda(QLatin1String(t)).size();
        benchmark::DoNotOptimize(filas);
    }
    state.counters["filas"] = double(filas);
}

void CodigoClienteCruda(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    BusquedaCodigoDatos datos;
    QString tabla = QStringLiteral("VT_CLIENTES");
    datos.AbrirConexion();
    datos.BusquedaDisponible(tabla);
    QSqlDatabase db = directa(m);
    // The statements the box runs, with the index condition it adds.
    QList<std::pair<QString, QList<Valor>>> sentencias;
    for (const char *t : Teclas) {
        const auto acotar = BusquedaReglas::AcotarBusqueda(m, datos.regla, QLatin1String(t), QString());
        const ADODB::Sentencia busqueda =
            BusquedaReglas::SentenciaBusqueda(datos.regla, QLatin1String(t), QString(), acotar);
        sentencias.append({sqlCrudo(m, busqueda.texto), busqueda.valores});
    }
    long filas = 0;
    for (auto _ : state)
        for (const auto &[sql, valores] : sentencias)
            filas = leerCruda(db, sql, valores, state);
    state.counters["filas"] = double(filas);
}

// ---- The save of an invoice -----------------------------------------------------------------------

// The invoice the program saves (letter A of book FC) and the bare path that writes its rows again
// (book ZZ). Each run starts from the same company: the documents the previous run saved are
// deleted first, and the books start over.
FacturaGrabacion &factura()
{
    static FacturaGrabacion fc;
    return fc;
}

EscrituraDirecta &escrituraDirecta()
{
    static EscrituraDirecta e;
    return e;
}

bool prepararGrabacion(Motor m)
{
    static std::map<int, QString> guardada; // per engine, the key of the invoice saved first
    DB_Dll &db = gDB_Dll();
    if (!guardada.contains(int(m))) {
        ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR");
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        Ventas::gLenDescripcion = 100;
        ADODB::Connection &cn = db.gCnn();
        const QString deAntes = QStringLiteral("(TC = 'ZZ' OR (TC = 'FC' AND IDCOMPROBANTE LIKE '%A'))");
        for (const char *t : {"V_MV_CPTEINSUMOS", "V_MV_STOCK", "V_MV_CPTEACCIONES", "V_MV_CPTE"})
            cn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(t), deAntes));
        cn.Execute(
            QStringLiteral("DELETE FROM V_MV_CTROL_CPTE WHERE TC = 'ZZ' OR (TC = 'FC' AND LETRA = 'A')"));
        EscrituraDirecta::crearLibros(cn);
        if (!factura().grabar())
            return false;
        guardada[int(m)] = factura().g.SucNroLetra;
    }
    return escrituraDirecta().leer(directa(m), guardada[int(m)]);
}

void Grabacion(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    if (!prepararGrabacion(m)) {
        state.SkipWithError("no se pudo grabar la factura");
        return;
    }
    for (auto _ : state)
        if (!factura().grabar()) {
            state.SkipWithError("grabacion");
            break;
        }
}

void GrabacionCruda(benchmark::State &state, Motor m)
{
    if (!disponibleEn(m, state, abrir))
        return;
    if (!prepararGrabacion(m)) {
        state.SkipWithError("no se pudo leer la factura grabada");
        return;
    }
    QSqlDatabase db = directa(m);
    escrituraDirecta().preparar(db);
    for (auto _ : state)
        if (!escrituraDirecta().escribir()) {
            state.SkipWithError("sentencia");
            break;
        }
}

} // namespace

#define ESCALA_PASO(nombre, ...)                                                                             \
    BENCHMARK_CAPTURE(nombre, sqlite, Motor::SQLite __VA_OPT__(, ) __VA_ARGS__)                              \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(1);                                                                                        \
    BENCHMARK_CAPTURE(nombre##Cruda, sqlite, Motor::SQLite __VA_OPT__(, ) __VA_ARGS__)                       \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(1);                                                                                        \
    BENCHMARK_CAPTURE(nombre, postgres, Motor::PostgreSQL __VA_OPT__(, ) __VA_ARGS__)                        \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(1);                                                                                        \
    BENCHMARK_CAPTURE(nombre##Cruda, postgres, Motor::PostgreSQL __VA_OPT__(, ) __VA_ARGS__)                 \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(1)

ESCALA_PASO(VisorTodos);
BENCHMARK_CAPTURE(BusquedaArticulos, muchos_sqlite, Motor::SQLite, dosPalabrasMuchos)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulosCruda, muchos_sqlite, Motor::SQLite, dosPalabrasMuchos)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulos, uno_sqlite, Motor::SQLite, dosPalabrasUno)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulosCruda, uno_sqlite, Motor::SQLite, dosPalabrasUno)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulos, muchos_postgres, Motor::PostgreSQL, dosPalabrasMuchos)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulosCruda, muchos_postgres, Motor::PostgreSQL, dosPalabrasMuchos)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulos, uno_postgres, Motor::PostgreSQL, dosPalabrasUno)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK_CAPTURE(BusquedaArticulosCruda, uno_postgres, Motor::PostgreSQL, dosPalabrasUno)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
ESCALA_PASO(CodigoCliente);
ESCALA_PASO(Grabacion);

namespace {

// The console report, then per step and engine the ratio to its raw statement and the step's time.
class ReporteEscala : public ReporteConTiempos {
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        static const struct {
            const char *paso, *caso;
        } pasos[] = {
            {"VisorTodos", "sqlite"},
            {"BusquedaArticulos", "muchos_sqlite"},
            {"BusquedaArticulos", "uno_sqlite"},
            {"CodigoCliente", "sqlite"},
            {"Grabacion", "sqlite"},
            {"VisorTodos", "postgres"},
            {"BusquedaArticulos", "muchos_postgres"},
            {"BusquedaArticulos", "uno_postgres"},
            {"CodigoCliente", "postgres"},
            {"Grabacion", "postgres"},
        };
        auto &out = GetOutputStream();
        bool titulo = false;
        for (const auto &p : pasos) {
            const std::string nuestro = std::string(p.paso) + '/' + p.caso;
            const std::string base = std::string(p.paso) + "Cruda/" + p.caso;
            const auto a = m_tiempos.find(nuestro);
            const auto b = m_tiempos.find(base);
            if (a == m_tiempos.end() || b == m_tiempos.end() || b->second.valor <= 0)
                continue;
            if (!titulo) {
                out << "\nCada paso contra su sentencia leída cruda (tiempo real, menor es mejor; meta <= 3x "
                       "y el paso por debajo de 1 s):\n";
                titulo = true;
            }
            const double ms = a->second.valor;
            const double cociente = ms / b->second.valor;
            const bool encima = cociente > 3 || ms >= 1000;
            out << "  " << nuestro << " : " << base << " = "
                << QString::number(cociente, 'f', 2).toStdString() << "x  ("
                << QString::number(ms, 'f', 1).toStdString() << " ms)"
                << (encima ? "  (por encima de la meta)" : "") << '\n';
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    ReporteEscala reporte;
    return correrBenchmarks(argc, argv, reporte);
}
