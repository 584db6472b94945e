// The pending-documents commands of the sales form in the program, on the demo company of the engine
// of the run: "Remitos Pendientes" (F8) of an invoice to the customer of the demo's delivery note
// opens the document picker on that note; taking it loads the note into the invoice: its line in
// the articles grid, its number in the applied-document fields, its type beside them, the save item
// on again.
#include "controls/utiljix.h"
#include "document/grilla/columnas_grilla.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoPendientes : public VentasEnDemo {};

TEST_F(RecorridoPendientes, ElRemitoPendienteDelClienteSeEligeEnLaConsulta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C002"));
    QStringList vistos;
    operador.espera(QStringLiteral("consulta de comprobantes"), ventanaDe("FrmConsComprobantes"),
                    [&vistos](QWidget *w) {
                        EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta de Comprobantes"));
                        auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1"));
                        ASSERT_NE(lista, nullptr);
                        for (int r = 0; r < lista->model()->rowCount(); ++r)
                            vistos << lista->model()->index(r, 1).data().toString();
                        lista->setFocus();
                        QTest::keyClick(lista, Qt::Key_Return);
                    });
    operador.ejecuta([&] { f->menus->item(QStringLiteral("MnuOperRemitosPendientes"))->trigger(); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("000100000001X")});
    EXPECT_TRUE(f->UtilJix1->GrabarEnabled().CBool());
    const GrillaFlex &g = f->area.MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("TAL-13"));
    auto campo = [this](const char *dataField) {
        return f->estado.txtfields[std::size_t(f->estado.IndiceCampo(QString::fromLatin1(dataField)))].Text;
    };
    EXPECT_EQ(campo("AP_SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(campo("AP_NUMERO"), QStringLiteral("00000001"));
    EXPECT_EQ(campo("AP_LETRA"), QStringLiteral("X"));
    EXPECT_EQ(f->lblTC->text(), QStringLiteral("RM"));
    EXPECT_FALSE(f->area.mCargaAutomatica);
    EXPECT_TRUE(f->doc.mCargaDesdePendientes);
}

} // namespace
