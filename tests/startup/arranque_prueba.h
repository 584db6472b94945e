#pragma once
// Fixture of the start-up road's tests: the database object's fixture plus a database with the
// schema and users, the installation's login of this run, the error log in a temporary folder and
// the road's globals at their start (the test main puts them back before every test).

#include "db/db_prueba.h"
#include "lookup/lib_clscons3.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "schema/esquema.h"
#include "startup/arranque.h"
#include "startup/arranque_acceso.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"
#include "util/log_prueba.h"

#include <QHash>

namespace prueba {

class ConArranque : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        Ini::fijarCarpetaPrograma(carpetaPrograma.path());
        cn = std::make_unique<ADODB::Connection>();
        cn->Open(base->cadena());
        agregarUsuario(QStringLiteral("ADMIN"), QStringLiteral("Clave=1"), true);
    }
    void TearDown() override
    {
        cn.reset();
        ConObjetoDB::TearDown();
    }
    std::unique_ptr<BaseDePrueba> crearBase() override { return baseConEsquema(); }

    void agregarUsuario(const QString &nombre, const QString &clave, bool admin,
                        const QString &sistema = QStringLiteral("HB316LK"))
    {
        cn->Execute(
            QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ADMINCENTRAL) "
                           "VALUES (%1, %2, %3, %4, %4)")
                .arg(DB_Dll::SQLValue(nombre), DB_Dll::SQLValue(sistema),
                     DB_Dll::SQLValue(Secretos::hashClave(clave.toUpper())),
                     admin ? QStringLiteral("1") : QStringLiteral("0")));
    }

    // "@Server=...;@DbName=...;" of this run's database; the installation's login set to match.
    QString lineaBase()
    {
        DB_Dll d;
        configurar(d);
        ModGlobal::fijarLoginInstalacion({d.gUsuario, d.gUserPassWord, d.gExtended, QString(), QString()});
        servidor = d.gServidor;
        baseDatos = d.gDBName;
        return QStringLiteral("@Server=") + d.gServidor + QStringLiteral(";@DbName=") + d.gDBName + u';';
    }

    void iniciar(const QString &linea)
    {
        QString cadena;
        ModGlobal::IniciarAplicacion(false, linea, cadena, ADODB::adUseClient);
    }

    // The rows of a query, each as upper-case column name -> value.
    QList<QHash<QString, Valor>> filas(const QString &sql) { return prueba::filasDe(*cn, sql); }
    QList<QHash<QString, Valor>> accesos()
    {
        return filas(QStringLiteral("SELECT * FROM Control_Acceso ORDER BY ID"));
    }

    std::unique_ptr<ADODB::Connection> cn;
    CarpetaLogTemporal log;
    QTemporaryDir carpetaPrograma; // the program folder of INI and query mask files
    QString servidor;
    QString baseDatos;
};

} // namespace prueba
