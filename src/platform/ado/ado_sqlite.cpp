// The SQLite driver of the data access objects: the embedded engine, one file per company database.
#include "platform/ado/ado_motor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlResult>

#include <limits>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>

namespace ADODB::interno {

namespace {

// Rows of each index that gathering the planner's statistics reads at most.
constexpr int MuestraAnalisis = 400;

class ControladorSQLite final : public Controlador {
public:
    explicit ControladorSQLite(const QString &nombre)
        : Controlador(SqlDialecto::Motor::SQLite, QStringLiteral("Proveedor SQLite"), nombre)
    {
    }

    void abrir(const DatosConexion &d, int, int timeoutComando, ErrorsCollection *errores) override
    {
        if (d.baseDatos.isEmpty() || !QFileInfo::exists(d.baseDatos))
            lanzar(errores, Errores::Inespecificado,
                   QStringLiteral("No se puede abrir la base de datos \"%1\": el archivo no existe.")
                       .arg(d.baseDatos),
                   fuente(), 4060);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombreQt());
        db.setDatabaseName(d.baseDatos);
        // A lock held by another connection is waited for, up to the command timeout, instead of
        // failing at once with "database is locked".
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaBloqueo(timeoutComando)));
        if (!db.open())
            lanzarError(errores, traducir(db.lastError(), false));
        // The engine reads the file on first use: a file that is not a database is told so before
        // anything could write to it (or beside it).
        {
            QSqlQuery prueba(db);
            if (!prueba.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                const QSqlError qe = prueba.lastError();
                prueba.finish();
                db.close();
                if (qe.nativeErrorCode() == QString::number(SQLITE_NOTADB) ||
                    textoDelMotor(qe).contains(u"not a database"))
                    lanzar(errores, Errores::Inespecificado,
                           QStringLiteral("El archivo %1 no es una base de datos válida")
                               .arg(QDir::toNativeSeparators(d.baseDatos)),
                           fuente(), SQLITE_NOTADB);
                lanzarError(errores, traducir(qe, false));
            }
        }
        // The file as it was opened: its path and its identity on the disk.
        {
            const QString ruta = QFileInfo(d.baseDatos).absoluteFilePath();
            const QByteArray local = QFile::encodeName(ruta);
            struct stat st {};
            if (::stat(local.constData(), &st) == 0) {
                m_archivo = ruta;
                m_archivoLocal = local;
                m_dispositivo = st.st_dev;
                m_nodo = st.st_ino;
                m_archivoPerdido = false;
            }
        }
        sqlite3 *s = manejador(db);
        QString error;
        if (!s || !SqlDialecto::prepararSQLite(s, &error)) {
            db.close();
            lanzar(errores, Errores::Inespecificado,
                   QStringLiteral("No se pudo preparar la base de datos: %1").arg(error), fuente());
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
        // The planner's statistics, from a bounded sample of each index so that a large company
        // still opens at once: gathered for the whole database the first time it opens without them.
        // From then on each session's closing brings up to date those of the tables it searched.
        q.exec(QStringLiteral("PRAGMA analysis_limit = %1").arg(MuestraAnalisis));
        const bool conEstadisticas =
            q.exec(QStringLiteral(
                "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'")) &&
            q.next();
        q.finish();
        if (!conEstadisticas)
            optimizar(QStringLiteral("ANALYZE"), timeoutComando);
    }

    // The statistics of the tables this session's statements searched, brought up to date where
    // they are missing or the table has grown much since.
    void antesDeCerrar() override { optimizar(QStringLiteral("PRAGMA optimize"), 0); }

    // Gathering statistics writes them: it is left for another time, without waiting, when another
    // connection holds the write lock. `timeoutComando` is the wait restored afterwards.
    void optimizar(const QString &pragma, int timeoutComando)
    {
        sqlite3 *s = manejador(db());
        if (!s)
            return;
        sqlite3_busy_timeout(s, 0);
        QSqlQuery q(db());
        q.exec(pragma);
        q.finish();
        sqlite3_busy_timeout(s, esperaBloqueo(timeoutComando));
    }

    // Statements run without a time limit on the embedded engine; the command timeout bounds the
    // wait for another connection's lock.
    void fijarTimeoutComando(int segundos) override
    {
        if (sqlite3 *s = manejador(db()))
            sqlite3_busy_timeout(s, esperaBloqueo(segundos));
    }

    // SQLite reports by message; the result code alone is too coarse.
    Error traducir(const QSqlError &qe, bool caido) const override
    {
        const QString texto = textoDelMotor(qe);
        auto error = [&](const ErrorClasico &c) { return errorDelMotor(fuente(), texto, c); };
        if (caido && m_archivoPerdido)
            return errorDelMotor(fuente(), textoEnlacePerdido(),
                                 {Clasicos::RedPerdida.numero, Clasicos::RedPerdida.nativo, nullptr});
        if (caido)
            return error(Clasicos::RedPerdida);
        if (texto.contains(u"no such table") || texto.contains(u"no such view"))
            return error(Clasicos::ObjetoInvalido);
        if (texto.contains(u"no such column"))
            return error(Clasicos::ColumnaInvalida);
        if (texto.contains(u"syntax error") || texto.contains(u"incomplete input") ||
            texto.contains(u"unrecognized token"))
            return error(Clasicos::Sintaxis);
        if (texto.contains(u"no such function") || texto.contains(u"wrong number of arguments"))
            return error({Errores::ErrorEnComando, 195, u"No es un nombre de función reconocido."});
        if (texto.contains(u"UNIQUE constraint failed") || texto.contains(u"PRIMARY KEY"))
            return error(Clasicos::ClaveDuplicada);
        if (texto.contains(u"FOREIGN KEY constraint failed"))
            return error(Clasicos::ClaveForanea);
        if (texto.contains(u"NOT NULL constraint failed"))
            return error(Clasicos::Nulo);
        if (texto.contains(u"CHECK constraint failed"))
            return error(texto.contains(QLatin1String(SqlDialecto::prefijoRestriccionLargo))
                             ? Clasicos::Truncado
                             : Clasicos::Check);
        if (texto.contains(u"database is locked") || texto.contains(u"database table is locked"))
            return error({Errores::Inespecificado, 1222, u"Se superó el tiempo de espera del bloqueo."});
        return error({Errores::Inespecificado, qe.nativeErrorCode().toLong(), nullptr});
    }

    // The file of the database is its link: a file that went away (a removable or network disk
    // taken off, the file moved or replaced) is a lost link. The engine would go on writing to
    // what it still holds open, which nobody sees again.
    bool enlaceCaido() const override
    {
        if (m_archivo.isEmpty())
            return false;
        struct stat st {};
        if (::stat(m_archivoLocal.constData(), &st) != 0 || st.st_dev != m_dispositivo ||
            st.st_ino != m_nodo) {
            m_archivoPerdido = true;
            return true;
        }
        return false;
    }
    QString textoEnlacePerdido() const override
    {
        if (!m_archivoPerdido)
            return Controlador::textoEnlacePerdido();
        return QStringLiteral("No se encuentra el archivo de la base de datos %1 (¿se quitó el disco o se "
                              "cortó la red?): lo que no se había grabado no se grabó.")
            .arg(QDir::toNativeSeparators(m_archivo));
    }

    bool lecturaSoloAvance() const override { return true; }
    void prepararConsulta(QSqlQuery &) const override {}
    // Compiling a statement costs the embedded engine more than running a short one.
    bool guardaPreparadas() const override { return true; }
    // The schema cookie, which moves with every change of a table, view or index by any connection;
    // -1 when it cannot be read.
    // Asked before every kept statement runs: the pragma is compiled once per connection.
    qint64 versionEsquema() const override
    {
        sqlite3 *s = manejador(db());
        if (!s)
            return -1;
        if (m_version && m_versionDe != s) {
            // Never met: the kept pragma is freed before its connection closes.
            m_version = nullptr;
        }
        if (!m_version) {
            if (sqlite3_prepare_v2(s, "PRAGMA schema_version", -1, &m_version, nullptr) != SQLITE_OK) {
                sqlite3_finalize(m_version);
                m_version = nullptr;
                return -1;
            }
            m_versionDe = s;
        }
        const qint64 v = sqlite3_step(m_version) == SQLITE_ROW ? sqlite3_column_int64(m_version, 0) : -1;
        sqlite3_reset(m_version);
        return v;
    }
    void olvidarCompiladas() override
    {
        if (m_version)
            sqlite3_finalize(m_version);
        m_version = nullptr;
        m_versionDe = nullptr;
    }
    ~ControladorSQLite() override { ControladorSQLite::olvidarCompiladas(); }
    // A failed statement leaves the transaction as it was.
    bool sentenciaBajoPuntoGuardado() const override { return false; }

    // The number of a text of digits as QString::toLongLong reads it (in base 10).
    static qlonglong entero(const QString &l, bool *ok)
    {
        // Plain digits, the usual case, without the general reading.
        qlonglong n = 0;
        bool digitos = !l.isEmpty();
        for (const QChar c : l) {
            const char16_t d = c.unicode();
            if (d < u'0' || d > u'9' || n > (std::numeric_limits<qlonglong>::max() - (d - u'0')) / 10) {
                digitos = false;
                break;
            }
            n = n * 10 + (d - u'0');
        }
        if (digitos) {
            *ok = true;
            return n;
        }
        return l.toLongLong(ok, 10);
    }

    // A text is the text between its apostrophes (the inner ones doubled; one with a NUL character is
    // not bound: as written it fails); digits are a 64-bit integer (beyond it the engine reads a real:
    // not bound); digits.digits are the real the engine itself reads from them, asked once per text.
    bool valoresDeLiterales(const QStringList &literales, QList<QVariant> &valores) const override
    {
        valores.clear();
        valores.reserve(literales.size());
        for (const QString &l : literales) {
            if (l.size() >= 2 && l.front() == u'\'' && l.back() == u'\'') {
                // A NUL character ends the statement's text for the engine: such a text runs as written.
                if (l.contains(QChar(u'\0')))
                    return false;
                QString t = l.mid(1, l.size() - 2);
                t.replace(QStringLiteral("''"), QStringLiteral("'"));
                valores << QVariant(t.isNull() ? QStringLiteral("") : t);
                continue;
            }
            if (!l.contains(u'.')) {
                bool ok = false;
                const qlonglong n = entero(l, &ok);
                if (!ok)
                    return false;
                valores << QVariant(n);
                continue;
            }
            const std::optional<double> d = realDelMotor(l);
            if (!d)
                return false;
            valores << QVariant(*d);
        }
        return true;
    }

    // Dates are kept as ISO text.
    QVariant fechaParaEnlazar(const QDateTime &f) const override
    {
        return QVariant(f.time().msec() ? f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                        : f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

    // The write lock is taken when the transaction begins: a transaction that first read and then
    // wrote would fail at once when another connection wrote in between.
    QString inicioTransaccion() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    // The transaction already holds the only write lock of the database.
    void bloquearClave(const QString &, ErrorsCollection *) override {}
    QString textoBloqueo(const QString &, bool) const override { return {}; }

    // The type text the table declares for the column; none for an expression.
    std::vector<QString> tiposDeclarados(const QSqlQuery &q, int columnas) override
    {
        std::vector<QString> tipos(static_cast<size_t>(columnas));
        const QVariant h = q.result()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
            return tipos;
        sqlite3_stmt *st = *static_cast<sqlite3_stmt *const *>(h.constData());
        for (int i = 0; i < columnas; ++i)
            if (const char *dt = sqlite3_column_decltype(st, i))
                tipos[size_t(i)] = QString::fromUtf8(dt);
        return tipos;
    }

    // Steps the query's own statement: the values are the ones Qt's driver gives (a float as a
    // double, as the default precision policy reads it).
    std::unique_ptr<LectorCrudo> lectorCrudo(const QSqlQuery &q) const override
    {
        const QVariant h = q.result()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0 || !q.isForwardOnly() ||
            q.numericalPrecisionPolicy() != QSql::LowPrecisionDouble)
            return nullptr;
        sqlite3_stmt *st = *static_cast<sqlite3_stmt *const *>(h.constData());
        return st ? std::make_unique<LectorSQLite>(st) : nullptr;
    }

    // The kept statements run straight on the engine bind and step the query's own compiled
    // statement. Qt's driver binds a null variant, a null text and null bytes as NULL, a boolean and
    // an int as an int, a double as a double, 64-bit and unsigned integers as 64-bit integers, texts
    // as UTF-16 and bytes as a blob; other types (dates, floats, amounts) it turns into texts of its
    // own, so they keep going through it.
    // The compiled statement of `q` when its values are `valores` of the types enlazarCrudo binds, in
    // the number of its markers; null otherwise.
    static sqlite3_stmt *compiladaParaCrudo(const QSqlQuery &q, const QList<QVariant> &valores)
    {
        const QVariant h = q.result()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
            return nullptr;
        sqlite3_stmt *st = *static_cast<sqlite3_stmt *const *>(h.constData());
        if (!st || sqlite3_bind_parameter_count(st) != valores.size())
            return nullptr;
        for (const QVariant &v : valores)
            switch (v.typeId()) {
            case QMetaType::UnknownType:
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Double:
            case QMetaType::QString:
            case QMetaType::QByteArray:
                break;
            default:
                return nullptr;
            }
        return st;
    }

    // Resets `st` and binds `valores` (see compiladaParaCrudo) as Qt's driver does; the engine's
    // result code.
    static int enlazarCrudo(sqlite3_stmt *st, const QList<QVariant> &valores)
    {
        int rc = sqlite3_reset(st);
        if (rc != SQLITE_OK)
            return rc;
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores[i];
            const int n = i + 1;
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
                rc = v.isNull() ? sqlite3_bind_null(st, n) : sqlite3_bind_int(st, n, v.toInt());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = v.isNull() ? sqlite3_bind_null(st, n) : sqlite3_bind_int64(st, n, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = v.isNull() ? sqlite3_bind_null(st, n) : sqlite3_bind_double(st, n, v.toDouble());
                break;
            case QMetaType::QString: {
                const QString *t = static_cast<const QString *>(v.constData());
                rc = v.isNull() || t->isNull()
                         ? sqlite3_bind_null(st, n)
                         : sqlite3_bind_text16(st, n, t->constData(), int(t->size() * sizeof(char16_t)),
                                               SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray *b = static_cast<const QByteArray *>(v.constData());
                rc = v.isNull() || b->isNull()
                         ? sqlite3_bind_null(st, n)
                         : sqlite3_bind_blob(st, n, b->constData(), int(b->size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                rc = sqlite3_bind_null(st, n);
            }
            if (rc != SQLITE_OK)
                return rc;
        }
        return SQLITE_OK;
    }

    // The error of a failed step or binding of `st`, as Qt's driver gives it; `st` is reset.
    static QSqlError errorCrudo(sqlite3_stmt *st, int rc)
    {
        QSqlError e(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"),
                    QString(reinterpret_cast<const QChar *>(sqlite3_errmsg16(sqlite3_db_handle(st)))),
                    QSqlError::ConnectionError, QString::number(rc));
        sqlite3_reset(st);
        return e;
    }

    std::optional<EscrituraCruda> escrituraCruda(const QSqlQuery &q,
                                                 const QList<QVariant> &valores) const override
    {
        sqlite3_stmt *st = compiladaParaCrudo(q, valores);
        if (!st || sqlite3_stmt_readonly(st) || sqlite3_column_count(st) > 0)
            return std::nullopt;
        EscrituraCruda r;
        int rc = enlazarCrudo(st, valores);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
        if (rc != SQLITE_DONE) {
            r.error = errorCrudo(st, rc);
            return r;
        }
        r.ok = true;
        r.afectados = sqlite3_changes(sqlite3_db_handle(st));
        sqlite3_reset(st);
        return r;
    }

    std::optional<ResultadoLectura> lecturaCruda(const QSqlQuery &q,
                                                 const QList<QVariant> &valores) const override
    {
        // The cells carry a real as the default precision policy reads it.
        if (!q.isForwardOnly() || q.numericalPrecisionPolicy() != QSql::LowPrecisionDouble)
            return std::nullopt;
        sqlite3_stmt *st = compiladaParaCrudo(q, valores);
        if (!st || !sqlite3_stmt_readonly(st) || sqlite3_column_count(st) == 0)
            return std::nullopt;
        ResultadoLectura r;
        int rc = enlazarCrudo(st, valores);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            r.error = errorCrudo(st, rc);
            return r;
        }
        r.ok = true;
        r.lectura = std::make_unique<LecturaSQLite>(st, rc == SQLITE_ROW);
        return r;
    }

    // SQLite integers are 64-bit; an expression's integer reads as the classic Integer.
    int tipoEnteroLargo() const override { return adInteger; }

    QString catalogo(const DatosConexion &) const override { return QStringLiteral("main"); }

    std::vector<TablaEsquema> tablas(const QString &tabla, ErrorsCollection *errores) override
    {
        QSqlQuery q = consultaTablas(QStringLiteral("name, type"), tabla, errores);
        std::vector<TablaEsquema> r;
        while (q.next())
            r.push_back({QString(), q.value(0).toString(), q.value(1).toString() == u"view"});
        return r;
    }

    std::vector<ColumnaEsquema> columnas(const QString &tabla, ErrorsCollection *errores) override
    {
        QStringList nombres;
        {
            QSqlQuery q = consultaTablas(QStringLiteral("name"), tabla, errores);
            while (q.next())
                nombres << q.value(0).toString();
        }
        std::vector<ColumnaEsquema> r;
        for (const QString &t : nombres) {
            QSqlQuery c(db());
            c.prepare(QStringLiteral("SELECT cid, name, type, \"notnull\", pk FROM pragma_table_info(?)"));
            c.addBindValue(t);
            if (!c.exec())
                lanzarError(errores, traducir(c.lastError(), false));
            while (c.next())
                r.push_back({QString(), t, c.value(1).toString(), c.value(0).toInt() + 1, c.value(4).toInt(),
                             c.value(2).toString(), c.value(3).toInt() == 0});
        }
        return r;
    }

    QStringList columnasClave(const QString &tabla) override
    {
        QStringList claves;
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
        q.addBindValue(tabla);
        if (q.exec())
            while (q.next())
                claves << q.value(0).toString();
        return claves;
    }

private:
    class LectorSQLite final : public LectorCrudo {
    public:
        explicit LectorSQLite(sqlite3_stmt *st) : m_st(st) {}
        bool siguiente() override { return sqlite3_step(m_st) == SQLITE_ROW; }
        void celda(int i, CeldaCruda &c) override
        {
            using Clase = CeldaCruda::Clase;
            switch (sqlite3_column_type(m_st, i)) {
            case SQLITE_NULL:
                c.clase = Clase::Nulo;
                break;
            case SQLITE_INTEGER:
                c.clase = Clase::Entero;
                c.entero = sqlite3_column_int64(m_st, i);
                break;
            case SQLITE_FLOAT:
                c.clase = Clase::Real;
                c.real = sqlite3_column_double(m_st, i);
                break;
            case SQLITE_BLOB:
                c.clase = Clase::Bytes;
                c.bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(m_st, i)),
                                     sqlite3_column_bytes(m_st, i));
                break;
            default:
                c.clase = Clase::Texto;
                c.texto = QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(m_st, i)),
                                  sqlite3_column_bytes16(m_st, i) / qsizetype(sizeof(QChar)));
                break;
            }
        }

    private:
        sqlite3_stmt *m_st;
    };

    // The rows of a kept statement run by lecturaCruda, standing before its first row.
    class LecturaSQLite final : public LecturaCruda {
    public:
        LecturaSQLite(sqlite3_stmt *st, bool hayFila)
            : m_st(st), m_filas(st), m_primera(hayFila), m_hay(hayFila)
        {
        }
        ~LecturaSQLite() override { sqlite3_reset(m_st); }
        bool siguiente() override
        {
            if (m_primera) {
                m_primera = false;
                return true;
            }
            return m_hay && (m_hay = m_filas.siguiente());
        }
        void celda(int i, CeldaCruda &c) override { m_filas.celda(i, c); }
        int columnas() const override { return sqlite3_column_count(m_st); }
        // Qt's driver drops the quotes of a column's name.
        QString nombre(int i) const override
        {
            return QString(reinterpret_cast<const QChar *>(sqlite3_column_name16(m_st, i))).remove(u'"');
        }
        QString tipoDeclarado(int i) const override
        {
            const char *dt = sqlite3_column_decltype(m_st, i);
            return dt ? QString::fromUtf8(dt) : QString();
        }
        // What Qt's driver gives a column without a declared type: the type of the value of the
        // first row, an integer as Int; none when there are no rows, or for a null.
        QMetaType tipoExpresion(int i) const override
        {
            if (!m_hay)
                return QMetaType();
            switch (sqlite3_column_type(m_st, i)) {
            case SQLITE_INTEGER:
                return QMetaType(QMetaType::Int);
            case SQLITE_FLOAT:
                return QMetaType(QMetaType::Double);
            case SQLITE_BLOB:
                return QMetaType(QMetaType::QByteArray);
            case SQLITE_TEXT:
                return QMetaType(QMetaType::QString);
            default:
                return QMetaType();
            }
        }
        qint64 recompilaciones() const override
        {
            return sqlite3_stmt_status(m_st, SQLITE_STMTSTATUS_REPREPARE, 0);
        }

    private:
        sqlite3_stmt *m_st;
        LectorSQLite m_filas;
        // Whether the first row, already stepped to, is still to be read; whether rows remain.
        bool m_primera;
        bool m_hay;
    };

    // The real the engine reads from `decimal` (digits.digits) written in a statement.
    std::optional<double> realDelMotor(const QString &decimal) const
    {
        if (const auto it = m_reales.constFind(decimal); it != m_reales.constEnd())
            return *it;
        sqlite3 *s = manejador(db());
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = "SELECT " + decimal.toLatin1();
        if (!s || sqlite3_prepare_v2(s, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return std::nullopt;
        }
        std::optional<double> r;
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_FLOAT)
            r = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        if (r) {
            if (m_reales.size() >= 4096)
                m_reales.clear();
            m_reales.insert(decimal, *r);
        }
        return r;
    }

    static sqlite3 *manejador(const QSqlDatabase &db)
    {
        if (!db.isOpen())
            return nullptr;
        const QVariant h = db.driver()->handle();
        return (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
                   ? *static_cast<sqlite3 *const *>(h.constData())
                   : nullptr;
    }
    // Milliseconds to wait for a lock: a command timeout of 0 means no limit.
    static int esperaBloqueo(int segundos)
    {
        return segundos > 0 && segundos < std::numeric_limits<int>::max() / 1000
                   ? segundos * 1000
                   : std::numeric_limits<int>::max();
    }

    // The tables and views (`campos` of sqlite_master) of one name or all, in name order.
    QSqlQuery consultaTablas(const QString &campos, const QString &tabla, ErrorsCollection *errores)
    {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        q.prepare(
            QStringLiteral("SELECT %1 FROM sqlite_master WHERE type IN ('table','view') AND name NOT "
                           "LIKE 'sqlite!_%' ESCAPE '!' AND (? = '' OR lower(name) = lower(?)) ORDER BY name")
                .arg(campos));
        q.addBindValue(tabla);
        q.addBindValue(tabla);
        if (!q.exec())
            lanzarError(errores, traducir(q.lastError(), false));
        return q;
    }

    // The reals read by the engine from their texts (see realDelMotor).
    mutable QHash<QString, double> m_reales;
    // The compiled pragma of versionEsquema and the connection it was compiled on.
    mutable sqlite3_stmt *m_version = nullptr;
    mutable sqlite3 *m_versionDe = nullptr;
    // The database file as opened (see enlaceCaido); none before the first opening.
    QString m_archivo;
    QByteArray m_archivoLocal;
    dev_t m_dispositivo = 0;
    ino_t m_nodo = 0;
    mutable bool m_archivoPerdido = false;
};

} // namespace

std::unique_ptr<Controlador> controladorSQLite(const QString &nombreQt)
{
    return std::make_unique<ControladorSQLite>(nombreQt);
}

void datosConexionSQLite(DatosConexion &d, const QString &fuenteDatos)
{
    d.motor = SqlDialecto::Motor::SQLite;
    if (d.baseDatos.isEmpty())
        d.baseDatos = fuenteDatos;
    if (!d.baseDatos.isEmpty() && QFileInfo(d.baseDatos).isRelative())
        d.baseDatos = QDir(carpetaBasesLocales()).filePath(d.baseDatos);
}

} // namespace ADODB::interno
