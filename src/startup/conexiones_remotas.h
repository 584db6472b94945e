#pragma once
// The further connections of the program beside the main one: the statistics database
// "KD_ESTADISTICAS" on the main server, whose settings table holds the command timeout of the main
// connection and the remote-server settings, and the remote connection gDB_DllRemota() to a point
// of sale, the central point-of-sale server or the remote statistics server.

#include <cstdint>
#include <QString>
#include <QStringList>

namespace ModGlobal {

// Command timeout of the main connection, in seconds: 45 unless the statistics setting "TimeOut"
// gives another number.
extern std::int16_t gTimeOut;

// Opens gDB_DllEstadisticas on "KD_ESTADISTICAS" of the main connection's server, with the
// installation's statistics login, and reads gTimeOut from it. Shows nothing and never fails: a
// database that does not open leaves gTimeOut at 45.
void ConectaBaseEstadisticas();

// The statistics database's name on the main server: "KD_ESTADISTICAS" unless the installation keeps
// it elsewhere (on a PostgreSQL server a schema may be named too: "base;Schema=esquema"). An empty
// name goes back to the default.
void fijarBaseEstadisticas(const QString &nombre);
QString baseEstadisticas();

// The remote parameters of the last connection made from the statistics settings: server, database,
// login name and password (never logged or shown). Empty at start.
extern QString gServidorRemoto;
extern QString gBaseDatosRemota;
extern QString gUsuarioRemoto;
extern QString gClaveRemota;

// Installation values of the remote statistics server: the two default hosts and the default login,
// written into the statistics settings where those are blank. Nothing is built into the program.
struct ConfiguracionRemota {
    QString servidor1;
    QString servidor2;
    QString usuario;
    QString clave; // never logged or shown
};
void fijarConfiguracionRemota(const ConfiguracionRemota &configuracion);
const ConfiguracionRemota &configuracionRemota();

// The executable names (any case) of the suite's master-data editors: when one of them cannot reach
// a point of sale, its changes are marked pending there. Empty unless the deployment sets them.
struct EditoresMaestros {
    QStringList clientes;  // PEND_CLIENTES, PEND_PROVEEDORES
    QStringList tablas;    // PEND_TABLAS (general tables, sellers)
    QStringList articulos; // PEND_ARTICULOS, PEND_PRECIOS (articles, the spreadsheet editor)
};
void fijarEditoresMaestros(const EditoresMaestros &editores);
const EditoresMaestros &editoresMaestros();

// Opens gDB_DllRemota() on a remote database; true when it is open on it (default database DbName,
// command timeout 360 seconds). A blank Servidor takes the remote settings of the statistics database
// ("grServer", "grdbname", "gruser", "grpass", then the fall-back set "...1"), writing the
// installation's defaults where they are blank, and remembers what it used in gServidorRemoto and
// the others. With a point-of-sale code and given parameters, its row of V_TA_TPV records the
// result: CONECTADO 1, or CONECTADO 0 with the time of the attempt (and the pending changes of a
// master-data editor). Puerto "3306" gives false at once. The seventh argument has no effect.
// Passwords of the settings are kept under the installation key (the statistics database is shared);
// a clear one is written back enciphered. A password that cannot be deciphered is an error of the
// step (Retry or Cancel), never an empty password.
bool ConexionBaseRemota(const QString &Servidor, const QString &DbName, const QString &Usuario,
                        const QString &PassWord, const QString &CodigoTPV = QString(),
                        const QString &Puerto = QString(), bool SinEfecto = true);

} // namespace ModGlobal
