// The sales form's save command: the transmission-system dialog and the delivery data typed through
// the menu reach the road, and what the operator chose comes back into the form.
#include "sales/arranque/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/dialogos_grabar_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Drives Grabar from the outside and watches where it stops. Each test selects a document type,
// replaces DatosValidos with a counter and scripts the dialog the save opens, then checks what was
// left in the form. Refusing the validation ends the save early, so most tests cover the steps
// before it without writing a document. The selected type decides which dialog can appear: the
// MiPyme credit invoice asks for the transmission system, and the plain invoice can ask for the
// delivery data.
class FrmMvVadozaGrabar : public prueba::ConEsquema {
protected:
    void tipo(FrmMvVadoza &f, const char *caption, const char *codigo)
    {
        // The list is replaced by this single entry, so index 0 is the type under test whatever
        // the form offered before.
        f.estado.CmbTC = {Ventas::ItemTC(QString::fromUtf8(caption), QLatin1String(codigo))};
        f.estado.SeleccionaTC(0);
    }
    void TearDown() override
    {
        // These flags are globals that outlive the form, so they are cleared here to keep one
        // test's document type from reaching the next.
        Ventas::gEsCpteMiPyme = false;
        Ventas::gEsCpteElectronico = false;
        ConEsquema::TearDown();
    }
};

TEST_F(FrmMvVadozaGrabar, TransmisionMiPymeElegidaEnSuDialogo)
{
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    tipo(f, "E-Factura de Crédito Electronica MiPyMEs", "EFCE");
    int validaciones = 0;
    f.serviciosGrabar.DatosValidos = [&] {
        ++validaciones;
        return false;
    };
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmSistemaDeTransmisionVista *>(w);
        EXPECT_NE(v, nullptr);
        if (!v)
            return 0;
        EXPECT_EQ(v->windowTitle(), u"Tipo de transmision Factura de Credito MiPyme");
        // With no code chosen before, the list opens on row 0. Row 1 is the one whose code is "
        // ADC", with its leading blank kept.
        EXPECT_EQ(v->List1->currentRow(), 0);
        v->List1->setCurrentRow(1);
        v->CmdAceptar->click();
        return 1;
    });
    f.Grabar(30);
    EXPECT_EQ(f.grabacion.pSistemaDeTransmisionMiPymeFCE, u" ADC");
    EXPECT_EQ(validaciones, 1);
    // Both flags must be down even after a refused validation, or the form would still look as if
    // it were saving.
    EXPECT_FALSE(f.estado.mValidacionFinal); // the common tail
    EXPECT_FALSE(f.doc.mGrabando);
}

TEST_F(FrmMvVadozaGrabar, TransmisionCanceladaDetieneLaGrabacion)
{
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    tipo(f, "E-Factura de Crédito Electronica MiPyMEs", "EFCE");
    // The apostrophe shows that the customer's name comes out of a cancelled save exactly as it
    // was typed.
    f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("NOMBRE")))].Text =
        QStringLiteral("Taller O'Higgins");
    int validaciones = 0;
    f.serviciosGrabar.DatosValidos = [&] {
        ++validaciones;
        // Validation would accept, so an empty document table below can only be due to the
        // cancelled dialog.
        return true;
    };
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmSistemaDeTransmisionVista *>(w);
        EXPECT_NE(v, nullptr);
        if (v)
            v->CmdCancelar->click();
        return 0;
    });
    f.Grabar(30);
    // The transmission dialog comes before the validation, so cancelling it means DatosValidos is
    // not reached.
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(f.grabacion.pSistemaDeTransmisionMiPymeFCE, u"");
    EXPECT_EQ(f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("NOMBRE")))].Text,
              u"Taller O'Higgins");
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 0);
}

TEST_F(FrmMvVadozaGrabar, DialogoDeTransmisionAbreEnElCodigoDado)
{
    Ventas::FrmSistemaDeTransmisionFacturaDeCredito d(QStringLiteral(" ADC"));
    FrmSistemaDeTransmisionVista v(d);
    EXPECT_EQ(v.List1->currentRow(), 1);
    v.CmdAceptar->click();
    EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, u" ADC");
}

TEST_F(FrmMvVadozaGrabar, LaTeclaGrabarDeLaBarraRecorreElCamino)
{
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    tipo(f, "Factura", "FC");
    int validaciones = 0;
    f.serviciosGrabar.DatosValidos = [&] {
        ++validaciones;
        // The saving flag is already up while the data is being validated, and it is down again
        // once the command returns.
        EXPECT_TRUE(f.doc.mGrabando);
        return false;
    };
    QString tecla = QStringLiteral("grabar");
    f.UtilJix1_click(tecla);
    EXPECT_EQ(validaciones, 1);
    EXPECT_FALSE(f.comandos->mProcesando);
    EXPECT_FALSE(f.doc.mGrabando);
}

TEST_F(FrmMvVadozaGrabar, DatosDeEntregaDelMenuLlegaALaGrabacion)
{
    // Accept looks the driver up among the drivers.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CHOFERES (codigo, apellido) VALUES ('CH2', 'RUIZ')"));
    DialogosDePrueba dialogos;
    FrmMvVadoza f;
    ASSERT_TRUE(f.ramaCuenta);
    tipo(f, "Factura", "FC");
    f.estado.mPideLugarEntrega = true;
    f.serviciosGrabar.HayArticulos = [] { return true; };
    f.serviciosGrabar.DatosValidos = [] { return false; };
    f.serviciosGrabar.cfg = [](const QString &) { return QStringLiteral(" "); };
    // The menu leaves the dialog loaded with what the operator typed.
    std::unique_ptr<QWidget> menu(f.menus->formularios.at(QStringLiteral("FrmDatosReparto"))(&f));
    auto *vistaMenu = dynamic_cast<FrmDatosRepartoVista *>(menu.get());
    ASSERT_NE(vistaMenu, nullptr);
    vistaMenu->TxtFields[1]->setText(QStringLiteral("Galpón de O'Connor"));
    vistaMenu->TxtFields[4]->setText(QStringLiteral("OESTE"));

    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmDatosRepartoVista *>(w);
        EXPECT_NE(v, nullptr);
        if (!v)
            return 0;
        // The text typed in the menu's window shows up here although Accept was not pressed there.
        EXPECT_EQ(v->TxtFields[1]->text(), u"Galpón de O'Connor");
        EXPECT_EQ(v->TxtFields[1]->maxLength(), 100);
        v->TxtFields[3]->setText(QStringLiteral("CH2"));
        v->CmdAceptar->click();
        return 1;
    });
    f.Grabar(30);
    // Compared trimmed, so padding added on the way is not an error.
    EXPECT_EQ(f.ramaCuenta->estado.mLugarEntrega.trimmed(), u"Galpón de O'Connor");
    // The zone was typed only in the menu's window and the driver only in the save's dialog, so
    // the two checks together prove that both sources are merged.
    EXPECT_EQ(f.grabacion.mZonaEntrega, u"OESTE");
    EXPECT_EQ(f.grabacion.mChofer, u"CH2");
    EXPECT_FALSE(f.grabacion.datosReparto); // released: the next save starts afresh
}

} // namespace
