// The plans of what a sale asks the database on a company with years of documents: the demo company
// after one cash invoice, whose documents, lines, stock rows and entries are then copied thousands
// of times in the same series (with the book moved past them), and whose customer and article are
// copied among thousands of others; the statistics gathered. The program's own
// statements of the next sale (the form's load, the type, the customer by its code, two articles by code, the
// save with its numbering, stock, entry and receipt) are caught as they reach the engine, and each one's plan
// is read back (EXPLAIN on PostgreSQL, EXPLAIN QUERY PLAN on SQLite): none may read a large table whole.
#include "platform/sql/sqldialecto.h"
#include "platform/sql/sqldialecto_lexico.h"
#include "recorrido/programa_prueba.h"
#include "support/conexion_cruda.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace {

using namespace recorrido;
using SqlDialecto::Motor;

// Documents of the series copied from the first invoice, and customers beside the demo's; articles.
constexpr int Copias = 3000;
constexpr int Articulos = 20000;
// A table with at least this many rows is read by index or not at all.
constexpr int FilasGrande = 1000;

struct Sentencia {
    QString sql;
    QList<QVariant> valores;
};

class RecorridoPlanes : public VentasEnDemo {
protected:
    void TearDown() override
    {
        QSqlDatabase::removeDatabase(NombreCruda);
        VentasEnDemo::TearDown();
    }

    bool pg() const { return base->motor() == Motor::PostgreSQL; }

    // A Qt connection of its own to the company database, prepared as the data layer prepares its own.
    QSqlDatabase cruda()
    {
        if (QSqlDatabase::contains(NombreCruda))
            return QSqlDatabase::database(NombreCruda);
        if (!pg()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NombreCruda);
            db.setDatabaseName(base->nombre());
            EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
            QString error;
            const QVariant h = db.driver()->handle();
            EXPECT_TRUE(SqlDialecto::prepararSQLite(*static_cast<sqlite3 *const *>(h.constData()), &error))
                << error.toStdString();
            return db;
        }
        QString error;
        EXPECT_TRUE(prueba::abrirPostgres(NombreCruda, &error, base->baseDatos())) << error.toStdString();
        QSqlDatabase db = QSqlDatabase::database(NombreCruda);
        correr(QStringLiteral("SET search_path TO ") + SqlDialecto::searchPathPostgres(base->nombre()));
        return db;
    }

    void correr(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(NombreCruda));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << "\n" << q.lastError().text().toStdString();
    }

    // The columns of a table as the engine names them.
    QStringList columnas(const QString &tabla)
    {
        QSqlQuery q(cruda());
        QStringList r;
        if (pg()) {
            q.prepare(
                QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                               "current_schema() AND table_name = lower(?) ORDER BY ordinal_position"));
            q.addBindValue(tabla);
            q.exec();
        } else {
            q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(tabla));
        }
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    // A number of eight digits, and a code `ancho` wide with leading blanks, of the generator's i.
    QString ochoCifras(const QString &i) const
    {
        return pg() ? QStringLiteral("lpad(%1::text, 8, '0')").arg(i)
                    : QStringLiteral("printf('%08d', %1)").arg(i);
    }
    QString codigo(const QString &prefijo, const QString &i, int ancho) const
    {
        return pg() ? QStringLiteral("lpad('%1' || %2, %3)").arg(prefijo, i).arg(ancho)
                    : QStringLiteral("printf('%") + QString::number(ancho) +
                          QStringLiteral("s', '%1' || %2)").arg(prefijo, i);
    }

    // The rows of `tabla` that meet `donde`, copied once for each i from `desde` to `hasta` with the
    // columns of `cambios` given by their expressions of n.i (the identity column left to the engine).
    void copiar(const QString &tabla, const QString &donde, const QHash<QString, QString> &cambios, int desde,
                int hasta)
    {
        QStringList destino, origen;
        for (const QString &c : columnas(tabla)) {
            if (c.compare(u"ID", Qt::CaseInsensitive) == 0)
                continue;
            destino << u'"' + c + u'"';
            QString expresion = u'"' + c + u'"';
            for (auto k = cambios.constBegin(); k != cambios.constEnd(); ++k)
                if (k.key().compare(c, Qt::CaseInsensitive) == 0)
                    expresion = k.value();
            origen << expresion;
        }
        ASSERT_FALSE(destino.isEmpty()) << tabla.toStdString();
        correr(QStringLiteral(
                   "INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT %3 UNION ALL SELECT i + 1 FROM n "
                   "WHERE i < %4) SELECT %5 FROM %1 CROSS JOIN n WHERE %6")
                   .arg(tabla, destino.join(u", "))
                   .arg(desde)
                   .arg(hasta)
                   .arg(origen.join(u", "), donde));
    }

    // Years of invoices in the series of the first one (numbers 2 onwards, the book past them), each
    // to one of the thousands of customers, and thousands of articles.
    void empresaGrande()
    {
        const QString i = QStringLiteral("n.i");
        const QString id = QStringLiteral("substr(IDCOMPROBANTE, 1, 4) || %1 || substr(IDCOMPROBANTE, 13, 1)")
                               .arg(ochoCifras(i));
        for (const char *t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_STOCK", "MV_ASIENTOS"}) {
            QHash<QString, QString> cambios = {{QStringLiteral("IDCOMPROBANTE"), id},
                                               {QStringLiteral("NUMERO"), ochoCifras(i)}};
            if (qstrcmp(t, "V_MV_CPTE") == 0)
                cambios.insert(QStringLiteral("CUENTA"), codigo(QStringLiteral("Z"), i, 5));
            copiar(QString::fromLatin1(t), QStringLiteral("TC = 'FC'"), cambios, 2, Copias + 1);
        }
        correr(QStringLiteral("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = %1 WHERE CODIGO = 'FC'").arg(Copias + 1));
        copiar(QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO = '%1'").arg(ClienteConsumidorFinal),
               {{QStringLiteral("CODIGO"), codigo(QStringLiteral("Z"), i, 5)}}, 1, Copias);
        const QString articulo =
            pg() ? QStringLiteral("btrim(IDARTICULO) = '1003'") : QStringLiteral("trim(IDARTICULO) = '1003'");
        // Most articles have no bar codes.
        QHash<QString, QString> nuevo = {{QStringLiteral("IDARTICULO"), codigo(QStringLiteral("Z"), i, 25)}};
        for (const char *c : {"CODIGOBARRA", "CODIGOBARRADUN", "CODIGOBARRA1", "CODIGOBARRA2", "CODIGOBARRA3",
                              "CODIGOBARRA4"})
            nuevo.insert(QString::fromLatin1(c), QStringLiteral("NULL"));
        copiar(QStringLiteral("V_MA_ARTICULOS"), articulo, nuevo, 1, Articulos);
        copiar(QStringLiteral("V_MA_PRECIOS"), articulo,
               {{QStringLiteral("IDARTICULO"), codigo(QStringLiteral("Z"), i, 25)}}, 1, Articulos);
        correr(QStringLiteral("ANALYZE"));
    }

    // How many rows a table holds (0 for what is no table of the company).
    qint64 filasDe(const QString &tabla)
    {
        if (auto hay = m_filas.constFind(tabla.toLower()); hay != m_filas.constEnd())
            return *hay;
        QSqlQuery q(cruda());
        qint64 n = 0;
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(pg() ? tabla.toLower() : tabla)) &&
            q.next())
            n = q.value(0).toLongLong();
        m_filas.insert(tabla.toLower(), n);
        return n;
    }

    // The tables of a large size that the plan of `s` reads whole; the plan's text in `plan`. False
    // when the engine could not say the plan.
    bool tablasLeidasEnteras(const Sentencia &s, QStringList &enteras, QString &plan)
    {
        return pg() ? enterasPostgres(s, enteras, plan) : enterasSQLite(s, enteras, plan);
    }

    bool enterasSQLite(const Sentencia &s, QStringList &enteras, QString &plan)
    {
        QSqlQuery q(cruda());
        if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql))
            return false;
        for (const QVariant &v : s.valores)
            q.addBindValue(v);
        if (!q.exec())
            return false;
        while (q.next()) {
            const QString detalle = q.value(3).toString();
            plan += detalle + u'\n';
            if (!detalle.startsWith(u"SCAN "))
                continue;
            const QString nombre = detalle.mid(5).section(u' ', 0, 0);
            const QString tabla = tablaDeAlias(s.sql, nombre);
            // A partial index holds only the rows the statement asks about.
            const QString indice = detalle.section(QStringLiteral(" INDEX "), 1).section(u' ', 0, 0);
            if (filasDe(tabla) >= FilasGrande && !(!indice.isEmpty() && parcial(tabla, indice)))
                enteras << tabla;
        }
        return true;
    }

    bool parcial(const QString &tabla, const QString &indice)
    {
        QSqlQuery q(cruda());
        q.prepare(QStringLiteral("SELECT partial FROM pragma_index_list(?) WHERE name = ?"));
        q.addBindValue(tabla);
        q.addBindValue(indice);
        return q.exec() && q.next() && q.value(0).toInt() == 1;
    }

    // Whether the statement searches for a text inside a column (LIKE '%...'), which no index of
    // codes serves.
    static bool buscaDentro(const Sentencia &s)
    {
        SqlDialecto::lexico::Tokens t;
        try {
            t = SqlDialecto::lexico::tokenizar(s.sql);
        } catch (const std::invalid_argument &) {
            return false;
        }
        int marca = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            const bool esMarca = t[k].esSimbolo("?");
            if (k > 0 && t[k - 1].es("LIKE")) {
                if (t[k].clase == SqlDialecto::lexico::Clase::Cadena &&
                    t[k].texto.startsWith(QStringLiteral("'%")))
                    return true;
                if (esMarca && marca < s.valores.size() && s.valores[marca].toString().startsWith(u'%'))
                    return true;
            }
            if (esMarca)
                ++marca;
        }
        return false;
    }

    // The table a name of the plan stands for: the table itself, or the one the statement gives
    // that alias ("FROM V_MV_Cpte C", "JOIN V_MV_CpteInsumos AS I").
    QString tablaDeAlias(const QString &sql, const QString &alias)
    {
        if (filasDe(alias) > 0)
            return alias;
        SqlDialecto::lexico::Tokens t;
        try {
            t = SqlDialecto::lexico::tokenizar(sql);
        } catch (const std::invalid_argument &) {
            return alias;
        }
        for (std::size_t k = 2; k < t.size(); ++k) {
            if (!t[k].esNombre() || t[k].texto.compare(alias, Qt::CaseInsensitive) != 0)
                continue;
            std::size_t tabla = t[k - 1].es("AS") ? k - 2 : k - 1;
            if (tabla == 0 || !t[tabla].esNombre())
                continue;
            const SqlDialecto::lexico::Token &antes = t[tabla - 1];
            if (antes.es("FROM") || antes.es("JOIN") || antes.esSimbolo(","))
                return t[tabla].texto;
        }
        return alias;
    }

    // PostgreSQL compiles the statement with its markers numbered, as the data layer does, and
    // explains its run with the values written as literals.
    bool enterasPostgres(const Sentencia &s, QStringList &enteras, QString &plan)
    {
        QSqlQuery q(cruda());
        QString texto = QStringLiteral("EXPLAIN (FORMAT JSON) ") + s.sql;
        if (!s.valores.isEmpty()) {
            QString numerado;
            int marca = 0;
            QChar comilla;
            for (const QChar c : s.sql) {
                if (!comilla.isNull()) {
                    if (c == comilla)
                        comilla = QChar();
                } else if (c == u'\'' || c == u'"') {
                    comilla = c;
                } else if (c == u'?') {
                    numerado += u'$' + QString::number(++marca);
                    continue;
                }
                numerado += c;
            }
            q.exec(QStringLiteral("DEALLOCATE ALL"));
            if (!q.exec(QStringLiteral("PREPARE kdplan AS ") + numerado))
                return false;
            QStringList literales;
            for (const QVariant &v : s.valores) {
                if (v.isNull())
                    literales << QStringLiteral("NULL");
                else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QDateTime ||
                         v.typeId() == QMetaType::QDate)
                    literales << QStringLiteral("E'%1'").arg(
                        (v.typeId() == QMetaType::QString ? v.toString()
                                                          : v.toDateTime().toString(Qt::ISODateWithMs))
                            .replace(u'\\', QStringLiteral("\\\\"))
                            .replace(u'\'', QStringLiteral("''")));
                else if (v.typeId() == QMetaType::Bool)
                    literales << (v.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
                else
                    literales << v.toString();
            }
            texto = QStringLiteral("EXPLAIN (FORMAT JSON) EXECUTE kdplan (%1)").arg(literales.join(u", "));
        }
        if (!q.exec(texto) || !q.next())
            return false;
        const QJsonDocument j = QJsonDocument::fromJson(q.value(0).toString().toUtf8());
        plan = QString::fromUtf8(j.toJson(QJsonDocument::Indented));
        std::function<void(const QJsonObject &)> recorrer = [&](const QJsonObject &nodo) {
            if (nodo.value(u"Node Type").toString() == u"Seq Scan") {
                const QString tabla = nodo.value(u"Relation Name").toString();
                if (filasDe(tabla) >= FilasGrande)
                    enteras << tabla;
            }
            for (const QJsonValue &hijo : nodo.value(u"Plans").toArray())
                recorrer(hijo.toObject());
        };
        recorrer(j.array().at(0).toObject().value(u"Plan").toObject());
        return true;
    }

    // A cash invoice B to the consumer-final customer with two article lines.
    void venta()
    {
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        lineaArticulo(1, "1003", 3);
        lineaArticulo(2, "1007", 2);
        grabar(pagarEnEfectivo);
    }

    // The statistics the planner has now, as rows of sqlite_stat1.
    QList<QStringList> estadisticas()
    {
        QList<QStringList> r;
        QSqlQuery q(cruda());
        q.exec(QStringLiteral("SELECT tbl, idx, stat FROM sqlite_stat1"));
        while (q.next())
            r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        return r;
    }

    // The planner of the raw connection set to `filas` of sqlite_stat1, read again at once.
    void usarEstadisticas(const QList<QStringList> &filas)
    {
        correr(QStringLiteral("DELETE FROM sqlite_stat1"));
        QSqlQuery q(cruda());
        for (const QStringList &fila : filas) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"));
            for (const QString &v : fila)
                q.addBindValue(v);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        correr(QStringLiteral("ANALYZE sqlite_schema"));
    }

    // Each statement of the program's triggers (the balances', the text search's, ...), the row's
    // values (NEW.x, OLD.x) as markers, with the trigger's name.
    std::vector<std::pair<QString, Sentencia>> sentenciasDeDisparadores()
    {
        std::vector<std::pair<QString, Sentencia>> r;
        QSqlQuery q(cruda());
        q.exec(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'KD\\_%' "
            "ESCAPE '\\' ORDER BY name"));
        static const QRegularExpression fila(QStringLiteral("\\b(NEW|OLD)\\.\\w+"),
                                             QRegularExpression::CaseInsensitiveOption);
        while (q.next()) {
            const QString sql = q.value(1).toString();
            const qsizetype desde = sql.indexOf(QStringLiteral(" BEGIN ")) + 7;
            const qsizetype hasta = sql.lastIndexOf(QStringLiteral(" END"));
            if (desde < 7 || hasta < desde)
                continue;
            for (QString c : sql.mid(desde, hasta - desde).split(u';', Qt::SkipEmptyParts)) {
                c = c.trimmed().replace(fila, QStringLiteral("?"));
                if (!c.isEmpty())
                    r.push_back({q.value(0).toString(), {c, {}}});
            }
        }
        return r;
    }

    // The searches of a large table in an SQLite plan that go by no key: a table read whole, or an
    // index walked over a range ("USING INDEX X (IDARTICULO>?)").
    QStringList sinClave(const Sentencia &s, QString &plan)
    {
        QStringList r;
        QSqlQuery q(cruda());
        // The row's values are unknown: NULL in each marker (no text of the triggers holds a '?').
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql);
        for (qsizetype i = s.sql.count(u'?'); i > 0; --i)
            q.addBindValue(QVariant());
        if (!q.exec()) {
            r << QStringLiteral("sin plan: ") + q.lastError().text();
            return r;
        }
        while (q.next()) {
            const QString detalle = q.value(3).toString();
            plan += detalle + u'\n';
            const bool scan = detalle.startsWith(u"SCAN "), search = detalle.startsWith(u"SEARCH ");
            if (!scan && !search)
                continue;
            const QString tabla = tablaDeAlias(s.sql, detalle.section(u' ', 1, 1));
            if (filasDe(tabla) < FilasGrande)
                continue;
            // A virtual table (the text search's) is searched by its own index: "INDEX 0:=".
            const QString condicion = detalle.contains(QStringLiteral(" VIRTUAL TABLE INDEX "))
                                          ? detalle.section(QStringLiteral(" VIRTUAL TABLE INDEX "), 1)
                                      : scan ? QString()
                                             : detalle.section(u'(', 1);
            if (!condicion.contains(u'='))
                r << tabla;
        }
        return r;
    }

    inline static const QString NombreCruda = QStringLiteral("kdprueba_planes");
    QHash<QString, qint64> m_filas;
};

TEST_F(RecorridoPlanes, LaVentaNoLeeEnteraNingunaTablaGrande)
{
    f = &abrirVentas();
    venta();
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng(), 1);
    empresaGrande();
    ASSERT_GE(filasDe(QStringLiteral("MV_ASIENTOS")), Copias);

    std::vector<Sentencia> vistas;
    gDB_Dll().gCnn().observarSentencias([&](const QString &sql, const QList<QVariant> &valores) {
        vistas.push_back({sql, valores});
    });
    venta();
    gDB_Dll().gCnn().observarSentencias({});
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng(), Copias + 2);

    QSet<QString> vistasYa;
    int explicadas = 0;
    for (const Sentencia &s : vistas) {
        if (vistasYa.contains(s.sql) || buscaDentro(s))
            continue;
        vistasYa.insert(s.sql);
        QStringList enteras;
        QString plan;
        if (!tablasLeidasEnteras(s, enteras, plan))
            continue; // no plan to read: a transaction command, a pragma
        ++explicadas;
        EXPECT_TRUE(enteras.isEmpty()) << "lee entera " << enteras.join(u", ").toStdString() << ":\n"
                                       << s.sql.toStdString() << "\n"
                                       << plan.toStdString();
    }
    // The sale asks the database a good deal: the plans were read.
    EXPECT_GE(explicadas, 30) << vistas.size();
}

// Each statement the program's triggers run on SQLite (those of the balances among them) searches
// its tables by the key it was given,
// with the statistics of the small demo company (a large company whose statistics are stale plans
// the same) and with fresh ones: none walks a large table whole or over a range of another index.
TEST_F(RecorridoPlanes, LosDisparadoresBuscanPorSuClaveConCualquierEstadistica)
{
    if (pg())
        GTEST_SKIP() << "PostgreSQL keeps the balances by statement, planned for the rows it moved";
    f = &abrirVentas();
    venta();
    const QList<QStringList> deLaDemo = estadisticas();
    ASSERT_FALSE(deLaDemo.isEmpty()) << "the demo company opens with its statistics";
    empresaGrande();
    ASSERT_GE(filasDe(QStringLiteral("V_MV_CPTEINSUMOS")), Copias);
    const auto sentencias = sentenciasDeDisparadores();
    ASSERT_GE(sentencias.size(), 20u);
    const QList<QStringList> frescas = estadisticas();
    for (const auto &[caso, filas] : {std::pair{"de la demo", deLaDemo}, std::pair{"frescas", frescas}}) {
        usarEstadisticas(filas);
        for (const auto &[disparador, s] : sentencias) {
            QString plan;
            const QStringList malas = sinClave(s, plan);
            EXPECT_TRUE(malas.isEmpty()) << caso << ": " << disparador.toStdString() << " lee sin clave "
                                         << malas.join(u", ").toStdString() << ":\n"
                                         << s.sql.toStdString() << "\n"
                                         << plan.toStdString();
        }
    }
}

} // namespace
