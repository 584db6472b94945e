/*
 * Keeps a test's server time and its read count in one store per engine: memory shared with a
 * callback on SQLite, a table row reached through a connection of its own on PostgreSQL. The
 * constructor fills the store and puts the clock in place, fijar and lecturas then work on that
 * same store, and the destructor takes the clock down.
 */
#include "support/fecha_servidor_prueba.h"

#include "platform/sql/sqldialecto.h"
#include "support/conexion_cruda.h"

#include <atomic>
#include <mutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace prueba {

namespace {
// Milliseconds are kept to match the timestamp(3) column the text is written to.
const QString FormatoIso = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
std::atomic<int> conexionesAbiertas{0};
} // namespace

struct FechaServidorDePrueba::Estado {
    std::mutex mutex;
    QDateTime fecha;
    int lecturas = 0;
};

FechaServidorDePrueba::FechaServidorDePrueba(const BaseDePrueba &base, const QDateTime &fecha)
    : m_estado(std::make_shared<Estado>()), m_motor(base.motor()), m_esquema(base.nombre())
{
    m_estado->fecha = fecha;
    if (m_motor == SqlDialecto::Motor::SQLite) {
        // The callback holds only a weak reference, so it does not prolong the state's life;
        // called after the object is gone, it gives a null date.
        std::weak_ptr<Estado> estado = m_estado;
        SqlDialecto::fijarRelojSQLite([estado] {
            const auto e = estado.lock();
            if (!e)
                return QDateTime();
            std::lock_guard<std::mutex> lock(e->mutex);
            ++e->lecturas;
            return e->fecha;
        });
        return;
    }
    // The counter gives each object its own Qt connection name, the first ending in _1, so two
    // living at once do not replace each other's connection.
    m_conexion = QStringLiteral("kdprueba_fecha_servidor_%1").arg(++conexionesAbiertas);
    if (!abrirPostgres(m_conexion, &m_error, base.baseDatos()))
        return;
    // The schema's own clock: one row with the time and the count of reads.
    correr(QStringLiteral("SET client_min_messages = warning")) &&
        correr(QStringLiteral("CREATE TABLE %1.kd_fecha_servidor_prueba (fecha timestamp(3), lecturas int)")
                   .arg(m_esquema)) &&
        correr(QStringLiteral("INSERT INTO %1.kd_fecha_servidor_prueba VALUES ('%2', 0)")
                   .arg(m_esquema, fecha.toString(FormatoIso))) &&
        correr(
            QStringLiteral("CREATE FUNCTION %1.kd_getdate() RETURNS timestamp LANGUAGE sql VOLATILE AS $f$\n"
                           "UPDATE %1.kd_fecha_servidor_prueba SET lecturas = lecturas + 1 RETURNING fecha\n"
                           "$f$")
                .arg(m_esquema));
}

FechaServidorDePrueba::~FechaServidorDePrueba()
{
    if (m_motor == SqlDialecto::Motor::SQLite) {
        SqlDialecto::fijarRelojSQLite({});
        return;
    }
    {
        // This inner block ends the lives of db and q before removeDatabase, which needs no handle
        // or query still using the connection. The false keeps the lookup from opening it.
        QSqlDatabase db = QSqlDatabase::database(m_conexion, false);
        if (db.isOpen()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("DROP FUNCTION IF EXISTS %1.kd_getdate()").arg(m_esquema));
            q.exec(QStringLiteral("DROP TABLE IF EXISTS %1.kd_fecha_servidor_prueba").arg(m_esquema));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexion);
}

void FechaServidorDePrueba::fijar(const QDateTime &fecha)
{
    if (m_motor == SqlDialecto::Motor::SQLite) {
        std::lock_guard<std::mutex> lock(m_estado->mutex);
        m_estado->fecha = fecha;
        return;
    }
    correr(QStringLiteral("UPDATE %1.kd_fecha_servidor_prueba SET fecha = '%2'")
               .arg(m_esquema, fecha.toString(FormatoIso)));
}

int FechaServidorDePrueba::lecturas() const
{
    if (m_motor == SqlDialecto::Motor::SQLite) {
        std::lock_guard<std::mutex> lock(m_estado->mutex);
        return m_estado->lecturas;
    }
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    if (!q.exec(QStringLiteral("SELECT lecturas FROM %1.kd_fecha_servidor_prueba").arg(m_esquema)) ||
        !q.next()) {
        m_error = q.lastError().text();
        // A failed read gives -1, which a test can tell from a clock nobody has read, 0.
        return -1;
    }
    return q.value(0).toInt();
}

bool FechaServidorDePrueba::correr(const QString &sql) const
{
    QSqlQuery q(QSqlDatabase::database(m_conexion, false));
    if (q.exec(sql))
        return true;
    // Only the first failure is kept, with its statement, since later ones may just follow from
    // it.
    if (m_error.isEmpty())
        m_error = sql + QStringLiteral(": ") + q.lastError().text();
    return false;
}

} // namespace prueba
