// A second packing station for the box confirmation: it opens the program's database object on the
// connection string in KD_HIJO_CADENA and confirms one box of the run it is given, telling the test
// one line at a time on its standard output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   grabada <sequence>   the box stored with that sequence
//   fallo                the box was not stored
//
//   kd_hijo_empaque caja <run>
#include "weighing/empaque/confirmacion_caja.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    if (!abrirBaseDelHijo() ||
        !ordenValida(args, QStringLiteral("caja"), 1, QStringLiteral("uso: kd_hijo_empaque caja <corrida>")))
        return 2;
    Empaque::CajaAConfirmar c;
    c.producto = QStringLiteral("A12");
    c.piezas = QStringLiteral("1");
    c.kilos = QStringLiteral("12,5");
    c.run = args[1].toLongLong();
    c.usuario = ModGlobal::gUsuarioLogeado;
    vigilarEsperas();
    const Empaque::Confirmacion r = Empaque::ConfirmaCaja(c);
    decir(r.caja ? QStringLiteral("grabada %1").arg(r.caja->secuencia) : QStringLiteral("fallo"));
    const int resultado = r.caja ? 0 : 1;
    liberarDB_Dll();
    return resultado;
}
