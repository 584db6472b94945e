// The sales form offscreen: an article code typed into the articles grid brings the warehouse limits
// and the stock colour into the line and shows the line in the labels beside the grid.
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/lineas/info_linea.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/acciones.h"

#include <gtest/gtest.h>
#include <QLabel>

namespace {

class InfoLineaEnFormulario : public prueba::ConEsquema {};

TEST_F(InfoLineaEnFormulario, ElCodigoTraeLimitesColorYEtiquetas)
{
    // The lumber-yard switch is global and other tests turn it on, so this one sets the value it
    // needs.
    ModGlobal::gMaderera = false;
    // The tables hold the code in its formatted width, while the test types plain "T-1";
    // validation has to format it the same way to find the rows.
    const QString codigo = ToziJix2::CodigoFormateado(QStringLiteral("T-1"), ToziJix2::AnchoCodigoArticulo);
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                            "UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD) VALUES (%1, "
                            "'Tornillo', 0, 0, 0, 0, 0, 21, 'UN')")
                 .arg(DB_Dll::SQLValue(Valor(codigo))));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES "
                            "(%1, '   1', 0, 50)")
                 .arg(DB_Dll::SQLValue(Valor(codigo))));
    ModGlobal::RegistraEdicionComprobante({}, {}, {}, false, true);

    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    // The unload steps are emptied so that closing the form stores nothing, and reaching the end
    // of the program counts as a failure.
    Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [] {};
    Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
    Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
    Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] { ADD_FAILURE() << "the program ended"; };
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    Vadoza::marco(f).estado.mMostrarStockEnConsultas = true;
    Vadoza::marco(f).estado.mStkNivel[3] = QStringLiteral("255"); // no stock and no minimum
    if (!Vadoza::totales(f).totales)
        Vadoza::totales(f).totales = std::make_shared<clsTotales>();
    GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    if (g.Cols() < ColArticulo::Columnas)
        g.setCols(ColArticulo::Columnas);
    // Row 0 is the heading and row 1 the line to fill.
    g.setRows(2);
    g.fijarCeldaActual(1, ColArticulo::Codigo);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));

    Vadoza::lineas(f).area.txtEdit2.setProperty("DataField", QStringLiteral("IDARTICULO"));
    Vadoza::lineas(f).area.txtEdit2.setText(QStringLiteral("T-1"));
    Vadoza::lineas(f).CampoValida(Vadoza::lineas(f).area.txtEdit2);
    // A rejected code would make the later checks meaningless, so the test stops here.
    ASSERT_FALSE(Vadoza::marco(f).estado.mHayError);
    EXPECT_EQ(g.TextMatrix(1, Ventas::ColInfoLinea::StockMaximoDeposito), QStringLiteral("50"));
    // No stock row was inserted and the minimum is 0, so the line takes level 3, whose text "255"
    // becomes the colour number 255.
    EXPECT_EQ(g.CellBackColor(), 255);
    EXPECT_EQ(g.TextMatrix(1, Ventas::ColInfoLinea::CantidadBase), QStringLiteral("3"));
    EXPECT_EQ(Vadoza::lineas(f).lblStockInfo[3]->text(), QStringLiteral("UN"));

    // Entering the cell again shows the filled line.
    Vadoza::lineas(f).MuestraMarca();
    EXPECT_EQ(Vadoza::lineas(f).lblDetalle->text(), QStringLiteral("3        Tornillo"));
}

} // namespace
