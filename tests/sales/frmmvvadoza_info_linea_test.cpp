// The sales form offscreen: an article code typed into the articles grid brings the warehouse limits
// and the stock colour into the line and shows the line in the labels beside the grid.
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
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
    ModGlobal::gMaderera = false;
    // The stored code must have the fixed article width, while the operator types just T-1; the
    // validation has to bring the two together.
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

    FrmMvVadoza f;
    f.estado.pLlamadaInterna = true;
    f.pasosDescarga.GuardaAnchosGrilla = [] {};
    f.pasosDescarga.GuardaConfigForm = [] {};
    f.pasosDescarga.FinalizarAplicacion = [] {};
    // This form is opened as an inner one, so reaching this hook is a failure.
    f.pasosDescarga.FinDelPrograma = [] { ADD_FAILURE() << "the program ended"; };
    f.Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    f.ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
    f.estado.mMostrarStockEnConsultas = true;
    // The colour setting is text, and "255" comes back below as the cell's numeric back colour
    // 255.
    f.estado.mStkNivel[3] = QStringLiteral("255"); // no stock and no minimum
    if (!f.totales)
        f.totales = std::make_shared<clsTotales>();
    GrillaFlex &g = f.area.MSFlexGrid2;
    // The grid is only ever widened, so columns the load already made are kept.
    if (g.Cols() < ColArticulo::Columnas)
        g.setCols(ColArticulo::Columnas);
    g.setRows(2);
    // The validation works on the current cell, so the line must be chosen before it runs.
    g.fijarCeldaActual(1, ColArticulo::Codigo);
    g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("3"));

    // The one edit box serves several columns; this property tells the validation that it holds an
    // article code.
    f.area.txtEdit2.setProperty("DataField", QStringLiteral("IDARTICULO"));
    f.area.txtEdit2.setText(QStringLiteral("T-1"));
    f.CampoValida(f.area.txtEdit2);
    ASSERT_FALSE(f.estado.mHayError);
    EXPECT_EQ(g.TextMatrix(1, Ventas::ColInfoLinea::StockMaximoDeposito), QStringLiteral("50"));
    EXPECT_EQ(g.CellBackColor(), 255);
    EXPECT_EQ(g.TextMatrix(1, Ventas::ColInfoLinea::CantidadBase), QStringLiteral("3"));
    EXPECT_EQ(f.lblStockInfo[3]->text(), QStringLiteral("UN"));

    // Entering the cell again shows the filled line.
    f.MuestraMarca();
    EXPECT_EQ(f.lblDetalle->text(), QStringLiteral("3        Tornillo"));
}

} // namespace
