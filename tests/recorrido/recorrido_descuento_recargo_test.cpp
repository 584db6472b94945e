// A general discount together with a card surcharge on the demo company: the discount comes off the
// lines (the taxed and the untaxed nets alike), the surcharge is added whole after it, and every
// figure that leaves the totals dialog (the saved header, the VAT book of the entry, the printed
// totals and the electronic request) is the dialog's, the parts adding up to the total.
#include "einvoice/ventana_mensajes.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

QString monto(std::int64_t pesos)
{
    return ModGlobal::FmtMoneda(Valor(Moneda(pesos)), 2, true);
}
QString monto(const Moneda &m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, true);
}

class RecorridoDescuentoRecargo : public ConFacturaAImpresa<VentasEnDemo> {
protected:
    // In the totals dialog: the general discount's percentage typed and left with Enter.
    static void descuento(FrmMvVadozaTotales *d, const QString &porcentaje)
    {
        QLineEdit *caja = d->txtfields[std::size_t(d->IndiceCampo(QStringLiteral("PorcentDescuento")))];
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        QTest::keyClicks(caja, porcentaje);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    // «Cobranzas con Tarjetas de Crédito.» answered with that many instalments and the card data;
    // `recargo` receives the surcharge it worked out.
    void cuotas(const QString &cantidad, Moneda *recargo = nullptr)
    {
        responderCuotas(
            {cantidad, QStringLiteral("4509123456789012"), QStringLiteral("0077"), QStringLiteral("A123")},
            recargo);
    }
    // The saved header's amount in that column.
    Moneda cabecera(const QString &id, const char *columna)
    {
        return importe(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%2' AND "
                                      "IDCOMPLEMENTO = 0")
                           .arg(QLatin1String(columna), id));
    }
    // The sum of that VAT book column over the sale's entry.
    Moneda libro(const QString &id, const char *columna)
    {
        return importe(
            QStringLiteral("SELECT SUM(%1) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%2' AND "
                           "NUMERO = '%3' AND LETRA = '%4'")
                .arg(QLatin1String(columna), id.left(4), id.mid(4, 8), id.right(1)));
    }
};

// The invoice A of 78.000 at 21 % (1001), 140.000 at 10,5 % (1011) and the exempt 18.000 (1012), 5 %
// off (253.726), paid 53.726 in cash and the rest with the Visa in 3 instalments (10 % of 200.000):
// the untaxed net is 17.100 on paper and in the database, as without the card, and the total 273.726
// is the sum of its parts.
TEST_F(RecorridoDescuentoRecargo, ElNoGravadoLlevaElDescuentoConElRecargoDeLaTarjeta)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    ASSERT_EQ(id.right(1), QStringLiteral("A"));
    lineaArticulo(1, "1001", 1);
    lineaArticulo(2, "1011", 1);
    lineaArticulo(3, "1012", 1);
    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    Moneda recargo;
    QString noGravadoDialogo;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        descuento(d, QStringLiteral("5"));
        pagarConMedio(d, QStringLiteral("EF"), QStringLiteral("53726"));
        cuotas(QStringLiteral("3"), &recargo);
        pagarConMedio(d, QStringLiteral("VI"));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        noGravadoDialogo = d->textoDeCampo(QStringLiteral("NetoNoGravado"));
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(recargo, Moneda(20000));
    EXPECT_EQ(ToziJix2::TextoAImporte(noGravadoDialogo), Moneda(17100));

    // The surcharge's 20.000 is 16.528,93 without VAT and 3.471,07 of VAT at 21 %.
    const Moneda netoGravado = Moneda(207100) + Moneda::desdeTexto(QStringLiteral("16528.93"));
    const Moneda iva21 = Moneda(15561) + Moneda::desdeTexto(QStringLiteral("3471.07"));
    EXPECT_EQ(cabecera(id, "NetoGravado"), netoGravado);
    EXPECT_EQ(cabecera(id, "NetoNoGravado"), Moneda(17100));
    EXPECT_EQ(cabecera(id, "IMPORTE"), Moneda(273726));
    EXPECT_EQ(libro(id, "LIVA_ImpNetoGrav"), netoGravado);
    EXPECT_EQ(libro(id, "LIVA_ImpNetoNGrav"), Moneda(17100));
    EXPECT_EQ(libro(id, "LIVA_IMPIVA") + libro(id, "LIVA_IMPIVA2") + libro(id, "LIVA_IMPIVA3"),
              iva21 + Moneda(13965));
    EXPECT_EQ(libro(id, "LIVA_TOTAL"), Moneda(273726));

    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString t = PdfPrueba::texto(impresora.trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    for (const QString &e : {QStringLiteral("Descuento 5 %"), u'-' + monto(11800),
                             QStringLiteral("Importe Neto Gravado: $ ") + monto(netoGravado), monto(iva21),
                             monto(13965), QStringLiteral("Importe No Gravado: $ ") + monto(17100),
                             QStringLiteral("TOTAL: $ ") + monto(273726)})
        EXPECT_TRUE(t.contains(e)) << e.toStdString();
}

// The electronic invoice to C002 of 1005 and 1012, 10 % off, all of it with the Visa in 6
// instalments: the parts add up, the agency authorises it and it is saved.
class RecorridoDescuentoRecargoElectronico : public ConAgencia<RecorridoDescuentoRecargo> {};

TEST_F(RecorridoDescuentoRecargoElectronico, LaFacturaConDescuentoYRecargoSeAutoriza)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(QStringLiteral("C002"));
    lineaArticulo(1, "1005", 1);
    lineaArticulo(2, "1012", 1);
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    Moneda recargo;
    QString total;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        descuento(d, QStringLiteral("10"));
        cuotas(QStringLiteral("6"), &recargo);
        pagarConMedio(d, QStringLiteral("VI"));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        total = d->textoDeCampo(QStringLiteral("TOTAL"));
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(recargo, Moneda::desdeTexto(QStringLiteral("4459.68")));
    EXPECT_EQ(cabecera(id, "IMPORTE"), ToziJix2::TextoAImporte(total))
        << ModFacturacionElectronica::VentanaMensajes().Texto().toStdString();
    const QList<agencia::AgenciaSimulada::Comprobante> a =
        agenciaPrueba.simulada.comprobantes(QStringLiteral("30712345671"), id.endsWith(u'A') ? 1 : 6, 2);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(Moneda::desdeTexto(a[0].total), ToziJix2::TextoAImporte(total)) << total.toStdString();
    // The exempt 18.000 went 10 % off, as the taxed net did, and goes as exempt.
    EXPECT_EQ(Moneda::desdeTexto(a[0].pedido.value(QStringLiteral("ImpOpEx"))), Moneda(16200));
    EXPECT_EQ(Moneda::desdeTexto(a[0].pedido.value(QStringLiteral("ImpTotConc"))), Moneda());
}

// A request the agency is never sent: the message window says why on top of the sales form, whether
// it opens for this request or was already open under the form (left by an earlier request of the
// session, as the start-up's ticket request can leave it).
class RecorridoSolicitudNoEnviada : public RecorridoDescuentoRecargoElectronico,
                                    public ::testing::WithParamInterface<bool> {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoDescuentoRecargoElectronico::llenarBase(cn);
        // The electronic book without letter E: the customer abroad gets an A, which is not sent.
        cn.Execute(
            QStringLiteral("UPDATE V_TA_CPTE SET LETRAS = 'ABCMX' WHERE CODIGO = 'FC' AND TALONARIO = 2"));
    }
};

TEST_P(RecorridoSolicitudNoEnviada, LaVentanaDeMensajesQuedaSobreElFormulario)
{
    f = &abrirVentas();
    QWidget *formulario = Vadoza::totales(*f).LblTotal->window();
    // The type first: choosing it passes paper types, which close the window.
    elegirTipo(QStringLiteral("E-Factura"));
    if (GetParam()) {
        ModFacturacionElectronica::VentanaMensajes().AgregaMensaje(
            QStringLiteral("Obteniendo Token y Firma"));
        ModFacturacionElectronica::VentanaMensajes().Show();
        formulario->activateWindow();
        formulario->raise();
        esperar(50);
        ASSERT_EQ(QApplication::activeWindow(), formulario);
    }
    elegirCliente(QStringLiteral("C006"));
    lineaArticulo(1, "1003", 1);
    grabar(pagarEnEfectivo);
    esperar(50);
    const QString texto = ModFacturacionElectronica::VentanaMensajes().Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("* ERROR: "))) << texto.toStdString();
    EXPECT_TRUE(ModFacturacionElectronica::VentanaMensajes().Visible());
    QWidget *activa = QApplication::activeWindow();
    ASSERT_NE(activa, nullptr);
    EXPECT_EQ(activa->objectName(), QStringLiteral("FrmDisplayFacturacionElectronica"))
        << activa->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Recorrido, RecorridoSolicitudNoEnviada, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return i.param ? std::string("YaAbierta") : std::string("Nueva");
                         });

} // namespace
