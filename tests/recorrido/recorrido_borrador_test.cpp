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
#include <QWindow>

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

// The keys follow the picker: it takes them as it opens, on its result list, and once it goes,
// closed with «&Cerrar» or its lines handed over with F2, the sales form has them again at once:
// the next F2 saves the document, with no click on the form first.
TEST_F(RecorridoConsultaRapida, LasTeclasVuelvenAlFormularioCuandoSeVaLaConsulta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    const auto f2EnElFormulario = [&](const char *paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(QApplication::activeWindow(), Vadoza::lineas(*f).vistaLineas->vista(1)->window());
        // The key goes where the application sends what the operator types.
        QWindow *destino = QGuiApplication::focusWindow();
        ASSERT_NE(destino, nullptr);
        bool totales = false;
        operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), [&](QWidget *w) {
            totales = true;
            w->close();
        });
        operador.ejecuta([&] { QTest::keyClick(destino, Qt::Key_F2); });
        EXPECT_TRUE(totales);
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u'|').toStdString();
    };
    // A key where the application sends what the operator types: the focus window.
    const auto tecla = [](int k, const char *donde) {
        QWindow *destino = QGuiApplication::focusWindow();
        EXPECT_NE(destino, nullptr) << donde;
        if (destino)
            QTest::keyClick(destino, Qt::Key(k));
    };
    const auto abrir = [&] {
        Vadoza::menus(*f).menus->MnuInsertarBorrador_Click();
        esperar(30);
        FrmConsArticulos *p = picker();
        if (p) {
            EXPECT_EQ(QApplication::activeWindow(), p);
            EXPECT_EQ(QApplication::focusWidget(), p->ListView1);
        }
        return p;
    };

    QPointer<FrmConsArticulos> p = abrir();
    ASSERT_FALSE(p.isNull());
    operador.ejecuta([&] { QTest::mouseClick(p->CmdCancelar, Qt::LeftButton); });
    esperar(30);
    ASSERT_TRUE(p.isNull());
    f2EnElFormulario("«Cerrar»");

    p = abrir();
    ASSERT_FALSE(p.isNull());
    operador.ejecuta([&] {
        QTest::mouseClick(p->TxtBusqueda, Qt::LeftButton);
        teclear(p->TxtBusqueda, QStringLiteral("tala"));
        QTest::keyClick(p->TxtBusqueda, Qt::Key_Return);
    });
    esperar(30);
    ASSERT_GT(p->consulta.ListView1.rowCount(), 0);
    tecla(Qt::Key_Return, "la lista tras la búsqueda");
    esperar(20);
    ASSERT_TRUE(p->TxtCantidad->isVisible());
    tecla(Qt::Key_Return, "la cantidad");
    esperar(20);
    operador.ejecuta([&] { tecla(Qt::Key_F2, "la consulta con el renglón elegido"); });
    esperar(30);
    ASSERT_TRUE(p.isNull());
    ASSERT_EQ(celda(2, ColArticulo::Codigo), u"1001");
    f2EnElFormulario("F2 en la consulta");
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
}

// An article already in the loading sheet shows its row in bold: its price and classification
// still show whole, the wider letters counted.
TEST_F(RecorridoConsultaRapida, LaFilaElegidaEnNegritaSeVeEntera)
{
    QPointer<FrmConsArticulos> p = pickerDeUnaFactura();
    ASSERT_FALSE(p.isNull());
    esperar(30);
    for (const QSize pantalla : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(pantalla.width());
        mostrarEnPantalla(p, pantalla);
        // Every filter box empty: the whole catalogue, with its rubros and families.
        operador.ejecuta([&] { QTest::mouseClick(p->CmdBuscar, Qt::LeftButton); });
        esperar(30);
        ASSERT_GT(p->consulta.ListView1.rowCount(), 2);
        for (int fila : {0, 2}) {
            const QRect articulo = p->ListView1->visualRect(p->ListView1->model()->index(fila, 1));
            QTest::mouseClick(p->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, articulo.center());
            QTest::mouseDClick(p->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, articulo.center());
            esperar(20);
            ASSERT_TRUE(p->TxtCantidad->isVisible());
            teclear(p->TxtCantidad, QStringLiteral("1500"));
            QTest::keyClick(p->TxtCantidad, Qt::Key_Return);
            esperar(20);
        }
        ASSERT_TRUE(p->consulta.ListView1.fila(0).celdas[0].negrita);
        EXPECT_EQ(revisarPantalla(p, QStringLiteral("fila en negrita")).join(u'\n').toStdString(), "");
    }
    p->close();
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
