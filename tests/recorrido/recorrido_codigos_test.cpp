// Article codes typed into the code cell of the sales form on the demo company: a scale label gives
// the article, its amount and its quantity; a quantity before "*" and a lot before "A" reach the
// line; a bar code of a unit names its article.
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoCodigos : public VentasEnDemo {
protected:
    // Labels of the layout "CCCCTTTTT" (the article code in four digits, the amount in five, two
    // decimals), lots assigned at the entry of production orders (the lot prefix is taken), and a further bar
    // code of article 1005.
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        for (const auto &[clave, valor] : {std::pair{"TIPOEAN", "CCCCTTTTT"}, std::pair{"DECIMALESEAN", "2"},
                                           std::pair{"AsignacionAutomaticaDeLoteINGOP", "SI"}})
            cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                      "VALUES ('DATOS', ?, ?, 0)"),
                       {Valor(QString::fromLatin1(clave)), Valor(QString::fromLatin1(valor))});
        cn.Execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET CODIGOBARRA1 = '7790000010054' WHERE "
                                  "LTRIM(RTRIM(IDARTICULO)) = '1005'"));
    }

    // The code typed into the code cell of the row and Enter; then Enter on the quantity proposed
    // (it opens the cell) and Enter again (it takes it).
    void teclearCodigo(int fila, const QString &codigo)
    {
        Vadoza::lineas(*f).area.MSFlexGrid2.setRow(fila);
        Vadoza::lineas(*f).area.MSFlexGrid2.setCol(ColArticulo::Codigo);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
        QApplication::processEvents();
        for (const QString &texto : {codigo, QString(), QString()})
            operador.ejecuta([&] {
                QWidget *w = QApplication::focusWidget();
                ASSERT_NE(w, nullptr);
                if (!texto.isEmpty())
                    teclear(w, texto);
                QTest::keyClick(w, Qt::Key_Return);
                esperar(20);
            });
    }
    QString celda(int fila, int col) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, col).trimmed();
    }
};

TEST_F(RecorridoCodigos, EtiquetaPrefijosYCodigoDeBarrasEnLaCeldaDelCodigo)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);

    // The label: article 1003 for 12,50.
    teclearCodigo(1, QStringLiteral("2001003012509"));
    EXPECT_EQ(celda(1, ColArticulo::Codigo), u"1003");
    EXPECT_FALSE(celda(1, ColArticulo::Descripcion).isEmpty());
    // The label's amount is the line's total: the quantity is what that amount buys at the price.
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, ColArticulo::Total)), Moneda::desdeDouble(12.5));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(1, ColArticulo::Cantidad)), Moneda::desdeDouble(0.01));

    // Three units of 1005, by the quantity before "*".
    teclearCodigo(2, QStringLiteral("3*1005"));
    EXPECT_EQ(celda(2, ColArticulo::Codigo), u"1005");
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(2, ColArticulo::Cantidad)), Moneda(3));

    // Lot 12 of 1007.
    teclearCodigo(3, QStringLiteral("12A1007"));
    EXPECT_EQ(celda(3, ColArticulo::Codigo), u"1007");
    EXPECT_TRUE(celda(3, ColArticulo::NroLote).startsWith(QStringLiteral("|12")))
        << celda(3, ColArticulo::NroLote).toStdString();

    // A further bar code of 1005.
    teclearCodigo(4, QStringLiteral("7790000010054"));
    EXPECT_EQ(celda(4, ColArticulo::Codigo), u"1005");
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
}

} // namespace
