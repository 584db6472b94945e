#pragma once
// A fresh database for each test, on the engine the run is for: SQLite (the default; a new file in
// a temporary folder) or PostgreSQL when KD_MOTOR=postgres (a new schema in the database that
// KD_PG names, a libpq connection string, dropped afterwards).
//
// A test that needs the same starting content as many others (the company schema) takes a copy of
// a template its process builds once, instead of building the content again:
//   auto base = BaseDePrueba::copiaDe(QStringLiteral("esquema"), [](ADODB::Connection &cn) {
//       if (!Esquema::aplicar(cn).ok) throw std::runtime_error("...");
//   });
// SQLite copies the template's file; PostgreSQL makes a server database from the template database
// (CREATE DATABASE ... TEMPLATE), whose schema keeps the template's name. The templates of a run
// (KD_PLANTILLAS) are shared by its processes (support/plantillas.h).

#include "platform/ado/ado.h"
#include "support/plantillas.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QTemporaryDir>

namespace prueba {

// The engine of this run.
SqlDialecto::Motor motorDePrueba();
bool pruebaEnPostgres();

class BaseDePrueba {
public:
    BaseDePrueba();
    ~BaseDePrueba();
    BaseDePrueba(const BaseDePrueba &) = delete;
    BaseDePrueba &operator=(const BaseDePrueba &) = delete;

    // A connection string that opens this database through the data access objects.
    QString cadena() const { return m_cadena; }
    SqlDialecto::Motor motor() const { return m_motor; }
    // SQLite: the file; PostgreSQL: the schema.
    QString nombre() const { return m_nombre; }
    // A second, independent database of the same engine (for code that works on two).
    std::unique_ptr<BaseDePrueba> otra() const { return std::make_unique<BaseDePrueba>(); }
    // Another company database by the name a connection dialog gives: SQLite another file,
    // PostgreSQL another database of the server (dropped afterwards) whose connection string keeps
    // this one's schema, as an installation's login that names a schema finds it there.
    std::unique_ptr<BaseDePrueba> otraBaseDelServidor() const;
    // The database a connection dialog names: SQLite the file, PostgreSQL the server's database.
    QString baseDatos() const;

    // Fills a template through a connection to it; throws (std::exception or ErrorVB) on failure.
    using Construir = ConstruirPlantilla;
    // A new database that starts as a copy of the template `plantilla` of this process (of the run,
    // with KD_PLANTILLAS), which `construir` builds on the first call for that name (later calls
    // reuse it and ignore theirs). A template that failed to build throws std::runtime_error with
    // the reason, on that call and later ones (in every process of the run).
    static std::unique_ptr<BaseDePrueba> copiaDe(const QString &plantilla, const Construir &construir);

private:
    struct EnOtraBase {};
    BaseDePrueba(EnOtraBase, const QString &esquema);
    struct Copia {};
    BaseDePrueba(Copia, const QString &plantilla, const Construir &construir);

    SqlDialecto::Motor m_motor;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cadena;
    QString m_nombre;
    QString m_baseServidor; // PostgreSQL: the server's database made for this one, dropped at the end
};

// A fixture with a fresh database and an open connection to it.
class ConBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = std::make_unique<BaseDePrueba>();
        cn = std::make_unique<ADODB::Connection>();
        cn->Open(base->cadena());
    }
    void TearDown() override
    {
        cn.reset();
        base.reset();
    }
    // Runs statements; a failure fails the test with the engine's description.
    void ejecutar(const QString &sql)
    {
        try {
            cn->Execute(sql);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << "falló: " << sql.toStdString() << "\n" << e.Description.toStdString();
        }
    }
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<ADODB::Connection> cn;
};

} // namespace prueba
