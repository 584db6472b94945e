// A second workstation that saves electronic invoices against the test's loopback agency: it opens
// the program's database object on the connection string in KD_HIJO_CADENA, takes the installation
// key, the program and settings folder (the agency's authority file) and the data folder (the record of
// granted answers) from KD_HIJO_CLAVE, KD_HIJO_PROGRAMA and KD_HIJO_DATOS, and saves each invoice as the
// program does (prueba::VentaElectronica), telling the test one line at a time:
//   fallo <text>                a save that failed
//   listo <saved> <failed>      the end
//   otorgado                    (muere) the agency granted, the commit comes next: the program ends
//                               there with exit code 9, as a workstation that lost its power
//
//   kd_hijo_factura_electronica facturas <cantidad>
//   kd_hijo_factura_electronica muere
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/bitacora.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "sales/arranque/anchos_grilla.h"
#include "startup/configuracion.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"
#include "util/soporte.h"

#include "sales/venta_electronica_prueba.h"
#include "support/hijo_comun.h"

#include <cstdlib>
#include <optional>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    Ajustes::Lector lector = Ajustes::instalar({});
    ModGlobal::InstalaLectorAjustes();
    Secretos::fijarArchivoClaveInstalacion(qEnvironmentVariable("KD_HIJO_CLAVE"));
    ModGlobal::FijarCarpetaPrograma(qEnvironmentVariable("KD_HIJO_PROGRAMA"));
    Ini::fijarCarpetaPrograma(qEnvironmentVariable("KD_HIJO_PROGRAMA"));
    Bitacora::fijarCarpeta(qEnvironmentVariable("KD_HIJO_DATOS"));
    ToziJix2::FijarCarpetaTrabajo(qEnvironmentVariable("KD_HIJO_DATOS"));
    ProgramasSuite::fijarProgramaInformesDiferidos(QString());
    ProgramasSuite::fijarProgramaBrenvo(QString());
    ModFacturacionElectronica::fijarModoAutomatico([] { return true; });
    Ventas::gModoAutomatico = true;

    if (args.value(0) == u"muere") {
        if (!abrirBaseDelHijo())
            return 2;
        prueba::VentaElectronica venta;
        venta.g.AntesDeConfirmar = [] {
            decir(QStringLiteral("otorgado"));
            std::_Exit(9);
        };
        decir(QStringLiteral("fallo ") + venta.grabar());
        return 1;
    }
    std::optional<prueba::VentaElectronica> venta; // made once the database is open
    return grabarEnSerie(args, QStringLiteral("facturas"),
                         QStringLiteral("uso: kd_hijo_factura_electronica facturas <cantidad> | muere"),
                         [&](int) {
                             if (!venta)
                                 venta.emplace();
                             return venta->grabar();
                         });
}
