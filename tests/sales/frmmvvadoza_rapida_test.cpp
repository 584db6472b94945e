// The sales form offscreen with its quick line entry joined, on the engine of this run: a code typed
// in the code box goes through the form's own validation into the articles grid, the price box
// closes the line, a ticket with price confirmation keeps the price in the document's list; the
// packages frame's "ok" and the command bar's file import reach their routines.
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
#include <QRegularExpression>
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
        f->ChkCodigoBarra->click();
        ASSERT_TRUE(f->FrmCB->isVisible());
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
    EXPECT_EQ(f->lblDetalle->text(), QStringLiteral("Tornillo"));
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

TEST_F(RapidaEnFormulario, PrecioConfirmadoDelTicketEnLaLista)
{
    f->opciones.mConfirmaPrecio = true;
    const int tk = f->estado.CmbTC.indexOf(QRegularExpression(QStringLiteral("TK$")));
    ASSERT_GE(tk, 0);
    f->estado.SeleccionaTC(tk);
    const int lista = f->estado.IndiceCampo(QStringLiteral("IDLISTA"));
    f->estado.txtfields[std::size_t(lista)].Text = QStringLiteral("2");

    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    v().TxtAux1->setText(QStringLiteral("T-1"));
    QTest::keyClick(v().TxtAux1, Qt::Key_Return);
    v().TxtAux3->setText(QStringLiteral("30"));
    QTest::keyClick(v().TxtAux3, Qt::Key_Return);
    const auto r =
        filas(QStringLiteral("SELECT IDLISTA, TIPOLISTA, NOMBRE, CONIVA, PRECIO4 FROM V_MA_PRECIOS"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("IDLISTA")].texto(), QStringLiteral("   2"));
    EXPECT_EQ(r[0][QStringLiteral("PRECIO4")].CCur(), Moneda(30));
    EXPECT_EQ(r[0][QStringLiteral("CONIVA")].CLng(), 1);
}

TEST_F(RapidaEnFormulario, BultosOkYPlanilla)
{
    // The packages frame: "ok" validates the quantity through the articles editor and hides it.
    g2().setTextMatrix(1, ColArticulo::Codigo, codigo);
    g2().setTextMatrix(1, ColArticulo::Unidad, QStringLiteral("KG"));
    g2().setTextMatrix(1, ColArticulo::UnidadBulto, QStringLiteral("CJ"));
    g2().setRow(1);
    g2().setCol(ColArticulo::Cantidad);
    f->area.PideBLKG();
    ASSERT_TRUE(f->vistaBultos->PctBLKG->isVisible());
    EXPECT_EQ(f->vistaBultos->LBLEQ1->text(), QStringLiteral("CJ"));
    f->vistaBultos->txtBlKG[1]->setText(QStringLiteral("4"));
    f->vistaBultos->CMDOK->click();
    EXPECT_FALSE(f->vistaBultos->PctBLKG->isVisible());
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::Cantidad)), Moneda(4));

    // The command bar's "PLANILLA" asks for the layout's confirmation.
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    QString planilla = QStringLiteral("PLANILLA");
    f->UtilJix1_click(planilla);
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)")));
}

} // namespace
