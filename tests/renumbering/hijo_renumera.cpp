// A second renumbering workstation: it opens the program's database object on the connection string
// in KD_HIJO_CADENA and moves one stored document to a new key (the sales road's move, which shows
// nothing), telling the test one line at a time on its standard output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   movido               the document stands under the new key
//   no <message>         the move refused it or failed, with the message the operator would read
//
//   kd_hijo_renumera mover <type> <origin identifier> <new identifier>
#include "renumbering/grabacion/movimiento_renumera.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    if (!abrirBaseDelHijo() ||
        !ordenValida(args, QStringLiteral("mover"), 3,
                     QStringLiteral("uso: kd_hijo_renumera mover <tipo> <origen> <destino>")))
        return 2;
    vigilarEsperas();
    const QString &o = args[2], &n = args[3];
    QString mensaje;
    const bool movido = Renumeracion::MueveComprobanteGrabado(args[1], o.mid(0, 4), o.mid(4, 8), o.mid(12),
                                                              n.mid(0, 4), n.mid(4, 8), n.mid(12), mensaje);
    decir(movido ? QStringLiteral("movido") : QStringLiteral("no ") + mensaje);
    liberarDB_Dll();
    return 0;
}
