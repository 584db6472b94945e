// A second workstation for the trip tests: it opens the program's database object on the connection
// string in KD_HIJO_CADENA and saves transport delivery notes as the save does (the header row, the
// statements after it with the trip, the list run in one transaction), telling the test one line at a
// time on its standard output:
//   fallo <text>                a save that failed
//   listo <saved> <failed>      the end
//
//   kd_hijo_viaje viajes <cantidad>
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/dialogos.h"
#include "sales/escritura/sentencias_cabecera.h"
#include "startup/carga_configuracion.h"
#include "util/scripts.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

namespace {

// One transport delivery note of this workstation (point of sale 2), its trip included; the error,
// empty when it was saved.
QString grabarRemito(int numero)
{
    Ventas::DocumentoVenta d;
    d.encabezado.tipoBase = QStringLiteral("RM");
    d.encabezado.esRemitoTransporte = true;
    d.encabezado.fecha = QDate(2026, 3, 10);
    d.cliente.cuenta = QStringLiteral("2002");
    ADODB::Guion lista{ADODB::Sentencia{}};
    QString tc = QStringLiteral("RM"), suc = QStringLiteral("0002%1R").arg(numero, 8, 10, QLatin1Char('0'));
    QString condIva = QStringLiteral("1"), condVta = QStringLiteral("1"), ap, texto;
    Moneda cotiza = 1;
    bool descarga = false, comodato = false, huboError = false;
    std::int32_t nativo = 0;
    try {
        ADODB::Transaccion tx(gDB_Dll().gCnn());
        Ventas::ActualizaDetalleComprobante(d, lista, tc, suc, condIva, condVta, ap, QString(), cotiza,
                                            descarga, comodato);
        QString ejecutado;
        ModGlobal::GActualizarDatoScript(lista, huboError, nativo, false, false, ejecutado, texto, false);
        if (huboError)
            return texto.isEmpty() ? QStringLiteral("error") : texto;
        tx.commit();
    } catch (const ErrorVB &e) {
        return e.Description.isEmpty() ? QStringLiteral("error") : e.Description;
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();

    return grabarEnSerie(args, QStringLiteral("viajes"),
                         QStringLiteral("uso: kd_hijo_viaje viajes <cantidad>"), grabarRemito);
}
