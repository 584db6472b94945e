// Codes typed at an operator's pace on the demo company, in the sales form: the first key of a cell
// opens its editor with that character, the search box laid over the editor (or over a header box)
// takes the keys that follow, and the code is validated once, when the operator confirms it with
// Enter. No key is lost and no message appears on the way. In the totals dialog, the amount typed
// over the one proposed replaces it.
//
// Two ways the keys arrive: all of them addressed to the control where typing began (keys already
// on their way when the focus moves on), or each one to the control that holds the focus then.
#include "controls/busquedacodigo.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "startup/arranque.h"
#include "support/impresion_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace recorrido;

enum class Entrega { AlPrimerControl, AlControlConFoco };

class RecorridoTeclado : public VentasEnDemo {
protected:
    // An equipment whose code fills the header box «Equipo» (four characters).
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION) "
                                  "VALUES ('EQ01', 'Impresora de mostrador')"));
    }

    // The text typed, then Enter.
    void teclearYConfirmar(Entrega entrega, const QString &texto)
    {
        // A key with no control to take it is a key lost.
        const auto aLaVista = [] {
            QWidget *w = QApplication::focusWidget();
            if (!w)
                ADD_FAILURE() << "ningún control tiene el foco";
            return w;
        };
        operador.ejecuta([&] {
            if (entrega == Entrega::AlPrimerControl) {
                if (QWidget *w = aLaVista())
                    teclear(w, texto);
            } else {
                for (const QChar c : texto)
                    if (QWidget *w = aLaVista())
                        teclear(w, QString(c));
            }
            if (QWidget *w = aLaVista())
                QTest::keyClick(w, Qt::Key_Return);
            esperar(20);
        });
    }

    // The code typed letter by letter into the code cell of the row, Enter, then the quantity
    // typed and Enter.
    void teclearLinea(Entrega entrega, int fila, const QString &codigo, const QString &cantidad)
    {
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(fila);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
        teclearYConfirmar(entrega, codigo);
        teclearYConfirmar(entrega, cantidad);
    }

    void sinVentanas()
    {
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    }
};

// The form takes keys as soon as it is shown: they go to the type list, which shows its focus
// before any click; Enter there goes on to the account, which takes the code typed next.
TEST_F(RecorridoTeclado, ElFormularioRecienAbiertoTomaLasTeclasEnLaListaDeTipos)
{
    f = &abrirVentas();
    esperar(50);
    QComboBox *tipos = Vadoza::encabezado(*f).CmbTC;
    ASSERT_EQ(QApplication::focusWidget(), tipos);
    QStyleOptionComboBox opcion;
    opcion.initFrom(tipos);
    EXPECT_TRUE(opcion.state.testFlag(QStyle::State_HasFocus));
    EXPECT_TRUE(opcion.state.testFlag(QStyle::State_KeyboardFocusChange)) << "la lista no marca su foco";

    const int antes = tipos->currentIndex();
    operador.ejecuta([&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        esperar(20);
    });
    EXPECT_NE(tipos->currentIndex(), antes);
    ASSERT_EQ(QApplication::focusWidget(), campo("CUENTA"));
    teclearYConfirmar(Entrega::AlControlConFoco, QStringLiteral("C005"));
    EXPECT_EQ(campo("CUENTA")->text().trimmed(), QStringLiteral("C005"));
    sinVentanas();
}

TEST_F(RecorridoTeclado, CodigoYCantidadDeArticuloTecleadosEnLasPrimerasFilas)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    const struct {
        int fila;
        Entrega entrega;
    } casos[] = {{1, Entrega::AlPrimerControl},
                 {2, Entrega::AlPrimerControl},
                 {3, Entrega::AlControlConFoco},
                 {4, Entrega::AlControlConFoco}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        teclearLinea(c.entrega, c.fila, QStringLiteral("1003"), QStringLiteral("3"));
        sinVentanas();
        EXPECT_EQ(g.TextMatrix(c.fila, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
        EXPECT_FALSE(g.TextMatrix(c.fila, ColArticulo::Descripcion).trimmed().isEmpty());
        EXPECT_EQ(g.TextMatrix(c.fila, ColArticulo::Cantidad).trimmed(), QStringLiteral("3,00"));
        EXPECT_FALSE(Vadoza::lineas(*f).BusquedaCodigo2->isVisible());
    }
}

// The totals dialog of a cash invoice proposes the cash payment for the whole amount: Enter on the
// code goes to the amount, and the amount typed there replaces the one proposed, key by key.
TEST_F(RecorridoTeclado, ImporteTecleadoSobreElPropuestoEnLosTotales)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    lineaArticulo(1, "1003", 1);
    QString escrito, propuesto;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        propuesto = d->TxtAux2W->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->TxtAux2W);
        for (const QChar c : QStringLiteral("1000")) {
            teclear(QApplication::focusWidget(), QString(c));
            esperar(20);
        }
        escrito = d->TxtAux2W->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    sinVentanas();
    EXPECT_FALSE(propuesto.trimmed().isEmpty());
    EXPECT_EQ(escrito, QStringLiteral("1000")) << "propuesto " << propuesto.toStdString();
}

TEST_F(RecorridoTeclado, EquipoTecleadoEnElEncabezado)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    for (const Entrega entrega : {Entrega::AlPrimerControl, Entrega::AlControlConFoco}) {
        SCOPED_TRACE(int(entrega));
        QLineEdit *equipo = campo("CodigoMant");
        ASSERT_NE(equipo, nullptr);
        QTest::mouseClick(equipo, Qt::LeftButton);
        equipo->selectAll();
        teclearYConfirmar(entrega, QStringLiteral("EQ01"));
        sinVentanas();
        EXPECT_EQ(equipo->text().trimmed(), QStringLiteral("EQ01"));
        EXPECT_FALSE(Vadoza::encabezado(*f).BusquedaCodigo1->isVisible());
    }
}

// Enter through the header of a sale ends on its articles: the tab comes to the front with the grid
// that takes the focus, and the first article is typed there.
TEST_F(RecorridoTeclado, EnterPorElEncabezadoLlegaALaPestanaDeArticulos)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    QTabWidget *pestanas = Vadoza::lineas(*f).SSTab1;
    GrillaFlexVista *articulos = Vadoza::lineas(*f).vistaLineas->vista(1);
    for (int n = 0; n < 30 && QApplication::focusWidget() != articulos; ++n)
        operador.ejecuta([&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
        });
    ASSERT_EQ(QApplication::focusWidget(), articulos);
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_TRUE(articulos->isVisible());
    teclearYConfirmar(Entrega::AlControlConFoco, QStringLiteral("1003"));
    teclearYConfirmar(Entrega::AlControlConFoco, QStringLiteral("2"));
    sinVentanas();
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad).trimmed(), QStringLiteral("2,00"));
}

// Every tab of the line area is reached from the header without the mouse: Ctrl+Tab and Ctrl+PgDn
// forward, Ctrl+Shift+Tab and Ctrl+PgUp back (round the ends), and an Alt+letter on each caption.
// The focus goes with the tab, never staying on a control the tab change hid.
TEST_F(RecorridoTeclado, LasPestanasDeRenglonesSeAlcanzanConElTeclado)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    QTabWidget *pestanas = Vadoza::lineas(*f).SSTab1;
    ASSERT_EQ(pestanas->count(), 4);
    const auto focoEnLaPestana = [&] {
        QWidget *w = QApplication::focusWidget();
        return w && w->isVisible() && pestanas->currentWidget()->isAncestorOf(w);
    };
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
        int desde, hasta;
    } casos[] = {{Qt::Key_Tab, Qt::ControlModifier, 0, 1},
                 {Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
                 {Qt::Key_Tab, Qt::ControlModifier, 2, 3},
                 {Qt::Key_PageDown, Qt::ControlModifier, 3, 0},
                 {Qt::Key_PageUp, Qt::ControlModifier, 0, 3},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3, 2},
                 {Qt::Key_PageUp, Qt::ControlModifier, 2, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.desde).arg(c.hasta).toStdString());
        campo("DOMICILIO")->setFocus();
        pestanas->setCurrentIndex(c.desde);
        campo("DOMICILIO")->setFocus();
        operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), c.tecla, c.mod); });
        EXPECT_EQ(pestanas->currentIndex(), c.hasta);
        EXPECT_TRUE(focoEnLaPestana());
    }
    EXPECT_EQ(pestanas->tabText(1), QStringLiteral("Detalle De &Artículos"));
    QString letras;
    for (int t = 0; t < pestanas->count(); ++t) {
        const QString caption = pestanas->tabText(t);
        const qsizetype amp = caption.indexOf(u'&');
        ASSERT_GE(amp, 0) << caption.toStdString();
        const QChar letra = caption.at(amp + 1).toUpper();
        EXPECT_FALSE(letras.contains(letra)) << caption.toStdString();
        letras += letra;
        SCOPED_TRACE(caption.toStdString());
        pestanas->setCurrentIndex(t == 0 ? 1 : 0);
        campo("DOMICILIO")->setFocus();
        operador.ejecuta([&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letra.unicode() - u'A')),
                            Qt::AltModifier);
        });
        EXPECT_EQ(pestanas->currentIndex(), t);
    }
    sinVentanas();
}

} // namespace

namespace {

using namespace recorrido;

// A save the operator cancels in the totals dialog (Esc) gives the document back as it stood: the
// numbering boxes as locked as before F2, and each quantity in its cell's format.
TEST_F(RecorridoTeclado, EscEnLosTotalesDevuelveElComprobanteComoEstaba)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    lineaArticulo(1, "1003", 2);
    lineaArticulo(2, "1001", 1);
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    const auto estado = [&] {
        QStringList s;
        for (const char *c : {"LETRA", "SUCURSAL", "NUMERO"})
            s << QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(c))
                     .arg(campo(c)->isEnabled())
                     .arg(campo(c)->isReadOnly());
        s << g.TextMatrix(1, ColArticulo::Cantidad).trimmed()
          << g.TextMatrix(2, ColArticulo::Cantidad).trimmed();
        return s.join(u'|');
    };
    const QString antes = estado();
    EXPECT_TRUE(antes.endsWith(QStringLiteral("|2,00|1,00"))) << antes.toStdString();
    grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(estado(), antes);
    sinVentanas();
}

// F2 pressed again while the save runs (here while its totals dialog is open): the second
// command is refused with a notice that goes by itself, the save goes on and one invoice is stored.
TEST_F(RecorridoTeclado, SegundoF2MientrasGrabaSoloAvisaYGrabaUnaFactura)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C005"));
    lineaArticulo(1, "1003", 2);
    const Valor antes = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'"));
    grabar([this](QWidget *w) {
        Vadoza::menus(*f).MnuGrabar->trigger();
        pagarEnEfectivo(w);
    });
    sinVentanas();
    EXPECT_TRUE(operador.avisos().contains(QStringLiteral("PROCESANDO ESPERE...!")))
        << operador.avisos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng(),
              antes.CLng() + 1);
}

} // namespace
