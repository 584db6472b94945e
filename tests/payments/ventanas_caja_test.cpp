// The operating date window and the work mode window offscreen, on this run's database: the keys
// and Continuar on a typed date, the end of the program when the window closes without a date, and
// the work mode's load, Aceptar and Cancelar.
#include "payments/fecha_operativa.h"
#include "payments/frmfhoperativa.h"
#include "payments/frmmodotrabajo.h"
#include "payments/modo_trabajo.h"

#include "platform/tozijix2.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class VentanasCaja : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        anterior = FechaOperativa::fijarFinDelPrograma([this] { ++finales; });
    }
    void TearDown() override
    {
        FechaOperativa::fijarFinDelPrograma(anterior);
        servidor.reset();
        ConAjustes::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    int diasGuardados() { return filas(QStringLiteral("SELECT FECHA FROM V_MV_COMANDACAB")).size(); }
    static void enPantalla(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    FechaOperativa::FinDelPrograma anterior;
    int finales = 0;
};

TEST_F(VentanasCaja, TextoSinFechaSeRechazaConLaTeclaYConContinuar)
{
    FrmFhOperativa w;
    QString fecha = QStringLiteral("sin tocar");
    w.fijarFecha = [&](const QString &t) { fecha = t; };
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fecha Operativa"));
    EXPECT_EQ(w.txtFields[0]->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(diasGuardados(), 1);
    enPantalla(&w);
    QLineEdit *caja = w.txtFields[0];
    caja->setFocus();
    caja->setText(QStringLiteral("32/13/2024"));
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La Fecha Ingresada no es válida!!!"));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        EXPECT_TRUE(FechaOperativa::estadoVentana().rechazada);
        EXPECT_EQ(QApplication::focusWidget(), caja);
    }
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        w.CmdSearch->click();
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("FECHA INCORRECTA"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(FechaOperativa::estadoVentana().aceptada);
    }
    // Continuar hands the text on before checking it, as the date of the program.
    EXPECT_EQ(fecha, QStringLiteral("32/13/2024"));
    // A good date: accepted, the window hidden.
    caja->setText(QStringLiteral("15/03/2024"));
    {
        DialogosDePrueba dialogos;
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_FALSE(FechaOperativa::estadoVentana().rechazada);
        w.CmdSearch->click();
    }
    EXPECT_TRUE(FechaOperativa::estadoVentana().aceptada);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(fecha, QStringLiteral("15/03/2024"));
    EXPECT_EQ(finales, 0);
}

TEST_F(VentanasCaja, UnDiaCerradoSeRechazaYLaVentanaQueda)
{
    sql(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, Usuario) VALUES (?, 1, 'ANA')"),
        {Valor(QDate(2024, 3, 20))});
    FrmFhOperativa w;
    w.Form_Load();
    enPantalla(&w);
    w.txtFields[0]->setText(QStringLiteral("20/03/2024"));
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    w.CmdSearch->click();
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
        QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!")));
    EXPECT_TRUE(w.isVisible());
    // Continuar cleared the refusal for the next try.
    EXPECT_FALSE(FechaOperativa::estadoVentana().rechazada);
    EXPECT_FALSE(FechaOperativa::estadoVentana().aceptada);
}

TEST_F(VentanasCaja, CerrarSinFechaTerminaElProgramaSalvoConUnaFechaYaAceptada)
{
    {
        auto *w = new FrmFhOperativa;
        w->Form_Load();
        w->reject();
        EXPECT_EQ(finales, 1);
        delete w;
    }
    // The accepted flag outlives the window: a later window closes without ending the program.
    {
        FrmFhOperativa w;
        w.Form_Load();
        w.txtFields[0]->setText(QStringLiteral("15/03/2024"));
        w.CmdSearch->click();
        ASSERT_TRUE(FechaOperativa::estadoVentana().aceptada);
    }
    auto *w = new FrmFhOperativa;
    w->Form_Load();
    w->reject();
    EXPECT_EQ(finales, 1);
    delete w;
    EXPECT_EQ(diasGuardados(), 1);
}

TEST_F(VentanasCaja, ModoDeTrabajoCargaAceptaYCancela)
{
    const QString pc = ToziJix2::NombreMaquina();
    sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, 'X')"),
        {Valor(ModoTrabajo::ClaveModo(pc))});
    ToziJix2::FijarCarpetaInformes(QStringLiteral("/srv/informes"));
    frmModoTrabajo w;
    w.Form_Load();
    EXPECT_TRUE(w.optmodo[2]->isChecked());
    EXPECT_EQ(w.optmodo[2]->text(), QStringLiteral("Tomar configuración general"));
    EXPECT_TRUE(w.OptPersonalizado->isChecked());
    EXPECT_EQ(w.lblcfggral->text(), QStringLiteral("Configuración General Modo : NORMAL"));
    for (QRadioButton *b : w.OptTC2)
        EXPECT_FALSE(b->isChecked());

    // Cancelar writes nothing.
    enPantalla(&w);
    w.optmodo[0]->setChecked(true);
    w.cmdCancelar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QStringLiteral("X"));

    // The type buttons fill the box; Aceptar stores mode, type and folder.
    enPantalla(&w);
    w.OptTC2[1]->click();
    EXPECT_EQ(w.txtCpteDef->text(), QStringLiteral("FP"));
    w.Opt58->setChecked(true);
    w.cmdAceptar->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveModo(pc)), QStringLiteral("P"));
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveComprobante(pc)), QStringLiteral("FP"));
    EXPECT_EQ(ModGlobal::Cfg(ModoTrabajo::ClaveRuta(pc)),
              QStringLiteral("/srv/informes/RPTS_EFACTURA58MM\\"));
    ToziJix2::FijarCarpetaInformes(QString());
}

} // namespace
