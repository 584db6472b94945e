// Two invoices typed in a row on one sales form, on the demo company of the engine of the run: on the
// second, after the first was saved, the article code typed key by key into the line's code cell
// lists, at each key, what it listed on the first, and takes the same article with Enter; the
// quick-entry bar, shown by its check box, takes its code the same way and shows the article's
// description in its label; and no search box or dialog is left over the form.
#include "controls/busquedacodigo.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace recorrido;

// What the operator sees of one invoice's article codes.
struct Vista {
    QList<QStringList> listas; // the search box's lines after each key of the cell's code
    QString codigoCelda, descripcionCelda;
    bool cajaCerrada = false; // the search box gone once the code was taken
    bool barraVisible = false;
    QString codigoBarra, descripcionBarra, rotuloBarra;
    bool operator==(const Vista &) const = default;
};

class RecorridoSegundaFactura : public VentasEnDemo {
protected:
    QString celda(int fila, int col) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, col).trimmed();
    }

    QStringList lineasDeLaCaja() const
    {
        const QListWidget *l = Vadoza::lineas(*f).BusquedaCodigo2->LstBusqueda;
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text().simplified();
        return r;
    }

    // An invoice to the consumer-final customer: the code of its first line typed key by key into
    // the cell, its second line's in the quick-entry bar, then saved in cash.
    Vista factura()
    {
        Vista v;
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(ClienteConsumidorFinal);
        Vadoza::Lineas l = Vadoza::lineas(*f);
        l.SSTab1->setCurrentIndex(1);
        l.area.MSFlexGrid2.setRow(1);
        l.area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        l.vistaLineas->vista(1)->setFocus();
        esperar(20);
        operador.ejecuta([&] {
            for (const QChar c : QStringLiteral("1003")) {
                QWidget *w = QApplication::focusWidget();
                if (!w)
                    return;
                teclear(w, QString(c));
                esperar(20);
                v.listas << lineasDeLaCaja();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
        });
        v.codigoCelda = celda(1, ColArticulo::Codigo);
        v.descripcionCelda = celda(1, ColArticulo::Descripcion);
        v.cajaCerrada = !l.BusquedaCodigo2->isVisible();
        operador.ejecuta(
            [&] { EXPECT_TRUE(l.area.IngresaCeldaArticulo(1, ColArticulo::Cantidad, QStringLiteral("3"))); });

        if (!l.FrmCB->isVisible())
            QTest::mouseClick(l.ChkCodigoBarra, Qt::LeftButton);
        v.barraVisible = l.FrmCB->isVisible();
        auto *codigo = l.FrmCB->findChild<QLineEdit *>(QStringLiteral("TxtAux1"));
        auto *rotulo = l.FrmCB->findChild<QLabel *>(QStringLiteral("LblDescAux"));
        if (!codigo || !rotulo) {
            ADD_FAILURE() << "la barra de entrada rápida no tiene su código o su rótulo";
            return v;
        }
        QTest::mouseClick(codigo, Qt::LeftButton);
        operador.ejecuta([&] {
            teclear(codigo, QStringLiteral("1007"));
            QTest::keyClick(codigo, Qt::Key_Return);
            esperar(20);
        });
        v.codigoBarra = celda(2, ColArticulo::Codigo);
        v.descripcionBarra = celda(2, ColArticulo::Descripcion);
        v.rotuloBarra = rotulo->text().trimmed();
        grabar(pagarEnEfectivo);
        return v;
    }
};

TEST_F(RecorridoSegundaFactura, ElCodigoYLaBarraRapidaDeLaSegundaFacturaSeComportanComoEnLaPrimera)
{
    f = &abrirVentas();
    const Vista primera = factura();
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    // The first invoice as the operator sees it: every key lists the articles holding the text
    // typed, the code typed is the line's, the bar's code is its line's and its label the
    // article's description.
    ASSERT_EQ(primera.listas.size(), 4);
    for (const QStringList &lista : primera.listas)
        EXPECT_FALSE(lista.isEmpty());
    EXPECT_TRUE(primera.listas.last().join(u'|').contains(QStringLiteral("1003")))
        << primera.listas.last().join(u'|').toStdString();
    EXPECT_EQ(primera.codigoCelda, QStringLiteral("1003"));
    EXPECT_FALSE(primera.descripcionCelda.isEmpty());
    EXPECT_TRUE(primera.cajaCerrada);
    EXPECT_TRUE(primera.barraVisible);
    EXPECT_EQ(primera.codigoBarra, QStringLiteral("1007"));
    EXPECT_FALSE(primera.descripcionBarra.isEmpty());
    EXPECT_EQ(primera.rotuloBarra, primera.descripcionBarra);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng(), 1);

    const Vista segunda = factura();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'")).CLng(), 2);
    for (qsizetype i = 0; i < std::min(primera.listas.size(), segunda.listas.size()); ++i)
        EXPECT_EQ(segunda.listas[i], primera.listas[i]) << "tecla " << i + 1;
    EXPECT_TRUE(segunda == primera);
}

} // namespace
