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
#include "sales/formulario/frmmvvadozatotales.h"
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

} // namespace
