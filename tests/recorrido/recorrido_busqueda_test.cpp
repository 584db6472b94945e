// The code search box under an operator's hands, on the demo company: a customer taken from the list
// by its highlighted line with Enter; the box closed with Esc or its close button leaves the field
// empty; leaving the box by a click confirms what was typed there, as Enter would; an article code
// refused is replaced by the one typed next; a pasted code or a key held down ends, like a typed one,
// with a code that exists or an empty field. The account box of a blank document offers its title
// selected, so the code typed replaces it.
#include "controls/busquedacodigo.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace recorrido;

class RecorridoBusqueda : public VentasEnDemo {
protected:
    void abrirFactura()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
    }

    // Each key to the control that holds the focus then, at a person's pace.
    void teclearAlFoco(const QString &texto)
    {
        for (const QChar c : texto) {
            QWidget *w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr) << "ningún control tiene el foco";
            teclear(w, QString(c));
            esperar(20);
        }
    }

    void pulsarAlFoco(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, tecla, mod);
        esperar(20);
    }

    // The account box clicked, as a new document offers it.
    QLineEdit *cuenta()
    {
        QLineEdit *c = campo("CUENTA");
        QTest::mouseClick(c, Qt::LeftButton);
        esperar(20);
        return c;
    }

    // The articles grid's code cell of the row, ready for typing.
    void celdaCodigo(int fila)
    {
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(fila);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        esperar(20);
    }

    QString codigoEnFila(int fila) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, ColArticulo::Codigo).trimmed();
    }

    void sinVentanas()
    {
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    }
};

TEST_F(RecorridoBusqueda, ElTituloDeLaCuentaSeReemplazaConLoTecleado)
{
    abrirFactura();
    QLineEdit *c = cuenta();
    EXPECT_EQ(c->selectedText().trimmed(), c->text().trimmed()) << c->text().toStdString();
    operador.ejecuta([&] {
        teclearAlFoco(QStringLiteral("C001"));
        pulsarAlFoco(Qt::Key_Return);
    });
    sinVentanas();
    EXPECT_EQ(c->text().trimmed(), QStringLiteral("C001"));
    EXPECT_EQ(campo("NOMBRE")->text().trimmed(), QStringLiteral("TALLER EL RAYO"));
}

// Part of a name typed, the arrows down to the customer's line, Enter: that line's code.
TEST_F(RecorridoBusqueda, ClienteElegidoPorSuLineaResaltadaConEnter)
{
    const struct {
        const char *texto;
        const char *nombre;
        const char *codigo;
    } casos[] = {{"co", "COOPERATIVA ESCOLAR SAN JOSE", "C004"}, {"rayo", "TALLER EL RAYO", "C001"}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        abrirFactura(); // an account taken is not typed over again
        QLineEdit *c = cuenta();
        teclearAlFoco(QString::fromLatin1(caso.texto));
        QListWidget *lista = Vadoza::encabezado(*f).BusquedaCodigo1->LstBusqueda;
        ASSERT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());
        int fila = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().startsWith(QLatin1String(caso.nombre)))
                fila = i;
        ASSERT_GE(fila, 0) << "sin la línea de " << caso.nombre;
        for (int i = 0; i <= fila; ++i)
            pulsarAlFoco(Qt::Key_Down);
        EXPECT_EQ(lista->currentRow(), fila);
        operador.ejecuta([&] { pulsarAlFoco(Qt::Key_Return); });
        sinVentanas();
        EXPECT_EQ(c->text().trimmed(), QLatin1String(caso.codigo));
        EXPECT_EQ(campo("NOMBRE")->text().trimmed(), QLatin1String(caso.nombre));
        EXPECT_FALSE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());
    }
}

// A customer whose name carries an accented capital (FERRETERIA OROÑO): its line in the list, the
// highlighted one, has room for the mark over the letter, which is drawn whole inside the row.
TEST_F(RecorridoBusqueda, LaLineaResaltadaTieneLugarParaLaTildeDeLaMayuscula)
{
    const QString nombre = QStringLiteral("FERRETERIA OROÑO");
    {
        ADODB::Connection cn;
        cn.Open(base->cadena());
        cn.Execute(QStringLiteral("UPDATE MA_CUENTAS SET DESCRIPCION = ? WHERE CODIGO = 'C004'"),
                   {Valor(nombre)});
    }
    abrirFactura();
    cuenta();
    teclearAlFoco(QStringLiteral("oro"));
    QListWidget *lista = Vadoza::encabezado(*f).BusquedaCodigo1->LstBusqueda;
    ASSERT_TRUE(lista->isVisible());
    ASSERT_GE(lista->count(), 1);
    ASSERT_TRUE(lista->item(0)->text().startsWith(nombre)) << lista->item(0)->text().toStdString();
    pulsarAlFoco(Qt::Key_Down);
    ASSERT_EQ(lista->currentRow(), 0);
    // The line's text is centred in its row: the top of the Ñ's mark stays below the row's top.
    const QRect fila = lista->visualItemRect(lista->item(0));
    const QFontMetrics fm(lista->font());
    const int arribaDelTexto = (fila.height() - fm.height()) / 2;
    EXPECT_GE(arribaDelTexto + fm.ascent() + fm.boundingRect(QStringLiteral("Ñ")).top(), 0)
        << "row " << fila.height() << " px for a line of " << fm.height();
    // And the customer is taken with its name as stored.
    operador.ejecuta([&] { pulsarAlFoco(Qt::Key_Return); });
    sinVentanas();
    EXPECT_EQ(campo("NOMBRE")->text().trimmed(), nombre);
}

// The box closed without choosing: the article cell is left empty, with no message.
TEST_F(RecorridoBusqueda, CerrarLaBusquedaDejaLaCeldaVacia)
{
    abrirFactura();
    elegirCliente(QStringLiteral("C005"));
    const std::function<void()> cierres[] = {
        [&] { pulsarAlFoco(Qt::Key_Escape); },
        [&] { QTest::mouseClick(Vadoza::lineas(*f).BusquedaCodigo2->ImgX, Qt::LeftButton); }};
    for (const auto &cerrar : cierres) {
        celdaCodigo(1);
        operador.ejecuta([&] {
            teclearAlFoco(QStringLiteral("A"));
            ASSERT_TRUE(Vadoza::lineas(*f).BusquedaCodigo2->isVisible());
            cerrar();
        });
        sinVentanas();
        EXPECT_EQ(codigoEnFila(1), QString());
        EXPECT_FALSE(Vadoza::lineas(*f).BusquedaCodigo2->isVisible());
    }
}

// A click elsewhere leaves the box: what was typed there is the field's entry, validated as Enter
// validates it; the focus stays where the operator clicked.
TEST_F(RecorridoBusqueda, DejarLaBusquedaConUnClicConfirmaLoTecleado)
{
    abrirFactura();
    QLineEdit *c = cuenta();
    teclearAlFoco(QStringLiteral("C005"));
    ASSERT_TRUE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());
    QLineEdit *concepto = campo("CONCEPTO");
    operador.ejecuta([&] { QTest::mouseClick(concepto, Qt::LeftButton); });
    sinVentanas();
    EXPECT_EQ(c->text().trimmed(), QStringLiteral("C005"));
    EXPECT_EQ(campo("NOMBRE")->text().trimmed(), QStringLiteral("LOPEZ MARIA"));
    EXPECT_FALSE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());

    // A code no article has, refused with its message and the cell left empty; then an article's
    // code, taken with its description.
    celdaCodigo(1);
    operador.espera(QStringLiteral("código inexistente"), mensajeCon(QStringLiteral("Codigo Inexistente")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] {
        teclearAlFoco(QStringLiteral("ZZ9"));
        QTest::mouseClick(concepto, Qt::LeftButton);
    });
    sinVentanas();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(codigoEnFila(1), QString());

    celdaCodigo(1);
    operador.ejecuta([&] {
        teclearAlFoco(QStringLiteral("1003"));
        QTest::mouseClick(concepto, Qt::LeftButton);
    });
    sinVentanas();
    EXPECT_EQ(codigoEnFila(1), QStringLiteral("1003"));
    EXPECT_FALSE(
        Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Descripcion).trimmed().isEmpty());
    EXPECT_FALSE(Vadoza::lineas(*f).BusquedaCodigo2->isVisible());
}

// An article code refused with its message stays in the cell's editor selected: the code the
// operator types next replaces it, and the line takes that one.
TEST_F(RecorridoBusqueda, LoTecleadoTrasUnCodigoRechazadoLoReemplaza)
{
    abrirFactura();
    elegirCliente(QStringLiteral("C005"));
    celdaCodigo(1);
    operador.espera(QStringLiteral("código inexistente"), mensajeCon(QStringLiteral("Codigo Inexistente")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] {
        teclearAlFoco(QStringLiteral("ZZ9"));
        pulsarAlFoco(Qt::Key_Return);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    operador.ejecuta([&] {
        teclearAlFoco(QStringLiteral("1003"));
        pulsarAlFoco(Qt::Key_Return);
    });
    sinVentanas();
    EXPECT_EQ(codigoEnFila(1), QStringLiteral("1003"));
    EXPECT_FALSE(
        Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Descripcion).trimmed().isEmpty());
}

// A code pasted, and a key held down (the keys repeated with no time for the search between them):
// the field ends with the code, or empty after the message.
TEST_F(RecorridoBusqueda, CodigoPegadoOTeclaSostenida)
{
    abrirFactura();
    QApplication::clipboard()->setText(QStringLiteral("C005"));
    QLineEdit *c = cuenta();
    operador.ejecuta([&] {
        pulsarAlFoco(Qt::Key_V, Qt::ControlModifier);
        pulsarAlFoco(Qt::Key_Return);
    });
    sinVentanas();
    EXPECT_EQ(c->text().trimmed(), QStringLiteral("C005"));
    EXPECT_EQ(campo("NOMBRE")->text().trimmed(), QStringLiteral("LOPEZ MARIA"));

    // A key held down: the code repeated no article has, refused and left empty; then an article's
    // code pasted on the cell.
    celdaCodigo(1);
    operador.espera(QStringLiteral("código inexistente"), mensajeCon(QStringLiteral("Codigo Inexistente")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyPress(w, Qt::Key_1);
        for (int i = 0; i < 6; ++i) {
            QKeyEvent repetida(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &repetida);
        }
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_1);
        esperar(20);
        pulsarAlFoco(Qt::Key_Return);
    });
    // The operator gives the refused code up.
    pulsarAlFoco(Qt::Key_Escape);
    sinVentanas();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(codigoEnFila(1), QString());

    QApplication::clipboard()->setText(QStringLiteral("1003"));
    celdaCodigo(1);
    operador.ejecuta([&] {
        pulsarAlFoco(Qt::Key_V, Qt::ControlModifier);
        pulsarAlFoco(Qt::Key_Return);
    });
    sinVentanas();
    EXPECT_EQ(codigoEnFila(1), QStringLiteral("1003"));
}

} // namespace
