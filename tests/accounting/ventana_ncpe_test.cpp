// The pending-differences window, offscreen, as the program makes it: a fresh window from the maker
// accounting_ui installs, shown through the dialog service and driven by keys on its boxes; the
// totals it shows follow the model, GRABAR hides it through its hook, Esc closes it with no script.
#include "accounting/frmasientondproncpe_ui.h"
#include "accounting/instalar_ui.h"

#include "controls/utiljix.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Follows an amount from a keystroke in a box to the model, its totals and the labels that show
// them. Each test gets a screen p from NuevaPantallaNCPE, loads the model f it holds, queues its
// keystrokes with alMostrar and then calls MostrarModal, which runs them. Boxes are found by
// asking the model for the index of a field name, so the window's array and the model's fields
// must keep the same order.
class VentanaNCPE : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        AccountingUi::instalar();
        for (const char *sql : {
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('2.1.01', 'Proveedores', 0)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO) VALUES ('5.1.01', 'Diferencias', 0)",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NCPE_H1', '2.1.01')",
                 "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NCPE_H2', '5.1.01')",
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                 "A_NRO_HASTA) "
                 "VALUES ('NCPE', 1, 'A', 12, 41, 99999999)",
             })
            db->gCnn().Execute(QString::fromUtf8(sql));
    }
    // The next modal window runs this action, shown and active, instead of its loop.
    void alMostrar(std::function<void(ContabilidadUi::FrmAsientoNDPRoNCPE &)> accion)
    {
        dialogos->alMostrar([accion](QWidget *w) {
            auto *v = dynamic_cast<ContabilidadUi::FrmAsientoNDPRoNCPE *>(w);
            EXPECT_NE(v, nullptr) << w->metaObject()->className();
            // A window of another type is reported by its class name and the action is skipped.
            if (!v)
                return 0;
            v->show();
            v->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(v));
            accion(*v);
            return 0;
        });
    }
    DialogosDePrueba dialogos;
};

TEST_F(VentanaNCPE, SeEscribeYSeGraba)
{
    auto p = Contabilidad::NuevaPantallaNCPE();
    ASSERT_TRUE(p);
    // f is a reference to the model behind p, so p has to live until the last check on f.
    Contabilidad::FrmAsientoNDPRoNCPE &f = p->Formulario();
    f.TC = QStringLiteral("NCPE");
    f.Form_Load();
    // Branch 12, number 41 and letter A agree with the NCPE row inserted in SetUp.
    f.Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("0012");
    f.Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000041");
    f.Texto(QStringLiteral("LETRA")) = QStringLiteral("A");
    f.Texto(QStringLiteral("FECHA")) = QStringLiteral("10/03/2026");
    int grabadas = 0;
    // The hook only counts, so the test sees that saving was asked for exactly once without
    // writing a note.
    f.GrabarNota = [&](Contabilidad::FrmAsientoNDPRoNCPE &, bool &) { ++grabadas; };
    // Without this flag the test could pass over the checks inside the action if it never ran.
    bool visto = false;
    alMostrar([&](ContabilidadUi::FrmAsientoNDPRoNCPE &v) {
        visto = true;
        EXPECT_EQ(v.lblFields[0]->text(), QStringLiteral("Proveedores"));
        QLineEdit *debe = v.txtfields[std::size_t(f.Indice(QStringLiteral("1D")))];
        QLineEdit *haber = v.txtfields[std::size_t(f.Indice(QStringLiteral("2H")))];
        debe->setFocus();
        QTest::keyClicks(debe, QStringLiteral("121"));
        QTest::keyClick(debe, Qt::Key_Return);
        // Enter rewrites the amount with the two decimals set in SetUp and moves from the debit to
        // the credit of the same line.
        EXPECT_EQ(debe->text(), QStringLiteral("121,00"));
        EXPECT_TRUE(v.txtfields[std::size_t(f.Indice(QStringLiteral("1H")))]->hasFocus());
        EXPECT_EQ(v.LblTotalDebe->text(), QStringLiteral("121,00"));
        EXPECT_EQ(v.lblDif->text(), QStringLiteral("121,00"));
        // Nothing goes on the other side of a line that holds an amount.
        QLineEdit *debeHaber = v.txtfields[std::size_t(f.Indice(QStringLiteral("1H")))];
        QTest::keyClicks(debeHaber, QStringLiteral("5"));
        // 1D holds 121,00, so the 5 typed in 1H is refused and the box stays empty.
        EXPECT_TRUE(debeHaber->text().isEmpty());
        haber->setFocus();
        QTest::keyClicks(haber, QStringLiteral("121"));
        QTest::keyClick(haber, Qt::Key_Return);
        // 121 on each side leaves no difference, the state in which GRABAR is available; F2 is
        // pressed only now.
        EXPECT_EQ(v.lblDif->text(), QStringLiteral("0,00"));
        QTest::keyClick(haber, Qt::Key_F2);
        EXPECT_FALSE(v.isVisible());
    });
    p->MostrarModal();
    EXPECT_TRUE(visto);
    EXPECT_EQ(grabadas, 1);
}

TEST_F(VentanaNCPE, EscCierraSinGuion)
{
    auto p = Contabilidad::NuevaPantallaNCPE();
    ASSERT_TRUE(p);
    Contabilidad::FrmAsientoNDPRoNCPE &f = p->Formulario();
    f.Form_Load();
    // One statement is put in the list beforehand so that finding it empty at the end proves that
    // Esc cleared it.
    f.SqlTemp = {ADODB::Sentencia{QStringLiteral("SELECT 1"), {}}};
    alMostrar([&](ContabilidadUi::FrmAsientoNDPRoNCPE &v) {
        QLineEdit *concepto = v.txtfields[std::size_t(f.Indice(QStringLiteral("CONCEPTO")))];
        concepto->setFocus();
        QTest::keyClicks(concepto, QStringLiteral("Devolucion O'Brien"));
        // The apostrophe reaches the model as typed, neither doubled nor dropped.
        EXPECT_EQ(f.Texto(QStringLiteral("CONCEPTO")), QStringLiteral("Devolucion O'Brien"));
        QTest::keyClick(concepto, Qt::Key_Escape);
        EXPECT_FALSE(v.isVisible());
    });
    p->MostrarModal();
    EXPECT_TRUE(f.SqlTemp.isEmpty());
}

} // namespace
