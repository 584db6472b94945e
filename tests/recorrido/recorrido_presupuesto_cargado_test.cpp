// The demo's quote of the repair shop (one motherboard to the registered customer C001, 100.000 plus
// 21 % VAT) picked with «PR» on an invoice: its line shows its total and its VAT rate in the grid, as
// a line of a quote the program saved does, and the invoice is saved for the quote's amount; the
// quote is then offered no more. The demo's other quote, to C002, is annulled: «PR» lists it with
// the picture of an annulled document, and taking it is refused.
#include "document/consulta/consulta_comprobantes.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoPresupuestoCargado : public VentasEnDemo {};

TEST_F(RecorridoPresupuestoCargado, LaLineaDelPresupuestoTraeSuTotalYSuIva)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta([&] { Vadoza::menus(*f).TbrCargaCpteBotones[0]->trigger(); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("PM-NB15"));
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::Total)), 100000.0)
        << g.TextMatrix(1, ColArticulo::Total).toStdString();
    EXPECT_EQ(ToziJix2::TextoANumero(g.TextMatrix(1, ColArticulo::TasaIVA)), 21.0)
        << g.TextMatrix(1, ColArticulo::TasaIVA).toStdString();

    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(
        importe(
            QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)),
        Moneda(121000))
        << id.toStdString();

    // Taken up whole, the quote is not offered to the next invoice.
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    QStringList otraVez;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(otraVez));
    operador.ejecuta([&] { Vadoza::menus(*f).TbrCargaCpteBotones[0]->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(otraVez, QStringList{});
}

// The quote list of a customer lists its annulled quote, as the pick list is written to; the row
// shows the picture of an annulled document, not the one of a quote that can be taken, and Enter on
// it is answered with the refusal and leaves the lines empty.
TEST_F(RecorridoPresupuestoCargado, ElPresupuestoAnuladoSeMuestraAnulado)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    QStringList vistos;
    const auto imagen = [](const QIcon &i) { return i.pixmap(16, 16).toImage(); };
    operador.espera(
        QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"), [&](QWidget *w) {
            auto *lista = w->findChild<ListViewReporte *>(QStringLiteral("ListView1"));
            ASSERT_NE(lista, nullptr);
            const ModeloListView *m = lista->modelo();
            ASSERT_EQ(m->CantidadFilas(), 1);
            EXPECT_EQ(m->texto(0, 1), QStringLiteral("000100000002X"));
            const QImage anulado = imagen(lista->icono(m->fila(0).icono));
            EXPECT_FALSE(anulado.isNull());
            EXPECT_TRUE(anulado !=
                        imagen(lista->icono(ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("PR")))))
                << "the annulled quote looks like one that can be taken";
            elegirDeLaConsulta(vistos)(w);
        });
    operador.espera(QStringLiteral("anulado"), mensajeCon(QStringLiteral("anulado previamente")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { Vadoza::menus(*f).TbrCargaCpteBotones[0]->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed().isEmpty());
}

// A quote saved in the form keeps the warehouse of its header; the invoice that takes it with
// «Presupuestos» (F12) shows that warehouse in «Deposito:», as the quote had it, not an empty box.
TEST_F(RecorridoPresupuestoCargado, LaFacturaDelPresupuestoGrabadoMuestraSuDeposito)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Presupuestos"));
    elegirCliente(QStringLiteral("C004"));
    const QString deposito = campo("IDDEPOSITO")->text().trimmed();
    ASSERT_FALSE(deposito.isEmpty());
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    lineaArticulo(1, "1006", 2);
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(
        valor(QStringLiteral("SELECT IDDEPOSITO FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '%1'")
                  .arg(id))
            .textoNoNulo()
            .trimmed(),
        deposito);

    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C004"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de presupuestos"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuPresupuestos"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(vistos, QStringList{id});
    EXPECT_EQ(campo("IDDEPOSITO")->text().trimmed(), deposito);
}

// A quote invoiced in two parts: the first invoice takes one line whole and half of the other; the
// quote picked again brings the finished line with quantity 0, and a line with quantity 0 totals 0
// in the grid (as a typed one does), while the pending line keeps its price times what is left.
TEST_F(RecorridoPresupuestoCargado, LaLineaYaFacturadaDelPresupuestoTotalizaCero)
{
    const QString cliente = QStringLiteral("C001"); // invoiced with letter A
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Presupuestos"));
    elegirCliente(cliente);
    lineaArticulo(1, "1001", 1);
    lineaArticulo(2, "1006", 2);
    const QString presupuesto = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    const auto tomarPresupuesto = [&] {
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(cliente);
        bool hallado = false;
        operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                        [&](QWidget *w) {
                            auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                            ASSERT_NE(lista, nullptr);
                            for (int r = 0; r < lista->model()->rowCount(); ++r)
                                if (lista->model()->index(r, 1).data().toString() == presupuesto) {
                                    lista->setCurrentIndex(lista->model()->index(r, 1));
                                    hallado = true;
                                }
                            lista->setFocus();
                            QTest::keyClick(lista, Qt::Key_Return);
                        });
        operador.ejecuta([&] { Vadoza::menus(*f).TbrCargaCpteBotones[0]->trigger(); });
        ASSERT_TRUE(hallado) << presupuesto.toStdString();
        ASSERT_GE(g.Rows(), 3);
        ASSERT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1001"));
        ASSERT_EQ(g.TextMatrix(2, ColArticulo::Codigo).trimmed(), QStringLiteral("1006"));
    };
    tomarPresupuesto();
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(2, ColArticulo::Cantidad, QStringLiteral("1")));
    });
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    tomarPresupuesto();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const auto numero = [&](int fila, int col) { return ToziJix2::TextoANumero(g.TextMatrix(fila, col)); };
    EXPECT_EQ(numero(1, ColArticulo::Cantidad), 0.0);
    EXPECT_EQ(numero(1, ColArticulo::Total), 0.0) << g.TextMatrix(1, ColArticulo::Total).toStdString();
    EXPECT_EQ(numero(2, ColArticulo::Cantidad), 1.0);
    EXPECT_EQ(numero(2, ColArticulo::Total), numero(2, ColArticulo::PrecioUnitario))
        << g.TextMatrix(2, ColArticulo::Total).toStdString();
    // The footer: the one unit left of 4.500 and its 21 % VAT.
    EXPECT_EQ(ToziJix2::TextoAImporte(Vadoza::totales(*f).LblTotal->text()), Moneda(5445))
        << Vadoza::totales(*f).LblTotal->text().toStdString();
}

// «Stock:» in the status bar tells the available stock of the line the operator stands on, in the
// quantity form of the grid, in the warehouse of the document: for the line the quote brought (the
// demo holds 2 motherboards in warehouse 1) as for one typed after it (200 cutting discs).
TEST_F(RecorridoPresupuestoCargado, LaBarraDiceElStockDeCadaLinea)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta([&] { Vadoza::menus(*f).TbrCargaCpteBotones[0]->trigger(); });
    ASSERT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("PM-NB15"));
    lineaArticulo(2, "1003", 3);

    BarraEstadoDocumentoVentana *barra = Vadoza::marco(*f).StatB;
    const auto stockEnLaBarra = [&] {
        for (int i = 1; i <= barra->barra().Count(); ++i)
            if (barra->barra().Panels(i).Key.compare(u"Stock", Qt::CaseInsensitive) == 0)
                return barra->etiqueta(i)->text().trimmed();
        return QString();
    };
    GrillaFlexVista *vista = Vadoza::lineas(*f).vistaLineas->vista(1);
    const struct {
        int fila;
        const char *codigo;
        const char *stock;
    } casos[] = {{1, "PM-NB15", "Stock: 2,00"}, {2, "1003", "Stock: 200,00"}, {1, "PM-NB15", "Stock: 2,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        const QRect celda = vista->visualRect(vista->model()->index(c.fila, ColArticulo::Descripcion));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, celda.center());
        esperar(20);
        ASSERT_EQ(g.Row(), c.fila);
        EXPECT_TRUE(barra->etiqueta(4)->text().startsWith(QString::fromLatin1(c.codigo)))
            << barra->etiqueta(4)->text().toStdString();
        EXPECT_EQ(stockEnLaBarra().toStdString(), std::string(c.stock));
    }
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// The program started with the quote named on its command line: the invoice comes up with the
// quote's line, and the status bar tells its stock as for a line the pick-up brought.
TEST_F(RecorridoPresupuestoCargado, ElPresupuestoDeLaLineaDeComandosDiceSuStock)
{
    f = &abrirVentas(QStringLiteral("@TC=PR|@Sucursal=0001|@Numero=00000001|@Letra=X|@Cliente=C001|"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
              QStringLiteral("PM-NB15"));
    EXPECT_EQ(stockDelRenglon(1).toStdString(), "Stock: 2,00");
}

} // namespace
