// The sales form after the operator leaves the totals dialog with Esc: the document stays on the
// screen as it was typed, lines and amounts, and no empty row of the articles grid gains amounts.
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/ini.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoTotalesCancelados : public VentasEnDemo {
protected:
    // The text typed into the control with the focus, then Enter.
    void teclearYConfirmar(const QString &texto)
    {
        operador.ejecuta([&] {
            for (const QChar c : texto) {
                QWidget *w = QApplication::focusWidget();
                ASSERT_NE(w, nullptr);
                teclear(w, QString(c));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
        });
    }
    // The article line typed in the row, code and quantity, each confirmed with Enter.
    void teclearLinea(int fila, const QString &codigo, const QString &cantidad)
    {
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(fila);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
        teclearYConfirmar(codigo);
        teclearYConfirmar(cantidad);
    }
    // The cells the operator sees on a row of the articles grid.
    QStringList visibles(int fila) const
    {
        const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
        QStringList r;
        for (const int col : {ColArticulo::Codigo, ColArticulo::Descripcion, ColArticulo::Cantidad,
                              ColArticulo::PrecioUnitario, ColArticulo::TotalFinal, ColArticulo::TasaIVA})
            r << g.TextMatrix(fila, col).trimmed();
        return r;
    }
};

// Two typed lines, F2 from the grid, Esc in the totals: the two lines keep their amounts and the
// empty row under them stays empty; the form is still saving-ready and the totals open again.
TEST_F(RecorridoTotalesCancelados, EscEnLosTotalesDejaLaFilaVaciaSinImportes)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
    teclearLinea(1, QStringLiteral("1012"), QStringLiteral("2"));
    teclearLinea(2, QStringLiteral("1001"), QStringLiteral("1"));
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_EQ(g.TextMatrix(2, ColArticulo::Codigo).trimmed(), QStringLiteral("1001"));
    const int filas = g.Rows();
    const QStringList vacia = visibles(filas - 1);
    ASSERT_TRUE(vacia.join(QString()).isEmpty()) << vacia.join(u'|').toStdString();
    const QString total1 = g.TextMatrix(1, ColArticulo::TotalFinal);
    const QString total2 = g.TextMatrix(2, ColArticulo::TotalFinal);

    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        bool abiertos = false;
        operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), [&](QWidget *) {
            abiertos = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        operador.ejecuta([&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            esperar(50);
        });
        EXPECT_TRUE(abiertos);
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_EQ(g.Rows(), filas);
        EXPECT_EQ(visibles(filas - 1), vacia);
        EXPECT_EQ(g.TextMatrix(1, ColArticulo::TotalFinal), total1);
        EXPECT_EQ(g.TextMatrix(2, ColArticulo::TotalFinal), total2);
        EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1012"));
    }
}

// The print toggle follows the choice this workstation keeps for each document type, in the
// program folder's settings file: off for a type without one, whatever the engine of the company;
// pressed on a type, it is kept for that type and comes back when the type is chosen again, in this
// run or the next.
class RecorridoBotonImprimir : public VentasEnDemo {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        Ini::fijarCarpetaPrograma(carpeta.path());
        VentasEnDemo::SetUp();
    }
    void TearDown() override
    {
        VentasEnDemo::TearDown();
        Ini::fijarCarpetaPrograma({});
    }
    QString elegido(const QString &tipo) const
    {
        return gDLL_Inis()
            .LeerIni(QStringLiteral("HB316lk.INI"),
                     ModGlobal::gSeccionIni + QStringLiteral("ImpresionVadoza"), tipo)
            .trimmed();
    }

    QTemporaryDir carpeta;
};

TEST_F(RecorridoBotonImprimir, SigueLaEleccionGuardadaDeCadaTipo)
{
    f = &abrirVentas();
    QAction *imprimir = Vadoza::menus(*f).TbarImpBotones[0];
    ASSERT_NE(imprimir, nullptr);
    EXPECT_FALSE(imprimir->isChecked()) << Vadoza::encabezado(*f).CmbTC->currentText().toStdString();
    elegirTipo(QStringLiteral("Factura"));
    EXPECT_FALSE(imprimir->isChecked());
    operador.ejecuta([&] { imprimir->trigger(); });
    EXPECT_TRUE(imprimir->isChecked());
    EXPECT_EQ(elegido(QStringLiteral("FC")), QStringLiteral("1"));
    elegirTipo(QStringLiteral("Nota de Crédito"));
    EXPECT_FALSE(imprimir->isChecked());
    elegirTipo(QStringLiteral("Factura"));
    EXPECT_TRUE(imprimir->isChecked());
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
