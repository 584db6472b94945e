// The sales form offscreen with its quick line entry joined, on the engine of this run: a code typed
// in the code box goes through the form's own validation into the articles grid, the price box
// closes the line, a ticket with price confirmation keeps the price in the document's list; the
// packages frame's "ok" and Enter confirm the quantity; the command bar's file import reaches its
// routine.
#include "db/db_dll.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "document/totales/clstotales.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/entrada_rapida_ui.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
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
        f = Vadoza::crear();
        prueba::abiertoPorOtraVentana(*f);
        Vadoza::marco(*f).Load(prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "TK"}));
        Vadoza::marco(*f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        prueba::lineaDeArticulos(*f);
        Vadoza::ventana(*f).show();
        Vadoza::marco(*f).DetalleOn(true);                 // line entry: the detail frame takes input
        Vadoza::lineas(*f).SSTab1->setTabVisible(1, true); // the articles tab (no settings turn it on here)
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).ChkCodigoBarra->setChecked(true); // "Cod.Barra"
        Vadoza::lineas(*f).FrmCB->show();
        ASSERT_FALSE(Vadoza::lineas(*f).FrmCB->isHidden());
    }
    void TearDown() override
    {
        f.reset();
        ConEsquema::TearDown();
    }
    EntradaRapidaVista &v() { return *Vadoza::lineas(*f).vistaRapida; }
    void campo(const char *dataField, const QString &texto)
    {
        const int i = Vadoza::marco(*f).estado.IndiceCampo(QLatin1String(dataField));
        ASSERT_GE(i, 0);
        Vadoza::encabezado(*f).txtfields[std::size_t(i)]->setText(texto);
        Vadoza::marco(*f).estado.txtfields[std::size_t(i)].Text = texto;
    }
    // A line of the article entered through the quick entry at the given price.
    void lineaRapida(const QString &precio)
    {
        v().TxtAux1->setText(QStringLiteral("T-1"));
        QTest::keyClick(v().TxtAux1, Qt::Key_Return);
        v().TxtAux3->setText(precio);
        QTest::keyClick(v().TxtAux3, Qt::Key_Return);
    }
    // The packages frame opened over the quantity cell of the first line (counted in boxes).
    void abreBultos()
    {
        g2().setTextMatrix(1, ColArticulo::UnidadBulto, QStringLiteral("CJ"));
        g2().setRow(1);
        g2().setCol(ColArticulo::Cantidad);
        Vadoza::lineas(*f).area.PideBLKG();
        ASSERT_TRUE(Vadoza::lineas(*f).vistaBultos->PctBLKG->isVisible());
        ASSERT_EQ(Vadoza::lineas(*f).vistaBultos->LBLEQ1->text(), QStringLiteral("CJ"));
    }
    GrillaFlex &g2() { return Vadoza::lineas(*f).area.MSFlexGrid2; }

    QString codigo;
    Vadoza::Formulario f;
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
    EXPECT_TRUE(Vadoza::lineas(*f).lblDetalle->text().contains(QStringLiteral("Tornillo")));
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
    // The header's list exists and holds the article (the code cell refuses an article missing from
    // it, and leaves its code cell empty).
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   2', 'V', "
                            "'Mayorista')"));
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, NOMBRE, CONIVA, PRECIO4) "
                      "VALUES ('   2', %1, 'V', '', 1, 10)")
                      .arg(DB_Dll::SQLValue(Valor(codigo))));
    Vadoza::marco(*f).opciones.mConfirmaPrecio = true;
    // No setting of this run lists the ticket in the type combo.
    Vadoza::marco(*f).estado.CmbTC << Ventas::ItemTC(QStringLiteral("Ticket"), QStringLiteral("TK"));
    Vadoza::marco(*f).estado.SeleccionaTC(int(Vadoza::marco(*f).estado.CmbTC.size()) - 1);
    ASSERT_EQ(Vadoza::marco(*f).estado.FNTC(), QStringLiteral("TK"));
    campo("IDLISTA", QStringLiteral("2"));

    DialogosDePrueba dialogos;
    // "SI" stops the line at the price box (the code cell reports the price missing first); the
    // confirmed price goes into the list.
    dialogos->responder(vbOK);
    lineaRapida(QStringLiteral("30"));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("T-1"));
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::PrecioUnitario)), Moneda(30));
    auto r = filas(QStringLiteral("SELECT IDLISTA, IDARTICULO, PRECIO4 FROM V_MA_PRECIOS"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("IDLISTA")].texto(), QStringLiteral("   2"));
    EXPECT_EQ(r[0][QStringLiteral("IDARTICULO")].texto(), codigo);
    EXPECT_EQ(r[0][QStringLiteral("PRECIO4")].CCur(), Moneda(30));

    // A later confirmation at another price updates the same row.
    dialogos->responder(vbOK);
    lineaRapida(QStringLiteral("35"));
    EXPECT_EQ(g2().TextMatrix(2, ColArticulo::Codigo).trimmed(), QStringLiteral("T-1"));
    r = filas(QStringLiteral("SELECT PRECIO4 FROM V_MA_PRECIOS"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][QStringLiteral("PRECIO4")].CCur(), Moneda(35));
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

TEST_F(RapidaEnFormulario, BultosOkYEnterConfirmanLaCantidad)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    lineaRapida(QStringLiteral("10"));
    ASSERT_EQ(g2().TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("T-1"));

    // "ok": the quantity validated through the articles editor, the frame hidden, the grid moved on.
    abreBultos();
    Vadoza::lineas(*f).vistaBultos->txtBlKG[1]->setText(QStringLiteral("4"));
    QTest::mouseClick(Vadoza::lineas(*f).vistaBultos->CMDOK, Qt::LeftButton);
    EXPECT_FALSE(Vadoza::lineas(*f).vistaBultos->PctBLKG->isVisible());
    EXPECT_FALSE(Vadoza::lineas(*f).area.PctBLKG.Visible);
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::Cantidad)), Moneda(4));
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Unidad).trimmed(), QStringLiteral("UN"));
    EXPECT_NE(g2().Col(), ColArticulo::Cantidad);

    // Enter in the packages box writes them and goes to the quantity box; Enter there confirms it.
    abreBultos();
    Vadoza::lineas(*f).vistaBultos->txtBlKG[0]->setText(QStringLiteral("2"));
    QTest::keyClick(Vadoza::lineas(*f).vistaBultos->txtBlKG[0], Qt::Key_Return);
    EXPECT_EQ(g2().TextMatrix(1, ColArticulo::Bultos), QStringLiteral("2"));
    EXPECT_TRUE(Vadoza::lineas(*f).vistaBultos->PctBLKG->isVisible());
    Vadoza::lineas(*f).vistaBultos->txtBlKG[1]->setText(QStringLiteral("24"));
    QTest::keyClick(Vadoza::lineas(*f).vistaBultos->txtBlKG[1], Qt::Key_Return);
    EXPECT_FALSE(Vadoza::lineas(*f).vistaBultos->PctBLKG->isVisible());
    EXPECT_EQ(ToziJix2::ValorNumero(g2().TextMatrix(1, ColArticulo::Cantidad)), Moneda(24));
    EXPECT_NE(g2().Col(), ColArticulo::Cantidad);
    EXPECT_TRUE(dialogos->inesperados().isEmpty());
}

TEST_F(RapidaEnFormulario, PlanillaDeLaBarraDeComandos)
{
    // The command bar's "PLANILLA" asks for the layout's confirmation.
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    QString planilla = QStringLiteral("PLANILLA");
    Vadoza::menus(*f).UtilJix1_click(planilla);
    EXPECT_TRUE(dialogos->ultimo().texto.endsWith(QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)")));
}

} // namespace
