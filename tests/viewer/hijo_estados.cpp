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
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "viewer/estados.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));

    if (!abrirBaseDelHijo())
        return 2;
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
