// The side windows of a sales line's article as the operator works them: the variant window's keys
// (typing on the grid, the decimal separator, F2 with a quantity still in the editor, the Cancel
// key), the last prices window's Aceptar and Escape, and the related window loaded once.
#include "articles/side/ventanas_lado_ui.h"

#include "document/grilla/grilla_flex_vista.h"
#include "platform/tozijix2.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

namespace CVent = Articulos::ColVariantes;

class VentanasLado : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        for (const char *c : {"REM", "REM|A", "REM|B"})
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                               "TalleDefault) VALUES (?, ?, 0, 'M')"),
                {Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(c), 25)),
                 Valor(QStringLiteral("Desc ") + QString::fromLatin1(c))});
    }
    // The window shown and active, loaded for REM with the quantity given.
    void abrir(FrmSexoTalleColor &f, double original)
    {
        f.v.pArticulo = QStringLiteral("REM");
        f.v.pCantOriginal = original;
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
};

TEST_F(VentanasLado, VariantesConElTeclado)
{
    FrmSexoTalleColor f;
    abrir(f, 4.5);
    EXPECT_EQ(f.v.MSFlexGrid1.Rows(), 4);
    EXPECT_EQ(f.lbldetalle->text(), QStringLiteral("Articulo: Desc REM|A"));
    // A digit on the grid opens the editor with it; a point is the decimal separator, a second one
    // is dropped.
    QTest::keyClick(f.MSFlexGrid1, Qt::Key_2);
    ASSERT_TRUE(f.txtEdit->isVisible());
    QTest::keyClick(f.txtEdit, Qt::Key_Period);
    QTest::keyClick(f.txtEdit, Qt::Key_Comma);
    QTest::keyClick(f.txtEdit, Qt::Key_5);
    EXPECT_EQ(f.txtEdit->text(), QStringLiteral("2,5"));
    // Enter keeps it and goes to the next variant; its quantity stays in the open editor when F2
    // is pressed, and counts.
    QTest::keyClick(f.txtEdit, Qt::Key_Return);
    EXPECT_FALSE(f.txtEdit->isVisible());
    EXPECT_EQ(f.v.MSFlexGrid1.TextMatrix(1, CVent::Cantidad), QStringLiteral("2,5"));
    EXPECT_EQ(f.lbldetalle->text(), QStringLiteral("Articulo: Desc REM|B"));
    QTest::keyClick(f.MSFlexGrid1, Qt::Key_2);
    ASSERT_TRUE(f.txtEdit->isVisible());
    QTest::keyClick(f.txtEdit, Qt::Key_F2);
    EXPECT_TRUE(f.v.pAceptar);
    EXPECT_FALSE(f.v.pCantCero);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.v.MSFlexGrid1.TextMatrix(2, CVent::Cantidad), QStringLiteral("2"));
}

TEST_F(VentanasLado, VariantesEscapeYCancelar)
{
    FrmSexoTalleColor f;
    abrir(f, 1);
    QTest::keyClick(f.MSFlexGrid1, Qt::Key_7);
    QTest::keyClick(f.txtEdit, Qt::Key_Escape);
    EXPECT_FALSE(f.txtEdit->isVisible());
    EXPECT_TRUE(f.v.MSFlexGrid1.TextMatrix(1, CVent::Cantidad).isEmpty());
    // Escape outside the editor does nothing; the Cancel key cancels.
    QTest::keyClick(f.MSFlexGrid1, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    f.v.pAceptar = true;
    QTest::sendKeyEvent(QTest::Press, f.MSFlexGrid1, Qt::Key_Cancel, QString(), Qt::NoModifier);
    EXPECT_FALSE(f.v.pAceptar);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(VentanasLado, UltimosPreciosAceptarYEscape)
{
    db->gCnn().Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA) VALUES "
                                      "('FC', '0001-00000001', 'C1', ?)"),
                       {Valor(QDateTime(QDate(2026, 3, 1), QTime(0, 0)))});
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, "
                       "IMPORTE_S_IVA) VALUES ('FC', '0001-00000001', ?, 2, 123.45)"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("REM"), 25))});
    const auto abierta = [](const char *cuenta) {
        auto u = std::make_unique<FrmMuestraUltimosPrecios>();
        u->setProperty("pImporte", 0.0);
        u->setProperty("pIdArticulo", QStringLiteral("REM"));
        u->setProperty("pCuenta", QString::fromLatin1(cuenta));
        u->setProperty("pTC", QStringLiteral("FC"));
        u->Form_Load();
        return u;
    };
    auto u = abierta("C1");
    EXPECT_EQ(u->windowTitle(), QStringLiteral("Consulta ultimos Precios de VENTA"));
    EXPECT_EQ(u->lblDescArticulo->text(), QStringLiteral("Desc REM"));
    ASSERT_EQ(u->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(u->ListView1->topLevelItem(0)->text(1), QStringLiteral("FC - 0001-00000001"));
    // Nothing selected: nothing taken.
    u->CmdAceptar_Click();
    EXPECT_FALSE(u->property("pAceptar").toBool());
    u->ListView1->setCurrentItem(u->ListView1->topLevelItem(0));
    u->CmdAceptar_Click();
    EXPECT_TRUE(u->property("pAceptar").toBool());
    EXPECT_DOUBLE_EQ(u->property("pImporte").toDouble(), 123.45);
    // Escape after selecting takes nothing.
    auto e = abierta("C1");
    e->ListView1->setCurrentItem(e->ListView1->topLevelItem(0));
    e->show();
    QTest::keyClick(e.get(), Qt::Key_Escape);
    EXPECT_FALSE(e->property("pAceptar").toBool());
    EXPECT_EQ(e->property("pImporte").toDouble(), 0);
    // An account without lines: the description heads an empty list.
    auto vacia = abierta("OTRA");
    EXPECT_EQ(vacia->lblDescArticulo->text(), QStringLiteral("Desc REM"));
    EXPECT_EQ(vacia->ListView1->topLevelItemCount(), 0);
}

TEST_F(VentanasLado, RelacionadosSeCarganUnaVez)
{
    FrmArtRelacionadosVenta r;
    r.setProperty("jArt", QStringLiteral("REM"));
    r.show();
    EXPECT_TRUE(
        r.LblArt->text().startsWith(QStringLiteral("Vadoza Relacionados al Articulo REM\r\nDesc REM")));
    EXPECT_EQ(r.datos.MSFlexGrid1.Rows(), 2);
    r.setProperty("jArt", QStringLiteral("REM|A"));
    r.show();
    EXPECT_TRUE(r.LblArt->text().startsWith(QStringLiteral("Vadoza Relacionados al Articulo REM\r\n")));
    r.CmdSalir->click();
    EXPECT_FALSE(r.isVisible());
}

} // namespace
