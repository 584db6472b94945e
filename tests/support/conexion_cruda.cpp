#include "support/conexion_cruda.h"

#include "platform/ado/ado.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace prueba {

QHash<QString, QString> conninfoPostgres()
{
    QHash<QString, QString> r;
    for (const QString &parte : qEnvironmentVariable("KD_PG").split(u' ', Qt::SkipEmptyParts))
        if (const qsizetype i = parte.indexOf(u'='); i > 0)
            r.insert(parte.left(i), parte.mid(i + 1));
    return r;
}

ADODB::DatosConexion tlsPostgres()
{
    const auto ci = conninfoPostgres();
    ADODB::DatosConexion tls;
    tls.modoTls = ci.value(QStringLiteral("sslmode"));
    tls.autoridadTls = ci.value(QStringLiteral("sslrootcert"));
    return tls;
}

QString clavesTlsPostgres()
{
    return ADODB::clavesTls(tlsPostgres());
}

bool abrirPostgres(const QString &nombre, QString *error, const QString &baseDatos)
{
    const auto ci = conninfoPostgres();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
    db.setHostName(ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")));
    db.setPort(ci.value(QStringLiteral("port"), QStringLiteral("5432")).toInt());
    db.setDatabaseName(baseDatos.isEmpty() ? ci.value(QStringLiteral("dbname")) : baseDatos);
    db.setUserName(ci.value(QStringLiteral("user")));
    db.setPassword(ci.value(QStringLiteral("password")));
    db.setConnectOptions(ADODB::opcionesTlsPostgres(tlsPostgres()));
    if (db.open())
        return true;
    if (error)
        *error = db.lastError().text();
    return false;
}

ConexionCruda::ConexionCruda(SqlDialecto::Motor motor, const QString &prefijo)
{
    static int contador = 0;
    ++contador;
    m_nombre = QStringLiteral("%1_%2").arg(prefijo).arg(contador);
    if (motor == SqlDialecto::Motor::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        db.setDatabaseName(m_dir.filePath(QStringLiteral("prueba.db")));
        if (!db.open()) {
            m_error = db.lastError().text();
            return;
        }
        const QVariant h = db.driver()->handle();
        if (qstrcmp(h.typeName(), "sqlite3*") != 0) {
            m_error = QStringLiteral("el controlador SQLite no entrega su conexión");
            return;
        }
        if (!SqlDialecto::prepararSQLite(*static_cast<sqlite3 *const *>(h.constData()), &m_error) &&
            m_error.isEmpty())
            m_error = QStringLiteral("no se pudo preparar SQLite");
        return;
    }
    if (qEnvironmentVariableIsEmpty("KD_PG")) {
        m_omitir = true;
        m_error = QStringLiteral("KD_PG sin definir");
        return;
    }
    if (!abrirPostgres(m_nombre, &m_error))
        return;
    if (!correr(QStringLiteral("SET client_min_messages = warning")) ||
        !correr(QStringLiteral("SET datestyle = ISO, DMY")))
        return;
    // Under the lock the data layer takes for the same preparation.
    correr(QStringLiteral("SELECT pg_advisory_lock(712001)"));
    for (const QString &s : SqlDialecto::extensionCitextPostgres() + SqlDialecto::preparacionPostgres())
        if (!correr(s))
            break;
    correr(QStringLiteral("SELECT pg_advisory_unlock(712001)"));
    if (!m_error.isEmpty())
        return;
    m_esquema = QStringLiteral("%1%2_%3").arg(prefijo).arg(QCoreApplication::applicationPid()).arg(contador);
    correr(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquema)) &&
        correr(QStringLiteral("CREATE SCHEMA %1").arg(m_esquema)) &&
        correr(QStringLiteral("SET search_path TO %1").arg(SqlDialecto::searchPathPostgres(m_esquema)));
}

ConexionCruda::~ConexionCruda()
{
    {
        QSqlDatabase base = db();
        if (base.isOpen() && !m_esquema.isEmpty())
            QSqlQuery(base).exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_esquema));
        base.close();
    }
    QSqlDatabase::removeDatabase(m_nombre);
}

bool ConexionCruda::correr(const QString &sql)
{
    QSqlQuery q(db());
    if (q.exec(sql))
        return true;
    if (m_error.isEmpty())
        m_error = sql + QStringLiteral(": ") + q.lastError().text();
    return false;
}

} // namespace prueba
