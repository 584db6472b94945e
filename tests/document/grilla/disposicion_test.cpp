// The column layouts of the line grids by document type, system and settings.
#include "document/documento_prueba.h"
#include "document/grilla/columnas_grilla.h"
#include "startup/carga_configuracion.h"

using namespace prueba;

namespace {

class DisposicionTest : public ConDocumento {};

TEST_F(DisposicionTest, OrdenDeTrabajoSinImportesLosSumaALaDescripcion)
{
    ajuste("NoMostrarImportesEnOT", "SI");
    disponer(QStringLiteral("OT"));

    EXPECT_EQ(g1.ColWidth(ColTarea::Descripcion), 3700 + 700 + 1100 + 1100);
    for (int c : {2, 3, 4})
        EXPECT_EQ(g1.ColWidth(c), 0) << c;
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioUnitario), 0);
    EXPECT_EQ(g2.ColWidth(ColArticulo::TotalFinal), 0);
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 2900 + 1100 + 1000);
    EXPECT_EQ(g3.ColWidth(ColOtroConcepto::Detalle), 5200 + 1600);
    EXPECT_EQ(g3.ColWidth(1), 0);
    EXPECT_EQ(g3.ColWidth(2), 0);
}

TEST_F(DisposicionTest, OrdenDePagoOcultaImportesPeroNoLasHoras)
{
    disponer(QStringLiteral("OP"));
    EXPECT_EQ(g1.ColWidth(ColTarea::Descripcion), 5900);
    EXPECT_EQ(g1.ColWidth(ColTarea::Cantidad), 700);
    EXPECT_EQ(g1.ColWidth(ColTarea::Importe), 0);

    // Without the setting a work order shows its amounts.
    disponer(QStringLiteral(" ot "));
    EXPECT_EQ(g1.ColWidth(ColTarea::Descripcion), 3700);
    EXPECT_EQ(g1.ColWidth(ColTarea::Importe), 1100);
}

TEST_F(DisposicionTest, VentaCorrienteMuestraSusColumnas)
{
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(visibles(g2), (QList<int>{0, 1, 5, 8, 17, 21, 36, 43, 66, 100}));
    EXPECT_EQ(g2.TextMatrix(0, 0), QStringLiteral("Código"));
    EXPECT_EQ(g2.TextMatrix(0, 17), QStringLiteral("Importe"));
    EXPECT_EQ(g2.TextMatrix(0, 28), QStringLiteral("AuxRubroArticulo"));
    EXPECT_EQ(g2.ColAlignment(0), AlineacionFlex::IzquierdaCentro);
    EXPECT_EQ(g2.FontSize(), 10);
    EXPECT_EQ(g1.Cols(), 24);
    EXPECT_EQ(g2.Cols(), 120);
    EXPECT_EQ(g3.Cols(), 7);
    EXPECT_EQ(visibles(g1), (QList<int>{0, 1, 2, 3, 4, 21, 22})); // 21 and 22 keep their width
    EXPECT_EQ(visibles(g3), (QList<int>{0, 1, 2, 6}));
    EXPECT_EQ(anchos(g4), (QList<int>{5000, 1500, 1000}));
    EXPECT_EQ(g4.Rows(), 5);
    EXPECT_EQ(g4.TextMatrix(0, 1), QStringLiteral("Cantidad ITEM'S"));
}

TEST_F(DisposicionTest, ListaPorLineaYDescuentoPorArticuloEnVentas)
{
    ajuste("V_ListaPreciosPorItemArticulos", "si");
    ajuste("V_DescuentoPorArticulos", "SI");
    disponer(QStringLiteral("FC"));
    const QList<int> a = anchos(g2);
    EXPECT_EQ((QList<int>{a[0], a[1], a[2], a[14], a[17]}), (QList<int>{1300, 2300, 400, 500, 1000}));

    // The purchases' setting does not act on sales, and the sales' settings not on purchases.
    tipo("FCC", "Compras");
    disponer(QStringLiteral("FCC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::PorcDto), 0);
    EXPECT_EQ(g2.ColWidth(ColArticulo::Lista), 0);
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioProveedor), 1000);
    EXPECT_EQ(g2.ColWidth(ColArticulo::TotalSinImpInternos), 1000);
}

TEST_F(DisposicionTest, DescuentoDeComprasConElAjusteRecortado)
{
    ajuste("ComprasDescuentoPorArticulo", " si ");
    tipo("FCC", "COMPRAS");
    disponer(QStringLiteral("FCC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::PorcDto), 500);
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::PorcDto), 0);
}

TEST_F(DisposicionTest, SistemaDeStock)
{
    tipo("AJ", "stock");
    disponer(QStringLiteral("AJ"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 3900 + 1100 - 480);
    EXPECT_EQ(g2.ColWidth(ColArticulo::Unidad), 800);
    EXPECT_EQ(g2.ColWidth(ColArticulo::Cantidad), 1300);
    for (int c : {17, 21, 36, 43})
        EXPECT_EQ(g2.ColWidth(c), 0) << c;
    EXPECT_EQ(g2.TextMatrix(0, 36), QString());
    EXPECT_EQ(g2.TextMatrix(0, 14), QString());
}

TEST_F(DisposicionTest, StockConImportesOcultosAchicaLaDescripcion)
{
    tipo("OT", "STOCK");
    ajuste("NoMostrarImportesEnOT", "SI");
    disponer(QStringLiteral("OT"));
    // The price's width went into the description before the stock step, which then takes 480 off.
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 3900 + 1100 - 480);
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioUnitario), 0);
}

TEST_F(DisposicionTest, UnaGrillaAnchaLimitaSusColumnasSalvoLaPrimera)
{
    g2.setWidth(3000);
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 2600);
    for (int w : anchos(g2).mid(1))
        EXPECT_LE(w, 2600);

    g2.setWidth(1500);
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::Codigo), 1500);
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 1100);
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioUnitario), 1100);

    // Not shown yet (narrower than the margin): no limit below zero.
    g2.setWidth(300);
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::Descripcion), 2900);
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioUnitario), 1100);
}

TEST_F(DisposicionTest, TituloDelCodigoDeArticulo)
{
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.TextMatrix(0, 0), QStringLiteral("Código"));
    ajuste("NombreArticulos", "ARTICULO DE VENTA");
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.TextMatrix(0, 0), QStringLiteral("Articulo De Venta"));
    ejecutar(*db,
             QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '   ' WHERE CLAVE = 'NombreArticulos'"));
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.TextMatrix(0, 0), QStringLiteral("Código"));
}

TEST_F(DisposicionTest, DosDisposicionesSeguidasDanLasMismasGrillasVacias)
{
    disponer(QStringLiteral("FC"));
    const QList<int> antes1 = anchos(g1), antes2 = anchos(g2), antes3 = anchos(g3);
    // Lines typed, painted and the editors in use.
    g2.setRows(4);
    g2.setTextMatrix(3, 0, QStringLiteral("A1"));
    g2.setRow(3);
    g2.setCellBackColor(ColorRGB(255, 0, 0));
    g1.setTextMatrix(1, 0, QStringLiteral("T1"));
    g3.setTextMatrix(1, 0, QStringLiteral("flete"));
    for (EditorCelda *e : {&txtEdit, &txtEdit2, &txtEdit3}) {
        e->setVisible(true);
        e->setText(QStringLiteral("x"));
    }

    disponer(QStringLiteral("FC"));
    EXPECT_EQ(anchos(g1), antes1);
    EXPECT_EQ(anchos(g2), antes2);
    EXPECT_EQ(anchos(g3), antes3);
    for (GrillaFlex *g : {&g1, &g2, &g3}) {
        EXPECT_EQ(g->Rows(), 2);
        for (int c = 0; c < g->Cols(); ++c)
            EXPECT_EQ(g->TextMatrix(1, c), QString());
    }
    EXPECT_EQ(g2.index(1, 0).data(GrillaFlex::RolColorFondo), QVariant());
    EXPECT_FALSE(txtEdit.isVisible());
    EXPECT_FALSE(txtEdit2.isVisible());
    EXPECT_EQ(txtEdit3.text(), QString());
    EXPECT_EQ(txtEdit.text(), QStringLiteral("x")); // only hidden
}

TEST_F(DisposicionTest, TipoDesconocidoOConComillasDaLaDisposicionDeVentas)
{
    tipo("AJ", "STOCK");
    g2.setWidth(0);
    disponer(QStringLiteral("FC"));
    const QList<int> ventas = anchos(g2);
    for (const char *tc : {"", "ZZ", "AJ' OR '1'='1", "'", "O'B"}) {
        disponer(QString::fromUtf8(tc));
        EXPECT_EQ(anchos(g2), ventas) << tc;
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT * FROM V_TA_CPTE")).size(), 1);
}

TEST_F(DisposicionTest, DepositoSalvoEnOrdenesDeTrabajoYPresupuestos)
{
    ajuste("PideDepositoEnCptes", "Si");
    for (const char *tc : {"FC", "OT", "PR", "RM"}) {
        disponer(QString::fromLatin1(tc));
        const bool visible = QByteArray(tc) == "FC" || QByteArray(tc) == "RM";
        EXPECT_EQ(g2.ColWidth(ColArticulo::Deposito), visible ? 400 : 0) << tc;
    }
}

TEST_F(DisposicionTest, EntregadoEnMostradorEquivalenciasYCombustibles)
{
    ajuste("entregado_mostrador", "SI");
    ajuste("ConfirmaUDEquiv", "SI");
    ajuste("TransporteCombustibles", "SI");
    for (const char *tc : {"FC", "FP", "RM", "NP"}) {
        disponer(QString::fromLatin1(tc));
        EXPECT_EQ(g2.ColWidth(ColArticulo::Entregado), QByteArray(tc) == "NP" ? 0 : 800) << tc;
    }
    EXPECT_EQ(g2.ColWidth(ColArticulo::UnidadEquiv), 700);
    EXPECT_EQ(g2.ColWidth(ColArticulo::CantidadEquiv), 900);
    EXPECT_EQ(g2.TextMatrix(0, ColArticulo::CantidadEquiv), QStringLiteral("Cant. Equiv"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::ITC), 1000);
}

TEST_F(DisposicionTest, LotesYSeriesSoloEnDevolucionesDeProveedor)
{
    disponer(QStringLiteral("DVPE"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::NroLote), 1200);  // "Nro. de Lote"
    EXPECT_EQ(g2.ColWidth(ColArticulo::NroSerie), 1300); // "Nro. de Serie"
    EXPECT_EQ(g2.TextMatrix(0, ColArticulo::NroSerie), QStringLiteral("Nro. Serie"));
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::NroLote), 0);
    EXPECT_EQ(g2.TextMatrix(0, ColArticulo::NroLote), QStringLiteral("AuxNroLote"));
}

TEST_F(DisposicionTest, MadereraEnVentas)
{
    ModGlobal::gMaderera = true;
    disponer(QStringLiteral("FC"));
    EXPECT_EQ(g2.TextMatrix(0, ColArticulo::Largo), QStringLiteral("Largo"));
    for (int c : {3, 4, 10})
        EXPECT_EQ(g2.ColWidth(c), 700) << c;
    EXPECT_EQ(g2.ColWidth(ColArticulo::UnidadPrecio), 400);
    EXPECT_EQ(g2.ColWidth(ColArticulo::ImporteUnidad), 900);
    EXPECT_EQ(g2.ColWidth(ColArticulo::PrecioUnitario), 0);
    EXPECT_EQ(g2.TextMatrix(0, ColArticulo::PrecioUnitario), QStringLiteral("Importe"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::ControladoPor), 1000);

    tipo("FCC", "COMPRAS");
    disponer(QStringLiteral("FCC"));
    EXPECT_EQ(g2.ColWidth(ColArticulo::Largo), 0);
}

TEST_F(DisposicionTest, ElSelectorDeArticulosSoloPasaSuGrilla)
{
    disponer(QStringLiteral("FC"));
    g1.setTextMatrix(1, 0, QStringLiteral("T1"));
    g3.setTextMatrix(1, 0, QStringLiteral("flete"));
    g2.setRows(5);
    ClsCmnCptes c;
    c.InicializaGrids(nullptr, &g2, nullptr, nullptr, nullptr, nullptr, medidorFijo(100),
                      QStringLiteral("IR"));
    EXPECT_EQ(g2.Rows(), 2);
    EXPECT_EQ(g1.TextMatrix(1, 0), QStringLiteral("T1"));
    EXPECT_EQ(g3.TextMatrix(1, 0), QStringLiteral("flete"));
}

TEST_F(DisposicionTest, SinEditorDeTareasLaDisposicionFalla)
{
    ClsCmnCptes c;
    try {
        c.InicializaGrids(&g1, &g2, &g3, nullptr, &txtEdit2, &txtEdit3, medidorFijo(100),
                          QStringLiteral("FC"), &g4);
        FAIL() << "sin error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 91);
    }
    EXPECT_EQ(g1.Cols(), 24); // laid out before the editor was needed
    EXPECT_EQ(g2.Cols(), 2);  // not reached
}

} // namespace
