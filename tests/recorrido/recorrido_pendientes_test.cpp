// The pending-documents commands of the sales form in the program, on the demo company of the engine
// of the run: "Remitos Pendientes" (F8) of an invoice to the customer of the demo's delivery note
// opens the document picker on that note; taking it loads the note into the invoice: its line in
// the articles grid, its number in the applied-document fields, its type beside them, the save item
// on again. An order note of the customer whose line stands in for another article takes, picked
// with «Notas de Pedido» (F9), the article master's description and price for that line. With
// "PideNroReparto" on, a delivery note of run 12 gives the invoice its run, its header and a concept
// that names it; the form is left in line entry with the save item on. An order note in dollars
// converted on loading keeps the legal currency; not converted, it takes its currency and rate.
// A quote saved in the form and taken up in part by an invoice is offered again with what is left;
// taken up whole, it is offered no more.
#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoPendientes : public VentasEnDemo {
protected:
    // A new invoice to the demo's customer C002 and its «Remitos Pendientes» (F8): the notes the
    // picker offers, the highlighted one taken.
    QStringList remitosPendientesDeC002()
    {
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QStringLiteral("C002"));
        QStringList vistos;
        operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                        elegirDeLaConsulta(vistos));
        operador.ejecuta(
            [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        return vistos;
    }
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        const QString disco = QStringLiteral("1003").rightJustified(25, u' ');
        const QString amoladora = QStringLiteral("1002").rightJustified(25, u' ');
        cn.Execute(QStringLiteral(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
            "FECHA, CUENTA, NOMBRE, IMPORTE, IMPORTE_S_IVA, FINALIZADA, ANULADA, BLOQUEADA, "
            "MONEDA) VALUES ('NP', '000100000005X', 0, '0001', '00000005', 'X', "
            "'2024-03-01 10:00:00', 'C002', 'FERRETERIA SAN MARTIN', 2, 2, 0, 0, 0, '1')"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, SUSTITUTO_DE, Cantidad, IdUnidad, Importe, Importe_S_IVA, "
                           "SECUENCIA, IdDeposito) VALUES ('NP', '000100000005X', 0, '%1', 'Disco guardado', "
                           "'%2', 2, 'UN', 1, 1, 1, '   1')")
                .arg(disco, amoladora));
    }
};

TEST_F(RecorridoPendientes, ElRemitoPendienteDelClienteSeEligeEnLaConsulta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    [&vistos](QWidget *w) {
                        EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta de Comprobantes"));
                        elegirDeLaConsulta(vistos)(w);
                    });
    operador.ejecuta(
        [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->GrabarEnabled().CBool());
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("TAL-13"));
    auto campo = [this](const char *dataField) {
        return Vadoza::marco(*f)
            .estado
            .txtfields[std::size_t(Vadoza::marco(*f).estado.IndiceCampo(QString::fromLatin1(dataField)))]
            .Text;
    };
    EXPECT_EQ(campo("AP_SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(campo("AP_NUMERO"), QStringLiteral("00000001"));
    EXPECT_EQ(campo("AP_LETRA"), QStringLiteral("X"));
    EXPECT_EQ(Vadoza::encabezado(*f).lblTC->text(), QStringLiteral("RM"));
    EXPECT_FALSE(Vadoza::lineas(*f).area.mCargaAutomatica);
    EXPECT_TRUE(Vadoza::marco(*f).doc.mCargaDesdePendientes);
}

// The demo's delivery note names the repair shop's part, which the demo's articles hold: the invoice
// made from it is saved with that line, the note's amount and the header's warehouse.
TEST_F(RecorridoPendientes, LaFacturaDelRemitoDeLaDemostracionSeGraba)
{
    f = &abrirVentas();
    ASSERT_EQ(remitosPendientesDeC002(), QStringList{QStringLiteral("000100000001X")});
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(
        valor(
            QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id))
            .CDbl(),
        24200.0)
        << id.toStdString();
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT IDARTICULO FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                        .arg(id))
                  .textoNoNulo()
                  .trimmed(),
              QStringLiteral("TAL-13"));
    // The note's header names no warehouse: the invoice's stock rows take the header's.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT IDDEPOSITO FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                  .arg(id))
            .textoNoNulo()
            .trimmed(),
        QStringLiteral("1"));
}

// After a save the blank document's warehouse is the user's, none in the demo: the next invoice,
// made from the note without choosing the type again, takes it from the customer's validation.
TEST_F(RecorridoPendientes, TrasGrabarLaFacturaDelRemitoTomaElDepositoDelCliente)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1003", 1);
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(campo("IDDEPOSITO")->text(), QString());

    elegirCliente(QStringLiteral("C002"));
    EXPECT_EQ(campo("IDDEPOSITO")->text(), QStringLiteral("1"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta(
        [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
    ASSERT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    EXPECT_EQ(campo("IDDEPOSITO")->text(), QStringLiteral("1"));
    const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT IDDEPOSITO FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                  .arg(id))
            .textoNoNulo()
            .trimmed(),
        QStringLiteral("1"))
        << id.toStdString();
}

// The invoice made from the demo's delivery note takes all of it: the next invoice to the customer
// is offered the note no more.
TEST_F(RecorridoPendientes, ElRemitoFacturadoEnteroNoSeOfreceMas)
{
    f = &abrirVentas();
    ASSERT_EQ(remitosPendientesDeC002(), QStringList{QStringLiteral("000100000001X")});
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    EXPECT_EQ(remitosPendientesDeC002(), QStringList{});
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

TEST_F(RecorridoPendientes, LaLineaSustitutaDeLaNotaDePedidoTomaElMaestro)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    operador.espera(QStringLiteral("consulta de notas de pedido"), ventanaDe("FrmConsComprobantes"),
                    [](QWidget *w) {
                        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                        ASSERT_NE(lista, nullptr);
                        lista->setFocus();
                        QTest::keyClick(lista, Qt::Key_Return);
                    });
    operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuNotasdePedido"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("DISCO DE CORTE METAL 115 MM"));
    // The article master's price for this customer, not the stored 1.
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::PrecioUnitario), QStringLiteral("1500,00"));
    EXPECT_EQ(Vadoza::encabezado(*f).lblTC->text(), QStringLiteral("NP"));
    EXPECT_FALSE(Vadoza::lineas(*f).area.mCargaAutomatica);
    EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->GrabarEnabled().CBool());
}

class RecorridoPendientesReparto : public RecorridoPendientes {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoPendientes::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'PideNroReparto', 'SI', 0)"));
        cn.Execute(QStringLiteral("UPDATE V_MV_CPTE SET IDREPARTO = 12 WHERE TC = 'RM' AND "
                                  "IDCOMPROBANTE = '000100000001X'"));
    }
};

TEST_F(RecorridoPendientesReparto, ElRemitoDelRepartoDaSuRepartoSuEncabezadoYElConcepto)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    [](QWidget *w) {
                        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                        ASSERT_NE(lista, nullptr);
                        lista->setFocus();
                        QTest::keyClick(lista, Qt::Key_Return);
                    });
    operador.ejecuta(
        [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(Vadoza::encabezado(*f).txtReparto->text(), QStringLiteral("12"));
    EXPECT_EQ(Vadoza::marco(*f).doc.mNroReparto, 12);
    auto texto = [this](const char *dataField) {
        return Vadoza::marco(*f)
            .estado
            .txtfields[std::size_t(Vadoza::marco(*f).estado.IndiceCampo(QString::fromLatin1(dataField)))]
            .Text;
    };
    const QString fecha = Regional::textoFecha(
        valor(
            QStringLiteral("SELECT FECHA FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000001X'"))
            .CDate());
    EXPECT_EQ(texto("CONCEPTO"), QStringLiteral("Entrega de taladroRM 000100000001X (") + fecha + u')');
    EXPECT_EQ(texto("NOMBRE").trimmed(), QStringLiteral("FERRETERIA SAN MARTIN"));
    EXPECT_EQ(texto("AP_NUMERO"), QStringLiteral("00000001"));
    EXPECT_EQ(Vadoza::encabezado(*f).lblTC->text(), QStringLiteral("RM"));
    EXPECT_EQ(Vadoza::marco(*f).estado.ChkInsumosExentos, 0);
    EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->GrabarEnabled().CBool());
    // The remito's lines are not locked: the insertion menus stay as they were.
    for (const char *menu : {"MnuImportar", "MnuInsertar", "MnuInsertarBorrador", "Mnu_LeerBalanza"})
        EXPECT_TRUE(Vadoza::menus(*f).menus->item(QString::fromLatin1(menu))->isEnabled()) << menu;
}

class RecorridoPendientesMoneda : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'UsaMultilesMonedas', 'SI', 0)"));
        cn.Execute(QStringLiteral(
            "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
            "FECHA, CUENTA, NOMBRE, IMPORTE, IMPORTE_S_IVA, FINALIZADA, ANULADA, BLOQUEADA, "
            "MONEDA, COTIZACION) VALUES ('NP', '000100000006X', 0, '0001', '00000006', 'X', "
            "'2024-03-01 10:00:00', 'C002', 'FERRETERIA SAN MARTIN', 2, 2, 0, 0, 0, '2', 350)"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                           "DESCRIPCION, Cantidad, IdUnidad, Importe, Importe_S_IVA, SECUENCIA, IdDeposito) "
                           "VALUES ('NP', '000100000006X', 0, '%1', 'Disco', 2, 'UN', 1, 1, 1, '   1')")
                .arg(QStringLiteral("1003").rightJustified(25, u' ')));
    }
    // The order note picked with «Notas de Pedido» (F9), the conversion question answered.
    void recoger(const QString &respuesta)
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QStringLiteral("C002"));
        operador.espera(QStringLiteral("consulta de notas de pedido"), ventanaDe("FrmConsComprobantes"),
                        [](QWidget *w) {
                            auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                            ASSERT_NE(lista, nullptr);
                            lista->setFocus();
                            QTest::keyClick(lista, Qt::Key_Return);
                        });
        operador.espera(QStringLiteral("conversión"), mensajeCon(QStringLiteral("moneda de curso legal")),
                        boton(respuesta));
        operador.ejecuta(
            [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuNotasdePedido"))->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->GrabarEnabled().CBool());
    }
};

TEST_F(RecorridoPendientesMoneda, LaNotaDePedidoConvertidaConservaLaMonedaDeCursoLegal)
{
    recoger(QStringLiteral("Sí"));
    EXPECT_EQ(Vadoza::marco(*f).doc.mMoneda.trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Vadoza::marco(*f).doc.mCotizacion, 1);
}

TEST_F(RecorridoPendientesMoneda, LaNotaDePedidoSinConvertirTomaSuMonedaYCotizacion)
{
    recoger(QStringLiteral("No"));
    EXPECT_EQ(Vadoza::marco(*f).doc.mMoneda.trimmed(), QStringLiteral("2"));
    EXPECT_EQ(Vadoza::marco(*f).doc.mCotizacion, 350);
}

} // namespace

namespace {

// A quote typed and saved to the demo's cooperative (2 x 1006 and 3 x 1003), then taken up by
// invoices with «Presupuestos» (F12): what an invoice took is not offered again.
class RecorridoPresupuestoFacturado : public VentasEnDemo {
protected:
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Presupuestos"));
        elegirCliente(Cliente);
        presupuesto = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        lineaArticulo(1, "1006", 2);
        lineaArticulo(2, "1003", 3);
        grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
        ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
    // A new invoice to the customer and F12: the quotes the list offers; the highlighted one taken.
    QStringList facturaDesdePresupuestos()
    {
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(Cliente);
        QStringList vistos;
        operador.espera(QStringLiteral("consulta de presupuestos"), ventanaDe("FrmConsComprobantes"),
                        elegirDeLaConsulta(vistos));
        operador.ejecuta(
            [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuPresupuestos"))->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        return vistos;
    }
    // Code and quantity of each filled line of the articles grid, joined by "|".
    QString lineas() const
    {
        const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
        QStringList r;
        for (int i = 1; i < g.Rows(); ++i)
            if (!g.TextMatrix(i, ColArticulo::Codigo).trimmed().isEmpty())
                r << g.TextMatrix(i, ColArticulo::Codigo).trimmed() + u' ' +
                         QString::number(ToziJix2::TextoANumero(g.TextMatrix(i, ColArticulo::Cantidad)));
        return r.join(u'|');
    }

    const QString Cliente = QStringLiteral("C004");
    QString presupuesto;
};

// The invoice takes the whole quote: the next invoice's list no longer offers it.
TEST_F(RecorridoPresupuestoFacturado, ElPresupuestoFacturadoEnteroNoSeOfreceMas)
{
    ASSERT_EQ(facturaDesdePresupuestos(), QStringList{presupuesto});
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    EXPECT_EQ(facturaDesdePresupuestos(), QStringList{});
    EXPECT_EQ(lineas(), QString());
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// The invoice takes one of the two 1006 and leaves the 1003 out: the quote is offered again with
// what is left of it.
TEST_F(RecorridoPresupuestoFacturado, ElPresupuestoFacturadoEnParteSeOfreceConLoQueQueda)
{
    ASSERT_EQ(facturaDesdePresupuestos(), QStringList{presupuesto});
    ASSERT_EQ(lineas(), QStringLiteral("1006 2|1003 3"));
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("1")));
    });
    borrarRenglon(2);
    ASSERT_EQ(lineas(), QStringLiteral("1006 1"));
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    EXPECT_EQ(facturaDesdePresupuestos(), QStringList{presupuesto});
    EXPECT_EQ(lineas(), QStringLiteral("1006 1|1003 3"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
