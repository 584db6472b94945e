// The voucher books of a customer invoiced from the sales form, in the program on the demo company of
// the engine of the run: «Bonos» opens the voucher-book choice with the customer's pending books; the
// two ticked become two other-concepts lines (the amount without VAT validated into the amount with
// VAT), the other-concepts tab comes to the front and the save item is on. Cancelling leaves the
// grids as they were.
#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using namespace recorrido;

class RecorridoBonos : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        for (int bono : {21, 22})
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, CUENTA, DESCRIPCIONCUENTA, "
                               "CUENTACREDITO, DESDE, HASTA, FECHACARGA, Unitario, TOTAL, ANULADO) VALUES "
                               "('   1', ?, 'C001', 'TALLER EL RAYO', '4.1.01', ?, ?, '2024-03-05', 12.1, "
                               "121, 0)"),
                {Valor(bono), Valor(bono * 10 + 1), Valor(bono * 10 + 10)});
    }
    void abrirBonos(const Accion &enConsulta)
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        // The customer's books still to sell are offered; here they are picked from the menu.
        operador.espera(QStringLiteral("bonos pendientes"),
                        mensajeCon(QStringLiteral("Tiene bonos pendientes de facturar")),
                        boton(QStringLiteral("No")));
        elegirCliente(QStringLiteral("C001"));
        operador.espera(QStringLiteral("consulta de bonos"), ventanaDe("frmConsultaBONOS"), enConsulta);
        operador.ejecuta([&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuBonos"))->trigger(); });
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_TRUE(Vadoza::menus(*f).UtilJix1->GrabarEnabled().CBool());
    }
};

TEST_F(RecorridoBonos, LosBonosElegidosSonLineasDeOtrosConceptos)
{
    abrirBonos([](QWidget *w) {
        auto *lista = w->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i)
            lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
        w->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->click();
    });
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid3;
    ASSERT_EQ(g.Rows(), 4);
    QStringList detalles;
    for (int r = 1; r <= 2; ++r) {
        detalles << g.TextMatrix(r, ColOtroConcepto::Detalle);
        EXPECT_EQ(g.TextMatrix(r, ColOtroConcepto::Cuenta), QStringLiteral("4.1.01"));
        EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(r, ColOtroConcepto::ImporteSinIVA)), Moneda(100));
        EXPECT_EQ(ToziJix2::TextoAImporte(g.TextMatrix(r, ColOtroConcepto::Importe)), Moneda(121));
    }
    detalles.sort();
    EXPECT_TRUE(
        detalles[0].startsWith(QStringLiteral("Por emision Bonos Nro 211 Hasta 220 Fecha: 05/03/2024 $ ")))
        << detalles[0].toStdString();
    EXPECT_TRUE(detalles[1].endsWith(QStringLiteral(" c/u")));
    EXPECT_TRUE(g.TextMatrix(3, ColOtroConcepto::Detalle).isEmpty());
    EXPECT_EQ(Vadoza::lineas(*f).SSTab1->currentIndex(), 2);
}

TEST_F(RecorridoBonos, CancelarLaConsultaDejaLasGrillas)
{
    abrirBonos([](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("CmdCancelar"))->click(); });
    EXPECT_EQ(Vadoza::lineas(*f).area.MSFlexGrid3.Rows(), 2);
    EXPECT_TRUE(Vadoza::lineas(*f).area.MSFlexGrid3.TextMatrix(1, ColOtroConcepto::Detalle).isEmpty());
}

// Answering Yes to the books still to sell opens their choice at once.
TEST_F(RecorridoBonos, LosBonosPendientesSeOfrecenAlElegirElCliente)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    operador.espera(QStringLiteral("bonos pendientes"),
                    mensajeCon(QStringLiteral("Tiene bonos pendientes de facturar")),
                    boton(QStringLiteral("Sí")));
    operador.espera(QStringLiteral("consulta de bonos"), ventanaDe("frmConsultaBONOS"),
                    [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("CmdCancelar"))->click(); });
    elegirCliente(QStringLiteral("C001"));
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(Vadoza::lineas(*f).area.MSFlexGrid3.TextMatrix(1, ColOtroConcepto::Detalle).isEmpty());
}

} // namespace
