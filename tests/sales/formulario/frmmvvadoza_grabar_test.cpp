// The sales form's save command: the transmission-system dialog and the delivery data typed through
// the menu reach the road, and what the operator chose comes back into the form.
#include "sales/comun/tipos_comprobante.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/dialogos_grabar_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/grabar_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Follows the save command from the form or its toolbar up to the data check, where a stub usually
// stops it by returning false, so nothing needs to be stored. The modal dialogs met on the way are
// operated by callbacks that receive the shown widget, press its buttons and return the dialog's
// result. Afterwards the tests read what the choice left in the form's save data. The voucher type
// picked at the start sets global flags, which the teardown clears for the next test.
class FrmMvVadozaGrabar : public prueba::ConEsquema {
protected:
    // The caption is decoded as UTF-8 because it may carry accents, while the code is plain ASCII.
    // Setting the list alone is not enough: SeleccionaTC makes the entry current and updates the
    // electronic flags.
    void tipo(FrmMvVadoza &f, const char *caption, const char *codigo)
    {
        Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QString::fromUtf8(caption), QLatin1String(codigo))};
        Vadoza::marco(f).estado.SeleccionaTC(0);
    }
    void TearDown() override
    {
        Ventas::gEsCpteMiPyme = false;
        Ventas::gEsCpteElectronico = false;
        ConEsquema::TearDown();
    }
};

TEST_F(FrmMvVadozaGrabar, TransmisionMiPymeElegidaEnSuDialogo)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    tipo(f, "E-Factura de Crédito Electronica MiPyMEs", "EFCE");
    int validaciones = 0;
    // The stub is built over the form's own routines and replaces only what a test assigns, here
    // the data check.
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    // Returning false ends the save at the check, so the test sees the dialog's effect without
    // storing a document.
    grabar.datosValidos = [&] {
        ++validaciones;
        return false;
    };
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmSistemaDeTransmisionVista *>(w);
        EXPECT_NE(v, nullptr);
        // EXPECT_NE does not leave the function, so the null case needs its own return before the
        // view is used.
        if (!v)
            return 0;
        EXPECT_EQ(v->windowTitle(), u"Tipo de transmision Factura de Credito MiPyme");
        // With no code chosen before, the dialog opens on row 0. Moving to row 1 and accepting
        // must give " ADC", with its leading space.
        EXPECT_EQ(v->List1->currentRow(), 0);
        v->List1->setCurrentRow(1);
        v->CmdAceptar->click();
        return 1;
    });
    Vadoza::grabacion(f).Grabar(30);
    EXPECT_EQ(Vadoza::grabacion(f).grabacion.pSistemaDeTransmisionMiPymeFCE, u" ADC");
    // An accepted dialog lets the save go on, and the check is reached exactly once.
    EXPECT_EQ(validaciones, 1);
    EXPECT_FALSE(Vadoza::marco(f).estado.mValidacionFinal); // the common tail
    EXPECT_FALSE(Vadoza::marco(f).doc.mGrabando);
}

TEST_F(FrmMvVadozaGrabar, TransmisionCanceladaDetieneLaGrabacion)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    tipo(f, "E-Factura de Crédito Electronica MiPyMEs", "EFCE");
    Vadoza::marco(f)
        .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("NOMBRE")))]
        .Text = QStringLiteral("Taller O'Higgins");
    int validaciones = 0;
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    // The check would pass here, so the cancelled dialog is the only thing set up to stop the
    // save.
    grabar.datosValidos = [&] {
        ++validaciones;
        return true;
    };
    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmSistemaDeTransmisionVista *>(w);
        EXPECT_NE(v, nullptr);
        if (v)
            v->CmdCancelar->click();
        return 0;
    });
    Vadoza::grabacion(f).Grabar(30);
    // Zero calls show that the transmission question comes before the data check and that
    // cancelling returns at once.
    EXPECT_EQ(validaciones, 0);
    EXPECT_EQ(Vadoza::grabacion(f).grabacion.pSistemaDeTransmisionMiPymeFCE, u"");
    // A cancelled save must not blank the form: the operator's data stays for another attempt.
    EXPECT_EQ(
        Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("NOMBRE")))]
            .Text,
        u"Taller O'Higgins");
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 0);
}

TEST_F(FrmMvVadozaGrabar, DialogoDeTransmisionAbreEnElCodigoDado)
{
    // The dialog object holds the code and the view only shows it, so the starting row is found
    // from " ADC" and accepting without a change gives the same code back.
    Ventas::FrmSistemaDeTransmisionFacturaDeCredito d(QStringLiteral(" ADC"));
    FrmSistemaDeTransmisionVista v(d);
    EXPECT_EQ(v.List1->currentRow(), 1);
    v.CmdAceptar->click();
    EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, u" ADC");
}

TEST_F(FrmMvVadozaGrabar, LaTeclaGrabarDeLaBarraRecorreElCamino)
{
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    tipo(f, "Factura", "FC");
    int validaciones = 0;
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    grabar.datosValidos = [&] {
        ++validaciones;
        // The flag has to be up while the save is running, so it is read from inside the check;
        // after the click it must be down again even though the save was refused.
        EXPECT_TRUE(Vadoza::marco(f).doc.mGrabando);
        return false;
    };
    // The key is in lower case here, while the tests that store documents send it in capitals;
    // both must start the save.
    QString tecla = QStringLiteral("grabar");
    Vadoza::menus(f).UtilJix1_click(tecla);
    EXPECT_EQ(validaciones, 1);
    EXPECT_FALSE(Vadoza::menus(f).comandos->mProcesando);
    EXPECT_FALSE(Vadoza::marco(f).doc.mGrabando);
}

// The save's routines are the form's from the moment it is built, before any save, and its own
// windows answer the save's questions.
TEST_F(FrmMvVadozaGrabar, ServiciosDeLaGrabacionInstaladosAlCrearElFormulario)
{
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::Grabacion g = Vadoza::grabacion(f);
    // The pointers are what the save calls through, and the other tests redirect them to stubs.
    // Each must begin at the form's own object, or a save without stubs would have no routine to
    // call.
    EXPECT_EQ(g.serviciosGrabar, &g.grabarPropio);
    EXPECT_EQ(g.serviciosIntentos, &g.intentosPropios);
    EXPECT_EQ(g.operador, &g.operadorPropio);
}

TEST_F(FrmMvVadozaGrabar, DatosDeEntregaDelMenuLlegaALaGrabacion)
{
    // Accept looks the driver up among the drivers.
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CHOFERES (codigo, apellido) VALUES ('CH2', 'RUIZ')"));
    DialogosDePrueba dialogos;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    // The account branch is dereferenced at the end to read the delivery place, so the test stops
    // here if it was not created.
    ASSERT_TRUE(Vadoza::encabezado(f).ramaCuenta);
    tipo(f, "Factura", "FC");
    Vadoza::marco(f).estado.mPideLugarEntrega = true;
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    // The stub states that there are articles, so the save can reach the delivery dialog without a
    // filled grid; the refused check then ends it before anything is stored.
    grabar.hayArticulos = [] { return true; };
    grabar.datosValidos = [] { return false; };
    grabar.cfg = [](const QString &) { return QStringLiteral(" "); };
    // The menu leaves the dialog loaded with what the operator typed.
    std::unique_ptr<QWidget> menu(
        Vadoza::menus(f).menus->formularios.at(QStringLiteral("FrmDatosReparto"))(&Vadoza::ventana(f)));
    auto *vistaMenu = dynamic_cast<FrmDatosRepartoVista *>(menu.get());
    ASSERT_NE(vistaMenu, nullptr);
    // Field 1 ends up as the delivery place and field 4 as the zone. The apostrophe and the accent
    // must come through unchanged.
    vistaMenu->TxtFields[1]->setText(QStringLiteral("Galpón de O'Connor"));
    vistaMenu->TxtFields[4]->setText(QStringLiteral("OESTE"));

    dialogos->alMostrar([](QWidget *w) {
        auto *v = dynamic_cast<FrmDatosRepartoVista *>(w);
        EXPECT_NE(v, nullptr);
        if (!v)
            return 0;
        // This is a second view, opened by the save. It shows the text typed in the menu's view
        // because both work on the same dialog data.
        EXPECT_EQ(v->TxtFields[1]->text(), u"Galpón de O'Connor");
        EXPECT_EQ(v->TxtFields[1]->maxLength(), 100);
        // The driver is typed only at this point, so the save must combine data from both views:
        // place and zone from the menu, driver from here.
        v->TxtFields[3]->setText(QStringLiteral("CH2"));
        v->CmdAceptar->click();
        return 1;
    });
    Vadoza::grabacion(f).Grabar(30);
    EXPECT_EQ(Vadoza::encabezado(f).ramaCuenta->estado.mLugarEntrega.trimmed(), u"Galpón de O'Connor");
    EXPECT_EQ(Vadoza::grabacion(f).grabacion.mZonaEntrega, u"OESTE");
    EXPECT_EQ(Vadoza::grabacion(f).grabacion.mChofer, u"CH2");
    EXPECT_FALSE(Vadoza::grabacion(f).grabacion.datosReparto); // released: the next save starts afresh
}

} // namespace
