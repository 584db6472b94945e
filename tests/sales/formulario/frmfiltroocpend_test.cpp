// The document-number filter's window offscreen: a fresh form per prompt on the dialog service's
// road, typed on as an operator does (Enter fills and moves on), and what the save and the order
// search read back from it.
#include "sales/formulario/frmfiltroocpend.h"

#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Queued handlers play the operator: each receives the form, activates it, checks or fills its
// fields, closes it and returns 1 for accepted or 0 for cancelled. The Ventas calls open the form
// through a hook and then turn its fields into a document id or a search condition. That hook is
// shared by the whole process, so each test keeps the previous one and puts it back at the end.
// Activation comes before typing because the focus checks need an active window.
void activarFiltro(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

TEST(FrmFiltroOCPend, ComprobanteAplicadoConTeclas)
{
    DialogosDePrueba dialogos;
    QList<QWidget *> formularios;
    // Only queues the handler; it runs later, when the request below shows the form. The texts are
    // captured as pointers, which works because the callers pass literals.
    auto escribir = [&](const char *suc, const char *nro, const char *letra) {
        dialogos->alMostrar([&formularios, suc, nro, letra](QWidget *w) {
            auto *frm = dynamic_cast<FrmFiltroOCPend *>(w);
            EXPECT_NE(frm, nullptr);
            if (!frm)
                return 0;
            formularios << w;
            activarFiltro(frm);
            EXPECT_EQ(frm->windowTitle(), QStringLiteral("INGRESE EL NUMERO DE COMPROBANTE APLICADO"));
            EXPECT_EQ(frm->TxtFields.size(), 4u);
            const char *campos[] = {"SUCURSAL", "NUMERO", "LETRA", "TC"};
            // Branch, number and letter add up to the 13 characters of an id: 4 + 8 + 1.
            const int largos[] = {4, 8, 1, 4};
            for (std::size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(frm->TxtFields[i]->property("DataField").toString(), QLatin1String(campos[i]));
                EXPECT_EQ(frm->TxtFields[i]->maxLength(), largos[i]);
            }
            EXPECT_EQ(frm->TxtFields[3]->text(), QStringLiteral("FC"));
            EXPECT_TRUE(frm->TxtFields[3]->isVisible());
            EXPECT_EQ(frm->lblTitulo[1]->text(), QStringLiteral("( FC / ND / TK / TKFC )"));
            // The point of sale has the focus; Enter fills it and moves on.
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[0]);
            QTest::keyClicks(frm->TxtFields[0], QLatin1String(suc));
            QTest::keyClick(frm->TxtFields[0], Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[1]);
            QTest::keyClicks(frm->TxtFields[1], QLatin1String(nro));
            QTest::keyClick(frm->TxtFields[1], Qt::Key_Return);
            QTest::keyClicks(frm->TxtFields[2], QLatin1String(letra));
            QTest::keyClick(frm->TxtFields[2], Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->cmdOK);
            frm->cmdOK->click();
            // Accepting hides the form, and the 1 returned next reports the acceptance to the
            // caller.
            EXPECT_FALSE(frm->isVisible());
            return 1;
        });
    };
    const Ventas::MostrarFiltroOCPend mostrar = mostrarFiltroOCPend();
    bool hayError = false;
    escribir("1", "45", "A");
    // "1" becomes "0001" and "45" becomes "00000045". The type FC is on the form but not part of
    // the id.
    EXPECT_EQ(Ventas::PideComprobanteAplicado(mostrar, hayError), QStringLiteral("000100000045A"));
    EXPECT_FALSE(hayError);
    // The program's road: the form the sales interface installs.
    const Ventas::MostrarFiltroOCPend anterior = Ventas::fijarMostrarFiltroOCPend(mostrarFiltroOCPend());
    escribir("0002", "00000031", "B");
    // An empty function makes the request fall back on the installed hook. These values already
    // have full width, so filling leaves them as typed.
    EXPECT_EQ(Ventas::PideComprobanteAplicado({}, hayError), QStringLiteral("000200000031B"));
    // The close box cancels: the save is told the request was cancelled.
    dialogos->alMostrar([](QWidget *w) {
        activarFiltro(w);
        // A number left in the form must not leak into the result, which stays empty after the
        // cancel.
        static_cast<FrmFiltroOCPend *>(w)->TxtFields[1]->setText(QStringLiteral("9"));
        w->close();
        return 0;
    });
    // Answers the message that follows the cancel.
    dialogos->responder(vbOK);
    EXPECT_EQ(Ventas::PideComprobanteAplicado({}, hayError), QString());
    EXPECT_TRUE(hayError);
    Ventas::fijarMostrarFiltroOCPend(anterior);
    // Two forms for the two accepted requests; the cancel handler adds none. The pointers are just
    // counted, since the forms may be gone by now.
    ASSERT_EQ(formularios.size(), 2);
}

TEST(FrmFiltroOCPend, BusquedaDePedido)
{
    DialogosDePrueba dialogos;
    const Ventas::MostrarFiltroOCPend anterior = Ventas::fijarMostrarFiltroOCPend(mostrarFiltroOCPend());
    dialogos->alMostrar([](QWidget *w) {
        auto *frm = static_cast<FrmFiltroOCPend *>(w);
        activarFiltro(frm);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Ingrese el pedido buscado"));
        EXPECT_FALSE(frm->TxtFields[3]->isVisible());
        EXPECT_FALSE(frm->lblTitulo[0]->isVisible());
        EXPECT_FALSE(frm->lblTitulo[1]->isVisible());
        EXPECT_TRUE(frm->lblTitulo[4]->isVisible());
        // The type comes last in the tab order.
        EXPECT_EQ(frm->cmdCancel->nextInFocusChain(), frm->TxtFields[3]);
        QTest::keyClicks(frm->TxtFields[1], QStringLiteral("123"));
        // Escape must not close the form. No Enter was pressed either, so the zeros in "00000123"
        // don't depend on that key.
        QTest::keyClick(frm->TxtFields[1], Qt::Key_Escape);
        EXPECT_TRUE(frm->isVisible());
        frm->cmdOK->click();
        return 1;
    });
    Ventas::FiltroOCPend f;
    // Selects the order search, with the title and hidden type field checked in the handler.
    f.DesdeVadoza = true;
    Ventas::MuestraFiltroOCPend(f);
    // Position 5 for 8 characters skips the branch: "000100000123A" yields "00000123". The number
    // travels as a bound value, not inside the SQL text.
    EXPECT_EQ(f.Whr.texto(), QStringLiteral("SUBSTRING(IDCOMPROBANTE,5,8) = ?"));
    ASSERT_EQ(f.Whr.valores().size(), 1);
    EXPECT_EQ(f.Whr.valores()[0].texto(), QStringLiteral("00000123"));
    Ventas::fijarMostrarFiltroOCPend(anterior);
}

} // namespace
