#pragma once
// FechaServidorDePrueba: the database server's clock, set by the test, on the engine of this run,
// apart from the program's own clock (Reloj). While the object lives, GETDATE() on the test's
// database reads the time set here and counts how often it was read.
//
// SQLite: the engine's date function takes the time from the program (fijarRelojSQLite).
// PostgreSQL: the test's schema gets its own kd_getdate(), which stands in front of the server's
// on the search path of every connection to that schema; it reads the time from a one-row table
// of the schema and counts the reads there.
//
//   FechaServidorDePrueba servidor(*base, QDateTime(QDate(2021, 6, 30), QTime(23, 59, 59)));
//   ... ModGlobal::FechaServidor() gives 30/06/2021 23:59:59 ...
//   servidor.fijar(QDateTime(QDate(2021, 7, 1), QTime(0, 0)));
//   EXPECT_EQ(servidor.lecturas(), 1);

#include "support/base_prueba.h"

#include <memory>
#include <QDateTime>
#include <QString>

namespace prueba {

class FechaServidorDePrueba {
public:
    FechaServidorDePrueba(const BaseDePrueba &base, const QDateTime &fecha);
    ~FechaServidorDePrueba();
    FechaServidorDePrueba(const FechaServidorDePrueba &) = delete;
    FechaServidorDePrueba &operator=(const FechaServidorDePrueba &) = delete;

    void fijar(const QDateTime &fecha);
    // Times the server's date was read since the object was made.
    int lecturas() const;
    // Why the seam could not be set up ("" when it is in place).
    const QString &error() const { return m_error; }

private:
    bool correr(const QString &sql) const;

    struct Estado;
    std::shared_ptr<Estado> m_estado;
    SqlDialecto::Motor m_motor;
    QString m_esquema;
    QString m_conexion;
    mutable QString m_error;
};

} // namespace prueba
