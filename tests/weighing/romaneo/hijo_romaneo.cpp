// A second romaneo station: it opens the program's database object on the connection string in
// KD_HIJO_CADENA and stores one half of a head, telling the test one line at a time on its standard
// output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   grabada              the half was stored
//   no <message>         it was refused, with the message the operator read
//
//   kd_hijo_romaneo media <troop> <sheet> <sequence> <I|D> <kilos>
#include "weighing/romaneo/grabacion/pesada.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));
    ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR2");
    if (!abrirBaseDelHijo() ||
        !ordenValida(
            args, QStringLiteral("media"), 5,
            QStringLiteral("uso: kd_hijo_romaneo media <tropa> <planilla> <secuencia> <I|D> <kilos>")))
        return 2;
    Romaneo::CabezaPesada c;
    c.tropa = args[1].toInt();
    c.planilla = args[2].toDouble();
    c.secuencia = args[3].toInt();
    (args[4] == u"D" ? c.kgd : c.kgi) = Moneda::desdeTexto(args[5]);
    c.categoria = QStringLiteral("NO");
    dialogos->responder(vbOK);
    vigilarEsperas();
    const bool grabada = Romaneo::GrabaCabeza(c);
    decir(grabada ? QStringLiteral("grabada")
                  : QStringLiteral("no ") +
                        (dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto));
    liberarDB_Dll();
    return 0;
}
