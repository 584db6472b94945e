// The orders toolbar on the engine of this run: the order-form dialog and its answers, the header
// taken from the first row, the rows left out, the quantity in the line's unit, the rows the lines
// go into, several order forms in one load, the replenishment grid's title row, the error trap and
// hostile selections and family prefixes.
#include "document/cargador_prueba.h"
#include "document/grilla/area_lineas.h"
#include "document/pendientes/tbpedidos.h"
#include "document/stock/stock.h"

#include <gtest/gtest.h>
#include <map>
#include <QAbstractItemModelTester>

namespace {

using prueba::Campos;

// The sales form's field validation as these tests script it: the articles of `unidades` are
// accepted (the line taking its unit in column 5 and the article's base unit in column 44), the
// rest refused; a quantity stands as typed.
struct ValidacionPedidos : AnfitrionAreaLineas {
    void CampoValida(EditorCelda &editor) override
    {
        GrillaFlex &g = area->MSFlexGrid2;
        if (editor.DataField() == u"IdArticulo") {
            const auto u = unidades.find(editor.text());
            if (u == unidades.end()) {
                area->mHayError = true;
                return;
            }
            g.setTextMatrix(g.Row(), ColArticulo::Codigo, editor.text());
            g.setTextMatrix(g.Row(), ColArticulo::Unidad, u->second.first);
            g.setTextMatrix(g.Row(), ColArticulo::UnidadBase, u->second.second);
            g.setTextMatrix(g.Row(), ColArticulo::PrecioUnitario, QStringLiteral("10"));
        } else if (editor.DataField() == u"Cantidad") {
            g.setTextMatrix(g.Row(), ColArticulo::Cantidad, editor.text());
            cantidadConMarca << area->mCargaAutomatica;
        }
    }
    void RefrescaTotal() override {}
    QString FNTC() override { return QStringLiteral("NP"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override { return QStringLiteral("X"); }
    bool CodigoBarra() override { return false; }

    AreaLineas *area = nullptr;
    std::map<QString, std::pair<QString, QString>> unidades; // code: line unit, base unit
    QList<bool> cantidadConMarca;
};

// The sales form as the toolbar reaches it.
struct FormaPedidos : AnfitrionTBPedidos {
    AreaLineas &Lineas() override { return *area; }
    void FijaCampo(const QString &d, const QString &t) override { campos[d] = t; }
    QString gIdFamilia() override { return familia; }
    void MuestraArticulos() override { ++pestana; }
    void InsertaArticulosReposicion() override
    {
        ++insercion;
        cancelaAlInsertar = pedidos->mCancelaCarga;
        filasAlInsertar = pedidos->MSFlexGrid5.Rows();
    }

    AreaLineas *area = nullptr;
    TBPedidos *pedidos = nullptr;
    std::map<QString, QString> campos;
    QString familia;
    int pestana = 0, insercion = 0, filasAlInsertar = -1;
    bool cancelaAlInsertar = true;
};

class TomaDePedidos : public prueba::ConCargador {
protected:
    void SetUp() override
    {
        ConCargador::SetUp();
        area = std::make_unique<AreaLineas>(validacion, cmn);
        validacion.area = area.get();
        cmn.InicializaGrids(&area->MSFlexGrid1, &area->MSFlexGrid2, &area->MSFlexGrid3, &area->txtEdit,
                            &area->txtEdit2, &area->txtEdit3, medidorFijo(100), QStringLiteral("NP"));
        forma.area = area.get();
        pedidos = std::make_unique<TBPedidos>(forma);
        forma.pedidos = pedidos.get();
        tester = std::make_unique<QAbstractItemModelTester>(
            &pedidos->MSFlexGrid5, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const char *a : {"A", "B", "C"})
            validacion.unidades[QLatin1String(a)] = {QStringLiteral("  UN"), QStringLiteral("  UN")};
        for (const char *a : {"A", "B", "C", "R"})
            insertar(QStringLiteral("V_MA_ARTICULOS"), {{"IDARTICULO", articulo(a)}, {"DESCRIPCION", "Art"}});
        fijarMostrarFrmFiltrosCarga(nullptr);
    }
    void TearDown() override
    {
        fijarMostrarFrmFiltrosCarga(nullptr);
        tester.reset();
        pedidos.reset();
        area.reset();
        ConCargador::TearDown();
    }
    // A row of an order form.
    void renglon(int form, int renglon, const char *art, const Valor &cantidad, const char *deposito = "   1",
                 const char *lista = "   2")
    {
        insertar(QStringLiteral("V_MV_FORMPEDIDOS"), {{"IdFormPedido", form},
                                                      {"Renglon", renglon},
                                                      {"DepositoLocal", deposito},
                                                      {"idLista", lista},
                                                      {"IdArticulo", articulo(art)},
                                                      {"Cantidad", cantidad}});
    }
    GrillaFlex &g2() { return area->MSFlexGrid2; }
    // Codes and quantities of the articles grid, row by row ("" for an empty row).
    QStringList lineas()
    {
        QStringList r;
        for (int f = 1; f < g2().Rows(); ++f) {
            const QString codigo = g2().TextMatrix(f, ColArticulo::Codigo).trimmed();
            r << (codigo.isEmpty() ? QString() : codigo + u'=' + g2().TextMatrix(f, ColArticulo::Cantidad));
        }
        return r;
    }

    ValidacionPedidos validacion;
    FormaPedidos forma;
    std::unique_ptr<AreaLineas> area;
    std::unique_ptr<TBPedidos> pedidos;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The dialog is asked for order forms in its special filter; its answer loads them or nothing.
TEST_F(TomaDePedidos, DialogoDeFormulariosYSuRespuesta)
{
    renglon(7, 1, "A", 3);
    struct Caso {
        const char *nombre;
        bool cancelar;
        const char *where;
        QStringList lineas;
    } casos[] = {
        {"cancelado", true, " where IdFormPedido in (7) ", {QString()}},
        {"sin seleccion", false, "  ", {QString()}},
        {"el formulario 7", false, " where IdFormPedido in (7) ", {QStringLiteral("A=3,00"), QString()}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoFiltrosCarga visto;
        fijarMostrarFrmFiltrosCarga([&](PedidoFiltrosCarga &p) {
            visto = p;
            p.Cancelar = c.cancelar;
            p.Where = QLatin1String(c.where);
        });
        g2().setRows(2);
        g2().setTextMatrix(1, ColArticulo::Codigo, QString());
        forma.campos.clear();
        pedidos->TBPedidos_ButtonClick(QStringLiteral("tomapedido"));
        EXPECT_TRUE(visto.FiltroEspecial);
        EXPECT_EQ(visto.lblEspecial, u"IdForm Toma de Pedidos");
        EXPECT_EQ(visto.TagEspecial, u"V_MV_FORMPEDIDOS");
        EXPECT_EQ(visto.EspecialName, u"IdFormPedido");
        EXPECT_EQ(lineas(), c.lineas);
        EXPECT_EQ(forma.campos.empty(), c.lineas.value(0).isEmpty());
    }
    EXPECT_EQ(forma.pestana, 3);

    // Without the dialog in the program the operator is told, and nothing loads.
    fijarMostrarFrmFiltrosCarga(nullptr);
    dialogos().responder(vbOK);
    forma.campos.clear();
    pedidos->TBPedidos_ButtonClick(QStringLiteral("TomaPedido"));
    EXPECT_TRUE(dialogos().ultimo().texto.startsWith(u"Opcion no Implementada!"));
    EXPECT_TRUE(forma.campos.empty());
}

// The warehouse and list come from the first row read, trimmed, though its line is left out; rows
// without a quantity above 0 and articles of local suppliers give no line.
TEST_F(TomaDePedidos, EncabezadoYRenglonesExcluidos)
{
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "LOCAL"}, {"ProveedorLocal", 1}});
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "LEJANO"}, {"ProveedorLocal", 0}});
    insertar(QStringLiteral("MA_CUENTASADIC"), {{"CODIGO", "SINMARCA"}, {"ProveedorLocal", Valor::Null()}});
    const std::pair<const char *, const char *> proveedores[] = {
        {"B", "LOCAL"}, {"C", "LEJANO"}, {"R", "SINMARCA"}};
    for (const auto &[art, cuenta] : proveedores)
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET CUENTAPROVEEDOR = %1 WHERE IDARTICULO = %2")
                          .arg(DB_Dll::SQLValue(Valor(cuenta)), DB_Dll::SQLValue(Valor(articulo(art)))));
    validacion.unidades[QStringLiteral("R")] = {QStringLiteral("  UN"), QStringLiteral("  UN")};
    renglon(3, 1, "A", 0, "  9 ", " 4  ");
    renglon(3, 2, "A", Valor::Null());
    renglon(3, 3, "A", -2);
    renglon(3, 4, "B", 5); // a local supplier
    renglon(3, 5, "C", 6); // a supplier that is not local
    renglon(3, 6, "R", 7); // a supplier without the mark
    renglon(3, 7, "A", Moneda::desdeTexto(QStringLiteral("1,5")));
    pedidos->TomaPedidos(QStringLiteral(" where IdFormPedido = 3"));
    EXPECT_EQ(forma.campos, (std::map<QString, QString>{{QStringLiteral("iddeposito"), QStringLiteral("9")},
                                                        {QStringLiteral("idlista"), QStringLiteral("4")}}));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("C=6,00"), QStringLiteral("R=7,00"),
                                     QStringLiteral("A=1,50"), QString()}));
    EXPECT_EQ(validacion.cantidadConMarca, (QList<bool>{true, true, true}));
    EXPECT_FALSE(area->mCargaAutomatica);

    // A selection without rows leaves the header as it was.
    forma.campos.clear();
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 99"));
    EXPECT_TRUE(forma.campos.empty());
}

// ProveedorLocal is read as a boolean whose false values are listed.
TEST_F(TomaDePedidos, ProveedorLocalComoBooleano)
{
    const std::pair<const char *, bool> casos[] = {{"1", true},  {"X", true},      {"-1", true},
                                                   {"N", false}, {"falso", false}, {"0", false},
                                                   {"", false},  {"no", false}};
    for (const auto &[texto, local] : casos)
        EXPECT_EQ(TBPedidos::EsProveedorLocal(QLatin1String(texto)), local) << texto;
}

// With gIdFamilia only articles whose family begins with it load; the prefix is a value, its
// wildcards literal.
TEST_F(TomaDePedidos, PrefijoDeFamilia)
{
    const std::pair<const char *, const char *> familias[] = {{"A", "AB01"}, {"B", "XAB"}, {"C", "A_B"}};
    for (const auto &[art, familia] : familias)
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET IdFamilia = %1 WHERE IDARTICULO = %2")
                          .arg(DB_Dll::SQLValue(Valor(familia)), DB_Dll::SQLValue(Valor(articulo(art)))));
    renglon(1, 1, "A", 1);
    renglon(1, 2, "B", 2);
    renglon(1, 3, "C", 3);
    const std::pair<const char *, QStringList> casos[] = {
        {"AB", {QStringLiteral("A=1,00"), QString()}},
        {"A_", {QStringLiteral("C=3,00"), QString()}},
        {"ab", {QStringLiteral("A=1,00"), QString()}},
        {"X' OR '1'='1", {QString()}},
        {"%", {QString()}},
    };
    for (const auto &[prefijo, esperadas] : casos) {
        SCOPED_TRACE(prefijo);
        g2().setRows(2);
        g2().setTextMatrix(1, ColArticulo::Codigo, QString());
        forma.familia = QString::fromLatin1(prefijo);
        pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
        EXPECT_EQ(lineas(), esperadas);
    }
}

// The quantity of a line in another unit than the article's base unit is converted; without an
// equivalence it enters as 0 and the operator is told which lines those were.
TEST_F(TomaDePedidos, CantidadEnLaUnidadDelRenglon)
{
    validacion.unidades[QStringLiteral("B")] = {QStringLiteral("  CJ"), QStringLiteral("  UN")};
    validacion.unidades[QStringLiteral("C")] = {QStringLiteral("  PQ"), QStringLiteral("  un")};
    validacion.unidades[QStringLiteral("R")] = {QStringLiteral("  un"), QStringLiteral("UN  ")};
    insertar(QStringLiteral("S_TA_EQUIV"), {{"IDARTICULO", articulo("B")},
                                            {"IDUNIDAD", "  CJ"},
                                            {"IDUNIDAD_EQUIV", "  UN"},
                                            {"COEFICIENTE", 12}});
    renglon(2, 1, "A", Moneda::desdeTexto(QStringLiteral("2,25")));
    renglon(2, 2, "B", 30);
    renglon(2, 3, "C", 4);
    renglon(2, 4, "R", 5);
    dialogos().responder(vbOK);
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 2"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("A=2,25"), QStringLiteral("B=2,50"),
                                     QStringLiteral("C=0,00"), QStringLiteral("R=5,00"), QString()}));
    EXPECT_EQ(dialogos().ultimo().texto, u"Sin equivalencia de unidades, cantidad 0: C");
    EXPECT_EQ(dialogos().ultimo().titulo, u"Aviso al operador");
}

// A refused article gets no quantity and the next line takes its row; after an accepted one a new
// last row is added; lines of two order forms come by form and then by row, an article twice.
TEST_F(TomaDePedidos, FilasDeLosRenglonesYVariosFormularios)
{
    renglon(5, 2, "B", 2);
    renglon(5, 1, "Z", 9); // refused by the validation
    renglon(4, 1, "A", 1);
    renglon(4, 2, "B", 4);
    renglon(6, 1, "C", 8); // not selected
    // A last row that holds an article: the first line goes into a row added below it.
    g2().setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("Q"));
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido in (4, 5)"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Q="), QStringLiteral("A=1,00"), QStringLiteral("B=4,00"),
                                     QStringLiteral("B=2,00"), QString()}));

    // After accepted lines the entry row takes the next one; a refusal at the end leaves the entry
    // row empty.
    renglon(8, 1, "C", 1);
    renglon(8, 2, "Z", 1);
    pedidos->TomaPedidos(QStringLiteral("  WHERE IdFormPedido = 8"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("Q="), QStringLiteral("A=1,00"), QStringLiteral("B=4,00"),
                                     QStringLiteral("B=2,00"), QStringLiteral("C=1,00"), QString()}));
    EXPECT_TRUE(area->mHayError);
}

// The first button clears the stop flag and lays out the replenishment grid's title row alone
// before the insertion runs; another key does nothing.
TEST_F(TomaDePedidos, BotonReposicion)
{
    pedidos->MSFlexGrid5.setRows(4);
    pedidos->MSFlexGrid5.setTextMatrix(2, 0, QStringLiteral("X"));
    pedidos->mCancelaCarga = true;
    pedidos->TBPedidos_ButtonClick(QStringLiteral("REPOSICION"));
    EXPECT_EQ(forma.insercion, 1);
    EXPECT_FALSE(forma.cancelaAlInsertar);
    EXPECT_EQ(forma.filasAlInsertar, 1);
    const GrillaFlex &g5 = pedidos->MSFlexGrid5;
    QStringList titulos;
    QList<int> anchos;
    for (int c = 0; c < g5.Cols(); ++c) {
        titulos << g5.TextMatrix(0, c);
        anchos << g5.ColWidth(c);
    }
    EXPECT_EQ(titulos,
              (QStringList{QStringLiteral("Artículo"), QStringLiteral("Descripción"),
                           QStringLiteral("Vendido"), QStringLiteral("Mínimo"), QStringLiteral("Stock"),
                           QStringLiteral("Pendiente"), QStringLiteral("A Reponer")}));
    EXPECT_EQ(anchos, (QList<int>{1250, 2000, 1000, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(TBPedidos::ClaveBoton(1), u"Reposicion");
    EXPECT_EQ(TBPedidos::ClaveBoton(2), u"TomaPedido");

    pedidos->TBPedidos_ButtonClick(QStringLiteral("Otro"));
    EXPECT_EQ(forma.insercion, 1);
}

// An error while loading goes to the general handler under the routine's name and ends the load
// with the lines entered so far.
TEST_F(TomaDePedidos, ErrorTerminaLaCarga)
{
    validacion.unidades[QStringLiteral("B")] = {QStringLiteral("  CJ"), QStringLiteral("  UN")};
    renglon(1, 1, "A", 1);
    renglon(1, 2, "B", 2);
    renglon(1, 3, "C", 3);
    const Stock::ConversionCantidad antes = Stock::fijarConvierteCantidadUnidad(
        [](const QString &, const QString &, double, const QString &) -> double {
            throw ErrorVB(13, QStringLiteral("Falla de conversión"));
        });
    dialogos().responder(vbOK);
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
    Stock::fijarConvierteCantidadUnidad(antes);
    EXPECT_TRUE(dialogos().ultimo().titulo.contains(u"TomaPedidos"));
    EXPECT_TRUE(dialogos().ultimo().texto.contains(u"Falla de conversión"));
    EXPECT_EQ(lineas(), (QStringList{QStringLiteral("A=1,00"), QStringLiteral("B=")}));
    EXPECT_FALSE(area->mCargaAutomatica);
}

// A selection is a plain condition after the word "where": anything else loads nothing, and no
// statement of its own runs.
TEST_F(TomaDePedidos, SeleccionesHostiles)
{
    renglon(1, 1, "A", 1);
    const char *casos[] = {
        "IdFormPedido = 1",                                     // no "where"
        "where IdFormPedido = 1; DELETE FROM V_MV_FORMPEDIDOS", // a second statement
        "where IdFormPedido = 1 -- ",                           // a comment
        "x where IdFormPedido = 1",                             // something before it
        "where IdFormPedido = 1) OR (1 = 1",                    // unbalanced
        "where 'a",                                             // an open literal
    };
    for (const char *c : casos) {
        SCOPED_TRACE(c);
        pedidos->TomaPedidos(QLatin1String(c));
        EXPECT_EQ(lineas(), QStringList{QString()});
    }
    // The row is still there.
    pedidos->TomaPedidos(QStringLiteral("where IdFormPedido = 1"));
    EXPECT_EQ(lineas().value(0), u"A=1,00");
}

} // namespace
