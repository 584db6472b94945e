// The road of a sale through the program's real windows, on the demo company of the engine of the
// run: the sales form as the first window, a cash invoice B typed the way an operator types it (the
// customer by its code, two article lines by code and quantity, a third picked in the F5 lookup, the
// totals dialog with the cash payment it proposes) and every row its save writes; a save abandoned
// at the totals, which writes nothing; the invoice in the viewer's list; and the viewer's sales form
// unloaded when it closes.
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/barra_documento.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/moneda.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "startup/barra_estado_ui.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace recorrido;

// Three articles of the demo's consumer-final customer's invoice, at 21 %.
struct LineaEsperada {
    const char *articulo;
    int cantidad;
    int precio; // list price without VAT
};
constexpr LineaEsperada Lineas[] = {{"1003", 3, 1500}, {"1007", 2, 2500}, {"1004", 1, 2100}};

class RecorridoVenta : public VentasEnDemo {
protected:
    // The invoice B of the three lines, paid in cash; the key it was stored under.
    QString facturaDeContado()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("B"));
        const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        lineaArticulo(1, Lineas[0].articulo, Lineas[0].cantidad);
        lineaArticulo(2, Lineas[1].articulo, Lineas[1].cantidad);
        consultarArticulo(QStringLiteral("MECHA"));
        EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(3, ColArticulo::Codigo).trimmed(),
                  QString::fromLatin1(Lineas[2].articulo));
        grabar(pagarEnEfectivo);
        return id;
    }
    static Moneda total()
    {
        return totalAl21({{Lineas[0].cantidad, Lineas[0].precio},
                          {Lineas[1].cantidad, Lineas[1].precio},
                          {Lineas[2].cantidad, Lineas[2].precio}});
    }
};

TEST_F(RecorridoVenta, FacturaBDeContadoConSuRecibo)
{
    const QString id = facturaDeContado();
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_EQ(id, QStringLiteral("000100000001B"));
    // The document stored is told on the status line; no box holds the form for the next sale.
    EXPECT_TRUE(Vadoza::marco(*f).sbStatusBar->currentMessage().startsWith(
        QStringLiteral("Comprobante grabado: Factura B 0001-00000001")))
        << Vadoza::marco(*f).sbStatusBar->currentMessage().toStdString();
    EXPECT_TRUE(operador.avisos().filter(QStringLiteral("Comprobante grabado")).isEmpty())
        << operador.avisos().join(u'|').toStdString();
    const QString clave = QStringLiteral("IDCOMPROBANTE = '%1'").arg(id);

    // The header and its lines.
    const auto cabecera =
        filas(QStringLiteral("SELECT CUENTA, LETRA, IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND ") + clave);
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0][QStringLiteral("CUENTA")].textoNoNulo().trimmed(), ClienteConsumidorFinal);
    EXPECT_EQ(Moneda::desdeDouble(cabecera[0][QStringLiteral("IMPORTE")].CDbl()), total());
    for (const LineaEsperada &l : Lineas) {
        SCOPED_TRACE(l.articulo);
        const QString articulo =
            QStringLiteral("LTRIM(IDARTICULO) = '%1'").arg(QString::fromLatin1(l.articulo));
        EXPECT_EQ(valor(QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND %1 AND %2")
                            .arg(clave, articulo))
                      .CLng(),
                  l.cantidad);
        // The stock leaves the central warehouse.
        EXPECT_EQ(
            valor(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = 'FC' AND %1 AND %2 AND "
                                 "LTRIM(IDDEPOSITO) = '1'")
                      .arg(clave, articulo))
                .CLng(),
            -l.cantidad);
    }

    // The sale's entry, balanced, in the fiscal year of its date; the customer owes the total.
    const QString venta =
        QStringLiteral("TC = 'FC' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'B'");
    EXPECT_EQ(
        importe(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) "
                               "FROM MV_ASIENTOS WHERE ") +
                venta),
        Moneda());
    EXPECT_EQ(saldo(ClienteConsumidorFinal, venta), total());
    for (const Fila &r : filas(QStringLiteral("SELECT PERIODO FROM MV_ASIENTOS WHERE ") + venta))
        EXPECT_EQ(r[QStringLiteral("PERIODO")].CLng(), QDate::currentDate().year());

    // The cash receipt of the same amount, its collection entry (cash debited, the customer
    // credited) and its application to the invoice: the customer owes nothing.
    const auto recibo =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, IMPORTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND "
                             "CUENTA = '%1'")
                  .arg(ClienteConsumidorFinal));
    ASSERT_EQ(recibo.size(), 1);
    EXPECT_EQ(Moneda::desdeDouble(recibo[0][QStringLiteral("IMPORTE")].CDbl()), total());
    const QString cobranza = QStringLiteral("TC = 'CBCT'");
    EXPECT_EQ(saldo(ClienteConsumidorFinal, cobranza), -total());
    EXPECT_EQ(
        importe(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE %1 AND [DEBE-HABER] = 'D' AND "
                               "CUENTA <> '%2'")
                    .arg(cobranza, ClienteConsumidorFinal)),
        total());
    EXPECT_EQ(saldo(ClienteConsumidorFinal, QStringLiteral("1 = 1")), Moneda());
    esperaReciboAplicado(id, total());

    // The books go on from the numbers just issued.
    EXPECT_EQ(valor(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'")).CLng(), 2);
    // The form is back to a blank document: nothing of the invoice stays on its lines, its total,
    // its due date or its status bar.
    EXPECT_TRUE(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed().isEmpty());
    EXPECT_EQ(Vadoza::totales(*f).LblTotal->text(), QStringLiteral("0,00"));
    ASSERT_NE(Vadoza::encabezado(*f).lblDescVencimiento, nullptr);
    EXPECT_EQ(Vadoza::encabezado(*f).lblDescVencimiento->text(), QString());
    // Each panel shows its caption alone, or with the nothing of an empty document.
    const ModGlobal::BarraEstado limpia = BarraEstadoDocumento();
    for (int i = 1; i <= limpia.Count(); ++i) {
        QString resto = Vadoza::marco(*f).StatB->barra().Panels(i).Text;
        if (resto.startsWith(limpia.paneles()[i - 1].Text))
            resto = resto.mid(limpia.paneles()[i - 1].Text.size());
        resto = resto.trimmed();
        EXPECT_TRUE(resto.isEmpty() || resto == u"0" || resto == u"0,00" || resto == u"-")
            << "panel " << i << ": " << Vadoza::marco(*f).StatB->barra().Panels(i).Text.toStdString();
    }

    // The viewer lists the invoice when its type is asked for.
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
    bool listada = false;
    for (int r = 0; r < lista->rowCount() && !listada; ++r)
        for (int c = 0; c < lista->columnCount() && !listada; ++c)
            listada = lista->texto(r, c).contains(QStringLiteral("00000001"));
    EXPECT_TRUE(listada) << "filas: " << lista->rowCount();
    EXPECT_TRUE(operador.inesperadas().isEmpty());
}

TEST_F(RecorridoVenta, GrabacionAbandonadaEnLosTotalesNoEscribeNada)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1006", 1);
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); });
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    for (const char *sql : {"SELECT COUNT(*) FROM V_MV_CPTE WHERE TC IN ('FC', 'CBCT')",
                            "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC'",
                            "SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC'",
                            "SELECT COUNT(*) FROM MV_ASIENTOS", "SELECT COUNT(*) FROM MV_APLICACION"})
        EXPECT_EQ(valor(QString::fromLatin1(sql)).CLng(), 0) << sql;
    EXPECT_EQ(valor(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'")).CLng(), 1);
    // The document stays in the form, to be completed or saved again.
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed(),
              QStringLiteral("1006"));
}

// The counter sale: «Factura Contado» to a registered taxpayer (letter A), paid in cash. (The cash
// ticket is offered only where a fiscal printer is installed.)
TEST_F(RecorridoVenta, FacturaContadoAConSuRecibo)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura Contado"));
    elegirCliente(QStringLiteral("C001"));
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("A"));
    lineaArticulo(1, "1006", 2); // 2 x 4.500 + 21 %
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    const Moneda esperado = Moneda::desdeDouble(10890);
    EXPECT_EQ(importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = "
                                     "'000100000001A' AND CUENTA = 'C001'")),
              esperado);
    EXPECT_EQ(importe(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = 'C001'")),
              esperado);
    EXPECT_EQ(saldo(QStringLiteral("C001"), QStringLiteral("1 = 1")), Moneda());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = 'FC' AND LTRIM(IDARTICULO) = "
                             "'1006'"))
            .CLng(),
        -2);
}

// A new company database: the program gives it the schema, the reference data every company needs
// and its administrator, says that the company's VAT condition is still to be entered (its invoices
// would take letter C meanwhile), and the sales form opens on it with the sales types and their books.
class EmpresaNueva : public VentasEnDemo {
protected:
    Partida partida() const override { return Partida::Vacia; }
};

TEST_F(EmpresaNueva, ElFormularioDeVentasOfreceLosTiposDeVenta)
{
    operador.espera(QStringLiteral("condición de IVA"), mensajeCon(QStringLiteral("«CONDIVAEMPRESA»")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { f = &abrirVentas(); });
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_TRUE(operador.pendientes().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'ADMIN'")).CLng(), 1);
    QStringList tipos;
    for (int i = 0; i < Vadoza::encabezado(*f).CmbTC->count(); ++i)
        tipos << Vadoza::encabezado(*f).CmbTC->itemText(i).right(4).trimmed();
    for (const char *tc : {"FC", "NC", "ND", "RM", "NP", "PR", "REC"})
        EXPECT_TRUE(tipos.contains(QLatin1String(tc))) << tc << " en " << tipos.join(u',').toStdString();
    // Every sales type has its B book in point of sale 1, and so has the cash receipt.
    for (const char *tc : {"FC", "NC", "ND", "CBCT"})
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE WHERE CODIGO = '%1' AND LETRAS LIKE '%B%' "
                                 "AND B_SUC_DEFAULT = 1")
                      .arg(QLatin1String(tc)))
                .CLng(),
            1)
            << tc;
}

// The viewer unloads the sales form it opened once the form closes; «&Recepcion» then opens a new one.
TEST_F(RecorridoVenta, ElVisorDescargaElFormularioQueAbrio)
{
    const Inicio::Preparacion p = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena());
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    ventana = Inicio::abrirVentana(Inicio::Ventana::Visor, p.linea);
    auto *visor = dynamic_cast<FrmFCRmPendientes *>(ventana.get());
    ASSERT_NE(visor, nullptr);
    const auto abierto = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (Vadoza::formularioDe(w) && w->isVisible())
                return QPointer<QWidget>(w);
        return QPointer<QWidget>();
    };
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdRecepcion, Qt::LeftButton); });
    QPointer<QWidget> primero = abierto();
    ASSERT_TRUE(primero);
    EXPECT_TRUE(primero->windowTitle().contains(QStringLiteral("Carga de Comprobantes")));
    operador.ejecuta([&] { Vadoza::menus(*Vadoza::formularioDe(primero)).MnuSalir->trigger(); });
    esperar(50);
    EXPECT_FALSE(primero) << "el formulario cerrado sigue cargado";
    operador.ejecuta([&] { QTest::mouseClick(visor->CmdRecepcion, Qt::LeftButton); });
    QPointer<QWidget> segundo = abierto();
    ASSERT_TRUE(segundo);
    EXPECT_TRUE(segundo->isVisible());
    EXPECT_EQ(terminaciones, 0);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    delete segundo.data();
}

} // namespace
