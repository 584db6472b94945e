// A second program for the tests of two workstations at once: it opens the program's database
// object on the connection string in KD_HIJO_CADENA, runs one operation and tells the test what
// happens, one line at a time on its standard output:
//   espera <ms>           SQLite: how long the connection waits for another one's lock
//   esperando             SQLite: the connection has met another one's lock and waits for it
//   mensaje <text>        a message box the operation showed (line breaks as "|")
//   alta <ok> <code>      the quick add's result
//   esquema <ok> <version> <message>
//
//   kd_hijo_concurrente alta <table> <text>     the quick add of the code search box
//   kd_hijo_concurrente esquema                  the schema steps the database lacks
//   kd_hijo_concurrente ventas <n> <puesto>      n sales on account of article A1 from warehouse 1,
//                                                each its own transaction: "ventas <n saved>"
//
// On PostgreSQL the test sees the wait in the server's lock table (the program's connection
// carries the application name the test gives it in PGAPPNAME).
#include "controls/busqueda_alta.h"
#include "controls/busqueda_datos.h"
#include "db/db_dll.h"
#include "platform/ui/dialogos.h"
#include "schema/esquema.h"

#include "hijo_comun.h"

#include <QCoreApplication>

namespace {

void decirMensajes(const DialogosGuionados &dialogos)
{
    for (const DialogoVisto &v : dialogos.vistos())
        decir(QStringLiteral("mensaje ") +
              QString(v.texto).replace(QStringLiteral("\r\n"), QStringLiteral("|")));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));

    if (!abrirBaseDelHijo())
        return 2;
    // Every wait told; the wait itself keeps the limit the connection was given.
    vigilarEsperas({.decirUnaVez = false, .pausa = 5});
    DB_Dll &db = gDB_Dll();

    if (args.value(0) == u"alta" && args.size() == 3) {
        dialogos->responder(vbOK); // the quick add's one message, if it shows one
        BusquedaCodigoDatos datos;
        QString tabla = args[1];
        if (!datos.BusquedaDisponible(tabla)) {
            decir(QStringLiteral("tabla no disponible"));
            return 2;
        }
        const BusquedaAlta::Resultado r = BusquedaAlta::AltaDirecta(datos, args[2]);
        decirMensajes(*dialogos);
        decir(QStringLiteral("alta %1 %2").arg(int(r.ok)).arg(r.codigo.trimmed()));
    } else if (args.value(0) == u"esquema") {
        const Esquema::Resultado r = Esquema::aplicar(db.gCnn());
        decir(QStringLiteral("esquema %1 %2 %3").arg(int(r.ok)).arg(r.version).arg(r.mensaje));
    } else if (args.value(0) == u"ventas" && args.size() == 3) {
        ADODB::Connection &cn = db.gCnn();
        const int n = args[1].toInt();
        int grabadas = 0;
        try {
            for (int i = 1; i <= n; ++i) {
                const QString nro = (args[2] + QString::number(i).rightJustified(7, u'0')).right(8);
                const Valor id(QStringLiteral("0001") + nro + u'A');
                ADODB::Transaccion t(cn);
                cn.Execute(QStringLiteral(
                               "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                               "LETRA, FECHA, CUENTA, IMPORTE) VALUES ('FC', ?, 0, '0001', ?, 'A', "
                               "'2026-03-05 10:00:00', 'C1', 100)"),
                           {id, Valor(nro)});
                cn.Execute(QStringLiteral(
                               "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                               "Cantidad, Importe) VALUES ('FC', ?, 0, 'A1', 1, 100)"),
                           {id});
                cn.Execute(
                    QStringLiteral(
                        "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                        "IDUNIDAD, IDDEPOSITO, CANTIDAD) VALUES ('FC', ?, 0, 'A1', '  UN', '   1', -1)"),
                    {id});
                t.commit();
                ++grabadas;
            }
        } catch (const ErrorVB &e) {
            decir(QStringLiteral("error ") + e.Description);
        }
        decir(QStringLiteral("ventas %1").arg(grabadas));
    } else {
        decir(
            QStringLiteral("uso: kd_hijo_concurrente alta <tabla> <texto> | esquema | ventas <n> <puesto>"));
        return 2;
    }
    liberarDB_Dll();
    return 0;
}
