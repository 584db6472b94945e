// The packing station's scale with its real serial port on a pseudo-terminal, on both engines: the
// port opened from V_MV_PESAJE_SIMPLE when the station uses the scale, the requests by hand and by
// timer, the answers into the kilos field, a port error's question, the settings dialog on the
// station's file and the options stored when the station closes; the piece field's Enter.
#include "weighing/empaque/frmempaque2024.h"

#include "db/modglobal_sesion.h"
#include "platform/ui/botones_vb.h"
#include "util/globales.h"
#include "weighing/balanza_prueba.h"
#include "weighing/empaque/empaque_prueba.h"
#include "weighing/scale/frmprops.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <termios.h>

namespace {

class BalanzaDeEmpaque : public prueba::ConBalanzaSobre<prueba::ConEmpaque> {
protected:
    void SetUp() override
    {
        ConBalanzaSobre::SetUp();
        clave(QStringLiteral("CommPort"), QString::number(Puerto), Balanza::ArchivoSimple);
        clave(QStringLiteral("Settings"), QStringLiteral("2400,n,8,1"), Balanza::ArchivoSimple);
        ModGlobal::gParametroAdicional = QStringLiteral("S");
    }
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        ConBalanzaSobre::TearDown();
    }
    std::unique_ptr<frmEmpaque2024> abrir()
    {
        auto f = std::make_unique<frmEmpaque2024>();
        f->Form_Load();
        f->show();
        return f;
    }
    speed_t velocidad()
    {
        termios t{};
        EXPECT_EQ(::tcgetattr(pt.maestro, &t), 0);
        return ::cfgetospeed(&t);
    }
    QString guardado(const char *k)
    {
        return uno(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = '%1'")
                       .arg(QString::fromLatin1(k).toUpper()));
    }
};

TEST_F(BalanzaDeEmpaque, ConLaBalanzaEnUsoPesaPorRespuestas)
{
    ajuste("UsaBalanzaMenudencias", "si");
    auto f = abrir();
    EXPECT_TRUE(f->ChkBalanza->isChecked());
    ASSERT_TRUE(f->balanza->lector().puerto().abierto());
    EXPECT_EQ(velocidad(), speed_t(B2400));
    EXPECT_TRUE(f->ImgOn->isVisibleTo(f.get()));
    EXPECT_FALSE(f->iMGoFF->isVisibleTo(f.get()));
    EXPECT_TRUE(f->CMdPesar->isEnabledTo(f->FrmBalanza));
    f->balanza->CMdPesar_Click();
    EXPECT_EQ(pedidos(), QByteArray(1, '\x05'));
    // An answer in two pieces: the weight at its ninth character, in tenths of a kilo.
    f->txtfields[2]->setText(QStringLiteral("77"));
    envia("\x02"
          "0008");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("77"));
    envia("255\r");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("825,5"));
    EXPECT_EQ(f->estacion.campo(Empaque::Campo::Kilos).Text, QStringLiteral("825,5"));
    // A "-" from the fourth character on makes the answer ten characters long.
    envia("\x02"
          "00-1234\r");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("825,5"));
    envia("\n");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("123,4"));
    // Letters and blanks are no weight.
    envia("  ABCDE  ");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("123,4"));
    EXPECT_TRUE(f->balanza->lector().buffer().isEmpty());
}

TEST_F(BalanzaDeEmpaque, SinLaBalanzaElPuertoQuedaCerrado)
{
    ajuste("UsaBalanzaMenudencias", "quizas");
    auto f = abrir();
    EXPECT_FALSE(f->ChkBalanza->isChecked());
    EXPECT_FALSE(f->balanza->lector().puerto().abierto());
    EXPECT_FALSE(f->CMdPesar->isEnabledTo(f->FrmBalanza));
    f->balanza->CMdPesar_Click(); // dropped without a word
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(BalanzaDeEmpaque, UnErrorDelPuertoPreguntaYCancelarLoCierra)
{
    ajuste("UsaBalanzaMenudencias", "SI");
    auto f = abrir();
    dialogos->responder(vbOK);
    f->balanza->lector().OnComm(Balanza::EventoPuerto::EsperaCTS);
    EXPECT_TRUE(
        f->lblDesc->text().startsWith(QStringLiteral("Estado:Soprepasado el tiempo de espera de CTS ")));
    EXPECT_EQ(dialogos->ultimo().titulo,
              QStringLiteral("Haga clic en Cancelar para salir, clic en Aceptar para ignorar."));
    EXPECT_TRUE(f->balanza->lector().puerto().abierto());
    dialogos->responder(vbCancel);
    f->balanza->lector().OnComm(Balanza::EventoPuerto::EsperaCTS);
    EXPECT_FALSE(f->balanza->lector().puerto().abierto());
    EXPECT_TRUE(f->iMGoFF->isVisibleTo(f.get()));
    EXPECT_FALSE(f->ImgOn->isVisibleTo(f.get()));
    f->balanza->CMdPesar_Click();
    EXPECT_TRUE(pedidos().isEmpty());
}

TEST_F(BalanzaDeEmpaque, UnaBalanzaQueSeVaDejaElUltimoPeso)
{
    ajuste("UsaBalanzaMenudencias", "SI");
    auto f = abrir();
    envia("\x02"
          "0000100\r");
    pedidos(60);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("10"));
    envia("\x02"
          "00");
    pedidos(30);
    dialogos->responder(vbOK);
    desconecta();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogos->vistos().isEmpty(); }, 2000));
    EXPECT_TRUE(f->lblDesc->text().startsWith(QStringLiteral("Estado:")));
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("10"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE")), 0);
}

TEST_F(BalanzaDeEmpaque, LecturaAutomaticaYSegundos)
{
    ajuste("UsaBalanzaMenudencias", "SI");
    ajuste("UsaBalanzaMenudenciasAutomatica", "SI");
    ajuste("UsaBalanzaMenudenciasSegundo", "5");
    auto f = abrir();
    EXPECT_EQ(f->TxtSegundos->text(), QStringLiteral("5"));
    EXPECT_EQ(f->Timer1->interval(), 5000);
    EXPECT_TRUE(f->Timer1->isActive());
    f->Timer1->setInterval(20);
    EXPECT_TRUE(pedidosHasta(QByteArray("\x05\x05")).startsWith(QByteArray("\x05\x05")));
    const struct Caso {
        const char *segundos;
        int intervalo;
        bool activo;
        const char *queda; // the box afterwards
    } casos[] = {
        {"2,5", 2500, true, "2,5"}, {"10", 10000, true, "10"}, {"0", 0, false, "0"},
        {"-2", 0, false, "-2"},     {"abc", 0, false, "abc"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.segundos);
        f->TxtSegundos->setText(QString::fromLatin1(c.segundos));
        f->TxtSegundos_LostFocus();
        EXPECT_EQ(f->Timer1->interval(), c.intervalo);
        EXPECT_EQ(f->Timer1->isActive(), c.activo);
        EXPECT_EQ(f->TxtSegundos->text(), QString::fromLatin1(c.queda));
    }
    pedidos(50);
    EXPECT_TRUE(pedidos(60).isEmpty());
    // Above 10 is refused and "3" comes back; the interval stays.
    f->TxtSegundos->setText(QStringLiteral("11"));
    dialogos->responder(vbOK);
    f->TxtSegundos_LostFocus();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Maximo 10 segundos"));
    EXPECT_EQ(f->TxtSegundos->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Timer1->interval(), 0);
    // Clearing "lectura automatica" stops the requests.
    f->TxtSegundos->setText(QStringLiteral("1"));
    f->TxtSegundos_LostFocus();
    EXPECT_TRUE(f->Timer1->isActive());
    QTest::mouseClick(f->Chkautomatica, Qt::LeftButton);
    EXPECT_FALSE(f->Timer1->isActive());
}

TEST_F(BalanzaDeEmpaque, SalirGuardaLasOpciones)
{
    ajuste("UsaBalanzaMenudencias", "SI");
    ajuste("UsaBalanzaMenudenciasSegundo", "0");
    auto f = abrir();
    EXPECT_EQ(f->TxtSegundos->text(), QStringLiteral("3"));
    QTest::mouseClick(f->ChkBalanza, Qt::LeftButton);
    QTest::mouseClick(f->Chkautomatica, Qt::LeftButton);
    f->TxtSegundos->setText(QStringLiteral("7"));
    f->close();
    EXPECT_EQ(guardado("UsaBalanzaMenudencias"), QStringLiteral("NO"));
    EXPECT_EQ(guardado("UsaBalanzaMenudenciasAutomatica"), QStringLiteral("SI"));
    EXPECT_EQ(guardado("UsaBalanzaMenudenciasSegundo"), QStringLiteral("7"));
    EXPECT_FALSE(f->CMdPesar->isEnabledTo(f->FrmBalanza));
    EXPECT_FALSE(f->balanza->lector().puerto().abierto());
    // Ten seconds are kept as three.
    auto g = abrir();
    g->TxtSegundos->setText(QStringLiteral("10"));
    g->close();
    EXPECT_EQ(guardado("UsaBalanzaMenudenciasSegundo"), QStringLiteral("3"));
}

TEST_F(BalanzaDeEmpaque, ConfBalanzaEsperaElDialogoSobreElArchivoDeLaEstacion)
{
    auto f = abrir();
    EXPECT_FALSE(f->balanza->lector().puerto().abierto());
    dialogos->alMostrar([](QWidget *w) {
        auto *d = qobject_cast<frmProps *>(w);
        EXPECT_NE(d, nullptr);
        if (!d)
            return 0;
        EXPECT_EQ(d->reglas.archivo(), Balanza::ArchivoSimple);
        d->cboSpeed->setCurrentText(QStringLiteral("19200"));
        d->cmdOK_Click();
        return 1;
    });
    QTest::mouseClick(f->CmdConfig, Qt::LeftButton);
    ASSERT_TRUE(f->balanza->lector().puerto().abierto());
    EXPECT_EQ(velocidad(), speed_t(B19200));
    EXPECT_TRUE(f->ImgOn->isVisibleTo(f.get()));
}

} // namespace

namespace {

using PiezaEnLaVentana = BalanzaDeEmpaque;

TEST_F(PiezaEnLaVentana, EnterEnLaPiezaLaMuestraYCargarSinPiezaAvisa)
{
    articulo(QStringLiteral("CDEL"), QStringLiteral("CUARTO DELANTERO"));
    const int id = cuarteo({}, 31.5);
    auto f = abrir();
    f->FrmFaena->setEnabled(true);
    f->txtfields[0]->setText(QStringLiteral("C%1").arg(id));
    dialogos->responder(vbOK);
    QTest::keyClick(f->txtfields[0], Qt::Key_Return);
    EXPECT_EQ(f->lbltropa->text(), QStringLiteral("41"));
    EXPECT_EQ(f->lblDetalle->text(), QStringLiteral("CUARTO DELANTERO"));
    EXPECT_EQ(f->txtfields[5]->text(), QStringLiteral("31,5"));
    EXPECT_EQ(f->lblKGTot[0]->text(), QStringLiteral("31,5"));
    EXPECT_EQ(f->lblKGTot[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->txtfields[0]->text().isEmpty());
    // The piece is taken by the run and listed once, with nothing to tell.
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    ASSERT_EQ(f->ListVTropas->model()->rowCount(), 1);
    EXPECT_EQ(f->ListVTropas->model()->index(0, Empaque::ColPiezas::Identificacion).data().toString(),
              QStringLiteral("C%1").arg(id));
    dialogos->limpiar();
    dialogos->responder(vbOK);
    f->CmdCargar_Click();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("debe informar la pieza"));
    EXPECT_EQ(f->lbltropa->text(), QStringLiteral("41"));
}

TEST_F(PiezaEnLaVentana, UnaTeclaEnConfirmaPesadaVuelveAlPeso)
{
    auto f = abrir();
    f->FrmBalanza->setEnabled(true);
    f->txtfields[2]->setText(QStringLiteral("25,5"));
    for (const Qt::Key tecla : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_5}) {
        SCOPED_TRACE(int(tecla));
        f->CmdAgregar->setFocus();
        ASSERT_EQ(f->focusWidget(), f->CmdAgregar);
        QTest::keyClick(f->CmdAgregar, tecla);
        EXPECT_EQ(f->focusWidget(), f->txtfields[2]);
    }
    // The keys confirmed nothing and the weight was not typed over.
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_EMPAQUE")), 0);
    EXPECT_EQ(f->txtfields[2]->text(), QStringLiteral("25,5"));
}

} // namespace
