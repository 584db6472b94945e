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
//   kd_hijo_concurrente pasos                    the steps of support/pasos_saldos.h read from
//                                                standard input, one a line, up to "fin": "hecho
//                                                <step>" or "error <step>|<text>" after each
//   kd_hijo_concurrente cobros <n> <puesto> <semilla>  n saves through the save pipeline, at random:
//                                                invoices of articles A1 and B2, receipts of the
//                                                invoices FC 90000001-90000004 and credit notes
//                                                applied to one of them, the rows in random order:
//                                                "cobros <saved> <failed> <retries>"
//
// On PostgreSQL the test sees the wait in the server's lock table (the program's connection
// carries the application name the test gives it in PGAPPNAME).
#include "controls/busqueda_alta.h"
#include "controls/busqueda_datos.h"
#include "db/db_dll.h"
#include "document/grabacion/grabacion_documento.h"
#include "platform/ui/dialogos.h"
#include "schema/esquema.h"

#include "hijo_comun.h"
#include "pasos_saldos.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

void decirMensajes(const DialogosGuionados &dialogos)
{
    for (const DialogoVisto &v : dialogos.vistos())
        decir(QStringLiteral("mensaje ") +
              QString(v.texto).replace(QStringLiteral("\r\n"), QStringLiteral("|")));
}

// One save of the probe of several workstations: the statements of an invoice, a receipt or a
// credit note numbered `nro`, in the random order of `azar`.
QStringList guionDeCobro(QRandomGenerator &azar, const QString &nro)
{
    const auto compartida = [&] { return QStringLiteral("9000000%1").arg(1 + azar.bounded(4)); };
    QStringList r;
    switch (azar.bounded(3)) {
    case 0: { // an invoice of both articles
        r << QStringLiteral("cabecera FC %1 100 2026-03-05").arg(nro);
        QStringList filas = {QStringLiteral("renglon FC %1 A1 1 50").arg(nro),
                             QStringLiteral("renglon FC %1 B2 1 50").arg(nro),
                             QStringLiteral("stock FC %1 A1 -1").arg(nro),
                             QStringLiteral("stock FC %1 B2 -1").arg(nro)};
        std::shuffle(filas.begin(), filas.end(), azar);
        r << filas;
        break;
    }
    case 1: { // a receipt of two of the shared invoices
        r << QStringLiteral("cabecera CBCT %1 2 2026-03-05").arg(nro);
        QStringList cobradas = {QStringLiteral("90000001"), QStringLiteral("90000002"),
                                QStringLiteral("90000003"), QStringLiteral("90000004")};
        std::shuffle(cobradas.begin(), cobradas.end(), azar);
        for (int i = 0; i < 2; ++i)
            r << QStringLiteral("aplicacion CBCT %1 FC %2 1").arg(nro, cobradas[i]);
        break;
    }
    default: { // a credit note bringing back one article, applied to a shared invoice
        r << QStringLiteral("cabecera NC %1 1 2026-03-05").arg(nro);
        QStringList filas = {QStringLiteral("renglon NC %1 A1 1 1").arg(nro),
                             QStringLiteral("stock NC %1 A1 1").arg(nro),
                             QStringLiteral("aplicacion NC %1 FC %2 1").arg(nro, compartida())};
        std::shuffle(filas.begin(), filas.end(), azar);
        r << filas;
        break;
    }
    }
    return r;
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
    } else if (args.value(0) == u"pasos" && args.size() == 1) {
        ADODB::Connection &cn = db.gCnn();
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            const QString linea = QString::fromUtf8(buffer).trimmed();
            if (linea == u"fin")
                break;
            try {
                if (prueba::pasos_saldos::correr(cn, linea))
                    decir(QStringLiteral("hecho ") + linea);
                else
                    decir(QStringLiteral("error ") + linea + QStringLiteral("|paso desconocido"));
            } catch (const ErrorVB &e) {
                decir(QStringLiteral("error ") + linea + u'|' + QString(e.Description).replace(u'\n', u' '));
            }
        }
    } else if (args.value(0) == u"cobros" && args.size() == 4) {
        const int n = args[1].toInt();
        QRandomGenerator azar(args[3].toUInt());
        int grabados = 0, fallidos = 0, reintentos = 0;
        for (int i = 1; i <= n; ++i) {
            const QString nro = (args[2] + QString::number(i).rightJustified(7, u'0')).right(8);
            const QStringList lineas = guionDeCobro(azar, nro);
            Documento::GrabacionDocumento g(db);
            g.armar = [&] {
                for (const QString &l : lineas)
                    g.guion << *prueba::pasos_saldos::sentencia(l.split(u' '));
                return true;
            };
            g.alFallar = [&](const Documento::FallaGrabacion &f) {
                decir(QStringLiteral("fallo ") + QString(f.descripcion).replace(u'\n', u' '));
            };
            if (g.ejecutar())
                ++grabados;
            else
                ++fallidos;
            reintentos += g.reintentos();
        }
        decir(QStringLiteral("cobros %1 %2 %3").arg(grabados).arg(fallidos).arg(reintentos));
    } else {
        decir(
            QStringLiteral("uso: kd_hijo_concurrente alta <tabla> <texto> | esquema | ventas <n> <puesto> | "
                           "pasos | cobros <n> <puesto> <semilla>"));
        return 2;
    }
    liberarDB_Dll();
    return 0;
}
