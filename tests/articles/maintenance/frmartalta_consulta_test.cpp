// The article form's F5 look-up: the article chosen by its code is loaded by its bar code; a box of
// a classification table takes the key chosen and is validated as by Enter.
#include "articles/maintenance/frmartalta_ui.h"

#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "util/globales.h"

#include "lookup/consulta_prueba.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace {

class ConsultaArtAlta : public prueba::ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        consulta();
        mascarasPorDefecto();
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        ModGlobal::GrabaDfg(QStringLiteral("PIVA"), Valor(QStringLiteral("21")));
        db->gCnn().Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                                          "codigobarra, COSTO, PRECIO1) VALUES (?, 'YERBA', 0, ?, 100, 125)"),
                           {Valor(ToziJix2::CodigoFormateado(QStringLiteral("A1"), 25)),
                            Valor(ToziJix2::CodigoFormateado(QStringLiteral("7791"), 25))});
        ejecutar(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, DESCRIPCION) VALUES ('  UN', 'UNIDAD')"));
        f.setProperty("txtfields8", QString());
    }
    void TearDown() override
    {
        f.Form_Unload(); // while the test's program folder still holds the INI file
        ConConsultas::TearDown();
    }

    FrmArtAlta f;
};

TEST_F(ConsultaArtAlta, ArticuloElegidoPorCodigo)
{
    f.IndiceCampoActual = FrmArtAlta::Codigo;
    alMostrar(elegir(QStringLiteral("IDARTICULO"), QStringLiteral("A1")));
    f.CmdConsultar_Click();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(f.txtFields[FrmArtAlta::Codigo]->text(), QStringLiteral("7791"));
    EXPECT_EQ(f.txtFields[FrmArtAlta::Descripcion]->text(), QStringLiteral("YERBA"));
    EXPECT_EQ(f.txtFields[FrmArtAlta::Utl_P1]->text(), QStringLiteral("25"));
    EXPECT_TRUE(f.ArticuloExistente);
    // Cancelled: nothing changes.
    f.txtFields[FrmArtAlta::Descripcion]->setText(QStringLiteral("OTRA"));
    alMostrar(cancelar());
    f.CmdConsultar_Click();
    EXPECT_EQ(f.txtFields[FrmArtAlta::Descripcion]->text(), QStringLiteral("OTRA"));
}

TEST_F(ConsultaArtAlta, ClaveDeUnaTabla)
{
    f.IndiceCampoActual = FrmArtAlta::IdUnidad;
    alMostrar(elegir(QStringLiteral("IdUnidad"), QStringLiteral("UN")));
    f.CmdConsultar_Click();
    EXPECT_EQ(f.txtFields[FrmArtAlta::IdUnidad]->text(), QStringLiteral("UN"));
    EXPECT_EQ(f.TxtDesc[2]->text(), QStringLiteral("UNIDAD"));
    // A box without a table opens nothing.
    f.IndiceCampoActual = FrmArtAlta::Costo;
    f.CmdConsultar_Click();
    EXPECT_EQ(vistas.size(), 1);
}

} // namespace
