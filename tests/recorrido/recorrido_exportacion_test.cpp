// The export documents of the demo company through the sales form, against the simulated agency: an
// «E-Factura» to the customer abroad in dollars, chosen in the currency box (the demo works with
// pesos and dollars at the rate of the day), printed and authorised with its currency and rate, its
// cash receipt numbered with its letter; the «E-Nota de Crédito» that credits it, with letter E and
// authorised by the export service as a credit note (type 21) naming the invoice, and the debit note
// (type 20); and customers whose currency is the dollar invoiced, also in a company of one currency.
#include "agencia/agencia_simulada.h"
#include "document/grilla/columnas_grilla.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "support/pdf_prueba.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;
using Comprobante = agencia::AgenciaSimulada::Comprobante;

const QString ClienteExterior = QStringLiteral("C006");

class RecorridoExportacion : public ConAgencia<VentasEnDemo> {
protected:
    // The export invoices and notes print at once, on the test's printer, with the program's form.
    void llenarBase(ADODB::Connection &cn) override
    {
        ConAgencia<VentasEnDemo>::llenarBase(cn);
        for (const char *tc : {"FC", "NC"})
            cn.Execute(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, "
                                      "CantCopias, CantLineas, DestinoDefault) VALUES (?, 'E', NULL, "
                                      "'Mostrador|LPT1', 1, 0, 'Impresora')"),
                       {Valor(QString::fromLatin1(tc))});
    }
    void SetUp() override
    {
        ConAgencia<VentasEnDemo>::SetUp();
        ASSERT_TRUE(informes.isValid() && impresora.valida());
        for (const char *tc : {"FC", "NC"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(KD_FORMULARIO_COMPROBANTE),
                            QDir(informes.path()).filePath(QLatin1String(tc) + QStringLiteral(".RPT"))));
        for (const char *logo : {"AFIP.PNG", "ARCA.PNG"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/%1").arg(QLatin1String(logo)),
                                    QDir(informes.path()).filePath(QLatin1String(logo))));
    }

    void abrir()
    {
        f = &abrirVentas();
        ToziJix2::FijarCarpetaInformes(informes.path());
    }
    QComboBox *monedas() { return Vadoza::ventana(*f).findChild<QComboBox *>(QStringLiteral("CmbMoneda")); }
    // The currency chosen in the box as the operator does, with the mouse.
    void elegirMoneda(const QString &moneda)
    {
        QComboBox *c = monedas();
        ASSERT_NE(c, nullptr);
        const int i = c->findText(moneda);
        ASSERT_GE(i, 0) << moneda.toStdString();
        operador.ejecuta([&] {
            c->setCurrentIndex(i);
            emit c->activated(i);
        });
    }
    // The document on screen saved (with the print button pressed when `imprimir`) and paid in cash. A
    // document in dollars says first that its totals are in dollars; its cash, paid in pesos at the
    // rate, is the total: no question follows.
    void grabarEnDolares(bool imprimir = true, const Accion &enTotales = pagarEnEfectivo)
    {
        Vadoza::menus(*f).TbarImpBotones[0]->setChecked(imprimir);
        operador.espera(QStringLiteral("totales en dolares"),
                        mensajeCon(QStringLiteral("Los Totales estan expresados en la moneda DOLARES")),
                        pulsar(Qt::Key_Return));
        operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), enTotales);
        operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
    // The point of sale, number and letter the header shows.
    QString clave() { return campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text(); }
    QList<Comprobante> autorizados(int tipoAfip) const
    {
        return agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, tipoAfip, 2);
    }
    static std::string ventanaAgencia()
    {
        return ModFacturacionElectronica::VentanaMensajes().Texto().toStdString();
    }

    QTemporaryDir informes;
    ImpresoraPdf impresora; // the PDF of each print job, in order
    QStringList &trabajos = impresora.trabajos;
};

// The invoice in dollars: the currency box lists both currencies; the stored document, its print and
// the export service's voucher carry the dollar and the day's rate (1050), and its cash receipt is
// numbered at the electronic point of sale with the invoice's letter.
TEST_F(RecorridoExportacion, FacturaEnDolaresConSuMonedaYCotizacion)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    ASSERT_NE(monedas(), nullptr);
    EXPECT_TRUE(monedas()->isVisible());
    EXPECT_EQ(monedas()->currentText(), QStringLiteral("PESOS"));
    elegirMoneda(QStringLiteral("DOLARES"));
    const QString factura = clave();
    EXPECT_EQ(factura, QStringLiteral("000200000001E"));
    lineaArticulo(1, "1003", 2);
    grabarEnDolares();

    const QList<Comprobante> a = autorizados(19);
    ASSERT_EQ(a.size(), 1) << ventanaAgencia();
    EXPECT_EQ(a[0].pedido.value(QStringLiteral("Moneda_Id")), QStringLiteral("DOL"));
    EXPECT_EQ(a[0].pedido.value(QStringLiteral("Moneda_ctz")), QStringLiteral("1050.00"));
    EXPECT_EQ(a[0].pedido.value(QStringLiteral("CanMisMonExt")), QStringLiteral("S"));
    const auto cabecera = filas(
        QStringLiteral("SELECT Moneda, Cotizacion FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
            .arg(factura));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("MONEDA")].textoNoNulo().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(cabecera[0][QStringLiteral("COTIZACION")].CDbl(), 1050.0);

    ASSERT_FALSE(trabajos.isEmpty());
    const QString t = PdfPrueba::texto(trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("Moneda: DOLARES")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tipo de cambio: 1.050,0000")));
    EXPECT_TRUE(t.contains(QStringLiteral("CAE N°: ") + a[0].cae));
    // Each amount with its currency: the total in dollars, the cash paid in pesos.
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL: U$S ")));
    EXPECT_FALSE(t.contains(QStringLiteral("TOTAL: $")));
    EXPECT_TRUE(t.contains(QStringLiteral("Su pago: CAJA $ ")));

    const auto recibos = filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND "
                                              "CUENTA = '%1'")
                                   .arg(ClienteExterior));
    ASSERT_EQ(recibos.size(), 1);
    EXPECT_EQ(recibos[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed(),
              QStringLiteral("000200000001E"));
}

// The invoice in dollars paid in pesos, in parts: after each payment «Faltante» is what is still to
// pay of the total at the rate, and the last payment, the one proposed, leaves nothing owed.
TEST_F(RecorridoExportacion, ElFaltanteEnDolaresSigueALosPagos)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    elegirMoneda(QStringLiteral("DOLARES"));
    lineaArticulo(1, "1003", 2);
    Moneda aCobrar;
    QList<Moneda> faltantes;
    QString ultima;
    grabarEnDolares(false, [&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        aCobrar = ToziJix2::TextoAImporte(d->TxtTot_DebitosW->text());
        const auto leyenda = [&] { return d->lblVueltoW->text(); };
        for (const char *pago : {"1000", "500"}) {
            pagarConMedio(w, QStringLiteral("EF"), QString::fromLatin1(pago));
            EXPECT_TRUE(leyenda().startsWith(QStringLiteral("Faltante: "))) << leyenda().toStdString();
            faltantes << ToziJix2::TextoAImporte(leyenda().section(u':', 1));
        }
        pagarConMedio(w, QStringLiteral("EF"));
        ultima = leyenda();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_GT(aCobrar, Moneda(1500));
    EXPECT_EQ(faltantes, (QList<Moneda>{aCobrar - Moneda(1000), aCobrar - Moneda(1500)}));
    EXPECT_TRUE(ultima.startsWith(QStringLiteral("Su vuelto: "))) << ultima.toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(ultima.section(u':', 1)), Moneda());
}

// The export invoice (in pesos) credited in full: the note takes letter E at the electronic point of
// sale, the export service authorises it as a credit note naming the invoice (type 19, point of sale
// 2, number 1, the company's CUIT), it prints, and its refund receipt takes letter E too.
TEST_F(RecorridoExportacion, NotaDeCreditoEDeLaFacturaDeExportacion)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    const QString factura = clave();
    ASSERT_EQ(factura, QStringLiteral("000200000001E"));
    lineaArticulo(1, "1003", 2);
    grabar(pagarEnEfectivo);
    ASSERT_EQ(autorizados(19).size(), 1) << ventanaAgencia();

    trabajos.clear();
    elegirTipo(QStringLiteral("E-Nota de Crédito"));
    elegirCliente(ClienteExterior);
    escribirCampo("AP_SUCURSAL", QStringLiteral("2"));
    escribirCampo("AP_NUMERO", QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("E"));
    const QString nota = clave();
    EXPECT_EQ(nota, QStringLiteral("000200000001E"));
    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    const QList<Comprobante> n = autorizados(21);
    ASSERT_EQ(n.size(), 1) << ventanaAgencia();
    EXPECT_EQ(n[0].numero, 1);
    EXPECT_EQ(n[0].total, autorizados(19)[0].total);
    EXPECT_EQ(n[0].pedido.value(QStringLiteral("Cmp_asoc")), QStringLiteral("19/2/1/") + CuitDeLaDemo);
    EXPECT_TRUE(n[0].pedido.value(QStringLiteral("Permiso_existente")).isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'NC' AND "
                                   "IDCOMPROBANTE = '%1'")
                        .arg(nota))
                  .textoNoNulo()
                  .trimmed(),
              n[0].cae);
    EXPECT_EQ(valor(QStringLiteral("SELECT COMPROBANTEORIGEN FROM V_MV_CPTE WHERE TC = 'NC' AND "
                                   "IDCOMPROBANTE = '%1'")
                        .arg(nota))
                  .textoNoNulo()
                  .trimmed(),
              factura);
    ASSERT_FALSE(trabajos.isEmpty());
    EXPECT_TRUE(PdfPrueba::texto(trabajos[0]).contains(QStringLiteral("CAE N°: ") + n[0].cae));
    // The invoice's receipt and the note's refund, both of letter E at point of sale 0002.
    QStringList recibos;
    for (const Fila &r : filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND "
                                              "CUENTA = '%1' ORDER BY IDCOMPROBANTE")
                                   .arg(ClienteExterior)))
        recibos << r[QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed();
    EXPECT_EQ(recibos, (QStringList{QStringLiteral("000200000001E"), QStringLiteral("000200000002E")}));
}

// The credit note of an invoice in dollars goes in the invoice's currency at the invoice's rate (the
// day's rate changed since): the currency box shows the dollar once the invoice is named, and the
// export service's voucher, the stored note, its print and its refund carry the dollar at 1050.
TEST_F(RecorridoExportacion, NotaDeCreditoEnLaMonedaDeLaFactura)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    elegirMoneda(QStringLiteral("DOLARES"));
    lineaArticulo(1, "1003", 2);
    grabarEnDolares(false);
    const QList<Comprobante> fc = autorizados(19);
    ASSERT_EQ(fc.size(), 1) << ventanaAgencia();
    filas(QStringLiteral("UPDATE TA_COTIZACION SET Moneda2 = 1100")); // the day's rate changes

    trabajos.clear();
    elegirTipo(QStringLiteral("E-Nota de Crédito"));
    elegirCliente(ClienteExterior);
    EXPECT_EQ(monedas()->currentText(), QStringLiteral("PESOS"));
    escribirCampo("AP_SUCURSAL", QStringLiteral("2"));
    escribirCampo("AP_NUMERO", QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("E"));
    ASSERT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
              QStringLiteral("1003"));
    EXPECT_EQ(monedas()->currentText(), QStringLiteral("DOLARES"));
    EXPECT_NE(monedas()->toolTip().indexOf(QStringLiteral("Cotización: 1050")), -1)
        << monedas()->toolTip().toStdString();
    const QString nota = clave();
    grabarEnDolares();

    const QList<Comprobante> n = autorizados(21);
    ASSERT_EQ(n.size(), 1) << ventanaAgencia();
    EXPECT_EQ(n[0].pedido.value(QStringLiteral("Moneda_Id")), QStringLiteral("DOL"));
    EXPECT_EQ(n[0].pedido.value(QStringLiteral("Moneda_ctz")),
              fc[0].pedido.value(QStringLiteral("Moneda_ctz")));
    EXPECT_EQ(n[0].total, fc[0].total);
    const auto cabecera = filas(
        QStringLiteral("SELECT Moneda, Cotizacion FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'")
            .arg(nota));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("MONEDA")].textoNoNulo().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(cabecera[0][QStringLiteral("COTIZACION")].CDbl(), 1050.0);
    // The refund in pesos is the invoice's cash at the invoice's rate.
    const auto recibos =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IMPORTE FROM V_MV_CPTE WHERE TC = 'CBCT' "
                             "AND CUENTA = '%1' ORDER BY IDCOMPROBANTE")
                  .arg(ClienteExterior));
    ASSERT_EQ(recibos.size(), 2);
    EXPECT_EQ(recibos[1][QStringLiteral("IMPORTE")].CCur(), recibos[0][QStringLiteral("IMPORTE")].CCur());

    ASSERT_FALSE(trabajos.isEmpty());
    const QString t = PdfPrueba::texto(trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("Moneda: DOLARES")));
    EXPECT_TRUE(t.contains(QStringLiteral("Tipo de cambio: 1.050,0000")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pesos"))) << "amount in words";
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL: U$S ")));
}

// Without the day's rate the dollar is told as missing when it is chosen, with what to do, and the
// save stops at the same notice: no total or payment at a rate of 1, nothing stored or authorised.
TEST_F(RecorridoExportacion, DolaresSinCotizacionDelDia)
{
    filas(QStringLiteral("DELETE FROM TA_COTIZACION"));
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    const QString aviso =
        QStringLiteral("No hay cotización del dólar para el %1: cargue la cotización del día "
                       "en la tabla de cotizaciones antes de grabar el comprobante")
            .arg(campo("FECHA")->text().trimmed());
    operador.espera(QStringLiteral("sin cotización al elegir"), mensajeCon(aviso), pulsar(Qt::Key_Return));
    elegirMoneda(QStringLiteral("DOLARES"));
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(monedas()->currentText(), QStringLiteral("DOLARES"));
    lineaArticulo(1, "1003", 2);
    operador.espera(QStringLiteral("sin cotización al grabar"), mensajeCon(aviso), pulsar(Qt::Key_Return));
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(autorizados(19).isEmpty());
    EXPECT_TRUE(filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC'")).isEmpty());
}

// A debit note of the export invoice: letter E, authorised as an export debit note (type 20) naming
// the invoice.
TEST_F(RecorridoExportacion, NotaDeDebitoEDeLaFacturaDeExportacion)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    lineaArticulo(1, "1003", 2);
    grabar(pagarEnEfectivo);
    ASSERT_EQ(autorizados(19).size(), 1) << ventanaAgencia();

    elegirTipo(QStringLiteral("E-Nota de Débito"));
    elegirCliente(ClienteExterior);
    escribirCampo("AP_SUCURSAL", QStringLiteral("2"));
    escribirCampo("AP_NUMERO", QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("E"));
    const QString nota = clave();
    EXPECT_EQ(nota, QStringLiteral("000200000001E"));
    // The applied invoice's lines come in, as on a credit note.
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
              QStringLiteral("1003"));
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const QList<Comprobante> n = autorizados(20);
    ASSERT_EQ(n.size(), 1) << ventanaAgencia();
    EXPECT_EQ(n[0].total, autorizados(19)[0].total);
    EXPECT_EQ(n[0].pedido.value(QStringLiteral("Cmp_asoc")), QStringLiteral("19/2/1/") + CuitDeLaDemo);
    EXPECT_EQ(valor(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'ND' AND "
                                   "IDCOMPROBANTE = '%1'")
                        .arg(nota))
                  .textoNoNulo()
                  .trimmed(),
              n[0].cae);
}

// The export invoice carries no VAT: each article line shows VAT 0 in the grid, as its total (the
// price without VAT) and its stored lines; the credit note that brings the invoice's lines back shows
// none either.
TEST_F(RecorridoExportacion, LosRenglonesDeLaFacturaESinIva)
{
    abrir();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteExterior);
    lineaArticulo(1, "1003", 2);
    lineaArticulo(2, "1006", 1);
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    for (int fila : {1, 2}) {
        SCOPED_TRACE(fila);
        EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(fila, ColArticulo::TasaIVA)), 0)
            << g.TextMatrix(fila, ColArticulo::TasaIVA).toStdString();
    }
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::TotalFinal)), 3000);
    grabar(pagarEnEfectivo);
    ASSERT_EQ(autorizados(19).size(), 1) << ventanaAgencia();
    EXPECT_EQ(importe(QStringLiteral("SELECT SUM(IMPORTE) FROM V_MV_CPTE WHERE TC = 'FC' AND LETRA = 'E'")),
              Moneda(3000 + 4500));

    elegirTipo(QStringLiteral("E-Nota de Crédito"));
    elegirCliente(ClienteExterior);
    escribirCampo("AP_SUCURSAL", QStringLiteral("2"));
    escribirCampo("AP_NUMERO", QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("E"));
    ASSERT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::TasaIVA)), 0)
        << g.TextMatrix(1, ColArticulo::TasaIVA).toStdString();
}

// A customer whose currency is the dollar (MA_CUENTAS.Moneda 2), in the demo (pesos and dollars) and
// in a company of one currency (no currency box).
class RecorridoClienteEnDolares : public RecorridoExportacion {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoExportacion::llenarBase(cn);
        cn.Execute(QStringLiteral("UPDATE MA_CUENTAS SET Moneda = '2' WHERE CODIGO = 'C001'"));
        if (unaMoneda)
            cn.Execute(
                QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE UPPER(CLAVE) = 'USAMULTILESMONEDAS'"));
    }
    bool unaMoneda = false;
};

// The customer brings the dollar into the box and the invoice is saved in dollars at the day's rate,
// with the price class the customer's defaults give.
TEST_F(RecorridoClienteEnDolares, LaFacturaTomaLaMonedaDelCliente)
{
    abrir();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(monedas()->currentText(), QStringLiteral("DOLARES"));
    EXPECT_EQ(campo("CLASEPR")->text(), QStringLiteral("1"));
    const QString factura = clave();
    lineaArticulo(1, "1003", 2);
    grabarEnDolares(false);
    const auto cabecera = filas(
        QStringLiteral("SELECT Moneda, Cotizacion FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
            .arg(factura));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("MONEDA")].textoNoNulo().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(cabecera[0][QStringLiteral("COTIZACION")].CDbl(), 1050.0);
}

class RecorridoClienteEnDolaresUnaMoneda : public RecorridoClienteEnDolares {
protected:
    RecorridoClienteEnDolaresUnaMoneda() { unaMoneda = true; }
};

// Without the currency box the customer is taken (no error 380, its price class filled) and the
// invoice is saved in pesos.
TEST_F(RecorridoClienteEnDolaresUnaMoneda, LaFacturaSeHaceEnPesos)
{
    abrir();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_FALSE(monedas()->isVisible());
    EXPECT_EQ(campo("CLASEPR")->text(), QStringLiteral("1"));
    const QString factura = clave();
    lineaArticulo(1, "1003", 2);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                          .arg(factura)),
              totalAl21({{2, 1500}}));
}

} // namespace
