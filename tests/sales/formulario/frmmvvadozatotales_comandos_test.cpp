// The totals dialog's buttons, keys and activation on the real window offscreen, shown through the
// dialog service's modal road, with accept, cancel, lookup and field validation recorded.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"

#include "db/db_dll.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/formato.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Accept, cancel and lookup are replaced by a note of their name, so the tests see which command
// ran and in what order. Accepting and cancelling still hide the window, which ends the modal
// display.
class VentanaRegistrada : public FrmMvVadozaTotales {
public:
    void CmdAceptar_Click() override
    {
        pasos << QStringLiteral("aceptar");
        // Stands for an accept that is turned down: the window stays up and pAcepto is left as it
        // was.
        if (rechazar)
            return;
        pAcepto = true;
        Hide();
    }
    void cmdCancelar_Click() override
    {
        pasos << QStringLiteral("cancelar");
        pAcepto = false;
        Hide();
    }
    void CmdConsultar() override { pasos << QStringLiteral("consultar"); }
    void CampoValida(const Ventas::RefControl &Texto) override
    {
        if (validarDeVerdad)
            FrmMvVadozaTotales::CampoValida(Texto);
        // Noted after the real validation, when that is switched on. A "valida" ahead of a
        // button's step then shows that the whole validation had finished.
        pasos << QStringLiteral("valida %1").arg(Texto.indice);
    }

    QStringList pasos;
    bool rechazar = false;
    bool validarDeVerdad = false;
};

// Sets the globals the dialog reads to known values and shows the window under a script, with the
// perception entry answered by a hook.
class ComandosVentana : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        Ventas::gCptesAutomaticos = false;
        Ventas::gGeneracionPorLote = false;
        // The column is added only when it is not there, since ALTER TABLE fails on one that
        // exists.
        if (!db->ExisteCampoDB(QStringLiteral("MA_CUENTAS"), QStringLiteral("MedioDePago")))
            ejecutar(*db, QStringLiteral("ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL"));
    }
    void TearDown() override
    {
        Ventas::gGeneracionPorLote = false;
        // The hook is process-wide, so the script of one test is removed before the next.
        Ventas::fijarMostrarCargaPercepciones({});
        ConAjustes::TearDown();
    }

    // Shows w through the dialog service and runs accion while it is up and active.
    void mostrar(VentanaRegistrada &w, const std::function<void()> &accion)
    {
        dialogos->alMostrar([&w, accion](QWidget *f) {
            f->show();
            f->activateWindow();
            QCoreApplication::processEvents();
            // The window may have closed itself while it was being activated, as it does when
            // generating by batch; the action is then skipped.
            if (w.isVisible())
                accion();
            f->hide();
            return 0;
        });
        w.Show(1);
    }

    // The scripted perception entry: accepted with total, or cancelled.
    static void percepciones(bool acepto, Moneda total = Moneda())
    {
        Ventas::fijarMostrarCargaPercepciones([acepto, total] {
            return Ventas::ResultadoPercepciones{acepto, total};
        });
    }

    DialogosDePrueba dialogos;
};

// Command1 presses print toggle 4 of the sales form and Command2 toggle 0, then both go through
// the accept step. Each is tried with the other toggle off and on, which it must leave alone.
TEST_F(ComandosVentana, AceptarConMailOImprimirPulsaSuBotonDelFormularioDeVentas)
{
    // The dialog is not handed this form, yet its toggles must change: having the form alive is
    // enough for the buttons to find it.
    Vadoza::Formulario ventasPropio = Vadoza::crear();
    FrmMvVadoza &ventas = *ventasPropio;
    struct Caso {
        // A pointer to member, because each round presses the button on a window of its own.
        QPushButton *FrmMvVadozaTotales::*boton;
        std::size_t pulsado;
        std::size_t otro;
    };
    const Caso casos[] = {{&FrmMvVadozaTotales::Command1, 4, 0}, {&FrmMvVadozaTotales::Command2, 0, 4}};
    for (const Caso &c : casos)
        for (const bool otroAntes : {false, true}) {
            // The toggles belong to the one form used in all the rounds, so they are released
            // before each.
            for (QAction *b :
                 {Vadoza::menus(ventas).TbarImpBotones[0], Vadoza::menus(ventas).TbarImpBotones[4]})
                b->setChecked(false);
            Vadoza::menus(ventas).TbarImpBotones[c.otro]->setChecked(otroAntes);

            // Refused: the dialog stays, the toggle stays pressed, the other as it was.
            VentanaRegistrada w;
            w.rechazar = true;
            mostrar(w, [&] {
                QTest::mouseClick(w.*c.boton, Qt::LeftButton);
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.pasos, QStringList{QStringLiteral("aceptar")});
                EXPECT_TRUE(Vadoza::menus(ventas).TbarImpBotones[c.pulsado]->isChecked());
                EXPECT_EQ(Vadoza::menus(ventas).TbarImpBotones[c.otro]->isChecked(), otroAntes);
                // Accepted: the dialog closes.
                w.rechazar = false;
                QTest::mouseClick(w.*c.boton, Qt::LeftButton);
                EXPECT_FALSE(w.isVisible());
            });
            EXPECT_TRUE(w.pAcepto);
        }
}

// With no sales form there is no toggle to press; the button must still accept.
TEST_F(ComandosVentana, SinFormularioDeVentasElAceptarCorreIgual)
{
    VentanaRegistrada w;
    mostrar(w, [&] { QTest::mouseClick(w.Command2, Qt::LeftButton); });
    EXPECT_EQ(w.pasos, QStringList{QStringLiteral("aceptar")});
    EXPECT_TRUE(w.pAcepto);
}

TEST_F(ComandosVentana, ElPrimerClicEnUnBotonValidaElCampoQueDejaYCorreElBoton)
{
    // The press takes the focus from the discount box: the box is validated (the totals are worked
    // out again, reading the settings) before the button's step, and that first click is enough.
    // Here the release is sent once the press is done; on a display it may already be waiting while
    // the box is validated, and the reads in there leave it for later (see DbDllComun).
    struct Caso {
        QPushButton *FrmMvVadozaTotales::*boton;
        const char *paso;
    };
    const Caso casos[] = {
        {&FrmMvVadozaTotales::CmdAceptar, "aceptar"},   {&FrmMvVadozaTotales::Command1, "aceptar"},
        {&FrmMvVadozaTotales::Command2, "aceptar"},     {&FrmMvVadozaTotales::CmdConsulta, "consultar"},
        {&FrmMvVadozaTotales::CmdCancelar, "cancelar"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.paso);
        VentanaRegistrada w;
        // The real validation is what could swallow the click, so it is switched on here; without
        // it the test would prove little.
        w.validarDeVerdad = true;
        w.pTotal = Moneda(100);
        mostrar(w, [&] {
            const int campo = w.IndiceCampo(QStringLiteral("PorcentDescuento"));
            QLineEdit *descuento = w.txtfields[std::size_t(campo)];
            descuento->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), descuento);
            // Discards the steps noted while showing the window and moving the focus.
            w.pasos.clear();
            QTest::mouseClick(w.*c.boton, Qt::LeftButton);
            // Exactly two steps in this order: the box is validated once and the button's command
            // runs once.
            EXPECT_EQ(w.pasos,
                      (QStringList{QStringLiteral("valida %1").arg(campo), QString::fromLatin1(c.paso)}));
        });
    }
}

TEST_F(ComandosVentana, ConsultarCorreLaConsulta)
{
    VentanaRegistrada w;
    mostrar(w, [&] { QTest::mouseClick(w.CmdConsulta, Qt::LeftButton); });
    EXPECT_EQ(w.pasos, QStringList{QStringLiteral("consultar")});
}

// Follows the amount of the perception entry into the PercepIb field, for an accepted total, a
// cancelled entry and an empty one.
TEST_F(ComandosVentana, PercepcionesPorProvincia)
{
    VentanaRegistrada w;
    const int percep = w.IndiceCampo(QStringLiteral("PercepIb"));
    ASSERT_GE(percep, 0);
    const QString valida = QStringLiteral("valida %1").arg(percep);
    mostrar(w, [&] {
        percepciones(true, Moneda::desdeDouble(225.5));
        QTest::mouseClick(w.CmdCargaPercepciones, Qt::LeftButton);
        const QString importe = ModGlobal::FmtMoneda(Valor(Moneda::desdeDouble(225.5)), 2);
        // Both the stored text and the visible box are checked, since the field keeps the two
        // apart.
        EXPECT_EQ(w.TxtFields[std::size_t(percep)].Text, importe);
        EXPECT_EQ(w.txtfields[std::size_t(percep)]->text(), importe);
        EXPECT_EQ(w.pasos, QStringList{valida});

        // Cancelled: nothing changes, nothing is validated.
        const QString total = w.textoDeCampo(QStringLiteral("TOTAL"));
        // The 999 comes with a refusal, so an amount taken in spite of the cancellation would
        // show.
        percepciones(false, Moneda(999));
        QTest::mouseClick(w.CmdCargaPercepciones, Qt::LeftButton);
        EXPECT_EQ(w.TxtFields[std::size_t(percep)].Text, importe);
        EXPECT_EQ(w.textoDeCampo(QStringLiteral("TOTAL")), total);
        EXPECT_EQ(w.pasos, QStringList{valida});

        // Accepted with an empty list: zero.
        percepciones(true);
        QTest::mouseClick(w.CmdCargaPercepciones, Qt::LeftButton);
        EXPECT_EQ(w.TxtFields[std::size_t(percep)].Text, ModGlobal::FmtMoneda(Valor(Moneda()), 2));
        // The steps add up over the test: one validation for each of the two accepted entries,
        // none for the cancelled one.
        EXPECT_EQ(w.pasos, (QStringList{valida, valida}));
    });
}

TEST_F(ComandosVentana, TeclasDeFuncion)
{
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers shift;
        const char *paso;
    };
    const Caso casos[] = {
        {Qt::Key_F5, Qt::NoModifier, "consultar"},    {Qt::Key_F5, Qt::ShiftModifier, "consultar"},
        {Qt::Key_Escape, Qt::NoModifier, "cancelar"}, {Qt::Key_Escape, Qt::ShiftModifier, "cancelar"},
        {Qt::Key_F2, Qt::NoModifier, "aceptar"},      {Qt::Key_F2, Qt::ShiftModifier, "aceptar"},
    };
    for (const Caso &c : casos) {
        VentanaRegistrada w;
        // Keeps the window up after F2, so that a second run of the same key would be noted as
        // well.
        w.rechazar = true;
        mostrar(w, [&] {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            // Sent to the widget that has the focus and not to the dialog, so the key has to
            // travel up through the parents.
            QTest::keyClick(foco, c.tecla, c.shift);
            // One key, one run, however far it travels up the parents.
            EXPECT_EQ(w.pasos, QStringList{QString::fromLatin1(c.paso)})
                << int(c.tecla) << " " << int(c.shift);
        });
    }
}

// Shift+Enter switches between the first two tabs and is taken before the field sees it; plain
// Enter is left to the field.
TEST_F(ComandosVentana, ShiftEnterPasaDeSolapaSinLlegarAlCampo)
{
    VentanaRegistrada w;
    mostrar(w, [&] {
        // The first tab has to be up, as a field on a hidden tab cannot take the focus.
        w.SSTab1->setCurrentIndex(0);
        QLineEdit *campo = w.txtfields[1];
        campo->setFocus();
        int enters = 0;
        QObject::connect(campo, &QLineEdit::returnPressed, [&enters] { ++enters; });
        QTest::keyClick(campo, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(w.SSTab1->currentIndex(), 1);
        EXPECT_EQ(w.SSTab1Tab, 1);
        // Goes to whatever has the focus, because the box of the first tab is now hidden. It also
        // covers the keypad's Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::ShiftModifier);
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        EXPECT_EQ(enters, 0);

        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Return);
        // With Control added it is no longer the tab key: the box gets it, which makes two Enters
        // with the plain one.
        QTest::keyClick(campo, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(w.SSTab1->currentIndex(), 0);
        EXPECT_EQ(enters, 2);
        for (const char *orden : {"aceptar", "cancelar", "consultar"})
            EXPECT_FALSE(w.pasos.contains(QString::fromLatin1(orden))) << orden;
    });
}

// With pTotalManual set, an activation puts the focus on SubArticulos whenever that box can be
// seen, whichever box had it before.
TEST_F(ComandosVentana, ConTotalManualCadaActivacionVuelveASubArticulos)
{
    VentanaRegistrada w;
    w.pTotalManual = true;
    const int sub = w.IndiceCampo(QStringLiteral("SubArticulos"));
    ASSERT_GE(sub, 0);
    mostrar(w, [&] {
        // Shown on the payments tab: the hidden field is passed over.
        EXPECT_TRUE(w.isActiveWindow());
        EXPECT_NE(QApplication::focusWidget(), w.txtfields[std::size_t(sub)]);
        w.SSTab1->setCurrentIndex(0);
        // Focus is placed on another box, so that finding it on SubArticulos later is the work of
        // the activation.
        w.txtfields[1]->setFocus();
        // The perception entry, shown and closed: the dialog is active again.
        Ventas::fijarMostrarCargaPercepciones([] {
            QDialog entrada;
            Dialogos::MostrarModal(&entrada);
            return Ventas::ResultadoPercepciones{};
        });
        // Replaces the script that is still running for the outer window; the next modal dialog,
        // the perception entry, uses this one.
        dialogos->alMostrar([&w](QWidget *f) {
            f->show();
            f->activateWindow();
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.isActiveWindow());
            f->hide();
            // The activation is handed back explicitly, so that the event the test is about takes
            // place before the entry closes.
            w.activateWindow();
            QCoreApplication::processEvents();
            return 0;
        });
        QTest::mouseClick(w.CmdCargaPercepciones, Qt::LeftButton);
        EXPECT_TRUE(w.isActiveWindow());
        EXPECT_EQ(QApplication::focusWidget(), w.txtfields[std::size_t(sub)]);
    });
}

TEST_F(ComandosVentana, SubArticulosOcultoSeSalteaSinError)
{
    VentanaRegistrada w;
    w.pTotalManual = true;
    // The fields are loaded before one is hidden: the index needs them, and a load afterwards
    // could set Visible again.
    w.asegurarCarga();
    const int sub = w.IndiceCampo(QStringLiteral("SubArticulos"));
    w.CamposProp[std::size_t(sub)].Visible = false;
    mostrar(w, [&] {
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(QApplication::focusWidget(), w.txtfields[std::size_t(sub)]);
    });
    // Passing over the hidden field must not validate or run anything.
    EXPECT_TRUE(w.pasos.isEmpty());
}

// When generating by batch, the activation accepts by itself, once for each time the window is
// shown.
TEST_F(ComandosVentana, GeneracionPorLoteAceptaSolaUnaVezPorMostrado)
{
    Ventas::gGeneracionPorLote = true;
    VentanaRegistrada w;
    // The action is empty: the one "aceptar" comes from the window itself.
    mostrar(w, [] {});
    EXPECT_EQ(w.pasos, QStringList{QStringLiteral("aceptar")});
    EXPECT_TRUE(w.pAcepto);

    // Refused: the dialog stays with the operator; another activation does not accept again.
    VentanaRegistrada r;
    r.rechazar = true;
    mostrar(r, [&] {
        EXPECT_TRUE(r.isVisible());
        r.txtfields[1]->setFocus();
        // A second window takes the activation away and r gets it back, which gives r another
        // activation within the same display.
        QWidget otra;
        otra.show();
        otra.activateWindow();
        QCoreApplication::processEvents();
        r.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_TRUE(r.isVisible());
    });
    // Counted by name because moving the focus may add validation steps to the list.
    EXPECT_EQ(r.pasos.count(QStringLiteral("aceptar")), 1);
    EXPECT_FALSE(r.pAcepto);
}

} // namespace
