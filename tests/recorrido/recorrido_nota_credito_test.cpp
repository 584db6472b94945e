// The road of a credit note through the program's real windows, on the demo company of the engine of
// the run: a cash invoice B of the consumer-final customer, then a credit note naming it in its
// applied-document boxes, which bring the invoice's lines in; the operator gives back one unit of one
// article and refunds it in cash. Checked: the note stored against the invoice, its applications, its
// refund receipt, the stock back in the warehouse, its entry, and the customer owing nothing. A note
// naming an invoice that does not exist, or one of another customer, is refused at the letter and
// never saved.
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "schema/saldos.h"
#include "util/formato.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace recorrido;

// The invoice of the demo's consumer-final customer and its articles, at 21 %.
const QString Factura = QStringLiteral("000100000001B");
struct Renglon {
    const char *articulo;
    int cantidad;
};
constexpr Renglon Vendidos[] = {{"1003", 3}, {"1007", 2}, {"1004", 1}};
// What the note gives back: one unit of the first article, list price 1500 without VAT.
const Moneda TotalNota = Moneda::desdeDouble(1500 * 1.21);

class RecorridoNotaCredito : public VentasEnDemo {
protected:
    // The invoice B of the three lines, paid in cash.
    void facturaDeContado()
    {
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        for (int i = 0; i < 3; ++i)
            lineaArticulo(i + 1, Vendidos[i].articulo, Vendidos[i].cantidad);
        grabar(pagarEnEfectivo);
        ASSERT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(Factura))
                .CLng(),
            1);
    }
    // A credit note of the customer whose applied-document boxes name point of sale 1 and number
    // `numero`; the letter, B, is typed by the test.
    void notaDeCredito(const QString &numero, const QString &cliente = ClienteConsumidorFinal)
    {
        elegirTipo(QStringLiteral("Nota de Crédito"));
        elegirCliente(cliente);
        escribirCampo("AP_SUCURSAL", QStringLiteral("1"));
        escribirCampo("AP_NUMERO", numero);
    }
    QString articulo(int fila) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed();
    }
    // What a refused note must leave as it was: the rows of the documents, lines, stock, entries and
    // applications, and the note's counter.
    QList<int> filasGrabadas()
    {
        QList<int> r;
        for (const char *sql :
             {"SELECT COUNT(*) FROM V_MV_CPTE", "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS",
              "SELECT COUNT(*) FROM V_MV_STOCK", "SELECT COUNT(*) FROM MV_ASIENTOS",
              "SELECT COUNT(*) FROM MV_APLICACION", "SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'NC'"})
            r << valor(QString::fromLatin1(sql)).CLng();
        return r;
    }
    // A note of `cliente` naming invoice `numero` of point of sale 1 is refused with `mensaje` at its
    // letter and brings no line in; the operator types a line and saves: refused again, nothing is
    // written.
    void notaRechazada(const QString &numero, const QString &cliente, const QString &mensaje)
    {
        const QList<int> antes = filasGrabadas();
        const auto rechazo = [&] {
            operador.espera(QStringLiteral("factura rechazada"), mensajeCon(mensaje), pulsar(Qt::Key_Return));
        };
        notaDeCredito(numero, cliente);
        rechazo();
        escribirCampo("AP_LETRA", QStringLiteral("B"));
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(articulo(1).isEmpty());

        lineaArticulo(1, "1003", 1);
        rechazo();
        operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_EQ(filasGrabadas(), antes);
    }
};

TEST_F(RecorridoNotaCredito, DevolucionDeUnaUnidadDeLaFacturaDeContado)
{
    f = &abrirVentas();
    // The stock the sales form reads for a line: the balance by article, unit and warehouse that the
    // database keeps from the stock rows.
    const QString stockDe1003 = QStringLiteral("SELECT SUM(STOCK) FROM STK_SALDOS_UNIDADES WHERE "
                                               "LTRIM(IDARTICULO) = '1003' AND LTRIM(IDDEPOSITO) = '1'");
    const double stockInicial = valor(stockDe1003).CDbl();
    facturaDeContado();
    EXPECT_EQ(valor(stockDe1003).CDbl(), stockInicial - 3);
    // Paid on the spot: the invoice and its receipt leave nothing open.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_SALDOS WHERE SALDO <> 0")).CLng(), 0);

    // The applied invoice's letter finds it and brings its lines in.
    notaDeCredito(QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("B"));
    EXPECT_EQ(campo("AP_SUCURSAL")->text(), QStringLiteral("0001"));
    EXPECT_EQ(campo("AP_NUMERO")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(Vadoza::encabezado(*f).lblTC->text(), QStringLiteral("FC"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(articulo(i + 1), QString::fromLatin1(Vendidos[i].articulo));
        EXPECT_EQ(ToziJix2::TextoANumero(
                      Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(i + 1, ColArticulo::Cantidad)),
                  Vendidos[i].cantidad);
    }
    // One unit of the first article comes back: the other lines go, its quantity becomes 1.
    borrarRenglon(3);
    borrarRenglon(2);
    EXPECT_EQ(articulo(1), QStringLiteral("1003"));
    EXPECT_TRUE(articulo(2).isEmpty());
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("1")));
    });
    const QString nota = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
    ASSERT_EQ(nota, QStringLiteral("000100000001B"));
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();

    // The note, stored against the invoice.
    const auto cabecera =
        filas(QStringLiteral("SELECT CUENTA, IMPORTE, TCORIGEN, COMPROBANTEORIGEN FROM V_MV_CPTE "
                             "WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'")
                  .arg(nota));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), ClienteConsumidorFinal);
    EXPECT_EQ(Moneda::desdeDouble(cabecera[0][QStringLiteral("IMPORTE")].CDbl()), TotalNota);
    EXPECT_EQ(cabecera[0][QStringLiteral("TCORIGEN")].textoNoNulo().trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(cabecera[0][QStringLiteral("COMPROBANTEORIGEN")].textoNoNulo().trimmed(), Factura);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'")
                  .arg(nota))
            .CLng(),
        1);

    // The refund receipt: the second cash receipt of the customer, of the note's amount.
    const auto recibos =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IMPORTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND "
                             "CUENTA = '%1' ORDER BY IDCOMPROBANTE")
                  .arg(ClienteConsumidorFinal));
    ASSERT_EQ(recibos.size(), 2);
    const QString recibo = recibos[1][QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed();
    EXPECT_EQ(Moneda::desdeDouble(recibos[1][QStringLiteral("IMPORTE")].CDbl()), TotalNota);

    // Its applications: the note takes up the invoice for what the invoice still owed (nothing: it was
    // paid in cash) and the refund receipt for the whole note.
    QStringList aplicaciones;
    for (const Fila &r :
         filas(QStringLiteral("SELECT TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION "
                              "WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' ORDER BY TCO_ORIGEN")
                   .arg(nota)))
        aplicaciones << r[QStringLiteral("TCO_ORIGEN")].textoNoNulo().trimmed() + u' ' +
                            r[QStringLiteral("IDCOMPROBANTE_ORIGEN")].textoNoNulo().trimmed() + u' ' +
                            Moneda::desdeDouble(r[QStringLiteral("IMPORTE")].CDbl()).texto();
    EXPECT_EQ(aplicaciones, (QStringList{QStringLiteral("CBCT ") + recibo + u' ' + TotalNota.texto(),
                                         QStringLiteral("FC ") + Factura + u' ' + Moneda().texto()}));

    // The unit back into the central warehouse.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' "
                             "AND LTRIM(IDARTICULO) = '1003' AND LTRIM(IDDEPOSITO) = '1'")
                  .arg(nota))
            .CLng(),
        1);

    // The note's entry, balanced, in the fiscal year of its date; the customer credited with it.
    const QString entrada =
        QStringLiteral("TC = 'NC' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'B'");
    EXPECT_EQ(saldo(entrada), Moneda());
    EXPECT_EQ(saldo(entrada + QStringLiteral(" AND CUENTA = '%1'").arg(ClienteConsumidorFinal)),
              Moneda() - TotalNota);
    for (const Fila &r : filas(QStringLiteral("SELECT PERIODO FROM MV_ASIENTOS WHERE ") + entrada))
        EXPECT_EQ(r[QStringLiteral("PERIODO")].CLng(), QDate::currentDate().year());
    // Invoice, its receipt, the note and its refund: the customer owes nothing.
    EXPECT_EQ(saldo(QStringLiteral("CUENTA = '%1'").arg(ClienteConsumidorFinal)), Moneda());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_SALDOS WHERE SALDO <> 0")).CLng(), 0);
    // The unit back in the balance, and every kept balance as its rows say.
    EXPECT_EQ(valor(stockDe1003).CDbl(), stockInicial - 2);
    const QStringList diferencias = Saldos::comprobar(gDB_Dll().gCnn());
    EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join(u'\n').toStdString();
}

// F5 on the applied-document boxes opens the document picker on the customer's invoices; the
// invoice is the first row and the operator takes it with Enter: its point of sale, number and letter fill
// the boxes and its lines come in.
TEST_F(RecorridoNotaCredito, LaFacturaElegidaEnLaConsultaDeComprobantes)
{
    f = &abrirVentas();
    facturaDeContado();
    elegirTipo(QStringLiteral("Nota de Crédito"));
    elegirCliente(ClienteConsumidorFinal);
    QLineEdit *sucursal = campo("AP_SUCURSAL");
    sucursal->setFocus();
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    operador.ejecuta([&] { QTest::keyClick(sucursal, Qt::Key_F5); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{Factura});
    EXPECT_EQ(campo("AP_SUCURSAL")->text(), QStringLiteral("0001"));
    EXPECT_EQ(campo("AP_NUMERO")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(campo("AP_LETRA")->text(), QStringLiteral("B"));
}

TEST_F(RecorridoNotaCredito, FacturaInexistenteRechazadaYNadaGrabado)
{
    f = &abrirVentas();
    notaRechazada(QStringLiteral("99"), ClienteConsumidorFinal,
                  QStringLiteral("La Factura Informada no Existe!!!"));
    EXPECT_EQ(Vadoza::encabezado(*f).lblTC->text(), QStringLiteral("..."));
}

TEST_F(RecorridoNotaCredito, FacturaDeOtroClienteRechazadaYNadaGrabado)
{
    f = &abrirVentas();
    facturaDeContado();
    notaRechazada(QStringLiteral("1"), QStringLiteral("C004"),
                  QStringLiteral("La Factura informada no pertenece al Cliente Informado"));
}

// The invoice's lines, brought in by the note's letter, read as the lines the operator types (the
// grid's decimals) and the note shows their total at once: the footer, and the status bar's count and
// total.
TEST_F(RecorridoNotaCredito, LasLineasDeLaFacturaMuestranSusCifrasYElTotal)
{
    f = &abrirVentas();
    facturaDeContado();
    const Moneda factura =
        importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                    .arg(Factura));
    notaDeCredito(QStringLiteral("1"));
    escribirCampo("AP_LETRA", QStringLiteral("B"));
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(Vendidos[i].articulo);
        EXPECT_EQ(g.TextMatrix(i + 1, ColArticulo::Cantidad),
                  QStringLiteral("%1,00").arg(Vendidos[i].cantidad));
        const QString precio = g.TextMatrix(i + 1, ColArticulo::PrecioUnitario);
        EXPECT_TRUE(precio.endsWith(QStringLiteral(",00"))) << precio.toStdString();
    }
    EXPECT_EQ(ToziJix2::TextoAImporte(Vadoza::totales(*f).LblTotal->text()), factura);
    EXPECT_NE(factura, Moneda());
    ModGlobal::BarraEstado &barra = Vadoza::marco(*f).StatB->barra();
    EXPECT_EQ(barra.Panels(2).Text, QStringLiteral("Items: 3"));
    EXPECT_EQ(ToziJix2::TextoAImporte(barra.Panels(barra.Count()).Text), factura);

    // A line typed after them shows its numbers the same way.
    lineaArticulo(4, Vendidos[0].articulo, 1);
    EXPECT_EQ(g.TextMatrix(4, ColArticulo::Cantidad), QStringLiteral("1,00"));
    EXPECT_EQ(g.TextMatrix(4, ColArticulo::PrecioUnitario), g.TextMatrix(1, ColArticulo::PrecioUnitario));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// Credit notes against one invoice, through the program's real windows on the demo company of the
// engine of the run: an invoice A on account to a registered customer, 3 % off in the totals dialog,
// credited whole by a note that takes its lines and its discount (no notice: the note costs what the
// invoice cost); a second note for one of its lines is then refused before anything is stored, told
// with the invoice, its total, what was credited and what is left. Two partial notes that fit in the
// invoice are both stored.
const QString ClienteA = QStringLiteral("C001");
// 1001: 78.000 at 21 %, 1011: 140.000 at 10,5 %; 3 % off each net and its VAT.
const Moneda NotaDe1001 = Moneda::desdeTexto(QStringLiteral("91548.60"));
const Moneda NotaDe1011 = Moneda::desdeTexto(QStringLiteral("150059"));
const Moneda TotalFactura = NotaDe1001 + NotaDe1011;

class RecorridoNotasDeUnaFactura : public VentasEnDemo {
protected:
    // A document of the customer under the 30-day condition.
    void aCuenta(const QString &tipo) { VentasEnDemo::aCuenta(tipo, ClienteA); }
    // The invoice of 1001 and 1011 of that type caption, 3 % off in the totals dialog, on account;
    // its key is kept for the notes.
    void facturaConDescuento(const QString &tipo = QStringLiteral("Factura"))
    {
        aCuenta(tipo);
        lineaArticulo(1, "1001", 1);
        lineaArticulo(2, "1011", 1);
        factura = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        grabar([](QWidget *w) {
            auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
            ASSERT_NE(d, nullptr);
            QLineEdit *caja = d->txtfields[std::size_t(d->IndiceCampo(QStringLiteral("PorcentDescuento")))];
            QTest::mouseClick(caja, Qt::LeftButton);
            caja->selectAll();
            QTest::keyClicks(caja, QStringLiteral("3"));
            QTest::keyClick(caja, Qt::Key_Return);
            sinPagos(w);
        });
        sinSorpresas();
        ASSERT_EQ(
            importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                        .arg(factura)),
            TotalFactura);
    }
    // A credit note of that type caption naming the invoice, whose lines come in; the line of
    // `quitar` (0: none) goes.
    void notaDeCredito(int quitar, const QString &tipo = QStringLiteral("Nota de Crédito"))
    {
        aCuenta(tipo);
        escribirCampo("AP_SUCURSAL", factura.left(4));
        escribirCampo("AP_NUMERO", factura.mid(4, 8));
        escribirCampo("AP_LETRA", factura.mid(12));
        ASSERT_EQ(articulo(1), QStringLiteral("1001"));
        ASSERT_EQ(articulo(2), QStringLiteral("1011"));
        if (quitar > 0)
            borrarRenglon(quitar);
    }
    // The second note, for the line of 1011 once the invoice was credited whole: refused once the
    // totals are accepted, told with the invoice, its total, what was credited and what is left;
    // nothing stored.
    void segundaNotaRechazada(const QString &tipo = QStringLiteral("Nota de Crédito"))
    {
        const QStringList antes = loGrabado();
        notaDeCredito(1, tipo);
        ASSERT_EQ(articulo(1), QStringLiteral("1011"));
        ASSERT_TRUE(articulo(2).isEmpty());
        operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), sinPagos);
        operador.espera(QStringLiteral("nota por mas que la factura"),
                        mensajeCon(QStringLiteral("supera lo que queda por acreditar")),
                        pulsar(Qt::Key_Return));
        operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
        sinSorpresas();
        const QString aviso = operador.mensajes().isEmpty() ? QString() : operador.mensajes().last();
        for (const QString &parte :
             {QStringLiteral("La Nota de Crédito por $ 150.059,00"),
              QStringLiteral("FC ") + factura.left(4) + u'-' + factura.mid(4, 8) + u' ' + factura.mid(12),
              QStringLiteral("Total de la factura (con sus descuentos): $ 241.607,60"),
              QStringLiteral("Ya acreditado por otras notas de crédito: $ 241.607,60"),
              QStringLiteral("Queda por acreditar: $ 0,00"), QStringLiteral("la nota no se grabó")})
            EXPECT_TRUE(aviso.contains(parte)) << parte.toStdString() << "\n" << aviso.toStdString();
        // A credit note is not annulled from this program: the message offers only what can be done.
        EXPECT_FALSE(aviso.contains(QStringLiteral("anule"))) << aviso.toStdString();
        EXPECT_EQ(loGrabado(), antes);
        EXPECT_EQ(notas(), QList<Moneda>{TotalFactura});
        const QStringList diferencias = Saldos::comprobar(gDB_Dll().gCnn());
        EXPECT_TRUE(diferencias.isEmpty()) << diferencias.join(u'\n').toStdString();
    }
    QString articulo(int fila) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed();
    }
    void sinSorpresas()
    {
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    }
    // The amounts of the customer's credit notes, in their order.
    QList<Moneda> notas()
    {
        QList<Moneda> r;
        for (const Fila &n :
             filas(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND CUENTA = "
                                  "'%1' AND COMPROBANTEORIGEN = '%2' ORDER BY IDCOMPROBANTE")
                       .arg(ClienteA, factura)))
            r << Moneda::desdeDouble(n[QStringLiteral("IMPORTE")].CDbl());
        return r;
    }
    // What a refused note must leave as it was: documents, lines, stock, entries, applications, the
    // note's counter, the customer's balance and the stock of 1011.
    QStringList loGrabado()
    {
        QStringList r;
        for (const char *sql :
             {"SELECT COUNT(*) FROM V_MV_CPTE", "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS",
              "SELECT COUNT(*) FROM V_MV_STOCK", "SELECT COUNT(*) FROM MV_ASIENTOS",
              "SELECT COUNT(*) FROM MV_APLICACION",
              "SELECT MAX(A_ULTIMO_NRO) FROM V_TA_CPTE WHERE CODIGO = 'NC'",
              "SELECT COUNT(*) FROM V_MV_CPTE_ELECTRONICOS",
              "SELECT SUM(STOCK) FROM STK_SALDOS_UNIDADES WHERE LTRIM(IDARTICULO) = '1011'"})
            r << valor(QString::fromLatin1(sql)).textoNoNulo();
        r << saldo(ClienteA, QStringLiteral("1 = 1")).texto();
        return r;
    }

    QString factura; // the invoice's key
};

TEST_F(RecorridoNotasDeUnaFactura, LaFacturaAcreditadaEnteraNoAdmiteOtraNota)
{
    f = &abrirVentas();
    facturaConDescuento();
    const Moneda deuda = saldo(ClienteA, QStringLiteral("1 = 1"));
    EXPECT_EQ(deuda, TotalFactura);

    // The whole invoice: its discount comes with it, so the note costs what the invoice cost and
    // shows no notice.
    notaDeCredito(0);
    grabar(sinPagos);
    sinSorpresas();
    EXPECT_EQ(notas(), QList<Moneda>{TotalFactura});
    EXPECT_EQ(saldo(ClienteA, QStringLiteral("1 = 1")), Moneda());

    segundaNotaRechazada();
}

TEST_F(RecorridoNotasDeUnaFactura, DosNotasParcialesQueCabenEnLaFactura)
{
    f = &abrirVentas();
    facturaConDescuento();
    notaDeCredito(2);
    grabar(sinPagos);
    sinSorpresas();
    notaDeCredito(1);
    grabar(sinPagos);
    sinSorpresas();
    EXPECT_EQ(notas(), (QList<Moneda>{NotaDe1001, NotaDe1011}));
    // Together they credit the invoice to the cent: the customer owes nothing.
    EXPECT_EQ(saldo(ClienteA, QStringLiteral("1 = 1")), Moneda());
}

// The same on the electronic books: the whole invoice is credited by an «E-Nota de Crédito» the agency
// authorises; the second note is refused before the agency is asked, which keeps one note.
class RecorridoNotasElectronicasDeUnaFactura : public ConAgencia<RecorridoNotasDeUnaFactura> {
protected:
    int notasAutorizadas() const
    {
        return int(agenciaPrueba.simulada.comprobantes(CuitDeLaDemo, 3, factura.left(4).toInt()).size());
    }
};

TEST_F(RecorridoNotasElectronicasDeUnaFactura, LaSegundaNotaNoLlegaALaAgencia)
{
    f = &abrirVentas();
    facturaConDescuento(QStringLiteral("E-Factura"));
    ASSERT_EQ(factura.right(1), QStringLiteral("A"));
    notaDeCredito(0, QStringLiteral("E-Nota de Crédito"));
    grabar(sinPagos);
    sinSorpresas();
    EXPECT_EQ(notas(), QList<Moneda>{TotalFactura});
    EXPECT_EQ(notasAutorizadas(), 1);
    segundaNotaRechazada(QStringLiteral("E-Nota de Crédito"));
    EXPECT_EQ(notasAutorizadas(), 1);
}

// Standing on a line the applied invoice brought in, the status bar tells the available stock of its
// article in the note's warehouse, as it does on a line typed after them.
TEST_F(RecorridoNotasElectronicasDeUnaFactura, LasLineasTraidasDicenSuStock)
{
    f = &abrirVentas();
    facturaConDescuento(QStringLiteral("E-Factura"));
    notaDeCredito(0, QStringLiteral("E-Nota de Crédito"));
    lineaArticulo(3, "1003", 1);
    const struct {
        int fila;
        const char *articulo;
    } casos[] = {{1, "1001"}, {2, "1011"}, {3, "1003"}, {1, "1001"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.articulo);
        const double stock = valor(QStringLiteral("SELECT SUM(STOCK) FROM STK_SALDOS_UNIDADES WHERE "
                                                  "LTRIM(IDARTICULO) = '%1' AND LTRIM(IDDEPOSITO) = '1'")
                                       .arg(QLatin1String(c.articulo)))
                                 .CDbl();
        ASSERT_GT(stock, 0);
        EXPECT_EQ(stockDelRenglon(c.fila).toStdString(),
                  (QStringLiteral("Stock: ") + ModGlobal::FmtMoneda(Valor(stock), -1)).toStdString());
    }
    sinSorpresas();
}

} // namespace
