// AreaLineasVista: real keys typed into the grid views and their floating text boxes reach the line
// area, and the boxes mirror the editors (text, place, visibility, focus colours).
#include "document/documento_prueba.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/barra_documento.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex_vista.h"
#include "startup/arranque.h"
#include "util/globales.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

struct FormularioVista : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override { vistos << editor.DataField() + u'=' + editor.text(); }
    void RefrescaTotal() override { ++totales; }
    QString FNTC() override { return QStringLiteral("FC"); }
    QString TextoCmbTC() override { return QStringLiteral("Factura FC"); }
    QString Letra() override { return QStringLiteral("A"); }
    bool CodigoBarra() override { return false; }
    void DarFoco(QObject *control) override
    {
        if (vista)
            vista->darFoco(control);
    }
    AreaLineasVista *vista = nullptr;
    QStringList vistos;
    int totales = 0;
};

class VistaDeLineas : public prueba::ConDocumento {
protected:
    void SetUp() override
    {
        ConDocumento::SetUp();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gColorFondoFoco = ColorRGB(255, 255, 0);
        ModGlobal::gColorLetraFoco = ColorRGB(0, 0, 255);
        ventana.resize(900, 700);
        area = std::make_unique<AreaLineas>(form, cmn);
        area->MSFlexGrid2.setTop(300);
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("FC"));
        vista = new AreaLineasVista(*area, &ventana);
        form.vista = vista;
        for (int i : {0, 2})
            vista->vista(i)->hide();
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        vista->vista(1)->setFocus();
    }
    void TearDown() override
    {
        form.vista = nullptr;
        delete vista;
        area.reset();
        ConDocumento::TearDown();
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }

    FormularioVista form;
    ClsCmnCptes cmn;
    QWidget ventana;
    std::unique_ptr<AreaLineas> area;
    AreaLineasVista *vista = nullptr;
};

// A code typed on the grid opens the box over the cell; Enter commits it and moves on; a formula
// in the quantity is computed; Escape drops what was typed.
TEST_F(VistaDeLineas, TeclasRealesPorLaGrilla)
{
    QLineEdit *caja = vista->caja(1);
    g2().fijarCeldaActual(1, 0);
    QTest::keyClicks(vista->vista(1), QStringLiteral("A"));
    ASSERT_TRUE(caja->isVisible());
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(caja->text(), u"A");
    // The box stands over the cell as the grid draws it, the cell its Enter writes to.
    GrillaFlexVista *v = vista->vista(1);
    const QRect celda = v->visualRect(g2().index(1, 0)) & v->viewport()->rect();
    EXPECT_EQ(caja->geometry(),
              QRect(caja->parentWidget()->mapFromGlobal(v->viewport()->mapToGlobal(celda.topLeft())),
                    celda.size()));
    EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClicks(caja, QStringLiteral("1"));
    EXPECT_EQ(area->txtEdit2.text(), u"A1");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(g2().TextMatrix(1, 0), u"A1");
    EXPECT_FALSE(caja->isVisible());
    EXPECT_TRUE(vista->vista(1)->hasFocus());
    EXPECT_EQ(std::make_pair(g2().Row(), g2().Col()), std::make_pair(1, 8));
    EXPECT_EQ(form.vistos.value(0), u"IdArticulo=A1");

    QTest::keyClicks(vista->vista(1), QStringLiteral("("));
    ASSERT_TRUE(caja->hasFocus());
    QTest::keyClicks(caja, QStringLiteral("2+3)*4"));
    EXPECT_EQ(caja->text(), u"(2+3)*4");
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(g2().TextMatrix(1, 8), u"20,00");
    EXPECT_EQ(form.vistos.value(1), u"Cantidad=20,00");

    g2().fijarCeldaActual(1, 9);
    QTest::keyClicks(vista->vista(1), QStringLiteral("7"));
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_EQ(g2().TextMatrix(1, 9), u"");
    EXPECT_FALSE(caja->isVisible());

    // Insert on the grid adds a row below.
    const int filas = g2().Rows();
    QTest::keyClick(vista->vista(1), Qt::Key_Insert);
    EXPECT_EQ(g2().Rows(), filas + 1);
}

// Keys whose text is a control character, as the keyboard gives them: Delete ("\x7f") takes the line
// out and re-totals, the line below moves up whole, and no key of the table opens an editor on the
// grid or types its character into an open one.
TEST_F(VistaDeLineas, LasTeclasDeControlNoEscribenEnLasCeldas)
{
    QLineEdit *caja = vista->caja(1);
    const auto pulsar = [](QWidget *w, Qt::Key tecla, Qt::KeyboardModifiers mod, const QString &texto) {
        QKeyEvent abajo(QEvent::KeyPress, tecla, mod, texto);
        QKeyEvent arriba(QEvent::KeyRelease, tecla, mod, texto);
        QCoreApplication::sendEvent(w, &abajo);
        QCoreApplication::sendEvent(w, &arriba);
    };
    g2().setRows(4);
    for (int f = 1; f < 4; ++f)
        g2().setTextMatrix(f, 0, QStringLiteral("L%1").arg(f));
    g2().fijarCeldaActual(1, 0);
    const int totales = form.totales;
    pulsar(vista->vista(1), Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(g2().TextMatrix(1, 0), u"L2");
    EXPECT_EQ(std::make_pair(g2().Row(), g2().Col()), std::make_pair(1, 0));
    EXPECT_GT(form.totales, totales);
    EXPECT_FALSE(caja->isVisible()) << caja->text().toStdString();

    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        const char *texto;
    };
    for (const Caso &c :
         {Caso{Qt::Key_unknown, Qt::NoModifier, "\x7f"}, Caso{Qt::Key_B, Qt::ControlModifier, "\x02"},
          Caso{Qt::Key_Escape, Qt::NoModifier, "\x1b"}}) {
        SCOPED_TRACE(c.texto[0]);
        g2().fijarCeldaActual(1, 0);
        pulsar(vista->vista(1), c.tecla, c.mod, QString::fromLatin1(c.texto));
        EXPECT_FALSE(caja->isVisible()) << caja->text().toStdString();
        EXPECT_EQ(g2().TextMatrix(1, 0), u"L2");
    }
    // In an open editor such a character is dropped as well.
    QTest::keyClicks(vista->vista(1), QStringLiteral("X"));
    ASSERT_TRUE(caja->hasFocus());
    for (const char *texto : {"\x7f", "\x02"})
        pulsar(caja, Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(texto));
    EXPECT_EQ(caja->text(), u"X");
    EXPECT_EQ(area->txtEdit2.text(), u"X");
    QTest::keyClick(caja, Qt::Key_Escape);
    EXPECT_EQ(g2().TextMatrix(1, 0), u"L2");
}

} // namespace
