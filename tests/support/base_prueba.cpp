#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace prueba {

namespace {

QAtomicInteger<int> contador{0};

// Runs one statement on the server outside the objects under test (creating and dropping schemas).
void administrar(const QString &sql)
{
    const QString nombre = QStringLiteral("kdprueba_admin");
    {
        if (!QSqlDatabase::contains(nombre)) {
            QString error;
            if (!abrirPostgres(nombre, &error)) {
                QSqlDatabase::removeDatabase(nombre);
                throw std::runtime_error("No se pudo conectar al servidor PostgreSQL de pruebas: " +
                                         error.toStdString());
            }
        }
        QSqlDatabase db = QSqlDatabase::database(nombre);
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        if (!q.exec(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
}

} // namespace

bool pruebaEnPostgres()
{
    return qEnvironmentVariable("KD_MOTOR").compare(u"postgres", Qt::CaseInsensitive) == 0;
}

SqlDialecto::Motor motorDePrueba()
{
    return pruebaEnPostgres() ? SqlDialecto::Motor::PostgreSQL : SqlDialecto::Motor::SQLite;
}

QString cadenaServidorPostgres()
{
    const auto ci = conninfoPostgres();
    return QStringLiteral("PROVIDER=SQLOLEDB;Server=%1,%2;Database =%3;UId=%4;Pwd=%5;")
        .arg(ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")),
             ci.value(QStringLiteral("port"), QStringLiteral("5432")), ci.value(QStringLiteral("dbname")),
             ci.value(QStringLiteral("user")), ci.value(QStringLiteral("password")));
}

BaseDePrueba::BaseDePrueba() : m_motor(motorDePrueba())
{
    if (m_motor == SqlDialecto::Motor::SQLite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_nombre = m_dir->filePath(QStringLiteral("prueba.db"));
        QFile f(m_nombre);
        f.open(QIODevice::WriteOnly);
        f.close();
        m_cadena = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(m_nombre);
    } else {
        if (qEnvironmentVariableIsEmpty("KD_PG"))
            throw std::runtime_error(
                "KD_MOTOR=postgres necesita KD_PG con los datos del servidor de pruebas");
        m_nombre = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
        administrar(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_nombre));
        administrar(QStringLiteral("CREATE SCHEMA %1").arg(m_nombre));
        m_cadena = cadenaServidorPostgres() + QStringLiteral("Schema=%1;").arg(m_nombre);
    }
}

BaseDePrueba::BaseDePrueba(EnOtraBase, const QString &esquema) : m_motor(SqlDialecto::Motor::PostgreSQL)
{
    m_nombre = esquema;
    m_baseServidor = QStringLiteral("kdo%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
    administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_baseServidor));
    administrar(QStringLiteral("CREATE DATABASE %1").arg(m_baseServidor));
    const QString enKdtest =
        QStringLiteral("Database =%1;").arg(conninfoPostgres().value(QStringLiteral("dbname")));
    m_cadena =
        cadenaServidorPostgres().replace(enKdtest, QStringLiteral("Database =%1;").arg(m_baseServidor)) +
        QStringLiteral("Schema=%1;").arg(m_nombre);
}

std::unique_ptr<BaseDePrueba> BaseDePrueba::otraBaseDelServidor() const
{
    if (m_motor == SqlDialecto::Motor::SQLite)
        return std::make_unique<BaseDePrueba>();
    return std::unique_ptr<BaseDePrueba>(new BaseDePrueba(EnOtraBase{}, m_nombre));
}

QString BaseDePrueba::baseDatos() const
{
    if (m_motor == SqlDialecto::Motor::SQLite)
        return m_nombre;
    return m_baseServidor.isEmpty() ? conninfoPostgres().value(QStringLiteral("dbname")) : m_baseServidor;
}

BaseDePrueba::~BaseDePrueba()
{
    if (m_motor == SqlDialecto::Motor::PostgreSQL) {
        try {
            if (m_baseServidor.isEmpty())
                administrar(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_nombre));
            else
                administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_baseServidor));
        } catch (const std::exception &) {
        }
    }
}

} // namespace prueba
