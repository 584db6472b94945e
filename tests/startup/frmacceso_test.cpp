// The connection dialog as its openers and the operator use it.
#include "db/db_dll_ventanas.h"
#include "db/modglobal_sesion.h"
#include "startup/frmacceso.h"
#include "support/dialogos_prueba.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FrmAcceso : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModGlobal::reiniciarSesion();
        m_anterior = VentanasDB::fijarDialogoAcceso({});
        instalarFrmAcceso();
    }
    void TearDown() override
    {
        VentanasDB::fijarDialogoAcceso(std::move(m_anterior));
        ModGlobal::reiniciarSesion();
    }
    VentanasDB::DialogoAcceso m_anterior;
};

TEST_F(FrmAcceso, ConectarHandsTheUserToTheProgramAndTheBoxesToTheOpener)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *f = qobject_cast<frmAcceso *>(w);
        EXPECT_EQ(f->TxtUserId->text(), QStringLiteral("ADMIN"));
        EXPECT_EQ(f->TxtUserPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f->CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaServidor));
        f->TxtUserId->setText(QStringLiteral("ana"));
        f->TxtUserPassword->setText(QStringLiteral("a=1"));
        f->TxtDbName->setText(QStringLiteral("otra"));
        f->bcAceptar->click();
        return f->result();
    });
    DatosAcceso d{QStringLiteral("empresa"), QStringLiteral("srv,5432"), QStringLiteral("ADMIN"), QString(), 0, false};
    VentanasDB::correrDialogoAcceso(d);
    EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("frmAcceso"));
    EXPECT_TRUE(d.Aceptar);
    EXPECT_EQ(d.TxtDbName, QStringLiteral("otra"));
    EXPECT_EQ(d.TxtServidor, QStringLiteral("srv,5432"));
    EXPECT_EQ(d.CboPlataformaDB, 0);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("ana"));
    EXPECT_EQ(ModGlobal::gClaveUsuario, QStringLiteral("a=1"));
}

TEST_F(FrmAcceso, CancelarLeavesTheUserAlone)
{
    DialogosDePrueba dialogos;
    dialogos->alMostrar([](QWidget *w) {
        auto *f = qobject_cast<frmAcceso *>(w);
        f->TxtUserId->setText(QStringLiteral("ana"));
        QTest::keyClick(f, Qt::Key_Escape);
        return f->result();
    });
    ModGlobal::gUsuarioLogeado = QStringLiteral("antes");
    DatosAcceso d;
    d.Aceptar = true;
    VentanasDB::correrDialogoAcceso(d);
    EXPECT_FALSE(d.Aceptar);
    EXPECT_EQ(ModGlobal::gUsuarioLogeado, QStringLiteral("antes"));
}

TEST_F(FrmAcceso, PlatformOfTheEmbeddedFileNamesItsServer)
{
    frmAcceso f;
    f.llenar({QStringLiteral("/datos/empresa.db"), QStringLiteral("sqlite"), QString(), QString(), 0, false});
    EXPECT_EQ(f.CboPlataformaDB->currentIndex(), int(frmAcceso::PlataformaEmbebida));
    EXPECT_FALSE(f.TxtServidor->isEnabled());
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaServidor);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaServidor);
    EXPECT_TRUE(f.TxtServidor->isEnabled());
    EXPECT_EQ(f.TxtServidor->text(), QString());
    f.TxtServidor->setText(QStringLiteral("srv"));
    f.CboPlataformaDB->setCurrentIndex(frmAcceso::PlataformaEmbebida);
    emit f.CboPlataformaDB->activated(frmAcceso::PlataformaEmbebida);
    EXPECT_EQ(f.TxtServidor->text(), frmAcceso::servidorEmbebido());
}

TEST_F(FrmAcceso, EnterMovesThroughTheBoxesWithoutConnecting)
{
    frmAcceso f;
    f.llenar({QStringLiteral("empresa"), QStringLiteral("srv"), QString(), QString(), 0, false});
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TxtUserId->setFocus();
    const QList<QWidget *> orden = {f.TxtUserPassword, f.TxtDbName, f.TxtServidor, f.bcAceptar};
    for (QWidget *siguiente : orden) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), siguiente);
        EXPECT_TRUE(f.isVisible());
    }
    QTest::keyClick(f.bcAceptar, Qt::Key_Return);
    EXPECT_TRUE(f.Aceptar);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
