// The sales weighing window with its real serial port on a pseudo-terminal: loading with the scale in
// use or not, a product chosen from the list, "&PESAR [F11]" and a frame adding the line once,
// automatic reading only replacing the kilos, and leaving.
#include "weighing/sales/frmpesaje.h"

#include "startup/ajustes_prueba.h"
#include "support/articulo_prueba.h"
#include "weighing/balanza_prueba.h"
#include "weighing/venta_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Drives the weighing window against three things the tests can inspect: the pseudo-terminal that
// plays the scale, the settings, and a sales document double. A test opens the window, sends
// frames with envia, collects the requests with pedidos, then reads what reached venta. Each test
// holds its window in a local, so the window is destroyed before the venta it was built on.
class FrmPesajeTest : public prueba::ConBalanzaSobre<prueba::ConAjustes> {
protected:
    void SetUp() override
    {
        ConBalanzaSobre::SetUp();
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, pesable) "
                     "VALUES (%1, 'QUESO CREMOSO', 0, 0, 1)")
                     .arg(DB_Dll::SQLValue(prueba::art("7"))));
        // The database row feeds the product list; this entry is what lets the sales double accept
        // code 7, at a price of 1000.
        venta.articulos.insert(QStringLiteral("7"),
                               {{}, QStringLiteral("QUESO CREMOSO"), QStringLiteral("1000"), {}, {}});
        clave(QStringLiteral("USABALANZA"), QStringLiteral("SI"));
    }
    std::unique_ptr<FrmPesaje> ventana()
    {
        // Waits of 20 and 40 ms keep the tests quick, and the 300 ms passed to pedidos later
        // exceeds both.
        Balanza::OpcionesLector o;
        o.esperaMs = 20;
        o.esperaManualMs = 40;
        auto w = std::make_unique<FrmPesaje>(nullptr, venta, nullptr, o);
        return w;
    }
    // Focus checks need an active window, because Qt reports no focus widget without one.
    std::unique_ptr<FrmPesaje> abierta()
    {
        auto w = ventana();
        EXPECT_TRUE(w->Form_Load());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    prueba::VentaDePrueba venta;
};

TEST_F(FrmPesajeTest, SinLaBalanzaEnUsoNoSeAbre)
{
    clave(QStringLiteral("USABALANZA"), QStringLiteral("NO"));
    DialogosDePrueba d;
    // The answer is queued before loading, as the message appears inside Form_Load.
    d->responder(vbOK);
    auto w = ventana();
    EXPECT_FALSE(w->Form_Load());
    EXPECT_EQ(d->ultimo().texto, QStringLiteral("Debe configurar la balanza"));
    EXPECT_EQ(d->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(d->ultimo().icono, vbInformation);
    EXPECT_EQ(pedidos(), QByteArray());
}

TEST_F(FrmPesajeTest, ElegirPesarYLaLineaSeAgregaSola)
{
    auto w = abierta();
    EXPECT_TRUE(w->ImgOn->isVisibleTo(w.get()));
    EXPECT_FALSE(w->iMGoFF->isVisibleTo(w.get()));
    EXPECT_EQ(pedidos(), QByteArray("\x05")); // the first weight asked for at load
    ASSERT_EQ(w->LstProductos->count(), 1);
    // Selecting the row is enough: it fills the code and the name and moves the focus to the kilos
    // box.
    w->LstProductos->setCurrentRow(0);
    EXPECT_EQ(w->txtfields[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(w->lblCategoria->text(), QStringLiteral("QUESO CREMOSO"));
    EXPECT_EQ(QApplication::focusWidget(), w->txtfields[1]);

    // F11 only sends a request. The line is added when the frame arrives: 12.5 kilos at 1000 make
    // the 12.500,00 total.
    QTest::keyClick(w->txtfields[1], Qt::Key_F11);
    EXPECT_EQ(pedidos(), QByteArray("\x05"));
    envia("+000012.5");
    pedidos(300);
    EXPECT_EQ(venta.entradas, QStringList{QStringLiteral("12,5*7")});
    EXPECT_EQ(w->reglas.MSFlexGrid5.TextMatrix(1, Balanza::ColPesada::Kilos), QStringLiteral("12,5"));
    EXPECT_TRUE(w->txtfields[1]->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->txtfields[0]);
    EXPECT_EQ(w->LblTotal->text(), QStringLiteral("Total  : 12.500,00"));
    // A later answer only fills the kilos.
    envia("+000001.0");
    pedidos(300);
    // No F11 preceded this frame, so the entry count stays at 1.
    EXPECT_EQ(w->txtfields[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(venta.entradas.size(), 1);
}

TEST_F(FrmPesajeTest, LecturaAutomaticaYSalir)
{
    clave(QStringLiteral("USABALANZAAUTOMATICA"), QStringLiteral("SI"));
    clave(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1"));
    auto w = abierta();
    EXPECT_TRUE(w->Chkautomatica->isChecked());
    EXPECT_TRUE(w->lector->Timer1.isActive());
    EXPECT_EQ(w->lector->Timer1.interval(), 1000);
    // With a 1000 ms interval, 1300 ms covers the first tick but not the second, hence exactly two
    // requests.
    EXPECT_EQ(pedidos(1300), QByteArray("\x05\x05")); // at load and at the first tick
    // A code is in place, so the line could be added; the checks below show that an automatic
    // reading still adds nothing.
    w->txtfields[0]->setText(QStringLiteral("7"));
    envia("+000002.5");
    pedidos(300);
    EXPECT_EQ(w->txtfields[1]->text(), QStringLiteral("2,5"));
    EXPECT_TRUE(venta.entradas.isEmpty());

    const int filas = venta.filas();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(venta.filas(), filas + 1);
    // The window is closed but still owned by w, so its timer and port can be checked after
    // leaving.
    EXPECT_FALSE(w->lector->Timer1.isActive());
    EXPECT_FALSE(w->lector->puerto().abierto());
}

TEST_F(FrmPesajeTest, F2SinPesoAceptaYSale)
{
    auto w = abierta();
    const int filas = venta.filas();
    w->txtfields[0]->setText(QStringLiteral("7"));
    // With zero kilos F2 adds no entry, yet it closes the window and leaves one more row, as
    // Escape does.
    w->txtfields[1]->setText(QStringLiteral("0"));
    QTest::keyClick(w->txtfields[1], Qt::Key_F2);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(venta.entradas.isEmpty());
    EXPECT_EQ(venta.filas(), filas + 1);
}

} // namespace
