// A second workstation that saves electronic invoices against the test's loopback agency: it opens
// the program's database object on the connection string in KD_HIJO_CADENA, takes the installation
// key, the program and settings folder (the agency's authority file) and the data folder (the record of
// granted answers) from KD_HIJO_CLAVE, KD_HIJO_PROGRAMA and KD_HIJO_DATOS, its clock from KD_HIJO_RELOJ
// when given (the test's fake time, which the agency's clock reads), and saves each invoice as the
// program does (prueba::VentaElectronica), telling the test one line at a time:
//   fallo <text>                a save that failed
//   listo <saved> <failed>      the end
//   otorgado                    (muere) the agency granted, the commit comes next: the program ends
//                               there with exit code 9, as a workstation that lost its power
//   propuesto <round>           (puesto) the header shows the book's next number
//   grabado <number> <saves>    (puesto) the press of the save key stored the sale under that number
//                               after that many saves
//   mensaje <text>              (puesto) a message box the press showed
//   hecho <round>               (puesto) the press ended
//
//   kd_hijo_factura_electronica facturas <cantidad>
//   kd_hijo_factura_electronica muere
//   kd_hijo_factura_electronica puesto    one sale begun and saved at the test's word, read on
//                                         standard input: "propone <round>" begins a sale (the
//                                         header proposes the book's next number), "graba <round>"
//                                         presses the save key, "fin" ends
#include "document/numeracion/ast.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/bitacora.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "sales/arranque/anchos_grilla.h"
#include "startup/configuracion.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"
#include "util/soporte.h"

#include "sales/venta_electronica_prueba.h"
#include "support/hijo_comun.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <QCoreApplication>
#include <string>

namespace {

// The number the header of a new sale proposes: the book's next, as the form numbers a blank
// document.
QString numeroPropuesto()
{
    QString sucursal = QStringLiteral("0003"), numero, letra = QStringLiteral("*A");
    bool modifica = false;
    ast::Obtener_Nro_Comprobante(QStringLiteral("FC"), sucursal, numero, letra, modifica, true, QString(),
                                 ModGlobal::gUnidadNegocio, false);
    return numero;
}

// The workstation driven line by line by the test.
int puesto()
{
    auto guion = std::make_unique<DialogosGuionados>();
    DialogosGuionados *dialogos = guion.get();
    Dialogos::instalar(std::move(guion));
    if (!abrirBaseDelHijo())
        return 2;
    prueba::VentaElectronica venta;
    QString mostrado;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        const QStringList palabras = QString::fromStdString(linea).split(u' ');
        if (palabras.value(0) == u"fin")
            break;
        if (palabras.value(0) == u"propone") {
            mostrado = numeroPropuesto();
            decir(QStringLiteral("propuesto ") + palabras.value(1));
            continue;
        }
        if (palabras.value(0) != u"graba")
            continue;
        // One press of the save key: the save command saves again under the form's next number
        // while the save answers that its number was taken, six saves at most.
        const qsizetype vistos = dialogos->vistos().size();
        dialogos->responder(vbOK);
        QString error;
        int grabaciones = 0;
        do {
            error = venta.grabar(mostrado);
            ++grabaciones;
            if (error.isEmpty() || !venta.g.mRenumerar)
                break;
            mostrado = numeroPropuesto();
        } while (grabaciones < 6);
        for (qsizetype i = vistos; i < dialogos->vistos().size(); ++i)
            decir(QStringLiteral("mensaje ") + QString(dialogos->vistos()[i].texto).replace(u'\r', u'|'));
        if (error.isEmpty())
            decir(QStringLiteral("grabado %1 %2").arg(venta.g.documento.numero.numero).arg(grabaciones));
        else
            decir(QStringLiteral("fallo ") + QString(error).replace(u'\r', u'|').replace(u'\n', u'|'));
        decir(QStringLiteral("hecho ") + palabras.value(1));
    }
    liberarDB_Dll();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    Ajustes::Lector lector = Ajustes::instalar({});
    ModGlobal::InstalaLectorAjustes();
    // The workstation's clock agrees with the agency's, as clocks synchronised with it do.
    if (const QString reloj = qEnvironmentVariable("KD_HIJO_RELOJ"); !reloj.isEmpty())
        Reloj::usarFalso(QDateTime::fromString(reloj, Qt::ISODateWithMs));
    Secretos::fijarArchivoClaveInstalacion(qEnvironmentVariable("KD_HIJO_CLAVE"));
    ModGlobal::FijarCarpetaPrograma(qEnvironmentVariable("KD_HIJO_PROGRAMA"));
    Ini::fijarCarpetaPrograma(qEnvironmentVariable("KD_HIJO_PROGRAMA"));
    Bitacora::fijarCarpeta(qEnvironmentVariable("KD_HIJO_DATOS"));
    ToziJix2::FijarCarpetaTrabajo(qEnvironmentVariable("KD_HIJO_DATOS"));
    ProgramasSuite::fijarProgramaInformesDiferidos(QString());
    ProgramasSuite::fijarProgramaBrenvo(QString());
    ModFacturacionElectronica::fijarModoAutomatico([] { return true; });
    Ventas::gModoAutomatico = true;

    if (args.value(0) == u"puesto")
        return puesto();
    if (args.value(0) == u"muere") {
        if (!abrirBaseDelHijo())
            return 2;
        prueba::VentaElectronica venta;
        venta.observador.antesDeConfirmar = [] {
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
