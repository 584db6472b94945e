// The PostgreSQL driver of the data access objects: the server for several workstations.
#include "platform/ado/ado_interno.h"
#include "platform/ado/ado_motor.h"

#include "platform/estado_global.h"
#include "platform/moneda.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <cmath>
#include <exception>
#include <libpq-fe.h>
#include <limits>
#include <optional>
#include <QLocale>
#include <stdexcept>

namespace ADODB::interno {

namespace {

// Queues in the pipeline the commands that travel in front of a statement (BEGIN, a savepoint, a
// lock), each counted in `enviados`; false when one could not be queued.
bool enviarDelante(PGconn *pc, const QStringList &delante, int &enviados)
{
    bool enviado = true;
    for (const QString &c : delante) {
        enviado = enviado && PQsendQueryParams(pc, c.toUtf8().constData(), 0, nullptr, nullptr, nullptr,
                                               nullptr, 0) == 1;
        ++enviados;
    }
    return enviado;
}

// `sql` with its "?" markers (SqlDialecto::marcadores) numbered $1, $2... in order; nullopt when it
// does not hold exactly `valores` of them, or cannot be read.
std::optional<QString> numerarMarcadores(const QString &sql, qsizetype valores)
{
    std::vector<qsizetype> marcas;
    try {
        marcas = SqlDialecto::marcadores(sql);
    } catch (const std::invalid_argument &) {
        return std::nullopt;
    }
    if (qsizetype(marcas.size()) != valores)
        return std::nullopt;
    QString r;
    r.reserve(sql.size() + 3 * valores);
    qsizetype desde = 0;
    for (size_t i = 0; i < marcas.size(); ++i) {
        r += QStringView(sql).mid(desde, marcas[i] - desde);
        r += u'$' + QString::number(i + 1);
        desde = marcas[i] + 1;
    }
    r += QStringView(sql).mid(desde);
    return r;
}

// Told once per start: a link to a server on another machine that is not encrypted.
KD_GLOBAL(bool, g_avisoSinCifrar, false);

void avisarSiSinCifrar(const QSqlDatabase &db, const DatosConexion &d)
{
    if (g_avisoSinCifrar || servidorLocal(d.servidor))
        return;
    const QVariant h = db.driver()->handle();
    if (qstrcmp(h.typeName(), "PGconn*") != 0)
        return;
    PGconn *conexion = *static_cast<PGconn *const *>(h.constData());
    if (!conexion || PQsslInUse(conexion))
        return;
    g_avisoSinCifrar = true;
    Dialogos::MsgBox(
        QStringLiteral(
            "La conexión con el servidor PostgreSQL %1 no está cifrada: la clave y los datos viajan "
            "en claro por la red. Configure el servidor con TLS y agregue a la cadena de conexión "
            "\"SslMode=verify-full;SslRootCert=<archivo de la autoridad>;\" (vea docs/postgresql.md en el "
            "manual).")
            .arg(d.servidor),
        vbExclamation, QStringLiteral("Conexión sin cifrar"));
}

class ControladorPostgres;

// The rows of a statement run with its values as parameters, read from the server's result as
// Qt's driver reads a result (numbers of type numeric as their exact text).
class FilasPostgres final : public Controlador::FilasEnlazadas {
public:
    FilasPostgres(const ControladorPostgres &motor, PGresult *res) : m_motor(motor), m_res(res) {}
    ~FilasPostgres() override { PQclear(m_res); }
    FilasPostgres(const FilasPostgres &) = delete;
    FilasPostgres &operator=(const FilasPostgres &) = delete;

    QSqlRecord registro() const override
    {
        QSqlRecord r;
        for (int i = 0; i < PQnfields(m_res); ++i)
            r.append(QSqlField(QString::fromUtf8(PQfname(m_res, i)), QMetaType(tipoQt(PQftype(m_res, i)))));
        return r;
    }
    std::vector<QString> tiposDeclarados() const override;
    std::vector<QString> nombresMostrados() const override;
    int filas() const override { return PQntuples(m_res); }

    QVariant valor(int fila, int columna) const override
    {
        const Oid oid = PQftype(m_res, columna);
        const int tipo = tipoQt(oid);
        if (PQgetisnull(m_res, fila, columna))
            return QVariant(QMetaType(tipo));
        const char *v = PQgetvalue(m_res, fila, columna);
        const int largo = PQgetlength(m_res, fila, columna);
        switch (tipo) {
        case QMetaType::Bool:
            return QVariant(v[0] == 't');
        case QMetaType::Int:
            return QVariant(QByteArray::fromRawData(v, largo).toInt());
        case QMetaType::LongLong:
            return QVariant(QByteArray::fromRawData(v, largo).toLongLong());
        case QMetaType::Double: {
            if (oid == 1700) // numeric: its exact text
                return QVariant(QString::fromLatin1(v, largo));
            const QByteArray t = QByteArray::fromRawData(v, largo);
            if (t == "NaN")
                return QVariant(std::numeric_limits<double>::quiet_NaN());
            if (t == "Infinity" || t == "-Infinity")
                return QVariant(t.front() == '-' ? -std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::infinity());
            return QVariant(t.toDouble());
        }
        case QMetaType::QDate:
            return QVariant(QDate::fromString(QString::fromLatin1(v, largo), Qt::ISODate));
        case QMetaType::QTime:
            return QVariant(QTime::fromString(QString::fromLatin1(v, largo).left(12), Qt::ISODateWithMs));
        case QMetaType::QDateTime: {
            // "2024-03-01 10:20:30[.123456][+03[:30]]": the date and time, and the zone where the
            // type carries one (the instant, then given in local time).
            QString t = QString::fromLatin1(v, largo);
            if (oid == 1114 && !t.endsWith(u"BC")) // without a zone, as the program stores its dates
                if (auto f = leerFechaIso(t))
                    return QVariant(*f);
            if (t.size() > 10 && t[10] == u' ')
                t[10] = u'T';
            const qsizetype signo = t.size() > 19 ? qMax(t.lastIndexOf(u'+'), t.lastIndexOf(u'-')) : -1;
            QString zona;
            if (signo > 18) {
                zona = t.mid(signo);
                t.truncate(signo);
                if (zona.size() == 3)
                    zona += QStringLiteral(":00");
            }
            if (const qsizetype punto = t.indexOf(u'.'); punto > 0 && t.size() > punto + 4)
                t.truncate(punto + 4);
            if (oid == 1184 && !zona.isEmpty())
                return QVariant(QDateTime::fromString(t + zona, Qt::ISODateWithMs).toLocalTime());
            return QVariant(QDateTime::fromString(t, Qt::ISODateWithMs));
        }
        case QMetaType::QByteArray: {
            size_t n = 0;
            unsigned char *b = PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &n);
            QByteArray r(reinterpret_cast<const char *>(b), qsizetype(n));
            PQfreemem(b);
            return QVariant(r);
        }
        default:
            return QVariant(QString::fromUtf8(v, largo));
        }
    }

    // The usual cells of a list without a QVariant between: texts, dates without a zone, whole
    // numbers and decimals, each as convertir() makes it of what valor() gives.
    std::optional<Valor> valorDirecto(int fila, int columna, Recordset::Campo::Conversion conv) const override
    {
        if (PQgetisnull(m_res, fila, columna))
            return Valor::Null();
        const Oid oid = PQftype(m_res, columna);
        const int tipo = tipoQt(oid);
        const char *v = PQgetvalue(m_res, fila, columna);
        const int largo = PQgetlength(m_res, fila, columna);
        switch (tipo) {
        case QMetaType::QString:
            if (conv == Conv::Texto || conv == Conv::Ninguna)
                return Valor(QString::fromUtf8(v, largo));
            return std::nullopt;
        case QMetaType::QDateTime:
            if (oid == 1114 && conv == Conv::Fecha)
                if (auto f = leerFechaIso(QString::fromLatin1(v, largo));
                    f && (largo < 2 || v[largo - 1] != 'C'))
                    return Valor(*f);
            return std::nullopt;
        case QMetaType::Int:
        case QMetaType::LongLong: {
            bool ok = false;
            const qlonglong n = QByteArray::fromRawData(v, largo).toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            if (conv == Conv::Entero16)
                return Valor(std::int16_t(int(n)));
            if (conv == Conv::Entero32)
                return Valor(int(n));
            if (conv == Conv::Entero64)
                return Valor(std::int64_t(n));
            return std::nullopt;
        }
        case QMetaType::Double:
            if (oid == 1700 && conv == Conv::Moneda)
                return Valor(Moneda::desdeInvariante(QString::fromLatin1(v, largo)));
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

private:
    // The Qt type of the values of a column of the server's type `oid`, as Qt's driver reads it.
    static int tipoQt(Oid oid)
    {
        switch (oid) {
        case 16: // boolean
            return QMetaType::Bool;
        case 20: // bigint
            return QMetaType::LongLong;
        case 21: // smallint
        case 23: // integer
        case 26: // oid
        case 24: // regproc
        case 28: // xid
        case 29: // cid
            return QMetaType::Int;
        case 700:  // real
        case 701:  // double precision
        case 1700: // numeric
            return QMetaType::Double;
        case 1082: // date
            return QMetaType::QDate;
        case 1083: // time
        case 1266: // time with time zone
            return QMetaType::QTime;
        case 1114: // timestamp
        case 1184: // timestamp with time zone
            return QMetaType::QDateTime;
        case 17: // bytea
            return QMetaType::QByteArray;
        default:
            return QMetaType::QString;
        }
    }

    const ControladorPostgres &m_motor;
    PGresult *m_res;
};

class ControladorPostgres final : public Controlador {
public:
    explicit ControladorPostgres(const QString &nombre)
        : Controlador(SqlDialecto::Motor::PostgreSQL, QStringLiteral("Proveedor PostgreSQL"), nombre)
    {
    }

    void abrir(const DatosConexion &d, int timeout, int timeoutComando, ErrorsCollection *errores) override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombreQt());
        db.setHostName(d.servidor);
        db.setPort(d.puerto);
        db.setDatabaseName(d.baseDatos);
        db.setUserName(d.usuario);
        db.setPassword(d.clave);
        // The session starts with standard strings (a backslash an ordinary character), whatever the
        // server's, the database's or the login's defaults say: the driver reads the mode once, when
        // it connects, to decide how it writes texts, and a SET after that would come too late.
        QString opciones = QStringLiteral("connect_timeout=%1;options='-c standard_conforming_strings=on'")
                               .arg(qMax(1, timeout));
        // TLS as the installation's connection settings say (libpq's sslmode and sslrootcert).
        if (const QString tls = opcionesTlsPostgres(d); !tls.isEmpty())
            opciones += u';' + tls;
        db.setConnectOptions(opciones);
        // A failure leaves the Qt connection registered: the connection removes it once every
        // handle on it is gone.
        if (!db.open())
            lanzarError(errores, errorAlConectar(d, db.lastError().text()));
        avisarSiSinCifrar(db, d);
        try {
            QSqlQuery q(db);
            auto correr = [&](const QString &sql) {
                if (!q.exec(sql))
                    lanzarError(errores, traducir(q.lastError(), false));
            };
            // Literals are written with apostrophes doubled and nothing else escaped: a backslash
            // must stay an ordinary character whatever the server's or the login's defaults say,
            // and texts travel as UTF-8.
            correr(QStringLiteral("SET standard_conforming_strings = on"));
            correr(QStringLiteral("SET client_encoding = 'UTF8'"));
            correr(QStringLiteral("SET client_min_messages = warning"));
            correr(QStringLiteral("SET datestyle = ISO, DMY"));
            const QString esquemaCitext = prepararBase(db, errores, d);
            if (!d.esquema.isEmpty()) {
                if (!QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"))
                         .match(d.esquema)
                         .hasMatch())
                    lanzar(errores, Errores::Inespecificado,
                           QStringLiteral("El nombre de esquema \"%1\" no es válido.").arg(d.esquema),
                           FuenteConexion);
                // Two programs that open a new company at once would both create its schema.
                bajoBloqueoDePreparacion(db, errores, [&] {
                    correr(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(d.esquema));
                });
            }
            correr(QStringLiteral("SET search_path TO %1")
                       .arg(SqlDialecto::searchPathPostgres(d.esquema, esquemaCitext)));
            if (timeoutComando > 0)
                correr(textoTiempos(timeoutComando));
        } catch (...) {
            db.close();
            throw;
        }
    }

    void fijarTimeoutComando(int segundos) override
    {
        QSqlQuery q(db());
        q.exec(textoTiempos(qMax(0, segundos)));
    }

    // The command timeout: the statement's, and a little less for the wait for a lock, so that a
    // statement that timed out waiting for one (another workstation holds the key) reports that as
    // its cause ("lock timeout", 55P03) rather than a timeout of the statement. 0: no limit.
    static QString textoTiempos(int segundos)
    {
        const qint64 ms = qint64(segundos) * 1000;
        return QStringLiteral("SET statement_timeout = %1; SET lock_timeout = %2")
            .arg(ms)
            .arg(ms > 0 ? qMax<qint64>(1, ms - qMin<qint64>(200, ms / 10)) : 0);
    }

    // PostgreSQL reports by SQLSTATE code.
    Error traducir(const QSqlError &qe, bool caido) const override
    {
        const QString texto = textoDelMotor(qe);
        const QString c = qe.nativeErrorCode();
        auto error = [&](const ErrorClasico &cl) { return errorDelMotor(fuente(), texto, cl, c); };
        if (caido || c.startsWith(u"08") || c.startsWith(u"57P"))
            return error(Clasicos::RedPerdida);
        if (c == u"42P01")
            return error(Clasicos::ObjetoInvalido);
        if (c == u"42703")
            return error(Clasicos::ColumnaInvalida);
        if (c == u"42601")
            return error(Clasicos::Sintaxis);
        if (c.startsWith(u"42"))
            return error(Clasicos::EnComando);
        if (c == u"23505")
            return error(Clasicos::ClaveDuplicada);
        if (c == u"23503")
            return error(Clasicos::ClaveForanea);
        if (c == u"23502")
            return error(Clasicos::Nulo);
        if (c == u"22001" ||
            (c == u"23514" && texto.contains(QLatin1String(SqlDialecto::prefijoRestriccionLargo))))
            return error(Clasicos::Truncado);
        if (c == u"23514")
            return error(Clasicos::Check);
        if (c == u"22012")
            return error(
                {Errores::Inespecificado, Errores::NativoDivisionPorCero, u"Error de división entre cero."});
        if (c == u"55P03")
            return error({Errores::Inespecificado, 1222, u"Se superó el tiempo de espera del bloqueo."});
        if (c == u"40P01")
            return error({Errores::Inespecificado, Errores::NativoBloqueoMutuo,
                          u"La transacción quedó en un interbloqueo."});
        if (c == u"40001")
            return error({Errores::Inespecificado, Errores::NativoSerializacion,
                          u"La transacción chocó con otra que se grababa a la vez."});
        return error({Errores::Inespecificado, 0, nullptr});
    }

    // The driver closes the connection after a fatal error of the server; an idle link that the
    // server dropped is found by reading what it sent meanwhile (its farewell, or the end of the
    // stream), which costs no round trip.
    bool enlaceCaido() const override
    {
        const QSqlDatabase base = db();
        if (!base.isOpen())
            return true;
        const QVariant h = base.driver()->handle();
        if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
            return false;
        PGconn *pc = *static_cast<PGconn *const *>(h.constData());
        if (pc == nullptr || PQstatus(pc) == CONNECTION_BAD)
            return true;
        switch (PQtransactionStatus(pc)) {
        case PQTRANS_UNKNOWN:
            return true;
        case PQTRANS_ACTIVE:
            return false; // a command under way: nothing to read here
        default:
            // The first read may take the farewell, the second meets the end of the stream.
            for (int lectura = 0; lectura < 2; ++lectura)
                if (PQconsumeInput(pc) == 0 || PQstatus(pc) == CONNECTION_BAD)
                    return true;
            return false;
        }
    }

    // A forward-only query streams its rows and would be cut short by the catalog look-ups of the
    // column types on the same connection: the result comes in one piece.
    bool lecturaSoloAvance() const override { return false; }
    // Numeric values come as exact text (money, decimals).
    void prepararConsulta(QSqlQuery &q) const override { q.setNumericalPrecisionPolicy(QSql::HighPrecision); }
    // The server compiles the statement: statements with values are kept there (see preparaEnServidor).
    bool guardaPreparadas() const override { return false; }
    // A failed statement aborts the whole transaction.
    bool sentenciaBajoPuntoGuardado() const override { return true; }

    // A statement with bound values is kept compiled by the session: PREPARE once, then EXECUTE in
    // the same text as the commands in front of it (one round trip instead of Qt's PREPARE, EXECUTE
    // and DEALLOCATE of each run).
    bool preparaEnServidor() const override { return true; }

    bool marcasCuadran(const QString &sql, qsizetype valores) const override
    {
        return numerarMarcadores(sql, valores).has_value();
    }

    // The literal of a text, read as the same text whatever the session's mode of strings: with
    // apostrophes doubled, and a text with backslashes in the escape form (E'...', backslashes
    // doubled), which no setting changes. The driver's own quoting follows the mode it read when it
    // connected, which may be stale.
    static QString literalTexto(const QString &t)
    {
        const qsizetype apostrofes = t.count(u'\'');
        QString l;
        if (t.contains(u'\\')) {
            l.reserve(t.size() * 2 + 3);
            l += QStringLiteral("E'");
            for (const QChar c : t) {
                if (c == u'\\' || c == u'\'')
                    l += c;
                l += c;
            }
        } else {
            l.reserve(t.size() + apostrofes + 2);
            l += u'\'';
            l += apostrofes == 0 ? t : QString(t).replace(u'\'', QStringLiteral("''"));
        }
        l += u'\'';
        return l;
    }

    // A value as a parameter of the extended protocol: its text (bytes in binary form), and the type
    // its literal had where the server cannot take it from the statement (numbers, booleans, dates and
    // times with their zone, bytes); texts and nulls leave the type to the server.
    struct Parametro {
        QByteArray valor;
        Oid tipo = 0;
        bool nulo = false;
        bool binario = false;
    };
    QString firmaEnlazada(const QList<QVariant> &valores, const QStringList *literales) const override
    {
        QString f;
        f += u'\x1f';
        if (literales) {
            for (const QString &l : *literales) {
                Parametro p;
                if (!deLiteral(l, p))
                    return {};
                f += QString::number(p.tipo) + u',';
            }
            return f;
        }
        f.reserve(valores.size() * 3 + 1);
        for (const QVariant &v : valores) {
            Parametro p;
            switch (v.metaType().id()) {
            case QMetaType::QString:
                if (static_cast<const QString *>(v.constData())->contains(QChar(u'\0')))
                    return {}; // the server takes no NUL in a text
                break;
            case QMetaType::QByteArray:
                p.tipo = 17;
                break;
            default:
                if (!comoParametro(v, p))
                    return {};
            }
            f += QString::number(v.isNull() ? 0 : p.tipo) + u',';
        }
        return f;
    }

    // A value written in a statement (a quoted text, digits or digits.digits) as the parameter that
    // stands for it: its text, the type of a text or a whole number left to the server, which reads
    // it as the type the statement gives the marker; a number with decimals goes as the numeric
    // value its literal is, so that the server converts it as it converts the literal (3.6 into an
    // integer column is 4).
    static bool deLiteral(const QString &l, Parametro &p)
    {
        if (l.size() >= 2 && l.front() == u'\'' && l.back() == u'\'') {
            QString t = l.mid(1, l.size() - 2);
            if (t.contains(QChar(u'\0')))
                return false;
            t.replace(QStringLiteral("''"), QStringLiteral("'"));
            p.valor = t.toUtf8();
            return true;
        }
        if (l.isEmpty())
            return false;
        int puntos = 0;
        for (const QChar c : l) {
            if (c == u'.')
                ++puntos;
            else if (c < u'0' || c > u'9')
                return false;
        }
        if (puntos > 1)
            return false;
        p.valor = l.toLatin1();
        p.tipo = puntos ? 1700 : 0;
        return true;
    }

    static bool comoParametro(const QVariant &v, Parametro &p)
    {
        if (v.isNull()) {
            p.nulo = true;
            return true;
        }
        switch (v.metaType().id()) {
        case QMetaType::QString: {
            const QString &t = *static_cast<const QString *>(v.constData());
            if (t.contains(QChar(u'\0')))
                return false; // the server takes no NUL in a text
            p.valor = t.toUtf8();
            return true;
        }
        case QMetaType::Bool:
            p.valor = v.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
            p.tipo = 16; // boolean
            return true;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            p.valor = QByteArray::number(v.toInt());
            p.tipo = 23; // integer
            return true;
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong: {
            const qlonglong n = v.toLongLong();
            p.valor = QByteArray::number(n);
            p.tipo = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max() ? 23 : 20;
            return true;
        }
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            p.valor = QByteArray::number(v.toULongLong());
            p.tipo = 1700; // numeric: it may not fit a bigint
            return true;
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            p.valor = std::isnan(d) ? QByteArrayLiteral("NaN")
                      : std::isinf(d)
                          ? (d > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity"))
                          : QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
            p.tipo = 1700; // numeric, as a written number
            return true;
        }
        case QMetaType::QDateTime: {
            const QDateTime f = v.toDateTime();
            if (!f.isValid()) {
                p.nulo = true;
                return true;
            }
            // The instant in UTC, with its zone: the session's zone turns it into the column's value.
            p.valor = QLocale::c().toString(f.toUTC(), u"yyyy-MM-ddThh:mm:ss.zzz").toLatin1() + 'Z';
            p.tipo = 1184; // timestamp with time zone
            return true;
        }
        case QMetaType::QDate: {
            const QDate f = v.toDate();
            p.nulo = !f.isValid();
            p.valor = f.toString(Qt::ISODate).toLatin1();
            return true;
        }
        case QMetaType::QTime: {
            const QTime h = v.toTime();
            p.nulo = !h.isValid();
            p.valor = h.toString(Qt::ISODateWithMs).toLatin1();
            return true;
        }
        case QMetaType::QByteArray:
            p.valor = *static_cast<const QByteArray *>(v.constData());
            p.tipo = 17; // bytea
            p.binario = true;
            return true;
        default:
            // An amount as its exact number, its type taken from the statement as a text's is.
            if (v.metaType() == QMetaType::fromType<Moneda>()) {
                p.valor = v.value<Moneda>().textoInvariante().toLatin1();
                return true;
            }
            return false;
        }
    }

    std::optional<Enlazada> ejecutarEnlazada(const QStringList &delante, const QString &nombre,
                                             const QString &sql, bool compilar,
                                             const QList<QVariant> &valores, const QStringList *literales,
                                             const ReceptorFilas *receptor,
                                             const DescriptorFilas *describir) const override
    {
        const QSqlDatabase base = db();
        if (!base.isOpen())
            return std::nullopt;
        const QVariant h = base.driver()->handle();
        if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
            return std::nullopt;
        PGconn *pc = *static_cast<PGconn *const *>(h.constData());
        if (pc == nullptr || PQstatus(pc) != CONNECTION_OK)
            return std::nullopt;
        const qsizetype cuantos = literales ? literales->size() : valores.size();
        std::vector<Parametro> ps(static_cast<size_t>(cuantos));
        for (qsizetype i = 0; i < cuantos; ++i)
            if (!(literales ? deLiteral((*literales)[i], ps[size_t(i)])
                            : comoParametro(valores[i], ps[size_t(i)])))
                return std::nullopt;
        QByteArray numerado;
        if (compilar) {
            const std::optional<QString> n = numerarMarcadores(sql, cuantos);
            if (!n)
                return std::nullopt;
            numerado = n->toUtf8();
        }
        const QByteArray nombreC = nombre.toUtf8();
        if (compilar && describir)
            return compilarDescribirYEjecutar(pc, delante, nombre, nombreC, numerado, sql, ps, valores,
                                              literales, receptor, *describir);
        // The connection must be idle (no result of another query pending) to take a pipeline.
        if (PQenterPipelineMode(pc) != 1)
            return std::nullopt;
        std::vector<const char *> textos(ps.size());
        std::vector<int> largos(ps.size());
        std::vector<int> formatos(ps.size());
        std::vector<Oid> tipos(ps.size());
        for (size_t i = 0; i < ps.size(); ++i) {
            textos[i] = ps[i].nulo ? nullptr : ps[i].valor.constData();
            largos[i] = int(ps[i].valor.size());
            formatos[i] = ps[i].binario ? 1 : 0;
            tipos[i] = ps[i].tipo;
        }
        int enviados = 0;
        bool enviado = enviarDelante(pc, delante, enviados);
        if (compilar) {
            enviado = enviado && PQsendPrepare(pc, nombreC.constData(), numerado.constData(), int(ps.size()),
                                               tipos.data()) == 1;
            ++enviados;
        }
        enviado = enviado && PQsendQueryPrepared(pc, nombreC.constData(), int(ps.size()), textos.data(),
                                                 largos.data(), formatos.data(), 0) == 1;
        ++enviados;
        enviado = enviado && PQpipelineSync(pc) == 1;
        Enlazada r;
        bool fallo = !enviado;
        if (!enviado)
            r.falla = errorLibpq(pc, nullptr);
        // What the receiver threw: the rest of the rows are read and dropped, the pipeline ended,
        // and then it goes on.
        std::exception_ptr excepcion;
        // A block of rows to the receiver, which the block's result goes with.
        auto entregar = [&](PGresult *res) {
            const FilasPostgres bloque(*this, res);
            if (excepcion)
                return;
            try {
                (*receptor)(bloque);
            } catch (...) {
                excepcion = std::current_exception();
            }
        };
        // Each command's result, then the end of the pipeline; the ones after a failure were skipped.
        for (int i = 0; enviado && i < enviados; ++i) {
            const bool ultimo = i == enviados - 1;
            // The statement's rows one by one as they arrive, when the receiver takes them: each
            // comes in a result of its own, and the statement's result comes after the last.
            const bool porFila = ultimo && receptor && !fallo && PQsetSingleRowMode(pc) == 1;
            PGresult *res = PQgetResult(pc);
            while (porFila && res && PQresultStatus(res) == PGRES_SINGLE_TUPLE) {
                entregar(res);
                res = PQgetResult(pc);
            }
            if (res == nullptr) {
                fallo = true;
                r.falla = errorLibpq(pc, nullptr);
                break;
            }
            const ExecStatusType e = PQresultStatus(res);
            if (!fallo && (e == PGRES_COMMAND_OK || e == PGRES_TUPLES_OK)) {
                ++r.hechos;
                if (ultimo) {
                    const char *n = PQcmdTuples(res);
                    r.afectados = n && *n ? atoi(n) : -1;
                    if (e == PGRES_TUPLES_OK && receptor) {
                        r.recibidas = true;
                        entregar(res); // the rows not sent one by one, or none
                        res = nullptr;
                    } else if (e == PGRES_TUPLES_OK) {
                        r.filas = std::make_unique<FilasPostgres>(*this, res);
                        res = nullptr; // the rows keep it
                    }
                }
            } else if (!fallo) {
                fallo = true;
                r.falla = errorLibpq(pc, res);
            }
            PQclear(res);
            while (PGresult *resto = PQgetResult(pc)) // the end of this command's results
                PQclear(resto);
        }
        terminarPipeline(pc, enviado);
        if (excepcion)
            std::rethrow_exception(excepcion);
        r.ok = !fallo && r.hechos == enviados;
        return r;
    }

    // Reads up to the end of the pipeline (a lost link gives none) and leaves pipeline mode.
    static void terminarPipeline(PGconn *pc, bool enviado)
    {
        for (int vueltas = 0; enviado && vueltas < 1000; ++vueltas) {
            PGresult *res = PQgetResult(pc);
            if (res == nullptr) {
                if (PQstatus(pc) == CONNECTION_BAD)
                    break;
                continue;
            }
            const bool fin = PQresultStatus(res) == PGRES_PIPELINE_SYNC;
            PQclear(res);
            if (fin)
                break;
        }
        PQexitPipelineMode(pc);
    }

    // ejecutarEnlazada with `describir` for a statement compiled now: the commands in front, the
    // compiling and the description in one round trip; then the run.
    std::optional<Enlazada>
    compilarDescribirYEjecutar(PGconn *pc, const QStringList &delante, const QString &nombre,
                               const QByteArray &nombreC, const QByteArray &numerado, const QString &sql,
                               const std::vector<Parametro> &ps, const QList<QVariant> &valores,
                               const QStringList *literales, const ReceptorFilas *receptor,
                               const DescriptorFilas &describir) const
    {
        if (PQenterPipelineMode(pc) != 1)
            return std::nullopt;
        std::vector<Oid> tipos(ps.size());
        for (size_t i = 0; i < ps.size(); ++i)
            tipos[i] = ps[i].tipo;
        int enviados = 0;
        bool enviado = enviarDelante(pc, delante, enviados);
        enviado = enviado && PQsendPrepare(pc, nombreC.constData(), numerado.constData(), int(ps.size()),
                                           tipos.data()) == 1;
        ++enviados;
        enviado = enviado && PQsendDescribePrepared(pc, nombreC.constData()) == 1;
        enviado = enviado && PQpipelineSync(pc) == 1;
        Enlazada r;
        bool fallo = !enviado;
        if (!enviado)
            r.falla = errorLibpq(pc, nullptr);
        PGresult *descripcion = nullptr;
        // Each command's result and the description's; the ones after a failure were skipped.
        for (int i = 0; enviado && i <= enviados; ++i) {
            PGresult *res = PQgetResult(pc);
            if (res == nullptr) {
                fallo = true;
                r.falla = errorLibpq(pc, nullptr);
                break;
            }
            const ExecStatusType e = PQresultStatus(res);
            // A command in front may give rows (a lock taken by a SELECT), dropped.
            if (!fallo && (e == PGRES_COMMAND_OK || (e == PGRES_TUPLES_OK && i < enviados))) {
                if (i < enviados)
                    ++r.hechos;
                else
                    std::swap(descripcion, res);
            } else if (!fallo) {
                fallo = true;
                r.falla = errorLibpq(pc, res);
            }
            PQclear(res);
            while (PGresult *resto = PQgetResult(pc))
                PQclear(resto);
        }
        terminarPipeline(pc, enviado);
        if (fallo || descripcion == nullptr) {
            PQclear(descripcion);
            if (!fallo)
                r.falla = errorLibpq(pc, nullptr);
            return r;
        }
        bool porFilas = false;
        {
            const FilasPostgres columnas(*this, descripcion); // frees the description
            porFilas = PQnfields(descripcion) > 0 && describir(columnas);
        }
        std::optional<Enlazada> corrida = ejecutarEnlazada({}, nombre, sql, false, valores, literales,
                                                           porFilas ? receptor : nullptr, nullptr);
        if (!corrida) {
            // What ran in front stands: the run's failure is the statement's.
            r.falla = QSqlError(QStringLiteral("Unable to send the statement"),
                                QStringLiteral("La sentencia no se pudo enviar al servidor."),
                                QSqlError::ConnectionError);
            return r;
        }
        corrida->hechos += r.hechos;
        return corrida;
    }

    // A failure told by libpq, as the driver tells it: the server's SQLSTATE and message.
    static QSqlError errorLibpq(PGconn *pc, const PGresult *res)
    {
        QString codigo;
        QString mensaje;
        if (res) {
            codigo = QString::fromLatin1(PQresultErrorField(res, PG_DIAG_SQLSTATE));
            mensaje = QString::fromUtf8(PQresultErrorMessage(res));
        }
        if (mensaje.isEmpty())
            mensaje = QString::fromUtf8(PQerrorMessage(pc));
        return QSqlError(QStringLiteral("Unable to create query"), mensaje.trimmed(),
                         QSqlError::StatementError, codigo);
    }

    QString textoLiberacion(const QString &nombre) const override
    {
        return QStringLiteral("DEALLOCATE %1").arg(nombre);
    }

    // "cached plan must not change result type" (SQLSTATE 0A000) after a table's columns changed.
    bool compilacionVencida(const QSqlError &qe) const override
    {
        return qe.nativeErrorCode() == u"0A000" && textoDelMotor(qe).contains(u"cached plan must not change");
    }

    QVariant fechaParaEnlazar(const QDateTime &f) const override { return QVariant(f); }

    QString inicioTransaccion() const override { return QStringLiteral("BEGIN"); }
    bool inicioConLaSiguiente() const override { return true; }

    // A transaction-level advisory lock: the server frees it at commit or rollback. The key is the
    // company's (its schema's); the two-number form keeps keys apart from the preparation lock.
    // This form travels in front of the next text, in its round trip, also where that text goes as
    // a plain command (a statement without values), which carries no parameters: the key, a name the
    // program gives, goes as a literal.
    QString textoBloqueo(const QString &clave, bool compartido) const override
    {
        return QStringLiteral("SELECT %1(712002, hashtext(current_schema() || ':' || %2::text))")
            .arg(compartido ? QStringLiteral("pg_advisory_xact_lock_shared")
                            : QStringLiteral("pg_advisory_xact_lock"),
                 literalTexto(clave));
    }

    // Taken now: the key as a parameter.
    void bloquearClave(const QString &clave, ErrorsCollection *errores) override
    {
        consultaConValores("SELECT pg_advisory_xact_lock(712002, hashtext(current_schema() || ':' || "
                           "$1::text))",
                           {clave}, errores);
    }

    // The name of the column's type or domain as the table declares it; for an expression, the name
    // of its type. Both are looked up in the catalog once per connection.
    std::vector<QString> tiposDeclarados(const QSqlQuery &q, int columnas) override
    {
        const QVariant h = q.result()->handle();
        if (!h.isValid() ||
            (qstrcmp(h.typeName(), "PGresult*") != 0 && qstrcmp(h.typeName(), "pg_result*") != 0))
            return std::vector<QString>(static_cast<size_t>(columnas));
        return tiposDe(*static_cast<PGresult *const *>(h.constData()), columnas);
    }

    std::vector<QString> tiposDe(const PGresult *pr, int columnas) const
    {
        std::vector<QString> tipos(static_cast<size_t>(columnas));
        for (int i = 0; i < columnas; ++i) {
            QString &declarado = tipos[size_t(i)];
            const Oid tabla = PQftable(pr, i);
            if (tabla != InvalidOid)
                declarado = tipoColumna(tabla, PQftablecol(pr, i));
            if (declarado.isEmpty())
                declarado = nombreTipo(PQftype(pr, i));
        }
        return tipos;
    }

    std::vector<QString> nombresMostrados(const QSqlQuery &q, int columnas) override
    {
        const QVariant h = q.result()->handle();
        if (!h.isValid() ||
            (qstrcmp(h.typeName(), "PGresult*") != 0 && qstrcmp(h.typeName(), "pg_result*") != 0))
            return {};
        return nombresDe(*static_cast<PGresult *const *>(h.constData()), columnas);
    }

    // A column of a table or view under its own name (not an alias) takes the schema's spelling of
    // it; any other keeps the server's name (empty here).
    std::vector<QString> nombresDe(const PGresult *pr, int columnas) const
    {
        std::vector<QString> nombres(static_cast<size_t>(columnas));
        for (int i = 0; i < columnas; ++i) {
            const Oid tabla = PQftable(pr, i);
            if (tabla == InvalidOid)
                continue;
            const Columna c = columna(tabla, PQftablecol(pr, i));
            const QString servidor = QString::fromUtf8(PQfname(pr, i));
            if (c.nombre.isEmpty() || servidor != c.nombre)
                continue;
            nombres[size_t(i)] = ortografiaColumna(nombreTabla(tabla), c.nombre);
        }
        return nombres;
    }

    int tipoEnteroLargo() const override { return adBigInt; }

    QString catalogo(const DatosConexion &d) const override { return d.baseDatos; }

    std::vector<TablaEsquema> tablas(const QString &tabla, ErrorsCollection *errores) override
    {
        std::vector<TablaEsquema> r;
        const auto filas = consultaConValores(
            "SELECT n.nspname, c.relname, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = "
            "c.relnamespace WHERE c.relkind IN ('r','v','m','p') AND n.nspname = ANY "
            "(current_schemas(false)) "
            "AND n.nspname NOT IN ('kd', 'pg_catalog') AND ($1 = '' OR lower(c.relname) = lower($1)) ORDER "
            "BY c.relname",
            {tabla}, errores);
        for (const QStringList &f : filas)
            r.push_back({f[0], f[1], f[2] == u"v" || f[2] == u"m"});
        return r;
    }

    std::vector<ColumnaEsquema> columnas(const QString &tabla, ErrorsCollection *errores) override
    {
        std::vector<ColumnaEsquema> r;
        const auto filas = consultaConValores(
            "SELECT n.nspname, c.relname, a.attname, a.attnum, t.typname, NOT a.attnotnull, "
            // indkey counts from 0: its position from 1, as the key's column order.
            "COALESCE((SELECT array_position(i.indkey::int2[], a.attnum) - array_lower(i.indkey::int2[], 1) "
            "+ 1 FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary), 0) "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = "
            "c.relnamespace JOIN pg_type t ON t.oid = a.atttypid "
            "WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r','v','m','p') "
            "AND n.nspname = ANY (current_schemas(false)) AND n.nspname NOT IN ('kd', 'pg_catalog') AND "
            "($1 = '' OR lower(c.relname) = lower($1)) ORDER BY c.relname, a.attnum",
            {tabla}, errores);
        for (const QStringList &f : filas)
            r.push_back({f[0], f[1], f[2], f[3].toInt(), f[6].toInt(), f[4], f[5] == u"t"});
        return r;
    }

    // The table found first along the search path.
    QStringList columnasClave(const QString &tabla) override
    {
        QStringList claves;
        for (const QStringList &f : consultaConValores(
                 "SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid "
                 "AND a.attnum = ANY(i.indkey) WHERE i.indisprimary AND i.indrelid = (SELECT c.oid FROM "
                 "pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE lower(c.relname) = "
                 "lower($1) "
                 "AND n.nspname = ANY (current_schemas(true)) "
                 "ORDER BY array_position(current_schemas(true), n.nspname) LIMIT 1)",
                 {tabla}, nullptr))
            claves << f[0];
        return claves;
    }

private:
    // The classic error of a failed login, a missing database or an unreachable server.
    Error errorAlConectar(const DatosConexion &d, const QString &t) const
    {
        Error e;
        e.Source = fuente();
        if (t.contains(u"password authentication failed") || t.contains(u"authentication")) {
            e.Number = -2147217843;
            e.NativeError = 18456;
            e.Description = QStringLiteral("Error de inicio de sesión del usuario '%1'.").arg(d.usuario);
        } else if (t.contains(u"does not exist") && t.contains(u"database")) {
            e.Number = Errores::Inespecificado;
            e.NativeError = 4060;
            e.Description =
                QStringLiteral(
                    "No se puede abrir la base de datos \"%1\" solicitada por el inicio de sesión.")
                    .arg(d.baseDatos);
        } else if (t.contains(u"certificate", Qt::CaseInsensitive) || t.contains(u"SSL")) {
            e.Number = Errores::Inespecificado;
            e.NativeError = 17;
            e.Description =
                QStringLiteral("No se pudo establecer la conexión cifrada con el servidor \"%1\": su "
                               "certificado no se verificó con la autoridad indicada (SslRootCert) o "
                               "no corresponde a su nombre, y no se conectó.")
                    .arg(d.servidor);
        } else {
            e.Number = Errores::Inespecificado;
            e.NativeError = 17;
            e.Description =
                QStringLiteral("El servidor \"%1\" no existe o se ha denegado el acceso.").arg(d.servidor);
        }
        return e;
    }

    // Runs `accion` holding the server-wide lock of the preparation of databases.
    template <typename F> void bajoBloqueoDePreparacion(QSqlDatabase &db, ErrorsCollection *errores, F accion)
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT pg_advisory_lock(712001)")))
            lanzarError(errores, traducir(q.lastError(), false));
        try {
            accion();
        } catch (...) {
            q.exec(QStringLiteral("SELECT pg_advisory_unlock(712001)"));
            throw;
        }
        if (!q.exec(QStringLiteral("SELECT pg_advisory_unlock(712001)")))
            lanzarError(errores, traducir(q.lastError(), false));
    }

    // Where citext is (installed in kdext when absent, moved there when this login may) and, once,
    // the helper objects: the hash of their script is kept as the comment of schema kd. Returns
    // citext's schema; one where the company cannot use it (see esquemaCitextUtilizable()) stops the
    // opening with what the server's administrator must do.
    QString prepararBase(QSqlDatabase &db, ErrorsCollection *errores, const DatosConexion &d)
    {
        QSqlQuery q(db);
        auto correr = [&](const QString &sql) {
            if (!q.exec(sql))
                lanzarError(errores, traducir(q.lastError(), false));
        };
        struct Estado {
            QString comentario, esquemaCitext;
            bool uso = false;
        } e;
        auto leer = [&] {
            correr(QStringLiteral("SELECT (SELECT obj_description(oid, 'pg_namespace') FROM pg_namespace "
                                  "WHERE nspname = 'kd'), c.* FROM (SELECT 1) u LEFT JOIN (%1) c ON true")
                       .arg(SqlDialecto::consultaEsquemaCitextPostgres()));
            e = {};
            if (q.next())
                e = {q.value(0).toString(), q.value(1).toString(), q.value(2).toBool()};
        };
        auto huella = [](const QString &esquemaCitext) {
            return QString::fromLatin1(
                QCryptographicHash::hash(SqlDialecto::preparacionPostgres(esquemaCitext).join(u'\n').toUtf8(),
                                         QCryptographicHash::Sha256)
                    .toHex());
        };
        auto preparada = [&] {
            return !e.esquemaCitext.isEmpty() && e.comentario == huella(e.esquemaCitext);
        };
        auto comprobar = [&] {
            if (e.uso && SqlDialecto::esquemaCitextUtilizable(d.esquema, e.esquemaCitext))
                return;
            lanzar(errores, Errores::Inespecificado,
                   QStringLiteral("La extensión citext de la base \"%1\" está en el esquema \"%2\", donde la "
                                  "empresa no puede usarla, y el usuario \"%3\" no puede moverla: un "
                                  "administrador del servidor debe ejecutar en esa base «ALTER EXTENSION "
                                  "citext SET SCHEMA kdext;».")
                       .arg(d.baseDatos, e.esquemaCitext, d.usuario),
                   FuenteConexion);
        };
        leer();
        if (!preparada()) {
            bajoBloqueoDePreparacion(db, errores, [&] {
                leer();
                if (preparada())
                    return;
                const QStringList extension = SqlDialecto::extensionCitextPostgres();
                correr(extension.front()); // schema kdext
                if (!q.exec(extension.back())) {
                    // Not allowed (42501), or not on the server (its control file, 58P01).
                    const QString codigo = q.lastError().nativeErrorCode();
                    if (!e.esquemaCitext.isEmpty() || (codigo != u"42501" && codigo != u"58P01"))
                        lanzarError(errores, traducir(q.lastError(), false));
                    lanzar(
                        errores, Errores::Inespecificado,
                        QStringLiteral("La base \"%1\" no tiene la extensión citext y el usuario \"%2\" no "
                                       "puede instalarla: un administrador del servidor debe instalar el "
                                       "paquete postgresql-contrib y ejecutar en esa base «CREATE EXTENSION "
                                       "citext SCHEMA kdext;».")
                            .arg(d.baseDatos, d.usuario),
                        FuenteConexion);
                }
                leer();
                comprobar();
                for (const QString &s : SqlDialecto::preparacionPostgres(e.esquemaCitext))
                    correr(s);
                correr(QStringLiteral("COMMENT ON SCHEMA kd IS '%1'").arg(huella(e.esquemaCitext)));
            });
        }
        comprobar();
        return e.esquemaCitext;
    }

    QString nombreTipo(quint32 oid) const
    {
        auto it = m_nombresTipo.constFind(oid);
        if (it != m_nombresTipo.constEnd())
            return *it;
        const auto filas =
            consultaConValores("SELECT typname FROM pg_type WHERE oid = $1", {QString::number(oid)}, nullptr);
        const QString nombre = filas.empty() ? QString() : filas.front()[0];
        m_nombresTipo.insert(oid, nombre);
        return nombre;
    }

    // A column of a table: its name and the name of its declared type.
    struct Columna {
        QString nombre;
        QString tipo;
    };
    Columna columna(quint32 tabla, int numero) const
    {
        auto it = m_columnas.find(tabla);
        if (it == m_columnas.end() || !it->contains(numero)) {
            QHash<int, Columna> columnas;
            for (const QStringList &f : consultaConValores(
                     "SELECT a.attnum, a.attname, t.typname FROM pg_attribute a JOIN pg_type t ON t.oid = "
                     "a.atttypid WHERE a.attrelid = $1 AND a.attnum > 0",
                     {QString::number(tabla)}, nullptr))
                columnas.insert(f[0].toInt(), Columna{f[1], f[2]});
            it = m_columnas.insert(tabla, columnas);
        }
        return it->value(numero);
    }
    QString tipoColumna(quint32 tabla, int numero) const { return columna(tabla, numero).tipo; }

    QString nombreTabla(quint32 tabla) const
    {
        if (const auto it = m_nombresTabla.constFind(tabla); it != m_nombresTabla.constEnd())
            return *it;
        const auto filas = consultaConValores("SELECT relname FROM pg_class WHERE oid = $1",
                                              {QString::number(tabla)}, nullptr);
        const QString nombre = filas.empty() ? QString() : filas.front()[0];
        m_nombresTabla.insert(tabla, nombre);
        return nombre;
    }

    // The rows of a query (a look-up in the catalog, say), each value as text (null: a null text), with
    // `valores` handed to the server as parameters $1, $2... A failure is recorded in `errores` and raised
    // when given; without them it gives no rows.
    std::vector<QStringList> consultaConValores(const char *sql, std::initializer_list<QString> valores,
                                                ErrorsCollection *errores) const
    {
        std::vector<QStringList> filas;
        const QSqlDatabase base = db();
        const QVariant h = base.isOpen() ? base.driver()->handle() : QVariant();
        PGconn *pc =
            h.isValid() && (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0)
                ? *static_cast<PGconn *const *>(h.constData())
                : nullptr;
        if (pc == nullptr) {
            if (errores)
                lanzar(errores, Errores::ConexionInvalida, QStringLiteral("La conexión no se puede usar."),
                       fuente());
            return filas;
        }
        std::vector<QByteArray> textos;
        for (const QString &v : valores)
            textos.push_back(v.toUtf8());
        std::vector<const char *> punteros;
        for (const QByteArray &t : textos)
            punteros.push_back(t.constData());
        PGresult *res =
            PQexecParams(pc, sql, int(punteros.size()), nullptr, punteros.data(), nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_TUPLES_OK) {
            const QSqlError e = errorLibpq(pc, res);
            PQclear(res);
            if (errores)
                lanzarError(errores, traducir(e, enlaceCaido()));
            return filas;
        }
        const int columnas = PQnfields(res);
        for (int f = 0; f < PQntuples(res); ++f) {
            QStringList fila;
            for (int c = 0; c < columnas; ++c)
                fila << (PQgetisnull(res, f, c) ? QString() : QString::fromUtf8(PQgetvalue(res, f, c)));
            filas.push_back(std::move(fila));
        }
        PQclear(res);
        return filas;
    }

    // The columns by table oid and column number, table names by oid and type names by oid.
    mutable QHash<quint32, QHash<int, Columna>> m_columnas;
    mutable QHash<quint32, QString> m_nombresTabla;
    mutable QHash<quint32, QString> m_nombresTipo;
};

std::vector<QString> FilasPostgres::tiposDeclarados() const
{
    return m_motor.tiposDe(m_res, PQnfields(m_res));
}

std::vector<QString> FilasPostgres::nombresMostrados() const
{
    return m_motor.nombresDe(m_res, PQnfields(m_res));
}

} // namespace

std::unique_ptr<Controlador> controladorPostgres(const QString &nombreQt)
{
    return std::make_unique<ControladorPostgres>(nombreQt);
}

void datosConexionPostgres(DatosConexion &d, const QString &fuenteDatos)
{
    d.motor = SqlDialecto::Motor::PostgreSQL;
    QString s = d.servidor.isEmpty() ? fuenteDatos : d.servidor;
    const qsizetype sep = s.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
    if (sep > 0) {
        bool ok = false;
        const int p = s.mid(sep + 1).trimmed().toInt(&ok);
        if (ok) {
            d.puerto = p;
            s = s.left(sep);
        }
    }
    d.servidor = s.trimmed();
}

} // namespace ADODB::interno
