#pragma once
// Fixture of the database object's tests: fresh global objects and session globals, a fresh
// database of the engine of this run, the error log in a temporary folder, and a double for ending
// the program that records the call and throws FinDelPrograma (so nothing after it runs).

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "db/programa.h"
#include "platform/trampa.h"
#include "support/base_prueba.h"
#include "support/conexion_cruda.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace prueba {

// What the double for ending the program throws.
struct FinDelPrograma : ModGlobal::InterrupcionDePrograma {};

class ConObjetoDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_terminador = Programa::fijarTerminador([this] {
            ++terminaciones;
            throw FinDelPrograma{};
        });
        m_dialogo = VentanasDB::fijarDialogoAcceso({});
        m_fabrica = VentanasDB::fijarFabricaReconectar({});
        base = crearBase();
    }
    void TearDown() override
    {
        // The global objects' connections close before the database of this test goes.
        reiniciarObjetosDB();
        Programa::fijarTerminador(std::move(m_terminador));
        VentanasDB::fijarDialogoAcceso(std::move(m_dialogo));
        VentanasDB::fijarFabricaReconectar(std::move(m_fabrica));
        base.reset();
    }

    // The object's server, database and login for the database of this run, and its error log.
    void configurar(DB_Dll &db)
    {
        db.gLogErr = carpeta.filePath(QStringLiteral("KDERR.LOG"));
        if (base->motor() == SqlDialecto::Motor::SQLite) {
            db.gServidor = QStringLiteral("SQLITE");
            db.gDBName = base->nombre();
            return;
        }
        const auto ci = conninfoPostgres();
        db.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                       ci.value(QStringLiteral("port"), QStringLiteral("5432"));
        db.gDBName = base->baseDatos();
        db.gUsuario = ci.value(QStringLiteral("user"));
        db.gUserPassWord = ci.value(QStringLiteral("password"));
        db.gExtended = QStringLiteral("Schema=%1;").arg(base->nombre()) + clavesTlsPostgres();
    }

    // gDB_Dll() opened on the database of this run (no administrator check).
    DB_Dll &abierto()
    {
        DB_Dll &db = gDB_Dll();
        configurar(db);
        db.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        EXPECT_TRUE(db.gOpenFlag);
        return db;
    }

    // Runs statements straight on the object's connection; a failure fails the test.
    static void ejecutar(DB_Dll &db, const QString &sql)
    {
        try {
            db.gCnn().Execute(sql);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.Description.toStdString();
        }
    }

    // A connection string that cannot open: a local file that is not there.
    QString cadenaRota() const
    {
        return QStringLiteral("Provider=SQLite;Data Source=%1;")
            .arg(carpeta.filePath(QStringLiteral("no_existe.db")));
    }

    QString leerLog() const
    {
        QFile f(carpeta.filePath(QStringLiteral("KDERR.LOG")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The database of each test: an empty one; fixtures that start from a template give theirs.
    virtual std::unique_ptr<BaseDePrueba> crearBase() { return std::make_unique<BaseDePrueba>(); }

    std::unique_ptr<BaseDePrueba> base;
    QTemporaryDir carpeta;
    int terminaciones = 0;

private:
    Programa::Terminador m_terminador;
    VentanasDB::DialogoAcceso m_dialogo;
    VentanasDB::FabricaReconectar m_fabrica;
};

} // namespace prueba
