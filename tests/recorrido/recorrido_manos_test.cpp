// The sales form under a clerk's hands, on the real window of the demo company of the run's engine,
// the keys typed as a person types them (and the variations a person makes: Enter twice, Backspace,
// End, Esc, a code typed over a proposed value): the quantity the line proposes taken with Enter, the
// sale condition typed over the one shown, an unknown account cancelled in the quick customer entry,
// and values no field may hold refused at their box.
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "startup/carga_configuracion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace recorrido;

// Two ways the keys arrive: all of them addressed to the control where typing began (keys already on
// their way when the focus moves on, a fast typist), or each one to the control that holds the focus
// then (a slow one).
enum class Ritmo { Rapido, Pausado };

class RecorridoManos : public VentasEnDemo {
protected:
    // Types the keys; "\r" is Enter, "\b" Backspace, "\x1b" Esc.
    void teclas(Ritmo ritmo, const QString &texto)
    {
        operador.ejecuta([&] {
            QWidget *primero = QApplication::focusWidget();
            for (const QChar c : texto) {
                QWidget *w = ritmo == Ritmo::Rapido && primero ? primero : QApplication::focusWidget();
                if (!w) {
                    ADD_FAILURE() << "ningún control tiene el foco";
                    return;
                }
                if (c == u'\r')
                    QTest::keyClick(w, Qt::Key_Return);
                else if (c == u'\b')
                    QTest::keyClick(w, Qt::Key_Backspace);
                else if (c == u'\x1b')
                    QTest::keyClick(w, Qt::Key_Escape);
                else
                    QTest::keyClick(w, c.toLatin1());
                esperar(ritmo == Ritmo::Rapido ? 1 : 30);
            }
            esperar(20);
        });
    }

    // The code cell of the row takes the focus, as a click on it gives it.
    void alCodigo(int fila)
    {
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(fila);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
    }

    void sinVentanas()
    {
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    }

    const GrillaFlex &articulos() { return Vadoza::lineas(*f).area.MSFlexGrid2; }
};

// Enter on the quantity the line proposes takes it and goes on to the next row's code, so the code
// typed next is a code, never more digits of the quantity.
class RecorridoCantidadPropuesta : public RecorridoManos, public ::testing::WithParamInterface<Ritmo> {};

TEST_P(RecorridoCantidadPropuesta, EnterLaTomaYPasaAlCodigoSiguiente)
{
    const Ritmo ritmo = GetParam();
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    alCodigo(1);
    teclas(ritmo, QStringLiteral("1003\r\r1004\r\r"));
    // A quantity typed over the proposed one replaces it; Backspace mends a typing slip.
    teclas(ritmo, QStringLiteral("1005\r37\b\r"));
    sinVentanas();
    const struct {
        int fila;
        const char *codigo, *cantidad;
    } lineas[] = {{1, "1003", "1,00"}, {2, "1004", "1,00"}, {3, "1005", "3,00"}};
    for (const auto &l : lineas) {
        SCOPED_TRACE(l.fila);
        EXPECT_EQ(articulos().TextMatrix(l.fila, ColArticulo::Codigo).trimmed(), QLatin1String(l.codigo));
        EXPECT_EQ(articulos().TextMatrix(l.fila, ColArticulo::Cantidad).trimmed(), QLatin1String(l.cantidad));
    }
    // The cursor waits on the code of the next row, with no editor open.
    EXPECT_EQ(articulos().Row(), 4);
    EXPECT_EQ(articulos().Col(), ColArticulo::Codigo);
    ASSERT_GT(articulos().Rows(), 4);
    EXPECT_FALSE(Vadoza::lineas(*f).vistaLineas->caja(1)->isVisible());
    EXPECT_TRUE(articulos().TextMatrix(4, ColArticulo::Codigo).trimmed().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ritmos, RecorridoCantidadPropuesta,
                         ::testing::Values(Ritmo::Rapido, Ritmo::Pausado));

// The sale condition typed over the one the customer brought: a click on the box, End, Backspace over
// what it shows, the code and Enter give that condition with its due date; a code no condition has
// gets the condition lookup's own refusal, and the box keeps the code as typed.
TEST_F(RecorridoManos, CondicionDeVentaTecleadaSobreLaPropuesta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    QLineEdit *condicion = campo("IDCOND_CPRA_VTA");
    ASSERT_NE(condicion, nullptr);
    const struct {
        const char *teclas, *queda, *rechazo;
    } casos[] = {
        {"\b\b2\r", "2", nullptr},
        {"\b\b\b\b3\r", "3", nullptr},
        {"\b\b12\r", "12", "no existe"},
        {"\b\b\b\b1\r", "1", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.teclas);
        if (c.rechazo)
            operador.espera(QLatin1String(c.rechazo), mensajeCon(QLatin1String(c.rechazo)),
                            pulsar(Qt::Key_Return));
        operador.ejecuta([&] { QTest::mouseClick(condicion, Qt::LeftButton); });
        esperar(30);
        ASSERT_EQ(QApplication::focusWidget(), condicion);
        operador.ejecuta([&] { QTest::keyClick(condicion, Qt::Key_End); });
        teclas(Ritmo::Pausado, QLatin1String(c.teclas));
        sinVentanas();
        EXPECT_EQ(condicion->text().trimmed(), QLatin1String(c.queda));
        if (!c.rechazo) {
            EXPECT_NE(QApplication::focusWidget(), condicion);
            EXPECT_NE(Vadoza::encabezado(*f).lblDescVencimiento->text().trimmed(), QStringLiteral("/  /"));
        }
        // A refused code is left in the box for the next keys to mend.
        if (c.rechazo)
            condicion->selectAll();
    }
}

// An account no customer has: a code that is no document number is refused with the account's own
// message and no quick customer entry; a number opens the entry, and Esc or «Cancelar» there leaves
// the header as it was before the number was typed (the customer it had, or the blank document's
// heading, and the document not taken into editing). The notice that the register cannot be consulted
// comes once.
TEST_F(RecorridoManos, CuentaDesconocidaYAltaRapidaCancelada)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    QLineEdit *cuenta = campo("CUENTA");
    QLineEdit *documento = campo("DOCUMENTONUMERO");
    QLineEdit *nombre = campo("Nombre");
    ASSERT_TRUE(cuenta && documento && nombre);
    const auto foto = [&] {
        return QStringList{cuenta->text().trimmed(), documento->text(), nombre->text(),
                           QString::number(nombre->isEnabled())};
    };
    const auto tecleaCuenta = [&](const QString &texto) {
        QTest::mouseClick(cuenta, Qt::LeftButton);
        cuenta->selectAll();
        teclas(Ritmo::Pausado, texto + u'\r');
    };

    // On the blank document.
    const QStringList blanco = foto();
    operador.espera(QStringLiteral("cuenta no válida"),
                    mensajeCon(QStringLiteral("para que la cuenta sea valida")), pulsar(Qt::Key_Return));
    tecleaCuenta(QStringLiteral("C000C005"));
    sinVentanas();
    EXPECT_EQ(documento->text(), blanco[1]);
    EXPECT_EQ(nombre->text(), blanco[2]);

    operador.espera(QStringLiteral("padrón no disponible"), mensajeCon(QStringLiteral("certificado digital")),
                    pulsar(Qt::Key_Return));
    operador.espera(QStringLiteral("alta rápida, Esc"), ventanaDe("FrmCliEventual"), pulsar(Qt::Key_Escape));
    tecleaCuenta(QStringLiteral("20123456786"));
    sinVentanas();
    EXPECT_EQ(foto().join(u"|").toStdString(), blanco.join(u"|").toStdString());
    EXPECT_EQ(QApplication::focusWidget(), cuenta);

    // «Cancelar» on a second number, written with its dashes: the notice is not told again.
    operador.espera(QStringLiteral("alta rápida, Cancelar"), ventanaDe("FrmCliEventual"), [](QWidget *w) {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->objectName() == QLatin1String("CmdCancelar")) {
                b->click();
                return;
            }
        ADD_FAILURE() << "sin «Cancelar»";
    });
    tecleaCuenta(QStringLiteral("27-28033514-3"));
    sinVentanas();
    EXPECT_EQ(foto().join(u"|").toStdString(), blanco.join(u"|").toStdString());
    EXPECT_EQ(QApplication::focusWidget(), cuenta);

    // The blank document goes on as ever.
    elegirCliente(ClienteConsumidorFinal);
    EXPECT_FALSE(nombre->text().trimmed().isEmpty());
    sinVentanas();
}

// Values no field may hold, typed or pasted into their boxes as a clerk would: each is refused at its
// box with the field's message, the box keeps the focus, and a good value typed over it is taken.
TEST_F(RecorridoManos, ValoresQueElCampoNoAdmiteSeRechazanEnSuCaja)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Nota de Crédito"));
    elegirCliente(ClienteConsumidorFinal);
    const struct {
        const char *dataField;
        QString texto;
        const char *mensaje, *bueno;
    } casos[] = {
        {"AP_SUCURSAL", QStringLiteral("0'01"), "punto de venta del comprobante aplicado", ""},
        {"AP_NUMERO", QStringLiteral("1; DROP"), "número del comprobante aplicado", ""},
        {"AP_LETRA", QStringLiteral("\\"), "letra del comprobante aplicado", ""},
        {"FECHA", QStringLiteral("01/01/0001"), "Fecha Ingresada no es", nullptr},
        {"FECHA", QStringLiteral("01/01/1752"), "Fecha Ingresada no es", nullptr},
        {"DOMICILIO", QStringLiteral("CALLE\x01 1"), "carácter de control", "CALLE 1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        QLineEdit *caja = campo(c.dataField);
        ASSERT_NE(caja, nullptr);
        const QString antes = caja->text();
        operador.espera(QString::fromUtf8(c.mensaje), mensajeCon(QString::fromUtf8(c.mensaje)),
                        pulsar(Qt::Key_Return));
        operador.ejecuta([&] { QTest::mouseClick(caja, Qt::LeftButton); });
        caja->selectAll();
        // Typed key by key; a character no key gives comes as a paste would bring it.
        operador.ejecuta([&] {
            for (const QChar k : c.texto) {
                if (k.isPrint())
                    QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
                else
                    caja->insert(QString(k));
                esperar(10);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
        });
        sinVentanas();
        EXPECT_EQ(QApplication::focusWidget(), caja);
        // Backspace over the refused text and a good value (the one the box had) typed in its place.
        caja->selectAll();
        teclas(Ritmo::Pausado, u'\b' + (c.bueno ? QLatin1String(c.bueno) : antes) + u'\r');
        EXPECT_EQ(caja->text().trimmed(), (c.bueno ? QLatin1String(c.bueno) : antes).trimmed());
        sinVentanas();
    }
}

} // namespace
