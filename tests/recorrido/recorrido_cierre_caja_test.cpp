// The cash close X from the menu "Cierre Z" on the demo company: a print that fails tells the
// operator and uses up no closing number (the next try prints the same cash box day), and each
// section of the printed report comes under its column headings.
#include "output/reports/salida_reporte_ui.h"
#include "payments/frmcierrezvadoza.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "support/pdf_prueba.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace recorrido;

class RecorridoCierreCaja : public VentasEnDemo {
protected:
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(informes.isValid() && trabajos.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/cierre_x.json"),
                                QDir(informes.path()).filePath(QStringLiteral("CX80MM.rpt"))));
        // The first job goes to a printer that cannot print; the next ones to PDF files.
        anterior = Reportes::fijarFabricaImpresora([this](const QString &) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            const QString ruta =
                intentos++ == 0 ? QDir(trabajos.path()).filePath(QStringLiteral("no-existe/x.pdf"))
                                : QDir(trabajos.path()).filePath(QStringLiteral("x%1.pdf").arg(intentos));
            if (intentos > 1)
                pdfs << ruta;
            p->setOutputFileName(ruta);
            return p;
        });
    }
    void TearDown() override
    {
        Reportes::fijarFabricaImpresora(std::move(anterior));
        VentasEnDemo::TearDown();
    }
    // Two X closes in one opening of the dialog.
    void dosCierresX()
    {
        operador.espera(QStringLiteral("cierre Z"), ventanaDe("frmCierreZVadoza"), [this](QWidget *w) {
            auto *v = static_cast<frmCierreZVadoza *>(w);
            operador.espera(QStringLiteral("impresión fallida"),
                            mensajeCon(QStringLiteral("No se pudo imprimir")), pulsar(Qt::Key_Return));
            v->cmdCierreX->click();
            v->cmdCierreX->click();
            v->cmdSalir->click();
        });
        operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QStringLiteral("mnuCierreZ"))->trigger(); });
    }

    QTemporaryDir informes, trabajos;
    Reportes::FabricaImpresora anterior;
    int intentos = 0;
    QStringList pdfs;
};

TEST_F(RecorridoCierreCaja, UnaImpresionFallidaNoGastaElNumeroDeCierre)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    dosCierresX();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(intentos, 2);
    ASSERT_EQ(pdfs.size(), 1);
    const QString texto = PdfPrueba::texto(pdfs.first());
    EXPECT_TRUE(texto.contains(QStringLiteral("CIERRE NRO: 1"))) << texto.toStdString();
    // Each section under its column headings: the sales' amount and VAT columns, the payment means'
    // balance and count.
    const QStringList lineas = texto.split(u'\n');
    const auto lineaCon = [&](const QString &inicio) {
        for (const QString &l : lineas)
            if (l.trimmed().startsWith(inicio))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(lineaCon(QStringLiteral("COMPROBANTES")).toStdString(), "COMPROBANTES IMPORTE IVA CANT.")
        << texto.toStdString();
    EXPECT_EQ(lineaCon(QStringLiteral("RESUMEN FINAL")).toStdString(), "RESUMEN FINAL")
        << texto.toStdString();
    EXPECT_LT(texto.indexOf(QStringLiteral("COMPROBANTES")), texto.indexOf(QStringLiteral("VENTAS")));
    EXPECT_EQ(texto.count(QStringLiteral("COMPROBANTES")), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT IdCierre FROM V_MV_CIERRECAJA")).size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(IdCierre) FROM V_MV_CIERRECAJA")).CLng(), 1);
}

} // namespace
