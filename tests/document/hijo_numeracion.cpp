// A second workstation for the numbering tests: it opens the program's database object on the
// connection string in KD_HIJO_CADENA and saves documents as the save transaction does
// (grabacion_prueba.h), telling the test what happens, one line at a time on its standard output:
//   espera <ms>                 SQLite: how long the connection waits for another one's lock
//   esperando                   SQLite: the connection has met another one's lock and waits for it
//   grabado <suc> <nro> <letra> one document saved under that number
//   fallo <text>                a save that failed
//   listo <saved> <failed>      the end
//
//   kd_hijo_numeracion grabar <tc> <letra> <cantidad>
//
// On PostgreSQL the test sees the wait in the server's lock table (the program's connection carries
// the application name the test gives it in PGAPPNAME).
#include "db/db_dll.h"
#include "document/grabacion_prueba.h"
#include "platform/ui/dialogos.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    Dialogos::instalar(std::make_unique<DialogosGuionados>());

    if (!abrirBaseDelHijo())
        return 2;
    vigilarEsperas();

    if (!ordenValida(args, QStringLiteral("grabar"), 3,
                     QStringLiteral("uso: kd_hijo_numeracion grabar <tc> <letra> <cantidad>")))
        return 2;
    DB_Dll &db = gDB_Dll();
    int grabados = 0, fallidos = 0;
    const int cantidad = args[3].toInt();
    for (int i = 0; i < cantidad; ++i) {
        const prueba::Grabado g = prueba::grabarComprobante(db, args[1], args[2]);
        if (g.ok) {
            ++grabados;
            decir(QStringLiteral("grabado %1 %2 %3").arg(g.numero.Sucursal, g.numero.Numero, g.numero.Letra));
        } else {
            ++fallidos;
            decir(QStringLiteral("fallo ") + QString(g.error).replace(u'\n', u'|').replace(u'\r', u'|'));
        }
    }
    decir(QStringLiteral("listo %1 %2").arg(grabados).arg(fallidos));
    liberarDB_Dll();
    return 0;
}
