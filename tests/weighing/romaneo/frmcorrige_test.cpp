// The category correction dialog offscreen on both engines: what it is filled with, the description
// of an offered code shown on Enter, and its three ways out.
#include "weighing/romaneo/estacion/frmcorrige.h"

#include "platform/tozijix2.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class DialogoCorrige : public prueba::ConRomaneo {};

TEST_F(DialogoCorrige, MuestraLaCabezaYDevuelveElCodigoEscrito)
{
    sql(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES (?, 'MEDIA RES VQ')"),
        {Valor(ToziJix2::CodigoFormateado(QStringLiteral("VQ"), 25))});
    const Romaneo::PedidoCorreccion p{QStringLiteral("41"),      QStringLiteral("7"),
                                      QStringLiteral("2"),       QStringLiteral("NO"),
                                      QStringLiteral("NOVILLO"), QStringLiteral("NO VQ")};
    FrmCorrige d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Corrige"));
    dialogos->alMostrar([&](QWidget *) {
        EXPECT_EQ(d.txtfields[0]->text(), QStringLiteral("41"));
        EXPECT_EQ(d.txtfields[2]->text(), QStringLiteral("2"));
        EXPECT_FALSE(d.txtfields[1]->isEnabled());
        EXPECT_TRUE(d.txtfields[3]->isEnabled());
        EXPECT_EQ(d.txtfields[3]->text(), QStringLiteral("NO"));
        EXPECT_EQ(d.lblCategoria->text(), QStringLiteral("NOVILLO"));
        // A code not offered leaves the description; an offered one shows its own.
        d.txtfields[3]->setText(QStringLiteral("TO"));
        QTest::keyClick(d.txtfields[3], Qt::Key_Return);
        EXPECT_EQ(d.lblCategoria->text(), QStringLiteral("NOVILLO"));
        d.txtfields[3]->setText(QStringLiteral("vq"));
        QTest::keyClick(d.txtfields[3], Qt::Key_Return);
        EXPECT_EQ(d.lblCategoria->text(), QStringLiteral("MEDIA RES VQ"));
        d.CmdGrabar->click();
        return 1;
    });
    EXPECT_EQ(d.pedir(p), std::optional<QString>(QStringLiteral("vq")));

    // Cancelar and the close box answer nothing, whatever an earlier use answered.
    dialogos->alMostrar([&](QWidget *) {
        d.CmdSalir->click();
        return 0;
    });
    EXPECT_FALSE(d.pedir(p).has_value());
    FrmCorrige otra;
    otra.Aceptar = true;
    dialogos->alMostrar([](QWidget *) { return 0; });
    EXPECT_FALSE(otra.pedir(p).has_value());
}

} // namespace
