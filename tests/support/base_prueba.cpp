#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include "platform/ado/ado.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QFile>

namespace prueba {

namespace {

QAtomicInteger<int> basesCreadas{0};

} // namespace

bool pruebaEnPostgres()
{
    return qEnvironmentVariable("KD_MOTOR").compare(u"postgres", Qt::CaseInsensitive) == 0;
}

SqlDialecto::Motor motorDePrueba()
{
    return pruebaEnPostgres() ? SqlDialecto::Motor::PostgreSQL : SqlDialecto::Motor::SQLite;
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
        m_nombre = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++basesCreadas);
        administrar(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_nombre));
        administrar(QStringLiteral("CREATE SCHEMA %1").arg(m_nombre));
        m_cadena = cadenaServidorPostgres() + QStringLiteral("Schema=%1;").arg(m_nombre);
    }
}

BaseDePrueba::BaseDePrueba(EnOtraBase, const QString &esquema) : m_motor(SqlDialecto::Motor::PostgreSQL)
{
    m_nombre = esquema;
    m_baseServidor = QStringLiteral("kdo%1_%2").arg(QCoreApplication::applicationPid()).arg(++basesCreadas);
    administrar(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_baseServidor));
    administrar(QStringLiteral("CREATE DATABASE %1").arg(m_baseServidor));
    m_cadena = cadenaEnBase(m_baseServidor, m_nombre);
}

BaseDePrueba::BaseDePrueba(Copia, const QString &nombrePlantilla, const Construir &construir)
    : m_motor(motorDePrueba())
{
    if (m_motor == SqlDialecto::Motor::PostgreSQL && qEnvironmentVariableIsEmpty("KD_PG"))
        throw std::runtime_error("KD_MOTOR=postgres necesita KD_PG con los datos del servidor de pruebas");
    const UbicacionDePlantilla p = plantillaEn(m_motor, nombrePlantilla, construir);
    if (m_motor == SqlDialecto::Motor::SQLite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_nombre = m_dir->filePath(QStringLiteral("prueba.db"));
        copiarArchivoDePlantilla(p, m_nombre);
        m_cadena = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(m_nombre);
        return;
    }
    m_nombre = esquemaDePlantilla();
    m_baseServidor = QStringLiteral("kdt%1_%2").arg(QCoreApplication::applicationPid()).arg(++basesCreadas);
    copiarBaseDePlantilla(p, m_baseServidor);
    m_cadena = cadenaEnBase(m_baseServidor, m_nombre);
}

std::unique_ptr<BaseDePrueba> BaseDePrueba::copiaDe(const QString &plantilla, const Construir &construir)
{
    return std::unique_ptr<BaseDePrueba>(new BaseDePrueba(Copia{}, plantilla, construir));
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
        } catch (const std::exception &e) {
            // A destructor does not throw: the server keeps it until the run's server goes.
            qWarning("No se pudo borrar la base de prueba %s: %s", qPrintable(m_nombre), e.what());
        }
    }
}

} // namespace prueba
