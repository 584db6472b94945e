// The road of an invoice on account through the program's real windows, on the demo company of the
// engine of the run: the account's balance detail lists the invoice with its balance, a credit note
// applied to it takes that balance down by its amount and a second one for the rest leaves nothing
// open; the stock a new line of the article shows falls by the quantity sold.
#include "document/grilla/columnas_grilla.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "schema/saldos.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace recorrido;

// The demo's registered customer (invoice letter A) and the article sold, list price 1500 + 21 %.
const QString ClienteDelSaldo = QStringLiteral("C001");
const Moneda PrecioDelSaldo = Moneda::desdeDouble(1500 * 1.21);

class RecorridoSaldoCuenta : public VentasEnDemo {
protected:
    // A document of the customer on the demo's 30-day condition ("2"), accepted in the totals dialog with no
    // payment.
    void aCuenta(const QString &tipo)
    {
        elegirTipo(tipo);
        elegirCliente(ClienteDelSaldo);
        escribirCampo("IDCOND_CPRA_VTA", QStringLiteral("2"));
    }
    static void sinPagos(QWidget *w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2); }
    // The stock the articles grid shows on the first line.
    double stockEnLinea() const
    {
        return ToziJix2::TextoANumero(
            Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::StockDisponible));
    }
    // An invoice of the customer started, to look at its account: the article on a line shows its
    // stock, the line is deleted again.
    double nuevaFactura()
    {
        elegirTipo(QStringLiteral("Factura"));

        elegirCliente(ClienteDelSaldo);
        lineaArticulo(1, "1003", 1);
        const double stock = stockEnLinea();
        borrarRenglon(1);
        return stock;
    }
    struct Detalle {
        QStringList pendientes; // type, number and balance of each unpaid document
        QString saldo;
    };
    // «Detalle Deuda Cliente» of the customer's document in the form: the unpaid documents and the
    // account's balance, as the window shows them.
    Detalle detalle()
    {
        Detalle d;
        operador.espera(QStringLiteral("detalle de saldos"), ventanaDe("FrmDetalleSaldoAnterior"),
                        [&d](QWidget *w) {
                            auto *lista = w->findChild<QTreeWidget *>(QStringLiteral("LvwPendientes"));
                            ASSERT_NE(lista, nullptr);
                            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                                QStringList celdas;
                                for (int c = 0; c < lista->columnCount(); ++c)
                                    celdas << lista->topLevelItem(i)->text(c).trimmed();
                                d.pendientes << celdas.join(u'|');
                            }
                            for (const QLabel *l : w->findChildren<QLabel *>())
                                if (l->text().contains(QStringLiteral("Saldo"), Qt::CaseInsensitive))
                                    d.saldo = l->text();
                            QTest::keyClick(w, Qt::Key_Escape);
                        });
        operador.ejecuta(
            [&] { Vadoza::ventana(*f).findChild<QAction *>(QStringLiteral("MnuDetalleDeuda"))->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        return d;
    }
    // The open balance kept for the invoice.
    Moneda saldoFactura()
    {
        return importe(QStringLiteral("SELECT SUM(SALDO) FROM V_MV_CPTE_SALDOS WHERE TC = 'FC' AND NUMERO = "
                                      "'00000001' AND LETRA = 'A'"));
    }
    // A credit note of the customer on account applied to invoice A 1, giving back `cantidad` of the
    // article (its only line).
    void notaAplicada(int cantidad)
    {
        aCuenta(QStringLiteral("Nota de Crédito"));
        escribirCampo("AP_SUCURSAL", QStringLiteral("1"));
        escribirCampo("AP_NUMERO", QStringLiteral("1"));
        escribirCampo("AP_LETRA", QStringLiteral("A"));
        ASSERT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
                  QStringLiteral("1003"));
        operador.ejecuta([&] {
            EXPECT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad,
                                                                     QString::number(cantidad)));
        });
        grabar(sinPagos);
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
};

TEST_F(RecorridoSaldoCuenta, FacturaACuentaYNotasDeCreditoAplicadas)
{
    f = &abrirVentas();
    aCuenta(QStringLiteral("Factura"));
    lineaArticulo(1, "1003", 3);
    const double antes = stockEnLinea();
    grabar(sinPagos);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const Moneda total = PrecioDelSaldo * Moneda(3);
    ASSERT_EQ(saldoFactura(), total);

    // The stock a new line shows fell by the three units sold; the balance detail lists the invoice
    // with its whole amount open.
    EXPECT_EQ(nuevaFactura(), antes - 3);
    Detalle d = detalle();
    ASSERT_EQ(d.pendientes.size(), 1) << d.pendientes.join(u'\n').toStdString();
    EXPECT_TRUE(d.pendientes[0].contains(total.texto())) << d.pendientes[0].toStdString();

    // A note for one unit takes the invoice down by its amount.
    notaAplicada(1);
    EXPECT_EQ(saldoFactura(), total - PrecioDelSaldo);
    EXPECT_EQ(nuevaFactura(), antes - 2);
    d = detalle();
    ASSERT_EQ(d.pendientes.size(), 1) << d.pendientes.join(u'\n').toStdString();
    EXPECT_TRUE(d.pendientes[0].contains((total - PrecioDelSaldo).texto())) << d.pendientes[0].toStdString();

    // A second note for the other two leaves nothing open.
    notaAplicada(2);
    EXPECT_EQ(saldoFactura(), Moneda());
    // Every unit back in the warehouse.
    EXPECT_EQ(nuevaFactura(), antes);
    d = detalle();
    EXPECT_TRUE(d.pendientes.isEmpty()) << d.pendientes.join(u'\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_SALDOS WHERE SALDO <> 0")).CLng(), 0);
    const QStringList diferencias = Saldos::comprobar(gDB_Dll().gCnn());
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join(u'\n').toStdString();
}

// The balance detail of a 30-day invoice: the due date the form showed, columns wide enough for what
// they hold, a pesos invoice in the list's own colour, and the header's balance button with the
// balance, opening the same detail.
TEST_F(RecorridoSaldoCuenta, FacturaATreintaDiasConSuVencimientoEnElDetalle)
{
    f = &abrirVentas();
    aCuenta(QStringLiteral("Factura"));
    const QDate fecha = QDate::fromString(campo("FECHA")->text(), QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(fecha.isValid()) << campo("FECHA")->text().toStdString();
    const QString vence = fecha.addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    auto *etiqueta = Vadoza::ventana(*f).findChild<QLabel *>(QStringLiteral("lblDescVencimiento"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text().trimmed(), vence);
    lineaArticulo(1, "1003", 3);
    grabar(sinPagos);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const Moneda total = PrecioDelSaldo * Moneda(3);

    // The next document of the customer: the button shows its balance.
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteDelSaldo);
    auto *boton = Vadoza::ventana(*f).findChild<QAbstractButton *>(QStringLiteral("CmdSaldo"));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(ToziJix2::TextoAImporte(boton->text()), total) << boton->text().toStdString();

    bool visto = false;
    operador.espera(
        QStringLiteral("detalle de saldos"), ventanaDe("FrmDetalleSaldoAnterior"), [&](QWidget *w) {
            visto = true;
            auto *lista = w->findChild<QTreeWidget *>(QStringLiteral("LvwPendientes"));
            ASSERT_NE(lista, nullptr);
            ASSERT_EQ(lista->topLevelItemCount(), 1);
            const QTreeWidgetItem *item = lista->topLevelItem(0);
            EXPECT_EQ(item->text(6).trimmed().left(10), vence);
            EXPECT_EQ(ToziJix2::TextoAImporte(item->text(4)), total) << item->text(4).toStdString();
            // Pesos: not the red of another currency, no currency hint.
            EXPECT_NE(item->foreground(0).color(), QColor(Qt::red));
            EXPECT_TRUE(item->toolTip(0).isEmpty()) << item->toolTip(0).toStdString();
            // Every cell shown whole.
            const QFontMetrics fm(lista->font());
            for (int c = 0; c < lista->columnCount(); ++c)
                EXPECT_GE(lista->columnWidth(c), fm.horizontalAdvance(item->text(c))) << c;
            QTest::keyClick(w, Qt::Key_Escape);
        });
    operador.ejecuta([&] { QTest::mouseClick(boton, Qt::LeftButton); });
    EXPECT_TRUE(visto);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
}

// The header's balance button follows the account on the header whatever the document type, as the
// balance detail does: a credit note that pays the invoice off leaves 0,00 for the customer's next
// note, and a form left blank after a save shows no balance at all.
TEST_F(RecorridoSaldoCuenta, BotonDelSaldoSigueLaCuentaDelEncabezado)
{
    f = &abrirVentas();
    auto *boton = Vadoza::ventana(*f).findChild<QAbstractButton *>(QStringLiteral("CmdSaldo"));
    ASSERT_NE(boton, nullptr);
    aCuenta(QStringLiteral("Factura"));
    lineaArticulo(1, "1003", 3);
    grabar(sinPagos);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(boton->text(), QStringLiteral("0,00")) << "blank form after the save";

    // The customer's next document shows the debt the invoice left; a credit note pays it all back.
    aCuenta(QStringLiteral("Factura"));
    EXPECT_EQ(ToziJix2::TextoAImporte(boton->text()), PrecioDelSaldo * Moneda(3))
        << boton->text().toStdString();
    notaAplicada(3);
    ASSERT_EQ(saldoFactura(), Moneda());
    EXPECT_EQ(boton->text(), QStringLiteral("0,00")) << "blank form after the note";

    // The customer's next note, and its next invoice: nothing owed, as the detail says.
    aCuenta(QStringLiteral("Nota de Crédito"));
    EXPECT_EQ(boton->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(detalle().pendientes.isEmpty());
    aCuenta(QStringLiteral("Factura"));
    EXPECT_EQ(boton->text(), QStringLiteral("0,00"));
}

// The balance moves on another workstation (its collections program takes one unit's price off the
// invoice) while the header of this one shows the customer: the button keeps what it read when the
// account was taken; the detail it opens reads the balance as it stands, and once the detail closes
// the button shows that balance.
TEST_F(RecorridoSaldoCuenta, BotonDelSaldoTrasElDetalleMuestraElSaldoLeido)
{
    f = &abrirVentas();
    auto *boton = Vadoza::ventana(*f).findChild<QAbstractButton *>(QStringLiteral("CmdSaldo"));
    ASSERT_NE(boton, nullptr);
    aCuenta(QStringLiteral("Factura"));
    lineaArticulo(1, "1003", 3);
    grabar(sinPagos);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const Moneda total = PrecioDelSaldo * Moneda(3);
    aCuenta(QStringLiteral("Factura"));
    ASSERT_EQ(ToziJix2::TextoAImporte(boton->text()), total) << boton->text().toStdString();

    {
        ADODB::Connection otroPuesto;
        otroPuesto.Open(base->cadena());
        otroPuesto.Execute(QStringLiteral("UPDATE V_MV_CPTE_SALDOS SET SALDO = SALDO - ? WHERE TC = 'FC' AND "
                                          "NUMERO = '00000001' AND LETRA = 'A'"),
                           {Valor(PrecioDelSaldo)});
        otroPuesto.Close();
    }
    const Moneda ahora = total - PrecioDelSaldo;
    ASSERT_EQ(saldoFactura(), ahora);
    EXPECT_EQ(ToziJix2::TextoAImporte(boton->text()), total) << "read when the account was taken";

    QString leido;
    operador.espera(QStringLiteral("detalle de saldos"), ventanaDe("FrmDetalleSaldoAnterior"),
                    [&](QWidget *w) {
                        for (const QLabel *l : w->findChildren<QLabel *>())
                            if (l->text().startsWith(QStringLiteral("SaldoActual")))
                                leido = l->text();
                        QTest::keyClick(w, Qt::Key_Escape);
                    });
    operador.ejecuta([&] { QTest::mouseClick(boton, Qt::LeftButton); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(leido.contains(ahora.texto())) << leido.toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(boton->text()), ahora) << boton->text().toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
