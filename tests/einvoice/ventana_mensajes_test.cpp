// The e-invoice message window: its lines, its environment band, its close button and when a
// request shows it.
#include "einvoice/frmdisplayfacturacionelectronica.h"
#include "einvoice/instalar_ui.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

using namespace ModFacturacionElectronica;

// The word that marks the test service counts in any letter case, but only past the first
// character of the trimmed address. "   homo" trims to "homo", found at position 0, so it gives
// the production band; searched untrimmed it would sit at position 3 and give the test band.
TEST(BandaVentanaFE, ElAmbienteSegunLaDireccionDelServicio)
{
    const std::pair<const char *, bool> casos[] = {
        {"", false},
        {"https://servicios1.afip.gov.ar/wsfev1/service.asmx", false},
        {"https://wswhomo.afip.gov.ar/wsfev1/service.asmx", true},
        {"https://WSWHOMO.afip.gov.ar", true},
        {"homo.local", false}, // only after the first character
        {"  xhomo  ", true},   // trimmed first
        {"   homo", false},
    };
    for (const auto &[url, prueba] : casos) {
        const BandaAmbiente b = BandaDeAmbiente(QString::fromLatin1(url));
        EXPECT_EQ(b.texto,
                  prueba ? QStringLiteral("AMBIENTE DE PRUEBA") : QStringLiteral("AMBIENTE DE PRODUCCION"))
            << url;
        EXPECT_EQ(b.fondo, prueba ? ColorRGB(180, 110, 110) : ColorRGB(35, 95, 185)) << url;
        EXPECT_EQ(b.letra, ColorRGB(255, 255, 255));
    }
}

class VentanaFE : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        m_lector = Ajustes::instalar({});
        // Runs after the empty reader is put in place, so the reader that was there before is
        // already held in m_lector for TearDown.
        ModGlobal::InstalaLectorAjustes();
        EinvoiceUi::instalar();
        // Both program names outlive a single test, so they are set again here; a name left by one
        // test would change how the window behaves in the next.
        ProgramasSuite::fijarProgramaInformesDiferidos(QString());
        ProgramasSuite::fijarProgramaBrenvo(QString());
        // The lambda reads m_automatico at each call, so a test switches mode by changing the
        // flag, without installing anything again.
        fijarModoAutomatico([this] { return m_automatico; });
    }
    void TearDown() override
    {
        // The window goes while the settings reader and the database of the test are still there.
        DescargaVentanaMensajes();
        // Qt carries out deleteLater() from an event loop, and none runs here, so pending
        // deletions are flushed by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    // Call this before the window is first asked for: the band is worked out when the form loads,
    // and a later row does not reach a form already loaded.
    void ajuste(const QString &clave, const QString &valor)
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    // Asking for the window creates it when there is none. The reference lasts only until the
    // window is unloaded, so fetch the form again after that.
    static FrmDisplayFacturacionElectronica &formulario()
    {
        auto *v = dynamic_cast<VentanaMensajesQt *>(&VentanaMensajes());
        EXPECT_NE(v, nullptr);
        return *v->formulario();
    }

    Ajustes::Lector m_lector;
    bool m_automatico = false;
};

TEST_F(VentanaFE, CadaMensajeEsUnaLineaYLaUltimaQuedaALaVista)
{
    VentanaMensajesFE &v = VentanaMensajes();
    v.AgregaMensaje(QStringLiteral("Creando Objecto WSAA"));
    v.AgregaMensaje(QStringLiteral("Creando Objecto WSFEv1"));
    // The window's own text ends lines with CR LF, while the text box returns the same lines with
    // a bare LF.
    EXPECT_EQ(v.Texto(), QStringLiteral("Creando Objecto WSAA\r\nCreando Objecto WSFEv1\r\n"));
    FrmDisplayFacturacionElectronica &f = formulario();
    EXPECT_EQ(f.txtDisplay->toPlainText(), QStringLiteral("Creando Objecto WSAA\nCreando Objecto WSFEv1\n"));
    // Enough lines to overflow the box. With a scroll range of 0 the check that value equals
    // maximum would pass without proving anything.
    for (int i = 0; i < 60; ++i)
        v.AgregaMensaje(QStringLiteral("Paso %1").arg(i));
    v.Show();
    QCoreApplication::processEvents();
    const QScrollBar *barra = f.txtDisplay->verticalScrollBar();
    EXPECT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_TRUE(f.txtDisplay->toPlainText().endsWith(QStringLiteral("Paso 59\n")));
}

TEST_F(VentanaFE, LaBandaSaleDelAjusteAlCargarse)
{
    ajuste(QStringLiteral("WSFE_URL"), QStringLiteral(" https://wswhomo.afip.gov.ar/wsfev1/service.asmx "));
    FrmDisplayFacturacionElectronica &prueba = formulario();
    EXPECT_EQ(prueba.LblModo->text(), QStringLiteral("AMBIENTE DE PRUEBA"));
    EXPECT_EQ(prueba.LblModo->palette().color(QPalette::Window), QColor(180, 110, 110));
    EXPECT_EQ(prueba.LblModo->palette().color(QPalette::WindowText), QColor(Qt::white));
    // Dropping the window makes the next formulario() load a new form, which reads the setting
    // again.
    DescargaVentanaMensajes();

    db->gCnn().Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    FrmDisplayFacturacionElectronica &produccion = formulario();
    EXPECT_EQ(produccion.LblModo->text(), QStringLiteral("AMBIENTE DE PRODUCCION"));
    EXPECT_EQ(produccion.LblModo->palette().color(QPalette::Window), QColor(35, 95, 185));
    EXPECT_EQ(produccion.cmdCerrar->text(), QStringLiteral("&Cerrar"));
}

TEST_F(VentanaFE, CerrarApareceConUnaFallaYCierraLaVentana)
{
    VentanaMensajesFE &v = VentanaMensajes();
    // Qt reports a child as visible only when its window is shown, so the button checks need this
    // first.
    v.Show();
    EXPECT_FALSE(v.CerrarVisible());
    EXPECT_FALSE(formulario().cmdCerrar->isVisible());
    v.MostrarCerrar();
    EXPECT_TRUE(v.CerrarVisible());
    EXPECT_TRUE(formulario().cmdCerrar->isVisible());

    // Outside the deferred-report program closing only hides and drops the window.
    ModGlobal::gModoPruebaFiscal = false;
    formulario().cmdCerrar->click();
    // Checked before the next lines, because VentanaMensajes() creates a new window, empty and
    // without the close button.
    EXPECT_FALSE(HayVentanaMensajes());
    EXPECT_FALSE(ModGlobal::gModoPruebaFiscal);
    EXPECT_TRUE(VentanaMensajes().Texto().isEmpty());
    EXPECT_FALSE(VentanaMensajes().CerrarVisible());

    // In it the fiscal test mode goes on.
    ProgramasSuite::fijarProgramaInformesDiferidos(ToziJix2::NombreEjecutable().toUpper());
    VentanaMensajes().MostrarCerrar();
    formulario().cmdCerrar->click();
    EXPECT_FALSE(HayVentanaMensajes());
    EXPECT_TRUE(ModGlobal::gModoPruebaFiscal);
}

TEST_F(VentanaFE, CerrarDesdeLaBarraDeTituloDescargaLaVentana)
{
    VentanaMensajes().AgregaMensaje(QStringLiteral("uno"));
    VentanaMensajes().Show();
    formulario().close();
    EXPECT_FALSE(HayVentanaMensajes());
    EXPECT_FALSE(ModGlobal::gModoPruebaFiscal);
}

TEST_F(VentanaFE, UnaSolicitudMuestraLaVentanaVaciaSalvoSinOperador)
{
    // Leftover text, there to show that opening for a new request clears it.
    VentanaMensajes().AgregaMensaje(QStringLiteral("anterior"));
    AbreVentanaMensajes();
    EXPECT_TRUE(VentanaMensajes().Visible());
    EXPECT_TRUE(VentanaMensajes().Texto().isEmpty());
    DescargaVentanaMensajes();

    const std::function<void()> sinOperador[] = {
        [this] { m_automatico = true; },
        [] { ProgramasSuite::fijarProgramaInformesDiferidos(ToziJix2::NombreEjecutable()); },
        [] { ProgramasSuite::fijarProgramaBrenvo(ToziJix2::NombreEjecutable()); },
    };
    for (const auto &modo : sinOperador) {
        // All three conditions are reset on each pass, so each mode has to keep the window hidden
        // on its own.
        m_automatico = false;
        ProgramasSuite::fijarProgramaInformesDiferidos(QString());
        ProgramasSuite::fijarProgramaBrenvo(QString());
        modo();
        AbreVentanaMensajes();
        VentanaMensajes().AgregaMensaje(QStringLiteral("Creando Objecto WSAA"));
        EXPECT_FALSE(VentanaMensajes().Visible());
        // Messages are still collected while the window stays hidden.
        EXPECT_EQ(VentanaMensajes().Texto(), QStringLiteral("Creando Objecto WSAA\r\n"));
        DescargaVentanaMensajes();
    }
}

} // namespace
