// The article picker opened from the sales form on the demo company: the rows picked into its
// loading sheet become lines of the document, entered as typed codes, and the picker goes.
#include "app/arranque_programa.h"
#include "articles/picker/frmconsarticulos.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <QApplication>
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
