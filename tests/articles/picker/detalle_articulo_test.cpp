// The article picker's card on both engines: the texts of the card and of the quantity frame, the
// stock by warehouse grid over the stock seam, the similar articles of the equivalence pairs, and
// the layout of the window's regions at the designed size, in catalogue mode and in a window
// smaller than its regions.
#include "articles/picker/detalle_articulo.h"
#include "articles/picker/disposicion_consulta.h"

#include "document/servicios/clscmncptes.h"
#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "util/globales.h"

#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

QString codDetalle(const char *codigo)
{
    return ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), ToziJix2::AnchoCodigoArticulo);
}

class DetalleArticuloBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        decimalesAntes = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        sql("INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   2', 'ACME')");
        sql("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('P1', 'PROVEEDOR DE NOMBRE MUY LARGO SA')");
        sql("INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorCompartido) VALUES ('P1', 1)");
    }
    void TearDown() override
    {
        Stock::fijarControlStock({});
        ModGlobal::gCantidadDecimales = decimalesAntes;
        ConEsquema::TearDown();
    }
    void sql(const char *texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(QString::fromUtf8(texto), valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto << ": " << e.Description.toStdString();
        }
    }
    void articulo(const char *codigo, const char *columnas = "", const QList<Valor> &valores = {})
    {
        QString marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        const QString texto =
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                           "IDUNIDAD%1) VALUES (?, ?, 0, 'UN '%2)")
                .arg(QString::fromLatin1(columnas), marcas);
        db->gCnn().Execute(texto, QList<Valor>{Valor(codDetalle(codigo)),
                                               Valor(QStringLiteral("ART ") + QLatin1String(codigo))} +
                                      valores);
    }
    QString decimalesAntes;
};

TEST_F(DetalleArticuloBase, TextosDelDetalle)
{
    articulo("D1",
             ", Presentacion, idTipo, codigobarra, CUENTAPROVEEDOR, CodigoArtProveedor, UD_CPRA, notas, "
             "ubicacion_habitual, RutaImagen",
             {Valor(QStringLiteral("CAJA")), Valor(QStringLiteral("   2")), Valor(QStringLiteral(" 779 ")),
              Valor(QStringLiteral("P1")), Valor(QStringLiteral(" X-1 ")), Valor::Null(),
              Valor(QStringLiteral("linea 1\r\nlinea 2")), Valor(QStringLiteral(" E3 ")),
              Valor(QStringLiteral("D1.jpg"))});
    articulo("D2", ", UD_CPRA, UD_STOCK", {Valor(QStringLiteral("CJ  ")), Valor(QStringLiteral(" KG"))});

    ConsArticulos::Detalle d = ConsArticulos::LeeDetalle(QStringLiteral("D1"), true, false);
    ASSERT_TRUE(d.hallado);
    EXPECT_EQ(d.TxtOculto, QStringLiteral("D1"));
    EXPECT_EQ(d.codigoPreparado, codDetalle("D1"));
    EXPECT_TRUE(d.conImagen);
    EXPECT_EQ(d.LblDescripcion, QStringLiteral("ART D1"));
    EXPECT_EQ(d.TxtUnidad, QStringLiteral("UN"));
    const QString linea = ConsArticulos::LineaNotas;
    EXPECT_EQ(d.TxtNotas, QStringLiteral("ART D1\r\n\r\n") + linea +
                              QStringLiteral("\r\nlinea 1\r\nlinea 2\r\n") + linea +
                              QStringLiteral("\r\n\r\n") + linea + QStringLiteral("\r\n"));
    EXPECT_EQ(d.lblDatos,
              QStringLiteral("Presentación: CAJA\r\nMarca...........: ACME\r\nCod. Barra....: 779"));
    EXPECT_EQ(
        d.lblMasDatos,
        QStringLiteral("Cod. Prov......: P1\r\nNombre Prov.: PROVEEDOR DE NOMBR\r\nArt. Prov........: X-1"));
    EXPECT_EQ(d.lblMasdatos2, QStringLiteral("Ud. Medida...: UN\r\nCompartido....: SI\r\nUbicacion...: E3"));

    // Without supplier; the unit of each mode.
    const struct {
        bool compras;
        bool stock;
        const char *unidad;
    } modos[] = {{true, false, "CJ"}, {false, true, "KG"}, {false, false, "UN"}, {true, true, "CJ"}};
    for (const auto &m : modos) {
        d = ConsArticulos::LeeDetalle(QStringLiteral("D2"), m.compras, m.stock);
        EXPECT_EQ(d.TxtUnidad, QLatin1String(m.unidad));
        EXPECT_FALSE(d.conImagen);
    }
    EXPECT_EQ(d.lblMasDatos, QStringLiteral("Cod. Prov......: \r\nNombre Prov.: \r\nArt. Prov........: "));
    EXPECT_TRUE(d.lblMasdatos2.contains(QStringLiteral("Compartido....: NO")));

    // A code no article has (an apostrophe in it is a value).
    d = ConsArticulos::LeeDetalle(QStringLiteral("O'X"), false, false);
    EXPECT_FALSE(d.hallado);
    EXPECT_TRUE(d.TxtOculto.isEmpty());
    EXPECT_TRUE(d.TxtNotas.isEmpty());
    EXPECT_EQ(d.codigoPreparado, codDetalle("O'X"));
}

TEST_F(DetalleArticuloBase, GrillaDeDepositos)
{
    ClsCmnCptes cmn;
    GrillaFlex g;
    QStringList pedidos;
    Stock::fijarControlStock([&](const QString &dep, const QString &art, const QString &, double &s) {
        pedidos << dep.trimmed() + u'|' + art;
        s = art == codDetalle("G1") && dep.trimmed() == u"1" ? 12.5 : 0;
    });
    ConsArticulos::CargarDepositosGrid(g, codDetalle("G1"), cmn);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Deposito"));
    EXPECT_EQ(g.TextMatrix(1, 1), QString());

    sql("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'Norte')");
    sql("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'Central')");
    ConsArticulos::CargarDepositosGrid(g, codDetalle("G1"), cmn);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1-Central"));
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("12,5"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("2-Norte"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("0"));
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColAlignment(2), AlineacionFlex::DerechaArriba);
    ConsArticulos::CargarDepositosGrid(g, codDetalle("NADIE"), cmn);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("0"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("0"));
    EXPECT_FALSE(pedidos.isEmpty());
}

TEST_F(DetalleArticuloBase, ArticulosSimilares)
{
    articulo("A", ", PRECIO1, PRECIO2", {Valor(Moneda(100)), Valor(Moneda(100))});
    articulo("B", ", PRECIO1, PRECIO2", {Valor(Moneda(100)), Valor(Moneda(100))});
    articulo("C'1", ", PRECIO1", {Valor::Null()});
    articulo("SOLO");
    for (const char *dep : {"   1", "   2", "   3"})
        sql("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES (?, ?, 4)",
            {Valor(codDetalle("B")), Valor(QString::fromLatin1(dep))});
    sql("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES (?, ?)",
        {Valor(codDetalle("A")), Valor(codDetalle("B"))});
    sql("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES (?, ?)",
        {Valor(codDetalle("A")), Valor(codDetalle("A"))});
    sql("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES (?, ?)",
        {Valor(codDetalle("C'1")), Valor(codDetalle("A"))});
    sql("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, CONIVA) VALUES ('   1', ?, 1)",
        {Valor(codDetalle("B"))});

    GrillaFlex g;
    Valor jPrecio;
    int disposiciones = 0;
    auto disponer = [&] { ++disposiciones; };
    EXPECT_TRUE(ConsArticulos::CargaArticulosSimilares(g, QStringLiteral("A"), jPrecio, Moneda(), QString(),
                                                       disponer));
    EXPECT_EQ(jPrecio.textoNoNulo(), QStringLiteral("Precio1"));
    EXPECT_EQ(disposiciones, 1);
    QStringList codigos;
    for (int r = 1; r < g.Rows() - 1; ++r)
        codigos << g.TextMatrix(r, 1);
    codigos.sort();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B"),
                                    QStringLiteral("C'1")}));
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, 1).isEmpty());
    for (int r = 1; r < g.Rows() - 1; ++r) {
        if (g.TextMatrix(r, 1) == u"B") {
            EXPECT_EQ(g.TextMatrix(r, 3), QStringLiteral("    100,00"));
            EXPECT_EQ(g.TextMatrix(r, 4), QStringLiteral("4"));
        } else {
            EXPECT_EQ(g.TextMatrix(r, 3), QStringLiteral("      0,00"));
            EXPECT_EQ(g.TextMatrix(r, 4), QString());
        }
    }
    // B lists A; the price class 2 with a surcharge and a price list whose row says VAT included.
    jPrecio = Valor(QStringLiteral("Precio2"));
    EXPECT_TRUE(ConsArticulos::CargaArticulosSimilares(g, QStringLiteral("B"), jPrecio, Moneda(10),
                                                       QStringLiteral("1"), disponer));
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("    110,00"));
    // A column name that is no price column reads Precio1.
    jPrecio = Valor(QStringLiteral("Precio1 FROM V_MA_ARTICULOS --"));
    EXPECT_TRUE(ConsArticulos::CargaArticulosSimilares(g, QStringLiteral("A"), jPrecio, Moneda(),
                                                       QStringLiteral("1"), disponer));
    for (int r = 1; r < g.Rows() - 1; ++r) {
        if (g.TextMatrix(r, 1) == u"B") {
            EXPECT_EQ(g.TextMatrix(r, 3), QStringLiteral("    100,00 c/iva"));
        }
    }

    disposiciones = 0;
    EXPECT_FALSE(ConsArticulos::CargaArticulosSimilares(g, QStringLiteral("SOLO"), jPrecio, Moneda(),
                                                        QString(), disponer));
    EXPECT_EQ(disposiciones, 0);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_FALSE(
        ConsArticulos::CargaArticulosSimilares(g, QString(), jPrecio, Moneda(), QString(), disponer));
}

TEST_F(DetalleArticuloBase, CincuentaSimilaresComoMucho)
{
    articulo("M");
    for (int i = 0; i < 60; ++i) {
        const QByteArray c = "S" + QByteArray::number(i);
        articulo(c.constData());
        sql("INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES (?, ?)",
            {Valor(codDetalle("M")), Valor(codDetalle(c.constData()))});
    }
    GrillaFlex g;
    Valor jPrecio;
    EXPECT_TRUE(
        ConsArticulos::CargaArticulosSimilares(g, QStringLiteral("M"), jPrecio, Moneda(), QString(), {}));
    EXPECT_EQ(g.Rows(), 52);
}

// On the notebook's screen (1366 x 768 pixels), the smallest the window is checked on.
TEST(DisposicionConsulta, PantallaChicaConYSinSimilares)
{
    using ConsArticulos::Geometria;
    ConsArticulos::ControlesConsulta c = ConsArticulos::ControlesDisenados();
    ConsArticulos::Form_Resize(c, 20490, 11520, false, false);
    const struct {
        const char *control;
        double l, t, w, h;
    } sinSimilares[] = {
        {"SSTab2", 3675, 840, 16670, 6825},        {"ListView1", 100, 360, 16520, 6425},
        {"MSFlexGrid2", 0, 1140, 16520, 5755},     {"FrmDetalle", 3675, 7715, 16520, 2895},
        {"CmdCancelar", 19535, 0, 855, 855},       {"CmdExpExcel", 18035, 0, 1500, 855},
        {"CmdConsultar", 16685, 0, 1350, 855},     {"CmdAceptaCierra", 14585, 0, 2100, 855},
        {"cmdDescargar", 12485, 0, 2100, 855},     {"cmdAsignarImagenes", 10385, 840, 975, 195},
        {"chkImagenes", 18035, 875, 1700, 255},    {"SSTab1", 0, 840, 3600, 6875},
        {"TreeView1", 120, 120, 3390, 6475},       {"TreeView2", 120, 120, 3390, 6475},
        {"FrmFiltros", 0, 7815, 3570, 3150},       {"TxtNotas", 2280, 120, 7625, 1935},
        {"MSFlexGrid3", 9915, 120, 4500, 1935},    {"CmdFichaStock", 14515, 120, 1300, 855},
        {"CmdMaestroart", 14515, 1080, 1300, 855}, {"FrmBuscar", 9350, 120, 3135, 735},
        {"FrmBC", 7175, 120, 2175, 735},
    };
    for (const auto &e : sinSimilares) {
        const Geometria &g = c[QString::fromLatin1(e.control)];
        EXPECT_EQ(g.Left, e.l) << e.control;
        EXPECT_EQ(g.Top, e.t) << e.control;
        EXPECT_EQ(g.Width, e.w) << e.control;
        EXPECT_EQ(g.Height, e.h) << e.control;
    }
    EXPECT_FALSE(c[QStringLiteral("MSFlexGrid1")].Visible);

    // With similar articles: the first pass subtracts the designed grid height, the next ones 1200.
    ConsArticulos::Form_Resize(c, 20490, 11520, true, false);
    EXPECT_EQ(c[QStringLiteral("SSTab2")].Height, 5490);
    EXPECT_EQ(c[QStringLiteral("ListView1")].Height, 5090);
    ConsArticulos::Form_Resize(c, 20490, 11520, true, false);
    const struct {
        const char *control;
        double l, t, w, h;
    } conSimilares[] = {
        {"SSTab2", 3675, 840, 16670, 5625},       {"ListView1", 100, 360, 16520, 5225},
        {"LblSimilares", 3675, 6515, 16420, 255}, {"MSFlexGrid1", 3675, 6740, 16420, 1200},
        {"FrmDetalle", 3675, 7870, 16520, 2895},  {"SSTab1", 0, 840, 3600, 7130},
        {"FrmFiltros", 0, 8070, 3570, 3150},
    };
    for (const auto &e : conSimilares) {
        const Geometria &g = c[QString::fromLatin1(e.control)];
        EXPECT_EQ(g.Left, e.l) << e.control;
        EXPECT_EQ(g.Top, e.t) << e.control;
        EXPECT_EQ(g.Width, e.w) << e.control;
        EXPECT_EQ(g.Height, e.h) << e.control;
    }
    EXPECT_TRUE(c[QStringLiteral("MSFlexGrid1")].Visible);
    EXPECT_TRUE(c[QStringLiteral("LblSimilares")].Visible);
}

TEST(DisposicionConsulta, ModoCatalogoYVentanaChica)
{
    using ConsArticulos::Geometria;
    ConsArticulos::ControlesConsulta c = ConsArticulos::ControlesDisenados();
    ConsArticulos::Form_Resize(c, 12720, 7770, false, true);
    const struct {
        const char *control;
        double l, t, w, h;
    } catalogo[] = {
        {"frmImgCatalogo", 100, 240, 2670, 2575}, {"ListView1", 2870, 360, 5830, 2675},
        {"PctImagenCat", 240, 360, 2170, 845},    {"cmdCatAgregar", 240, 965, 1035, 675},
        {"cmdCatQuitar", 1335, 965, 1035, 675},   {"txtCatcantidad", 240, 1690, 1035, 575},
        {"cmdCatAdd", 1335, 1690, 1035, 575},
    };
    for (const auto &e : catalogo) {
        const Geometria &g = c[QString::fromLatin1(e.control)];
        EXPECT_EQ(g.Left, e.l) << e.control;
        EXPECT_EQ(g.Top, e.t) << e.control;
        EXPECT_EQ(g.Width, e.w) << e.control;
        EXPECT_EQ(g.Height, e.h) << e.control;
    }
    EXPECT_TRUE(c[QStringLiteral("frmImgCatalogo")].Visible);

    // With similar articles the picture height would be negative: that assignment alone is refused.
    ConsArticulos::ControlesConsulta s = ConsArticulos::ControlesDisenados();
    ConsArticulos::Form_Resize(s, 12720, 7770, true, false);
    ConsArticulos::Form_Resize(s, 12720, 7770, true, true);
    EXPECT_EQ(s[QStringLiteral("PctImagenCat")].Height, 1935);
    EXPECT_EQ(s[QStringLiteral("cmdCatAgregar")].Left, 240);
    EXPECT_EQ(s[QStringLiteral("cmdCatQuitar")].Left, 1335);

    // Catalogue cleared: the list back at 100 with the width of the pass.
    ConsArticulos::Form_Resize(c, 12720, 7770, false, false);
    EXPECT_FALSE(c[QStringLiteral("frmImgCatalogo")].Visible);
    EXPECT_EQ(c[QStringLiteral("ListView1")].Left, 100);
    EXPECT_EQ(c[QStringLiteral("ListView1")].Width, 8750);

    // A window smaller than its regions: each negative size is refused, the rest of the pass runs.
    ConsArticulos::ControlesConsulta chica = ConsArticulos::ControlesDisenados();
    ConsArticulos::Form_Resize(chica, 2000, 1500, true, true);
    for (const auto &[nombre, g] : chica) {
        EXPECT_GE(g.Width, 0) << nombre.toStdString();
        EXPECT_GE(g.Height, 0) << nombre.toStdString();
    }
    EXPECT_EQ(chica[QStringLiteral("SSTab2")].Width, 7575);
    EXPECT_EQ(chica[QStringLiteral("CmdCancelar")].Left, 2000 - 855 - 100);
}

} // namespace
