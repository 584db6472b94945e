// An invoice A with a general discount, typed in the sales form and saved: the header's amount without
// VAT is the net after the discount (its taxed and untaxed nets), the viewer lists that amount, and the
// invoice printed with the template the program ships shows the discount between its lines and nets.
#include "platform/tozijix2.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

// In the totals dialog: 5 typed in the general discount's percentage, the cash for what is left to
// pay typed over whatever was proposed before the discount, and F2 to accept; `total` is the
// dialog's total after the discount.
void descuentoYEfectivo(QWidget *w, QString &total)
{
    auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
    ASSERT_NE(d, nullptr);
    QLineEdit *descuento = d->txtfields[std::size_t(d->IndiceCampo(QStringLiteral("PorcentDescuento")))];
    QTest::mouseClick(descuento, Qt::LeftButton);
    descuento->selectAll();
    QTest::keyClicks(descuento, QStringLiteral("5"));
    QTest::keyClick(descuento, Qt::Key_Return);
    total = d->textoDeCampo(QStringLiteral("TOTAL"));
    d->TxtAux1W->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QLineEdit *monto = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(monto, nullptr);
    monto->selectAll();
    QTest::keyClicks(monto, total);
    QTest::keyClick(monto, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
}

class RecorridoNetoVisor : public VentasEnDemo {
protected:
    // The invoice A of 78.000 at 21 % (1001), 140.000 at 10,5 % (1011) and the exempt 18.000 (1012)
    // to the registered customer, typed in the sales form: its identifier.
    QString facturaConTresTasas()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QStringLiteral("C001"));
        const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        EXPECT_EQ(id.right(1), QStringLiteral("A"));
        lineaArticulo(1, "1001", 1);
        lineaArticulo(2, "1011", 1);
        lineaArticulo(3, "1012", 1);
        return id;
    }
};

TEST_F(RecorridoNetoVisor, ElVisorMuestraElNetoDeUnaFacturaConDescuentoGeneral)
{
    // Taxed net 218.000 - 10.900 = 207.100, untaxed 18.000 - 900 = 17.100.
    QString total;
    const QString id = facturaConTresTasas();
    grabar([&](QWidget *w) { descuentoYEfectivo(w, total); });
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    const auto cab =
        filas(QStringLiteral("SELECT Importe_S_IVA, NetoGravado, NetoNoGravado, ImpDescuento1, "
                             "ImporteInsumos FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                  .arg(id));
    ASSERT_EQ(cab.size(), 1);
    const Fila &h = cab[0];
    EXPECT_EQ(h[QStringLiteral("NETOGRAVADO")].CCur(), Moneda(207100));
    EXPECT_EQ(h[QStringLiteral("NETONOGRAVADO")].CCur(), Moneda(17100));
    EXPECT_EQ(h[QStringLiteral("IMPDESCUENTO1")].CCur(), Moneda(11800));
    EXPECT_EQ(h[QStringLiteral("IMPORTEINSUMOS")].CCur(), Moneda(236000));
    EXPECT_EQ(h[QStringLiteral("IMPORTE_S_IVA")].CCur(), Moneda(224200));

    // The viewer's row of the invoice: its amount without VAT is that net.
    FrmFCRmPendientes visor;
    visor.Form_Load();
    visor.show();
    QLineEdit *tipo = visor.campo(QStringLiteral("TC"));
    ASSERT_NE(tipo, nullptr);
    QTest::mouseClick(tipo, Qt::LeftButton);
    teclear(tipo, QStringLiteral("FC"));
    operador.ejecuta([&] { QTest::keyClick(tipo, Qt::Key_F9); });
    const ModeloListView *lista = visor.ListView1->modelo();
    ASSERT_NE(lista, nullptr);
    int columnaSinIva = -1, columnaImporte = -1;
    for (int c = 0; c < lista->CantidadColumnas(); ++c) {
        if (lista->columna(c).texto == u"Importe S/Iva")
            columnaSinIva = c;
        else if (lista->columna(c).texto == u"Importe")
            columnaImporte = c;
    }
    ASSERT_GE(columnaSinIva, 0);
    ASSERT_GE(columnaImporte, 0);
    int fila = -1;
    for (int r = 0; r < lista->rowCount() && fila < 0; ++r)
        for (int c = 0; c < lista->columnCount() && fila < 0; ++c)
            if (lista->texto(r, c).contains(id.mid(4, 8)))
                fila = r;
    ASSERT_GE(fila, 0) << "filas: " << lista->rowCount();
    EXPECT_EQ(ToziJix2::ValorNumero(lista->texto(fila, columnaSinIva)), Moneda(224200))
        << lista->texto(fila, columnaSinIva).toStdString();
    EXPECT_EQ(ToziJix2::ValorNumero(lista->texto(fila, columnaImporte)), ToziJix2::ValorNumero(total))
        << lista->texto(fila, columnaImporte).toStdString() << " " << total.toStdString();
}

class RecorridoDescuentoImpreso : public ConFacturaAImpresa<RecorridoNetoVisor> {};

TEST_F(RecorridoDescuentoImpreso, LaFacturaImpresaMuestraElDescuentoYSuma)
{
    // The lines 78.000 + 140.000 + 18.000 = 236.000, less 11.800, are the nets 207.100 + 17.100; with
    // the VAT of each rate (74.100 x 21 % = 15.561, 133.000 x 10,5 % = 13.965) they make the total.
    QString total;
    const QString id = facturaConTresTasas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    grabar([&](QWidget *w) { descuentoYEfectivo(w, total); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(ToziJix2::ValorNumero(total), Moneda(253726)) << total.toStdString();
    EXPECT_EQ(
        importe(
            QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)),
        Moneda(253726));

    ASSERT_EQ(impresora.trabajos.size(), 1);
    const QString t = PdfPrueba::texto(impresora.trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    const auto monto = [](std::int64_t m) { return ModGlobal::FmtMoneda(Valor(Moneda(m)), 2, true); };
    for (const QString &e : {QStringLiteral("Subtotal: $ ") + monto(236000), QStringLiteral("Descuento 5 %"),
                             u'-' + monto(11800), QStringLiteral("Importe Neto Gravado: $ ") + monto(207100),
                             QStringLiteral("IVA 21 %"), monto(15561), QStringLiteral("IVA 10,5 %"),
                             monto(13965), QStringLiteral("Importe No Gravado: $ ") + monto(17100),
                             QStringLiteral("TOTAL: $ ") + monto(253726)})
        EXPECT_TRUE(t.contains(e)) << e.toStdString();
}

} // namespace
