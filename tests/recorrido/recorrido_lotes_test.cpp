// The lots of a sales line in the program, on the demo company of the engine of the run, with two of
// its articles kept by lot: the quantity cell asks the document services for the lots. Shown ("Lote"
// ticked), the lot window lists the stock of the line's warehouse with its proposal, and F2 takes it
// into the line's lists; accepted by itself, a quantity the stock cannot cover is told and refused.
// An incoming lot line of a credit note asks for its import dispatch data, and a line of an article
// that asks for its package count opens the equivalence prompt.
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/stock/formularios_lotes.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/lineas/celda_cantidad.h"
#include "stock/frmdespacho.h"
#include "stock/frmpideequivalencia.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoLotes : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET UsaLote = 1 WHERE LTRIM(RTRIM(IDARTICULO)) IN "
                                  "('1003', '1007')"));
        // Their stock is by lot: 10 units of lot L1 of article 1003 in the demo's warehouse, none of 1007.
        cn.Execute(
            QStringLiteral("DELETE FROM V_MV_STOCK WHERE LTRIM(RTRIM(IDARTICULO)) IN ('1003', '1007')"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, "
                           "CANTIDAD) SELECT 'AJP', '000100000001A', IDARTICULO, '   1', 'L1', 10 "
                           "FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) = '1003'"));
    }
    QString celda(int fila, int col) const
    {
        return Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(fila, col);
    }
};

TEST_F(RecorridoLotes, ElFormularioDeLotesProponeYLaSalidaSinStockSeRechaza)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);

    Vadoza::lineas(*f).ChkLote->setChecked(true);
    QString titulo;
    operador.espera(
        QStringLiteral("formulario de lotes"), ventanaDe("FrmCargaLotesySeries"), [&titulo](QWidget *w) {
            titulo = w->windowTitle();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F2);
        });
    lineaArticulo(1, "1003", 2);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Números de Lote (Deposito: "))) << titulo.toStdString();
    EXPECT_EQ(celda(1, ColArticulo::Cantidad), QStringLiteral("2"));
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QStringLiteral("|L1\u00FF|\u00FF|"));
    EXPECT_EQ(celda(1, ColArticulo::NroSerie), QStringLiteral("|2|0|"));

    // Unticked, the form accepts by itself: article 1007 has no lot in stock, which it tells, and the
    // quantity does not stand.
    Vadoza::lineas(*f).ChkLote->setChecked(false);
    operador.ejecuta([&] {
        EXPECT_TRUE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(2, ColArticulo::Codigo, QStringLiteral("1007")));
    });
    operador.espera(QStringLiteral("stock corto"), mensajeCon(QStringLiteral("El Stock es Menor")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] {
        EXPECT_FALSE(
            Vadoza::lineas(*f).area.IngresaCeldaArticulo(2, ColArticulo::Cantidad, QStringLiteral("3")));
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_NE(celda(2, ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(celda(2, ColArticulo::NroLote), QString());
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// A lot form of the test in place of the program's: it takes 2 units of lot L1 when shown.
class FormularioQueElige : public FrmCargaLotesySeries {
public:
    explicit FormularioQueElige(QStringList &visto) : m_visto(visto) {}
    void CargaDatos() override {}
    bool CmdAceptar_Click() override { return true; }
    void MostrarModal() override
    {
        m_visto << Articulo().trimmed() << Deposito() << QString::number(Cantidad()) << lblArticulo();
        setLotes(QStringLiteral("|L1\u00FF|"));
        setSeries(QStringLiteral("|2|"));
    }
    void Unload() override {}

private:
    QStringList &m_visto;
};

// The quantity cell hands the line to the exit request, and the lists the form settles reach the line.
TEST_F(RecorridoLotes, LasListasDelFormularioLleganAlRenglon)
{
    f = &abrirVentas();
    QStringList visto;
    FormulariosLotes::fijarFabricaCargaLotes([&] { return std::make_unique<FormularioQueElige>(visto); });
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    Vadoza::lineas(*f).ChkLote->setChecked(true);
    lineaArticulo(1, "1003", 2);
    // One quantity entered, one request: the focus the grid takes back after the cell was validated is
    // no second leaving of the editor.
    ASSERT_EQ(visto.size(), 4);
    EXPECT_EQ(visto[0], QStringLiteral("1003"));
    EXPECT_EQ(visto[1], ToziJix2::CodigoFormateado(celda(1, ColArticulo::Deposito), 4));
    EXPECT_EQ(visto[2], QStringLiteral("2"));
    EXPECT_TRUE(visto[3].startsWith(celda(1, ColArticulo::Codigo) + QStringLiteral(" - ")))
        << visto[3].toStdString();
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QStringLiteral("|L1\u00FF|"));
    EXPECT_EQ(celda(1, ColArticulo::NroSerie), QStringLiteral("|2|"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

// An incoming lot line of a credit note without dispatch data: the quantity cell opens the dispatch
// prompt, and what the operator accepts comes back to the cell and the line's lot.
class RecorridoDespacho : public RecorridoLotes {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoLotes::llenarBase(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_Origen (IdOrigen, DESCRIPCION) VALUES ('  CN', 'CHINA')"));
    }
    // The credit note of the consumer-final customer, the lot form ticked.
    void notaConLote()
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Nota de Crédito"));
        elegirCliente(ClienteConsumidorFinal);
        Vadoza::lineas(*f).ChkLote->setChecked(true);
    }
};

TEST_F(RecorridoDespacho, LosDatosAceptadosVuelvenALaCeldaDeCantidad)
{
    notaConLote();
    QString descripcion;
    operador.espera(QStringLiteral("despacho"), ventanaDe("FrmDespacho"), [&](QWidget *w) {
        auto *d = static_cast<FrmDespacho *>(w);
        QLineEdit *numero = d->campo(QStringLiteral("Despacho"));
        numero->setFocus();
        teclear(numero, QStringLiteral("D-100"));
        QLineEdit *origen = d->campo(QStringLiteral("Origen"));
        origen->setFocus();
        teclear(origen, QStringLiteral("CN"));
        QTest::keyClick(origen, Qt::Key_Return);
        descripcion = d->LblDesc->text();
        QLineEdit *aduana = d->campo(QStringLiteral("Aduana"));
        teclear(aduana, QStringLiteral("EZEIZA"));
        QTest::keyClick(aduana, Qt::Key_F2);
    });
    lineaArticulo(1, "1003", 2);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(descripcion, QStringLiteral("CHINA"));
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QStringLiteral("D-100"));
    EXPECT_EQ(Vadoza::lineas(*f).celdaCantidad->mLoteOrigen, QStringLiteral("CN"));
    EXPECT_EQ(Vadoza::lineas(*f).celdaCantidad->mLoteAduana, QStringLiteral("EZEIZA"));
}

TEST_F(RecorridoDespacho, CancelarDejaLosTresVacios)
{
    notaConLote();
    Vadoza::lineas(*f).celdaCantidad->mLoteOrigen = QStringLiteral("AR");
    Vadoza::lineas(*f).celdaCantidad->mLoteAduana = QStringLiteral("EZEIZA");
    operador.espera(QStringLiteral("despacho"), ventanaDe("FrmDespacho"), [](QWidget *w) {
        auto *d = static_cast<FrmDespacho *>(w);
        EXPECT_EQ(d->campo(QStringLiteral("Origen"))->text(), QStringLiteral("AR"));
        d->CmdCancelar->click();
    });
    lineaArticulo(1, "1003", 2);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(celda(1, ColArticulo::NroLote), QString());
    EXPECT_EQ(Vadoza::lineas(*f).celdaCantidad->mLoteDespacho, QString());
    EXPECT_EQ(Vadoza::lineas(*f).celdaCantidad->mLoteOrigen, QString());
    EXPECT_EQ(Vadoza::lineas(*f).celdaCantidad->mLoteAduana, QString());
}

} // namespace

namespace {

// A line of an article that asks for its package count, in a unit other than the package unit: the
// equivalence prompt opens with the package unit and the quantity proposed, and the count accepted
// reaches the line's "Bl/Pq".
class RecorridoEquivalencia : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(
            QStringLiteral("UPDATE V_MA_ARTICULOS SET PIDEEQUIVALENCIA = 1 WHERE LTRIM(RTRIM(IDARTICULO)) = "
                           "'1007'"));
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  BL', 'BULTO')"));
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) VALUES "
                           "('DATOS', 'UNIDADDEMEDIDA_BL', 'BL', 0)"));
    }
};

TEST_F(RecorridoEquivalencia, LaCuentaAceptadaLlegaAlRenglon)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    QString unidad, propuesta;
    operador.espera(QStringLiteral("equivalencia"), ventanaDe("FrmPideEquivalencia"), [&](QWidget *w) {
        auto *d = static_cast<FrmPideEquivalencia *>(w);
        unidad = d->txtUD->text();
        propuesta = d->txtEquiv->text();
        d->txtEquiv->setFocus();
        d->txtEquiv->selectAll();
        teclear(d->txtEquiv, QStringLiteral("2"));
        QTest::keyClick(d->txtEquiv, Qt::Key_Return);
    });
    lineaArticulo(1, "1007", 3);
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(unidad, QStringLiteral("BL"));
    EXPECT_EQ(propuesta, QStringLiteral("3"));
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Bultos), QStringLiteral("2"));
}

} // namespace
