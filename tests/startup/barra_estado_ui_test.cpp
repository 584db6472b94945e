// The status bar widget of the main windows: how its panels share the bar.
#include "startup/barra_estado_ui.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTest>

namespace {

TEST(BarraEstadoVentanaTest, CadaPanelTieneElAnchoDeSuTextoYElMensajeElResto)
{
    QMainWindow ventana;
    auto *barra = new BarraEstadoVentana(&ventana);
    ventana.setStatusBar(barra);
    ventana.resize(900, 560);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    // The texts of a filled bar, and the widths the filling routine gives: shares of the bar.
    ModGlobal::BarraEstado &b = barra->barra();
    const std::pair<const char *, const char *> textos[] = {
        {"VERSION", "V.10.12.100"},
        {"SERVER", "Srv: servidor-central,5432"},
        {"BASEDEDATOS", "Db: empresa-demo.db"},
        {"USUARIO", "Uid: ADMINISTRADOR"},
        {"CAJA", "12 CAJA PRINCIPAL"},
        {"MENSAJE", "Listo"},
    };
    for (const auto &[clave, texto] : textos)
        b.Panels(QString::fromLatin1(clave)).Text = QString::fromUtf8(texto);
    const double partes[] = {0.05, 0.15, 0.15, 0.15, 0.1, 0.1, 0.3};
    for (int i = 1; i <= 7; ++i)
        b.Panels(i).Width = b.Width * partes[i - 1];
    barra->refrescar();
    barra->layout()->activate();

    int ocupado = 0;
    for (int i = 1; i <= 6; ++i) {
        const QLabel *panel = barra->etiqueta(i);
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << "cut: " << panel->text().toStdString();
        ocupado += panel->width();
    }
    const QLabel *mensaje = barra->etiqueta(7);
    EXPECT_EQ(mensaje->text(), QStringLiteral("Listo"));
    EXPECT_GT(mensaje->width(), barra->width() - ocupado - 80) << "the message takes the room left";
}

// A notice on the line covers the panels while it lasts, even when the panels are filled again
// meanwhile, and they all come back when it ends.
TEST(BarraEstadoVentanaTest, UnAvisoCubreLosPanelesHastaQueTermina)
{
    QMainWindow ventana;
    auto *barra = new BarraEstadoVentana(&ventana);
    ventana.setStatusBar(barra);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    barra->barra().Panels(QStringLiteral("MENSAJE")).Text = QStringLiteral("Listo");
    barra->refrescar();

    barra->showMessage(QStringLiteral("Comprobante grabado: Factura A 0001-00000007"), 60000);
    barra->refrescar();
    EXPECT_FALSE(barra->etiqueta(7)->isVisible()) << "the notice is not covered by a panel";
    barra->clearMessage();
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(barra->etiqueta(i)->isVisible()) << "panel " << i;
}

} // namespace
