// The totals dialog's window offscreen, made by the totals engine's factory and shown through the
// dialog service, whose scripted modal action shows it and works its controls.
#include "sales/formulario/frmmvvadozatotales.h"
#include "sales/formulario/instalar_ui.h"

#include "db/db_dll.h"
#include "document/grilla/grilla_flex_vista.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>

namespace {

// The window with its accept and quick entry observed.
class VentanaObservada : public FrmMvVadozaTotales {
public:
    // Stands in for the real acceptance: it counts the call, marks the dialog accepted and hides
    // the window. The tests can then tell how often acceptance was triggered without running the
    // checks behind the button.
    void CmdAceptar_Click() override
    {
        ++aceptados;
        pAcepto = true;
        Hide();
    }
    // Stores the box's text together with the key code, so a test can see that the text was
    // already in place when the key arrived.
    void TxtAux1_KeyPress(int &KeyAscii) override { teclas.push_back({TxtAux1.Text, KeyAscii}); }

    int aceptados = 0;
    std::vector<std::pair<QString, int>> teclas;
};

class VentanaTotales : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the column check below already works on db.
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        Ventas::gCptesAutomaticos = false;
        // The payment kind of an account comes with the payment-kinds schema; until it is here the
        // fixture adds the column.
        if (!db->ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
            ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
        // The setter hands back the factory it replaces. It is kept so that TearDown can put it
        // back and later tests do not get the observed window.
        anterior = Totales::fijarFabricaDialogo([] { return std::make_unique<VentanaObservada>(); });
    }
    void TearDown() override
    {
        Totales::fijarFabricaDialogo(anterior);
        // The flag is a global that one test turns on, so it is cleared here whatever the test
        // did.
        Ventas::gCptesAutomaticos = false;
        ConAjustes::TearDown();
    }

    // The dialog as the engine gets it.
    std::shared_ptr<DialogoTotales> dialogo() { return Totales::crearDialogo(); }
    // The reference form of dynamic_cast throws std::bad_cast if the factory made some other
    // dialog, so a wrong factory fails the test at once and leaves no null to follow.
    static VentanaObservada &ventana(const std::shared_ptr<DialogoTotales> &d)
    {
        return dynamic_cast<VentanaObservada &>(*d);
    }

    DialogosDePrueba dialogos;
    Totales::FabricaDialogo anterior;
};

TEST_F(VentanaTotales, ElProgramaInstalaLaVentana)
{
    // This replaces the observed factory set in SetUp with the program's own. TearDown still
    // restores the one saved in anterior.
    SalesUi::instalar();
    const std::shared_ptr<DialogoTotales> d = Totales::crearDialogo();
    EXPECT_NE(dynamic_cast<FrmMvVadozaTotales *>(d.get()), nullptr);
}

TEST_F(VentanaTotales, ComprobanteAutomaticoSeAceptaUnaVezAlMostrarse)
{
    Ventas::gCptesAutomaticos = true;
    const auto d = dialogo();
    VentanaObservada &w = ventana(d);
    // The action does not close the window itself, so the window can only be hidden afterwards
    // because the acceptance ran while it was being shown.
    const auto mostrar = [](QWidget *f) {
        f->show();
        QCoreApplication::processEvents();
        return 1;
    };
    dialogos->alMostrar(mostrar);
    d->Show(1);
    EXPECT_EQ(w.aceptados, 1);
    EXPECT_TRUE(d->pAcepto);
    EXPECT_FALSE(w.isVisible());
    // Shown again (payments entered keep the instance): the load is not repeated.
    dialogos->alMostrar(mostrar);
    d->Show(1);
    EXPECT_EQ(w.aceptados, 1);
}

TEST_F(VentanaTotales, ContadoAbreEnPagosConElFocoEnElCodigo)
{
    const auto d = dialogo();
    VentanaObservada &w = ventana(d);
    d->pEsFacturaContado = true;
    d->pTotal = Moneda(100);
    dialogos->alMostrar([&w](QWidget *f) {
        f->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.SSTab1->currentIndex(), 1);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Totales - Carga de Medios de Pago"));
        // QWidget::focusWidget gives the child that holds the focus within its window, so the
        // check does not depend on the offscreen window being the active one.
        EXPECT_EQ(w.focusWidget(), w.TxtAux1W);
        EXPECT_EQ(w.MSFlexGrid2W->grilla()->Cols(), 18);
        // The tab click switches the caption.
        w.SSTab1->setCurrentIndex(0);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Totales"));
        return 0;
    });
    d->Show(1);
    EXPECT_FALSE(d->pAcepto);
}

TEST_F(VentanaTotales, FocoEnUnCampoResaltaSuEtiqueta)
{
    const auto d = dialogo();
    VentanaObservada &w = ventana(d);
    d->pNoHabilitarMediosDePago = true;
    d->pImporteIVA2 = Moneda(10);
    dialogos->alMostrar([&w](QWidget *f) {
        f->show();
        QCoreApplication::processEvents();
        QLineEdit *iva2 = w.txtfields[std::size_t(w.IndiceCampo(QStringLiteral("ImpIVA2")))];
        // The focus events are sent straight to the line edit, so its handling runs without the
        // platform having to move the real focus.
        QFocusEvent entra(QEvent::FocusIn);
        QCoreApplication::sendEvent(iva2, &entra);
        EXPECT_TRUE(w.lblTotalesW[21]->font().bold());
        EXPECT_EQ(w.lblTotalesW[21]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QFocusEvent sale(QEvent::FocusOut);
        QCoreApplication::sendEvent(iva2, &sale);
        EXPECT_FALSE(w.lblTotalesW[21]->font().bold());
        EXPECT_EQ(w.lblTotalesW[21]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        return 0;
    });
    d->Show(1);
}

TEST_F(VentanaTotales, ClicEnUnAtajoCargaElCodigo)
{
    // The number at the end of the key selects the shortcut: 3 fills LblCod[3], while index 0 has
    // no row and stays empty.
    fila(QStringLiteral("MpMasUtilizados3"), QStringLiteral("'EF'"));
    const auto d = dialogo();
    VentanaObservada &w = ventana(d);
    dialogos->alMostrar([&w](QWidget *f) {
        f->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.LblCod[3]->text(), QStringLiteral("  EF"));
        EXPECT_EQ(w.LblCod[0]->text(), QString());
        // The click goes to the description label, not to the code label. The release event alone
        // is enough to load the code.
        QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.LblMPDesc[3], &clic);
        EXPECT_EQ(w.TxtAux1W->text(), QStringLiteral("EF"));
        return 0;
    });
    d->Show(1);
    using Tecla = std::pair<QString, int>;
    // Exactly one key is expected: 13, the carriage return, arriving when the box already holds EF
    // without the two leading blanks shown on the label.
    EXPECT_EQ(w.teclas, (std::vector<Tecla>{{QStringLiteral("EF"), 13}}));
}

} // namespace
