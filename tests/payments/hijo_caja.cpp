// A second workstation for the cash desk day tests: it opens the program's database object on the
// connection string in KD_HIJO_CADENA, runs one operation and tells the test what happens, one line
// at a time on its standard output:
//   espera <ms>        SQLite: how long the connection waits for another one's lock
//   esperando          SQLite: the connection has met another one's lock and waits for it
//   dia <0|1>          the open day row: 1 when this program inserted it
//   apertura <n>       the cash box day found or opened, its number
//   z <0|1> <text>     the Z close: 1 when it ran; the message it showed
//   salida <0|1> <text> a cash expense voucher of 100 (15/03/2025, 1.1.01 against 5.1.01): 1 when
//                      stored; the message of a refusal
//   fallo <text>       the operation failed
//
//   kd_hijo_caja dia <yyyy-mm-dd>
//   kd_hijo_caja apertura <cash box> <yyyy-mm-dd>
//   kd_hijo_caja z <cash box> <yyyy-mm-dd>
//   kd_hijo_caja salida <type>
//
// On PostgreSQL the test sees the wait in the server's lock table (the program's connection carries
// the application name the test gives it in PGAPPNAME).
#include "payments/cierre_apertura_caja.h"
#include "payments/fecha_operativa.h"
#include "payments/genera_cierre_caja.h"
#include "payments/salida_caja.h"
#include "platform/errorvb.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    if (!abrirBaseDelHijo())
        return 2;
    vigilarEsperas();
    try {
        if (args.value(0) == u"dia" && args.size() == 2) {
            const bool insertado = FechaOperativa::AseguraDiaAbierto(QDate::fromString(args[1], Qt::ISODate));
            decir(QStringLiteral("dia %1").arg(insertado ? 1 : 0));
        } else if (args.value(0) == u"apertura" && args.size() == 3) {
            QString caja = args[1];
            std::int32_t n = 0;
            if (CierreAperturaCaja::VerificaApertura(caja, QDate::fromString(args[2], Qt::ISODate), n))
                decir(QStringLiteral("apertura %1").arg(n));
            else
                decir(QStringLiteral("fallo apertura"));
        } else if (args.value(0) == u"z" && args.size() == 3) {
            ModGlobal::gCaja = args[1];
            QString caja = args[1];
            const CierreCaja::Resultado r =
                CierreCaja::GeneraCierreCaja(true, caja, QDate::fromString(args[2], Qt::ISODate), false);
            decir(QStringLiteral("z %1 %2").arg(r.hecho ? 1 : 0).arg(r.mensaje));
        } else if (args.value(0) == u"salida" && args.size() == 2) {
            SalidaCaja::Comprobante c;
            c.TC = args[1];
            c.Fecha = QStringLiteral("15/03/2025");
            c.Cuenta = QStringLiteral("1.1.01");
            c.CuentaContra = QStringLiteral("5.1.01");
            c.Importe = QStringLiteral("100");
            c.Concepto = QStringLiteral("Egreso de caja");
            c.Tipo = QStringLiteral("Egresos");
            c.Caja = QStringLiteral("2");
            c.Usuario = QStringLiteral("OTRO");
            const SalidaCaja::Grabacion g = SalidaCaja::Graba(c);
            decir(QStringLiteral("salida %1 %2")
                      .arg(g.estado == SalidaCaja::Grabacion::Grabado ? 1 : 0)
                      .arg(g.mensaje));
        } else {
            decir(QStringLiteral("uso: kd_hijo_caja dia <yyyy-mm-dd> | apertura <caja> <yyyy-mm-dd>"));
            return 2;
        }
    } catch (const ErrorVB &e) {
        decir(QStringLiteral("fallo ") + e.Description);
    }
    liberarDB_Dll();
    return 0;
}
