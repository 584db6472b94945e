// The sales form's menu keys pressed while a text box holds the focus: they run the menu's command,
// as they do from the grid, and never edit or erase what the box holds. Ctrl+U and Ctrl+C in a header
// box (the one Enter on the account lands in, one entered by a click) or in a cell editor start the
// collections program and ask for the proforma (a line edit would empty its line on X11, copy its
// text); Ctrl+A in a header box chooses the invoice (a line edit would select its text), whichever
// key the fingers let go first, and its release opens no code search over the box.
#include "controls/busquedacodigo.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoAtajosMenu : public VentasEnDemo {
protected:
    // The menu keys pressed in the box `caja`, which holds the focus: Ctrl+U asks for the
    // collections program, Ctrl+C for the proforma (a right the demo's user lacks); the box keeps
    // what it held.
    void atajosEn(QLineEdit *caja, const char *donde)
    {
        SCOPED_TRACE(donde);
        ASSERT_NE(caja, nullptr);
        const QString antes = caja->text();
        ASSERT_FALSE(antes.trimmed().isEmpty());
        const struct {
            Qt::Key tecla;
            const char *mensaje;
        } casos[] = {{Qt::Key_U, "No se pudo iniciar el programa Cobranzas.exe"},
                     {Qt::Key_C, "Opcion no Disponible!!"}};
        for (const auto &c : casos) {
            ASSERT_TRUE(caja->hasFocus()) << c.mensaje;
            operador.espera(QString::fromUtf8(c.mensaje), mensajeCon(QString::fromUtf8(c.mensaje)),
                            pulsar(Qt::Key_Return));
            operador.ejecuta([&] {
                QTest::keyClick(caja, c.tecla, Qt::ControlModifier);
                esperar(20);
            });
            EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
            EXPECT_EQ(caja->text(), antes) << c.mensaje;
            caja->setFocus();
        }
    }
};

TEST_F(RecorridoAtajosMenu, LasTeclasDelMenuEnLasCajasNoLasTocan)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    atajosEn(qobject_cast<QLineEdit *>(QApplication::focusWidget()), "la caja tras la cuenta");
    EXPECT_EQ(QApplication::focusWidget(), campo("DOMICILIO"));

    QLineEdit *localidad = campo("LOCALIDAD");
    ASSERT_NE(localidad, nullptr);
    QTest::mouseClick(localidad, Qt::LeftButton);
    atajosEn(localidad, "«Localidad» tras un clic");

    // A quantity typed over the line's: the cell editor holds it.
    lineaArticulo(1, "1003", 1);
    operador.ejecuta([&] {
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(1);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Cantidad);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        esperar(20);
    });
    QLineEdit *editor = Vadoza::lineas(*f).vistaLineas->caja(1);
    ASSERT_TRUE(editor->isVisible());
    atajosEn(editor, "el editor de la celda");
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// How the fingers leave Ctrl+A: the A first with Ctrl still held, or Ctrl first.
enum class Suelta { AConCtrl, CtrlPrimero };

class RecorridoCtrlA : public RecorridoAtajosMenu, public ::testing::WithParamInterface<Suelta> {};

TEST_P(RecorridoCtrlA, EnUnaCajaEligeLaFacturaSinTocarla)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Nota de Crédito"));
    elegirCliente(QStringLiteral("C001"));
    QLineEdit *domicilio = campo("DOMICILIO");
    ASSERT_NE(domicilio, nullptr);
    QTest::mouseClick(domicilio, Qt::LeftButton);
    ASSERT_TRUE(domicilio->hasFocus());
    domicilio->deselect();
    const QString antes = domicilio->text();
    operador.ejecuta([&] {
        QTest::keyPress(domicilio, Qt::Key_Control);
        QTest::keyPress(domicilio, Qt::Key_A, Qt::ControlModifier);
        if (GetParam() == Suelta::AConCtrl) {
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        } else {
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_A);
        }
        esperar(20);
    });
    // The demo's invoices are electronic.
    EXPECT_EQ(Vadoza::encabezado(*f).CmbTC->currentText().right(4).trimmed(), QStringLiteral("EFC"))
        << Vadoza::encabezado(*f).CmbTC->currentText().toStdString();
    EXPECT_EQ(domicilio->text(), antes);
    EXPECT_FALSE(domicilio->hasSelectedText());
    EXPECT_FALSE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Suelta, RecorridoCtrlA, ::testing::Values(Suelta::AConCtrl, Suelta::CtrlPrimero));

} // namespace
