// An invoice A with a general discount, typed in the sales form and saved: the header's amount without
// VAT is the net after the discount (its taxed and untaxed nets), and the viewer lists that amount.
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "util/formato.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoNetoVisor : public VentasEnDemo {};

TEST_F(RecorridoNetoVisor, ElVisorMuestraElNetoDeUnaFacturaConDescuentoGeneral)
{
    // 78.000 at 21 %, 140.000 at 10,5 % and the exempt 18.000 to the registered customer, 5 % off:
    // taxed net 218.000 - 10.900 = 207.100, untaxed 18.000 - 900 = 17.100.
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    ASSERT_EQ(id.right(1), QStringLiteral("A"));
    lineaArticulo(1, "1001", 1);
    lineaArticulo(2, "1011", 1);
    lineaArticulo(3, "1012", 1);
    QString total;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        QLineEdit *descuento = d->txtfields[std::size_t(d->IndiceCampo(QStringLiteral("PorcentDescuento")))];
        QTest::mouseClick(descuento, Qt::LeftButton);
        descuento->selectAll();
        QTest::keyClicks(descuento, QStringLiteral("5"));
        QTest::keyClick(descuento, Qt::Key_Return);
        total = d->textoDeCampo(QStringLiteral("TOTAL"));
        // The cash for what is left to pay, typed over whatever was proposed before the discount.
        d->TxtAux1W->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QLineEdit *monto = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(monto, nullptr);
        monto->selectAll();
        QTest::keyClicks(monto, total);
        QTest::keyClick(monto, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    });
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

} // namespace
