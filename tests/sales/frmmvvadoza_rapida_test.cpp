// The sales form offscreen with its quick line entry joined, on the engine of this run: a code typed
// in the code box goes through the form's own validation into the articles grid, the price box
// closes the line; the command bar's file import reaches its routine.
#include "db/db_dll.h"
#include "document/area_lineas_vista.h"
#include "document/clstotales.h"
#include "document/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "sales/encabezado/soporte_ventas.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/entrada_rapida_ui.h"
#include "sales/frmmvvadoza.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RapidaEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        codigo = ToziJix2::CodigoFormateado(QStringLiteral("T-1"), ToziJix2::AnchoCodigoArticulo);
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, SUSPENDIDOV, "
                          "UsaLote, UsaSerie, EnComodato, TasaIVA, IDUNIDAD) VALUES (%1, 'Tornillo', 0, 0, "
                          "0, 0, 0, 21, 'UN')")
                          .arg(DB_Dll::SQLValue(Valor(codigo))));
        f = std::make_unique<FrmMvVadoza>();
        prueba::abiertoPorOtraVentana(*f);
        f->Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "TK"}));
        f->ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        prueba::lineaDeArticulos(*f);
        f->show();
        f->SSTab1->setTabVisible(1, true); // the articles tab (no settings turn it on here)
        f->SSTab1->setCurrentIndex(1);
        f->ChkCodigoBarra->setChecked(true); // "Cod.Barra"
        f->FrmCB->show();
        ASSERT_FALSE(f->FrmCB->isHidden());
    }
    void TearDown() override
    {
        f.reset();
        ConEsquema::TearDown();
    }
    EntradaRapidaVista &v() { return *f->vistaRapida; }
    GrillaFlex &g2() { return f->area.MSFlexGrid2; }

    QString codigo;
    std::unique_ptr<FrmMvVadoza> f;
};

TEST_F(RapidaEnFormulario, ElCodigoPasaPorLaValidacionDelFormulario)
{
    DialogosDePrueba dialogos;
    v().TxtAux1->setText(QStringLiteral("T-1"));
    dialogos->responder(vbOK); // the article has no price in the list
    QTest::keyClick(v().TxtAux1, Qt::Key_Return);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Descripcion), QStringLiteral("Tornillo"));
    EXPECT_EQ(v().LblDescAux->text(), QStringLiteral("Tornillo"));
    EXPECT_TRUE(f->lblDetalle->text().contains(QStringLiteral("Tornillo")));
    EXPECT_EQ(v().rapida.foco(), Ventas::CajaRapida::Precio);
    EXPECT_EQ(v().TxtAux2->text(), QStringLiteral("1"));

    v().TxtAux3->setText(QStringLiteral("12,5"));
    QTest::keyClick(v().TxtAux3, Qt::Key_Return);
    EXPECT_EQ(g2().Rows(), 3);
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("T-1"));
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::Cantidad)), Moneda(1));
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::PrecioUnitario)),
              Moneda::desdeTexto(QStringLiteral("12,5")));
    EXPECT_EQ(v().TxtAux1->text(), QString());
    EXPECT_EQ(v().TxtAux2->text(), QString());
    EXPECT_EQ(v().rapida.foco(), Ventas::CajaRapida::Codigo);
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

TEST_F(RapidaEnFormulario, PlanillaDeLaBarraDeComandos)
{
    // The command bar's "PLANILLA" asks for the layout's confirmation.
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    QString planilla = QStringLiteral("PLANILLA");
    f->UtilJix1_click(planilla);
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)")));
}

} // namespace
