// The article picker's validation on both engines: the price list, class and condition boxes with
// their labels and surcharge, the draft name, the codes typed into the selection grid with the row
// they fill, and the grid's totals and the record and restore of its selection.
#include "articles/picker/consulta_articulos.h"

#include "document/grilla/columnas_grilla.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>

namespace {

class ValidacionConsulta : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        decimalesAntesValidacion = ModGlobal::gCantidadDecimales;
        loteAntesValidacion = ModGlobal::gLoteAutomaticoIngreso;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::gLoteAutomaticoIngreso = false;
        stockAntes = Stock::fijarControlStock(
            [this](const QString &dep, const QString &art, const QString &ud, double &stock) {
                pedidosStock << dep + u'|' + art.trimmed() + u'|' + ud;
                stock = 12.5;
            });
        c.MSFlexGrid2.setCols(120);
        c.MSFlexGrid2.setRows(2);
        c.MSFlexGrid2.setRow(1);
        ejecutar("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, NOMBRE) VALUES ('2', 'LISTA DOS')");
        ejecutar("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, PorcRecargo) VALUES ('   1', ' "
                 "CONTADO ', 10)");
        ejecutar("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, PorcRecargo) VALUES ('   2', 'CTA "
                 "CTE', NULL)");
        ejecutar("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   3', 'ACME')");
        ModGlobal::GrabaDfg(QStringLiteral("NOM_PCLASE3"), ::Valor(QStringLiteral("MAYORISTA")), QString(),
                            false, QStringLiteral("DATOS"), true, false);
        ModGlobal::GrabaDfg(QStringLiteral("DepositoDefault"), ::Valor(QStringLiteral("7")), QString(), false,
                            QStringLiteral("DATOS"), true, false);
        articulo("A1", false, false);
        articulo("L'1 %", false, true);
        articulo("BAJA", true, false);
    }
    void TearDown() override
    {
        Stock::fijarControlStock(std::move(stockAntes));
        ModGlobal::gCantidadDecimales = decimalesAntesValidacion;
        ModGlobal::gLoteAutomaticoIngreso = loteAntesValidacion;
        ConEsquema::TearDown();
    }
    void ejecutar(const char *texto, const QList<::Valor> &valores = {})
    {
        db->gCnn().Execute(QString::fromUtf8(texto), valores);
    }
    void articulo(const char *codigo, bool suspendido, bool usaLote)
    {
        ejecutar(
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, idTipo, SUSPENDIDO, "
            "IdUnidad, "
            "UD_STOCK, UsaLote, UsaSerie, Exento, COSTO, Impuestos, CodigoArtProveedor, PuntoPedido, "
            "PuntoMaximo) "
            "VALUES (?, ?, ' CAJA ', '   3', ?, 'UN', NULL, ?, 1, 0, 7.5, 2, 'PROV-9', 4, 20)",
            {::Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo)),
             ::Valor(QStringLiteral(" ART ") + QLatin1String(codigo)), ::Valor(suspendido),
             ::Valor(usaLote)});
    }
    QString validar(const char *campo, const char *texto, const char *tag = "")
    {
        QString t = QString::fromUtf8(texto);
        return c.CampoValida(QString::fromLatin1(campo), QString::fromLatin1(tag), t);
    }
    QString celda(int col) const { return c.MSFlexGrid2.TextMatrix(1, col); }

    ConsultaArticulos c;
    QStringList pedidosStock;
    Stock::ConsultaStock stockAntes;
    QString decimalesAntesValidacion;
    bool loteAntesValidacion = false;
};

TEST_F(ValidacionConsulta, CajasDePrecios)
{
    const struct {
        const char *campo, *texto, *tag, *mensaje;
        const char *etiqueta; // the label of the box after it
        double recargo;
    } casos[] = {
        {"LISTA", "", "V_MA_PRECIOSCAB", "", "", 0},
        {"lista", " 2 ", "V_MA_PRECIOSCAB", "", "LISTA DOS", 0},
        {"LISTA", "9", "V_MA_PRECIOSCAB", "Codigo de Lista inexistente!!!", "", 0},
        {"LISTA", "2' OR '1'='1", "V_MA_PRECIOSCAB", "Codigo de Lista inexistente!!!", "", 0},
        {"CLASE", "", "", "", " ", 0},
        {"CLASE", "0", "", "", " ", 0},
        {"CLASE", "3", "", "", "MAYORISTA", 0},
        {"CLASE", "9", "", "Codigo de Lista inexistente!!!", " ", 0},
        {"CLASE", "-1", "", "Codigo de Lista inexistente!!!", " ", 0},
        {"CVENTA", "1", "V_TA_Cpra_Vta", "", "CONTADO (Recargo: 10)", 10},
        {"CVENTA", "2", "V_TA_Cpra_Vta", "", "CTA CTE (Recargo: )", 0},
        {"CVENTA", "", "V_TA_Cpra_Vta", "", "", 0},
        {"CVENTA", "5", "V_TA_Cpra_Vta", "Codigo de Lista inexistente!!!", "", 0},
    };
    DialogosDePrueba dialogos;
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.campo) + " " + k.texto);
        c.PorcRecargo = Moneda(99);
        EXPECT_EQ(validar(k.campo, k.texto, k.tag), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(c.CampoConError, *k.mensaje != 0);
        const QString campo = QString::fromLatin1(k.campo).toUpper();
        const QString &etiqueta = campo == u"LISTA"   ? c.LblDescLPrecios
                                  : campo == u"CLASE" ? c.LblDescClasePrecio
                                                      : c.LblDescCondicionVenta;
        EXPECT_EQ(etiqueta, QString::fromUtf8(k.etiqueta));
        if (campo == u"CVENTA") {
            EXPECT_EQ(c.PorcRecargo, Moneda::desdeDouble(k.recargo));
        }
    }
    // The draft name without saved drafts, and a field without a rule: accepted, nothing done.
    EXPECT_EQ(validar("NOMBRE", "NUEVO"), QString());
    EXPECT_EQ(validar("CANTIDAD", "abc"), QString());
    EXPECT_FALSE(c.CampoConError);
}

TEST_F(ValidacionConsulta, CodigoTecleadoEnElBorrador)
{
    DialogosDePrueba dialogos;
    // A new row: the article's data, quantity "1", the default warehouse, the stock asked.
    QString t = QStringLiteral(" a1 ");
    EXPECT_EQ(c.CampoValida(QStringLiteral("IdArticulo"), QString(), t), QString());
    EXPECT_EQ(t, QStringLiteral("A1"));
    EXPECT_EQ(celda(ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(celda(ColArticulo::Descripcion), QStringLiteral("ART A1"));
    EXPECT_EQ(celda(ColArticulo::Presentacion), QStringLiteral("CAJA"));
    EXPECT_EQ(celda(ColArticulo::DescTipoArticulo), QStringLiteral("ACME"));
    EXPECT_EQ(celda(ColArticulo::Unidad), QStringLiteral("UN"));
    EXPECT_EQ(celda(ColArticulo::UnidadBase), QStringLiteral("UN"));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(ColArticulo::Costo)), Moneda::desdeDouble(7.5));
    EXPECT_EQ(celda(ColArticulo::Impuestos).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(celda(ColArticulo::PideSerie), QStringLiteral("-1"));
    EXPECT_EQ(celda(ColArticulo::PideLote), QStringLiteral("0"));
    EXPECT_EQ(celda(ColArticulo::Exento), QStringLiteral("0"));
    EXPECT_EQ(celda(ColArticulo::Perecedero), QStringLiteral("0"));
    EXPECT_EQ(celda(ColArticulo::CodigoArtProveedor), QStringLiteral("PROV-9"));
    EXPECT_EQ(celda(ColArticulo::Cantidad), QStringLiteral("1"));
    EXPECT_EQ(celda(ColArticulo::CantidadConsulta), QStringLiteral("1"));
    EXPECT_EQ(celda(ColArticulo::Deposito), QStringLiteral("   7"));
    EXPECT_EQ(celda(76), QStringLiteral("   7"));
    EXPECT_EQ(celda(74), QStringLiteral("4"));
    EXPECT_EQ(celda(75), QStringLiteral("20"));
    EXPECT_EQ(celda(ColArticulo::StockDisponible), QStringLiteral("12,50"));
    EXPECT_EQ(pedidosStock, QStringList{QStringLiteral("   7|A1|UN")});
    // Typed again in a row with quantity and warehouse: both stay.
    c.MSFlexGrid2.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));
    c.MSFlexGrid2.setTextMatrix(1, ColArticulo::Deposito, QStringLiteral("   2"));
    EXPECT_EQ(validar("IDARTICULO", "A1"), QString());
    EXPECT_EQ(celda(ColArticulo::Cantidad), QStringLiteral("3"));
    EXPECT_EQ(celda(ColArticulo::Deposito), QStringLiteral("   2"));
    // Automatic lots: the lot flag whatever the article says; a code with an apostrophe and "%".
    ModGlobal::gLoteAutomaticoIngreso = true;
    EXPECT_EQ(validar("IDARTICULO", "A1"), QString());
    EXPECT_EQ(celda(ColArticulo::PideLote), QStringLiteral("-1"));
    EXPECT_EQ(validar("IDARTICULO", "L'1 %"), QString());
    EXPECT_EQ(celda(ColArticulo::Codigo), QStringLiteral("L'1 %"));
    // A suspended article is refused and keeps its code in the row.
    EXPECT_EQ(validar("IDARTICULO", "BAJA"), QStringLiteral("El Artículo fue dado de baja!!!"));
    EXPECT_TRUE(c.CampoConError);
    EXPECT_EQ(celda(ColArticulo::Codigo), QStringLiteral("BAJA"));
    // A code no article has blanks the row from column 1 and is refused; so is "%" alone.
    for (const char *codigo : {"NOHAY", "%", "A1' OR '1'='1"}) {
        c.MSFlexGrid2.setTextMatrix(1, ColArticulo::Descripcion, QStringLiteral("X"));
        EXPECT_EQ(validar("IDARTICULO", codigo), QStringLiteral("El Código Informado no es Correcto"))
            << codigo;
        EXPECT_TRUE(celda(ColArticulo::Descripcion).isEmpty());
    }
    // An empty code blanks the row and is accepted.
    EXPECT_EQ(validar("IDARTICULO", "A1"), QString());
    EXPECT_EQ(validar("IDARTICULO", "  "), QString());
    EXPECT_FALSE(c.CampoConError);
    EXPECT_TRUE(celda(ColArticulo::Descripcion).isEmpty());
    EXPECT_TRUE(celda(ColArticulo::Cantidad).isEmpty());
    // An unexpected error goes to the error handler under the routine's name and refuses the code.
    Stock::fijarControlStock([](const QString &, const QString &, const QString &, double &) {
        throw ErrorVB(5, QStringLiteral("falla de prueba"), QStringLiteral("Stock"));
    });
    dialogos->responder(vbAbort);
    EXPECT_EQ(validar("IDARTICULO", "A1"), QString());
    EXPECT_TRUE(c.CampoConError);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("falla de prueba")));
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("CampoValida")));
}

TEST_F(ValidacionConsulta, TotalesYSeleccionGuardada)
{
    GrillaFlex &g = c.MSFlexGrid2;
    g.setRows(5);
    const char *cantidades[] = {"5", "0", "-2", "abc"};
    const char *totales[] = {"10", "", "2,5", "1"};
    for (int k = 1; k <= 4; ++k) {
        g.setTextMatrix(k, ColArticulo::Codigo, k == 2 ? QString() : QStringLiteral("A1"));
        g.setTextMatrix(k, ColArticulo::Cantidad, QString::fromLatin1(cantidades[k - 1]));
        g.setTextMatrix(k, ColArticulo::Total, QString::fromLatin1(totales[k - 1]));
    }
    Moneda items, cantidad;
    c.ObtieneTotales(items, cantidad);
    EXPECT_EQ(items, Moneda(2));
    EXPECT_EQ(cantidad, Moneda(3));
    EXPECT_EQ(c.ObtieneImporte(), Moneda::desdeDouble(13.5));
    // The record leaves out the rows without a code and the last row.
    c.ObtieneArt(true);
    EXPECT_EQ(c.listaArticulos(), (QStringList{QStringLiteral("A1"), QStringLiteral("A1")}));
    g.setRows(2);
    for (int col = 0; col < g.Cols(); ++col)
        g.setTextMatrix(1, col, QString());
    c.ObtieneArt(false, QStringLiteral("UN"));
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("5"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Cantidad), QStringLiteral("-2"));
    // Restored once: nothing recorded is inserted again.
    c.ObtieneArt(false);
    EXPECT_EQ(g.Rows(), 4);
}

} // namespace

namespace {

TEST_F(ValidacionConsulta, EditorDelBorrador)
{
    DialogosDePrueba dialogos;
    GrillaFlex &g = c.MSFlexGrid2;
    // No editor on the read-only columns, nor on the quantity of a row without code.
    for (int col : {1, 14, 17, 18, 43, 8}) {
        g.setCol(col);
        EXPECT_FALSE(c.MsflexGridEdt('5')) << col;
    }
    // The code typed: Enter validates it and goes to the quantity.
    g.setCol(0);
    ASSERT_TRUE(c.MsflexGridEdt('a'));
    EXPECT_EQ(c.txtEdit2.text(), QStringLiteral("a"));
    c.txtEdit2.setText(QStringLiteral("a1"));
    EXPECT_EQ(c.txtEdit2_KeyDown(13), QString());
    EXPECT_EQ(celda(ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(g.Col(), ColArticulo::Cantidad);
    EXPECT_FALSE(c.txtEdit2.isVisible());
    // The digit 5 replaces the quantity; "," and "." give one decimal separator.
    ASSERT_TRUE(c.MsflexGridEdt('5'));
    EXPECT_EQ(c.txtEdit2.text(), QStringLiteral("5"));
    EXPECT_EQ(c.txtEdit2_KeyPress('.'), int(u','));
    c.txtEdit2.setText(QStringLiteral("5,"));
    EXPECT_EQ(c.txtEdit2_KeyPress(','), 0);
    EXPECT_EQ(c.txtEdit2_KeyPress('7'), int(u'7'));
    // Escape keeps the cell's value.
    EXPECT_EQ(c.txtEdit2_KeyDown(27), QString());
    EXPECT_EQ(celda(ColArticulo::Cantidad), QStringLiteral("1"));
    // Up on row 1 moves nothing; Enter on the last row's quantity adds a row and goes to its code.
    ASSERT_TRUE(c.MsflexGridEdt('4'));
    EXPECT_EQ(c.txtEdit2_KeyDown(38), QString());
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(celda(ColArticulo::Cantidad), QStringLiteral("4"));
    ASSERT_TRUE(c.MsflexGridEdt(13));
    EXPECT_EQ(c.txtEdit2_KeyDown(13), QString());
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
    // Down on the last row moves nothing; in the code column "," passes.
    ASSERT_TRUE(c.MsflexGridEdt('x'));
    EXPECT_EQ(c.txtEdit2_KeyPress(','), int(u','));
    c.txtEdit2.setText(QString());
    EXPECT_EQ(c.txtEdit2_KeyDown(40), QString());
    EXPECT_EQ(g.Row(), 2);
    // A refused code keeps the editor open on it; left with the mouse, a code is validated too.
    ASSERT_TRUE(c.MsflexGridEdt('N'));
    c.txtEdit2.setText(QStringLiteral("NOHAY"));
    EXPECT_EQ(c.txtEdit2_KeyDown(13), QStringLiteral("El Código Informado no es Correcto"));
    EXPECT_TRUE(c.txtEdit2.isVisible());
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(c.ConfirmaEditor(), QStringLiteral("El Código Informado no es Correcto"));
    EXPECT_FALSE(c.txtEdit2.isVisible());
    EXPECT_TRUE(g.TextMatrix(2, ColArticulo::Codigo).isEmpty());
    ASSERT_TRUE(c.MsflexGridEdt('B'));
    c.txtEdit2.setText(QStringLiteral("BAJA"));
    EXPECT_EQ(c.ConfirmaEditor(), QStringLiteral("El Artículo fue dado de baja!!!"));
    EXPECT_TRUE(g.TextMatrix(2, ColArticulo::Codigo).isEmpty());
    ASSERT_TRUE(c.MsflexGridEdt('a'));
    c.txtEdit2.setText(QStringLiteral("a1"));
    EXPECT_EQ(c.ConfirmaEditor(), QString());
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Codigo), QStringLiteral("A1"));
    EXPECT_EQ(g.TextMatrix(2, ColArticulo::Descripcion), QStringLiteral("ART A1"));
}

} // namespace
