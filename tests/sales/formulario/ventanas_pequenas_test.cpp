// The small windows of the sales form offscreen: the password prompt's look and ways out, the QR box
// closed by its box, the batch progress window's look and rows, and the timed tool tip.
#include "sales/formulario/frmcptexlote.h"
#include "sales/formulario/frmimportar.h"
#include "sales/formulario/frmtooltip.h"

#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A child takes the keyboard focus only once its window is active, so the tests wait here before
// they call setFocus. ASSERT_TRUE returns from this helper alone: a failed wait marks the test as
// failed, but the calling test runs on.
void activarPequena(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

TEST(VentanasPequenas, ClaveDeAutorizacion)
{
    FrmInputContrasenia prompt;
    EXPECT_TRUE(prompt.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(prompt.lblDescripcion->text(), QStringLiteral("Ingrese la clave de autorizacion "));
    EXPECT_EQ(prompt.Label1->text(), QStringLiteral("Ingrese la clave de autorizacion para Salir"));
    EXPECT_EQ(prompt.lblDescripcion->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(prompt.Label1->font().bold());
    EXPECT_EQ(prompt.FrmEncabezado->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(prompt.txtfields->echoMode(), QLineEdit::Password);

    // Shown twice, the caller clearing the box: Enter accepts, then Esc cancels.
    struct Uso {
        Qt::Key tecla;
        bool acepta;
    };
    // Both rounds use the same prompt, so the second starts with iAcepto still true from the
    // first. Esc therefore has to set it to false; leaving it alone would fail.
    for (const Uso &u : {Uso{Qt::Key_Return, true}, Uso{Qt::Key_Escape, false}}) {
        prompt.txtfields->clear();
        activarPequena(&prompt);
        EXPECT_TRUE(prompt.txtfields->text().isEmpty());
        prompt.txtfields->setFocus();
        QTest::keyClicks(prompt.txtfields, QStringLiteral("clave"));
        QTest::keyClick(prompt.txtfields, u.tecla);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.iAcepto, u.acepta);
    }
    // The close box counts as Cancel, after an acceptance too.
    prompt.iAcepto = true;
    activarPequena(&prompt);
    prompt.close();
    EXPECT_FALSE(prompt.iAcepto);
}

TEST(VentanasPequenas, QRCerradoPorSuCaja)
{
    FrmImportar qr;
    // Set to true beforehand, so that the false expected after close() cannot be just the value
    // the window started with.
    qr.Aceptar = true;
    activarPequena(&qr);
    qr.txtqr->setPlainText(QString(5000, u'x') + QStringLiteral("\nlinea"));
    qr.close();
    EXPECT_FALSE(qr.Aceptar);
    // F2 accepts and the text stays for the caller, whatever its length.
    activarPequena(&qr);
    qr.txtqr->setFocus();
    QTest::keyClick(qr.txtqr, Qt::Key_F2);
    EXPECT_TRUE(qr.Aceptar);
    // 5000 letters, one line break and the five letters of "linea" make 5006. The text was set
    // before the first close, so the count also shows that closing and showing the window again
    // keep it.
    EXPECT_EQ(qr.txtqr->toPlainText().size(), 5006);
}

TEST(VentanasPequenas, ProgresoDelLote)
{
    FrmCpteXLote w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Procesando . . ."));
    EXPECT_EQ(w.MSFlexGrid1.ColWidth(0), 500);
    EXPECT_EQ(w.MSFlexGrid1.ColWidth(1), 1500);
    EXPECT_EQ(w.MSFlexGrid2.ColWidth(1), 1500);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("Generando Comprobantes"));
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w.Label1->palette().color(QPalette::Window), QColor(0, 0, 128));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // One string carries the whole batch: a leading word, then the records with a blank between
    // them. The third record stops inside its number, with no letter or account, and must still
    // get a row.
    w.Carga(QStringLiteral("DebitosProveedores") + QStringLiteral("ND  000100000001AC001          ") +
            QStringLiteral(" ") + QStringLiteral("ND  000100000002AC002          ") + QStringLiteral(" ") +
            QStringLiteral("NC  0002000000"));
    // Three records give four rows: the first record is in row 1 and the third in row 3, so row 0
    // holds none of them.
    EXPECT_EQ(w.MSFlexGrid1.Rows(), 4);
    EXPECT_EQ(w.MSFlexGrid2.Rows(), 4);
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 0), QStringLiteral("ND"));
    // From "ND  000100000001AC001" the type goes to column 0 without its padding, and column 1
    // takes the number up to its letter A. The account C001 stays out of it.
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("000100000001A"));
    EXPECT_EQ(w.MSFlexGrid1.TextMatrix(3, 0), QStringLiteral("NC"));
}

TEST(VentanasPequenas, ToolTipConTiempo)
{
    frmToolTip &t = frmToolTip::instancia();
    EXPECT_TRUE(frmToolTip::cargado());
    EXPECT_EQ(&frmToolTip::instancia(), &t);
    EXPECT_EQ(t.lblTip->text(), QStringLiteral("ToolTip "));
    EXPECT_EQ(t.lblTip->palette().color(QPalette::Window), QColor(255, 255, 192));
    // The timer already runs before the window is shown.
    EXPECT_TRUE(t.Timer1->isActive());
    EXPECT_EQ(t.Timer1->interval(), 5000);
    t.lblTip->setText(QStringLiteral("Un texto bastante más largo que el primero"));
    t.show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return t.width() >= t.lblTip->fontMetrics().horizontalAdvance(t.lblTip->text()); }, 5000));
    // t is a plain reference and must not be used once the window is destroyed. The QPointer turns
    // null by itself at that moment, so it can still be asked.
    QPointer<frmToolTip> viejo(&t);
    // The timer's firing (brought forward) closes and releases the window.
    t.Timer1->start(1);
    EXPECT_TRUE(QTest::qWaitFor([] { return !frmToolTip::cargado(); }, 5000));
    // Waited for apart from cargado(), because the window object may be destroyed in a later pass
    // of the event loop than the one that drops the instance.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viejo.isNull(); }, 5000));
    frmToolTip &nuevo = frmToolTip::instancia();
    // The first caption again, not the long text set above, shows that this is a new window and
    // not the old one reused.
    EXPECT_EQ(nuevo.lblTip->text(), QStringLiteral("ToolTip "));
    nuevo.Timer1_Timer();
}

} // namespace
