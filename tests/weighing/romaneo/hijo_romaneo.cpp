// A second romaneo station: it opens the program's database object on the connection string in
// KD_HIJO_CADENA and either stores one half of a head or runs a whole station on a troop, telling the
// test one line at a time on its standard output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   grabada              the half was stored
//   no <message>         it was refused, with the message the operator read
//   turno <n> <1|0> <sequence><I|D> <1|0> <message>
//                        station: the n-th weighing stored (1) or not, the head and side the station
//                        proposes next, whether it still weighs (0: the troop is complete) and the last
//                        message the operator read during that weighing
//
//   kd_hijo_romaneo media <troop> <sheet> <sequence> <I|D> <kilos>
//   kd_hijo_romaneo estacion <troop> <sheet>   then, on standard input, "pesa <kilos>" per weighing
//                                              ("Confirma Pesada" on what the station proposes) and
//                                              "fin"; the first line told is "turno 0 ..."
#include "startup/configuracion.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/grabacion/pesada.h"

#include "support/hijo_comun.h"

#include <iostream>
#include <QCoreApplication>
#include <string>

namespace {

QString propuesta(const Romaneo::EstacionRomaneo &e)
{
    return e.vista.txtSecuencia + (e.vista.ladoIzquierdo ? u'I' : u'D') +
           (e.vista.CmdAgregarEnabled ? QStringLiteral(" 1") : QStringLiteral(" 0"));
}

int estacion(const QStringList &args, DialogosGuionados &dialogos)
{
    ModGlobal::InstalaLectorAjustes();
    Romaneo::EstacionRomaneo e;
    e.Form_Load({});
    e.vista.txtTropa = args[1];
    e.vista.lblPlanilla = args[2];
    e.CmdCargar_Click();
    e.FrmDientes = [] {
        return std::optional<Romaneo::RespuestaDientes>(
            Romaneo::RespuestaDientes{QStringLiteral("2"), QStringLiteral("B"), 1, 2});
    };
    e.imprimirEtiqueta = [](const QString &, double, int, const QString &) {};
    e.MensajeTemporal = [&dialogos](const QString &texto, const QString &titulo) {
        dialogos.MsgBox(texto, vbOKOnly, titulo);
    };
    decir(QStringLiteral("turno 0 0 ") + propuesta(e));
    int turno = 0;
    for (std::string linea; std::getline(std::cin, linea);) {
        const QStringList orden = QString::fromStdString(linea).split(u' ', Qt::SkipEmptyParts);
        if (orden.value(0) == u"fin")
            break;
        if (orden.value(0) != u"pesa" || orden.size() != 2) {
            decir(QStringLiteral("uso: pesa <kilos> | fin"));
            return 2;
        }
        dialogos.limpiar();
        dialogos.responder(vbOK); // a refusal's message
        e.vista.txtKilos = orden[1];
        const bool grabada = e.CmdAgregar_Click();
        decir(QStringLiteral("turno %1 %2 ").arg(++turno).arg(int(grabada)) + propuesta(e) + u' ' +
              (dialogos.vistos().isEmpty()
                   ? QString()
                   : QString(dialogos.ultimo().texto).replace(u'\n', u'|').replace(u'\r', u'|')));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));
    ModGlobal::gUsuarioLogeado = QStringLiteral("OPERADOR2");
    if (!abrirBaseDelHijo())
        return 2;
    if (args.value(0) == u"estacion" && args.size() == 3) {
        vigilarEsperas();
        const int codigo = estacion(args, *dialogos);
        liberarDB_Dll();
        return codigo;
    }
    if (!ordenValida(
            args, QStringLiteral("media"), 5,
            QStringLiteral("uso: kd_hijo_romaneo media <tropa> <planilla> <secuencia> <I|D> <kilos> | "
                           "estacion <tropa> <planilla>")))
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
