// The printed quote of the demo company: a quote typed in the sales form for a consumer who pays
// cash, saved with the print button of the bar pressed, on the printer of its type with the template
// the program ships. The printer is captured as a PDF file and read back with poppler.
#include "output/reports/componente_reporte.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

// The demo's consumer who buys cash.
const QString ClienteContado = QStringLiteral("C002");

QString montoTexto(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, true);
}

class RecorridoPresupuesto : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, "
                           "CantLineas, DestinoDefault) VALUES ('PR', 'X', NULL, 'Mostrador|LPT1', "
                           "'1', 0, 'Impresora')"));
    }
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(informes.isValid() && impresora.valida());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/presupuesto.json"),
                                QDir(informes.path()).filePath(QStringLiteral("PR.RPT"))));
    }

    QTemporaryDir informes;
    ImpresoraPdf impresora;
};

TEST_F(RecorridoPresupuesto, LaPaginaSumaSuIvaYVenceCuandoMostroElFormulario)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("Presupuestos"));
    elegirCliente(ClienteContado);
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    // 2 x 4.500 at 21 %.
    lineaArticulo(1, "1006", 2);
    // The date the form shows beside the sale condition: the quote's validity.
    auto *etiqueta = Vadoza::ventana(*f).findChild<QLabel *>(QStringLiteral("lblDescVencimiento"));
    ASSERT_NE(etiqueta, nullptr);
    const QDate fecha = QDate::fromString(campo("FECHA")->text(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(fecha.isValid()) << campo("FECHA")->text().toStdString();
    const QString vence = fecha.addDays(15).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(etiqueta->text().trimmed(), vence);

    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(id.right(1), QStringLiteral("X"));
    const Moneda total = importe(
        QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '%1'").arg(id));
    ASSERT_EQ(total, totalAl21({{2, 4500}}));
    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString t = PdfPrueba::texto(impresora.trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    const QStringList esperados{
        QStringLiteral("PRESUPUESTO"),
        QStringLiteral("CINTA METRICA 5 M"),
        // The lines without VAT, their subtotal, the VAT and the total they add up to.
        montoTexto(Moneda(4500)),
        QStringLiteral("Subtotal: $ ") + montoTexto(Moneda(9000)),
        QStringLiteral("IVA 21 %"),
        montoTexto(Moneda(1890)),
        QStringLiteral("TOTAL: $ ") + montoTexto(total),
        // The offer lasts as the form showed it.
        QStringLiteral("Validez de la oferta (días): 15"),
        QStringLiteral("Válido hasta: ") + vence,
    };
    for (const QString &e : esperados)
        EXPECT_TRUE(t.contains(e)) << e.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Válido hasta: ") + fecha.toString(QStringLiteral("dd/MM/yyyy"))));
}

// A quote to the exempt customer: letter B prices its lines with their VAT, so its paper lists no
// VAT of its own under them; its lines add up to its subtotal and its subtotal is its total; the VAT
// they contain is told apart.
TEST_F(RecorridoPresupuesto, ConLosPreciosConIvaLaPaginaNoSumaElIvaDosVeces)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("Presupuestos"));
    elegirCliente(QStringLiteral("C004"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    // 4 x 4.500 at 21 % and the exempt 18.000.
    lineaArticulo(1, "1006", 4);
    lineaArticulo(2, "1012", 1);
    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const Moneda total = importe(
        QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '%1'").arg(id));
    ASSERT_EQ(total, Moneda(39780));
    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString t = PdfPrueba::texto(impresora.trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    for (const QString &e : {montoTexto(Moneda(5445)), montoTexto(Moneda(21780)), montoTexto(Moneda(18000)),
                             QStringLiteral("Subtotal: $ ") + montoTexto(total),
                             QStringLiteral("TOTAL: $ ") + montoTexto(total)})
        EXPECT_TRUE(t.contains(e)) << e.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("IVA 21 %")));
    // The VAT the total contains is told once, apart from the sum.
    EXPECT_EQ(t.count(montoTexto(Moneda(3780))), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("IVA contenido: $ ") + montoTexto(Moneda(3780))));
}

} // namespace
