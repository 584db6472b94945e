// The statistics connection and the remote connection.

#include "startup/conexiones_remotas.h"
#include "platform/estado_global.h"

#include "db/db_dll.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "startup/replica.h"
#include "util/errores.h"
#include "util/scripts.h"
#include "util/soporte.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>

namespace ModGlobal {

KD_GLOBAL(std::int16_t, gTimeOut, 0);
KD_GLOBAL(QString, gServidorRemoto);
KD_GLOBAL(QString, gBaseDatosRemota);
KD_GLOBAL(QString, gUsuarioRemoto);
KD_GLOBAL(QString, gClaveRemota);

namespace {
const QString BaseEstadisticasPorDefecto = QStringLiteral("KD_ESTADISTICAS");
constexpr std::int16_t TimeOutPorDefecto = 45;
constexpr int TimeOutRemoto = 360;
KD_GLOBAL(QString, g_baseEstadisticas);
KD_GLOBAL(ConfiguracionRemota, g_remota);
KD_GLOBAL(EditoresMaestros, g_editores);

// Whether `db` holds an open, live connection to that provider, server, database and login: opening
// it again would give the same connection, at the cost of a new one (on SQLite the whole schema read
// again, and the statistics of the closing one gathered).
bool abiertaA(DB_Dll &db, const QString &proveedor, const QString &servidor, const QString &base,
              const QString &usuario, const QString &clave, const QString &extendido)
{
    if (!db.gOpenFlag || db.gCnn().State() != ADODB::adStateOpen || db.gCnn().enlacePerdido())
        return false;
    return db.gProveedor == proveedor && db.gServidor == servidor && db.gDBName == base &&
           db.gUsuario == usuario && db.gUserPassWord == clave && db.gExtended == extendido;
}
} // namespace

void fijarBaseEstadisticas(const QString &nombre)
{
    g_baseEstadisticas = nombre;
}

QString baseEstadisticas()
{
    return g_baseEstadisticas.isEmpty() ? BaseEstadisticasPorDefecto : g_baseEstadisticas;
}

void fijarConfiguracionRemota(const ConfiguracionRemota &configuracion)
{
    g_remota = configuracion;
}

const ConfiguracionRemota &configuracionRemota()
{
    return g_remota;
}

void fijarEditoresMaestros(const EditoresMaestros &editores)
{
    g_editores = editores;
}

const EditoresMaestros &editoresMaestros()
{
    return g_editores;
}

void ConectaBaseEstadisticas()
{
    gTimeOut = TimeOutPorDefecto;
    DB_Dll &est = gDB_DllEstadisticas();
    const LoginInstalacion &login = loginInstalacion();
    const QString BaseEstadisticas = baseEstadisticas();
    // The connection open to the same database is kept.
    if (!abiertaA(est, DB_Dll::pSQLOLEDB(), gDB_Dll().gServidor, BaseEstadisticas, login.usuarioEstadisticas,
                  login.claveEstadisticas, login.extendido)) {
        try {
            if (est.gOpenFlag)
                est.gCnn().Close();
        } catch (const ErrorVB &) {
            // Nothing is lost: the connection is opened anew below, or the failure is told there.
        }
        est.gProveedor = DB_Dll::pSQLOLEDB();
        est.gServidor = gDB_Dll().gServidor;
        est.gDBName = BaseEstadisticas;
        est.gUsuario = login.usuarioEstadisticas;
        est.gUserPassWord = login.claveEstadisticas;
        est.gExtended = login.extendido;
        est.OpenServerADODB(false, ADODB::adUseClient, QString(), true, false);
        if (!est.gOpenFlag)
            return;
        try {
            est.gCnn().setDefaultDatabase(BaseEstadisticas);
        } catch (const ErrorVB &) {
            // A provider that has no default database to switch to stays on the one it opened.
        }
    }
    // The leading number of the setting, rounded half to even; out of the 16-bit range it stays 45.
    const QString guardado = CfgKD(QStringLiteral("TimeOut"));
    const double segundos = std::nearbyint(Valor::Val(guardado));
    if (segundos < std::numeric_limits<std::int16_t>::min() ||
        segundos > std::numeric_limits<std::int16_t>::max())
        return;
    gTimeOut = std::int16_t(segundos);
    if (gTimeOut == 0) {
        // Stored as "0" once; a setting that says so already is not written again.
        if (guardado.trimmed() != u"0")
            GrabaCfgKD(QStringLiteral("TimeOut"), Valor(QStringLiteral("0")), QString(), false,
                       QStringLiteral("BaseDeDatos"), true);
        gTimeOut = TimeOutPorDefecto;
    }
}

} // namespace ModGlobal

namespace ModGlobal {

namespace {

// One remote setting of the statistics database: its trimmed value, or the default written in its
// place when it is blank. The statistics database is shared by every workstation: a password is kept
// under the installation key, and one found in clear (or under a personal key) is written back so by
// a workstation that holds the key (one without it rewrites nothing). A value that cannot be
// deciphered raises, naming the setting.
QString ajusteRemoto(const QString &clave, const QString &defecto, bool secreto)
{
    const QString valor = CfgKD(clave).trimmed();
    auto grabar = [&](const QString &texto) {
        GrabaCfgKD(clave, Valor(texto), QString(), false, QStringLiteral("DATOS"), true);
    };
    if (valor.isEmpty()) {
        // A workstation without the installation key leaves a password's setting blank: the default
        // is used, and a workstation that holds the key stores it.
        if (!secreto || defecto.isEmpty())
            grabar(defecto);
        else if (Secretos::tieneClaveInstalacion())
            grabar(ModGruposEmp::CifraSecretoCompartido(defecto));
        return defecto;
    }
    bool reescribir = false;
    const QString usado = ModGruposEmp::LeeSecretoCompartido(
        valor, QStringLiteral("el ajuste \"%1\" de la base de estadísticas").arg(clave), &reescribir);
    if (secreto && reescribir)
        grabar(ModGruposEmp::CifraSecretoCompartido(usado));
    return usado;
}

// gDB_DllRemota() set to a server and opened without a dialog or a message.
bool abrirRemota(const QString &servidor, const QString &base, const QString &usuario, const QString &clave)
{
    DB_Dll &remota = gDB_DllRemota();
    remota.gProveedor = DB_Dll::pSQLOLEDB();
    remota.gServidor = NombreServidor(servidor.trimmed());
    remota.gDBName = base.trimmed();
    remota.gUsuario = usuario.trimmed();
    remota.gUserPassWord = clave.trimmed();
    QCoreApplication::processEvents();
    remota.OpenServerADODB(false, ADODB::adUseClient, QString(), true, false);
    if (!remota.gOpenFlag)
        return false;
    remota.gCnn().setDefaultDatabase(remota.gDBName);
    remota.gCnn().setCommandTimeout(TimeOutRemoto);
    return true;
}

// A statement on the row of the point of sale in V_TA_TPV of the main database: the assignments
// with the values of their markers, in order.
void marcarPuntoDeVenta(const QString &codigo, const QString &asignaciones, QList<Valor> valores = {})
{
    valores << Valor(ToziJix2::CodigoFormateado(codigo));
    const ADODB::Sentencia marca{
        QStringLiteral("UPDATE V_TA_TPV SET ") + asignaciones + QStringLiteral(" WHERE CODIGO = ?"), valores};
    long n = 0;
    gDB_Dll().EjecutaSentencia(marca, n);
}

} // namespace

bool ConexionBaseRemota(const QString &Servidor, const QString &DbName, const QString &Usuario,
                        const QString &PassWord, const QString &CodigoTPV, const QString &Puerto, bool)
{
    if (ToziJix2::ValorNoNulo(Valor(Puerto)).textoNoNulo().trimmed() == u"3306")
        return false;
    // Error 3704 (a closed object) goes on with the next step; any other asks Retry or Cancel.
    Trampa t(QStringLiteral("Conexion Base Remota"),
             [](const ErrorVB &e, const std::optional<QString> &rutina) {
                 if (e.Number == ADODB::Errores::ObjetoCerrado)
                     return vbIgnore;
                 return ManejaError(e, vbRetryCancel, rutina);
             });
    bool abierta = false;
    // A connection open to the server named is kept: each copy of a document to a point of sale
    // would otherwise open a new one.
    const bool abiertaYa =
        !Servidor.isEmpty() &&
        abiertaA(gDB_DllRemota(), DB_Dll::pSQLOLEDB(), NombreServidor(Servidor.trimmed()), DbName.trimmed(),
                 Usuario.trimmed(), PassWord.trimmed(), gDB_DllRemota().gExtended);
    t.paso([&] {
        if (!abiertaYa && gDB_DllRemota().gOpenFlag)
            gDB_DllRemota().gCnn().Close();
    });
    if (Servidor.isEmpty()) {
        const ConfiguracionRemota &conf = configuracionRemota();
        for (const QString &sufijo : {QString(), QStringLiteral("1")}) {
            QString servidor, base, usuario, clave;
            t.paso([&] {
                servidor = ajusteRemoto(QStringLiteral("grServer") + sufijo,
                                        sufijo.isEmpty() ? conf.servidor1 : conf.servidor2, false);
            });
            t.paso([&] {
                base =
                    ajusteRemoto(QStringLiteral("grdbname") + sufijo, QStringLiteral("ESTADISTICAS"), false);
            });
            t.paso([&] { usuario = ajusteRemoto(QStringLiteral("gruser") + sufijo, conf.usuario, false); });
            t.paso([&] { clave = ajusteRemoto(QStringLiteral("grpass") + sufijo, conf.clave, true); });
            t.paso([&] { abierta = abrirRemota(servidor, base, usuario, clave); });
            if (t.abandonada())
                return false;
            if (abierta) {
                gServidorRemoto = servidor;
                gBaseDatosRemota = base;
                gUsuarioRemoto = usuario;
                gClaveRemota = clave;
                return true;
            }
        }
        return false;
    }
    t.paso([&] { abierta = abiertaYa || abrirRemota(Servidor, DbName, Usuario, PassWord); });
    if (t.abandonada())
        return false;
    if (CodigoTPV.isEmpty())
        return abierta;
    if (abierta) {
        t.paso([&] { marcarPuntoDeVenta(CodigoTPV, QStringLiteral("CONECTADO = 1")); });
        return !t.abandonada();
    }
    t.paso([&] {
        marcarPuntoDeVenta(CodigoTPV, QStringLiteral("CONECTADO = 0, ULTIMA_DETECCION = ?"),
                           {Valor(FechaServidor())});
    });
    const QString programa = ToziJix2::NombreEjecutable();
    QString pendientes;
    if (g_editores.clientes.contains(programa, Qt::CaseInsensitive))
        pendientes = QStringLiteral("PEND_CLIENTES = 1, PEND_PROVEEDORES = 1");
    else if (g_editores.tablas.contains(programa, Qt::CaseInsensitive))
        pendientes = QStringLiteral("PEND_TABLAS = 1");
    else if (g_editores.articulos.contains(programa, Qt::CaseInsensitive))
        pendientes = QStringLiteral("PEND_ARTICULOS = 1, PEND_PRECIOS = 1");
    if (!pendientes.isEmpty())
        t.paso([&] { marcarPuntoDeVenta(CodigoTPV, pendientes); });
    return false;
}

} // namespace ModGlobal
