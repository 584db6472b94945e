#pragma once
// A bare Qt SQL connection for tests of the dialect itself, prepared as the data layer prepares
// its own: a SQLite file with the functions and collations registered, or a fresh schema of the
// PostgreSQL test server (KD_PG) after the server's preparation, dropped at the end.

#include "platform/ado/ado.h"
#include "platform/sql/sqldialecto.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace prueba {

// The TLS settings of KD_PG (sslmode, sslrootcert), and the same as the keys of a connection string
// of the data access objects ("SslMode=...;SslRootCert=...;"), for every connection string and
// gExtended the tests build for the server.
ADODB::DatosConexion tlsPostgres();
QString clavesTlsPostgres();
// The settings of the PostgreSQL test server: the libpq connection string in KD_PG, by key.
QHash<QString, QString> conninfoPostgres();
// Adds and opens a QPSQL connection named `nombre` to that server (to its database `baseDatos`, or
// the one KD_PG names when empty); false with the reason.
bool abrirPostgres(const QString &nombre, QString *error, const QString &baseDatos = QString());

class ConexionCruda {
public:
    ConexionCruda(SqlDialecto::Motor motor, const QString &prefijo);
    ~ConexionCruda();
    ConexionCruda(const ConexionCruda &) = delete;
    ConexionCruda &operator=(const ConexionCruda &) = delete;

    // Why the connection is not there: "" when it is open. `omitir` tells a missing server apart.
    const QString &error() const { return m_error; }
    bool omitir() const { return m_omitir; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_nombre, false); }
    const QString &esquema() const { return m_esquema; }

private:
    bool correr(const QString &sql);

    QTemporaryDir m_dir;
    QString m_nombre;
    QString m_esquema;
    QString m_error;
    bool m_omitir = false;
};

} // namespace prueba
