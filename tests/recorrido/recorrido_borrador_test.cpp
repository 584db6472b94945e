// The article picker opened from the sales form on the demo company: the rows picked into its
// loading sheet become lines of the document, entered as typed codes, and the picker goes.
#include "app/arranque_programa.h"
#include "articles/picker/frmconsarticulos.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "util/listview_reporte.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoBorrador : public VentasEnDemo {
protected:
    // The demo's price list includes VAT: the picker marks its prices «c/iva».
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("UPDATE V_MA_Precios SET ConIVA = 1"));
    }
    FrmConsArticulos *picker() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<FrmConsArticulos *>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    // The sales form started on an invoice for the consumer-final customer, and the picker opened
    // from its menu.
    FrmConsArticulos *pickerDeUnaFactura()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        Vadoza::menus(*f).menus->MnuInsertarBorrador_Click();
        return picker();
    }
    QString celda(int fila, int col) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, col).trimmed();
    }
};

TEST_F(RecorridoBorrador, F2PasaElBorradorAlComprobante)
{
    QPointer<FrmConsArticulos> p = pickerDeUnaFactura();
    ASSERT_FALSE(p.isNull());
    EXPECT_TRUE(p->DesdeForm());
    ASSERT_TRUE(p->consulta.Insertar(QStringLiteral("1003"), QStringLiteral("0"), QString()));
    ASSERT_TRUE(p->consulta.Insertar(QStringLiteral("1005"), QStringLiteral("2"), QString()));
    operador.ejecuta([&] { p->CmdAceptaCierra_Click(); });
    esperar(50);
    EXPECT_EQ(celda(1, ColArticulo::Codigo), u"1003");
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, ColArticulo::Cantidad)), Moneda(1));
    EXPECT_EQ(celda(2, ColArticulo::Codigo), u"1005");
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, ColArticulo::Cantidad)), Moneda(2));
    EXPECT_TRUE(celda(3, ColArticulo::Codigo).isEmpty());
    EXPECT_TRUE(p.isNull());
    // The next opening is a fresh picker; F2 with only its spare row hands nothing and closes it.
    Vadoza::menus(*f).menus->MnuInsertarBorrador_Click();
    QPointer<FrmConsArticulos> otro = picker();
    ASSERT_FALSE(otro.isNull());
    EXPECT_EQ(otro->consulta.MSFlexGrid2.Rows(), 2);
    operador.ejecuta([&] { otro->CmdAceptaCierra_Click(); });
    esperar(50);
    EXPECT_TRUE(otro.isNull());
    EXPECT_TRUE(celda(3, ColArticulo::Codigo).isEmpty());
}

// Opened from the sales form, the picker fills the screen (no window manager maximises it here), and
// a search's prices, with the «c/iva» of a list that includes VAT, show whole.
TEST_F(RecorridoBorrador, DesdeElFormularioLlenaLaPantallaYMuestraLosPrecios)
{
    QPointer<FrmConsArticulos> p = pickerDeUnaFactura();
    ASSERT_FALSE(p.isNull());
    esperar(30);
    const QSize disponible = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_GE(p->width(), disponible.width() * 9 / 10);
    EXPECT_GE(p->height(), disponible.height() * 9 / 10);
    operador.ejecuta([&] { QTest::mouseClick(p->CmdBuscar, Qt::LeftButton); });
    esperar(50);
    ASSERT_GT(p->consulta.ListView1.rowCount(), 0);
    EXPECT_TRUE(p->consulta.ListView1.texto(0, ConsArticulos::ColLista::Precio).endsWith(u"c/iva"))
        << p->consulta.ListView1.texto(0, ConsArticulos::ColLista::Precio).toStdString();
    for (const QSize pantalla : {QSize(1366, 768), QSize(1920, 1080)}) {
        mostrarEnPantalla(p, pantalla);
        EXPECT_EQ(revisarPantalla(p, QStringLiteral("consulta desde ventas")).join(u'\n').toStdString(), "");
    }
    p->close();
}

// The demo as it ships: its prices without the «c/iva» mark, aligned by the blanks before them.
class RecorridoConsultaRapida : public RecorridoBorrador {
protected:
    void llenarBase(ADODB::Connection &cn) override { VentasEnDemo::llenarBase(cn); }
};

// The quick search typed in the picker already on the screen: the list as the search leaves it
// shows its prices whole, the blanks that align them included.
TEST_F(RecorridoConsultaRapida, LosPreciosSeVenEnteros)
{
    QPointer<FrmConsArticulos> p = pickerDeUnaFactura();
    ASSERT_FALSE(p.isNull());
    esperar(30);
    for (const QSize pantalla : {QSize(1366, 768), QSize(1920, 1080)}) {
        mostrarEnPantalla(p, pantalla);
        operador.ejecuta([&] {
            QTest::mouseClick(p->TxtBusqueda, Qt::LeftButton);
            teclear(p->TxtBusqueda, QStringLiteral("tala"));
            QTest::keyClick(p->TxtBusqueda, Qt::Key_Return);
        });
        esperar(50);
        ASSERT_GT(p->consulta.ListView1.rowCount(), 0);
        EXPECT_EQ(p->consulta.ListView1.texto(0, ConsArticulos::ColLista::Codigo).trimmed(), u"1001");
        EXPECT_EQ(revisarPantalla(p, QStringLiteral("búsqueda rápida")).join(u'\n').toStdString(), "");
    }
    p->close();
}

// The loading sheet filled and handed over by the operator's keys and clicks, after a line typed by
// hand: the quantity editor the hand-over leaves open stands on the new line's cell alone, so the
// line above still shows its «1,00» whole (a box over the foot of that row hid the tail of its comma).
TEST_F(RecorridoConsultaRapida, ElEditorQueDejaLaEntregaNoTapaElRenglonDeArriba)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    ASSERT_EQ(celda(1, ColArticulo::Cantidad), u"1,00");
    Vadoza::menus(*f).menus->MnuInsertarBorrador_Click();
    QPointer<FrmConsArticulos> p = picker();
    ASSERT_FALSE(p.isNull());
    esperar(30);
    operador.ejecuta([&] {
        QTest::mouseClick(p->TxtBusqueda, Qt::LeftButton);
        teclear(p->TxtBusqueda, QStringLiteral("tala"));
        QTest::keyClick(p->TxtBusqueda, Qt::Key_Return);
    });
    esperar(50);
    ASSERT_GT(p->consulta.ListView1.rowCount(), 0);
    const QRect articulo = p->ListView1->visualRect(p->ListView1->model()->index(0, 1));
    QTest::mouseClick(p->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, articulo.center());
    QTest::mouseDClick(p->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, articulo.center());
    esperar(20);
    ASSERT_TRUE(p->TxtCantidad->isVisible());
    QTest::keyClick(p->TxtCantidad, Qt::Key_Return);
    esperar(20);
    operador.ejecuta([&] { QTest::keyClick(p->ListView1, Qt::Key_F2); });
    esperar(50);
    ASSERT_TRUE(p.isNull());
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    ASSERT_EQ(celda(2, ColArticulo::Codigo), u"1001");
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), u"1,00");

    // The editor is open on the handed line's quantity, over that cell as the grid draws it.
    GrillaFlexVista *vista = Vadoza::lineas(*f).vistaLineas->vista(1);
    QLineEdit *caja = Vadoza::lineas(*f).vistaLineas->caja(1);
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->text(), u"1");
    QWidget *formulario = caja->parentWidget();
    const auto enFormulario = [&](int fila) {
        const QRect r = vista->visualRect(vista->model()->index(fila, ColArticulo::Cantidad));
        return QRect(formulario->mapFromGlobal(vista->viewport()->mapToGlobal(r.topLeft())), r.size());
    };
    const auto texto = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    EXPECT_EQ(texto(caja->geometry()), texto(enFormulario(2)));
    EXPECT_FALSE(caja->geometry().intersects(enFormulario(1))) << texto(caja->geometry());
    // What the window shows of the line above is what the grid draws there.
    const QRect arriba = vista->visualRect(vista->model()->index(1, ColArticulo::Cantidad));
    const QImage visto = formulario->grab(enFormulario(1)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage dibujado = vista->viewport()->grab(arriba).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(visto == dibujado) << "the box covers part of the line above";
}

// The article query as the program's first window: its load logs in and fills its trees. (Its close,
// which ends the program, is the window's own test.)
TEST_F(RecorridoBorrador, ConsultaComoPrimeraVentana)
{
    const Inicio::Preparacion prep = Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena());
    ASSERT_TRUE(prep.error.isEmpty()) << prep.error.toStdString();
    ventana = Inicio::abrirVentana(Inicio::Ventana::Articulos, prep.linea);
    auto *w = dynamic_cast<FrmConsArticulos *>(ventana.get());
    ASSERT_NE(w, nullptr);
    esperar(50);
    EXPECT_TRUE(w->cargada());
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(FrmConsArticulos::nodo(w->TreeView2, QStringLiteral("A")), nullptr);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CONTROL_ACCESO WHERE EGRESO IS NULL")).CLng(), 1);
    EXPECT_EQ(terminaciones, 0);
    EXPECT_TRUE(operador.inesperadas().isEmpty());
}

} // namespace
