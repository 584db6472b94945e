// A second station for the status movement tests: it opens the program's database object on the
// connection string in KD_HIJO_CADENA, records one movement of a work order in a business unit as
// the logged-in user "ANA", and tells the test what happens, one line at a time on its standard
// output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   mensaje <text>       a message box the routine showed
//   estado <ok> <nro>    the routine's answer and the movement's number
//
//   kd_hijo_estados <unit> <document id>
//
// On PostgreSQL the test sees the wait in the server's lock table (the program's connection carries
// the application name the test gives it in PGAPPNAME).
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/dialogos.h"
#include "startup/carga_configuracion.h"
#include "viewer/estados.h"

#include "support/hijo_comun.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

namespace {

struct EsperaEstados {
    int limite = 0;
    QElapsedTimer reloj;
    bool dicho = false;
};

EsperaEstados espera;

int alEsperar(void *dato, int veces)
{
    auto *e = static_cast<EsperaEstados *>(dato);
    if (veces == 0) {
        e->reloj.start();
        if (!e->dicho)
            decir(QStringLiteral("esperando"));
        e->dicho = true;
    }
    if (e->reloj.elapsed() >= e->limite)
        return 0;
    QThread::msleep(1);
    return 1;
}

void vigilarEsperas()
{
    QSqlDatabase db = baseSQLite();
    if (!db.isValid())
        return;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next())
        espera.limite = q.value(0).toInt();
    decir(QStringLiteral("espera %1").arg(espera.limite));
    sqlite3_busy_handler(*static_cast<sqlite3 *const *>(db.driver()->handle().constData()), &alEsperar,
                         &espera);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));

    DB_Dll &db = gDB_Dll();
    db.OpenServerADODB(false, ADODB::adUseClient, qEnvironmentVariable("KD_HIJO_CADENA"), false, false);
    if (!db.gOpenFlag) {
        decir(QStringLiteral("sin conexion"));
        return 2;
    }
    vigilarEsperas();
    if (args.size() != 2) {
        decir(QStringLiteral("uso: kd_hijo_estados <unidad> <comprobante>"));
        return 2;
    }
    ModGlobal::gUnidadNegocio = args[0];
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
    Moneda nro;
    QString notas, fecha;
    const bool ok = ABM_Varios::InsertaEstado(nro, args[1], QString(), QStringLiteral("1"),
                                              QStringLiteral("C001"), notas, QStringLiteral("OT"), 1, fecha);
    for (const DialogoVisto &v : dialogos->vistos())
        decir(QStringLiteral("mensaje ") + QString(v.texto).replace(u'\n', u'|').replace(u'\r', u'|'));
    decir(QStringLiteral("estado %1 %2").arg(int(ok)).arg(nro.crudo() / Moneda::Escala));
    liberarDB_Dll();
    return 0;
}
