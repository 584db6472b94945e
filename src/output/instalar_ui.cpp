#include "output/instalar_ui.h"

#include "output/fiscal/impresion_fiscal.h"
#include "output/printwork/componente_qr_ui.h"
#include "output/reports/salida_reporte_ui.h"
#include "util/menuexes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace OutputUi {

void instalar()
{
    PrintWork::fijarFabricaComponenteQR(
        [] { return std::make_unique<PrintWork::ComponenteQRLibqrencode>(); });
    // The fiscal utility program starts through the suite's launcher. Named as this program's own
    // file, it is this program on its fiscal utilities window, connected as this run.
    Rt_PrnFiscal::fijarIniciadorUtilidad([](const QString &ruta) {
        const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (QFileInfo(ruta).fileName().compare(programa, Qt::CaseInsensitive) != 0)
            return ModGlobal::IniciaPrograma(ruta, {}, {});
        return ModGlobal::IniciaPrograma(ruta,
                                         {QStringLiteral("--ventana"), QStringLiteral("utilidadesfiscal"),
                                          ModGlobal::LineaComandoConexion(QString())},
                                         ModGlobal::EntornoConexion());
    });
    Reportes::fijarSalida(std::make_shared<Reportes::SalidaReporteQt>());
}

} // namespace OutputUi
