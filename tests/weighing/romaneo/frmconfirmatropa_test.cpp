// The romaneo station's scale with its real serial port on a pseudo-terminal, on both engines: the
// port opened from V_MV_PESAJE_FAENA when the station uses the scale, the requests by hand and by
// timer, the frames into the kilos box, the seconds box, a port error's question, the settings
// dialog and the options stored when the station closes.
#include "weighing/romaneo/estacion/frmconfirmatropa.h"

#include "platform/ui/botones_vb.h"
#include "util/globales.h"
#include "weighing/balanza_prueba.h"
#include "weighing/romaneo/romaneo_prueba.h"
#include "weighing/scale/frmprops.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <termios.h>

namespace {

// Joins the scale's pseudo-terminal with the romaneo database. A test stores its option rows
// before abrir(), because opening the window is what opens the port and starts the timer from
// them.
class EstacionBalanza : public prueba::ConBalanzaSobre<prueba::ConRomaneo> {
protected:
    void SetUp() override
    {
        ConBalanzaSobre::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        clave(QStringLiteral("CommPort"), QString::number(Puerto), Balanza::ArchivoFaena);
        // (A pseudo-terminal takes 8 data bits only.)
        clave(QStringLiteral("Settings"), QStringLiteral("4800,n,8,2"), Balanza::ArchivoFaena);
    }
    // The caller owns the window, so it can be destroyed and a second one opened within the same
    // test.
    std::unique_ptr<frmConfirmaTropa> abrir()
    {
        auto f = std::make_unique<frmConfirmaTropa>();
        f->Form_Load();
        f->show();
        return f;
    }
    // On Linux both ends of a pseudo-terminal share their line settings, so the master end tells
    // the speed the station set on the other.
    speed_t velocidad()
    {
        termios t{};
        EXPECT_EQ(::tcgetattr(pt.maestro, &t), 0);
        return ::cfgetospeed(&t);
    }
    // Keys are stored in upper case: "UsaBalanzaFaena" is looked up as USABALANZAFAENA.
    QString ajuste(const char *k)
    {
        return uno(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = '%1'")
                       .arg(QString::fromLatin1(k).toUpper()));
    }
};

TEST_F(EstacionBalanza, ConLaBalanzaEnUsoPesaPorTramas)
{
    // Lower case counts as yes too, as the ticked box below shows.
    fila(QStringLiteral("UsaBalanzaFaena"), QStringLiteral("'si'"));
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    auto f = abrir();
    f->lstTropas_Click(0); // the weighing frame enabled
    EXPECT_TRUE(f->ChkBalanza->isChecked());
    ASSERT_TRUE(f->lector->puerto().abierto());
    EXPECT_EQ(velocidad(), speed_t(B4800));
    EXPECT_TRUE(f->ImgOn->isVisibleTo(f.get()));
    EXPECT_TRUE(f->CMdPesar->isEnabled());
    QTest::mouseClick(f->CMdPesar, Qt::LeftButton);
    EXPECT_EQ(pedidos(), QByteArray(1, '\x05'));
    // A value no frame here carries, so a box filled too early would show.
    f->txtfields[2]->setText(QStringLiteral("77"));
    const QByteArray trama("   012340");
    // The frame has nine characters. The first eight go one at a time with a wait after each, and
    // the box must keep 77; only the ninth completes the weight, shown as 1234 without its leading
    // zero.
    for (int i = 0; i < 8; ++i) {
        envia(trama.mid(i, 1));
        pedidos(30);
    }
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("77"));
    envia(trama.mid(8));
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("1234"));
    // Letters and blanks are no weight.
    envia("  ABCDE  ");
    // This text is nine characters long as well, so it is refused for its content and not for its
    // length.
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("1234"));
}

TEST_F(EstacionBalanza, SinLaBalanzaElPuertoQuedaCerrado)
{
    fila(QStringLiteral("UsaBalanzaFaena"), QStringLiteral("'quizas'"));
    auto f = abrir();
    EXPECT_FALSE(f->ChkBalanza->isChecked());
    EXPECT_FALSE(f->lector->puerto().abierto());
    // isEnabledTo stops at the frame, so the answer is the button's own state even if the frame
    // around it is disabled.
    EXPECT_FALSE(f->CMdPesar->isEnabledTo(f->FrmBalanza));
    f->lector->CMdPesar_Click(); // fails without a word
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(EstacionBalanza, LecturaAutomaticaYSegundos)
{
    fila(QStringLiteral("UsaBalanzaFaena"), QStringLiteral("'SI'"));
    fila(QStringLiteral("UsaBalanzaFaenaAutomatica"), QStringLiteral("'SI'"));
    fila(QStringLiteral("UsaBalanzaFaenaSegundo"), QStringLiteral("'5'"));
    {
        auto f = abrir();
        EXPECT_EQ(f->TxtSegundos->text(), QStringLiteral("5"));
        EXPECT_EQ(f->Timer1->interval(), 5000);
        EXPECT_TRUE(f->Timer1->isActive());
        // Shortened from the 5000 ms just checked, so that two requests arrive without a ten
        // second wait.
        f->Timer1->setInterval(20);
        EXPECT_TRUE(pedidosHasta(QByteArray("\x05\x05")).startsWith(QByteArray("\x05\x05")));
        f->TxtSegundos->setText(QStringLiteral("7"));
        f->TxtSegundos_LostFocus();
        EXPECT_EQ(f->Timer1->interval(), 7000);
        pedidos(50); // what the short period asked before it changed
        // Text that is no number gives an interval of 0, and the timer has to stop: an active
        // QTimer at 0 would fire on every pass of the event loop.
        f->TxtSegundos->setText(QStringLiteral("abc"));
        f->TxtSegundos_LostFocus();
        EXPECT_EQ(f->Timer1->interval(), 0);
        EXPECT_FALSE(f->Timer1->isActive());
        EXPECT_TRUE(pedidos(60).isEmpty());
        // Clearing "Usa Balanza" stops the timer; ticking it again does not restart it.
        f->TxtSegundos->setText(QStringLiteral("2"));
        f->TxtSegundos_LostFocus();
        EXPECT_TRUE(f->Timer1->isActive());
        QTest::mouseClick(f->ChkBalanza, Qt::LeftButton);
        EXPECT_FALSE(f->Timer1->isActive());
        QTest::mouseClick(f->ChkBalanza, Qt::LeftButton);
        EXPECT_FALSE(f->Timer1->isActive());
        f->close();
    }
    // Deleted only after the first window has closed, since closing stores the options again. With
    // no row the box falls back to 3 seconds.
    sql("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'USABALANZAFAENASEGUNDO'");
    // The mode is a global, so it is cleared as soon as the window is open. In this mode the
    // automatic box is ticked but the timer stays stopped.
    ModGlobal::gParametroAdicional = QStringLiteral("Edita");
    auto f = abrir();
    ModGlobal::gParametroAdicional.clear();
    EXPECT_EQ(f->TxtSegundos->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Timer1->interval(), 3000);
    EXPECT_TRUE(f->Chkautomatica->isChecked());
    EXPECT_FALSE(f->Timer1->isActive());
}

TEST_F(EstacionBalanza, UnErrorDelPuertoPreguntaYCancelarLoCierra)
{
    fila(QStringLiteral("UsaBalanzaFaena"), QStringLiteral("'SI'"));
    auto f = abrir();
    // The answer is queued first because OnComm asks its question before returning. Aceptar leaves
    // the port open; Cancelar, below, closes it and swaps the on image for the off one.
    dialogos->responder(vbOK);
    f->lector->OnComm(Balanza::EventoPuerto::EsperaDSR);
    EXPECT_TRUE(
        f->lblDesc->text().startsWith(QStringLiteral("Estado:Sobrepasado el tiempo de espera de DSR ")));
    EXPECT_EQ(dialogos->ultimo().titulo,
              QStringLiteral("Haga clic en Cancelar para salir, clic en Aceptar para ignorar."));
    EXPECT_TRUE(f->lector->puerto().abierto());
    dialogos->responder(vbCancel);
    f->lector->OnComm(Balanza::EventoPuerto::EsperaDSR);
    EXPECT_FALSE(f->lector->puerto().abierto());
    EXPECT_TRUE(f->iMGoFF->isVisibleTo(f.get()));
    EXPECT_FALSE(f->ImgOn->isVisibleTo(f.get()));
}

TEST_F(EstacionBalanza, SalirGuardaLasOpciones)
{
    fila(QStringLiteral("UsaBalanzaFaena"), QStringLiteral("'SI'"));
    auto f = abrir();
    // One click on each box turns the scale off and automatic reading on, so both stored values
    // differ from what the station opened with.
    QTest::mouseClick(f->ChkBalanza, Qt::LeftButton);
    QTest::mouseClick(f->Chkautomatica, Qt::LeftButton);
    f->TxtSegundos->setText(QStringLiteral("4"));
    QTest::mouseClick(f->CmdCancelar, Qt::LeftButton);
    EXPECT_EQ(ajuste("UsaBalanzaFaena"), QStringLiteral("NO"));
    EXPECT_EQ(ajuste("UsaBalanzaFaenaAutomatica"), QStringLiteral("SI"));
    EXPECT_EQ(ajuste("UsaBalanzaFaenaSegundo"), QStringLiteral("4"));
    EXPECT_FALSE(f->CMdPesar->isEnabledTo(f->FrmBalanza));
}

TEST_F(EstacionBalanza, ConfigurarBalanzaAbreElPuertoOtraVez)
{
    // No UsaBalanzaFaena row is stored here, so the port starts closed and whatever opens it later
    // is the settings dialog.
    auto f = abrir();
    EXPECT_FALSE(f->lector->puerto().abierto());
    // Registered before the click, because the click does not return until the dialog has been
    // answered.
    dialogos->alMostrar([](QWidget *w) {
        auto *d = qobject_cast<frmProps *>(w);
        EXPECT_NE(d, nullptr);
        // Another kind of window is answered with 0 instead of being used through a null pointer.
        if (!d)
            return 0;
        EXPECT_EQ(d->reglas.archivo(), Balanza::ArchivoFaena);
        d->cboSpeed->setCurrentText(QStringLiteral("19200"));
        d->cmdOK_Click();
        return 1;
    });
    QTest::mouseClick(f->CmdConfig, Qt::LeftButton);
    ASSERT_TRUE(f->lector->puerto().abierto());
    // The 19200 chosen in the dialog has replaced the 4800 from SetUp on the port itself.
    EXPECT_EQ(velocidad(), speed_t(B19200));
}

} // namespace
